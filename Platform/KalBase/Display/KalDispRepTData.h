// The draw data of one representation drawing one entity: made fresh for each draw from the representation's
// transientDataType, filled by preDraw, read by draw and emptied by postDraw. It lives only as long as that
// draw, so nested draws never share it.
#pragma once

#include "ZyRxObject.h"
#include "ZyRxRegistration.h"

class KalDispRepTData : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTData);

    KalDispRepTData() = default;
    ~KalDispRepTData() override;
};
