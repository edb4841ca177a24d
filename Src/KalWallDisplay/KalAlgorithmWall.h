// Walls as the boundaries of spaces: each wall's plan outline at the cut elevation that its plan display uses
// in the current viewport, as world curves, also for walls nested in block references.
#pragma once

#include "ZyGeCurve3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGeVector3d.h"

#include <memory>
#include <vector>

class KalDbWall;
class KalDbWallStyle;
class ZyDbBlockReference;

class KalAlgorithmWall {
public:
    using CurveList = std::vector<std::unique_ptr<ZyGeCurve3d>>;

    // The cut elevation of the first plan representation that draws walls in the current viewport, from the
    // wall's, else its style's, else the default plan properties; 0 without one. Unchanged without wall or
    // style.
    static void getWallCutPlane(const KalDbWall* wall, const KalDbWallStyle* style, double& cutElevation);
    // Appends the visible edges of the wall's outline at its cut elevation, placed by the wall's coordinate
    // system and, when asked, the transform before it; the base curve for an empty outline. A wall whose
    // normal is perpendicular to the direction adds nothing.
    static void streamWallToUpdateSpaceGraph(KalDbWall& wall, bool applyTransform, const ZyGeMatrix3d& transform,
                                             const ZyGeVector3d& direction, CurveList& curves);
    // The same for every wall in the reference's block, and in the references nested in it.
    static void streamWallsInBlockReference(const ZyDbBlockReference& reference, const ZyGeMatrix3d& transform,
                                            const ZyGeVector3d& direction, CurveList& curves);
};
