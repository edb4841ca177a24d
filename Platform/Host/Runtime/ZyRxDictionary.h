// A dictionary of runtime objects by name, ordered by name so that every walk over it is the same on every run.
// It owns its entries. The system registry and the class and service dictionaries are dictionaries.
#pragma once

#include "ZyRxObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ZyRxDictionary final : public ZyRxObject {
public:
    static ZyRxClass* desc();
    static ZyRxClass* rxInit();
    static ZyRxDictionary* cast(ZyRxObject* object);
    static const ZyRxDictionary* cast(const ZyRxObject* object);
    static ZyRxClass* gpDesc;
    ZyRxClass* isA() const override;

    ZyRxDictionary() = default;
    ZyRxDictionary(const ZyRxDictionary&) = delete;
    ZyRxDictionary& operator=(const ZyRxDictionary&) = delete;
    ~ZyRxDictionary() override;

    // The entry of that name, or null.
    ZyRxObject* at(std::wstring_view name) const;
    bool has(std::wstring_view name) const { return at(name) != nullptr; }

    // Enters the object under the name and hands back the entry it replaces, if any.
    std::unique_ptr<ZyRxObject> atPut(std::wstring_view name, std::unique_ptr<ZyRxObject> object);

    // Takes the entry out and hands it to the caller; null when there is none.
    std::unique_ptr<ZyRxObject> remove(std::wstring_view name);

    // Takes out the entry that is this very object, found by address alone; null when it is no entry.
    std::unique_ptr<ZyRxObject> removeObject(const ZyRxObject* object);

    std::size_t numEntries() const { return m_entries.size(); }

    // The entries in the order of their names.
    std::vector<std::pair<std::wstring, ZyRxObject*>> entries() const;

private:
    std::map<std::wstring, std::unique_ptr<ZyRxObject>, std::less<>> m_entries;
};
