// A half-space of the world: the points p with normal · p ≥ offset. A fill is hidden by the parts of the
// faces that lie in the half-space in front of its plane.
#pragma once

#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <span>
#include <vector>

struct ZyGiSvgHalfSpace {
    ZyGeVector3d normal;
    double offset = 0.0;

    double distance(const ZyGePoint3d& p) const { return p.asVector().dotProduct(normal) - offset; }
};

namespace ZyGiSvgClip {

// The part of a planar polygon within every half-space, as one polygon; a polygon that is not convex may come
// back with edges that run along each other on a cut. Fewer than three points when nothing is left.
std::vector<ZyGePoint3d> polygon(const std::vector<ZyGePoint3d>& vertices, std::span<const ZyGiSvgHalfSpace> keep);

} // namespace ZyGiSvgClip
