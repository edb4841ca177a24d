// The bridges that close the gaps between loose segments before their areas are found.
#pragma once

#include "KalGeAreaFinder.h"

namespace KalGeKernel {

// Straight bridges, from the minimum to the maximum gap: from each dangling end to the nearest segment it
// is not joined to, and between the nearest points of two objects that do not touch, at both ends where
// straight edges face each other.
void gapBridges(const Vector<AreaSegment>& segments, double minimumGap, double maximumGap, double tolerance,
                Vector<Curve>& bridges);

} // namespace KalGeKernel
