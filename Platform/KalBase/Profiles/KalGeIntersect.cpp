/*
 * Finds where two curves meet, by plain vector arithmetic for pairs of line segments in the plane
 * and by the geometry library for the rest. The general entry points look at the kinds of both
 * curves, send a leading arc to the arc functions and cast only after the kind is known. Segments
 * in the plane go to the crossing test, which falls back to the overlap search when they are
 * parallel. Results come back through the caller's references, and a point is meaningful only as
 * far as the return value and count say so.
 */
#include "Profiles/KalGeIntersect.h"

#include "ZyGeArrays.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLinearEnt3d.h"
#include "ZyGeRay2d.h"

#include <algorithm>
#include <cmath>

namespace {

// Meant for a point already on the segment's carrier line, where being inside the box means being
// between the ends. The widening matters for a horizontal or vertical segment, whose box has no
// height or width, so rounding alone could put the point outside.
bool inWidenedBox(const ZyGeLineSeg2d& segment, const ZyGePoint2d& point, double widen)
{
    const ZyGePoint2d start = segment.startPoint();
    const ZyGePoint2d end = segment.endPoint();
    return point.x >= std::min(start.x, end.x) - widen && point.x <= std::max(start.x, end.x) + widen &&
           point.y >= std::min(start.y, end.y) - widen && point.y <= std::max(start.y, end.y) + widen;
}

} // namespace

namespace Kal {

bool getOverlapOfTwoLineSeg2d(const ZyGeLineSeg2d& first, const ZyGeLineSeg2d& second, ZyGePoint2d& from,
                              ZyGePoint2d& to, const ZyGeTol& tol)
{
    const ZyGePoint2d origin = first.startPoint();
    const ZyGeVector2d direction = first.endPoint() - origin;
    const double length = direction.length();
    // The length is the divisor of the unit vector below, so a segment that is practically a point
    // stops here.
    if (length <= tol.equalPoint()) {
        return false;
    }
    const ZyGeVector2d unit = direction / length;
    // Distances along the first segment and off its line of the second's ends.
    const ZyGeVector2d toStart = second.startPoint() - origin;
    const ZyGeVector2d toEnd = second.endPoint() - origin;
    // The cross product of a unit vector with an offset is the distance off the line, so it
    // compares directly with a length tolerance. With both ends near the line, the whole second
    // segment is near it.
    if (std::abs(unit.crossProduct(toStart)) > tol.equalPoint() ||
        std::abs(unit.crossProduct(toEnd)) > tol.equalPoint()) {
        return false;
    }
    // The second segment's stretch is put in rising order and clipped to the first's. For a first
    // segment from (0, 0) to (10, 0) and a second from (14, 0) to (6, 0), the distances are 14 and
    // 6, so low is 6 and high is 10.
    const double low = std::max(0.0, std::min(unit.dotProduct(toStart), unit.dotProduct(toEnd)));
    const double high = std::min(length, std::max(unit.dotProduct(toStart), unit.dotProduct(toEnd)));
    // Segments whose ends miss each other by no more than the tolerance still count as touching.
    if (low > high + tol.equalPoint()) {
        return false;
    }
    from = origin + unit * low;
    // Across such a small gap high is below low, and taking the larger makes both results one
    // point instead of a stretch that runs backwards.
    to = origin + unit * std::max(low, high);
    return true;
}

bool rayIntersectsCurve(const ZyGeRay2d& ray, const ZyGeCurve2d& curve, int& count, ZyGePoint2d& first,
                        ZyGePoint2d& second)
{
    // The ray's own parameters run away from its start, so points in the ray's order come nearest first.
    ZyGePoint2dArray points;
    ZyGeDoubleArray rayParams;
    ZyGeDoubleArray curveParams;
    count = 0;
    if (!ray.intersectWith(curve, points, rayParams, curveParams)) {
        return false;
    }
    // The library may find more points than the two that can be returned. With fewer, the unused
    // output keeps the caller's value.
    count = std::min(points.length(), 2);
    if (count > 0) {
        first = points[0];
    }
    if (count > 1) {
        second = points[1];
    }
    return count > 0;
}

} // namespace Kal

namespace KalGeIntersect {

bool lineLineIntersection(const ZyGeLineSeg2d& first, const ZyGeLineSeg2d& second, ZyGePoint2d& point,
                          const ZyGeTol& tol)
{
    const ZyGeVector2d firstDirection = first.endPoint() - first.startPoint();
    const ZyGeVector2d secondDirection = second.endPoint() - second.startPoint();
    const double firstLength = firstDirection.length();
    const double secondLength = secondDirection.length();
    if (firstLength < tol.equalPoint() || secondLength < tol.equalPoint()) {
        return false;
    }
    const double cross = firstDirection.crossProduct(secondDirection);
    // Dividing by both lengths leaves the sine of the angle, so the test does not depend on how
    // long the segments are: directions (1000, 0) and (1000, 1) give about 0.001.
    if (std::abs(cross) / (firstLength * secondLength) < tol.equalVector()) {
        ZyGePoint2d to;
        // Only the start of the overlap is kept, and it is the one met first along the first
        // segment, so swapping the arguments can change the point. Segments 0 to 10 and 14 to 6 on
        // the x axis give x = 6, but x = 10 when swapped.
        return Kal::getOverlapOfTwoLineSeg2d(first, second, point, to, tol);
    }
    // The crossing of the two carrier lines, by the first line's parameter.
    const double along = (second.startPoint() - first.startPoint()).crossProduct(secondDirection) / cross;
    // For (0, 0) to (4, 0) and (2, -1) to (2, 3) the cross product is 16 and along is 8 / 16 =
    // 0.5, giving (2, 0). Values outside 0 to 1 are left for the box test to refuse.
    const ZyGePoint2d crossing = first.startPoint() + firstDirection * along;
    if (!inWidenedBox(first, crossing, tol.equalPoint()) || !inWidenedBox(second, crossing, tol.equalPoint())) {
        return false;
    }
    point = crossing;
    return true;
}

bool intersectCurves(const ZyGeCurve2d& first, const ZyGeCurve2d& second, int& count, ZyGePoint2d& firstPoint,
                     ZyGePoint2d& secondPoint)
{
    const ZyGeTol& tol = ZyGeContext::gTol;
    // This has to come before the general linear branch: a line segment is a linear entity too,
    // and would otherwise miss the overlap rule and the widened boxes.
    if (first.isKindOf(ZyGe::kLineSeg2d) && second.isKindOf(ZyGe::kLineSeg2d)) {
        count = 0;
        if (!lineLineIntersection(static_cast<const ZyGeLineSeg2d&>(first), static_cast<const ZyGeLineSeg2d&>(second),
                                  firstPoint, tol)) {
            return false;
        }
        count = 1;
        return true;
    }
    if (!first.isKindOf(ZyGe::kLinearEnt2d)) {
        if (first.isKindOf(ZyGe::kCircArc2d)) {
            return arcIntersectsCurve(static_cast<const ZyGeCircArc2d&>(first), second, count, firstPoint, secondPoint);
        }
        return false;
    }
    const auto& linear = static_cast<const ZyGeLinearEnt2d&>(first);
    count = 0;
    // The arc's method takes the linear entity as its argument, so the call is made on the second
    // curve.
    if (second.isKindOf(ZyGe::kCircArc2d)) {
        return static_cast<const ZyGeCircArc2d&>(second).intersectWith(linear, count, firstPoint, secondPoint, tol);
    }
    if (!second.isKindOf(ZyGe::kLinearEnt2d)) {
        return false;
    }
    if (!static_cast<const ZyGeLinearEnt2d&>(second).intersectWith(linear, firstPoint, tol)) {
        return false;
    }
    count = 1;
    return true;
}

// Two line segments have no branch of their own here; they are met by the library's linear
// intersection, without the overlap and box rules used in the plane.
bool intersectCurves(const ZyGeCurve3d& first, const ZyGeCurve3d& second, int& count, ZyGePoint3d& firstPoint,
                     ZyGePoint3d& secondPoint)
{
    const ZyGeTol& tol = ZyGeContext::gTol;
    if (first.isKindOf(ZyGe::kLinearEnt3d)) {
        const auto& linear = static_cast<const ZyGeLinearEnt3d&>(first);
        count = 0;
        if (second.isKindOf(ZyGe::kCircArc3d)) {
            return static_cast<const ZyGeCircArc3d&>(second).intersectWith(linear, count, firstPoint, secondPoint, tol);
        }
        if (!second.isKindOf(ZyGe::kLinearEnt3d) ||
            !static_cast<const ZyGeLinearEnt3d&>(second).intersectWith(linear, firstPoint, tol)) {
            return false;
        }
        count = 1;
        return true;
    }
    if (first.isKindOf(ZyGe::kCircArc3d)) {
        return arcIntersectsCurve(static_cast<const ZyGeCircArc3d&>(first), second, count, firstPoint, secondPoint);
    }
    return false;
}

bool arcIntersectsCurve(const ZyGeCircArc2d& arc, const ZyGeCurve2d& curve, int& count, ZyGePoint2d& firstPoint,
                        ZyGePoint2d& secondPoint)
{
    const ZyGeTol& tol = ZyGeContext::gTol;
    count = 0;
    if (curve.isKindOf(ZyGe::kLinearEnt2d)) {
        return arc.intersectWith(static_cast<const ZyGeLinearEnt2d&>(curve), count, firstPoint, secondPoint, tol);
    }
    if (!curve.isKindOf(ZyGe::kCircArc2d)) {
        return false;
    }
    const auto& other = static_cast<const ZyGeCircArc2d&>(curve);
    // The test compares the circles, not the stretches, so two halves of one circle give false
    // with count 0 although they share their ends. Concentric arcs with different radii go on to
    // the library.
    if (arc.center().isEqualTo(other.center(), tol) && arc.radius() == other.radius()) {
        return false;
    }
    return arc.intersectWith(other, count, firstPoint, secondPoint, tol);
}

bool arcIntersectsCurve(const ZyGeCircArc3d& arc, const ZyGeCurve3d& curve, int& count, ZyGePoint3d& firstPoint,
                        ZyGePoint3d& secondPoint)
{
    const ZyGeTol& tol = ZyGeContext::gTol;
    count = 0;
    if (curve.isKindOf(ZyGe::kLinearEnt3d)) {
        return arc.intersectWith(static_cast<const ZyGeLinearEnt3d&>(curve), count, firstPoint, secondPoint, tol);
    }
    if (!curve.isKindOf(ZyGe::kCircArc3d)) {
        return false;
    }
    const auto& other = static_cast<const ZyGeCircArc3d&>(curve);
    // The normal must match as well, since equal circles in different planes do cross: radius 5
    // about the origin with normals along z and x meet at (0, 5, 0) and (0, -5, 0).
    if (arc.center().isEqualTo(other.center(), tol) && arc.radius() == other.radius() &&
        arc.normal().isEqualTo(other.normal(), tol)) {
        return false;
    }
    return arc.intersectWith(other, count, firstPoint, secondPoint, tol);
}

} // namespace KalGeIntersect
