/*
 * Holds one cache of endcap proxies, created on first use. A lookup moves its entry to the front,
 * which leaves the least recently used at the back. Entries go only through setCapacity or
 * deleteInstance, and raw pointers returned earlier may dangle after that.
 */
#include "KalOpeningEndcaps/KalOesEndcapCache.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<KalOesEndcapCache>& theCache()
{
    static std::unique_ptr<KalOesEndcapCache> cache;
    return cache;
}

} // namespace

KalOesEndcapCache& KalOesEndcapCache::instance()
{
    std::unique_ptr<KalOesEndcapCache>& cache = theCache();
    if (cache == nullptr) {
        cache.reset(new KalOesEndcapCache());
    }
    return *cache;
}

void KalOesEndcapCache::deleteInstance()
{
    theCache().reset();
}

KalOesEndcapProxy* KalOesEndcapCache::operator[](ZyDbObjectId endcapStyleId)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const auto& entry) { return entry.first == endcapStyleId; });
    if (found != m_entries.end()) {
        // Taken out before the erase destroys its slot; the proxy itself stays put, so earlier
        // pointers remain valid.
        auto entry = std::move(*found);
        m_entries.erase(found);
        m_entries.push_front(std::move(entry));
        return m_entries.front().second.get();
    }
    // With 24 entries at capacity 24, a miss raises the capacity to 34.
    if (m_entries.size() + 1 > m_capacity) {
        m_capacity += kGrowthStep;
    }
    m_entries.emplace_front(endcapStyleId, std::make_shared<KalOesEndcapProxy>(endcapStyleId));
    if (m_entries.size() > m_capacity) {
        m_entries.pop_back();
    }
    return m_entries.front().second.get();
}

void KalOesEndcapCache::setCapacity(std::size_t capacity)
{
    m_capacity = capacity;
    while (m_entries.size() > m_capacity) {
        m_entries.pop_back();
    }
}
