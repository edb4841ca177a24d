// The sharables of the window plan display: the whole representation and its frame, sash and glass components,
// each a named instance of the base library's sharable, which asks the draw data of the draw for the values its
// graphics depends on.
#pragma once

#include "Display/KalGiSharable.h"

class KalGiDispRepWindowPlanSharable : public KalGiDispRepSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispRepWindowPlanSharable);

    using KalGiDispRepSharable::KalGiDispRepSharable;
    ~KalGiDispRepWindowPlanSharable() override;
};

class KalGiDispCompWindowPlanFrameSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompWindowPlanFrameSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompWindowPlanFrameSharable() override;
};

class KalGiDispCompWindowPlanSashSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompWindowPlanSashSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompWindowPlanSashSharable() override;
};

class KalGiDispCompWindowPlanGlassSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompWindowPlanGlassSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompWindowPlanGlassSharable() override;
};
