// Static helpers on profiles.
#pragma once

#include "ZyGePoint2d.h"

#include <memory>

class KalGeProfile;
class ZyGeCurve2d;

class KalGeProfileUtils {
public:
    // The centroid when it lies inside the profile, else a point strictly inside near it; false for a profile
    // with no inside.
    static bool getPointInsideProfileAndClosestToCentroid(const KalGeProfile& profile, ZyGePoint2d& point);
    // The strip between two curves running the same way side by side, closed by straight lines from the first's
    // start to the second's and from the second's end to the first's, turned anticlockwise; null where no ring can
    // be made of them.
    static std::unique_ptr<KalGeProfile> stripBetween(const ZyGeCurve2d& first, const ZyGeCurve2d& second);
};
