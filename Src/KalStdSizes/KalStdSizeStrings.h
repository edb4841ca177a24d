// The texts of standard sizes: the summary line of an entry and its door line.
#pragma once

#include "KalRmStringTable.h"

#define KAL_STD_SIZE_STRINGS(ROW)                                                                                      \
    ROW(kStdSizeSummaryLabel, 15038, L"Standard size")                                                                 \
    ROW(kStdSizeSummaryFormat, 15039, L"%2!s! wide x %1!s! high")                                                      \
    ROW(kStdSizeDoorSummaryFormat, 15040, L"Rise %1!s!, leaf %2!s!")

enum KalStdSizeString : int { KAL_STD_SIZE_STRINGS(KAL_RM_ENUMERATOR) };
