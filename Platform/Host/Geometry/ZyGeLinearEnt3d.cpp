#include "ZyGeLinearEnt3d.h"

#include "ZyGeLine3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGePosition3d.h"
#include "ZyGeRay3d.h"

#include <cmath>

namespace {
const ZyGeInterval kUnbounded;
const ZyGeInterval kRayInterval = ZyGeInterval::boundedBelow(0.0);
const ZyGeInterval kUnitInterval(0.0, 1.0);
} // namespace

bool ZyGeLinearEnt3d::isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualLinear(static_cast<const ZyGeLinearEnt3d&>(other), tol);
}

ZyGeLinearEnt3d& ZyGeLinearEnt3d::transformBy(const ZyGeMatrix3d& m)
{
    transformCarrier(m);
    return *this;
}

void ZyGeLinearEnt3d::getTrimmedOffset(double distance, const ZyGeVector3d& planeNormal, CurveList& offsetCurves,
                                       ZyGe::OffsetCrvExtType, const ZyGeTol&) const
{
    // Left of travel seen from the normal's tip: normal x direction.
    const ZyGeVector3d left = planeNormal.normal(ZyGeTol(0.0, 0.0)).crossProduct(direction());
    CurvePtr offset = copyCurve();
    offset->translateBy(left * distance);
    offsetCurves.push_back(std::move(offset));
}

bool ZyGeLinearEnt3d::projIntersectWith(const ZyGeLinearEnt3d& other, ZyGePoint3d& pointOnThis,
                                        ZyGePoint3d& pointOnOther, const ZyGeTol& tol) const
{
    if (mVector.isZeroLength(ZyGeTol(0.0, 0.0)) || other.mVector.isZeroLength(ZyGeTol(0.0, 0.0)) ||
        mVector.isParallelTo(other.mVector, tol))
        return false;
    const ZyGeVector3d offset = mPoint - other.mPoint;
    const double a = mVector.dotProduct(mVector);
    const double b = mVector.dotProduct(other.mVector);
    const double c = other.mVector.dotProduct(other.mVector);
    const double d = mVector.dotProduct(offset);
    const double e = other.mVector.dotProduct(offset);
    const double denominator = a * c - b * b;
    if (!(denominator > 0.0))
        return false;
    pointOnThis = evalPoint((b * e - c * d) / denominator);
    pointOnOther = other.evalPoint((a * e - b * d) / denominator);
    return true;
}

bool ZyGeLinearEnt3d::intersectWith(const ZyGePlane& plane, ZyGePoint3d& point, const ZyGeTol& tol) const
{
    const ZyGeVector3d normal = plane.normal();
    const double along = mVector.dotProduct(normal);
    if (mVector.isZeroLength(ZyGeTol(0.0, 0.0)) || std::fabs(along) <= tol.equalVector() * mVector.length())
        return false;
    const double param = -plane.signedDistanceTo(mPoint) / along;
    if (!isOnParam(param, tol))
        return false;
    point = evalPoint(param);
    return true;
}

bool ZyGeLinearEnt3d::isPlanar(ZyGePlane& plane, const ZyGeTol&) const
{
    // Any plane containing the line: the one spanned by the direction and its perpendicular.
    const ZyGeVector3d unit = direction();
    const ZyGeVector3d side = unit.isZeroLength(ZyGeTol(0.0, 0.0)) ? ZyGeVector3d::kYAxis : unit.perpVector();
    plane.set(mPoint, unit.isZeroLength(ZyGeTol(0.0, 0.0)) ? ZyGeVector3d::kXAxis : unit, side);
    return true;
}

std::unique_ptr<ZyGeEntity3d> ZyGeLinearEnt3d::project(const ZyGePlane& plane, const ZyGeVector3d& direction,
                                                       const ZyGeTol& tol) const
{
    const ZyGeVector3d normal = plane.normal();
    if (std::fabs(direction.dotProduct(normal)) <= tol.equalVector() * direction.length())
        return nullptr;
    const ZyGeVector3d projected = mVector.project(normal, direction, tol);
    // A bounded entity seen end-on is a point; an unbounded one along the direction has no image.
    const double imageLength = projected.length() * std::fabs(mInterval.length());
    if (!mInterval.isBounded() && projected.isZeroLength(ZyGeTol(0.0, 0.0)))
        return nullptr;
    if (mInterval.isBounded() && imageLength <= tol.equalPoint())
        return std::make_unique<ZyGePosition3d>(evalPoint(mInterval.lowerBound()).project(plane, direction));
    std::unique_ptr<ZyGeEntity3d> image = copy();
    image->transformBy(ZyGeMatrix3d::projection(plane, direction));
    return image;
}

ZyGeLine3d ZyGeLinearEnt3d::carrierLine() const
{
    return ZyGeLine3d(mPoint, mVector);
}

const ZyGeLine3d ZyGeLine3d::kXAxis(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis);
const ZyGeLine3d ZyGeLine3d::kYAxis(ZyGePoint3d::kOrigin, ZyGeVector3d::kYAxis);
const ZyGeLine3d ZyGeLine3d::kZAxis(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis);

ZyGeLine3d::ZyGeLine3d() : ZyGeLinearEnt3d(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis, kUnbounded) {}

ZyGeLine3d::ZyGeLine3d(const ZyGePoint3d& point, const ZyGeVector3d& vector)
    : ZyGeLinearEnt3d(point, vector, kUnbounded)
{
}

ZyGeLine3d::ZyGeLine3d(const ZyGePoint3d& first, const ZyGePoint3d& second)
    : ZyGeLinearEnt3d(first, second - first, kUnbounded)
{
}

ZyGeLine3d& ZyGeLine3d::set(const ZyGePoint3d& point, const ZyGeVector3d& vector)
{
    setCarrier(point, vector);
    mInterval = kUnbounded;
    return *this;
}

ZyGeLine3d& ZyGeLine3d::set(const ZyGePoint3d& first, const ZyGePoint3d& second)
{
    return set(first, second - first);
}

ZyGeRay3d::ZyGeRay3d() : ZyGeLinearEnt3d(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis, kRayInterval) {}

ZyGeRay3d::ZyGeRay3d(const ZyGePoint3d& point, const ZyGeVector3d& vector)
    : ZyGeLinearEnt3d(point, vector, kRayInterval)
{
}

ZyGeRay3d::ZyGeRay3d(const ZyGePoint3d& first, const ZyGePoint3d& second)
    : ZyGeLinearEnt3d(first, second - first, kRayInterval)
{
}

ZyGeRay3d& ZyGeRay3d::set(const ZyGePoint3d& point, const ZyGeVector3d& vector)
{
    setCarrier(point, vector);
    mInterval = kRayInterval;
    return *this;
}

ZyGeRay3d& ZyGeRay3d::set(const ZyGePoint3d& first, const ZyGePoint3d& second)
{
    return set(first, second - first);
}

ZyGeLineSeg3d::ZyGeLineSeg3d() : ZyGeLinearEnt3d(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis, kUnitInterval) {}

ZyGeLineSeg3d::ZyGeLineSeg3d(const ZyGePoint3d& start, const ZyGePoint3d& end)
    : ZyGeLinearEnt3d(start, end - start, kUnitInterval)
{
}

ZyGeLineSeg3d::ZyGeLineSeg3d(const ZyGePoint3d& point, const ZyGeVector3d& vector)
    : ZyGeLinearEnt3d(point, vector, kUnitInterval)
{
}

ZyGeLineSeg3d& ZyGeLineSeg3d::set(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    return set(start, end - start);
}

ZyGeLineSeg3d& ZyGeLineSeg3d::set(const ZyGePoint3d& point, const ZyGeVector3d& vector)
{
    setCarrier(point, vector);
    mInterval = kUnitInterval;
    return *this;
}

void ZyGeLineSeg3d::getLine(ZyGeLine3d& line) const
{
    line.set(mPoint, mVector);
}

ZyGePoint3d ZyGeLinearEnt3d::getProjClosestPointTo(const ZyGePoint3d& point, const ZyGeVector3d& direction,
                                                   const ZyGeTol& tol) const
{
    const ZyGeVector3d unit = direction.normal(ZyGeTol(0.0, 0.0));
    // Seen along the direction, the carrier's vector and the offset lose their parts along it.
    const ZyGeVector3d across = mVector - unit * mVector.dotProduct(unit);
    const double acrossSquared = across.lengthSqrd();
    if (acrossSquared <= tol.equalVector() * tol.equalVector() * mVector.lengthSqrd())
        return closestPointTo(point, tol);
    const ZyGeVector3d offset = point - mPoint;
    double param = (offset - unit * offset.dotProduct(unit)).dotProduct(across) / acrossSquared;
    if (mInterval.isBoundedBelow())
        param = std::fmax(param, mInterval.lowerBound());
    if (mInterval.isBoundedAbove())
        param = std::fmin(param, mInterval.upperBound());
    return evalPoint(param);
}

bool ZyGePlane::intersectWith(const ZyGePlane& other, ZyGeLine3d& line, const ZyGeTol& tol) const
{
    const ZyGeVector3d n1 = normal();
    const ZyGeVector3d n2 = other.normal();
    if (n1.isParallelTo(n2, tol))
        return false;
    const ZyGeVector3d direction = n1.crossProduct(n2);
    // The point of the line nearest this plane's origin: origin + a n1 + b n2 on both planes.
    const double d1 = 0.0;
    const double d2 = other.signedDistanceTo(mOrigin);
    const double dot = n1.dotProduct(n2);
    const double determinant = 1.0 - dot * dot;
    const double a = (d1 - d2 * dot) / determinant;
    const double b = (d2 - d1 * dot) / determinant;
    line.set(mOrigin - n1 * a - n2 * b, direction.normal());
    return true;
}

bool ZyGePlane::intersectWith(const ZyGeLinearEnt3d& linear, ZyGePoint3d& point, const ZyGeTol& tol) const
{
    return linear.intersectWith(*this, point, tol);
}
