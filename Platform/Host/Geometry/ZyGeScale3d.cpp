#include "ZyGeScale3d.h"

#include <cmath>

const ZyGeScale3d ZyGeScale3d::kIdentity;

ZyGeScale3d& ZyGeScale3d::set(double xFactor, double yFactor, double zFactor)
{
    sx = xFactor;
    sy = yFactor;
    sz = zFactor;
    return *this;
}

bool ZyGeScale3d::isEqualTo(const ZyGeScale3d& s, const ZyGeTol& tol) const
{
    return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector() &&
           std::fabs(sz - s.sz) <= tol.equalVector();
}

bool ZyGeScale3d::isProportional(const ZyGeTol& tol) const
{
    return std::fabs(sx - sy) <= tol.equalVector() && std::fabs(sx - sz) <= tol.equalVector();
}

ZyGeScale3d& ZyGeScale3d::extractScale(const ZyGeMatrix3d& m)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    m.getCoordSystem(origin, xAxis, yAxis, zAxis);
    // Any mirror: one in space (negative determinant), or one of plan coordinates, such as a half turn
    // about a horizontal line, which reverses the orientation of the XY part.
    const double planDeterminant = m.entry[0][0] * m.entry[1][1] - m.entry[0][1] * m.entry[1][0];
    const bool mirrors = m.det() < 0.0 || planDeterminant < 0.0;
    const double zLength = zAxis.length();
    return set(xAxis.length(), yAxis.length(), mirrors ? -zLength : zLength);
}

ZyGeScale3d ZyGeScale3d::fromMatrix(const ZyGeMatrix3d& m)
{
    return ZyGeScale3d().extractScale(m);
}

void ZyGeScale3d::getMatrix(ZyGeMatrix3d& m) const
{
    m.setToIdentity();
    m.entry[0][0] = sx;
    m.entry[1][1] = sy;
    m.entry[2][2] = sz;
}

ZyGeScale3d::operator ZyGeMatrix3d() const
{
    ZyGeMatrix3d m;
    getMatrix(m);
    return m;
}
