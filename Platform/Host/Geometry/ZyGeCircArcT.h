#pragma once

#include "ZyGeInterval.h"
#include "ZyGeSpace.h"

// A circular arc, written once for the plane and for space: centre + radius * (cos t * u + sin t * v) over
// an interval of angles, with u the unit reference vector and v the unit vector a quarter turn further in
// the arc's own sense. The reference vector is kept as given (it need not be unit). Base is the space's
// curve class.
template <class S, class Base>
class ZyGeCircArcT : public Base {
public:
    using Point = typename S::Point;
    using Vector = typename S::Vector;
    using Matrix = typename S::Matrix;
    using VectorArray = typename S::VectorArray;
    using PointArray = typename S::PointArray;
    using LinearEnt = typename S::LinearEnt;
    using CircArc = typename S::CircArc;
    using Base::closestPointTo;
    using Base::evalPoint;
    using Base::getSamplePoints;
    using Base::intersectWith;
    using Base::isOn;
    using Base::length;

    const Point& center() const { return mCenter; }
    double radius() const { return mRadius; }
    double startAng() const { return mInterval.lowerBound(); }
    double endAng() const { return mInterval.upperBound(); }
    const Vector& refVec() const { return mRefVec; }
    Point startPoint() const { return evalPoint(startAng()); }
    Point endPoint() const { return evalPoint(endAng()); }
    // A bounded arc of at least a full turn.
    bool isFullCircle() const;

    CircArc& setCenter(const Point& center);
    CircArc& setRadius(double radius);
    // Keeps the start; an end below it is raised by whole turns, so that end minus start is the sweep.
    CircArc& setAngles(double startAngle, double endAngle);

    void getInterval(ZyGeInterval& interval) const override { interval = mInterval; }
    bool setInterval(const ZyGeInterval& interval) override;
    Point evalPoint(double param) const override;
    Point evalPoint(double param, int derivativeCount, VectorArray& derivatives) const override;
    // On a full circle within [lower, lower + 2 pi); otherwise within pi of the interval's middle. A point
    // within tolerance of an end gives that bound exactly.
    double paramOf(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    double length(double fromParam, double toParam, double tol = Base::kLengthTolerance) const override;
    double paramAtLength(double datumParam, double length, bool positiveDirection = true,
                         double tol = Base::kLengthTolerance) const override;
    bool isOn(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    // Keeps the interval and swaps the ends; the sense flips and the reference vector turns.
    typename S::Curve& reverseParam() override;
    Point closestPointTo(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    void getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const override;
    // Evenly spaced angles, as few as keep every chord within the deviation of the arc.
    void getSamplePoints(double fromParam, double toParam, double deviation, PointArray& points,
                         ZyGeDoubleArray& params) const override;

    // Up to two points where the arc meets a linear entity, within both bounds, in order along the linear
    // entity. A tangent within the tolerance gives one point.
    bool intersectWith(const LinearEnt& linear, int& count, Point& first, Point& second,
                       const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Up to two points where two arcs meet, in order along this arc. Arcs of one circle give none.
    bool intersectWith(const CircArc& other, int& count, Point& first, Point& second,
                       const ZyGeTol& tol = ZyGeContext::gTol) const;

protected:
    // Spans of a sampled arc when no positive deviation is given.
    static constexpr int kMaximumSpansWithoutDeviation = 128;
    // The most spans a sampled arc gets, however small the deviation.
    static constexpr int kMaximumSpans = 1 << 20;

    ZyGeCircArcT();
    // Sets everything; the second axis must be a unit vector perpendicular to the unit reference direction.
    void setArc(const Point& center, double radius, const Vector& refVec, const Vector& secondAxis,
                const ZyGeInterval& interval);
    // The arc through three points: the reference vector points to the first, the interval is [0, sweep].
    // secondAxisFor gives v from u and the sense of the three points. False for collinear or coincident
    // points, leaving the arc as it was.
    bool setThroughPoints(const Point& start, const Point& middle, const Point& end, const ZyGeTol& tol);
    // Maps a conformal image exactly, and refits anything else through the images of start, middle and end.
    void transformArc(const Matrix& m);
    bool isEqualArc(const ZyGeCircArcT& other, const ZyGeTol& tol) const;
    // Where the carrier circle crosses a plane (in space) given by a point and a normal.
    int crossPlane(const Vector& planeNormal, const Point& planePoint, Point (&crossings)[2], double tolerance) const;

public:
    double magnitude() const override;

protected:
    // The unit reference direction and second axis.
    const Vector& xAxis() const { return mXAxis; }
    const Vector& yAxis() const { return mYAxis; }
    // Coordinates of a point in the arc's frame (along u, along v).
    ZyGePoint2d localOf(const Point& point) const;
    Point worldOf(const ZyGePoint2d& local) const;
    // Whether a point of the carrier circle at that angle lies on the bounded arc, ends within tolerance.
    bool isAngleOnArc(double angle, double tolerance) const;

    Point mCenter;
    double mRadius = 1.0;
    Vector mRefVec;
    Vector mXAxis;
    Vector mYAxis;
    ZyGeInterval mInterval;
};
