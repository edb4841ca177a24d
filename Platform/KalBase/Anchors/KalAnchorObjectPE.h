// A protocol extension that the class of an anchored object carries to say whether the anchor reactor may
// remove an object of the class together with its anchor.
#pragma once

#include "ZyRxObject.h"
#include "ZyRxRegistration.h"

class KalDbEntity;

class KalAnchorObjectPE : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalAnchorObjectPE);

    KalAnchorObjectPE() = default;
    ~KalAnchorObjectPE() override;

    // Any entity may be removed here.
    virtual bool canBeRemovedInAnchorReactor(const KalDbEntity* entity) const;
};
