#include "ZyGeScale2d.h"

#include <cmath>

const ZyGeScale2d ZyGeScale2d::kIdentity;

ZyGeScale2d& ZyGeScale2d::set(double xFactor, double yFactor)
{
    sx = xFactor;
    sy = yFactor;
    return *this;
}

bool ZyGeScale2d::isEqualTo(const ZyGeScale2d& s, const ZyGeTol& tol) const
{
    return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector();
}

bool ZyGeScale2d::isProportional(const ZyGeTol& tol) const
{
    return std::fabs(sx - sy) <= tol.equalVector();
}

ZyGeScale2d& ZyGeScale2d::extractScale(const ZyGeMatrix2d& m)
{
    ZyGePoint2d origin;
    ZyGeVector2d xAxis;
    ZyGeVector2d yAxis;
    m.getCoordSystem(origin, xAxis, yAxis);
    const double yLength = yAxis.length();
    return set(xAxis.length(), m.det() < 0.0 ? -yLength : yLength);
}

void ZyGeScale2d::getMatrix(ZyGeMatrix2d& m) const
{
    m.setToIdentity();
    m.entry[0][0] = sx;
    m.entry[1][1] = sy;
}

ZyGeScale2d::operator ZyGeMatrix2d() const
{
    ZyGeMatrix2d m;
    getMatrix(m);
    return m;
}
