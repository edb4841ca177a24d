#pragma once

#include "ZyGe.h"
#include "ZyGeArrays.h"
#include "ZyGeMatrix3d.h"

class ZyGeEntity2d;
class ZyGeEntity3d;
class ZyGeCurve2d;
class ZyGeCurve3d;
class ZyGeBoundBlock2d;
class ZyGeBoundBlock3d;
class ZyGeLineSeg2d;
class ZyGeLineSeg3d;
class ZyGeLinearEnt2d;
class ZyGeLinearEnt3d;
class ZyGeCircArc2d;
class ZyGeCircArc3d;

// The types of one space, so that an algorithm is written once for the plane and for space. The templates
// of this library take one of these two as their parameter.
struct ZyGeSpace2d {
    static constexpr int kDimension = 2;
    using Point = ZyGePoint2d;
    using Vector = ZyGeVector2d;
    using Matrix = ZyGeMatrix2d;
    using PointArray = ZyGePoint2dArray;
    using VectorArray = ZyGeVector2dArray;
    using Entity = ZyGeEntity2d;
    using Curve = ZyGeCurve2d;
    using BoundBlock = ZyGeBoundBlock2d;
    using LinearEnt = ZyGeLinearEnt2d;
    using LineSeg = ZyGeLineSeg2d;
    using CircArc = ZyGeCircArc2d;
    static constexpr ZyGe::EntityId kCurveKind = ZyGe::kCurve2d;
    static constexpr ZyGe::EntityId kEntityKind = ZyGe::kEntity2d;
};

struct ZyGeSpace3d {
    static constexpr int kDimension = 3;
    using Point = ZyGePoint3d;
    using Vector = ZyGeVector3d;
    using Matrix = ZyGeMatrix3d;
    using PointArray = ZyGePoint3dArray;
    using VectorArray = ZyGeVector3dArray;
    using Entity = ZyGeEntity3d;
    using Curve = ZyGeCurve3d;
    using BoundBlock = ZyGeBoundBlock3d;
    using LinearEnt = ZyGeLinearEnt3d;
    using LineSeg = ZyGeLineSeg3d;
    using CircArc = ZyGeCircArc3d;
    static constexpr ZyGe::EntityId kCurveKind = ZyGe::kCurve3d;
    static constexpr ZyGe::EntityId kEntityKind = ZyGe::kEntity3d;
};

namespace ZyGe {

// The relative precision below which coordinates cannot be told apart: 2^-48. Curve tests and
// intersections raise the point tolerance to this fraction of the largest coordinate or radius involved,
// because callers pass small tolerances far from the origin.
inline constexpr double kCoordinateResolution = 1.0 / 281474976710656.0;

double largestCoordinate(const ZyGePoint2d& p);
double largestCoordinate(const ZyGePoint3d& p);
// The point tolerance raised to the resolution of the given magnitude.
double pointTolerance(const ZyGeTol& tol, double magnitude);

} // namespace ZyGe
