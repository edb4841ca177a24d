// Offsets of rings and profiles with sharp corners.
//
// Positive distances lie to the RIGHT of travel, so counter-clockwise outer rings grow and clockwise holes
// shrink. Neighbouring offset curves are extended or trimmed to meet, without a mitre limit; where they
// cannot meet, a line without source joins them. Loops that the offset turns inside out vanish and
// overlaps are resolved, so the result is a clean region; an empty one when nothing is left.
//
// Each piece carries the key (operand 0, ring, segment) of the segment it was offset from, so that it
// keeps that segment's attributes; its source parameters are on the offset curve, not on the original.
#pragma once

#include "KalGeKernelTypes.h"

#include "HoskErrorStatus.h"

#include <vector>

namespace KalGeKernel {

// One distance per segment, zeros allowed. The rings of the result run the way the given ring runs.
[[nodiscard]] Hosk::ErrorStatus offsetRing(const Ring& ring, const Vector<double>& distances, double tolerance,
                                           Region& result);

// Every ring by the same distance, after orienting the rings by nesting (outer counter-clockwise). By 0
// the result is the profile's region, repaired.
[[nodiscard]] Hosk::ErrorStatus offsetProfile(const Profile& profile, double distance, double tolerance,
                                              Region& result);

} // namespace KalGeKernel
