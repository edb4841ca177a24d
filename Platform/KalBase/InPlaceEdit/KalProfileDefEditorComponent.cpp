#include "InPlaceEdit/KalProfileDefEditorComponent.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalImpProfileDefEditor.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "InPlaceEdit/KalProfileDefEditorParams.h"

#include "Objects/KalDbEntity.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGePmfIO.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;

std::unique_ptr<KalGeProfile> copyOf(const KalGeProfile* profile)
{
    return profile != nullptr ? std::make_unique<KalGeProfile>(*profile) : nullptr;
}

// Puts the shape and the insertion point of one definition into another.
Hosk::ErrorStatus copyShape(ZyDbObjectId fromId, ZyDbObjectId toId)
{
    KalGeProfile shape;
    ZyGePoint2d insertion;
    {
        const ZyDbObjectPointer<KalDbProfileDef> from(fromId, ZyDb::kForRead);
        if (from.openStatus() != Hosk::eOk) {
            return from.openStatus();
        }
        shape = from->profile();
        insertion = from->insertionPoint();
    }
    ZyDbObjectPointer<KalDbProfileDef> to(toId, ZyDb::kForWrite);
    if (to.openStatus() != Hosk::eOk) {
        return to.openStatus();
    }
    to->setProfile(shape);
    to->setInsertionPoint(insertion);
    return Hosk::eOk;
}

// The least and greatest corners of the profile's box; false for a profile without rings.
bool boxOf(const KalGeProfile& profile, ZyGePoint2d& minimum, ZyGePoint2d& maximum)
{
    if (profile.count() == 0) {
        return false;
    }
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    profile.extent(upperLeft, lowerRight);
    minimum.set(upperLeft.x, lowerRight.y);
    maximum.set(lowerRight.x, upperLeft.y);
    return true;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalProfileDefEditorComponent, KalInplaceEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalProfileDefEditorComponent::KalProfileDefEditorComponent(const KalProfileDefEditorComponent& other)
    : KalInplaceEditorComponent(other), m_oldProfileId(other.m_oldProfileId), m_newProfileId(other.m_newProfileId),
      m_saveAsNewProfileId(other.m_saveAsNewProfileId), m_savedProfileId(other.m_savedProfileId),
      m_translateByInsertionPoint(other.m_translateByInsertionPoint),
      m_usesProfileInsertionPoint(other.m_usesProfileInsertionPoint), m_profile(copyOf(other.m_profile.get())),
      m_profileEcs(other.m_profileEcs), m_scaled(other.m_scaled)
{
    if (m_profile != nullptr) {
        m_profile->setParent(this);
    }
}

KalProfileDefEditorComponent::KalProfileDefEditorComponent() = default;

KalProfileDefEditorComponent::~KalProfileDefEditorComponent() = default;

void KalProfileDefEditorComponent::setOldProfileId(ZyDbObjectId id)
{
    setField(m_oldProfileId, id, desc(), kOldProfileParam);
}

void KalProfileDefEditorComponent::setNewProfileId(ZyDbObjectId id)
{
    setField(m_newProfileId, id, desc(), kNewProfileParam);
}

void KalProfileDefEditorComponent::setSaveAsNewProfileId(ZyDbObjectId id)
{
    setField(m_saveAsNewProfileId, id, desc(), kSaveAsNewProfileParam);
}

void KalProfileDefEditorComponent::setTranslateByInsertionPoint(bool translate)
{
    setField(m_translateByInsertionPoint, translate, desc(), kTranslateByInsertionPointParam);
}

void KalProfileDefEditorComponent::setUsesProfileInsertionPoint(bool uses)
{
    setField(m_usesProfileInsertionPoint, uses, desc(), kUsesProfileInsertionPointParam);
}

void KalProfileDefEditorComponent::setProfile(std::unique_ptr<KalGeProfile> profile)
{
    if (profile.get() == m_profile.get()) {
        static_cast<void>(profile.release());
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kProfileParam, desc());
    m_profile = std::move(profile);
    if (m_profile != nullptr) {
        m_profile->setParent(this);
    }
}

void KalProfileDefEditorComponent::setIsScaled(bool scaled)
{
    setField(m_scaled, scaled, desc(), kScaledParam);
}

void KalProfileDefEditorComponent::setProfileEcs(const ZyGeMatrix3d& ecs)
{
    setField(m_profileEcs, ecs, desc(), kProfileEcsParam);
}

ZyGePoint3d KalProfileDefEditorComponent::parentEditorPlacementLocation() const
{
    const KalImpProfileDefEditor* editor = KalImpProfileDefEditor::cast(parentEditor());
    return editor != nullptr ? editor->placementLocation() : ZyGePoint3d::kOrigin;
}

bool KalProfileDefEditorComponent::getLocationDistance(double& distance) const
{
    if (m_profile == nullptr) {
        return false;
    }
    ZyGePoint3d origin = ZyGePoint3d::kOrigin;
    distance = parentEditorPlacementLocation().distanceTo(origin.transformBy(m_profileEcs));
    return true;
}

Hosk::ErrorStatus KalProfileDefEditorComponent::showProfile()
{
    if (m_profile == nullptr) {
        return Hosk::eOk;
    }
    if (inplaceEditEntityId().isNull()) {
        const KalDbEntity* edited = parentEditorEntity();
        if (edited == nullptr) {
            return Hosk::eNotOpenForWrite;
        }
        ZyDbObjectId editEntityId;
        if (const Hosk::ErrorStatus status = KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(
                *m_profile, edited->database(), m_profileEcs, editEntityId);
            status != Hosk::eOk) {
            return status;
        }
        setInplaceEditEntityId(editEntityId);
        ZyDbObjectPointer<KalDbEditInPlaceProfile> editEntity(editEntityId, ZyDb::kForWrite);
        if (editEntity.openStatus() != Hosk::eOk) {
            return editEntity.openStatus();
        }
        editEntity->setUsesInsertionPoint(m_usesProfileInsertionPoint);
        editEntity->setEditingConstraint(kEditingConstraint);
        editEntity->setEditingContext(kEditingContext);
        static_cast<void>(editEntity->close());
        // An edited entity on no layer of its own leaves the edit profile on the current one.
        static_cast<void>(setLayerOnInplaceEditEntity());
        return Hosk::eOk;
    }
    ZyDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    if (const Hosk::ErrorStatus status = editEntity->setEcs(m_profileEcs); status != Hosk::eOk) {
        return status;
    }
    editEntity->setBaseProfile(*m_profile);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalProfileDefEditorComponent::startInplaceEditing()
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::startInplaceEditing();
    return status != Hosk::eOk ? status : showProfile();
}

Hosk::ErrorStatus KalProfileDefEditorComponent::updateInplaceEditEntity()
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::updateInplaceEditEntity();
    return status != Hosk::eOk ? status : showProfile();
}

Hosk::ErrorStatus KalProfileDefEditorComponent::saveInplaceEditingDataDuringEditing()
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveInplaceEditingDataDuringEditing();
    return status != Hosk::eOk ? status : updateEditingChanges();
}

Hosk::ErrorStatus KalProfileDefEditorComponent::calculateNewProfileExtents(ZyGePoint2d& oldMinimum,
                                                                           ZyGePoint2d& oldMaximum,
                                                                           ZyGePoint2d& newMinimum,
                                                                           ZyGePoint2d& newMaximum) const
{
    const ZyDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForRead);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    if (m_profile == nullptr || !boxOf(*m_profile, oldMinimum, oldMaximum) ||
        !boxOf(*editEntity->baseProfilePtr(), newMinimum, newMaximum)) {
        return Hosk::eInvalidInput;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalProfileDefEditorComponent::updateEditingChanges()
{
    std::unique_ptr<KalGeProfile> shown;
    {
        const ZyDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForRead);
        if (editEntity.openStatus() != Hosk::eOk) {
            return editEntity.openStatus();
        }
        shown = copyOf(editEntity->baseProfilePtr());
    }
    ZyDbObjectPointer<KalDbProfileDef> definition(m_newProfileId, ZyDb::kForWrite);
    if (definition.openStatus() != Hosk::eOk) {
        return definition.openStatus();
    }
    KalGeProfile shape(*shown);
    if (m_translateByInsertionPoint) {
        const ZyGePoint2d insertion = definition->insertionPoint();
        shape.translateBy(ZyGeVector2d(insertion.x, insertion.y));
    }
    definition->setProfile(shape);
    static_cast<void>(definition->close());
    setProfile(std::move(shown));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalProfileDefEditorComponent::saveFinalInplaceEditingData(KalInplaceEditingParams* params)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveFinalInplaceEditingData(params);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyDbObjectId target = m_saveAsNewProfileId;
    if (const KalProfileDefEditorParams* request = KalProfileDefEditorParams::cast(params);
        target.isNull() && request != nullptr) {
        target = request->targetOf(m_oldProfileId);
    }
    if (target.isNull()) {
        target = m_oldProfileId;
    }
    if (target.isNull() || target == m_newProfileId) {
        return Hosk::eOk;
    }
    if (const Hosk::ErrorStatus copied = copyShape(m_newProfileId, target); copied != Hosk::eOk) {
        return copied;
    }
    setField(m_savedProfileId, target, desc(), kSavedProfileParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalProfileDefEditorComponent::saveAsNewDuringEditing(KalInplaceEditingParams* params)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveAsNewDuringEditing(params);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalProfileDefEditorParams* request = KalProfileDefEditorParams::cast(params);
    ZyDbObjectId target = request != nullptr ? request->targetOf(m_oldProfileId) : ZyDbObjectId::kNull;
    if (target.isNull()) {
        if (const Hosk::ErrorStatus made =
                KalInplaceEditorUtils::createNewProfileDefFromOldProfileDef(m_oldProfileId, target);
            made != Hosk::eOk) {
            return made;
        }
    }
    if (const Hosk::ErrorStatus copied = copyShape(m_newProfileId, target); copied != Hosk::eOk) {
        return copied;
    }
    setSaveAsNewProfileId(target);
    return Hosk::eOk;
}

void KalProfileDefEditorComponent::getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const
{
    KalInplaceEditorComponent::getTemporaryStyleIds(ids);
    if (!m_newProfileId.isNull()) {
        ids.push_back(m_newProfileId);
    }
}

void KalProfileDefEditorComponent::dictionaryEntryInInplaceEditMode(ZyDbObjectId& id, bool& several) const
{
    KalInplaceEditorComponent::dictionaryEntryInInplaceEditMode(id, several);
    id = m_oldProfileId;
}

const ZyRxClass* KalProfileDefEditorComponent::dictionaryEntryClass() const
{
    return KalDbProfileDef::desc();
}

Hosk::ErrorStatus KalProfileDefEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::copyFrom(source);
    const KalProfileDefEditorComponent* other = cast(source);
    if (status != Hosk::eOk || other == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_oldProfileId = other->m_oldProfileId;
    m_newProfileId = other->m_newProfileId;
    m_saveAsNewProfileId = other->m_saveAsNewProfileId;
    m_savedProfileId = other->m_savedProfileId;
    m_translateByInsertionPoint = other->m_translateByInsertionPoint;
    m_usesProfileInsertionPoint = other->m_usesProfileInsertionPoint;
    m_profile = copyOf(other->m_profile.get());
    if (m_profile != nullptr) {
        m_profile->setParent(this);
    }
    m_profileEcs = other->m_profileEcs;
    m_scaled = other->m_scaled;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalProfileDefEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalInplaceEditorComponent>(this, filer, [&] {
        filer->writeSoftPointerId(m_oldProfileId);
        filer->writeSoftPointerId(m_newProfileId);
        filer->writeSoftPointerId(m_saveAsNewProfileId);
        filer->writeSoftPointerId(m_savedProfileId);
        filer->writeBoolean(m_translateByInsertionPoint);
        filer->writeBoolean(m_usesProfileInsertionPoint);
        static_cast<void>(ZyGePmfIO::outFields(filer, m_profileEcs));
        filer->writeBoolean(m_scaled);
        filer->writeBoolean(m_profile != nullptr);
        return m_profile != nullptr ? m_profile->pmfOutFields(filer) : filer->filerStatus();
    });
}

Hosk::ErrorStatus KalProfileDefEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalInplaceEditorComponent>(this, filer, [&](std::int16_t /*version*/) {
        filer->readSoftPointerId(&m_oldProfileId);
        filer->readSoftPointerId(&m_newProfileId);
        filer->readSoftPointerId(&m_saveAsNewProfileId);
        filer->readSoftPointerId(&m_savedProfileId);
        filer->readBoolean(&m_translateByInsertionPoint);
        filer->readBoolean(&m_usesProfileInsertionPoint);
        static_cast<void>(ZyGePmfIO::inFields(filer, m_profileEcs));
        filer->readBoolean(&m_scaled);
        bool present = false;
        filer->readBoolean(&present);
        m_profile.reset();
        if (!present) {
            return filer->filerStatus();
        }
        m_profile = std::make_unique<KalGeProfile>();
        m_profile->setParent(this);
        return m_profile->pmfInFields(filer);
    });
}
