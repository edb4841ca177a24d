/*
 * Finds the slot for a body kind and pane index, and empties slots singly or all together.
 * Releasing keeps the map entries, and std::map does not move its nodes on insertion, so a slot
 * pointer handed out earlier stays valid.
 */
#include "KalWindow/KalWindowBodyCache.h"

KalBodyCachePtr* KalWindowBodyCache::slot(KalArch::WindowBodyType kind, std::int32_t index, bool create)
{
    KalBodyCachePtrMap* slots = nullptr;
    switch (kind) {
    case KalArch::kWindowFrameBody:
        return &m_frame;
    case KalArch::kWindowSashBody:
        slots = &m_sashes;
        break;
    case KalArch::kWindowGlassBody:
        slots = &m_glasses;
        break;
    default:
        return nullptr;
    }
    const auto found = slots->find(index);
    if (found != slots->end()) {
        return &found->second;
    }
    return create ? &slots->try_emplace(index).first->second : nullptr;
}

void KalWindowBodyCache::release(KalArch::WindowBodyType kind, std::int32_t index)
{
    // Looking up without create keeps a release from adding an empty slot for an unknown index.
    if (KalBodyCachePtr* found = slot(kind, index, false)) {
        found->release();
    }
}

void KalWindowBodyCache::releaseAll()
{
    m_frame.release();
    for (auto& [index, sash] : m_sashes) {
        sash.release();
    }
    for (auto& [index, glass] : m_glasses) {
        glass.release();
    }
}
