// A straight segment between two world points. Its parameter is the distance from its start, so the end
// parameter is its length; its normal (default +Z) says which side is left for offsets.
#pragma once

#include "ZyDbCurve.h"

class ZyDbLine : public ZyDbCurve {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbLine);

    ZyDbLine();
    ZyDbLine(const ZyGePoint3d& start, const ZyGePoint3d& end);

    ZyGePoint3d startPoint() const;
    ZyGePoint3d endPoint() const;
    [[nodiscard]] Hosk::ErrorStatus setStartPoint(const ZyGePoint3d& point);
    [[nodiscard]] Hosk::ErrorStatus setEndPoint(const ZyGePoint3d& point);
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
    // Also on the extension: the signed distance from the start of a point on the carrier.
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
    [[nodiscard]] Hosk::ErrorStatus getOffsetCurves(double distance, EntityList& offsetCurves) const override;
    [[nodiscard]] Hosk::ErrorStatus getSplitCurves(const std::vector<double>& params,
                                                   EntityList& pieces) const override;
    using ZyDbCurve::getSplitCurves;
    [[nodiscard]] Hosk::ErrorStatus extend(double newParam) override;
    [[nodiscard]] Hosk::ErrorStatus extend(bool extendStart, const ZyGePoint3d& toPoint) override;
    [[nodiscard]] Hosk::ErrorStatus reverseCurve() override;

    bool subWorldDraw(ZyGiDrawContext& context) const override;
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;
    [[nodiscard]] Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    std::vector<ZyDbCurvePiece> pieces() const override;

private:
    double length() const { return mStart.distanceTo(mEnd); }
    // The unit direction, zero for a line of no length.
    ZyGeVector3d direction() const { return (mEnd - mStart).normal(); }

    ZyGePoint3d mStart;
    ZyGePoint3d mEnd;
    ZyGeVector3d mNormal{0.0, 0.0, 1.0};
    double mThickness = 0.0;
};
