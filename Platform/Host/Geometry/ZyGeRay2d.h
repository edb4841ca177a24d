#pragma once

#include "ZyGeLinearEnt2d.h"

// A 2D ray: bounded below at parameter 0.
class ZyGeRay2d : public ZyGeLinearEnt2d {
public:
    ZyGeRay2d();
    ZyGeRay2d(const ZyGePoint2d& point, const ZyGeVector2d& vector);
    // Starts at the first point and passes the second at parameter 1.
    ZyGeRay2d(const ZyGePoint2d& first, const ZyGePoint2d& second);

    ZyGeRay2d& set(const ZyGePoint2d& point, const ZyGeVector2d& vector);
    ZyGeRay2d& set(const ZyGePoint2d& first, const ZyGePoint2d& second);

    ZyGe::EntityId type() const override { return ZyGe::kRay2d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kRay2d || ZyGeLinearEnt2d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity2d> copy() const override { return std::make_unique<ZyGeRay2d>(*this); }
};
