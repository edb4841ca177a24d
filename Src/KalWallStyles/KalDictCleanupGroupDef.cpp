#include "KalWallStyles/KalDictCleanupGroupDef.h"

#include "KalWallStyles/KalDbCleanupGroupDef.h"

namespace {

constexpr int kNameResource = 14501;
constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictCleanupGroupDef, KalDict,
                    ZyRxClassSpec::shortForm(0).withResources(kNameResource, kNoResource));

KalDictCleanupGroupDef::KalDictCleanupGroupDef(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbCleanupGroupDef::desc(), nullptr, true, database)
{
}
