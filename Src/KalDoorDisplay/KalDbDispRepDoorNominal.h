// The nominal display of doors: the plan symbol of the door at its nominal size, without stop and with a panel
// of no thickness, under its own display properties. It belongs to no standard display set, so it shows only
// where a display configuration names it.
#pragma once

#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"

class KalDbDispRepDoorNominal : public KalDbDispRepDoorPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepDoorNominal);

    // Display configurations do not show it until they are told to.
    KalDbDispRepDoorNominal();
    ~KalDbDispRepDoorNominal() override;

    const ZyRxClass* displayPropsClass() const override;
    void viewTypeDisplayName(KalRmCString& name) const override;
    // Nominal linework takes no material appearance.
    int materialGraphicsType() const override;

    // The door display base's preparation (not the plan display's), without stop and panel thickness, with the
    // components, switches and arrow sizes of the nominal properties.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
