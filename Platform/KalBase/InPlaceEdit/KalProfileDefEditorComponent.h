// One component of a profile definition edit: it shows a profile definition as an edit profile for the user
// to reshape, and writes each change into a temporary copy of the definition, which the edited object uses
// while the edit runs. The final save writes the shape into the definition the object used before (the old
// one), into the one a save-as made, or into the partner a save request names; the temporary copy goes when
// the edit ends.
//
// A subclass computes in setInplaceEditingData and updateInplaceEditEntityData where the profile shows: it
// gives the profile (setProfile) in the XY plane of a coordinate system (setProfileEcs). With
// translateByInsertionPoint the profile it gives is moved so that the definition's insertion point is its
// origin, and the shape goes back into the definition moved by the insertion point again.
#pragma once

#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include <cstdint>
#include <memory>

class KalGeProfile;

class KalProfileDefEditorComponent : public KalInplaceEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalProfileDefEditorComponent);

    enum Parameter : std::int32_t {
        kOldProfileParam = 10,
        kNewProfileParam = 11,
        kSaveAsNewProfileParam = 12,
        kSavedProfileParam = 13,
        kTranslateByInsertionPointParam = 14,
        kUsesProfileInsertionPointParam = 15,
        kProfileParam = 16,
        kProfileEcsParam = 17,
        kScaledParam = 18,
    };
    // What the edit profile allows: its vertices move freely in its plane, in the context of profile
    // definitions.
    static constexpr std::int32_t kEditingConstraint = 1;
    static constexpr std::int32_t kEditingContext = 2;

    KalProfileDefEditorComponent();
    KalProfileDefEditorComponent(const KalProfileDefEditorComponent& other);
    KalProfileDefEditorComponent& operator=(const KalProfileDefEditorComponent&) = delete;
    ~KalProfileDefEditorComponent() override;

    // The definition the object used before the edit, the temporary one being edited, the one a save-as made
    // (null until then) and the one that took the shape at the final save (null until then).
    ZyDbObjectId oldProfileId() const { return m_oldProfileId; }
    void setOldProfileId(ZyDbObjectId id);
    ZyDbObjectId newProfileId() const { return m_newProfileId; }
    void setNewProfileId(ZyDbObjectId id);
    ZyDbObjectId saveAsNewProfileId() const { return m_saveAsNewProfileId; }
    void setSaveAsNewProfileId(ZyDbObjectId id);
    ZyDbObjectId savedProfileId() const { return m_savedProfileId; }

    bool translateByInsertionPoint() const { return m_translateByInsertionPoint; }
    void setTranslateByInsertionPoint(bool translate);
    // Whether the edit profile keeps its insertion point (its origin) while the user reshapes it.
    bool usesProfileInsertionPoint() const { return m_usesProfileInsertionPoint; }
    void setUsesProfileInsertionPoint(bool uses);

    // Whether the temporary definition was scaled to the edited object, so that its shape fits that object
    // alone; subclasses decide what a save of such a shape does.
    bool isScaled() const { return m_scaled; }
    void setIsScaled(bool scaled);

    // The profile shown, in the XY plane of its coordinate system; null while there is none.
    const KalGeProfile* profile() const { return m_profile.get(); }
    void setProfile(std::unique_ptr<KalGeProfile> profile);
    const ZyGeMatrix3d& profileEcs() const { return m_profileEcs; }
    void setProfileEcs(const ZyGeMatrix3d& ecs);

    // The point the user picked to start the edit at, in world coordinates; the origin outside an editor of
    // profile definitions.
    ZyGePoint3d parentEditorPlacementLocation() const;
    // How far the shown profile lies from the user's pick: here the distance to the origin of its coordinate
    // system. False while no profile is shown.
    virtual bool getLocationDistance(double& distance) const;

    // The subclass's data first, then the edit profile that shows it; without a profile there is none.
    [[nodiscard]] Hosk::ErrorStatus startInplaceEditing() override;
    // The subclass's data first, then the edit profile takes it.
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntity() override;
    // The edit profile's shape goes into the temporary definition (updateEditingChanges).
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    // The boxes of the profile shown before the user's latest change and of the edit profile now, as least and
    // greatest corners; eInvalidInput while either is empty, the open status when the edit profile does not open.
    [[nodiscard]] Hosk::ErrorStatus calculateNewProfileExtents(ZyGePoint2d& oldMinimum, ZyGePoint2d& oldMaximum,
                                                               ZyGePoint2d& newMinimum, ZyGePoint2d& newMaximum) const;
    // Takes the user's change: the edit profile's shape goes into the temporary definition, moved by the
    // definition's insertion point when asked, and becomes the profile shown.
    [[nodiscard]] Hosk::ErrorStatus updateEditingChanges();
    // The temporary definition's shape goes into the save-as definition, else into the partner that a
    // KalProfileDefEditorParams names for the old definition, else into the old one.
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    // A new definition takes the shape as it is now: the partner that a KalProfileDefEditorParams names for the
    // old definition, else a copy of the old definition under a name of its own. The edit goes on.
    [[nodiscard]] Hosk::ErrorStatus saveAsNewDuringEditing(KalInplaceEditingParams* params) override;
    // The temporary definition.
    void getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const override;
    // The old definition is the record in edit.
    void dictionaryEntryInInplaceEditMode(ZyDbObjectId& id, bool& several) const override;
    const ZyRxClass* dictionaryEntryClass() const override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // Creates the edit profile, or brings the one there is up to the profile and its coordinate system.
    [[nodiscard]] Hosk::ErrorStatus showProfile();

    ZyDbObjectId m_oldProfileId;
    ZyDbObjectId m_newProfileId;
    ZyDbObjectId m_saveAsNewProfileId;
    ZyDbObjectId m_savedProfileId;
    bool m_translateByInsertionPoint = false;
    bool m_usesProfileInsertionPoint = false;
    std::unique_ptr<KalGeProfile> m_profile;
    ZyGeMatrix3d m_profileEcs;
    bool m_scaled = false;
};
