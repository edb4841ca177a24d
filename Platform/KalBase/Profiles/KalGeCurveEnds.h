// The ends and the middle of a host curve, by parameter and by point, in 2D and 3D.
#pragma once

#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"

class ZyGeCurve2d;
class ZyGeCurve3d;

namespace KalGe {

// The parameters of the curve's start and end point, in that order: the interval's bounds, swapped when
// the lower bound does not evaluate to the curve's start point. Evaluating at `start` always gives the start.
void getStartAndEndPar(const ZyGeCurve2d& curve, double& start, double& end);
void getStartAndEndPar(const ZyGeCurve3d& curve, double& start, double& end);
// The curve's start and end point; false, with the points untouched, for a curve without both ends.
bool getStartAndEndPoint(const ZyGeCurve2d& curve, ZyGePoint2d& start, ZyGePoint2d& end);
bool getStartAndEndPoint(const ZyGeCurve3d& curve, ZyGePoint3d& start, ZyGePoint3d& end);

} // namespace KalGe

namespace Kal {

// The curve evaluated at the middle of its parameter interval.
ZyGePoint2d midpoint(const ZyGeCurve2d& curve);
ZyGePoint3d midpoint(const ZyGeCurve3d& curve);

} // namespace Kal
