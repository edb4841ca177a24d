// Turns a recording into an SVG drawing: on white, with true arcs, line weights and line types, hatch
// patterns and solid fills clipped to their regions, escaped text, a view box fitted to what was drawn, and
// groups that carry the entity's class and handle. The same recording always gives the same bytes.
//
// Each entity (and block path) is one group, in the order of its first primitive. In a view that is not a plan
// the solid modeler removes hidden lines over all the view's bodies together (ZyGiSvgHiddenLines.h): only the
// seen pieces of edges, lines and arcs are drawn, and fills and text are masked where faces in front hide them.
#pragma once

#include "ZyGiRecordingSink.h"

#include "ZyGeVector3d.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>

struct ZyGiSvgOptions {
    // From the model at the viewer, as in a viewport; (0, 0, 1) is a plan.
    ZyGeVector3d viewDirection{0.0, 0.0, 1.0};
    // The picture is scaled so that its longer side, margins included, has this length on paper. Line
    // weights, which are lengths on paper, follow from it.
    double paperSizeMm = 400.0;
    // Called as the primitives are written, with how many are done of how many; none by default.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

class ZyGiSvgWriter {
public:
    static std::string write(std::span<const ZyGiRecord> records, const ZyGiSvgOptions& options = {});
};
