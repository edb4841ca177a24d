/*
 * Filters curves by selection marker as they are drawn, then derives snap points from those
 * collected. Both streamWcs overrides ask keeps() and hand a kept curve to KalStreamCurves; the
 * point methods read curves() afresh on each call, so drawing has to come first.
 */
#include "Display/KalStreamOSnap.h"

#include "Display/KalDbDispRep.h"

ZYRX_DEFINE_MEMBERS(KalStreamOSnap, KalStreamCurves, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(KalStreamIntersect, KalStreamCurves, ZyRxClassSpec::shortForm());

KalStreamMarkedCurves::KalStreamMarkedCurves(ZyDbDatabase* database, std::int64_t marker)
    : KalStreamCurves(database), m_marker(marker)
{
}

bool KalStreamMarkedCurves::keeps() const
{
    // A representation whose markers do not tell its pieces apart hands every curve to every marker.
    const KalDbDispRep* representation = viewRep();
    // Evaluated as each curve arrives, so changing the reliability flag later does not bring back
    // dropped curves. With marker 5 and reliable markers, a curve under 7 is dropped, even when
    // viewRep() is null.
    return m_marker == 0 || !m_reliableMarkers ||
           (representation != nullptr && !representation->hasReliableGsMarkers()) || gsMarker() == m_marker;
}

void KalStreamMarkedCurves::streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    if (keeps())
        KalStreamCurves::streamWcs(start, end);
}

void KalStreamMarkedCurves::streamWcs(const ZyGiArc& arc)
{
    if (keeps())
        KalStreamCurves::streamWcs(arc);
}

std::vector<ZyGePoint3d> KalStreamOSnap::endPoints() const
{
    std::vector<ZyGePoint3d> points;
    for (const Curve& curve : curves()) {
        // What is not a Line must be a ZyGiArc, or std::get throws; a full circle adds no ends.
        if (const auto* line = std::get_if<Line>(&curve)) {
            points.push_back(line->start);
            points.push_back(line->end);
        } else if (const auto& arc = std::get<ZyGiArc>(curve); !arc.isFullCircle()) {
            points.push_back(arc.startPoint());
            points.push_back(arc.endPoint());
        }
    }
    return points;
}

std::vector<ZyGePoint3d> KalStreamOSnap::midPoints() const
{
    std::vector<ZyGePoint3d> points;
    for (const Curve& curve : curves()) {
        // Half the sweep gives a point on the arc itself, not on its chord.
        if (const auto* line = std::get_if<Line>(&curve))
            points.push_back(line->start + (line->end - line->start) / 2.0);
        else if (const auto& arc = std::get<ZyGiArc>(curve); !arc.isFullCircle())
            points.push_back(arc.pointAt(arc.sweep / 2.0));
    }
    return points;
}

std::vector<ZyGePoint3d> KalStreamOSnap::centers() const
{
    // Full circles count here, unlike for ends and middles.
    std::vector<ZyGePoint3d> points;
    for (const Curve& curve : curves())
        if (const auto* arc = std::get_if<ZyGiArc>(&curve))
            points.push_back(arc->center);
    return points;
}
