#include "ZyGePlanarCurves.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeRay2d.h"
#include "ZyGeRay3d.h"

ZyGePlanarCurves::ZyGePlanarCurves(const ZyGePoint3d& origin, const ZyGeVector3d& normal)
{
    mPlaneToWorld = ZyGeMatrix3d::planeToWorld(normal);
    mPlaneToWorld.setTranslation(origin.asVector());
    mWorldToPlane = mPlaneToWorld.inverse();
}

namespace {

// Copies the carrier and interval of one linear entity onto another of the other space.
template <class Target, class Source, class PointOut, class VectorOut>
std::unique_ptr<Target> linearCopy(const Source& source, const PointOut& point, const VectorOut& vector)
{
    auto target = std::make_unique<Target>(point, vector);
    target->setInterval(source.interval());
    return target;
}

} // namespace

std::unique_ptr<ZyGeCurve2d> ZyGePlanarCurves::toPlane(const ZyGeCurve3d& curve) const
{
    const std::unique_ptr<ZyGeCurve3d> local = curve.copyCurve();
    local->transformBy(mWorldToPlane);
    switch (local->type()) {
    case ZyGe::kLineSeg3d:
    case ZyGe::kLine3d:
    case ZyGe::kRay3d: {
        const auto& linear = static_cast<const ZyGeLinearEnt3d&>(*local);
        const ZyGePoint2d point = linear.pointOnLine().convert2d();
        const ZyGeVector2d vector = linear.vector().convert2d();
        if (local->type() == ZyGe::kLineSeg3d)
            return linearCopy<ZyGeLineSeg2d>(linear, point, vector);
        if (local->type() == ZyGe::kRay3d)
            return linearCopy<ZyGeRay2d>(linear, point, vector);
        return linearCopy<ZyGeLine2d>(linear, point, vector);
    }
    case ZyGe::kCircArc3d: {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(*local);
        const bool clockwise = arc.normal().z < 0.0;
        auto flat = std::make_unique<ZyGeCircArc2d>(arc.center().convert2d(), arc.radius(), 0.0, 0.0,
                                                    arc.refVec().convert2d(), clockwise);
        flat->setInterval(arc.interval());
        return flat;
    }
    default:
        return nullptr;
    }
}

std::unique_ptr<ZyGeCurve3d> ZyGePlanarCurves::toWorld(const ZyGeCurve2d& curve) const
{
    std::unique_ptr<ZyGeCurve3d> result;
    switch (curve.type()) {
    case ZyGe::kLineSeg2d:
    case ZyGe::kLine2d:
    case ZyGe::kRay2d: {
        const auto& linear = static_cast<const ZyGeLinearEnt2d&>(curve);
        const ZyGePoint3d point(linear.pointOnLine().x, linear.pointOnLine().y, 0.0);
        const ZyGeVector3d vector(linear.vector().x, linear.vector().y, 0.0);
        if (curve.type() == ZyGe::kLineSeg2d)
            result = linearCopy<ZyGeLineSeg3d>(linear, point, vector);
        else if (curve.type() == ZyGe::kRay2d)
            result = linearCopy<ZyGeRay3d>(linear, point, vector);
        else
            result = linearCopy<ZyGeLine3d>(linear, point, vector);
        break;
    }
    case ZyGe::kCircArc2d: {
        const auto& arc = static_cast<const ZyGeCircArc2d&>(curve);
        auto spatial =
            std::make_unique<ZyGeCircArc3d>(ZyGePoint3d(arc.center().x, arc.center().y, 0.0),
                                            arc.isClockWise() ? -ZyGeVector3d::kZAxis : ZyGeVector3d::kZAxis,
                                            ZyGeVector3d(arc.refVec().x, arc.refVec().y, 0.0), arc.radius(), 0.0, 0.0);
        spatial->setInterval(arc.interval());
        result = std::move(spatial);
        break;
    }
    default:
        return nullptr;
    }
    result->transformBy(mPlaneToWorld);
    return result;
}
