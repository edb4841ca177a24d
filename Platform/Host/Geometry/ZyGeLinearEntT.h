#pragma once

#include "ZyGeInterval.h"
#include "ZyGeSpace.h"

// A line, ray or segment, written once for the plane and for space: the carrier point + t * vector over an
// interval. A segment from two points runs 0..1 (not by length); a line or ray from two points has the same
// parameters. Base is the space's curve class.
template <class S, class Base>
class ZyGeLinearEntT : public Base {
public:
    using Point = typename S::Point;
    using Vector = typename S::Vector;
    using Matrix = typename S::Matrix;
    using VectorArray = typename S::VectorArray;
    using LinearEnt = typename S::LinearEnt;
    using Base::closestPointTo;
    using Base::evalPoint;
    using Base::intersectWith;
    using Base::isOn;
    using Base::length;

    // The carrier's point and vector as stored (the vector is not unit).
    const Point& pointOnLine() const { return mPoint; }
    const Vector& vector() const { return mVector; }
    // The unit direction; zero for a degenerate carrier.
    Vector direction() const;

    void getInterval(ZyGeInterval& interval) const override { interval = mInterval; }
    bool setInterval(const ZyGeInterval& interval) override;

    Point evalPoint(double param) const override { return mPoint + mVector * param; }
    Point evalPoint(double param, int derivativeCount, VectorArray& derivatives) const override;
    double paramOf(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    double length(double fromParam, double toParam, double tol = Base::kLengthTolerance) const override;
    double paramAtLength(double datumParam, double length, bool positiveDirection = true,
                         double tol = Base::kLengthTolerance) const override;
    bool isLinear(const ZyGeTol& = ZyGeContext::gTol) const override { return true; }
    typename S::Curve& reverseParam() override;
    Point closestPointTo(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    void getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const override;
    // A straight piece needs only its two ends, whatever the deviation.
    void getSamplePoints(double fromParam, double toParam, double deviation, typename S::PointArray& points,
                         ZyGeDoubleArray& params) const override;
    using Base::getSamplePoints;

    // Whether the carriers coincide.
    bool isColinearTo(const LinearEnt& other, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isParallelTo(const LinearEnt& other, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isPerpendicularTo(const LinearEnt& other, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The one point where two linear entities meet within their bounds, end contacts included. False for
    // parallel carriers (collinear ones too) and for skew lines.
    bool intersectWith(const LinearEnt& other, Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The common stretch of collinear entities, as a new segment (a point as a zero-length one).
    bool overlap(const LinearEnt& other, std::unique_ptr<LinearEnt>& overlapEntity,
                 const ZyGeTol& tol = ZyGeContext::gTol) const;

protected:
    ZyGeLinearEntT(const Point& point, const Vector& vector, const ZyGeInterval& interval)
        : mPoint(point), mVector(vector), mInterval(interval)
    {
    }
    void setCarrier(const Point& point, const Vector& vector)
    {
        mPoint = point;
        mVector = vector;
    }
    void transformCarrier(const Matrix& m)
    {
        mPoint.transformBy(m);
        mVector.transformBy(m);
    }
    bool isEqualLinear(const ZyGeLinearEntT& other, const ZyGeTol& tol) const;

public:
    double magnitude() const override;

protected:
    Point mPoint;
    Vector mVector;
    ZyGeInterval mInterval;
};
