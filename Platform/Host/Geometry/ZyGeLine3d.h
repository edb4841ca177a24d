#pragma once

#include "ZyGeLinearEnt3d.h"

// An unbounded 3D line. The default is the X axis.
class ZyGeLine3d : public ZyGeLinearEnt3d {
public:
    static const ZyGeLine3d kXAxis;
    static const ZyGeLine3d kYAxis;
    static const ZyGeLine3d kZAxis;

    ZyGeLine3d();
    ZyGeLine3d(const ZyGePoint3d& point, const ZyGeVector3d& vector);
    // The same parameters as the segment between the points: 0 at the first, 1 at the second.
    ZyGeLine3d(const ZyGePoint3d& first, const ZyGePoint3d& second);

    ZyGeLine3d& set(const ZyGePoint3d& point, const ZyGeVector3d& vector);
    ZyGeLine3d& set(const ZyGePoint3d& first, const ZyGePoint3d& second);

    ZyGe::EntityId type() const override { return ZyGe::kLine3d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kLine3d || ZyGeLinearEnt3d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGeLine3d>(*this); }
};
