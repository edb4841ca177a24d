// Rings that touch nothing else: no edge of another ring comes within tolerance of them, and they neither
// cross nor touch themselves except where neighbouring edges meet. Such a ring keeps its segments whole in
// any overlay, and whether it bounds the result follows from the winding numbers at one of its points, so
// the arrangement can leave it out. A wall's profile with many openings or rooms is mostly such rings.
//
// Both questions are asked ring by ring first: edges are compared only where the boxes of their rings
// overlap, and a point's winding number only counts the rings whose box holds it. A ring far from the tool
// of a Boolean therefore costs about its own size, however large the profile around it.
#pragma once

#include "KalGeCurveMath.h"
#include "KalGeNoder.h"
#include "KalGeSpatialIndex.h"

#include <array>
#include <optional>
#include <vector>

namespace KalGeKernel {

struct RingSpan {
    std::size_t first; // edges [first, first + count) form the ring, in order
    std::size_t count;
};

// The extents of every edge and of every ring (the union of its edges'), not grown, and the joint before every
// edge: where the edge before it in its ring ends, from which a ray count takes it to begin (see
// rayCrossingsFrom). An edge's extent holds that joint too. A large ring's edges are indexed by height when first
// asked for, once for both questions below.
struct RingExtents {
    Vector<Box> edges;
    Vector<Box> rings;
    Vector<Vec2> joints;

    const BoxIndex& indexOf(std::size_t ring, const RingSpan& span) const;

private:
    mutable Vector<std::optional<BoxIndex>> mIndexes;
};

// Whether two edges that follow each other meet anywhere but at the vertex where the first ends and the
// second starts.
bool meetBeyondJoint(const Curve& before, const Curve& after, double tolerance);

RingExtents extentsOf(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings);

Vector<bool> isolatedRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, const RingExtents& extents,
                           double tolerance);

// For each ring that is asked for, the winding number of each of two operands at the start of its first edge,
// from the other rings; zero for the others. A closed ring adds nothing at a point outside its box.
Vector<std::array<int, 2>> windingsAtRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings,
                                           const RingExtents& extents, const Vector<bool>& asked);

} // namespace KalGeKernel
