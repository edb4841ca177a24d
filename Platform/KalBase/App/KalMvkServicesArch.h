// What the base library asks of the building-object module about the objects it defines. The module installs
// its answers through KalBaseServices::setMvkServicesArch while it is loaded; without them these hold.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxRegistration.h"

class KalMvkServicesArch : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalMvkServicesArch);

    // Whether the dimension style is one of those that its drawing's dimension settings scale; none is
    // without the module.
    virtual bool dimStyleHasBeenScaled(ZyDbObjectId style) const;
};
