// Static helpers on profiles.
#pragma once

#include "ZyGePoint2d.h"

class KalGeProfile;

class KalGeProfileUtils {
public:
    // The centroid when it lies inside the profile, else a point strictly inside near it; false for a profile
    // with no inside.
    static bool getPointInsideProfileAndClosestToCentroid(const KalGeProfile& profile, ZyGePoint2d& point);
};
