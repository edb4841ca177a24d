/*
 * Registers the wall class for the drawing, files it, and answers entity queries about it. Nearly
 * all wall data sits in the implementation object, so most methods fetch that object and pass the
 * request on, while filing goes through the KalDbGeo base. An implementation must be set before
 * the forwarding methods are used. After the fields and overrides of a wall are read from a file,
 * a last step may add a space-bounding override.
 */
#include "KalWall/KalDbWall.h"

#include "App/QuintorAppDescription.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"

#include "Objects/KalFiling.h"
#include "Overrides/KalOverride.h"

#include "ZyDbExtents.h"
#include "ZyDbPmfFiler.h"
#include "ZyGePlane.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 893;
constexpr int kNameResource = 14776;
constexpr int kDescriptionResource = 14531;
// The layer key under which walls are put on layers.
constexpr const wchar_t* kLayerKey = L"WALL";

} // namespace

KAL_DEFINE_MEMBERS(KalDbWall, KalDbGeo,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WALL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kDescriptionResource));

// The base is told not to expect an implementation from elsewhere, since the body sets the
// straight one itself.
KalDbWall::KalDbWall() : KalDbGeo(true)
{
    setImp(std::make_unique<KalImpWallLinear>(ZyGePoint3d::kOrigin, ZyGePoint3d(1.0, 0.0, 0.0), ZyGeVector3d::kZAxis));
}

KalDbWall::KalDbWall(bool noImplementation) : KalDbGeo(noImplementation) {}

KalDbWall::~KalDbWall() = default;

Hosk::ErrorStatus KalDbWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbGeo>(this, filer);
}

Hosk::ErrorStatus KalDbWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbGeo>(this, filer);
}

Hosk::ErrorStatus KalDbWall::postOverridesPmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus status = KalDbGeo::postOverridesPmfInFields(filer);
    // A failed base read, a filer other than the file filer, or an override already present ends
    // the step with the base's status. Copies made through other filers therefore gain nothing
    // here, and a stored choice is not overruled.
    if (status != Hosk::eOk || filer->filerType() != ZyDb::kFileFiler ||
        KalOverrideCanBoundSpaces::overrideExists(this)) {
        return status;
    }
    // Walls of older drawings bound spaces as their style says.
    auto bounds = std::make_unique<KalOverrideCanBoundSpaces>();
    bounds->setValue(KalOverrideCanBoundSpaces::kAsStyleSays);
    // The value has to be set before this move, which leaves bounds empty. The pointer to the base
    // type is needed because appendOverride takes a named KalOverride pointer, to which one of the
    // derived type cannot bind.
    std::unique_ptr<KalOverride> override = std::move(bounds);
    return appendOverride(override);
}

// Passing false clears both marks together.
void KalDbWall::setOneTimeNoWsmUpdate(bool set)
{
    KalImpWall* wall = impAs<KalImpWall>();
    wall->setOneTimeNoWsmUpdate(set);
    wall->setKeepCaches(set);
}

// The returned pointer looks into the caller's string, so it holds only while key lives and is not
// changed.
const wchar_t* KalDbWall::getLayerKey(std::wstring& key) const
{
    key = kLayerKey;
    return key.c_str();
}

Hosk::ErrorStatus KalDbWall::getPlane(ZyGePlane& plane, ZyDb::Planarity& planarity) const
{
    plane = ZyGePlane::kXYPlane;
    planarity = ZyDb::kPlanar;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbWall::getStartPoint(ZyGePoint3d& point) const
{
    point = startPoint();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbWall::getEndPoint(ZyGePoint3d& point) const
{
    point = endPoint();
    return Hosk::eOk;
}

// The base answers only when the implementation is neither straight nor curved. setLocalExtents
// chooses in the same way, so another shape would need a branch in both.
Hosk::ErrorStatus KalDbWall::getLocalExtents(ZyDbExtents& extents) const
{
    const KalImpWall* wall = wallImp();
    if (const KalImpWallLinear* straight = KalImpWallLinear::cast(wall)) {
        return straight->getLocalExtents(extents);
    }
    if (const KalImpWallArc* curved = KalImpWallArc::cast(wall)) {
        return curved->getLocalExtents(extents);
    }
    return KalDbGeo::getLocalExtents(extents);
}

Hosk::ErrorStatus KalDbWall::setLocalExtents(const ZyDbExtents& extents, std::uint32_t options)
{
    KalImpWall* wall = impAs<KalImpWall>();
    if (KalImpWallLinear* straight = KalImpWallLinear::cast(wall)) {
        return straight->setLocalExtents(extents, options);
    }
    if (KalImpWallArc* curved = KalImpWallArc::cast(wall)) {
        return curved->setLocalExtents(extents, options);
    }
    return KalDbGeo::setLocalExtents(extents, options);
}

// The test for an implementation covers a wall built without one that has not been given its own
// yet.
void KalDbWall::clearRegenCache()
{
    KalDbGeo::clearRegenCache();
    // The caches are transient, so dropping them is no change of the wall, in whatever state it is open.
    if (KalImpWall* wall = impAs<KalImpWall>()) {
        wall->resetCachedData();
    }
}
