// Inside the database: the id table of one drawing, indexed by handle. Not for callers outside this folder.
//
// Each entry owns its object, so an object keeps one address until the drawing goes. While a file loads, an
// entry may hold an object whose fields are not read yet; opening it reads them on the spot.
//
// Handles are dense as a drawing grows, so entries live in a vector indexed by handle. A handle far beyond the
// dense part (a drawing whose objects were mostly erased before saving, or a damaged file) goes to a hash map
// instead, so that no handle read from a file sizes an allocation.
#pragma once

#include "ZyDbHandle.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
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

    // How far past the dense part a handle may lie and still extend it.
    static constexpr std::uint64_t kMaxDenseGap = std::uint64_t{1} << 16;
    // Beyond that gap, the dense part holds at most this many slots per entry added to it.
    static constexpr std::uint64_t kMinDenseFill = 4;

    Entry* find(ZyDbHandle handle)
    {
        const std::uint64_t index = handle.value();
        Entry* entry = nullptr;
        if (index < m_dense.size()) {
            entry = &m_dense[index];
        } else if (const auto found = m_sparse.find(index); found != m_sparse.end()) {
            entry = &found->second;
        }
        return (index != 0 && entry != nullptr && entry->object) ? entry : nullptr;
    }
    const Entry* find(ZyDbHandle handle) const { return const_cast<ZyDbIdTable*>(this)->find(handle); }

    // An entry for this handle, which must be free; the next handle moves past it.
    Entry& add(ZyDbHandle handle)
    {
        const std::uint64_t index = handle.value();
        if (handle >= m_nextHandle) {
            m_nextHandle = handle.next();
        }
        if (index < m_dense.size()) {
            ++m_denseUsed;
            return m_dense[index];
        }
        // The dense part never reaches a handle already kept in the map, so that every handle has one place
        // and the dense part precedes the map in handle order. It grows only while it stays filled to a fixed
        // share, so that a file of few records with spread handles cannot size it.
        const bool belowMap = m_sparse.empty() || index < m_lowestSparse;
        const bool filled = index + 1 <= kMinDenseFill * (m_denseUsed + 1) + kMaxDenseGap;
        if (belowMap && filled && index <= m_dense.size() + kMaxDenseGap) {
            m_dense.resize(index + 1);
            ++m_denseUsed;
            return m_dense[index];
        }
        if (m_sparse.empty() || index < m_lowestSparse) {
            m_lowestSparse = index;
        }
        return m_sparse[index];
    }

    ZyDbHandle nextHandle() const { return m_nextHandle; }
    void setNextHandle(ZyDbHandle handle)
    {
        if (handle > m_nextHandle) {
            m_nextHandle = handle;
        }
    }
    // Handles below this are in the dense part.
    std::uint64_t denseExtent() const { return m_dense.size(); }
    std::size_t count() const
    {
        std::size_t n = m_sparse.size();
        for (const Entry& entry : m_dense) {
            n += entry.object ? 1 : 0;
        }
        return n;
    }
    // Calls visit(handle, entry) for every entry with an object, in rising handle order.
    void forEachInOrder(const std::function<void(std::uint64_t, Entry&)>& visit)
    {
        for (std::uint64_t index = 1; index < m_dense.size(); ++index) {
            if (m_dense[index].object) {
                visit(index, m_dense[index]);
            }
        }
        for (std::uint64_t index : sortedSparseHandles()) {
            visit(index, m_sparse.at(index));
        }
    }
    // Puts `object` in the place of the entry's object, which is kept alive among the retired ones; the entry
    // must hold an object. Returns the object that left.
    ZyDbObject* replace(Entry& entry, std::unique_ptr<ZyDbObject> object);
    // Takes the object back from the retired ones, or null when it is not among them.
    std::unique_ptr<ZyDbObject> takeRetired(const ZyDbObject* object)
    {
        const auto found =
            std::find_if(m_retired.begin(), m_retired.end(),
                         [object](const std::unique_ptr<ZyDbObject>& held) { return held.get() == object; });
        if (found == m_retired.end()) {
            return nullptr;
        }
        std::unique_ptr<ZyDbObject> taken = std::move(*found);
        m_retired.erase(found);
        return taken;
    }
    // Takes every object out of the table and keeps it alive, so that callers' pointers stay valid while the
    // handles no longer resolve. destroyAll deletes them with the rest.
    void retireAll()
    {
        forEachInOrder([this](std::uint64_t, Entry& entry) { m_retired.push_back(std::move(entry.object)); });
        m_sparse.clear();
        m_dense.clear();
        m_dense.resize(1);
        m_denseUsed = 0;
        m_lowestSparse = 0;
    }
    // Deletes the objects, highest handle first, while the table still resolves the others; then the retired
    // ones, newest first.
    void destroyAll()
    {
        std::vector<std::uint64_t> sparse = sortedSparseHandles();
        for (auto index = sparse.rbegin(); index != sparse.rend(); ++index) {
            std::unique_ptr<ZyDbObject> object = std::move(m_sparse.at(*index).object);
            object.reset();
        }
        for (std::uint64_t index = m_dense.size(); index-- > 1;) {
            std::unique_ptr<ZyDbObject> object = std::move(m_dense[index].object);
            object.reset();
        }
        m_sparse.clear();
        m_dense.clear();
        m_dense.resize(1);
        m_denseUsed = 0;
        m_lowestSparse = 0;
        while (!m_retired.empty()) {
            std::unique_ptr<ZyDbObject> object = std::move(m_retired.back());
            m_retired.pop_back();
            object.reset();
        }
    }

private:
    std::vector<std::uint64_t> sortedSparseHandles() const
    {
        std::vector<std::uint64_t> handles;
        handles.reserve(m_sparse.size());
        for (const auto& [index, entry] : m_sparse) {
            if (entry.object) {
                handles.push_back(index);
            }
        }
        std::sort(handles.begin(), handles.end());
        return handles;
    }

    std::vector<Entry> m_dense{1}; // handle 0 is null and never used
    std::unordered_map<std::uint64_t, Entry> m_sparse;
    std::vector<std::unique_ptr<ZyDbObject>> m_retired; // in rising handle order of each retirement
    std::uint64_t m_lowestSparse = 0;                   // the lowest handle in the map, while it holds any
    std::uint64_t m_denseUsed = 0;                      // entries handed out from the dense part
    ZyDbHandle m_nextHandle{1};
};
