// The elevation display of windows: the model display's frame, sash, glass and muntin bodies, with each
// operable sash in its own plane, opened by the opening percent, and marked by its opening indication: swing
// lines meeting on the hinge side of a hinged or pivoting sash, an arrow along the travel of a hung or sliding
// one. Its default properties show windows closed.
//
// Where the elevation places a pane otherwise than the model display, it keeps its own geometry: casements cut
// at the middle of the inside and hinge at its jambs, the vertical pivot turns about the middle of the inside,
// the horizontal pivot about half the inside height, and the transom is cut at the middle of the straight part
// measured from the frame, also for corner windows. Only the glider takes its span from the corner leg.
#pragma once

#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

class KalDbDispPropsOpeningBase;
class KalOpenShape;

class KalDbDispRepWindowElev : public KalDbDispRepWindowModel {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWindowElev);

    KalDbDispRepWindowElev() = default;
    ~KalDbDispRepWindowElev() override;

    void viewTypeDisplayName(KalRmCString& name) const override;
    // Window display properties of this display override the opening percent with 0: windows are drawn closed.
    void setOverriddenDispPropsDefaults(KalDbDispProps* properties) const override;
    // The model display's enforcement, and the swing component made applicable: only this display draws it.
    void setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const override;
    // The model display's preparation, and the swing component and reversed chevrons of the window display
    // properties; without such properties no indication is drawn.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // The same defaults as setOverriddenDispPropsDefaults, for properties that an older release made.
    void setR15DispPropDefaults(KalDbDispPropsOpeningBase* properties) const override;

    KAL_WINDOW_OPERABLE_TYPE_DRAWS

    // The height of a curved head above the straight jambs (drawing units), by which the swing lines of a
    // casement stop short of the top: the window's rise for a shape with a rise, half the inside width for a
    // round or half-round window, the inside width for a quarter-round one, else 0.
    virtual double getTopOffset(const KalOpenShape* shape, KalDispRepTData& data) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // Cuts the frame's inside into panes and draws each with its indication, as the window type says.
    void drawElevationPanes(KalDispRepTData& data, KalArch::WindowType type) const;
};
