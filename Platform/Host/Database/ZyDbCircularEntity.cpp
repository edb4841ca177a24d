/*
 * Answers the curve interface by checking read access and the parameter, then handing the geometry
 * to the one stored circular curve. Setters, reversal and transforms change the curve or the
 * thickness through setProperty; only reading from a filer writes the members directly. Offsets
 * and splits leave this entity as it is and append new entities to the caller's list, built by
 * makeLike or makeArc.
 */
#include "ZyDbCircularEntity.h"

#include "ZyDbArc.h"
#include "ZyDbPmfFiler.h"

#include <algorithm>

namespace {

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

} // namespace

ZyGePoint3d ZyDbCircularEntity::center() const
{
    assertReadEnabled();
    return mCurve.center;
}

Hosk::ErrorStatus ZyDbCircularEntity::setCenter(const ZyGePoint3d& center)
{
    return setProperty(mCurve.center, center);
}

double ZyDbCircularEntity::radius() const
{
    assertReadEnabled();
    return mCurve.radius;
}

Hosk::ErrorStatus ZyDbCircularEntity::setRadius(double radius)
{
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0.0))
        return Hosk::eInvalidInput;
    return setProperty(mCurve.radius, radius);
}

ZyGeVector3d ZyDbCircularEntity::normal() const
{
    assertReadEnabled();
    return mCurve.normal;
}

Hosk::ErrorStatus ZyDbCircularEntity::setNormal(const ZyGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Hosk::eDegenerateDirection;
    // The normal is stored at unit length because the thickness is laid off along it as a
    // distance. Start angle and sweep stay as numbers and are from now on counted in the new
    // normal's frame.
    return setProperty(mCurve.normal, normal.normal());
}

double ZyDbCircularEntity::thickness() const
{
    assertReadEnabled();
    return mThickness;
}

Hosk::ErrorStatus ZyDbCircularEntity::setThickness(double thickness)
{
    return setProperty(mThickness, thickness);
}

Hosk::ErrorStatus ZyDbCircularEntity::setCurve(const ZyDbCircularCurve& curve)
{
    return setProperty(mCurve, curve);
}

Hosk::ErrorStatus ZyDbCircularEntity::getStartParam(double& param) const
{
    assertReadEnabled();
    param = mCurve.startAngle;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getEndParam(double& param) const
{
    assertReadEnabled();
    param = mCurve.endParam();
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getPointAtParam(double param, ZyGePoint3d& point) const
{
    assertReadEnabled();
    // The test allows the point tolerance beyond each end, and the point is then computed at the
    // parameter as given, not moved back to the end.
    if (!mCurve.isParamOnSpan(param))
        return Hosk::eInvalidInput;
    point = mCurve.pointAtParam(param);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getParamAtPoint(const ZyGePoint3d& point, double& param) const
{
    assertReadEnabled();
    return mCurve.paramAtPoint(point, param);
}

Hosk::ErrorStatus ZyDbCircularEntity::getDistAtParam(double param, double& dist) const
{
    assertReadEnabled();
    if (!mCurve.isParamOnSpan(param))
        return Hosk::eInvalidInput;
    // A parameter accepted just outside the span is brought back, so the distance stays between 0
    // and the curve's length.
    dist = mCurve.radius * std::clamp(param - mCurve.startAngle, 0.0, mCurve.sweep);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getParamAtDist(double dist, double& param) const
{
    assertReadEnabled();
    const double length = mCurve.radius * mCurve.sweep;
    if (dist < -pointTolerance() || dist > length + pointTolerance())
        return Hosk::eInvalidInput;
    // Arc length divided by radius is the angle: with radius 2, a distance of pi lies pi/2 past
    // the start.
    param = mCurve.startAngle + std::clamp(dist, 0.0, length) / mCurve.radius;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getDistAtPoint(const ZyGePoint3d& point, double& dist) const
{
    assertReadEnabled();
    double param = 0.0;
    // The span is tried first, so its points and ends get the parameter they have elsewhere; only
    // points off it fall back to the extended one. For a quarter arc of radius 2 from 0, a point
    // at 300 degrees has parameter -pi/3 and distance -2 pi/3. On failure the distance is left
    // untouched.
    Hosk::ErrorStatus status = mCurve.paramAtPoint(point, param);
    if (status != Hosk::eOk)
        status = mCurve.extendedParamAtPoint(point, param);
    if (status == Hosk::eOk)
        dist = mCurve.radius * (param - mCurve.startAngle);
    return status;
}

Hosk::ErrorStatus ZyDbCircularEntity::getFirstDeriv(double param, ZyGeVector3d& deriv) const
{
    assertReadEnabled();
    if (!mCurve.isParamOnSpan(param))
        return Hosk::eInvalidInput;
    deriv = mCurve.firstDerivAtParam(param);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getSecondDeriv(double param, ZyGeVector3d& deriv) const
{
    assertReadEnabled();
    if (!mCurve.isParamOnSpan(param))
        return Hosk::eInvalidInput;
    deriv = mCurve.secondDerivAtParam(param);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getClosestPointTo(const ZyGePoint3d& given, ZyGePoint3d& closest,
                                                        bool extend) const
{
    assertReadEnabled();
    closest = mCurve.closestPointTo(given, extend);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getPlane(ZyGePlane& plane, ZyDb::Planarity& planarity) const
{
    assertReadEnabled();
    plane.set(mCurve.center, mCurve.normal);
    planarity = ZyDb::kPlanar;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getArea(double& area) const
{
    assertReadEnabled();
    area = mCurve.area();
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getOffsetCurves(double distance, EntityList& offsetCurves) const
{
    assertReadEnabled();
    ZyDbCircularCurve moved = mCurve;
    // A positive distance shrinks the circle: radius 5 offset by 2 gives 3, by -2 gives 7, and by
    // 5 is refused with nothing appended.
    moved.radius = mCurve.radius - distance;
    if (moved.radius <= pointTolerance())
        return Hosk::eGeometryFailed;
    offsetCurves.push_back(makeLike(moved));
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::getSplitCurves(const std::vector<double>& params, EntityList& pieces) const
{
    assertReadEnabled();
    const double angleTolerance = pointTolerance() / mCurve.radius;
    std::vector<double> cuts;
    for (const double param : params) {
        // A full circle may be cut anywhere; its parameters are taken round to its span.
        const double onSpan = mCurve.isFullCircle()
                                  ? mCurve.startAngle + ZyDbCircularCurve::normalizedAngle(param - mCurve.startAngle)
                                  : param;
        if (onSpan > mCurve.startAngle + angleTolerance && onSpan < mCurve.endParam() - angleTolerance)
            cuts.push_back(onSpan);
    }
    // The loop over the bounds needs ascending order, which also brings repeated cuts next to each
    // other.
    std::sort(cuts.begin(), cuts.end());
    if (cuts.empty()) {
        // Without a usable cut the result is one copy of the whole curve, made by makeLike, so a
        // circle stays a circle.
        pieces.push_back(makeLike(mCurve));
        return Hosk::eOk;
    }
    // A closed circle cut at n places gives n arcs, the last running over its seam to the first cut.
    std::vector<double> bounds = cuts;
    // An arc from 0 to 90 degrees cut at 30 and 60 gets the bounds 0, 30, 60, 90 and yields three
    // arcs. A circle cut at 90 and 270 gets 90, 270, 450 and yields two.
    if (!mCurve.isFullCircle()) {
        bounds.insert(bounds.begin(), mCurve.startAngle);
        bounds.push_back(mCurve.endParam());
    } else {
        bounds.push_back(cuts.front() + mCurve.sweep);
    }
    for (std::size_t index = 0; index + 1 < bounds.size(); ++index) {
        // Cuts given twice, or closer than the tolerance, would make an arc of no real length:
        // bounds 0, 30, 30, 90 give two arcs.
        if (bounds[index + 1] - bounds[index] <= angleTolerance)
            continue;
        ZyDbCircularCurve span = mCurve;
        // Only the start is reduced to one turn. The sweep is taken from the unreduced bounds, so
        // a piece crossing angle 0 keeps its positive sweep.
        span.startAngle = ZyDbCircularCurve::normalizedAngle(bounds[index]);
        span.sweep = bounds[index + 1] - bounds[index];
        pieces.push_back(makeArc(span));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbCircularEntity::reverseCurve()
{
    return setCurve(mCurve.reversed());
}

void ZyDbCircularEntity::getEcs(ZyGeMatrix3d& ecs) const
{
    assertReadEnabled();
    ecs = mCurve.frame().planeToWorld();
}

Hosk::ErrorStatus ZyDbCircularEntity::transformBy(const ZyGeMatrix3d& transform)
{
    ZyDbCircularCurve moved;
    const Hosk::ErrorStatus status = mCurve.transformed(transform, moved);
    if (status != Hosk::eOk)
        return status;
    // Taken before setCurve replaces the normal, since the thickness is measured along the old
    // one.
    ZyGeVector3d thicknessImage = mCurve.normal * mThickness;
    thicknessImage.transformBy(transform);
    const Hosk::ErrorStatus curveStatus = setCurve(moved);
    if (curveStatus != Hosk::eOk)
        return curveStatus;
    // Projecting on the new normal keeps the extrusion on its mapped side. Mirroring x for a
    // circle with normal +z and thickness 3 turns the normal to -z while the image still points to
    // +z, so the thickness becomes -3; a scale of 2 makes it 6.
    return setThickness(thicknessImage.dotProduct(moved.normal));
}

Hosk::ErrorStatus ZyDbCircularEntity::getGeomExtents(ZyDbExtents& extents) const
{
    assertReadEnabled();
    // Starts from empty extents, so whatever the caller passed in is discarded.
    extents = ZyDbExtents();
    mCurve.addExtents(extents);
    if (mThickness != 0.0) {
        // The extrusion is straight, so the box around the curve and its copy at the far end
        // encloses what lies between; a negative thickness works the same way.
        ZyDbCircularCurve raised = mCurve;
        raised.center = mCurve.center + mCurve.normal * mThickness;
        raised.addExtents(extents);
    }
    return Hosk::eOk;
}

std::vector<ZyDbCurvePiece> ZyDbCircularEntity::pieces() const
{
    // Being a single piece is what lets the base class extend this curve to its whole circle in
    // intersections and in the closest point along a direction.
    return {mCurve.piece()};
}

std::unique_ptr<ZyDbEntity> ZyDbCircularEntity::makeArc(const ZyDbCircularCurve& curve) const
{
    // The end angle is passed as start plus sweep and may exceed 2 pi, as for a piece that crosses
    // angle 0.
    auto arc = std::make_unique<ZyDbArc>(curve.center, curve.normal, curve.radius, curve.startAngle,
                                         curve.startAngle + curve.sweep);
    static_cast<void>(arc->setThickness(mThickness));
    static_cast<void>(arc->setPropertiesFrom(this));
    return arc;
}

// The order must match writeCircleFields item by item, as no field is labelled here. The version
// item comes before these fields and is the calling class's task.
void ZyDbCircularEntity::readCircleFields(ZyDbPmfFiler* filer)
{
    filer->readPoint3d(&mCurve.center);
    filer->readDouble(&mCurve.radius);
    filer->readVector3d(&mCurve.normal);
    filer->readDouble(&mCurve.startAngle);
    filer->readDouble(&mCurve.sweep);
    filer->readDouble(&mThickness);
}

void ZyDbCircularEntity::writeCircleFields(ZyDbPmfFiler* filer) const
{
    filer->writePoint3d(mCurve.center);
    filer->writeDouble(mCurve.radius);
    filer->writeVector3d(mCurve.normal);
    filer->writeDouble(mCurve.startAngle);
    filer->writeDouble(mCurve.sweep);
    filer->writeDouble(mThickness);
}
