#pragma once

#include <numbers>

#include "ZyGeCurve2d.h"
#include "ZyGeEllipArcT.h"

extern template class ZyGeEllipArcT<ZyGeSpace2d, ZyGeCurve2d>;

// A 2D elliptical arc (see ZyGeEllipArcT). The default is the unit circle about the origin.
class ZyGeEllipArc2d : public ZyGeEllipArcT<ZyGeSpace2d, ZyGeCurve2d> {
public:
    ZyGeEllipArc2d() = default;
    // The minor axis is made perpendicular to the major one, on the side it was given.
    ZyGeEllipArc2d(const ZyGePoint2d& center, const ZyGeVector2d& majorAxis, const ZyGeVector2d& minorAxis,
                   double majorRadius, double minorRadius, double startAngle = 0.0,
                   double endAngle = 2.0 * std::numbers::pi);
    // The image of a circular arc with its parameters.
    explicit ZyGeEllipArc2d(const ZyGeCircArc2d& arc);

    ZyGeEllipArc2d& set(const ZyGePoint2d& center, const ZyGeVector2d& majorAxis, const ZyGeVector2d& minorAxis,
                        double majorRadius, double minorRadius, double startAngle, double endAngle);
    bool isClockWise() const { return majorAxis().crossProduct(minorAxis()) < 0.0; }

    ZyGe::EntityId type() const override { return ZyGe::kEllipArc2d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kEllipArc2d || ZyGeCurve2d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity2d> copy() const override { return std::make_unique<ZyGeEllipArc2d>(*this); }
    bool isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGeEllipArc2d& transformBy(const ZyGeMatrix2d& m) override;
};
