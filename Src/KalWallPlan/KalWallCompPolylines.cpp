// Building, splicing, splitting, stripping and comparing the outline polylines of wall components.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

#include <cmath>

namespace {

// Parameters closer than this are one: no segment is made between them and no split at them.
constexpr double kParamTolerance = 1e-8;

// The tolerance is a distance read from the global setting at each call, so a change to that
// setting takes effect at once. It is for comparing points; curve parameters are compared with
// kParamTolerance.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// Squared lengths are compared, which spares a root. The test is strict: two points exactly one
// tolerance apart count as different.
bool coincide(const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    const double tolerance = pointTolerance();
    return (first - second).lengthSqrd() < tolerance * tolerance;
}

// A new marked segment on the curve, placed as override and plain segments are.
std::unique_ptr<KalGeSegment2d> markedSegment(std::unique_ptr<ZyGeCurve2d> curve, std::int32_t marker)
{
    auto segment = std::make_unique<KalGeCompSegment>(std::move(curve));
    segment->setGsMarker(marker);
    KalWallModifierUtils::setSegPositionForWCOSegment(segment.get());
    return segment;
}

void addMarkedSegment(KalGeCompCurve2d& polyline, std::unique_ptr<ZyGeCurve2d> curve, std::int32_t marker, bool append)
{
    std::unique_ptr<KalGeSegment2d> segment = markedSegment(std::move(curve), marker);
    // A segment that does not connect is dropped: the polyline never takes a gap.
    static_cast<void>(polyline.addSegment(segment, append));
}

// Replaces the chain's segments by the other's.
void replaceSegments(KalGeCompCurve2d& target, std::unique_ptr<KalGeCompCurve2d> source)
{
    // A null source leaves the target as it was, so a cut that yields nothing does not empty the
    // polyline.
    if (source == nullptr) {
        return;
    }
    // The old segments must go first, because the transfer adds to what the target already holds.
    target.deleteAllSegments();
    static_cast<void>(target.transferSegmentsFrom(*source));
}

// Whether the two segments meet anywhere other than at the one point where the first ends and the second
// starts (or, with `endAtStart` false, where the first starts and the second ends).
bool segmentsCross(const KalGeSegment2d& segment, const KalGeSegment2d& other, bool endAtStart)
{
    // A segment without a curve has no geometry to test and counts as not crossing.
    if (segment.curvePtr() == nullptr || other.curvePtr() == nullptr) {
        return false;
    }
    ZyGePoint2dArray points;
    ZyGeDoubleArray params;
    ZyGeDoubleArray otherParams;
    if (!segment.curvePtr()->intersectWith(*other.curvePtr(), points, params, otherParams)) {
        return false;
    }
    // Consecutive segments always touch at their joint, so one meeting point is forgiven when that
    // joint exists. Two arcs that share a joint and meet again elsewhere give two points and count
    // as crossing. Only the joint picked by `endAtStart` is looked at, not the one at the opposite
    // ends.
    const bool shared = endAtStart ? coincide(segment.endPoint(), other.startPoint())
                                   : coincide(segment.startPoint(), other.endPoint());
    return !(points.length() == 1 && shared);
}

} // namespace

// Ends closer than the point tolerance add nothing, so the polyline gets no segment of zero length
// from here.
void KalWallModifierUtils::addLineSegToPolyline(KalGeCompCurve2d* polyline, const ZyGePoint2d& from,
                                                const ZyGePoint2d& to, std::int32_t marker, bool append)
{
    if (polyline == nullptr || coincide(from, to)) {
        return;
    }
    addMarkedSegment(*polyline, std::make_unique<ZyGeLineSeg2d>(from, to), marker, append);
}

// The result is the chord between the two points, even when the curve is an arc: a quarter circle
// of radius 10 from (10, 0) to (0, 10) yields the straight line between them. Use
// addArcSegToPolyline to keep the bend.
void KalWallModifierUtils::addLineSegToPolyline(KalGeCompCurve2d* polyline, const ZyGeCurve2d* curve, double fromParam,
                                                double toParam, std::int32_t marker, bool append)
{
    if (polyline == nullptr || curve == nullptr || std::fabs(fromParam - toParam) <= kParamTolerance) {
        return;
    }
    addLineSegToPolyline(polyline, curve->evalPoint(fromParam), curve->evalPoint(toParam), marker, append);
}

// Only arcs are handled; for a line or another kind of curve nothing is added, so the caller has
// to pick between this method and addLineSegToPolyline by the kind of curve.
void KalWallModifierUtils::addArcSegToPolyline(KalGeCompCurve2d* polyline, const ZyGeCurve2d* curve, double fromParam,
                                               double toParam, std::int32_t marker, bool append)
{
    if (polyline == nullptr || curve == nullptr || std::fabs(fromParam - toParam) <= kParamTolerance ||
        KalGeCurveOps::asArc(curve) == nullptr) {
        return;
    }
    const ZyGePoint2d start = curve->evalPoint(fromParam);
    const ZyGePoint2d end = curve->evalPoint(toParam);
    // Different parameters can still give the same point: a full turn starts and ends at one place
    // and adds nothing, since three points could not define its arc.
    if (coincide(start, end)) {
        return;
    }
    // The point at the middle parameter settles which way the arc goes round. For parameters 1.0
    // and 3.0 it is taken at 2.0; swapping them keeps that point but runs the arc the other way.
    auto arc = std::make_unique<ZyGeCircArc2d>(start, curve->evalPoint(0.5 * (fromParam + toParam)), end);
    addMarkedSegment(*polyline, std::move(arc), marker, append);
}

// Replaces the stretch of the target between the run's two ends by the run itself. With the ends
// at lengths 2 and 5 of a target 10 long, the result is the target from 0 to 2, the run, then the
// target from 5 to 10. The run must go the same way as the target, because the part kept in front
// is cut at its start and the part behind at its end.
void KalWallModifierUtils::addPlanModPlineToPolyline(const KalGeCompCurve2d* modifierPolyline, KalGeCompCurve2d* target)
{
    if (modifierPolyline == nullptr || target == nullptr) {
        return;
    }
    const ZyGePoint2d first = modifierPolyline->isEmpty() ? ZyGePoint2d::kOrigin : modifierPolyline->startPoint();
    const ZyGePoint2d last = modifierPolyline->isEmpty() ? ZyGePoint2d::kOrigin : modifierPolyline->endPoint();
    const double tolerance = pointTolerance();
    // Both ends must lie on the target; otherwise the pieces cut there would not connect with the
    // run.
    if (target->getMinimumDistanceTo(first) > tolerance || target->getMinimumDistanceTo(last) > tolerance) {
        return;
    }
    std::unique_ptr<KalGeCompCurve2d> before = target->getBefore(first);
    std::unique_ptr<KalGeCompCurve2d> after = target->getAfter(last);
    // The new chain is built apart from the target, so a failed transfer below leaves the target's
    // own segments in place.
    std::unique_ptr<KalGeCompCurve2d> result = target->newEmpty();
    // Transferring takes the segments out of their source, so a copy is used and the modifier's
    // polyline stays whole.
    std::unique_ptr<KalGeCompCurve2d> run = modifierPolyline->cloneCurve();
    if ((before != nullptr && result->transferSegmentsFrom(*before) != Hosk::eOk) ||
        result->transferSegmentsFrom(*run) != Hosk::eOk ||
        (after != nullptr && result->transferSegmentsFrom(*after) != Hosk::eOk)) {
        return;
    }
    replaceSegments(*target, std::move(result));
}

// Widens a bounded curve to the shape it lies on: a segment to its endless line, an arc to its
// full circle. The result is a new object owned by the caller; null comes back for null and for
// other kinds of curve.
std::unique_ptr<ZyGeCurve2d> KalWallModifierUtils::getExtendCenterCurve(const ZyGeCurve2d* curve, bool reversed)
{
    if (curve == nullptr) {
        return nullptr;
    }
    if (curve->isKindOf(ZyGe::kLineSeg2d)) {
        auto line = std::make_unique<ZyGeLine2d>();
        static_cast<const ZyGeLineSeg2d*>(curve)->getLine(*line);
        return line;
    }
    const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(curve);
    if (arc == nullptr) {
        return nullptr;
    }
    // The wall's arcs start below their centre, so -Y as reference keeps their angles on the full circle.
    auto circle = std::make_unique<ZyGeCircArc2d>(arc->center(), arc->radius(), 0.0, 2.0 * std::numbers::pi,
                                                  -ZyGeVector2d::kYAxis, false);
    // The flag turns round the circle's direction only; a line is returned before this point and
    // ignores it.
    if (reversed) {
        circle->reverseParam();
    }
    return circle;
}

// Finds the point's foot on the extended curve, then reads its parameter on the curve itself. For
// a segment from (0, 0) to (10, 0) and the point (12, 3) the foot is (12, 0); without the
// extension it would stop at the end (10, 0). A null curve gives 0.0, which callers cannot tell
// from a real parameter.
double KalWallModifierUtils::parameterOnCenterCurve(const ZyGeCurve2d* curve, bool reversed, const ZyGePoint2d& point)
{
    if (curve == nullptr) {
        return 0.0;
    }
    const std::unique_ptr<ZyGeCurve2d> extended = getExtendCenterCurve(curve, reversed);
    // Curves that cannot be extended are projected on directly, so there the foot stays within the
    // curve.
    const ZyGePoint2d nearest = extended != nullptr ? extended->closestPointTo(point) : curve->closestPointTo(point);
    return curve->paramOf(nearest);
}

// Overwrites the caller's curve object with its offset instead of handing back a new one, so
// pointers to it stay good. When no offset can be made, or it is of another kind, the curve keeps
// its old shape.
void KalWallModifierUtils::offsetCurve(ZyGeCurve2d* curve, double distance)
{
    if (curve == nullptr) {
        return;
    }
    std::unique_ptr<ZyGeCurve2d> offset = Kal::getOffsetCurve(*curve, distance);
    if (offset == nullptr) {
        return;
    }
    // The kinds must agree on both sides, since the casts below trust them.
    if (curve->isKindOf(ZyGe::kLineSeg2d) && offset->isKindOf(ZyGe::kLineSeg2d)) {
        *static_cast<ZyGeLineSeg2d*>(curve) = *static_cast<ZyGeLineSeg2d*>(offset.get());
    } else if (ZyGeCircArc2d* arc = KalGeCurveOps::asArc(curve); arc != nullptr && KalGeCurveOps::asArc(offset.get())) {
        *arc = *KalGeCurveOps::asArc(offset.get());
    }
}

// The offset is worked out in the plane: the curve is flattened, offset by the 2D overload, lifted
// back and moved to its height, which is read at the curve's start.
void KalWallModifierUtils::offsetCurve(ZyGeCurve3d* curve, double distance)
{
    if (curve == nullptr) {
        return;
    }
    const std::unique_ptr<ZyGeCurve2d> flat = Kal::get2dCurveFrom3d(*curve);
    if (flat == nullptr) {
        return;
    }
    offsetCurve(flat.get(), distance);
    const std::unique_ptr<ZyGeCurve3d> lifted = Kal::get3dCurveFrom2d(*flat);
    // A lifted curve of another type could not be assigned through the casts below, so the
    // original is kept.
    if (lifted == nullptr || lifted->type() != curve->type()) {
        return;
    }
    // The flat copy lies at z = 0; the offset stays at the curve's own height.
    lifted->translateBy(ZyGeVector3d(0.0, 0.0, curve->evalPoint(curve->interval().lowerBound()).z));
    if (curve->isKindOf(ZyGe::kLineSeg3d)) {
        *static_cast<ZyGeLineSeg3d*>(curve) = *static_cast<const ZyGeLineSeg3d*>(lifted.get());
    } else if (curve->isKindOf(ZyGe::kCircArc3d)) {
        *static_cast<ZyGeCircArc3d*>(curve) = *static_cast<const ZyGeCircArc3d*>(lifted.get());
    }
}

// Each segment end is dropped onto the projection curve first, and the parameter of that foot is
// read on the other curve. Two curves are taken so that the projection can use a longer curve than
// the one that supplies the parameters.
void KalWallModifierUtils::getMinMaxParamOnCurve(const KalGeCompCurve2d* polyline, const ZyGeCurve2d* paramCurve,
                                                 const ZyGeCurve2d* projectionCurve, double& minimum, double& maximum)
{
    // Both outputs are set before the checks, so null input or an empty polyline gives 0 and 0.
    minimum = 0.0;
    maximum = 0.0;
    if (polyline == nullptr || paramCurve == nullptr || projectionCurve == nullptr) {
        return;
    }
    for (int index = 0; index < polyline->count(); ++index) {
        const KalGeSegment2d* segment = polyline->segmentAt(index);
        const double startParam = paramCurve->paramOf(projectionCurve->closestPointTo(segment->startPoint()));
        const double endParam = paramCurve->paramOf(projectionCurve->closestPointTo(segment->endPoint()));
        // The first segment seeds both values. Starting from the zeros would stretch a range of 5
        // to 9 into 0 to 9.
        minimum = index == 0 ? startParam : std::min(minimum, startParam);
        maximum = index == 0 ? endParam : std::max(maximum, endParam);
    }
}

// An empty array gives the origin, so callers who must know whether a point was found have to
// check the length themselves. Between equally near points the first one wins.
ZyGePoint2d KalWallModifierUtils::getClosestPointTo(const ZyGePoint2dArray& points, const ZyGePoint2d& point)
{
    ZyGePoint2d nearest = ZyGePoint2d::kOrigin;
    // A negative value means that no distance has been taken yet, as real distances are never
    // below zero.
    double best = -1.0;
    for (int index = 0; index < points.length(); ++index) {
        const double distance = points[index].distanceTo(point);
        if (best < 0.0 || distance < best) {
            best = distance;
            nearest = points[index];
        }
    }
    return nearest;
}

// Drops what lies before the position and keeps the rest. The segment and parameter are turned
// into a length along the whole polyline: a cut at length 4 of 10 keeps 4 to 10.
void KalWallModifierUtils::clipPolylineBefore(KalGeCompCurve2d* polyline, int segmentIndex, double param)
{
    if (polyline == nullptr || polyline->segmentAt(segmentIndex) == nullptr) {
        return;
    }
    replaceSegments(*polyline, polyline->getAfter(polyline->lengthToParam(segmentIndex, param)));
}

// The mirror of clipPolylineBefore: a cut at length 4 of 10 keeps 0 to 4.
void KalWallModifierUtils::clipPolylineAfter(KalGeCompCurve2d* polyline, int segmentIndex, double param)
{
    if (polyline == nullptr || polyline->segmentAt(segmentIndex) == nullptr) {
        return;
    }
    replaceSegments(*polyline, polyline->getBefore(polyline->lengthToParam(segmentIndex, param)));
}

// Splits one segment in two at the parameter. The existing segment becomes the rear piece and a
// clone the front piece, so on success the curve has one segment more and later indexes move up by
// one.
bool KalWallModifierUtils::splitSegmentOnCompCurve(KalGeCompCurve2d* curve, int segmentIndex, double param)
{
    KalGeSegment2d* segment = curve != nullptr ? curve->segmentAt(segmentIndex) : nullptr;
    if (segment == nullptr || segment->curvePtr() == nullptr) {
        return false;
    }
    double startParam = 0.0;
    double endParam = 0.0;
    KalGe::getStartAndEndPar(*segment->curvePtr(), startParam, endParam);
    // A split at either end would leave a piece of no length, so it is refused and reported as no
    // split.
    if (std::fabs(param - startParam) <= kParamTolerance || std::fabs(param - endParam) <= kParamTolerance) {
        return false;
    }
    const ZyGePoint2d start = segment->startPoint();
    const ZyGePoint2d middle = segment->curvePtr()->evalPoint(param);
    // The clone must be taken before the segment's start moves, as it has to begin where the whole
    // segment did.
    std::unique_ptr<KalGeSegment2d> head = segment->cloneSegment();
    // The front piece gets its start again after its end has moved, which pins it to the original
    // start point.
    if (segment->setStartPoint(middle) != Hosk::eOk || head->setEndPoint(middle) != Hosk::eOk ||
        head->setStartPoint(start) != Hosk::eOk) {
        return false;
    }
    // Inserting at the same index puts the front piece before the rear one and keeps the chain in
    // order.
    curve->insertSegmentAt(segmentIndex, std::move(head));
    return true;
}

bool KalWallModifierUtils::splitSegmentOnCompCurve(KalGeCompCurve2d* curve, const ZyGePoint2d& point)
{
    int segmentIndex = 0;
    double param = 0.0;
    if (curve == nullptr || !curve->getParamAtPoint(point, segmentIndex, param)) {
        return false;
    }
    return splitSegmentOnCompCurve(curve, segmentIndex, param);
}

// Works like splitSegmentOnCompCurve but takes the place as a point, which the caller must choose
// on the given segment. A point at the segment's start already is a vertex and adds nothing.
void KalWallModifierUtils::addVertexOnRing(KalGeRing* ring, int segmentIndex, const ZyGePoint2d& point)
{
    KalGeSegment2d* segment = ring != nullptr ? ring->segmentAt(segmentIndex) : nullptr;
    if (segment == nullptr || coincide(point, segment->startPoint())) {
        return;
    }
    const ZyGePoint2d start = segment->startPoint();
    std::unique_ptr<KalGeSegment2d> head = segment->cloneSegment();
    if (segment->setStartPoint(point) != Hosk::eOk || head->setEndPoint(point) != Hosk::eOk ||
        head->setStartPoint(start) != Hosk::eOk) {
        return;
    }
    ring->insertSegmentAt(segmentIndex, std::move(head));
}

// Makes the point a vertex without changing the shape: the polyline is cut there and the two parts
// are joined again. A point off the polyline, or one that leaves either part missing, changes
// nothing.
void KalWallModifierUtils::brokenPlineWithPointOnIt(KalGeCompCurve2d* polyline, const ZyGePoint2d& point)
{
    if (polyline == nullptr || polyline->getMinimumDistanceTo(point) > pointTolerance()) {
        return;
    }
    std::unique_ptr<KalGeCompCurve2d> before = polyline->getBefore(point);
    std::unique_ptr<KalGeCompCurve2d> after = polyline->getAfter(point);
    if (before == nullptr || after == nullptr || before->transferSegmentsFrom(*after) != Hosk::eOk) {
        return;
    }
    replaceSegments(*polyline, std::move(before));
}

// Trims both ends until they no longer cross the rest. Neither pass goes beyond the first override
// segment it meets, so those segments and what lies between them stay.
void KalWallModifierUtils::removeSelfIntersectedSegmentsFromEnds(KalGeCompCurve2d* polyline)
{
    if (polyline == nullptr || !polyline->isSelfIntersecting()) {
        return;
    }
    int cut = 0;
    for (int index = 0; index < polyline->count() - 1; ++index) {
        const KalGeSegment2d* segment = polyline->segmentAt(index);
        if (isWallCleanupOverrideSegment(segment)) {
            break;
        }
        for (int later = index + 1; later < polyline->count(); ++later) {
            if (segmentsCross(*segment, *polyline->segmentAt(later), true)) {
                // The last hit decides, and all segments up to it go: if segment 0 is clear but
                // segment 1 crosses segment 3, the cut is 2 and segments 0 and 1 are deleted. The
                // break ends only the inner search, so a later segment can still raise the cut.
                cut = index + 1;
                break;
            }
        }
    }
    for (int removed = 0; removed < cut; ++removed) {
        polyline->deleteSegmentAt(0);
    }
    // The count is read again because the first pass may have shortened the polyline. A lowest hit
    // equal to the count stands for no hit.
    const int count = polyline->count();
    int lowestHit = count;
    for (int index = count - 1; index >= 1; --index) {
        const KalGeSegment2d* segment = polyline->segmentAt(index);
        if (isWallCleanupOverrideSegment(segment)) {
            break;
        }
        for (int earlier = 0; earlier < index; ++earlier) {
            // Here the examined segment is the later one, so the joint to forgive is its start on
            // the other's end.
            if (segmentsCross(*segment, *polyline->segmentAt(earlier), false)) {
                lowestHit = index;
                break;
            }
        }
    }
    // With 5 segments and a lowest hit of 3, the last two are deleted; with no hit the difference
    // is 0.
    for (int removed = 0; removed < count - lowestHit; ++removed) {
        polyline->deleteSegmentAt(polyline->count() - 1);
    }
}

void KalWallModifierUtils::removeStartEndNonWCOSegmentsInWallCompPline(KalGeCompCurve2d* polyline)
{
    // The loops below stop only at an override segment, so one must exist before they run. Plain
    // segments between two override segments are kept.
    if (!isCompCurveHasWcoSegment(polyline)) {
        return;
    }
    while (!isWallCleanupOverrideSegment(polyline->firstSegment())) {
        polyline->deleteSegmentAt(0);
    }
    while (!isWallCleanupOverrideSegment(polyline->lastSegment())) {
        polyline->deleteSegmentAt(polyline->count() - 1);
    }
}

// Tests the start, the end and the middle. The middle is needed because an arc and its chord share
// both ends yet run apart between them.
bool KalWallModifierUtils::isZyGeCurve2dInZyGeCurve2d(const ZyGeCurve2d* inner, const ZyGeCurve2d* outer)
{
    if (inner == nullptr || outer == nullptr) {
        return false;
    }
    ZyGePoint2d start;
    ZyGePoint2d end;
    if (!KalGe::getStartAndEndPoint(*inner, start, end)) {
        return false;
    }
    return outer->isOn(start) && outer->isOn(end) && outer->isOn(Kal::midpoint(*inner));
}

bool KalWallModifierUtils::isKalGeSegment2dInZyGeCurve2d(const KalGeSegment2d* segment, const ZyGeCurve2d* curve)
{
    return segment != nullptr && curve != nullptr && isZyGeCurve2dInZyGeCurve2d(segment->curvePtr(), curve);
}

// An empty polyline counts as not contained, though no segment of it lies outside.
bool KalWallModifierUtils::isCurveInAnotherCurve(const KalGeCompCurve2d* curve, const ZyGeCurve2d* outer)
{
    if (curve == nullptr || outer == nullptr || curve->isEmpty()) {
        return false;
    }
    for (int index = 0; index < curve->count(); ++index) {
        if (!isKalGeSegment2dInZyGeCurve2d(curve->segmentAt(index), outer)) {
            return false;
        }
    }
    return true;
}

// Tells whether the override segments make a real difference to the component's curve: the
// polyline leaves the curve, an override segment is hidden, or there is more than one segment. A
// single visible override segment lying on the curve gives false.
bool KalWallModifierUtils::isWallCompCleanedUpPlineHasWCO(const KalGeCompCurve2d* polyline,
                                                          const ZyGeCurve2d* componentCurve)
{
    if (polyline == nullptr || componentCurve == nullptr || !isCompCurveHasWcoSegment(polyline)) {
        return false;
    }
    if (!isCurveInAnotherCurve(polyline, componentCurve)) {
        return true;
    }
    for (int index = 0; index < polyline->count(); ++index) {
        const KalGeSegment2d* segment = polyline->segmentAt(index);
        if (isWallCleanupOverrideSegment(segment) && !segment->isVisible()) {
            return true;
        }
    }
    return polyline->count() > 1;
}

// Compares segment by segment in order, so the same path drawn backwards, or cut into other
// pieces, is not equal. Null equals nothing, not even another null.
bool KalWallModifierUtils::isTwoKalGeCompCurve2dEqual(const KalGeCompCurve2d* first, const KalGeCompCurve2d* second)
{
    if (first == nullptr || second == nullptr || first->count() != second->count()) {
        return false;
    }
    for (int index = 0; index < first->count(); ++index) {
        const KalGeSegment2d* one = first->segmentAt(index);
        const KalGeSegment2d* other = second->segmentAt(index);
        const auto* oneMarked = KalGeCompSegment::cast(one);
        const auto* otherMarked = KalGeCompSegment::cast(other);
        // A marked segment never matches a plain one, whatever its marker.
        const bool sameMarker =
            (oneMarked == nullptr && otherMarked == nullptr) ||
            (oneMarked != nullptr && otherMarked != nullptr && oneMarked->gsMarker() == otherMarked->gsMarker());
        if (one->isLine() != other->isLine() || !sameMarker || one->isVisible() != other->isVisible() ||
            !coincide(one->startPoint(), other->startPoint()) || !coincide(one->endPoint(), other->endPoint())) {
            return false;
        }
        // Arcs with the same ends can bulge differently, so their midpoints must agree too.
        if (!one->isLine() && !coincide(Kal::midpoint(*one), Kal::midpoint(*other))) {
            return false;
        }
    }
    return true;
}
