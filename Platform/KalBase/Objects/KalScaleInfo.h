// How an object is scaled: by a transform that is not rigid, or by a change of the drawing's units.
//
// The factors are signed along x, y and z (a negative one mirrors); the length factor scales lengths that have
// no direction, such as a return offset or a thickness. Built from two length units, the information is a
// unit conversion, which objects may treat differently from a user's scaling (text heights stay as they are).
#pragma once

#include "ZyGeMatrix3d.h"

#include <cstdint>
#include <optional>

namespace KalUnit {

// The base library's codes of length units; stored, so the values are fixed.
enum Length : std::int32_t {
    kMeters = 2,
    kKilometers = 20,
    kCentimeters = 24,
    kMillimeters = 25,
    kFeet = 30,
    kInches = 31,
    kYards = 33,
    kMiles = 44,
};

// The units that dimensions and tags may show their sizes in, by the same stored codes; 0 is the drawing's own.
using BuiltinUnits = Length;

// The size of a unit in millimetres; empty for a code that is no length unit.
std::optional<double> millimetresPerUnit(std::int32_t unit);

} // namespace KalUnit

namespace Kal {

// What a length in the first unit is multiplied by to be in the second; 1 when either code is no length unit.
double getUnitConversionFactor(std::int32_t fromUnit, std::int32_t toUnit);

} // namespace Kal

class KalScaleInfo {
public:
    enum Flags : std::uint32_t {
        kNoFlags = 0,
        kUnitConversion = 1,
        kUniform = 2,
        kMirrors = 4,
    };

    KalScaleInfo() = default;
    // The scale part of a transform: each factor is the length of the image of its unit axis, and the x
    // factor takes the sign of the determinant when the transform mirrors.
    explicit KalScaleInfo(const ZyGeMatrix3d& transform);
    // The conversion of lengths from one unit to another; empty for an unknown unit.
    static std::optional<KalScaleInfo> fromUnits(std::int32_t fromUnit, std::int32_t toUnit);

    double xFactor() const { return m_x; }
    double yFactor() const { return m_y; }
    double zFactor() const { return m_z; }
    double lengthFactor() const { return m_length; }
    const ZyGeMatrix3d& matrix() const { return m_matrix; }
    std::uint32_t flags() const { return m_flags; }
    bool isUnitConversion() const { return (m_flags & kUnitConversion) != 0; }
    bool isUniform() const { return (m_flags & kUniform) != 0; }

private:
    double m_x = 1.0;
    double m_y = 1.0;
    double m_z = 1.0;
    double m_length = 1.0;
    ZyGeMatrix3d m_matrix;
    std::uint32_t m_flags = kUniform;
};
