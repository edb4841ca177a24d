/*
 * Tests elevations against height ranges, including a component solution's own, through one shared
 * tolerance rule.
 */
#include "KalWallCleanup/KalWallHeightRange.h"

#include "KalWallCleanup/KalCompSolution.h"

#include "ZyGeContext.h"

bool KalWallHeightRange::contains(double bottom, double top, double elevation)
{
    return contains(bottom, top, elevation, ZyGeContext::gTol.equalPoint());
}

bool KalWallHeightRange::contains(double bottom, double top, double elevation, double tolerance)
{
    if (elevation >= top) {
        return false;
    }
    if (elevation >= bottom) {
        return top - elevation > tolerance;
    }
    // Complements the strict test above: with tolerance 0.01, elevation 2.995 fails in range 0 to
    // 3 but passes in 3 to 6, so just one stacked range claims it.
    return bottom - elevation <= tolerance;
}

bool KalCompSolution::existsAt(double elevation) const
{
    return KalWallHeightRange::contains(bottom, top(), elevation);
}
