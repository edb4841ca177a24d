// The plan display of windows: the frame jambs, one or two sashes per window type with their glass line, hinged
// and pivoting sashes turned by the opening percent, and the custom blocks that do not depend on the window
// type. Each piece is drawn with the component for the window's position against the cut plane: cut, above
// or below it. A corner window is drawn as one leg on its own wall and one, mirrored, on the connected wall.
//
// Everything is drawn in the window's plan coordinates: x along the wall from the window's start, y across the
// wall from the frame's face at y = 0 to its face at the frame depth, z up; the whole lies on the wall's base.
#pragma once

#include "KalWindowDisplay/KalDbDispRepWindow.h"
#include "KalWindowDisplay/KalDispRepTDataWindow.h"

#include "Display/KalGsMarkerScopes.h"

#include <memory>
#include <vector>

class KalDispRepTDataWindowPlan : public KalDispRepTDataWindow {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataWindowPlan);

    KalDispRepTDataWindowPlan() = default;
    ~KalDispRepTDataWindowPlan() override;

    KalDispCompEnt* frameCompAboveCutPlane = nullptr;
    KalDispCompEnt* sashCompAboveCutPlane = nullptr;
    KalDispCompEnt* glassCompAboveCutPlane = nullptr;
    KalDispCompEnt* frameCompBelowCutPlane = nullptr;
    KalDispCompEnt* sashCompBelowCutPlane = nullptr;
    KalDispCompEnt* glassCompBelowCutPlane = nullptr;
    // The window's width less both frames when it stores rough sizes; corner legs change `width` but not this.
    double planWidth = 0.0;
    // The width last given to drawGenericWindow2D.
    double drawWidth = 0.0;
    // One entry per component pushed and not yet popped: the material marker scope of a component of the cut,
    // or none for one above or below the cut plane, whose graphics take no material.
    std::vector<std::unique_ptr<KalGsMarkerMaterialCompDispInfo>> materialScopes;

    // The values on which the graphics of the representation, or of its frame, sash or glass, depend.
    void getSharableVariables(const KalRmCString& name, KalGiSharableVarCollection& variables) const override;
    void getSharableDepedency(std::vector<ZyDbObjectId>& objects) const override;
};

class KalDbDispRepWindowPlan : public KalDbDispRepWindow {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWindowPlan);

    // Makes the sharables of the representation and of its frame, sash and glass.
    KalDbDispRepWindowPlan();
    ~KalDbDispRepWindowPlan() override;

    const ZyRxClass* transientDataType() const override;
    // The standard plan view.
    void viewTypeDisplayName(KalRmCString& name) const override;
    // Plan linework.
    int materialGraphicsType() const override;
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // Lays the window onto the base plane of the wall that holds it.
    ZyGeVector3d getProjectionVector(const KalDbOpeningBase& opening) const override;

    // A window that is too small, or hidden by the cut plane, draws nothing and still answers true.
    bool drawNormal(KalStreamHosk* stream, KalDispRepTData& data) const override;
    void drawWindowTypeIndependentCustomBlocks(KalDispRepTData& data) const override;
    KAL_WINDOW_TYPE_DRAWS
    // Both jambs, each the frame width by the frame depth; a corner window has none at its corner.
    void drawFrame(KalDispRepTData& data) const override;
    // The leg on the window's own wall, under the mask of the corner frame or, with butt glazing, of the
    // bisector; it ends at the corner frame.
    bool drawOnCurrentWall(KalStreamHosk* stream, KalDispRepTData& data,
                           const KalWindowWallCornerInfo& cornerInfo) const override;
    // The other leg, drawn as a mirror image of a leg on the window's own wall and turned onto the connected wall.
    bool drawOnConnectedWall(KalStreamHosk* stream, KalDispRepTData& data,
                             const KalWindowWallCornerInfo& cornerInfo) const override;
    // The frame post at the corner; nothing with butt glazing or a negative corner frame width. False when the
    // frame component does not show.
    bool drawCornerFrame(KalStreamHosk* stream, KalDispRepTData& data,
                         const KalWindowWallCornerInfo& cornerInfo) const override;

    // One sash `width` wide with its glass line, at the current depth.
    virtual void drawGenericWindow2D(double width, KalDispRepTData& data) const;
    // Push the frame component for the window's position; false, with nothing pushed, when it does not show.
    virtual bool pushFrameDisplayProperties(KalDispRepTData& data) const;
    virtual void popFrameDisplayProperties(KalDispRepTData& data) const;
    // How much further a corner leg reaches when the corner frame is set off; none here.
    virtual double extendedWidthForOffsetedFrameCornerWindow(KalDispRepTData& data) const;

    // The sash outline with the sash's two stiles, `width` wide from the frame's inner edge.
    void drawSash(double width, KalDispRepTData& data) const;
    // The glass line in the middle of the sash's depth, between the stiles.
    void drawGlass(double width, KalDispRepTData& data) const;
    bool pushSashDisplayProperties(KalDispRepTData& data) const;
    void popSashDisplayProperties(KalDispRepTData& data) const;
    bool pushGlassDisplayProperties(KalDispRepTData& data) const;
    void popGlassDisplayProperties(KalDispRepTData& data) const;
    // How much further the sashes of a butt-glazed corner window reach into the corner on the leg being drawn;
    // 0.0 for any other window.
    double getExtraWindowWidthForButtGlazing(KalDispRepTData& data) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // The plan width of the window in the data: its width, less both frames when it stores rough sizes.
    static void storePlanWidth(KalDispRepTDataWindowPlan& data);
    // How far a corner leg stops short of the corner: the corner frame with the walls' extensions at the corner,
    // or nothing with butt glazing.
    static double cornerLegOffset(const KalDispRepTDataWindowPlan& data, const KalWindowWallCornerInfo& cornerInfo,
                                  bool onCurrentWall);

private:
    // A sash `width` wide whose outer face lies at `depth` across the wall.
    void drawSashAtDepth(double depth, double width, KalDispRepTDataWindowPlan& data) const;
    // A leaf `width` wide hinged on the vertical axis through the pivot, turned by `angle` radians.
    void drawTurnedLeaf(const ZyGePoint3d& pivot, double angle, double width, KalDispRepTDataWindowPlan& data) const;
    // Pushes the component for the position, named for what it is; false when nothing was pushed.
    // The component of the cut opens a marker scope for the material at `material` (0 frame, 1 sash, 2 glass),
    // which the pop closes.
    bool pushForPosition(KalDispRepTDataWindowPlan& data, std::size_t material, const KalDispCompEnt* cut,
                         const KalDispCompEnt* above, const KalDispCompEnt* below, const std::wstring& cutName,
                         const std::wstring& aboveName, const std::wstring& belowName) const;
    void popForPosition(KalDispRepTData& data) const;
};
