// Filing of geometry values through a database filer, every bit kept: planes (origin and both axes),
// matrices, and arrays of integers, doubles and points. An array is a 32-bit count and its items; reading
// refuses a count that promises more items than bytes remain and leaves the target unchanged on failure.
#pragma once

#include "ZyArray.h"

#include "HoskErrorStatus.h"

#include <cstdint>

class ZyDbPmfFiler;
class ZyGeMatrix2d;
class ZyGeMatrix3d;
class ZyGePlane;
class ZyGePoint2d;
class ZyGePoint3d;
class ZyGeVector3d;

namespace ZyGePmfIO {

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyGePlane& plane);
Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyGePlane& plane);
Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyGeMatrix3d& matrix);
Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyGeMatrix3d& matrix);
Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyGeMatrix2d& matrix);
Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyGeMatrix2d& matrix);

Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyArray<std::int32_t>& values);
Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyArray<std::int32_t>& values);
Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyArray<double>& values);
Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyArray<double>& values);
Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyArray<ZyGePoint2d>& points);
Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyArray<ZyGePoint2d>& points);
Hosk::ErrorStatus outFields(ZyDbPmfFiler* filer, const ZyArray<ZyGePoint3d>& points);
Hosk::ErrorStatus inFields(ZyDbPmfFiler* filer, ZyArray<ZyGePoint3d>& points);

} // namespace ZyGePmfIO
