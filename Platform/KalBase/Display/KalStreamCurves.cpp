/*
 * Records the world lines, arcs and texts it is handed, in drawing order, until clear() drops
 * them; the choice to ignore text survives clear().
 */
#include "Display/KalStreamCurves.h"

ZYRX_DEFINE_MEMBERS(KalStreamCurves, KalStreamHosk, ZyRxClassSpec::shortForm());

void KalStreamCurves::streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    m_curves.emplace_back(Line{start, end});
}

void KalStreamCurves::streamWcs(const ZyGiArc& arc)
{
    m_curves.emplace_back(arc);
}

void KalStreamCurves::streamWcs(const ZyGiText& text)
{
    if (!m_ignoreText)
        m_texts.push_back(text);
}

double KalStreamCurves::length() const
{
    double total = 0.0;
    for (const Curve& curve : m_curves) {
        // Curve has just two alternatives, so what is not a Line must be an arc.
        if (const auto* line = std::get_if<Line>(&curve))
            total += line->start.distanceTo(line->end);
        else
            total += std::get<ZyGiArc>(curve).length();
    }
    return total;
}

void KalStreamCurves::clear()
{
    m_curves.clear();
    m_texts.clear();
}
