// Names of the profile classes' stored codes.
#pragma once

#include <cstdint>

namespace KalGeProfileEnum {

// The object axis along which a profile is extruded.
enum ExtrusionDir : std::int32_t { kExtrudeX = 0, kExtrudeY = 1, kExtrudeZ = 2 };

// The segment positions of a profile's left, right, top and bottom edges for an extrusion direction.
struct EdgePositions {
    std::int32_t left;
    std::int32_t right;
    std::int32_t top;
    std::int32_t bottom;
};

EdgePositions edgePositions(ExtrusionDir direction);

} // namespace KalGeProfileEnum
