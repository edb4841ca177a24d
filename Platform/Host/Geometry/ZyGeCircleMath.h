#pragma once

// Private to the library: circle and ellipse arithmetic shared by the 2D and 3D arcs, in the arc's own
// coordinates (centre at the origin, reference direction along x, the arc's sense counter-clockwise).

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ZyGePoint2d.h"

namespace ZyGeCircle {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// An end angle below the start is raised by whole turns.
inline double raisedEndAngle(double startAngle, double endAngle)
{
    if (!(endAngle < startAngle) || !std::isfinite(startAngle) || !std::isfinite(endAngle))
        return endAngle;
    const double turns = std::ceil((startAngle - endAngle) / kTwoPi);
    double raised = endAngle + turns * kTwoPi;
    if (raised < startAngle)
        raised += kTwoPi;
    return raised;
}

// The angle moved by whole turns into [lower, lower + 2 pi).
inline double angleFrom(double angle, double lower)
{
    double result = angle - kTwoPi * std::floor((angle - lower) / kTwoPi);
    if (result >= lower + kTwoPi)
        result -= kTwoPi;
    if (result < lower)
        result = lower;
    return result;
}

// The angle moved by whole turns to within pi of the middle.
inline double angleNear(double angle, double middle)
{
    return angleFrom(angle, middle - std::numbers::pi);
}

// The points where a line (point and direction) meets the circle of the radius about the origin, in order
// along the direction: one when the line passes within the tolerance of tangency.
inline int intersectLine(double radius, const ZyGePoint2d& point, const ZyGeVector2d& direction, double tolerance,
                         ZyGePoint2d (&crossings)[2])
{
    const double directionLength = direction.length();
    if (directionLength == 0.0)
        return 0;
    const ZyGeVector2d unit = direction / directionLength;
    // The foot of the perpendicular from the centre, and its distance.
    const ZyGePoint2d foot = point - unit * point.asVector().dotProduct(unit);
    const double distance = foot.asVector().length();
    if (!(distance <= radius + tolerance))
        return 0;
    if (std::fabs(distance - radius) <= tolerance) {
        crossings[0] = foot;
        return 1;
    }
    const double half = std::sqrt(std::fmax(radius * radius - distance * distance, 0.0));
    crossings[0] = foot - unit * half;
    crossings[1] = foot + unit * half;
    return 2;
}

// The points where the circle of the first radius about the origin meets a second circle. Circles that
// coincide give none; tangency within the tolerance gives one.
inline int intersectCircles(double radius, const ZyGePoint2d& otherCentre, double otherRadius, double tolerance,
                            ZyGePoint2d (&crossings)[2])
{
    const ZyGeVector2d towards = otherCentre.asVector();
    const double distance = towards.length();
    if (distance <= tolerance)
        return 0;
    if (!(distance <= radius + otherRadius + tolerance) || distance < std::fabs(radius - otherRadius) - tolerance)
        return 0;
    const ZyGeVector2d unit = towards / distance;
    // Distance from this centre to the common chord.
    const double along = (distance * distance + radius * radius - otherRadius * otherRadius) / (2.0 * distance);
    const bool tangent = std::fabs(distance - (radius + otherRadius)) <= tolerance ||
                         std::fabs(distance - std::fabs(radius - otherRadius)) <= tolerance;
    if (tangent) {
        crossings[0] = ZyGePoint2d::kOrigin + unit * std::clamp(along, -radius, radius);
        return 1;
    }
    const double half = std::sqrt(std::fmax(radius * radius - along * along, 0.0));
    const ZyGePoint2d chordMiddle = ZyGePoint2d::kOrigin + unit * along;
    crossings[0] = chordMiddle - unit.perpVector() * half;
    crossings[1] = chordMiddle + unit.perpVector() * half;
    return 2;
}

// The extreme coordinates of centre + cos t * a + sin t * b for t from one parameter to the other: the
// ends, and in each axis the angles where the derivative vanishes.
template <class Point, class Vector>
void conicExtents(const Point& centre, const Vector& a, const Vector& b, double fromParam, double toParam,
                  Point& minimum, Point& maximum)
{
    const double low = std::fmin(fromParam, toParam);
    const double high = std::fmax(fromParam, toParam);
    auto at = [&](double t) { return centre + a * std::cos(t) + b * std::sin(t); };
    minimum = maximum = at(low);
    auto include = [&](const Point& p) {
        for (int axis = 0; axis < Point::kDimension; ++axis) {
            minimum[axis] = std::fmin(minimum[axis], p[axis]);
            maximum[axis] = std::fmax(maximum[axis], p[axis]);
        }
    };
    include(at(high));
    for (int axis = 0; axis < Point::kDimension; ++axis) {
        if (a[axis] == 0.0 && b[axis] == 0.0)
            continue;
        const double extreme = std::atan2(b[axis], a[axis]);
        // Every extreme extreme + k pi within the range.
        double t = extreme + std::numbers::pi * std::ceil((low - extreme) / std::numbers::pi);
        for (int guard = 0; t <= high && guard < 8; ++guard, t += std::numbers::pi)
            include(at(t));
    }
}

} // namespace ZyGeCircle
