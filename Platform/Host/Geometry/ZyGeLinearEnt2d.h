#pragma once

#include "ZyGeCurve2d.h"
#include "ZyGeLinearEntT.h"

class ZyGeLinearEnt2d;
extern template class ZyGeLinearEntT<ZyGeSpace2d, ZyGeCurve2d>;

// The base of 2D lines, rays and segments (see ZyGeLinearEntT).
class ZyGeLinearEnt2d : public ZyGeLinearEntT<ZyGeSpace2d, ZyGeCurve2d> {
public:
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kLinearEnt2d || ZyGeCurve2d::isKindOf(kind);
    }
    // Same kind, carrier and interval.
    bool isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGeLinearEnt2d& transformBy(const ZyGeMatrix2d& m) override;
    // Moves the carrier to the left of travel by the distance, keeping the parameters.
    void getTrimmedOffset(double distance, CurveList& offsetCurves,
                          ZyGe::OffsetCrvExtType extensionType = ZyGe::kFillet,
                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
    // The same carrier unbounded.
    ZyGeLine2d carrierLine() const;

protected:
    using ZyGeLinearEntT::ZyGeLinearEntT;
};
