// An oriented plane: unit normal n and constant d, with n·p + d = 0 for every point p on it.
#pragma once

#include "Moldex/Vector3d.h"

namespace Moldex {

class Plane {
public:
    Vector3d normal{0, 0, 1};
    double d = 0;

    Plane() = default;
    // The normal is taken as given; callers pass a unit vector.
    Plane(const Vector3d& unitNormal, double constant) : normal(unitNormal), d(constant) {}
    Plane(const Point3d& point, const Vector3d& direction);
    // Through three points, oriented by the right-hand rule from p0 to p1 to p2.
    Plane(const Point3d& p0, const Point3d& p1, const Point3d& p2);

    // The signed distance, positive on the side the normal points to.
    double distance(const Point3d& p) const { return normal % p.asVector() + d; }
    Point3d project(const Point3d& p) const { return p - normal * distance(p); }
    Point3d pointOnPlane() const { return Point3d::kNull - normal * d; }
    bool isValid() const { return !normal.isNull(0.5); }
    void negate()
    {
        normal = -normal;
        d = -d;
    }
    Plane negated() const { return {-normal, -d}; }
    // Whether the line a-b crosses the plane, and where.
    bool intersect(const Point3d& a, const Point3d& b, Point3d& where) const;
};

} // namespace Moldex
