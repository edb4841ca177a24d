// The module's answers to the base library about its objects, installed in the base services while the
// module's service is registered (see QuintorServices).
#pragma once

#include "App/KalMvkServicesArch.h"

class KalMvkServicesQuintor : public KalMvkServicesArch {
public:
    ZYRX_DECLARE_MEMBERS(KalMvkServicesQuintor);

    // Whether the style is among the dimension styles to scale of its drawing's dimension settings; false
    // when the drawing has no such record.
    bool dimStyleHasBeenScaled(ZyDbObjectId style) const override;
};
