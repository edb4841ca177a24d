/*
 * Implements an edit by swapping one id: the shape's outline comes from whichever definition its
 * id names, and the component moves that id to a temporary copy and back. Set-up stores the old
 * id, copies the definition, redirects the shape and builds the edit profile. A change of that
 * profile reaches the shape as a message, and the component then writes it into the copy. A save
 * writes the copy's profile into the old definition and restores the id; a discard or an erased
 * edit profile only restores the id. The component files both ids, so an edit can go on after
 * reopening.
 */
#include "KalTestEditor.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"

#include "Objects/KalFiling.h"
#include "Profiles/KalDbProfileDef.h"
#include "Relations/KalMsgObject.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbOpen.h"

namespace {

// The short form serves the classes that a database object holds; the two database classes below
// have long forms, each with its own name.
constexpr auto kSubObjectSpec = ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                                    .withConstructor()
                                    .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);
constexpr auto kShapeSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_SHAPE", L"")
                                .withConstructor()
                                .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);
constexpr auto kEditorSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_EDITOR", L"")
                                 .withConstructor()
                                 .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

} // namespace

KAL_DEFINE_MEMBERS(KalImpTestShape, KalImpGeo, kSubObjectSpec);
KAL_DEFINE_MEMBERS(KalDbTestShape, KalDbGeo, kShapeSpec);
KAL_DEFINE_MEMBERS(KalTestEditorComponent, KalInplaceEditorComponent, kSubObjectSpec);
KAL_DEFINE_MEMBERS(KalImpTestEditor, KalImpInplaceEditor, kSubObjectSpec);
KAL_DEFINE_MEMBERS(KalDbTestEditor, KalDbInplaceEditor, kEditorSpec);

void KalImpTestShape::setShapeId(ZyDbObjectId id)
{
    // The parent's references are recorded again only when setField reports true. Set-up, save,
    // discard and erase all swap the definition through here, so the relations follow each swap.
    if (setField(m_shapeId, id, desc(), kShapeParam)) {
        recordParentReferencesModified();
    }
}

Hosk::ErrorStatus KalImpTestShape::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpGeo::copyFrom(source);
    // The cast gives null for a source of another class; the id is then left as it is and the
    // base's status is returned.
    if (const KalImpTestShape* shape = cast(source); status == Hosk::eOk && shape != nullptr) {
        m_shapeId = shape->m_shapeId;
    }
    return status;
}

Hosk::ErrorStatus KalImpTestShape::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpGeo>(this, filer, [&] { filer->writeHardPointerId(m_shapeId); });
}

Hosk::ErrorStatus KalImpTestShape::pmfInFields(ZyDbPmfFiler* filer)
{
    // The version goes unused because the class spec admits only the current one, so there is a
    // single layout: the base's fields, then this id.
    return Kal::readFields<KalImpGeo>(this, filer,
                                      [&](std::int16_t /*version*/) { filer->readHardPointerId(&m_shapeId); });
}

void KalImpTestShape::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpGeo::getReferencedObjects(references);
    references.add(m_shapeId, KalRelation::kPlain);
}

KalDbTestShape::KalDbTestShape() : KalDbGeo(true)
{
    // The accessors in the header reach the id through impAs<KalImpTestShape>(), so the
    // implementation must be of this type.
    setImp(std::make_unique<KalImpTestShape>());
}

int& KalDbTestShape::changesTaken()
{
    // One count for the whole process, shared by all shapes; nothing here resets it.
    static int count = 0;
    return count;
}

void KalDbTestShape::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalDbGeo::getReferencedObjects(references);
    KalInplaceEditorUtils::getReferencedObjectsFromInplaceEditor(this, references);
}

void KalDbTestShape::message(int kind, const ZyDbObject* sender, int relationKind)
{
    // Other kinds of message never reach the helper. The count grows only when the helper reports
    // the change as handled, and the base receives the message in either case.
    if (kind == KalMessage::kModified && KalInplaceEditorUtils::handledModifiedMessageFromInplaceEditEntity(
                                             sender, this, true, KalDbEditInPlaceProfile::desc())) {
        ++changesTaken();
    }
    KalDbGeo::message(kind, sender, relationKind);
}

Hosk::ErrorStatus KalDbTestShape::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // There is nothing to add at this level, as the definition id is filed by the implementation
    // object.
    return Kal::writeFields<KalDbGeo>(this, filer);
}

Hosk::ErrorStatus KalDbTestShape::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbGeo>(this, filer);
}

bool& KalTestEditorComponent::failSetUp()
{
    // Stays set until the caller clears it, and applies to every component in the process.
    static bool fail = false;
    return fail;
}

// Null when the edited entity is not a test shape, so each caller checks the result before using
// it.
KalDbTestShape* KalTestEditorComponent::shape() const
{
    return KalDbTestShape::cast(parentEditorEntity());
}

Hosk::ErrorStatus KalTestEditorComponent::setInplaceEditingData()
{
    KalDbTestShape* entity = shape();
    if (entity == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    // Must be read before the shape is redirected below, or the way back for save, discard and
    // erase would be lost.
    m_oldShapeId = entity->shapeId();
    if (const Hosk::ErrorStatus status =
            KalInplaceEditorUtils::createNewInplaceEditProfileDefFromOldProfileDef(m_oldShapeId, m_newShapeId);
        status != Hosk::eOk) {
        return status;
    }
    entity->setShapeId(m_newShapeId);
    // Fails at this point on purpose: the copy exists and the shape already uses it, so the caller
    // has something to undo.
    if (failSetUp()) {
        return Hosk::eGeometryFailed;
    }
    ZyDbObjectPointer<KalDbProfileDef> definition(m_newShapeId, ZyDb::kForRead);
    if (definition.openStatus() != Hosk::eOk) {
        return definition.openStatus();
    }
    ZyDbObjectId editEntity;
    // Passing the shape's coordinate system lays the edit profile over the shape: with a
    // translation of 100 along x its location has x = 100.
    const Hosk::ErrorStatus status = KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(
        definition->profile(), entity->database(), entity->ecs(), editEntity);
    // Handed to the base before the status is returned, also when the conversion failed.
    setInplaceEditEntityId(editEntity);
    return status;
}

// Writes into the copy only, so the user's definition keeps its old profile until the final save.
Hosk::ErrorStatus KalTestEditorComponent::saveInplaceEditingDataDuringEditing()
{
    ZyDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForRead);
    ZyDbObjectPointer<KalDbProfileDef> definition(m_newShapeId, ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk || definition.openStatus() != Hosk::eOk) {
        return Hosk::eNotApplicable;
    }
    definition->setProfile(*editEntity->baseProfilePtr());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalTestEditorComponent::saveFinalInplaceEditingData(KalInplaceEditingParams* /*params*/)
{
    KalDbTestShape* entity = shape();
    ZyDbObjectPointer<KalDbProfileDef> edited(m_newShapeId, ZyDb::kForRead);
    ZyDbObjectPointer<KalDbProfileDef> target(m_oldShapeId, ZyDb::kForWrite);
    // All three are checked before the first write, so a failure here changes neither the
    // definition nor the shape.
    if (entity == nullptr || edited.openStatus() != Hosk::eOk || target.openStatus() != Hosk::eOk) {
        return Hosk::eNotApplicable;
    }
    // The old definition receives the new profile and keeps its id, so whatever else refers to it
    // still does. The shape then leaves the copy.
    target->setProfile(edited->profile());
    entity->setShapeId(m_oldShapeId);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalTestEditorComponent::discardInplaceEditingData()
{
    KalDbTestShape* entity = shape();
    if (entity == nullptr) {
        return Hosk::eNotApplicable;
    }
    // Restoring the id is enough, because editing never wrote to the old definition.
    entity->setShapeId(m_oldShapeId);
    return Hosk::eOk;
}

void KalTestEditorComponent::handleInplaceEditEntityErase()
{
    KalInplaceEditorComponent::handleInplaceEditEntityErase();
    if (KalDbTestShape* entity = shape(); entity != nullptr) {
        entity->setShapeId(m_oldShapeId);
    }
}

void KalTestEditorComponent::getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const
{
    // Neither save nor discard erases the copy; it is only reported here. The old id must not be
    // listed, since that definition outlives the edit.
    ids.push_back(m_newShapeId);
}

Hosk::ErrorStatus KalTestEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::copyFrom(source);
    if (const KalTestEditorComponent* component = cast(source); status == Hosk::eOk && component != nullptr) {
        m_oldShapeId = component->m_oldShapeId;
        m_newShapeId = component->m_newShapeId;
    }
    return status;
}

Hosk::ErrorStatus KalTestEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalInplaceEditorComponent>(this, filer, [&] {
        // Old id first, then new, and pmfInFields must read in the same order. Both have the same
        // type, so a swap would go unnoticed until a save wrote in the wrong direction.
        filer->writeHardPointerId(m_oldShapeId);
        filer->writeHardPointerId(m_newShapeId);
    });
}

Hosk::ErrorStatus KalTestEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalInplaceEditorComponent>(this, filer, [&](std::int16_t /*version*/) {
        filer->readHardPointerId(&m_oldShapeId);
        filer->readHardPointerId(&m_newShapeId);
    });
}

Hosk::ErrorStatus KalImpTestEditor::setInplaceEditingData()
{
    if (entity() == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Declared with the base type, as appendInplaceEditorComponent() takes the pointer by
    // reference.
    std::unique_ptr<KalInplaceEditorComponent> component = std::make_unique<KalTestEditorComponent>();
    return appendInplaceEditorComponent(component);
}

bool KalImpTestEditor::invalidSpecialCommandNotAllowedDuringInPlaceEditing(const KalRmCString& commandName,
                                                                           CommandStatus& status) const
{
    // The whole name is compared, and status is written only for a refusal; for MOVE the result is
    // false and status stays untouched.
    if (commandName == L"ROTATE") {
        status = kCommandRefused;
        return true;
    }
    return false;
}

KalDbTestEditor::KalDbTestEditor() : KalDbInplaceEditor(true)
{
    setImp(std::make_unique<KalImpTestEditor>());
}
