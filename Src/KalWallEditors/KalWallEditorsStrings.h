// The texts of the wall's in-place editors: what they tell the user when an edit cannot start or keep a
// change, and the labels they draw beside an edit.
#pragma once

#include "KalRmStringTable.h"

#define KAL_WALL_EDITORS_STRINGS(ROW)                                                                                  \
    ROW(kCutLineBaseLabel, 14661, L"Wall base")                                                                        \
    ROW(kModifierShapeRefused, 14957, L"The modifier cannot take that shape; its outline is left as it was.")          \
    ROW(kCutLineTopLabel, 15281, L"Wall base height")                                                                  \
    ROW(kCutLineShapeInvalid, 15633,                                                                                   \
        L"The roof and floor lines of this wall do not make one closed outline, so they cannot be edited in place.")   \
    ROW(kModifiersLeftOut, 15636, L"Some of the wall's modifiers could not be edited in place and were left out.")

enum KalWallEditorsString : int { KAL_WALL_EDITORS_STRINGS(KAL_RM_ENUMERATOR) };
