// A circular arc: centre, radius, normal and two angles about the normal from the frame's x axis
// (ZyDbEntityFrame). It runs counter-clockwise about its normal from the start angle to the end angle; an
// end at or below the start is reached through whole turns. Its parameter is the angle.
#pragma once

#include "ZyDbCircularEntity.h"

class ZyDbArc : public ZyDbCircularEntity {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbArc);

    ZyDbArc();
    ZyDbArc(const ZyGePoint3d& center, double radius, double startAngle, double endAngle);
    ZyDbArc(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius, double startAngle, double endAngle);

    // In [0, 2 pi).
    double startAngle() const;
    double endAngle() const;
    // Setting one angle keeps the other.
    [[nodiscard]] Hosk::ErrorStatus setStartAngle(double angle);
    [[nodiscard]] Hosk::ErrorStatus setEndAngle(double angle);
    double totalAngle() const;

    // A parameter before the start moves the start, one after the end the end; 3 when the arc would close.
    [[nodiscard]] Hosk::ErrorStatus extend(double newParam) override;
    [[nodiscard]] Hosk::ErrorStatus extend(bool extendStart, const ZyGePoint3d& toPoint) override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    std::unique_ptr<ZyDbEntity> makeLike(const ZyDbCircularCurve& curve) const override { return makeArc(curve); }
};
