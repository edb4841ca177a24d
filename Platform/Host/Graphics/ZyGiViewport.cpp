/*
 * Stores a view direction at unit length, refusing zero, NaN or infinite lengths.
 */
#include "ZyGiViewport.h"

#include <cmath>

bool ZyGiViewport::setViewDirection(const ZyGeVector3d& direction)
{
    const double length = std::sqrt(direction.lengthSqrd());
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    m_viewDirection = direction / length;
    return true;
}
