// One component of an in-place edit: a part of the edited entity that the user reshapes through an edit
// entity of its own (a profile or a solid shown in the drawing). Editors derive their components from it and
// answer the hooks that the editing framework calls while the edit runs.
//
// A component lives in the editor's array of components; a component may own components of its own (a nested
// one has no edit entity and reaches the editor through its parent). Every hook runs with the editor open for
// write and the edited entity open for write behind parentEditorEntity; outside a hook that pointer is null.
//
// The framework calls, in this order: startInplaceEditing once the editor has set up; while editing,
// saveInplaceEditingDataDuringEditing after each change of the edit entity and updateInplaceEditEntity to show
// the entity's present state; saveAsNewDuringEditing for a save-as; at the end saveFinalInplaceEditingChanges
// (active components only) or discardInplaceEditingChanges (every component, active or not); and
// handleInplaceEditEntityErase when the user erases the edit entity.
#pragma once

#include "Objects/KalImpObj.h"

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalDbEntity;
class KalDict;
class KalDispRepTData;
class KalImpInplaceEditor;
class KalInplaceEditingParams;
class KalStreamHosk;

class KalInplaceEditorComponent : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalInplaceEditorComponent);

    // The parameters that the setters record.
    enum Parameter : std::int32_t {
        kEditEntityParam = 0,
        kActiveParam = 1,
        kConsiderAfterEraseParam = 2,
    };

    KalInplaceEditorComponent() = default;
    KalInplaceEditorComponent(const KalInplaceEditorComponent&) = default;
    KalInplaceEditorComponent& operator=(const KalInplaceEditorComponent&) = delete;
    ~KalInplaceEditorComponent() override = default;

    // The entity that shows this component in the drawing; null for a nested component.
    ZyDbObjectId inplaceEditEntityId() const { return m_editEntityId; }
    void setInplaceEditEntityId(ZyDbObjectId id);
    // An inactive component saves nothing; its edit entity was erased or it was switched off.
    bool isActiveComponent() const { return m_active; }
    void setIsActiveComponent(bool active);
    // Whether the component still counts once its edit entity is erased: cleared by the components that take
    // their part out of the entity when the user erases the edit entity, so that a discard puts it back.
    bool considerAfterErasingInPlaceEditEntity() const { return m_considerAfterErase; }
    void setConsiderAfterErasingInPlaceEditEntity(bool consider);

    // The editor that holds the component, through any nesting; null outside an editor.
    KalImpInplaceEditor* parentEditor() const;
    // The edited entity, open for write while a hook runs; null otherwise.
    KalDbEntity* parentEditorEntity() const;
    // The coordinate system the edited entity had when the edit started.
    ZyGeMatrix3d parentEditorOldEntityEcs() const;
    // Puts the edit entity on the layer of the edited entity, so that it shows wherever the edited entity does.
    // eNullObjectId without an edit entity; the open status when either does not open for write.
    [[nodiscard]] Hosk::ErrorStatus setLayerOnInplaceEditEntity();

    // The framework's calls; see the header comment for when each runs. The base forms of the first four run
    // the component's own data hook below; the last four do nothing of their own.
    [[nodiscard]] virtual Hosk::ErrorStatus startInplaceEditing();
    [[nodiscard]] virtual Hosk::ErrorStatus discardInplaceEditingChanges();
    [[nodiscard]] virtual Hosk::ErrorStatus updateInplaceEditEntity();
    // Inactive components save nothing.
    [[nodiscard]] virtual Hosk::ErrorStatus saveFinalInplaceEditingChanges(KalInplaceEditingParams* params);
    [[nodiscard]] virtual Hosk::ErrorStatus saveAsNewDuringEditing(KalInplaceEditingParams* params);
    [[nodiscard]] virtual Hosk::ErrorStatus saveInplaceEditingDataDuringEditing();
    // The base form makes the component inactive.
    virtual void handleInplaceEditEntityErase();
    // The records made for the edit only, which the framework erases when the edit ends.
    virtual void getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const;
    // What the component draws beside its edit entity while the entity is drawn, in the entity's own plane.
    virtual void drawAdditionalGraphics(KalStreamHosk* stream, const KalDispRepTData* drawData) const;

    // The component's own data hooks: set up its edit entity, put the edited entity back as it was, bring the
    // edit entity up to the edited entity, and write the edit into the edited entity. Nothing by default.
    [[nodiscard]] virtual Hosk::ErrorStatus setInplaceEditingData();
    [[nodiscard]] virtual Hosk::ErrorStatus discardInplaceEditingData();
    [[nodiscard]] virtual Hosk::ErrorStatus updateInplaceEditEntityData();
    [[nodiscard]] virtual Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params);

    // The dictionary record that the component edits, and whether more than one record is involved; the id is
    // left as it is and the flag false by default.
    virtual void dictionaryEntryInInplaceEditMode(ZyDbObjectId& id, bool& several) const;
    // The dictionary of that record, or null.
    virtual std::unique_ptr<KalDict> dictionaryForDictionaryEntryInInplaceEditMode() const;
    // The class of that record, or null.
    virtual const ZyRxClass* dictionaryEntryClass() const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;

private:
    ZyDbObjectId m_editEntityId;
    bool m_active = true;
    bool m_considerAfterErase = true;
};
