#include "Display/KalDrawShapeArrow.h"

#include "Display/KalStreamHosk.h"

namespace {

// Each barb is a fifth of the shaft long and leans back from the tip at 30 degrees.
constexpr double kBarbShare = 0.2;
constexpr double kBarbAngle = 0.5235987755982988;

} // namespace

void KalDrawShapeArrow::draw(KalStreamHosk& stream, const ZyGePoint3d& from, const ZyGeVector3d& direction,
                             double length)
{
    if (direction.isZeroLength()) {
        return;
    }
    if (!(length > 0.0)) {
        length = kDefaultLength;
    }
    const ZyGeVector3d along = direction.normal();
    const ZyGePoint3d tip = from + along * length;
    stream.stream(from, tip);
    // The barbs turn about an axis across the shaft: +Z, or +X for a shaft along Z.
    ZyGeVector3d axis = along.crossProduct(ZyGeVector3d::kZAxis);
    if (axis.isZeroLength()) {
        axis = along.crossProduct(ZyGeVector3d::kXAxis);
    }
    axis.normalize();
    for (const double turn : {kBarbAngle, -kBarbAngle}) {
        ZyGeVector3d back = -along * (length * kBarbShare);
        back.rotateBy(turn, axis);
        stream.stream(tip, tip + back);
    }
}
