#include "KalWallStyles/KalDictWallModStyle.h"

#include "KalWallStyles/KalDbWallModStyle.h"

namespace {

constexpr int kNameResource = 14516;
constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictWallModStyle, KalDict,
                    ZyRxClassSpec::shortForm(0).withResources(kNameResource, kNoResource));

KalDictWallModStyle::KalDictWallModStyle(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbWallModStyle::desc(), nullptr, true, database)
{
}
