// The data of a joint cleanup edit and its operations: at one joint of a wall cleanup graph and one cut
// elevation, one editor component per component outline of the walls that meet there. The user-interface
// module sets the joint location, the cut elevation, the first selected wall and the options before the edit
// starts, calls recordComponentEditing when an edit of a component begins and cleanup or applyOverrides when it
// ends. When the edited outlines then overlap components that take precedence over them, the editor gives the
// edited components priority overrides, renumbers the others' or takes the edit back, as the module's editor
// services decide.
//
// None of the editor's own fields is filed: they are built again when editing starts. The joint is never held
// by pointer, since the cleanup may delete and rebuild graphs at any close of a wall: it is looked up by its
// location in the edited wall's present graph whenever it is asked for.
//
// Files by concern: the data, accessors and filing (KalImpWallCleanupEditor.cpp), and the start, the recorded
// edits and the priorities (KalImpWallCleanupEditorEdits.cpp).
#pragma once

#include "InPlaceEdit/KalImpInplaceEditor.h"

#include "Profiles/KalGeProfile.h"

#include "ZyGePoint2d.h"

#include <map>
#include <memory>
#include <vector>

class KalSectionCompSet;
class KalWallCleanupEditorComponent;
class KalWallJoint;
class KalWallSectionComp;
class KalWallSystemGraph;

class KalImpWallCleanupEditor : public KalImpInplaceEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpWallCleanupEditor);

    // Successive recorded components get priority overrides this far apart.
    static constexpr int kPriorityStep = 10;

    KalImpWallCleanupEditor();
    KalImpWallCleanupEditor(const KalImpWallCleanupEditor& other);
    KalImpWallCleanupEditor& operator=(const KalImpWallCleanupEditor&) = delete;
    ~KalImpWallCleanupEditor() override;

    // The data the user-interface module sets before the edit starts. Elevations are world heights; the joint
    // location is in graph coordinates.
    double cutElevation() const { return m_cutElevation; }
    // An elevation within the point tolerance of the one held is no change.
    void setCutElevation(double elevation);
    const ZyGePoint2d& wallJointLocation() const { return m_jointLocation; }
    void setWallJointLocation(const ZyGePoint2d& location);
    // The graph the module picked the joint in; once the edit runs, the edited wall's present graph.
    KalWallSystemGraph* wallGraph() const;
    void setWallGraph(const KalWallSystemGraph* graph);
    // The first joint of the graph that holds the joint location; null without one.
    KalWallJoint* wallJoint() const;
    ZyDbObjectId firstSelectedWallId() const { return m_firstSelectedWallId; }
    void setFirstSelectedWallId(ZyDbObjectId id);
    bool cutDoorFrames() const { return m_cutDoorFrames; }
    void setCutDoorFrames(bool cut);
    bool cutWindowFrames() const { return m_cutWindowFrames; }
    void setCutWindowFrames(bool cut);
    // Whether the overlap test looks only at what an edit added.
    bool justCheckBumps() const { return m_justCheckBumps; }
    void setJustCheckBumps(bool justBumps) { m_justCheckBumps = justBumps; }
    // Whether the final save writes every component's overrides again.
    void setForceSaveFinalResults(bool force);

    // The component sets at the joint, one per wall section, the first selected wall's first. They are found
    // again at each call, so that none is followed once the cleanup has replaced it; null for a set that is gone.
    void setCompSet(const std::vector<KalSectionCompSet*>& sets);
    int compSetCount() const { return static_cast<int>(m_compSets.size()); }
    KalSectionCompSet* getCompSetAt(int index) const;

    // The component at a position, as a cleanup editor component (null for one of another class).
    KalWallCleanupEditorComponent* cleanupComponentAt(int index) const;
    // The first component that shows the face, or null.
    KalWallCleanupEditorComponent* findInplaceEditorComponent(const KalWallSectionComp* face) const;
    using KalImpInplaceEditor::findInplaceEditorComponent;
    // Whether some component shows a component of the wall.
    bool isInplaceEditWall(ZyDbObjectId wallId) const;
    // The two components that the component cleans up to when its cleanup solutions name none: of those whose
    // outline at the joint meets its own, the first and the last around the joint, anticlockwise from it.
    void findCleanupToEditorComponents(const KalWallCleanupEditorComponent& component,
                                       KalWallCleanupEditorComponent*& first,
                                       KalWallCleanupEditorComponent*& second) const;
    // Appends the component; a component of the first set whose index is below that of the first component
    // goes first.
    [[nodiscard]] Hosk::ErrorStatus
    appendCompOverrideEditorComponent(std::unique_ptr<KalWallCleanupEditorComponent>& component, bool firstSet);

    // The edits, in the module's calls. recordComponentEditing notes the start of an edit of the component at
    // the position; cleanup and applyOverrides end one and, when no recorded edit stays open, decide the
    // priorities and write the recorded components' overrides (cleanup lets the neighbours follow first).
    // True when they did.
    void recordComponentEditing(int index);
    bool isEditingRecorded(int index) const { return m_openEdits.count(index) > 0; }
    bool cleanup(int index);
    bool applyOverrides(int index);
    // After a command: a revert that could not reopen its edit entity is finished, and every component follows
    // the walls, except in the edit entities the user edited in the command.
    void updateInplaceEditEntitiesOnBeginQuiescentState(const std::vector<ZyDbObjectId>& editedEntityIds);
    // Finishes a revert whose edit entity did not open; eBadIndex when its component has gone.
    [[nodiscard]] Hosk::ErrorStatus doDelayRestore();
    // Forgets the recorded edits; with components, their new priority overrides too.
    void resetOverlappingDetectData(bool withComponents);

    // The priorities at the end of an edit (KalImpWallCleanupEditorEdits.cpp).
    // Whether the edits must be asked about, use whether they get priority overrides, revert whether they are
    // taken back; start is the priority of the first recorded component.
    void applyDisplayPriorityOverride(bool& revert, bool& use, int& start);
    // The recorded components that overlap a component of higher precedence, each followed by the recorded
    // components it overlaps; true when there is one.
    bool needWallCompOverridePriorityOverride(std::vector<int>& active) const;
    bool needWallCompOverridePriorityOverrideAt(int index, std::vector<int>& overlapped) const;
    // Renumbers the override priorities of the components outside the list in steps of -10, in their order,
    // and answers the priority below them all.
    int updatePriorityValueForNonActiveComps(const std::vector<int>& active);

    // The framework's calls.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing(ZyDbObjectId editEntityId) override;
    void handleInplaceEditEntityErase(ZyDbObjectId editEntityId) override;
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // A component set, named by its wall and a point of its section, so that it can be found again.
    struct CompSetKey {
        ZyDbObjectId wallId;
        ZyGePoint2d sectionLocation;
    };
    // Whether the last open edit of the component closed now.
    bool timeToCleanup(int index);
    bool endEdit(int index, bool followNeighbours);
    // The position of the component among the recorded ones, or -1.
    int recordedPosition(int index) const;
    // The priority a component has at the joint: its recorded one, else the least of its own and its overrides'.
    int priorityAtJoint(int index) const;

    double m_cutElevation = 0.0;
    const KalWallSystemGraph* m_wallGraph = nullptr;
    ZyGePoint2d m_jointLocation;
    std::vector<CompSetKey> m_compSets;
    ZyDbObjectId m_firstSelectedWallId;
    bool m_cutDoorFrames = true;
    bool m_cutWindowFrames = true;
    bool m_justCheckBumps = true;
    // Per recorded component, in recording order: its outline when the edit began (null once handed back),
    // its index and the priority in force then.
    std::vector<std::unique_ptr<KalGeProfile>> m_savedProfiles;
    std::vector<int> m_recordedComponents;
    std::vector<int> m_recordedPriorities;
    int m_firstUnrestoredComponent = -1;
    // Per component index, the recorded edits not yet closed.
    std::map<int, int> m_openEdits;
    bool m_forceSaveFinalResults = false;
};
