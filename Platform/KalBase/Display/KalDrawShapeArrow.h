// The arrow that shows a direction in a drawing aid: a shaft from a point along the direction, of the given
// length in drawing units, with two barbs at its tip in the plane of the direction and the view's up axis.
#pragma once

#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

class KalStreamHosk;

class KalDrawShapeArrow {
public:
    static constexpr double kDefaultLength = 10.0;

    // Draws nothing for a direction of no length.
    static void draw(KalStreamHosk& stream, const ZyGePoint3d& from, const ZyGeVector3d& direction,
                     double length = kDefaultLength);
};
