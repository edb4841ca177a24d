// The lines of a hatch pattern, laid over the box around the hatch's region. They are drawn clipped by the
// region itself, so they need only cover it.
#pragma once

#include "ZyGiPrimitives.h"

#include <cstddef>
#include <vector>

struct ZyGiSvgPatternFamily {
    // World segments in the hatch plane, each starting at the beginning of a dash period.
    std::vector<ZyGePoint3d> starts;
    std::vector<ZyGePoint3d> ends;
    // The family's world direction and its dashes as in a line type; none means continuous.
    ZyGeVector3d direction;
    std::vector<double> dashes;
};

namespace ZyGiSvgHatchLines {

// Fills the families and returns true, or returns false when the pattern would need more than the given
// number of lines: such a pattern is too dense to read and is better shown as a tone.
bool layOut(const ZyGiHatch& hatch, std::size_t maxLines, std::vector<ZyGiSvgPatternFamily>& families);

} // namespace ZyGiSvgHatchLines
