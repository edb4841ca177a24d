// The outlines that the neighbouring sections at a section's joints hand to the wall's plan: their components
// of higher priority, which the plan then cuts away from its own components; and, where walls cross closer
// together than their widths, those of every section near it.
#include "KalWall/KalImpWall.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeProfileUtils.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {
// A wall rising from another by less than one in five lies nearly along it.
constexpr double kNearlyAlong = 0.2;

// Two pieces of one plain wall that continue each other through a joint of two do not cut each other. Two
// placements of one reference wall are two walls: a mirrored one meets the other with its layers the other way round.
bool continuesPlainly(const KalImpWall& wall, const KalWallJoint& joint, const KalWallSection& section,
                      const KalWallConnection& neighbour, const KalSectionCompSet& set, double elevation)
{
    const KalWallSection& other = *neighbour.section;
    const KalWallConnection* own = section.startConnection != nullptr && section.startConnection->joint == &joint
                                       ? section.startConnection
                                       : section.endConnection;
    return joint.connectionCount() == 2 && !other.hasPriorityOverrides() && !section.hasPriorityOverrides() &&
           !set.hasRevisedComp(elevation) && own != nullptr && own->isStart != neighbour.isStart &&
           other.isSameWallAs(section) && wall.wallModifierCount() == 0 && wall.wallCompOverrideCount() == 0 &&
           other.modifierCount == 0 && !other.hasWallCompOverrides();
}

// Whether a face of the set is cut against another piece of the given one's wall, on the far side of the joint and
// far past that piece's end, or past it at all along that piece's own circle: the set then lies over the given
// piece, on its own side of the joint. A wall crossing a curved one twice close together lies so over the curved
// wall's short piece between the crossings, and meets its pieces beyond them just past their ends.
bool liesOverOtherWallsPiece(const KalSectionCompSet& ownSet, bool ownAtStart, const KalWallSection& other,
                             const KalWallJoint& joint, double elevation)
{
    for (int index = 0; index < ownSet.componentCount(); ++index) {
        const KalCompSolution* solution = ownSet.component(index)->getCompSolutionAt(ownAtStart, elevation);
        const KalWallSection* partner =
            solution != nullptr && solution->partner != nullptr ? solution->partner->section() : nullptr;
        if (partner == nullptr || partner == &other || !partner->isSameWallAs(other)) {
            continue;
        }
        const bool partnerAtStart = partner->startConnection != nullptr && partner->startConnection->joint == &joint;
        const KalSectionCompSet* partnerSet = partner->componentSetAt(elevation);
        if (partnerSet != nullptr && (partnerSet->isCutFarPastEnd(partnerAtStart, elevation) ||
                                      partnerSet->isCutPastEndAlongArc(partnerAtStart, elevation))) {
            return true;
        }
    }
    return false;
}

// Whether a face of the set ends square at the joint against a face of the given piece, with which it could not
// be mitred.
bool unmitredAgainst(const KalSectionCompSet& ownSet, bool ownAtStart, const KalWallSection& other, double elevation)
{
    for (int index = 0; index < ownSet.componentCount(); ++index) {
        const KalCompSolution* solution = ownSet.component(index)->getCompSolutionAt(ownAtStart, elevation);
        if (solution != nullptr && solution->unmitred && solution->partner != nullptr &&
            solution->partner->section() == &other) {
            return true;
        }
    }
    return false;
}

// Whether two sections of two walls lie along one another, the middle of either within the narrower wall's width of
// the other's baseline: a curved wall and a straight one crossing at a shallow angle lie on one another on either
// side of the crossing, each layer of one mitred there with the other's of its priority, as where a curved wall
// leaving a joint nearly in line with a straight one crosses it again a little way out. So do two that leave the
// joint nearly along one another where the shorter lies within that width of the longer at its middle and its far
// end, though the longer's middle lies beyond that end, as the pieces beyond such a crossing do where one of the two
// walls ends a little way past it. Two straight walls are left to the rules for the faces they meet with, as are
// walls on one circle, one over the other, which keep their layers whole.
bool liesAlongOneAnother(const KalWallSection& one, bool oneAtStart, const KalWallSection& two, bool twoAtStart)
{
    const ZyGeCurve2d* first = one.baseCurve();
    const ZyGeCurve2d* second = two.baseCurve();
    if (one.isSameWallAs(two) || first == nullptr || second == nullptr ||
        !(first->isKindOf(ZyGe::kCircArc2d) || second->isKindOf(ZyGe::kCircArc2d))) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (first->isKindOf(ZyGe::kCircArc2d) && second->isKindOf(ZyGe::kCircArc2d)) {
        const auto& firstArc = static_cast<const ZyGeCircArc2d&>(*first);
        const auto& secondArc = static_cast<const ZyGeCircArc2d&>(*second);
        if (firstArc.center().isEqualTo(secondArc.center()) &&
            std::abs(firstArc.radius() - secondArc.radius()) <= tolerance) {
            return false;
        }
    }
    const double width = std::min(std::fabs(one.leftWidth + one.rightWidth), std::fabs(two.leftWidth + two.rightWidth));
    // Whether the point of the curve at the fraction of its interval lies within the width of the other curve.
    const auto near = [width](const ZyGeCurve2d& curve, double fraction, const ZyGeCurve2d& other) {
        ZyGeInterval interval;
        curve.getInterval(interval);
        const double at = interval.lowerBound() + (interval.upperBound() - interval.lowerBound()) * fraction;
        return other.distanceTo(curve.evalPoint(at)) < width;
    };
    if (near(*first, 0.5, *second) && near(*second, 0.5, *first)) {
        return true;
    }
    const KalWallConnection* oneEnd = one.connection(oneAtStart);
    const KalWallConnection* twoEnd = two.connection(twoAtStart);
    if (oneEnd == nullptr || twoEnd == nullptr || oneEnd->direction.dotProduct(twoEnd->direction) <= 0.0 ||
        std::fabs(oneEnd->direction.crossProduct(twoEnd->direction)) >= kNearlyAlong) {
        return false;
    }
    const bool oneShorter = first->length() <= second->length();
    const ZyGeCurve2d& shorter = oneShorter ? *first : *second;
    const ZyGeCurve2d& longer = oneShorter ? *second : *first;
    const bool shorterAtStart = oneShorter ? oneAtStart : twoAtStart;
    return near(shorter, 0.5, longer) && near(shorter, shorterAtStart ? 1.0 : 0.0, longer);
}

// Whether the section ends at a joint that the other's wall runs on through, as the stem of a T.
bool endsAgainstWallOf(const KalWallSection& section, const KalWallSection& other)
{
    for (const KalWallJoint* joint : {section.startJoint(), section.endJoint()}) {
        if (joint == nullptr || section.continuationAt(joint) != nullptr) {
            continue;
        }
        int pieces = 0;
        for (int index = 0; index < joint->connectionCount(); ++index) {
            const KalWallSection* there = joint->wallConnection(index)->section;
            if (there != nullptr && there->isSameWallAs(other)) {
                ++pieces;
            }
        }
        if (pieces > 1) {
            return true;
        }
    }
    return false;
}

// Whether the section, ending at the joint, gives way there to every piece of the wall that runs on through it
// with the connection's piece: always where that wall is curved; where it is straight, only where another wall
// ends there too, so that each face of the section is mitred with its neighbour on its side, which may be that
// other wall, and the layers of both reach on into the straight wall's; and not where the section lies along it.
bool givesWayThroughAt(const KalWallSection& section, const KalWallConnection& own, const KalWallJoint& joint,
                       const KalWallConnection& connection)
{
    const KalWallSection* other = connection.section;
    if (other == nullptr || other == &section || other->isSameWallAs(section) ||
        section.continuationAt(&joint) != nullptr || other->continuationAt(&joint) == nullptr ||
        other->isMergedWith(section) || other->baseCurve() == nullptr) {
        return false;
    }
    if (other->baseCurve()->isKindOf(ZyGe::kCircArc2d)) {
        return true;
    }
    if (own.direction.isParallelTo(connection.direction)) {
        return false;
    }
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection* there = joint.wallConnection(index);
        if (there != &own && there->section != nullptr && there->section->continuationAt(&joint) == nullptr) {
            return true;
        }
    }
    return false;
}

// Whether the section gives way, at a joint where it ends, to the other piece as one of a wall running on through.
bool givesWayThroughWallTo(const KalWallSection& section, const KalWallSection& other)
{
    for (const bool atStart : {true, false}) {
        const KalWallConnection* own = section.connection(atStart);
        const KalWallJoint* joint = own != nullptr ? own->joint : nullptr;
        for (int index = 0; joint != nullptr && index < joint->connectionCount(); ++index) {
            const KalWallConnection* connection = joint->wallConnection(index);
            if (connection->section == &other && givesWayThroughAt(section, *own, *joint, *connection)) {
                return true;
            }
        }
    }
    return false;
}

// Whether the section, ending at a joint other than the given one where the other piece runs on through or ends
// with it at a corner of the two, gives way there to layers of its own priority, the other piece's among them. A
// curved wall ending on a straight one, or meeting it at a corner, and crossing it again a little way on meets it so
// at the near joint, and their pieces between the two joints lie on one another.
bool yieldsAtItsOtherEndTo(const KalWallSection& section, const KalWallSection& other, const KalWallJoint& besides,
                           double elevation)
{
    const KalSectionCompSet* set = section.componentSetAt(elevation);
    if (set == nullptr) {
        return false;
    }
    for (const bool atStart : {true, false}) {
        const KalWallJoint* joint = section.joint(atStart);
        if (joint == nullptr || joint == &besides || section.continuationAt(joint) != nullptr ||
            (other.startJoint() != joint && other.endJoint() != joint) ||
            (other.continuationAt(joint) == nullptr && joint->connectionCount() != 2)) {
            continue;
        }
        if (section.mergedWallIds.empty() && set->yieldsToItsLike(atStart, elevation)) {
            return true;
        }
    }
    return false;
}

// Which of two sections that share no joint comes first where their layers of one priority overlap: a wall that
// ends where the other's wall runs on through gives way to all of that wall's pieces, as the stem of a T does to
// the two at its joint, whichever was made first; otherwise the earlier wall by handle (which a reopened drawing
// keeps) and then by reference path, and along one wall the piece that starts nearer the wall's start.
bool comesFirst(const KalWallSection& first, const KalWallSection& second)
{
    if (first.isSameWallAs(second)) {
        return first.startParameter < second.startParameter;
    }
    const bool secondIsStem = endsAgainstWallOf(second, first);
    if (secondIsStem != endsAgainstWallOf(first, second)) {
        return secondIsStem;
    }
    return first.isEarlierWallThan(second);
}

// The far end of the run of a straight wall from a joint along its piece there: the end of the last of the
// pieces that continue one another beyond it.
ZyGePoint2d farEndOfRun(const KalWallConnection& piece)
{
    // Far more pieces than one wall is ever split into.
    constexpr int kMostPieces = 100000;
    const KalWallSection* section = piece.section;
    bool leavesAtStart = piece.isStart;
    for (int step = 0; step < kMostPieces; ++step) {
        const KalWallJoint* far = section->joint(!leavesAtStart);
        const KalWallSection* next = section->continuationAt(far);
        if (next == nullptr || next == piece.section) {
            break;
        }
        leavesAtStart = next->startJoint() == far;
        section = next;
    }
    return section->pointAt(!leavesAtStart);
}

// The ring from the point through the others in turn and back, each stretch a line or, where a point between is
// given, the arc through it.
struct RingStretch {
    ZyGePoint2d to;
    const ZyGePoint2d* through = nullptr;
};
std::unique_ptr<KalGeProfile> ringThrough(const ZyGePoint2d& from, std::vector<RingStretch> stretches)
{
    stretches.push_back({from});
    std::vector<std::unique_ptr<ZyGeCurve2d>> curves;
    ZyGePoint2d at = from;
    for (const RingStretch& stretch : stretches) {
        if (at.isEqualTo(stretch.to)) {
            continue;
        }
        if (stretch.through != nullptr) {
            curves.push_back(std::make_unique<ZyGeCircArc2d>(at, *stretch.through, stretch.to));
        } else {
            curves.push_back(std::make_unique<ZyGeLineSeg2d>(at, stretch.to));
        }
        at = stretch.to;
    }
    std::vector<const ZyGeCurve2d*> pieces;
    for (const auto& curve : curves) {
        pieces.push_back(curve.get());
    }
    auto ring = std::make_unique<KalGeRing>();
    KalGeProfile outline;
    if (pieces.size() < 2 || ring->addSegmentsFrom(pieces) != Hosk::eOk ||
        outline.addRing(std::move(ring)) != Hosk::eOk) {
        return nullptr;
    }
    // Its edges, where they bound what is left of a component, count as a neighbour's.
    return KalWallPlanProfiles::markedCopy(outline, KalWallPlanProfiles::kFirstPartnerMarker);
}

// Whether a straight wall ending on a straight bar leaves it so steeply that it is a stem standing out of the bar
// even where its far end does not come wholly clear of it, as a short wall at an acute angle does not: one wall's
// width out from the joint, its line already lies clear of the bar's near face. A wall lying along the bar runs on
// within it farther than it is wide, across it for metres, and is left as drawn. Beside walls set aside, or on a
// curved bar, only walls that come wholly clear are stems. Beside walls ending on the bar that all leave it on the
// wall's own side and are given the ground beyond the far face too, nothing of theirs stands there, and the wall is
// a stem as on the bar alone: taken for a wall lying along the bar, a short wall at an acute angle beside a longer
// one would stand on beyond the far face where alone it draws nothing, and the longer wall, setting it aside, would
// keep its own layers mitred with it out there. Ending alone, a bar whose near face lies nearer the joint's point
// than its middle, as one drawn along its core under a plaster, asks a rise as from the middle, so that a face a
// millimetre off the point decides as one through it; so it does beside other walls ending on the bar that close
// round the point with the wall, the faces bounding each two of them meeting at or near it, as a wall hanging its
// layers over a shallower wall whose layers lie towards it. Beside walls whose bounding faces meet far off the
// point, as two back to back whose outer faces are mitred with each other far behind the joint, only a bar drawn
// along its near face or clear of it does: taken for a stem, the wall and they are given the ground, which takes
// what those faces run back past the far face, with the wall's own strip there.
bool leavesStraightBarSteeply(const KalWallConnection& own, const KalWallConnection& barEnd, bool onlyWhollyClear,
                              bool alone)
{
    return !onlyWhollyClear && own.leavesStraightBarSteeply(barEnd, alone);
}

// Whether the straight or curved section rises from a straight bar it leaves by one in five or more, away pointing
// across the bar from the side it leaves on; a curved one is judged by its direction at the joint.
bool risesFromStraightBar(const KalWallSection& section, const KalWallConnection& own, const ZyGeVector2d& away)
{
    constexpr double kRising = 0.2;
    const ZyGeCurve2d* curve = section.baseCurve();
    return curve != nullptr && (curve->isKindOf(ZyGe::kLineSeg2d) || curve->isKindOf(ZyGe::kCircArc2d)) &&
           -own.direction.normal().dotProduct(away.normal()) >= kRising;
}

// Whether the section rises from a straight bar it leaves at the point by one in five or more and lies wholly short
// of the bar's far face, on the side away points to, one wall's width out from the joint: beyond that face it stands
// only at its end, not along a wedge of its layers hanging over the bar for metres as a wall lying nearly along the
// bar does.
bool standsBeyondOnlyAtItsEnd(const KalWallSection& section, const KalWallConnection& own, const ZyGePoint2d& point,
                              const ZyGeVector2d& away, double farFace)
{
    if (!risesFromStraightBar(section, own, away)) {
        return false;
    }
    const ZyGeVector2d out = own.direction.normal();
    const double width = section.leftWidth + section.rightWidth;
    const ZyGePoint2d ahead = point + out * width;
    // Left of the section's own direction at its start, right of it at its end.
    const double turn = own.isStart ? 1.0 : -1.0;
    for (const double offset : {section.leftWidth, -section.rightWidth}) {
        if ((ahead + out.perpVector() * (offset * turn) - point).dotProduct(away) > farFace) {
            return false;
        }
    }
    return true;
}

// Whether the section has a layer at that end at least as strong as every layer of the other: that layer runs on
// through the other, so that what of the section lies beyond the other is no piece of it cut off there.
bool outranksEveryLayerOf(const KalWallSection& section, bool atStart, const KalWallConnection& other, double elevation)
{
    const KalSectionCompSet* own = section.componentSetAt(elevation);
    const KalSectionCompSet* theirs = other.section->componentSetAt(elevation);
    if (own == nullptr || theirs == nullptr) {
        return false;
    }
    const auto strongest = [](const KalSectionCompSet& set, bool end) {
        int priority = std::numeric_limits<int>::max();
        for (int index = 0; index < set.componentCount(); ++index) {
            priority = std::min(priority, set.component(index)->priorityAt(end));
        }
        return priority;
    };
    return strongest(*own, atStart) <= strongest(*theirs, other.isStart);
}

// The straight section's strip, from its end at the connection to its other end, as a ring of four corners.
std::vector<ZyGePoint2d> stripOf(const KalWallSection& section, const KalWallConnection& end)
{
    const ZyGePoint2d& from = section.pointAt(end.isStart);
    const ZyGeVector2d out = end.direction.normal();
    // Left of the section's own direction.
    const ZyGeVector2d left = out.perpVector() * (end.isStart ? 1.0 : -1.0);
    const ZyGeVector2d run = section.pointAt(!end.isStart) - from;
    return {from + left * section.leftWidth, from - left * section.rightWidth, from - left * section.rightWidth + run,
            from + left * section.leftWidth + run};
}

// The convex hull of the points, anticlockwise, without points in line or repeated.
std::vector<ZyGePoint2d> convexHull(std::vector<ZyGePoint2d> points)
{
    if (points.size() < 3) {
        return points;
    }
    std::sort(points.begin(), points.end(),
              [](const ZyGePoint2d& a, const ZyGePoint2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain: the lower chain left to right, then the upper right to left.
    std::vector<ZyGePoint2d> hull;
    const auto turnsLeft = [&](const ZyGePoint2d& next, std::size_t floor) {
        return hull.size() < floor + 2 ||
               (hull[hull.size() - 1] - hull[hull.size() - 2]).crossProduct(next - hull[hull.size() - 1]) > 0.0;
    };
    for (const ZyGePoint2d& point : points) {
        while (!turnsLeft(point, 0)) {
            hull.pop_back();
        }
        hull.push_back(point);
    }
    const std::size_t lower = hull.size() - 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
        while (!turnsLeft(*point, lower)) {
            hull.pop_back();
        }
        hull.push_back(*point);
    }
    hull.pop_back();
    return hull;
}

// A layer of a straight section as drawn at one end: the convex hull of its band of the strip and of the cuts of its
// two faces at that end and the corners of their closing edges, within which what it draws lies, and the sections
// its faces are cut against there. Its faces lie along the section's line, run on past its ends, at the two offsets
// from the end's point along the left of the section's own direction.
struct DrawnLayer {
    std::vector<ZyGePoint2d> hull;
    std::vector<const KalWallSection*> cutAgainst;
    ZyGePoint2d from;
    ZyGeVector2d left;
    double rightOffset = 0.0;
    double leftOffset = 0.0;
};

// Each layer of the straight section as drawn at the connection's end. Each layer reaches only as far as its own
// cuts, as one hull of the whole section would not: across a bar, from a layer cut on its near face to another cut
// beyond its far face.
std::vector<DrawnLayer> drawnLayers(const KalWallSection& section, const KalWallConnection& end, double elevation)
{
    std::vector<DrawnLayer> layers;
    const KalSectionCompSet* set = section.componentSetAt(elevation);
    const ZyGePoint2d& from = section.pointAt(end.isStart);
    // Offsets across the section are taken left of its own direction.
    const ZyGeVector2d left = end.direction.normal().perpVector() * (end.isStart ? 1.0 : -1.0);
    const ZyGeVector2d run = section.pointAt(!end.isStart) - from;
    for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
        const KalWallSectionComp& face = *set->component(index);
        // Each layer once, from its right face; a layer without width draws nothing.
        if (face.twin == nullptr || face.twin->crossOffset <= face.crossOffset) {
            continue;
        }
        std::vector<ZyGePoint2d> points;
        DrawnLayer layer{{}, {}, from, left, face.crossOffset, face.twin->crossOffset};
        for (const KalWallSectionComp* side : {&face, static_cast<const KalWallSectionComp*>(face.twin)}) {
            points.push_back(from + left * side->crossOffset);
            points.push_back(from + left * side->crossOffset + run);
            if (const KalCompSolution* solution = side->getCompSolutionAt(end.isStart, elevation)) {
                points.push_back(side->getPointAtSolution(*solution, end.isStart));
                points.insert(points.end(), solution->closingCorners.begin(), solution->closingCorners.end());
                if (solution->partner != nullptr && solution->partner->section() != nullptr) {
                    layer.cutAgainst.push_back(solution->partner->section());
                }
            }
        }
        layer.hull = convexHull(std::move(points));
        layers.push_back(std::move(layer));
    }
    return layers;
}

// Whether every face of the straight section is cut at that end on the line across it through its end's point, the
// layers ending square there, none of them run on past that end.
bool endsSquareAtItsPoint(const KalWallSection& section, const KalWallConnection& end, double elevation)
{
    const KalSectionCompSet* set = section.componentSetAt(elevation);
    if (set == nullptr || set->componentCount() == 0) {
        return false;
    }
    const ZyGePoint2d& from = section.pointAt(end.isStart);
    const ZyGeVector2d along = end.direction.normal();
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalWallSectionComp& face = *set->component(index);
        const KalCompSolution* solution = face.getCompSolutionAt(end.isStart, elevation);
        if (solution == nullptr ||
            std::fabs((face.getPointAtSolution(*solution, end.isStart) - from).dotProduct(along)) >
                ZyGeContext::gTol.equalPoint()) {
            return false;
        }
    }
    return true;
}

// Whether the straight section has faces cut at that end beyond the far face of a straight bar it leaves at the
// point, away pointing across the bar from the side it leaves on, and every such face is cut on the line across the
// section through its end's point: what it draws out there is the corner of its own end, ended square there, however
// its faces within the bar end.
bool endsSquareBeyondFarFace(const KalWallSection& section, const KalWallConnection& end, const ZyGePoint2d& point,
                             const ZyGeVector2d& away, double farFace, double elevation)
{
    const KalSectionCompSet* set = section.componentSetAt(elevation);
    if (set == nullptr || !section.baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
        return false;
    }
    const ZyGePoint2d& from = section.pointAt(end.isStart);
    const ZyGeVector2d along = end.direction.normal();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    bool beyond = false;
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalWallSectionComp& face = *set->component(index);
        const KalCompSolution* solution = face.getCompSolutionAt(end.isStart, elevation);
        if (solution == nullptr) {
            return false;
        }
        const ZyGePoint2d cut = face.getPointAtSolution(*solution, end.isStart);
        if ((cut - point).dotProduct(away) <= farFace + tolerance) {
            continue;
        }
        if (std::fabs((cut - from).dotProduct(along)) > tolerance) {
            return false;
        }
        beyond = true;
    }
    return beyond;
}

// The part of a convex ring lying farther than depth from the point along away.
std::vector<ZyGePoint2d> partBeyond(const std::vector<ZyGePoint2d>& ring, const ZyGePoint2d& point,
                                    const ZyGeVector2d& away, double depth)
{
    std::vector<ZyGePoint2d> part;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const ZyGePoint2d& from = ring[index];
        const ZyGePoint2d& to = ring[(index + 1) % ring.size()];
        const double fromBeyond = (from - point).dotProduct(away) - depth;
        const double toBeyond = (to - point).dotProduct(away) - depth;
        if (fromBeyond > 0.0) {
            part.push_back(from);
        }
        if ((fromBeyond > 0.0) != (toBeyond > 0.0)) {
            part.push_back(from + (to - from) * (fromBeyond / (fromBeyond - toBeyond)));
        }
    }
    return part;
}

// Whether two convex rings overlap by more than the tolerance: on no edge's normal of either do they lie apart.
bool convexRingsOverlap(const std::vector<ZyGePoint2d>& one, const std::vector<ZyGePoint2d>& two)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (const std::vector<ZyGePoint2d>* ring : {&one, &two}) {
        for (std::size_t index = 0; index < ring->size(); ++index) {
            const ZyGeVector2d edge = (*ring)[(index + 1) % ring->size()] - (*ring)[index];
            if (edge.length() <= tolerance) {
                continue;
            }
            const ZyGeVector2d normal = edge.perpVector().normal();
            const auto span = [&](const std::vector<ZyGePoint2d>& points) {
                double low = std::numeric_limits<double>::max();
                double high = std::numeric_limits<double>::lowest();
                for (const ZyGePoint2d& point : points) {
                    low = std::min(low, point.asVector().dotProduct(normal));
                    high = std::max(high, point.asVector().dotProduct(normal));
                }
                return std::pair{low, high};
            };
            const auto [lowOne, highOne] = span(one);
            const auto [lowTwo, highTwo] = span(two);
            if (std::min(highOne, highTwo) - std::max(lowOne, lowTwo) <= tolerance) {
                return false;
            }
        }
    }
    return true;
}

// The area of a ring, positive where it runs anticlockwise.
double ringArea(const std::vector<ZyGePoint2d>& ring)
{
    double twice = 0.0;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        twice += ring[index].asVector().crossProduct(ring[(index + 1) % ring.size()].asVector());
    }
    return twice / 2.0;
}

// The part of a convex ring that lies within another convex ring running anticlockwise.
std::vector<ZyGePoint2d> clippedTo(std::vector<ZyGePoint2d> ring, const std::vector<ZyGePoint2d>& within)
{
    for (std::size_t index = 0; index < within.size() && ring.size() > 2; ++index) {
        const ZyGePoint2d& from = within[index];
        const ZyGeVector2d edge = within[(index + 1) % within.size()] - from;
        std::vector<ZyGePoint2d> kept;
        for (std::size_t corner = 0; corner < ring.size(); ++corner) {
            const ZyGePoint2d& one = ring[corner];
            const ZyGePoint2d& next = ring[(corner + 1) % ring.size()];
            const double oneInside = edge.crossProduct(one - from);
            const double nextInside = edge.crossProduct(next - from);
            if (oneInside >= 0.0) {
                kept.push_back(one);
            }
            if ((oneInside >= 0.0) != (nextInside >= 0.0)) {
                kept.push_back(one + (next - one) * (oneInside / (oneInside - nextInside)));
            }
        }
        ring = std::move(kept);
    }
    return ring;
}

// Whether a convex tip lies across the whole width of a layer where it overlaps the layer's part, a convex ring running
// anticlockwise: drawn over it, the tip cuts the layer in two. A tip that only touches the layer, or notches one of
// its faces, leaves it whole.
bool cutsThrough(const std::vector<ZyGePoint2d>& tip, const DrawnLayer& layer, const std::vector<ZyGePoint2d>& part)
{
    const std::vector<ZyGePoint2d> overlap = clippedTo(tip, part);
    if (overlap.size() < 3) {
        return false;
    }
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const ZyGePoint2d& corner : overlap) {
        const double offset = (corner - layer.from).dotProduct(layer.left);
        low = std::min(low, offset);
        high = std::max(high, offset);
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return low <= layer.rightOffset + tolerance && high >= layer.leftOffset - tolerance;
}

// How far along away from the point the cuts of the section's faces at that end lie at most, and the corners of
// their closing edges.
double reachBeyond(const KalWallSection& section, bool atStart, double elevation, const ZyGePoint2d& point,
                   const ZyGeVector2d& away)
{
    double reach = std::numeric_limits<double>::lowest();
    const KalSectionCompSet* set = section.componentSetAt(elevation);
    for (int index = 0; set != nullptr && index < set->componentCount(); ++index) {
        const KalWallSectionComp& face = *set->component(index);
        const KalCompSolution* solution = face.getCompSolutionAt(atStart, elevation);
        if (solution == nullptr) {
            continue;
        }
        reach = std::max(reach, (face.getPointAtSolution(*solution, atStart) - point).dotProduct(away));
        for (const ZyGePoint2d& corner : solution->closingCorners) {
            reach = std::max(reach, (corner - point).dotProduct(away));
        }
    }
    return reach;
}

// Where the section's wall ends at the joint of that end and one straight or curved wall runs on through it, as
// the stem of a T, or one straight wall with other walls ending there too, all on the section's side of it or none
// of them lying over what the section draws beyond it, and that wall stands at the world elevation: the ground
// beyond that wall's far face as seen from the section, along the wall's whole run (for a straight section on a
// straight bar, where every wall ending there is given it too, also past the run's end behind the joint as far as the
// section's cuts lie there), and at least as deep as the two walls are wide, in graph coordinates. Null at any other
// end. The other walls ending there are asked the same where askOthers, and then do not ask theirs.
std::unique_ptr<KalGeProfile> groundBeyondFarFace(const KalWallSection& section, bool atStart, double elevation,
                                                  bool askOthers = true)
{
    const KalWallConnection* own = section.connection(atStart);
    const KalWallJoint* joint = own != nullptr ? own->joint : nullptr;
    constexpr int kTee = 3;
    if (joint == nullptr || joint->connectionCount() < kTee || section.continuationAt(joint) != nullptr) {
        return nullptr;
    }
    const KalWallConnection* pieces[2] = {nullptr, nullptr};
    int found = 0;
    // Besides this wall and the two pieces of the one running on through.
    const int mostOthersEnding = joint->connectionCount() - kTee;
    int othersEnding = 0;
    // A wall ending alone on one face of the bar with walls ending on its other face meets the bar as at a tee, and
    // they meet it as they would without it (KalWallJoint::cleanUp): none of them stands on the ground beyond the far
    // face as the others see it, and each is judged as though the walls across the bar were not there.
    const KalWallConnection* apart = joint->wallApartBeyondBar();
    const auto acrossBar = [&](const KalWallConnection& other) {
        return apart != nullptr && &other != own && (own == apart || &other == apart) && other.section != nullptr &&
               other.section->continuationAt(joint) == nullptr;
    };
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* connection = joint->wallConnection(index);
        if (connection == own || acrossBar(*connection)) {
            continue;
        }
        const KalWallSection* other = connection->section;
        if (other == nullptr || other->isSameWallAs(section) || other->isMergedWith(section)) {
            return nullptr;
        }
        if (other->continuationAt(joint) == nullptr) {
            if (++othersEnding > mostOthersEnding) {
                return nullptr;
            }
            continue;
        }
        if (found == 2 || other->componentSetAt(elevation) == nullptr || other->baseCurve() == nullptr ||
            other->parentCurveIsClosed() ||
            !(other->baseCurve()->isKindOf(ZyGe::kLineSeg2d) || other->baseCurve()->isKindOf(ZyGe::kCircArc2d))) {
            return nullptr;
        }
        pieces[found++] = connection;
    }
    if (found != 2 || !pieces[0]->section->isSameWallAs(*pieces[1]->section) || section.baseCurve() == nullptr) {
        return nullptr;
    }
    const KalWallSection& bar = *pieces[0]->section;
    const bool curved = bar.baseCurve()->isKindOf(ZyGe::kCircArc2d);
    // The walls ending beside this one must all leave a straight bar on this one's side, each coming clear of it
    // too: one leaving on the far side stands where the ground would be, and beside one lying along the bar, left
    // standing beyond its far face, the ground would take away what this one closes that wall's layers with. Any
    // other wall is set aside for the checks below, which tell where neither is so.
    if (othersEnding > 0 && curved) {
        return nullptr;
    }
    const double side = pieces[0]->direction.crossProduct(own->direction);
    std::vector<const KalWallConnection*> besides;
    for (int index = 0; othersEnding > 0 && index < joint->connectionCount(); ++index) {
        const KalWallConnection* other = joint->wallConnection(index);
        // A wall on the bar's other side that this one ends apart from, each ending on the bar as it does alone, is
        // cut beyond the far face as alone too: it leaves nothing standing on this one's ground there and is not
        // set aside.
        if (other == own || other == pieces[0] || other == pieces[1] || acrossBar(*other) ||
            (joint->endOnBarApart(*own, *other) && joint->tipsWithinBarRun(*own, *other, elevation))) {
            continue;
        }
        if (side * pieces[0]->direction.crossProduct(other->direction) <= 0.0 ||
            (askOthers && groundBeyondFarFace(*other->section, other->isStart, elevation, false) == nullptr)) {
            if (!askOthers) {
                return nullptr;
            }
            besides.push_back(other);
        }
    }
    // A curved wall ending there may bend back across the circle farther round, which no joint cleans up; it is
    // left as it is.
    if (curved && !section.baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
        return nullptr;
    }
    const ZyGePoint2d& point = joint->location();
    const ZyGeVector2d along = pieces[0]->direction;
    // Across the bar, away from the side that the section leaves it on: for a curved bar along its radius at the
    // joint, as the connection's direction is taken a little way along the arc.
    ZyGeVector2d away = along.perpVector() * (along.crossProduct(own->direction) > 0.0 ? -1.0 : 1.0);
    const ZyGeCircArc2d* circle = curved ? static_cast<const ZyGeCircArc2d*>(bar.baseCurve()) : nullptr;
    if (curved) {
        const ZyGeVector2d outwards = (point - circle->center()).normal();
        const double leaving = own->direction.dotProduct(outwards);
        if (std::fabs(leaving) <= ZyGeContext::gTol.equalVector()) {
            return nullptr;
        }
        away = leaving > 0.0 ? -outwards : outwards;
    } else if (own->direction.isParallelTo(along)) {
        return nullptr;
    }
    const ZyGeVector2d barLeft = (pieces[0]->isStart ? along : -along).perpVector();
    const bool farOnLeft = away.dotProduct(barLeft) > 0.0;
    const double farFace = farOnLeft ? bar.leftWidth : bar.rightWidth;
    const double nearFace = farOnLeft ? bar.rightWidth : bar.leftWidth;
    // Beside walls set aside, the ground takes only what this wall draws past the far face, as of a stem alone on the
    // bar, where that is its own: it ends square at its point, or it rises steeply, standing beyond that face only at
    // its end; a layer of it runs on through the bar, so that nothing of it there is a piece the bar cut off, which may
    // fill a gap between the bar and another wall; no such wall's strip reaches into what its layers may draw beyond
    // that face, where it would close that wall's end; and nearly all of what they draw there does not lie within the
    // hull of what such a wall draws beyond that face, where it fills a recess of that wall's outline, as between its
    // end and a layer of it run on past its end over the bar, and taking it would leave a gap closed all round, unless
    // it lies across the whole width of a layer of that wall not cut against it there, which it would cut in two, as a
    // tip slanted across such a run-on layer does; one that only notches such a layer fills the recess under it. A wall
    // whose layers, run on past its own end, were mitred with this one's out there, its outline ending square beside
    // what this one draws, keeps them, ending where they met.
    if (!besides.empty()) {
        // A wall with no layer as strong as the bar's strongest may have a piece cut off by the bar beyond its far
        // face, which may fill a gap between the bar and a wall beside it; beside walls that all end square at their
        // points, closing their own ends with their caps, it fills none. Nor does anything this wall draws there close
        // such a wall's end, so that, as a squared wall itself, it need only rise steeply, also where its layers lie
        // towards the bar and hang over it along a wedge, which beside those walls is its own as on the bar alone.
        // A wall that ends square at its point closes its own end with its caps and gives the faces of the walls
        // beside no partner, so what it draws past the far face is its own as on the bar alone however little it
        // rises: a wall lying nearly along the bar, its layers hanging over the bar's far face along a wedge, is
        // cut there as alone, where the walls beside draw themselves, rather than drawing over their ground. So too,
        // beside walls that all leave the bar on this wall's side, a wall whose faces standing beyond that face all
        // end square at its point, as where the joint squared it on the bar and ended its faces within the bar on the
        // bar's layers: what it draws out there is only the corner of its own end. Beside a wall leaving the bar's
        // other side, that corner may close the gap between the bar and that wall's layers run on past its end.
        const bool besidesCloseOwnEnds =
            std::all_of(besides.begin(), besides.end(), [&](const KalWallConnection* other) {
                return endsSquareAtItsPoint(*other->section, *other, elevation);
            });
        const bool besidesOnThisSide = std::all_of(besides.begin(), besides.end(), [&](const KalWallConnection* other) {
            return side * pieces[0]->direction.crossProduct(other->direction) > 0.0;
        });
        const bool endsSquare = endsSquareAtItsPoint(section, *own, elevation);
        const bool drawsOnlyItsOwnBeyond =
            endsSquare ||
            (besidesCloseOwnEnds ? risesFromStraightBar(section, *own, away)
                                 : standsBeyondOnlyAtItsEnd(section, *own, point, away, farFace)) ||
            (besidesOnThisSide && endsSquareBeyondFarFace(section, *own, point, away, farFace, elevation));
        if (!drawsOnlyItsOwnBeyond ||
            (!outranksEveryLayerOf(section, atStart, *pieces[0], elevation) && !besidesCloseOwnEnds)) {
            return nullptr;
        }
        std::vector<std::vector<ZyGePoint2d>> tips;
        double tipArea = 0.0;
        for (const DrawnLayer& layer : drawnLayers(section, *own, elevation)) {
            std::vector<ZyGePoint2d> tip = partBeyond(layer.hull, point, away, farFace);
            if (tip.size() > 2) {
                tipArea += ringArea(tip);
                tips.push_back(std::move(tip));
            }
        }
        // The share of what this wall draws there that lies within that hull: all of it where it fills a recess;
        // slivers where the two are mitred at an edge, and up to about two thirds where this wall's end lies along
        // that wall's layers run on past its end.
        constexpr double kFilling = 0.85;
        for (const KalWallConnection* other : besides) {
            // A wall ending square at its point closes its own end with its caps: what this one draws there closes
            // nothing of it, even where that wall's strip reaches into it past its end's corner, and fills no recess
            // of its outline, which has none at that end. Where it lies over that wall's layers, that wall draws them
            // there itself, cut against what this one draws less the ground. Ending square at its point, this wall
            // gives the faces of that wall no partner in turn: none of them ends against what it draws there, which is
            // only the corner of its squared end, so neither that wall's strip reaching into it nor the outline of what
            // that wall draws about it keeps any of it; that wall, cut against this one's layers less the ground,
            // draws there itself, also where its layers run on past its strip's end to the bar's face.
            if (endsSquare || endsSquareAtItsPoint(*other->section, *other, elevation)) {
                continue;
            }
            const std::vector<ZyGePoint2d> strip = stripOf(*other->section, *other);
            std::vector<ZyGePoint2d> drawn;
            bool crossesLayer = false;
            for (const DrawnLayer& layer : drawnLayers(*other->section, *other, elevation)) {
                const std::vector<ZyGePoint2d> part = partBeyond(layer.hull, point, away, farFace);
                drawn.insert(drawn.end(), part.begin(), part.end());
                const bool meets = std::any_of(layer.cutAgainst.begin(), layer.cutAgainst.end(),
                                               [&](const KalWallSection* cut) { return cut->isSameWallAs(section); });
                crossesLayer =
                    crossesLayer || (!meets && part.size() > 2 &&
                                     std::any_of(tips.begin(), tips.end(), [&](const std::vector<ZyGePoint2d>& tip) {
                                         return cutsThrough(tip, layer, part);
                                     }));
            }
            const std::vector<ZyGePoint2d> hull = convexHull(std::move(drawn));
            double filling = 0.0;
            for (const std::vector<ZyGePoint2d>& tip : tips) {
                if (convexRingsOverlap(tip, strip)) {
                    return nullptr;
                }
                if (hull.size() > 2 && convexRingsOverlap(tip, hull)) {
                    filling += ringArea(clippedTo(tip, hull));
                }
            }
            if (!crossesLayer && filling > kFilling * tipArea) {
                return nullptr;
            }
        }
    }
    // Only a wall that comes clear of the bar on its own side, its strip wholly beyond the bar's near face where
    // it lies farthest from the bar, or one that leaves a straight bar steeply, is a stem standing out of it; a
    // wall that lies along the bar, or on it, is left as drawn. Leaving a straight bar, or a circle outwards, it lies
    // farthest at its far end; leaving a circle inwards, a straight wall lies farthest in where it passes nearest the
    // centre.
    const KalWallConnection* farEnd = section.connection(!atStart);
    if (farEnd == nullptr) {
        return nullptr;
    }
    if (!curved) {
        // Where this wall and every other ending there end square at their points, none of their faces meets
        // another's: each closes its own end with its caps and is judged as on the bar alone.
        bool eachEndsSquare = endsSquareAtItsPoint(section, *own, elevation);
        for (int index = 0; eachEndsSquare && index < joint->connectionCount(); ++index) {
            const KalWallConnection* other = joint->wallConnection(index);
            eachEndsSquare = other == own || other == pieces[0] || other == pieces[1] || acrossBar(*other) ||
                             endsSquareAtItsPoint(*other->section, *other, elevation);
        }
        if (!own->farEndClearsStraightBar(*pieces[0]) &&
            !leavesStraightBarSteeply(*own, *pieces[0], !besides.empty(), othersEnding == 0 || eachEndsSquare)) {
            return nullptr;
        }
    } else {
        const bool outside = away.dotProduct(circle->center() - point) > 0.0;
        ZyGePoint2d farthest = section.pointAt(!atStart);
        ZyGeVector2d way = atStart ? -farEnd->direction : farEnd->direction;
        if (!outside) {
            const double reach = std::clamp((circle->center() - point).dotProduct(own->direction), 0.0,
                                            point.distanceTo(section.pointAt(!atStart)));
            farthest = point + own->direction * reach;
            way = atStart ? own->direction : -own->direction;
        }
        for (const ZyGePoint2d& corner :
             {farthest + way.perpVector() * section.leftWidth, farthest - way.perpVector() * section.rightWidth}) {
            const double clearance = outside ? corner.distanceTo(circle->center()) - circle->radius() - nearFace
                                             : circle->radius() - nearFace - corner.distanceTo(circle->center());
            if (clearance < 0.0) {
                return nullptr;
            }
        }
    }
    // No part of the section's strip lies farther from the joint, on the bar's line, than the section is wide. What a
    // section draws beyond a straight bar's far face reaches, as a rule, no farther than the farthest cut of its
    // faces at the joint or corner of their closing edges, as where two walls ending there close together are mitred
    // with each other far out beyond the bar; the ground reaches past that too, so that no tip of it is left standing
    // beyond.
    const double width = std::fabs(section.leftWidth) + std::fabs(section.rightWidth);
    double depth = width + std::fabs(bar.leftWidth) + std::fabs(bar.rightWidth);
    if (!curved) {
        depth = std::max(depth, reachBeyond(section, atStart, elevation, point, away) - farFace + width);
    }
    ZyGePoint2d first = farEndOfRun(*pieces[0]);
    ZyGePoint2d second = farEndOfRun(*pieces[1]);
    if (!curved) {
        // A straight wall leaving the bar has nothing of its strip beyond the far face behind the joint past the
        // bar's end; the cuts of its faces lie there only where they were mitred with the faces of a wall beside it
        // far back past that end. Where every wall ending there is given the ground too, the ground reaches past
        // those cuts along the bar's line, so that no tip of those layers is left standing apart out there; beside a
        // wall set aside, such a tip may close that wall's layers round, and is left.
        if (besides.empty() && section.baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            for (ZyGePoint2d* end : {&first, &second}) {
                const ZyGeVector2d back = *end - point;
                const double run = back.length();
                if (run <= ZyGeContext::gTol.equalPoint() || back.dotProduct(own->direction) >= 0.0) {
                    continue;
                }
                const ZyGeVector2d unit = back / run;
                const double reach = reachBeyond(section, atStart, elevation, point, unit) + width;
                if (reach > run) {
                    *end = point + unit * reach;
                }
            }
        }
        return ringThrough(
            first + away * farFace,
            {{second + away * farFace}, {second + away * (farFace + depth)}, {first + away * (farFace + depth)}});
    }
    // Round the bar's circle: the far face's circle, and one as much farther from it, between the radii through
    // the run's two far ends and passing the joint; towards the centre no farther than the centre.
    const ZyGePoint2d& centre = circle->center();
    const bool inwards = away.dotProduct(centre - point) > 0.0;
    const double faceRadius = circle->radius() + (inwards ? -farFace : farFace);
    const double beyondRadius = inwards ? std::max(0.0, faceRadius - depth) : faceRadius + depth;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (faceRadius <= tolerance || first.isEqualTo(point) || second.isEqualTo(point)) {
        return nullptr;
    }
    const auto at = [&](const ZyGePoint2d& onRadius, double radius) {
        return centre + (onRadius - centre).normal() * radius;
    };
    const ZyGePoint2d faceMiddle = at(point, faceRadius);
    const ZyGePoint2d beyondMiddle = at(point, beyondRadius);
    if (beyondRadius <= tolerance) {
        return ringThrough(at(first, faceRadius), {{at(second, faceRadius), &faceMiddle}, {centre}});
    }
    return ringThrough(
        at(first, faceRadius),
        {{at(second, faceRadius), &faceMiddle}, {at(second, beyondRadius)}, {at(first, beyondRadius), &beyondMiddle}});
}

// Where the straight section's wall ends at the joint lying nearly along a straight wall that runs on through it,
// beside other walls ending there that all leave that wall on the section's side, rising from it, and are given the
// ground beyond its far face, or the straight or curved section's wall ends there alone on that wall with its end
// reaching past the far face, a curved one leaving it on its near side along its tangent at the joint: the ground
// beyond that wall's far face behind the line across the section through the joint's point, along a curved
// section's radius there, in graph coordinates. Null at any other end; asked only where the ground beyond the far face
// is not given to the section. Nothing else stands there, and on that wall alone a wall lying nearly along it ends
// square at its point; cut against a wall beside it, a layer reaching over the far face would run on past its end
// there, outside every wall, where its faces meet that wall's faces' lines beyond its end. Alone, a short wall lying
// over the bar runs a layer on past its end to a stronger layer of the bar within it, the layer's closing edge crossing
// the far face past the end.
std::unique_ptr<KalGeProfile> groundPastEndBeyondFarFace(const KalWallSection& section, bool atStart, double elevation)
{
    const KalWallConnection* own = section.connection(atStart);
    const KalWallJoint* joint = own != nullptr ? own->joint : nullptr;
    constexpr int kTee = 3;
    const ZyGeCurve2d* curve = section.baseCurve();
    if (joint == nullptr || joint->connectionCount() < kTee || section.continuationAt(joint) != nullptr ||
        curve == nullptr || !(curve->isKindOf(ZyGe::kLineSeg2d) || curve->isKindOf(ZyGe::kCircArc2d)) ||
        section.componentSetAt(elevation) == nullptr) {
        return nullptr;
    }
    const KalWallConnection* pieces[2] = {nullptr, nullptr};
    int found = 0;
    std::vector<const KalWallConnection*> ending;
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* connection = joint->wallConnection(index);
        if (connection == own) {
            continue;
        }
        const KalWallSection* other = connection->section;
        if (other == nullptr || other->isSameWallAs(section) || other->isMergedWith(section)) {
            return nullptr;
        }
        if (other->continuationAt(joint) == nullptr) {
            ending.push_back(connection);
            continue;
        }
        if (found == 2 || other->componentSetAt(elevation) == nullptr || other->baseCurve() == nullptr ||
            other->parentCurveIsClosed() || !other->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            return nullptr;
        }
        pieces[found++] = connection;
    }
    // A curved wall is judged so only alone on the bar.
    const bool curvedSection = curve->isKindOf(ZyGe::kCircArc2d);
    if (found != 2 || !pieces[0]->section->isSameWallAs(*pieces[1]->section) || (curvedSection && !ending.empty())) {
        return nullptr;
    }
    const KalWallSection& bar = *pieces[0]->section;
    const ZyGeVector2d along = pieces[0]->direction.normal();
    const double side = along.crossProduct(own->direction);
    if (own->direction.isParallelTo(along) ||
        std::any_of(ending.begin(), ending.end(), [&](const KalWallConnection* other) {
            return side * along.crossProduct(other->direction) <= 0.0;
        })) {
        return nullptr;
    }
    // Each wall beside it rises from the bar and is given the ground beyond the far face in turn, so that nothing of
    // it stands there next to what this one would draw: beside another lying nearly along the bar, the two may be
    // mitred with each other out there across the line of this one's end, and a layer of a wall left standing beyond
    // the far face would meet this one's there.
    const ZyGeVector2d away = along.perpVector() * (side > 0.0 ? -1.0 : 1.0);
    if (!ending.empty() && (risesFromStraightBar(section, *own, away) ||
                            !std::all_of(ending.begin(), ending.end(), [&](const KalWallConnection* other) {
                                return risesFromStraightBar(*other->section, *other, away) &&
                                       groundBeyondFarFace(*other->section, other->isStart, elevation) != nullptr;
                            }))) {
        return nullptr;
    }
    const ZyGeVector2d barLeft = (pieces[0]->isStart ? along : -along).perpVector();
    const double farFace = away.dotProduct(barLeft) > 0.0 ? bar.leftWidth : bar.rightWidth;
    const ZyGePoint2d& point = joint->location();
    // Along the section at its end: a curved one along its tangent there, square to its radius through the point,
    // since its end line runs through the circle's centre.
    ZyGeVector2d out = own->direction.normal();
    if (curvedSection) {
        const ZyGeVector2d tangent = (point - static_cast<const ZyGeCircArc2d*>(curve)->center()).perpVector().normal();
        out = tangent.dotProduct(out) > 0.0 ? tangent : -tangent;
        // Only one that leaves the bar on its near side along its tangent lies wholly ahead of its end line there.
        if (out.dotProduct(away) >= 0.0) {
            return nullptr;
        }
    }
    // Across the section, pointing beyond the far face; lying nearly along the bar, the section's end line crosses
    // that face steeply.
    const ZyGeVector2d endLine = out.perpVector() * (out.perpVector().dotProduct(away) > 0.0 ? 1.0 : -1.0);
    const ZyGeVector2d back = along * (along.dotProduct(out) > 0.0 ? -1.0 : 1.0);
    const double width = std::fabs(section.leftWidth) + std::fabs(section.rightWidth);
    const double depth = std::max(width + std::fabs(bar.leftWidth) + std::fabs(bar.rightWidth),
                                  reachBeyond(section, atStart, elevation, point, away) - farFace + width);
    const double run = std::max(point.distanceTo(farEndOfRun(*pieces[0])), point.distanceTo(farEndOfRun(*pieces[1])));
    const double steep = endLine.dotProduct(away);
    // Alone on the bar, the section's end stands past the far face only where its line across the section crosses
    // that face within the section's width; elsewhere nothing of it stands there behind that line.
    if (ending.empty() && width * steep <= farFace + ZyGeContext::gTol.equalPoint()) {
        return nullptr;
    }
    const ZyGePoint2d onFace = point + endLine * (farFace / steep);
    const ZyGePoint2d onFar = point + endLine * ((farFace + depth) / steep);
    return ringThrough(onFace, {{onFace + back * run}, {onFace + back * run + away * depth}, {onFar}});
}

// The outline less the ground: the outline as it was where the subtraction fails, null where nothing is left.
std::unique_ptr<KalGeProfile> lessGround(std::unique_ptr<KalGeProfile> outline, const KalGeProfile& ground)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    std::unique_ptr<KalGeProfile> rest = outline->subtractProfile(ground, ZyGeContext::gTol.equalPoint(), &status);
    if (status != Hosk::eOk) {
        return outline;
    }
    return rest != nullptr && !rest->isEmpty() ? std::move(rest) : nullptr;
}

// The outlines without those that are gone, each keeping its value.
void dropGoneOutlines(KalPlanProfileList& outlines)
{
    KalPlanProfileList kept;
    for (int index = 0; index < outlines.count(); ++index) {
        if (outlines.profiles[static_cast<std::size_t>(index)] != nullptr) {
            kept.append(std::move(outlines.profiles[static_cast<std::size_t>(index)]),
                        outlines.values[static_cast<std::size_t>(index)]);
        }
    }
    outlines = std::move(kept);
}

// Each outline less the ground given, keeping its value; an outline left empty goes.
void subtractFromEach(KalPlanProfileList& outlines, const KalGeProfile& ground)
{
    for (std::unique_ptr<KalGeProfile>& outline : outlines.profiles) {
        if (outline != nullptr) {
            outline = lessGround(std::move(outline), ground);
        }
    }
    dropGoneOutlines(outlines);
}

// The outlines of another section as it draws them: nothing of it beyond the far face of a wall it ends on, which
// the ground there takes from it. An outline left empty goes.
void withoutGroundBeyondFarFaces(KalPlanProfileList& outlines, const KalWallSection& other, double elevation,
                                 const ZyGeMatrix3d& graphToWall)
{
    for (const bool otherAtStart : {true, false}) {
        std::unique_ptr<KalGeProfile> ground = groundBeyondFarFace(other, otherAtStart, elevation);
        if (ground == nullptr) {
            continue;
        }
        ground->transformBy(graphToWall);
        subtractFromEach(outlines, *ground);
    }
}

// A section ending where another wall runs on through, as the stem of a T, gives way there to that wall's pieces,
// to their layers of its own priority too (comesFirst): a section near it is cut against what it draws, not against
// its layers where the through wall's layers as strong or stronger take the ground.
void withoutThroughWallsGround(KalPlanProfileList& outlines, const KalWallSection& other, const KalWallConnection& end,
                               double elevation, const ZyGeMatrix3d& graphToWall)
{
    const KalWallJoint* joint = end.joint;
    if (joint == nullptr || other.continuationAt(joint) != nullptr || outlines.count() == 0) {
        return;
    }
    int weakest = std::numeric_limits<int>::min();
    for (int index = 0; index < outlines.count(); ++index) {
        weakest = std::max(weakest, outlines.values[static_cast<std::size_t>(index)]);
    }
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* connection = joint->wallConnection(index);
        const KalWallSection* through = connection->section;
        if (through == nullptr || through->isSameWallAs(other) || through->continuationAt(joint) == nullptr) {
            continue;
        }
        const KalSectionCompSet* set = through->componentSetAt(elevation);
        if (set == nullptr) {
            continue;
        }
        KalPlanProfileList taking;
        int revisedCount = 0;
        set->getCutProfilesAt(taking, connection == through->startConnection, weakest + 1, elevation, graphToWall,
                              revisedCount);
        for (int own = 0; own < outlines.count(); ++own) {
            std::unique_ptr<KalGeProfile>& outline = outlines.profiles[static_cast<std::size_t>(own)];
            for (int cut = 0; cut < taking.count() && outline != nullptr; ++cut) {
                const KalGeProfile* ground = taking.profiles[static_cast<std::size_t>(cut)].get();
                if (ground == nullptr ||
                    taking.values[static_cast<std::size_t>(cut)] > outlines.values[static_cast<std::size_t>(own)]) {
                    continue;
                }
                outline = lessGround(std::move(outline), *ground);
            }
        }
    }
    dropGoneOutlines(outlines);
}

// The ring through the corners, anticlockwise whichever way they are given; null where they enclose nothing.
std::unique_ptr<KalGeProfile> ringAround(std::vector<ZyGePoint2d> corners)
{
    double twice = 0.0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const ZyGePoint2d& from = corners[index];
        const ZyGePoint2d& to = corners[(index + 1) % corners.size()];
        twice += from.x * to.y - from.y * to.x;
    }
    if (std::fabs(twice) <= ZyGeContext::gTol.equalPoint()) {
        return nullptr;
    }
    if (twice < 0.0) {
        std::reverse(corners.begin(), corners.end());
    }
    ZyGePoint2dArray points;
    for (const ZyGePoint2d& corner : corners) {
        points.append(corner);
    }
    points.append(corners.front());
    auto ring = std::make_unique<KalGeRing>();
    if (ring->addSegmentsFrom(points) != Hosk::eOk) {
        return nullptr;
    }
    auto profile = std::make_unique<KalGeProfile>();
    return profile->addRing(std::move(ring)) == Hosk::eOk ? std::move(profile) : nullptr;
}

// The ground between the jambs of each opening of the section's wall that its plan cuts at the world elevation,
// across the whole wall, in graph coordinates: the wall draws nothing of itself there. The wall is given where
// the caller has it, as the one being drawn, which may be open for write and then cannot be opened again.
std::vector<std::unique_ptr<KalGeProfile>> openingGaps(const KalImpWall& imp, const KalWallSection& section,
                                                       double elevation, const KalImpWall::NeighbourOpeningCuts& cuts)
{
    std::vector<std::unique_ptr<KalGeProfile>> gaps;
    const ZyDbObjectPointer<KalDbWallStyle> style(imp.styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return gaps;
    }
    const double own = elevation - imp.bottomElevation();
    ZyGeDoubleArray params;
    std::vector<ZyGeVector2d> vectors;
    std::vector<ZyDbObjectId> endcapIds;
    imp.getOpeningCutParams(params, vectors, endcapIds, own, *style.object(), imp.getEcsInverse(), false,
                            cuts.cutDoorFrames, cuts.cutWindowFrames, cuts.alwaysCutBelow, cuts.alwaysCutBelowAbove,
                            own + cuts.cutPlaneAbove);
    if (params.length() < 2) {
        return gaps;
    }
    // Well across every layer, whatever the wall's justification.
    const double across = 2.0 * std::max(std::fabs(style->width(imp.instanceWidth())), 1.0);
    const ZyGeMatrix3d wallToGraph = section.graphToWallMatrix(imp.getEcsInverse()).inverse();
    const auto* arc = dynamic_cast<const KalImpWallArc*>(&imp);
    for (int index = 0; index + 1 < params.length(); index += 2) {
        std::vector<ZyGePoint2d> corners;
        if (arc == nullptr) {
            const double from = params[index];
            const double to = params[index + 1];
            corners = {{from, -across}, {to, -across}, {to, across}, {from, across}};
        } else if (static_cast<std::size_t>(index + 1) < vectors.size()) {
            // Positions are angles on the circle of the stored arc, each jamb a cut along its vector; the middle
            // keeps the gap across the wall where the arc bows out between the jambs.
            const double radius = arc->radius();
            const ZyGePoint2d centre(0.0, radius);
            const auto onCircle = [&](double angle) {
                return ZyGePoint2d(radius * std::sin(angle), radius - radius * std::cos(angle));
            };
            const double middle = (params[index] + params[index + 1]) / 2.0;
            const ZyGeVector2d outwards = (onCircle(middle) - centre).normal();
            const ZyGeVector2d& first = vectors[static_cast<std::size_t>(index)];
            const ZyGeVector2d& second = vectors[static_cast<std::size_t>(index + 1)];
            const double reach = first.length();
            // Towards the centre the gap stops short of it.
            const double inwards = reach > 0.0 ? std::min(1.0, 0.99 * radius / reach) : 1.0;
            const double way = first.dotProduct(outwards) < 0.0 ? -1.0 : 1.0;
            corners = {
                onCircle(params[index]) + first * way,           onCircle(middle) + outwards * reach,
                onCircle(params[index + 1]) + second * way,      onCircle(params[index + 1]) - second * (way * inwards),
                onCircle(middle) - outwards * (reach * inwards), onCircle(params[index]) - first * (way * inwards),
            };
        }
        if (std::unique_ptr<KalGeProfile> gap = corners.empty() ? nullptr : ringAround(corners)) {
            gap->transformBy(wallToGraph);
            gaps.push_back(std::move(gap));
        }
    }
    return gaps;
}

// The same for another section's wall, opened to notify, which reaches it while it is open for write elsewhere, as
// it is while it is edited. The graph records a section's openings at the middle of each of its height ranges,
// which a door lower than that or a window above it misses though the plan cuts it: the wall's own list of
// openings tells.
std::vector<std::unique_ptr<KalGeProfile>> openingGaps(const KalWallSection& section, double elevation,
                                                       const KalImpWall::NeighbourOpeningCuts& cuts)
{
    const KalSectionWallPointer wall(section, ZyDb::kForNotify);
    if (wall.openStatus() != Hosk::eOk || wall == nullptr) {
        return {};
    }
    std::vector<ZyDbObjectId> openings;
    if (!section.hasOpenings()) {
        wall->getOpeningsFor(openings, true);
        if (openings.empty()) {
            return {};
        }
    }
    return openingGaps(*wall->wallImp(), section, elevation, cuts);
}

// The outlines less the ground that the section's openings take from it, in the coordinates graphToWall gives.
void withoutOpeningGaps(KalPlanProfileList& outlines, const KalWallSection& other, double elevation,
                        const ZyGeMatrix3d& graphToWall, const KalImpWall::NeighbourOpeningCuts& cuts)
{
    for (std::unique_ptr<KalGeProfile>& gap : openingGaps(other, elevation, cuts)) {
        gap->transformBy(graphToWall);
        subtractFromEach(outlines, *gap);
    }
}

} // namespace

void KalImpWall::getNearbyPieceProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles,
                                        int startCutoff, int endCutoff, const KalWallSection& section, double elevation,
                                        const ZyGeMatrix3d& graphToWall) const
{
    std::vector<const KalWallConnection*> met;
    if (!section.sectionsAmongCloseCrossings(&met)) {
        return;
    }
    for (const KalWallConnection* connection : met) {
        const KalWallSection& other = *connection->section;
        const KalSectionCompSet* set = other.componentSetAt(elevation);
        // A section at one of this section's joints is cleaned up with it there.
        const bool sharesAJoint = other.startJoint() == section.startJoint() ||
                                  other.startJoint() == section.endJoint() ||
                                  other.endJoint() == section.startJoint() || other.endJoint() == section.endJoint();
        if (set == nullptr || sharesAJoint || other.isMergedWith(section)) {
            continue;
        }
        const double toStart =
            other.startPoint().distanceTo(section.startPoint()) + other.endPoint().distanceTo(section.startPoint());
        const double toEnd =
            other.startPoint().distanceTo(section.endPoint()) + other.endPoint().distanceTo(section.endPoint());
        const bool nearerStart = toStart <= toEnd;
        KalPlanProfileList outlines;
        int revisedCount = 0;
        set->getCutProfilesAt(outlines, connection == other.startConnection,
                              (nearerStart ? startCutoff : endCutoff) + 1, elevation, graphToWall, revisedCount);
        const int givesWay = comesFirst(other, section) ? 1 : 0;
        withoutGroundBeyondFarFaces(outlines, other, elevation, graphToWall);
        withoutThroughWallsGround(outlines, other, *connection, elevation, graphToWall);
        for (int index = 0; index < outlines.count(); ++index) {
            (nearerStart ? startProfiles : endProfiles)
                .append(std::move(outlines.profiles[static_cast<std::size_t>(index)]),
                        outlines.values[static_cast<std::size_t>(index)] - givesWay);
        }
    }
}

void KalImpWall::getThroughWallProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles,
                                        int startCutoff, int endCutoff, const KalWallSection& section, double elevation,
                                        const ZyGeMatrix3d& graphToWall) const
{
    for (const bool atStart : {true, false}) {
        const KalWallConnection* own = atStart ? section.startConnection : section.endConnection;
        const KalWallJoint* joint = own != nullptr ? own->joint : nullptr;
        if (joint == nullptr || section.continuationAt(joint) != nullptr) {
            continue;
        }
        for (int index = 0; index < joint->connectionCount(); ++index) {
            const KalWallConnection* connection = joint->wallConnection(index);
            if (!givesWayThroughAt(section, *own, *joint, *connection)) {
                continue;
            }
            const KalWallSection* other = connection->section;
            const KalSectionCompSet* set = other->componentSetAt(elevation);
            if (set == nullptr) {
                continue;
            }
            KalPlanProfileList outlines;
            int revisedCount = 0;
            set->getCutProfilesAt(outlines, connection == other->startConnection,
                                  (atStart ? startCutoff : endCutoff) + 1, elevation, graphToWall, revisedCount);
            for (int piece = 0; piece < outlines.count(); ++piece) {
                (atStart ? startProfiles : endProfiles)
                    .append(std::move(outlines.profiles[static_cast<std::size_t>(piece)]),
                            outlines.values[static_cast<std::size_t>(piece)] - 1);
            }
        }
    }
}

void KalImpWall::getBeyondFarFaceProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles,
                                          const KalWallSection& section, double elevation,
                                          const ZyGeMatrix3d& graphToWall) const
{
    for (const bool atStart : {true, false}) {
        if (std::unique_ptr<KalGeProfile> beyond = groundBeyondFarFace(section, atStart, elevation)) {
            beyond->transformBy(graphToWall);
            (atStart ? startProfiles : endProfiles).append(std::move(beyond), std::numeric_limits<int>::min());
        } else if (std::unique_ptr<KalGeProfile> past = groundPastEndBeyondFarFace(section, atStart, elevation)) {
            past->transformBy(graphToWall);
            (atStart ? startProfiles : endProfiles).append(std::move(past), std::numeric_limits<int>::min());
        }
    }
}

namespace {

// The strip between a layer's two faces along the whole wall, as the style places them, in graph coordinates.
std::unique_ptr<KalGeProfile> layerStrip(const KalWallSectionComp& face, const KalWallSectionComp& twin)
{
    const std::unique_ptr<ZyGeCurve2d> first = face.getOriginCompCurve();
    std::unique_ptr<ZyGeCurve2d> second = twin.getOriginCompCurve();
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    const auto ends = [](const ZyGeCurve2d& curve) {
        const ZyGeInterval interval = curve.interval();
        return std::pair{curve.evalPoint(interval.lowerBound()), curve.evalPoint(interval.upperBound())};
    };
    auto [firstStart, firstEnd] = ends(*first);
    auto [secondStart, secondEnd] = ends(*second);
    if (firstStart.distanceTo(secondEnd) < firstStart.distanceTo(secondStart)) {
        second->reverseParam();
        std::swap(secondStart, secondEnd);
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (firstStart.distanceTo(secondStart) <= tolerance || firstEnd.distanceTo(secondEnd) <= tolerance) {
        return nullptr;
    }
    return KalGeProfileUtils::stripBetween(*first, *second);
}

// What the two have in common, or null where that is nothing or cannot be had.
std::unique_ptr<KalGeProfile> common(const KalGeProfile& one, const KalGeProfile& other)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    std::unique_ptr<KalGeProfile> both = one.intersectWith(other, ZyGeContext::gTol.equalPoint(), &status);
    return status == Hosk::eOk && both != nullptr && !both->isEmpty() ? std::move(both) : nullptr;
}

// The whole thickness of the wall's sections at the joint, united, in the coordinates graphToWall gives.
std::unique_ptr<KalGeProfile> wallBodyAtJoint(const KalWallJoint& joint, const KalWallSection& wall, double elevation,
                                              const ZyGeMatrix3d& graphToWall)
{
    std::unique_ptr<KalGeProfile> united;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallSection* other = joint.wallConnection(index)->section;
        std::unique_ptr<KalGeProfile> body =
            other != nullptr && other->isSameWallAs(wall) ? other->getSectionOutProfile(elevation) : nullptr;
        if (body == nullptr) {
            continue;
        }
        if (united == nullptr) {
            united = std::move(body);
            continue;
        }
        Hosk::ErrorStatus status = Hosk::eOk;
        std::unique_ptr<KalGeProfile> both = united->unionWith(*body, ZyGeContext::gTol.equalPoint(), &status);
        if (status == Hosk::eOk && both != nullptr) {
            united = std::move(both);
        }
    }
    if (united != nullptr) {
        united->transformBy(graphToWall);
    }
    return united;
}

// What a layer of the priority, cleaned up at a joint, draws there beside another wall's layers cleaned up there with
// it: it gives way to theirs of a higher priority.
std::unique_ptr<KalGeProfile> drawnBeside(const KalGeProfile& layer, int priority, const KalPlanProfileList& others)
{
    auto drawn = std::make_unique<KalGeProfile>(layer);
    for (int index = 0; index < others.count() && drawn != nullptr; ++index) {
        const KalGeProfile* other = others.profiles[static_cast<std::size_t>(index)].get();
        if (other != nullptr && others.values[static_cast<std::size_t>(index)] < priority) {
            drawn = lessGround(std::move(drawn), *other);
        }
    }
    return drawn;
}

// What the other walls at a joint take of a doorway there that this section's layers could fill too: the ground
// that each of their sections draws there, and the ground of the doorway that a section of theirs fills instead.
// Where two walls could fill the same ground, each point goes to the one whose end at the joint points more nearly
// towards it, as a mitre through the joint's point parts two walls, unless the other's layers draw it already.
struct RivalsInDoorway {
    std::vector<std::unique_ptr<KalGeProfile>> drawn;
    std::vector<std::unique_ptr<KalGeProfile>> filled;
};

// The rivals of the section's end at the joint for the doorways of the wall given there, in the coordinates
// graphToWall gives: the sections of every wall at the joint but the two.
RivalsInDoorway rivalsInDoorway(const KalWallJoint& joint, const KalWallConnection& own, const KalWallSection& doorWall,
                                double elevation, const ZyGeMatrix3d& graphToWall)
{
    RivalsInDoorway rivals;
    const KalWallSection& section = *own.section;
    const KalSectionCompSet* ownSet = section.componentSetAt(elevation);
    KalPlanProfileList ownLayers;
    bool ownLayersTaken = false;
    const ZyGePoint2d& point = joint.location();
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection* connection = joint.wallConnection(index);
        const KalWallSection* other = connection->section;
        const KalSectionCompSet* set = other != nullptr ? other->componentSetAt(elevation) : nullptr;
        if (set == nullptr || ownSet == nullptr || other->isSameWallAs(section) || other->isSameWallAs(doorWall) ||
            other->isMergedWith(section)) {
            continue;
        }
        int revisedCount = 0;
        if (!ownLayersTaken) {
            ownLayersTaken = true;
            ownSet->getCutProfilesAt(ownLayers, &own == section.startConnection, std::numeric_limits<int>::max(),
                                     elevation, graphToWall, revisedCount);
        }
        KalPlanProfileList layers;
        set->getCutProfilesAt(layers, connection == other->startConnection, std::numeric_limits<int>::max(), elevation,
                              graphToWall, revisedCount);
        for (int piece = 0; piece < layers.count(); ++piece) {
            const KalGeProfile* layer = layers.profiles[static_cast<std::size_t>(piece)].get();
            if (std::unique_ptr<KalGeProfile> drawn =
                    layer != nullptr ? drawnBeside(*layer, layers.values[static_cast<std::size_t>(piece)], ownLayers)
                                     : nullptr) {
                rivals.drawn.push_back(std::move(drawn));
            }
        }
        // Towards the other's side of the mitre: nearer in direction to its end than to this one's.
        ZyGeVector2d towards = connection->direction - own.direction;
        std::unique_ptr<KalGeProfile> body = other->getSectionOutProfile(elevation);
        if (towards.length() <= ZyGeContext::gTol.equalVector() || body == nullptr) {
            continue;
        }
        towards.normalize();
        double reach = 1.0;
        for (const ZyGePoint2d& corner :
             {ZyGePoint2d(body->left(), body->bottom()), ZyGePoint2d(body->right(), body->bottom()),
              ZyGePoint2d(body->right(), body->top()), ZyGePoint2d(body->left(), body->top())}) {
            reach = std::max(reach, 2.0 * corner.distanceTo(point));
        }
        const ZyGeVector2d along(-towards.y, towards.x);
        const std::unique_ptr<KalGeProfile> side =
            ringAround({point - along * reach, point + along * reach, point + along * reach + towards * reach,
                        point - along * reach + towards * reach});
        std::unique_ptr<KalGeProfile> filled = side != nullptr ? common(*body, *side) : nullptr;
        if (filled == nullptr) {
            continue;
        }
        filled->transformBy(graphToWall);
        // That section leaves to this one's layers what they draw there, as this one leaves it theirs.
        for (int piece = 0; piece < ownLayers.count() && filled != nullptr; ++piece) {
            const KalGeProfile* layer = ownLayers.profiles[static_cast<std::size_t>(piece)].get();
            if (std::unique_ptr<KalGeProfile> drawn =
                    layer != nullptr ? drawnBeside(*layer, ownLayers.values[static_cast<std::size_t>(piece)], layers)
                                     : nullptr) {
                filled = lessGround(std::move(filled), *drawn);
            }
        }
        if (filled != nullptr) {
            rivals.filled.push_back(std::move(filled));
        }
    }
    return rivals;
}

} // namespace

void KalImpWall::getNeighbourDoorwayProfiles(KalPlanProfileList& fills, const KalWallSection& section, double elevation,
                                             const ZyGeMatrix3d& graphToWall,
                                             const NeighbourOpeningCuts& openingCuts) const
{
    const KalSectionCompSet* set = section.componentSetAt(elevation);
    if (set == nullptr) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // What the walls would draw between the jambs of another wall's openings at each joint.
    std::unique_ptr<KalGeProfile> doorways;
    // What the layers of third walls draw at those joints.
    std::vector<std::unique_ptr<KalGeProfile>> drawnByRivals;
    // This wall's own openings, in graph coordinates, once they are asked.
    std::optional<std::vector<std::unique_ptr<KalGeProfile>>> ownOpeningGaps;
    const auto ownGaps = [&]() -> std::vector<std::unique_ptr<KalGeProfile>>& {
        if (!ownOpeningGaps.has_value()) {
            ownOpeningGaps = openingGaps(*this, section, elevation, openingCuts);
        }
        return *ownOpeningGaps;
    };
    const auto add = [&](std::unique_ptr<KalGeProfile> ground) {
        if (doorways == nullptr) {
            doorways = std::move(ground);
            return;
        }
        Hosk::ErrorStatus status = Hosk::eOk;
        std::unique_ptr<KalGeProfile> both = doorways->unionWith(*ground, tolerance, &status);
        if (status == Hosk::eOk && both != nullptr) {
            doorways = std::move(both);
        }
    };
    for (const KalWallConnection* own : {section.startConnection, section.endConnection}) {
        const KalWallJoint* joint = own != nullptr ? own->joint : nullptr;
        if (joint == nullptr) {
            continue;
        }
        // Each other wall at the joint once, with the openings that split every piece of it, those of a piece
        // beside the one they stand in too.
        std::vector<const KalWallSection*> otherWalls;
        for (int index = 0; index < joint->connectionCount(); ++index) {
            const KalWallSection* other = joint->wallConnection(index)->section;
            if (other != nullptr && !other->isSameWallAs(section) &&
                std::none_of(otherWalls.begin(), otherWalls.end(),
                             [&](const KalWallSection* seen) { return other->isSameWallAs(*seen); })) {
                otherWalls.push_back(other);
            }
        }
        std::vector<std::vector<std::unique_ptr<KalGeProfile>>> gapsOfWalls;
        int wallsWithOpenings = 0;
        for (const KalWallSection* otherWall : otherWalls) {
            gapsOfWalls.push_back(otherWall->isMergedWith(section) ? std::vector<std::unique_ptr<KalGeProfile>>()
                                                                   : openingGaps(*otherWall, elevation, openingCuts));
            wallsWithOpenings += gapsOfWalls.back().empty() ? 0 : 1;
        }
        // Beside a third wall, only where one wall at the joint has openings: where two have, the joint is cleaned
        // round both, and what each wall would draw without them is not to be had from its layers.
        if (otherWalls.size() > 1 && wallsWithOpenings > 0 && wallsWithOpenings + (ownGaps().empty() ? 0 : 1) > 1) {
            continue;
        }
        KalPlanProfileList layers;
        bool layersTaken = false;
        for (std::size_t wall = 0; wall < otherWalls.size(); ++wall) {
            const KalWallSection* otherWall = otherWalls[wall];
            std::vector<std::unique_ptr<KalGeProfile>>& gaps = gapsOfWalls[wall];
            if (gaps.empty()) {
                continue;
            }
            // Its layers and those of every wall at the joint, as cleaned up with each other.
            if (!layersTaken) {
                layersTaken = true;
                int revisedCount = 0;
                set->getCutProfilesAt(layers, own == section.startConnection, std::numeric_limits<int>::max(),
                                      elevation, graphToWall, revisedCount);
                for (int index = 0; index < joint->connectionCount(); ++index) {
                    const KalWallConnection* connection = joint->wallConnection(index);
                    const KalWallSection* other = connection->section;
                    const KalSectionCompSet* otherSet = other != nullptr ? other->componentSetAt(elevation) : nullptr;
                    if (otherSet != nullptr && !other->isSameWallAs(section)) {
                        otherSet->getCutProfilesAt(layers, connection == other->startConnection,
                                                   std::numeric_limits<int>::max(), elevation, graphToWall,
                                                   revisedCount);
                    }
                }
            }
            RivalsInDoorway rivals = rivalsInDoorway(*joint, *own, *otherWall, elevation, graphToWall);
            // Beside a third wall the joint is cleaned as though the opening's wall gave way to the others there, so
            // their layers may run on beyond its faces: what they drew without the opening lies within its body.
            std::unique_ptr<KalGeProfile> doorWallBody =
                rivals.drawn.empty() && rivals.filled.empty()
                    ? nullptr
                    : wallBodyAtJoint(*joint, *otherWall, elevation, graphToWall);
            for (std::unique_ptr<KalGeProfile>& gap : gaps) {
                gap->transformBy(graphToWall);
                if (doorWallBody != nullptr) {
                    gap = common(*gap, *doorWallBody);
                    if (gap == nullptr) {
                        continue;
                    }
                }
                for (const std::unique_ptr<KalGeProfile>& layer : layers.profiles) {
                    std::unique_ptr<KalGeProfile> ground = layer != nullptr ? common(*gap, *layer) : nullptr;
                    for (const std::unique_ptr<KalGeProfile>& filled : rivals.filled) {
                        if (ground != nullptr) {
                            ground = lessGround(std::move(ground), *filled);
                        }
                    }
                    if (ground != nullptr) {
                        add(std::move(ground));
                    }
                }
            }
            for (std::unique_ptr<KalGeProfile>& drawn : rivals.drawn) {
                drawnByRivals.push_back(std::move(drawn));
            }
        }
    }
    std::unique_ptr<KalGeProfile> body = section.getSectionOutProfile(elevation);
    if (doorways == nullptr || body == nullptr) {
        return;
    }
    body->transformBy(graphToWall);
    std::unique_ptr<KalGeProfile> within = common(*doorways, *body);
    // Not in this wall's own openings.
    for (std::unique_ptr<KalGeProfile>& gap : ownGaps()) {
        if (within == nullptr) {
            return;
        }
        gap->transformBy(graphToWall);
        within = lessGround(std::move(within), *gap);
    }
    if (within == nullptr) {
        return;
    }
    for (int index = 0; index < set->componentCount(); ++index) {
        const KalWallSectionComp* face = set->component(index);
        const KalWallSectionComp* twin = face != nullptr ? face->twin : nullptr;
        if (twin == nullptr || face->isSingleLine() || set->indexOf(twin) < index) {
            continue;
        }
        std::unique_ptr<KalGeProfile> strip = layerStrip(*face, *twin);
        if (strip == nullptr) {
            continue;
        }
        strip->transformBy(graphToWall);
        std::unique_ptr<KalGeProfile> fill = common(*strip, *within);
        for (const std::unique_ptr<KalGeProfile>& drawn : drawnByRivals) {
            if (fill != nullptr) {
                fill = lessGround(std::move(fill), *drawn);
            }
        }
        if (fill != nullptr) {
            fills.append(std::move(fill), face->styleComponentIndex);
        }
    }
}

void KalImpWall::getHigherPrioritySectionProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles,
                                                  int startCutoff, int endCutoff, const KalWallSection& section,
                                                  double elevation, const ZyGeMatrix3d& graphToWall,
                                                  const NeighbourOpeningCuts* openingCuts) const
{
    const auto gather = [&](const KalWallConnection* connection, KalPlanProfileList& profiles, int cutoff) {
        if (connection == nullptr || connection->joint == nullptr) {
            return;
        }
        std::vector<const KalWallJoint*> farJoints;
        getHigherPrioritySectionProfilesFromJoint(*connection->joint, profiles, cutoff, section, elevation, graphToWall,
                                                  farJoints, openingCuts);
        // The far joints of those are not searched in turn.
        std::vector<const KalWallJoint*> ignored;
        for (const KalWallJoint* farJoint : farJoints) {
            getHigherPrioritySectionProfilesFromJoint(*farJoint, profiles, cutoff, section, elevation, graphToWall,
                                                      ignored, openingCuts);
        }
    };
    gather(section.startConnection, startProfiles, startCutoff);
    gather(section.endConnection, endProfiles, endCutoff);
}

void KalImpWall::getHigherPrioritySectionProfilesFromJoint(const KalWallJoint& joint, KalPlanProfileList& profiles,
                                                           int cutoff, const KalWallSection& section, double elevation,
                                                           const ZyGeMatrix3d& graphToWall,
                                                           std::vector<const KalWallJoint*>& farJoints,
                                                           const NeighbourOpeningCuts* openingCuts) const
{
    const KalSectionCompSet* ownSet = section.componentSetAt(elevation);
    const bool ownAtStart = section.startConnection != nullptr && section.startConnection->joint == &joint;
    // Asked once a joint where walls end needs it.
    int wallsOnOneAnother = -1;
    const auto lieOnOneAnother = [&] {
        if (wallsOnOneAnother < 0) {
            wallsOnOneAnother = joint.wallsLieOnOneAnother(elevation) ? 1 : 0;
        }
        return wallsOnOneAnother == 1;
    };
    // Whether the section gives way at the joint to layers of its own priority, as the plan's cut at that end
    // makes it: asked once it matters.
    int givesWayToItsLike = -1;
    const auto ownYieldsToItsLike = [&] {
        if (givesWayToItsLike < 0) {
            givesWayToItsLike =
                ownSet != nullptr && mergedWallCount() == 0 && ownSet->yieldsToItsLike(ownAtStart, elevation) ? 1 : 0;
        }
        return givesWayToItsLike == 1;
    };
    // Whether the end is that of the wall standing alone beyond a bar, where the joint was cleaned as that wall's tee
    // with the bar and, apart, as the joint of the bar and the walls across it (wallApartBeyondBar), or of a wall
    // cleaned so beside walls squared on the bar (cleanedAsTeeBesideSquared).
    const KalWallConnection* apart = joint.connectionCount() > 3 ? joint.wallApartBeyondBar() : nullptr;
    const auto isLone = [&](const KalWallConnection* end) {
        return joint.connectionCount() > 3 && end != nullptr && (end == apart || joint.cleanedAsTeeBesideSquared(*end));
    };
    const KalWallConnection* own = ownAtStart ? section.startConnection : section.endConnection;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection* connection = joint.wallConnection(index);
        const KalWallSection* other = connection->section;
        if (other == nullptr || other == &section) {
            continue;
        }
        const KalSectionCompSet* set = other->componentSetAt(elevation);
        if (set == nullptr || continuesPlainly(*this, joint, section, *connection, *set, elevation)) {
            continue;
        }
        // Where a wall runs on through a joint that other walls meet, a piece whose face is cut against another
        // wall far past its end there lies over the wall's piece on the other side of the joint: it gives way
        // also to that piece's layers of its own priority, so that each layer is drawn once. Where both pieces
        // are so cut, the piece that starts at the joint gives way. Merging walls take every outline anyway.
        const bool otherAtStart = connection == other->startConnection;
        // So does a piece cut past its end at all where the other piece ends square there, unmitred; and a piece
        // of a curved wall cut past its end at all along its own circle. The other piece's layer is closed on
        // the straight way to the joint's common point, which cuts across the circle that this piece's face
        // runs on along, so that both pieces of the layer lie on the sliver between the two.
        const auto overreaches = [&](const KalSectionCompSet& piece, bool atStart, const KalSectionCompSet& next,
                                     bool nextAtStart) {
            return piece.isCutFarPastEnd(atStart, elevation) || piece.isCutPastEndAlongArc(atStart, elevation) ||
                   (next.hasUnmitredFace(nextAtStart, elevation) &&
                    piece.isCutPastEnd(atStart, elevation, ZyGeContext::gTol.equalPoint()));
        };
        // Where walls meet at a very acute angle, a piece of the later one (by handle and reference path, which a
        // drawing read afresh keeps) that lies over the earlier wall's piece on its side of the joint gives way to that
        // piece's layers of its own priority: its faces are matched with that wall's piece beyond the joint far past
        // its end, or, where both walls run on through the joint, end square against the piece beside it.
        // Where more than two walls meet at a joint, each face of a wall ending there is mitred with the next wall
        // on its side, and the closings of a layer matched with two walls need not meet those of its neighbours
        // where two of the walls lie on one another. There the later of two walls that both end at the joint gives
        // way to the earlier's layers of its own priority, whether or not a third runs on through: the earlier
        // keeps what both cover, and as no wall gives way to a later one, whatever the earliest covers stays drawn.
        // So does the later of two pieces lying along one another, one of them curved, that both end at the joint or
        // both run on through it: their faces may be mitred near the joint and still lie on one another all along.
        const auto givesWay = [&](const KalWallSection& from, const KalSectionCompSet& fromSet, bool fromAtStart,
                                  const KalWallSection& to, const KalSectionCompSet& toSet, bool toAtStart) {
            if (joint.connectionCount() <= 2) {
                return false;
            }
            if (to.isSameWallAs(from)) {
                return overreaches(fromSet, fromAtStart, toSet, toAtStart) &&
                       (!overreaches(toSet, toAtStart, fromSet, fromAtStart) || (fromAtStart && !toAtStart));
            }
            // Nor does a piece give way to a wall that gives way to it where that wall ends against it, as one
            // ending where a curved wall runs on through does, or neither would draw what both cover: two curved
            // walls crossing again beside a tee meet at both joints. So does a curved wall ending on a straight one,
            // or meeting it at a corner, and crossing it again, which gives way at that end to the straight wall's
            // piece between the joints.
            if (!to.isEarlierWallThan(from) || givesWayThroughWallTo(to, from) ||
                yieldsAtItsOtherEndTo(to, from, joint, elevation)) {
                return false;
            }
            const bool fromRunsOn = from.continuationAt(&joint) != nullptr;
            const bool toRunsOn = to.continuationAt(&joint) != nullptr;
            return liesOverOtherWallsPiece(fromSet, fromAtStart, to, joint, elevation) ||
                   (fromRunsOn && toRunsOn && unmitredAgainst(fromSet, fromAtStart, to, elevation)) ||
                   (!fromRunsOn && !toRunsOn && lieOnOneAnother()) ||
                   (fromRunsOn == toRunsOn && liesAlongOneAnother(from, fromAtStart, to, toAtStart));
        };
        // Where the joint was cleaned apart, a wall across the bar gives way to the lone wall's layers of its own
        // priority, and the lone wall not to its, whichever was made first. Neither took the other's faces as
        // partners: where a wall across hangs its layers over the bar's face by the joint, into the corner where the
        // lone wall meets the bar, with the later giving way to the earlier as where walls ending together lie on one
        // another, and the wall across yielding to the lone wall's stronger layers, neither drew the corner both
        // cover.
        // Two such walls, each cleaned with the bar alone, meet each other by the rules for walls ending together.
        const bool ownLone = isLone(own);
        const bool otherLone = isLone(connection);
        const bool ownAlone = ownLone && !otherLone && other->continuationAt(&joint) == nullptr;
        const bool otherAlone = otherLone && !ownLone && section.continuationAt(&joint) == nullptr;
        const bool yields =
            ownSet != nullptr &&
            (otherAlone || (!ownAlone && givesWay(section, *ownSet, ownAtStart, *other, *set, otherAtStart)));
        // Whether the two end at a joint of more than two walls, neither running on through it, this one's wall made
        // before the other's.
        const auto earlierOfTwoEnding = [&] {
            return joint.connectionCount() > 2 && section.continuationAt(&joint) == nullptr &&
                   other->continuationAt(&joint) == nullptr && !other->isSameWallAs(section) &&
                   section.isEarlierWallThan(*other);
        };
        // The piece that gives way to this one leaves it its layers where both cover them: this one does not give
        // way to them in turn, as it does to layers of its own priority where a face of it is cleaned up to itself,
        // or neither would draw them. A wall ending where this one's wall runs on through gives way to it so too,
        // whichever of the two was made first. Nor does the earlier of two walls that both end at a joint of more
        // than two walls yield to the later where both yield to their like there: each yielding to the other,
        // neither would draw what both cover.
        const auto yieldsInTurn = [&] {
            if (!earlierOfTwoEnding()) {
                return false;
            }
            // Only where every layer of the later yields, each with a face cleaned up to itself or all where the
            // later ends unmitred: a layer of the later that does not yield would be drawn over this one's. Of two
            // walls ending back to back on a bar, whose layers end on the bar's, a face mitred with one of this
            // wall's, as their plasters meet across the wedge between them, meets this wall's layer edge to edge.
            if (set->yieldsWhereUnmitred(otherAtStart, elevation)) {
                return true;
            }
            int backToBack = -1;
            const auto yieldsOrMeetsThis = [&](const KalWallSectionComp& face) {
                if (face.isCleanupToSelf(otherAtStart, elevation)) {
                    return true;
                }
                const KalCompSolution* solution = face.getCompSolutionAt(otherAtStart, elevation);
                if (solution == nullptr || solution->unmitred || solution->partner == nullptr ||
                    solution->partner->section() != &section) {
                    return false;
                }
                if (backToBack < 0) {
                    backToBack = joint.wallsEndBackToBackOnBar(elevation) ? 1 : 0;
                }
                return backToBack == 1;
            };
            for (int face = 0; face < set->componentCount(); ++face) {
                const KalWallSectionComp* component = set->component(face);
                if (!yieldsOrMeetsThis(*component) &&
                    (component->twin == nullptr || !yieldsOrMeetsThis(*component->twin))) {
                    return false;
                }
            }
            return set->componentCount() > 0;
        };
        // A wall ending where this one's wall runs on through, with a face left unmitred against that wall, gives
        // way at its end to every layer of its own priority there, as the plan's cut makes it: this piece does not
        // give way to it in turn. A cavity wall nearly along a plastered block, its block's face unmitred against
        // the bar's, lies over the bar's piece ahead, whose plaster, capped at the joint, would yield to the wall's
        // while the wall's yielded to it, and neither would draw the wedge of plaster both cover.
        const auto yieldsUnmitredToThrough = [&] {
            return section.continuationAt(&joint) != nullptr && other->continuationAt(&joint) == nullptr &&
                   set->yieldsWhereUnmitred(otherAtStart, elevation);
        };
        // Nor does it give way to a curved piece crossing it here that gives way to it at the other joint the two
        // share, where that piece ends and this one's wall runs on through, as a curved wall ending on this one's and
        // crossing it again does. (A curved wall ending on this one's twice meets it as a wall ending on it at each.
        // Straight pieces share two joints only where they lie nearly along one another, as two placements of one
        // wall joined through a cleanup radius may, and are left to the rules above.)
        const auto yieldsAtItsOtherEndAcross = [&] {
            return other->continuationAt(&joint) != nullptr && other->baseCurve() != nullptr &&
                   other->baseCurve()->isKindOf(ZyGe::kCircArc2d) &&
                   yieldsAtItsOtherEndTo(*other, section, joint, elevation);
        };
        const bool yieldedTo =
            !yields && ownSet != nullptr &&
            (ownAlone || (ownYieldsToItsLike() && (givesWay(*other, *set, otherAtStart, section, *ownSet, ownAtStart) ||
                                                   givesWayThroughWallTo(*other, section) || yieldsInTurn() ||
                                                   yieldsUnmitredToThrough() || yieldsAtItsOtherEndAcross())));
        // Two walls ending on a bar apart from each other end on it each as alone, their faces taking no partners in
        // each other's: where like layers of both reach into the bar side by side, each cleaned up to itself would
        // yield to the other's, and neither would draw what both cover. The earlier of the two keeps what both
        // cover where every layer of the later of that priority yields to it; where one does not, the later draws
        // it and the earlier gives way, so that nothing is drawn twice. (Where the later ends unmitred, every layer
        // of it yields and the earlier was yielded to above.)
        std::vector<int> keptLikes;
        if (!yields && !yieldedTo && ownSet != nullptr && own != nullptr && earlierOfTwoEnding() &&
            ownYieldsToItsLike() && joint.endOnBarApart(*own, *connection) &&
            joint.tipsWithinBarRun(*own, *connection, elevation)) {
            std::vector<int> holding;
            for (int face = 0; face < set->componentCount(); ++face) {
                const KalWallSectionComp* component = set->component(face);
                const int priority = component->displayOrderPriority(otherAtStart);
                const bool yieldsHere =
                    component->isCleanupToSelf(otherAtStart, elevation) ||
                    (component->twin != nullptr && component->twin->isCleanupToSelf(otherAtStart, elevation));
                std::vector<int>& into = yieldsHere ? keptLikes : holding;
                if (std::find(into.begin(), into.end(), priority) == into.end()) {
                    into.push_back(priority);
                }
            }
            std::erase_if(keptLikes, [&](int priority) {
                return std::find(holding.begin(), holding.end(), priority) != holding.end();
            });
        }
        int revisedCount = 0;
        KalPlanProfileList outlines;
        set->getCutProfilesAt(outlines, otherAtStart,
                              yields && cutoff != std::numeric_limits<int>::max() ? cutoff + 1 : cutoff, elevation,
                              graphToWall, revisedCount);
        // This section is cut against what the other draws, not against layers of it that the ground beyond a
        // bar's far face takes away: a layer run on over a bar would keep a slot where such a tip stood.
        withoutGroundBeyondFarFaces(outlines, *other, elevation, graphToWall);
        // Nor against what its openings leave undrawn.
        if (openingCuts != nullptr) {
            withoutOpeningGaps(outlines, *other, elevation, graphToWall, *openingCuts);
        }
        const int shift = yields ? -1 : yieldedTo ? 1 : 0;
        for (int piece = 0; piece < outlines.count(); ++piece) {
            const int value = outlines.values[static_cast<std::size_t>(piece)];
            const bool kept = std::find(keptLikes.begin(), keptLikes.end(), value) != keptLikes.end();
            profiles.append(std::move(outlines.profiles[static_cast<std::size_t>(piece)]), value + (kept ? 1 : shift));
        }
        if (revisedCount > 0) {
            const KalWallConnection* far = connection->isStart ? other->endConnection : other->startConnection;
            if (far != nullptr && far->joint != nullptr) {
                farJoints.push_back(far->joint);
            }
        }
    }
}
