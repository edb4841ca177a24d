// The implementation base of the base library's and the module's entities.
#pragma once

#include "Objects/KalImpObj.h"

class KalImpEnt : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalImpEnt);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
