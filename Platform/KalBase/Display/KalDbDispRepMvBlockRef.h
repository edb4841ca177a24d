// The base representation of multi-view block references, which show one block per view direction. It draws
// through the representation base; what it adds is its own class, so that derived views (the reflected-ceiling
// one among them) can be registered over it. What such a reference draws comes from its blocks' entities,
// whose own markers it does not keep apart, so snaps take every curve it draws.
#pragma once

#include "Display/KalDbDispRep.h"

class KalDbDispRepMvBlockRef : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepMvBlockRef);

    KalDbDispRepMvBlockRef() = default;
    ~KalDbDispRepMvBlockRef() override;

    bool hasReliableGsMarkers() const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
