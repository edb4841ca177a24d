// The rule by which the cleanup's height ranges hold an elevation: a range includes elevations within the
// global point tolerance below its bottom and excludes its top and everything within the tolerance under it.
#pragma once

namespace KalWallHeightRange {

bool contains(double bottom, double top, double elevation);
// The same rule with a tolerance of the caller's.
bool contains(double bottom, double top, double elevation, double tolerance);

} // namespace KalWallHeightRange
