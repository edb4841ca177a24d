#pragma once

// Private to the library: carries lines and arcs between space and the coordinates of a plane, keeping
// their parameters, so that 2D algorithms serve curves lying in any plane.

#include <memory>

#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"

class ZyGePlanarCurves {
public:
    // The plane through the origin point with the axes of the normal.
    ZyGePlanarCurves(const ZyGePoint3d& origin, const ZyGeVector3d& normal);

    // A line or circular arc in the plane's coordinates; null for other kinds.
    std::unique_ptr<ZyGeCurve2d> toPlane(const ZyGeCurve3d& curve) const;
    // A 2D line or circular arc back in space, in the plane.
    std::unique_ptr<ZyGeCurve3d> toWorld(const ZyGeCurve2d& curve) const;

private:
    ZyGeMatrix3d mWorldToPlane;
    ZyGeMatrix3d mPlaneToWorld;
};
