// What the base representations of block references share. Such a reference draws its blocks' entities,
// whose own markers it does not keep apart, so snaps take every curve it draws; and the level stores no fields
// of its own beyond its version. `Self` is the registered class, whose version and description the filing uses.
#pragma once

#include "Display/KalDbDispRep.h"
#include "Objects/KalFiling.h"

template <class Self>
class KalDbDispRepBlockRefBase : public KalDbDispRep {
public:
    bool hasReliableGsMarkers() const override { return false; }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        return Kal::readFields<KalDbDispRep>(static_cast<Self*>(this), filer);
    }
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        return Kal::writeFields<KalDbDispRep>(static_cast<const Self*>(this), filer);
    }

protected:
    KalDbDispRepBlockRefBase() = default;
};
