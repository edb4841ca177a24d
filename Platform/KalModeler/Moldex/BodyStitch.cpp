// Stitching loose faces into one connected body.
#include "Moldex/Body.h"

#include <algorithm>
#include <cmath>

namespace Moldex {

// Rebuilds the body in three passes: corners are welded to shared points, edges are split where
// other points lie on them, and the faces are made anew on the shared vertices so that
// linkPartners can pair them.
void Body::stitchFaces()
{
    if (isEmpty())
        return;
    // Every distinct point once, welded within the tolerance, in the order first met.
    std::vector<Point3d> points;
    std::vector<std::pair<double, int>> byX; // sorted x of the welded points
    auto weld = [&](const Point3d& p) {
        // No index is below -1, so the search also finds entries exactly at the lower bound. Only
        // points whose x lies within the tolerance are compared, and the first that matches is
        // taken with its coordinates unchanged.
        auto it = std::lower_bound(byX.begin(), byX.end(), std::make_pair(p.x - gEpsAbs, -1));
        for (; it != byX.end() && it->first <= p.x + gEpsAbs; ++it)
            if (points[static_cast<std::size_t>(it->second)].isEqual(p))
                return it->second;
        const int index = static_cast<int>(points.size());
        points.push_back(p);
        byX.insert(std::upper_bound(byX.begin(), byX.end(), std::make_pair(p.x, index)), {p.x, index});
        return index;
    };
    // The flags and colour belong to the edge that starts at this corner.
    struct Corner {
        int point;
        std::uint32_t flags;
        std::int32_t color;
    };
    std::vector<std::vector<Corner>> cycles;
    for (const Face* face = firstFace_; face; face = face->next_) {
        std::vector<Corner> cycle;
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            cycle.push_back({weld(edge->startPoint()), edge->flags_, edge->color_});
        cycles.push_back(std::move(cycle));
    }
    // Split each edge at the welded points that lie on it, in order along it.
    for (auto& cycle : cycles) {
        std::vector<Corner> split;
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            const Corner& from = cycle[i];
            const Corner& to = cycle[(i + 1) % cycle.size()];
            split.push_back(from);
            // An edge whose ends were welded together has no length, and the division by
            // lengthSqrd below would fail.
            if (from.point == to.point)
                continue;
            const Point3d a = points[static_cast<std::size_t>(from.point)],
                          b = points[static_cast<std::size_t>(to.point)];
            const Vector3d along = b - a;
            const double lengthSqrd = along.lengthSqrd();
            std::vector<std::pair<double, int>> onEdge;
            for (std::size_t p = 0; p < points.size(); ++p) {
                const int index = static_cast<int>(p);
                if (index == from.point || index == to.point)
                    continue;
                // For an edge from (0, 0, 0) to (10, 0, 0) the point (4, 0, 0) gives t = 40 / 100
                // = 0.4 and splits it in two, matching neighbours that already end there. Both
                // pieces keep the edge's flags and colour.
                const double t = ((points[p] - a) % along) / lengthSqrd;
                if (t <= 0 || t >= 1 || points[p].distanceTo(a + along * t) > gEpsAbs)
                    continue;
                onEdge.emplace_back(t, index);
            }
            std::sort(onEdge.begin(), onEdge.end());
            for (const auto& [t, index] : onEdge)
                split.push_back({index, from.flags, from.color});
        }
        cycle = std::move(split);
    }
    Body stitched;
    std::vector<Vertex*> vertices;
    for (const Point3d& p : points)
        vertices.push_back(stitched.addVertex(p));
    // The surfaces are moved out of this body so that they outlive it; the objects stay at their
    // addresses, and the faces' plain pointers remain valid.
    std::vector<std::unique_ptr<Surface>> surfaces = std::move(surfaces_);
    std::size_t index = 0;
    // The index advances for skipped faces too, since cycles has an entry for each old face.
    for (const Face* face = firstFace_; face; face = face->next_, ++index) {
        std::vector<Vertex*> ring;
        for (const Corner& corner : cycles[index])
            if (ring.empty() || ring.back() != vertices[static_cast<std::size_t>(corner.point)])
                ring.push_back(vertices[static_cast<std::size_t>(corner.point)]);
        while (ring.size() > 1 && ring.back() == ring.front())
            ring.pop_back();
        if (ring.size() < 3)
            continue;
        Face* made = stitched.addFace(ring);
        made->attributes_ = face->attributes_;
        made->surface_ = face->surface_;
        Edge* edge = made->firstEdge_;
        std::size_t corner = 0;
        for (int i = 0; i < made->edgeCount_; ++i, edge = edge->next_) {
            // The ring keeps the order of the cycle's corners, so a single forward walk finds each
            // edge's start.
            while (corner < cycles[index].size() &&
                   vertices[static_cast<std::size_t>(cycles[index][corner].point)] != edge->vertex_)
                ++corner;
            if (corner < cycles[index].size()) {
                edge->flags_ = cycles[index][corner].flags;
                edge->color_ = cycles[index][corner].color;
            }
        }
    }
    stitched.surfaces_ = std::move(surfaces);
    stitched.linkPartners();
    stitched.negative_ = negative_;
    // The link to the next body must survive the assignment.
    Body* keptNext = nextBody_;
    *this = std::move(stitched);
    nextBody_ = keptNext;
}

} // namespace Moldex
