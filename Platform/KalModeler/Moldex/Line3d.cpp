#include "Moldex/Line3d.h"

namespace Moldex {

bool Circle3d::through(const Point3d& a, const Point3d& b, const Point3d& c, Circle3d& circle)
{
    const Vector3d ab = b - a, ac = c - a;
    const Vector3d n = ab * ac;
    const double n2 = n.lengthSqrd();
    if (n2 <= gEpsNorSqrd * ab.lengthSqrd() * ac.lengthSqrd())
        return false;
    const Vector3d toCenter = ((n * ab) * ac.lengthSqrd() + (ac * n) * ab.lengthSqrd()) / (2 * n2);
    circle = Circle3d(a + toCenter, n, toCenter.length());
    return true;
}

} // namespace Moldex
