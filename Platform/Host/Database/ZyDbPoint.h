// A point entity: a world position with a normal and a thickness along it.
#pragma once

#include "ZyDbEntity.h"

// The setters and transformBy() report refusals through results that callers must not drop.
// pmfInFields() fills the fields directly from a filer, without the setters' checks.
class ZyDbPoint : public ZyDbEntity {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbPoint);

    ZyDbPoint();
    explicit ZyDbPoint(const ZyGePoint3d& position);

    ZyGePoint3d position() const;
    [[nodiscard]] Hosk::ErrorStatus setPosition(const ZyGePoint3d& position);
    ZyGeVector3d normal() const;
    [[nodiscard]] Hosk::ErrorStatus setNormal(const ZyGeVector3d& normal);
    double thickness() const;
    [[nodiscard]] Hosk::ErrorStatus setThickness(double thickness);

    bool subWorldDraw(ZyGiDrawContext& context) const override;
    void getEcs(ZyGeMatrix3d& ecs) const override;
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;
    [[nodiscard]] Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyGePoint3d mPosition;
    // Starts as the world Z axis, so a new point has a direction before setNormal() is called.
    ZyGeVector3d mNormal{0.0, 0.0, 1.0};
    // May be negative, which extends the point against the normal; at zero both ends of the
    // extents coincide.
    double mThickness = 0.0;
};
