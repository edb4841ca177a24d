// Sub-objects of walls from drawings that named style components by name rather than by identifier queue their
// wall for the update that the drawing runs once it is read.
#pragma once

#include "HoskErrorStatus.h"

#include <cstdint>

class KalImpObj;
class KalRmCString;
class ZyRxClass;

namespace Kal {

// Names of components are shorter than this.
inline constexpr int kMaxComponentNameLength = 256;

// Sets the name of a component that such a sub-object keeps until the update: a null name clears it under the
// write assertion and without a change record (the update's own repair); a name of kMaxComponentNameLength
// characters or more is refused with eTextTooLong; another name is recorded under the class and parameter.
[[nodiscard]] Hosk::ErrorStatus setLegacyComponentName(KalImpObj& owner, KalRmCString& field, const wchar_t* name,
                                                       const ZyRxClass* recordedClass, std::int32_t parameter);

// Queues the wall that owns the sub-object, when it lies in a drawing that has the module's per-drawing data.
void queueV4WallUpdate(const KalImpObj& subObject);

} // namespace Kal
