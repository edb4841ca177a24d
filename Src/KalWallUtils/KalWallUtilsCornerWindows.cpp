// The walls' side of corner windows: which corner windows belong to a wall, what kind of corner each wall end
// makes, the corner of a wall end, and where the centre lines of two joined walls meet.
#include "KalWallUtils/KalWallUtils.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallSystem/KalWallCleanupReactorUpdateCornerWindowOnWall.h"
#include "KalWallSystem/KalWsm.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "Profiles/KalGeIntersect.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg3d.h"

#include <algorithm>
#include <numbers>

namespace {

bool listed(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The wall's openings, without the corner windows that turn onto it from its neighbours.
std::vector<ZyDbObjectId> ownOpenings(const KalDbWall& wall)
{
    std::vector<ZyDbObjectId> openings;
    wall.getOpeningsFor(openings, false);
    return openings;
}

// The class is read from the id itself, so openings of other kinds are sorted out before anything
// is opened.
bool isWindowId(ZyDbObjectId id)
{
    const ZyRxClass* kind = id.objectClass();
    return kind != nullptr && kind->isDerivedFrom(KalDbWindow::desc());
}

// The type of one wall end: the single other wall there, curved or straight.
KalWallUtils::CornerType endCorner(KalDbWall* wall, bool atStart)
{
    ZyDbObjectId other;
    // An end where no single other wall is found counts as no corner, and so does a neighbour that
    // cannot be opened. Only the neighbour's shape is looked at here; getValidWallCorner deals
    // with a curved wall before it asks for its ends.
    if (!KalWallUtils::getSingleConnectedWall(wall, atStart, other)) {
        return KalWallUtils::kNoCorner;
    }
    const ZyDbObjectPointer<KalDbWall> otherWall(other, ZyDb::kForRead);
    if (otherWall.openStatus() != Hosk::eOk) {
        return KalWallUtils::kNoCorner;
    }
    return otherWall->isArcWall() ? KalWallUtils::kArcWallCorner : KalWallUtils::kStraightWallCorner;
}

// The wall's centre line as a bounded segment, or null for a curved wall or one without a centre.
bool centreSegment(const KalDbWall& wall, ZyGePoint3d& start, ZyGePoint3d& end)
{
    const std::unique_ptr<ZyGeCurve3d> centre = wall.centerCurve(nullptr);
    // Both points are filled in only when the result is true, so callers must test it before they
    // use them.
    return centre != nullptr && centre->isKindOf(ZyGe::kLineSeg3d) && centre->hasStartPoint(start) &&
           centre->hasEndPoint(end);
}

} // namespace

// Appends to ids the windows that are anchored in a neighbouring wall and turn onto this one. Ids
// already in the list are kept and not added again.
void KalWallUtils::getConnectedCornerWindows(const KalDbWall* wall, std::vector<ZyDbObjectId>& ids)
{
    KalWallJoint* startJoint = nullptr;
    KalWallJoint* endJoint = nullptr;
    if (wall == nullptr || !getWallStartAndEndJoint(wall, startJoint, endJoint)) {
        return;
    }
    constexpr int kCornerConnections = 2;
    for (const KalWallJoint* joint : {startJoint, endJoint}) {
        // A corner is a joint of exactly two connections. With three, as at a T-junction, the
        // joint is passed over.
        if (joint == nullptr || joint->connectionCount() != kCornerConnections) {
            continue;
        }
        for (int index = 0; index < kCornerConnections; ++index) {
            const KalWallSection* section = joint->wallConnection(index)->section;
            // One of the two sections is this wall's own. It is recognised by id or, for a wall
            // held as a transient object, by its pointer.
            if (section == nullptr || section->wallId == wall->objectId() || section->transientWall == wall) {
                continue;
            }
            const ZyDbObjectPointer<KalDbWall> other(section->wallId, ZyDb::kForRead);
            if (other.openStatus() != Hosk::eOk) {
                continue;
            }
            for (const ZyDbObjectId openingId : ownOpenings(*other.object())) {
                // The list is checked before the window is opened. A neighbour that meets this
                // wall at both ends comes up twice, and its windows must still be listed once.
                if (listed(ids, openingId) || !isWindowId(openingId)) {
                    continue;
                }
                const ZyDbObjectPointer<KalDbWindow> window(openingId, ZyDb::kForRead);
                const KalWindowWallCornerInfo* info = nullptr;
                // A neighbour can also have a corner window at its far end, turning onto a third
                // wall; comparing the connected wall's id leaves that one out.
                if (window.openStatus() == Hosk::eOk && window->isCornerWindow(info) &&
                    info->connectedWallId == wall->objectId()) {
                    ids.push_back(openingId);
                }
            }
        }
    }
}

// Looks from the other side than getConnectedCornerWindows: these windows sit in the wall itself.
// Ids are appended without a check for duplicates, and the result tells whether this call added
// one.
bool KalWallUtils::getAnchoredCornerWindows(KalDbWall* wall, std::vector<ZyDbObjectId>& ids)
{
    if (wall == nullptr) {
        return false;
    }
    bool appended = false;
    for (const ZyDbObjectId openingId : ownOpenings(*wall)) {
        const ZyDbObjectPointer<KalDbWindow> window(openingId, ZyDb::kForRead);
        if (window.openStatus() == Hosk::eOk && window->isCornerWindow()) {
            ids.push_back(openingId);
            appended = true;
        }
    }
    return appended;
}

// Tests the flag stored on the window, not isCornerWindow as getAnchoredCornerWindows does. True
// means only that there was a wall to look at, even when no id was added.
bool KalWallUtils::getWindowsWithCornerWindowFlag(KalDbWall* wall, std::vector<ZyDbObjectId>& ids)
{
    if (wall == nullptr) {
        return false;
    }
    for (const ZyDbObjectId openingId : ownOpenings(*wall)) {
        if (!isWindowId(openingId)) {
            continue;
        }
        const ZyDbObjectPointer<KalDbWindow> window(openingId, ZyDb::kForRead);
        if (window.openStatus() == Hosk::eOk && window->getCornerWindowFlag()) {
            ids.push_back(openingId);
        }
    }
    return true;
}

// The ends are filled in only for a straight wall. A null or curved wall returns earlier and
// leaves start and end as the caller set them.
KalWallUtils::CornerType KalWallUtils::getValidWallCorner(KalDbWall* wall, CornerType& start, CornerType& end)
{
    if (wall == nullptr) {
        return kNoCorner;
    }
    if (wall->isArcWall()) {
        return kArcWallCorner;
    }
    start = endCorner(wall, true);
    end = endCorner(wall, false);
    // The greater enumerator wins, so the result depends on the order in which CornerType declares
    // its values.
    return std::max(start, end);
}

// The caller owns the result. It is null as soon as one step fails, so a partly filled record is
// not handed out.
std::unique_ptr<KalWindowWallCornerInfo> KalWallUtils::getWallCornerInfoWcs(KalDbWall* wall, bool atStart)
{
    if (wall == nullptr) {
        return nullptr;
    }
    auto info = std::make_unique<KalWindowWallCornerInfo>();
    KalObjectId other;
    if (!getSingleConnectedWall(wall, atStart, other, info->currentWallDirection, info->connectedWallDirection,
                                info->currentWallJoinsAtStart, info->connectedWallJoinsAtStart)) {
        return nullptr;
    }
    const ZyDbObjectPointer<KalDbWall> otherWall(other.id, ZyDb::kForRead);
    if (otherWall.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    info->currentWallId = wall->objectId();
    info->connectedWallId = other.id;
    info->cornerAtWallStart = atStart;
    info->currentWallWidth = wall->width();
    info->connectedWallWidth = otherWall->width();
    // The angle is measured about the z axis from this wall's direction to the neighbour's, so
    // swapping the two directions changes its sense.
    info->cornerAngle = info->currentWallDirection.angleTo(info->connectedWallDirection, ZyGeVector3d::kZAxis);
    // The corner point has to be known before the transform below, which turns about it. Walls
    // whose centre is not a straight segment stop here.
    if (!getConnectedWallCenterCurveJointPoint(wall, otherWall.object(), atStart, info->cornerPoint)) {
        return nullptr;
    }
    // Directions at an angle of pi give a rotation of zero, and a right angle of pi/2 gives pi/2 -
    // pi = -pi/2 about the corner.
    info->connectedWallTransform =
        ZyGeMatrix3d::rotation(info->cornerAngle - std::numbers::pi, ZyGeVector3d::kZAxis, info->cornerPoint);
    return info;
}

bool KalWallUtils::getConnectedWallCenterCurveJointPoint(const KalDbWall* wall, const KalDbWall* other, bool atStart,
                                                         ZyGePoint3d& point)
{
    ZyGePoint3d wallStart;
    ZyGePoint3d wallEnd;
    ZyGePoint3d otherStart;
    ZyGePoint3d otherEnd;
    if (wall == nullptr || other == nullptr || !centreSegment(*wall, wallStart, wallEnd) ||
        !centreSegment(*other, otherStart, otherEnd)) {
        return false;
    }
    // Parallel centre lines have no single meeting point, so the location of this wall's own end
    // stands in for it.
    if ((wallEnd - wallStart).isParallelTo(otherEnd - otherStart)) {
        return getWallStartEndLocation(wall->objectId(), atStart, point);
    }
    // The lines are unbounded, so centre lines that stop short of each other still meet: one from
    // (0, 0) to (2900, 0) and one from (3000, 100) to (3000, 4000) give (3000, 0).
    const ZyGeLine2d wallLine(ZyGePoint2d(wallStart.x, wallStart.y), ZyGePoint2d(wallEnd.x, wallEnd.y));
    const ZyGeLine2d otherLine(ZyGePoint2d(otherStart.x, otherStart.y), ZyGePoint2d(otherEnd.x, otherEnd.y));
    int count = 0;
    ZyGePoint2d meeting;
    ZyGePoint2d unused;
    if (!KalGeIntersect::intersectCurves(wallLine, otherLine, count, meeting, unused) || count != 1) {
        return false;
    }
    point = ZyGePoint3d(meeting.x, meeting.y, 0.0);
    return true;
}

void KalWallUtils::addWallCleanupReactorUpdateCornerWindow()
{
    // The reactor is registered by address, so it must outlive this call; as a static it is made
    // once, and a later call passes the same object.
    static KalWallCleanupReactorUpdateCornerWindowOnWall reactor;
    KalWsm::addWallCleanupEventReactor(&reactor);
}
