// Whether an elevation meets a range of elevations: strictly inside it, or within the tolerance of either end.
// Openings are tested this way against walls' height ranges and against cut planes.
#pragma once

#include <cmath>

namespace KalElevationRange {

inline bool meets(double elevation, double from, double to, double tolerance)
{
    return std::fabs(elevation - from) <= tolerance || std::fabs(elevation - to) <= tolerance ||
           (from < elevation && elevation < to);
}

} // namespace KalElevationRange
