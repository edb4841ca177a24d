// Small helpers on points, planes, frames and boxes in space.
#pragma once

#include "ZyGeArrays.h"
#include "ZyGeMatrix3d.h"

class ZyGeBoundBlock3d;
class ZyGePlane;
class ZyGePoint3d;
class ZyGeVector3d;

namespace Kal {

// Strictly on the side of the plane that its normal points to.
bool pointAbovePlane(const ZyGePoint3d& point, const ZyGePlane& plane);
// Whether the three axes, in order, form a left-handed frame: (x cross y) . z is negative.
bool isLeftHanded(const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis, const ZyGeVector3d& zAxis);
// The frame of the host's axes for the normal (as its planar entities use) with its origin at the point.
ZyGeMatrix3d getEcsMatrixFromVectorAndPoint(const ZyGeVector3d& normal, const ZyGePoint3d& origin);
// The lengths of the block's three edges: its size along x, y and z for a box along the axes.
void boundBlockToDims(const ZyGeBoundBlock3d& block, double& x, double& y, double& z);

} // namespace Kal
