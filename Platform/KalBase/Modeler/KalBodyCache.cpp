/*
 * Shares stored bodies between slots through one process-wide map from key to entry. setKey finds
 * or makes the entry and counts the slot in, setValue and value work on that entry's body, and
 * release counts the slot out. Slots hold plain pointers to entries, which works because a
 * std::map does not move its elements when others are added or erased.
 */
#include "Modeler/KalBodyCache.h"

#include "Modeler/KalStorageBody.h"

#include "ZyRxClass.h"

#include <bit>
#include <map>
#include <string>

struct KalBodyCachePtr::Entry {
    KalBodyCacheComplexKey key;
    std::unique_ptr<KalStorageBody> body;
    // How many slots point here; the entry is erased when this falls to zero.
    int slots = 0;
};

namespace {

std::wstring classNameOf(const ZyRxClass* ownerClass)
{
    return ownerClass != nullptr ? std::wstring(ownerClass->name()) : std::wstring();
}

// Orders values of different kinds by kind, doubles by their bits.
int compareValues(const KalBodyCacheComplexKey::Value& left, const KalBodyCacheComplexKey::Value& right)
{
    // The double 1.0 and the integer 1 are thus different values, and past this test both sides
    // hold the same kind.
    if (left.index() != right.index()) {
        return left.index() < right.index() ? -1 : 1;
    }
    if (const auto* leftDouble = std::get_if<double>(&left)) {
        const auto leftBits = std::bit_cast<std::uint64_t>(*leftDouble);
        // Unsigned bits give the strict order the map needs even for NaN. The order is not
        // numeric: -1.0 comes after 1.0, and 0.0 and -0.0 differ.
        const auto rightBits = std::bit_cast<std::uint64_t>(std::get<double>(right));
        return leftBits == rightBits ? 0 : (leftBits < rightBits ? -1 : 1);
    }
    const std::int64_t leftInteger = std::get<std::int64_t>(left);
    const std::int64_t rightInteger = std::get<std::int64_t>(right);
    return leftInteger == rightInteger ? 0 : (leftInteger < rightInteger ? -1 : 1);
}

int compareKeys(const KalBodyCacheComplexKey& left, const KalBodyCacheComplexKey& right)
{
    // Different descriptors with the same name count as one class and go on to the values; a null
    // class has the empty name.
    if (left.ownerClass() != right.ownerClass()) {
        const int byName = classNameOf(left.ownerClass()).compare(classNameOf(right.ownerClass()));
        if (byName != 0) {
            return byName;
        }
    }
    const auto& leftValues = left.values();
    const auto& rightValues = right.values();
    for (std::size_t index = 0; index < leftValues.size() && index < rightValues.size(); ++index) {
        if (const int byValue = compareValues(leftValues[index], rightValues[index]); byValue != 0) {
            return byValue;
        }
    }
    // A key that begins another comes first: {1.0} before {1.0, 2.0}.
    if (leftValues.size() == rightValues.size()) {
        return 0;
    }
    return leftValues.size() < rightValues.size() ? -1 : 1;
}

struct KeyOrder {
    bool operator()(const KalBodyCacheComplexKey& left, const KalBodyCacheComplexKey& right) const
    {
        return compareKeys(left, right) < 0;
    }
};

// Every entry of the process. It is never destroyed, so that slots of objects that outlive static destruction
// can still let go of their entries.
std::map<KalBodyCacheComplexKey, KalBodyCachePtr::Entry, KeyOrder>& entries()
{
    static auto* all = new std::map<KalBodyCacheComplexKey, KalBodyCachePtr::Entry, KeyOrder>();
    return *all;
}

} // namespace

bool KalBodyCacheComplexKey::operator<(const KalBodyCacheComplexKey& other) const
{
    return compareKeys(*this, other) < 0;
}

bool KalBodyCacheComplexKey::operator==(const KalBodyCacheComplexKey& other) const
{
    return compareKeys(*this, other) == 0;
}

KalBodyCachePtr::~KalBodyCachePtr()
{
    release();
}

const KalBodyCacheComplexKey* KalBodyCachePtr::key() const
{
    return m_entry != nullptr ? &m_entry->key : nullptr;
}

void KalBodyCachePtr::setKey(const KalBodyCacheComplexKey& key)
{
    // Without this return, a slot alone on its entry would release it and lose a body that its key
    // still describes.
    if (m_entry != nullptr && m_entry->key == key) {
        return;
    }
    release();
    auto [found, added] = entries().try_emplace(key);
    if (added) {
        found->second.key = key;
    }
    m_entry = &found->second;
    ++m_entry->slots;
}

const KalStorageBody* KalBodyCachePtr::value() const
{
    return m_entry != nullptr ? m_entry->body.get() : nullptr;
}

bool KalBodyCachePtr::setValue(std::unique_ptr<KalStorageBody> body)
{
    if (m_entry == nullptr) {
        return false;
    }
    // The former body is destroyed here, so pointers that any sharing slot got from value()
    // earlier end with it.
    m_entry->body = std::move(body);
    return true;
}

void KalBodyCachePtr::release()
{
    if (m_entry == nullptr) {
        return;
    }
    Entry* entry = m_entry;
    m_entry = nullptr;
    if (--entry->slots == 0) {
        // A copy: the entry's own key goes with it.
        const KalBodyCacheComplexKey key = entry->key;
        entries().erase(key);
    }
}
