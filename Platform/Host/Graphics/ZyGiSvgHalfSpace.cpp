/*
 * Cuts a polygon by one half-space after another, each pass working on the outline the last one
 * left, and returns nothing once fewer than three points remain.
 */
#include "ZyGiSvgHalfSpace.h"

#include <algorithm>

std::vector<ZyGePoint3d> ZyGiSvgClip::polygon(const std::vector<ZyGePoint3d>& vertices,
                                              std::span<const ZyGiSvgHalfSpace> keep)
{
    std::vector<ZyGePoint3d> result = vertices;
    for (const ZyGiSvgHalfSpace& half : keep) {
        // Each edge in turn, keeping its start when inside and adding where it crosses the boundary.
        std::vector<ZyGePoint3d> clipped;
        const std::size_t count = result.size();
        for (std::size_t k = 0; k < count; ++k) {
            const ZyGePoint3d& a = result[k];
            const ZyGePoint3d& b = result[(k + 1) % count];
            const double atA = half.distance(a);
            const double atB = half.distance(b);
            if (atA >= 0.0)
                clipped.push_back(a);
            // Distances of 3 at a and -1 at b put the crossing 3 / (3 + 1) = 0.75 along the edge;
            // differing signs keep the divisor from zero.
            if ((atA >= 0.0) != (atB >= 0.0))
                clipped.push_back(a + (b - a) * (atA / (atA - atB)));
        }
        result = std::move(clipped);
        if (result.size() < 3)
            return {};
    }
    return result;
}
