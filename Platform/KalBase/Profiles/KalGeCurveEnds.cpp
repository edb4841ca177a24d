#include "Profiles/KalGeCurveEnds.h"

#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeInterval.h"

namespace {

template <typename Curve>
void startAndEndPar(const Curve& curve, double& start, double& end)
{
    const ZyGeInterval interval = curve.interval();
    start = interval.lowerBound();
    end = interval.upperBound();
    typename Curve::Point startPoint;
    if (curve.hasStartPoint(startPoint) && !curve.evalPoint(start).isEqualTo(startPoint)) {
        std::swap(start, end);
    }
}

template <typename Curve, typename Point>
bool startAndEndPoint(const Curve& curve, Point& start, Point& end)
{
    Point first;
    Point last;
    if (!curve.hasStartPoint(first) || !curve.hasEndPoint(last)) {
        return false;
    }
    start = first;
    end = last;
    return true;
}

template <typename Curve>
auto midpointOf(const Curve& curve)
{
    const ZyGeInterval interval = curve.interval();
    return curve.evalPoint(0.5 * (interval.lowerBound() + interval.upperBound()));
}

} // namespace

namespace KalGe {

void getStartAndEndPar(const ZyGeCurve2d& curve, double& start, double& end)
{
    startAndEndPar(curve, start, end);
}

void getStartAndEndPar(const ZyGeCurve3d& curve, double& start, double& end)
{
    startAndEndPar(curve, start, end);
}

bool getStartAndEndPoint(const ZyGeCurve2d& curve, ZyGePoint2d& start, ZyGePoint2d& end)
{
    return startAndEndPoint(curve, start, end);
}

bool getStartAndEndPoint(const ZyGeCurve3d& curve, ZyGePoint3d& start, ZyGePoint3d& end)
{
    return startAndEndPoint(curve, start, end);
}

} // namespace KalGe

namespace Kal {

ZyGePoint2d midpoint(const ZyGeCurve2d& curve)
{
    return midpointOf(curve);
}

ZyGePoint3d midpoint(const ZyGeCurve3d& curve)
{
    return midpointOf(curve);
}

} // namespace Kal
