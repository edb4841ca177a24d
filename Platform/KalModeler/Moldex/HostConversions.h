// Conversions between the modeler's value types and the host geometry's. Values pass unchanged: a matrix keeps
// its sixteen entries, a plane its unit normal and constant.
#pragma once

#include "Moldex/Interval3d.h"
#include "Moldex/Line3d.h"
#include "Moldex/Plane.h"
#include "Moldex/Transf3d.h"
#include "Moldex/Vector3d.h"

class ZyGePoint3d;
class ZyGeVector3d;
class ZyGeMatrix3d;
class ZyGePlane;
class ZyGeBoundBlock3d;
class ZyGeLine3d;
class ZyGeCircArc3d;

namespace Moldex {

Point3d toMoldex(const ZyGePoint3d& point);
Vector3d toMoldex(const ZyGeVector3d& vector);
Transf3d toMoldex(const ZyGeMatrix3d& matrix);
Plane toMoldex(const ZyGePlane& plane);
Interval3d toMoldex(const ZyGeBoundBlock3d& box);
Line3d toMoldex(const ZyGeLine3d& line);
Circle3d toMoldex(const ZyGeCircArc3d& arc);

ZyGePoint3d toHost(const Point3d& point);
ZyGeVector3d toHost(const Vector3d& vector);
ZyGeMatrix3d toHost(const Transf3d& matrix);
ZyGePlane toHost(const Plane& plane);
// An empty interval becomes the host's default box.
ZyGeBoundBlock3d toHost(const Interval3d& box);
ZyGeLine3d toHost(const Line3d& line);
ZyGeCircArc3d toHost(const Circle3d& circle);

} // namespace Moldex
