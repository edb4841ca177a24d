/*
 * Runs an in-place edit from start to end. start files the editor in the drawing's named objects
 * dictionary, records the edited entity and starts the components; the later calls find that
 * editor again through the drawing, so no state is kept here between calls. Operations that change
 * the edit hold the edited entity open through a KalInplaceEditEntityScope, and save and discard
 * both finish in endEdit, which erases what the edit created. Where several components are asked
 * in turn to save or discard, all get their turn and the first failure is reported.
 */
#include "InPlaceEdit/KalInplaceEditor.h"

#include "InPlaceEdit/KalDbInplaceEditor.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"

#include "Objects/KalDbEntity.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"

#include <vector>

namespace {

// Opens the drawing's active editor: eKeyNotFound when there is none, else the status of the open.
Hosk::ErrorStatus openActiveEditor(ZyDbDatabase* database, ZyDb::OpenMode mode,
                                   ZyDbObjectPointer<KalDbInplaceEditor>& editor)
{
    const ZyDbObjectId editorId = KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(database);
    if (editorId.isNull()) {
        return Hosk::eKeyNotFound;
    }
    return editor.open(editorId, mode);
}

// Erases the object unless it is gone already; an object that does not open is left.
void eraseObject(ZyDbObjectId id)
{
    if (id.isNull()) {
        return;
    }
    ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForWrite, true);
    // The same id can be reached when the user has already erased the edit entity, so an erased
    // object is passed over.
    if (object.openStatus() == Hosk::eOk && !object->isErased()) {
        static_cast<void>(object->erase());
    }
}

// Ends the edit: the edit entities, the temporary records and the editor go, and the edited entity stops
// listing the edit entities among its references.
void endEdit(KalDbInplaceEditor& editor)
{
    KalImpInplaceEditor* imp = editor.inplaceEditorImp();
    // Both lists are complete before the first erase, so the erasing loops walk plain ids and not
    // the component array, whose editor is notified of erasures.
    std::vector<ZyDbObjectId> temporary;
    imp->getTemporaryStyleIds(temporary);
    std::vector<ZyDbObjectId> editEntities;
    for (int index = 0; index < imp->inplaceEditorComponentCount(); ++index) {
        if (const KalInplaceEditorComponent* component = imp->getInplaceEditorComponentAt(index);
            component != nullptr) {
            editEntities.push_back(component->inplaceEditEntityId());
        }
    }
    // While entity() is set, the editor's message handler ignores these erasures and does not take
    // them for the user's. Null ids in the list are skipped by eraseObject.
    for (const ZyDbObjectId id : editEntities) {
        eraseObject(id);
    }
    for (const ZyDbObjectId id : temporary) {
        eraseObject(id);
    }
    static_cast<void>(editor.erase());
    // The pointer is null when the edited entity could not be opened, and then there is nothing to
    // notify.
    if (KalDbEntity* entity = imp->entity(); entity != nullptr) {
        entity->recordReferencesModified();
    }
}

// Every component's discard, active or not, then the editor's; the first failure is the result.
Hosk::ErrorStatus discardAll(KalImpInplaceEditor& imp)
{
    Hosk::ErrorStatus result = Hosk::eOk;
    for (int index = 0; index < imp.inplaceEditorComponentCount(); ++index) {
        if (KalInplaceEditorComponent* component = imp.getInplaceEditorComponentAt(index); component != nullptr) {
            const Hosk::ErrorStatus status = component->discardInplaceEditingChanges();
            if (result == Hosk::eOk) {
                result = status;
            }
        }
    }
    // The editor's own discard runs even after a component has failed, and its status counts only
    // if no component failed.
    const Hosk::ErrorStatus status = imp.discardInplaceEditingData();
    return result != Hosk::eOk ? result : status;
}

} // namespace

// The answer is null when the drawing has no editor, when the editor does not open, and when it
// belongs to another entity.
ZyDbObjectId KalInplaceEditor::editorOf(ZyDbObjectId entityId)
{
    const ZyDbObjectId editorId = KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(entityId.database());
    if (editorId.isNull()) {
        return ZyDbObjectId::kNull;
    }
    ZyDbObjectPointer<KalDbInplaceEditor> editor(editorId, ZyDb::kForRead);
    if (editor.openStatus() != Hosk::eOk || editor->impAsIs<KalImpInplaceEditor>()->entityId() != entityId) {
        return ZyDbObjectId::kNull;
    }
    return editorId;
}

// The checks come first and change nothing. Once the editor is in the dictionary, a failure has to
// be undone by erasing it, and editorId is then set back to null.
Hosk::ErrorStatus KalInplaceEditor::start(std::unique_ptr<KalDbInplaceEditor>& editor, ZyDbObjectId entityId,
                                          ZyDbObjectId& editorId)
{
    editorId = ZyDbObjectId::kNull;
    if (editor == nullptr || editor->inplaceEditorImp() == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (entityId.isNull()) {
        return Hosk::eNullObjectId;
    }
    ZyDbDatabase* database = entityId.database();
    if (database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    // A drawing runs one edit at a time, so a second start is refused before anything is filed.
    if (!KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(database).isNull()) {
        return Hosk::eAlreadyExists;
    }
    {
        // Tests that the id opens as a KalDbEntity. The block closes it again before the scope
        // below asks for write access.
        ZyDbObjectPointer<KalDbEntity> entity(entityId, ZyDb::kForRead);
        if (entity.openStatus() != Hosk::eOk) {
            return entity.openStatus();
        }
    }
    // The raw pointer is taken before setAt, which receives the unique_ptr by reference and may
    // empty it.
    KalDbInplaceEditor* object = editor.get();
    {
        ZyDbObjectPointer<ZyDbDictionary> named(database->namedObjectsDictionaryId(), ZyDb::kForWrite);
        if (named.openStatus() != Hosk::eOk) {
            return named.openStatus();
        }
        if (const Hosk::ErrorStatus status = named->setAt(kEditorKey, editor, editorId); status != Hosk::eOk) {
            return status;
        }
    }
    KalImpInplaceEditor* imp = object->inplaceEditorImp();
    // The id must be set before the scope is built, since the scope finds the entity through it.
    imp->setEntityId(entityId);
    Hosk::ErrorStatus result = Hosk::eOk;
    {
        const KalInplaceEditEntityScope entity(*imp);
        result = entity.openStatus();
        if (result == Hosk::eOk) {
            ZyGeMatrix3d ecs;
            entity.entity()->getEcs(ecs);
            // Recorded before the components are built, so that setInplaceEditingData can already
            // read it.
            imp->setOldEntityEcs(ecs);
            result = imp->setInplaceEditingData();
        }
        // Stops at the first failure. If the second of three components fails, the third is not
        // started, yet discardAll below calls all three, so a component's discard must cope with
        // never having been started.
        for (int index = 0; result == Hosk::eOk && index < imp->inplaceEditorComponentCount(); ++index) {
            if (KalInplaceEditorComponent* component = imp->getInplaceEditorComponentAt(index); component != nullptr) {
                result = component->startInplaceEditing();
            }
        }
        if (result == Hosk::eOk) {
            entity.entity()->recordReferencesModified();
        } else if (entity.entity() != nullptr) {
            static_cast<void>(discardAll(*imp));
            endEdit(*object);
        } else {
            static_cast<void>(object->erase());
        }
    }
    // Closed after the block, because the scope's destructor still uses the editor's data object.
    static_cast<void>(object->close());
    if (result != Hosk::eOk) {
        editorId = ZyDbObjectId::kNull;
    }
    return result;
}

Hosk::ErrorStatus KalInplaceEditor::save(ZyDbDatabase* database, KalInplaceEditingParams* params)
{
    ZyDbObjectPointer<KalDbInplaceEditor> editor;
    if (const Hosk::ErrorStatus status = openActiveEditor(database, ZyDb::kForWrite, editor); status != Hosk::eOk) {
        return status;
    }
    KalImpInplaceEditor* imp = editor->inplaceEditorImp();
    // Declared after the editor pointer and so destroyed before it: the entity is released while
    // the editor is still open.
    const KalInplaceEditEntityScope entity(*imp);
    if (entity.openStatus() != Hosk::eOk) {
        return entity.openStatus();
    }
    // If three components return eOk, eInvalidInput and eOk, all three are saved, the edit ends
    // and eInvalidInput is returned. A caller cannot retry after such a failure; only a failed
    // open leaves the edit running.
    Hosk::ErrorStatus result = Hosk::eOk;
    for (int index = 0; index < imp->inplaceEditorComponentCount(); ++index) {
        KalInplaceEditorComponent* component = imp->getInplaceEditorComponentAt(index);
        // Inactive components are not saved, though endEdit still erases their edit entities and
        // temporary records.
        if (component != nullptr && component->isActiveComponent()) {
            const Hosk::ErrorStatus status = component->saveFinalInplaceEditingChanges(params);
            if (result == Hosk::eOk) {
                result = status;
            }
        }
    }
    const Hosk::ErrorStatus status = imp->saveFinalInplaceEditingData(params);
    endEdit(*editor.object());
    return result != Hosk::eOk ? result : status;
}

// The edit goes on afterwards, so endEdit is not called. The edited entity is opened by
// saveAsNewDuringEditing, not here.
Hosk::ErrorStatus KalInplaceEditor::saveAsNew(ZyDbDatabase* database, int componentIndex,
                                              KalInplaceEditingParams* params)
{
    ZyDbObjectPointer<KalDbInplaceEditor> editor;
    if (const Hosk::ErrorStatus status = openActiveEditor(database, ZyDb::kForWrite, editor); status != Hosk::eOk) {
        return status;
    }
    return editor->inplaceEditorImp()->saveAsNewDuringEditing(componentIndex, params);
}

Hosk::ErrorStatus KalInplaceEditor::discard(ZyDbDatabase* database)
{
    ZyDbObjectPointer<KalDbInplaceEditor> editor;
    if (const Hosk::ErrorStatus status = openActiveEditor(database, ZyDb::kForWrite, editor); status != Hosk::eOk) {
        return status;
    }
    KalImpInplaceEditor* imp = editor->inplaceEditorImp();
    const KalInplaceEditEntityScope entity(*imp);
    if (entity.openStatus() != Hosk::eOk) {
        // The edited entity is gone: nothing is left to put back, and the edit ends.
        endEdit(*editor.object());
        return entity.openStatus();
    }
    // Inactive components are included here, unlike in save. The edit ends whatever the result.
    const Hosk::ErrorStatus result = discardAll(*imp);
    endEdit(*editor.object());
    return result;
}

Hosk::ErrorStatus KalInplaceEditor::updateEditEntities(ZyDbDatabase* database)
{
    ZyDbObjectPointer<KalDbInplaceEditor> editor;
    if (const Hosk::ErrorStatus status = openActiveEditor(database, ZyDb::kForWrite, editor); status != Hosk::eOk) {
        return status;
    }
    KalImpInplaceEditor* imp = editor->inplaceEditorImp();
    const KalInplaceEditEntityScope entity(*imp);
    if (entity.openStatus() != Hosk::eOk) {
        return entity.openStatus();
    }
    return imp->updateInplaceEditEntities();
}

// With no active editor, or one that does not open for read, no command is refused. The status the
// editor sets is not passed on; only its bool counts.
bool KalInplaceEditor::isCommandRefused(ZyDbDatabase* database, const KalRmCString& commandName)
{
    ZyDbObjectPointer<KalDbInplaceEditor> editor;
    if (openActiveEditor(database, ZyDb::kForRead, editor) != Hosk::eOk) {
        return false;
    }
    KalImpInplaceEditor::CommandStatus status = KalImpInplaceEditor::kCommandAllowed;
    return editor->inplaceEditorImp()->invalidSpecialCommandNotAllowedDuringInPlaceEditing(commandName, status);
}

void KalInplaceEditor::drawAdditionalGraphics(ZyDbObjectId editEntityId, KalStreamHosk* stream,
                                              const KalDispRepTData* drawData)
{
    // The editor is opened for read only, and an edit entity that no component shows draws nothing
    // extra.
    ZyDbObjectPointer<KalDbInplaceEditor> editor;
    if (openActiveEditor(editEntityId.database(), ZyDb::kForRead, editor) != Hosk::eOk) {
        return;
    }
    const KalImpInplaceEditor* imp = editor->inplaceEditorImp();
    if (const KalInplaceEditorComponent* component =
            imp->getInplaceEditorComponentAt(imp->findInplaceEditorComponent(editEntityId));
        component != nullptr) {
        component->drawAdditionalGraphics(stream, drawData);
    }
}
