/*
 * Binds the general dictionary to one fixed name and to display configuration records.
 */
#include "Display/KalDictDispRepConfig.h"

#include "Display/KalDbDispRepConfig.h"

ZYRX_DEFINE_MEMBERS(KalDictDispRepConfig, KalDict, ZyRxClassSpec::shortForm(0));

KalDictDispRepConfig::KalDictDispRepConfig(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbDispRepConfig::desc(), nullptr, true, database)
{
}
