#include "KalWallStyles/KalDbCleanupGroupDef.h"

#include "App/QuintorAppDescription.h"
#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14646;
constexpr int kDescriptionResource = 14539;

} // namespace

KAL_DEFINE_MEMBERS(KalDbCleanupGroupDef, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_CLEANUP_GROUP_DEF",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kDescriptionResource));

KalDbCleanupGroupDef::KalDbCleanupGroupDef()
{
    setImp(std::make_unique<KalImpCleanupGroupDef>());
}

Hosk::ErrorStatus KalDbCleanupGroupDef::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalCleanupGroup", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbCleanupGroupDef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbCleanupGroupDef::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
