#include "KalWallStyles/KalDbEndcapStyle.h"

#include "App/QuintorAppDescription.h"
#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14746;
constexpr int kDescriptionResource = 14545;

} // namespace

KAL_DEFINE_MEMBERS(KalDbEndcapStyle, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_ENDCAP_STYLE",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kDescriptionResource));

KalDbEndcapStyle::KalDbEndcapStyle()
{
    setImp(std::make_unique<KalImpEndcapStyle>());
}

Hosk::ErrorStatus KalDbEndcapStyle::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalEndcapStyle", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbEndcapStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbEndcapStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
