/*
 * Decides whether a point lies in the sector by its angle to each of the two rays, and measures a
 * curve by cutting it where it crosses the rays and adding up the pieces whose middle is inside.
 */
#include "KalOpeningEndcaps/KalOesQuadrant.h"

#include "Profiles/KalGeCurveEnds.h"

#include <cmath>

namespace {

constexpr double kHalfTurnDegrees = 180.0;
constexpr double kFullTurnDegrees = 360.0;

} // namespace

KalOesQuadrant::KalOesQuadrant(const ZyGePoint2d& center, const ZyGeVector2d& firstDirection,
                               const ZyGeVector2d& secondDirection)
    : m_firstRay(center, firstDirection), m_secondRay(center, secondDirection)
{
}

bool KalOesQuadrant::isInside(const ZyGePoint2d& point) const
{
    // Both tests are strict, so the centre and points on a ray are outside. With the rays along +X
    // and +Y, (1,1) is at 45 degrees from the first and 315 from the second, hence inside.
    return sIsRight(m_secondRay, point) && sIsLeft(m_firstRay, point);
}

double KalOesQuadrant::lengthInQuadrant(const ZyGeCurve2d& curve) const
{
    // The set sorts the cuts and the curve's ends along the parameter. No piece between two
    // neighbouring values crosses a ray, so its midpoint speaks for all of it. The line from
    // (-1,1) to (1,1) is cut at (0,1) by rays along +X and +Y, and only its right half counts,
    // with length 1.
    std::set<double> params;
    static_cast<void>(sIntersect(m_firstRay, curve, params));
    static_cast<void>(sIntersect(m_secondRay, curve, params));
    double start = 0.0;
    double end = 0.0;
    KalGe::getStartAndEndPar(curve, start, end);
    params.insert(start);
    params.insert(end);
    double inside = 0.0;
    for (auto param = params.begin(); std::next(param) != params.end(); ++param) {
        const double from = *param;
        const double to = *std::next(param);
        if (isInside(curve.evalPoint((from + to) / 2.0))) {
            inside += curve.length(from, to);
        }
    }
    return inside;
}

double KalOesQuadrant::sAngleTo(const ZyGeLinearEnt2d& line, const ZyGePoint2d& point)
{
    const ZyGeVector2d toPoint = point - line.pointOnLine();
    const ZyGeVector2d direction = line.direction();
    if (toPoint.isZeroLength() || direction.isZeroLength()) {
        return 0.0;
    }
    double degrees = direction.angleTo(toPoint) * kHalfTurnDegrees / M_PI;
    // angleTo gives the unsigned angle, and a negative cross product tells that the point lies
    // clockwise: direction (1,0) and a point straight below give 90, turned into 270.
    if (direction.x * toPoint.y - direction.y * toPoint.x < 0.0) {
        degrees = kFullTurnDegrees - degrees;
    }
    // A tiny clockwise angle can round to a full 360, which is folded back to 0.
    return degrees >= kFullTurnDegrees ? degrees - kFullTurnDegrees : degrees;
}

bool KalOesQuadrant::sIsRight(const ZyGeLinearEnt2d& line, const ZyGePoint2d& point)
{
    const double angle = sAngleTo(line, point);
    return angle > kHalfTurnDegrees && angle < kFullTurnDegrees;
}

bool KalOesQuadrant::sIsLeft(const ZyGeLinearEnt2d& line, const ZyGePoint2d& point)
{
    const double angle = sAngleTo(line, point);
    return angle > 0.0 && angle < kHalfTurnDegrees;
}

bool KalOesQuadrant::sIsBounded(const ZyGeCurve2d& curve)
{
    ZyGePoint2d start;
    ZyGePoint2d end;
    return curve.hasStartPoint(start) && curve.hasEndPoint(end);
}

bool KalOesQuadrant::sIntersect(const ZyGeCurve2d& a, const ZyGeCurve2d& b, std::set<double>& params)
{
    ZyGePoint2dArray points;
    ZyGeDoubleArray onA;
    ZyGeDoubleArray onB;
    if (!a.intersectWith(b, points, onA, onB)) {
        return false;
    }
    for (const double param : onB) {
        params.insert(param);
    }
    return !onB.isEmpty();
}
