#include "KalServices/KalObjectIdList.h"

#include <algorithm>

void KalObjectIdList::append(ZyDbObjectId id)
{
    m_ids.push_back(id);
    ++m_counts[id];
}

bool KalObjectIdList::appendUnique(ZyDbObjectId id)
{
    if (contains(id)) {
        return false;
    }
    append(id);
    return true;
}

bool KalObjectIdList::remove(ZyDbObjectId id)
{
    const auto counted = m_counts.find(id);
    if (counted == m_counts.end()) {
        return false;
    }
    m_ids.erase(std::find(m_ids.begin(), m_ids.end(), id));
    if (--counted->second == 0) {
        m_counts.erase(counted);
    }
    return true;
}

void KalObjectIdList::clear()
{
    m_ids.clear();
    m_counts.clear();
}
