#include "ZyGeEntity3d.h"

#include <cmath>

#include "ZyGePlane.h"

ZyGeEntity3d& ZyGeEntity3d::mirror(const ZyGePlane& plane)
{
    return transformBy(ZyGeMatrix3d::mirroring(plane));
}

double ZyGeSurface::distanceTo(const ZyGePoint3d& point, const ZyGeTol& tol) const
{
    return point.distanceTo(closestPointTo(point, tol));
}
