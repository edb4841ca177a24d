// The texts of the module's settings.
#pragma once

#include "KalRmStringTable.h"

// The enumeration below and the string table both expand this list, so one new row serves both;
// names and numbers must stay unique.
#define KAL_DB_VARS_STRINGS(ROW)                                                                                       \
    ROW(kSpaceOffsetStandardUnknown, 16042, L"The space offset standard of this drawing is not installed.")            \
    ROW(kSpaceOffsetStandardsUnavailable, 16043, L"Space offset standards are not available.")

enum KalDbVarsString : int { KAL_DB_VARS_STRINGS(KAL_RM_ENUMERATOR) };
