#include "Profiles/KalGeFacets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kal {

int getFacetCircleRes(double deviation, double radius, int maximum)
{
    const int ceiling = std::max(maximum, kMinimumFacetsPerCircle);
    if (!(deviation > 0.0) || !(radius > deviation)) {
        // No deviation asks for the finest division; a radius within the deviation for the coarsest.
        return radius > deviation ? ceiling : kMinimumFacetsPerCircle;
    }
    // The sagitta of a chord over the angle 2 pi / n is r (1 - cos(pi / n)).
    const double halfAngle = std::acos(1.0 - deviation / radius);
    const double needed = std::ceil(std::numbers::pi / halfAngle);
    return static_cast<int>(
        std::clamp(needed, static_cast<double>(kMinimumFacetsPerCircle), static_cast<double>(ceiling)));
}

} // namespace Kal
