// Queries and splits of modeler bodies that the objects share.
#pragma once

#include "Moldex/Interval3d.h"
#include "Moldex/Vector3d.h"

#include <memory>
#include <vector>

namespace Moldex {
class Body;
class Edge;
class Face;
} // namespace Moldex

class KalBodyBoost {
public:
    // The box of the vertices, without the padding of the body's own interval.
    static Moldex::Interval3d intervalExact(const Moldex::Body& body);
    static bool isEmpty(const Moldex::Body* body);
    // The half-edge the face's cycle starts with, on its outer loop; null for a face without edges.
    static Moldex::Edge* startEdge(const Moldex::Face& face);
    // The centre of the volume, or of the area for a sheet; the origin for an empty body.
    static Moldex::Point3d getCentroid(const Moldex::Body& body);
    // The parts of splitSiameseTwins with each cavity given to the part that contains it.
    static std::vector<std::unique_ptr<Moldex::Body>> getIslandBodies(const Moldex::Body& body);
    // The lumps of the body, parted also where they touch only along an edge: at an edge of more than two
    // faces, each face continues into the face across its own material, never across the empty wedge. In the
    // order of each part's first face.
    static std::vector<std::unique_ptr<Moldex::Body>> splitSiameseTwins(const Moldex::Body& body);
};
