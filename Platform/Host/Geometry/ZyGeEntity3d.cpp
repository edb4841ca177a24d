/*
 * Mirrors any 3D entity through its own transformBy, using a reflection matrix.
 */
#include "ZyGeEntity3d.h"

#include <cmath>

#include "ZyGePlane.h"

ZyGeEntity3d& ZyGeEntity3d::mirror(const ZyGePlane& plane)
{
    return transformBy(ZyGeMatrix3d::mirroring(plane));
}
