/*
 * Solves each pair of lines and circles in closed form, returning zero, one or two points by value
 * and sharing no state beyond the global tolerance. Parallel or degenerate input is turned away
 * before the division it would spoil.
 */
#include "ZyDbCarrierIntersect.h"

#include <algorithm>
#include <cmath>

namespace ZyDbCarrier {

namespace {

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

} // namespace

std::vector<ZyGePoint2d> intersect(const Line& first, const Line& second)
{
    const double denominator = first.direction.crossProduct(second.direction);
    const double scale = first.direction.length() * second.direction.length();
    // Dividing by the lengths leaves the sine of the angle between the lines, so the parallel test
    // does not depend on how long the directions are.
    if (scale == 0.0 || std::abs(denominator) <= ZyGeContext::gTol.equalVector() * scale)
        return {};
    // Lines from (0,0) along (1,0) and from (3,-1) along (0,2) give 6 / 2 = 3, hence the point
    // (3,0).
    const double along = (second.point - first.point).crossProduct(second.direction) / denominator;
    return {first.point + first.direction * along};
}

std::vector<ZyGePoint2d> intersect(const Line& line, const Circle& circle)
{
    if (line.direction.isZeroLength())
        return {};
    const ZyGeVector2d direction = line.direction.normal();
    const double along = (circle.center - line.point).dotProduct(direction);
    const ZyGePoint2d foot = line.point + direction * along;
    const double footDistance = foot.distanceTo(circle.center);
    if (footDistance > circle.radius + pointTolerance())
        return {};
    // Past this test the foot lies strictly inside the circle, so the root below has a positive
    // argument: radius 5 and foot distance 3 give a half chord of 4.
    if (footDistance >= circle.radius - pointTolerance())
        return {foot};
    const double halfChord = std::sqrt(circle.radius * circle.radius - footDistance * footDistance);
    return {foot - direction * halfChord, foot + direction * halfChord};
}

std::vector<ZyGePoint2d> intersect(const Circle& first, const Circle& second)
{
    const ZyGeVector2d between = second.center - first.center;
    const double distance = between.length();
    if (distance <= pointTolerance())
        return {};
    if (distance > first.radius + second.radius + pointTolerance() ||
        distance < std::abs(first.radius - second.radius) - pointTolerance())
        return {};
    const double along =
        (distance * distance + first.radius * first.radius - second.radius * second.radius) / (2.0 * distance);
    const ZyGeVector2d unit = between / distance;
    const ZyGePoint2d base = first.center + unit * along;
    // Circles just out of reach but within tolerance make the difference slightly negative; the
    // clamp keeps the root from yielding NaN.
    const double height = std::sqrt(std::max(first.radius * first.radius - along * along, 0.0));
    // Touching circles, from outside or inside, meet at one point.
    if (height <= pointTolerance())
        return {base};
    return {base + unit.perpVector() * height, base - unit.perpVector() * height};
}

} // namespace ZyDbCarrier
