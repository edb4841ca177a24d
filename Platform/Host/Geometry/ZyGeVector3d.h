#pragma once

#include "ZyGeContext.h"
#include "ZyGeVector2d.h"

class ZyGeMatrix3d;
class ZyGePlanarEnt;

// A direction or displacement in space. Plain value with public coordinates.
class ZyGeVector3d {
public:
    static const ZyGeVector3d kIdentity; // the zero vector
    static const ZyGeVector3d kXAxis;
    static const ZyGeVector3d kYAxis;
    static const ZyGeVector3d kZAxis;

    constexpr ZyGeVector3d() = default;
    constexpr ZyGeVector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    // The plane's vector at in-plane coordinates (u along its x axis, v along its y axis).
    ZyGeVector3d(const ZyGePlanarEnt& plane, const ZyGeVector2d& v);

    ZyGeVector3d operator+(const ZyGeVector3d& v) const { return ZyGeVector3d{x + v.x, y + v.y, z + v.z}; }
    ZyGeVector3d operator-(const ZyGeVector3d& v) const { return ZyGeVector3d{x - v.x, y - v.y, z - v.z}; }
    ZyGeVector3d operator-() const { return ZyGeVector3d{-x, -y, -z}; }
    ZyGeVector3d operator*(double s) const { return ZyGeVector3d{x * s, y * s, z * s}; }
    ZyGeVector3d operator/(double s) const { return ZyGeVector3d{x / s, y / s, z / s}; }
    ZyGeVector3d& operator+=(const ZyGeVector3d& v);
    ZyGeVector3d& operator-=(const ZyGeVector3d& v);
    ZyGeVector3d& operator*=(double s);
    ZyGeVector3d& operator/=(double s);
    bool operator==(const ZyGeVector3d& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const ZyGeVector3d& v) const { return !(*this == v); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    ZyGeVector3d& set(double xValue, double yValue, double zValue);
    ZyGeVector3d& setToProduct(const ZyGeMatrix3d& m, const ZyGeVector3d& v);
    // Applies only the linear part of the matrix: vectors do not translate.
    ZyGeVector3d& transformBy(const ZyGeMatrix3d& m);
    ZyGeVector3d& rotateBy(double angle, const ZyGeVector3d& axis);
    ZyGeVector3d& mirror(const ZyGeVector3d& normalToPlane);

    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    double dotProduct(const ZyGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    ZyGeVector3d crossProduct(const ZyGeVector3d& v) const;
    // The unit vector Z x this, the left normal of a horizontal vector. A vector whose horizontal part is at
    // most kVerticalRatio of its length gets +X made perpendicular to it, upward and downward alike.
    ZyGeVector3d perpVector() const;
    static constexpr double kVerticalRatio = 1e-6;

    // Unsigned angle to v in [0, pi].
    double angleTo(const ZyGeVector3d& v) const;
    // Angle to v counter-clockwise about the reference axis, in [0, 2 pi). An axis parallel to the vectors
    // gives the unsigned angle.
    double angleTo(const ZyGeVector3d& v, const ZyGeVector3d& reference) const;
    // Angle of the vector's projection on the plane, from the plane's x axis about its normal, in [0, 2 pi).
    double angleOnPlane(const ZyGePlanarEnt& plane) const;

    ZyGeVector3d normal(const ZyGeTol& tol = ZyGeContext::gTol) const;
    ZyGeVector3d& normalize(const ZyGeTol& tol = ZyGeContext::gTol);

    bool isZeroLength(const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isUnitLength(const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isEqualTo(const ZyGeVector3d& v, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isParallelTo(const ZyGeVector3d& v, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isCodirectionalTo(const ZyGeVector3d& v, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isPerpendicularTo(const ZyGeVector3d& v, const ZyGeTol& tol = ZyGeContext::gTol) const;

    // The part of the vector within the plane (dropping the normal component), and the same along a
    // direction onto the plane.
    ZyGeVector3d orthoProject(const ZyGeVector3d& planeNormal, const ZyGeTol& tol = ZyGeContext::gTol) const;
    ZyGeVector3d project(const ZyGeVector3d& planeNormal, const ZyGeVector3d& direction,
                         const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Coordinates along the plane's own x and y axes.
    ZyGeVector2d convert2d(const ZyGePlanarEnt& plane) const;
    ZyGeVector2d convert2d() const { return ZyGeVector2d{x, y}; }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline ZyGeVector3d operator*(double s, const ZyGeVector3d& v)
{
    return v * s;
}
