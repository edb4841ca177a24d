// Which edges of a shell a picture shows: visible ones always, silhouettes only where the surface turns away
// from the viewer (or at a free border), invisible ones never.
#pragma once

#include "ZyGiPrimitives.h"
#include "ZyGiSvgPath.h"
#include "ZyGiSvgProjection.h"

#include <vector>

namespace ZyGiSvgShell {

// For each edge of the shell, by its place in faceVertices, whether it is shown when seen along the view
// direction (from the model at the viewer). Empty for a shell that is not valid.
std::vector<bool> shownEdges(const ZyGiShell& shell, const ZyGeVector3d& viewDirection);

// The shown edges of the shell as one path, each edge once, where nothing hides anything: a plan.
ZyGiSvgPath planEdges(const ZyGiShell& shell, const ZyGiSvgProjection& projection, ZyGiSvgNumber number);

} // namespace ZyGiSvgShell
