#include "ZyDbCurve.h"

#include "ZyDbCurvePiece.h"
#include "ZyRxRegistration.h"

#include <algorithm>

ZYRX_DEFINE_MEMBERS(ZyDbCurve, ZyDbEntity, ZyRxClassSpec::longForm(0, 0, 0, L"ZYDBCURVE", L"ZYDB"));

ZyDbCurve::ZyDbCurve() = default;

bool ZyDbCurve::isClosed() const
{
    return false;
}

bool ZyDbCurve::isPeriodic() const
{
    return false;
}

Hosk::ErrorStatus ZyDbCurve::getStartParam(double&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getEndParam(double&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getStartPoint(ZyGePoint3d& point) const
{
    double param = 0.0;
    const Hosk::ErrorStatus status = getStartParam(param);
    return status == Hosk::eOk ? getPointAtParam(param, point) : status;
}

Hosk::ErrorStatus ZyDbCurve::getEndPoint(ZyGePoint3d& point) const
{
    double param = 0.0;
    const Hosk::ErrorStatus status = getEndParam(param);
    return status == Hosk::eOk ? getPointAtParam(param, point) : status;
}

Hosk::ErrorStatus ZyDbCurve::getPointAtParam(double, ZyGePoint3d&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getParamAtPoint(const ZyGePoint3d&, double&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getDistAtParam(double, double&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getParamAtDist(double, double&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getDistAtPoint(const ZyGePoint3d& point, double& dist) const
{
    double param = 0.0;
    const Hosk::ErrorStatus status = getParamAtPoint(point, param);
    return status == Hosk::eOk ? getDistAtParam(param, dist) : status;
}

Hosk::ErrorStatus ZyDbCurve::getPointAtDist(double dist, ZyGePoint3d& point) const
{
    double param = 0.0;
    const Hosk::ErrorStatus status = getParamAtDist(dist, param);
    return status == Hosk::eOk ? getPointAtParam(param, point) : status;
}

Hosk::ErrorStatus ZyDbCurve::getFirstDeriv(double, ZyGeVector3d&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getFirstDeriv(const ZyGePoint3d& point, ZyGeVector3d& deriv) const
{
    double param = 0.0;
    const Hosk::ErrorStatus status = getParamAtPoint(point, param);
    return status == Hosk::eOk ? getFirstDeriv(param, deriv) : status;
}

Hosk::ErrorStatus ZyDbCurve::getSecondDeriv(double, ZyGeVector3d&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getSecondDeriv(const ZyGePoint3d& point, ZyGeVector3d& deriv) const
{
    double param = 0.0;
    const Hosk::ErrorStatus status = getParamAtPoint(point, param);
    return status == Hosk::eOk ? getSecondDeriv(param, deriv) : status;
}

Hosk::ErrorStatus ZyDbCurve::getClosestPointTo(const ZyGePoint3d&, ZyGePoint3d&, bool) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getClosestPointTo(const ZyGePoint3d& given, const ZyGeVector3d& direction,
                                               ZyGePoint3d& closest, bool extend) const
{
    // Seen along the normal of the curve's plane, the nearest point is that of the given point moved into
    // the plane; other directions would need the curve's projection, which is no longer of its kind.
    ZyGePlane plane;
    ZyDb::Planarity planarity = ZyDb::kNonPlanar;
    Hosk::ErrorStatus status = getPlane(plane, planarity);
    if (status != Hosk::eOk)
        return status;
    if (direction.isZeroLength())
        return Hosk::eDegenerateDirection;
    if (planarity == ZyDb::kPlanar && !direction.isParallelTo(plane.normal()))
        return Hosk::eNotApplicable;
    if (planarity == ZyDb::kPlanar)
        return getClosestPointTo(given.project(plane, direction), closest, extend);
    // A line: move the point along the direction into the plane that holds the line and is perpendicular to
    // the plane spanned by line and direction.
    std::vector<ZyDbCurvePiece> lines = pieces();
    if (lines.size() != 1 || lines.front().isArc)
        return Hosk::eNotApplicable;
    const ZyGeVector3d along = lines.front().end - lines.front().start;
    const ZyGeVector3d sideways = along.crossProduct(direction);
    if (sideways.isZeroLength())
        return Hosk::eDegenerateDirection;
    const ZyGePlane holder(lines.front().start, along.crossProduct(sideways));
    return getClosestPointTo(given.project(holder, direction), closest, extend);
}

Hosk::ErrorStatus ZyDbCurve::getPlane(ZyGePlane&, ZyDb::Planarity&) const
{
    return Hosk::eNotImplemented;
}

bool ZyDbCurve::isPlanar() const
{
    ZyGePlane plane;
    ZyDb::Planarity planarity = ZyDb::kNonPlanar;
    return getPlane(plane, planarity) == Hosk::eOk && planarity != ZyDb::kNonPlanar;
}

Hosk::ErrorStatus ZyDbCurve::getArea(double&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getOffsetCurves(double, EntityList&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getSplitCurves(const std::vector<double>&, EntityList&) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::getSplitCurves(const std::vector<ZyGePoint3d>& points, EntityList& pieces) const
{
    std::vector<double> params;
    for (const ZyGePoint3d& point : points) {
        double param = 0.0;
        if (getParamAtPoint(point, param) == Hosk::eOk)
            params.push_back(param);
    }
    return getSplitCurves(params, pieces);
}

Hosk::ErrorStatus ZyDbCurve::extend(double)
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::extend(bool, const ZyGePoint3d&)
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus ZyDbCurve::reverseCurve()
{
    return Hosk::eNotImplemented;
}

std::vector<ZyDbCurvePiece> ZyDbCurve::pieces() const
{
    return {};
}

Hosk::ErrorStatus ZyDbCurve::intersectWith(const ZyDbEntity* other, ZyDb::Intersect extend,
                                           std::vector<ZyGePoint3d>& points) const
{
    const auto* otherCurve = ZyDbCurve::cast(other);
    if (other == nullptr)
        return Hosk::eNullPointer;
    if (otherCurve == nullptr)
        return Hosk::eNotApplicable;
    assertReadEnabled();
    other->assertReadEnabled();
    const std::vector<ZyDbCurvePiece> own = pieces();
    const std::vector<ZyDbCurvePiece> theirs = otherCurve->pieces();
    if (own.empty() || theirs.empty())
        return Hosk::eNotApplicable;
    // Only a curve of one piece, a line or an arc, has an extension to speak of.
    const bool extendOwn = (extend == ZyDb::kExtendThis || extend == ZyDb::kExtendBoth) && own.size() == 1;
    const bool extendTheirs = (extend == ZyDb::kExtendArg || extend == ZyDb::kExtendBoth) && theirs.size() == 1;
    for (const ZyDbCurvePiece& mine : own) {
        for (const ZyDbCurvePiece& their : theirs)
            ZyDbCurvePiece::intersect(mine, extendOwn, their, extendTheirs, points);
    }
    return Hosk::eOk;
}
