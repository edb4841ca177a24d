// Arrays of 16-bit integers in a record: a 32-bit count, then the items. Reading refuses a count that promises
// more items than bytes remain and leaves the target unchanged on any failure.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyArray.h"

#include <cstdint>

class ZyDbPmfFiler;

namespace Kal {

[[nodiscard]] Hosk::ErrorStatus pmfWriteInt16Array(ZyDbPmfFiler* filer, const ZyArray<std::int16_t>& values);
[[nodiscard]] Hosk::ErrorStatus pmfReadInt16Array(ZyDbPmfFiler* filer, ZyArray<std::int16_t>& values);

} // namespace Kal
