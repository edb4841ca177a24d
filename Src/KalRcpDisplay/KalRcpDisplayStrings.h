// The names of the module's reflected-ceiling views of the base libraries' objects.
#pragma once

#include "KalRmStringTable.h"

#define KAL_RCP_DISPLAY_STRINGS(ROW)                                                                                   \
    ROW(kDispRepMaskBlockRefRcpName, 14695, L"Mask Block Reflected")                                                   \
    ROW(kDispRepMassElemRcpName, 14696, L"Mass Element Reflected")                                                     \
    ROW(kDispRepMvBlockRefRcpName, 14698, L"Multi-View Block Reflected")

enum KalRcpDisplayString : int { KAL_RCP_DISPLAY_STRINGS(KAL_RM_ENUMERATOR) };
