#include "ZyGePosition3d.h"

ZyGePosition3d& ZyGePosition3d::set(const ZyGePoint3d& point)
{
    mPoint = point;
    return *this;
}

bool ZyGePosition3d::isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && mPoint.isEqualTo(static_cast<const ZyGePosition3d&>(other).mPoint, tol);
}

bool ZyGePosition3d::isOn(const ZyGePoint3d& point, const ZyGeTol& tol) const
{
    return mPoint.isEqualTo(point, tol);
}

ZyGePosition3d& ZyGePosition3d::transformBy(const ZyGeMatrix3d& m)
{
    mPoint.transformBy(m);
    return *this;
}
