#include "KalWallCleanup/KalWallHeightRange.h"

#include "KalWallCleanup/KalCompSolution.h"

#include "ZyGeContext.h"

bool KalWallHeightRange::contains(double bottom, double top, double elevation)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (elevation >= top) {
        return false;
    }
    if (elevation >= bottom) {
        return top - elevation > tolerance;
    }
    return bottom - elevation <= tolerance;
}

bool KalCompSolution::existsAt(double elevation) const
{
    return KalWallHeightRange::contains(bottom, top(), elevation);
}
