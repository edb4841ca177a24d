#include "Profiles/KalAttribute.h"

#include "Objects/KalFiling.h"
#include "Profiles/KalProfileClassIds.h"

namespace {

constexpr auto kAttributeSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

// A stored identifier takes at least its kind byte.
constexpr std::size_t kMinBytesPerPathEntry = 1;

} // namespace

KAL_DEFINE_MEMBERS(KalAttribute, KalImpObj, kAttributeSpec);
KAL_DEFINE_MEMBERS(KalAttributeKalId, KalAttribute, kAttributeSpec, KalProfileClassId::kAttributeKalId);
KAL_DEFINE_MEMBERS(KalAttributeKalObjectId, KalAttribute, kAttributeSpec);
KAL_DEFINE_MEMBERS(KalAttributeUInt32, KalAttribute, kAttributeSpec, KalProfileClassId::kAttributeUInt32);

bool KalAttribute::isEqualTo(const KalAttribute* other) const
{
    return other != nullptr && other->isA() == isA();
}

Hosk::ErrorStatus KalAttribute::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer);
}

Hosk::ErrorStatus KalAttribute::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer);
}

void KalAttributeKalId::setId(const KalAttributeObjectPath& id)
{
    assertParentWriteEnabled();
    m_id = id;
}

bool KalAttributeKalId::isEqualTo(const KalAttribute* other) const
{
    const auto* same = KalAttributeKalId::cast(other);
    return same != nullptr && same->isA() == isA() && same->m_id == m_id;
}

Hosk::ErrorStatus KalAttributeKalId::copyFrom(const ZyRxObject* source)
{
    const auto* attribute = KalAttributeKalId::cast(source);
    if (attribute == nullptr) {
        return Hosk::eWrongClass;
    }
    const Hosk::ErrorStatus status = KalAttribute::copyFrom(source);
    if (status == Hosk::eOk) {
        m_id = attribute->m_id;
    }
    return status;
}

Hosk::ErrorStatus KalAttributeKalId::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalAttribute>(this, filer, [&] {
        filer->writeSoftPointerId(m_id.objectId);
        filer->writeUInt32(static_cast<std::uint32_t>(m_id.referencePath.size()));
        for (const ZyDbObjectId& reference : m_id.referencePath) {
            filer->writeSoftPointerId(reference);
        }
    });
}

Hosk::ErrorStatus KalAttributeKalId::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalAttribute>(this, filer, [&](std::int16_t) {
        KalAttributeObjectPath id;
        filer->readSoftPointerId(&id.objectId);
        std::uint32_t pathCount = 0;
        filer->readCount(&pathCount, kMinBytesPerPathEntry);
        for (std::uint32_t index = 0; index < pathCount && filer->filerStatus() == Hosk::eOk; ++index) {
            ZyDbObjectId reference;
            filer->readSoftPointerId(&reference);
            id.referencePath.push_back(reference);
        }
        m_id = std::move(id);
    });
}

bool KalAttributeKalObjectId::isEqualTo(const KalAttribute* other) const
{
    const auto* same = KalAttributeKalObjectId::cast(other);
    return same != nullptr && same->isA() == isA() && same->m_id == m_id;
}

Hosk::ErrorStatus KalAttributeKalObjectId::copyFrom(const ZyRxObject* source)
{
    const auto* attribute = KalAttributeKalObjectId::cast(source);
    if (attribute == nullptr) {
        return Hosk::eWrongClass;
    }
    const Hosk::ErrorStatus status = KalAttribute::copyFrom(source);
    if (status == Hosk::eOk) {
        m_id = attribute->m_id;
    }
    return status;
}

bool KalAttributeUInt32::isEqualTo(const KalAttribute* other) const
{
    const auto* same = KalAttributeUInt32::cast(other);
    return same != nullptr && same->isA() == isA() && same->m_value == m_value;
}

Hosk::ErrorStatus KalAttributeUInt32::copyFrom(const ZyRxObject* source)
{
    const auto* attribute = KalAttributeUInt32::cast(source);
    if (attribute == nullptr) {
        return Hosk::eWrongClass;
    }
    const Hosk::ErrorStatus status = KalAttribute::copyFrom(source);
    if (status == Hosk::eOk) {
        m_value = attribute->m_value;
    }
    return status;
}

Hosk::ErrorStatus KalAttributeUInt32::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalAttribute>(this, filer, [&] { filer->writeUInt32(m_value); });
}

Hosk::ErrorStatus KalAttributeUInt32::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalAttribute>(this, filer, [&](std::int16_t) { filer->readUInt32(&m_value); });
}
