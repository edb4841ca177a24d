/*
 * Evaluates, searches, reverses and maps elliptical arcs for both the plane and space. The
 * interval holds curve parameters, while the trigonometry needs angles from the major axis, so
 * mPhase is subtracted on the way in and added on the way out. An affine map is applied to the
 * centre and the two scaled semi-axes, and setConjugate then finds the new principal axes and
 * moves the phase, leaving the interval as it was. paramOf goes from point to parameter by a
 * numerical search over evalPoint.
 */
#include <algorithm>
#include <cmath>

#include "ZyGeCircleMath.h"
#include "ZyGeEllipArc2d.h"
#include "ZyGeEllipArc3d.h"

namespace {
const ZyGeTol kExact(0.0, 0.0);
// Samples around the whole ellipse by which the nearest angle is first bracketed.
constexpr int kNearestSamples = 72;
// Each pass keeps about 0.618 of the bracket, so a hundred passes shrink the initial ten degrees
// below the spacing of doubles.
constexpr int kRefineIterations = 100;
} // namespace

template <class S, class Base>
ZyGeEllipArcT<S, Base>::ZyGeEllipArcT() : mInterval(0.0, ZyGeCircle::kTwoPi)
{
    // Setting coordinates by index lets one constructor serve two and three dimensions.
    mMajorAxis[0] = 1.0;
    mMinorAxis[1] = 1.0;
}

template <class S, class Base>
void ZyGeEllipArcT<S, Base>::setConjugate(const Point& center, const Vector& a, const Vector& b, double phase,
                                          const ZyGeInterval& interval)
{
    // A cos s + B sin s is longest at tan 2 s0 = 2 A.B / (|A|^2 - |B|^2); there the principal axes are
    // U = A cos s0 + B sin s0 and V = -A sin s0 + B cos s0, and s = s' + s0.
    const double shift = 0.5 * std::atan2(2.0 * a.dotProduct(b), a.lengthSqrd() - b.lengthSqrd());
    // For a = (1,0) and b = (0,2) the shift is atan2(0,-3) / 2 = pi/2, giving major (0,2) and
    // minor (-1,0). With phase pi/2 the parameter 0 then means angle -pi/2, which is minus the
    // minor semi-axis, (1,0): still a.
    const Vector major = a * std::cos(shift) + b * std::sin(shift);
    const Vector minor = b * std::cos(shift) - a * std::sin(shift);
    mCenter = center;
    mMajorRadius = major.length();
    mMinorRadius = minor.length();
    mMajorAxis = major.normal(kExact);
    mMinorAxis = minor.normal(kExact);
    mPhase = phase + shift;
    mInterval = interval;
}

template <class S, class Base>
bool ZyGeEllipArcT<S, Base>::isCircular(const ZyGeTol& tol) const
{
    return std::fabs(mMajorRadius - mMinorRadius) <= tol.equalPoint();
}

template <class S, class Base>
void ZyGeEllipArcT<S, Base>::setAngles(double startAngle, double endAngle)
{
    // The angles are raised first and then moved to parameters: with phase pi/2, angles 0 to pi
    // are stored as pi/2 to 3pi/2.
    const double end = ZyGeCircle::raisedEndAngle(startAngle, endAngle);
    mInterval.set(startAngle + mPhase, end + mPhase);
}

template <class S, class Base>
bool ZyGeEllipArcT<S, Base>::setInterval(const ZyGeInterval& interval)
{
    mInterval = interval;
    return true;
}

template <class S, class Base>
typename S::Point ZyGeEllipArcT<S, Base>::evalPoint(double param) const
{
    const double angle = param - mPhase;
    return mCenter + mMajorAxis * (mMajorRadius * std::cos(angle)) + mMinorAxis * (mMinorRadius * std::sin(angle));
}

template <class S, class Base>
typename S::Point ZyGeEllipArcT<S, Base>::evalPoint(double param, int derivativeCount, VectorArray& derivatives) const
{
    const double angle = param - mPhase;
    const Vector a = mMajorAxis * mMajorRadius;
    const Vector b = mMinorAxis * mMinorRadius;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Derivatives are added after whatever the array already holds. The second one is the vector
    // from the point back to the centre, and counts above two add nothing more.
    if (derivativeCount >= 1)
        derivatives.append(b * c - a * s);
    if (derivativeCount >= 2)
        derivatives.append((a * c + b * s) * -1.0);
    return mCenter + a * c + b * s;
}

template <class S, class Base>
bool ZyGeEllipArcT<S, Base>::isFullEllipse() const
{
    // An unbounded interval is not full in this sense, so paramOf tests for it separately.
    return mInterval.isBounded() && mInterval.upperBound() - mInterval.lowerBound() >= ZyGeCircle::kTwoPi;
}

template <class S, class Base>
double ZyGeEllipArcT<S, Base>::paramOf(const Point& point, const ZyGeTol& tol) const
{
    const double tolerance = ZyGe::pointTolerance(tol, magnitude());
    // The ends are tried before the search so that a point on one gets exactly that bound. Where
    // both ends meet, the lower bound wins.
    if (mInterval.isBounded()) {
        if (point.distanceTo(startPoint()) <= tolerance)
            return mInterval.lowerBound();
        if (point.distanceTo(endPoint()) <= tolerance)
            return mInterval.upperBound();
    }
    // The nearest angle on the whole ellipse: the best sample, refined by golden-section search.
    auto distance = [&](double angle) { return point.distanceTo(evalPoint(angle + mPhase)); };
    const double step = ZyGeCircle::kTwoPi / kNearestSamples;
    int best = 0;
    double bestDistance = HUGE_VAL;
    for (int index = 0; index < kNearestSamples; ++index) {
        // The samples are five degrees apart, and on a tie the earlier one stays.
        const double value = distance(step * index);
        if (value < bestDistance) {
            bestDistance = value;
            best = index;
        }
    }
    // The bracket spans both neighbours of the best sample. For sample 0 it starts at -5 degrees,
    // which needs no wrapping because sine and cosine are periodic.
    double low = step * (best - 1);
    double high = step * (best + 1);
    const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int iteration = 0; iteration < kRefineIterations; ++iteration) {
        const double a = high - ratio * (high - low);
        const double b = low + ratio * (high - low);
        if (distance(a) < distance(b))
            high = b;
        else
            low = a;
    }
    const double param = 0.5 * (low + high) + mPhase;
    // The search gives an angle known only up to whole turns. Full and unbounded curves count it
    // from the lower bound. A partial arc takes the turn nearest its middle, so for 0 to pi/2 a
    // point ten degrees before the start gets about -10 degrees, not 350.
    const double lower = mInterval.isBoundedBelow() ? mInterval.lowerBound() : 0.0;
    if (!mInterval.isBounded() || isFullEllipse())
        return ZyGeCircle::angleFrom(param, lower);
    return ZyGeCircle::angleNear(param, mInterval.element());
}

template <class S, class Base>
typename S::Curve& ZyGeEllipArcT<S, Base>::reverseParam()
{
    // P'(t) = P(lower + upper - t): keep the major semi-axis, negate the minor one, and move the phase.
    const double sum = mInterval.isBounded() ? mInterval.lowerBound() + mInterval.upperBound() : 0.0;
    // The reversed angle is the negative of the old one, which leaves the cosine term alone and
    // flips the sine term. Over 0 to pi/2 with phase 0, the new phase is pi/2 and t = 0 gives the
    // old end point. The turning sense, and in space the normal, flip too.
    mMinorAxis = -mMinorAxis;
    mPhase = sum - mPhase;
    return *this;
}

template <class S, class Base>
void ZyGeEllipArcT<S, Base>::getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const
{
    ZyGeCircle::conicExtents(mCenter, mMajorAxis * mMajorRadius, mMinorAxis * mMinorRadius, fromParam - mPhase,
                             toParam - mPhase, minimum, maximum);
}

template <class S, class Base>
double ZyGeEllipArcT<S, Base>::magnitude() const
{
    // The setters accept negative radii, hence the absolute values.
    return ZyGe::largestCoordinate(mCenter) + std::fmax(std::fabs(mMajorRadius), std::fabs(mMinorRadius));
}

template <class S, class Base>
void ZyGeEllipArcT<S, Base>::transformEllipse(const Matrix& m)
{
    // Uneven scaling or shear can leave the mapped semi-axes no longer perpendicular, but they
    // stay conjugate, which is all setConjugate requires.
    Vector a = mMajorAxis * mMajorRadius;
    Vector b = mMinorAxis * mMinorRadius;
    a.transformBy(m);
    b.transformBy(m);
    Point centre = mCenter;
    centre.transformBy(m);
    setConjugate(centre, a, b, mPhase, mInterval);
}

template <class S, class Base>
bool ZyGeEllipArcT<S, Base>::isEqualEllipse(const ZyGeEllipArcT& other, const ZyGeTol& tol) const
{
    // Compares the stored form, parameters included: the same points traced with another phase or
    // interval count as different. The intervals are matched by this arc's own interval tolerance,
    // not by tol.
    return mInterval == other.mInterval && mCenter.isEqualTo(other.mCenter, tol) &&
           std::fabs(mPhase - other.mPhase) <= tol.equalVector() &&
           (mMajorAxis * mMajorRadius - other.mMajorAxis * other.mMajorRadius).length() <= tol.equalPoint() &&
           (mMinorAxis * mMinorRadius - other.mMinorAxis * other.mMinorRadius).length() <= tol.equalPoint();
}

// The headers declare these two instantiations extern, so they must be generated here or users
// would fail to link.
template class ZyGeEllipArcT<ZyGeSpace2d, ZyGeCurve2d>;
template class ZyGeEllipArcT<ZyGeSpace3d, ZyGeCurve3d>;
