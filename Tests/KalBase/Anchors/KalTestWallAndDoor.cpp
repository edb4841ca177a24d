/*
 * Gives the anchor tests a wall to host anchors, a door to be anchored and an anchor that joins
 * them, each registered with the class system by the macros below. The wall keeps plain geometry
 * fields and builds its centre curve from them anew on each request, so there is no cached curve
 * to go stale. Its anchor delegates measuring to KalImpTestWallAnchor, which casts the host curve
 * back to the wall and reads its fields directly.
 */
#include "KalTestWallAndDoor.h"

#include "Objects/KalFiling.h"

#include "ZyDbExtents.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"

#include <cmath>

namespace {

constexpr auto kDbSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_PLACED", L"")
                             .withConstructor()
                             .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

const KalDbTestWall* wallOf(const ZyDbCurve* host)
{
    return KalDbTestWall::cast(host);
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbTestWall, KalDbGeo, kDbSpec);
KAL_DEFINE_MEMBERS(KalDbTestDoor, KalDbGeo, kDbSpec);
KAL_DEFINE_MEMBERS(KalImpTestWallAnchor, KalImpAnchorEntToCurve,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));
KAL_DEFINE_MEMBERS(KalDbTestWallAnchor, KalDbAnchorEntToCurve, kDbSpec);

std::unique_ptr<ZyGeCurve3d> KalDbTestWall::getBaseCurve() const
{
    if (arcRadius == 0.0) {
        return std::make_unique<ZyGeLineSeg3d>(start, end);
    }
    const ZyGeVector3d toStart = start - arcCentre;
    const ZyGeVector3d toEnd = end - arcCentre;
    // This angle lies between minus and plus half a turn, so a result that is not positive gets a
    // full turn added to keep the run counter-clockwise. From (1,0) to (0,-1) about the origin the
    // cross product is -1 and the dot product 0, giving -90 degrees, which becomes 270. Coinciding
    // ends give 0 and so a full circle.
    double sweep = std::atan2(toStart.crossProduct(toEnd).z, toStart.dotProduct(toEnd));
    if (sweep <= 0.0) {
        sweep += 2.0 * std::acos(-1.0);
    }
    return std::make_unique<ZyGeCircArc3d>(arcCentre, ZyGeVector3d::kZAxis, toStart, arcRadius, 0.0, sweep);
}

Hosk::ErrorStatus KalDbTestWall::transformBy(const ZyGeMatrix3d& transform)
{
    assertWriteEnabled();
    start.transformBy(transform);
    end.transformBy(transform);
    arcCentre.transformBy(transform);
    // A negative determinant means a mirror. The arc is always built counter-clockwise, so without
    // the swap a mirrored quarter arc would come back as the other three quarters of its circle.
    if (transform.det() < 0.0) {
        std::swap(start, end);
        mirrorAnchorsOnMe(transform);
    }
    recordGraphicsModified(true);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbTestWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbGeo>(this, filer, [&] {
        // pmfInFields reads these six values back by position, so a field added or moved here
        // needs the same change there.
        filer->writePoint3d(start);
        filer->writePoint3d(end);
        filer->writeDouble(arcRadius);
        filer->writePoint3d(arcCentre);
        filer->writeDouble(width);
        filer->writeDouble(height);
    });
}

Hosk::ErrorStatus KalDbTestWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbGeo>(this, filer, [&](std::int16_t) {
        filer->readPoint3d(&start);
        filer->readPoint3d(&end);
        filer->readDouble(&arcRadius);
        filer->readPoint3d(&arcCentre);
        filer->readDouble(&width);
        filer->readDouble(&height);
    });
}

Hosk::ErrorStatus KalDbTestDoor::getLocalExtents(ZyDbExtents& extents) const
{
    extents = ZyDbExtents({0.0, 0.0, 0.0}, {1000.0, 100.0, 2000.0});
    return Hosk::eOk;
}

double KalImpTestWallAnchor::curveWidth(const ZyDbCurve* host) const
{
    // A host that is not a test wall measures zero instead of being dereferenced.
    return wallOf(host) != nullptr ? wallOf(host)->width : 0.0;
}

double KalImpTestWallAnchor::curveThickness(const ZyDbCurve* host) const
{
    return wallOf(host) != nullptr ? wallOf(host)->height : 0.0;
}

KalDbTestWallAnchor::KalDbTestWallAnchor() : KalDbAnchorEntToCurve(true)
{
    setImp(std::make_unique<KalImpTestWallAnchor>());
}
