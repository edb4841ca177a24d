#include "ZyGePoint2d.h"

#include <cmath>

#include "ZyGeMatrix2d.h"

const ZyGePoint2d ZyGePoint2d::kOrigin{0.0, 0.0};

ZyGePoint2d& ZyGePoint2d::operator+=(const ZyGeVector2d& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

ZyGePoint2d& ZyGePoint2d::operator-=(const ZyGeVector2d& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

ZyGePoint2d& ZyGePoint2d::set(double xValue, double yValue)
{
    x = xValue;
    y = yValue;
    return *this;
}

ZyGePoint2d& ZyGePoint2d::setToProduct(const ZyGeMatrix2d& m, const ZyGePoint2d& p)
{
    const double newX = m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2];
    const double newY = m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2];
    return set(newX, newY);
}

ZyGePoint2d& ZyGePoint2d::setToSum(const ZyGePoint2d& p, const ZyGeVector2d& v)
{
    return set(p.x + v.x, p.y + v.y);
}

ZyGePoint2d& ZyGePoint2d::transformBy(const ZyGeMatrix2d& m)
{
    return setToProduct(m, *this);
}

ZyGePoint2d& ZyGePoint2d::rotateBy(double angle, const ZyGePoint2d& center)
{
    ZyGeVector2d offset = *this - center;
    offset.rotateBy(angle);
    return *this = center + offset;
}

ZyGePoint2d& ZyGePoint2d::scaleBy(double factor, const ZyGePoint2d& center)
{
    return *this = center + (*this - center) * factor;
}

double ZyGePoint2d::distanceTo(const ZyGePoint2d& p) const
{
    return (*this - p).length();
}

bool ZyGePoint2d::isEqualTo(const ZyGePoint2d& p, const ZyGeTol& tol) const
{
    return distanceTo(p) <= tol.equalPoint();
}
