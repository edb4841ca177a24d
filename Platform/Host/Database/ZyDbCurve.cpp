#include "ZyDbCurve.h"

#include "ZyDbCurvePiece.h"
#include "ZyRxRegistration.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ZYRX_DEFINE_MEMBERS(ZyDbCurve, ZyDbEntity, ZyRxClassSpec::longForm(0, 0, 0, L"ZYDBCURVE", L"ZYDB"));

namespace {

// Newton steps that polish the angle of an arc's point nearest as seen along a direction, once a search has
// bracketed it: the search leaves it good to about the square root of the rounding error.
constexpr int kPolishSteps = 4;

// The length of an offset as seen along the direction: its part across it.
double seenDistance(const ZyGeVector3d& offset, const ZyGeVector3d& direction)
{
    const ZyGeVector3d unit = direction.normal();
    return (offset - unit * offset.dotProduct(unit)).length();
}

// The point of the piece nearest the given point as seen along the direction; an extended piece is its whole
// line or circle. False when a line is seen end on, so that every point of it is as near as any other.
bool projectedClosestPoint(const ZyDbCurvePiece& piece, bool extend, const ZyGePoint3d& given,
                           const ZyGeVector3d& direction, ZyGePoint3d& closest)
{
    const ZyGeVector3d unit = direction.normal();
    if (!piece.isArc) {
        const ZyGeVector3d along = piece.end - piece.start;
        if (along.isZeroLength()) {
            closest = piece.start;
            return true;
        }
        if (along.isParallelTo(unit))
            return false;
        closest = extend ? ZyGeLine3d(piece.start, piece.end).getProjClosestPointTo(given, unit)
                         : ZyGeLineSeg3d(piece.start, piece.end).getProjClosestPointTo(given, unit);
        return true;
    }
    const double startAngle = extend ? 0.0 : piece.startAngle;
    const double endAngle = extend ? 2.0 * std::numbers::pi : piece.endAngle;
    const ZyGeCircArc3d arc(piece.center, piece.normal, piece.xAxis, piece.radius, startAngle, endAngle);
    double angle = arc.paramOf(arc.getProjClosestPointTo(given, unit));
    angle = std::clamp(angle, startAngle, endAngle);
    // f(t) is the squared distance seen along the direction; its slope vanishes at the nearest point.
    const ZyGeVector3d yAxis = piece.normal.crossProduct(piece.xAxis);
    auto across = [&unit](const ZyGeVector3d& v) { return v - unit * v.dotProduct(unit); };
    for (int step = 0; step < kPolishSteps; ++step) {
        const ZyGeVector3d radial = (piece.xAxis * std::cos(angle) + yAxis * std::sin(angle)) * piece.radius;
        const ZyGeVector3d tangent = (yAxis * std::cos(angle) - piece.xAxis * std::sin(angle)) * piece.radius;
        const ZyGeVector3d offset = across(piece.center + radial - given);
        const ZyGeVector3d seenTangent = across(tangent);
        const double slope = offset.dotProduct(seenTangent);
        const double curvature = seenTangent.lengthSqrd() - offset.dotProduct(across(radial));
        if (curvature <= 0.0)
            break; // not near a minimum: keep what the search found
        angle = std::clamp(angle - slope / curvature, startAngle, endAngle);
    }
    closest = piece.pointAtAngle(angle);
    return true;
}

} // namespace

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
    if (direction.isZeroLength())
        return Hosk::eDegenerateDirection;
    // Seen along the normal of the curve's plane, the nearest point is that of the given point moved into the
    // plane, which each curve finds exactly with its own extension.
    ZyGePlane plane;
    ZyDb::Planarity planarity = ZyDb::kNonPlanar;
    if (getPlane(plane, planarity) == Hosk::eOk && planarity == ZyDb::kPlanar && direction.isParallelTo(plane.normal()))
        return getClosestPointTo(given.project(plane, direction), closest, extend);
    // Otherwise the nearest of the pieces' points as seen along the direction. A curve of one piece extends
    // to its whole line or circle.
    const std::vector<ZyDbCurvePiece> curvePieces = pieces();
    if (curvePieces.empty())
        return Hosk::eNotApplicable;
    const bool extendPiece = extend && curvePieces.size() == 1;
    double nearest = HUGE_VAL;
    for (const ZyDbCurvePiece& piece : curvePieces) {
        ZyGePoint3d candidate;
        if (!projectedClosestPoint(piece, extendPiece, given, direction, candidate)) {
            // A segment seen end on is one point; of a lone line nothing can be chosen, of a path its nearer end.
            if (curvePieces.size() == 1)
                return Hosk::eDegenerateDirection;
            candidate = piece.start.distanceTo(given) <= piece.end.distanceTo(given) ? piece.start : piece.end;
        }
        const double seen = seenDistance(candidate - given, direction);
        if (seen < nearest) {
            nearest = seen;
            closest = candidate;
        }
    }
    return Hosk::eOk;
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
