// How finely arcs are divided into chords.
#pragma once

namespace Kal {

// The least number of chords per full circle whose sagitta stays within the deviation, at least
// kMinimumFacetsPerCircle and at most maximum.
int getFacetCircleRes(double deviation, double radius, int maximum);

inline constexpr int kMinimumFacetsPerCircle = 8;

} // namespace Kal
