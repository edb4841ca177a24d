// The implementation base of every named record kept in a drawing dictionary (styles and definitions).
//
// A record's name is its key in the dictionary, not a field, so copying never touches it.
#pragma once

#include "Objects/KalImpObj.h"

class KalImpDictRecord : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalImpDictRecord);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
