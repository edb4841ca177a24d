/*
 * Splits a body into connected parts and answers small queries about its extent, centre and
 * emptiness. Faces are numbered in list order and joined in a union-find wherever an edge connects
 * them; each group then becomes a copy of the body without the other faces. getIslandBodies builds
 * on that split and merges parts of negative volume into the smallest part around them. The input
 * body is left unchanged, and the caller owns the returned ones.
 */
#include "Modeler/KalBodyBoost.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/Face.h"
#include "Moldex/Vertex.h"

#include <algorithm>

#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

namespace {

// Union-find over face numbers.
int findRoot(std::vector<int>& parent, int index)
{
    // Each step points a node at its grandparent, which shortens later searches. With parents 3 to
    // 2 to 1 to 0, a search from 3 sets parent[3] to 1, moves there and ends at 0.
    while (parent[static_cast<std::size_t>(index)] != index) {
        parent[static_cast<std::size_t>(index)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(index)])];
        index = parent[static_cast<std::size_t>(index)];
    }
    return index;
}

// The half-edge of the ring about the edge whose face bounds the material wedge of the edge's own face: the
// first face met when turning about the edge from this face into its material, among those running the other
// way. The half-plane of a face at a half-edge points into the face, to the left of travel about the normal.
const Moldex::Edge* acrossMaterial(const Moldex::Edge* edge)
{
    const Moldex::Vector3d axis = (edge->endPoint() - edge->startPoint()).normalized();
    const Moldex::Vector3d normal = edge->face()->plane().normal;
    const Moldex::Vector3d u = normal * axis; // into the face
    const Moldex::Vector3d v = normal * -1.0; // into the material
    const Moldex::Edge* best = nullptr;
    double bestAngle = 0.0;
    for (const Moldex::Edge* other = edge->partner(); other != edge; other = other->partner()) {
        if ((other->endPoint() - other->startPoint()) % axis >= 0.0)
            continue;
        const Moldex::Vector3d inside = other->face()->plane().normal * (axis * -1.0);
        // The angle runs from u towards v: a face square to this one across the material comes at
        // pi/2, one that continues it flat at pi.
        double angle = std::atan2(inside % v, inside % u);
        // Brings the angle into the range above 0 up to 2 pi, so -pi/2 becomes 3 pi/2 and a face
        // folded back onto this one comes last instead of first.
        if (angle <= 0.0)
            angle += 2.0 * std::numbers::pi;
        if (!best || angle < bestAngle) {
            best = other;
            bestAngle = angle;
        }
    }
    return best;
}

} // namespace

std::vector<std::unique_ptr<Moldex::Body>> KalBodyBoost::splitSiameseTwins(const Moldex::Body& body)
{
    std::map<const Moldex::Face*, int> number;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next())
        number.emplace(face, static_cast<int>(number.size()));
    std::vector<int> parent(number.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const Moldex::Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
            if (edge->isFree())
                continue;
            // With two half-edges the partner is the only neighbour. With four, as where two cubes
            // touch along an edge, the angle decides and each cube keeps to its own faces.
            const Moldex::Edge* other = edge->partner()->partner() == edge ? edge->partner() : acrossMaterial(edge);
            if (!other)
                continue;
            const auto found = number.find(other->face());
            if (found == number.end())
                continue;
            const int a = findRoot(parent, number[face]);
            const int b = findRoot(parent, found->second);
            // The smaller number becomes the root, so a root is the first face of its part and the
            // ascending scan below yields the parts in that order.
            parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        }
    }
    // One copy per part, in the order of its first face, with the other parts' faces deleted.
    std::vector<std::unique_ptr<Moldex::Body>> parts;
    std::vector<int> roots;
    for (std::size_t i = 0; i < parent.size(); ++i)
        if (findRoot(parent, static_cast<int>(i)) == static_cast<int>(i))
            roots.push_back(static_cast<int>(i));
    for (const int root : roots) {
        auto part = std::make_unique<Moldex::Body>(body);
        // The index stands for the face numbers given above, so the copy must list its faces in
        // the body's order, and deleted faces are counted too.
        int index = 0;
        for (Moldex::Face* face = part->faceList(); face; ++index) {
            // Taken before the deletion, after which the face can no longer be asked for its
            // successor.
            Moldex::Face* next = face->next();
            if (findRoot(parent, index) != root)
                part->deleteFace(face);
            face = next;
        }
        // At a shared edge the ring also held half-edges of faces now deleted, so the partners are
        // linked anew.
        part->linkPartners();
        parts.push_back(std::move(part));
    }
    return parts;
}

Moldex::Interval3d KalBodyBoost::intervalExact(const Moldex::Body& body)
{
    return body.interval(0.0);
}

bool KalBodyBoost::isEmpty(const Moldex::Body* body)
{
    return !body || body->isEmpty();
}

Moldex::Point3d KalBodyBoost::getCentroid(const Moldex::Body& body)
{
    return body.isEmpty() ? Moldex::Point3d::kNull : body.massProperties().centroid;
}

std::vector<std::unique_ptr<Moldex::Body>> KalBodyBoost::getIslandBodies(const Moldex::Body& body)
{
    std::vector<std::unique_ptr<Moldex::Body>> parts = splitSiameseTwins(body);
    std::vector<std::unique_ptr<Moldex::Body>> islands;
    std::vector<std::unique_ptr<Moldex::Body>> cavities;
    // A part of zero volume, such as a sheet, goes with the islands.
    for (auto& part : parts)
        (part->volume() < 0.0 ? cavities : islands).push_back(std::move(part));
    for (auto& cavity : cavities) {
        const Moldex::Point3d probe = cavity->faceList()->edgeLoop()->startPoint();
        Moldex::Body* owner = nullptr;
        // The smallest container wins: a cavity inside a cube of volume 8 that itself floats in a
        // hollow cube of 1000 goes to the one of 8.
        for (auto& island : islands)
            if (island->contains(probe) != 0 && (!owner || island->volume() < owner->volume()))
                owner = island.get();
        if (owner) {
            owner->combine(*cavity);
            owner->linkPartners();
        } else {
            // A cavity that no island contains is returned as a part of its own, so its faces are
            // not lost.
            islands.push_back(std::move(cavity));
        }
    }
    return islands;
}

Moldex::Edge* KalBodyBoost::startEdge(const Moldex::Face& face)
{
    return face.edgeLoop();
}
