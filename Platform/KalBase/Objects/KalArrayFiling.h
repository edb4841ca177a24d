// Arrays in a record: a 32-bit count, then the items, 16-bit integers or hard pointer ids. Reading refuses a
// count that promises more items than the record still holds and leaves the target unchanged on any failure.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyArray.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <vector>

class ZyDbPmfFiler;

namespace Kal {

[[nodiscard]] Hosk::ErrorStatus pmfWriteInt16Array(ZyDbPmfFiler* filer, const ZyArray<std::int16_t>& values);
[[nodiscard]] Hosk::ErrorStatus pmfReadInt16Array(ZyDbPmfFiler* filer, ZyArray<std::int16_t>& values);
[[nodiscard]] Hosk::ErrorStatus pmfWriteHardPointers(ZyDbPmfFiler* filer, const std::vector<ZyDbObjectId>& ids);
[[nodiscard]] Hosk::ErrorStatus pmfReadHardPointers(ZyDbPmfFiler* filer, std::vector<ZyDbObjectId>& ids);

} // namespace Kal
