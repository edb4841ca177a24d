// The texts that wall styles, their components and the wall elevations show.
#pragma once

#include "KalRmStringTable.h"

// Keeps each text in one row with its enumerator name, number and wording, so that a single list
// can be expanded by whatever macro is passed as ROW. The rows have no separators between them;
// the passed macro must supply its own. Every row but the last ends in a backslash, and a line
// comment put after a row would swallow the rows below it. Spaces, line ends and placeholders
// belong to the wording: " + wall width" starts with a space so that it can directly follow a
// value, and the elevation text needs both %1 and %2.
#define KAL_WALL_STYLE_STRINGS(ROW)                                                                                    \
    ROW(kElevationDescription, 14579, L"%1 from %2")                                                                   \
    ROW(kElevationFromBaseHeight, 14580, L"the base height")                                                           \
    ROW(kElevationAbsolute, 14581, L"the wall baseline")                                                               \
    ROW(kElevationFromBottom, 14582, L"the wall bottom")                                                               \
    ROW(kElevationFromTop, 14583, L"the wall top")                                                                     \
    ROW(kUnnamedComponent, 14584, L"Unnamed")                                                                          \
    ROW(kAuditDoorEndcapStyle, 14606, L"Default opening endcap style of doors")                                        \
    ROW(kAuditOpeningEndcapStyle, 14607, L"Default opening endcap style of openings")                                  \
    ROW(kAuditWallEndcapStyle, 14608, L"Default wall endcap style")                                                    \
    ROW(kAuditWinAssemblyEndcapStyle, 14609, L"Default opening endcap style of window assemblies")                     \
    ROW(kAuditWindowEndcapStyle, 14610, L"Default opening endcap style of windows")                                    \
    ROW(kAuditEndcapOverride, 14617, L"Endcap style of a wall end")                                                    \
    ROW(kDivisionByZero, 14623, L"A component value divides the wall width by zero; its base value is used.\n")        \
    ROW(kBasePlusWallWidth, 14953, L" + wall width")                                                                   \
    ROW(kWallWidthOnly, 14954, L"wall width")                                                                          \
    ROW(kJustifyBaseline, 15280, L"Baseline")                                                                          \
    ROW(kJustifyCenter, 15282, L"Center")                                                                              \
    ROW(kJustifyLeft, 15295, L"Left")                                                                                  \
    ROW(kJustifyRight, 15298, L"Right")                                                                                \
    ROW(kCleanupOff, 15329, L"No")                                                                                     \
    ROW(kCleanupOn, 15333, L"Yes")                                                                                     \
    ROW(kShrinkWrapMaterial, 15369, L"Shrink wrap")                                                                    \
    ROW(kWallWidthOperation, 15374, L"(wall width %1 %2)")

// Expands the list into one enumerator per row, so a new row is enough to add a name here. The
// enum is unscoped: the names land in the global scope of each source that includes this header,
// and a row name such as kJustifyLeft must not clash with another global name there.
enum KalWallStyleString : int { KAL_WALL_STYLE_STRINGS(KAL_RM_ENUMERATOR) };
