#pragma once

#include "ZyGeCurve3d.h"
#include "ZyGeLinearEntT.h"

class ZyGeLinearEnt3d;
extern template class ZyGeLinearEntT<ZyGeSpace3d, ZyGeCurve3d>;

// The base of 3D lines, rays and segments (see ZyGeLinearEntT).
class ZyGeLinearEnt3d : public ZyGeLinearEntT<ZyGeSpace3d, ZyGeCurve3d> {
public:
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kLinearEnt3d || ZyGeCurve3d::isKindOf(kind);
    }
    // Same kind, carrier and interval.
    bool isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGeLinearEnt3d& transformBy(const ZyGeMatrix3d& m) override;
    // Moves the carrier by the distance to the left of travel seen from the normal, keeping the parameters.
    void getTrimmedOffset(double distance, const ZyGeVector3d& planeNormal, CurveList& offsetCurves,
                          ZyGe::OffsetCrvExtType extensionType = ZyGe::kFillet,
                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
    // The nearest points of two carriers, one on each, whatever the bounds: skew lines give two points.
    // False for parallel carriers.
    bool projIntersectWith(const ZyGeLinearEnt3d& other, ZyGePoint3d& pointOnThis, ZyGePoint3d& pointOnOther,
                           const ZyGeTol& tol = ZyGeContext::gTol) const;
    using ZyGeLinearEntT::intersectWith;
    // The point where the entity crosses the plane, within its bounds.
    bool intersectWith(const ZyGePlane& plane, ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const;
    ZyGePoint3d getProjClosestPointTo(const ZyGePoint3d& point, const ZyGeVector3d& direction,
                                      const ZyGeTol& tol = ZyGeContext::gTol) const override;
    bool isPlanar(ZyGePlane& plane, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    std::unique_ptr<ZyGeEntity3d> project(const ZyGePlane& plane, const ZyGeVector3d& direction,
                                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
    // The same carrier unbounded.
    ZyGeLine3d carrierLine() const;

protected:
    using ZyGeLinearEntT::ZyGeLinearEntT;
};
