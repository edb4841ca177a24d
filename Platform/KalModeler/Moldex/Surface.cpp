#include "Moldex/Surface.h"

#include "Moldex/Transf3d.h"

#include <cmath>

namespace Moldex {

bool CylinderSurface::transform(const Transf3d& matrix)
{
    if (!matrix.isConformal())
        return false;
    const Point3d start = matrix * axis_.point;
    const Point3d end = matrix * (axis_.point + axis_.direction);
    axis_ = Line3d(start, end - start);
    radius_ *= matrix.scaleFactor();
    return true;
}

bool CylinderSurface::isEqual(const Surface& other) const
{
    if (other.type() != type())
        return false;
    const auto& cylinder = static_cast<const CylinderSurface&>(other);
    return facetCount_ == cylinder.facetCount_ && std::fabs(radius_ - cylinder.radius_) <= gEpsAbs &&
           axis_.direction.isParallel(cylinder.axis_.direction) && axis_.distanceTo(cylinder.axis_.point) <= gEpsAbs;
}

} // namespace Moldex
