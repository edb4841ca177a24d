// An open or closed chain of segments that is not the ring of a profile: a path, a baseline, an edge chain.
// It is closed when its ends meet; then its points repeat the start.
#pragma once

#include "Profiles/KalGeCompCurve2d.h"

class KalGePolyline2d : public KalGeCompCurve2d {
public:
    KAL_DECLARE_MEMBERS(KalGePolyline2d);
    using KalGeCompCurve2d::KalGeCompCurve2d;

    // The chain's own copy is whole: this class files no fields of its own, so it need not be filed across.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override
    {
        // As when it was filed across, a polyline is copied only from a polyline.
        if (KalGePolyline2d::cast(source) == nullptr) {
            return Hosk::eInvalidInput;
        }
        return KalGeCompCurve2d::copyFrom(source);
    }
};
