#pragma once

#include <memory>
#include <vector>

#include "ZyGeInterval.h"
#include "ZyGeSpace.h"

// What every curve offers, written once for the plane and for space. A curve is a carrier (a line, a circle,
// an ellipse, a chain) plus an interval of its parameter. evalPoint, paramOf, paramAtLength and length work
// on the whole carrier and never clamp; isOn, closestPointTo, distanceTo and intersections respect the
// interval.
template <class S>
class ZyGeCurveT : public S::Entity {
public:
    using Point = typename S::Point;
    using Vector = typename S::Vector;
    using Matrix = typename S::Matrix;
    using PointArray = typename S::PointArray;
    using VectorArray = typename S::VectorArray;
    using Curve = typename S::Curve;
    using CurvePtr = std::unique_ptr<Curve>;
    using CurveList = std::vector<CurvePtr>;

    // The length tolerance of numerical integration, relative to the length measured.
    static constexpr double kLengthTolerance = 1e-10;

    bool isKindOf(ZyGe::EntityId kind) const override { return kind == S::kCurveKind || S::Entity::isKindOf(kind); }
    // A new curve of the same class.
    CurvePtr copyCurve() const;

    virtual void getInterval(ZyGeInterval& interval) const = 0;
    void getInterval(ZyGeInterval& interval, Point& start, Point& end) const;
    ZyGeInterval interval() const;
    // Changes only the interval: trims, restores and lengthens, to negative bounds too.
    virtual bool setInterval(const ZyGeInterval& interval) = 0;
    // False on an unbounded side.
    bool hasStartPoint(Point& start) const;
    bool hasEndPoint(Point& end) const;

    virtual Point evalPoint(double param) const = 0;
    // The point and the first derivativeCount derivatives (at most two) with respect to the parameter.
    virtual Point evalPoint(double param, int derivativeCount, VectorArray& derivatives) const = 0;
    // The parameter of the carrier's point nearest the given point, whatever its distance.
    virtual double paramOf(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const = 0;
    // The length of the carrier between two parameters, in either order (numerical unless overridden).
    virtual double length(double fromParam, double toParam, double tol = kLengthTolerance) const;
    // The length over the interval; 0 when unbounded.
    double length() const;
    // The parameter at a distance along the carrier from the datum, forward (increasing parameter) when
    // positiveDirection, backward otherwise; a negative length goes the other way.
    virtual double paramAtLength(double datumParam, double length, bool positiveDirection = true,
                                 double tol = kLengthTolerance) const;

    bool isOn(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    bool isOn(const Point& point, double& param, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The parameter lies within the interval.
    bool isOnParam(double param, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Bounded, with start and end equal within the point tolerance.
    virtual bool isClosed(const ZyGeTol& tol = ZyGeContext::gTol) const;
    virtual bool isLinear(const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Degenerate to a point (kind kPointEnt) when shorter than the point tolerance; degenerateKind tells.
    virtual bool isDegenerate(ZyGe::EntityId& degenerateKind, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isDegenerate(const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Keeps the interval and swaps the ends: t becomes lower + upper - t.
    virtual Curve& reverseParam() = 0;

    // Pieces before and after the parameter, as copies with shortened intervals; a piece of no length is
    // left null.
    void getSplitCurves(double param, CurvePtr& first, CurvePtr& second) const;
    // Pieces between successive parameters (or points' parameters) within the interval, in order.
    void getSplitCurves(const ZyGeDoubleArray& params, CurveList& pieces) const;
    void getSplitCurves(const PointArray& points, CurveList& pieces) const;

    virtual Point closestPointTo(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const;
    Point closestPointTo(const Curve& other, Point& pointOnOther, const ZyGeTol& tol = ZyGeContext::gTol) const;
    double distanceTo(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const;
    double distanceTo(const Curve& other, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The foot of the perpendicular from the point, when it lies on the curve.
    bool getNormalPoint(const Point& point, double& param, const ZyGeTol& tol = ZyGeContext::gTol) const;

    // Exactly count evenly spaced points (by parameter) from start to end, both included.
    void getSamplePoints(int count, PointArray& points) const;
    // Points and their parameters from one parameter to another, both ends included, so that no chord
    // strays further than the deviation from the curve.
    virtual void getSamplePoints(double fromParam, double toParam, double deviation, PointArray& points,
                                 ZyGeDoubleArray& params) const;

    // The axis-aligned box of the bounded curve; tight for lines and arcs.
    typename S::BoundBlock orthoBoundBlock() const;
    typename S::BoundBlock boundBlock() const;
    // Extreme coordinates over a parameter range.
    virtual void getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const;

    // The largest coordinate of the curve's points and radius, by which curve tests raise the point tolerance.
    virtual double magnitude() const;

protected:
    ZyGeCurveT() = default;
    ZyGeCurveT(const ZyGeCurveT&) = default;
    ZyGeCurveT& operator=(const ZyGeCurveT&) = default;
    // The parameter within the bounded interval (or near 0 for an unbounded one) that minimises the
    // distance function, by sampling and golden-section refinement.
    template <class DistanceFunction>
    double nearestParamBy(const DistanceFunction& distance) const;
};
