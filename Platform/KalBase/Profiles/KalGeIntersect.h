// Meeting points of straight segments under a tolerance.
#pragma once

#include "ZyGeContext.h"
#include "ZyGePoint2d.h"
#include "ZyGeTol.h"

#include "ZyGePoint3d.h"

class ZyGeCircArc2d;
class ZyGeCircArc3d;
class ZyGeCurve2d;
class ZyGeCurve3d;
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

// Where two curves meet, under the global tolerance: up to two points in count, first and second. Two line
// segments meet as lineLineIntersection says (their overlap's first point for collinear ones); an arc first
// goes through arcIntersectsCurve; a linear entity against an arc gives the points in order along the linear
// entity; two linear entities meet at most once. Other kinds give false.
bool intersectCurves(const ZyGeCurve2d& first, const ZyGeCurve2d& second, int& count, ZyGePoint2d& firstPoint,
                     ZyGePoint2d& secondPoint);
// The same in space, where two linear entities also meet at most once and skew ones not at all.
bool intersectCurves(const ZyGeCurve3d& first, const ZyGeCurve3d& second, int& count, ZyGePoint3d& firstPoint,
                     ZyGePoint3d& secondPoint);

// Where an arc meets a linear entity or another arc, under the global tolerance. Two arcs with one centre and
// exactly one radius (and, in space, one normal) give false: coinciding circles have no points to give.
bool arcIntersectsCurve(const ZyGeCircArc2d& arc, const ZyGeCurve2d& curve, int& count, ZyGePoint2d& firstPoint,
                        ZyGePoint2d& secondPoint);
bool arcIntersectsCurve(const ZyGeCircArc3d& arc, const ZyGeCurve3d& curve, int& count, ZyGePoint3d& firstPoint,
                        ZyGePoint3d& secondPoint);

} // namespace KalGeIntersect
