#include "KalWindow/KalWindowBodyCache.h"

void KalWindowBodySlot::setKey(const KalWindowBodyKey& key)
{
    if (m_status == kValid && key == m_key) {
        return;
    }
    m_key = key;
    m_body.reset();
    m_status = kValid;
}

void KalWindowBodySlot::release()
{
    m_status = kDirty;
    m_body.reset();
}

KalWindowBodySlot* KalWindowBodyCache::slot(KalArch::WindowBodyType kind, std::int32_t index, bool create)
{
    std::map<std::int32_t, KalWindowBodySlot>* slots = nullptr;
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
    return create ? &(*slots)[index] : nullptr;
}

void KalWindowBodyCache::release(KalArch::WindowBodyType kind, std::int32_t index)
{
    if (KalWindowBodySlot* found = slot(kind, index, false)) {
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
