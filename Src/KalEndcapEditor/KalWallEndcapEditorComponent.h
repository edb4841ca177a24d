// One wall component of an endcap edit: it shows the component's plan outline at the edit plane in an edit
// profile, turns the edited outline back into the component's cap in the temporary endcap style, and copies the
// cap into the chosen style on save. Its outline edits (replace, merge, subtract, remove) are in
// KalWallEndcapEditorComponentEdits.cpp.
//
// The outline's endcap segments carry a non-zero marker, its body segments 0. A stored cap runs from the
// origin up the +Y axis and lies towards +X, whichever end of the wall it closes.
#pragma once

#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include "Profiles/KalGeProfile.h"

#include <cstdint>
#include <memory>

class KalDbEditInPlaceProfile;
class KalDbEndcapStyle;
class KalDbWall;
class KalGePolyline2d;
class KalImpWallEndcapEditor;

class KalWallEndcapEditorComponent : public KalInplaceEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalWallEndcapEditorComponent);

    // The component index of a component that names none yet.
    static constexpr std::uint16_t kNoComponent = 0xFFFF;
    // The parameters that the setters record, after those of the base.
    enum Parameter : std::int32_t {
        kComponentIndexParam = 10,
        kStartingEndcapParam = 11,
        kEditPlaneHeightParam = 12,
    };

    KalWallEndcapEditorComponent();
    // The backup profile is not copied.
    KalWallEndcapEditorComponent(const KalWallEndcapEditorComponent& other);
    KalWallEndcapEditorComponent& operator=(const KalWallEndcapEditorComponent&) = delete;
    ~KalWallEndcapEditorComponent() override;

    // The component's position in the wall style; it keys the component's cap in the endcap styles.
    std::uint16_t componentIndex() const { return m_componentIndex; }
    [[nodiscard]] Hosk::ErrorStatus setComponentIndex(int index);
    // The elevation at which the wall's plan is cut for this component.
    double editPlaneHeight() const { return m_editPlaneHeight; }
    // A height within the point tolerance of the one held is no change.
    void setEditPlaneHeight(double height);
    // Whether the cap closes the component at its starting end.
    bool isStartingEndcap() const { return m_startingEndcap; }
    // A copy of the backup profile that the editor keeps for the component, or null; not filed or copied.
    std::unique_ptr<KalGeProfile> profileBackup() const;
    void setProfileBackup(const KalGeProfile* profile);

    // Stores the outline as the component's cap in the style, in definition position, in place of the cap at
    // the index (-1: none). Nothing without a style or an outline.
    void updateEndcapPolyline(KalDbEndcapStyle* style, int capIndex, std::unique_ptr<KalGePolyline2d> polyline);

    // Outline edits. Each needs the edited wall and the editor (eInvalidInput otherwise) and changes nothing
    // when it fails.
    // Replaces the endcap segments of the outline by the polyline, keeping the outline closed against the
    // body; with updateStyle the polyline also becomes the component's cap. Takes the polyline on success.
    [[nodiscard]] Hosk::ErrorStatus replaceEndcapPolyline(std::unique_ptr<KalGePolyline2d>& polyline, bool updateStyle);
    // The same for a host polyline of the drawing that begins and ends where the endcap does.
    [[nodiscard]] Hosk::ErrorStatus replaceEndcapPolyline(ZyDbObjectId hostPolylineId);
    [[nodiscard]] Hosk::ErrorStatus mergeEndcapPolyline(const KalGePolyline2d& polyline);
    [[nodiscard]] Hosk::ErrorStatus subtractEndcapPolyline(const KalGePolyline2d& polyline);
    // Unites the closed polyline with the outline or takes it away; the cap follows with the next save.
    [[nodiscard]] Hosk::ErrorStatus mergeOrSubtractEndcapPolyline(const KalGePolyline2d& polyline, bool merge);
    // Gives the component a square end.
    [[nodiscard]] Hosk::ErrorStatus removeEndcapPolyline();

    // The chord of the cap, a tenth longer at each end.
    void drawAdditionalGraphics(KalStreamHosk* stream) const;
    void drawAdditionalGraphics(KalStreamHosk* stream, const KalDispRepTData* drawData) const override;

    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntityData() override;
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    void handleInplaceEditEntityErase() override;
    void dictionaryEntryInInplaceEditMode(ZyDbObjectId& id, bool& several) const override;
    std::unique_ptr<KalDict> dictionaryForDictionaryEntryInInplaceEditMode() const override;
    const ZyRxClass* dictionaryEntryClass() const override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalImpWallEndcapEditor* editor() const;
    KalDbWall* wall() const;
    // Takes the cap from the edited outline into the temporary style; the starting flag only when asked.
    [[nodiscard]] Hosk::ErrorStatus takeCapFromOutline(bool setStartingFlag);

    std::uint16_t m_componentIndex = kNoComponent;
    bool m_startingEndcap = true;
    double m_editPlaneHeight = 0.0;
    std::unique_ptr<KalGeProfile> m_profileBackup;
};
