#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include "InPlaceEdit/KalImpInplaceEditor.h"

#include "Dictionaries/KalDict.h"
#include "Objects/KalDbEntity.h"
#include "Objects/KalFiling.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;

} // namespace

KAL_DEFINE_MEMBERS(
    KalInplaceEditorComponent, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

void KalInplaceEditorComponent::setInplaceEditEntityId(ZyDbObjectId id)
{
    if (setField(m_editEntityId, id, desc(), kEditEntityParam)) {
        recordParentReferencesModified();
    }
}

void KalInplaceEditorComponent::setIsActiveComponent(bool active)
{
    setField(m_active, active, desc(), kActiveParam);
}

void KalInplaceEditorComponent::setConsiderAfterErasingInPlaceEditEntity(bool consider)
{
    setField(m_considerAfterErase, consider, desc(), kConsiderAfterEraseParam);
}

KalImpInplaceEditor* KalInplaceEditorComponent::parentEditor() const
{
    for (KalImpObj* parent = impParent(); parent != nullptr; parent = parent->impParent()) {
        if (KalImpInplaceEditor* editor = KalImpInplaceEditor::cast(parent); editor != nullptr) {
            return editor;
        }
    }
    return nullptr;
}

KalDbEntity* KalInplaceEditorComponent::parentEditorEntity() const
{
    const KalImpInplaceEditor* editor = parentEditor();
    return editor != nullptr ? editor->entity() : nullptr;
}

ZyGeMatrix3d KalInplaceEditorComponent::parentEditorOldEntityEcs() const
{
    const KalImpInplaceEditor* editor = parentEditor();
    return editor != nullptr ? editor->oldEntityEcs() : ZyGeMatrix3d();
}

Hosk::ErrorStatus KalInplaceEditorComponent::setLayerOnInplaceEditEntity()
{
    if (m_editEntityId.isNull()) {
        return Hosk::eNullObjectId;
    }
    const KalDbEntity* edited = parentEditorEntity();
    if (edited == nullptr) {
        return Hosk::eNotOpenForWrite;
    }
    ZyDbObjectPointer<ZyDbEntity> editEntity(m_editEntityId, ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    return editEntity->setLayer(edited->layerId());
}

Hosk::ErrorStatus KalInplaceEditorComponent::startInplaceEditing()
{
    return setInplaceEditingData();
}

Hosk::ErrorStatus KalInplaceEditorComponent::discardInplaceEditingChanges()
{
    return discardInplaceEditingData();
}

Hosk::ErrorStatus KalInplaceEditorComponent::updateInplaceEditEntity()
{
    return updateInplaceEditEntityData();
}

Hosk::ErrorStatus KalInplaceEditorComponent::saveFinalInplaceEditingChanges(KalInplaceEditingParams* params)
{
    return m_active ? saveFinalInplaceEditingData(params) : Hosk::eOk;
}

Hosk::ErrorStatus KalInplaceEditorComponent::saveAsNewDuringEditing(KalInplaceEditingParams* /*params*/)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalInplaceEditorComponent::saveInplaceEditingDataDuringEditing()
{
    return Hosk::eOk;
}

void KalInplaceEditorComponent::handleInplaceEditEntityErase()
{
    setIsActiveComponent(false);
}

void KalInplaceEditorComponent::getTemporaryStyleIds(std::vector<ZyDbObjectId>& /*ids*/) const {}

void KalInplaceEditorComponent::drawAdditionalGraphics(KalStreamHosk* /*stream*/,
                                                       const KalDispRepTData* /*drawData*/) const
{
}

Hosk::ErrorStatus KalInplaceEditorComponent::setInplaceEditingData()
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalInplaceEditorComponent::discardInplaceEditingData()
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalInplaceEditorComponent::updateInplaceEditEntityData()
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalInplaceEditorComponent::saveFinalInplaceEditingData(KalInplaceEditingParams* /*params*/)
{
    return Hosk::eOk;
}

void KalInplaceEditorComponent::dictionaryEntryInInplaceEditMode(ZyDbObjectId& /*id*/, bool& several) const
{
    several = false;
}

std::unique_ptr<KalDict> KalInplaceEditorComponent::dictionaryForDictionaryEntryInInplaceEditMode() const
{
    return nullptr;
}

const ZyRxClass* KalInplaceEditorComponent::dictionaryEntryClass() const
{
    return nullptr;
}

Hosk::ErrorStatus KalInplaceEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalInplaceEditorComponent* component = cast(source);
    if (status != Hosk::eOk || component == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_editEntityId = component->m_editEntityId;
    m_active = component->m_active;
    m_considerAfterErase = component->m_considerAfterErase;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalInplaceEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeSoftPointerId(m_editEntityId);
        filer->writeBoolean(m_active);
        filer->writeBoolean(m_considerAfterErase);
    });
}

Hosk::ErrorStatus KalInplaceEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t /*version*/) {
        filer->readSoftPointerId(&m_editEntityId);
        filer->readBoolean(&m_active);
        filer->readBoolean(&m_considerAfterErase);
    });
}

void KalInplaceEditorComponent::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpObj::getReferencedObjects(references);
    references.add(m_editEntityId, KalRelation::kPlain);
}
