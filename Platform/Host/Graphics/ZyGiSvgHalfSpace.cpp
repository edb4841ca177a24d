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
            if ((atA >= 0.0) != (atB >= 0.0))
                clipped.push_back(a + (b - a) * (atA / (atA - atB)));
        }
        result = std::move(clipped);
        if (result.size() < 3)
            return {};
    }
    return result;
}

std::optional<std::pair<ZyGePoint3d, ZyGePoint3d>>
ZyGiSvgClip::segment(const ZyGePoint3d& start, const ZyGePoint3d& end, std::span<const ZyGiSvgHalfSpace> keep)
{
    double from = 0.0;
    double to = 1.0;
    for (const ZyGiSvgHalfSpace& half : keep) {
        const double atStart = half.distance(start);
        const double atEnd = half.distance(end);
        if (atStart < 0.0 && atEnd < 0.0)
            return std::nullopt;
        if (atStart < 0.0)
            from = std::max(from, atStart / (atStart - atEnd));
        else if (atEnd < 0.0)
            to = std::min(to, atStart / (atStart - atEnd));
    }
    if (!(from < to))
        return std::nullopt;
    const ZyGeVector3d along = end - start;
    return std::pair{start + along * from, start + along * to};
}
