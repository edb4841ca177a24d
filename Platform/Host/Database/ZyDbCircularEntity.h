// What arcs and circles share: the curve interface answered from one ZyDbCircularCurve. Not a runtime class
// of its own; ZyDbArc and ZyDbCircle are registered directly below ZyDbCurve.
#pragma once

#include "ZyDbCircularCurve.h"
#include "ZyDbCurve.h"

class ZyDbCircularEntity : public ZyDbCurve {
public:
    ZyGePoint3d center() const;
    [[nodiscard]] Hosk::ErrorStatus setCenter(const ZyGePoint3d& center);
    double radius() const;
    // 3 for a radius that is not positive.
    [[nodiscard]] Hosk::ErrorStatus setRadius(double radius);
    ZyGeVector3d normal() const;
    [[nodiscard]] Hosk::ErrorStatus setNormal(const ZyGeVector3d& normal);
    double thickness() const;
    [[nodiscard]] Hosk::ErrorStatus setThickness(double thickness);

    [[nodiscard]] Hosk::ErrorStatus getStartParam(double& param) const override;
    [[nodiscard]] Hosk::ErrorStatus getEndParam(double& param) const override;
    [[nodiscard]] Hosk::ErrorStatus getPointAtParam(double param, ZyGePoint3d& point) const override;
    [[nodiscard]] Hosk::ErrorStatus getParamAtPoint(const ZyGePoint3d& point, double& param) const override;
    [[nodiscard]] Hosk::ErrorStatus getDistAtParam(double param, double& dist) const override;
    [[nodiscard]] Hosk::ErrorStatus getParamAtDist(double dist, double& param) const override;
    // Also on the rest of the circle, signed before the start.
    [[nodiscard]] Hosk::ErrorStatus getDistAtPoint(const ZyGePoint3d& point, double& dist) const override;
    [[nodiscard]] Hosk::ErrorStatus getFirstDeriv(double param, ZyGeVector3d& deriv) const override;
    [[nodiscard]] Hosk::ErrorStatus getSecondDeriv(double param, ZyGeVector3d& deriv) const override;
    using ZyDbCurve::getFirstDeriv;
    using ZyDbCurve::getSecondDeriv;
    [[nodiscard]] Hosk::ErrorStatus getClosestPointTo(const ZyGePoint3d& given, ZyGePoint3d& closest,
                                                      bool extend = false) const override;
    using ZyDbCurve::getClosestPointTo;
    [[nodiscard]] Hosk::ErrorStatus getPlane(ZyGePlane& plane, ZyDb::Planarity& planarity) const override;
    [[nodiscard]] Hosk::ErrorStatus getArea(double& area) const override;
    // To the left of the direction, which is counter-clockwise about the normal: toward the centre. 15 when
    // the radius would not stay positive.
    [[nodiscard]] Hosk::ErrorStatus getOffsetCurves(double distance, EntityList& offsetCurves) const override;
    // The pieces are arcs.
    [[nodiscard]] Hosk::ErrorStatus getSplitCurves(const std::vector<double>& params,
                                                   EntityList& pieces) const override;
    using ZyDbCurve::getSplitCurves;
    [[nodiscard]] Hosk::ErrorStatus reverseCurve() override;

    bool subWorldDraw(ZyGiDrawContext& context) const override;
    void getEcs(ZyGeMatrix3d& ecs) const override;
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;
    [[nodiscard]] Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const override;

protected:
    // The circle's fields, which each class files after its own version item.
    void readCircleFields(ZyDbPmfFiler* filer);
    void writeCircleFields(ZyDbPmfFiler* filer) const;

    ZyDbCircularEntity() = default;
    explicit ZyDbCircularEntity(const ZyDbCircularCurve& curve) : mCurve(curve) {}

    std::vector<ZyDbCurvePiece> pieces() const override;
    // A new entity of this one's kind with the given geometry and this one's properties.
    virtual std::unique_ptr<ZyDbEntity> makeLike(const ZyDbCircularCurve& curve) const = 0;
    // A new arc with the given span, for the pieces of a split.
    std::unique_ptr<ZyDbEntity> makeArc(const ZyDbCircularCurve& curve) const;
    const ZyDbCircularCurve& curve() const { return mCurve; }
    [[nodiscard]] Hosk::ErrorStatus setCurve(const ZyDbCircularCurve& curve);

private:
    ZyDbCircularCurve mCurve{ZyGePoint3d(), 1.0, ZyGeVector3d(0.0, 0.0, 1.0), 0.0, 0.0};
    double mThickness = 0.0;
};
