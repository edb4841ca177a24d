// Rings that touch nothing else: no edge of another ring comes within tolerance of them, and they neither
// cross nor touch themselves except where neighbouring edges meet. Such a ring keeps its segments whole in
// any overlay, and whether it bounds the result follows from the winding numbers at one of its points, so
// the arrangement can leave it out. A wall's profile with many openings or rooms is mostly such rings.
#pragma once

#include "KalGeNoder.h"

#include <array>
#include <vector>

namespace KalGeKernel {

struct RingSpan {
    std::size_t first; // edges [first, first + count) form the ring, in order
    std::size_t count;
};

Vector<bool> isolatedRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, double tolerance);

// For each ring that is asked for, the winding number of each of two operands at the start of its first edge,
// from all edges of the other rings; zero for the others. All points are answered in one pass over the edges.
Vector<std::array<int, 2>> windingsAtRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings,
                                           const Vector<bool>& asked);

} // namespace KalGeKernel
