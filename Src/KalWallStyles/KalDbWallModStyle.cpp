#include "KalWallStyles/KalDbWallModStyle.h"

#include "App/QuintorAppDescription.h"
#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14774;
constexpr int kDescriptionResource = 14551;

} // namespace

KAL_DEFINE_MEMBERS(KalDbWallModStyle, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WALLMOD_STYLE",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kDescriptionResource));

KalDbWallModStyle::KalDbWallModStyle()
{
    setImp(std::make_unique<KalImpWallModStyle>());
}

Hosk::ErrorStatus KalDbWallModStyle::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalWallModifierStyle", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbWallModStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbWallModStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
