// Tolerances and angles of the base library's profile geometry. The tolerances are plain lengths, the same
// in every drawing unit: a caller picks the one whose size suits its step.
#pragma once

#include <numbers>

struct KalTol {
    // Half of it still exceeds the point tolerance of plan drawing (1e-5); 0.1 mm where the unit is the metre.
    static constexpr double sLoose = 1e-4;
    // Between sTight and sLoose, so that an extension by sLoose is never refused as too small.
    static constexpr double sMedium = 1e-6;
    // Above the rounding of millimetre lengths of buildings.
    static constexpr double sTight = 1e-8;
    // The same steps for values of unit size (directions, ratios).
    static constexpr double sLooseUnitValue = 1e-6;
    static constexpr double sMediumUnitValue = 1e-8;
    static constexpr double sTightUnitValue = 1e-10;
    // Above the 1e-8 at which curve parameters count as equal.
    static constexpr double sLooseParam = 1e-6;
    // Radians. The gap left in a circle must exceed the point tolerance.
    static constexpr double sLooseAngle = 1e-4;
    static constexpr double sTightAngle = 1e-8;
    // Finite, so that it can be stored and used in arithmetic, and above any coordinate of a drawing.
    static constexpr double sInfinity = 1e12;
};

// Angles in radians, named by their degrees.
struct KalAngle {
    static constexpr double kPi = std::numbers::pi;
    static constexpr double kHalfPi = std::numbers::pi / 2.0;
    static constexpr double kTwoPi = 2.0 * std::numbers::pi;
    static constexpr double kRad0 = 0.0;
    static constexpr double kRad1 = std::numbers::pi / 180.0;
    static constexpr double kRad45 = std::numbers::pi / 4.0;
    static constexpr double kRad90 = std::numbers::pi / 2.0;
    static constexpr double kRad180 = std::numbers::pi;
    static constexpr double kRad270 = 1.5 * std::numbers::pi;
    static constexpr double kRad360 = 2.0 * std::numbers::pi;
};
