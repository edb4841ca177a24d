#include "Moldex/Polygon2d.h"

#include <algorithm>
#include <cmath>

namespace Moldex {

double distanceToSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSqrd = dx * dx + dy * dy;
    double t = lengthSqrd > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSqrd : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool isNearSegment(const Point2d& p, const Point2d& a, const Point2d& b, double distance)
{
    // The nearest point lies in the box up to rounding, far less than the distance, so a point more than twice
    // the distance outside the box is farther than the distance from the segment.
    const double margin = 2 * distance;
    if (p.x < std::min(a.x, b.x) - margin || p.x > std::max(a.x, b.x) + margin || p.y < std::min(a.y, b.y) - margin ||
        p.y > std::max(a.y, b.y) + margin)
        return false;
    return distanceToSegment(p, a, b) <= distance;
}

int windingCrossing(const Point2d& p, const Point2d& a, const Point2d& b)
{
    if (a.y <= p.y) {
        if (b.y > p.y && cross2d(a, b, p) > 0)
            return 1;
    } else if (b.y <= p.y && cross2d(a, b, p) < 0) {
        return -1;
    }
    return 0;
}

double doubleSignedArea(std::span<const Point2d> ring)
{
    double sum = 0;
    const std::size_t n = ring.size();
    for (std::size_t i = 1; i + 1 < n; ++i)
        sum += cross2d(ring[0], ring[i], ring[i + 1]);
    return sum;
}

namespace {

bool strictlyInside(const Point2d& p, const Point2d& a, const Point2d& b, const Point2d& c)
{
    return cross2d(a, b, p) > 0 && cross2d(b, c, p) > 0 && cross2d(c, a, p) > 0;
}

bool samePoint(const Point2d& p, const Point2d& q)
{
    return p.x == q.x && p.y == q.y;
}

// Whether p lies on the open segment a-c, to rounding: an ear whose cutting diagonal runs through another
// vertex would leave a pinched rest whose next ear may cover a notch.
bool onDiagonal(const Point2d& p, const Point2d& a, const Point2d& c)
{
    constexpr double kRounding = 1e-12; // relative to the diagonal's squared length
    const double dx = c.x - a.x, dy = c.y - a.y;
    const double lengthSqrd = dx * dx + dy * dy;
    const double along = (p.x - a.x) * dx + (p.y - a.y) * dy;
    return along > 0 && along < lengthSqrd && std::fabs(cross2d(a, c, p)) <= kRounding * lengthSqrd;
}

} // namespace

std::vector<EarTriangle> earClip(std::span<const Point2d> polygon)
{
    std::vector<EarTriangle> triangles;
    const double orientation = doubleSignedArea(polygon) >= 0 ? 1.0 : -1.0;
    // Oriented copies so that every ear test reads counter-clockwise.
    auto at = [&](int i) { return Point2d{polygon[i].x, orientation * polygon[i].y}; };
    std::vector<int> remaining(polygon.size());
    std::vector<bool> sideToNext(polygon.size(), true); // whether remaining[k] to remaining[k+1] is a polygon side
    for (std::size_t i = 0; i < polygon.size(); ++i)
        remaining[i] = static_cast<int>(i);

    auto isEar = [&](std::size_t k) {
        const std::size_t n = remaining.size();
        const Point2d a = at(remaining[(k + n - 1) % n]), b = at(remaining[k]), c = at(remaining[(k + 1) % n]);
        if (cross2d(a, b, c) <= 0)
            return false;
        for (std::size_t j = 0; j < n; ++j) {
            const Point2d p = at(remaining[j]);
            if (samePoint(p, a) || samePoint(p, b) || samePoint(p, c))
                continue;
            if (strictlyInside(p, a, b, c) || onDiagonal(p, a, c))
                return false;
        }
        return true;
    };

    while (remaining.size() >= 3) {
        const std::size_t n = remaining.size();
        std::size_t chosen = n;
        // A corner of no area (collinear or a spike) is removed without a triangle.
        for (std::size_t k = 0; k < n && chosen == n; ++k) {
            const Point2d a = at(remaining[(k + n - 1) % n]), b = at(remaining[k]), c = at(remaining[(k + 1) % n]);
            if (cross2d(a, b, c) == 0)
                chosen = k;
        }
        bool emit = false;
        for (std::size_t k = 0; k < n && chosen == n; ++k)
            if (isEar(k)) {
                chosen = k;
                emit = true;
            }
        for (std::size_t k = 0; k < n && chosen == n; ++k) {
            // No clean ear: rounding has made the polygon slightly self-touching; take any convex corner.
            const Point2d a = at(remaining[(k + n - 1) % n]), b = at(remaining[k]), c = at(remaining[(k + 1) % n]);
            if (cross2d(a, b, c) > 0) {
                chosen = k;
                emit = true;
            }
        }
        if (chosen == n)
            break;
        const std::size_t before = (chosen + n - 1) % n, after = (chosen + 1) % n;
        if (emit)
            triangles.push_back({remaining[before], remaining[chosen], remaining[after], sideToNext[before],
                                 sideToNext[chosen], n == 3 && sideToNext[after]});
        sideToNext[before] = false;
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(chosen));
        sideToNext.erase(sideToNext.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return triangles;
}

} // namespace Moldex
