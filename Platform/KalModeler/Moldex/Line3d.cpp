/*
 * Finds the circle through three points and tests whether two segments meet. The two functions
 * share no state; between vectors, * is the cross product and % the dot product.
 */
#include "Moldex/Line3d.h"

#include <algorithm>

namespace Moldex {

bool Circle3d::through(const Point3d& a, const Point3d& b, const Point3d& c, Circle3d& circle)
{
    const Vector3d ab = b - a, ac = c - a;
    const Vector3d n = ab * ac;
    const double n2 = n.lengthSqrd();
    // n2 is |ab|²|ac|² times the squared sine of the angle at a, so the test does not depend on
    // size. Coincident points give 0 <= 0 and fail too, leaving circle untouched.
    if (n2 <= gEpsNorSqrd * ab.lengthSqrd() * ac.lengthSqrd())
        return false;
    // For a = (0, 0, 0), b = (2, 0, 0), c = (0, 2, 0), n is (0, 0, 4) and this gives (32, 32, 0) /
    // 32 = (1, 1, 0).
    const Vector3d toCenter = ((n * ab) * ac.lengthSqrd() + (ac * n) * ab.lengthSqrd()) / (2 * n2);
    circle = Circle3d(a + toCenter, n, toCenter.length());
    return true;
}

bool doIntersect(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d)
{
    // The closest points of the two segments, by the parameters that minimise their distance, clamped.
    const Vector3d u = b - a, v = d - c, w = a - c;
    const double uu = u % u, uv = u % v, vv = v % v, uw = u % w, vw = v % w;
    const double denominator = uu * vv - uv * uv;
    double s = 0, t = 0;
    if (uu <= 0 && vv <= 0)
        return a.distanceTo(c) <= gEpsAbs;
    if (uu <= 0) {
        t = std::clamp(vw / vv, 0.0, 1.0);
    } else if (vv <= 0) {
        s = std::clamp(-uw / uu, 0.0, 1.0);
    } else {
        s = denominator > gEpsNorSqrd * uu * vv ? std::clamp((uv * vw - vv * uw) / denominator, 0.0, 1.0) : 0.0;
        t = std::clamp((uv * s + vw) / vv, 0.0, 1.0);
        // Clamping may have moved t, so s is solved again for the t actually used.
        s = std::clamp((uv * t - uw) / uu, 0.0, 1.0);
    }
    const double distance = (a + u * s).distanceTo(c + v * t);
    if (distance <= gEpsAbs)
        return true;
    // Parallel segments: the clamped parameters above may miss an overlap; test each end against the other.
    auto nearSegment = [](const Point3d& p, const Point3d& from, const Vector3d& along, double lengthSqrd) {
        const double k = lengthSqrd > 0 ? std::clamp(((p - from) % along) / lengthSqrd, 0.0, 1.0) : 0.0;
        return p.distanceTo(from + along * k) <= gEpsAbs;
    };
    return nearSegment(a, c, v, vv) || nearSegment(b, c, v, vv) || nearSegment(c, a, u, uu) || nearSegment(d, a, u, uu);
}

} // namespace Moldex
