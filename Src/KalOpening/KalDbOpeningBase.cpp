/*
 * Turns the sizes held by an opening's implementation into what its wall and the rest of the
 * drawing ask for. Sizes and cut shapes are passed on to the implementation, while the base line
 * is built here from the rough width and the placement. Anchoring, scaling, messages and
 * references each run the base class's version and add the opening's own part. Nothing here
 * creates an implementation, so a derived class must set one before these calls.
 */
#include "KalOpening/KalDbOpeningBase.h"

#include "App/QuintorAppDescription.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWall/KalDbWall.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Overrides/KalOverride.h"
#include "Profiles/KalGeProfile.h"
#include "Relations/KalMsgObject.h"

#include "ZyDbExtents.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg3d.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 893;
constexpr const wchar_t* kLayerKey = L"OPENING";

} // namespace

KAL_DEFINE_MEMBERS(KalDbOpeningBase, KalDbGeo,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_OPENINGBASE",
                                           kQuintorAppDescription)
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kOpeningBaseName, -1));

std::unique_ptr<KalOpenShape> KalDbOpeningBase::openShape() const
{
    return openingBaseImp()->openShape();
}

std::unique_ptr<KalGeProfile> KalDbOpeningBase::getCutProfile(double depth, bool inWorld, bool wholeRoughOpening,
                                                              ZyDbObjectId wallId) const
{
    return openingBaseImp()->getCutProfile(depth, inWorld, wholeRoughOpening, wallId);
}

// Both ends are built in the opening's own coordinates and then placed by its matrix. With a rough
// width of 1000 and an unrotated placement at (200, 50, 0), the line runs from (200, 50, 0) to
// (1200, 50, 0).
std::unique_ptr<ZyGeCurve3d> KalDbOpeningBase::getBaseCurve() const
{
    const ZyGeMatrix3d placement = ecs();
    ZyGePoint3d start = ZyGePoint3d::kOrigin;
    ZyGePoint3d end(roughWidth(), 0.0, 0.0);
    start.transformBy(placement);
    end.transformBy(placement);
    if (start.isEqualTo(end, ZyGeContext::gTol)) {
        return nullptr;
    }
    return std::make_unique<ZyGeLineSeg3d>(start, end);
}

const wchar_t* KalDbOpeningBase::getLayerKey(std::wstring& key) const
{
    key = kLayerKey;
    return key.c_str();
}

Hosk::ErrorStatus KalDbOpeningBase::setLocalExtents(const ZyDbExtents& extents, std::uint32_t options)
{
    const ZyGePoint3d& low = extents.minPoint();
    const ZyGePoint3d& high = extents.maxPoint();
    // Just the spans along x and z count: a box from (100, 0, 0) to (1000, 120, 2100) passes on
    // 900 and 2100, and its depth and position are dropped.
    return openingBaseImp()->setLocalExtents(high.x - low.x, high.z - low.z, options);
}

Hosk::ErrorStatus KalDbOpeningBase::scaleBy(const KalScaleInfo& scale)
{
    Hosk::ErrorStatus status = KalDbGeo::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    KalOverrideScheduleDataLocation* dataLocation = nullptr;
    status = KalOverrideScheduleDataLocation::getDataLocationOverride(this, dataLocation);
    // Without a data location there is nothing more to scale, and the lookup's own status is the
    // answer.
    if (status != Hosk::eOk || dataLocation == nullptr) {
        return status;
    }
    const ZyGePoint3d& at = dataLocation->location();
    return dataLocation->setLocation(
        ZyGePoint3d(at.x * scale.xFactor(), at.y * scale.yFactor(), at.z * scale.zFactor()));
}

void KalDbOpeningBase::message(int kind, const ZyDbObject* sender, int relationKind)
{
    if (kind == KalMessage::kModified && KalDbEditInPlaceProfile::cast(sender) != nullptr) {
        // The user reshaped an edit profile of the in-place edit that runs on the object.
        static_cast<void>(KalInplaceEditorUtils::handledModifiedMessageFromInplaceEditEntity(
            sender, this, true, KalDbEditInPlaceProfile::desc()));
    }
    // The base gets the message in every case, whatever the in-place edit made of it.
    KalDbGeo::message(kind, sender, relationKind);
}

void KalDbOpeningBase::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalDbGeo::getReferencedObjects(references);
    KalInplaceEditorUtils::getReferencedObjectsFromInplaceEditor(this, references);
}

Hosk::ErrorStatus KalDbOpeningBase::setAnchor(std::unique_ptr<KalDbAnchor>& anchor)
{
    // The wall's id is taken before the base call, which receives the owning pointer by reference
    // and may empty it. An anchor of another kind leaves the id null, so no wall is flagged.
    const auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
    const ZyDbObjectId wallId = wallAnchor != nullptr ? wallAnchor->curveId() : ZyDbObjectId::kNull;
    const Hosk::ErrorStatus status = KalDbGeo::setAnchor(anchor);
    if (status != Hosk::eOk || wallId.isNull()) {
        return status;
    }
    // The wall rebuilds its cut-out; a wall that cannot be opened learns of the opening when it is read.
    ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForWrite);
    if (wall) {
        wall->recordForRegen();
        wall->assertWriteEnabled();
    }
    return status;
}

Hosk::ErrorStatus KalDbOpeningBase::ensureCanBoundSpaces(std::int32_t value)
{
    // An existing override stays whatever its value, so a value stored in the drawing is kept and
    // a repeated call changes nothing.
    if (KalOverrideCanBoundSpaces::overrideExists(this)) {
        return Hosk::eOk;
    }
    auto bounds = std::make_unique<KalOverrideCanBoundSpaces>();
    bounds->setValue(value);
    // The append call takes the owning pointer by reference, so the new override first moves into
    // a pointer of the base type.
    std::unique_ptr<KalOverride> override = std::move(bounds);
    return appendOverride(override);
}

Hosk::ErrorStatus KalDbOpeningBase::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalOpeningBase", KalClassGuidCache::Form::kEntity);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbOpeningBase::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbGeo>(this, filer);
}

Hosk::ErrorStatus KalDbOpeningBase::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbGeo>(this, filer);
}
