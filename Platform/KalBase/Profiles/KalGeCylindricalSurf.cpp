/*
 * Meets lines in space with a vertical surface by working in plan: the line is flattened to XY,
 * cut with the base curve, and the hits are turned back into parameters of the line in space,
 * which bring z with them. lineParams does this for both rays and projections; intersectWith then
 * keeps what lies ahead of the ray's start, while projectPoint takes the nearest hit either way.
 * Each surface owns its own copy of the base curve.
 */
#include "Profiles/KalGeCylindricalSurf.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeRay3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

KalGeCylindricalSurf::KalGeCylindricalSurf(const ZyGeCurve2d& baseCurve)
    : m_baseCurve(static_cast<ZyGeCurve2d*>(baseCurve.copy().release()))
{
}

// Defined here because the header only declares ZyGeCurve2d, and unique_ptr needs the complete
// type to delete it.
KalGeCylindricalSurf::~KalGeCylindricalSurf() = default;

// With its own copy operations the class gets no implicit move, so moving copies too and the
// source keeps its curve; the other methods use m_baseCurve without a null test.
KalGeCylindricalSurf::KalGeCylindricalSurf(const KalGeCylindricalSurf& other)
    : m_baseCurve(static_cast<ZyGeCurve2d*>(other.m_baseCurve->copy().release()))
{
}

KalGeCylindricalSurf& KalGeCylindricalSurf::operator=(const KalGeCylindricalSurf& other)
{
    if (this != &other) {
        m_baseCurve.reset(static_cast<ZyGeCurve2d*>(other.m_baseCurve->copy().release()));
    }
    return *this;
}

int KalGeCylindricalSurf::lineParams(const ZyGePoint3d& point, const ZyGeVector3d& direction, double& first,
                                     double& second) const
{
    const ZyGeVector2d planDirection(direction.x, direction.y);
    const double planLength = planDirection.length();
    // A vertical or zero direction has no plan line to cut with. The test is relative to the
    // direction's length, so scaling the direction does not change the answer.
    if (planLength <= ZyGeContext::gTol.equalVector() * direction.length()) {
        return 0;
    }
    const ZyGePoint2d planPoint(point.x, point.y);
    const ZyGeVector2d unit = planDirection * (1.0 / planLength);
    // A plan segment that reaches past the whole base curve on both sides stands for the unbounded line; no
    // longer, since curve tests raise their tolerance with the largest coordinate involved.
    const ZyGeInterval interval = m_baseCurve->interval();
    // No point of the curve is farther away than its start plus its whole length. With the start 5
    // away and a length of 10, the reach is 16 to each side.
    const double reach =
        planPoint.distanceTo(m_baseCurve->evalPoint(interval.lowerBound())) + m_baseCurve->length() + 1.0;
    const ZyGeLineSeg2d planLine(planPoint - unit * reach, planPoint + unit * reach);
    ZyGePoint2dArray points;
    ZyGeDoubleArray params;
    ZyGeDoubleArray lineParamsFound;
    if (!m_baseCurve->intersectWith(planLine, points, params, lineParamsFound)) {
        return 0;
    }
    std::vector<double> found;
    for (int index = 0; index < points.length() && found.size() < 2; ++index) {
        // The plan distance from the point, over the plan length of the direction, is the line's parameter.
        found.push_back((points[index] - planPoint).dotProduct(unit) / planLength);
    }
    std::sort(found.begin(), found.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
    if (!found.empty()) {
        first = found[0];
    }
    if (found.size() > 1) {
        second = found[1];
    }
    return static_cast<int>(found.size());
}

int KalGeCylindricalSurf::intersectWith(const ZyGeRay3d& ray, ZyGePoint3d& first, ZyGePoint3d& second) const
{
    double params[2] = {0.0, 0.0};
    const ZyGeVector3d direction = ray.vector();
    const int count = lineParams(ray.pointOnLine(), direction, params[0], params[1]);
    std::vector<double> ahead;
    for (int index = 0; index < count; ++index) {
        // The point tolerance is divided by the direction's length to make it a parameter. A hit
        // just behind the start counts as at the start and is clamped to 0; of -3 and 5 only 5 is
        // left, and becomes the first point.
        if (params[index] >= -ZyGeContext::gTol.equalPoint() / std::max(direction.length(), 1.0)) {
            ahead.push_back(std::max(params[index], 0.0));
        }
    }
    std::sort(ahead.begin(), ahead.end());
    if (!ahead.empty()) {
        first = ray.pointOnLine() + direction * ahead[0];
    }
    if (ahead.size() > 1) {
        second = ray.pointOnLine() + direction * ahead[1];
    }
    return static_cast<int>(ahead.size());
}

bool KalGeCylindricalSurf::projectPoint(const ZyGePoint3d& point, const ZyGeVector3d& direction,
                                        ZyGePoint3d& image) const
{
    double first = 0.0;
    double second = 0.0;
    if (lineParams(point, direction, first, second) == 0) {
        return false;
    }
    // lineParams sorts by absolute value, so the first parameter is the shortest way, forwards or
    // backwards. The image is left alone when there is no hit.
    image = point + direction * first;
    return true;
}

std::unique_ptr<ZyGeCurve3d> KalGeCylindricalSurf::project(const ZyGeCurve3d& curve,
                                                           const ZyGeVector3d& direction) const
{
    const ZyGeInterval interval = curve.interval();
    ZyGePoint3d start;
    ZyGePoint3d middle;
    ZyGePoint3d end;
    if (!projectPoint(curve.evalPoint(interval.lowerBound()), direction, start) ||
        !projectPoint(curve.evalPoint(interval.element()), direction, middle) ||
        !projectPoint(curve.evalPoint(interval.upperBound()), direction, end)) {
        return nullptr;
    }
    // The arc through the three images is tried first; a status other than kOk means they do not
    // define one, and the line joins the outer two.
    ZyGe::ErrorCondition status = ZyGe::kOk;
    auto arc = std::make_unique<ZyGeCircArc3d>();
    arc->set(start, middle, end, status);
    if (status == ZyGe::kOk) {
        return arc;
    }
    return std::make_unique<ZyGeLineSeg3d>(start, end);
}
