/*
 * Holds the state of one edit, the edited entity's id, its starting coordinate system and the list
 * of components, and routes requests to those components by index or by edit entity id. Changes to
 * the list follow one order: assert write, record the change, alter the array, then record that
 * the references changed. The open entity pointer is not part of the stored state:
 * KalInplaceEditEntityScope, defined at the end, sets and clears it around an operation.
 */
#include "InPlaceEdit/KalImpInplaceEditor.h"

#include "Objects/KalDbEntity.h"
#include "Objects/KalFiling.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGePmfIO.h"

#include <algorithm>

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr const wchar_t* kComponentsControlString = L"KAL_INPLACE_EDITOR_COMPONENTS";

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpInplaceEditor, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpInplaceEditor::KalImpInplaceEditor() : m_components(kComponentsControlString)
{
    m_components.setParent(this);
}

// The copied array needs its parent set again, as the copy is a different object from the source.
// m_entity is not in the list, so a copy starts with a null pointer even when the source is in the
// middle of an operation.
KalImpInplaceEditor::KalImpInplaceEditor(const KalImpInplaceEditor& other)
    : KalImpObj(other), m_entityId(other.m_entityId), m_oldEntityEcs(other.m_oldEntityEcs),
      m_components(other.m_components)
{
    m_components.setParent(this);
}

KalImpInplaceEditor::~KalImpInplaceEditor() = default;

void KalImpInplaceEditor::setEntityId(ZyDbObjectId id)
{
    setField(m_entityId, id, desc(), kEntityParam);
}

void KalImpInplaceEditor::setOldEntityEcs(const ZyGeMatrix3d& ecs)
{
    setField(m_oldEntityEcs, ecs, desc(), kOldEcsParam);
}

KalInplaceEditorComponent* KalImpInplaceEditor::getInplaceEditorComponentAt(int index) const
{
    return m_components.atAs<KalInplaceEditorComponent>(index);
}

// The first match in component order wins. A null id is turned away at once; otherwise it would
// match a component that has no edit entity yet.
int KalImpInplaceEditor::findInplaceEditorComponent(ZyDbObjectId editEntityId) const
{
    if (editEntityId.isNull()) {
        return -1;
    }
    for (int index = 0; index < m_components.count(); ++index) {
        const KalInplaceEditorComponent* component = getInplaceEditorComponentAt(index);
        if (component != nullptr && component->inplaceEditEntityId() == editEntityId) {
            return index;
        }
    }
    return -1;
}

Hosk::ErrorStatus
KalImpInplaceEditor::appendInplaceEditorComponent(std::unique_ptr<KalInplaceEditorComponent>& component)
{
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kComponentsParam, desc());
    // The array takes elements by their base type, so ownership moves into a base pointer for the
    // call. Whatever the array leaves in that pointer goes back to the caller; the static_cast
    // holds because the object came in as a KalInplaceEditorComponent.
    std::unique_ptr<KalImpObj> element(component.release());
    const Hosk::ErrorStatus status = m_components.append(element);
    component.reset(static_cast<KalInplaceEditorComponent*>(element.release()));
    recordParentReferencesModified();
    return status;
}

Hosk::ErrorStatus
KalImpInplaceEditor::insertInplaceEditorComponentAt(int index, std::unique_ptr<KalInplaceEditorComponent>& component)
{
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    // A position equal to the count is accepted and adds at the end: with three components, 0 to 3
    // are valid here and 4 gives eBadIndex, while a delete accepts only 0 to 2.
    if (index < 0 || index > m_components.count()) {
        return Hosk::eBadIndex;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kComponentsParam, desc());
    std::unique_ptr<KalImpObj> element(component.release());
    const Hosk::ErrorStatus status = m_components.insertAt(index, element);
    component.reset(static_cast<KalInplaceEditorComponent*>(element.release()));
    recordParentReferencesModified();
    return status;
}

// A failure does not stop the loop, so the components after it are still brought up to date.
Hosk::ErrorStatus KalImpInplaceEditor::updateInplaceEditEntities()
{
    Hosk::ErrorStatus result = Hosk::eOk;
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        if (KalInplaceEditorComponent* component = getInplaceEditorComponentAt(index); component != nullptr) {
            const Hosk::ErrorStatus status = component->updateInplaceEditEntity();
            if (result == Hosk::eOk) {
                result = status;
            }
        }
    }
    return result;
}

Hosk::ErrorStatus KalImpInplaceEditor::deleteInplaceEditorComponentAt(int index)
{
    if (index < 0 || index >= m_components.count()) {
        return Hosk::eBadIndex;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kComponentsParam, desc());
    const Hosk::ErrorStatus status = m_components.deleteAt(index);
    recordParentReferencesModified();
    return status;
}

Hosk::ErrorStatus KalImpInplaceEditor::setInplaceEditingData()
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpInplaceEditor::saveInplaceEditingDataDuringEditing(ZyDbObjectId editEntityId)
{
    // A miss sends index -1 on to the lookup. This line counts on a null answer for it, which
    // becomes eKeyNotFound.
    KalInplaceEditorComponent* component = getInplaceEditorComponentAt(findInplaceEditorComponent(editEntityId));
    return component != nullptr ? component->saveInplaceEditingDataDuringEditing() : Hosk::eKeyNotFound;
}

void KalImpInplaceEditor::handleInplaceEditEntityErase(ZyDbObjectId editEntityId)
{
    if (KalInplaceEditorComponent* component = getInplaceEditorComponentAt(findInplaceEditorComponent(editEntityId));
        component != nullptr) {
        component->handleInplaceEditEntityErase();
    }
}

// The request and the component are checked before the entity is opened, so a bad call touches
// nothing. The scope lasts until the component has returned, so entity() is set throughout its
// work.
Hosk::ErrorStatus KalImpInplaceEditor::saveAsNewDuringEditing(int componentIndex, KalInplaceEditingParams* params)
{
    KalInplaceEditorComponent* component = getInplaceEditorComponentAt(componentIndex);
    if (params == nullptr || component == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalInplaceEditEntityScope entity(*this);
    if (entity.openStatus() != Hosk::eOk) {
        return entity.openStatus();
    }
    return component->saveAsNewDuringEditing(params);
}

Hosk::ErrorStatus KalImpInplaceEditor::saveFinalInplaceEditingData(KalInplaceEditingParams* /*params*/)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpInplaceEditor::discardInplaceEditingData()
{
    return Hosk::eOk;
}

// Adds to the list without clearing it, so ids the caller already holds count as seen. With
// components that report A, B and then B, null, C, an empty list ends as A, B, C.
void KalImpInplaceEditor::getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const
{
    for (const KalInplaceEditorComponent* component : m_components.as<KalInplaceEditorComponent>()) {
        if (component == nullptr) {
            continue;
        }
        std::vector<ZyDbObjectId> own;
        component->getTemporaryStyleIds(own);
        for (const ZyDbObjectId id : own) {
            if (!id.isNull() && std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
}

int KalImpInplaceEditor::activeInplaceEditorComponentCount() const
{
    int active = 0;
    for (const KalInplaceEditorComponent* component : m_components.as<KalInplaceEditorComponent>()) {
        if (component != nullptr && component->isActiveComponent()) {
            ++active;
        }
    }
    return active;
}

// An editor with no active component also counts as single: 0 and 1 give true, 2 gives false.
bool KalImpInplaceEditor::isSingleComponentEditor() const
{
    return activeInplaceEditorComponentCount() < 2;
}

bool KalImpInplaceEditor::invalidSpecialCommandNotAllowedDuringInPlaceEditing(const KalRmCString& /*commandName*/,
                                                                              CommandStatus& /*status*/) const
{
    return false;
}

// The entity pointer of the target is left alone, since it belongs to whichever scope set it. A
// source of another class gives eInvalidInput when the base copy itself succeeded.
Hosk::ErrorStatus KalImpInplaceEditor::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalImpInplaceEditor* editor = cast(source);
    if (status != Hosk::eOk || editor == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_entityId = editor->m_entityId;
    m_oldEntityEcs = editor->m_oldEntityEcs;
    return m_components.copyFrom(&editor->m_components);
}

// The order of id, matrix and components must match pmfInFields, because the filer reads values
// back in sequence. m_entity is not written.
Hosk::ErrorStatus KalImpInplaceEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeSoftPointerId(m_entityId);
        static_cast<void>(ZyGePmfIO::outFields(filer, m_oldEntityEcs));
        return m_components.pmfOutFields(filer);
    });
}

Hosk::ErrorStatus KalImpInplaceEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    // The version is not used, as the same three values are read for each one; a field added later
    // would have to test it here.
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t /*version*/) {
        filer->readSoftPointerId(&m_entityId);
        static_cast<void>(ZyGePmfIO::inFields(filer, m_oldEntityEcs));
        return m_components.pmfInFields(filer);
    });
}

void KalImpInplaceEditor::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpObj::getReferencedObjects(references);
    m_components.getReferencedObjects(references);
}

// The components are audited even when the base audit fails; the base's failure takes precedence
// in the result.
Hosk::ErrorStatus KalImpInplaceEditor::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpObj::audit(info);
    const Hosk::ErrorStatus components = m_components.audit(info);
    return status != Hosk::eOk ? status : components;
}

// There are three ways to succeed. With a pointer already set, both flags stay false and the
// destructor does nothing, so scopes can nest. With an entity already open for write, only the
// pointer is set. Otherwise the entity is opened here as well, and the destructor closes it.
KalInplaceEditEntityScope::KalInplaceEditEntityScope(KalImpInplaceEditor& editor) : m_editor(editor)
{
    if (editor.entity() != nullptr) {
        return;
    }
    ZyDbObject* object = ZyDbOpenDetail::residentObject(editor.entityId());
    KalDbEntity* entity = KalDbEntity::cast(object);
    if (entity == nullptr) {
        // The pointer stays null on this path and on a failed open, so callers must test
        // openStatus() before they use entity().
        m_status = editor.entityId().isNull() ? Hosk::eNullObjectId : Hosk::eWrongClass;
        return;
    }
    if (!entity->isWriteEnabled()) {
        KalDbEntity* opened = nullptr;
        m_status = zydbOpenObject(opened, editor.entityId(), ZyDb::kForWrite);
        if (m_status != Hosk::eOk) {
            return;
        }
        m_opened = true;
    }
    m_editor.setEntity(entity);
    m_setPointer = true;
}

KalInplaceEditEntityScope::~KalInplaceEditEntityScope()
{
    // The pointer is read before it is cleared, because the close below still needs it. The editor
    // must outlive the scope, as it is reached here through a reference.
    KalDbEntity* entity = m_editor.entity();
    if (m_setPointer) {
        m_editor.setEntity(nullptr);
    }
    if (m_opened && entity != nullptr) {
        static_cast<void>(entity->close());
    }
}
