#include "Objects/KalScaleInfo.h"

#include "ZyGeVector3d.h"

#include <cmath>

namespace KalUnit {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kInchesPerFoot = 12.0;
constexpr double kFeetPerYard = 3.0;
constexpr double kFeetPerMile = 5280.0;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kMillimetresPerCentimetre = 10.0;

} // namespace

std::optional<double> millimetresPerUnit(std::int32_t unit)
{
    constexpr double millimetresPerFoot = kMillimetresPerInch * kInchesPerFoot;
    switch (unit) {
    case kMeters:
        return kMillimetresPerMetre;
    case kKilometers:
        return kMillimetresPerMetre * kMillimetresPerMetre;
    case kCentimeters:
        return kMillimetresPerCentimetre;
    case kMillimeters:
        return 1.0;
    case kFeet:
        return millimetresPerFoot;
    case kInches:
        return kMillimetresPerInch;
    case kYards:
        return millimetresPerFoot * kFeetPerYard;
    case kMiles:
        return millimetresPerFoot * kFeetPerMile;
    default:
        return std::nullopt;
    }
}

} // namespace KalUnit

double Kal::getUnitConversionFactor(std::int32_t fromUnit, std::int32_t toUnit)
{
    const std::optional<double> from = KalUnit::millimetresPerUnit(fromUnit);
    const std::optional<double> to = KalUnit::millimetresPerUnit(toUnit);
    return from && to ? *from / *to : 1.0;
}

KalScaleInfo::KalScaleInfo(const ZyGeMatrix3d& transform) : m_matrix(transform), m_flags(kNoFlags)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    transform.getCoordSystem(origin, xAxis, yAxis, zAxis);
    const double determinant = transform.det();
    m_x = determinant < 0.0 ? -xAxis.length() : xAxis.length();
    m_y = yAxis.length();
    m_z = zAxis.length();
    // The factor that keeps volumes, which for a uniform scale is the scale itself.
    constexpr double kOneThird = 1.0 / 3.0;
    m_length = std::pow(std::fabs(determinant), kOneThird);
    if (determinant < 0.0) {
        m_flags |= kMirrors;
    }
    if (transform.isScaledOrtho()) {
        m_flags |= kUniform;
    }
}

std::optional<KalScaleInfo> KalScaleInfo::fromUnits(std::int32_t fromUnit, std::int32_t toUnit)
{
    const std::optional<double> from = KalUnit::millimetresPerUnit(fromUnit);
    const std::optional<double> to = KalUnit::millimetresPerUnit(toUnit);
    if (!from || !to) {
        return std::nullopt;
    }
    KalScaleInfo info;
    const double factor = *from / *to;
    info.m_x = info.m_y = info.m_z = info.m_length = factor;
    info.m_matrix = ZyGeMatrix3d::scaling(factor);
    info.m_flags = kUnitConversion | kUniform;
    return info;
}
