// The sharables of the door model display: the whole representation and its frame, stop, panel and swing
// components, each a named instance of the base library's sharable, which asks the draw data of the draw for the
// values its graphics depends on.
#pragma once

#include "Display/KalGiSharable.h"

class KalGiDispRepDoorModelSharable : public KalGiDispRepSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispRepDoorModelSharable);

    using KalGiDispRepSharable::KalGiDispRepSharable;
    ~KalGiDispRepDoorModelSharable() override;
};

class KalGiDispCompDoorModelFrameSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompDoorModelFrameSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompDoorModelFrameSharable() override;
};

class KalGiDispCompDoorModelStopSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompDoorModelStopSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompDoorModelStopSharable() override;
};

class KalGiDispCompDoorModelPanelSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompDoorModelPanelSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompDoorModelPanelSharable() override;
};

class KalGiDispCompDoorModelSwingSharable : public KalGiDispCompSharable {
public:
    ZYRX_DECLARE_MEMBERS(KalGiDispCompDoorModelSwingSharable);

    using KalGiDispCompSharable::KalGiDispCompSharable;
    ~KalGiDispCompDoorModelSwingSharable() override;
};
