#include "KalWallStyles/KalDictCleanupGroupDef.h"

#include "KalWallStyles/KalDbCleanupGroupDef.h"

namespace {

constexpr int kNameResource = 14501;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictCleanupGroupDef, KalDict, ZyRxClassSpec::shortForm(0).withResources(kNameResource, -1));

KalDictCleanupGroupDef::KalDictCleanupGroupDef(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbCleanupGroupDef::desc(), nullptr, true, database)
{
}
