/*
 * Carries one kept body modifier through an edit: it is handed over first, its solid then becomes
 * a mass element in the drawing, and a save or a discard appends a record to the wall. The kept
 * record itself is not given to the wall; a restore appends a copy, so the component still holds
 * its own afterwards. Without a kept record or a wall, setup, save and discard do nothing and
 * report eOk. The solid goes out through the wall's placement at the start and comes back through
 * the inverse of its present one.
 */
#include "KalWallEditors/KalWallBodyModifierEditorComponent.h"

#include "KalWall/KalDbWall.h"
#include "KalWallEditors/KalKeptWallRecord.h"

#include "MassElements/KalDbMassElem.h"
#include "Objects/KalFiling.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallBodyModifierEditorComponent, KalInplaceEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// A unique_ptr member cannot be copied, so the kept record is duplicated explicitly, for this
// component and not for the other.
KalWallBodyModifierEditorComponent::KalWallBodyModifierEditorComponent(const KalWallBodyModifierEditorComponent& other)
    : KalInplaceEditorComponent(other), m_oldBody(KalKeptWallRecord::copyOf(other.m_oldBody.get(), this))
{
}

KalWallBodyModifierEditorComponent::~KalWallBodyModifierEditorComponent() = default;

void KalWallBodyModifierEditorComponent::setOldWallCustomGeometryBody(std::unique_ptr<KalWallCustomGeometryBody> body)
{
    KalKeptWallRecord::take(m_oldBody, std::move(body), *this, desc(), kOldBodyParam);
}

// Null when the parent editor's entity is not a wall; the callers test for it.
KalDbWall* KalWallBodyModifierEditorComponent::wall() const
{
    return KalDbWall::cast(parentEditorEntity());
}

Hosk::ErrorStatus KalWallBodyModifierEditorComponent::restoreOldBody(KalDbWall& edited) const
{
    // The copy is made without an owning component, since the wall is to take it. No kept record
    // means nothing to restore, which counts as success.
    std::unique_ptr<KalWallCustomGeometry> restored = KalKeptWallRecord::copyOf(m_oldBody.get(), nullptr);
    return restored != nullptr ? edited.addCustomGeometryComponent(restored) : Hosk::eOk;
}

Hosk::ErrorStatus KalWallBodyModifierEditorComponent::setInplaceEditingData()
{
    const KalDbWall* edited = wall();
    if (m_oldBody == nullptr || edited == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    std::unique_ptr<KalDbMassElem> element;
    // Not an error: the edit entity id is then not set, and a save that finds a null id puts the
    // kept modifier back.
    if (m_oldBody->getBodyAsMassElement(element) != Hosk::eOk || element == nullptr) {
        return Hosk::eOk;
    }
    ZyDbDatabase* database = edited->database();
    element->setDatabaseDefaults(database);
    // The solid stands in the wall's coordinates; the mass element shows it where the wall stood at the start.
    if (const Hosk::ErrorStatus status = element->transformBy(parentEditorOldEntityEcs()); status != Hosk::eOk) {
        return status;
    }
    // Ownership moves into the base-type pointer on the next line, so this plain pointer is what
    // remains for closing the element once it is in the drawing.
    KalDbMassElem* added = element.get();
    std::unique_ptr<ZyDbEntity> entity = std::move(element);
    ZyDbObjectId id;
    if (const Hosk::ErrorStatus status = Kal::addToCurrentSpace(entity, database, id); status != Hosk::eOk) {
        return status;
    }
    // Closed first, because the steps that follow reach the element through its id and an object
    // open for write cannot be opened a second time.
    static_cast<void>(added->close());
    setInplaceEditEntityId(id);
    // The element is already in the drawing here, so a layer that cannot be set does not fail the
    // setup.
    static_cast<void>(setLayerOnInplaceEditEntity());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallBodyModifierEditorComponent::saveFinalInplaceEditingData(KalInplaceEditingParams* /*params*/)
{
    KalDbWall* edited = wall();
    if (m_oldBody == nullptr || edited == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    const ZyDbObjectId editEntity = inplaceEditEntityId();
    if (editEntity.isNull()) {
        return restoreOldBody(*edited);
    }
    const ZyDbObjectPointer<KalDbMassElem> element(editEntity, ZyDb::kForRead);
    if (element.openStatus() != Hosk::eOk) {
        return restoreOldBody(*edited);
    }
    // A fresh record takes the shape. For an unrotated wall that went from x = 10 to x = 25 during
    // the edit, a solid at x = 2 in the wall is shown at 12; left alone, it is saved at 12 - 25 =
    // -13 and so keeps its place in the drawing.
    auto record = std::make_unique<KalWallCustomGeometryBody>();
    // Back into the wall's coordinates, as the wall stands now.
    if (const Hosk::ErrorStatus status = record->setBodyFromMassElement(*element, edited->getEcsInverse());
        status != Hosk::eOk) {
        return status;
    }
    // The mass element carries the shape but not these two values, so they come from the kept
    // record.
    record->setComponentId(m_oldBody->componentId());
    record->setOperationType(m_oldBody->operationType());
    std::unique_ptr<KalWallCustomGeometry> appended = std::move(record);
    return edited->addCustomGeometryComponent(appended);
}

Hosk::ErrorStatus KalWallBodyModifierEditorComponent::discardInplaceEditingData()
{
    KalDbWall* edited = wall();
    if (m_oldBody == nullptr || edited == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    return restoreOldBody(*edited);
}

void KalWallBodyModifierEditorComponent::handleInplaceEditEntityErase()
{
    // Just the flags change; the kept record stays in the component.
    assertParentWriteEnabled();
    setConsiderAfterErasingInPlaceEditEntity(false);
    setIsActiveComponent(false);
}

Hosk::ErrorStatus KalWallBodyModifierEditorComponent::copyFrom(const ZyRxObject* source)
{
    // The base part is copied before the kind of the source is tested. On either failure the kept
    // record stays as it was.
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::copyFrom(source);
    const KalWallBodyModifierEditorComponent* other = cast(source);
    if (status != Hosk::eOk || other == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    // The copy is complete before the old record is released, so copying a component onto itself
    // does not lose the record.
    m_oldBody = KalKeptWallRecord::copyOf(other->m_oldBody.get(), this);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallBodyModifierEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalInplaceEditorComponent>(
        this, filer, [&] { return KalKeptWallRecord::write(m_oldBody.get(), filer); });
}

Hosk::ErrorStatus KalWallBodyModifierEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    // Has to mirror pmfOutFields: the kept record is the one field this class adds, and the
    // version is not consulted.
    return Kal::readFields<KalInplaceEditorComponent>(
        this, filer, [&](std::int16_t /*version*/) { return KalKeptWallRecord::read(m_oldBody, *this, filer); });
}
