// The model display of bare openings: the outline of the opening's shape standing in the wall plane, and the
// custom blocks placed against the opening's full box (width, wall width, height). It shares the plan display's
// properties, of which it uses only the outline component.
#pragma once

#include "KalOpeningDisplay/KalDbDispRepOpening.h"

class KalDbDispRepOpeningModel : public KalDbDispRepOpening {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepOpeningModel);

    KalDbDispRepOpeningModel() = default;
    ~KalDbDispRepOpeningModel() override;

    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // The model shows the opening at its true elevation.
    ZyGeVector3d getProjectionVector(const KalDbOpeningBase& opening) const override;
    // Properties of this display keep no plan components.
    void setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
