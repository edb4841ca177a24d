// The texts of the base library's display system: the names of the standard kinds of representation, which
// representations give as the name of the view they draw. They are matched by these names, so each differs.
#pragma once

#include "KalRmStringTable.h"

inline constexpr const wchar_t* kKalBaseModule = L"KalBase70";

#define KAL_DISPLAY_STRINGS(ROW)                                                                                       \
    ROW(kRepTypePlan, 1, L"Plan")                                                                                      \
    ROW(kRepTypeModel, 2, L"Model")                                                                                    \
    ROW(kRepTypeSchematic, 3, L"Schematic")                                                                            \
    ROW(kRepTypeReflectedCeiling, 4, L"Reflected Ceiling")                                                             \
    ROW(kRepTypeElevation, 5, L"Elevation")                                                                            \
    ROW(kRepTypePlan100, 6, L"Plan 1-100")                                                                             \
    ROW(kRepTypePlan50, 7, L"Plan 1-50")                                                                               \
    ROW(kRepTypeNominal, 10, L"Nominal")

enum KalDisplayString : int { KAL_DISPLAY_STRINGS(KAL_RM_ENUMERATOR) };
