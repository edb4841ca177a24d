#include "KalWallStyles/KalDictWallStyle.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"

namespace {

constexpr int kNameResource = 14517;
constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictWallStyle, KalDict, ZyRxClassSpec::shortForm(0).withResources(kNameResource, kNoResource));

KalDictWallStyle::KalDictWallStyle(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbWallStyle::desc(), KalDbWall::desc(), true, database)
{
}
