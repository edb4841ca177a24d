// The 16-bit identifiers under which the profile classes are filed embedded. They are stored in drawings and
// never change.
#pragma once

#include <cstdint>

namespace KalProfileClassId {

inline constexpr std::uint16_t kSegment2d = 10;
inline constexpr std::uint16_t kCompSegment = 11;
inline constexpr std::uint16_t kRing = 12;
inline constexpr std::uint16_t kCompCurve2d = 13;
inline constexpr std::uint16_t kPolyline2d = 14;
inline constexpr std::uint16_t kProfile = 15;
inline constexpr std::uint16_t kAttributeKalId = 16;
inline constexpr std::uint16_t kAttributeUInt32 = 17;

} // namespace KalProfileClassId
