/*
 * Does the angle arithmetic for a span of a circle in space. Each query builds the frame from the
 * normal, so an angle has meaning only together with the current normal; operations that change
 * the normal must measure the start angle again. Points are turned into parameters by first
 * checking that they lie on the circle and then choosing the turn that fits the span.
 */
#include "ZyDbCircularCurve.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

} // namespace

double ZyDbCircularCurve::normalizedAngle(double angle)
{
    // The remainder keeps the sign of its input, so -pi/2 stays negative and is lifted to 3 pi/2.
    const double reduced = std::fmod(angle, kTwoPi);
    return reduced < 0.0 ? reduced + kTwoPi : reduced;
}

double ZyDbCircularCurve::sweepBetween(double startAngle, double endAngle)
{
    // From 350 to 10 degrees the difference is -340, which becomes a sweep of 20.
    const double sweep = normalizedAngle(endAngle - startAngle);
    return sweep == 0.0 ? kTwoPi : sweep;
}

bool ZyDbCircularCurve::isFullCircle() const
{
    // The comparison has no tolerance: a sweep just short of a full turn is treated as an open
    // arc.
    return sweep >= kTwoPi;
}

// The parameter is not reduced by whole turns. An arc from 350 degrees with a sweep of 20 accepts
// 365 but not 5.
bool ZyDbCircularCurve::isParamOnSpan(double param) const
{
    // The point tolerance is a length along the curve, so dividing by the radius turns it into an
    // angle; a zero radius skips the division.
    const double angleTolerance = radius > 0.0 ? pointTolerance() / radius : pointTolerance();
    return param >= startAngle - angleTolerance && param <= endParam() + angleTolerance;
}

ZyGePoint3d ZyDbCircularCurve::pointAtParam(double param) const
{
    return frame().pointAt(center, radius, param);
}

ZyGeVector3d ZyDbCircularCurve::firstDerivAtParam(double param) const
{
    const ZyDbEntityFrame axes = frame();
    return (axes.yAxis * std::cos(param) - axes.xAxis * std::sin(param)) * radius;
}

ZyGeVector3d ZyDbCircularCurve::secondDerivAtParam(double param) const
{
    const ZyDbEntityFrame axes = frame();
    return (axes.xAxis * std::cos(param) + axes.yAxis * std::sin(param)) * -radius;
}

Hosk::ErrorStatus ZyDbCircularCurve::extendedParamAtPoint(const ZyGePoint3d& point, double& param) const
{
    const ZyDbEntityFrame axes = frame();
    const ZyGeVector3d offset = point - center;
    const double height = offset.dotProduct(axes.normal);
    const double inPlane = (offset - axes.normal * height).length();
    if (std::abs(height) > pointTolerance() || std::abs(inPlane - radius) > pointTolerance())
        return Hosk::eInvalidInput;
    const double relative = axes.angleOf(center, point) - startAngle;
    const double middle = sweep / 2.0;
    // The remainder lies within half a turn of zero, which centres the answer on the span's
    // middle. For a quarter arc from 0, a point at 300 degrees gives 300 - 45 = 255, which wraps
    // to -105, and so the parameter -60.
    param = startAngle + middle + std::remainder(relative - middle, kTwoPi);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularCurve::paramAtPoint(const ZyGePoint3d& point, double& param) const
{
    // The ends are matched by distance first, so a point slightly outside the span still gets the
    // exact end parameter. On a full circle both ends coincide and the start wins.
    if (point.distanceTo(pointAtParam(startAngle)) <= pointTolerance()) {
        param = startAngle;
        return Hosk::eOk;
    }
    if (point.distanceTo(pointAtParam(endParam())) <= pointTolerance()) {
        param = endParam();
        return Hosk::eOk;
    }
    double onCircle = 0.0;
    const Hosk::ErrorStatus status = extendedParamAtPoint(point, onCircle);
    if (status != Hosk::eOk)
        return status;
    if (isFullCircle())
        onCircle = startAngle + normalizedAngle(onCircle - startAngle);
    if (onCircle < startAngle || onCircle > endParam())
        return Hosk::eInvalidInput;
    param = onCircle;
    return Hosk::eOk;
}

ZyGePoint3d ZyDbCircularCurve::closestPointTo(const ZyGePoint3d& point, bool extend) const
{
    const ZyDbEntityFrame axes = frame();
    const ZyGeVector3d offset = point - center;
    // Removing the height above the plane leaves the direction from the centre to the nearest
    // point of the circle.
    const ZyGeVector3d inPlane = offset - axes.normal * offset.dotProduct(axes.normal);
    // Every point of the circle is nearest to its centre; the start answers for all of them.
    if (inPlane.isZeroLength())
        return pointAtParam(startAngle);
    const ZyGePoint3d onCircle = center + inPlane.normal() * radius;
    if (extend || isFullCircle())
        return onCircle;
    double param = 0.0;
    // Used only as a test that the point lies on the span; the parameter is discarded.
    if (paramAtPoint(onCircle, param) == Hosk::eOk)
        return onCircle;
    const ZyGePoint3d start = pointAtParam(startAngle);
    const ZyGePoint3d end = pointAtParam(endParam());
    // With the circle's nearest point off the span, the answer must be an end, and a tie goes to
    // the start.
    return point.distanceTo(start) <= point.distanceTo(end) ? start : end;
}

double ZyDbCircularCurve::area() const
{
    // Sector less triangle: radius 2 and sweep pi give 4 * (pi - 0) / 2 = 2 pi. Beyond half a turn
    // the sine is negative, so the triangle is added instead.
    return radius * radius * (sweep - std::sin(sweep)) / 2.0;
}

void ZyDbCircularCurve::addExtents(ZyDbExtents& extents) const
{
    const ZyDbEntityFrame axes = frame();
    extents.addPoint(pointAtParam(startAngle));
    extents.addPoint(pointAtParam(endParam()));
    // Along each world axis the circle is extreme where its tangent is perpendicular to that axis.
    constexpr int kAxes = 3;
    for (int axis = 0; axis < kAxes; ++axis) {
        // A point's coordinate on this axis varies as x cos t + y sin t, which peaks at this angle
        // and is lowest half a turn away. For an axis square to the plane the choice of angle does
        // not matter.
        const double extreme = std::atan2(axes.yAxis[axis], axes.xAxis[axis]);
        for (const double angle : {extreme, extreme + std::numbers::pi}) {
            // Moves the angle to its first occurrence from the start on, so one comparison with
            // the end is enough even when the span crosses angle 0: with a start of 350 degrees, 0
            // becomes 360.
            const double param = startAngle + normalizedAngle(angle - startAngle);
            if (isFullCircle() || param <= endParam())
                extents.addPoint(pointAtParam(param));
        }
    }
}

ZyDbCurvePiece ZyDbCircularCurve::piece() const
{
    const ZyDbEntityFrame axes = frame();
    return ZyDbCurvePiece::arc(center, axes.normal, axes.xAxis, radius, startAngle, endParam());
}

Hosk::ErrorStatus ZyDbCircularCurve::transformed(const ZyGeMatrix3d& transform, ZyDbCircularCurve& result) const
{
    if (!transform.isUniScaledOrtho())
        return Hosk::eInvalidInput;
    const ZyDbEntityFrame axes = frame();
    ZyGeVector3d xImage = axes.xAxis;
    ZyGeVector3d yImage = axes.yAxis;
    xImage.transformBy(transform);
    yImage.transformBy(transform);
    ZyGePoint3d centerImage = center;
    ZyGePoint3d startImage = pointAtParam(startAngle);
    ZyGePoint3d endImage = pointAtParam(endParam());
    centerImage.transformBy(transform);
    startImage.transformBy(transform);
    endImage.transformBy(transform);
    // In the images of the axes the curve still turns counter-clockwise, so their cross product is the new
    // normal; a mirror turns it over.
    result.center = centerImage;
    // The frame's x axis has unit length, so the length of its image is the scale factor.
    result.radius = radius * xImage.length();
    result.normal = xImage.crossProduct(yImage).normal();
    const ZyDbEntityFrame imageAxes = result.frame();
    // The frame built from the new normal need not have the old x axis's image as its x axis, so
    // angles are measured again from the mapped points.
    result.startAngle = imageAxes.angleOf(centerImage, startImage);
    result.sweep = sweep;
    // A full circle's mapped start and end coincide, and rounding could make the sweep between
    // them almost nothing; its sweep is therefore carried over.
    if (!isFullCircle())
        result.sweep = sweepBetween(result.startAngle, imageAxes.angleOf(centerImage, endImage));
    return Hosk::eOk;
}

ZyDbCircularCurve ZyDbCircularCurve::reversed() const
{
    ZyDbCircularCurve result = *this;
    result.normal = -normal;
    const ZyDbEntityFrame axes = result.frame();
    // The end point is computed in the old frame and its angle read in the turned one. The sweep
    // needs no change, since the same length is run the other way.
    result.startAngle = axes.angleOf(center, pointAtParam(endParam()));
    return result;
}
