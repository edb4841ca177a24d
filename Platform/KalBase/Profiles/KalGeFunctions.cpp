/*
 * Converts, trims, offsets and samples host curves, and holds the small point and parameter tests
 * that go with them. The curve functions branch on line or circular arc, and those that make a new
 * curve return it as an owned pointer, null where the kind is not handled. Carrier data and
 * interval are treated apart: a carrier is copied or built first and the interval set on it, so
 * that parameters keep their meaning. Arc parameters are angles in radians, which is why trimming
 * may shift them by whole turns.
 */
#include "Profiles/KalGeFunctions.h"

#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The share of the interval by which pointNearStart and pointNearEnd lie inside the curve.
constexpr double kNearEndShare = 0.1;
// One full turn; adding it to an arc's parameter names the same point of the circle.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The carrier parameter of the point, continued beyond an arc's ends to the side nearer the point.
double carrierParam(const ZyGeCurve2d& curve, const ZyGePoint2d& point)
{
    return curve.paramOf(point);
}

} // namespace

namespace Kal {

std::unique_ptr<ZyGeCurve2d> get2dCurveFrom3d(const ZyGeCurve3d& curve)
{
    const ZyGeInterval interval = curve.interval();
    if (curve.type() == ZyGe::kLineSeg3d) {
        const auto& line = static_cast<const ZyGeLineSeg3d&>(curve);
        auto flat = std::make_unique<ZyGeLineSeg2d>(point3dTo2d(line.pointOnLine()),
                                                    ZyGeVector2d(line.vector().x, line.vector().y));
        flat->setInterval(interval);
        return flat;
    }
    if (curve.type() == ZyGe::kCircArc3d) {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(curve);
        // Angles run about the normal, so one pointing down makes them run clockwise seen from +Z.
        // Only the sign is used and the radius is taken over as it is, so the result is the plan
        // shape only of an arc lying in a horizontal plane.
        const bool clockwise = arc.normal().z < 0.0;
        auto flat =
            std::make_unique<ZyGeCircArc2d>(point3dTo2d(arc.center()), arc.radius(), arc.startAng(), arc.endAng(),
                                            ZyGeVector2d(arc.refVec().x, arc.refVec().y), clockwise);
        flat->setInterval(interval);
        return flat;
    }
    return nullptr;
}

std::unique_ptr<ZyGeCurve3d> get3dCurveFrom2d(const ZyGeCurve2d& curve)
{
    const ZyGeInterval interval = curve.interval();
    if (KalGeCurveOps::isLine(&curve)) {
        const auto& line = static_cast<const ZyGeLineSeg2d&>(curve);
        auto spatial = std::make_unique<ZyGeLineSeg3d>(point2dTo3d(line.pointOnLine()),
                                                       ZyGeVector3d(line.vector().x, line.vector().y, 0.0));
        spatial->setInterval(interval);
        return spatial;
    }
    if (const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(&curve)) {
        // The turning sense moves into the normal, the reverse of get2dCurveFrom3d, so the angles
        // can be passed on unchanged.
        const ZyGeVector3d normal(0.0, 0.0, arc->isClockWise() ? -1.0 : 1.0);
        auto spatial = std::make_unique<ZyGeCircArc3d>(point2dTo3d(arc->center()), normal,
                                                       ZyGeVector3d(arc->refVec().x, arc->refVec().y, 0.0),
                                                       arc->radius(), arc->startAng(), arc->endAng());
        spatial->setInterval(interval);
        return spatial;
    }
    return nullptr;
}

std::unique_ptr<ZyGeCurve2d> getCurveBetweenParams(const ZyGeCurve2d& curve, double fromParam, double toParam)
{
    const double lower = std::min(fromParam, toParam);
    const double upper = std::max(fromParam, toParam);
    // Written as a negation so that a NaN parameter also gives null. Parameters 0.8 and 0.2 give
    // the span 0.2 to 0.8, which still runs in the curve's own direction.
    if (!(upper > lower)) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve2d> copy(static_cast<ZyGeCurve2d*>(curve.copy().release()));
    copy->setInterval(ZyGeInterval(lower, upper));
    return copy;
}

std::unique_ptr<ZyGeCurve2d> unboundCurveCopy(const ZyGeCurve2d& curve)
{
    if (KalGeCurveOps::isLine(&curve)) {
        const auto& line = static_cast<const ZyGeLineSeg2d&>(curve);
        return std::make_unique<ZyGeLine2d>(line.pointOnLine(), line.vector());
    }
    if (const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(&curve)) {
        auto circle = std::make_unique<ZyGeCircArc2d>(*arc);
        // The circle begins at the arc's start angle, so the arc's parameters stay inside the new
        // interval: an arc from 1 to 2 gives 1 to about 7.28.
        circle->setInterval(ZyGeInterval(arc->startAng(), arc->startAng() + kTwoPi));
        return circle;
    }
    return nullptr;
}

bool setCurveStartPt(ZyGeCurve2d& curve, const ZyGePoint2d& point)
{
    const ZyGeInterval interval = curve.interval();
    double param = carrierParam(curve, point);
    if (KalGeCurveOps::asArc(&curve) != nullptr) {
        // The two loops bring the angle into the turn that ends at the fixed upper bound. For an
        // arc from 0 to 1 and a point at 6, the start becomes about -0.28 and the arc grows
        // backwards. A point exactly at the end gives a full turn, not an empty arc.
        while (param >= interval.upperBound()) {
            param -= kTwoPi;
        }
        while (param < interval.upperBound() - kTwoPi) {
            param += kTwoPi;
        }
    }
    // A line cannot wrap round, so a new start at or beyond its end is refused and the curve stays
    // as it was.
    if (!(param < interval.upperBound())) {
        return false;
    }
    return curve.setInterval(ZyGeInterval(param, interval.upperBound()));
}

bool setCurveEndPt(ZyGeCurve2d& curve, const ZyGePoint2d& point)
{
    const ZyGeInterval interval = curve.interval();
    double param = carrierParam(curve, point);
    if (KalGeCurveOps::asArc(&curve) != nullptr) {
        // The mirror of setCurveStartPt: the angle is brought into the turn that begins after the
        // fixed lower bound. For an arc starting at 1 and a point at 0.5, the end becomes about
        // 6.78.
        while (param <= interval.lowerBound()) {
            param += kTwoPi;
        }
        while (param > interval.lowerBound() + kTwoPi) {
            param -= kTwoPi;
        }
    }
    if (!(param > interval.lowerBound())) {
        return false;
    }
    return curve.setInterval(ZyGeInterval(interval.lowerBound(), param));
}

ZyGePoint2d pointNearStart(const ZyGeCurve2d& curve)
{
    const ZyGeInterval interval = curve.interval();
    // The share is taken of the parameter, not of the length: the interval 2 to 4 gives 2.2 here
    // and 3.8 in pointNearEnd.
    return curve.evalPoint(interval.lowerBound() + kNearEndShare * interval.length());
}

ZyGePoint2d pointNearEnd(const ZyGeCurve2d& curve)
{
    const ZyGeInterval interval = curve.interval();
    return curve.evalPoint(interval.upperBound() - kNearEndShare * interval.length());
}

ZyGePoint3d pointNearStart(const ZyGeCurve3d& curve)
{
    const ZyGeInterval interval = curve.interval();
    return curve.evalPoint(interval.lowerBound() + kNearEndShare * interval.length());
}

ZyGePoint3d pointNearEnd(const ZyGeCurve3d& curve)
{
    const ZyGeInterval interval = curve.interval();
    return curve.evalPoint(interval.upperBound() - kNearEndShare * interval.length());
}

void vectorizeCurve(const ZyGeCurve2d& curve, int count, ZyGePoint2dArray& points)
{
    const ZyGeInterval interval = curve.interval();
    // At least one step is made, so a count of 0 or less still gives both ends and avoids a
    // division by zero.
    const int steps = std::max(count, 1);
    for (int step = 0; step <= steps; ++step) {
        // The last parameter is the upper bound itself, so rounding cannot move the final point
        // off the curve's end. On 0 to 2 a count of 4 gives 0, 0.5, 1, 1.5 and 2.
        const double param =
            step == steps ? interval.upperBound() : interval.lowerBound() + interval.length() * step / steps;
        points.append(curve.evalPoint(param));
    }
}

std::unique_ptr<ZyGeCurve2d> getOffsetCurve(const ZyGeCurve2d& curve, double distance)
{
    if (KalGeCurveOps::isLine(&curve)) {
        const auto& line = static_cast<const ZyGeLineSeg2d&>(curve);
        // Turning the direction a quarter clockwise gives its right side: (1, 0) becomes (0, -1).
        // It is made unit so that distance is a true length.
        ZyGeVector2d right(line.vector().y, -line.vector().x);
        right.normalize();
        auto offset = std::make_unique<ZyGeLineSeg2d>(line);
        offset->translateBy(right * distance);
        return offset;
    }
    if (const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(&curve)) {
        const double radius = arc->radius() + distance;
        // A radius of 5 with a distance of -5 leaves 0 and gives null, as does any larger move
        // inwards.
        if (!(radius > ZyGeContext::gTol.equalPoint())) {
            return nullptr;
        }
        auto offset = std::make_unique<ZyGeCircArc2d>(*arc);
        offset->setRadius(radius);
        return offset;
    }
    return nullptr;
}

ZyGePoint2d midpoint(const KalGeSegment2d& segment)
{
    // A segment without a curve is treated as straight, which also keeps the dereference below
    // from meeting a null pointer.
    if (segment.isLine() || segment.curvePtr() == nullptr) {
        const ZyGePoint2d start = segment.startPoint();
        const ZyGePoint2d end = segment.endPoint();
        return {(start.x + end.x) / 2.0, (start.y + end.y) / 2.0};
    }
    return KalGeCurveOps::midpointByLength(*segment.curvePtr());
}

bool insertParamInOrder(ZyGeDoubleArray& params, double value, double tolerance)
{
    int at = 0;
    // The scan stops at the first entry not below value - tolerance, so only that entry needs the
    // duplicate test; the array must already be ascending. In 0, 0.5, 1 with tolerance 0.01, 0.505
    // stops at 0.5 and is refused, while 0.7 goes in before 1.
    while (at < params.length() && params[at] < value - tolerance) {
        ++at;
    }
    if (at < params.length() && std::abs(params[at] - value) <= tolerance) {
        return false;
    }
    params.insertAt(at, value);
    return true;
}

bool inDoubleArray(const ZyGeDoubleArray& values, double value, double tolerance)
{
    // Each entry may be looked at, so unlike insertParamInOrder this needs no order in the array.
    for (int index = 0; index < values.length(); ++index) {
        if (std::abs(values[index] - value) <= tolerance) {
            return true;
        }
    }
    return false;
}

bool pointLeftOfLine(const ZyGePoint2d& point, const ZyGePoint2d& lineStart, const ZyGePoint2d& lineEnd)
{
    // For the line from (0, 0) to (1, 0) the point (0, 2) gives 2 and is on the left. A point on
    // the line, or a line whose ends coincide, gives 0 and so false; no tolerance is applied.
    return (lineEnd - lineStart).crossProduct(point - lineStart) > 0.0;
}

bool isPointOnLine(const ZyGePoint2d& point, const ZyGePoint2d& lineStart, const ZyGePoint2d& lineEnd, double tolerance)
{
    // The unbounded line: callers ask whether a segment runs along another one's carrier.
    const ZyGeVector2d along = lineEnd - lineStart;
    const double length = along.length();
    // Ends this close give no direction to divide by, so the line is treated as a point.
    if (length <= tolerance) {
        return point.distanceTo(lineStart) <= tolerance;
    }
    // The cross product over the length is the distance from the line. For (0, 0) to (4, 0) and
    // the point (10, 0.5) it is 2 / 4 = 0.5, however far past the end the point lies.
    return std::abs(along.crossProduct(point - lineStart)) / length <= tolerance;
}

bool pointsColinear(const ZyGePoint2d& first, const ZyGePoint2d& second, const ZyGePoint2d& third, double tolerance)
{
    const ZyGeVector2d along = third - first;
    const double length = along.length();
    // When the outer points coincide, some line passes through them and any second point, so the
    // answer is true; it also avoids a division by almost zero.
    if (length <= tolerance) {
        return true;
    }
    // The distance of the middle point from the line through the outer two.
    return std::abs(along.crossProduct(second - first)) / length <= tolerance;
}

double degreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double radiansToDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

ZyGePoint2d point3dTo2d(const ZyGePoint3d& point)
{
    return {point.x, point.y};
}

ZyGePoint3d point2dTo3d(const ZyGePoint2d& point, double z)
{
    return {point.x, point.y, z};
}

ZyGeVector2d vector3dTo2d(const ZyGeVector3d& vector)
{
    return {vector.x, vector.y};
}

ZyGeVector3d vector2dTo3d(const ZyGeVector2d& vector, double z)
{
    return {vector.x, vector.y, z};
}

ZyGePoint2d to2d(const ZyGePoint3d& point)
{
    return point3dTo2d(point);
}

ZyGePoint3d to3d(const ZyGePoint2d& point, double z)
{
    return point2dTo3d(point, z);
}

bool sameArc(const ZyGeCircArc2d& first, const ZyGeCircArc2d& second)
{
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    // Sweeps are compared as end minus start, so arcs from 0 to 1 and from 2 to 3 on one circle
    // count as the same.
    return first.center().isEqualTo(second.center()) && std::abs(first.radius() - second.radius()) <= pointTolerance &&
           first.isClockWise() == second.isClockWise() &&
           std::abs((first.endAng() - first.startAng()) - (second.endAng() - second.startAng())) <=
               ZyGeContext::gTol.equalVector();
}

} // namespace Kal
