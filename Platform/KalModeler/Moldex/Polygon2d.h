// Plane geometry that faces are reduced to: a projection into a face's plane and the polygon tests on it.
#pragma once

#include "Moldex/Vector3d.h"

#include <span>
#include <vector>

namespace Moldex {

struct Point2d {
    double x = 0, y = 0;
};

inline double cross2d(const Point2d& o, const Point2d& a, const Point2d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Coordinates in a plane with normal n along axes u, v with u × v = n, so that counter-clockwise about n stays
// counter-clockwise in the plane. The axes depend on the normal alone.
class Projection2d {
public:
    explicit Projection2d(const Vector3d& normal, const Point3d& origin = Point3d::kNull)
        : u_(normal.perpendicular()), v_(normal * u_), origin_(origin)
    {
    }
    Point2d operator()(const Point3d& p) const
    {
        const Vector3d offset = p - origin_;
        return {offset % u_, offset % v_};
    }
    const Vector3d& u() const { return u_; }
    const Vector3d& v() const { return v_; }

private:
    Vector3d u_, v_;
    Point3d origin_;
};

double distanceToSegment(const Point2d& p, const Point2d& a, const Point2d& b);
// The same as distanceToSegment(p, a, b) <= distance for a distance well above the rounding of the points'
// coordinates, as a tolerance is; a point clearly outside the segment's box is answered without the root.
bool isNearSegment(const Point2d& p, const Point2d& a, const Point2d& b, double distance);
// The contribution of the directed segment a-b to the winding number about p.
int windingCrossing(const Point2d& p, const Point2d& a, const Point2d& b);
// Twice the signed area, positive counter-clockwise.
double doubleSignedArea(std::span<const Point2d> ring);

// One triangle of an ear clipping: three indices into the polygon and which sides are polygon sides.
struct EarTriangle {
    int a, b, c;
    bool sideAB, sideBC, sideCA;
};

// Triangles of a weakly simple polygon of either winding, bridges included, using its points only. Triangles of
// no area are left out.
std::vector<EarTriangle> earClip(std::span<const Point2d> polygon);

} // namespace Moldex
