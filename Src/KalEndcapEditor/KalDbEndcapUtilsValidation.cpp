// Endcap coordinate systems and the tests that a new endcap outline must pass.
#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalDbEndcapUtilsShared.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalServices/KalAppEditorServicesArch.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Anchors/KalDbAnchorPointer.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGeRay2d.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace KalEndcapGeometry;

namespace {

// Opening rotations no larger than this, in radians, are left out of the endcap frame.
constexpr double kRotationTolerance = 1e-8;

// The X axis turned by 270 degrees: the right-hand side of a direction.
ZyGeVector2d rightOf(const ZyGeVector2d& direction)
{
    // For example, (0, 1) gives (1, 0). The length is kept, so a unit vector in gives a unit
    // vector out, and callers normalize beforehand.
    return {direction.y, -direction.x};
}

// True when the point keeps at least the tolerance from both ends, so that a mere touch at an end
// does not count as a crossing. Squared lengths avoid the square roots.
bool isAway(const ZyGePoint2d& point, const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    const double squared = tolerance() * tolerance();
    return (point - first).lengthSqrd() >= squared && (point - second).lengthSqrd() >= squared;
}

// The distance from a point to a body segment: 0 on its curve, else to the nearer of its ends.
double distanceToEnds(const KalGeSegment2d& segment, const ZyGePoint2d& point)
{
    // Only a point on the curve itself measures 0. A point beside the middle is measured to an
    // end: for a segment from (0, 0) to (10, 0), the point (5, 1) gives about 5.1 and not 1.
    if (segment.curvePtr() != nullptr && isZero(segment.curvePtr()->distanceTo(point))) {
        return 0.0;
    }
    return std::min(point.distanceTo(segment.startPoint()), point.distanceTo(segment.endPoint()));
}

// Works on a copy, because transformBy changes the point in place and callers still need the
// original.
ZyGePoint2d mapped(const ZyGePoint2d& point, const ZyGeMatrix2d& transform)
{
    ZyGePoint2d result = point;
    result.transformBy(transform);
    return result;
}

// Compares by tolerance rather than exactly, as joint points of different rings are computed
// separately. An empty array gives false.
bool holdsPoint(const ZyGePoint2dArray& points, const ZyGePoint2d& point)
{
    for (int index = 0; index < points.length(); ++index) {
        if (coincide(points[index], point)) {
            return true;
        }
    }
    return false;
}

// Gives null when either the service or its editor part is absent, so callers need a single check.
const KalAppEditorServicesArch* editorServices()
{
    const QuintorServices* services = QuintorServices::service();
    return services != nullptr ? services->editorServicesArch() : nullptr;
}

} // namespace

// At these two locations the wall body lies ahead along the base curve, at the other two behind
// it. computeEndcapEcs turns the frame by half a turn here so that x points out of the body at
// either kind of end.
bool KalDbEndcapUtils::isAtStartEnd(EndcapLocation location)
{
    return location == KalEndcapLocations::kWallStart || location == KalEndcapLocations::kOpeningEnd;
}

// The y axis follows the chord of the polyline and the origin is moved back along x, so that the
// polyline starts at x = offset, y = 0. A polyline from (0, 0) to (0, 4) with offset 2 gives x =
// (1, 0), y = (0, 1) and the origin (-2, 0). When the ends coincide there is no direction, and ecs
// is left as it was.
Hosk::ErrorStatus KalDbEndcapUtils::calculateEndcapEcs(double offset, const KalGePolyline2d& polyline,
                                                       ZyGeMatrix2d& ecs)
{
    ZyGeVector2d yAxis = polyline.endPoint() - polyline.startPoint();
    if (yAxis.isZeroLength()) {
        return Hosk::eInvalidInput;
    }
    yAxis.normalize();
    const ZyGeVector2d xAxis = rightOf(yAxis);
    ecs.setCoordSystem(polyline.startPoint() - xAxis * offset, xAxis, yAxis);
    return Hosk::eOk;
}

// Makes x the direction of travel along the arc and y its left-hand side. At (r, 0) on an arc
// around (0, 0), a counter-clockwise arc gives y = (-1, 0) and x = (0, 1), a clockwise one y = (1,
// 0) and x = (0, -1). The axes are written only on success, and callers that ignore the status
// rely on this to keep their defaults.
Hosk::ErrorStatus KalDbEndcapUtils::computeAxisOnArc(const ZyGeCircArc2d& arc, const ZyGePoint2d& point,
                                                     ZyGeVector2d& xAxis, ZyGeVector2d& yAxis)
{
    ZyGeVector2d towards = point - arc.center();
    if (!arc.isClockWise()) {
        towards = -towards;
    }
    // A point at the centre has no radial direction.
    if (towards.isZeroLength()) {
        return Hosk::eInvalidInput;
    }
    yAxis = towards.normal();
    xAxis = rightOf(yAxis);
    return Hosk::eOk;
}

// Cuts the opening, brings the cut into wall coordinates and takes the outermost crossings with
// the base curve, ordered along that curve. The base curve must already be in wall coordinates.
// Both points are written only on success.
Hosk::ErrorStatus KalDbEndcapUtils::getOpeningEndPoints(const KalDbGeo& opening, const ZyGeCurve2d& baseCurve,
                                                        double depth, const ZyGeMatrix3d& wallEcsInverse,
                                                        ZyGePoint2d& first, ZyGePoint2d& last)
{
    const auto* openingBase = KalDbOpeningBase::cast(&opening);
    std::unique_ptr<KalGeProfile> profile =
        openingBase != nullptr ? openingBase->getCutProfile(depth, false, true, ZyDbObjectId()) : nullptr;
    if (profile == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Only ring 0 is used below, so the voids have to go before it is picked.
    profile->removeVoidRings();
    const KalGeRing* ring = profile->count() > 0 ? profile->ringAt(0) : nullptr;
    if (ring == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The right-hand factor acts first: opening to world, then world to wall. The ring is borrowed
    // from the profile, so it has to be transformed along with it before the intersection.
    profile->transformBy(wallEcsInverse * opening.ecs());
    ZyGePoint2dArray crossings;
    if (!ring->intersectWith(baseCurve, crossings) || crossings.length() == 0) {
        return Hosk::eInvalidInput;
    }
    // Keyed by the parameter on the base curve; equal keys keep the last point.
    std::map<double, ZyGePoint2d> byParam;
    for (int index = 0; index < crossings.length(); ++index) {
        // The crossings come in no assumed order, and the map sorts them. Parameters 3, 1 and 2
        // give the point at 1 as first and the point at 3 as last, and the one between is dropped.
        byParam[baseCurve.paramOf(crossings[index])] = crossings[index];
    }
    // The map holds at least one entry here, as an empty result has returned above. A single
    // crossing makes both points equal.
    first = byParam.begin()->second;
    last = byParam.rbegin()->second;
    return Hosk::eOk;
}

// Builds the endcap frame in wall coordinates: pick the origin for the location, take the axes
// from the default or from the arc, turn them round at start-type ends, then apply the rotation of
// the opening. The result has x pointing out of the wall body, so negative x means into the wall,
// which isValidPolyline depends on.
Hosk::ErrorStatus KalDbEndcapUtils::computeEndcapEcs(const KalDbWall& wall, ZyDbObjectId openingId,
                                                     EndcapLocation location, ZyGeMatrix2d& ecs)
{
    const ZyGeMatrix3d toWall = wall.getEcsInverse();
    std::unique_ptr<ZyGeCurve3d> curve3d = wall.baseCurve(false);
    if (curve3d == nullptr) {
        return Hosk::eInvalidInput;
    }
    curve3d->transformBy(toWall);
    const std::unique_ptr<ZyGeCurve2d> curve = Kal::get2dCurveFrom3d(*curve3d);
    if (curve == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The cast needs both tests: an arc wall whose curve is not a circular arc is handled with the
    // straight default axes.
    const auto* arc = wall.isArcWall() && curve->isKindOf(ZyGe::kCircArc2d)
                          ? static_cast<const ZyGeCircArc2d*>(curve.get())
                          : nullptr;
    ZyGeVector2d xAxis = ZyGeVector2d::kXAxis;
    ZyGeVector2d yAxis = ZyGeVector2d::kYAxis;
    ZyGePoint2d origin;
    ZyGeMatrix2d rotation;
    switch (location) {
    case KalEndcapLocations::kWallStart:
    case KalEndcapLocations::kWallEnd: {
        const bool atStart = location == KalEndcapLocations::kWallStart;
        // Fails for a curve that has no such end point.
        if (!(atStart ? curve->hasStartPoint(origin) : curve->hasEndPoint(origin))) {
            return Hosk::eInvalidInput;
        }
        if (arc != nullptr) {
            // The status is dropped on purpose: on failure the default axes stay in place.
            static_cast<void>(computeAxisOnArc(*arc, origin, xAxis, yAxis));
        }
        break;
    }
    case KalEndcapLocations::kOpeningStart:
    case KalEndcapLocations::kOpeningEnd: {
        // An opening that cannot be opened leaves the default frame at the origin.
        KalDbObjectPointer<KalDbGeo> opening(openingId, ZyDb::kForRead);
        if (opening.openStatus() != Hosk::eOk) {
            // This leaves only the switch, so the half turn below still applies to kOpeningEnd.
            break;
        }
        constexpr double kCutDepthPerWallWidth = 6.0;
        ZyGePoint2d firstPoint;
        ZyGePoint2d lastPoint;
        // The cut depth grows with the wall: a width of 200 asks for a depth of 1200.
        const Hosk::ErrorStatus status = getOpeningEndPoints(
            *opening.object(), *curve, kCutDepthPerWallWidth * wall.width(), toWall, firstPoint, lastPoint);
        if (status != Hosk::eOk) {
            return status;
        }
        origin = location == KalEndcapLocations::kOpeningStart ? firstPoint : lastPoint;
        if (arc != nullptr) {
            // Both ends of an opening take their axes from the same middle point, so their frames
            // are parallel apart from the half turn. The middle of the chord is not on the arc,
            // but only its direction from the centre matters. If it falls on the centre, the
            // default axes remain.
            const ZyGePoint2d middle(0.5 * (firstPoint.x + lastPoint.x), 0.5 * (firstPoint.y + lastPoint.y));
            static_cast<void>(computeAxisOnArc(*arc, middle, xAxis, yAxis));
        }
        if (const KalDbAnchorPointer<KalDbAnchorOpeningBaseToWall> wallAnchor(*opening.object()); wallAnchor) {
            const double angle = wallAnchor->rotation();
            if (std::fabs(angle - KalAngle::kRad0) > kRotationTolerance) {
                // Turns about the end point itself, so the origin of the frame stays where it is.
                rotation.setToRotation(angle, origin);
            }
        }
        break;
    }
    default:
        return Hosk::eInvalidInput;
    }
    // Both axes are negated together. Negating one alone would mirror the frame instead of turning
    // it.
    if (isAtStartEnd(location)) {
        xAxis = -xAxis;
        yAxis = -yAxis;
    }
    ecs.setCoordSystem(origin, xAxis, yAxis);
    // The rotation is stated in wall coordinates, so it has to act after the frame, from the left.
    ecs.preMultBy(rotation);
    return Hosk::eOk;
}

// Opens the wall for reading and passes on the open error, in which case ecs is untouched.
Hosk::ErrorStatus KalDbEndcapUtils::computeEndcapEcs(ZyDbObjectId wallId, ZyDbObjectId openingId,
                                                     EndcapLocation location, ZyGeMatrix2d& ecs)
{
    KalDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return wall.openStatus();
    }
    return computeEndcapEcs(*wall.object(), openingId, location, ecs);
}

// Tells whether the segment properly crosses the line on the side its direction points to, or,
// failing that, the wall body that passes through the point of the line. A meeting within
// tolerance of an end of the segment is a touch and gives false.
bool KalDbEndcapUtils::isIntersectWith(const ZyGeLineSeg2d& segment, const KalGeRing& ring, const ZyGeLine2d& line,
                                       bool markerMode)
{
    const ZyGePoint2d start = segment.startPoint();
    const ZyGePoint2d end = segment.endPoint();
    const ZyGeRay2d ray(line.pointOnLine(), line.direction());
    ZyGePoint2d meeting;
    if (ray.intersectWith(segment, meeting)) {
        // A meeting with the ray settles the answer even when it is only a touch; the body
        // segments are then not looked at.
        return isAway(meeting, start, end);
    }
    for (const KalGeSegment2d* candidate : ring.segments()) {
        const KalGeCompSegment* marked = asExactCompSegment(candidate);
        // Only body segments through the connection point continue the side line back into the
        // wall.
        if (marked == nullptr || isEndcapSegment(*marked, markerMode) || !marked->isOn(line.pointOnLine())) {
            continue;
        }
        int count = 0;
        ZyGePoint2d first;
        ZyGePoint2d second;
        if (marked->intersectWith(segment, count, first, second)) {
            // The first body segment that meets the segment decides. Two crossings count as none,
            // since the segment goes through and comes back.
            return count == 1 && isAway(first, start, end);
        }
    }
    return false;
}

// Finds the nearest body segment for each end on its own, so the two may differ. On equal
// distances the earlier segment stays. If the ring has no body segment, both distances stay -1 and
// the segment pointers are not written. The pointers belong to the ring.
void KalDbEndcapUtils::distanceBetweenRingAndPline(const KalGeRing& ring, const ZyGePoint2d& start,
                                                   const ZyGePoint2d& end, double& startDistance, double& endDistance,
                                                   const KalGeCompSegment*& startSegment,
                                                   const KalGeCompSegment*& endSegment, bool markerMode)
{
    startDistance = -1.0;
    endDistance = -1.0;
    bool startSet = false;
    bool endSet = false;
    for (const KalGeSegment2d* candidate : ring.segments()) {
        const KalGeCompSegment* marked = asExactCompSegment(candidate);
        if (marked == nullptr || isEndcapSegment(*marked, markerMode)) {
            continue;
        }
        const double toStart = distanceToEnds(*marked, start);
        if (!startSet || toStart < startDistance) {
            startSet = true;
            startDistance = toStart;
            startSegment = marked;
        }
        const double toEnd = distanceToEnds(*marked, end);
        if (!endSet || toEnd < endDistance) {
            endSet = true;
            endDistance = toEnd;
            endSegment = marked;
        }
    }
}

// Ranks each ring by the nearer of the two ends. A ring with distances 3 and 8 beats one with 5
// and 5, because 3 is less than 5. On a tie the earlier ring stays. When no ring qualifies,
// ringIndex is -1 and the other outputs keep the values of the caller.
void KalDbEndcapUtils::findClosestRing(const KalGeProfile& profile, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                       double& startDistance, double& endDistance, int& ringIndex,
                                       const KalGeCompSegment*& startSegment, const KalGeCompSegment*& endSegment,
                                       bool markerMode)
{
    ringIndex = -1;
    double best = 0.0;
    for (int index = 0; index < profile.count(); ++index) {
        const KalGeRing* ring = profile.ringAt(index);
        if (ring == nullptr) {
            continue;
        }
        double toStart = -1.0;
        double toEnd = -1.0;
        const KalGeCompSegment* nearStart = nullptr;
        const KalGeCompSegment* nearEnd = nullptr;
        distanceBetweenRingAndPline(*ring, start, end, toStart, toEnd, nearStart, nearEnd, markerMode);
        // A ring without body segments measures -1 and is never taken.
        const double least = toStart < toEnd ? toStart : toEnd;
        if (least < 0.0 || (ringIndex >= 0 && least >= best)) {
            continue;
        }
        ringIndex = index;
        best = least;
        startDistance = toStart;
        endDistance = toEnd;
        startSegment = nearStart;
        endSegment = nearEnd;
        // Nothing can be nearer than touching, so the search ends here.
        if (isZero(least)) {
            break;
        }
    }
}

void KalDbEndcapUtils::findClosestRing(const KalGeProfile& profile, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                       int& ringIndex, bool markerMode)
{
    double startDistance = -1.0;
    double endDistance = -1.0;
    const KalGeCompSegment* startSegment = nullptr;
    const KalGeCompSegment* endSegment = nullptr;
    findClosestRing(profile, start, end, startDistance, endDistance, ringIndex, startSegment, endSegment, markerMode);
}

// Gives two side lines along x through the connection points found for start and end, and a base
// line across them through the first. Callers read the connection points back with pointOnLine().
// The lines are not set when the result is false.
bool KalDbEndcapUtils::getTestingLines(const KalGeRing& ring, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                       const ZyGeVector2d& xAxis, ZyGeLine2d& sideLine1, ZyGeLine2d& sideLine2,
                                       ZyGeLine2d& baseLine, bool markerMode)
{
    ZyGePoint2dArray jointPoints;
    collectJointPoints(ring, jointPoints, markerMode);
    // Connection points are found where an equal x means the same depth along the wall.
    ZyGeMatrix2d frame;
    frame.setCoordSystem(ZyGePoint2d::kOrigin, xAxis, xAxis.perpVector());
    const ZyGeMatrix2d intoFrame = frame.inverse();
    ZyGePoint2dArray inFrame;
    for (int index = 0; index < jointPoints.length(); ++index) {
        // The order is kept, so an index found in the frame also fits jointPoints, from which the
        // lines are built.
        inFrame.append(mapped(jointPoints[index], intoFrame));
    }
    int startIndex = -1;
    int endIndex = -1;
    double startDistance = -1.0;
    double endDistance = -1.0;
    findConnectionPoints(inFrame, mapped(start, intoFrame), mapped(end, intoFrame), startIndex, startDistance, endIndex,
                         endDistance);
    if (startIndex < 0 || endIndex < 0) {
        return false;
    }
    sideLine1.set(jointPoints[startIndex], xAxis);
    sideLine2.set(jointPoints[endIndex], xAxis);
    baseLine.set(jointPoints[startIndex], xAxis.perpVector());
    return true;
}

// Tells whether the whole outline lies beside the component instead of spanning it. Take side
// lines y = 0 and y = 10 through x = 0. Ends (1, 0) and (1, 10) only touch them and give false.
// For ends (1, 12) and (1, 15), the segment from (0, 0) to (1, 12) crosses y = 10 near x = 0.83,
// so the result is true.
bool KalDbEndcapUtils::isOnSameSideOfComp(const KalGeRing& ring, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                          const ZyGeLine2d& sideLine1, const ZyGeLine2d& sideLine2, bool markerMode)
{
    const ZyGeLineSeg2d chord(start, end);
    // A chord that crosses a side line between its ends has an end on each side of it.
    if (isIntersectWith(chord, ring, sideLine1, markerMode) || isIntersectWith(chord, ring, sideLine2, markerMode)) {
        return false;
    }
    // A chord lying along a side line never crosses it, so it has to be caught separately.
    if (sideLine1.isParallelTo(chord) && (isZero(sideLine1.distanceTo(start)) || isZero(sideLine2.distanceTo(start)))) {
        return true;
    }
    const ZyGePoint2d pointA = sideLine1.pointOnLine();
    const ZyGePoint2d pointB = sideLine2.pointOnLine();
    // The test looks from the connection point farther from start across the side line nearer to
    // it; an end seen through that line lies outside.
    const bool nearerB = start.distanceTo(pointB) < start.distanceTo(pointA);
    const ZyGePoint2d reference = nearerB ? pointA : pointB;
    const ZyGeLine2d& testLine = nearerB ? sideLine2 : sideLine1;
    const ZyGeLineSeg2d toStart(reference, start);
    const ZyGeLineSeg2d toEnd(reference, end);
    const bool startCrosses = isIntersectWith(toStart, ring, testLine, markerMode);
    const bool endCrosses = isIntersectWith(toEnd, ring, testLine, markerMode);
    // An end on the reference point leaves a segment without direction, so only the other end can
    // be tested.
    if (toEnd.length() <= tolerance()) {
        return startCrosses;
    }
    if (toStart.length() <= tolerance()) {
        return endCrosses;
    }
    return startCrosses || endCrosses;
}

// The counterpart of the body search: only marked endcap segments count here, and a plain segment
// is passed over.
bool KalDbEndcapUtils::isPointOnEndcapSeg(const KalGeRing& ring, const ZyGePoint2d& point, bool markerMode)
{
    for (const KalGeSegment2d* candidate : ring.segments()) {
        const KalGeCompSegment* marked = asExactCompSegment(candidate);
        if (marked != nullptr && isEndcapSegment(*marked, markerMode) && marked->isOn(point)) {
            return true;
        }
    }
    return false;
}

// Compares the depth of the point with half the extent of the profile along negative x. With the
// left edge at -100 the limit is -50: x = -60 leaves 40 to the edge, less than 50, and gives true;
// x = -30 leaves 70 and gives false. A point at half within tolerance is still accepted.
bool KalDbEndcapUtils::isOverHalfLengthIn(const KalGeProfile& profile, const ZyGeMatrix2d& ecs,
                                          const ZyGePoint2d& point)
{
    const ZyGeMatrix2d intoEcs = ecs.inverse();
    // The copy keeps the profile of the caller in its own coordinates.
    KalGeProfile inEcs(profile);
    inEcs.transformBy(intoEcs);
    const double least = inEcs.left();
    const double depth = mapped(point, intoEcs).x - least;
    const double half = 0.5 * std::fabs(least);
    return depth < half && std::fabs(depth - half) > tolerance();
}

// Accepts an outline whose two ends each meet the closest ring or the endcap of an adjoining
// component, and which does not lie wholly to one side. The neighbour flags are reset only after
// the first checks, and reachesIn is written only once the testing lines exist, so neither means
// anything after an earlier false.
bool KalDbEndcapUtils::isValidPolyline(const std::vector<const KalGeProfile*>& profiles, const KalGePolyline2d& outline,
                                       const ZyGeMatrix2d& ecs, int profileIndex, bool arcWall, bool markerMode,
                                       bool& reachesIn, bool& startOnNeighbour, bool& endOnNeighbour)
{
    if (profileIndex < 0 || profileIndex >= static_cast<int>(profiles.size()) ||
        profiles[static_cast<std::size_t>(profileIndex)] == nullptr) {
        return false;
    }
    const KalGeProfile& profile = *profiles[static_cast<std::size_t>(profileIndex)];
    const ZyGePoint2d start = outline.startPoint();
    const ZyGePoint2d end = outline.endPoint();
    if (coincide(start, end) || outline.isSelfIntersecting()) {
        return false;
    }
    startOnNeighbour = false;
    endOnNeighbour = false;
    double startDistance = -1.0;
    double endDistance = -1.0;
    int ringIndex = -1;
    const KalGeCompSegment* startSegment = nullptr;
    const KalGeCompSegment* endSegment = nullptr;
    findClosestRing(profile, start, end, startDistance, endDistance, ringIndex, startSegment, endSegment, markerMode);
    const KalGeRing* ring = ringIndex >= 0 ? profile.ringAt(ringIndex) : nullptr;
    if (ring == nullptr) {
        return false;
    }
    ZyGePoint2d origin;
    ZyGeVector2d xAxis;
    ZyGeVector2d yAxis;
    ecs.getCoordSystem(origin, xAxis, yAxis);
    ZyGeLine2d sideLine1;
    ZyGeLine2d sideLine2;
    ZyGeLine2d baseLine;
    // A ring without a joint point gives no testing lines, and an outline cannot be judged against it.
    if (!getTestingLines(*ring, start, end, xAxis, sideLine1, sideLine2, baseLine, markerMode)) {
        return false;
    }
    const ZyGePoint2d firstConnection = sideLine1.pointOnLine();
    const ZyGePoint2d secondConnection = sideLine2.pointOnLine();

    const ZyGeMatrix2d intoEcs = ecs.inverse();
    const ZyGePoint2d startInEcs = mapped(start, intoEcs);
    const ZyGePoint2d endInEcs = mapped(end, intoEcs);
    // Negative x is into the wall, and one end is enough.
    reachesIn = startInEcs.x < -tolerance() || endInEcs.x < -tolerance();
    if (reachesIn) {
        if (arcWall) {
            return false;
        }
        const ZyGePoint2d deepest = startInEcs.x < endInEcs.x ? start : end;
        if (startDistance > tolerance() || endDistance > tolerance()) {
            // Moves the base line to the deeper end, keeping its direction. That end then meets it
            // by itself, while the other must have the same depth or meet a side line or the body.
            baseLine.set(deepest, baseLine.direction());
        }
        if (isOverHalfLengthIn(profile, ecs, deepest)) {
            return false;
        }
    }
    const bool sameSide = isOnSameSideOfComp(*ring, start, end, sideLine1, sideLine2, markerMode);
    const auto meetsTheRing = [&](const ZyGePoint2d& point, double distance) {
        return sideLine1.isOn(point) || sideLine2.isOn(point) || baseLine.isOn(point) || isZero(distance);
    };
    const bool startOk = meetsTheRing(start, startDistance);
    const bool endOk = meetsTheRing(end, endDistance);
    // Neighbours matter only when an end has not met its own ring.
    if (!startOk || !endOk) {
        for (std::size_t index = 0; index < profiles.size(); ++index) {
            if (static_cast<int>(index) == profileIndex || profiles[index] == nullptr) {
                continue;
            }
            for (const KalGeRing* neighbour : profiles[index]->rings()) {
                if (neighbour == nullptr) {
                    continue;
                }
                ZyGePoint2dArray jointPoints;
                collectJointPoints(*neighbour, jointPoints, markerMode);
                // A ring adjoins this component when it shares one of the connection points.
                if (!holdsPoint(jointPoints, firstConnection) && !holdsPoint(jointPoints, secondConnection)) {
                    continue;
                }
                const bool startOnCap = isPointOnEndcapSeg(*neighbour, start, markerMode);
                const bool endOnCap = isPointOnEndcapSeg(*neighbour, end, markerMode);
                // With both ends on the same neighbour the outline would belong to that neighbour,
                // so neither end is credited.
                if (startOnCap != endOnCap) {
                    // The flags add up over the profiles, so start and end may rest on different
                    // neighbours.
                    startOnNeighbour = startOnNeighbour || (startOnCap && !startOk);
                    endOnNeighbour = endOnNeighbour || (endOnCap && !endOk);
                }
                // The first adjoining ring speaks for its profile; further rings of it are not
                // searched.
                break;
            }
        }
    }
    return (startOk || startOnNeighbour) && (endOk || endOnNeighbour) && !sameSide;
}

// Compares only the end points of the two endcap outlines; a change of shape between unmoved ends
// is not reported. A shift of exactly the tolerance already counts as a move.
bool KalDbEndcapUtils::isControlLineMoved(const KalGeProfile& before, const KalGeProfile& after, bool openingEndcap)
{
    const std::unique_ptr<KalGePolyline2d> old = getEndcapPolyline(&before, openingEndcap);
    const std::unique_ptr<KalGePolyline2d> changed = getEndcapPolyline(&after, openingEndcap);
    // Without an endcap on either side there is no control line to compare.
    if (old == nullptr || changed == nullptr) {
        return false;
    }
    const double squared = tolerance() * tolerance();
    const bool startsStay = (old->startPoint() - changed->startPoint()).lengthSqrd() < squared;
    const bool endsStay = (old->endPoint() - changed->endPoint()).lengthSqrd() < squared;
    return !(startsStay && endsStay);
}

// Scales each cap to its component and returns the longest. A cap of length 50 and width 100 on a
// component 200 wide gives 50 * 200 / 100 = 100. Without a usable cap the result is 0.
double KalDbEndcapUtils::endcapLength(double wallWidth, const KalDbWallStyle& wallStyle,
                                      const KalDbEndcapStyle& endcapStyle)
{
    double longest = 0.0;
    for (int cap = 0; cap < endcapStyle.numCaps(); ++cap) {
        const std::int32_t component = endcapStyle.componentIndex(cap);
        if (component < 0 || component >= wallStyle.numComponents()) {
            // The style may name a component that this wall style does not have; such a cap is
            // skipped.
            continue;
        }
        const KalWallStyleComp* styleComponent = wallStyle.getComponentAt(component);
        const KalWallStyleCompPos* position = styleComponent != nullptr ? styleComponent->position() : nullptr;
        const double capWidth = endcapStyle.capWidthAt(cap);
        // A cap without width has no scale to take to the component.
        if (position == nullptr || capWidth == 0.0) {
            continue;
        }
        longest = std::max(longest, endcapStyle.capLengthAt(cap) * std::fabs(position->width(wallWidth)) / capWidth);
    }
    return longest;
}

// Without editor services nothing is shown and the call has no effect.
void KalDbEndcapUtils::showEndcapPositionMoveErrorMsg()
{
    if (const KalAppEditorServicesArch* services = editorServices()) {
        services->showEndcapPositionMoveErrorMsg();
    }
}

void KalDbEndcapUtils::showEndcapWallDisplayErrorMsg()
{
    if (const KalAppEditorServicesArch* services = editorServices()) {
        services->showWallDisplayErrorMsg();
    }
}

// Checks that the cap does not cross its own chord and that, closed by this chord, it runs in the
// direction that gives an area of zero or more.
bool KalDbEndcapUtils::isWellFormedCap(const KalGePolyline2d& cap)
{
    const ZyGePoint2d start = cap.startPoint();
    const ZyGePoint2d end = cap.endPoint();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double squaredTolerance = tolerance * tolerance;
    ZyGePoint2dArray crossings;
    // A cap whose ends coincide has no chord to cross and goes straight to the area test.
    if (start.distanceTo(end) > tolerance && cap.intersectWith(ZyGeLineSeg2d(start, end), crossings)) {
        for (const ZyGePoint2d& crossing : crossings) {
            const double fromStart = (crossing - start).lengthSqrd();
            const double fromEnd = (crossing - end).lengthSqrd();
            // The chord meets the cap at its two ends anyway, so only crossings away from both
            // count.
            if (fromStart >= squaredTolerance && fromEnd >= squaredTolerance) {
                return false;
            }
        }
    }
    KalGeRing ring;
    for (int index = 0; index < cap.count(); ++index) {
        if (const KalGeSegment2d* segment = cap.segmentAt(index)) {
            // The ring takes ownership of its segments, so it gets clones and the cap stays
            // intact.
            ring.insertSegmentAt(ring.count(), segment->cloneSegment());
        }
    }
    // The closing segment runs from end back to start, so the ring keeps the direction of the cap,
    // on which the sign of the area depends.
    ring.insertSegmentAt(ring.count(), std::make_unique<KalGeSegment2d>(end, start));
    return ring.area() >= 0.0;
}
