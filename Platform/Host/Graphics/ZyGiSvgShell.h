// A shell as it appears on the page. Edges are drawn as their visibility says: visible ones always,
// silhouettes only where the surface turns away from the viewer, invisible ones never.
//
// In a view that hides lines, each face towards the viewer is painted white and then outlined, from the
// farthest face to the nearest, so that near faces cover what lies behind them; a closed shell's faces that
// look away are behind the others and are left out. In a plan the edges alone are drawn.
#pragma once

#include "ZyGiPrimitives.h"
#include "ZyGiSvgPath.h"
#include "ZyGiSvgProjection.h"

#include <vector>

struct ZyGiSvgShellPiece {
    // Empty when nothing is to be covered.
    ZyGiSvgPath cover;
    ZyGiSvgPath edges;
};

namespace ZyGiSvgShell {

std::vector<ZyGiSvgShellPiece> layOut(const ZyGiShell& shell, const ZyGiSvgProjection& projection, ZyGiSvgNumber number,
                                      bool hidesLines);

} // namespace ZyGiSvgShell
