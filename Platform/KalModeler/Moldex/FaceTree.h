// The box tree of a body's faces: finds the faces whose boxes meet a box or a segment without walking the
// whole body. A body keeps one once it has more than a few dozen faces; adding and deleting faces update it,
// and moving vertices drops it, to be built again on the next query.
#pragma once

#include "Moldex/Interval3d.h"

#include <memory>
#include <vector>

namespace Moldex {

class Face;

class FaceTree {
public:
    FaceTree();
    // A tree of the given faces, packed in one pass: far quicker than inserting them one by one.
    explicit FaceTree(const std::vector<const Face*>& faces);
    ~FaceTree();
    FaceTree(const FaceTree&) = delete;
    FaceTree& operator=(const FaceTree&) = delete;

    // Faces must not move while they are in the tree: the box they were inserted with finds them again.
    void insert(const Face* face);
    void remove(const Face* face);
    // Faces whose boxes meet the box, in no particular order; faces a few point tolerances away may come too.
    void query(const Interval3d& box, std::vector<const Face*>& found) const;
    // Faces whose boxes meet the segment from a to b, in no particular order.
    void querySegment(const Point3d& a, const Point3d& b, std::vector<const Face*>& found) const;
    std::size_t size() const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
};

} // namespace Moldex
