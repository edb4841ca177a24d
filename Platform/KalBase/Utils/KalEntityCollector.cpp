/*
 * Walks a block record depth first and lists its entities, going down through each block reference
 * that opens. One recursion shares three lists: the references taken so far, the blocks entered on
 * the way down, and the results. The first two grow and shrink with the descent, while the results
 * only grow.
 */
#include "Utils/KalEntityCollector.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbXref.h"
#include "ZyRxClass.h"

#include <algorithm>

std::vector<KalObjectId> KalEntityCollector::collect(ZyDbObjectId blockId) const
{
    std::vector<KalObjectId> found;
    std::vector<ZyDbObjectId> path;
    std::vector<ZyDbObjectId> enteredBlocks;
    collectInto(blockId, path, enteredBlocks, found);
    return found;
}

void KalEntityCollector::collectInto(ZyDbObjectId blockId, std::vector<ZyDbObjectId>& path,
                                     std::vector<ZyDbObjectId>& enteredBlocks, std::vector<KalObjectId>& found) const
{
    // Only blocks on the current way down are checked, not all blocks seen. If A places B twice, B
    // is popped after the first visit and entered again for the second; if B places A, the walk
    // turns back here.
    if (std::find(enteredBlocks.begin(), enteredBlocks.end(), blockId) != enteredBlocks.end()) {
        return;
    }
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
    if (!block) {
        return;
    }
    enteredBlocks.push_back(blockId);
    // A copy: the block is closed before the references below are entered.
    const std::vector<ZyDbObjectId> entities = ZyDbXref::blockEntityIds(*block.object());
    static_cast<void>(block.close());
    for (const ZyDbObjectId id : entities) {
        if (!id.isValid() || id.isErased()) {
            continue;
        }
        const ZyRxClass* cls = id.objectClass();
        if (cls != nullptr && cls->isDerivedFrom(ZyDbBlockReference::desc())) {
            ZyDbObjectPointer<ZyDbBlockReference> reference(id, ZyDb::kForRead);
            if (reference) {
                const ZyDbObjectId placed = reference->blockTableRecord();
                static_cast<void>(reference.close());
                path.push_back(id);
                collectInto(placed, path, enteredBlocks, found);
                path.pop_back();
            }
        }
        // The reference's contents were added above, so a reference is listed after what it
        // places. Its id is already off the path again, so the path holds only the references
        // around it.
        if (m_class == nullptr || (cls != nullptr && cls->isDerivedFrom(m_class))) {
            found.push_back({id, path});
        }
    }
    enteredBlocks.pop_back();
}
