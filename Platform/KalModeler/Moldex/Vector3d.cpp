#include "Moldex/Vector3d.h"

namespace Moldex {

const Vector3d Vector3d::kNull{0, 0, 0};
const Vector3d Vector3d::kXDir{1, 0, 0};
const Vector3d Vector3d::kYDir{0, 1, 0};
const Vector3d Vector3d::kZDir{0, 0, 1};
const Point3d Point3d::kNull{0, 0, 0};

Vector3d Vector3d::perpendicular() const
{
    // Crossing with the axis of the smallest component keeps the result well conditioned.
    const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
    const Vector3d axis = (ax <= ay && ax <= az) ? kXDir : (ay <= az ? kYDir : kZDir);
    return ((*this) * axis).normalized();
}

} // namespace Moldex
