// The texts that corner windows show.
#pragma once

#include "KalRmStringTable.h"

// Each row holds a name, a number and a text; the enum below expands the same list, so a new row
// needs no second edit.
#define KAL_WINDOW_CORNER_STRINGS(ROW)                                                                                 \
    ROW(kCornerWindowOnCurvedWall, 17716,                                                                              \
        L"A corner window was removed: corner windows cannot turn onto a curved wall.\n")

enum KalWindowCornerString : int { KAL_WINDOW_CORNER_STRINGS(KAL_RM_ENUMERATOR) };
