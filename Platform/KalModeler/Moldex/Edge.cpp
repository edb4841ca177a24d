#include "Moldex/Edge.h"

#include "Moldex/Face.h"

#include <cmath>

namespace Moldex {

bool Edge::isBridgeByPartner() const
{
    return twinInFace() != nullptr;
}

Edge* Edge::twinInFace() const
{
    if (partner_ == this)
        return nullptr;
    if (partner_->face_ == face_)
        return partner_;
    // More faces than two about the edge; a ring longer than any body of building parts has is a broken one.
    constexpr int kRingLimit = 64;
    int steps = 0;
    for (Edge* member = partner_->partner_; member != this && steps++ < kRingLimit; member = member->partner_)
        if (member->face_ == face_ && member->vertex_ == next_->vertex_)
            return member;
    return nullptr;
}

bool Edge::isEulerEdge() const
{
    return vertex_->serial() < next_->vertex_->serial();
}

double Edge::angleBetweenFaces() const
{
    if (isFree() || isBridgeByPartner())
        return 0;
    const Vector3d n1 = face_->plane().normal, n2 = partner_->face_->plane().normal;
    const Vector3d crossed = n1 * n2;
    const double sine = crossed.length();
    if (sine <= gEpsNor)
        return n1 % n2 > 0 ? 0 : M_PI;
    // Positive where the faces meet convexly, seen with this half-edge's face first.
    const double sign = crossed % vector() >= 0 ? 1.0 : -1.0;
    return sign * std::atan2(sine, n1 % n2);
}

} // namespace Moldex
