// The order in which a painter covers the faces of a view that hides lines. Farthest first by depth is right
// for faces that lie apart, but a large face can have its middle nearer the viewer than a small face that it
// hides: the back of a wall's inner layer, seen through its outer face, would be painted last. So where two
// faces overlap on the page and in depth, the one that lies wholly behind the other's plane, or has the other
// wholly in front of its own, is painted first; faces that neither test orders, and cycles, keep the order by
// depth.
#pragma once

#include "ZyGiSvgProjection.h"

#include "ZyGePoint3d.h"

#include <cstddef>
#include <vector>

namespace ZyGiSvgPaintOrder {

struct Item {
    // Larger towards the viewer; the items come sorted by it, farthest first.
    double depth = 0.0;
    // The face's vertices, or null for a primitive that is no face and is painted by its depth alone.
    const std::vector<ZyGePoint3d>* face = nullptr;
};

// The indices of the items in painting order.
std::vector<std::size_t> order(const std::vector<Item>& items, const ZyGiSvgProjection& projection);

} // namespace ZyGiSvgPaintOrder
