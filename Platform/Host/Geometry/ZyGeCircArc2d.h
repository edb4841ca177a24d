#pragma once

#include "ZyGeCircArcT.h"
#include "ZyGeCurve2d.h"

class ZyGeCircArc2d;
extern template class ZyGeCircArcT<ZyGeSpace2d, ZyGeCurve2d>;

// A 2D circular arc (see ZyGeCircArcT). Its parameter is the angle from the reference vector in its own
// sense: clockwise when isClockWise. The default is the unit circle about the origin, counter-clockwise.
class ZyGeCircArc2d : public ZyGeCircArcT<ZyGeSpace2d, ZyGeCurve2d> {
public:
    using ZyGeCircArcT::intersectWith;

    ZyGeCircArc2d();
    ZyGeCircArc2d(const ZyGePoint2d& center, double radius);
    ZyGeCircArc2d(const ZyGePoint2d& center, double radius, double startAngle, double endAngle,
                  const ZyGeVector2d& refVec = ZyGeVector2d::kXAxis, bool isClockWise = false);
    // Through three points, from the first to the last; the interval is [0, sweep].
    ZyGeCircArc2d(const ZyGePoint2d& start, const ZyGePoint2d& point, const ZyGePoint2d& end);
    // From start to end with a bulge tan(sweep / 4), positive counter-clockwise; with isSagitta the value
    // is the signed distance of the arc's middle from its chord.
    ZyGeCircArc2d(const ZyGePoint2d& start, const ZyGePoint2d& end, double bulge, bool isSagitta);

    ZyGeCircArc2d& set(const ZyGePoint2d& center, double radius);
    ZyGeCircArc2d& set(const ZyGePoint2d& center, double radius, double startAngle, double endAngle,
                       const ZyGeVector2d& refVec = ZyGeVector2d::kXAxis, bool isClockWise = false);
    // Collinear or coincident points (by the point tolerance) leave the arc unchanged and report
    // kDegenerateGeometry.
    ZyGeCircArc2d& set(const ZyGePoint2d& start, const ZyGePoint2d& point, const ZyGePoint2d& end);
    ZyGeCircArc2d& set(const ZyGePoint2d& start, const ZyGePoint2d& point, const ZyGePoint2d& end,
                       ZyGe::ErrorCondition& status);
    ZyGeCircArc2d& set(const ZyGePoint2d& start, const ZyGePoint2d& end, double bulge, bool isSagitta);
    ZyGeCircArc2d& set(const ZyGePoint2d& start, const ZyGePoint2d& end, double bulge, bool isSagitta,
                       ZyGe::ErrorCondition& status);
    ZyGeCircArc2d& setRefVec(const ZyGeVector2d& refVec);

    bool isClockWise() const { return xAxis().crossProduct(yAxis()) < 0.0; }
    // The bulge tan(sweep / 4), negative for a clockwise arc.
    double bulge() const;
    // The tangent line at a point of the arc: its direction is (point - centre) x normal, which runs back
    // along the arc; the line passes through the point at parameter 0.
    bool tangent(const ZyGePoint2d& point, ZyGeLine2d& line, const ZyGeTol& tol = ZyGeContext::gTol) const;

    ZyGe::EntityId type() const override { return ZyGe::kCircArc2d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kCircArc2d || ZyGeCurve2d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity2d> copy() const override { return std::make_unique<ZyGeCircArc2d>(*this); }
    bool isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGeCircArc2d& transformBy(const ZyGeMatrix2d& m) override;
    // A counter-clockwise arc grows inward at a positive (left) distance; the parameters stay.
    void getTrimmedOffset(double distance, CurveList& offsetCurves,
                          ZyGe::OffsetCrvExtType extensionType = ZyGe::kFillet,
                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
};
