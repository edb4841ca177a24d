// Finds every enclosed area of a set of loose segments, as wall outlines, lines and arcs bound a room.
//
// The segments may cross, repeat and dangle. Ends within the gap tolerance merge; wider gaps, from the
// minimum to the maximum gap, are closed by straight bridges without source: from a dangling end to the
// nearest other segment, and between the nearest points of two objects (told apart by their object
// number) that do not touch, with a bridge at each end where two straight edges face each other. Dangling
// pieces are left out.
//
// When anything is enclosed, entry 0 is the outer boundary of the whole (one counter-clockwise ring per
// separate part); every bounded face follows, counter-clockwise, with the outer boundaries of the islands
// inside it as clockwise holes, in the order of their lowest source key. Pieces carry the key
// (0, 0, segment index) of their segment.
#pragma once

#include "KalGeKernelTypes.h"

#include "HoskErrorStatus.h"

#include <functional>
#include <vector>

namespace KalGeKernel {

struct AreaSegment {
    Curve curve;
    std::int32_t object = 0;
};

// The initial point tolerance of the host geometry.
inline constexpr double kDefaultGapTolerance = 1e-8;

struct AreaSearch {
    double minimumGap = 0.0;
    double maximumGap = 0.0;
    double gapTolerance = kDefaultGapTolerance;
    // Called with the progress, from progressFrom to progressTo, between the steps; false cancels.
    std::function<bool(double)> step;
    double progressFrom = 0.0;
    double progressTo = 1.0;
};

// eCancelled when the step callback cancels; eInvalidInput for coordinates that are not finite.
[[nodiscard]] Hosk::ErrorStatus findAllAreas(const Vector<AreaSegment>& segments, const AreaSearch& search,
                                             Vector<Region>& areas);

} // namespace KalGeKernel
