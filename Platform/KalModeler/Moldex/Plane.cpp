/*
 * Derives the plane constant from a point on the plane, and finds line crossings from signed
 * distances.
 */
#include "Moldex/Plane.h"

namespace Moldex {

Plane::Plane(const Point3d& point, const Vector3d& direction) : normal(direction.normalized())
{
    d = -(normal % point.asVector());
}

Plane::Plane(const Point3d& p0, const Point3d& p1, const Point3d& p2) : normal(((p1 - p0) * (p2 - p0)).normalized())
{
    d = -(normal % p0.asVector());
}

bool Plane::intersect(const Point3d& a, const Point3d& b, Point3d& where) const
{
    const double da = distance(a), db = distance(b);
    // Equal distances, as for a line parallel to the plane or in it, would divide by zero below.
    if (da == db)
        return false;
    where = lerp(a, b, da / (da - db));
    return true;
}

} // namespace Moldex
