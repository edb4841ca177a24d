// A shell as it appears on the page. Edges are drawn as their visibility says: visible ones always,
// silhouettes only where the surface turns away from the viewer, invisible ones never.
//
// In a view that hides lines, each face towards the viewer is a piece of its own, painted white and then
// outlined, so that a painter going from the farthest piece to the nearest covers what lies behind; a closed
// shell's faces that look away are behind the others and are left out. In a plan the edges alone are drawn,
// as one piece.
#pragma once

#include "ZyGiPrimitives.h"
#include "ZyGiSvgHalfSpace.h"
#include "ZyGiSvgPath.h"
#include "ZyGiSvgProjection.h"

#include <vector>

struct ZyGiSvgShellPiece {
    // Empty when nothing is to be covered.
    ZyGiSvgPath cover;
    ZyGiSvgPath edges;
    // How near the piece's face is to the viewer, along the view direction; for painting in order.
    double depth = 0.0;
    // The face's vertices in the world, when the piece is one face of a view that hides lines, and whether
    // each edge, from a vertex to the next, is drawn.
    std::vector<ZyGePoint3d> face;
    std::vector<bool> shownEdges;
};

namespace ZyGiSvgShell {

std::vector<ZyGiSvgShellPiece> layOut(const ZyGiShell& shell, const ZyGiSvgProjection& projection, ZyGiSvgNumber number,
                                      bool hidesLines);

// The part of a face's piece within every half-space: its cover cut down, and its edges; the cuts draw no edge.
ZyGiSvgShellPiece clip(const ZyGiSvgShellPiece& piece, std::span<const ZyGiSvgHalfSpace> keep,
                       const ZyGiSvgProjection& projection, ZyGiSvgNumber number);

} // namespace ZyGiSvgShell
