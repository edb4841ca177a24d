#include "ZyDbEntityFrame.h"

#include <cmath>
#include <numbers>

ZyGePoint3d ZyDbEntityFrame::pointAt(const ZyGePoint3d& center, double radius, double angle) const
{
    return center + (xAxis * std::cos(angle) + yAxis * std::sin(angle)) * radius;
}

double ZyDbEntityFrame::angleOf(const ZyGePoint3d& center, const ZyGePoint3d& point) const
{
    const ZyGeVector3d offset = point - center;
    const double angle = std::atan2(offset.dotProduct(yAxis), offset.dotProduct(xAxis));
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

ZyGeMatrix3d ZyDbEntityFrame::planeToWorld(double elevation) const
{
    ZyGeMatrix3d matrix;
    matrix.setCoordSystem(ZyGePoint3d::kOrigin + normal * elevation, xAxis, yAxis, normal);
    return matrix;
}
