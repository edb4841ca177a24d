#include "Profiles/KalGeCoordinateSystem.h"

KalGeCoordinateSystem::KalGeCoordinateSystem(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis,
                                             const ZyGeVector3d& yAxis, const ZyGeVector3d& zAxis)
{
    set(origin, xAxis, yAxis, zAxis);
}

KalGeCoordinateSystem::KalGeCoordinateSystem(const ZyGeMatrix3d& localToWorld)
{
    setFromMatrix(localToWorld);
}

void KalGeCoordinateSystem::set(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis,
                                const ZyGeVector3d& zAxis)
{
    m_origin = origin;
    m_xAxis = xAxis;
    m_yAxis = yAxis;
    m_zAxis = zAxis;
}

ZyGeMatrix3d KalGeCoordinateSystem::toMatrix() const
{
    ZyGeMatrix3d matrix;
    matrix.setCoordSystem(m_origin, m_xAxis, m_yAxis, m_zAxis);
    return matrix;
}

void KalGeCoordinateSystem::setFromMatrix(const ZyGeMatrix3d& localToWorld)
{
    localToWorld.getCoordSystem(m_origin, m_xAxis, m_yAxis, m_zAxis);
}

bool KalGeCoordinateSystem::isRightHanded() const
{
    return KalGe::isRightHanded(m_xAxis, m_yAxis, m_zAxis);
}

namespace KalGe {

bool isRightHanded(const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis, const ZyGeVector3d& zAxis)
{
    return xAxis.crossProduct(yAxis).dotProduct(zAxis) > 0.0;
}

} // namespace KalGe
