// The bodies of a window that its model display builds once and draws many times: one frame, and a sash and a
// glass per pane index, each a slot of the base library's body cache keyed by what the body depends on, so that
// windows of equal keys share one stored body. Transient: never stored, emptied whenever the window clears its
// caches; the slots stay for the life of the window.
#pragma once

#include "KalUtilities/KalArch.h"
#include "Modeler/KalBodyCache.h"
#include "Modeler/KalStorageBody.h"

#include <cstdint>
#include <map>

// The slots of one kind of body by pane index.
using KalBodyCachePtrMap = std::map<std::int32_t, KalBodyCachePtr>;

class KalWindowBodyCache {
public:
    // The slot of the kind and index, made for a new sash or glass index when `create`; null for another kind
    // or, without `create`, an index that has none. The frame has one slot whatever the index.
    KalBodyCachePtr* slot(KalArch::WindowBodyType kind, std::int32_t index, bool create);
    void release(KalArch::WindowBodyType kind, std::int32_t index);
    void releaseAll();

private:
    KalBodyCachePtr m_frame;
    KalBodyCachePtrMap m_sashes;
    KalBodyCachePtrMap m_glasses;
};
