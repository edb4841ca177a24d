#include "KalWallStyles/KalDbWallStyle.h"

#include "App/QuintorAppDescription.h"
#include "KalWallStyles/KalDbEndcapStyle.h"

#include "Objects/KalFiling.h"
#include "Relations/KalMsgObject.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14775;
constexpr int kDescriptionResource = 14552;

} // namespace

KAL_DEFINE_MEMBERS(KalDbWallStyle, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WALL_STYLE",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kDescriptionResource));

KalDbWallStyle::KalDbWallStyle()
{
    setImp(std::make_unique<KalImpWallStyle>());
}

Hosk::ErrorStatus KalDbWallStyle::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalWallStyle", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbWallStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbWallStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbWallStyle::postOverridesPmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = KalDbDictRecord::postOverridesPmfInFields(filer);
    if (status != Hosk::eOk || filer->filerType() != ZyDb::kFileFiler) {
        return status;
    }
    return KalImpWallStyle::ensureBoundsSpacesOverride(*this);
}

void KalDbWallStyle::message(int kind, const ZyDbObject* sender, int relationKind)
{
    if (kind != KalMessage::kModified || KalDbEndcapStyle::cast(sender) == nullptr) {
        KalDbDictRecord::message(kind, sender, relationKind);
        return;
    }
    if (isErased()) {
        return;
    }
    // The write assertion marks the style modified, which is how its walls hear that an endcap changed.
    const Hosk::ErrorStatus upgraded = upgradeOpen();
    if (upgraded != Hosk::eOk && upgraded != Hosk::eWasOpenForWrite) {
        return;
    }
    assertWriteEnabled();
    if (upgraded == Hosk::eOk) {
        static_cast<void>(downgradeOpen());
    }
}
