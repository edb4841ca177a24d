// Collects the entities that a block places, through nested block references, each with the path of block
// references that reaches it (outermost first), in the order of the blocks. Erased entities are left out; a
// block that places itself again, directly or through others, is not entered twice on one path.
#pragma once

#include "Relations/KalObjectId.h"

#include <vector>

class ZyRxClass;

class KalEntityCollector {
public:
    // Only entities of the class, or of classes derived from it, are kept; null keeps all. Block references
    // are entered either way.
    explicit KalEntityCollector(const ZyRxClass* entityClass = nullptr) : m_class(entityClass) {}

    // The entities placed by the block record, directly and through the block references among them.
    std::vector<KalObjectId> collect(ZyDbObjectId blockId) const;

private:
    void collectInto(ZyDbObjectId blockId, std::vector<ZyDbObjectId>& path, std::vector<ZyDbObjectId>& enteredBlocks,
                     std::vector<KalObjectId>& found) const;

    const ZyRxClass* m_class;
};
