// Drawing segments, chains and the rings of profiles into a draw stream, and listing a segment.
#include "Profiles/KalGeProfile.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbPrintSink.h"
#include "ZyGeCircArc2d.h"
#include "ZyGiPrimitives.h"

#include <vector>

namespace {

ZyGePoint3d lifted(const ZyGePoint2d& point)
{
    return {point.x, point.y, 0.0};
}

// The arc in the plane z = 0; a clockwise arc turns about -Z.
ZyGiArc giArcOf(const ZyGeCircArc2d& arc)
{
    ZyGiArc result;
    result.center = lifted(arc.center());
    result.radius = arc.radius();
    result.normal = arc.isClockWise() ? ZyGeVector3d(0.0, 0.0, -1.0) : ZyGeVector3d(0.0, 0.0, 1.0);
    const ZyGeVector2d start = arc.startPoint() - arc.center();
    result.startVector = ZyGeVector3d(start.x, start.y, 0.0).normal();
    result.sweep = arc.endAng() - arc.startAng();
    return result;
}

} // namespace

void KalGeSegment2d::stream(KalStreamHosk& stream) const
{
    if (m_curve == nullptr) {
        return;
    }
    if (isArc()) {
        stream.stream(giArcOf(static_cast<const ZyGeCircArc2d&>(*m_curve)));
        return;
    }
    if (isLine()) {
        stream.stream(lifted(startPoint()), lifted(endPoint()));
        return;
    }
    // Any other curve, an elliptical arc, becomes chords within the stream's deviation.
    ZyGePoint2dArray samples;
    ZyGeDoubleArray params;
    const ZyGeInterval interval = m_curve->interval();
    m_curve->getSamplePoints(interval.lowerBound(), interval.upperBound(), stream.deviationForFacets(), samples,
                             params);
    std::vector<ZyGePoint3d> points;
    points.reserve(static_cast<std::size_t>(samples.length()));
    for (int index = 0; index < samples.length(); ++index) {
        points.push_back(lifted(samples[index]));
    }
    stream.stream(points, false);
}

void KalGeSegment2d::list() const
{
    const ZyGePoint2d start = startPoint();
    const ZyGePoint2d end = endPoint();
    if (const ZyGeCircArc2d* arc = isArc() ? static_cast<const ZyGeCircArc2d*>(m_curve.get()) : nullptr) {
        zyutPrintf(L"\nArc from (%g, %g) to (%g, %g), centre (%g, %g), radius %g, %s", start.x, start.y, end.x, end.y,
                   arc->center().x, arc->center().y, arc->radius(),
                   arc->isClockWise() ? L"clockwise" : L"counter-clockwise");
    } else if (isLine()) {
        zyutPrintf(L"\nLine from (%g, %g) to (%g, %g)", start.x, start.y, end.x, end.y);
    } else if (m_curve != nullptr) {
        zyutPrintf(L"\nCurve from (%g, %g) to (%g, %g)", start.x, start.y, end.x, end.y);
    } else {
        zyutPrintf(L"\nSegment without curve");
    }
    zyutPrintf(L", %s, position %d\n", m_visible ? L"visible" : L"hidden", m_position);
}

void KalGeCompCurve2d::stream(KalStreamHosk& stream) const
{
    for (int index = 0; index < count(); ++index) {
        if (const KalGeSegment2d* segment = segmentAt(index)) {
            segment->stream(stream);
        }
    }
}

void KalGeProfile::streamAsCurves(KalStreamHosk& stream) const
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        ring->stream(stream);
    }
}
