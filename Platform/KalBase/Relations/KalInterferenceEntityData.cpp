/*
 * Follows one entity through block references and keeps a copy of its body in the coordinates of
 * the drawing. Setting a reference reports it to the relation graph, whose messages come back
 * through enhancedReferenceMessage and referenceChanged and end in updateBody. That either takes
 * the body again or, once the target is gone, drops the reference and leaves the stored body. The
 * owner is raised to write access only at the point where something is about to change.
 */
#include "Relations/KalInterferenceEntityData.h"

#include "Objects/KalDbEntity.h"
#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Relations/KalObjReferenceMap.h"

#include "Moldex/HostConversions.h"
#include "ZyDb3dSolid.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

#include <vector>

namespace {

constexpr auto kDataSpec = ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                               .withConstructor()
                               .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

// The transform of a path of block references, outermost first, each without its block's origin.
ZyGeMatrix3d pathTransform(const std::vector<ZyDbObjectId>& path)
{
    // Starts as the identity, so an empty path leaves a body where it is. For a path {A, B} the
    // result is A's step times B's step, which moves a point by the inner reference B first and
    // then by the outer reference A.
    ZyGeMatrix3d transform;
    for (const ZyDbObjectId id : path) {
        ZyDbObjectPointer<ZyDbBlockReference> reference(id, ZyDb::kForRead);
        if (!reference) {
            continue;
        }
        ZyGeMatrix3d step = reference->blockTransform();
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(reference->blockTableRecord(), ZyDb::kForRead);
        if (block) {
            // Multiplied on the right, so the block's origin is taken off before the block
            // reference places the content.
            step *= ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - block->origin());
        }
        transform *= step;
    }
    return transform;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbObjectIdNotificationData, KalImpObj, kDataSpec);
KAL_DEFINE_MEMBERS(KalInterferenceEntityData, KalDbObjectIdNotificationData, kDataSpec);

void KalDbObjectIdNotificationData::setReference(const KalObjectId& reference)
{
    setReference(reference, database());
}

void KalDbObjectIdNotificationData::setReference(const KalObjectId& reference, ZyDbDatabase* drawing)
{
    assertParentWriteEnabled();
    m_reference.set(reference, drawing != nullptr ? drawing : database());
    // Comes after the new reference is stored, so that whoever asks for the references because of
    // this call gets the new one.
    recordParentReferencesModified();
}

void KalDbObjectIdNotificationData::getReferencedObjects(KalObjReferenceMap& references) const
{
    // The map drops a null reference, so data without a target reports nothing.
    references.add(m_reference);
}

// The id is not passed on, so a derived class learns that something on the way to the target
// changed, but not whether it was the object or a block reference.
void KalDbObjectIdNotificationData::enhancedReferenceMessage(int kind, ZyDbObjectId)
{
    referenceChanged(kind);
}

void KalDbObjectIdNotificationData::referenceChanged(int) {}

Hosk::ErrorStatus KalDbObjectIdNotificationData::copyFrom(const ZyRxObject* source)
{
    const KalDbObjectIdNotificationData* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_reference = other->m_reference;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalDbObjectIdNotificationData::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] { return m_reference.pmfOutFields(filer); });
}

Hosk::ErrorStatus KalDbObjectIdNotificationData::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) { return m_reference.pmfInFields(filer); });
}

void KalInterferenceEntityData::referenceChanged(int kind)
{
    // An erase acts through the status and not through its kind: kGone covers both an erased
    // target and an erased block reference on the path. An unerase reaches this as kModified,
    // because deliverEnhanced sends kErased only for an erase.
    if (kind == KalEnhancedMessage::kModified || kind == KalEnhancedMessage::kReferenceReloaded ||
        reference().status() == KalDbObjectId::kGone) {
        // A message has no way to return a status. When the update fails, the body taken last
        // stays in place.
        static_cast<void>(updateBody());
    }
}

Hosk::ErrorStatus KalInterferenceEntityData::updateBody()
{
    if (reference().status() == KalDbObjectId::kGone) {
        // The last body stays: it is what the entity looked like when it went.
        if (!reference().isNull()) {
            // Messages reach the owner open for read; it upgrades itself for the change.
            const KalReadToWrite writable(dbParent());
            assertParentWriteEnabled();
            dropReference();
        }
        // A null reference reads as kGone too, so data that was never set, or whose reference was
        // dropped earlier, ends here without needing write access.
        return Hosk::eOk;
    }
    const KalObjectId target = reference().reference();
    ZyDbObjectPointer<ZyDbObject> opened(target.id, ZyDb::kForRead);
    const ZyDbObject* entity = opened.object();
    Moldex::Body body;
    // Stays 0 for a solid, which is how a body without a geometry version is stored.
    std::uint64_t version = 0;
    if (const auto* placed = KalDbEntity::cast(entity)) {
        version = placed->geometryVersion();
        if (m_compareGeometryVersions && version != 0 && version == m_geometryVersion && !m_body.isEmpty()) {
            return Hosk::eOk;
        }
        const Hosk::ErrorStatus status = placed->getWorldBody(body);
        if (status != Hosk::eOk) {
            return status;
        }
    } else if (const auto* solid = ZyDb3dSolid::cast(entity)) {
        body = solid->body();
    } else {
        return Hosk::eNotApplicable;
    }
    // The path's transform is applied to the local copy, so the entity's own body is not moved.
    body.transform(Moldex::toMoldex(pathTransform(target.path)));
    // The owner is upgraded only now that the new body is complete. The early returns above leave
    // the stored body and version as they were.
    const KalReadToWrite writable(dbParent());
    assertParentWriteEnabled();
    m_body = std::move(body);
    m_geometryVersion = version;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalInterferenceEntityData::copyFrom(const ZyRxObject* source)
{
    // The base class accepts a source that has a reference but no body, so the cast is made again
    // here for the derived type. A failure of the base copy is returned ahead of eInvalidInput.
    const Hosk::ErrorStatus status = KalDbObjectIdNotificationData::copyFrom(source);
    const KalInterferenceEntityData* other = cast(source);
    if (status != Hosk::eOk || other == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_body = other->m_body;
    m_geometryVersion = other->m_geometryVersion;
    m_fromBlockReference = other->m_fromBlockReference;
    m_blockReferenceBroken = other->m_blockReferenceBroken;
    m_compareGeometryVersions = other->m_compareGeometryVersions;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalInterferenceEntityData::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbObjectIdNotificationData>(this, filer, [&] {
        const std::vector<std::uint8_t> bytes = m_body.toBytes();
        // The byte count goes first because the reader must size its buffer before it can take the
        // bytes. The order of these fields is the stored format, and pmfInFields has to match it.
        filer->writeUInt32(static_cast<std::uint32_t>(bytes.size()));
        filer->writeBytes(bytes.data(), bytes.size());
        filer->writeUInt64(m_geometryVersion);
        filer->writeBool(m_fromBlockReference);
        filer->writeBool(m_blockReferenceBroken);
        filer->writeBool(m_compareGeometryVersions);
    });
}

Hosk::ErrorStatus KalInterferenceEntityData::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbObjectIdNotificationData>(this, filer, [&](std::int16_t) {
        std::uint32_t size = 0;
        filer->readCount(&size, 1);
        // Checked before the count is used, so a failed read does not decide the size of the
        // buffer.
        if (filer->filerStatus() != Hosk::eOk) {
            return filer->filerStatus();
        }
        std::vector<std::uint8_t> bytes(size);
        filer->readBytes(bytes.data(), bytes.size());
        filer->readUInt64(&m_geometryVersion);
        filer->readBool(&m_fromBlockReference);
        filer->readBool(&m_blockReferenceBroken);
        filer->readBool(&m_compareGeometryVersions);
        if (filer->filerStatus() != Hosk::eOk) {
            return filer->filerStatus();
        }
        // Bytes that make no body are reported through the filer, so the failure shows in the
        // status returned below and to whoever asks the filer afterwards.
        if (!m_body.fromBytes(bytes.data(), bytes.size())) {
            filer->setFilerStatus(Hosk::eBadExchangeItem);
        }
        return filer->filerStatus();
    });
}
