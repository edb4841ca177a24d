/*
 * Keeps one wall's record of an interfering entity by forwarding almost everything to a single
 * owned entity data object, which may be absent. That object comes into being when an entity is
 * set, when a record that has one is copied, or when a drawing is read. Without it, queries and
 * updates answer a null id, false or eMissingData, and the flag setters do nothing. The
 * shrink-wrap effect is the only state held here directly, so it can be set and filed without an
 * entity. Changes inside the entity data come back through parameterChanged, which turns them into
 * a change of this record.
 */
#include "KalWallCustomGeometry/KalWallInterference.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalParamInfo.h"
#include "Relations/KalInterferenceEntityData.h"

#include "Moldex/Body.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
// From this version the entity is stored as owned notification data, before as a bare soft pointer.
constexpr std::int16_t kEntityDataVersion = 50;

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallInterference, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalWallInterference::KalWallInterference() = default;

// The entity data is owned through a unique_ptr, so the copy gets its own object with itself as
// parent. A constructor cannot return the status of that copy; copyFrom does return it.
KalWallInterference::KalWallInterference(const KalWallInterference& other)
    : KalImpObj(other), m_shrinkWrapEffect(other.m_shrinkWrapEffect)
{
    if (other.m_entityData != nullptr) {
        makeEntityData();
        static_cast<void>(m_entityData->copyFrom(other.m_entityData.get()));
    }
}

KalWallInterference::~KalWallInterference() = default;

// Safe to call repeatedly: existing data is returned untouched, and the parent is set just once,
// on creation.
KalInterferenceEntityData& KalWallInterference::makeEntityData()
{
    if (m_entityData == nullptr) {
        m_entityData = std::make_unique<KalInterferenceEntityData>();
        m_entityData->setParent(this);
    }
    return *m_entityData;
}

ZyDbObjectId KalWallInterference::entityId() const
{
    return m_entityData != nullptr ? m_entityData->reference().objectId() : ZyDbObjectId();
}

// Without entity data the caller's path is left as it was, not emptied.
Hosk::ErrorStatus KalWallInterference::entityBlockRefPath(std::vector<ZyDbObjectId>& path) const
{
    if (m_entityData == nullptr) {
        return Hosk::eMissingData;
    }
    path = m_entityData->reference().reference().path;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallInterference::setEntityId(ZyDbObjectId entityId, const std::vector<ZyDbObjectId>& blockRefPath,
                                                   ZyDbDatabase* drawing)
{
    // Checked before makeEntityData, so a refused null id neither creates entity data nor disturbs
    // an existing reference.
    if (entityId.isNull()) {
        return Hosk::eNullObjectId;
    }
    KalInterferenceEntityData& data = makeEntityData();
    data.setReference(KalObjectId{entityId, blockRefPath}, drawing);
    // The body is taken from the reference set just above, so the order matters. When this fails,
    // the new reference stays in place.
    return data.updateBody();
}

Hosk::ErrorStatus KalWallInterference::setShrinkWrapEffect(std::int32_t effect)
{
    // Tested while still a plain integer, before the cast to the enum: 0, 1 and 2 pass, -1 and 3
    // are refused.
    if (effect < kShrinkWrapNone || effect > kShrinkWrapSubtractive) {
        return Hosk::eInvalidInput;
    }
    setField(m_shrinkWrapEffect, static_cast<ShrinkWrapEffect>(effect), desc(), kShrinkWrapEffectParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallInterference::body(Moldex::Body& body) const
{
    if (m_entityData == nullptr) {
        return Hosk::eMissingData;
    }
    body = m_entityData->body();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallInterference::updateBody()
{
    return m_entityData != nullptr ? m_entityData->updateBody() : Hosk::eMissingData;
}

bool KalWallInterference::isFromBlockReference() const
{
    return m_entityData != nullptr && m_entityData->isFromBlockReference();
}

void KalWallInterference::setFromBlockReference(bool set)
{
    if (m_entityData != nullptr) {
        m_entityData->setFromBlockReference(set);
    }
}

bool KalWallInterference::isBlockReferenceBroken() const
{
    return m_entityData != nullptr && m_entityData->isBlockReferenceBroken();
}

void KalWallInterference::setBlockReferenceBroken(bool set)
{
    if (m_entityData != nullptr) {
        m_entityData->setBlockReferenceBroken(set);
    }
}

bool KalWallInterference::usesGeometryVersionComparison() const
{
    return m_entityData != nullptr && m_entityData->usesGeometryVersionComparison();
}

void KalWallInterference::setUsesGeometryVersionComparison(bool use)
{
    if (m_entityData == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    m_entityData->setUsesGeometryVersionComparison(use);
}

Hosk::ErrorStatus KalWallInterference::copyFrom(const ZyRxObject* source)
{
    static_cast<void>(KalImpObj::copyFrom(source));
    const KalWallInterference* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Must come before the reset below, which on a self-copy would destroy the very data to be
    // copied.
    if (other == this) {
        return Hosk::eOk;
    }
    m_shrinkWrapEffect = other->m_shrinkWrapEffect;
    // Dropped first, so that a source without entity data leaves this record without any too.
    m_entityData.reset();
    if (other->m_entityData != nullptr) {
        const Hosk::ErrorStatus status = makeEntityData().copyFrom(other->m_entityData.get());
        if (status != Hosk::eOk) {
            return status;
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallInterference::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        // Written also without entity data, as a null object.
        const Hosk::ErrorStatus status = Kal::writeObject(filer, m_entityData.get());
        // The reader expects the object first and the effect second. The effect is written even
        // when the object fails, and the object's status is what the caller gets.
        filer->writeUInt16(static_cast<std::uint16_t>(m_shrinkWrapEffect));
        return status;
    });
}

Hosk::ErrorStatus KalWallInterference::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t version) {
        Hosk::ErrorStatus status = Hosk::eOk;
        // Version 50 reads the owned object; version 49 reads a bare pointer.
        if (version >= kEntityDataVersion) {
            status = Kal::readObjectAs(filer, m_entityData, KalOwner(this));
        } else {
            ZyDbObjectId entity;
            filer->readSoftPointerId(&entity);
            m_entityData.reset();
            // An old record has no block path, so the path is empty. Entity data is made even for
            // a null pointer, and updateBody is not called here.
            makeEntityData().setReference(KalObjectId{entity, {}});
        }
        std::uint16_t effect = kShrinkWrapAdditive;
        filer->readUInt16(&effect);
        m_shrinkWrapEffect = static_cast<ShrinkWrapEffect>(effect);
        return status;
    });
}

// Absent entity data is an error here, whereas verifyReferences accepts the same state with eOk.
Hosk::ErrorStatus KalWallInterference::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalImpObj::audit(info));
    return m_entityData != nullptr ? m_entityData->audit(info) : Hosk::eMissingData;
}

void KalWallInterference::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpObj::getReferencedObjects(references);
    if (m_entityData != nullptr) {
        m_entityData->getReferencedObjects(references);
    }
}

void KalWallInterference::enhancedReferenceMessage(int kind, ZyDbObjectId id)
{
    KalImpObj::enhancedReferenceMessage(kind, id);
    if (m_entityData != nullptr) {
        m_entityData->enhancedReferenceMessage(kind, id);
    }
}

Hosk::ErrorStatus KalWallInterference::verifyReferences(bool fixErrors)
{
    static_cast<void>(KalImpObj::verifyReferences(fixErrors));
    return m_entityData != nullptr ? m_entityData->verifyReferences(fixErrors) : Hosk::eOk;
}

void KalWallInterference::parameterChanged(KalParamContainer& records)
{
    // Only the newest record is examined. One from the entity data is followed by a record of this
    // class with parameter 0; one from setShrinkWrapEffect carries this class and parameter 1, and
    // goes to the base class.
    const KalParamInfo* last = records.last();
    if (last != nullptr && (last->comesFrom(KalDbObjectIdNotificationData::desc()) ||
                            last->comesFrom(KalInterferenceEntityData::desc()))) {
        records.append(0, desc(), KalParam::kAllFlags, this);
        return;
    }
    KalImpObj::parameterChanged(records);
}
