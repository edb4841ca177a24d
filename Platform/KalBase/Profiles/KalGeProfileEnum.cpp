/*
 * Looks up which segment position codes stand for a profile's four edges under a given extrusion
 * direction.
 */
#include "Profiles/KalGeProfileEnum.h"

#include "Profiles/KalGeSegment2d.h"

namespace KalGeProfileEnum {

EdgePositions edgePositions(ExtrusionDir direction)
{
    using Segment = KalGeSegment2d;
    switch (direction) {
    case kExtrudeY:
        return {Segment::kPositionMinusX, Segment::kPositionPlusX, Segment::kPositionTop, Segment::kPositionBottom};
    case kExtrudeZ:
        return {Segment::kPositionMinusX, Segment::kPositionPlusX, Segment::kPositionPlusY, Segment::kPositionMinusY};
    case kExtrudeX:
    // An ExtrusionDir value outside the three named ones gets the X result, so the caller sees no
    // failure.
    default:
        return {Segment::kPositionMinusY, Segment::kPositionPlusY, Segment::kPositionTop, Segment::kPositionBottom};
    }
}

} // namespace KalGeProfileEnum
