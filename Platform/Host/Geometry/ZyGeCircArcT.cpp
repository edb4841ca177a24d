/*
 * Implements a circular arc once for the plane and once for space, as a centre, a radius, two unit
 * axes and an interval of angles. Most queries take a point into the arc's own two coordinates
 * with localOf(), work there with the circle arithmetic in ZyGeCircle, and return through
 * worldOf() or evalPoint(). Intersections first collect candidates on the unbounded carrier
 * circle, then filter them through isOn(), which applies the interval. Everything rests on the two
 * axes staying unit length and perpendicular, so the methods that turn the arc replace both
 * together.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCircleMath.h"
#include "ZyGeLinearEnt2d.h"
#include "ZyGeLinearEnt3d.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
const ZyGeTol kExact(0.0, 0.0);

// The second axis of a circle through three points, in their sense of travel.
ZyGeVector2d secondAxisThrough(const ZyGeVector2d& xAxis, const ZyGePoint2d& start, const ZyGePoint2d& middle,
                               const ZyGePoint2d& end)
{
    // Two successive steps that turn right have a negative cross product. For (1,0), (0,1), (-1,0)
    // the steps are (-1,1) and (-1,-1), their product is 2, and the travel is counter-clockwise.
    const bool clockwise = (middle - start).crossProduct(end - middle) < 0.0;
    return clockwise ? -xAxis.perpVector() : xAxis.perpVector();
}

ZyGeVector3d secondAxisThrough(const ZyGeVector3d& xAxis, const ZyGePoint3d& start, const ZyGePoint3d& middle,
                               const ZyGePoint3d& end)
{
    // The normal is built from the direction of travel, so the arc runs counter-clockwise about it
    // and space needs no separate clockwise case.
    const ZyGeVector3d normal = (middle - start).crossProduct(end - middle).normal(kExact);
    return normal.crossProduct(xAxis).normal(kExact);
}

// The centre of the circle through three points, relative to the first, for better rounding far from the
// origin. In space the points span their own plane.
ZyGeVector2d circumcentreOffset(const ZyGeVector2d& a, const ZyGeVector2d& b)
{
    // Zero for collinear points, which setThroughPoints() has to reject before calling. With a =
    // (1,1) and b = (2,0) the denominator is -4 and the offset comes out as (1,0).
    const double denominator = 2.0 * a.crossProduct(b);
    const double aSquared = a.lengthSqrd();
    const double bSquared = b.lengthSqrd();
    return ZyGeVector2d{(b.y * aSquared - a.y * bSquared) / denominator,
                        (a.x * bSquared - b.x * aSquared) / denominator};
}

ZyGeVector3d circumcentreOffset(const ZyGeVector3d& a, const ZyGeVector3d& b)
{
    // The normal occurs twice in each product, in numerator and denominator alike, so neither its
    // length nor its direction affects the result.
    const ZyGeVector3d normal = a.crossProduct(b);
    const double denominator = 2.0 * normal.lengthSqrd();
    return (b.crossProduct(normal) * a.lengthSqrd() + normal.crossProduct(a) * b.lengthSqrd()) / denominator;
}

} // namespace

// Starts as a full circle of radius 1. The bounds are 0 and the same kTwoPi that isFullCircle()
// compares with, so the exact test there succeeds.
template <class S, class Base>
ZyGeCircArcT<S, Base>::ZyGeCircArcT() : mInterval(0.0, kTwoPi)
{
    mRefVec[0] = 1.0;
    mXAxis[0] = 1.0;
    mYAxis[1] = 1.0;
}

template <class S, class Base>
void ZyGeCircArcT<S, Base>::setArc(const Point& center, double radius, const Vector& refVec, const Vector& secondAxis,
                                   const ZyGeInterval& interval)
{
    // The radius is taken as given, not from the length of refVec. Only the first axis is
    // normalised here; the second is stored unchanged, so the caller answers for its length and
    // direction.
    mCenter = center;
    mRadius = radius;
    mRefVec = refVec;
    mXAxis = refVec.normal(kExact);
    mYAxis = secondAxis;
    mInterval = interval;
}

template <class S, class Base>
bool ZyGeCircArcT<S, Base>::isFullCircle() const
{
    // The comparison has no tolerance: a sweep just under 2 pi is an open arc with two ends.
    // Boundedness is tested first because the difference of the bounds means nothing without it.
    return mInterval.isBounded() && mInterval.upperBound() - mInterval.lowerBound() >= kTwoPi;
}

template <class S, class Base>
typename S::CircArc& ZyGeCircArcT<S, Base>::setCenter(const Point& center)
{
    mCenter = center;
    // The cast requires that S::CircArc derives from this template and that the object really is
    // one; it lets calls be chained on the concrete type.
    return static_cast<CircArc&>(*this);
}

template <class S, class Base>
typename S::CircArc& ZyGeCircArcT<S, Base>::setRadius(double radius)
{
    // The reference vector is not rescaled, so its length and the radius may differ from here on.
    mRadius = radius;
    return static_cast<CircArc&>(*this);
}

template <class S, class Base>
typename S::CircArc& ZyGeCircArcT<S, Base>::setAngles(double startAngle, double endAngle)
{
    // From 3 pi / 2 to pi / 2 the end is raised by one turn to 5 pi / 2, a sweep of pi. Equal
    // angles stay equal and give a zero sweep, not a full circle. The interval's own tolerance is
    // carried over.
    mInterval = ZyGeInterval(startAngle, ZyGeCircle::raisedEndAngle(startAngle, endAngle), mInterval.tolerance());
    return static_cast<CircArc&>(*this);
}

template <class S, class Base>
bool ZyGeCircArcT<S, Base>::setInterval(const ZyGeInterval& interval)
{
    // Stored as given, without the raising that setAngles() does, and unbounded intervals are
    // accepted too.
    mInterval = interval;
    return true;
}

template <class S, class Base>
typename S::Point ZyGeCircArcT<S, Base>::evalPoint(double param) const
{
    // The parameter is the angle itself and is not clamped to the interval, so callers can
    // evaluate anywhere on the carrier circle.
    return mCenter + (mXAxis * std::cos(param) + mYAxis * std::sin(param)) * mRadius;
}

template <class S, class Base>
typename S::Point ZyGeCircArcT<S, Base>::evalPoint(double param, int derivativeCount, VectorArray& derivatives) const
{
    const double c = std::cos(param);
    const double s = std::sin(param);
    // Derivatives are appended behind whatever the array already holds, first before second. A
    // count above 2 still adds just these two.
    if (derivativeCount >= 1)
        derivatives.append((mYAxis * c - mXAxis * s) * mRadius);
    // The second derivative points to the centre.
    if (derivativeCount >= 2)
        derivatives.append((mXAxis * c + mYAxis * s) * -mRadius);
    return mCenter + (mXAxis * c + mYAxis * s) * mRadius;
}

template <class S, class Base>
ZyGePoint2d ZyGeCircArcT<S, Base>::localOf(const Point& point) const
{
    // In space the part of the offset along the normal is lost, which projects the point onto the
    // arc's plane. A caller that cares about the height must test it separately, as isOn() does.
    const Vector offset = point - mCenter;
    return {offset.dotProduct(mXAxis), offset.dotProduct(mYAxis)};
}

template <class S, class Base>
typename S::Point ZyGeCircArcT<S, Base>::worldOf(const ZyGePoint2d& local) const
{
    // Undoes localOf() only for points in the arc's plane.
    return mCenter + mXAxis * local.x + mYAxis * local.y;
}

template <class S, class Base>
double ZyGeCircArcT<S, Base>::magnitude() const
{
    // A measure of how large coordinates on the circle can get, used to scale point tolerances far
    // from the origin.
    return ZyGe::largestCoordinate(mCenter) + std::fabs(mRadius);
}

template <class S, class Base>
double ZyGeCircArcT<S, Base>::paramOf(const Point& point, const ZyGeTol& tol) const
{
    const double tolerance = ZyGe::pointTolerance(tol, magnitude());
    // The ends are compared as points first, so that rounding in the arc tangent cannot return a
    // value slightly off a bound. On a full circle both ends coincide, and this order gives the
    // lower bound.
    if (mInterval.isBoundedBelow() && point.isEqualTo(startPoint(), ZyGeTol(tolerance, tol.equalVector())))
        return mInterval.lowerBound();
    if (mInterval.isBoundedAbove() && point.isEqualTo(endPoint(), ZyGeTol(tolerance, tol.equalVector())))
        return mInterval.upperBound();
    const ZyGePoint2d local = localOf(point);
    const double lower = mInterval.isBoundedBelow() ? mInterval.lowerBound() : 0.0;
    // The centre has no direction, so it gets the start of the interval, or 0 when there is none.
    if (local.x == 0.0 && local.y == 0.0)
        return lower;
    const double angle = std::atan2(local.y, local.x);
    if (!mInterval.isBounded() || isFullCircle())
        return ZyGeCircle::angleFrom(angle, lower);
    // The arc tangent lies within pi of 0, while the interval may lie elsewhere. On [3 pi / 2, 5
    // pi / 2] a point at angle 0 is moved to 2 pi, the middle. Points off the arc get a parameter
    // outside the bounds.
    return ZyGeCircle::angleNear(angle, mInterval.element());
}

template <class S, class Base>
double ZyGeCircArcT<S, Base>::length(double fromParam, double toParam, double) const
{
    return std::fabs(toParam - fromParam) * std::fabs(mRadius);
}

template <class S, class Base>
double ZyGeCircArcT<S, Base>::paramAtLength(double datumParam, double distance, bool positiveDirection, double) const
{
    // Without a radius no distance can be travelled, and the division below would fail.
    if (mRadius == 0.0)
        return datumParam;
    // On a radius of 2 a distance of 3 moves the parameter by 1.5. The result is not held within
    // the interval.
    return datumParam + (positiveDirection ? distance : -distance) / std::fabs(mRadius);
}

template <class S, class Base>
bool ZyGeCircArcT<S, Base>::isAngleOnArc(double angle, double tolerance) const
{
    // An interval open at either end runs round the circle without limit, so it covers every angle
    // just as a full circle does.
    if (!mInterval.isBounded() || isFullCircle())
        return true;
    const double param = ZyGeCircle::angleNear(angle, mInterval.element());
    if (param >= mInterval.lowerBound() && param <= mInterval.upperBound())
        return true;
    // Beyond an end by no more than the tolerance, measured along the circle.
    const double beyond =
        param < mInterval.lowerBound() ? mInterval.lowerBound() - param : param - mInterval.upperBound();
    // The angle is turned into a distance before it meets the tolerance: 0.001 beyond an end on a
    // radius of 10 counts as 0.01.
    return beyond * std::fabs(mRadius) <= tolerance;
}

template <class S, class Base>
bool ZyGeCircArcT<S, Base>::isOn(const Point& point, const ZyGeTol& tol) const
{
    const double tolerance = ZyGe::pointTolerance(tol, std::fmax(magnitude(), ZyGe::largestCoordinate(point)));
    const Vector offset = point - mCenter;
    // The branch has to be resolved at compile time, since in the plane a cross product is a
    // number and not a vector. The axes are unit and perpendicular, so the dot product below is
    // the true distance from the plane.
    if constexpr (S::kDimension == 3) {
        const Vector normal = mXAxis.crossProduct(mYAxis);
        if (std::fabs(offset.dotProduct(normal)) > tolerance)
            return false;
    }
    const ZyGePoint2d local = localOf(point);
    // Written as a negated comparison so that a NaN distance is rejected instead of passing.
    if (!(std::fabs(std::hypot(local.x, local.y) - std::fabs(mRadius)) <= tolerance))
        return false;
    // Straight distance to an end decides before the angle does, because the angle says little
    // when the radius is about as small as the tolerance.
    if (mInterval.isBoundedBelow() && point.distanceTo(startPoint()) <= tolerance)
        return true;
    if (mInterval.isBoundedAbove() && point.distanceTo(endPoint()) <= tolerance)
        return true;
    return isAngleOnArc(std::atan2(local.y, local.x), tolerance);
}

template <class S, class Base>
typename S::Curve& ZyGeCircArcT<S, Base>::reverseParam()
{
    // The point at the new t is the old point at lower + upper - t: the new reference direction is the old
    // direction at lower + upper, and the sense flips.
    const double sum = mInterval.isBounded() ? mInterval.lowerBound() + mInterval.upperBound() : 0.0;
    // For [0, pi / 2] the sum is pi / 2, so the new first axis is the old second one and the new
    // second axis the old first. Parameter 0 then gives the old end point.
    const double c = std::cos(sum);
    const double s = std::sin(sum);
    // Both new axes need both old ones, so they are computed before either member is overwritten.
    // In space the flip also reverses the normal.
    const Vector newXAxis = mXAxis * c + mYAxis * s;
    const Vector newYAxis = mXAxis * s - mYAxis * c;
    // The reference vector turns with the first axis but keeps its given length.
    mRefVec = newXAxis * mRefVec.length();
    mXAxis = newXAxis;
    mYAxis = newYAxis;
    return *this;
}

template <class S, class Base>
typename S::Point ZyGeCircArcT<S, Base>::closestPointTo(const Point& point, const ZyGeTol& tol) const
{
    const ZyGePoint2d local = localOf(point);
    // Every point of the circle is equally far from its centre, so the start is chosen to give a
    // definite answer.
    if (local.x == 0.0 && local.y == 0.0)
        return mInterval.isBoundedBelow() ? startPoint() : evalPoint(0.0);
    const double tolerance = ZyGe::pointTolerance(tol, magnitude());
    const double angle = std::atan2(local.y, local.x);
    if (isAngleOnArc(angle, tolerance)) {
        double param = angle;
        if (isFullCircle())
            param = ZyGeCircle::angleFrom(angle, mInterval.lowerBound());
        else if (mInterval.isBounded())
            param = ZyGeCircle::angleNear(angle, mInterval.element());
        // isAngleOnArc() also accepts angles slightly beyond an end; clamping brings those back to
        // the bound, so the result does not leave the arc.
        const double clamped =
            mInterval.isBounded() ? std::clamp(param, mInterval.lowerBound(), mInterval.upperBound()) : param;
        return evalPoint(clamped);
    }
    // Reached only for a bounded open arc, since isAngleOnArc() accepts every angle otherwise.
    // Both ends therefore exist, and a tie goes to the start.
    const Point start = startPoint();
    const Point end = endPoint();
    return point.distanceTo(start) <= point.distanceTo(end) ? start : end;
}

template <class S, class Base>
void ZyGeCircArcT<S, Base>::getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const
{
    // Scaling the axes by the radius puts the circle in the form centre + cos t * a + sin t * b.
    // The two parameters may come in either order.
    ZyGeCircle::conicExtents(mCenter, mXAxis * mRadius, mYAxis * mRadius, fromParam, toParam, minimum, maximum);
}

template <class S, class Base>
void ZyGeCircArcT<S, Base>::getSamplePoints(double fromParam, double toParam, double deviation, PointArray& points,
                                            ZyGeDoubleArray& params) const
{
    const double sweep = std::fabs(toParam - fromParam);
    // With an infinite or NaN range or deviation no span count can be computed, so a single point
    // is given.
    if (!std::isfinite(sweep) || !std::isfinite(deviation)) {
        points.append(evalPoint(fromParam));
        params.append(fromParam);
        return;
    }
    const double radius = std::fabs(mRadius);
    int spans = 1;
    if (deviation > 0.0 && deviation < radius && sweep > 0.0) {
        // A chord over the angle a strays radius * (1 - cos(a / 2)) from the arc.
        const double widest = 2.0 * std::acos(1.0 - deviation / radius);
        // With a deviation of half the radius a span may cover 2 pi / 3, so a full circle takes 3
        // spans; the 1e-9 keeps rounding from making it 4. Clamping comes before the cast because
        // a tiny deviation can make the quotient infinite, which does not fit an int.
        spans = static_cast<int>(std::clamp(std::ceil(sweep / widest - 1e-9), 1.0, static_cast<double>(kMaximumSpans)));
    } else if (deviation <= 0.0 && sweep > 0.0) {
        spans = kMaximumSpansWithoutDeviation;
    }
    for (int index = 0; index <= spans; ++index) {
        // The last parameter is toParam itself, not a rounded sum, so neighbouring samples that
        // share a bound meet exactly. A range that runs downwards works as well.
        const double param = index == spans ? toParam : fromParam + (toParam - fromParam) * index / spans;
        points.append(evalPoint(param));
        params.append(param);
    }
}

template <class S, class Base>
bool ZyGeCircArcT<S, Base>::setThroughPoints(const Point& start, const Point& middle, const Point& end,
                                             const ZyGeTol& tol)
{
    const double scale = std::fmax(ZyGe::largestCoordinate(start),
                                   std::fmax(ZyGe::largestCoordinate(middle), ZyGe::largestCoordinate(end)));
    const double tolerance = ZyGe::pointTolerance(tol, scale);
    const Vector chord = end - start;
    const Vector toMiddle = middle - start;
    // All three pairs must differ, so a closed loop whose end returns to its start is refused. The
    // arc's members are untouched until both tests have passed.
    if (chord.length() <= tolerance || toMiddle.length() <= tolerance || (end - middle).length() <= tolerance)
        return false;
    // Collinear when the middle point lies within the tolerance of the chord's line.
    const double along = toMiddle.dotProduct(chord) / chord.lengthSqrd();
    if ((toMiddle - chord * along).length() <= tolerance)
        return false;
    const Vector centreOffset = circumcentreOffset(toMiddle, chord);
    const Point centre = start + centreOffset;
    const Vector refVec = start - centre;
    const Vector xAxis = refVec.normal(kExact);
    const Vector yAxis = secondAxisThrough(xAxis, start, middle, end);
    // localOf() below reads the centre and axes, so they must be set before the sweep can be
    // measured. The empty interval only holds the place until then.
    setArc(centre, refVec.length(), refVec, yAxis, ZyGeInterval(0.0, 0.0));
    const ZyGePoint2d endLocal = localOf(end);
    // The second axis follows the sense of travel, so the sweep has to be positive to pass through
    // the middle point. An end at -pi / 2 becomes a sweep of 3 pi / 2.
    double sweep = std::atan2(endLocal.y, endLocal.x);
    if (sweep <= 0.0)
        sweep += kTwoPi;
    mInterval.set(0.0, sweep);
    return true;
}

template <class S, class Base>
void ZyGeCircArcT<S, Base>::transformArc(const Matrix& m)
{
    // An unbounded arc also goes this way, because it has no start, middle and end to refit
    // through.
    if (m.isUniScaledOrtho(ZyGeTol(ZyGeTol::kDefaultEqualPoint, ZyGeTol::kDefaultEqualVector)) ||
        !mInterval.isBounded()) {
        // A conformal map carries the circle onto a circle with the same parameters; a mirror reverses the
        // second axis relative to the first, which flips the sense.
        Vector xAxis = mXAxis;
        Vector yAxis = mYAxis;
        xAxis.transformBy(m);
        yAxis.transformBy(m);
        // The length of a transformed unit axis is the scale of the map, so it must be read before
        // the axes are normalised again.
        const double factor = xAxis.length();
        mCenter.transformBy(m);
        mRefVec.transformBy(m);
        mRadius *= factor;
        mXAxis = xAxis.normal(kExact);
        mYAxis = yAxis.normal(kExact);
        return;
    }
    // Any other map: refit through the images of start, middle and end (a full circle through points a
    // third of the way round), and keep what is left when they fall on a line.
    const bool full = isFullCircle();
    // The ends of a full circle coincide and setThroughPoints() would refuse them, so the points
    // are taken at 0, 2 pi / 3 and 4 pi / 3 past the lower bound.
    const double lower = mInterval.lowerBound();
    const double sweep = mInterval.upperBound() - lower;
    Point first = evalPoint(lower);
    Point second = evalPoint(lower + sweep / (full ? 3.0 : 2.0));
    Point third = full ? evalPoint(lower + 2.0 * sweep / 3.0) : evalPoint(lower + sweep);
    first.transformBy(m);
    second.transformBy(m);
    third.transformBy(m);
    // A successful refit replaces the interval by one starting at 0. For a full circle its sweep
    // reaches only the third point, so the whole turn is restored afterwards.
    if (setThroughPoints(first, second, third, ZyGeContext::gTol)) {
        if (full)
            mInterval.set(0.0, kTwoPi);
        return;
    }
    mCenter.transformBy(m);
    mRefVec.transformBy(m);
    mRadius *= m.scale();
}

template <class S, class Base>
bool ZyGeCircArcT<S, Base>::isEqualArc(const ZyGeCircArcT& other, const ZyGeTol& tol) const
{
    // Compares the parametrisation and not just the points covered. An arc over [0, pi] and one
    // over [pi / 2, 3 pi / 2] whose axes are turned back a quarter trace the same points but are
    // not equal.
    return mInterval == other.mInterval && mCenter.isEqualTo(other.mCenter, tol) &&
           std::fabs(mRadius - other.mRadius) <= tol.equalPoint() && mXAxis.isEqualTo(other.mXAxis, tol) &&
           mYAxis.isEqualTo(other.mYAxis, tol);
}

template <class S, class Base>
bool ZyGeCircArcT<S, Base>::intersectWith(const LinearEnt& linear, int& count, Point& first, Point& second,
                                          const ZyGeTol& tol) const
{
    // The count tells how many of the two output points are valid; those not found are left
    // unwritten.
    count = 0;
    Point found[2];
    int candidates = 0;
    const double tolerance = ZyGe::pointTolerance(tol, std::fmax(magnitude(), linear.magnitude()));
    const Vector direction = linear.vector();
    if (direction.lengthSqrd() == 0.0) {
        // A zero-length entity meets the arc where it lies on it.
        const Point point = linear.pointOnLine();
        if (isOn(point, ZyGeTol(tolerance, tol.equalVector()))) {
            first = point;
            count = 1;
        }
        return count > 0;
    }
    if constexpr (S::kDimension == 3) {
        const Vector normal = mXAxis.crossProduct(mYAxis);
        const double across = direction.normal(kExact).dotProduct(normal);
        if (std::fabs(across) > tol.equalVector()) {
            // The carrier pierces the arc's plane at one point, which must lie on the arc.
            const double param = -(linear.pointOnLine() - mCenter).dotProduct(normal) / direction.dotProduct(normal);
            // The division is sound because the branch requires a component across the plane
            // larger than the vector tolerance.
            found[candidates++] = linear.evalPoint(param);
        } else if (std::fabs((linear.pointOnLine() - mCenter).dotProduct(normal)) > tolerance) {
            return false;
        }
    }
    // No candidate so far means the line lies in the arc's plane, always so in 2D, and the problem
    // reduces to a line and a circle about the origin.
    if (candidates == 0) {
        const ZyGePoint2d localPoint = localOf(linear.pointOnLine());
        const ZyGeVector2d localDirection(direction.dotProduct(mXAxis), direction.dotProduct(mYAxis));
        ZyGePoint2d crossings[2];
        const int crossingCount =
            ZyGeCircle::intersectLine(std::fabs(mRadius), localPoint, localDirection, tolerance, crossings);
        for (int index = 0; index < crossingCount; ++index)
            found[candidates++] = worldOf(crossings[index]);
    }
    // The candidates come from the full circle and the unbounded line. Each must now pass the
    // bounds of both entities, and skipping failures keeps the order along the line.
    const ZyGeTol raised(tolerance, tol.equalVector());
    for (int index = 0; index < candidates; ++index) {
        const Point& point = found[index];
        if (!isOn(point, raised) || !(linear.closestPointTo(point).distanceTo(point) <= tolerance))
            continue;
        (count == 0 ? first : second) = point;
        ++count;
    }
    return count > 0;
}

template <class S, class Base>
bool ZyGeCircArcT<S, Base>::intersectWith(const CircArc& other, int& count, Point& first, Point& second,
                                          const ZyGeTol& tol) const
{
    count = 0;
    const double tolerance = ZyGe::pointTolerance(tol, std::fmax(magnitude(), other.magnitude()));
    const ZyGeTol raised(tolerance, tol.equalVector());
    Point found[2];
    int candidates = 0;
    if constexpr (S::kDimension == 3) {
        const Vector normal = mXAxis.crossProduct(mYAxis);
        const Vector otherNormal = other.mXAxis.crossProduct(other.mYAxis);
        if (!normal.isParallelTo(otherNormal, tol)) {
            // Different planes: where this circle crosses the other's plane.
            Point crossings[2];
            // These points lie on this circle and in the other's plane, but not necessarily on the
            // other circle; the isOn() tests at the end settle that.
            const int crossingCount = crossPlane(otherNormal, other.mCenter, crossings, tolerance);
            for (int index = 0; index < crossingCount; ++index)
                found[candidates++] = crossings[index];
        } else if (std::fabs((other.mCenter - mCenter).dotProduct(normal)) > tolerance) {
            return false;
        } else {
            // Marks arcs in one plane that still have to be intersected there, as distinct from 0,
            // which means that the planes differ and no crossing was found.
            candidates = -1;
        }
    } else {
        candidates = -1;
    }
    if (candidates < 0) {
        candidates = 0;
        const ZyGePoint2d otherCentre = localOf(other.mCenter);
        ZyGePoint2d crossings[2];
        // Only the other circle's centre and radius matter here, not its sense. Two circles of
        // radius 5 with centres 6 apart meet 3 along the line of centres and 4 to either side.
        const int crossingCount = ZyGeCircle::intersectCircles(std::fabs(mRadius), otherCentre,
                                                               std::fabs(other.mRadius), tolerance, crossings);
        for (int index = 0; index < crossingCount; ++index)
            found[candidates++] = worldOf(crossings[index]);
    }
    // In order along this arc.
    if (candidates == 2 && paramOf(found[1], raised) < paramOf(found[0], raised))
        std::swap(found[0], found[1]);
    // Sorting came before this filter, so the points that survive are still in order along this
    // arc.
    for (int index = 0; index < candidates; ++index) {
        if (!isOn(found[index], raised) || !other.isOn(found[index], raised))
            continue;
        (count == 0 ? first : second) = found[index];
        ++count;
    }
    return count > 0;
}

template <class S, class Base>
int ZyGeCircArcT<S, Base>::crossPlane(const Vector& planeNormal, const Point& planePoint, Point (&crossings)[2],
                                      double tolerance) const
{
    // Points centre + x u + y v of the plane satisfy a x + b y + d = 0: a line in the arc's own coordinates.
    const Vector unitNormal = planeNormal.normal(kExact);
    // The plane's normal is made unit, so d is the signed distance of the centre from the plane,
    // and a and b both vanish only when the two planes are parallel.
    const double a = unitNormal.dotProduct(mXAxis);
    const double b = unitNormal.dotProduct(mYAxis);
    const double d = unitNormal.dotProduct(mCenter - planePoint);
    const double lengthSquared = a * a + b * b;
    if (lengthSquared == 0.0)
        return 0;
    // The point of the line nearest the centre. With a = 1, b = 0, d = -3 it is (3,0), the line
    // runs along (0,1), and a radius of 5 gives crossings at (3,-4) and (3,4).
    const ZyGePoint2d foot(-a * d / lengthSquared, -b * d / lengthSquared);
    const ZyGeVector2d along(-b, a);
    ZyGePoint2d local[2];
    const int count = ZyGeCircle::intersectLine(std::fabs(mRadius), foot, along, tolerance, local);
    for (int index = 0; index < count; ++index)
        crossings[index] = worldOf(local[index]);
    return count;
}

// The bodies are in this source and not in the header, so these two instantiations are what other
// units link against. Every method here must compile for both spaces, even one such as
// crossPlane() that is called only in space.
template class ZyGeCircArcT<ZyGeSpace2d, ZyGeCurve2d>;
template class ZyGeCircArcT<ZyGeSpace3d, ZyGeCurve3d>;
