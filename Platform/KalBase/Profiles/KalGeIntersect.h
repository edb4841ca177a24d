// Meeting points of straight segments under a tolerance.
#pragma once

#include "ZyGeContext.h"
#include "ZyGePoint2d.h"
#include "ZyGeTol.h"

class ZyGeCurve2d;
class ZyGeLineSeg2d;
class ZyGeRay2d;

namespace Kal {

// The common stretch of two segments on one line, running along the first; it may be a single point. False
// when the second does not lie on the first's line within the point tolerance or the stretches do not meet.
bool getOverlapOfTwoLineSeg2d(const ZyGeLineSeg2d& first, const ZyGeLineSeg2d& second, ZyGePoint2d& from,
                              ZyGePoint2d& to, const ZyGeTol& tol = ZyGeContext::gTol);

// Where the ray meets the curve, nearest to the ray's start first: count is 0, 1 or 2 (further meetings are
// not reported). False without any.
bool rayIntersectsCurve(const ZyGeRay2d& ray, const ZyGeCurve2d& curve, int& count, ZyGePoint2d& first,
                        ZyGePoint2d& second);

} // namespace Kal

namespace KalGeIntersect {

// False when either segment is shorter than the point tolerance. Segments parallel within the vector
// tolerance (the sine of their angle) give the first point of their overlap, and false without one. Others
// give the crossing of their lines, true when it lies in both segments' boxes widened by the point tolerance.
bool lineLineIntersection(const ZyGeLineSeg2d& first, const ZyGeLineSeg2d& second, ZyGePoint2d& point,
                          const ZyGeTol& tol = ZyGeContext::gTol);

} // namespace KalGeIntersect
