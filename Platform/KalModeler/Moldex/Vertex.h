// A point of a body, shared by every half-edge that starts there.
#pragma once

#include "Moldex/Entity.h"
#include "Moldex/Vector3d.h"

namespace Moldex {

class Body;

class Vertex : public Entity {
public:
    const Point3d& point() const { return point_; }
    // Moves the vertex; the body's face boxes and its face tree follow on the next query.
    void setPoint(const Point3d& p);
    // The next vertex of the body, in creation order.
    Vertex* next() const { return next_; }
    // A number that rises in creation order within the body; copies number alike.
    unsigned serial() const { return serial_; }

private:
    friend class Arena;
    friend class Body;
    friend class Face;
    explicit Vertex(const Point3d& p) : point_(p) {}

    Point3d point_;
    Body* body_ = nullptr;
    Vertex* next_ = nullptr;
    Vertex* prev_ = nullptr;
    unsigned serial_ = 0;
    unsigned uses_ = 0; // half-edges that start here
};

} // namespace Moldex
