// Queries and splits of modeler bodies that the objects share.
#pragma once

#include <memory>
#include <vector>

namespace Moldex {
class Body;
}

class KalBodyBoost {
public:
    // The lumps of the body, parted also where they touch only along an edge: at an edge of more than two
    // faces, each face continues into the face across its own material, never across the empty wedge. In the
    // order of each part's first face.
    static std::vector<std::unique_ptr<Moldex::Body>> splitSiameseTwins(const Moldex::Body& body);
};
