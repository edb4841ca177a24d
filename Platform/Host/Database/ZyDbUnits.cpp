/*
 * Converts lengths between drawing units through millimetres: each unit maps to its size in
 * millimetres, and a factor is the quotient of two such sizes.
 */
#include "ZyDbUnits.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kInchesPerFoot = 12.0;
constexpr double kMillimetresPerCentimetre = 10.0;
constexpr double kMillimetresPerMetre = 1000.0;

} // namespace

namespace ZyDbUnits {

double millimetresPerUnit(ZyDb::UnitsValue units)
{
    switch (units) {
    case ZyDb::kUnitsMillimeters:
        return 1.0;
    case ZyDb::kUnitsCentimeters:
        return kMillimetresPerCentimetre;
    case ZyDb::kUnitsMeters:
        return kMillimetresPerMetre;
    case ZyDb::kUnitsInches:
        return kMillimetresPerInch;
    case ZyDb::kUnitsFeet:
        return kMillimetresPerInch * kInchesPerFoot;
    case ZyDb::kUnitsUndefined:
        break;
    }
    // Zero marks a unit without a size, which conversionFactor tests for before it divides.
    return 0.0;
}

double conversionFactor(ZyDb::UnitsValue from, ZyDb::UnitsValue to)
{
    const double fromMillimetres = millimetresPerUnit(from);
    const double toMillimetres = millimetresPerUnit(to);
    if (fromMillimetres == 0.0 || toMillimetres == 0.0) {
        return 1.0;
    }
    // Inches to feet gives 25.4 / 304.8, about 0.0833; feet to metres gives 304.8 / 1000 = 0.3048.
    return fromMillimetres / toMillimetres;
}

} // namespace ZyDbUnits
