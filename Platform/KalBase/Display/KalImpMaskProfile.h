// A profile that masks what a stream draws: it clips linework by the unbounded prism along its own Z. Its rings
// may have arcs and holes and run either way. It hides what lies inside, or what lies outside once inverted;
// pieces on its boundary stay unless hideSegmentsOnEdge is set.
#pragma once

#include "Profiles/KalGeProfile.h"

class KalImpMaskProfile : public KalGeProfile {
public:
    KalImpMaskProfile() = default;

    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool hideSegmentsOnEdge() const { return m_hideSegmentsOnEdge; }
    void setHideSegmentsOnEdge(bool hide) { m_hideSegmentsOnEdge = hide; }

private:
    bool m_inverted = false;
    bool m_hideSegmentsOnEdge = false;
};
