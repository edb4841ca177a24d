#pragma once

#include "ZyGeContext.h"

class ZyGeMatrix2d;

// A direction or displacement in the plane. Plain value with public coordinates.
class ZyGeVector2d {
public:
    static const ZyGeVector2d kIdentity; // the zero vector
    static const ZyGeVector2d kXAxis;
    static const ZyGeVector2d kYAxis;

    constexpr ZyGeVector2d() = default;
    constexpr ZyGeVector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    ZyGeVector2d operator+(const ZyGeVector2d& v) const { return ZyGeVector2d{x + v.x, y + v.y}; }
    ZyGeVector2d operator-(const ZyGeVector2d& v) const { return ZyGeVector2d{x - v.x, y - v.y}; }
    ZyGeVector2d operator-() const { return ZyGeVector2d{-x, -y}; }
    ZyGeVector2d operator*(double s) const { return ZyGeVector2d{x * s, y * s}; }
    ZyGeVector2d operator/(double s) const { return ZyGeVector2d{x / s, y / s}; }
    ZyGeVector2d& operator+=(const ZyGeVector2d& v);
    ZyGeVector2d& operator-=(const ZyGeVector2d& v);
    ZyGeVector2d& operator*=(double s);
    ZyGeVector2d& operator/=(double s);
    bool operator==(const ZyGeVector2d& v) const { return x == v.x && y == v.y; }
    bool operator!=(const ZyGeVector2d& v) const { return !(*this == v); }
    double operator[](int i) const { return i == 0 ? x : y; }
    double& operator[](int i) { return i == 0 ? x : y; }

    ZyGeVector2d& set(double xValue, double yValue);
    ZyGeVector2d& setToProduct(const ZyGeMatrix2d& m, const ZyGeVector2d& v);
    // Applies only the linear part of the matrix: vectors do not translate.
    ZyGeVector2d& transformBy(const ZyGeMatrix2d& m);
    ZyGeVector2d& rotateBy(double angle);
    ZyGeVector2d& mirror(const ZyGeVector2d& line);

    double length() const;
    double lengthSqrd() const { return x * x + y * y; }
    double dotProduct(const ZyGeVector2d& v) const { return x * v.x + y * v.y; }
    // The z component of the 3D cross product: positive when v lies counter-clockwise of this vector.
    double crossProduct(const ZyGeVector2d& v) const { return x * v.y - y * v.x; }
    // The left normal (-y, x).
    ZyGeVector2d perpVector() const { return ZyGeVector2d{-y, x}; }

    // Counter-clockwise angle from +X, in [0, 2 pi).
    double angle() const;
    // Unsigned angle to v, in [0, pi].
    double angleTo(const ZyGeVector2d& v) const;

    // Normalising a vector of zero length (by the vector tolerance) leaves it unchanged.
    ZyGeVector2d normal(const ZyGeTol& tol = ZyGeContext::gTol) const;
    ZyGeVector2d& normalize(const ZyGeTol& tol = ZyGeContext::gTol);

    bool isZeroLength(const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isUnitLength(const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isEqualTo(const ZyGeVector2d& v, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Parallel includes opposite; zero vectors are parallel to nothing.
    bool isParallelTo(const ZyGeVector2d& v, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isCodirectionalTo(const ZyGeVector2d& v, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isPerpendicularTo(const ZyGeVector2d& v, const ZyGeTol& tol = ZyGeContext::gTol) const;

    double x = 0.0;
    double y = 0.0;
};

inline ZyGeVector2d operator*(double s, const ZyGeVector2d& v)
{
    return v * s;
}
