// Booleans of profiles, the region of one profile, and the split of a profile by a directed line.
//
// Operands are profiles of closed rings in any direction; their regions are where the winding number is
// not 0. Keys name the receiver as operand 0 and the other as operand 1. Results follow the rules of
// buildRegion: on coincident edges the receiver's piece is kept; outer rings counter-clockwise, holes
// clockwise, except that the union of operands with clockwise rings only stays clockwise.
//
// Statuses: eOk, also for an empty result (no rings), which callers turn into a null profile; eInvalidInput
// for a ring that does not close or a coordinate that is not finite; eGeometryFailed when the arrangement
// cannot be made consistent, or the result would take in a face of it traced inside out. A failure leaves the
// result empty.
#pragma once

#include "KalGeCurveMath.h"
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

// Whether the subtraction of any profile whose box keeps clear of the receiver's (see keepClear) gives back the
// receiver's rings whole: a single ring, closed and finite, counter-clockwise, that touches nothing of itself.
// Its pieces are then its curves, each with its own key and its whole stretch, in its own order, and nothing
// of the other profile is added; the subtraction can still fail on the other profile's own rings. The
// tolerance is the one that the subtraction uses (effectiveTolerance of both operands).
bool subtractionKeepsRingWhole(const Profile& receiver, double tolerance);

// What a Boolean's tolerance and a test of clearance need of an operand: the box of its curves, its largest
// coordinate as effectiveTolerance measures it, and whether every curve is finite.
struct OperandExtent {
    Box box;
    double magnitude = 0.0;
    bool finite = true;
};
OperandExtent operandExtentOf(const Profile& profile);

// Whether the boxes of two finite operands lie more than twice the tolerance apart, so that no ring of one comes
// within the tolerance of a ring of the other or holds a point of it. False for an operand that is not finite.
bool keepClear(const OperandExtent& first, const OperandExtent& second, double tolerance);

// The tolerance that a Boolean of the two operands uses; the same as effectiveTolerance.
double effectiveTolerance(const OperandExtent& first, const OperandExtent& second, double tolerance);

// The tolerance used for the given input: at least the rounding of its largest coordinate.
double effectiveTolerance(const Profile& first, const Profile& second, double tolerance);

// Twice the signed area of a ring of curves.
double ringDoubleArea(const Ring& ring);

} // namespace KalGeKernel
