// Which endcap of a wall is edited: one of the wall's two ends, or one of the four edges of an opening. The
// values are stored by the endcap editor.
#pragma once

#include <cstdint>

struct KalEndcapLocations {
    enum EndcapLocation : std::int32_t {
        kWallStart = 0,
        kWallEnd = 1,
        kOpeningStart = 2, // the opening's starting jamb
        kOpeningEnd = 3,   // the opening's ending jamb
        kOpeningSill = 4,
        kOpeningHead = 5,
    };
};
