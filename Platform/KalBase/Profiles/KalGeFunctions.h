// Free functions on host curves and points that the module calls on the base library's geometry.
#pragma once

#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector2d.h"
#include "ZyGeVector3d.h"

#include <memory>

class KalGeSegment2d;
class ZyGeCircArc2d;
class ZyGeCurve2d;
class ZyGeCurve3d;

namespace Kal {

// Drops z; an arc with normal -Z becomes a clockwise arc. Ends and parameters are kept. Null for kinds other
// than line segments and circular arcs.
std::unique_ptr<ZyGeCurve2d> get2dCurveFrom3d(const ZyGeCurve3d& curve);
// The inverse, in the plane z = 0 exactly.
std::unique_ptr<ZyGeCurve3d> get3dCurveFrom2d(const ZyGeCurve2d& curve);
// A copy on the span between the parameters (in either order); null for an empty span.
std::unique_ptr<ZyGeCurve2d> getCurveBetweenParams(const ZyGeCurve2d& curve, double fromParam, double toParam);
// The carrier alone: an unbounded line for a line, a full circle for an arc; null for other kinds.
std::unique_ptr<ZyGeCurve2d> unboundCurveCopy(const ZyGeCurve2d& curve);

// Trims or extends in place to the carrier's point nearest the given one, keeping the curve's kind.
bool setCurveStartPt(ZyGeCurve2d& curve, const ZyGePoint2d& point);
bool setCurveEndPt(ZyGeCurve2d& curve, const ZyGePoint2d& point);
// A tenth of the interval inside the curve from its start or its end.
ZyGePoint2d pointNearStart(const ZyGeCurve2d& curve);
ZyGePoint2d pointNearEnd(const ZyGeCurve2d& curve);
ZyGePoint3d pointNearStart(const ZyGeCurve3d& curve);
ZyGePoint3d pointNearEnd(const ZyGeCurve3d& curve);

// count + 1 points evenly spaced by parameter from start to end.
void vectorizeCurve(const ZyGeCurve2d& curve, int count, ZyGePoint2dArray& points);
// Positive to the right of a line seen from +Z, but OUTWARD for an arc whichever way it runs. Keeps kind and
// parameters; null when an arc's radius would vanish.
std::unique_ptr<ZyGeCurve2d> getOffsetCurve(const ZyGeCurve2d& curve, double distance);

// The middle of a segment: the mean of a line's ends, the point halfway along another curve.
ZyGePoint2d midpoint(const KalGeSegment2d& segment);

// Keeps the array ascending; a value within the tolerance of one already there is skipped. Answers whether it
// was inserted.
bool insertParamInOrder(ZyGeDoubleArray& params, double value, double tolerance);
bool inDoubleArray(const ZyGeDoubleArray& values, double value, double tolerance);
// Strictly on the left of the directed line from start to end.
bool pointLeftOfLine(const ZyGePoint2d& point, const ZyGePoint2d& lineStart, const ZyGePoint2d& lineEnd);
bool isPointOnLine(const ZyGePoint2d& point, const ZyGePoint2d& lineStart, const ZyGePoint2d& lineEnd,
                   double tolerance);
bool pointsColinear(const ZyGePoint2d& first, const ZyGePoint2d& second, const ZyGePoint2d& third, double tolerance);

// Both arcs on one circle (centres and radii within the point tolerance in force), running the same way,
// with sweeps equal within the angle tolerance. Where they start is not compared.
bool sameArc(const ZyGeCircArc2d& first, const ZyGeCircArc2d& second);

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);
// Plan coordinates of a point or vector in space (z dropped), and the way back at a height.
ZyGePoint2d point3dTo2d(const ZyGePoint3d& point);
ZyGePoint3d point2dTo3d(const ZyGePoint2d& point, double z = 0.0);
ZyGeVector2d vector3dTo2d(const ZyGeVector3d& vector);
ZyGeVector3d vector2dTo3d(const ZyGeVector2d& vector, double z = 0.0);
// Short names of point3dTo2d and point2dTo3d, which older callers use.
ZyGePoint2d to2d(const ZyGePoint3d& point);
ZyGePoint3d to3d(const ZyGePoint2d& point, double z = 0.0);

} // namespace Kal
