// The texts of the window model and elevation displays: their class names and the messages about panes and
// muntins they cannot draw.
#pragma once

#include "KalRmStringTable.h"

// Each row holds an enumerator, its number and its text. The enumeration below and the table in
// the source file both expand this one list, so a new message needs only a new row. Numbers need
// not follow one another, but each must be unique: an enumeration accepts duplicates silently.
// Messages end with a line break, class names do not.
#define KAL_WINDOW_MODEL_STRINGS(ROW)                                                                                  \
    ROW(kDispRepWindowElevName, 14737, L"Window Elevation")                                                            \
    ROW(kDispRepWindowModelName, 14738, L"Window Model")                                                               \
    ROW(kWindowPaneNotOffset, 14866, L"A window pane is not drawn: its glass could not be set inside its sash.\n")     \
    ROW(kGothicMuntinsNotApplicable, 14870,                                                                            \
        L"Gothic muntins need a round, half-round, arched, gothic or pentagon window; they are not drawn.\n")          \
    ROW(kRadialMuntinsNotApplicable, 14871,                                                                            \
        L"Radial muntins need a round, half-round or quarter-round window; they are not drawn.\n")                     \
    ROW(kRadialHubMuntinsNotApplicable, 14872,                                                                         \
        L"Radial muntins with a hub need a round, half-round or quarter-round window; they are not drawn.\n")

// Unscoped, so that an enumerator converts to the int a text is looked up by.
enum KalWindowModelString : int { KAL_WINDOW_MODEL_STRINGS(KAL_RM_ENUMERATOR) };
