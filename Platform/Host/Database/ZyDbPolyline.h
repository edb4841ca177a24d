// The lightweight polyline: 2D vertices with bulges and widths in the plane of its normal, lifted by its
// elevation along the normal. The plane's axes follow ZyDbEntityFrame, so the polyline lies in any plane.
// Its parameter is the vertex index plus the fraction of the segment that starts there.
//
// getOffsetCurves moves it to the RIGHT of its direction for a positive distance, open or closed, and keeps
// one vertex per vertex unless two moved segments cannot meet.
#pragma once

#include "ZyDbCircularCurve.h"
#include "ZyDbCurve.h"
#include "ZyDbPolylinePath.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

class ZyDbPolyline : public ZyDbCurve {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbPolyline);

    using SegType = ZyDbPolylinePath::SegType;

    ZyDbPolyline();

    int numVerts() const;
    // Inserts before `index`; an index equal to the count appends. 24 for an index out of range.
    [[nodiscard]] Hosk::ErrorStatus addVertexAt(int index, const ZyGePoint2d& point, double bulge = 0.0,
                                                double startWidth = ZyDbPolylineVertex::kUnsetWidth,
                                                double endWidth = ZyDbPolylineVertex::kUnsetWidth);
    [[nodiscard]] Hosk::ErrorStatus removeVertexAt(int index);
    [[nodiscard]] Hosk::ErrorStatus getPointAt(int index, ZyGePoint2d& point) const;
    // The vertex in world coordinates.
    [[nodiscard]] Hosk::ErrorStatus getPointAt(int index, ZyGePoint3d& point) const;
    [[nodiscard]] Hosk::ErrorStatus setPointAt(int index, const ZyGePoint2d& point);
    [[nodiscard]] Hosk::ErrorStatus getBulgeAt(int index, double& bulge) const;
    [[nodiscard]] Hosk::ErrorStatus setBulgeAt(int index, double bulge);
    [[nodiscard]] Hosk::ErrorStatus getWidthsAt(int index, double& startWidth, double& endWidth) const;
    [[nodiscard]] Hosk::ErrorStatus setWidthsAt(int index, double startWidth, double endWidth);
    SegType segType(int index) const;
    bool hasBulges() const;
    bool isOnlyLines() const { return !hasBulges(); }

    // The closed flag; isClosed() also answers it.
    [[nodiscard]] Hosk::ErrorStatus setClosed(bool closed);
    bool isClosed() const override;

    ZyGeVector3d normal() const;
    [[nodiscard]] Hosk::ErrorStatus setNormal(const ZyGeVector3d& normal);
    double elevation() const;
    [[nodiscard]] Hosk::ErrorStatus setElevation(double elevation);
    double thickness() const;
    [[nodiscard]] Hosk::ErrorStatus setThickness(double thickness);
    double constantWidth() const;
    [[nodiscard]] Hosk::ErrorStatus setConstantWidth(double width);

    // The whole plane geometry at once.
    const ZyDbPolylinePath& path() const;
    [[nodiscard]] Hosk::ErrorStatus setPath(const ZyDbPolylinePath& path);

    // A segment's arc. It starts at angle 0, with its reference vector pointing from the centre to the
    // segment's start, and ends at the sweep; a negative bulge turns the normal round (-Z for a polyline in
    // plan), or in plane coordinates makes the arc clockwise. 3 for a segment that is not an arc.
    [[nodiscard]] Hosk::ErrorStatus getArcSegAt(int index, ZyGeCircArc3d& arc) const;
    [[nodiscard]] Hosk::ErrorStatus getArcSegAt(int index, ZyGeCircArc2d& arc) const;
    // A straight segment, in world or plane coordinates; 3 for an arc or a missing segment.
    [[nodiscard]] Hosk::ErrorStatus getLineSegAt(int index, ZyGeLineSeg3d& line) const;
    [[nodiscard]] Hosk::ErrorStatus getLineSegAt(int index, ZyGeLineSeg2d& line) const;

    [[nodiscard]] Hosk::ErrorStatus getStartParam(double& param) const override;
    [[nodiscard]] Hosk::ErrorStatus getEndParam(double& param) const override;
    [[nodiscard]] Hosk::ErrorStatus getPointAtParam(double param, ZyGePoint3d& point) const override;
    [[nodiscard]] Hosk::ErrorStatus getParamAtPoint(const ZyGePoint3d& point, double& param) const override;
    [[nodiscard]] Hosk::ErrorStatus getDistAtParam(double param, double& dist) const override;
    [[nodiscard]] Hosk::ErrorStatus getParamAtDist(double dist, double& param) const override;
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
    // Open polylines between the cuts; a closed one cut at n places gives n pieces, one over its seam.
    [[nodiscard]] Hosk::ErrorStatus getSplitCurves(const std::vector<double>& params,
                                                   EntityList& pieces) const override;
    using ZyDbCurve::getSplitCurves;
    // An open polyline grows at its first or last segment: a line along its direction, an arc along its
    // circle, by the segment's own fraction (a parameter of -0.5 adds half the first segment before the start).
    // 3 for a closed polyline, a parameter on the polyline, a segment without direction, or an arc that would
    // reach a full turn.
    [[nodiscard]] Hosk::ErrorStatus extend(double newParam) override;
    [[nodiscard]] Hosk::ErrorStatus extend(bool extendStart, const ZyGePoint3d& toPoint) override;
    [[nodiscard]] Hosk::ErrorStatus reverseCurve() override;

    // The grips are the vertices, in order, each offering its end point to snaps and numbered by its index.
    // A move shifts each named vertex once by the offset's part in the polyline's plane; stretching does
    // the same.
    [[nodiscard]] Hosk::ErrorStatus getGripPoints(std::vector<ZyGePoint3d>& gripPoints, std::vector<int>& osnapModes,
                                                  std::vector<int>& geometryIds) const override;
    [[nodiscard]] Hosk::ErrorStatus moveGripPointsAt(const std::vector<int>& indices,
                                                     const ZyGeVector3d& offset) override;

    bool subWorldDraw(ZyGiDrawContext& context) const override;
    void getEcs(ZyGeMatrix3d& ecs) const override;
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;
    [[nodiscard]] Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const override;
    // Lines and arcs, one per usable segment.
    [[nodiscard]] Hosk::ErrorStatus explode(EntityList& parts) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    std::vector<ZyDbCurvePiece> pieces() const override;

private:
    ZyDbEntityFrame frame() const { return ZyDbEntityFrame(mNormal); }
    ZyGePoint3d toWorld(const ZyGePoint2d& point) const;
    ZyGeVector3d toWorld(const ZyGeVector2d& vector) const;
    // The segment's arc as a circular curve: normal turned for a negative bulge, angles in its own frame.
    ZyDbCircularCurve arcCurveAt(int index) const;
    std::unique_ptr<ZyDbPolyline> makeLike(const ZyDbPolylinePath& path) const;
    bool isIndexValid(int index) const { return index >= 0 && index < mPath.numVerts(); }

    ZyDbPolylinePath mPath;
    ZyGeVector3d mNormal{0.0, 0.0, 1.0};
    double mElevation = 0.0;
    double mThickness = 0.0;
    double mConstantWidth = 0.0;
};
