// Repairs of a profile's rings that keep everything that needs no repair.
#pragma once

#include "KalGeKernelTypes.h"

#include "HoskErrorStatus.h"

namespace KalGeKernel {

// When rings overlap or share an edge (an edge of the arrangement with more than one ring on it, or with
// the region on both sides), merged is set and result holds the boundary of the region of non-zero
// winding. Otherwise merged is false and result stays empty: the profile is to be left as it is, rings
// that only touch at points, lone clockwise rings and crossing loops included.
[[nodiscard]] Hosk::ErrorStatus removeRingOverlaps(const Profile& profile, double tolerance, Region& result,
                                                   bool& merged);

} // namespace KalGeKernel
