// Conversions between the base library's geometry and the host's curve entities. Host entities made here
// are new, outside any database, and owned by the caller.
#pragma once

#include <memory>
#include <vector>

class KalGeCompCurve2d;
class ZyDbCurve;
class ZyDbPolyline;
class ZyGeCurve2d;
class ZyGeCurve3d;

namespace Kal {

// A polyline in the XY plane with one vertex per segment start, bulges for arcs, closed when the chain is a
// ring or ends where it starts. A full circle becomes two half arcs, since one vertex cannot carry it. Null
// for an empty chain or one holding a segment that is neither a line nor a circular arc.
std::unique_ptr<ZyDbPolyline> compCurve2dToDbPolyline(const KalGeCompCurve2d& curve);

// A line segment becomes a host line, an arc a host arc, a full circle a host circle; null for other kinds.
std::unique_ptr<ZyDbCurve> geCurveToDbCurve(const ZyGeCurve3d& curve);
// The inverse for host lines, arcs and circles; null for other entities.
std::unique_ptr<ZyGeCurve3d> dbCurveToGeCurve(const ZyDbCurve& curve);

// One curve per usable segment of the polyline, appended in order: in its plane coordinates for 2D (a
// negative bulge gives a clockwise arc), in world coordinates for 3D. Answers the number appended.
int explodePlineToGeCurves2d(const ZyDbPolyline& polyline, std::vector<std::unique_ptr<ZyGeCurve2d>>& curves);
int explodePlineToGeCurves3d(const ZyDbPolyline& polyline, std::vector<std::unique_ptr<ZyGeCurve3d>>& curves);

} // namespace Kal
