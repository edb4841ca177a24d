#pragma once

#include "ZyGeLinearEnt2d.h"

// A bounded 2D line. From two points it runs 0..1, not by length. It may have zero length.
class ZyGeLineSeg2d : public ZyGeLinearEnt2d {
public:
    // The segment (0, 0)-(1, 0).
    ZyGeLineSeg2d();
    ZyGeLineSeg2d(const ZyGePoint2d& start, const ZyGePoint2d& end);
    // From point to point + vector, 0..1.
    ZyGeLineSeg2d(const ZyGePoint2d& point, const ZyGeVector2d& vector);

    ZyGeLineSeg2d& set(const ZyGePoint2d& start, const ZyGePoint2d& end);
    ZyGeLineSeg2d& set(const ZyGePoint2d& point, const ZyGeVector2d& vector);

    ZyGePoint2d startPoint() const { return evalPoint(mInterval.lowerBound()); }
    ZyGePoint2d endPoint() const { return evalPoint(mInterval.upperBound()); }
    ZyGePoint2d midPoint() const { return evalPoint(mInterval.element()); }
    // The unbounded line through the segment, with its parameters.
    void getLine(ZyGeLine2d& line) const;

    ZyGe::EntityId type() const override { return ZyGe::kLineSeg2d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kLineSeg2d || ZyGeLinearEnt2d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity2d> copy() const override { return std::make_unique<ZyGeLineSeg2d>(*this); }
};
