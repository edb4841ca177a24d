#include "ZyDbRegenQueue.h"

#include "ZyDbDatabase.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// Keyed by the drawing's serial, which is never reused, so that a queue left by a destroyed drawing can
// never be taken for another drawing's.
std::unordered_map<std::uint32_t, std::unordered_set<ZyDbObjectId>>& queues()
{
    static std::unordered_map<std::uint32_t, std::unordered_set<ZyDbObjectId>> byDrawing;
    return byDrawing;
}

} // namespace

void zydbQueueForRegen(const ZyDbObjectId* ids, int count)
{
    if (ids == nullptr)
        return;
    for (int index = 0; index < count; ++index) {
        if (!ids[index].isNull())
            queues()[ids[index].serial()].insert(ids[index]);
    }
}

namespace ZyDbRegenQueue {

bool isQueued(ZyDbObjectId id)
{
    const auto found = queues().find(id.serial());
    return found != queues().end() && found->second.contains(id);
}

std::vector<ZyDbObjectId> queued(const ZyDbDatabase* drawing)
{
    std::vector<ZyDbObjectId> ids;
    if (drawing == nullptr)
        return ids;
    const auto found = queues().find(drawing->serial());
    if (found != queues().end())
        ids.assign(found->second.begin(), found->second.end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

void clear(const ZyDbDatabase* drawing)
{
    if (drawing != nullptr)
        queues().erase(drawing->serial());
}

} // namespace ZyDbRegenQueue
