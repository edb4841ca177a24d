// A joint and the component overrides drawn on the walls that meet there: a component whose two faces the
// user's outline closes at the joint is cut against itself first, and the faces keep copies of the overrides
// that shape them for the plan's priorities.
#include "KalWallCleanup/KalWallJoint.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallUtils/KalWallUtils.h"

#include "Profiles/KalGePolyline2d.h"

#include <algorithm>

namespace {

// Whether the two faces of a component cross where both run along the user's outline: the polylines without
// their leading and trailing segments that come from no override meet at a point that is no mere touch, that
// can cut each face at that end, and that lies nearer this joint than the section's other one, so that an
// outline closing the component at one end does not close it at the other end too.
bool facesMeetOnOverrides(const KalWallJoint& joint, const KalWallSectionComp& face, const KalWallSectionComp& twin,
                          bool atStart)
{
    const KalWallSection* section = face.section();
    const KalWallJoint* farJoint = section != nullptr ? section->joint(!atStart) : nullptr;
    if (face.polyline() == nullptr || twin.polyline() == nullptr) {
        return false;
    }
    KalGePolyline2d faceOverride(*face.polyline());
    KalGePolyline2d twinOverride(*twin.polyline());
    KalWallModifierUtils::removeStartEndNonWCOSegmentsInWallCompPline(&faceOverride);
    KalWallModifierUtils::removeStartEndNonWCOSegmentsInWallCompPline(&twinOverride);
    ZyGePoint2dArray points;
    if (!faceOverride.intersectWith(twinOverride, points)) {
        return false;
    }
    bool servesFace = false;
    bool servesTwin = false;
    for (int index = 0; index < points.length(); ++index) {
        const ZyGePoint2d& point = points[index];
        if (KalWallUtils::isTouchPointOfTwoKalGeCompCurve(point, &faceOverride, &twinOverride) ||
            (farJoint != nullptr && farJoint != &joint &&
             point.distanceTo(farJoint->location()) <= point.distanceTo(joint.location()))) {
            continue;
        }
        servesFace =
            servesFace || KalWallUtils::isValidWallCompIntersectionPoint(&face, point, face.polyline(), atStart);
        servesTwin =
            servesTwin || KalWallUtils::isValidWallCompIntersectionPoint(&twin, point, twin.polyline(), atStart);
    }
    return servesFace && servesTwin;
}

} // namespace

bool KalWallJoint::hasWallCleanupOverrides() const
{
    return std::any_of(m_connections.begin(), m_connections.end(), [](const auto& connection) {
        return connection->section != nullptr && connection->section->hasWallCompOverrides(connection->isStart);
    });
}

void KalWallJoint::cleanupCompsWithWCO(double bottom, double top, KalWallCompJoint& compJoint)
{
    for (const auto& connection : m_connections) {
        KalWallSection* section = connection->section;
        KalSectionCompSet* set = section != nullptr ? section->componentSetAt(bottom) : nullptr;
        if (set == nullptr) {
            continue;
        }
        const bool atStart = connection->isStart;
        for (int index = 0; index < set->componentCount(); ++index) {
            KalWallSectionComp& face = *set->component(index);
            KalWallSectionComp* twin = face.twin;
            if (twin == nullptr || face.getCompSolutionAt(atStart, bottom) != nullptr ||
                (!face.hasCompOverride() && !twin->hasCompOverride()) ||
                !facesMeetOnOverrides(*this, face, *twin, atStart)) {
                continue;
            }
            setupMatchingComponents(face, atStart, twin, atStart, bottom, top, compJoint, *section);
        }
    }
}

void KalWallJoint::cacheWCOInfoToSectionComps() const
{
    ZyGeDoubleArray elevations;
    getElevationVariations(elevations);
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (section == nullptr || !section->hasWallCompOverrides()) {
            continue;
        }
        for (int level = 0; level + 1 < elevations.length(); ++level) {
            const KalSectionCompSet* set = section->componentSetAt(elevations[level]);
            if (set == nullptr || !set->hasWallCompOverrides()) {
                continue;
            }
            // The cleanup often runs while the wall is open for write: the edit that changed it closes it. The
            // overrides are only read here, so the wall is reached in notify mode, as an open for read would
            // fail on it and stop the caching for every wall at the joint.
            const KalSectionWallPointer wall(*section, ZyDb::kForNotify);
            if (wall.openStatus() != Hosk::eOk || wall == nullptr) {
                return;
            }
            for (int index = 0; index < set->componentCount(); ++index) {
                KalWallSectionComp& face = *set->component(index);
                if (face.hasCompOverride()) {
                    face.cacheWCOs(*wall);
                }
            }
        }
    }
}
