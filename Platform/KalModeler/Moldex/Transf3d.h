// An affine transformation as a 4 × 4 matrix acting on column vectors: p' = M · (p, 1). The entries are taken
// as the host's matrix gives them, row by row. In a product the right factor acts first.
#pragma once

#include "Moldex/Vector3d.h"

namespace Moldex {

class Plane;

class Transf3d {
public:
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    // Set when an inversion meets a singular matrix; callers clear it.
    static bool isError;

    Transf3d() = default;
    explicit Transf3d(const double entries[16]);

    static Transf3d identity() { return {}; }
    static Transf3d translation(const Vector3d& offset);
    // A turn by the angle in radians about the axis through the point, counter-clockwise seen against the axis.
    static Transf3d rotation(double angle, const Vector3d& axis, const Point3d& origin = Point3d::kNull);
    static Transf3d scaling(double sx, double sy, double sz, const Point3d& origin = Point3d::kNull);
    // The mirror in the plane.
    static Transf3d mirroring(const Plane& plane);
    // The map from local coordinates of the system (origin, x, y, z) to world coordinates.
    static Transf3d alignCoordSys(const Point3d& origin, const Vector3d& xAxis, const Vector3d& yAxis,
                                  const Vector3d& zAxis);

    Transf3d operator*(const Transf3d& right) const;
    Transf3d& operator*=(const Transf3d& right) { return *this = *this * right; }
    Point3d operator*(const Point3d& p) const;
    // Vectors are moved by the linear part only.
    Vector3d operator*(const Vector3d& v) const;
    bool operator==(const Transf3d&) const = default;

    // The determinant of the linear part; negative for a mirror, zero for a flattening.
    double determinant() const;
    bool isIdentity() const;
    // The inverse; sets isError and returns the identity when the matrix is singular.
    Transf3d inverse() const;
    // Whether the linear part is a rotation times one uniform scale, so that circles stay circles.
    bool isConformal() const;
    double scaleFactor() const;
    void entries(double out[16]) const;
};

} // namespace Moldex
