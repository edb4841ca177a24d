// Writing and reading a 2D curve in a record: its kind as a 16-bit code, then its carrier and interval
// exactly, so that parameters survive the round trip. A null curve is its kind 0 alone.
#pragma once

#include "HoskErrorStatus.h"

#include <memory>

class ZyDbPmfFiler;
class ZyGeCurve2d;
class ZyGeLineSeg3d;

namespace Kal {

[[nodiscard]] Hosk::ErrorStatus pmfWriteCurve2d(ZyDbPmfFiler* filer, const ZyGeCurve2d* curve);
// An unknown kind gives eBadExchangeItem, since the bytes that follow cannot be read.
[[nodiscard]] Hosk::ErrorStatus pmfReadCurve2d(ZyDbPmfFiler* filer, std::unique_ptr<ZyGeCurve2d>& curve);
[[nodiscard]] Hosk::ErrorStatus pmfWriteLineSeg3d(ZyDbPmfFiler* filer, const ZyGeLineSeg3d& line);

} // namespace Kal
