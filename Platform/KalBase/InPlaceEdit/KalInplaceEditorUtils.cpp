#include "InPlaceEdit/KalInplaceEditorUtils.h"

#include "InPlaceEdit/KalDbInplaceEditor.h"
#include "InPlaceEdit/KalInplaceEditor.h"

#include "Dictionaries/KalDbDictRecord.h"
#include "Dictionaries/KalDict.h"
#include "Objects/KalDbEntity.h"
#include "Profiles/KalDbProfileDef.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalIncrementingString.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

// The first name of the run from the base that the test does not find taken.
template <class Taken>
std::wstring freeName(const std::wstring& base, bool numberFirst, Taken taken)
{
    KalIncrementingString name(base, KalIncrementingString::kBlankBracketed, 2,
                               std::numeric_limits<std::uint32_t>::max());
    if (numberFirst) {
        ++name;
    }
    while (taken(name.current().str()) && name.canAdvance()) {
        ++name;
    }
    return name.current().str();
}

// A copy of the database object, outside the drawing.
template <class T>
std::unique_ptr<T> copyOf(ZyDbObjectId id, Hosk::ErrorStatus& status, std::wstring& name)
{
    ZyDbObjectPointer<T> source(id, ZyDb::kForRead);
    status = source.openStatus();
    if (status != Hosk::eOk) {
        return nullptr;
    }
    name = source->getName();
    std::unique_ptr<ZyRxObject> copy = source->clone();
    T* typed = T::cast(copy.get());
    if (typed == nullptr) {
        status = Hosk::eWrongClass;
        return nullptr;
    }
    static_cast<void>(copy.release());
    return std::unique_ptr<T>(typed);
}

Hosk::ErrorStatus copyIntoDictionary(ZyDbObjectId oldId, KalDict& dictionary, bool temporary, ZyDbObjectId& newId)
{
    newId = ZyDbObjectId::kNull;
    if (oldId.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (!dictionary.isValid()) {
        return Hosk::eInvalidInput;
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    std::wstring oldName;
    std::unique_ptr<KalDbDictRecord> copy = copyOf<KalDbDictRecord>(oldId, status, oldName);
    if (copy == nullptr) {
        return status;
    }
    const std::wstring base = temporary ? KalInplaceEditorUtils::kTemporaryPrefix + oldName : oldName;
    const std::wstring name =
        freeName(base, !temporary, [&](const std::wstring& text) { return dictionary.has(text); });
    KalDbDictRecord* raw = copy.get();
    status = dictionary.addNewRecord(name, copy, newId);
    if (status == Hosk::eOk) {
        static_cast<void>(raw->close());
    }
    return status;
}

Hosk::ErrorStatus copyProfileDef(ZyDbObjectId oldId, bool temporary, ZyDbObjectId& newId)
{
    newId = ZyDbObjectId::kNull;
    if (oldId.isNull()) {
        return Hosk::eNullObjectId;
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    std::wstring oldName;
    std::unique_ptr<KalDbProfileDef> copy = copyOf<KalDbProfileDef>(oldId, status, oldName);
    if (copy == nullptr) {
        return status;
    }
    ZyDbDatabase* database = oldId.database();
    ZyDbObjectId ownerId;
    {
        ZyDbObjectPointer<ZyDbObject> source(oldId, ZyDb::kForRead);
        ownerId = source.openStatus() == Hosk::eOk ? source->ownerId() : ZyDbObjectId::kNull;
    }
    KalDbProfileDef* raw = copy.get();
    ZyDbObjectPointer<ZyDbDictionary> owner(ownerId, ZyDb::kForWrite);
    if (owner.openStatus() == Hosk::eOk) {
        // A definition kept in a dictionary gets its copy beside it, under a name of its own.
        const std::wstring base = temporary ? KalInplaceEditorUtils::kTemporaryPrefix + oldName : oldName;
        const std::wstring name =
            freeName(base, !temporary, [&](const std::wstring& text) { return owner->has(text); });
        status = owner->setAt(name, copy, newId);
    } else {
        status = database->addZyDbObject(newId, copy);
    }
    if (status == Hosk::eOk) {
        static_cast<void>(raw->close());
    }
    return status;
}

} // namespace

Hosk::ErrorStatus KalInplaceEditorUtils::createNewInplaceEditDictEntryFromOldDictEntry(ZyDbObjectId oldId,
                                                                                       KalDict& dictionary,
                                                                                       ZyDbObjectId& newId)
{
    return copyIntoDictionary(oldId, dictionary, true, newId);
}

Hosk::ErrorStatus KalInplaceEditorUtils::createNewDictEntryFromOldDictEntry(ZyDbObjectId oldId, KalDict& dictionary,
                                                                            ZyDbObjectId& newId)
{
    return copyIntoDictionary(oldId, dictionary, false, newId);
}

Hosk::ErrorStatus KalInplaceEditorUtils::createNewInplaceEditProfileDefFromOldProfileDef(ZyDbObjectId oldId,
                                                                                         ZyDbObjectId& newId)
{
    return copyProfileDef(oldId, true, newId);
}

Hosk::ErrorStatus KalInplaceEditorUtils::createNewProfileDefFromOldProfileDef(ZyDbObjectId oldId, ZyDbObjectId& newId)
{
    return copyProfileDef(oldId, false, newId);
}

bool KalInplaceEditorUtils::handledModifiedMessageFromInplaceEditEntity(const ZyDbObject* sender, KalDbEntity* entity,
                                                                        bool upgrade, const ZyRxClass* editEntityClass)
{
    if (sender == nullptr || entity == nullptr || (editEntityClass != nullptr && !sender->isKindOf(editEntityClass))) {
        return false;
    }
    const ZyDbObjectId editorId = KalInplaceEditor::editorOf(entity->objectId());
    if (editorId.isNull()) {
        return false;
    }
    ZyDbObjectPointer<KalDbInplaceEditor> editor(editorId, ZyDb::kForWrite);
    if (editor.openStatus() != Hosk::eOk) {
        return false;
    }
    KalImpInplaceEditor* imp = editor->inplaceEditorImp();
    // Inside an operation of the edit, the edit entities change because the edit changes them.
    if (imp->entity() != nullptr || imp->findInplaceEditorComponent(sender->objectId()) < 0) {
        return false;
    }
    bool upgraded = false;
    if (!entity->isWriteEnabled()) {
        if (!upgrade || entity->upgradeOpen() != Hosk::eOk) {
            return false;
        }
        upgraded = true;
    }
    imp->setEntity(entity);
    const Hosk::ErrorStatus status = imp->saveInplaceEditingDataDuringEditing(sender->objectId());
    imp->setEntity(nullptr);
    if (upgraded) {
        static_cast<void>(entity->downgradeOpen());
    }
    return status == Hosk::eOk;
}

void KalInplaceEditorUtils::getReferencedObjectsFromInplaceEditor(const KalDbEntity* entity,
                                                                  KalObjReferenceMap& references)
{
    if (entity == nullptr || entity->objectId().isNull()) {
        return;
    }
    const ZyDbObjectId editorId = KalInplaceEditor::editorOf(entity->objectId());
    if (editorId.isNull()) {
        return;
    }
    ZyDbObjectPointer<KalDbInplaceEditor> editor(editorId, ZyDb::kForRead);
    if (editor.openStatus() != Hosk::eOk) {
        return;
    }
    const KalImpInplaceEditor* imp = editor->impAsIs<KalImpInplaceEditor>();
    for (int index = 0; index < imp->inplaceEditorComponentCount(); ++index) {
        if (const KalInplaceEditorComponent* component = imp->getInplaceEditorComponentAt(index);
            component != nullptr) {
            references.add(component->inplaceEditEntityId(), KalRelation::kPlain);
        }
    }
}

ZyDbObjectId KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(ZyDbDatabase* database)
{
    if (database == nullptr) {
        return ZyDbObjectId::kNull;
    }
    ZyDbObjectPointer<ZyDbDictionary> named(database->namedObjectsDictionaryId(), ZyDb::kForRead);
    ZyDbObjectId id;
    if (named.openStatus() != Hosk::eOk || named->getAt(KalInplaceEditor::kEditorKey, id) != Hosk::eOk) {
        return ZyDbObjectId::kNull;
    }
    return id;
}
