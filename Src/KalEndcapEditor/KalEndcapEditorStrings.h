// The texts that the endcap editor prints.
#pragma once

#include "KalRmStringTable.h"

// Each row feeds both the enumerators and the table, so a new text needs one row here and its
// number cannot drift.
#define KAL_ENDCAP_EDITOR_STRINGS(ROW)                                                                                 \
    ROW(kEndcapProfilesUnmatched, 15635,                                                                               \
        L"The endcap cannot be edited: the wall's components do not all show an endcap at this end.")

enum KalEndcapEditorString : int { KAL_ENDCAP_EDITOR_STRINGS(KAL_RM_ENUMERATOR) };
