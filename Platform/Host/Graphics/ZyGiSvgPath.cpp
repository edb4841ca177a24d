#include "ZyGiSvgPath.h"

#include <cmath>
#include <numbers>

namespace {

// Points through which an arc seen edge-on is drawn; it is then a line that may fold back on itself.
constexpr int kEdgeOnSamples = 32;

} // namespace

void ZyGiSvgPath::point(const ZyGePoint2d& point)
{
    m_data += m_number(point.x);
    m_data += ' ';
    m_data += m_number(point.y);
}

void ZyGiSvgPath::moveTo(const ZyGePoint2d& target)
{
    if (!m_data.empty())
        m_data += ' ';
    m_data += 'M';
    point(target);
}

void ZyGiSvgPath::lineTo(const ZyGePoint2d& target)
{
    m_data += " L";
    point(target);
}

void ZyGiSvgPath::close()
{
    m_data += " Z";
}

void ZyGiSvgPath::ellipticSegment(double majorRadius, double minorRadius, double rotation, bool isLarge,
                                  bool isPositive, const ZyGePoint2d& end)
{
    m_data += " A";
    m_data += m_number(majorRadius);
    m_data += ' ';
    m_data += m_number(minorRadius);
    m_data += ' ';
    m_data += m_number(rotation);
    m_data += isLarge ? " 1 " : " 0 ";
    m_data += isPositive ? "1 " : "0 ";
    point(end);
}

void ZyGiSvgPath::arcTo(const ZyGiSvgEllipticArc& arc)
{
    double majorRadius = 0.0;
    double minorRadius = 0.0;
    double rotation = 0.0;
    arc.getEllipse(majorRadius, minorRadius, rotation);
    if (arc.isDegenerate() || m_number(minorRadius) == "0") {
        for (int sample = 1; sample <= kEdgeOnSamples; ++sample)
            lineTo(arc.pointAt(arc.sweep * sample / kEdgeOnSamples));
        return;
    }
    const bool isPositive = arc.turnsPositively();
    // An arc whose ends fall together on the page is drawn whole, since SVG leaves out an arc that ends where it
    // starts; a sweep a rounding short of a turn would otherwise vanish.
    const ZyGePoint2d start = arc.pointAt(0.0);
    const ZyGePoint2d end = arc.pointAt(arc.sweep);
    const bool endsMeet = m_number(start.x) == m_number(end.x) && m_number(start.y) == m_number(end.y);
    if (arc.isFullTurn() || (endsMeet && arc.sweep > std::numbers::pi)) {
        ellipticSegment(majorRadius, minorRadius, rotation, false, isPositive, arc.pointAt(std::numbers::pi));
        ellipticSegment(majorRadius, minorRadius, rotation, false, isPositive, arc.pointAt(0.0));
        return;
    }
    ellipticSegment(majorRadius, minorRadius, rotation, arc.sweep > std::numbers::pi, isPositive, end);
}
