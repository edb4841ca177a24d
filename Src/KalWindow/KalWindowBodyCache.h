// The bodies of a window that its model display builds once and draws many times: one frame, and a sash and a
// glass per pane index. Each slot holds the key of the sizes it was built for; a slot whose key no longer
// matches is empty again. Transient: never stored, emptied whenever the window clears its caches.
#pragma once

#include "KalUtilities/KalArch.h"
#include "Modeler/KalStorageBody.h"

#include "HoskErrorStatus.h"

#include <cstdint>
#include <map>
#include <memory>
#include <variant>
#include <vector>

class ZyRxClass;

// What a body depends on: the window's class and its sizes, in a fixed order. Numbers are kept as doubles,
// ids and flags as integers.
struct KalWindowBodyKey {
    using Value = std::variant<double, std::int64_t>;

    const ZyRxClass* windowClass = nullptr;
    std::vector<Value> values;

    bool operator==(const KalWindowBodyKey&) const = default;
};

class KalWindowBodySlot {
public:
    // A slot is dirty until its key is set, and its body is empty until the display hands one over.
    enum Status : int {
        kValid = 0,
        kDirty = 1,
    };

    Status status() const { return m_status; }
    const KalWindowBodyKey& key() const { return m_key; }
    // Sets the key; a changed key drops the body that was built for the old one.
    void setKey(const KalWindowBodyKey& key);
    const KalStorageBody* storedBody() const { return m_body.get(); }
    void setStoredBody(std::unique_ptr<KalStorageBody> body) { m_body = std::move(body); }
    // Back to dirty and empty.
    void release();

private:
    Status m_status = kDirty;
    KalWindowBodyKey m_key;
    std::unique_ptr<KalStorageBody> m_body;
};

class KalWindowBodyCache {
public:
    // The slot of the kind and index, made for a new sash or glass index when `create`; null for another kind
    // or, without `create`, an index that has none. The frame has one slot whatever the index.
    KalWindowBodySlot* slot(KalArch::WindowBodyType kind, std::int32_t index, bool create);
    void release(KalArch::WindowBodyType kind, std::int32_t index);
    void releaseAll();

private:
    KalWindowBodySlot m_frame;
    std::map<std::int32_t, KalWindowBodySlot> m_sashes;
    std::map<std::int32_t, KalWindowBodySlot> m_glasses;
};
