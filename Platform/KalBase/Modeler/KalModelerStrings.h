// The texts that the base library's modeler helpers show, under the solid modeler's module.
#pragma once

#include "KalRmStringTable.h"

inline constexpr const wchar_t* kKalSolidModelerModule = L"KalSolidModeler70";

#define KAL_MODELER_STRINGS(ROW) ROW(kModelerFailedBody, 101, L"\nThe solid modeler could not build a body: %s.\n")

enum KalModelerString : int { KAL_MODELER_STRINGS(KAL_RM_ENUMERATOR) };
