// Small curve helpers of the wall that its auto-snap and validation share: curves carried through a transform,
// the extension of an end until it meets another curve, and the segments made by component overrides.
#include "KalWall/KalImpWall.h"

#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeRay2d.h"

std::unique_ptr<ZyGeCurve2d> KalImpWall::transformCurve(const ZyGeCurve2d* curve, const ZyGeMatrix3d& transform)
{
    if (curve == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve3d> lifted = Kal::get3dCurveFrom2d(*curve);
    if (lifted == nullptr) {
        return nullptr;
    }
    lifted->transformBy(transform);
    return Kal::get2dCurveFrom3d(*lifted);
}

bool KalImpWall::extendedIntersect(const ZyGeCurve2d& curve, bool atStart, const ZyGeCurve2d& other, ZyGePoint2d& first,
                                   ZyGePoint2d& second)
{
    int count = 0;
    if (curve.type() == ZyGe::kLineSeg2d) {
        const auto& segment = static_cast<const ZyGeLineSeg2d&>(curve);
        // The ray leaves the end that stays through the end that is extended.
        const ZyGePoint2d from = atStart ? segment.endPoint() : segment.startPoint();
        const ZyGePoint2d through = atStart ? segment.startPoint() : segment.endPoint();
        return Kal::rayIntersectsCurve(ZyGeRay2d(from, through), other, count, first, second);
    }
    if (curve.type() == ZyGe::kCircArc2d) {
        const auto& arc = static_cast<const ZyGeCircArc2d&>(curve);
        const ZyGeCircArc2d circle(arc.center(), arc.radius());
        return KalGeIntersect::intersectCurves(circle, other, count, first, second);
    }
    return false;
}

bool KalImpWall::isOverrideSegment(const KalGeSegment2d* segment)
{
    if (KalGeCompSegment::cast(segment) == nullptr) {
        return false;
    }
    const int type = KalWallModifierUtils::getWallSegType(segment);
    return type == KalWallModifierUtils::kLeftCompOverride || type == KalWallModifierUtils::kRightCompOverride;
}
