#pragma once

#include "ZyGeEntity3d.h"

// A point as an entity: what a curve seen end-on projects to.
class ZyGePosition3d : public ZyGeEntity3d {
public:
    ZyGePosition3d() = default;
    explicit ZyGePosition3d(const ZyGePoint3d& point) : mPoint(point) {}

    const ZyGePoint3d& point3d() const { return mPoint; }
    ZyGePosition3d& set(const ZyGePoint3d& point);

    ZyGe::EntityId type() const override { return ZyGe::kPosition3d; }
    bool isKindOf(ZyGe::EntityId kind) const override
    {
        return kind == ZyGe::kPosition3d || kind == ZyGe::kPointEnt3d || ZyGeEntity3d::isKindOf(kind);
    }
    std::unique_ptr<ZyGeEntity3d> copy() const override { return std::make_unique<ZyGePosition3d>(*this); }
    bool isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    bool isOn(const ZyGePoint3d& point, const ZyGeTol& tol = ZyGeContext::gTol) const override;
    ZyGePosition3d& transformBy(const ZyGeMatrix3d& m) override;

private:
    ZyGePoint3d mPoint;
};
