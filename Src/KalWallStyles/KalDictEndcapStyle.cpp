#include "KalWallStyles/KalDictEndcapStyle.h"

#include "KalWallStyles/KalDbEndcapStyle.h"

namespace {

constexpr int kNameResource = 14505;
constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictEndcapStyle, KalDict, ZyRxClassSpec::shortForm(0).withResources(kNameResource, kNoResource));

KalDictEndcapStyle::KalDictEndcapStyle(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbEndcapStyle::desc(), nullptr, true, database)
{
}
