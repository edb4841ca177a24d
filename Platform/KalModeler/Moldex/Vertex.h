// A point of a body, shared by every half-edge that starts there.
#pragma once

#include "Moldex/Entity.h"
#include "Moldex/Vector3d.h"

namespace Moldex {

class Body;

class Vertex : public Entity {
public:
    const Point3d& point() const { return point_; }
    void setPoint(const Point3d& p) { point_ = p; }
    // The next vertex of the body, in creation order.
    Vertex* next() const { return next_; }
    // A number that rises in creation order within the body; copies number alike.
    unsigned serial() const { return serial_; }

private:
    friend class Arena;
    friend class Body;
    explicit Vertex(const Point3d& p) : point_(p) {}

    Point3d point_;
    Vertex* next_ = nullptr;
    unsigned serial_ = 0;
};

} // namespace Moldex
