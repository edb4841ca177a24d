#include "ZyGiSvgProjection.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
// An ellipse whose minor axis is below this fraction of its major one is taken as seen edge-on.
constexpr double kEdgeOnRatio = 1e-9;

// The first angle at or after the start at which the angle is congruent to the given one, as an offset from
// the start.
double offsetFromStart(double angle)
{
    const double offset = std::fmod(angle, kFullTurn);
    return offset < 0.0 ? offset + kFullTurn : offset;
}

} // namespace

ZyGePoint2d ZyGiSvgEllipticArc::pointAt(double t) const
{
    return center + a * std::cos(t) + b * std::sin(t);
}

bool ZyGiSvgEllipticArc::isFullTurn() const
{
    return sweep >= kFullTurn;
}

void ZyGiSvgEllipticArc::getEllipse(double& majorRadius, double& minorRadius, double& rotationDegrees) const
{
    // The image of the unit circle under [a b] has the eigenvalues of [a b][a b]^T as squared semi-axes.
    const double sxx = a.x * a.x + b.x * b.x;
    const double sxy = a.x * a.y + b.x * b.y;
    const double syy = a.y * a.y + b.y * b.y;
    const double mean = (sxx + syy) / 2.0;
    const double spread = std::hypot((sxx - syy) / 2.0, sxy);
    majorRadius = std::sqrt(mean + spread);
    minorRadius = std::sqrt(std::max(0.0, mean - spread));
    rotationDegrees = 0.5 * std::atan2(2.0 * sxy, sxx - syy) * 180.0 / std::numbers::pi;
}

bool ZyGiSvgEllipticArc::isDegenerate() const
{
    double majorRadius = 0.0;
    double minorRadius = 0.0;
    double rotation = 0.0;
    getEllipse(majorRadius, minorRadius, rotation);
    return !(minorRadius > kEdgeOnRatio * majorRadius);
}

void ZyGiSvgEllipticArc::addTo(ZyGiSvgBounds& bounds) const
{
    const double turn = std::min(sweep, kFullTurn);
    bounds.add(pointAt(0.0));
    bounds.add(pointAt(turn));
    // x(t) = cx + a.x cos t + b.x sin t is extreme where tan t = b.x / a.x, and likewise for y.
    for (const double extreme : {std::atan2(b.x, a.x), std::atan2(b.y, a.y)}) {
        for (const double candidate : {extreme, extreme + std::numbers::pi}) {
            const double t = offsetFromStart(candidate);
            if (t <= turn)
                bounds.add(pointAt(t));
        }
    }
}

ZyGiSvgProjection::ZyGiSvgProjection(const ZyGeVector3d& viewDirection)
{
    const double length = std::sqrt(viewDirection.lengthSqrd());
    m_viewDirection = length > 0.0 ? viewDirection / length : ZyGeVector3d(0.0, 0.0, 1.0);
    m_xAxis = m_viewDirection.perpVector();
    m_upAxis = m_viewDirection.crossProduct(m_xAxis);
}

ZyGiSvgEllipticArc ZyGiSvgProjection::arc(const ZyGiArc& arc) const
{
    ZyGiSvgEllipticArc page;
    page.center = point(arc.center);
    page.a = vector(arc.startVector * arc.radius);
    page.b = vector(arc.normal.crossProduct(arc.startVector) * arc.radius);
    page.sweep = std::min(arc.sweep, kFullTurn);
    return page;
}
