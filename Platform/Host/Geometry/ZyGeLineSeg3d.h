#pragma once

#include "ZyGeLinearEnt3d.h"

// A bounded 3D line. From two points it runs 0..1, not by length. It may have zero length.
class ZyGeLineSeg3d : public ZyGeLinearEnt3d {
public:
    // The segment (0, 0)-(1, 0).
    ZyGeLineSeg3d();
    ZyGeLineSeg3d(const ZyGePoint3d& start, const ZyGePoint3d& end);
    // From point to point + vector, 0..1.
    ZyGeLineSeg3d(const ZyGePoint3d& point, const ZyGeVector3d& vector);

    ZyGeLineSeg3d& set(const ZyGePoint3d& start, const ZyGePoint3d& end);
    ZyGeLineSeg3d& set(const ZyGePoint3d& point, const ZyGeVector3d& vector);

    ZyGePoint3d startPoint() const { return evalPoint(mInterval.lowerBound()); }
    ZyGePoint3d endPoint() const { return evalPoint(mInterval.upperBound()); }
    ZyGePoint3d midPoint() const { return evalPoint(mInterval.element()); }
    // The unbounded line through the segment, with its parameters.
    void getLine(ZyGeLine3d& line) const;

    ZyGe::EntityId type() const override { return ZyGe::kLineSeg3d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kLineSeg3d || ZyGeLinearEnt3d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGeLineSeg3d>(*this); }
};
