#pragma once

#include "ZyGeCompositeCurveT.h"
#include "ZyGeCurve2d.h"

extern template class ZyGeCompositeCurveT<ZyGeSpace2d, ZyGeCurve2d>;

// A 2D chain of curves (see ZyGeCompositeCurveT).
class ZyGeCompositeCurve2d : public ZyGeCompositeCurveT<ZyGeSpace2d, ZyGeCurve2d> {
public:
    ZyGeCompositeCurve2d() = default;
    explicit ZyGeCompositeCurve2d(CurveList curves) { setCurveList(std::move(curves)); }

    ZyGe::EntityId type() const override { return ZyGe::kCompositeCrv2d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kCompositeCrv2d || ZyGeCurve2d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity2d> copy() const override { return std::make_unique<ZyGeCompositeCurve2d>(*this); }
    bool isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGeCompositeCurve2d& transformBy(const ZyGeMatrix2d& m) override;
    // One chain: each piece offset, neighbours extended or trimmed to meet at their corners, and where they
    // cannot meet joined as the extension type says. Arcs that vanish are left out.
    void getTrimmedOffset(double distance, CurveList& offsetCurves,
                          ZyGe::OffsetCrvExtType extensionType = ZyGe::kFillet,
                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
};
