// How another wall overlaps this one: apart, in part, or largely (one lying on the other), by their baselines
// first and else by the envelopes of their widths about their centre curves.
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"

#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>
#include <numbers>

namespace {

// More than this part of either envelope covered is a large overlap.
constexpr double kLargeOverlapShare = 0.5;

const ZyGeCircArc2d* asArc(const ZyGeCurve2d* curve)
{
    return curve != nullptr && curve->isKindOf(ZyGe::kCircArc2d) ? static_cast<const ZyGeCircArc2d*>(curve) : nullptr;
}

const ZyGeLineSeg2d* asLine(const ZyGeCurve2d* curve)
{
    return curve != nullptr && curve->isKindOf(ZyGe::kLineSeg2d) ? static_cast<const ZyGeLineSeg2d*>(curve) : nullptr;
}

// The reference transform that places the wall in the drawing that shows it, null for a wall of that drawing.
const ZyGeMatrix3d* placementOf(const KalImpWall& wall)
{
    return wall.currentBlockRefId().isNull() ? nullptr : &wall.placementTransform();
}

// A wall's curve in the drawing that shows it, flat.
std::unique_ptr<ZyGeCurve2d> placedFlat(const ZyGeMatrix3d* placement, std::unique_ptr<ZyGeCurve3d> curve)
{
    if (curve == nullptr) {
        return nullptr;
    }
    if (placement != nullptr) {
        curve->transformBy(*placement);
    }
    return Kal::get2dCurveFrom3d(*curve);
}

ZyGePoint2d placedFlat(const ZyGeMatrix3d* placement, ZyGePoint3d point)
{
    if (placement != nullptr) {
        point.transformBy(*placement);
    }
    return Kal::to2d(point);
}

// Both baselines are arcs of one circle whose spans meet, or lines whose stretches overlap.
bool baselinesOverlap(const ZyGeCurve2d* first, const ZyGeCurve2d* second)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (const ZyGeCircArc2d* arc = asArc(first); arc != nullptr && asArc(second) != nullptr) {
        const ZyGeCircArc2d* other = asArc(second);
        if ((arc->center() - other->center()).lengthSqrd() >= tolerance * tolerance ||
            std::fabs(arc->radius() - other->radius()) > tolerance) {
            return false;
        }
        const ZyGeCircArc2d circle(arc->center(), arc->radius(), 0.0, 2.0 * std::numbers::pi);
        // The span on the circle from each arc's start point to its end point, counter-clockwise.
        const auto span = [&](const ZyGeCircArc2d& candidate) {
            ZyGePoint2d start;
            ZyGePoint2d end;
            static_cast<void>(KalGe::getStartAndEndPoint(candidate, start, end));
            if (candidate.isClockWise()) {
                std::swap(start, end);
            }
            return ZyGeInterval(circle.paramOf(start), circle.paramOf(end));
        };
        ZyGeInterval common;
        return span(*arc).intersectWith(span(*other), common);
    }
    const ZyGeLineSeg2d* line = asLine(first);
    const ZyGeLineSeg2d* otherLine = asLine(second);
    std::unique_ptr<ZyGeLinearEnt2d> common;
    return line != nullptr && otherLine != nullptr && line->overlap(*otherLine, common);
}

// The region between the centre curve offset by half the width to either side; null when an offset fails.
std::unique_ptr<KalGeProfile> envelope(const ZyGeCurve2d& centre, double width)
{
    const std::unique_ptr<ZyGeCurve2d> right = Kal::getOffsetCurve(centre, width / 2.0);
    const std::unique_ptr<ZyGeCurve2d> left = Kal::getOffsetCurve(centre, -width / 2.0);
    if (right == nullptr || left == nullptr) {
        return nullptr;
    }
    auto ring = std::make_unique<KalGeRing>();
    ZyGePoint2d rightStart;
    ZyGePoint2d rightEnd;
    ZyGePoint2d leftStart;
    ZyGePoint2d leftEnd;
    if (!KalGe::getStartAndEndPoint(*right, rightStart, rightEnd) ||
        !KalGe::getStartAndEndPoint(*left, leftStart, leftEnd)) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve2d> back = left->copyCurve();
    back->reverseParam();
    ring->insertSegmentAt(ring->count(), std::make_unique<KalGeSegment2d>(right->copyCurve()));
    ring->insertSegmentAt(ring->count(), std::make_unique<KalGeSegment2d>(rightEnd, leftEnd));
    ring->insertSegmentAt(ring->count(), std::make_unique<KalGeSegment2d>(std::move(back)));
    ring->insertSegmentAt(ring->count(), std::make_unique<KalGeSegment2d>(leftStart, rightStart));
    if (!ring->isValidRing()) {
        return nullptr;
    }
    if (ring->area() < 0.0) {
        ring->reverse();
    }
    auto profile = std::make_unique<KalGeProfile>();
    static_cast<void>(profile->addRing(ring));
    return profile;
}

bool allCloserThan(const ZyGeCurve2d& curve, std::initializer_list<ZyGePoint2d> points, double distance)
{
    for (const ZyGePoint2d& point : points) {
        if (!(curve.distanceTo(point) < distance)) {
            return false;
        }
    }
    return true;
}

// How the other wall, as placed, overlaps the wall as placed.
std::int32_t overlapRelationship(const KalImpWall& wall, const ZyGeMatrix3d* placement, const KalImpWall& otherWall,
                                 const ZyGeMatrix3d* otherPlacement)
{
    if (baselinesOverlap(placedFlat(placement, wall.baseCurve(false)).get(),
                         placedFlat(otherPlacement, otherWall.baseCurve(false)).get())) {
        return KalImpWall::kLargeOverlap;
    }
    const std::unique_ptr<ZyGeCurve2d> centre = placedFlat(placement, wall.centerCurve(nullptr));
    const std::unique_ptr<ZyGeCurve2d> otherCentre = placedFlat(otherPlacement, otherWall.centerCurve(nullptr));
    if (centre == nullptr || otherCentre == nullptr) {
        return KalImpWall::kOverlapNotApplicable;
    }
    const double width = wall.instanceWidth();
    const double otherWidth = otherWall.instanceWidth();
    const std::unique_ptr<KalGeProfile> own = envelope(*centre, width);
    const std::unique_ptr<KalGeProfile> theirs = envelope(*otherCentre, otherWidth);
    std::int32_t relationship =
        own != nullptr && theirs != nullptr ? KalImpWall::kNoOverlap : KalImpWall::kOverlapNotApplicable;
    const double ownArea = own != nullptr ? own->area() : 0.0;
    const double otherArea = theirs != nullptr ? theirs->area() : 0.0;
    double common = 0.0;
    if (own != nullptr && theirs != nullptr) {
        if (const std::unique_ptr<KalGeProfile> shared = own->intersectWith(*theirs, ZyGeContext::gTol.equalPoint())) {
            common = shared->area();
        }
    }
    if (std::fabs(common) <= ZyGeContext::gTol.equalPoint()) {
        relationship = KalImpWall::kNoOverlap;
    }
    const double ownShare = ownArea > 0.0 ? common / ownArea : 0.0;
    const double otherShare = otherArea > 0.0 ? common / otherArea : 0.0;
    if (ownShare > kLargeOverlapShare || otherShare > kLargeOverlapShare) {
        relationship = KalImpWall::kLargeOverlap;
    } else if (ownShare > 0.0 || otherShare > 0.0) {
        relationship = KalImpWall::kPartialOverlap;
    }
    // One wall lying along the other's centre curve within half its width is on it, whatever the areas say.
    const ZyGePoint2d start = placedFlat(placement, wall.startPoint());
    const ZyGePoint2d end = placedFlat(placement, wall.endPoint());
    const ZyGePoint2d otherStart = placedFlat(otherPlacement, otherWall.startPoint());
    const ZyGePoint2d otherEnd = placedFlat(otherPlacement, otherWall.endPoint());
    if (allCloserThan(*centre, {otherStart, otherEnd, Kal::midpoint(*otherCentre)}, width / 2.0) ||
        allCloserThan(*otherCentre, {start, end, Kal::midpoint(*centre)}, otherWidth / 2.0)) {
        relationship = KalImpWall::kLargeOverlap;
    }
    return relationship;
}

} // namespace

std::int32_t KalImpWall::getOverlapRelationship(const KalDbWall* other) const
{
    const KalDbWall* self = dbWall();
    if (other == nullptr || other->wallImp() == nullptr || (self != nullptr && other->objectId() == self->objectId()) ||
        other->wallImp() == this) {
        return kOverlapNotApplicable;
    }
    return overlapRelationship(*this, placementOf(*this), *other->wallImp(), placementOf(*other->wallImp()));
}

std::int32_t KalImpWall::getOverlapRelationshipWithPlacement(const ZyGeMatrix3d& otherPlacement) const
{
    return overlapRelationship(*this, placementOf(*this), *this, &otherPlacement);
}
