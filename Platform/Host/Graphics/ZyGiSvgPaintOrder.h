// The order in which a painter covers the faces of a view that hides lines. Farthest first by depth is right
// for faces that lie apart, but a large face can have its middle nearer the viewer than a small face that it
// hides: the back of a wall's inner layer, seen through its outer face, would be painted last. So where two
// faces overlap on the page and in depth, the one that lies wholly behind the other's plane, or has the other
// wholly in front of its own, is painted first; faces that neither test orders keep the order by depth. Where
// faces hide each other in a cycle, as a door's frame, the wall's reveal behind it and the wall's face around
// the door can, one of them that straddles another's plane is split by that plane.
//
// Lines, arcs, text and hatches cover nothing, but a face can hide them. One that lies on a face's plane, as a
// door's swing lies on its leaf, or anywhere in front of it, is painted after the face, and one wholly behind
// the plane before it, even where its depth is a rounding error on the other side of the face's.
#pragma once

#include "ZyGiSvgHalfSpace.h"
#include "ZyGiSvgProjection.h"

#include "ZyGePoint3d.h"

#include <cstddef>
#include <vector>

namespace ZyGiSvgPaintOrder {

struct Item {
    // Larger towards the viewer; the items come sorted by it, farthest first.
    double depth = 0.0;
    // The face's vertices, or null for a primitive that covers nothing.
    const std::vector<ZyGePoint3d>* face = nullptr;
    // For a primitive that covers nothing, points along it that tell where it lies on the page and on which
    // side of a face's plane (a line's ends, points along an arc); null for one that is painted by its depth
    // alone.
    const std::vector<ZyGePoint3d>* marks = nullptr;
};

// One item to paint: the whole of it, or the part of a face within the half-spaces, where faces that hide
// each other in a cycle were split.
struct Painting {
    std::size_t item = 0;
    std::vector<ZyGiSvgHalfSpace> keep;
};

// The items in painting order; each once, but for a split face, which comes in its parts.
std::vector<Painting> order(const std::vector<Item>& items, const ZyGiSvgProjection& projection);

} // namespace ZyGiSvgPaintOrder
