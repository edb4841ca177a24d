// The plan display of doors: the frame and stop sections at the jambs, the leaves in their open position, the
// swings and the direction arrows, each under the component that the door's position against the cut plane
// chooses (cut, above or below). Each of the door types composes its own symbol from these pieces
// (KalDbDispRepDoorPlanTypes.cpp). Custom blocks fitted to the frame or the opening are drawn on top.
#pragma once

#include "KalDoorDisplay/KalDbDispRepDoor.h"
#include "KalDoorDisplay/KalDoorPlanSharables.h"
#include "KalDoorDisplay/KalDoorTypeDraws.h"

#include "Display/KalDispCompPushPopData.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The plan's draw data: the door's, with the direction arrow, the components for doors above and below the
// cut plane and the arrow sizes.
class KalDispRepTDataDoorPlan : public KalDispRepTDataDoor {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataDoorPlan);

    KalDispRepTDataDoorPlan() = default;
    ~KalDispRepTDataDoorPlan() override;

    const KalDispCompEnt* arrowComp = nullptr;
    const KalDispCompEnt* panelCompAboveCutPlane = nullptr;
    const KalDispCompEnt* frameCompAboveCutPlane = nullptr;
    const KalDispCompEnt* stopCompAboveCutPlane = nullptr;
    const KalDispCompEnt* panelCompBelowCutPlane = nullptr;
    const KalDispCompEnt* frameCompBelowCutPlane = nullptr;
    const KalDispCompEnt* stopCompBelowCutPlane = nullptr;
    // Drawing units.
    double arrowHeadSize = kInitialArrowHead;
    double arrowOffset = kInitialArrowOffset;

    static constexpr double kInitialArrowHead = 0.05;
    static constexpr double kInitialArrowOffset = 0.1;

    // The values on which the plan piece of the name depends (the representation's class name or the frame,
    // stop, panel or swing component), names compared without regard to case; none for another name.
    void getSharableVariables(const KalRmCString& name, KalGiSharableVarCollection& variables) const override;
};

class KalDbDispRepDoorPlan : public KalDbDispRepDoor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepDoorPlan);

    KalDbDispRepDoorPlan();
    ~KalDbDispRepDoorPlan() override;

    // While the stream shares geometry: the sharable of the whole representation, or of the frame, stop, panel
    // or swing component of the name, handed the draw data; null otherwise.
    KalGiDispRepSharable* getDispRepSharable(KalDispRepTData* data) const override;
    KalGiDispCompSharable* getDispCompSharable(const KalRmCString& componentName, KalDispRepTData* data) const override;

    const ZyRxClass* transientDataType() const override;
    // The plan view.
    void viewTypeDisplayName(KalRmCString& name) const override;
    // Plan linework takes its materials' plan appearance.
    int materialGraphicsType() const override;
    // Glass is not drawn in plan.
    void setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const override;

    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    // False without door, style or display properties; a door without size, or out of the displayed range,
    // draws nothing and answers true.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // Lays a door onto the base plane of the object that holds it.
    ZyGeVector3d getProjectionVector(const KalDbOpeningBase& opening) const override;

    void drawDoorTypeIndependentCustomBlocks(KalDispRepTDataDoor& data) const override;
    void drawFrame(KalDispRepTDataDoor& data) const override;
    void drawStop(KalDispRepTDataDoor& data) const override;

    KAL_DOOR_LEAF_TYPE_DRAWS
    void drawTypePassThrough(KalDispRepTDataDoor& data) const override;

    // The panel component of the door's position; false, with nothing pushed, when it cannot be pushed.
    bool pushDoorPanelDisplayProperties(KalDispRepTDataDoor& data) const;
    void popDoorPanelDisplayProperties(KalDispRepTDataDoor& data) const;
    // An arrow of the total length along the transform's x axis, its head at the far end.
    void drawArrowLinear(KalDispRepTDataDoor& data, double length, const ZyGeMatrix3d& transform) const;
    // The arc with a head at its end, pointing along the arc.
    void drawArrowArc(KalDispRepTDataDoor& data, const ZyGiArc& arc) const;
    // The filled head with its tip at local (head size, 0), placed by the transform.
    void drawArrowHead(KalDispRepTDataDoor& data, const ZyGeMatrix3d& transform) const;
    static void xformRawPts(std::span<ZyGePoint3d> points, const ZyGeMatrix3d& transform);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // The leaf from x0 to x0 + length: a line for a leaf without thickness, else the rectangle to y = -T,
    // placed by the transform; the caller has pushed the panel component. With asSegment a thin leaf is one
    // line segment rather than a two-point polyline.
    void streamLeaf(KalDispRepTDataDoor& data, double x0, double length, const ZyGeMatrix3d& transform,
                    bool asSegment = false) const;
    // The leaf's points after the transform: its outline as streamLeaf draws it.
    static std::vector<ZyGePoint3d> leafPoints(const KalDispRepTDataDoor& data, double x0, double length,
                                               const ZyGeMatrix3d& transform);

private:
    // The push of the position's component, cut, above or below, with its name; no component for any other
    // position. A cut component is drawn by its material, which the others, seen beyond the cut, are not.
    static KalDispCompPushPopData componentFor(const KalDispRepTDataDoor& data, const KalDispCompEnt* cut,
                                               const KalDispCompEnt* above, const KalDispCompEnt* below,
                                               const std::wstring& cutName, const std::wstring& aboveName,
                                               const std::wstring& belowName, ZyDbObjectId material,
                                               const KalDispMaterialInfo* materialInfo);
    // Both closed outlines of the pair under the component; nothing when it cannot be pushed.
    void streamOutlines(KalDispRepTDataDoor& data, const KalDispCompPushPopData& component,
                        std::initializer_list<std::array<ZyGePoint3d, 4>> outlines) const;
    // The types whose leaves fold: a pair of leaves of the length, the second mirrored at the first's far
    // corner; answers the x of the second leaf's first point.
    double drawFoldingPair(KalDispRepTDataDoor& data, double length, const ZyGeMatrix3d& shift) const;

    std::unique_ptr<KalGiDispRepDoorPlanSharable> m_dispRepSharable;
    std::unique_ptr<KalGiDispCompDoorPlanFrameSharable> m_frameSharable;
    std::unique_ptr<KalGiDispCompDoorPlanStopSharable> m_stopSharable;
    std::unique_ptr<KalGiDispCompDoorPlanPanelSharable> m_panelSharable;
    std::unique_ptr<KalGiDispCompDoorPlanSwingSharable> m_swingSharable;
};
