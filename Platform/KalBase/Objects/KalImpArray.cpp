#include "Objects/KalImpArray.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"

#include "ZyDbPmfFiler.h"

#include <utility>

KAL_DEFINE_MEMBERS(KalImpArray, KalImpObj,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

namespace {

// The slots an array makes room for when it first grows.
constexpr std::size_t kFirstCapacity = 4;

// The least number of bytes that one stored element takes: its class identifier.
constexpr std::size_t kMinBytesPerElement = sizeof(std::uint16_t);

std::unique_ptr<KalImpObj> cloneElement(const KalImpObj* element)
{
    if (element == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyRxObject> copy = element->clone();
    if (KalImpObj::cast(copy.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<KalImpObj>(static_cast<KalImpObj*>(copy.release()));
}

// Whether forEachElement stops at the first failure (edits) or visits every element (audit, verification).
enum VisitMode : bool { kStopAtFailure = false, kVisitAll = true };

// Runs the action on each element that is present and answers the first failure.
template <class Elements, class Action>
Hosk::ErrorStatus forEachElement(const Elements& elements, Action action, VisitMode mode = kStopAtFailure)
{
    Hosk::ErrorStatus result = Hosk::eOk;
    for (const auto& element : elements) {
        if (element == nullptr) {
            continue;
        }
        const Hosk::ErrorStatus status = action(*element);
        if (status != Hosk::eOk && result == Hosk::eOk) {
            result = status;
            if (mode == kStopAtFailure) {
                break;
            }
        }
    }
    return result;
}

} // namespace

KalImpArray::KalImpArray(const KalImpArray& other)
    : KalImpObj(other), m_ownControlString(other.m_ownControlString), m_fixedControlString(other.m_fixedControlString)
{
    m_elements.reserve(other.m_elements.size());
    for (const auto& element : other.m_elements) {
        m_elements.push_back(cloneElement(element.get()));
        adopt(m_elements.back().get());
    }
}

KalImpArray& KalImpArray::operator=(const KalImpArray& other)
{
    if (this != &other) {
        KalImpObj::operator=(other);
        m_ownControlString = other.m_ownControlString;
        m_fixedControlString = other.m_fixedControlString;
        static_cast<void>(copyFrom(&other));
    }
    return *this;
}

KalImpArray::~KalImpArray() = default;

KalImpObj* KalImpArray::at(int index) const
{
    return index >= 0 && index < count() ? m_elements[static_cast<std::size_t>(index)].get() : nullptr;
}

int KalImpArray::find(const KalImpObj* element) const
{
    for (int index = 0; index < count(); ++index) {
        if (m_elements[static_cast<std::size_t>(index)].get() == element) {
            return index;
        }
    }
    return -1;
}

void KalImpArray::adopt(KalImpObj* element)
{
    if (element != nullptr) {
        element->setParent(this);
    }
}

Hosk::ErrorStatus KalImpArray::append(std::unique_ptr<KalImpObj>& element)
{
    return insertAt(count(), element);
}

Hosk::ErrorStatus KalImpArray::insertAt(int index, std::unique_ptr<KalImpObj>& element)
{
    if (index < 0 || index > count()) {
        return Hosk::eBadIndex;
    }
    assertParentWriteEnabled();
    adopt(element.get());
    // Chains and rings are built a slot at a time and most hold a few: room for several at once spares the
    // allocations and moves of growing to one, two and four slots.
    if (m_elements.size() == m_elements.capacity() && m_elements.size() < kFirstCapacity) {
        m_elements.reserve(kFirstCapacity);
    }
    m_elements.insert(m_elements.begin() + index, std::move(element));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpArray::replaceAt(int index, std::unique_ptr<KalImpObj>& element)
{
    if (index < 0 || index >= count()) {
        return Hosk::eBadIndex;
    }
    assertParentWriteEnabled();
    adopt(element.get());
    std::swap(m_elements[static_cast<std::size_t>(index)], element);
    if (element != nullptr) {
        element->setParent(static_cast<KalImpObj*>(nullptr));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpArray::swap(int first, int second)
{
    if (first < 0 || first >= count() || second < 0 || second >= count()) {
        return Hosk::eBadIndex;
    }
    assertParentWriteEnabled();
    std::swap(m_elements[static_cast<std::size_t>(first)], m_elements[static_cast<std::size_t>(second)]);
    return Hosk::eOk;
}

std::unique_ptr<KalImpObj> KalImpArray::removeAt(int index)
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    assertParentWriteEnabled();
    std::unique_ptr<KalImpObj> element = std::move(m_elements[static_cast<std::size_t>(index)]);
    m_elements.erase(m_elements.begin() + index);
    if (element != nullptr) {
        element->setParent(static_cast<KalImpObj*>(nullptr));
    }
    return element;
}

Hosk::ErrorStatus KalImpArray::deleteAt(int index)
{
    if (index < 0 || index >= count()) {
        return Hosk::eBadIndex;
    }
    removeAt(index).reset();
    return Hosk::eOk;
}

void KalImpArray::deleteAll()
{
    if (!m_elements.empty()) {
        assertParentWriteEnabled();
        m_elements.clear();
    }
}

Hosk::ErrorStatus KalImpArray::copyFrom(const ZyRxObject* source)
{
    const KalImpArray* sourceArray = KalImpArray::cast(source);
    if (sourceArray == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (sourceArray == this) {
        return Hosk::eOk;
    }
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    Slots copies;
    copies.reserve(sourceArray->m_elements.size());
    for (const auto& element : sourceArray->m_elements) {
        copies.push_back(cloneElement(element.get()));
        if (element != nullptr && copies.back() == nullptr) {
            return Hosk::eNoObjectCreated;
        }
        adopt(copies.back().get());
    }
    m_elements = std::move(copies);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpArray::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] { return writeElements(filer); });
}

Hosk::ErrorStatus KalImpArray::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) { return readElements(filer); });
}

Hosk::ErrorStatus KalImpArray::writeElements(ZyDbPmfFiler* filer) const
{
    filer->writeUInt32(static_cast<std::uint32_t>(m_elements.size()));
    for (const auto& element : m_elements) {
        const Hosk::ErrorStatus status = Kal::writeObject(filer, element.get());
        if (status != Hosk::eOk) {
            return status;
        }
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpArray::readElements(ZyDbPmfFiler* filer, const ZyRxClass* elementClass)
{
    std::uint32_t storedCount = 0;
    filer->readCount(&storedCount, kMinBytesPerElement);
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    // Id translation re-reads the live elements, so that what points to them stays valid; every other
    // filer replaces them. Elements are appended after their fields, so that a reader sees the count so far.
    const bool inPlace = filer->filerType() == ZyDb::kIdXlateFiler && storedCount == m_elements.size();
    Slots previous;
    if (!inPlace) {
        previous = std::move(m_elements);
        m_elements.clear();
    }
    for (std::uint32_t index = 0; index < storedCount; ++index) {
        std::unique_ptr<KalImpObj> element;
        if (inPlace) {
            element = std::move(m_elements[index]);
        }
        const Hosk::ErrorStatus status = Kal::readObject(filer, element, KalOwner(this), inPlace);
        const bool refused =
            status == Hosk::eOk && element != nullptr && elementClass != nullptr && !element->isKindOf(elementClass);
        if (refused) {
            element.reset();
        }
        if (inPlace) {
            m_elements[index] = std::move(element);
        } else {
            m_elements.push_back(std::move(element));
        }
        if (refused) {
            Kal::setWrongClass(filer);
            return Hosk::eWrongClass;
        }
        if (status != Hosk::eOk) {
            return status;
        }
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpArray::audit(ZyDbAuditInfo* info)
{
    return forEachElement(
        m_elements, [&](KalImpObj& element) { return element.audit(info); }, kVisitAll);
}

Hosk::ErrorStatus KalImpArray::scaleBy(const KalScaleInfo& scale)
{
    return forEachElement(m_elements, [&](KalImpObj& element) { return element.scaleBy(scale); });
}

Hosk::ErrorStatus KalImpArray::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    return forEachElement(m_elements, [&](KalImpObj& element) { return element.subSetDatabaseDefaults(database); });
}

Hosk::ErrorStatus KalImpArray::setToStandard(ZyDbDatabase* database)
{
    return forEachElement(m_elements, [&](KalImpObj& element) { return element.setToStandard(database); });
}

Hosk::ErrorStatus KalImpArray::initializeStandardsAndDefaults(ZyDbDatabase* database)
{
    return forEachElement(m_elements,
                          [&](KalImpObj& element) { return element.initializeStandardsAndDefaults(database); });
}

Hosk::ErrorStatus KalImpArray::verifyReferences(bool fixErrors)
{
    return forEachElement(
        m_elements, [&](KalImpObj& element) { return element.verifyReferences(fixErrors); }, kVisitAll);
}

void KalImpArray::getReferencedObjects(KalObjReferenceMap& references) const
{
    for (const auto& element : m_elements) {
        if (element != nullptr) {
            element->getReferencedObjects(references);
        }
    }
}

void KalImpArray::enhancedReferenceMessage(int kind, ZyDbObjectId id)
{
    for (const auto& element : m_elements) {
        if (element != nullptr) {
            element->enhancedReferenceMessage(kind, id);
        }
    }
}
