#pragma once

#include "ZyGeLinearEnt3d.h"

// A 3D ray: bounded below at parameter 0.
class ZyGeRay3d : public ZyGeLinearEnt3d {
public:
    ZyGeRay3d();
    ZyGeRay3d(const ZyGePoint3d& point, const ZyGeVector3d& vector);
    // Starts at the first point and passes the second at parameter 1.
    ZyGeRay3d(const ZyGePoint3d& first, const ZyGePoint3d& second);

    ZyGeRay3d& set(const ZyGePoint3d& point, const ZyGeVector3d& vector);
    ZyGeRay3d& set(const ZyGePoint3d& first, const ZyGePoint3d& second);

    ZyGe::EntityId type() const override { return ZyGe::kRay3d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kRay3d || ZyGeLinearEnt3d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGeRay3d>(*this); }
};
