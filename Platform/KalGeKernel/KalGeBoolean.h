// Booleans of profiles, the region of one profile, and the split of a profile by a directed line.
//
// Operands are profiles of closed rings in any direction; their regions are where the winding number is
// not 0. Keys name the receiver as operand 0 and the other as operand 1. Results follow the rules of
// buildRegion: on coincident edges the receiver's piece is kept; outer rings counter-clockwise, holes
// clockwise, except that the union of operands with clockwise rings only stays clockwise.
//
// Statuses: eOk, also for an empty result (no rings), which callers turn into a null profile; eInvalidInput
// for a ring that does not close or a coordinate that is not finite; eGeometryFailed when the arrangement
// cannot be made consistent. A failure leaves the result empty.
#pragma once

#include "KalGeKernelTypes.h"
#include "KalGeNoder.h"

#include "HoskErrorStatus.h"

namespace KalGeKernel {

enum class BooleanOperation : std::uint8_t { unite, subtract, intersect };

[[nodiscard]] Hosk::ErrorStatus booleanOf(BooleanOperation operation, const Profile& receiver, const Profile& other,
                                          double tolerance, Region& result);

// The boundary of the region where the profile's winding number is not 0: overlapping rings merge,
// self-crossing rings are resolved, lone clockwise rings count. Outer rings always come out counter-clockwise.
[[nodiscard]] Hosk::ErrorStatus regionOf(const Profile& profile, double tolerance, Region& result);

enum class WindingRule : std::uint8_t { nonZero, positive };

// The boundary of the region where the winding number of the edges (all of operand 0) follows the rule. The
// edges must form closed chains; their source keys pass to the pieces.
[[nodiscard]] Hosk::ErrorStatus regionOfEdges(Vector<InputEdge> edges, WindingRule rule, double tolerance,
                                              Region& result);

// The part of the profile on the left of the line through point along direction. The cut edges are pieces
// of operand 1, ring 0, segment 0, which stand for no source.
[[nodiscard]] Hosk::ErrorStatus splitByLine(const Profile& profile, Vec2 point, Vec2 direction, double tolerance,
                                            Region& result);

// The tolerance used for the given input: at least the rounding of its largest coordinate.
double effectiveTolerance(const Profile& first, const Profile& second, double tolerance);

// Twice the signed area of a ring of curves.
double ringDoubleArea(const Ring& ring);

} // namespace KalGeKernel
