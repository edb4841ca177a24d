// What the shapes share to build their outlines: a ring builder that chains lines and arcs, each with its
// segment position, and the tests on outlines that frames, stops and cuts apply alike.
#pragma once

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>

class KalGeSegment2d;

namespace KalShapeOutline {

// Chains segments into one ring in the order given; the ring is added to the profile by finish.
class RingBuilder {
public:
    RingBuilder();
    void line(const ZyGePoint2d& start, const ZyGePoint2d& end, std::int32_t position);
    // The circular arc from start through the middle point to end.
    void arcThrough(const ZyGePoint2d& start, const ZyGePoint2d& middle, const ZyGePoint2d& end, std::int32_t position);
    // The counter-clockwise arc about the centre between the angles, measured from the X axis.
    void arc(const ZyGePoint2d& center, double radius, double startAngle, double endAngle, std::int32_t position);
    void finish(KalGeProfile& profile);

private:
    std::unique_ptr<KalGeRing> m_ring;
};

// A straight segment on the line y = 0: a door's sill, along which it has neither frame member nor stop.
bool liesOnSill(const KalGeSegment2d& segment);
// An outline of more than one ring loses its holes.
void removeHolesOfSeveralRings(KalGeProfile& profile);

} // namespace KalShapeOutline
