// One wall component's outline at the joint that a joint cleanup edit reshapes. The component builds the
// outline (its cleanup profile) from the wall's plan at the edit plane, shows it in an edit profile entity,
// labels its segments (the runs that become component overrides of the wall, and between them the cleanup
// endcap that closes the component against its neighbours), and turns every run into an override of its wall
// when an edit ends. It keeps copies of the wall's overrides that belonged to it when the edit started and puts
// them back when the edit is discarded.
//
// Coordinates: the cleanup profile and the edit entity's profile are in the wall's coordinates; the graph
// matrices take the cleanup graph's plan coordinates into the wall's and back. Heights are world elevations.
//
// Files by concern: this file's class data, priorities and overrides (KalWallCleanupEditorComponent.cpp), the
// outline and its edit entity (KalWallCleanupEditorComponentProfile.cpp), and the segment types and the
// endcap points moved after an edit (KalWallCleanupEditorComponentMarkers.cpp).
#pragma once

#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include "Objects/KalImpArray.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint2d.h"
#include "ZyGeVector2d.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class KalDbWall;
class KalDbWallStyle;
class KalGePolyline2d;
class KalGeRing;
class KalImpWallCleanupEditor;
class KalSectionCompSet;
class KalWallCompOverride;
class KalWallSection;
class KalWallSectionComp;

class KalWallCleanupEditorComponent : public KalInplaceEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalWallCleanupEditorComponent);

    // The parameters that the setters record, after those of the base.
    enum Parameter : std::int32_t {
        kComponentIndexParam = 10,
        kWallParam = 11,
        kEditingStartJointParam = 12,
        kSectionLocationParam = 13,
        kJointLocationParam = 14,
        kEditPlaneHeightParam = 15,
        kHeightVariationParam = 16,
        kProfilesParam = 17,
        kPrioritiesParam = 18,
    };
    // An override priority of 0 or above stands for none: only negative priorities override the style's.
    static constexpr std::int32_t kNoPriority = 1;
    // The editing context of the edit entities, for the grip machinery.
    static constexpr std::int32_t kCleanupEditingContext = 1;

    KalWallCleanupEditorComponent();
    KalWallCleanupEditorComponent(const KalWallCleanupEditorComponent& other);
    KalWallCleanupEditorComponent& operator=(const KalWallCleanupEditorComponent&) = delete;
    ~KalWallCleanupEditorComponent() override;

    // The component's index in its wall's style.
    std::uint16_t componentIndex() const { return m_componentIndex; }
    void setComponentIndex(std::uint16_t index);
    ZyDbObjectId wallId() const { return m_wallId; }
    void setWallId(ZyDbObjectId id);
    // Whether the edited joint is the start of the component's wall section.
    bool isEditingStartJoint() const { return m_editingStartJoint; }
    void setIsEditingStartJoint(bool atStart);
    // A point of the wall section (the middle of its curve, graph coordinates) by which it is found again.
    const ZyGePoint2d& sectionLocation() const { return m_sectionLocation; }
    void setSectionLocation(const ZyGePoint2d& location);
    const ZyGePoint2d& jointLocation() const { return m_jointLocation; }
    // A location within the global tolerance of the one held is no change.
    void setJointLocation(const ZyGePoint2d& location);
    double editPlaneHeight() const { return m_editPlaneHeight; }
    void setEditPlaneHeight(double height);
    // The joint's height band: the overrides made here hold between these elevations.
    double startElevation() const { return m_startElevation; }
    double endElevation() const { return m_endElevation; }
    void setHeightVariation(double startElevation, double endElevation);
    ZyGeMatrix3d graphToWallMatrix3d() const { return m_graphToWall; }
    const ZyGeMatrix3d& wallToGraphMatrix3d() const { return m_wallToGraph; }

    // The editor that holds the component, or null.
    KalImpWallCleanupEditor* cleanupEditor() const;

    // Of the wall's sections in its cleanup graph, the one whose curve passes nearest the point (graph
    // coordinates); null outside a graph. And that section's first component set at the elevation, unless the
    // section is bad there.
    static KalWallSection* findWallSection(const KalDbWall* wall, const ZyGePoint2d& point);
    static KalSectionCompSet* findWallCompSet(const KalDbWall* wall, const ZyGePoint2d& point, double elevation);

    // The section and the faces of the component at the edit plane height.
    KalWallSection* getWallSection(const KalDbWall* wall) const;
    // The left and right face of the component; eInvalidInput when the component set is not found.
    [[nodiscard]] Hosk::ErrorStatus getWallSectionComp(const KalDbWall* wall, KalWallSectionComp*& left,
                                                       KalWallSectionComp*& right) const;
    // Whether the face is one of this component's, in the middle of its section.
    bool isInEditSectionComp(const KalWallSectionComp* face) const;

    // Priorities at the edited end. componentPriority is the style's (0 when the wall does not open);
    // getComponentOverridePriority gives the override priorities of the left and the right face (kNoPriority
    // for a face without one) and is true when either was read.
    int componentPriority() const;
    bool getComponentOverridePriority(int& left, int& right) const;
    // Renumbers the override priorities at the edited end: p becomes -renumbered[-p].
    void updateComponentOverridePriority(const std::map<int, int>& renumbered);
    // eInvalidInput, changing nothing, for a value of 0 or above.
    [[nodiscard]] Hosk::ErrorStatus setNewPriorityOverrideValue(int value);
    void resetNewPriorityValue();
    int newPriorityOverride() const { return m_newPriorityOverride; }
    int nearEndPriority() const { return m_nearEndPriority; }
    // The unit vector from the joint towards the section.
    ZyGeVector2d componentDirectionFromJoint() const;

    // The outline (KalWallCleanupEditorComponentProfile.cpp). New profiles, owned by the caller.
    // The component's plan outline at the edit plane: whole with cleanupOnly, else less what the wall's own
    // components of higher precedence and the other walls at the joints take, with the openings cut. Null when
    // the wall, its style or the component set cannot be had, or (without cleanupOnly) it has no outline.
    std::unique_ptr<KalGeProfile> getComponentProfile(bool cleanupOnly);
    const KalGeProfile& cleanupProfile() const { return *m_cleanupProfile; }
    const KalGeProfile& referenceProfile() const { return *m_referenceProfile; }
    // Takes the profile (null empties it).
    void setCleanupProfile(std::unique_ptr<KalGeProfile> profile);
    std::unique_ptr<KalGeProfile> getCleanupProfile() const;
    // A copy of the edit entity's profile; null when the entity does not open.
    std::unique_ptr<KalGeProfile> getEipProfile() const;
    // The entity takes the profile; null empties the entity's profile.
    void setEipProfile(std::unique_ptr<KalGeProfile> profile);
    void updateEipProfileFromCleanupProfile();

    // The neighbours that the component cleans up to at the edited end, as editor components: the first and
    // the second side. Without cleanup partners the editor chooses them by angle around the joint.
    void getCleanupToEditorComponents(KalWallCleanupEditorComponent*& first,
                                      KalWallCleanupEditorComponent*& second) const;

    // Segment types and endcap points (KalWallCleanupEditorComponentMarkers.cpp). The types at the edited
    // joint: the override runs A and B on either side of the cleanup endcap E.
    int overrideTypeBeforeEndcap() const;
    int overrideTypeAfterEndcap() const;
    int cleanupEndcapType() const;
    // Gives a fresh outline's segments the types of the edit.
    void setProfileGsMarkers(KalGeProfile* profile, bool visible) const;
    // The outline's part at the joint, from the start of the A run through the endcap to the end of the B run,
    // in graph coordinates: empty without both runs, null for a ring without segments.
    std::unique_ptr<KalGePolyline2d> getCleanupPolyline() const;
    // The ends of the cleanup endcap, in graph coordinates.
    void setCleanupEndcapStartPoint(KalGeProfile& profile, const ZyGePoint2d& point);
    void setCleanupEndcapEndPoint(KalGeProfile& profile, const ZyGePoint2d& point);
    void setCleanupEndcapStartPoint(const ZyGePoint2d& point);
    void setCleanupEndcapEndPoint(const ZyGePoint2d& point);
    ZyGePoint2d getCleanupEndcapStartPoint() const;
    ZyGePoint2d getCleanupEndcapEndPoint() const;
    // Whether moving the endcap's start (end) to the point still yields an override of the left (right) face.
    bool isValidCleanupEndcapStartPoint(const ZyGePoint2d& point) const;
    bool isValidCleanupEndcapEndPoint(const ZyGePoint2d& point) const;
    // The endcap becomes part of the override run before it (atStart) or after it.
    void convertCleanupEndcapToOverride(bool atStart);
    // The cleanup profile follows the edit entity, and where it meets a neighbour's outline the endcap points of
    // both move there; the neighbours so followed are reported.
    void updateCleanupProfileGsMarker(KalWallCleanupEditorComponent*& first, KalWallCleanupEditorComponent*& second,
                                      bool withFirst, bool withSecond);

    // Overrides.
    // After an edit: the neighbours follow, and this component and the neighbours followed write their overrides.
    void cleanup(bool withFirst, bool withSecond);
    void applyOverridesFromCleanupProfile(bool force);
    void applyOverridesFromProfile(const KalGeProfile* profile, bool force);
    // One new override per run of override segments of the profile's first ring, in the order of the walk.
    void getOverridesFromProfile(const KalDbWall* wall, const KalGeProfile* profile, std::uint16_t componentId,
                                 std::vector<std::unique_ptr<KalWallCompOverride>>& overrides) const;
    bool isTwoProfilesContainSameWCOs(const KalGeProfile* first, const KalGeProfile* second) const;
    void setElevationsOfWallCompOverride(KalWallCompOverride& wcoOverride, const KalDbWall& wall) const;
    // Whether the override is of the component, lies in its section and exists at the edit plane height.
    bool belongsToComponent(const KalDbWall& wall, const KalDbWallStyle& style,
                            const KalWallCompOverride& wcoOverride) const;
    // Removes the overrides that the component's faces hold at either end at the edit plane height, and those
    // that belong to it. The wall must be open for write.
    void removeOverrides(KalDbWall& wall) const;
    // Whether the wall's override belongs to the component; one reaching beyond the joint's height band is cut
    // there, the parts outside staying overrides of their own. The wall must be open for write.
    bool isQualifiedOverride(KalDbWall& wall, const KalDbWallStyle& style, KalWallCompOverride& wcoOverride);

    // The host became quiescent after a command: the outline and the edit entity follow the wall, unless the
    // user edited this entity in the command.
    void updateInplaceEditEntityOnBeginQuiescentState(const std::vector<ZyDbObjectId>& editedEntityIds);

    // The framework's calls.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntityData() override;
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    void handleInplaceEditEntityErase() override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // The component set of the component's section at the edit plane height.
    KalSectionCompSet* findCompSet(const KalDbWall* wall) const;
    // The override of the face at the edited end that hasCompOverride names, with its index in the wall.
    KalWallCompOverride* faceOverride(const KalDbWall& wall, const KalWallSectionComp* face, bool leftFace,
                                      int& wallIndex) const;
    // Moves one end of the endcap (the start, or the end) to the point on the profile.
    void moveCleanupEndcapPoint(KalGeProfile& profile, const ZyGePoint2d& point, bool start);
    ZyGePoint2d cleanupEndcapPoint(bool start) const;
    bool isValidCleanupEndcapPoint(const ZyGePoint2d& point, bool start) const;
    void adoptProfiles();

    std::uint16_t m_componentIndex = 0;
    ZyDbObjectId m_wallId;
    bool m_editingStartJoint = false;
    ZyGePoint2d m_sectionLocation;
    ZyGePoint2d m_jointLocation;
    double m_editPlaneHeight = 0.0;
    double m_startElevation = 0.0;
    double m_endElevation = 0.0;
    ZyGeMatrix3d m_graphToWall;
    ZyGeMatrix3d m_wallToGraph;
    std::unique_ptr<KalGeProfile> m_cleanupProfile;
    KalImpArray m_savedOverrides;
    bool m_farEndEdited = false;
    bool m_farEndHasPriority = false;
    std::int32_t m_farEndPriority = kNoPriority;
    std::unique_ptr<KalGeProfile> m_referenceProfile;
    std::int32_t m_nearEndPriority = kNoPriority;
    std::int32_t m_newPriorityOverride = kNoPriority;
};
