// Committing a Boolean's result: the new faces take the places of the faces they replace, the replaced faces
// and the vertices that only they used leave the lists, and partners are linked again where the change reached.
// The rest of the body stays where it is, so pointers to it stay valid.
#include "Moldex/Body.h"

#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Moldex {

void boolean::commit(Body& body, const Patch& patch)
{
    body.commitPatch(patch);
}

void Body::commitPatch(const boolean::Patch& patch)
{
    // Vertices in the order of their numbers: A's first, then B's, then those the Boolean made.
    boolean::WorkVector<bool> used(patch.points.size(), false);
    for (const boolean::PatchFace& face : patch.faces)
        for (const boolean::PatchEntry& entry : face.cycle)
            used[static_cast<std::size_t>(entry.vertex)] = true;
    boolean::WorkVector<Vertex*> vertices(patch.points.size(), nullptr);
    for (std::size_t id = 0; id < used.size(); ++id)
        if (used[id])
            vertices[id] = patch.existing[id] ? const_cast<Vertex*>(patch.existing[id]) : addVertex(patch.points[id]);

    boolean::WorkHashMap<const Surface*, Surface*> surfaceCopies;
    auto surfaceFor = [&](const Face* source) -> Surface* {
        Surface* surface = source->surface();
        if (!surface || source->body() == this)
            return surface;
        if (const auto found = surfaceCopies.find(surface); found != surfaceCopies.end())
            return found->second;
        // A cylinder is known by its axis and radius, so the other body's facets of one of this body's
        // cylinders join it. A smooth set of no known shape is known only by its faces: it stays a set of its
        // own, or a cone united with a sphere would become one smooth surface with it.
        if (surface->type() != SurfaceType::kUnspecified)
            for (const auto& owned : surfaces_)
                if (owned->isEqual(*surface))
                    return surfaceCopies[surface] = owned.get();
        return surfaceCopies[surface] = addSurface(surface->clone());
    };

    // The half-edges whose partners change: those of the new faces, and those of staying faces beside removed
    // ones.
    std::vector<Edge*> relink;
    std::size_t newCorners = 0;
    for (const boolean::PatchFace& face : patch.faces)
        newCorners += face.cycle.size();
    relink.reserve(newCorners);
    boolean::WorkHashSet<const Face*> removed(patch.removed.begin(), patch.removed.end());
    boolean::WorkHashSet<const Edge*> seen;
    boolean::WorkVector<Vertex*> leaving;
    for (const Face* face : patch.removed) {
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            leaving.push_back(edge->vertex_);
            for (Edge* member = edge->partner_; member != edge; member = member->partner_)
                if (!removed.count(member->face_) && seen.insert(member).second)
                    relink.push_back(member);
        }
    }

    std::vector<Vertex*> ring;
    for (const boolean::PatchFace& face : patch.faces) {
        ring.clear();
        for (const boolean::PatchEntry& entry : face.cycle)
            ring.push_back(vertices[static_cast<std::size_t>(entry.vertex)]);
        Face* made = addFace(ring);
        const Face* source = face.source;
        made->attributes_ = source->attributes_;
        made->surface_ = surfaceFor(source);
        made->setPlane(face.flipped ? source->plane().negated() : source->plane());
        Edge* edge = made->firstEdge_;
        for (const boolean::PatchEntry& entry : face.cycle) {
            if (entry.bridge) {
                edge->flags_ = BEF;
            } else if (entry.source) {
                edge->flags_ = entry.source->flags_ & ~static_cast<std::uint32_t>(BEF);
                edge->color_ = entry.source->color_;
            }
            relink.push_back(edge);
            edge = edge->next_;
        }
        if (face.anchor)
            moveFaceBefore(made, const_cast<Face*>(face.anchor));
    }

    boolean::WorkHashSet<const Surface*> maybeUnused;
    for (const Face* face : patch.removed) {
        if (face->surface_)
            maybeUnused.insert(face->surface_);
        deleteFace(const_cast<Face*>(face));
    }
    linkHalfEdges(relink);

    // Vertices that no face uses any more leave the list.
    for (Vertex* vertex : leaving) {
        if (vertex->uses_ > 0 || vertex->body_ != this)
            continue;
        (vertex->prev_ ? vertex->prev_->next_ : firstVertex_) = vertex->next_;
        (vertex->next_ ? vertex->next_->prev_ : lastVertex_) = vertex->prev_;
        vertex->body_ = nullptr;
    }
    // Surfaces that only removed faces used go too.
    if (!maybeUnused.empty()) {
        for (const Face* face = firstFace_; face; face = face->next_)
            maybeUnused.erase(face->surface_);
        if (!maybeUnused.empty())
            surfaces_.erase(std::remove_if(surfaces_.begin(), surfaces_.end(),
                                           [&](const auto& surface) { return maybeUnused.count(surface.get()) > 0; }),
                            surfaces_.end());
    }
}

} // namespace Moldex
