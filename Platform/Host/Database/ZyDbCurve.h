// The interface of every curve entity, all virtual, so that classes of the base library that derive from it
// answer for themselves.
//
// Parameters: a line's is the distance from its start, an arc's or circle's the angle in its own plane, a
// polyline's the vertex index plus a fraction. Parameters and distances outside the curve give 3, except
// where an operation says that it answers on the extension.
//
// getParamAtPoint is the test of whether a point lies on the curve: it fails off the curve by more than the
// global point tolerance. getDistAtPoint answers on the extension of a line or arc as well, signed before the
// start. Curves handed over (offsets, splits) belong to the caller and lie in no drawing.
#pragma once

#include "ZyDbCurvePiece.h"
#include "ZyDbEntity.h"

#include "ZyGePlane.h"
#include "ZyGeVector3d.h"

class ZyDbCurve : public ZyDbEntity {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbCurve);

    virtual bool isClosed() const;
    virtual bool isPeriodic() const;

    [[nodiscard]] virtual Hosk::ErrorStatus getStartParam(double& param) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getEndParam(double& param) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getStartPoint(ZyGePoint3d& point) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getEndPoint(ZyGePoint3d& point) const;

    [[nodiscard]] virtual Hosk::ErrorStatus getPointAtParam(double param, ZyGePoint3d& point) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getParamAtPoint(const ZyGePoint3d& point, double& param) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getDistAtParam(double param, double& dist) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getParamAtDist(double dist, double& param) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getDistAtPoint(const ZyGePoint3d& point, double& dist) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getPointAtDist(double dist, ZyGePoint3d& point) const;

    // Derivatives with respect to the parameter.
    [[nodiscard]] virtual Hosk::ErrorStatus getFirstDeriv(double param, ZyGeVector3d& deriv) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getFirstDeriv(const ZyGePoint3d& point, ZyGeVector3d& deriv) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getSecondDeriv(double param, ZyGeVector3d& deriv) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getSecondDeriv(const ZyGePoint3d& point, ZyGeVector3d& deriv) const;

    // The curve's point nearest to the given one; with `extend` a line or arc counts as unbounded.
    [[nodiscard]] virtual Hosk::ErrorStatus getClosestPointTo(const ZyGePoint3d& given, ZyGePoint3d& closest,
                                                              bool extend = false) const;
    // The same as seen along a direction: nearest after projecting both onto the plane normal to it.
    [[nodiscard]] virtual Hosk::ErrorStatus getClosestPointTo(const ZyGePoint3d& given, const ZyGeVector3d& direction,
                                                              ZyGePoint3d& closest, bool extend = false) const;

    // The plane of the curve; a line reports kLinear with a plane through it.
    [[nodiscard]] virtual Hosk::ErrorStatus getPlane(ZyGePlane& plane, ZyDb::Planarity& planarity) const;
    bool isPlanar() const;
    // The area that the curve encloses, an open curve closed by the chord between its ends; always >= 0.
    [[nodiscard]] virtual Hosk::ErrorStatus getArea(double& area) const;

    // Offset copies at a signed distance. Lines and arcs move to the LEFT of their direction for a positive
    // distance (seen from their normal); polylines to the RIGHT. 157 for a zero distance.
    [[nodiscard]] virtual Hosk::ErrorStatus getOffsetCurves(double distance, EntityList& offsetCurves) const;
    // The pieces between the given parameters or points, in order along the curve; values outside the curve
    // or at its ends are skipped.
    [[nodiscard]] virtual Hosk::ErrorStatus getSplitCurves(const std::vector<double>& params, EntityList& pieces) const;
    [[nodiscard]] virtual Hosk::ErrorStatus getSplitCurves(const std::vector<ZyGePoint3d>& points,
                                                           EntityList& pieces) const;

    // Moves the start (a parameter below the start) or the end (above the end) to the new parameter.
    [[nodiscard]] virtual Hosk::ErrorStatus extend(double newParam);
    // Moves the start or end to the point, which must lie on the extension of the curve.
    [[nodiscard]] virtual Hosk::ErrorStatus extend(bool extendStart, const ZyGePoint3d& toPoint);
    [[nodiscard]] virtual Hosk::ErrorStatus reverseCurve();

    [[nodiscard]] Hosk::ErrorStatus intersectWith(const ZyDbEntity* other, ZyDb::Intersect extend,
                                                  std::vector<ZyGePoint3d>& points) const override;

protected:
    ZyDbCurve();

    // The curve as pieces of lines and circular arcs in world coordinates, which the shared operations
    // (intersection, projection) work on. An empty list refuses them.
    virtual std::vector<ZyDbCurvePiece> pieces() const;
};
