// The sign that marks a warning in a drawing: a triangle standing on its base with an exclamation stroke,
// centred on a point in the current coordinates, of the given height in drawing units.
#pragma once

#include "ZyGePoint3d.h"

class KalStreamHosk;

class KalDrawShapeDefectSign {
public:
    static constexpr double kDefaultSize = 10.0;

    static void draw(KalStreamHosk& stream, const ZyGePoint3d& center, double size = kDefaultSize);
};
