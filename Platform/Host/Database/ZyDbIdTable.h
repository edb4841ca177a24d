// Inside the database: the id table of one drawing, indexed by handle. Not for callers outside this folder.
//
// Each entry owns its object, so an object keeps one address until the drawing goes. While a file loads, an
// entry may hold an object whose fields are not read yet; opening it reads them on the spot.
#pragma once

#include "ZyDbHandle.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZyDbObject;
class ZyRxClass;
class ZyDbPmfReader;

class ZyDbIdTable {
public:
    struct Entry {
        std::unique_ptr<ZyDbObject> object;
        ZyRxClass* objectClass = nullptr;
        // Set while the object waits to be read from a file: the loader and the record to read.
        ZyDbPmfReader* pendingReader = nullptr;
        std::size_t pendingRecord = 0;
    };

    Entry* find(ZyDbHandle handle)
    {
        const std::uint64_t index = handle.value();
        if (index == 0 || index >= m_entries.size() || !m_entries[index].object) {
            return nullptr;
        }
        return &m_entries[index];
    }
    const Entry* find(ZyDbHandle handle) const { return const_cast<ZyDbIdTable*>(this)->find(handle); }

    // An entry for this handle, which must be free; the next handle moves past it.
    Entry& add(ZyDbHandle handle)
    {
        const std::uint64_t index = handle.value();
        if (index >= m_entries.size()) {
            m_entries.resize(index + 1);
        }
        if (handle >= m_nextHandle) {
            m_nextHandle = handle.next();
        }
        return m_entries[index];
    }

    ZyDbHandle nextHandle() const { return m_nextHandle; }
    void setNextHandle(ZyDbHandle handle)
    {
        if (handle > m_nextHandle) {
            m_nextHandle = handle;
        }
    }
    // Highest index plus one; entries below it may be empty.
    std::uint64_t extent() const { return m_entries.size(); }
    std::size_t count() const
    {
        std::size_t n = 0;
        for (const Entry& entry : m_entries) {
            n += entry.object ? 1 : 0;
        }
        return n;
    }
    Entry& at(std::uint64_t index) { return m_entries[index]; }
    // Removes the last entries' objects, highest handle first, while the table still resolves the others.
    void destroyAll();

private:
    std::vector<Entry> m_entries{1}; // handle 0 is null and never used
    ZyDbHandle m_nextHandle{1};
};
