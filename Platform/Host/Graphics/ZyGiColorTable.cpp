/*
 * Turns a colour index into red, green and blue by range: a fixed table for the low indices, the
 * hue circle for the middle ones and a linear ramp for the greys. The range check comes first, so
 * the later subtractions give valid table offsets and shares.
 */
#include "ZyGiColorTable.h"

#include <array>
#include <cmath>

namespace {

constexpr std::int16_t kFirstRainbowIndex = 10;
constexpr std::int16_t kFirstGreyRampIndex = 250;
constexpr std::uint8_t kFull = 255;
constexpr std::uint8_t kMidGrey = 128;
constexpr std::uint8_t kLightGrey = 192;
// The darkest step of the grey ramp, which climbs to white in equal steps.
constexpr double kGreyRampStart = 51.0;
constexpr double kFullTurnDegrees = 360.0;
constexpr double kSextantDegrees = 60.0;

// Entry 0 belongs to index 1, so lookups subtract kFirstIndex.
constexpr std::array<ZyGiColor, 9> kFixedColors = {{
    {kFull, 0, 0},
    {kFull, kFull, 0},
    {0, kFull, 0},
    {0, kFull, kFull},
    {0, 0, kFull},
    {kFull, 0, kFull},
    {kFull, kFull, kFull},
    {kMidGrey, kMidGrey, kMidGrey},
    {kLightGrey, kLightGrey, kLightGrey},
}};

// Expects a fraction from 0 to 1 and rounds to the nearest step: 0.5 gives 127.5 and thus 128.
std::uint8_t channel(double fraction)
{
    return static_cast<std::uint8_t>(std::lround(fraction * kFull));
}

// A fully saturated, fully bright colour of the hue, in degrees from red through yellow and green.
ZyGiColor hueColor(double hueDegrees)
{
    const double sextant = hueDegrees / kSextantDegrees;
    const double rising = sextant - std::floor(sextant);
    const double falling = 1.0 - rising;
    switch (static_cast<int>(std::floor(sextant)) % 6) {
    case 0:
        return {kFull, channel(rising), 0};
    case 1:
        return {channel(falling), kFull, 0};
    case 2:
        return {0, kFull, channel(rising)};
    case 3:
        return {0, channel(falling), kFull};
    case 4:
        return {channel(rising), 0, kFull};
    default:
        return {kFull, 0, channel(falling)};
    }
}

} // namespace

ZyGiColor ZyGiColorTable::color(std::int16_t index)
{
    if (index < kFirstIndex || index > kLastIndex)
        return kFixedColors[kForeground - kFirstIndex];
    if (index < kFirstRainbowIndex)
        return kFixedColors[index - kFirstIndex];
    if (index < kFirstGreyRampIndex) {
        // Dividing by the number of indices, 240, keeps the last hue short of a full turn, so red
        // does not repeat: index 50 gives 60 degrees, yellow, and index 249 gives 358.5.
        const double share =
            static_cast<double>(index - kFirstRainbowIndex) / (kFirstGreyRampIndex - kFirstRainbowIndex);
        return hueColor(share * kFullTurnDegrees);
    }
    // Here the divisor is the number of steps, 5, so both ends are reached: each step is 40.8, and
    // the greys run 51, 92 and so on up to 255.
    const double step = (kFull - kGreyRampStart) / (kLastIndex - kFirstGreyRampIndex);
    const std::uint8_t grey =
        static_cast<std::uint8_t>(std::lround(kGreyRampStart + step * (index - kFirstGreyRampIndex)));
    return {grey, grey, grey};
}
