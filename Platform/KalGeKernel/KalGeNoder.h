// The first two phases of the arrangement: end points within tolerance merge into vertices (the first, the
// receiver's, wins), and every edge is cut at the vertices near it and at true crossings until nothing
// changes. Overlapping lines, and arcs of one circle, thereby become pieces between the same two vertices.
#pragma once

#include "KalGeKernelTypes.h"

#include "HoskErrorStatus.h"

#include <vector>

namespace KalGeKernel {

// A directed input edge: its curve, the key of its source that result pieces carry (invalid for edges
// without source), and the operand whose winding number it counts towards.
struct InputEdge {
    Curve curve;
    SourceKey source;
    int operand = 0;
    // The source parameter at the edge's own parameter t (0..1 for a line, the angle turned for an arc) is
    // sourceOffset + sourceScale × t, so that an edge cut from a source earlier still names the source's own
    // parameters.
    double sourceOffset = 0.0;
    double sourceScale = 1.0;
};

// A stretch of an input edge between two vertices, running in the edge's direction.
struct NodedPiece {
    int edge = 0;
    int from = 0;
    int to = 0;
    double sourceStart = 0.0; // on the edge's curve, in the measure of Piece; below sourceEnd
    double sourceEnd = 1.0;
};

struct Noding {
    Vector<Vec2> vertices;
    Vector<NodedPiece> pieces;
};

// The noding fails (eGeometryFailed) only when the cutting does not settle, which bounds the work.
[[nodiscard]] Hosk::ErrorStatus nodeEdges(const Vector<InputEdge>& edges, double tolerance, Noding& noding);

// The noding of edges that already meet only at their ends, such as the pieces of an earlier noding with the
// same tolerance: the ends merge into vertices as nodeEdges merges them, and no edge is cut. Input that is not
// noded so is taken as it is, with its crossings left in. Where an end merges into a vertex farther than
// kMovedEndBoundedBeyondInTolerances off its line, which nodeEdges would cut the line beside, the edges are noded
// as nodeEdges nodes them.
[[nodiscard]] Hosk::ErrorStatus nodeNodedEdges(const Vector<InputEdge>& edges, double tolerance, Noding& noding);

// The geometry of a piece: its source's carrier between the piece's vertices.
Curve pieceCurve(const InputEdge& edge, const NodedPiece& piece, const Vector<Vec2>& vertices);

} // namespace KalGeKernel
