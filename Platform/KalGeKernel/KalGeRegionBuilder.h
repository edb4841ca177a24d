// Turns a set of faces of an arrangement into the rings that bound it, with the region on their left: outer
// rings counter-clockwise, holes clockwise. Rings that touch at a point stay separate, because each ring
// turns as far right as the region allows at every vertex. Neighbouring pieces of one source that continue
// each other become one piece again; pieces of different sources are never merged.
//
// Order is by source, never by coordinates: a ring starts at its piece of lowest (operand, ring, segment,
// parameter), outer rings follow that key, and each is followed by its holes in the same order.
#pragma once

#include "KalGeArrangement.h"

namespace KalGeKernel {

// inside holds one flag per face of the arrangement.
Region buildRegion(const Arrangement& arrangement, const Vector<bool>& inside);

// A closed walk of half-edges cut into loops at every vertex that it passes twice, so that rings touching
// at a point, a hole touching its outer ring among them, stay separate.
Vector<Vector<int>> loopsOfWalk(const Arrangement& arrangement, const Vector<int>& walk);
// The ring of a loop of half-edges, pieces of one source joined, starting at its lowest key.
PieceRing ringOfLoop(const Arrangement& arrangement, const Vector<int>& loop);

// The piece of a half-edge: the representative of its bundle, run along the half-edge.
Piece pieceOfHalfEdge(const Arrangement& arrangement, int halfEdge);
// The piece of the arrangement's noded piece, run forward or backward, with its source's parameters.
Piece pieceOfNoded(const Arrangement& arrangement, int nodedPiece, bool forward);
// Merges neighbouring pieces of one source that continue each other, also over the ring's seam.
void joinPiecesOfOneSource(PieceRing& ring);
// The same, where a line's piece that starts on its source's line, as startsOnItsLine tells per piece (none where it
// is short), is not joined to the piece before it past a bend there, where one of the two is no longer than reach.
void joinPiecesOfOneSource(PieceRing& ring, const Vector<bool>& startsOnItsLine, double reach);

// The ring run backwards, each piece reversed, starting again at its lowest key.
void reverseRing(PieceRing& ring);
double ringDoubleArea(const PieceRing& ring);
// Puts the ring's lowest-keyed piece first.
void rotateToLowestKey(PieceRing& ring);
// Sorts outer rings by key, each followed by its holes (the rings of negative area inside it).
void orderRings(Region& region);

} // namespace KalGeKernel
