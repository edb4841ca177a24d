// Where a segment meets points, lines and other segments, and whether it runs along them.
#include "Profiles/KalGeSegment2d.h"

#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeIntersect.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Start, middle and end, by which arcs are compared with each other's circles.
std::array<ZyGePoint2d, 3> threePoints(const KalGeSegment2d& segment)
{
    return {segment.startPoint(), Kal::midpoint(segment), segment.endPoint()};
}

// The points are tested against an unbounded copy of the arc, so a point beyond the arc's ends
// still counts as long as it lies on the circle.
bool allOnCircle(const std::array<ZyGePoint2d, 3>& points, const ZyGeCircArc2d& arc, const ZyGeTol& tol)
{
    const std::unique_ptr<ZyGeCurve2d> circle = Kal::unboundCurveCopy(arc);
    return std::all_of(points.begin(), points.end(),
                       [&](const ZyGePoint2d& point) { return circle->isOn(point, tol); });
}

// The distance of the point from the line through the other segment, signed by side.
double sideOf(const ZyGePoint2d& point, const ZyGePoint2d& lineStart, const ZyGeVector2d& unitDirection)
{
    // The direction must have unit length for the result to be a distance: with direction (1,0)
    // from the origin, the point (3,2) gives 1*2 - 0*3 = 2.
    return unitDirection.crossProduct(point - lineStart);
}

// Both ends strictly on one side of the other line, each by at least the tolerance.
bool strictlyOnOneSide(const ZyGeLineSeg2d& segment, const ZyGeLineSeg2d& line, double tolerance)
{
    ZyGeVector2d direction = line.endPoint() - line.startPoint();
    direction.normalize();
    const double startSide = sideOf(segment.startPoint(), line.startPoint(), direction);
    const double endSide = sideOf(segment.endPoint(), line.startPoint(), direction);
    // An end nearer than the tolerance counts as touching and makes this false. With a tolerance
    // of 1, ends at 0.5 and 3 are not strictly on one side, and the intersection itself then
    // decides.
    return std::abs(startSide) >= tolerance && std::abs(endSide) >= tolerance && (startSide > 0.0) == (endSide > 0.0);
}

} // namespace

bool KalGeSegment2d::intersectSegments(const KalGeSegment2d& other, int& count, ZyGePoint2d& first,
                                       ZyGePoint2d& second) const
{
    if (isLine() && other.isLine()) {
        const double limit = ZyGeContext::gTol.equalPoint() * ZyGeContext::gTol.equalPoint();
        const auto near = [limit](const ZyGePoint2d& a, const ZyGePoint2d& b) { return (a - b).lengthSqrd() < limit; };
        const ZyGePoint2d start = startPoint();
        const ZyGePoint2d end = endPoint();
        const ZyGePoint2d otherStart = other.startPoint();
        const ZyGePoint2d otherEnd = other.endPoint();
        // Lines with the same ends, in either direction, overlap along their whole length; they
        // are reported as one meeting point, the other's start, and second is left unset.
        // Distances are compared squared, hence the squared limit.
        if ((near(start, otherStart) && near(end, otherEnd)) || (near(start, otherEnd) && near(end, otherStart))) {
            count = 1;
            first = otherStart;
            return true;
        }
    }
    if (m_curve == nullptr || other.m_curve == nullptr) {
        return false;
    }
    return KalGeIntersect::intersectCurves(*m_curve, *other.m_curve, count, first, second);
}

bool KalGeSegment2d::isOn(const ZyGePoint2d& point, const ZyGeTol& tol) const
{
    if (m_curve == nullptr) {
        return false;
    }
    if (!isLine()) {
        return m_curve->isOn(point, tol);
    }
    const ZyGePoint2d start = startPoint();
    const ZyGePoint2d end = endPoint();
    const double widen = tol.equalPoint();
    // The widened box cheaply rejects points that are clearly away, including those beyond the
    // ends.
    if (point.x < std::min(start.x, end.x) - widen || point.x > std::max(start.x, end.x) + widen ||
        point.y < std::min(start.y, end.y) - widen || point.y > std::max(start.y, end.y) + widen) {
        return false;
    }
    // The fraction is taken by distance from the start, not by projection: a point off the line then lands
    // elsewhere on it and fails the comparison.
    const double segmentLength = start.distanceTo(end);
    // For the segment (0,0)-(10,10) and the point (6,8), the distance 10 over the length 14.14
    // gives 0.707, hence (7.07, 7.07), which is not the point. A segment no longer than the
    // tolerance uses 0, which avoids dividing by almost nothing and compares with its start.
    const double fraction =
        segmentLength <= widen ? 0.0 : std::clamp(start.distanceTo(point) / segmentLength, 0.0, 1.0);
    return (start + (end - start) * fraction).isEqualTo(point, ZyGeContext::gTol);
}

// Arcs pass the whole question to their curve and may give two points. A line gives at most one,
// so second is left unset; one shorter than the tolerance has no usable direction and meets
// nothing.
bool KalGeSegment2d::intersectWith(const ZyGeLinearEnt2d& linear, int& count, ZyGePoint2d& first, ZyGePoint2d& second,
                                   const ZyGeTol& tol) const
{
    if (const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(m_curve.get())) {
        return arc->intersectWith(linear, count, first, second, tol);
    }
    if (!isLine() || length() < tol.equalPoint()) {
        return false;
    }
    const auto& line = static_cast<const ZyGeLineSeg2d&>(*m_curve);
    ZyGePoint2d point;
    if (linear.isKindOf(ZyGe::kLineSeg2d)) {
        const auto& otherSegment = static_cast<const ZyGeLineSeg2d&>(linear);
        // Both ways are needed. For (0,0)-(10,0) and (12,-1)-(12,1), the second has an end on each
        // side of the first's line, but both ends of the first lie on one side of the second's, so
        // they do not meet.
        if (strictlyOnOneSide(line, otherSegment, tol.equalPoint()) ||
            strictlyOnOneSide(otherSegment, line, tol.equalPoint()) ||
            !KalGeIntersect::lineLineIntersection(line, otherSegment, point, tol)) {
            return false;
        }
    } else if (!linear.intersectWith(line, point, tol)) {
        return false;
    }
    count = 1;
    first = point;
    return true;
}

bool KalGeSegment2d::isColinearTo(const ZyGeLinearEnt2d& linear, const ZyGeTol& tol) const
{
    if (!isLine()) {
        return false;
    }
    const auto& line = static_cast<const ZyGeLineSeg2d&>(*m_curve);
    if (linear.isKindOf(ZyGe::kLineSeg2d)) {
        const auto& other = static_cast<const ZyGeLineSeg2d&>(linear);
        return Kal::isPointOnLine(startPoint(), other.startPoint(), other.endPoint(), tol.equalPoint()) &&
               Kal::isPointOnLine(endPoint(), other.startPoint(), other.endPoint(), tol.equalPoint());
    }
    return line.isColinearTo(linear, tol);
}

bool KalGeSegment2d::isColinearTo(const KalGeSegment2d& other, const ZyGeTol& tol, bool linesOnly,
                                  bool admitLineAndArc) const
{
    if (isLine() && other.isLine()) {
        return static_cast<const ZyGeLineSeg2d&>(*m_curve).isColinearTo(
            static_cast<const ZyGeLineSeg2d&>(*other.m_curve), tol);
    }
    // Tested before admitLineAndArc, so linesOnly wins when both are set.
    if (linesOnly) {
        return false;
    }
    const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(m_curve.get());
    const ZyGeCircArc2d* otherArc = KalGeCurveOps::asArc(other.m_curve.get());
    if (arc != nullptr && otherArc != nullptr) {
        // Both directions are tested because the three points of a very short arc can lie within
        // the tolerance of a circle of quite another radius, while the longer arc's points do not
        // fit the short one's circle.
        return allOnCircle(threePoints(other), *arc, tol) && allOnCircle(threePoints(*this), *otherArc, tol);
    }
    if (!admitLineAndArc) {
        return false;
    }
    if (arc != nullptr && other.isLine()) {
        // The middle of the line decides, as a chord sags away from its circle. A chord of length
        // 2 on a radius of 50 is about 0.01 off at its middle, so it passes only with a tolerance
        // of about that size or more.
        return allOnCircle(threePoints(other), *arc, tol);
    }
    if (otherArc != nullptr && isLine()) {
        return allOnCircle(threePoints(*this), *otherArc, tol);
    }
    return false;
}
