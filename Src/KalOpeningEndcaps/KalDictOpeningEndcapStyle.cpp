/*
 * Registers the dictionary class of opening endcap styles and binds it to its dictionary name and
 * to the class of its records, KalDbOpeningEndcapStyle.
 */
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"

namespace {

constexpr int kNameResource = 14506;
constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictOpeningEndcapStyle, KalDict,
                    ZyRxClassSpec::shortForm(0).withResources(kNameResource, kNoResource));

KalDictOpeningEndcapStyle::KalDictOpeningEndcapStyle(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbOpeningEndcapStyle::desc(), nullptr, true, database)
{
}
