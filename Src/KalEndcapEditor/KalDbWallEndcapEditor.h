// The endcap editor as the drawing stores it ("KAL_WALLENDCAP_EDITOR"): the in-place editor that reshapes one
// endcap of one wall, at one of the wall's ends or at an edge of one of its openings. Before the edit starts the
// caller sets the location, the pick point, the cut elevation, the options and the visible components; the
// edited wall is the framework's edited entity.
#pragma once

#include "KalEndcapEditor/KalEndcapLocation.h"
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"

#include "InPlaceEdit/KalDbInplaceEditor.h"

class KalDbWallEndcapEditor : public KalDbInplaceEditor, public KalEndcapLocations {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWallEndcapEditor);

    KalDbWallEndcapEditor();
    explicit KalDbWallEndcapEditor(bool noImplementation) : KalDbInplaceEditor(noImplementation) {}
    ~KalDbWallEndcapEditor() override;

    KalImpWallEndcapEditor* wallEndcapEditorImp() { return impAs<KalImpWallEndcapEditor>(); }
    const KalImpWallEndcapEditor* wallEndcapEditorImp() const { return impAs<KalImpWallEndcapEditor>(); }

    ZyDbObjectId oldEndcapStyleId() const { return wallEndcapEditorImp()->oldEndcapStyleId(); }
    ZyDbObjectId newEndcapStyleId() const { return wallEndcapEditorImp()->newEndcapStyleId(); }
    bool editingOpeningEndcap() const { return wallEndcapEditorImp()->editingOpeningEndcap(); }
    ZyDbObjectId openingId() const { return wallEndcapEditorImp()->openingId(); }
    void setOpeningId(ZyDbObjectId id) { wallEndcapEditorImp()->setOpeningId(id); }
    double cutElevation() const { return wallEndcapEditorImp()->cutElevation(); }
    void setCutElevation(double elevation) { wallEndcapEditorImp()->setCutElevation(elevation); }
    bool cutDoorFrames() const { return wallEndcapEditorImp()->cutDoorFrames(); }
    void setCutDoorFrames(bool cut) { wallEndcapEditorImp()->setCutDoorFrames(cut); }
    bool cutWindowFrames() const { return wallEndcapEditorImp()->cutWindowFrames(); }
    void setCutWindowFrames(bool cut) { wallEndcapEditorImp()->setCutWindowFrames(cut); }
    const ZyGePoint3d& pickPoint() const { return wallEndcapEditorImp()->pickPoint(); }
    void setPickPoint(const ZyGePoint3d& point) { wallEndcapEditorImp()->setPickPoint(point); }
    EndcapLocation endcapLocation() const { return wallEndcapEditorImp()->endcapLocation(); }
    void setEndcapLocation(EndcapLocation location) { wallEndcapEditorImp()->setEndcapLocation(location); }
    bool editingStartingEndCap() const { return wallEndcapEditorImp()->editingStartingEndCap(); }
    void setVisibleComponent(const std::vector<int>& components)
    {
        wallEndcapEditorImp()->setVisibleComponent(components);
    }
    void setNewEndcapStyleId(ZyDbObjectId id) { wallEndcapEditorImp()->setNewEndcapStyleId(id); }
    bool isPlanView() const { return wallEndcapEditorImp()->isPlanView(); }
    void setPlanView(bool planView) { wallEndcapEditorImp()->setPlanView(planView); }
    bool openingEndcapFromOverride() const { return wallEndcapEditorImp()->openingEndcapFromOverride(); }
    void setOpeningEndcapFromOverride(bool fromOverride)
    {
        wallEndcapEditorImp()->setOpeningEndcapFromOverride(fromOverride);
    }
    const KalWallStyleEndcapOverride* oldEndCapOverride() const { return wallEndcapEditorImp()->oldEndCapOverride(); }
    // The editor owns the override from then on.
    void setOldEndCapOverride(std::unique_ptr<KalWallStyleEndcapOverride> endcapOverride);
    ZyDbObjectId oldOesId() const { return wallEndcapEditorImp()->oldOesId(); }
    void setRelatedWallDisplayProps(ZyDbObjectId id) { wallEndcapEditorImp()->setRelatedWallDisplayProps(id); }
    void setTurnOffEndcapDisplay() { wallEndcapEditorImp()->setTurnOffEndcapDisplay(); }
    bool eraseEntityCancelled() const { return wallEndcapEditorImp()->eraseEntityCancelled(); }
    void setEraseEntityCancelled(bool cancelled) { wallEndcapEditorImp()->setEraseEntityCancelled(cancelled); }
    [[nodiscard]] Hosk::ErrorStatus postEraseEntities() { return wallEndcapEditorImp()->postEraseEntities(); }

    // The edit runs in the endcap grip state; saving it does not move the wall's anchored objects.
    const ZyRxClass* gripEditStateClass() const override;
    bool inplaceEditSaveUpdatesAnchoredObjects() const override { return false; }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
