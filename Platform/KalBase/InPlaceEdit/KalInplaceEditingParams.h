// A request that a save of an in-place edit carries to the editor and its components, such as the style that a
// save-as chose. Editors derive their own requests from it; the base says nothing of its own.
#pragma once

#include "ZyRxRegistration.h"

class KalInplaceEditingParams : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalInplaceEditingParams);
};
