// The texts of the wall's custom geometry, interference and merge records: the operations offered to the
// user and the audit labels of broken references.
#pragma once

#include "KalRmStringTable.h"

#define KAL_WALL_CUSTOM_GEOMETRY_STRINGS(ROW)                                                                          \
    ROW(kBrokenSweepProfileLabel, 14615, L"Wall sweep profile")                                                        \
    ROW(kBrokenMergedWallLabel, 14618, L"Merged wall")                                                                 \
    ROW(kOperationAdditive, 15807, L"Additive")                                                                        \
    ROW(kOperationAdditiveCutByOpenings, 15808, L"Additive, cut by openings")                                          \
    ROW(kOperationReplace, 15809, L"Replace")                                                                          \
    ROW(kOperationSubtractive, 15810, L"Subtractive")

enum KalWallCustomGeometryString : int { KAL_WALL_CUSTOM_GEOMETRY_STRINGS(KAL_RM_ENUMERATOR) };
