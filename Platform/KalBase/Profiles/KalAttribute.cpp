/*
 * Compares, copies and files the tags that outline segments carry. Two shared templates do the
 * class checks for equality and copying, and each concrete class passes them a lambda that reads
 * or assigns its single value. Filing goes through Kal::writeFields and Kal::readFields, whose
 * bodies must write and read the same items in the same order. KalAttributeKalObjectId has no such
 * body, so its path stays out of the stream.
 */
#include "Profiles/KalAttribute.h"

#include "Objects/KalFiling.h"
#include "Profiles/KalProfileClassIds.h"

namespace {

constexpr auto kAttributeSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

// A stored identifier takes at least its kind byte.
constexpr std::size_t kMinBytesPerPathEntry = 1;

// Equal when the other is of the same class and its value equal.
template <class T, class Value>
bool sameAttribute(const T& self, const KalAttribute* other, Value value)
{
    // The isA test after the cast demands exactly the same class, so an attribute of a class
    // derived from T is unequal even when the values match.
    const T* same = T::cast(other);
    return same != nullptr && same->isA() == self.isA() && value(*same) == value(self);
}

// The parent's copy, then the value, from an attribute of the same class only.
template <class T, class Assign>
Hosk::ErrorStatus copyAttribute(T& self, const ZyRxObject* source, Assign assign)
{
    // Tested before anything is copied, so a source of another class leaves the target as it was.
    const T* attribute = T::cast(source);
    if (attribute == nullptr) {
        return Hosk::eWrongClass;
    }
    // The qualified name calls the parent's version directly. A virtual call would land in T's own
    // override, which calls this template, and recurse without end.
    const Hosk::ErrorStatus status = self.KalAttribute::copyFrom(source);
    if (status == Hosk::eOk) {
        assign(*attribute);
    }
    return status;
}

} // namespace

KAL_DEFINE_MEMBERS(KalAttribute, KalImpObj, kAttributeSpec);
KAL_DEFINE_MEMBERS(KalAttributeKalId, KalAttribute, kAttributeSpec, KalProfileClassId::kAttributeKalId);
KAL_DEFINE_MEMBERS(KalAttributeKalObjectId, KalAttribute, kAttributeSpec);
KAL_DEFINE_MEMBERS(KalAttributeUInt32, KalAttribute, kAttributeSpec, KalProfileClassId::kAttributeUInt32);

// The base has no value to compare, so the class alone decides.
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
    // The reference path is compared in order: an object reached through A then B differs from the
    // same object reached through B then A.
    return sameAttribute(*this, other, [](const KalAttributeKalId& attribute) { return attribute.m_id; });
}

Hosk::ErrorStatus KalAttributeKalId::copyFrom(const ZyRxObject* source)
{
    return copyAttribute(*this, source, [this](const KalAttributeKalId& attribute) { m_id = attribute.m_id; });
}

Hosk::ErrorStatus KalAttributeKalId::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The object goes first, then the path length, then the references, as pmfInFields expects. A
    // path of two references gives four items; an empty path gives the object and a 0.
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
    // The path is built in a local, so the references go into an empty list and are not added to
    // those the attribute already holds.
    return Kal::readFields<KalAttribute>(this, filer, [&](std::int16_t) {
        KalAttributeObjectPath id;
        filer->readSoftPointerId(&id.objectId);
        std::uint32_t pathCount = 0;
        filer->readCount(&pathCount, kMinBytesPerPathEntry);
        // The count comes from the stream, so the filer's status is tested before each entry. With
        // a count of 1000 in data that ends early, the loop stops at the first failed read.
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
    return sameAttribute(*this, other, [](const KalAttributeKalObjectId& attribute) { return attribute.m_id; });
}

Hosk::ErrorStatus KalAttributeKalObjectId::copyFrom(const ZyRxObject* source)
{
    return copyAttribute(*this, source, [this](const KalAttributeKalObjectId& attribute) { m_id = attribute.m_id; });
}

bool KalAttributeUInt32::isEqualTo(const KalAttribute* other) const
{
    return sameAttribute(*this, other, [](const KalAttributeUInt32& attribute) { return attribute.m_value; });
}

Hosk::ErrorStatus KalAttributeUInt32::copyFrom(const ZyRxObject* source)
{
    return copyAttribute(*this, source, [this](const KalAttributeUInt32& attribute) { m_value = attribute.m_value; });
}

Hosk::ErrorStatus KalAttributeUInt32::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalAttribute>(this, filer, [&] { filer->writeUInt32(m_value); });
}

Hosk::ErrorStatus KalAttributeUInt32::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalAttribute>(this, filer, [&](std::int16_t) { filer->readUInt32(&m_value); });
}
