#pragma once

#include "ZyGeInterval.h"
#include "ZyGeSpace.h"

// An elliptical arc, written once for the plane and for space: centre + A cos(t - phase) + B sin(t - phase)
// over an interval of t, with A and B the major and minor semi-axes (perpendicular). The phase lets every
// affine map, and reversal, keep the parameters: the image of conjugate semi-diameters is brought back to
// principal axes by shifting it. The angles measured on the ellipse from its major axis are t - phase.
template <class S, class Base>
class ZyGeEllipArcT : public Base {
public:
    using Point = typename S::Point;
    using Vector = typename S::Vector;
    using Matrix = typename S::Matrix;
    using VectorArray = typename S::VectorArray;
    using Base::closestPointTo;
    using Base::evalPoint;
    using Base::isOn;
    using Base::length;

    const Point& center() const { return mCenter; }
    const Vector& majorAxis() const { return mMajorAxis; }
    const Vector& minorAxis() const { return mMinorAxis; }
    double majorRadius() const { return mMajorRadius; }
    double minorRadius() const { return mMinorRadius; }
    // Angles on the ellipse from the major axis towards the minor one.
    double startAng() const { return mInterval.lowerBound() - mPhase; }
    double endAng() const { return mInterval.upperBound() - mPhase; }
    Point startPoint() const { return evalPoint(mInterval.lowerBound()); }
    Point endPoint() const { return evalPoint(mInterval.upperBound()); }
    bool isCircular(const ZyGeTol& tol = ZyGeContext::gTol) const;
    void setCenter(const Point& center) { mCenter = center; }
    void setMajorRadius(double radius) { mMajorRadius = radius; }
    void setMinorRadius(double radius) { mMinorRadius = radius; }
    // Angles from the major axis; an end below the start is raised by whole turns.
    void setAngles(double startAngle, double endAngle);

    void getInterval(ZyGeInterval& interval) const override { interval = mInterval; }
    bool setInterval(const ZyGeInterval& interval) override;
    Point evalPoint(double param) const override;
    Point evalPoint(double param, int derivativeCount, VectorArray& derivatives) const override;
    double paramOf(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    typename S::Curve& reverseParam() override;
    void getExtents(double fromParam, double toParam, Point& minimum, Point& maximum) const override;
    double magnitude() const override;

protected:
    ZyGeEllipArcT();
    // From any two conjugate semi-diameters a and b (centre + a cos(t - phase) + b sin(t - phase)),
    // brought to principal axes by a shift of the phase.
    void setConjugate(const Point& center, const Vector& a, const Vector& b, double phase,
                      const ZyGeInterval& interval);
    void transformEllipse(const Matrix& m);
    bool isEqualEllipse(const ZyGeEllipArcT& other, const ZyGeTol& tol) const;
    bool isFullEllipse() const;

    Point mCenter;
    Vector mMajorAxis;
    Vector mMinorAxis;
    double mMajorRadius = 1.0;
    double mMinorRadius = 1.0;
    double mPhase = 0.0;
    ZyGeInterval mInterval;
};
