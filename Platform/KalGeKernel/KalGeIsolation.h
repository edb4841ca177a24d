// Rings that touch nothing else: no edge of another ring comes within tolerance of them, and they neither
// cross nor touch themselves except where neighbouring edges meet. Such a ring keeps its segments whole in
// any overlay, and whether it bounds the result follows from the winding numbers at one of its points, so
// the arrangement can leave it out. A wall's profile with many openings or rooms is mostly such rings.
#pragma once

#include "KalGeNoder.h"

#include <vector>

namespace KalGeKernel {

struct RingSpan {
    std::size_t first; // edges [first, first + count) form the ring, in order
    std::size_t count;
};

Vector<bool> isolatedRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, double tolerance);

// The winding number of each operand at the point, from all edges outside the span. Found is scratch space that
// a caller asking for many points passes each time.
void windingsAt(const Vector<InputEdge>& edges, const class BoxIndex& index, Vec2 point, RingSpan excluded,
                int* winding, Vector<int>& found);

} // namespace KalGeKernel
