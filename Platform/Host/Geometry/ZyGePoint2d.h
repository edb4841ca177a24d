#pragma once

#include "ZyGeVector2d.h"

class ZyGeMatrix2d;
class ZyGeLine2d;

// A position in the plane. Plain value with public coordinates; the module derives from it.
class ZyGePoint2d {
public:
    static const ZyGePoint2d kOrigin;
    static constexpr int kDimension = 2;

    constexpr ZyGePoint2d() = default;
    constexpr ZyGePoint2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    ZyGePoint2d operator+(const ZyGeVector2d& v) const { return {x + v.x, y + v.y}; }
    ZyGePoint2d operator-(const ZyGeVector2d& v) const { return {x - v.x, y - v.y}; }
    ZyGeVector2d operator-(const ZyGePoint2d& p) const { return ZyGeVector2d{x - p.x, y - p.y}; }
    ZyGePoint2d& operator+=(const ZyGeVector2d& v);
    ZyGePoint2d& operator-=(const ZyGeVector2d& v);
    // Scaling about the origin, used for midpoints and affine combinations.
    ZyGePoint2d operator*(double s) const { return {x * s, y * s}; }
    ZyGePoint2d operator/(double s) const { return {x / s, y / s}; }
    bool operator==(const ZyGePoint2d& p) const { return x == p.x && y == p.y; }
    bool operator!=(const ZyGePoint2d& p) const { return !(*this == p); }
    double operator[](int i) const { return i == 0 ? x : y; }
    double& operator[](int i) { return i == 0 ? x : y; }

    ZyGePoint2d& set(double xValue, double yValue);
    ZyGePoint2d& setToProduct(const ZyGeMatrix2d& m, const ZyGePoint2d& p);
    ZyGePoint2d& setToSum(const ZyGePoint2d& p, const ZyGeVector2d& v);
    ZyGePoint2d& transformBy(const ZyGeMatrix2d& m);
    ZyGePoint2d& rotateBy(double angle, const ZyGePoint2d& center = kOrigin);
    ZyGePoint2d& mirror(const ZyGeLine2d& line);
    ZyGePoint2d& scaleBy(double factor, const ZyGePoint2d& center = kOrigin);

    ZyGeVector2d asVector() const { return ZyGeVector2d{x, y}; }
    double distanceTo(const ZyGePoint2d& p) const;
    bool isEqualTo(const ZyGePoint2d& p, const ZyGeTol& tol = ZyGeContext::gTol) const;

    double x = 0.0;
    double y = 0.0;
};

inline ZyGePoint2d operator*(double s, const ZyGePoint2d& p)
{
    return p * s;
}
