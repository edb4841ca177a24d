// One record of a parameter change: which parameter of which class changed, on which object.
//
// A setter records before it stores, so a subclass of KalParamInfo that carries the old value can take it
// from the object. The records of one change form a KalParamContainer: the sub-object that changed first,
// then one record per ancestor that cares (a component adds itself after its position, a style after its
// component), so that listeners can tell what changed from the last record backwards.
#pragma once

#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZyRxClass;
class ZyRxObject;

namespace KalParam {

// The change flags of a record. Only stored and handed to listeners; the base library acts on none of them.
enum Flags : std::int32_t {
    kNoFlags = 0,
    kAllFlags = -1,
};

} // namespace KalParam

class KalParamInfo {
public:
    KalParamInfo(std::int32_t number, const ZyRxClass* recordedClass, std::int32_t flags, const ZyRxObject* object)
        : m_number(number), m_class(recordedClass), m_flags(flags), m_object(object), m_objectClass(classOf(object))
    {
    }
    KalParamInfo(const KalParamInfo&) = default;
    KalParamInfo& operator=(const KalParamInfo&) = default;
    virtual ~KalParamInfo() = default;

    std::int32_t number() const { return m_number; }
    const ZyRxClass* objectClass() const { return m_objectClass; }
    const ZyRxClass* recordedClass() const { return m_class; }
    std::int32_t flags() const { return m_flags; }
    // The object that recorded the change. It is not owned and may be gone after the change was delivered.
    const ZyRxObject* object() const { return m_object; }

    // True when the change comes from class X: the recorded class or the object's own class derives from it.
    // The second half matters because a setter of a base class records its own class while a listener asks
    // for the subclass it knows.
    bool comesFrom(const ZyRxClass* cls) const;
    bool is(const ZyRxClass* cls, std::int32_t number) const { return m_number == number && comesFrom(cls); }

private:
    std::int32_t m_number;
    const ZyRxClass* m_class;
    static const ZyRxClass* classOf(const ZyRxObject* object);

    std::int32_t m_flags;
    const ZyRxObject* m_object;
    // Taken when recording, so that the test never touches an object that is gone.
    const ZyRxClass* m_objectClass;
};

// A record that carries the id a parameter held before the change, such as the host an entity leaves.
class KalParamInfoObjectId : public KalParamInfo {
public:
    KalParamInfoObjectId(std::int32_t number, const ZyRxClass* recordedClass, std::int32_t flags,
                         const ZyRxObject* object, ZyDbObjectId oldValue)
        : KalParamInfo(number, recordedClass, flags, object), m_oldValue(oldValue)
    {
    }

    ZyDbObjectId oldValue() const { return m_oldValue; }

private:
    ZyDbObjectId m_oldValue;
};

// The records of one change, first the object that changed, then its ancestors.
class KalParamContainer {
public:
    KalParamContainer() = default;
    KalParamContainer(const KalParamContainer&) = delete;
    KalParamContainer& operator=(const KalParamContainer&) = delete;
    KalParamContainer(KalParamContainer&&) = default;
    KalParamContainer& operator=(KalParamContainer&&) = default;

    void append(std::unique_ptr<KalParamInfo> info) { m_records.push_back(std::move(info)); }
    void append(std::int32_t number, const ZyRxClass* recordedClass, std::int32_t flags, const ZyRxObject* object)
    {
        append(std::make_unique<KalParamInfo>(number, recordedClass, flags, object));
    }

    std::size_t count() const { return m_records.size(); }
    bool isEmpty() const { return m_records.empty(); }
    const KalParamInfo* at(std::size_t index) const
    {
        return index < m_records.size() ? m_records[index].get() : nullptr;
    }
    // The latest record, which an ancestor inspects to decide whether to add its own; null when empty.
    const KalParamInfo* last() const { return m_records.empty() ? nullptr : m_records.back().get(); }
    const KalParamInfo* first() const { return m_records.empty() ? nullptr : m_records.front().get(); }

private:
    std::vector<std::unique_ptr<KalParamInfo>> m_records;
};
