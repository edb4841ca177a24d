// The texts of the wall utilities.
#pragma once

#include "KalRmStringTable.h"

// One row per text, giving its name, number and wording, from which the enum below is built.
#define KAL_WALL_UTILS_STRINGS(ROW)                                                                                    \
    ROW(kWallsDoNotMeet, 17047, L"The two walls do not meet, so the wall was not extended.")

enum KalWallUtilsString : int { KAL_WALL_UTILS_STRINGS(KAL_RM_ENUMERATOR) };
