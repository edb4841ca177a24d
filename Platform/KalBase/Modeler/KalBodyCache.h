// Body caches that objects fill while they are drawn. A slot belongs to one object and one kind of its bodies;
// its key lists everything that body depends on. Slots of equal keys share one stored body, so that equal doors
// build their frame once. A slot starts, and after release is again, without a key: it then neither finds nor
// stores a body until it is given one. A stored body goes with the last slot that shares it, so that a slot
// released after a change never meets the body of the old key again.
//
// Objects keep their slots as mutable members: caches are filled while the object is open for read.
#pragma once

#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

class KalStorageBody;
class ZyRxClass;

class KalBodyCacheComplexKey {
public:
    using Value = std::variant<double, std::int64_t>;

    KalBodyCacheComplexKey() = default;
    explicit KalBodyCacheComplexKey(const ZyRxClass* ownerClass) : m_ownerClass(ownerClass) {}

    void append(double value) { m_values.emplace_back(value); }
    void append(std::int64_t value) { m_values.emplace_back(value); }
    // An identifier counts as the integer of its stored value.
    void append(ZyDbObjectId id) { m_values.emplace_back(static_cast<std::int64_t>(id.asRaw())); }
    void append(bool value) { m_values.emplace_back(value ? 1.0 : 0.0); }

    const ZyRxClass* ownerClass() const { return m_ownerClass; }
    const std::vector<Value>& values() const { return m_values; }

    // Keys order by the class's name, then value by value; doubles compare by their bits, so that every
    // value, NaN included, equals only itself.
    bool operator<(const KalBodyCacheComplexKey& other) const;
    bool operator==(const KalBodyCacheComplexKey& other) const;

private:
    const ZyRxClass* m_ownerClass = nullptr;
    std::vector<Value> m_values;
};

class KalBodyCachePtr {
public:
    enum Status : std::int32_t {
        kCurrent = 0,
        kNeedsKey = 1,
    };

    KalBodyCachePtr() = default;
    ~KalBodyCachePtr();
    KalBodyCachePtr(const KalBodyCachePtr&) = delete;
    KalBodyCachePtr& operator=(const KalBodyCachePtr&) = delete;

    Status status() const { return m_entry == nullptr ? kNeedsKey : kCurrent; }
    // The key, or null while the slot needs one.
    const KalBodyCacheComplexKey* key() const;
    // The slot takes the key and shares what every slot of an equal key stored.
    void setKey(const KalBodyCacheComplexKey& key);
    // The body stored under the slot's key; null when none is, or the slot needs a key.
    const KalStorageBody* value() const;
    // Stores the body under the slot's key, for every slot that shares it; false, storing nothing, while the
    // slot needs a key.
    bool setValue(std::unique_ptr<KalStorageBody> body);
    // Lets go of the key and of what it shares.
    void release();

    struct Entry;

private:
    Entry* m_entry = nullptr;
};
