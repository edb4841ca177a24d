// The schematic representation of mass elements: the element's solid where it stands, drawn as a body under
// the stream's transform (a block's placement among it). Derived views, the reflected-ceiling one among them,
// draw through it.
#pragma once

#include "Display/KalDbDispRep.h"

class KalDbDispRepMassElemSchem : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepMassElemSchem);

    KalDbDispRepMassElemSchem() = default;
    ~KalDbDispRepMassElemSchem() override;

    const ZyRxClass* worksWith() const override;
    // False, drawing nothing, for an entity that is no mass element or has no solid.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void viewTypeDisplayName(KalRmCString& name) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
