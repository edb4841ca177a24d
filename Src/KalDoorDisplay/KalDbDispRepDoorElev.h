// The elevation display of doors: the model display's bodies, with each swinging leaf marked by its chevron and
// each sliding or folding leaf by its arrow in place of plan swings. Its default properties show doors closed.
#pragma once

#include "KalDoorDisplay/KalDbDispRepDoorModel.h"

class KalDbDispRepDoorElev : public KalDbDispRepDoorModel {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepDoorElev);

    KalDbDispRepDoorElev() = default;
    ~KalDbDispRepDoorElev() override;

    // The model display's preparation, marked as an elevation, with the chevrons reversed as the door display
    // properties say.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    void viewTypeDisplayName(KalRmCString& name) const override;
    // Door display properties of this display override the opening percent with 0: doors are drawn closed.
    void setOverriddenDispPropsDefaults(KalDbDispProps* properties) const override;
    // The same defaults, for properties that an older release made.
    void setR15DispPropDefaults(KalDbDispPropsOpeningBase* properties) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
