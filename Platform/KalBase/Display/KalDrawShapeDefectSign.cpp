#include "Display/KalDrawShapeDefectSign.h"

#include "Display/KalStreamHosk.h"

#include <cmath>

namespace {

// The stroke runs from a fifth of the height above the base to two thirds up; the dot sits a tenth up.
constexpr double kStrokeBottom = 0.3;
constexpr double kStrokeTop = 0.65;
constexpr double kDotHeight = 0.15;
constexpr double kDotSize = 0.05;

} // namespace

void KalDrawShapeDefectSign::draw(KalStreamHosk& stream, const ZyGePoint3d& center, double size)
{
    if (!(size > 0.0))
        size = kDefaultSize;
    const double halfBase = size / std::sqrt(3.0);
    const ZyGePoint3d base = center - ZyGeVector3d(0.0, size / 2.0, 0.0);
    const ZyGePoint3d corners[] = {base - ZyGeVector3d(halfBase, 0, 0), base + ZyGeVector3d(halfBase, 0, 0),
                                   base + ZyGeVector3d(0, size, 0)};
    stream.stream(corners, true, KalPointListType::kOutline);
    stream.stream(base + ZyGeVector3d(0, size * kStrokeBottom, 0), base + ZyGeVector3d(0, size * kStrokeTop, 0));
    stream.stream(base + ZyGeVector3d(0, size * (kDotHeight - kDotSize), 0),
                  base + ZyGeVector3d(0, size * (kDotHeight + kDotSize), 0));
}
