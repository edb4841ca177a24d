#pragma once

#include "ZyGePoint2d.h"
#include "ZyGeVector3d.h"

class ZyGeMatrix3d;
class ZyGePlanarEnt;
class ZyGePlane;

// A position in space. Plain value with public coordinates; the module derives from it.
class ZyGePoint3d {
public:
    static const ZyGePoint3d kOrigin;
    static constexpr int kDimension = 3;

    constexpr ZyGePoint3d() = default;
    constexpr ZyGePoint3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    // The plane's point at in-plane coordinates.
    ZyGePoint3d(const ZyGePlanarEnt& plane, const ZyGePoint2d& p);

    ZyGePoint3d operator+(const ZyGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    ZyGePoint3d operator-(const ZyGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    ZyGeVector3d operator-(const ZyGePoint3d& p) const { return ZyGeVector3d{x - p.x, y - p.y, z - p.z}; }
    ZyGePoint3d& operator+=(const ZyGeVector3d& v);
    ZyGePoint3d& operator-=(const ZyGeVector3d& v);
    ZyGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
    ZyGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
    bool operator==(const ZyGePoint3d& p) const { return x == p.x && y == p.y && z == p.z; }
    bool operator!=(const ZyGePoint3d& p) const { return !(*this == p); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    ZyGePoint3d& set(double xValue, double yValue, double zValue);
    ZyGePoint3d& set(const ZyGePlanarEnt& plane, const ZyGePoint2d& p);
    ZyGePoint3d& setToProduct(const ZyGeMatrix3d& m, const ZyGePoint3d& p);
    ZyGePoint3d& setToSum(const ZyGePoint3d& p, const ZyGeVector3d& v);
    ZyGePoint3d& transformBy(const ZyGeMatrix3d& m);
    ZyGePoint3d& rotateBy(double angle, const ZyGeVector3d& axis, const ZyGePoint3d& center = kOrigin);
    ZyGePoint3d& mirror(const ZyGePlane& plane);
    ZyGePoint3d& scaleBy(double factor, const ZyGePoint3d& center = kOrigin);

    ZyGeVector3d asVector() const { return ZyGeVector3d{x, y, z}; }
    double distanceTo(const ZyGePoint3d& p) const;
    bool isEqualTo(const ZyGePoint3d& p, const ZyGeTol& tol = ZyGeContext::gTol) const;

    // The foot of the perpendicular on the plane, and the point seen along a direction on it. A direction
    // parallel to the plane leaves the point where it is.
    ZyGePoint3d orthoProject(const ZyGePlane& plane) const;
    ZyGePoint3d project(const ZyGePlane& plane, const ZyGeVector3d& direction) const;
    // Coordinates in the plane's own frame (origin and axes), ignoring the distance from it.
    ZyGePoint2d convert2d(const ZyGePlanarEnt& plane) const;
    ZyGePoint2d convert2d() const { return {x, y}; }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline ZyGePoint3d operator*(double s, const ZyGePoint3d& p)
{
    return p * s;
}
