// One component of the plan modifier editor: the plan modifiers of one wall style component at one edit plane
// height. Its edit entity shows the component's outline at that height with those modifiers, in the wall's
// coordinate system raised to the height; it owns one sub-component per modifier being edited and hands the
// editor's calls on to them, and it answers which modifier styles the edit concerns.
#pragma once

#include "KalWallEditors/KalWallModifierEditorSubComponent.h"

#include "InPlaceEdit/KalInplaceEditorComponent.h"
#include "Objects/KalImpArray.h"

#include "ZyGeMatrix3d.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalDbWall;
class KalWallModifier;

class KalWallModifierEditorComponent : public KalInplaceEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalWallModifierEditorComponent);

    enum Parameter : std::int32_t {
        kSubComponentsParam = 10,
        kEditPlaneHeightParam = 11,
        kWallStyleCompIdParam = 12,
    };
    // No style component yet.
    static constexpr std::uint16_t kNoComponent = 0xFFFF;

    KalWallModifierEditorComponent();
    KalWallModifierEditorComponent(const KalWallModifierEditorComponent& other);
    KalWallModifierEditorComponent& operator=(const KalWallModifierEditorComponent&) = delete;
    ~KalWallModifierEditorComponent() override;

    // The sub-components, one per edited modifier. Changes assert write; delete destroys, remove hands back.
    int inplaceEditorSubComponentCount() const { return m_subComponents.count(); }
    int activeInplaceEditorSubComponentCount() const;
    KalWallModifierEditorSubComponent* getInplaceEditorSubComponentAt(int index) const;
    [[nodiscard]] Hosk::ErrorStatus
    appendInplaceEditorSubComponent(std::unique_ptr<KalWallModifierEditorSubComponent>& subComponent);
    [[nodiscard]] Hosk::ErrorStatus
    insertInplaceEditorSubComponentAt(int index, std::unique_ptr<KalWallModifierEditorSubComponent>& subComponent);
    [[nodiscard]] Hosk::ErrorStatus deleteInplaceEditorSubComponentAt(int index);
    void deleteAllEditorSubComponents();
    std::unique_ptr<KalWallModifierEditorSubComponent> removeInplaceEditorSubComponentAt(int index);

    // Where the outline shows: the wall's coordinate system raised along its Z axis to the elevation.
    static ZyGeMatrix3d editPlane(const ZyGeMatrix3d& wallEcs, double elevation);

    // The elevation at which the component's outline is taken; a change within the point tolerance is none.
    double editPlaneHeight() const { return m_editPlaneHeight; }
    void setEditPlaneHeight(double height);
    std::uint16_t wallStyleCompId() const { return m_wallStyleCompId; }
    void setWallStyleCompId(std::uint16_t id);

    // The styles of the sub-components, each once, in sub-component order.
    void getOldWallModifierStyles(std::vector<ZyDbObjectId>& ids) const;
    void getNewWallModifierStyles(std::vector<ZyDbObjectId>& ids) const;
    void getUserDefinedWallModifierStyles(std::vector<ZyDbObjectId>& ids) const;
    void getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const override;

    // The first sub-component whose current modifier is the same as the modifier.
    bool getMatchForModifier(const KalWallModifier* modifier, int& index) const;
    int subComponentIndex(const KalWallModifierEditorSubComponent* subComponent) const;
    // Whether another sub-component edits the same temporary style.
    bool isShared(const KalWallModifierEditorSubComponent* subComponent) const;

    // The base's step, then every sub-component's; the last sub-component's result.
    [[nodiscard]] Hosk::ErrorStatus startInplaceEditing() override;
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingChanges() override;
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntity() override;
    // The edit entity shows the component's outline of the wall as it is now.
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntityData() override;
    // Every sub-component takes the change; the other components show it.
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    // A KalWallModifierEditorParams that names a modifier saves that modifier's sub-component alone.
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingChanges(KalInplaceEditingParams* params) override;
    // The sub-component of the modifier that the KalWallModifierEditorParams names saves as new.
    [[nodiscard]] Hosk::ErrorStatus saveAsNewDuringEditing(KalInplaceEditingParams* params) override;
    // The user erased the outline: each sub-component's modifier leaves the wall, and the component no longer
    // counts; a discard puts the modifiers back.
    void handleInplaceEditEntityErase() override;
    void drawAdditionalGraphics(KalStreamHosk* stream, const KalDispRepTData* drawData) const override;

    // The first sub-component's old style; several when a later one has another or a save-as style.
    void dictionaryEntryInInplaceEditMode(ZyDbObjectId& id, bool& several) const override;
    std::unique_ptr<KalDict> dictionaryForDictionaryEntryInInplaceEditMode() const override;
    const ZyRxClass* dictionaryEntryClass() const override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    KalDbWall* wall() const;
    // The index of the first of the wall's modifiers that is the same as a sub-component's current one.
    int firstSubComponentMatching(const KalDbWall& wall, int modifierIndex) const;

    KalImpArray m_subComponents;
    double m_editPlaneHeight = 0.0;
    std::uint16_t m_wallStyleCompId = kNoComponent;
};
