// The nominal display of windows: in plan, the frame jambs and one line for each sash that the window type
// places, drawn with the window component of the nominal display properties; no sash outlines and no glass
// thickness. It is in no standard display set: a display configuration turns it on.
#pragma once

#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"

class KalDbDispRepWindowNominal : public KalDbDispRepWindowPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWindowNominal);

    // Display configurations do not show it until they are told to.
    KalDbDispRepWindowNominal();
    ~KalDbDispRepWindowNominal() override;

    const ZyRxClass* displayPropsClass() const override;
    // The standard nominal view.
    void viewTypeDisplayName(KalRmCString& name) const override;
    // No material appearance: the symbol's lines keep their components' own.
    int materialGraphicsType() const override;
    // The window display base's preparation, then the nominal properties' components and override; the sash
    // width and glass thickness count as none.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
