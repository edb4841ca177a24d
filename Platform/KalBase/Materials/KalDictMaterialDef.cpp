/*
 * Registers the dictionary class and ties it to KalDbMaterialDef records under its fixed name.
 */
#include "Materials/KalDictMaterialDef.h"

#include "Materials/KalDbMaterialDef.h"

ZYRX_DEFINE_MEMBERS(KalDictMaterialDef, KalDict, ZyRxClassSpec::shortForm(0));

KalDictMaterialDef::KalDictMaterialDef(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbMaterialDef::desc(), nullptr, true, database)
{
}
