#pragma once

#include <numbers>

#include "ZyGeCurve3d.h"
#include "ZyGeEllipArcT.h"

extern template class ZyGeEllipArcT<ZyGeSpace3d, ZyGeCurve3d>;

// A 3D elliptical arc (see ZyGeEllipArcT). The default is the unit circle about the origin, normal +Z.
class ZyGeEllipArc3d : public ZyGeEllipArcT<ZyGeSpace3d, ZyGeCurve3d> {
public:
    ZyGeEllipArc3d() = default;
    // The minor axis is made perpendicular to the major one within their plane.
    ZyGeEllipArc3d(const ZyGePoint3d& center, const ZyGeVector3d& majorAxis, const ZyGeVector3d& minorAxis,
                   double majorRadius, double minorRadius, double startAngle = 0.0,
                   double endAngle = 2.0 * std::numbers::pi);
    // centre + a cos t + b sin t over the interval, for any two conjugate semi-diameters a and b: the
    // parameters are those of t.
    ZyGeEllipArc3d(const ZyGePoint3d& center, const ZyGeVector3d& a, const ZyGeVector3d& b,
                   const ZyGeInterval& interval);

    ZyGeEllipArc3d& set(const ZyGePoint3d& center, const ZyGeVector3d& majorAxis, const ZyGeVector3d& minorAxis,
                        double majorRadius, double minorRadius, double startAngle, double endAngle);
    ZyGeVector3d normal() const { return majorAxis().crossProduct(minorAxis()); }

    ZyGe::EntityId type() const override { return ZyGe::kEllipArc3d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kEllipArc3d || ZyGeCurve3d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGeEllipArc3d>(*this); }
    bool isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGeEllipArc3d& transformBy(const ZyGeMatrix3d& m) override;
    bool isPlanar(ZyGePlane& plane, const ZyGeTol& tol = ZyGeContext::gTol) const override;
};
