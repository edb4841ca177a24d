// External references: other drawings attached to a drawing through a block of its own.
#pragma once

#include "ZyDbObjectId.h"

#include <vector>

class ZyDbBlockTableRecord;

namespace ZyDbXref {

// The entities that a block places: its own, or for the block of an attached reference the model space
// of the reference's drawing. Erased ids are included; callers skip them.
const std::vector<ZyDbObjectId>& blockEntityIds(const ZyDbBlockTableRecord& block);

} // namespace ZyDbXref
