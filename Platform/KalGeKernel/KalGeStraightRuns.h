// Straight runs of a ring that nothing else comes near: consecutive lines that continue one another along a
// straight path, none of them within reach of any other edge but its neighbours in the ring. The long
// outline of a wall joined with many others is mostly such runs, far from the one place that an overlay
// changes. Each run passes through the arrangement as one line from its first vertex to its last, which the
// region builder puts back as the run's own pieces: nothing can cut a run, so its pieces are the ones the
// arrangement would have made of it.
#pragma once

#include "KalGeIsolation.h"

namespace KalGeKernel {

struct StraightRuns {
    Vector<Vector<InputEdge>> runs; // the edges each stand-in line replaces, in order
    Vector<int> runOfEdge;          // per edge of the replaced input: the run it stands for, or -1
};

// The edges of closed rings, ring by ring as the spans give them, with each straight run replaced by its
// stand-in line, which takes the run's place, operand and first key.
Vector<InputEdge> replaceStraightRuns(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, double tolerance,
                                      StraightRuns& runs);

} // namespace KalGeKernel
