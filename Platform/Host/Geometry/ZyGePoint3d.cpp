#include "ZyGePoint3d.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"

const ZyGePoint3d ZyGePoint3d::kOrigin{0.0, 0.0, 0.0};

ZyGePoint3d::ZyGePoint3d(const ZyGePlanarEnt& plane, const ZyGePoint2d& p)
{
    set(plane, p);
}

ZyGePoint3d& ZyGePoint3d::operator+=(const ZyGeVector3d& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

ZyGePoint3d& ZyGePoint3d::operator-=(const ZyGeVector3d& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

ZyGePoint3d& ZyGePoint3d::set(double xValue, double yValue, double zValue)
{
    x = xValue;
    y = yValue;
    z = zValue;
    return *this;
}

ZyGePoint3d& ZyGePoint3d::set(const ZyGePlanarEnt& plane, const ZyGePoint2d& p)
{
    return *this = plane.evalPoint(p);
}

ZyGePoint3d& ZyGePoint3d::setToProduct(const ZyGeMatrix3d& m, const ZyGePoint3d& p)
{
    double result[3];
    for (int row = 0; row < 3; ++row)
        result[row] = m.entry[row][0] * p.x + m.entry[row][1] * p.y + m.entry[row][2] * p.z + m.entry[row][3];
    return set(result[0], result[1], result[2]);
}

ZyGePoint3d& ZyGePoint3d::setToSum(const ZyGePoint3d& p, const ZyGeVector3d& v)
{
    return set(p.x + v.x, p.y + v.y, p.z + v.z);
}

ZyGePoint3d& ZyGePoint3d::transformBy(const ZyGeMatrix3d& m)
{
    return setToProduct(m, *this);
}

ZyGePoint3d& ZyGePoint3d::rotateBy(double angle, const ZyGeVector3d& axis, const ZyGePoint3d& center)
{
    return transformBy(ZyGeMatrix3d::rotation(angle, axis, center));
}

ZyGePoint3d& ZyGePoint3d::mirror(const ZyGePlane& plane)
{
    return transformBy(ZyGeMatrix3d::mirroring(plane));
}

ZyGePoint3d& ZyGePoint3d::scaleBy(double factor, const ZyGePoint3d& center)
{
    return *this = center + (*this - center) * factor;
}

double ZyGePoint3d::distanceTo(const ZyGePoint3d& p) const
{
    return (*this - p).length();
}

bool ZyGePoint3d::isEqualTo(const ZyGePoint3d& p, const ZyGeTol& tol) const
{
    return distanceTo(p) <= tol.equalPoint();
}

ZyGePoint3d ZyGePoint3d::orthoProject(const ZyGePlane& plane) const
{
    return plane.closestPointTo(*this);
}

ZyGePoint3d ZyGePoint3d::project(const ZyGePlane& plane, const ZyGeVector3d& direction) const
{
    const ZyGeVector3d normal = plane.normal();
    const double along = direction.dotProduct(normal);
    if (along == 0.0)
        return *this;
    return *this - direction * (plane.signedDistanceTo(*this) / along);
}

ZyGePoint2d ZyGePoint3d::convert2d(const ZyGePlanarEnt& plane) const
{
    return plane.paramOf(*this);
}
