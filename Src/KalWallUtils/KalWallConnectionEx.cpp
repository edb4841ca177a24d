// One wall connected to a main wall: where it meets the main wall's new baseline, at which angle, and how its end
// follows; and the scope that sets the editor's extend-and-trim settings while it does.
#include "KalWallUtils/KalWallEndConnectionInfo.h"

#include "KalWall/KalDbWall.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "Constraints/KalConstraintUtils.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeIntersect.h"

#include "ZyDbEditor.h"
#include "ZyDbOpen.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGePlane.h"

namespace {

// The carrier of a projected line segment or arc: the unbounded line, or the full circle; null for other kinds.
std::unique_ptr<ZyGeCurve3d> getExtendedCurve(const ZyGeEntity3d* entity)
{
    // A null entity fails both casts and gives null. Extending lets walls meet that do not touch
    // yet: a segment from (0,0) to (4,0) becomes the whole line y = 0, so a crossing at x = 6 is
    // found.
    if (const auto* segment = dynamic_cast<const ZyGeLineSeg3d*>(entity)) {
        return std::make_unique<ZyGeLine3d>(segment->startPoint(), segment->endPoint());
    }
    if (const auto* arc = dynamic_cast<const ZyGeCircArc3d*>(entity)) {
        return std::make_unique<ZyGeCircArc3d>(arc->center(), arc->normal(), arc->radius());
    }
    return nullptr;
}

// The unit tangent of the curve at the point on it.
ZyGeVector3d unitTangentAt(const ZyGeCurve3d& curve, const ZyGePoint3d& point)
{
    // A segment has one direction throughout. Other curves are evaluated at the parameter of the
    // point, and the first derivative is brought to unit length; without a derivative the result
    // is a default vector.
    if (const auto* segment = dynamic_cast<const ZyGeLineSeg3d*>(&curve)) {
        return segment->direction().normal(ZyGeContext::gTol);
    }
    ZyGeVector3dArray derivatives;
    curve.evalPoint(curve.paramOf(point), 1, derivatives);
    return derivatives.isEmpty() ? ZyGeVector3d() : derivatives[0].normal(ZyGeContext::gTol);
}

bool samePoint(const ZyGePoint3d& first, const ZyGePoint3d& second)
{
    return first.isEqualTo(second, ZyGeContext::gTol);
}

// The four extend-and-trim settings of the editor, in the order the enabler saves them.
bool* extendTrimSetting(ZyDbEditorSettings& settings, int index)
{
    // The position in this list is also the index into the saved values, and index 0 is the one
    // setting the enabler turns on, so the order matters. The index must lie between 0 and
    // kSettingCount - 1; it is not checked here.
    const std::array<bool*, KalWallEndConnectionInfoHelper::KalExtendTrimCommandTemporaryEnabler::kSettingCount>
        fields = {&settings.extendToApparentIntersection, &settings.trimToApparentIntersection,
                  &settings.extendAcrossReferences, &settings.aboutToChangeNotice};
    return fields[static_cast<std::size_t>(index)];
}

} // namespace

// Gives null when the wall does not open, so callers must test the result.
std::unique_ptr<ZyGeCurve3d> KalWallConnectionEx::getConnectedWallBaseCurve() const
{
    const ZyDbObjectPointer<KalDbWall> wall(connectedWallId, ZyDb::kForRead);
    return wall.openStatus() == Hosk::eOk ? wall->baseCurve(false) : nullptr;
}

// Sets intersectionPoint and returns true only when the extended curves meet. On failure the point
// keeps its former value, so callers must go by the return value.
bool KalWallConnectionEx::calculateMainWallIntersection(const ZyGeCurve3d* mainBaseline)
{
    if (mainBaseline == nullptr || connectedWallId.isNull()) {
        return false;
    }
    const ZyDbObjectPointer<KalDbWall> wall(connectedWallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return false;
    }
    const std::unique_ptr<ZyGeCurve3d> connected = wall->baseCurve(false);
    if (connected == nullptr) {
        return false;
    }
    // Both curves are projected along the connected wall's normal onto the plane through its
    // start, so walls at different heights can still meet. With a vertical normal, a main wall at
    // height 0 and a connected wall at height 3 are intersected at height 3, and the point found
    // lies there.
    const ZyGeVector3d normal = wall->normal();
    const ZyGePlane plane(wall->startPoint(), normal);
    const std::unique_ptr<ZyGeEntity3d> mainProjection = mainBaseline->project(plane, normal);
    const std::unique_ptr<ZyGeEntity3d> connectedProjection = connected->project(plane, normal);
    const std::unique_ptr<ZyGeCurve3d> mainLine = getExtendedCurve(mainProjection.get());
    const std::unique_ptr<ZyGeCurve3d> connectedLine = getExtendedCurve(connectedProjection.get());
    if (mainLine == nullptr || connectedLine == nullptr) {
        return false;
    }
    int count = 0;
    ZyGePoint3d first;
    ZyGePoint3d second;
    if (!KalGeIntersect::intersectCurves(*mainLine, *connectedLine, count, first, second) || count == 0) {
        return false;
    }
    // A line and a circle can meet twice, and the point nearer the old joint wins. With crossings
    // at (-3,4) and (3,4) and a joint at (2.5,4), the distances are 5.5 and 0.5, so the second is
    // taken. On a tie the first stays.
    intersectionPoint =
        count > 1 && second.distanceTo(jointLocation) < first.distanceTo(jointLocation) ? second : first;
    return true;
}

// Also updates intersectionPoint, since the tangents are compared there. The angle depends on the
// direction in which each wall was drawn: parallel walls give 0 or pi. It is 0 on failure, which
// only the return value tells apart from a real 0.
bool KalWallConnectionEx::calculateMainWallIntersectionAngle(const ZyGeCurve3d* mainBaseline, double& angle)
{
    angle = 0.0;
    if (!calculateMainWallIntersection(mainBaseline)) {
        return false;
    }
    const std::unique_ptr<ZyGeCurve3d> connected = getConnectedWallBaseCurve();
    if (connected == nullptr) {
        return false;
    }
    angle = unitTangentAt(*mainBaseline, intersectionPoint).angleTo(unitTangentAt(*connected, intersectionPoint));
    return true;
}

// Moves the connected end of the wall to intersectionPoint and leaves the other end in place, so
// calculateMainWallIntersection must have succeeded first. With computeOnly the new geometry goes
// into calculateResult and the wall is not edited. A wall that passes through gets no new end
// points.
void KalWallConnectionEx::updateConnectedWall()
{
    ZyGePoint3d start;
    ZyGePoint3d end;
    ZyGeVector3d normal;
    std::unique_ptr<ZyGeCurve3d> curve;
    {
        const ZyDbObjectPointer<KalDbWall> wall(connectedWallId, ZyDb::kForRead);
        if (wall.openStatus() != Hosk::eOk) {
            return;
        }
        start = wall->startPoint();
        end = wall->endPoint();
        normal = wall->normal();
        curve = wall->baseCurve(false);
    }
    if (curve == nullptr) {
        return;
    }
    calculateResult.normal = normal;
    // Lives to the end of the method, so the temporary settings hold while the edits below open
    // and close the wall.
    const KalWallEndConnectionInfoHelper::KalExtendTrimCommandTemporaryEnabler enabler;
    const ZyGePoint3d& meeting = intersectionPoint;
    // The wall is open for write only while the edit runs. The read open above has ended by then,
    // and the wall is closed again before it is reopened for read at the end.
    const auto change = [&](const auto& edit) {
        if (computeOnly) {
            return;
        }
        ZyDbObjectPointer<KalDbWall> wall(connectedWallId, ZyDb::kForWrite);
        if (wall.openStatus() == Hosk::eOk) {
            edit(*wall.object());
        }
    };
    if (dynamic_cast<const ZyGeLineSeg3d*>(curve.get()) != nullptr) {
        calculateResult.isArc = false;
        if (connectedEnd == kConnectedEnd) {
            calculateResult.startPoint = start;
            calculateResult.endPoint = meeting;
            // A meeting point on the fixed end would give a wall of no length, so the edit is left
            // out, although calculateResult still holds the points. Otherwise a wall from (0,0) to
            // (4,0) that meets at (6,0) becomes (0,0) to (6,0).
            if (!samePoint(meeting, start)) {
                change([&](KalDbWall& wall) { static_cast<void>(wall.set(start, meeting, normal)); });
            }
        } else if (connectedEnd == kConnectedStart) {
            calculateResult.startPoint = meeting;
            calculateResult.endPoint = end;
            if (!samePoint(meeting, end)) {
                change([&](KalDbWall& wall) { static_cast<void>(wall.set(meeting, end, normal)); });
            }
        }
    } else {
        calculateResult.isArc = true;
        if (connectedEnd == kConnectedEnd) {
            // The arc is rebuilt through three points, with the middle one taken from the old
            // curve close to the end that stays. The old midpoint could lie beyond the meeting
            // point when the arc gets much shorter.
            const ZyGePoint3d middle = Kal::pointNearStart(*curve);
            calculateResult.startPoint = start;
            calculateResult.endPoint = meeting;
            calculateResult.middlePoint = middle;
            // Coinciding points do not define an arc, so the meeting point must differ from both
            // of the others.
            if (!samePoint(meeting, start) && !samePoint(meeting, middle)) {
                change([&](KalDbWall& wall) { wall.set(start, middle, meeting, normal); });
            }
        } else if (connectedEnd == kConnectedStart) {
            const ZyGePoint3d middle = Kal::pointNearEnd(*curve);
            calculateResult.startPoint = meeting;
            calculateResult.endPoint = end;
            calculateResult.middlePoint = middle;
            if (!samePoint(meeting, end) && !samePoint(meeting, middle)) {
                change([&](KalDbWall& wall) { wall.set(meeting, middle, end, normal); });
            }
        }
    }
    // During constraint evaluation a wall with a geometric dependency is also recorded for a
    // delayed regeneration, in addition to the normal one below.
    if (KalConstraintUtils::isActionEvaluationInProgress() &&
        KalConstraintUtils::objectHasGeomDependency(connectedWallId)) {
        KalConstraintUtils::recordForDelayRegen(connectedWallId);
    }
    const ZyDbObjectPointer<KalDbWall> wall(connectedWallId, ZyDb::kForRead);
    if (wall.openStatus() == Hosk::eOk) {
        wall->recordForRegen();
    }
}

namespace KalWallEndConnectionInfoHelper {

// Saves each setting before overwriting it; the first becomes true and the others false. Without
// editor services nothing is saved, and m_active is not set here.
KalExtendTrimCommandTemporaryEnabler::KalExtendTrimCommandTemporaryEnabler()
{
    KalAppEditorServices* services = KalBaseServices::editorServices();
    if (services == nullptr) {
        return;
    }
    ZyDbEditorSettings& settings = services->settings();
    for (int index = 0; index < kSettingCount; ++index) {
        m_saved[index] = *extendTrimSetting(settings, index);
        *extendTrimSetting(settings, index) = index == 0;
    }
    m_active = true;
}

// Restores only what the constructor saved. The services are fetched again and tested, because
// they may no longer be available when the scope ends.
KalExtendTrimCommandTemporaryEnabler::~KalExtendTrimCommandTemporaryEnabler()
{
    KalAppEditorServices* services = KalBaseServices::editorServices();
    if (!m_active || services == nullptr) {
        return;
    }
    for (int index = 0; index < kSettingCount; ++index) {
        *extendTrimSetting(services->settings(), index) = m_saved[index];
    }
}

} // namespace KalWallEndConnectionInfoHelper
