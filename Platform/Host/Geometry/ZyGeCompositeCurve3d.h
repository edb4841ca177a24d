#pragma once

#include "ZyGeCompositeCurveT.h"
#include "ZyGeCurve3d.h"

extern template class ZyGeCompositeCurveT<ZyGeSpace3d, ZyGeCurve3d>;

// A 3D chain of curves (see ZyGeCompositeCurveT).
class ZyGeCompositeCurve3d : public ZyGeCompositeCurveT<ZyGeSpace3d, ZyGeCurve3d> {
public:
    ZyGeCompositeCurve3d() = default;
    explicit ZyGeCompositeCurve3d(CurveList curves) { setCurveList(std::move(curves)); }

    ZyGe::EntityId type() const override { return ZyGe::kCompositeCrv3d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kCompositeCrv3d || ZyGeCurve3d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGeCompositeCurve3d>(*this); }
    bool isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGeCompositeCurve3d& transformBy(const ZyGeMatrix3d& m) override;
    // Each piece projected; pieces seen end-on are left out. Null when nothing is left.
    std::unique_ptr<ZyGeEntity3d> project(const ZyGePlane& plane, const ZyGeVector3d& direction,
                                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
    // The 2D chain offset, worked in the plane of the normal; lines and arcs only (other pieces give none).
    void getTrimmedOffset(double distance, const ZyGeVector3d& planeNormal, CurveList& offsetCurves,
                          ZyGe::OffsetCrvExtType extensionType = ZyGe::kFillet,
                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
};
