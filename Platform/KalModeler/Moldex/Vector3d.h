// Points and vectors of the modeler, in model units. They are plain values without tolerance; comparisons
// that need one take it explicitly or read gEpsAbs.
#pragma once

#include "Moldex/Tolerance.h"

#include <cmath>

namespace Moldex {

class Vector3d {
public:
    double x = 0, y = 0, z = 0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const Vector3d kNull;
    static const Vector3d kXDir;
    static const Vector3d kYDir;
    static const Vector3d kZDir;

    constexpr Vector3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3d operator-() const { return {-x, -y, -z}; }
    constexpr Vector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    Vector3d& operator+=(const Vector3d& v) { return *this = *this + v; }
    Vector3d& operator-=(const Vector3d& v) { return *this = *this - v; }
    Vector3d& operator*=(double s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3d&) const = default;

    // Dot product.
    constexpr double operator%(const Vector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Cross product.
    constexpr Vector3d operator*(const Vector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double dot(const Vector3d& v) const { return *this % v; }
    constexpr Vector3d cross(const Vector3d& v) const { return *this * v; }
    // The cross product with each component as exact as its own rounding allows, however much the two products
    // in it cancel.
    Vector3d accurateCross(const Vector3d& v) const
    {
        const auto difference = [](double a, double b, double c, double d) {
            const double cd = c * d;
            return std::fma(a, b, -cd) + std::fma(-c, d, cd);
        };
        return {difference(y, v.z, z, v.y), difference(z, v.x, x, v.z), difference(x, v.y, y, v.x)};
    }

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr double lengthSqrd() const { return x * x + y * y + z * z; }
    bool isNull(double eps = gEpsAbs) const { return lengthSqrd() <= eps * eps; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    // The unit vector, or the null vector when this one has no length.
    Vector3d normalized() const
    {
        const double len = length();
        return len > 0 ? *this / len : kNull;
    }
    Vector3d& normalize() { return *this = normalized(); }
    bool isEqual(const Vector3d& v, double eps = gEpsNor) const { return (*this - v).lengthSqrd() <= eps * eps; }
    // Whether the two directions are parallel or antiparallel within the direction tolerance.
    bool isParallel(const Vector3d& v) const { return ((*this) * v).length() <= gEpsNor * length() * v.length(); }
    // A unit vector perpendicular to this one, chosen by the largest component alone.
    Vector3d perpendicular() const;
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
};

inline constexpr Vector3d operator*(double s, const Vector3d& v)
{
    return v * s;
}

// A cross product's components round by up to 2^-53 of its vectors' lengths multiplied, which for two long vectors
// running nearly parallel, as from one end of a long narrow face to the corners of its other end, is far more than
// the product itself. Turned, a face a million long and 25 wide comes out with a normal 1e-11 off, so that a plane
// through its middle passes its ends more than the point tolerance away, and a body 10,000,000 long and 50 by 20
// across measures thousands of cubic units off. Sums where that may matter are taken again with `accurateCross`;
// the two tests below say where, for `count` products of vectors whose components' magnitudes add up to no more
// than `reach`.
inline constexpr double kCrossRounding = 0x1p-52; // of a product's component, relative to the lengths multiplied

// Whether the sum of the cross products, such as a polygon's area vector summed about a point, may have been tilted
// so far that a plane of its direction moves at that reach by more than 2^-7 of the point tolerance.
inline bool crossSumMayTilt(int count, double reach, const Vector3d& sum)
{
    const double size = std::fabs(sum.x) + std::fabs(sum.y) + std::fabs(sum.z);
    return count * kCrossRounding * reach * reach * reach > 0x1p-7 * gEpsAbs * size;
}

// Whether a sum of triple products, such as a volume summed about a point, with one cross product in each, may be
// off by more than 2^-34 of `size`.
inline bool tripleSumMayRound(int count, double reach, double size)
{
    return count * kCrossRounding * reach * reach * reach > 0x1p-34 * size;
}

class Point3d {
public:
    double x = 0, y = 0, z = 0;

    constexpr Point3d() = default;
    constexpr Point3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const Point3d kNull; // the origin

    constexpr Point3d operator+(const Vector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Point3d operator-(const Vector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3d operator-(const Point3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    Point3d& operator+=(const Vector3d& v) { return *this = *this + v; }
    Point3d& operator-=(const Vector3d& v) { return *this = *this - v; }
    constexpr bool operator==(const Point3d&) const = default;
    constexpr Vector3d asVector() const { return {x, y, z}; }

    bool isEqual(const Point3d& p, double eps = gEpsAbs) const { return (*this - p).lengthSqrd() <= eps * eps; }
    double distanceTo(const Point3d& p) const { return (*this - p).length(); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
};

inline constexpr Point3d midpoint(const Point3d& a, const Point3d& b)
{
    return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5};
}

// The point a + (b - a) * t.
inline constexpr Point3d lerp(const Point3d& a, const Point3d& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

} // namespace Moldex
