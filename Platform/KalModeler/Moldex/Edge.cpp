#include "Moldex/Edge.h"

#include "Moldex/Face.h"

#include <cmath>

namespace Moldex {

bool Edge::isBridgeByPartner() const
{
    return partner_ != this && partner_->face_ == face_;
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
