/*
 * Derives the distance to a surface from its closest point.
 */
#include "ZyGeSurface.h"

double ZyGeSurface::distanceTo(const ZyGePoint3d& point, const ZyGeTol& tol) const
{
    return point.distanceTo(closestPointTo(point, tol));
}
