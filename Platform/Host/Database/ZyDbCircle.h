// A full circle: centre, radius and normal. Its parameter is the angle about the normal from the frame's x
// axis (ZyDbEntityFrame), from 0 to 2 pi; it is closed and periodic.
#pragma once

#include "ZyDbCircularEntity.h"

class ZyDbCircle : public ZyDbCircularEntity {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbCircle);

    ZyDbCircle();
    ZyDbCircle(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius);

    bool isClosed() const override { return true; }
    bool isPeriodic() const override { return true; }
    double circumference() const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    std::unique_ptr<ZyDbEntity> makeLike(const ZyDbCircularCurve& curve) const override;
};
