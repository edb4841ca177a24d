/*
 * Turns host lines and arcs into kernel curves, and maps a position on a kernel piece back to the
 * host curve's own parameter.
 */
#include "KalGeHostCurves.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeInterval.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>

namespace KalGeKernel {

namespace {

Vec2 vecOf(const ZyGePoint2d& point)
{
    return {point.x, point.y};
}

} // namespace

Curve curveOf(const ZyGeLineSeg2d& line)
{
    return Curve::line(vecOf(line.startPoint()), vecOf(line.endPoint()));
}

Curve curveOf(const ZyGeCircArc2d& arc)
{
    // A clockwise arc from 0 to π/2 with its reference along +Y starts at π/2 and sweeps −π/2,
    // ending towards +X.
    const double sense = arc.isClockWise() ? -1.0 : 1.0;
    const double reference = std::atan2(arc.refVec().y, arc.refVec().x);
    Curve curve = Curve::arc(vecOf(arc.center()), arc.radius(), reference + sense * arc.startAng(),
                             sense * (arc.endAng() - arc.startAng()));
    curve.start = vecOf(arc.startPoint());
    curve.end = vecOf(arc.endPoint());
    return curve;
}

double hostParameter(const ZyGeCurve2d& source, double sourceParameter)
{
    ZyGeInterval interval;
    source.getInterval(interval);
    // Arcs add the angle as it is, other curves scale a fraction: on the interval [2, 6], 0.25
    // gives 2.25 or 3.
    if (source.isKindOf(ZyGe::kCircArc2d))
        return interval.lowerBound() + sourceParameter;
    return interval.lowerBound() + sourceParameter * (interval.upperBound() - interval.lowerBound());
}

} // namespace KalGeKernel
