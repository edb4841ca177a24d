// A frame: an origin and three axes, which may be scaled, sheared or left-handed, converted to and from the
// matrix that maps local coordinates to world ones.
#pragma once

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

class KalGeCoordinateSystem {
public:
    KalGeCoordinateSystem() = default;
    KalGeCoordinateSystem(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis,
                          const ZyGeVector3d& zAxis);
    explicit KalGeCoordinateSystem(const ZyGeMatrix3d& localToWorld);

    const ZyGePoint3d& origin() const { return m_origin; }
    const ZyGeVector3d& xAxis() const { return m_xAxis; }
    const ZyGeVector3d& yAxis() const { return m_yAxis; }
    const ZyGeVector3d& zAxis() const { return m_zAxis; }
    void set(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis,
             const ZyGeVector3d& zAxis);

    ZyGeMatrix3d toMatrix() const;
    void setFromMatrix(const ZyGeMatrix3d& localToWorld);
    // The axes form a right-handed frame.
    bool isRightHanded() const;

private:
    ZyGePoint3d m_origin = ZyGePoint3d::kOrigin;
    ZyGeVector3d m_xAxis = ZyGeVector3d::kXAxis;
    ZyGeVector3d m_yAxis = ZyGeVector3d::kYAxis;
    ZyGeVector3d m_zAxis = ZyGeVector3d::kZAxis;
};

namespace KalGe {

// Whether the three axes, in order, are right-handed.
bool isRightHanded(const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis, const ZyGeVector3d& zAxis);

} // namespace KalGe
