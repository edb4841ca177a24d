// Shells and lumps of a body.
#include "Moldex/Body.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace Moldex {

namespace {

// The face across the empty wedge from a half-edge: turning about the edge from its face towards the side its
// normal points to, the first face met. With two faces at the edge it is the partner's.
const Face* acrossEmptyWedge(const Edge* edge)
{
    // A free edge has nobody across it, so its own face comes back and shellFaces joins that face
    // with itself, which changes nothing.
    if (edge->isFree())
        return edge->face();
    if (edge->partner()->partner() == edge)
        return edge->partner()->face();
    const Vector3d axis = edge->vector().normalized();
    const Vector3d normal = edge->face()->plane().normal;
    // For a cycle that runs counter-clockwise about its normal, this cross product lies in the
    // face's plane and points from the edge into the face.
    const Vector3d inward = normal * axis;
    const Vector3d towardEmpty = axis * inward; // the normal's side, perpendicular to the edge
    const Face* best = edge->partner()->face();
    double bestAngle = 4 * M_PI;
    for (const Edge* member = edge->partner(); member != edge; member = member->partner()) {
        // Angles count from this face's inward direction towards its normal. On top of a cube the
        // side face hangs straight down, so atan2(-1, 0) gives -90 degrees, which becomes 270, the
        // empty space outside the cube's edge.
        const Vector3d memberInward = member->face()->plane().normal * member->vector().normalized();
        double angle = std::atan2(memberInward % towardEmpty, memberInward % inward);
        // Angles end up above zero and at most a full turn, so a face folded flat onto this one
        // counts as the farthest, not the nearest.
        if (angle <= 0)
            angle += 2 * M_PI;
        if (angle < bestAngle) {
            bestAngle = angle;
            best = member->face();
        }
    }
    return best;
}

} // namespace

// Groups the faces by union-find, joining each face with the one across the empty wedge at each of
// its edges. Where four faces meet at one edge, as when two cubes touch along it, this keeps the
// cubes apart, which joining all faces of the partner ring would not.
std::vector<std::vector<const Face*>> Body::shellFaces() const
{
    std::vector<const Face*> faces;
    std::unordered_map<const Face*, int> index;
    for (const Face* face = firstFace_; face; face = face->next_) {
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
    for (const Face* face : faces) {
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            // The smaller root becomes the parent, so a group's root is its lowest face index:
            // joining roots 4 and 2 sets parent[4] to 2.
            const int a = root(index.at(face)), b = root(index.at(acrossEmptyWedge(edge)));
            parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        }
    }
    std::vector<std::vector<const Face*>> shells;
    std::vector<int> shellOfRoot(faces.size(), -1);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const int r = root(static_cast<int>(f));
        // A root has the lowest index of its group and so is met first; shells therefore follow
        // the order of their first faces.
        if (shellOfRoot[static_cast<std::size_t>(r)] < 0) {
            shellOfRoot[static_cast<std::size_t>(r)] = static_cast<int>(shells.size());
            shells.emplace_back();
        }
        shells[static_cast<std::size_t>(shellOfRoot[static_cast<std::size_t>(r)])].push_back(faces[f]);
    }
    return shells;
}

// Adds copies of the given faces, which must belong to the other body, since their vertex serials
// index a table sized by its nextSerial_. Partners are linked only once every copy is in place.
void Body::appendFaceCopies(const Body& other, const std::vector<const Face*>& faces)
{
    std::unordered_map<const Vertex*, Vertex*> vertices;
    std::unordered_map<const Surface*, Surface*> surfaces;
    // Vertices in the other body's order, so that copies number alike.
    std::vector<bool> used(other.nextSerial_, false);
    for (const Face* face : faces) {
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            used[edge->vertex_->serial_] = true;
    }
    for (const Vertex* vertex = other.firstVertex_; vertex; vertex = vertex->next_)
        if (used[vertex->serial_])
            vertices[vertex] = addVertex(vertex->point_);
    for (const Face* face : faces) {
        std::vector<Vertex*> cycle;
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            cycle.push_back(vertices.at(edge->vertex_));
        Face* copy = addFace(cycle);
        copy->attributes_ = face->attributes_;
        if (face->surface_) {
            auto found = surfaces.find(face->surface_);
            // Each source surface is cloned once, so that faces which shared a surface share its
            // clone.
            if (found == surfaces.end())
                found = surfaces.emplace(face->surface_, addSurface(face->surface_->clone())).first;
            copy->surface_ = found->second;
        }
        copy->setPlane(face->plane());
        Edge* copiedEdge = copy->firstEdge_;
        edge = face->firstEdge_;
        // Both rings are walked in step, which relies on the copy's first edge starting at the
        // first vertex of the cycle given to addFace.
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_, copiedEdge = copiedEdge->next_) {
            copiedEdge->flags_ = edge->flags_;
            copiedEdge->color_ = edge->color_;
        }
    }
    linkPartners();
}

std::vector<std::unique_ptr<Body>> Body::decomposeIntoShells() const
{
    std::vector<std::unique_ptr<Body>> shells;
    for (const auto& faces : shellFaces()) {
        auto shell = std::make_unique<Body>();
        shell->appendFaceCopies(*this, faces);
        // A shell whose faces look inwards, the wall of a cavity, has a negative signed volume.
        shell->negative_ = shell->volume() < 0;
        shells.push_back(std::move(shell));
    }
    return shells;
}

std::vector<std::unique_ptr<Body>> Body::decomposeIntoLumps() const
{
    std::vector<std::unique_ptr<Body>> shells = decomposeIntoShells();
    std::vector<std::unique_ptr<Body>> lumps;
    std::vector<double> volumes;
    // Moving a shell out leaves a null pointer behind, which the second loop must skip. The
    // entries of volumes and lumps correspond by index.
    for (auto& shell : shells)
        if (!shell->negative_) {
            volumes.push_back(shell->volume());
            lumps.push_back(std::move(shell));
        }
    for (auto& shell : shells) {
        if (!shell || !shell->negative_)
            continue;
        // A cavity belongs to the smallest lump around a point of its boundary that is clear of other faces.
        Point3d probe = shell->firstFace_->firstEdge_->startPoint();
        // Each triangle overwrites the probe, so the centroid of the last one stays; the corner
        // set above serves if there is no triangle.
        shell->firstFace_->triangulate([&](const Point3d(&t)[3]) {
            probe =
                Point3d((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3, (t[0].z + t[1].z + t[2].z) / 3);
        });
        int best = -1;
        // With a solid of volume 27 inside the hollow of one of 1000, a cavity within the inner
        // solid goes to the 27.
        for (std::size_t l = 0; l < lumps.size(); ++l)
            if (lumps[l]->contains(probe) != 0 && (best < 0 || volumes[l] < volumes[static_cast<std::size_t>(best)]))
                best = static_cast<int>(l);
        if (best < 0) {
            lumps.push_back(std::move(shell));
            volumes.push_back(0);
            continue;
        }
        Body& lump = *lumps[static_cast<std::size_t>(best)];
        std::vector<const Face*> faces;
        for (const Face* face = shell->firstFace_; face; face = face->next_)
            faces.push_back(face);
        lump.appendFaceCopies(*shell, faces);
    }
    return lumps;
}

// Moves the shell that holds the face into a new body, or returns an empty body when no shell here
// holds it. The copies are made first because deleting the faces destroys their source.
std::unique_ptr<Body> Body::extractShell(const Face* face)
{
    auto shell = std::make_unique<Body>();
    for (const auto& faces : shellFaces()) {
        if (std::find(faces.begin(), faces.end(), face) == faces.end())
            continue;
        shell->appendFaceCopies(*this, faces);
        shell->negative_ = shell->volume() < 0;
        for (const Face* member : faces)
            deleteFace(const_cast<Face*>(member));
        break;
    }
    return shell;
}

} // namespace Moldex
