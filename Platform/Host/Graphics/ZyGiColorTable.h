// The colours that drawings store as indices. Indices 1 to 7 are the primaries (7 is the foreground colour,
// white, which a picture on white plots black), 8 and 9 greys, 10 to 249 a rainbow and 250 to 255 a grey
// ramp. By block (0), by layer (256) and anything else outside 1 to 255 are no colour and resolve to the
// foreground.
#pragma once

#include "ZyGiTypes.h"

#include <cstdint>

namespace ZyGiColorTable {

inline constexpr std::int16_t kFirstIndex = 1;
inline constexpr std::int16_t kForeground = 7;
inline constexpr std::int16_t kLastIndex = 255;

ZyGiColor color(std::int16_t index);

} // namespace ZyGiColorTable
