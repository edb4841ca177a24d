// Linear units of drawings and the factors between them.
#pragma once

#include "ZyDb.h"

namespace ZyDbUnits {

// Millimetres in one unit; 0 for an undefined unit.
double millimetresPerUnit(ZyDb::UnitsValue units);
// The factor that turns a length in `from` into one in `to`: 1 when either is undefined.
double conversionFactor(ZyDb::UnitsValue from, ZyDb::UnitsValue to);

} // namespace ZyDbUnits
