// Edge flags, surfaces and face moves.
#include "Moldex/Body.h"

#include <cmath>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace Moldex {

void Body::deleteEmptyFaces()
{
    for (Face* face = firstFace_; face;) {
        Face* following = face->next_;
        if (face->edgeCount_ < 3 || face->areaVector().isNull(gEpsAbsSqrd))
            deleteFace(face);
        face = following;
    }
}

void Body::setEdgeFlags(std::uint32_t flags, bool on)
{
    for (Face* face = firstFace_; face; face = face->next_) {
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            edge->setFlag(flags, on);
    }
}

void Body::setAEFAndBEFFlags()
{
    for (Face* face = firstFace_; face; face = face->next_) {
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            edge->setBridgeFlag(edge->isBridgeByPartner());
            const Face* other = edge->partner_->face_;
            edge->setApproxFlag(!edge->isFree() && other != face && face->surface_ &&
                                other->surface_ == face->surface_);
        }
    }
}

void Body::mergeEqualSurfaces()
{
    std::unordered_map<const Surface*, Surface*> replacement;
    std::vector<Surface*> kept;
    for (const auto& surface : surfaces_) {
        Surface* same = nullptr;
        // A smooth set of no known shape has no value to compare: it is one surface only with itself, or two
        // arcs meeting at a corner of an oblique extrusion would become one smooth surface across the corner.
        if (surface->type() != SurfaceType::kUnspecified)
            for (Surface* candidate : kept)
                if (candidate->isEqual(*surface))
                    same = candidate;
        replacement[surface.get()] = same ? same : surface.get();
        if (!same)
            kept.push_back(surface.get());
    }
    std::unordered_set<const Surface*> used;
    for (Face* face = firstFace_; face; face = face->next_)
        if (face->surface_) {
            face->surface_ = replacement.at(face->surface_);
            used.insert(face->surface_);
        }
    std::erase_if(surfaces_, [&](const std::unique_ptr<Surface>& surface) { return !used.count(surface.get()); });
}

void Body::generateUnspecifiedSurfaces(double angle)
{
    std::vector<Face*> faces;
    std::unordered_map<const Face*, int> index;
    for (Face* face = firstFace_; face; face = face->next_) {
        index[face] = static_cast<int>(faces.size());
        faces.push_back(face);
    }
    std::vector<int> parent(faces.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int x) {
        while (parent[static_cast<std::size_t>(x)] != x)
            x = parent[static_cast<std::size_t>(x)];
        return x;
    };
    // Faces meet smoothly where they bend by something, but by less than the angle.
    auto smooth = [&](const Edge* edge) {
        if (edge->isFree() || edge->isBridgeByPartner() || edge->face_->surface_ || edge->partner_->face_->surface_)
            return false;
        const double bend = std::fabs(edge->angleBetweenFaces());
        return bend > gEpsNor && bend < angle;
    };
    for (Face* face : faces) {
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            if (smooth(edge)) {
                const int a = root(index.at(face)), b = root(index.at(edge->partner_->face_));
                parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
            }
    }
    std::unordered_map<int, int> groupSize;
    for (std::size_t f = 0; f < faces.size(); ++f)
        ++groupSize[root(static_cast<int>(f))];
    std::unordered_map<int, Surface*> surfaceOf;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const int r = root(static_cast<int>(f));
        if (groupSize[r] < 2)
            continue;
        auto found = surfaceOf.find(r);
        if (found == surfaceOf.end())
            found = surfaceOf.emplace(r, addSurface(std::make_unique<UnspecifiedSurface>())).first;
        faces[f]->surface_ = found->second;
    }
    setAEFAndBEFFlags();
}

bool Body::moveFace(Face* face, double distance)
{
    if (!face || face->body_ != this)
        return false;
    Plane moved = face->plane();
    moved.d -= distance;
    // Each vertex goes where the moved plane meets the planes of the faces across its two edges.
    std::vector<std::pair<Vertex*, Point3d>> targets;
    Edge* edge = face->firstEdge_;
    for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
        if (edge->isFree() || edge->prev_->isFree())
            return false;
        const Plane& before = edge->prev_->partner_->face_->plane();
        const Plane& after = edge->partner_->face_->plane();
        const Vector3d n1 = moved.normal, n2 = before.normal, n3 = after.normal;
        const double determinant = n1 % (n2 * n3);
        if (std::fabs(determinant) < gEpsNor)
            return false;
        const Vector3d point = ((n2 * n3) * -moved.d + (n3 * n1) * -before.d + (n1 * n2) * -after.d) / determinant;
        targets.emplace_back(edge->vertex_, Point3d::kNull + point);
    }
    for (auto& [vertex, point] : targets)
        vertex->point_ = point;
    geometryChanged();
    face->setPlane(moved);
    for (Face* other = firstFace_; other; other = other->next_)
        if (other != face)
            other->invalidateCache();
    return true;
}

void Body::mergeCoplanarEntities()
{
    if (isEmpty())
        return;
    // The Boolean merges faces of equal attributes; uniting the body with itself merges the faces whose
    // attributes agree once marks (but the mitre) and colours are set aside. Each face's place is carried in its
    // source ring, which the merge does not compare, so that the winner's attributes come back afterwards.
    std::vector<FaceAttributes> original;
    Body normalized(*this);
    for (Face* face = normalized.firstFace_; face; face = face->next_) {
        original.push_back(face->attributes_);
        face->attributes_.materialMark &= kMarkMitre;
        face->attributes_.color = 0;
        face->attributes_.sourceRing = static_cast<std::int32_t>(original.size() - 1);
    }
    Body merged = normalized.boolOper(normalized, kBoolOperUnite);
    for (Face* face = merged.firstFace_; face; face = face->next_)
        face->attributes_ = original.at(static_cast<std::size_t>(face->attributes_.sourceRing));
    Body* keptNext = nextBody_;
    *this = std::move(merged);
    nextBody_ = keptNext;
}

} // namespace Moldex
