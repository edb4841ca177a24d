#include "ZyDbXref.h"

#include "ZyDbBlockTableRecord.h"

namespace ZyDbXref {

const std::vector<ZyDbObjectId>& blockEntityIds(const ZyDbBlockTableRecord& block)
{
    return block.entityIds();
}

} // namespace ZyDbXref
