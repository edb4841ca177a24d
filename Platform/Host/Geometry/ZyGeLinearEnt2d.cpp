#include "ZyGeLinearEnt2d.h"

#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeRay2d.h"

namespace {
const ZyGeInterval kUnbounded;
const ZyGeInterval kRayInterval = ZyGeInterval::boundedBelow(0.0);
const ZyGeInterval kUnitInterval(0.0, 1.0);
} // namespace

bool ZyGeLinearEnt2d::isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualLinear(static_cast<const ZyGeLinearEnt2d&>(other), tol);
}

ZyGeLinearEnt2d& ZyGeLinearEnt2d::transformBy(const ZyGeMatrix2d& m)
{
    transformCarrier(m);
    return *this;
}

void ZyGeLinearEnt2d::getTrimmedOffset(double distance, CurveList& offsetCurves, ZyGe::OffsetCrvExtType,
                                       const ZyGeTol&) const
{
    CurvePtr offset = copyCurve();
    offset->translateBy(direction().perpVector() * distance);
    offsetCurves.push_back(std::move(offset));
}

ZyGeLine2d ZyGeLinearEnt2d::carrierLine() const
{
    return ZyGeLine2d(mPoint, mVector);
}

const ZyGeLine2d ZyGeLine2d::kXAxis(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis);
const ZyGeLine2d ZyGeLine2d::kYAxis(ZyGePoint2d::kOrigin, ZyGeVector2d::kYAxis);

ZyGeLine2d::ZyGeLine2d() : ZyGeLinearEnt2d(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis, kUnbounded) {}

ZyGeLine2d::ZyGeLine2d(const ZyGePoint2d& point, const ZyGeVector2d& vector)
    : ZyGeLinearEnt2d(point, vector, kUnbounded)
{
}

ZyGeLine2d::ZyGeLine2d(const ZyGePoint2d& first, const ZyGePoint2d& second)
    : ZyGeLinearEnt2d(first, second - first, kUnbounded)
{
}

ZyGeLine2d& ZyGeLine2d::set(const ZyGePoint2d& point, const ZyGeVector2d& vector)
{
    setCarrier(point, vector);
    mInterval = kUnbounded;
    return *this;
}

ZyGeLine2d& ZyGeLine2d::set(const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    return set(first, second - first);
}

ZyGeRay2d::ZyGeRay2d() : ZyGeLinearEnt2d(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis, kRayInterval) {}

ZyGeRay2d::ZyGeRay2d(const ZyGePoint2d& point, const ZyGeVector2d& vector)
    : ZyGeLinearEnt2d(point, vector, kRayInterval)
{
}

ZyGeRay2d::ZyGeRay2d(const ZyGePoint2d& first, const ZyGePoint2d& second)
    : ZyGeLinearEnt2d(first, second - first, kRayInterval)
{
}

ZyGeRay2d& ZyGeRay2d::set(const ZyGePoint2d& point, const ZyGeVector2d& vector)
{
    setCarrier(point, vector);
    mInterval = kRayInterval;
    return *this;
}

ZyGeRay2d& ZyGeRay2d::set(const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    return set(first, second - first);
}

ZyGeLineSeg2d::ZyGeLineSeg2d() : ZyGeLinearEnt2d(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis, kUnitInterval) {}

ZyGeLineSeg2d::ZyGeLineSeg2d(const ZyGePoint2d& start, const ZyGePoint2d& end)
    : ZyGeLinearEnt2d(start, end - start, kUnitInterval)
{
}

ZyGeLineSeg2d::ZyGeLineSeg2d(const ZyGePoint2d& point, const ZyGeVector2d& vector)
    : ZyGeLinearEnt2d(point, vector, kUnitInterval)
{
}

ZyGeLineSeg2d& ZyGeLineSeg2d::set(const ZyGePoint2d& start, const ZyGePoint2d& end)
{
    return set(start, end - start);
}

ZyGeLineSeg2d& ZyGeLineSeg2d::set(const ZyGePoint2d& point, const ZyGeVector2d& vector)
{
    setCarrier(point, vector);
    mInterval = kUnitInterval;
    return *this;
}

void ZyGeLineSeg2d::getLine(ZyGeLine2d& line) const
{
    line.set(mPoint, mVector);
}
