// The texts of the warnings that a wall gives while it builds its component bodies.
#pragma once

#include "KalRmStringTable.h"

// One list of rows serves both the string table and the enumeration below, so a name, its number
// and its text cannot drift apart. The inserts in a title are filled by position, first the
// component's number and then its name: index 0 with the name Brick reads "component 1 (Brick)".
// The titles about roof and floor lines and about openings take no inserts.
#define KAL_WALL_BODY_STRINGS(ROW)                                                                                     \
    ROW(kBodyModifierNotAddedTitle, 15969, L"Body modifier not added to component %1!d! (%2!s!)")                      \
    ROW(kBodyModifierNotAddedText, 15970, L"The body modifier could not be joined to the component and is not shown.") \
    ROW(kBodyModifierNotSubtractedTitle, 15971, L"Body modifier not subtracted from component %1!d! (%2!s!)")          \
    ROW(kBodyModifierNotSubtractedText, 15972,                                                                         \
        L"The body modifier could not be cut out of the component, which is shown without the cut.")                   \
    ROW(kRoofFloorNotAppliedTitle, 16015, L"Roof and floor lines not applied")                                         \
    ROW(kRoofFloorNotAppliedText, 16016,                                                                               \
        L"The roof and floor lines of this wall enclose no solid, so the wall is shown at its full height.")           \
    ROW(kOpeningsNotCutTitle, 16062, L"Openings not cut")                                                              \
    ROW(kOpeningsNotCutText, 16063,                                                                                    \
        L"One or more openings could not be cut out of this wall, or a component lost its body while they were cut.")

// Expands the same rows again, so a new warning needs only a new row.
enum KalWallBodyString : int { KAL_WALL_BODY_STRINGS(KAL_RM_ENUMERATOR) };
