// The texts of window styles and windows: class names, component names, summary labels and audit messages.
#pragma once

#include "KalRmStringTable.h"

// Each row holds a name, a number and a text, and the list applies whatever macro is passed as ROW
// to each of them, so its expansions stay in step. The numbers rise with gaps, as from 14532 to
// 14555, so a new row needs its own number written out. Every row but the last must end in a
// backslash, and a line comment inside the list would swallow the rows after it, because lines are
// joined before comments are removed.
#define KAL_WINDOW_STRINGS(ROW)                                                                                        \
    ROW(kWindowStyleDictName, 14519, L"Window Styles")                                                                 \
    ROW(kWindowDescription, 14532, L"A window hosted in a wall, drawn from its window style")                          \
    ROW(kWindowStyleDescription, 14555, L"The kind, shape, frame, sash and glass sizes shared by windows")             \
    ROW(kWindowStyleAuditCustomShape, 14611, L"Custom shape of the window style")                                      \
    ROW(kWindowStyleAuditCustomShapeFix, 14612, L"Rectangular window shape")                                           \
    ROW(kWindowStyleName, 14777, L"Window Style")                                                                      \
    ROW(kWindowName, 14778, L"Window")                                                                                 \
    ROW(kWindowFrameComponentName, 14949, L"Window Frame")                                                             \
    ROW(kWindowGlassComponentName, 14950, L"Window Glass")                                                             \
    ROW(kWindowSashComponentName, 14951, L"Window Sash")                                                               \
    ROW(kWindowSashDepthLabel, 15307, L"Sash depth")                                                                   \
    ROW(kWindowSashWidthLabel, 15308, L"Sash width")                                                                   \
    ROW(kWindowShapeLabel, 15309, L"Window shape")                                                                     \
    ROW(kWindowTypeLabel, 15310, L"Window type")                                                                       \
    ROW(kWindowStyleLabel, 15311, L"Style of the window")                                                              \
    ROW(kWindowSashMaterialLabel, 15385, L"Sash material")

// The enum is unscoped, so its names land in the enclosing scope and must differ from those of
// other string lists included beside it, such as KalWindowCornerString.
enum KalWindowString : int { KAL_WINDOW_STRINGS(KAL_RM_ENUMERATOR) };
