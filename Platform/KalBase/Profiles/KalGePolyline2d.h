// An open or closed chain of segments that is not the ring of a profile: a path, a baseline, an edge chain.
// It is closed when its ends meet; then its points repeat the start.
#pragma once

#include "Profiles/KalGeCompCurve2d.h"

class KalGePolyline2d : public KalGeCompCurve2d {
public:
    KAL_DECLARE_MEMBERS(KalGePolyline2d);
    using KalGeCompCurve2d::KalGeCompCurve2d;
};
