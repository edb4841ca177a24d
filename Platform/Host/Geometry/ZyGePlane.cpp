#include "ZyGePlane.h"

#include <cmath>

const ZyGePlane ZyGePlane::kXYPlane;
const ZyGePlane ZyGePlane::kYZPlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis);
const ZyGePlane ZyGePlane::kZXPlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis);

ZyGePlane::ZyGePlane() = default;

ZyGePlane::ZyGePlane(const ZyGePoint3d& origin, const ZyGeVector3d& normal)
{
    set(origin, normal);
}

ZyGePlane::ZyGePlane(const ZyGePoint3d& p1, const ZyGePoint3d& p2, const ZyGePoint3d& p3)
{
    set(p1, p2, p3);
}

ZyGePlane::ZyGePlane(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis)
    : ZyGePlanarEnt(origin, xAxis, yAxis)
{
}

ZyGePlane::ZyGePlane(double a, double b, double c, double d)
{
    set(a, b, c, d);
}

ZyGePlane& ZyGePlane::set(const ZyGePoint3d& origin, const ZyGeVector3d& normal)
{
    setFrameFromNormal(origin, normal);
    return *this;
}

ZyGePlane& ZyGePlane::set(const ZyGePoint3d& p1, const ZyGePoint3d& p2, const ZyGePoint3d& p3)
{
    setFrameFromNormal(p1, (p2 - p1).crossProduct(p3 - p1));
    return *this;
}

ZyGePlane& ZyGePlane::set(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis)
{
    setFrame(origin, xAxis, yAxis);
    return *this;
}

ZyGePlane& ZyGePlane::set(double a, double b, double c, double d)
{
    const ZyGeVector3d coefficients(a, b, c);
    const double lengthSquared = coefficients.lengthSqrd();
    const ZyGePoint3d origin =
        lengthSquared > 0.0 ? ZyGePoint3d::kOrigin - coefficients * (d / lengthSquared) : ZyGePoint3d::kOrigin;
    setFrameFromNormal(origin, coefficients);
    return *this;
}

bool ZyGePlane::isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol) const
{
    if (!other.isKindOf(ZyGe::kPlane))
        return false;
    const auto& plane = static_cast<const ZyGePlane&>(other);
    return mOrigin.isEqualTo(plane.mOrigin, tol) && mXAxis.isEqualTo(plane.mXAxis, tol) &&
           mYAxis.isEqualTo(plane.mYAxis, tol);
}

ZyGePlane& ZyGePlane::transformBy(const ZyGeMatrix3d& m)
{
    ZyGePlanarEnt::transformBy(m);
    return *this;
}

double ZyGePlane::signedDistanceTo(const ZyGePoint3d& point) const
{
    return normal().dotProduct(point - mOrigin);
}

double ZyGePlane::distanceTo(const ZyGePoint3d& point, const ZyGeTol&) const
{
    return std::fabs(signedDistanceTo(point));
}
