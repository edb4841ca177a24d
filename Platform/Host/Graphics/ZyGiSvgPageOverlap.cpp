#include "ZyGiSvgPageOverlap.h"

#include <cmath>
#include <cstddef>

namespace {

// Twice the signed area of the triangle a, b, c: positive when c lies to the left of a → b.
double turn(const ZyGePoint2d& a, const ZyGePoint2d& b, const ZyGePoint2d& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double distanceToSegment(const ZyGePoint2d& p, const ZyGePoint2d& a, const ZyGePoint2d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double along = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    along = std::fmax(0.0, std::fmin(1.0, along));
    return std::hypot(p.x - (a.x + along * dx), p.y - (a.y + along * dy));
}

// Which side of the line through a and b the point lies on, beyond the tolerance: 1 left, -1 right, 0 on it.
int side(const ZyGePoint2d& a, const ZyGePoint2d& b, const ZyGePoint2d& p, double tolerance)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > 0.0))
        return 0;
    const double distance = turn(a, b, p) / length;
    return distance > tolerance ? 1 : distance < -tolerance ? -1 : 0;
}

// Whether each segment has the other's ends on both sides of its line, beyond the tolerance: they cross at a
// point inside both, at an angle, and do not merely touch or run along each other.
bool crossProperly(const ZyGePoint2d& a, const ZyGePoint2d& b, const ZyGePoint2d& c, const ZyGePoint2d& d,
                   double tolerance)
{
    return side(a, b, c, tolerance) * side(a, b, d, tolerance) < 0 &&
           side(c, d, a, tolerance) * side(c, d, b, tolerance) < 0;
}

bool crossesOutline(const ZyGePoint2d& a, const ZyGePoint2d& b, const std::vector<ZyGePoint2d>& outline,
                    double tolerance)
{
    const std::size_t count = outline.size();
    for (std::size_t k = 0; k < count; ++k)
        if (crossProperly(a, b, outline[k], outline[(k + 1) % count], tolerance))
            return true;
    return false;
}

ZyGePoint2d middle(const ZyGePoint2d& a, const ZyGePoint2d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

} // namespace

bool ZyGiSvgPageOverlap::isWithin(const ZyGePoint2d& point, const std::vector<ZyGePoint2d>& outline, double tolerance)
{
    const std::size_t count = outline.size();
    if (count < 3)
        return false;
    bool inside = false;
    for (std::size_t k = 0; k < count; ++k) {
        const ZyGePoint2d& a = outline[k];
        const ZyGePoint2d& b = outline[(k + 1) % count];
        if (distanceToSegment(point, a, b) <= tolerance)
            return false;
        // Even-odd: count the edges that cross the horizontal ray to the point's right.
        if ((a.y > point.y) != (b.y > point.y)) {
            const double crossing = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (crossing > point.x)
                inside = !inside;
        }
    }
    return inside;
}

std::optional<ZyGePoint2d> ZyGiSvgPageOverlap::innerPoint(const std::vector<ZyGePoint2d>& outline, double tolerance)
{
    const std::size_t count = outline.size();
    if (count < 3)
        return std::nullopt;
    // The middle of the corners serves a convex outline; otherwise the middle of a corner's triangle with its
    // neighbours, which lies inside at every corner that turns inwards.
    ZyGePoint2d sum(0.0, 0.0);
    for (const ZyGePoint2d& p : outline) {
        sum.x += p.x;
        sum.y += p.y;
    }
    const ZyGePoint2d centre(sum.x / static_cast<double>(count), sum.y / static_cast<double>(count));
    if (isWithin(centre, outline, tolerance))
        return centre;
    for (std::size_t k = 0; k < count; ++k) {
        const ZyGePoint2d& before = outline[(k + count - 1) % count];
        const ZyGePoint2d& corner = outline[k];
        const ZyGePoint2d& after = outline[(k + 1) % count];
        const ZyGePoint2d candidate((before.x + corner.x + after.x) / 3.0, (before.y + corner.y + after.y) / 3.0);
        if (isWithin(candidate, outline, tolerance))
            return candidate;
    }
    return std::nullopt;
}

bool ZyGiSvgPageOverlap::outlinesOverlap(const std::vector<ZyGePoint2d>& first,
                                         const std::optional<ZyGePoint2d>& firstInner,
                                         const std::vector<ZyGePoint2d>& second,
                                         const std::optional<ZyGePoint2d>& secondInner, double tolerance)
{
    // Outlines that share area either cross, or one lies within the other, so that an inner point of the one
    // lies inside the other.
    const std::size_t count = first.size();
    for (std::size_t k = 0; k < count; ++k)
        if (crossesOutline(first[k], first[(k + 1) % count], second, tolerance))
            return true;
    return (firstInner && isWithin(*firstInner, second, tolerance)) ||
           (secondInner && isWithin(*secondInner, first, tolerance));
}

bool ZyGiSvgPageOverlap::pathEnters(const std::vector<ZyGePoint2d>& path, const std::vector<ZyGePoint2d>& outline,
                                    double tolerance)
{
    if (path.size() == 1)
        return isWithin(path.front(), outline, tolerance);
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        // A piece inside the outline has its middle inside, or crosses the outline; a piece that runs along
        // an edge does neither.
        if (isWithin(path[k], outline, tolerance) || isWithin(middle(path[k], path[k + 1]), outline, tolerance) ||
            crossesOutline(path[k], path[k + 1], outline, tolerance))
            return true;
    }
    return isWithin(path.back(), outline, tolerance);
}
