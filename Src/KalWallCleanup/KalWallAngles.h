// The angular order of wall ends around a joint, and how far off in line walls there may lie.
#pragma once

#include "ZyGeVector2d.h"

#include <numbers>

namespace KalWallAngles {

// The angle from the first direction to the second, anticlockwise about +Z, in [0, 2 pi). Directions within
// the vector tolerance of one another give 0: ends that lie along one another, as pieces of arcs of one
// circle, point the same way but differ in their last bits, and must order as if they were equal.
double anticlockwise(const ZyGeVector2d& from, const ZyGeVector2d& to);

// Whether one angle of the order above is smaller, or larger, than another by more than the vector tolerance,
// so that of two ends lying along one another the first one met stays chosen.
bool isSmaller(double angle, double than);
bool isLarger(double angle, double than);

// How far off in line two walls at a joint may lie and still meet as two walls exactly in line do: their faces meet
// nowhere near the joint, or only far beyond the walls' ends.
inline constexpr double kAsInLine = 3.0 * std::numbers::pi / 180.0;

} // namespace KalWallAngles
