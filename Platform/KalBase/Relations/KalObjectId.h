// A reference to an object through nested block references: the object and the block references that place
// it, outermost first. Transient; KalDbObjectId is its stored form.
#pragma once

#include "ZyDbObjectId.h"

#include <vector>

struct KalObjectId {
    ZyDbObjectId id;
    std::vector<ZyDbObjectId> path;

    bool operator==(const KalObjectId&) const = default;
};

namespace KalEnhancedMessage {

// What happened to a reference through block references; stored by some receivers, so the values are fixed.
enum Kind : int {
    kReferenceReloaded = 1,
    kReferenceDetached = 2,
    kReferenceUnloaded = 4,
    kModified = 5,
    kErased = 6,
};

} // namespace KalEnhancedMessage
