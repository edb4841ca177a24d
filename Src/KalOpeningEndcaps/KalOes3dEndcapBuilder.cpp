/*
 * Sets up the state shared by the endcap builders, builds the endcaps of an opening in a straight
 * wall, and picks the builder for a wall type. In a straight wall each edge of the sweep profile
 * is handled by itself: its caps are laid out into bodies and spans, which are then swept into the
 * cut data. A builder holds the wall and the inside surface as plain pointers, so both must
 * outlive it.
 */
#include "KalOpeningEndcaps/KalOes3dEndcapBuilder.h"

#include "KalOpeningEndcaps/KalOes3dEcBldrImp.h"
#include "KalOpeningEndcaps/KalOesCutOpeningData.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Objects/KalDbObjectPointer.h"

#include "ZyDbHostApplicationServices.h"

namespace {

// Mitres chosen per joint from the endcaps on both sides.
constexpr int kBestFitMitre = 0;

} // namespace

KalOes3dEndcapBuilder::KalOes3dEndcapBuilder(ZyDbObjectId wallStyleId, const KalDbWall* wall,
                                             const KalGeCylindricalSurf* insideSurface)
    : m_wallStyleId(wallStyleId), m_wall(wall), m_insideSurface(insideSurface)
{
    if (wall != nullptr) {
        m_instanceWidth = wall->instanceWidth();
        m_database = wall->database();
    }
    // Covers a null wall as well as one whose database() is null; without a wall the instance
    // width stays 0.0.
    if (m_database == nullptr) {
        m_database = zydbHostApplicationServices()->workingDatabase();
    }
}

Hosk::ErrorStatus KalOes3dEndcapBuilderLinWall::calc3dEndcaps(KalOesCutOpeningData& cut) const
{
    if (m_wall == nullptr) {
        return Hosk::eGeometryFailed;
    }
    const KalDbObjectPointer<KalDbWallStyle> style(m_wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk || cut.sweepProfile() == nullptr) {
        return Hosk::eGeometryFailed;
    }
    bool anyFailed = false;
    for (const auto& segment : cut.sweepProfile()->segments()) {
        KalOes3dEcBldrImp::ProfileBodies bodies;
        KalOes3dEcBldrImp::CapSpans spans;
        double minimumOffset = 0.0;
        bool noApplicableCaps = false;
        if (!KalOes3dEcBldrImp::convertAndLayoutEndcaps(*segment, *style.object(), bodies, minimumOffset, m_database,
                                                        m_instanceWidth, *m_wall, noApplicableCaps, cut, spans)) {
            // No component got a body, so this edge has nothing to sweep. That is no failure: an
            // opening with only such edges returns eOk.
            continue;
        }
        if (!KalOes3dEcBldrImp::extrudeProfiles(cut, *segment->endcapProxy(), *segment, bodies, minimumOffset,
                                                m_database, *m_wall, ZyGePoint3d::kOrigin, kBestFitMitre, spans,
                                                noApplicableCaps)) {
            // The loop goes on, so later edges are still swept into the cut data although the
            // result is already settled as eNotApplicable.
            anyFailed = true;
        }
    }
    return anyFailed ? Hosk::eNotApplicable : Hosk::eOk;
}

std::unique_ptr<KalOes3dEndcapBuilder>
KalOes3dEndcapBuilderFactory::endcapBuilder(int wallType, ZyDbObjectId wallStyleId, const KalDbWall* wall,
                                            const KalGeCylindricalSurf* insideSurface)
{
    if (wallType == KalImpWall::kStraightWall) {
        return std::make_unique<KalOes3dEndcapBuilderLinWall>(wallStyleId, wall, insideSurface);
    }
    if (wallType == KalImpWall::kCurvedWall) {
        return std::make_unique<KalOes3dEndcapBuilderArcWall>(wallStyleId, wall, insideSurface);
    }
    return nullptr;
}
