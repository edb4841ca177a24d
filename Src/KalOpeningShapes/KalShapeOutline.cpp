#include "KalOpeningShapes/KalShapeOutline.h"

#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>

namespace KalShapeOutline {

RingBuilder::RingBuilder() : m_ring(std::make_unique<KalGeRing>()) {}

void RingBuilder::line(const ZyGePoint2d& start, const ZyGePoint2d& end, std::int32_t position)
{
    // Appended as given: some shapes keep jambs of no length so that every member has its segment.
    m_ring->insertSegmentAt(m_ring->count(),
                            std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeLineSeg2d>(start, end), position));
}

void RingBuilder::arcThrough(const ZyGePoint2d& start, const ZyGePoint2d& middle, const ZyGePoint2d& end,
                             std::int32_t position)
{
    m_ring->insertSegmentAt(m_ring->count(), std::make_unique<KalGeSegment2d>(
                                                 std::make_unique<ZyGeCircArc2d>(start, middle, end), position));
}

void RingBuilder::arc(const ZyGePoint2d& center, double radius, double startAngle, double endAngle,
                      std::int32_t position)
{
    m_ring->insertSegmentAt(m_ring->count(),
                            std::make_unique<KalGeSegment2d>(
                                std::make_unique<ZyGeCircArc2d>(center, radius, startAngle, endAngle), position));
}

void RingBuilder::finish(KalGeProfile& profile)
{
    static_cast<void>(profile.addRing(std::move(m_ring)));
    m_ring = std::make_unique<KalGeRing>();
}

bool liesOnSill(const KalGeSegment2d& segment)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return segment.isLine() && std::fabs(segment.startPoint().y) <= tolerance &&
           std::fabs(segment.endPoint().y) <= tolerance;
}

void removeHolesOfSeveralRings(KalGeProfile& profile)
{
    if (profile.count() <= 1) {
        return;
    }
    // From the last ring to the first, so that removing one leaves the indices still to visit in place.
    for (int index = profile.count() - 1; index >= 0; --index) {
        if (profile.ringAt(index)->area() < 0.0) {
            profile.removeRingAt(index);
        }
    }
}

} // namespace KalShapeOutline
