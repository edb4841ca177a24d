// The draw data of one representation drawing one entity: made fresh for each draw from the representation's
// transientDataType, filled by preDraw, read by draw and emptied by postDraw. It lives only as long as that
// draw, so nested draws never share it.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxObject.h"
#include "ZyRxRegistration.h"

#include <vector>

class KalGiSharableVarCollection;
class KalRmCString;

class KalDispRepTData : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTData);

    KalDispRepTData() = default;
    ~KalDispRepTData() override;

    // Geometry sharing: the values on which the piece of graphics of the name (a representation's class or a
    // display component) depends, added to the collection, and the objects whose change changes it. Nothing
    // by default.
    virtual void getSharableVariables(const KalRmCString& name, KalGiSharableVarCollection& variables) const;
    virtual void getSharableDepedency(std::vector<ZyDbObjectId>& objects) const;
};
