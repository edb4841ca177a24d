#pragma once

#include "ZyGeCircArcT.h"
#include "ZyGeCurve3d.h"

class ZyGeCircArc3d;
extern template class ZyGeCircArcT<ZyGeSpace3d, ZyGeCurve3d>;

// A 3D circular arc (see ZyGeCircArcT). Its parameter is the angle from the reference vector about the
// normal. The default is the unit circle about the origin with the normal +Z.
class ZyGeCircArc3d : public ZyGeCircArcT<ZyGeSpace3d, ZyGeCurve3d> {
public:
    using ZyGeCircArcT::intersectWith;

    ZyGeCircArc3d();
    // A full circle; the reference vector follows the axes of the normal (perpVector).
    ZyGeCircArc3d(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius);
    ZyGeCircArc3d(const ZyGePoint3d& center, const ZyGeVector3d& normal, const ZyGeVector3d& refVec, double radius,
                  double startAngle, double endAngle);
    // Through three points, from the first to the last; the interval is [0, sweep].
    ZyGeCircArc3d(const ZyGePoint3d& start, const ZyGePoint3d& point, const ZyGePoint3d& end);

    ZyGeCircArc3d& set(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius);
    // A reference vector that is not perpendicular to the normal loses its part along it; one parallel to
    // the normal is replaced by the axes of the normal.
    ZyGeCircArc3d& set(const ZyGePoint3d& center, const ZyGeVector3d& normal, const ZyGeVector3d& refVec, double radius,
                       double startAngle, double endAngle);
    ZyGeCircArc3d& set(const ZyGePoint3d& start, const ZyGePoint3d& point, const ZyGePoint3d& end);
    ZyGeCircArc3d& set(const ZyGePoint3d& start, const ZyGePoint3d& point, const ZyGePoint3d& end,
                       ZyGe::ErrorCondition& status);
    ZyGeCircArc3d& setAxes(const ZyGeVector3d& normal, const ZyGeVector3d& refVec);

    ZyGeVector3d normal() const { return xAxis().crossProduct(yAxis()); }
    ZyGePlane plane() const { return ZyGePlane(center(), normal()); }
    // The tangent line at a point of the arc: its direction is (point - centre) x normal, back along the arc.
    bool tangent(const ZyGePoint3d& point, ZyGeLine3d& line, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Up to two points where the arc meets a plane.
    bool intersectWith(const ZyGePlane& plane, int& count, ZyGePoint3d& first, ZyGePoint3d& second,
                       const ZyGeTol& tol = ZyGeContext::gTol) const;

    ZyGe::EntityId type() const override { return ZyGe::kCircArc3d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kCircArc3d || ZyGeCurve3d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGeCircArc3d>(*this); }
    bool isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGeCircArc3d& transformBy(const ZyGeMatrix3d& m) override;
    bool isPlanar(ZyGePlane& plane, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    std::unique_ptr<ZyGeEntity3d> project(const ZyGePlane& plane, const ZyGeVector3d& direction,
                                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
    void getTrimmedOffset(double distance, const ZyGeVector3d& planeNormal, CurveList& offsetCurves,
                          ZyGe::OffsetCrvExtType extensionType = ZyGe::kFillet,
                          const ZyGeTol& tol = ZyGeContext::gTol) const override;
};
