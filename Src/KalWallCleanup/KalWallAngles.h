// The angular order of wall ends around a joint.
#pragma once

#include "ZyGeVector2d.h"

namespace KalWallAngles {

// The angle from the first direction to the second, anticlockwise about +Z, in [0, 2 pi).
double anticlockwise(const ZyGeVector2d& from, const ZyGeVector2d& to);

} // namespace KalWallAngles
