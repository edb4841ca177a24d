#include "ZyGePlanarEnt.h"

#include <cmath>

namespace {
// Exact arithmetic for frame bookkeeping: no vector is treated as zero unless it is.
const ZyGeTol kExact(0.0, 0.0);
} // namespace

ZyGePlanarEnt::ZyGePlanarEnt() : mXAxis(ZyGeVector3d::kXAxis), mYAxis(ZyGeVector3d::kYAxis) {}

ZyGePlanarEnt::ZyGePlanarEnt(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis)
    : mOrigin(origin), mXAxis(xAxis), mYAxis(yAxis)
{
}

void ZyGePlanarEnt::setFrame(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis)
{
    mOrigin = origin;
    mXAxis = xAxis;
    mYAxis = yAxis;
}

void ZyGePlanarEnt::setFrameFromNormal(const ZyGePoint3d& origin, const ZyGeVector3d& normal)
{
    const ZyGeVector3d unitNormal = normal.normal(kExact);
    const ZyGeVector3d xAxis = unitNormal.perpVector();
    setFrame(origin, xAxis, unitNormal.crossProduct(xAxis));
}

ZyGeVector3d ZyGePlanarEnt::normal() const
{
    return mXAxis.crossProduct(mYAxis).normal(kExact);
}

void ZyGePlanarEnt::getCoordSystem(ZyGePoint3d& origin, ZyGeVector3d& xAxis, ZyGeVector3d& yAxis) const
{
    origin = mOrigin;
    xAxis = mXAxis;
    yAxis = mYAxis;
}

void ZyGePlanarEnt::getCoefficients(double& a, double& b, double& c, double& d) const
{
    const ZyGeVector3d n = normal();
    a = n.x;
    b = n.y;
    c = n.z;
    d = -n.dotProduct(mOrigin.asVector());
}

bool ZyGePlanarEnt::isOn(const ZyGePoint3d& point, const ZyGeTol& tol) const
{
    return std::fabs(normal().dotProduct(point - mOrigin)) <= tol.equalPoint();
}

ZyGePoint3d ZyGePlanarEnt::closestPointTo(const ZyGePoint3d& point, const ZyGeTol&) const
{
    const ZyGeVector3d n = normal();
    return point - n * n.dotProduct(point - mOrigin);
}

ZyGePoint3d ZyGePlanarEnt::evalPoint(const ZyGePoint2d& param) const
{
    return mOrigin + mXAxis * param.x + mYAxis * param.y;
}

ZyGePoint2d ZyGePlanarEnt::paramOf(const ZyGePoint3d& point, const ZyGeTol&) const
{
    // Solve offset = u X + v Y in the least-squares sense, so that axes need be neither unit nor orthogonal.
    const ZyGeVector3d offset = point - mOrigin;
    const double xx = mXAxis.dotProduct(mXAxis);
    const double xy = mXAxis.dotProduct(mYAxis);
    const double yy = mYAxis.dotProduct(mYAxis);
    const double ox = offset.dotProduct(mXAxis);
    const double oy = offset.dotProduct(mYAxis);
    const double determinant = xx * yy - xy * xy;
    if (determinant == 0.0)
        return {xx > 0.0 ? ox / xx : 0.0, 0.0};
    return {(ox * yy - oy * xy) / determinant, (oy * xx - ox * xy) / determinant};
}

bool ZyGePlanarEnt::isParallelTo(const ZyGePlanarEnt& other, const ZyGeTol& tol) const
{
    return normal().isParallelTo(other.normal(), tol);
}

bool ZyGePlanarEnt::isCoplanarTo(const ZyGePlanarEnt& other, const ZyGeTol& tol) const
{
    return isParallelTo(other, tol) && isOn(other.mOrigin, tol) && other.isOn(mOrigin, tol);
}

ZyGePlanarEnt& ZyGePlanarEnt::transformBy(const ZyGeMatrix3d& m)
{
    ZyGeMatrix3d normalMap = m.inverse();
    normalMap.transposeIt();
    ZyGeVector3d newNormal = normal();
    newNormal.transformBy(normalMap).normalize(kExact);
    mOrigin.transformBy(m);
    mXAxis.transformBy(m);
    mYAxis = newNormal.crossProduct(mXAxis);
    return *this;
}
