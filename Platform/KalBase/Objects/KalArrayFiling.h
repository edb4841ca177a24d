// Items and arrays in a record. An array is a 32-bit count, then its items: 16-bit integers, doubles or hard
// pointer ids. Reading refuses a count that promises more items than the record still holds and leaves the
// target unchanged on any failure. A string or Boolean item is the filer's own string or Boolean.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyArray.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <string>
#include <vector>

class ZyDbPmfFiler;

namespace Kal {

[[nodiscard]] Hosk::ErrorStatus pmfWriteInt16Array(ZyDbPmfFiler* filer, const ZyArray<std::int16_t>& values);
[[nodiscard]] Hosk::ErrorStatus pmfReadInt16Array(ZyDbPmfFiler* filer, ZyArray<std::int16_t>& values);
[[nodiscard]] Hosk::ErrorStatus pmfWriteHardPointers(ZyDbPmfFiler* filer, const std::vector<ZyDbObjectId>& ids);
[[nodiscard]] Hosk::ErrorStatus pmfReadHardPointers(ZyDbPmfFiler* filer, std::vector<ZyDbObjectId>& ids);

[[nodiscard]] Hosk::ErrorStatus pmfWriteItem(ZyDbPmfFiler* filer, const std::wstring& value);
[[nodiscard]] Hosk::ErrorStatus pmfReadItem(ZyDbPmfFiler* filer, std::wstring& value);
[[nodiscard]] Hosk::ErrorStatus pmfWriteItem(ZyDbPmfFiler* filer, bool value);
[[nodiscard]] Hosk::ErrorStatus pmfReadItem(ZyDbPmfFiler* filer, bool& value);
[[nodiscard]] Hosk::ErrorStatus pmfWriteItem(ZyDbPmfFiler* filer, const std::vector<double>& values);
[[nodiscard]] Hosk::ErrorStatus pmfReadItem(ZyDbPmfFiler* filer, std::vector<double>& values);

} // namespace Kal
