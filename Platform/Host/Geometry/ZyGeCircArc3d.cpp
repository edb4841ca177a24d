/*
 * Builds circular arcs in space and computes their tangents, plane crossings, projections and
 * offsets. The setters taking a normal and angles reduce their input to two perpendicular unit
 * axes in the arc's plane, and the normal is not stored but recomputed as their cross product.
 * Projection works on the images of the two scaled axes and picks the kind of result from how they
 * relate, so it may return a point, a segment, a circular arc, an elliptical arc or nothing.
 */
#include "ZyGeCircArc3d.h"

#include <cmath>

#include "ZyGeCircleMath.h"
#include "ZyGeEllipArc3d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGePosition3d.h"

namespace {
// Zero tolerances, for tests and normalisations where only a true zero vector should count as
// zero.
const ZyGeTol kExact(0.0, 0.0);

// A unit reference direction perpendicular to the unit normal: the given vector without its part along the
// normal, or the axes of the normal when nothing is left.
ZyGeVector3d referenceFor(const ZyGeVector3d& unitNormal, const ZyGeVector3d& refVec)
{
    const ZyGeVector3d inPlane = refVec - unitNormal * refVec.dotProduct(unitNormal);
    // The limit scales with the given vector, so the decision depends on its angle to the normal
    // and not on its length. With normal (0, 0, 1), the vector (3, 0, 4) leaves (3, 0, 0), which
    // is returned with its length.
    if (inPlane.length() <= ZyGeTol::kDefaultEqualVector * refVec.length() || inPlane.isZeroLength(kExact))
        return unitNormal.perpVector();
    return inPlane;
}
} // namespace

ZyGeCircArc3d::ZyGeCircArc3d() = default;

ZyGeCircArc3d::ZyGeCircArc3d(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius)
{
    set(center, normal, radius);
}

ZyGeCircArc3d::ZyGeCircArc3d(const ZyGePoint3d& center, const ZyGeVector3d& normal, const ZyGeVector3d& refVec,
                             double radius, double startAngle, double endAngle)
{
    set(center, normal, refVec, radius, startAngle, endAngle);
}

ZyGeCircArc3d::ZyGeCircArc3d(const ZyGePoint3d& start, const ZyGePoint3d& point, const ZyGePoint3d& end)
{
    set(start, point, end);
}

ZyGeCircArc3d& ZyGeCircArc3d::set(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius)
{
    // A zero normal falls back to +Z, because no plane could be derived from it.
    const ZyGeVector3d unitNormal = normal.isZeroLength(kExact) ? ZyGeVector3d::kZAxis : normal.normal(kExact);
    return set(center, unitNormal, unitNormal.perpVector(), radius, 0.0, ZyGeCircle::kTwoPi);
}

ZyGeCircArc3d& ZyGeCircArc3d::set(const ZyGePoint3d& center, const ZyGeVector3d& normal, const ZyGeVector3d& refVec,
                                  double radius, double startAngle, double endAngle)
{
    const ZyGeVector3d unitNormal = normal.isZeroLength(kExact) ? ZyGeVector3d::kZAxis : normal.normal(kExact);
    const ZyGeVector3d reference = referenceFor(unitNormal, refVec);
    const ZyGeVector3d xAxis = reference.normal(kExact);
    // Taking normal x xAxis in this order makes xAxis x yAxis return the same normal, and so fixes
    // the sense in which angles grow.
    setArc(center, radius, reference, unitNormal.crossProduct(xAxis).normal(kExact),
           ZyGeInterval(startAngle, ZyGeCircle::raisedEndAngle(startAngle, endAngle)));
    return *this;
}

ZyGeCircArc3d& ZyGeCircArc3d::set(const ZyGePoint3d& start, const ZyGePoint3d& point, const ZyGePoint3d& end)
{
    ZyGe::ErrorCondition status;
    return set(start, point, end, status);
}

ZyGeCircArc3d& ZyGeCircArc3d::set(const ZyGePoint3d& start, const ZyGePoint3d& point, const ZyGePoint3d& end,
                                  ZyGe::ErrorCondition& status)
{
    status = setThroughPoints(start, point, end, ZyGeContext::gTol) ? ZyGe::kOk : ZyGe::kDegenerateGeometry;
    return *this;
}

ZyGeCircArc3d& ZyGeCircArc3d::setAxes(const ZyGeVector3d& normal, const ZyGeVector3d& refVec)
{
    // Goes through the full setter so that the new axes get the same clean-up as in construction,
    // while centre, radius and angles carry over.
    return set(center(), normal, refVec, radius(), startAng(), endAng());
}

bool ZyGeCircArc3d::tangent(const ZyGePoint3d& point, ZyGeLine3d& line, const ZyGeTol& tol) const
{
    if (!isOn(point, tol))
        return false;
    // At (1, 0, 0) on the unit circle with normal +Z this gives (0, -1, 0), against the direction
    // of travel.
    line.set(point, (point - center()).crossProduct(normal()).normal(kExact));
    return true;
}

bool ZyGeCircArc3d::intersectWith(const ZyGePlane& plane, int& count, ZyGePoint3d& first, ZyGePoint3d& second,
                                  const ZyGeTol& tol) const
{
    count = 0;
    // An arc lying in the plane itself also ends here, with a count of 0 and false.
    if (normal().isParallelTo(plane.normal(), tol))
        return false;
    const double tolerance = ZyGe::pointTolerance(tol, magnitude());
    ZyGePoint3d crossings[2];
    const int crossingCount = crossPlane(plane.normal(), plane.pointOnPlane(), crossings, tolerance);
    for (int index = 0; index < crossingCount; ++index)
        if (isOn(crossings[index], ZyGeTol(tolerance, tol.equalVector())))
            (count++ == 0 ? first : second) = crossings[index];
    return count > 0;
}

bool ZyGeCircArc3d::isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualArc(static_cast<const ZyGeCircArc3d&>(other), tol);
}

ZyGeCircArc3d& ZyGeCircArc3d::transformBy(const ZyGeMatrix3d& m)
{
    transformArc(m);
    return *this;
}

bool ZyGeCircArc3d::isPlanar(ZyGePlane& result, const ZyGeTol&) const
{
    result = plane();
    return true;
}

std::unique_ptr<ZyGeEntity3d> ZyGeCircArc3d::project(const ZyGePlane& target, const ZyGeVector3d& direction,
                                                     const ZyGeTol& tol) const
{
    const ZyGeVector3d targetNormal = target.normal();
    // The direction is normalised so that the product is the sine of its angle to the target
    // plane; a direction running along the plane never reaches it and gives no image.
    if (std::fabs(direction.normal(kExact).dotProduct(targetNormal)) <= tol.equalVector())
        return nullptr;
    const ZyGeMatrix3d projection = ZyGeMatrix3d::projection(target, direction);
    // The image of centre + r (cos t u + sin t v) is centre' + cos t (r u') + sin t (r v'), with u' and v'
    // the images of the axes: a circle when they stay perpendicular and equally long, a segment when they
    // become parallel, an ellipse otherwise.
    ZyGePoint3d imageCentre = center();
    imageCentre.transformBy(projection);
    ZyGeVector3d a = xAxis() * radius();
    ZyGeVector3d b = yAxis() * radius();
    a.transformBy(projection);
    b.transformBy(projection);
    const double tolerance = ZyGe::pointTolerance(tol, magnitude());
    // Divided by the longer length, the cross product is the extent of the shorter image across
    // the longer one, so this compares a real width with the tolerance.
    if (a.crossProduct(b).length() <= tolerance * std::fmax(a.length(), b.length())) {
        // Seen edge-on: the segment between the extreme images of the arc along the image's direction,
        // from its ends and the angles where the image turns back.
        const ZyGeVector3d axis = a.length() >= b.length() ? a : b;
        if (axis.isZeroLength(kExact))
            return std::make_unique<ZyGePosition3d>(imageCentre);
        const ZyGeVector3d unit = axis.normal(kExact);
        double lowest = HUGE_VAL;
        double highest = -HUGE_VAL;
        auto include = [&](double param) {
            const double along = (a * std::cos(param) + b * std::sin(param)).dotProduct(unit);
            lowest = std::fmin(lowest, along);
            highest = std::fmax(highest, along);
        };
        include(startAng());
        include(endAng());
        // The position along the segment is A cos t + B sin t, which turns back at atan2(B, A) and
        // half a turn later. For an arc from 0 to pi with A = 0 and B = 5, both ends give 0, the
        // turn at pi / 2 gives 5, and the one at 3 pi / 2 is outside the interval.
        const double extreme = std::atan2(b.dotProduct(unit), a.dotProduct(unit));
        for (double candidate : {extreme, extreme + std::numbers::pi}) {
            const double param = ZyGeCircle::angleFrom(candidate, startAng());
            if (param <= endAng())
                include(param);
        }
        return std::make_unique<ZyGeLineSeg3d>(imageCentre + unit * lowest, imageCentre + unit * highest);
    }
    if (std::fabs(a.length() - b.length()) <= tolerance && std::fabs(a.dotProduct(b)) <= tolerance * a.length()) {
        auto image = std::make_unique<ZyGeCircArc3d>(*this);
        image->transformBy(projection);
        return image;
    }
    // The interval carries over unchanged because the image uses the same parameter t; a and b
    // need not be perpendicular here.
    return std::make_unique<ZyGeEllipArc3d>(imageCentre, a, b, mInterval);
}

void ZyGeCircArc3d::getTrimmedOffset(double distance, const ZyGeVector3d& planeNormal, CurveList& offsetCurves,
                                     ZyGe::OffsetCrvExtType, const ZyGeTol& tol) const
{
    // Seen from the plane normal, a counter-clockwise arc has its centre to the left of travel.
    const bool counterClockwise = normal().dotProduct(planeNormal) >= 0.0;
    const double newRadius = radius() + (counterClockwise ? -distance : distance);
    // Written as a negated comparison so that a NaN radius is dropped too. A radius of 5 at
    // distance 2 gives 3, or 7 when seen from the other side; at distance 5 nothing is added.
    if (!(newRadius > ZyGe::pointTolerance(tol, magnitude())))
        return;
    auto offset = std::make_unique<ZyGeCircArc3d>(*this);
    offset->setRadius(newRadius);
    offsetCurves.push_back(std::move(offset));
}
