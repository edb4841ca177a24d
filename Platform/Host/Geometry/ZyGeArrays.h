#pragma once

#include "ZyArray.h"
#include "ZyGePoint3d.h"

// The arrays in which the geometry library hands back points, vectors and parameters.
using ZyGeDoubleArray = ZyArray<double, ZyArrayMemCopyReallocator<double>>;
using ZyGeIntArray = ZyArray<int, ZyArrayMemCopyReallocator<int>>;
using ZyGePoint2dArray = ZyArray<ZyGePoint2d, ZyArrayMemCopyReallocator<ZyGePoint2d>>;
using ZyGePoint3dArray = ZyArray<ZyGePoint3d, ZyArrayMemCopyReallocator<ZyGePoint3d>>;
using ZyGeVector2dArray = ZyArray<ZyGeVector2d, ZyArrayMemCopyReallocator<ZyGeVector2d>>;
using ZyGeVector3dArray = ZyArray<ZyGeVector3d, ZyArrayMemCopyReallocator<ZyGeVector3d>>;
