// The texts that the application object and its default editor services show.
#pragma once

#include "KalRmStringTable.h"

#define QUINTOR_APP_STRINGS(ROW)                                                                                       \
    ROW(kQuintorComponentName, 15664, L"Building Objects")                                                             \
    ROW(kQuintorEndcapNotMoved, 16057, L"The endcap cannot be moved to that position on the wall.")                    \
    ROW(kQuintorWallNotDisplayed, 17038, L"The wall cannot be displayed with its current style and settings.")

enum QuintorAppString : int { QUINTOR_APP_STRINGS(KAL_RM_ENUMERATOR) };
