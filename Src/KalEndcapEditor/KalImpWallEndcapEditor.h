// The data of an endcap edit of one wall and its operations: the endcap style being edited and its temporary
// copy, which end of the wall (or which edge of which opening) is edited, the plan cut at which the components
// are shown, the override the wall had at that end, and the bookkeeping that keeps the temporary style's return
// offset and the components' edit profiles consistent while the user drags and redraws caps.
//
// Files by concern: this class's data, accessors and filing (KalImpWallEndcapEditor.cpp), starting, saving
// and discarding an edit (KalImpWallEndcapEditorStart.cpp), the edits at openings
// (KalImpWallEndcapEditorOpenings.cpp), the edit operations (KalImpWallEndcapEditorEdits.cpp), and the drags and
// drawn replacements (KalImpWallEndcapEditorDrags.cpp).
#pragma once

#include "KalEndcapEditor/KalEndcapLocation.h"

#include "InPlaceEdit/KalImpInplaceEditor.h"

#include "Profiles/KalGeProfile.h"

#include "ZyGeLine2d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector2d.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class KalDbEndcapStyle;
class KalDbWall;
class KalGePolyline2d;
class KalWallPlanSection;
class KalWallEndcapEditorComponent;
class KalWallBodyOpeningCutter;
class KalWallStyleEndcapOverride;
class ZyGeCurve3d;

class KalImpWallEndcapEditor : public KalImpInplaceEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpWallEndcapEditor);
    using EndcapLocation = KalEndcapLocations::EndcapLocation;

    // The bits of the erase flags.
    static constexpr std::uint8_t kEndcapDisplayTurnedOff = 1;
    static constexpr std::uint8_t kEraseEntityCancelled = 2;
    // The edit entities' editing context for endcaps.
    static constexpr std::int32_t kEndcapEditingContext = 1;

    KalImpWallEndcapEditor();
    KalImpWallEndcapEditor(const KalImpWallEndcapEditor& other);
    KalImpWallEndcapEditor& operator=(const KalImpWallEndcapEditor&) = delete;
    ~KalImpWallEndcapEditor() override;

    // Data, set by the caller before the edit starts.
    ZyDbObjectId oldEndcapStyleId() const { return m_oldEndcapStyleId; }
    ZyDbObjectId newEndcapStyleId() const { return m_newEndcapStyleId; }
    void setNewEndcapStyleId(ZyDbObjectId id);
    EndcapLocation endcapLocation() const { return m_location; }
    void setEndcapLocation(EndcapLocation location);
    bool editingStartingEndCap() const { return m_location == KalEndcapLocations::kWallStart; }
    // Where the user picked the endcap, in the wall's coordinates.
    const ZyGePoint3d& pickPoint() const { return m_pickPoint; }
    void setPickPoint(const ZyGePoint3d& point);
    ZyDbObjectId openingId() const { return m_openingId; }
    void setOpeningId(ZyDbObjectId id);
    bool editingOpeningEndcap() const { return !m_openingId.isNull(); }
    double cutElevation() const { return m_cutElevation; }
    void setCutElevation(double elevation);
    bool cutDoorFrames() const { return m_cutDoorFrames; }
    void setCutDoorFrames(bool cut);
    bool cutWindowFrames() const { return m_cutWindowFrames; }
    void setCutWindowFrames(bool cut);
    bool isPlanView() const { return m_planView; }
    void setPlanView(bool planView) { m_planView = planView; }
    bool openingEndcapFromOverride() const { return m_opEndcapFromOverride; }
    void setOpeningEndcapFromOverride(bool fromOverride);
    const KalWallStyleEndcapOverride* oldEndCapOverride() const { return m_oldEndcapOverride.get(); }
    void setOldEndCapOverride(std::unique_ptr<KalWallStyleEndcapOverride> endcapOverride);
    ZyDbObjectId oldOesId() const { return m_oldOesId; }
    const std::vector<int>& visibleComponents() const { return m_visibleComponents; }
    void setVisibleComponent(const std::vector<int>& components);
    void setRelatedWallDisplayProps(ZyDbObjectId id);
    void setTurnOffEndcapDisplay();
    bool eraseEntityCancelled() const { return (m_eraseFlags & kEraseEntityCancelled) != 0; }
    void setEraseEntityCancelled(bool cancelled);
    bool controlLineMoveOnArcWall() const { return m_ctrlLineMoveOnArcWall; }
    const ZyGeLine2d& newControlLine() const { return m_newControlLine; }

    // The framework's calls.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing(ZyDbObjectId editEntityId) override;
    void handleInplaceEditEntityErase(ZyDbObjectId editEntityId) override;
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;
    void getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const override;
    bool isSingleComponentEditor() const override { return true; }

    // Starting an edit.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForWallEndcaps(KalDbWall& wall);
    // One edit entity showing the profile at the placement, and its component.
    [[nodiscard]] Hosk::ErrorStatus setUpInplaceEditEntity(const KalGeProfile& profile, std::uint16_t componentIndex,
                                                           ZyDbDatabase* database, const ZyGeMatrix3d& placement);
    // Whether the wall style has more components than the editor.
    bool missedWallComponents() const;
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForMissedComponents();
    [[nodiscard]] Hosk::ErrorStatus addInplaceEditComponentsAtLevel(double level);
    [[nodiscard]] Hosk::ErrorStatus addFakeInplaceEditComponent(std::uint16_t componentIndex);
    // The largest depth of the temporary style's caps (minus infinity without caps).
    [[nodiscard]] Hosk::ErrorStatus newEndcapMaxDistBeforeEditing(double& depth) const;
    // Moves the return offset so that the deepest point of the endcap stays where it was.
    [[nodiscard]] Hosk::ErrorStatus calculateNewReturnOffset(double previousDepth);

    // Opening endcaps. The set-up points the opening's anchor at a temporary opening endcap style and edits its
    // jambs in the plan; restoreOesState points the anchor back at what it named before and purges the copy.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForOpening(KalDbWall& wall);
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForOpeningEndcaps(KalDbWall& wall);
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForOpEcStartEnd(KalDbWall& wall);
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingDataForOpening(KalInplaceEditingParams* params);
    [[nodiscard]] Hosk::ErrorStatus restoreOesState();
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingDataForOpening() { return restoreOesState(); }
    // Sets the endcap style at one edge of the opening endcap style.
    [[nodiscard]] static Hosk::ErrorStatus sApplyEndcapToOes(ZyDbObjectId endcapStyleId, ZyDbObjectId oesId,
                                                             EndcapLocation location);
    // Names a temporary copy of the opening endcap style on the opening's anchor.
    [[nodiscard]] static Hosk::ErrorStatus sBuildOesOverride(ZyDbObjectId openingId, ZyDbObjectId oesId,
                                                             ZyDbObjectId& newId);
    // Names the style on the opening's anchor, handing back the one it named.
    [[nodiscard]] static Hosk::ErrorStatus sSetOesOverride(ZyDbObjectId openingId, ZyDbObjectId oesId,
                                                           ZyDbObjectId& previous);
    // Brings back the edit entities whose erase the user cancelled.
    [[nodiscard]] Hosk::ErrorStatus postEraseEntities();

    // The edit profiles of an opening's sill, head, or jamb outside the plan, from sections of the wall's and
    // the opening's endcap bodies across the edge nearest the pick (KalImpWallEndcapEditorOpeningProfiles.cpp).
    [[nodiscard]] Hosk::ErrorStatus
    setInplaceEditingDataForOpEcAll(KalDbWall& wall, const KalWallBodyOpeningCutter& cutter, int position);
    // The unit vector in the section plane that points from the wall body towards the opening edge.
    ZyGeVector2d getReferenceVector(const ZyGeMatrix3d& section, int position, const KalDbWall* wall) const;
    // How deep behind the opening edge the endcap reaches, along the reference vector.
    double getBoundaryInEndcapForCheckSegment(
        const ZyGeVector2d& reference, const std::map<unsigned, std::unique_ptr<KalGeProfile>>& endcapProfiles,
        const std::map<unsigned, std::unique_ptr<KalGeProfile>>& componentProfiles) const;
    // The sagitta of one facet of a curved opening edge; the point tolerance for a straight one.
    [[nodiscard]] Hosk::ErrorStatus caculateOpeningSegmentTolerance(const ZyGeCurve3d& edge,
                                                                    double& segmentTolerance) const;
    static bool checkIfSegmentTouchOpening(const ZyGeVector2d& reference, double boundary,
                                           const KalGeSegment2d* segment, double segmentTolerance);
    // Drops the profiles without an editable segment at the opening; eInvalidInput when none is left or one has
    // several rings.
    [[nodiscard]] static Hosk::ErrorStatus
    removeAllUnExpectedProfiles(const ZyGeVector2d& reference, double boundary,
                                std::map<unsigned, std::unique_ptr<KalGeProfile>>& profiles, double segmentTolerance);
    [[nodiscard]] Hosk::ErrorStatus setGripsMarker(const ZyGeVector2d& reference, double boundary,
                                                   std::map<unsigned, std::unique_ptr<KalGeProfile>>& componentProfiles,
                                                   std::map<unsigned, std::unique_ptr<KalGeProfile>>& endcapProfiles,
                                                   bool wellFormed, double complement, double segmentTolerance,
                                                   bool arcWall) const;
    // Makes the straight edge at the opening editable, in the shape of the style's cap when that is standard-like.
    [[nodiscard]] Hosk::ErrorStatus maskStandardLikeSeg(const ZyGeVector2d& reference, double boundary,
                                                        KalGeProfile* profile, unsigned componentIndex,
                                                        double segmentTolerance) const;
    static void removeAdditionalSegmentsForOES(KalGeProfile& profile, double complement);
    bool isWellFormedEndcap(const KalDbWall& wall, ZyDbObjectId endcapStyleId) const;

    // Edit operations on the component at a position of the editor's list.
    [[nodiscard]] Hosk::ErrorStatus removeEndcapComponentAt(int position);
    [[nodiscard]] Hosk::ErrorStatus replaceEndcapComponentAt(int position, std::unique_ptr<KalGePolyline2d>& polyline);
    [[nodiscard]] Hosk::ErrorStatus mergeEndcapComponentAt(int position, const KalGePolyline2d& polyline)
    {
        return mergeOrSubtractEndcapComponentAt(position, polyline, true);
    }
    [[nodiscard]] Hosk::ErrorStatus subtractEndcapComponentAt(int position, const KalGePolyline2d& polyline)
    {
        return mergeOrSubtractEndcapComponentAt(position, polyline, false);
    }
    [[nodiscard]] Hosk::ErrorStatus mergeOrSubtractEndcapComponentAt(int position, const KalGePolyline2d& polyline,
                                                                     bool merge);
    // After the outline of the component changed from the old profile to the new one: the neighbours give way,
    // the control line follows, every component's cap is stored again and the return offset keeps the cap's
    // deepest point.
    [[nodiscard]] Hosk::ErrorStatus updateEndcapComponentAt(int position, KalGeProfile& newProfile,
                                                            const KalGeProfile& oldProfile);
    [[nodiscard]] Hosk::ErrorStatus
    updateAllEndcapComponents(KalDbEndcapStyle& style, const KalGeProfile& activeProfile, bool updateControlLine);
    // Moves the boundary between the endcap and the body of the profile onto the line.
    [[nodiscard]] Hosk::ErrorStatus updateControlLine(const ZyGeLine2d& line, KalGeProfile& profile) const;
    [[nodiscard]] Hosk::ErrorStatus caculateNewControlLineAfterOverlap(const ZyGeLine2d& oldLine, double& offset,
                                                                       const KalGeProfile& activeProfile);
    // Takes the active profile's area out of the components of an overlapping height range.
    [[nodiscard]] Hosk::ErrorStatus updateNonActiveEndcapComponentsForOverlap(int activePosition,
                                                                              const KalGeProfile& activeProfile);
    // Whether the point lies deeper inside the wall piece than a move of the endcap may take it.
    [[nodiscard]] Hosk::ErrorStatus checkMoveRestrict(const KalGeProfile* endcapProfile,
                                                      const KalGeProfile* testedProfile, const ZyGePoint2d& point,
                                                      bool& restricted) const;
    [[nodiscard]] Hosk::ErrorStatus getCurrentEndcapCtrlLineOffset(double& offset) const;
    // Replaces the component's endcap by a host polyline that the user drew in the edit plane: it must meet the
    // component's sides or a neighbour's endcap, it is joined to the neighbours' endcaps it crosses and carried
    // on to the component's faces. The edit entity gets its old outline back when the result crosses itself.
    [[nodiscard]] Hosk::ErrorStatus replaceEndcapComponentAt(int position, ZyDbObjectId hostPolylineId);
    // Every visible component's outline carried by its edit entity's coordinate system and then the matrix, with
    // its component index; the position of the active component among them, or -1.
    int collectVisibleCompProfiles(int activePosition, const ZyGeMatrix3d& matrix,
                                   std::vector<std::unique_ptr<KalGeProfile>>& profiles,
                                   std::vector<int>& componentIndices) const;
    // The control line after a drag: along the old endcap's chord, through the new endcap's end that left it.
    [[nodiscard]] Hosk::ErrorStatus computeNewCtrlLine(int position, const KalGeProfile& oldProfile,
                                                       const KalGeProfile& newProfile, ZyDbObjectId editEntityId);
    // One drag update of the component: the neighbours give way and the control line follows; the drag ends
    // once every dragged component was processed.
    [[nodiscard]] Hosk::ErrorStatus updateActiveCompDragGrip(int position, KalGeProfile& newProfile,
                                                             const KalGeProfile& oldProfile);
    // The profiles that the next save during editing hands to updateEndcapComponentAt.
    [[nodiscard]] Hosk::ErrorStatus setParameterForUpdate(ZyDbObjectId editEntityId, const KalGeProfile* newProfile,
                                                          const KalGeProfile* oldProfile);
    // A snapshot of every component's outline at the first call of a drag of several components; always true.
    bool checkForMultiDrag(ZyDbObjectId editEntityId);
    // Puts the snapshot back once the last dragged component is discarded.
    [[nodiscard]] Hosk::ErrorStatus discardChangesForMultiDrag(ZyDbObjectId editEntityId);
    // Grips of the drag under way.
    void recordGripEditComponent(int position) { m_gripEditComponents.insert(position); }
    void removeGripEditComponent(int position) { m_gripEditComponents.erase(position); }
    void clearGripEditComponent() { m_gripEditComponents.clear(); }
    int editingCompGripCount(int position) const { return static_cast<int>(m_gripEditComponents.count(position)); }
    std::unique_ptr<KalGeProfile> profileBackup(int position) const;
    [[nodiscard]] Hosk::ErrorStatus setProfileBackup(int position, const KalGeProfile* profile);
    void setCtrlLineMoveOnArcWall() { m_ctrlLineMoveOnArcWall = true; }
    // Shows the endcap position message once when a refused move is pending, and clears it.
    void checkCtrlLineMoveOnArcWall();

    KalWallEndcapEditorComponent* endcapComponentAt(int position) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;

private:
    KalDbWall* wall() const;
    // The plan of the wall at the elevation as the editor shows it.
    [[nodiscard]] Hosk::ErrorStatus planAt(KalDbWall& wall, double elevation, KalWallPlanSection& section,
                                           bool firstOption) const;
    // The wall's coordinate system moved up its own Z axis by the elevation.
    static ZyGeMatrix3d placementAt(const KalDbWall& wall, double elevation);
    // Removes from the wall the override at the edited end that names the temporary style, the one the start
    // put there. An override of the wall's own is left alone: a start that failed before it took the wall's own
    // override aside has put nothing in its place.
    void removeTemporaryEndcapOverride(KalDbWall& wall) const;
    [[nodiscard]] Hosk::ErrorStatus addEndcapOverride(KalDbWall& wall, ZyDbObjectId styleId) const;
    // The largest cap length of the style, at least 0.
    static double largestCapLength(const KalDbEndcapStyle& style);

    ZyDbObjectId m_oldEndcapStyleId;
    ZyDbObjectId m_newEndcapStyleId;
    EndcapLocation m_location = KalEndcapLocations::kWallStart;
    std::unique_ptr<KalWallStyleEndcapOverride> m_oldEndcapOverride;
    ZyGePoint3d m_pickPoint;
    ZyDbObjectId m_openingId;
    std::vector<std::unique_ptr<KalGeProfile>> m_multiDragBackups;
    bool m_changesDiscardedForMultiDrag = false;
    bool m_multiDragSnapshotPending = true;
    ZyDbObjectId m_oesOverrideBeforeEditing;
    ZyDbObjectId m_unusedId; // stored, never set
    ZyDbObjectId m_oldOesId;
    double m_cutElevation = 0.0;
    bool m_cutDoorFrames = true;
    bool m_cutWindowFrames = true;
    bool m_planView = false;
    bool m_planViewOption = true;
    bool m_opEndcapFromOverride = false;
    std::vector<int> m_visibleComponents;
    bool m_ctrlLineMoveOnArcWall = false;
    std::unique_ptr<KalGeProfile> m_updateNewProfile;
    std::unique_ptr<KalGeProfile> m_updateOldProfile;
    bool m_parametersForUpdateSet = false;
    ZyGeLine2d m_newControlLine;
    double m_controlLineOffset = 0.0;
    int m_processedDragCount = 0;
    std::multiset<int> m_gripEditComponents;
    std::uint8_t m_eraseFlags = 0;
    ZyDbObjectId m_relatedWallDisplayProps;
    std::vector<ZyDbObjectId> m_erasedEditEntities;
};
