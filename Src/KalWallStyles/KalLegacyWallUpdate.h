// Sub-objects of walls from drawings that named style components by name rather than by identifier queue their
// wall for the update that the drawing runs once it is read.
#pragma once

class KalImpObj;

namespace Kal {

// Queues the wall that owns the sub-object, when it lies in a drawing that has the module's per-drawing data.
void queueV4WallUpdate(const KalImpObj& subObject);

} // namespace Kal
