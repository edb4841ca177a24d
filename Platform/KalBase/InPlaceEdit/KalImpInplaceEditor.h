// The data of an in-place edit: which entity is edited, its placement when the edit started, and the
// components that each show and edit one part of it. Editors derive from it and answer setInplaceEditingData,
// which builds the components; the framework (KalInplaceEditor) runs the rest.
//
// The edited entity is opened for write only while an operation of the framework runs. During that time
// entity() points at it, and a subclass that opens the entity itself for an operation of its own sets the
// pointer with KalInplaceEditEntityScope and clears it at the end of the scope.
#pragma once

#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include "Objects/KalImpArray.h"
#include "Objects/KalImpObj.h"

#include "KalRmCString.h"
#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"

#include <memory>
#include <vector>

class KalDbEntity;
class KalInplaceEditingParams;

class KalImpInplaceEditor : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalImpInplaceEditor);

    // Whether a command may run while the edit does.
    enum CommandStatus : int {
        kCommandAllowed = 0,
        kCommandRefused = 1,
    };
    // The parameters that the setters record.
    enum Parameter : std::int32_t {
        kEntityParam = 0,
        kOldEcsParam = 1,
        kComponentsParam = 2,
    };

    KalImpInplaceEditor();
    KalImpInplaceEditor(const KalImpInplaceEditor& other);
    KalImpInplaceEditor& operator=(const KalImpInplaceEditor&) = delete;
    ~KalImpInplaceEditor() override;

    // The edited entity.
    ZyDbObjectId entityId() const { return m_entityId; }
    void setEntityId(ZyDbObjectId id);
    // The edited entity's coordinate system when the edit started.
    const ZyGeMatrix3d& oldEntityEcs() const { return m_oldEntityEcs; }
    void setOldEntityEcs(const ZyGeMatrix3d& ecs);
    // The edited entity open for write, while an operation runs; null otherwise. Transient.
    KalDbEntity* entity() const { return m_entity; }
    void setEntity(KalDbEntity* entity) { m_entity = entity; }

    // The components, in the order they were appended. Changes assert write.
    int inplaceEditorComponentCount() const { return m_components.count(); }
    KalInplaceEditorComponent* getInplaceEditorComponentAt(int index) const;
    // The components that are active (their edit entity not erased, or switched back on).
    int activeInplaceEditorComponentCount() const;
    // The position of the component whose edit entity is the given one, or -1.
    int findInplaceEditorComponent(ZyDbObjectId editEntityId) const;
    // Takes the component on success.
    [[nodiscard]] Hosk::ErrorStatus appendInplaceEditorComponent(std::unique_ptr<KalInplaceEditorComponent>& component);
    // Takes the component on success; eBadIndex for a position beyond the end.
    [[nodiscard]] Hosk::ErrorStatus
    insertInplaceEditorComponentAt(int index, std::unique_ptr<KalInplaceEditorComponent>& component);
    [[nodiscard]] Hosk::ErrorStatus deleteInplaceEditorComponentAt(int index);

    // Builds the components when the edit starts; eOk by default.
    [[nodiscard]] virtual Hosk::ErrorStatus setInplaceEditingData();
    // Brings every component's edit entity up to the edited entity; the first failure is the result.
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntities();
    // A change of the edit entity reached the edited entity: passed to the component that shows it.
    [[nodiscard]] virtual Hosk::ErrorStatus saveInplaceEditingDataDuringEditing(ZyDbObjectId editEntityId);
    // The user erased an edit entity: passed to the component that showed it.
    virtual void handleInplaceEditEntityErase(ZyDbObjectId editEntityId);
    // A save-as of one component: the base opens the edited entity and passes the request to the component.
    // eInvalidInput without a request or for an index out of range.
    [[nodiscard]] virtual Hosk::ErrorStatus saveAsNewDuringEditing(int componentIndex, KalInplaceEditingParams* params);
    // The editor's own part of the final save and of the discard, after the components'; eOk by default.
    [[nodiscard]] virtual Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params);
    [[nodiscard]] virtual Hosk::ErrorStatus discardInplaceEditingData();
    // The temporary records of every component, each once, in component order.
    virtual void getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const;
    // True when fewer than two components are active.
    virtual bool isSingleComponentEditor() const;
    // Whether the named command is refused while the edit runs; none is by default. The status is the
    // editor's to set when it refuses.
    virtual bool invalidSpecialCommandNotAllowedDuringInPlaceEditing(const KalRmCString& commandName,
                                                                     CommandStatus& status) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // The edit entities, so that the editor hears when one is erased.
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    ZyDbObjectId m_entityId;
    ZyGeMatrix3d m_oldEntityEcs;
    KalImpArray m_components;
    KalDbEntity* m_entity = nullptr;
};

// Opens the edited entity for write for a scope and points the editor at it; an entity already open for write
// is borrowed as it is, and a pointer already set is kept. At the end the pointer is cleared (when this scope
// set it) and the entity closed (when this scope opened it).
class KalInplaceEditEntityScope {
public:
    explicit KalInplaceEditEntityScope(KalImpInplaceEditor& editor);
    ~KalInplaceEditEntityScope();
    KalInplaceEditEntityScope(const KalInplaceEditEntityScope&) = delete;
    KalInplaceEditEntityScope& operator=(const KalInplaceEditEntityScope&) = delete;

    Hosk::ErrorStatus openStatus() const { return m_status; }
    KalDbEntity* entity() const { return m_editor.entity(); }

private:
    KalImpInplaceEditor& m_editor;
    Hosk::ErrorStatus m_status = Hosk::eOk;
    bool m_setPointer = false;
    bool m_opened = false;
};
