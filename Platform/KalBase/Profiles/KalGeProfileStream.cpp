// Drawing a profile's rings into a draw stream.
#include "Profiles/KalGeProfile.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGiPrimitives.h"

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

void KalGeProfile::streamAsCurves(KalStreamHosk& stream) const
{
    for (const std::unique_ptr<KalGeRing>& ring : m_rings) {
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            if (segment->isArc()) {
                stream.stream(giArcOf(static_cast<const ZyGeCircArc2d&>(*segment->curvePtr())));
            } else if (segment->curvePtr() != nullptr) {
                stream.stream(lifted(segment->startPoint()), lifted(segment->endPoint()));
            }
        }
    }
}
