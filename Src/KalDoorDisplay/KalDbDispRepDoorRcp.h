// The reflected-ceiling display of doors: it draws what the plan display draws, with the same cut-plane
// handling; display properties made for it start with the panel, stop and swing hidden, so that a ceiling plan
// shows the door's frame.
#pragma once

#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"

class KalDbDispRepDoorRcp : public KalDbDispRepDoorPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepDoorRcp);

    // Display configurations do not show it until they are told to.
    KalDbDispRepDoorRcp();
    ~KalDbDispRepDoorRcp() override;

    // The reflected-ceiling view.
    void viewTypeDisplayName(KalRmCString& name) const override;
    // Hides the panel, stop and swing of door display properties, those that the properties hold; other
    // properties stay as they are.
    void setOverriddenDispPropsDefaults(KalDbDispProps* properties) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
