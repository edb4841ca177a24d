#include <algorithm>
#include <cmath>

#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

template <class S, class Base>
typename S::Vector ZyGeLinearEntT<S, Base>::direction() const
{
    return mVector.normal(ZyGeTol(0.0, 0.0));
}

template <class S, class Base>
bool ZyGeLinearEntT<S, Base>::setInterval(const ZyGeInterval& interval)
{
    mInterval = interval;
    return true;
}

template <class S, class Base>
typename S::Point ZyGeLinearEntT<S, Base>::evalPoint(double param, int derivativeCount, VectorArray& derivatives) const
{
    if (derivativeCount >= 1)
        derivatives.append(mVector);
    if (derivativeCount >= 2)
        derivatives.append(Vector());
    return evalPoint(param);
}

template <class S, class Base>
double ZyGeLinearEntT<S, Base>::paramOf(const Point& point, const ZyGeTol&) const
{
    const double lengthSquared = mVector.lengthSqrd();
    if (lengthSquared == 0.0)
        return mInterval.isBoundedBelow() ? mInterval.lowerBound() : 0.0;
    return (point - mPoint).dotProduct(mVector) / lengthSquared;
}

template <class S, class Base>
double ZyGeLinearEntT<S, Base>::length(double fromParam, double toParam, double) const
{
    return std::fabs(toParam - fromParam) * mVector.length();
}

template <class S, class Base>
double ZyGeLinearEntT<S, Base>::paramAtLength(double datumParam, double distance, bool positiveDirection, double) const
{
    const double speed = mVector.length();
    if (speed == 0.0)
        return datumParam;
    return datumParam + (positiveDirection ? distance : -distance) / speed;
}

template <class S, class Base>
typename S::Curve& ZyGeLinearEntT<S, Base>::reverseParam()
{
    // t becomes lower + upper - t: the point at the new t is the old point at (lower + upper - t).
    if (mInterval.isBounded()) {
        const double sum = mInterval.lowerBound() + mInterval.upperBound();
        mPoint = mPoint + mVector * sum;
    } else if (mInterval.isBoundedBelow() || mInterval.isBoundedAbove()) {
        // A ray keeps its start at the lower bound and runs back: reflect about that bound.
        const double bound = mInterval.isBoundedBelow() ? mInterval.lowerBound() : mInterval.upperBound();
        mPoint = mPoint + mVector * (2.0 * bound);
    }
    mVector = -mVector;
    return *this;
}

template <class S, class Base>
typename S::Point ZyGeLinearEntT<S, Base>::closestPointTo(const Point& point, const ZyGeTol&) const
{
    double param = paramOf(point);
    if (mInterval.isBoundedBelow())
        param = std::fmax(param, mInterval.lowerBound());
    if (mInterval.isBoundedAbove())
        param = std::fmin(param, mInterval.upperBound());
    return evalPoint(param);
}

template <class S, class Base>
void ZyGeLinearEntT<S, Base>::getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const
{
    const Point a = evalPoint(fromParam);
    const Point b = evalPoint(toParam);
    for (int axis = 0; axis < S::kDimension; ++axis) {
        minimum[axis] = std::fmin(a[axis], b[axis]);
        maximum[axis] = std::fmax(a[axis], b[axis]);
    }
}

template <class S, class Base>
void ZyGeLinearEntT<S, Base>::getSamplePoints(double fromParam, double toParam, double, typename S::PointArray& points,
                                              ZyGeDoubleArray& params) const
{
    points.append(evalPoint(fromParam));
    params.append(fromParam);
    if (toParam != fromParam) {
        points.append(evalPoint(toParam));
        params.append(toParam);
    }
}

template <class S, class Base>
double ZyGeLinearEntT<S, Base>::magnitude() const
{
    double result = ZyGe::largestCoordinate(mPoint);
    if (mInterval.isBoundedBelow())
        result = std::fmax(result, ZyGe::largestCoordinate(evalPoint(mInterval.lowerBound())));
    if (mInterval.isBoundedAbove())
        result = std::fmax(result, ZyGe::largestCoordinate(evalPoint(mInterval.upperBound())));
    return result;
}

template <class S, class Base>
bool ZyGeLinearEntT<S, Base>::isEqualLinear(const ZyGeLinearEntT& other, const ZyGeTol& tol) const
{
    return mInterval == other.mInterval && mPoint.isEqualTo(other.mPoint, tol) &&
           (mVector - other.mVector).length() <= tol.equalPoint();
}

template <class S, class Base>
bool ZyGeLinearEntT<S, Base>::isParallelTo(const LinearEnt& other, const ZyGeTol& tol) const
{
    return mVector.isParallelTo(other.mVector, tol);
}

template <class S, class Base>
bool ZyGeLinearEntT<S, Base>::isPerpendicularTo(const LinearEnt& other, const ZyGeTol& tol) const
{
    return mVector.isPerpendicularTo(other.mVector, tol);
}

template <class S, class Base>
bool ZyGeLinearEntT<S, Base>::isColinearTo(const LinearEnt& other, const ZyGeTol& tol) const
{
    if (!isParallelTo(other, tol))
        return false;
    const double tolerance =
        ZyGe::pointTolerance(tol, std::fmax(ZyGe::largestCoordinate(mPoint), ZyGe::largestCoordinate(other.mPoint)));
    const Point foot = evalPoint(paramOf(other.mPoint));
    return foot.distanceTo(other.mPoint) <= tolerance;
}

template <class S, class Base>
bool ZyGeLinearEntT<S, Base>::intersectWith(const LinearEnt& other, Point& point, const ZyGeTol& tol) const
{
    const double tolerance = ZyGe::pointTolerance(tol, std::fmax(magnitude(), other.magnitude()));
    const ZyGeTol raised(tolerance, tol.equalVector());
    const bool thisIsPoint = this->isDegenerate(raised) || mVector.lengthSqrd() == 0.0;
    const bool otherIsPoint = other.isDegenerate(raised) || other.mVector.lengthSqrd() == 0.0;
    // A zero-length entity meets what it lies on.
    if (thisIsPoint || otherIsPoint) {
        const LinearEnt& pointLike = thisIsPoint ? static_cast<const LinearEnt&>(*this) : other;
        const LinearEnt& against = thisIsPoint ? other : static_cast<const LinearEnt&>(*this);
        const ZyGeInterval range = pointLike.mInterval;
        const Point candidate = pointLike.evalPoint(range.isBounded() ? range.lowerBound() : 0.0);
        if (!(against.closestPointTo(candidate).distanceTo(candidate) <= tolerance))
            return false;
        point = candidate;
        return true;
    }
    // Parallel carriers never give a point, collinear ones neither.
    if (mVector.isParallelTo(other.mVector, tol))
        return false;
    // The nearest points of the two carriers; they must coincide (skew lines do not meet).
    const Vector offset = mPoint - other.mPoint;
    const double a = mVector.dotProduct(mVector);
    const double b = mVector.dotProduct(other.mVector);
    const double c = other.mVector.dotProduct(other.mVector);
    const double d = mVector.dotProduct(offset);
    const double e = other.mVector.dotProduct(offset);
    const double denominator = a * c - b * b;
    if (!(denominator > 0.0))
        return false;
    const double here = (b * e - c * d) / denominator;
    const double there = (a * e - b * d) / denominator;
    const Point onThis = evalPoint(here);
    const Point onOther = other.evalPoint(there);
    // Written as negated tests so that coordinates that are not numbers give no point.
    if (!(onThis.distanceTo(onOther) <= tolerance))
        return false;
    // Within the bounds, judged by distance so that long and short entities meet alike.
    if (!(closestPointTo(onThis).distanceTo(onThis) <= tolerance) ||
        !(other.closestPointTo(onOther).distanceTo(onOther) <= tolerance))
        return false;
    point = onThis;
    return true;
}

template <class S, class Base>
bool ZyGeLinearEntT<S, Base>::overlap(const LinearEnt& other, std::unique_ptr<LinearEnt>& overlapEntity,
                                      const ZyGeTol& tol) const
{
    if (!isColinearTo(other, tol) || mVector.lengthSqrd() == 0.0)
        return false;
    // The other's bounds as parameters of this carrier.
    const ZyGeInterval otherRange = other.mInterval;
    double low = -HUGE_VAL;
    double high = HUGE_VAL;
    auto clip = [&](bool bounded, double bound, bool isLower) {
        if (bounded)
            (isLower ? low : high) = isLower ? std::fmax(low, bound) : std::fmin(high, bound);
    };
    clip(mInterval.isBoundedBelow(), mInterval.lowerBound(), true);
    clip(mInterval.isBoundedAbove(), mInterval.upperBound(), false);
    // A lower bound of the other maps to an upper one here when the carriers run opposite ways.
    const bool reversed = mVector.dotProduct(other.mVector) < 0.0;
    double otherLow = -HUGE_VAL;
    double otherHigh = HUGE_VAL;
    if (otherRange.isBoundedBelow())
        (reversed ? otherHigh : otherLow) = paramOf(other.evalPoint(otherRange.lowerBound()));
    if (otherRange.isBoundedAbove())
        (reversed ? otherLow : otherHigh) = paramOf(other.evalPoint(otherRange.upperBound()));
    low = std::fmax(low, otherLow);
    high = std::fmin(high, otherHigh);
    const double slack = ZyGe::pointTolerance(tol, std::fmax(magnitude(), other.magnitude())) / mVector.length();
    if (low > high + slack || !std::isfinite(low) || !std::isfinite(high))
        return false;
    overlapEntity = std::make_unique<typename S::LineSeg>(evalPoint(low), evalPoint(std::fmax(low, high)));
    return true;
}

template class ZyGeLinearEntT<ZyGeSpace2d, ZyGeCurve2d>;
template class ZyGeLinearEntT<ZyGeSpace3d, ZyGeCurve3d>;
