// The operations of an editable segment graph: directed lines and arcs that are split at their contacts,
// searched for their leftmost segment, walked around a face, and gathered into rings. The graph object
// owns its segments and keeps marks; these functions take the segments as curves, numbered by position,
// and results name segments by that number (operand 0, ring 0, segment index).
#pragma once

#include "KalGeKernelTypes.h"

#include "HoskErrorStatus.h"

#include <vector>

namespace KalGeKernel {

// Splits the segments at their crossings and overlaps in one batch. Coincident pieces stay separate, each
// running along its own segment; pieces come in the order of their segments, then of their parameters.
[[nodiscard]] Hosk::ErrorStatus splitAtContacts(const Vector<Curve>& segments, double tolerance, Vector<Piece>& pieces);
// The tolerance the operations on these segments use: the one asked for, raised to the rounding of their
// coordinates and radii.
double toleranceOfSegments(const Vector<Curve>& segments, double tolerance);

// The unmarked segment that reaches furthest left (the first of equals), or −1 when all are marked.
int xMinSegment(const Vector<Curve>& segments, const Vector<bool>& marked);

struct LoopStep {
    int segment;
    bool alongSegment; // the loop runs the way the segment does
    Vec2 joint;        // where the step starts
};

// The boundary of the face on the −x side of segment first, over the segments flagged included, as the
// face's half-edges in order with the face on their left. For the leftmost segment this is the outer
// boundary, which runs clockwise. A step takes a segment that runs along it when there is one.
[[nodiscard]] Hosk::ErrorStatus traverseLeftmostLoop(const Vector<Curve>& segments, int first,
                                                     const Vector<bool>& included, double tolerance,
                                                     Vector<LoopStep>& loop);
// As traverseLeftmostLoop, for segments that already meet only at their ends (see findRingsOfNoded).
[[nodiscard]] Hosk::ErrorStatus traverseLeftmostLoopOfNoded(const Vector<Curve>& segments, int first,
                                                            const Vector<bool>& included, double tolerance,
                                                            Vector<LoopStep>& loop);

enum class RingSearch : std::uint8_t {
    regionBoundary = 0, // the region where the winding number is not 0: outer rings positive, holes negative
    facesOnLeft = 1,    // each bounded face whose boundary segments all run with the face on their left
};

// Opposite coincident segments first cancel in pairs and dangling segments are ignored.
[[nodiscard]] Hosk::ErrorStatus findRings(const Vector<Curve>& segments, RingSearch search, double tolerance,
                                          Region& rings);
// As findRings, for segments that already meet only at their ends, such as the pieces of splitAtContacts
// with the same tolerance: they are not split again.
[[nodiscard]] Hosk::ErrorStatus findRingsOfNoded(const Vector<Curve>& segments, RingSearch search, double tolerance,
                                                 Region& rings);

} // namespace KalGeKernel
