// Tests on endcap outlines that both the endcap editing and the opening endcap engine make.
#pragma once

class KalGePolyline2d;

class KalDbEndcapUtils {
public:
    // A cap is well formed when it does not cross the chord between its ends and lies on the chord's right,
    // as cap outlines are drawn: from the chord's start, bulging towards +x, back to its end.
    static bool isWellFormedCap(const KalGePolyline2d& cap);
};
