#include "Profiles/KalGeIntersect.h"

#include "ZyGeArrays.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeRay2d.h"

#include <algorithm>
#include <cmath>

namespace {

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
    if (length <= tol.equalPoint()) {
        return false;
    }
    const ZyGeVector2d unit = direction / length;
    // Distances along the first segment and off its line of the second's ends.
    const ZyGeVector2d toStart = second.startPoint() - origin;
    const ZyGeVector2d toEnd = second.endPoint() - origin;
    if (std::abs(unit.crossProduct(toStart)) > tol.equalPoint() ||
        std::abs(unit.crossProduct(toEnd)) > tol.equalPoint()) {
        return false;
    }
    const double low = std::max(0.0, std::min(unit.dotProduct(toStart), unit.dotProduct(toEnd)));
    const double high = std::min(length, std::max(unit.dotProduct(toStart), unit.dotProduct(toEnd)));
    if (low > high + tol.equalPoint()) {
        return false;
    }
    from = origin + unit * low;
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
    if (std::abs(cross) / (firstLength * secondLength) < tol.equalVector()) {
        ZyGePoint2d to;
        return Kal::getOverlapOfTwoLineSeg2d(first, second, point, to, tol);
    }
    // The crossing of the two carrier lines, by the first line's parameter.
    const double along = (second.startPoint() - first.startPoint()).crossProduct(secondDirection) / cross;
    const ZyGePoint2d crossing = first.startPoint() + firstDirection * along;
    if (!inWidenedBox(first, crossing, tol.equalPoint()) || !inWidenedBox(second, crossing, tol.equalPoint())) {
        return false;
    }
    point = crossing;
    return true;
}

} // namespace KalGeIntersect
