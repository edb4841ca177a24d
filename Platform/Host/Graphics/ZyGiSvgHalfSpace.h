// A half-space of the world: the points p with normal · p ≥ offset. A painter that splits a face where faces
// hide each other in a cycle keeps each part as the face cut down to half-spaces.
#pragma once

#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

struct ZyGiSvgHalfSpace {
    ZyGeVector3d normal;
    double offset = 0.0;

    double distance(const ZyGePoint3d& p) const { return p.asVector().dotProduct(normal) - offset; }
    // The points on the other side, the boundary shared.
    ZyGiSvgHalfSpace opposite() const { return {-normal, -offset}; }
};

namespace ZyGiSvgClip {

// The part of a planar polygon within every half-space, as one polygon; a polygon that is not convex may come
// back with edges that run along each other on a cut. Fewer than three points when nothing is left.
std::vector<ZyGePoint3d> polygon(const std::vector<ZyGePoint3d>& vertices, std::span<const ZyGiSvgHalfSpace> keep);

// The part of a segment within every half-space, or none.
std::optional<std::pair<ZyGePoint3d, ZyGePoint3d>> segment(const ZyGePoint3d& start, const ZyGePoint3d& end,
                                                           std::span<const ZyGiSvgHalfSpace> keep);

} // namespace ZyGiSvgClip
