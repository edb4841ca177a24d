#pragma once

#include "ZyGeLinearEnt2d.h"

// An unbounded 2D line. The default is the X axis.
class ZyGeLine2d : public ZyGeLinearEnt2d {
public:
    static const ZyGeLine2d kXAxis;
    static const ZyGeLine2d kYAxis;

    ZyGeLine2d();
    ZyGeLine2d(const ZyGePoint2d& point, const ZyGeVector2d& vector);
    // The same parameters as the segment between the points: 0 at the first, 1 at the second.
    ZyGeLine2d(const ZyGePoint2d& first, const ZyGePoint2d& second);

    ZyGeLine2d& set(const ZyGePoint2d& point, const ZyGeVector2d& vector);
    ZyGeLine2d& set(const ZyGePoint2d& first, const ZyGePoint2d& second);

    ZyGe::EntityId type() const override { return ZyGe::kLine2d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kLine2d || ZyGeLinearEnt2d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity2d> copy() const override { return std::make_unique<ZyGeLine2d>(*this); }
};
