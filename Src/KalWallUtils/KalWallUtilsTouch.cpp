// The 2D predicates that the joint cleanup asks of component polylines (whether a cut point may serve, whether
// two outlines cross or only touch, and where), the test whether two walls really meet in height, and the ring
// between two parallel curves.
#include "KalWallUtils/KalWallUtils.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve3d.h"
#include "ZyGeInterval.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>

namespace {

// The chord around a touch point reaches this many loose tolerances to either side along the polyline.
constexpr double kTouchChordFactor = 10.0;

// Read afresh at each call, so a change of the global tolerance takes effect at once.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The trimming functions below treat a segment of either face edge type as an extension, not as
// part of the component's body.
bool isExtensionSegment(const KalGeSegment2d* segment)
{
    const int type = KalWallModifierUtils::getWallSegType(segment);
    return type == KalWallModifierUtils::kLeftFaceEdge || type == KalWallModifierUtils::kRightFaceEdge;
}

// An empty polyline gives the origin, which looks like any real point, so a caller to whom the
// difference matters must test isEmpty first.
ZyGePoint2d firstPoint(const KalGeCompCurve2d& polyline)
{
    return polyline.isEmpty() ? ZyGePoint2d::kOrigin : polyline.firstSegment()->startPoint();
}

ZyGePoint2d lastPoint(const KalGeCompCurve2d& polyline)
{
    return polyline.isEmpty() ? ZyGePoint2d::kOrigin : polyline.lastSegment()->endPoint();
}

// Whether the point on the polyline lies nearer to its start (or end) than half its length.
bool isPointInHalfOfPolyline(const ZyGePoint2d& point, const KalGePolyline2d& polyline, bool startHalf)
{
    int index = 0;
    double param = 0.0;
    // Only the success of this call counts: a point off the polyline belongs to neither half. The
    // index and parameter are not used.
    if (!polyline.getParamAtPoint(point, index, param)) {
        return false;
    }
    const ZyGePoint2d end = startHalf ? firstPoint(polyline) : lastPoint(polyline);
    double distance = 0.0;
    // A point at the end itself keeps the distance 0 and needs no measuring.
    if (!point.isEqualTo(end, ZyGeContext::gTol)) {
        double toEnd = 0.0;
        double toPoint = 0.0;
        if (!polyline.lengthToPoint(end, toEnd) || !polyline.lengthToPoint(point, toPoint)) {
            return false;
        }
        // On a polyline of length 10 asked about its end half, a point at length 7 gives |10 - 7|
        // = 3 and passes against 5, while one at length 4 gives 6 and fails.
        distance = std::abs(toEnd - toPoint);
    }
    // The comparison is strict, so the exact middle lies in neither half, and a polyline of no
    // length has no halves.
    return polyline.length() / 2.0 > distance;
}

bool isPointAtStartHalfOfPolyline(const ZyGePoint2d& point, const KalGePolyline2d& polyline)
{
    return isPointInHalfOfPolyline(point, polyline, true);
}

bool isPointAtEndHalfOfPolyline(const ZyGePoint2d& point, const KalGePolyline2d& polyline)
{
    return isPointInHalfOfPolyline(point, polyline, false);
}

// The point at a length along the polyline; the origin when no segment holds it.
ZyGePoint2d getPointAtLength(const KalGeCompCurve2d& polyline, double length)
{
    int index = 0;
    double param = 0.0;
    if (!polyline.getParamAtLength(length, index, param)) {
        return ZyGePoint2d::kOrigin;
    }
    return polyline.pointAtParam(index, param);
}

// Whether the other polyline stays off a short chord of the first one around the point: it touches there
// rather than crossing.
bool pointOnPlineATouchWithPlineB(const ZyGePoint2d& point, const KalGeCompCurve2d& first,
                                  const KalGeCompCurve2d& second)
{
    const double reach = kTouchChordFactor * KalTol::sLoose;
    double along = 0.0;
    if (!first.lengthToPoint(point, along)) {
        return false;
    }
    // Both ends of the chord must fall strictly inside the polyline. A point closer than the reach
    // to either end is therefore never reported as a touch.
    if (!(along - reach > 0.0) || !(along + reach < first.length())) {
        return false;
    }
    const ZyGePoint2d before = getPointAtLength(first, along - reach);
    const ZyGePoint2d after = getPointAtLength(first, along + reach);
    // The chord is straight even where the polyline bends at the point, so it cuts the corner off.
    // A second polyline that only meets the outside of that corner misses the chord.
    const ZyGeLineSeg2d chord(before, after);
    ZyGePoint2dArray crossings;
    if (!second.intersectWith(chord, crossings)) {
        return true;
    }
    for (int index = 0; index < crossings.length(); ++index) {
        const ZyGePoint2d& crossing = crossings[index];
        // Meeting the chord at one of its own ends is let pass; one meeting anywhere between them
        // is enough to call it a crossing.
        if (!crossing.isEqualTo(before, ZyGeContext::gTol) && !crossing.isEqualTo(after, ZyGeContext::gTol)) {
            return false;
        }
    }
    return true;
}

// The top and bottom of the wall at the joint, read at the nearest point of its baseline.
void wallHeightsAtJoint(const KalDbWall& wall, const KalWallJoint& joint, double& bottom, double& top)
{
    // The plain box of the wall is set first and stays in force wherever the baseline, a roof line
    // or a floor line is missing or gives no heights.
    bottom = wall.bottomElevation();
    top = bottom + wall.baseHeight();
    const std::unique_ptr<ZyGeCurve3d> baseline = wall.baseCurve(false);
    if (baseline == nullptr) {
        return;
    }
    const ZyGePoint3d location = KalWallUtils::jointLocationInWorld(joint);
    const ZyGeInterval interval = baseline->interval();
    // The joint need not lie on the baseline: its nearest point there is taken, and the length
    // from the baseline's start to that point is the distance at which the roof and floor lines
    // are read.
    const double distance =
        baseline->length(interval.lowerBound(), baseline->paramOf(baseline->closestPointTo(location)));
    // The lines place their anchors against the wall's base height and length, which they do not keep.
    ZyGeDoubleArray heights;
    if (KalWallCutLine* roof = wall.roofLine(); roof != nullptr) {
        roof->setWallParams(wall.baseHeight(), wall.length());
    }
    if (KalWallCutLine* floor = wall.floorLine(); floor != nullptr) {
        floor->setWallParams(wall.baseHeight(), wall.length());
    }
    if (const KalWallCutLine* roof = wall.roofLine();
        roof != nullptr && roof->getHeightsAtDistFromStart(distance, wall.bottomElevation(), heights) == Hosk::eOk &&
        !heights.isEmpty()) {
        // One distance can yield several heights. The roof takes the last of them and the floor,
        // further down, the first.
        top = heights.last();
    }
    // Emptied so that no height of the roof can be read as one of the floor.
    heights.removeAll();
    if (const KalWallCutLine* floor = wall.floorLine();
        floor != nullptr && floor->getHeightsAtDistFromStart(distance, wall.bottomElevation(), heights) == Hosk::eOk &&
        !heights.isEmpty()) {
        bottom = heights.first();
    }
}

} // namespace

// Tells whether the component may be cut at the point, with atStart naming the end being cut. The
// point must first belong to one of the section's own joints. After that an arc component accepts
// it only in the half next to the cut end, while a straight one accepts it anywhere but at the far
// end.
bool KalWallUtils::isValidWallCompIntersectionPoint(const KalWallSectionComp* component, const ZyGePoint2d& point,
                                                    const KalGePolyline2d* polyline, bool atStart)
{
    if (!isCompIntersectionPointOnCompJoints(component, point)) {
        return false;
    }
    if (isWallSectionCompFromArcWall(component)) {
        // The halves are measured on the body alone, so that a long extension at one end does not
        // shift the middle.
        const std::unique_ptr<KalGePolyline2d> body = getCompPolylineNoExtensioin(polyline);
        if (body == nullptr) {
            return false;
        }
        return atStart ? isPointAtStartHalfOfPolyline(point, *body) : isPointAtEndHalfOfPolyline(point, *body);
    }
    ZyGePoint2d start;
    ZyGePoint2d end;
    // A null polyline ends here, so the steps below can rely on having one.
    if (!getStartEndPointsOfCompPolylineWithoutExtension(polyline, start, end)) {
        return false;
    }
    // A cut at the far end of a straight component would remove all of it.
    const double tolerance = pointTolerance();
    if ((atStart && point.distanceTo(end) <= tolerance) || (!atStart && point.distanceTo(start) <= tolerance)) {
        return false;
    }
    if (!KalWallModifierUtils::isCompCurveHasWcoSegment(polyline)) {
        return true;
    }
    // The trimming works on a copy, as the caller's polyline must stay whole. The copy exists
    // because a null polyline was turned away above.
    const std::unique_ptr<KalGePolyline2d> overrides = getCompPolylineNoExtensioin(polyline);
    KalWallModifierUtils::removeStartEndNonWCOSegmentsInWallCompPline(overrides.get());
    if (overrides->isEmpty()) {
        return true;
    }
    // The far end of what remains after the trimming is barred as well, just as the far end of the
    // body was: for a cut at the start that is its last point, for a cut at the end its first.
    const ZyGePoint2d farEnd = atStart ? lastPoint(*overrides) : firstPoint(*overrides);
    return point.distanceTo(farEnd) > tolerance;
}

// Looks through the joints gathered for the section's wall for the one nearest to the point, and
// accepts the point only when that joint is the section's own start or end. With joints at 0, 5
// and 10 along a line and a section from 0 to 5, a point at 4 is nearest to 5 and passes, but one
// at 8 is nearest to 10 and fails.
bool KalWallUtils::isCompIntersectionPointOnCompJoints(const KalWallSectionComp* component, const ZyGePoint2d& point)
{
    KalWallSection* section = component != nullptr ? component->section() : nullptr;
    if (section == nullptr) {
        return false;
    }
    const KalWallJoint* startJoint = section->startJoint();
    const KalWallJoint* endJoint = section->endJoint();
    std::vector<KalWallJoint*> joints;
    getWallAllJointsBySection(section, joints);
    if (joints.empty()) {
        // With no joints to compare, the point passes only if the section is free at one end at
        // least.
        return startJoint == nullptr || endJoint == nullptr;
    }
    const KalWallJoint* nearest = nullptr;
    double nearestDistance = 0.0;
    for (const KalWallJoint* joint : joints) {
        const double distance = joint->location().distanceTo(point);
        // The test is strict, so of two joints equally near the earlier one in the list is kept.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = joint;
            nearestDistance = distance;
        }
    }
    // The list was not empty, so nearest is set here and cannot match a start or end joint that is
    // null.
    return nearest == startJoint || nearest == endJoint;
}

// The base curve of the section decides, not the shape of the component's polyline. If any link on
// the way to that curve is missing the answer is false, and the component is then handled as a
// straight one.
bool KalWallUtils::isWallSectionCompFromArcWall(const KalWallSectionComp* component)
{
    if (component == nullptr || component->componentSet == nullptr) {
        return false;
    }
    const KalWallSection* section = component->componentSet->section;
    return section != nullptr && section->baseCurve() != nullptr &&
           dynamic_cast<const ZyGeCircArc2d*>(section->baseCurve()) != nullptr;
}

bool KalWallUtils::getStartEndPointsOfCompPolylineWithoutExtension(const KalGePolyline2d* polyline, ZyGePoint2d& start,
                                                                   ZyGePoint2d& end)
{
    if (polyline == nullptr) {
        return false;
    }
    if (polyline->count() > 2) {
        if (isExtensionSegment(polyline->firstSegment())) {
            // The body begins where the leading extension stops, and by the same rule it ends
            // where the trailing one starts.
            start = polyline->firstSegment()->endPoint();
        }
        if (isExtensionSegment(polyline->lastSegment())) {
            end = polyline->lastSegment()->startPoint();
        }
        return true;
    }
    // A polyline of one or two segments is taken whole, which matches getCompPolylineNoExtensioin,
    // where such a polyline is not trimmed either.
    start = firstPoint(*polyline);
    end = lastPoint(*polyline);
    return true;
}

// Returns a trimmed copy that the caller owns and leaves the given polyline alone. The result is
// null only for a null polyline.
std::unique_ptr<KalGePolyline2d> KalWallUtils::getCompPolylineNoExtensioin(const KalGePolyline2d* polyline)
{
    if (polyline == nullptr) {
        return nullptr;
    }
    auto copy = std::make_unique<KalGePolyline2d>(*polyline);
    // With at least three segments, dropping one at each end still leaves a body; with fewer,
    // nothing might remain.
    if (copy->count() < 3) {
        return copy;
    }
    if (isExtensionSegment(copy->firstSegment())) {
        copy->deleteSegmentAt(0);
    }
    if (isExtensionSegment(copy->lastSegment())) {
        // The count is read again because the first deletion may have shortened the copy: of four
        // segments with an extension at each end, index 2 is now the last, and two segments stay.
        copy->deleteSegmentAt(copy->count() - 1);
    }
    return copy;
}

// A touch here means a contact inside both polylines. The point must lie on both, away from all
// four ends, and one of them must stay off the other's chord around it.
bool KalWallUtils::isTouchPointOfTwoKalGeCompCurve(const ZyGePoint2d& point, const KalGeCompCurve2d* first,
                                                   const KalGeCompCurve2d* second)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const double tolerance = pointTolerance();
    for (const ZyGePoint2d& end : {firstPoint(*first), lastPoint(*first), firstPoint(*second), lastPoint(*second)}) {
        if (point.distanceTo(end) <= tolerance) {
            return false;
        }
    }
    int index = 0;
    double param = 0.0;
    // The second call overwrites the index and parameter of the first; both calls serve only to
    // show that the point lies on each polyline.
    if (!first->getParamAtPoint(point, index, param) || !second->getParamAtPoint(point, index, param)) {
        return false;
    }
    // Both ways are tried because the chord shows a touch only on the polyline that bends. If a
    // corner rests against a straight run, the chord of the run passes through the point itself
    // and counts as crossed, while the chord across the corner can stay clear of the run.
    return pointOnPlineATouchWithPlineB(point, *first, *second) || pointOnPlineATouchWithPlineB(point, *second, *first);
}

// Tests the ends of each segment against the segments of the other polyline. Two segments that
// cross in the middle of both are not found here. The five output lists run in parallel, so one
// index gives the point, its two segments and its two parameters. Nothing is cleared first, so the
// caller should pass lists of matching length, normally empty.
bool KalWallUtils::getTouchingPointsBetweenTwoPlines(const KalGeCompCurve2d* first, const KalGeCompCurve2d* second,
                                                     std::vector<int>& firstSegments, std::vector<int>& secondSegments,
                                                     std::vector<double>& firstParams,
                                                     std::vector<double>& secondParams, ZyGePoint2dArray& points)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    bool found = false;
    // The end of one segment found on the other: its own parameter is 0 or 1, the other's where it lies.
    const auto record = [&](const ZyGePoint2d& point, int firstIndex, int secondIndex, double firstParam,
                            double secondParam) {
        // Set before the search for duplicates, so the result is true even if the point was
        // already in the list.
        found = true;
        // A vertex shared by neighbouring segments turns up once for each of them. Only the first
        // pair of segments is kept for it.
        for (int known = 0; known < points.length(); ++known) {
            if (points[known] == point) {
                return;
            }
        }
        points.append(point);
        firstSegments.push_back(firstIndex);
        secondSegments.push_back(secondIndex);
        firstParams.push_back(firstParam);
        secondParams.push_back(secondParam);
    };
    constexpr double kStartParam = 0.0;
    constexpr double kEndParam = 1.0;
    for (int firstIndex = 0; firstIndex < first->count(); ++firstIndex) {
        const KalGeSegment2d* a = first->segmentAt(firstIndex);
        for (int secondIndex = 0; secondIndex < second->count(); ++secondIndex) {
            const KalGeSegment2d* b = second->segmentAt(secondIndex);
            const auto paramOn = [](const KalGeSegment2d* segment, const ZyGePoint2d& point) {
                // A segment without a curve has no parameter to ask for, and 0 stands in.
                return segment->curvePtr() != nullptr ? segment->curvePtr()->paramOf(point) : 0.0;
            };
            if (const ZyGePoint2d start = a->startPoint(); b->isOn(start)) {
                record(start, firstIndex, secondIndex, kStartParam, paramOn(b, start));
            }
            if (const ZyGePoint2d end = a->endPoint(); b->isOn(end)) {
                record(end, firstIndex, secondIndex, kEndParam, paramOn(b, end));
            }
            // For a from (0,0) to (10,0) and b from (4,0) to (4,5), this is the test that
            // succeeds: b starts on a, so the point (4,0) is stored with b's parameter 0 and with
            // a's parameter at that point.
            if (const ZyGePoint2d start = b->startPoint(); a->isOn(start)) {
                record(start, firstIndex, secondIndex, paramOn(a, start), kStartParam);
            }
            if (const ZyGePoint2d end = b->endPoint(); a->isOn(end)) {
                record(end, firstIndex, secondIndex, paramOn(a, end), kEndParam);
            }
        }
    }
    return found;
}

bool KalWallUtils::isTwoCompCurvesIntersectOrTouch(const KalGeCompCurve2d* first, const KalGeCompCurve2d* second)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    ZyGePoint2dArray crossings;
    // True crossings are looked for first. The pairwise search for segment ends lying on the other
    // polyline runs only when there are none, and its lists are dropped, as just the answer is
    // wanted.
    if (first->intersectWith(*second, crossings)) {
        return true;
    }
    std::vector<int> firstSegments;
    std::vector<int> secondSegments;
    std::vector<double> firstParams;
    std::vector<double> secondParams;
    ZyGePoint2dArray points;
    return getTouchingPointsBetweenTwoPlines(first, second, firstSegments, secondSegments, firstParams, secondParams,
                                             points);
}

// Two walls that share a joint in plan may still pass above one another, so their height ranges
// are compared at each shared joint until one is found where they meet. Both walls must already be
// in a graph.
bool KalWallUtils::isTwoWallTrulyIntersected(KalDbWall* first, KalDbWall* second)
{
    if (first == nullptr || second == nullptr || first->wallSystemGraph() == nullptr ||
        second->wallSystemGraph() == nullptr) {
        return false;
    }
    std::vector<KalWallJoint*> firstJoints;
    std::vector<KalWallJoint*> secondJoints;
    first->wallSystemGraph()->getWallJoints(*first, firstJoints);
    second->wallSystemGraph()->getWallJoints(*second, secondJoints);
    for (const KalWallJoint* joint : firstJoints) {
        // Joints are matched by address, so walls can share one only if both graphs hand out the
        // same joint object.
        if (std::find(secondJoints.begin(), secondJoints.end(), joint) == secondJoints.end()) {
            continue;
        }
        double firstBottom = 0.0;
        double firstTop = 0.0;
        double secondBottom = 0.0;
        double secondTop = 0.0;
        wallHeightsAtJoint(*first, *joint, firstBottom, firstTop);
        wallHeightsAtJoint(*second, *joint, secondBottom, secondTop);
        // Ranges that only touch count as meeting.
        if (!(firstBottom > secondTop) && !(secondBottom > firstTop)) {
            // A wall from 0 to 3000 meets one from 3000 to 6000, but not one that starts at 3100.
            // One such joint settles the matter.
            return true;
        }
    }
    return false;
}

// Builds a closed ring from the two curves and up to two straight links between their ends. It
// works on copies, so the curves passed in keep their direction, and the profile is reached only
// once the ring has proved closed.
Hosk::ErrorStatus KalWallUtils::createEnvelopeOfTwoParallelCurves(const ZyGeCurve2d* first, const ZyGeCurve2d* second,
                                                                  KalGeProfile& profile)
{
    if (first == nullptr || second == nullptr) {
        return Hosk::eInvalidInput;
    }
    std::unique_ptr<ZyGeCurve2d> firstCopy = first->copyCurve();
    std::unique_ptr<ZyGeCurve2d> secondCopy = second->copyCurve();
    // These four look into the copies without owning them, and are used only before the copies are
    // moved into segments.
    const auto* firstArc = dynamic_cast<const ZyGeCircArc2d*>(firstCopy.get());
    const auto* secondArc = dynamic_cast<const ZyGeCircArc2d*>(secondCopy.get());
    const auto* firstLine = dynamic_cast<const ZyGeLineSeg2d*>(firstCopy.get());
    const auto* secondLine = dynamic_cast<const ZyGeLineSeg2d*>(secondCopy.get());
    // Only two lines or two arcs can be parallel; anything else makes no envelope.
    if (!(firstArc != nullptr && secondArc != nullptr) && !(firstLine != nullptr && secondLine != nullptr)) {
        return Hosk::eInvalidInput;
    }
    // The ring runs along the first curve and back along the second.
    const bool sameWayArcs =
        firstArc != nullptr && secondArc != nullptr && firstArc->isClockWise() == secondArc->isClockWise();
    const bool sameWayLines = firstLine != nullptr && secondLine != nullptr &&
                              firstLine->direction().isEqualTo(secondLine->direction(), ZyGeContext::gTol);
    // Curves that run the same way would leave the ring crossing itself. For (0,0) to (10,0) and
    // (0,2) to (10,2), the second is turned to run from (10,2) to (0,2), and the links become
    // (10,0) to (10,2) and (0,2) to (0,0).
    if (sameWayArcs || sameWayLines) {
        secondCopy->reverseParam();
    }
    ZyGePoint2d firstStart;
    ZyGePoint2d firstEnd;
    ZyGePoint2d secondStart;
    ZyGePoint2d secondEnd;
    // The ends must be read after the reversal, which swaps those of the second curve, and before
    // the copies are moved away.
    const bool hasFirstStart = firstCopy->hasStartPoint(firstStart);
    const bool hasFirstEnd = firstCopy->hasEndPoint(firstEnd);
    const bool hasSecondStart = secondCopy->hasStartPoint(secondStart);
    const bool hasSecondEnd = secondCopy->hasEndPoint(secondEnd);
    auto ring = std::make_unique<KalGeRing>();
    std::vector<std::unique_ptr<KalGeSegment2d>> segments;
    segments.push_back(std::make_unique<KalGeSegment2d>(std::move(firstCopy)));
    // Where the curves already meet no link is added, since it would have no length.
    if (hasFirstEnd && hasSecondStart && !firstEnd.isEqualTo(secondStart, ZyGeContext::gTol)) {
        segments.push_back(std::make_unique<KalGeSegment2d>(firstEnd, secondStart));
    }
    segments.push_back(std::make_unique<KalGeSegment2d>(std::move(secondCopy)));
    if (hasFirstStart && hasSecondEnd && !secondEnd.isEqualTo(firstStart, ZyGeContext::gTol)) {
        segments.push_back(std::make_unique<KalGeSegment2d>(secondEnd, firstStart));
    }
    // The segments go in the order in which the ring is walked: first curve, link, second curve,
    // closing link.
    for (std::unique_ptr<KalGeSegment2d>& segment : segments) {
        if (ring->addSegment(segment) != Hosk::eOk) {
            return Hosk::eInvalidInput;
        }
    }
    // A curve that reports no end point gets no link there, so the ring may have stayed open; such
    // a ring is turned down.
    if (ring->isEmpty() || !ring->startPoint().isEqualTo(ring->endPoint(), ZyGeContext::gTol)) {
        return Hosk::eInvalidInput;
    }
    return profile.addRing(ring);
}
