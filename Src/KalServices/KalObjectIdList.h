// A list of object ids that keeps the order and the duplicates it was given, with a count per id beside it so
// that "contains", "append unless present" and removal do not scan the list. Lists of this kind are asked on
// every wall close and grow while a large drawing is read.
#pragma once

#include "ZyDbObjectId.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class KalObjectIdList {
public:
    const std::vector<ZyDbObjectId>& ids() const { return m_ids; }
    std::size_t size() const { return m_ids.size(); }
    bool empty() const { return m_ids.empty(); }

    bool contains(ZyDbObjectId id) const { return m_counts.contains(id); }
    // Appends even when the id is listed already.
    void append(ZyDbObjectId id);
    // Appends only when the id is not listed; true when it was appended.
    bool appendUnique(ZyDbObjectId id);
    // Removes the first occurrence; false when the id is not listed.
    bool remove(ZyDbObjectId id);
    // Removes every id for which the predicate holds, keeping the order of the others.
    template <class Predicate>
    void removeIf(Predicate predicate);
    void clear();

private:
    std::vector<ZyDbObjectId> m_ids;
    std::unordered_map<ZyDbObjectId, std::size_t> m_counts;
};

template <class Predicate>
void KalObjectIdList::removeIf(Predicate predicate)
{
    std::vector<ZyDbObjectId> kept;
    kept.reserve(m_ids.size());
    for (const ZyDbObjectId id : m_ids) {
        if (predicate(id)) {
            if (--m_counts[id] == 0) {
                m_counts.erase(id);
            }
        } else {
            kept.push_back(id);
        }
    }
    m_ids = std::move(kept);
}
