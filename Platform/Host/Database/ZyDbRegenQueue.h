// Entities queued for a redraw, per drawing. Queueing changes nothing else: no object is opened, marked or
// recorded for undo. The queue is read in id order, so that what follows from it never depends on hash order.
#pragma once

#include "ZyDbObjectId.h"

#include <vector>

class ZyDbDatabase;

// Queues `count` ids from `ids`; null ids are skipped. Each id joins the queue of its own drawing.
void zydbQueueForRegen(const ZyDbObjectId* ids, int count);

namespace ZyDbRegenQueue {

bool isQueued(ZyDbObjectId id);
// The queued ids of the drawing, in id order.
std::vector<ZyDbObjectId> queued(const ZyDbDatabase* drawing);
// Empties the drawing's queue, as a redraw does.
void clear(const ZyDbDatabase* drawing);

} // namespace ZyDbRegenQueue
