// The endcap proxies of one cutting run, by endcap style id: each style is read once, on first demand. The
// most recently used come first; the capacity grows before an insertion would exceed it, so that a run never
// reads a style twice. The cutter deletes the cache at the end of its run.
#pragma once

#include "KalOpeningEndcaps/KalOesEndcapProxy.h"

#include "Utils/KalRefPtr.h"

#include <deque>
#include <utility>

class KalOesEndcapCache {
public:
    static constexpr std::size_t kInitialCapacity = 24;
    static constexpr std::size_t kGrowthStep = 10;

    static KalOesEndcapCache& instance();
    static void deleteInstance();
    virtual ~KalOesEndcapCache() = default;

    // The proxy of the style, made when it is not cached; the cache keeps it.
    KalOesEndcapProxy* operator[](ZyDbObjectId endcapStyleId);
    // Dropping below the size drops the least recently used entries.
    void setCapacity(std::size_t capacity);
    std::size_t capacity() const { return m_capacity; }
    std::size_t size() const { return m_entries.size(); }

private:
    KalOesEndcapCache() = default;

    std::deque<std::pair<ZyDbObjectId, KalRefPtr<KalOesEndcapProxy>>> m_entries;
    std::size_t m_capacity = kInitialCapacity;
};
