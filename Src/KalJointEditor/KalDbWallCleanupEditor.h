// The joint cleanup editor as the drawing stores it ("KAL_WALLCLEANUP_EDITOR"): the in-place editor that
// reshapes, at one joint of a wall cleanup graph, the outlines with which the components of the walls that
// meet there clean up, and keeps the result as component overrides of those walls. The edited entity is the
// first selected wall; the other walls at the joint are edited through the editor's components.
#pragma once

#include "KalJointEditor/KalImpWallCleanupEditor.h"

#include "InPlaceEdit/KalDbInplaceEditor.h"

class KalDbWallCleanupEditor : public KalDbInplaceEditor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWallCleanupEditor);

    KalDbWallCleanupEditor();
    explicit KalDbWallCleanupEditor(bool noImplementation) : KalDbInplaceEditor(noImplementation) {}
    ~KalDbWallCleanupEditor() override;

    KalImpWallCleanupEditor* wallCleanupEditorImp() { return impAs<KalImpWallCleanupEditor>(); }
    const KalImpWallCleanupEditor* wallCleanupEditorImp() const { return impAs<KalImpWallCleanupEditor>(); }

    void setCutElevation(double elevation) { wallCleanupEditorImp()->setCutElevation(elevation); }
    double cutElevation() const { return wallCleanupEditorImp()->cutElevation(); }
    void setWallJointLocation(const ZyGePoint2d& location) { wallCleanupEditorImp()->setWallJointLocation(location); }
    const ZyGePoint2d& wallJointLocation() const { return wallCleanupEditorImp()->wallJointLocation(); }
    KalWallJoint* wallJoint() const { return wallCleanupEditorImp()->wallJoint(); }
    void setWallGraph(const KalWallSystemGraph* graph) { wallCleanupEditorImp()->setWallGraph(graph); }
    KalWallSystemGraph* wallGraph() const { return wallCleanupEditorImp()->wallGraph(); }
    void setCompSet(const std::vector<KalSectionCompSet*>& sets) { wallCleanupEditorImp()->setCompSet(sets); }
    int compSetCount() const { return wallCleanupEditorImp()->compSetCount(); }
    KalSectionCompSet* getCompSetAt(int index) const { return wallCleanupEditorImp()->getCompSetAt(index); }
    void setCutDoorFrames(bool cut) { wallCleanupEditorImp()->setCutDoorFrames(cut); }
    bool cutDoorFrames() const { return wallCleanupEditorImp()->cutDoorFrames(); }
    void setCutWindowFrames(bool cut) { wallCleanupEditorImp()->setCutWindowFrames(cut); }
    bool cutWindowFrames() const { return wallCleanupEditorImp()->cutWindowFrames(); }
    void setFirstSelectedWallId(ZyDbObjectId id) { wallCleanupEditorImp()->setFirstSelectedWallId(id); }
    ZyDbObjectId firstSelectedWallId() const { return wallCleanupEditorImp()->firstSelectedWallId(); }
    void setJustCheckBumps(bool justBumps) { wallCleanupEditorImp()->setJustCheckBumps(justBumps); }
    void setForceSaveFinalResults(bool force) { wallCleanupEditorImp()->setForceSaveFinalResults(force); }
    bool applyOverrides(int index) { return wallCleanupEditorImp()->applyOverrides(index); }
    bool cleanup(int index) { return wallCleanupEditorImp()->cleanup(index); }
    bool isInplaceEditWall(ZyDbObjectId wallId) const { return wallCleanupEditorImp()->isInplaceEditWall(wallId); }
    void updateInplaceEditEntitiesOnBeginQuiescentState(const std::vector<ZyDbObjectId>& editedEntityIds)
    {
        wallCleanupEditorImp()->updateInplaceEditEntitiesOnBeginQuiescentState(editedEntityIds);
    }
    void recordComponentEditing(int index) { wallCleanupEditorImp()->recordComponentEditing(index); }
    bool isEditingRecorded(int index) const { return wallCleanupEditorImp()->isEditingRecorded(index); }

    // The edit runs in the joint cleanup grip state, keeps the user's coordinate system, and its save brings the
    // objects anchored to the walls up to them.
    const ZyRxClass* gripEditStateClass() const override;
    bool automaticallySwitchUCS() const override { return false; }
    bool inplaceEditSaveUpdatesAnchoredObjects() const override { return true; }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
