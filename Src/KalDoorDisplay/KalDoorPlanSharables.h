// The sharables of the door plan display: the whole representation and its frame, stop, panel and swing
// components, each a named instance of the base library's sharable, which asks the plan draw data for the
// values its graphics depends on.
#pragma once

#include "Display/KalGiSharable.h"

class KalGiDispRepDoorPlanSharable : public KalGiDispRepSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispRepDoorPlanSharable);

    using KalGiDispRepSharable::KalGiDispRepSharable;
    ~KalGiDispRepDoorPlanSharable() override;
};

class KalGiDispCompDoorPlanFrameSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompDoorPlanFrameSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompDoorPlanFrameSharable() override;
};

class KalGiDispCompDoorPlanStopSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompDoorPlanStopSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompDoorPlanStopSharable() override;
};

class KalGiDispCompDoorPlanPanelSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompDoorPlanPanelSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompDoorPlanPanelSharable() override;
};

class KalGiDispCompDoorPlanSwingSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompDoorPlanSwingSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompDoorPlanSwingSharable() override;
};
