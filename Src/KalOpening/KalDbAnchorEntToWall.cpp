#include "KalOpening/KalDbAnchorEntToWall.h"

#include "App/QuintorAppDescription.h"
#include "KalOpening/KalOpeningStrings.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"

#include "ZyDbOpen.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(KalDbAnchorEntToWall, KalDbAnchorEntToCurve,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_ANCHOR_ENT_TO_WALL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kEntToWallAnchorName, -1));

KalDbAnchorEntToWall::KalDbAnchorEntToWall() : KalDbAnchorEntToCurve(true)
{
    setImp(std::make_unique<KalImpAnchorEntToWall>());
}

void KalDbAnchorEntToWall::subClose()
{
    const bool undone = isReallyClosing() && isUndoing() && !isTransactionResident() && !isErased();
    KalDbAnchorEntToCurve::subClose();
    if (!undone || ownerId().isNull()) {
        return;
    }
    // The restored anchor places its entity again, if the entity still names it.
    ZyDbObjectPointer<KalDbGeo> entity(ownerId(), ZyDb::kForWrite);
    if (entity && entity->anchorId() == objectId()) {
        entity->setEcsDirty();
        static_cast<void>(entity->updateFromAnchor());
    }
}

Hosk::ErrorStatus KalDbAnchorEntToWall::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalAnchorEntToWall", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbAnchorEntToWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbAnchorEntToCurve>(this, filer);
}

Hosk::ErrorStatus KalDbAnchorEntToWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbAnchorEntToCurve>(this, filer);
}
