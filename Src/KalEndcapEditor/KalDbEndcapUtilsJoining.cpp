// Joining a new endcap outline to the endcaps of the neighbouring components, and trimming or extending it.
#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalDbEndcapUtilsShared.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeInterval.h"
#include "ZyGeVector2d.h"

#include <algorithm>
#include <cmath>

using namespace KalEndcapGeometry;

namespace {

// The interval tolerance of a segment cut to start at a point.
constexpr double kIntervalTolerance = 1e-12;
// Parameters this close count as one.
constexpr double kParamTolerance = 1e-8;

// Moves every segment of the source to the end of the target, as they are.
void moveSegmentsToEnd(KalGePolyline2d& source, KalGePolyline2d& target)
{
    // Taking from the front keeps the segments in order. Ownership passes to the target and the
    // source ends up empty.
    while (source.count() > 0) {
        target.insertSegmentAt(target.count(), source.removeSegmentAt(0));
    }
}

// The part must be a separate object, since the polyline is emptied before the part's segments
// move in. The part is left empty.
void replaceContents(KalGePolyline2d& polyline, KalGeCompCurve2d& part)
{
    polyline.deleteAllSegments();
    while (part.count() > 0) {
        polyline.insertSegmentAt(polyline.count(), part.removeSegmentAt(0));
    }
}

bool touchesJointPoint(const ZyGePoint2dArray& jointPoints, const ZyGePoint2d& point)
{
    for (int index = 0; index < jointPoints.length(); ++index) {
        if (coincide(jointPoints[index], point)) {
            return true;
        }
    }
    return false;
}

// The direction in which the segment leaves or reaches the point.
ZyGeVector2d directionAt(const KalGeSegment2d& segment, const ZyGePoint2d& point)
{
    if (segment.isLine()) {
        return (segment.endPoint() - segment.startPoint()).normal();
    }
    const ZyGeCurve2d* curve = segment.curvePtr();
    if (curve == nullptr) {
        return {};
    }
    ZyGeVector2dArray derivatives;
    curve->evalPoint(curve->paramOf(point), 1, derivatives);
    return derivatives.length() > 0 ? derivatives[0] : ZyGeVector2d();
}

// The distance along the curve from its start to the point.
double lengthFromStart(const ZyGeCurve2d& curve, const ZyGePoint2d& point)
{
    ZyGeInterval interval;
    curve.getInterval(interval);
    return curve.length(interval.lowerBound(), curve.paramOf(point));
}

// Reflection in the X axis, y becoming -y.
ZyGeMatrix2d mirrorInXAxis()
{
    // Applying the same reflection twice restores the original, which jointPolylines relies on
    // when it puts its result back.
    return ZyGeMatrix2d::mirroring(ZyGeLine2d::kXAxis);
}

} // namespace

// Sorts neighbouring endcaps by the end of the outline they meet. With an outline from (0,0) to
// (0,100), a neighbour from (0,100) to (0,200) goes to after, and one from (0,-50) to (0,0) goes
// to before. Direction matters: a neighbour that starts at the outline's start goes to neither.
void KalDbEndcapUtils::getAdjacentPlines(const std::vector<const KalGeProfile*>& profiles,
                                         const KalGePolyline2d& outline, bool openingEndcap, bool markerMode,
                                         KalGePolyline2d& before, KalGePolyline2d& after)
{
    before.deleteAllSegments();
    after.deleteAllSegments();
    const ZyGePoint2d start = outline.startPoint();
    const ZyGePoint2d end = outline.endPoint();
    for (const KalGeProfile* profile : profiles) {
        if (profile == nullptr) {
            continue;
        }
        for (const KalGeRing* ring : profile->rings()) {
            if (ring == nullptr) {
                continue;
            }
            ZyGePoint2dArray jointPoints;
            collectJointPoints(*ring, jointPoints, markerMode);
            if (!touchesJointPoint(jointPoints, start) && !touchesJointPoint(jointPoints, end)) {
                continue;
            }
            // A profile of this ring alone keeps the endcaps of the profile's other rings out of
            // the collected chain.
            KalGeProfile single;
            static_cast<void>(single.addRing(ring->cloneRing()));
            if (std::unique_ptr<KalGePolyline2d> neighbour = getEndcapPolyline(&single, openingEndcap)) {
                if (coincide(neighbour->startPoint(), end)) {
                    moveSegmentsToEnd(*neighbour, after);
                } else if (coincide(neighbour->endPoint(), start)) {
                    moveSegmentsToEnd(*neighbour, before);
                }
            }
            // At most one ring per profile is used: the first with a joint point at either end of
            // the outline, even if its chain then matches neither.
            break;
        }
    }
}

// Rebuilds second so that it sets out from first's joint end, follows first to the crossing and
// goes on along itself. If first runs (100,0) to (0,0) and second (50,-20) to (50,100), with first
// coming before, second becomes (0,0), (50,0), (50,100). First serves as working storage: it is
// reversed or mirrored and may lose segments, so callers must not use it afterwards.
Hosk::ErrorStatus KalDbEndcapUtils::jointPolylines(KalGePolyline2d& first, KalGePolyline2d& second,
                                                   bool firstComesBefore)
{
    const double tol = tolerance();
    // A closed first has no free end to join at; it is refused before either polyline is changed.
    if (first.count() > 0 && coincide(first.startPoint(), first.endPoint())) {
        return Hosk::eInvalidInput;
    }
    // Work as if the first came before the second, in the frame where it does.
    const ZyGeMatrix2d mirror = mirrorInXAxis();
    if (firstComesBefore) {
        // After either branch both polylines start at the end where they are to meet, so the walk
        // below can begin at segment 0 in both cases.
        first.reverse();
    } else {
        first.transformBy(mirror);
        second.transformBy(mirror);
        second.reverse();
    }
    // Undoes the turning of second in the opposite order, so that the caller gets it back in its
    // own direction and frame.
    const auto restoreSecond = [&] {
        if (!firstComesBefore) {
            second.reverse();
            second.transformBy(mirror);
        }
    };
    // The ends already meet, so second needs no change.
    if (coincide(second.startPoint(), first.startPoint())) {
        restoreSecond();
        return Hosk::eOk;
    }
    const ZyGePoint2d secondStart = second.startPoint();
    const ZyGePoint2d firstEnd = first.endPoint();
    // Second's start is level with first's far end in x or y, and second's far end is not at
    // negative x. If the first crossing then lies away from second's start, second is left as it
    // is.
    const bool shortcutAllowed =
        (std::fabs(secondStart.x - firstEnd.x) <= tol || std::fabs(secondStart.y - firstEnd.y) <= tol) &&
        (second.endPoint().x >= 0.0 || std::fabs(second.endPoint().x) <= tol);

    KalGePolyline2d result;
    KalGePolyline2d* walked = &first;
    KalGePolyline2d* other = &second;
    bool jumped = false;
    while (!jumped && walked->count() > 0) {
        std::unique_ptr<KalGeSegment2d> segment = walked->removeSegmentAt(0);
        if (segment == nullptr || segment->curvePtr() == nullptr) {
            continue;
        }
        ZyGePoint2dArray crossings;
        if (other->intersectWith(*segment->curvePtr(), crossings)) {
            const ZyGeCurve2d& curve = *segment->curvePtr();
            ZyGePoint2d nearest = crossings[0];
            for (int index = 1; index < crossings.length(); ++index) {
                // Distance is measured along the curve, so an arc crossed twice is left at the
                // crossing reached first, whatever order the crossings come in.
                if (lengthFromStart(curve, crossings[index]) < lengthFromStart(curve, nearest)) {
                    nearest = crossings[index];
                }
            }
            if (shortcutAllowed && (nearest - secondStart).lengthSqrd() >= tol * tol) {
                restoreSecond();
                return Hosk::eOk;
            }
            static_cast<void>(splitAndJump(nearest, coincide(nearest, segment->startPoint()), segment, walked, other));
            jumped = true;
        }
        // The segment is null when the crossing lay at its very start, and pieces within tolerance
        // are dropped. What remains must connect to the result, or the join fails.
        if (segment != nullptr && segment->length() > tol && result.addSegment(segment) != Hosk::eOk) {
            return Hosk::eInvalidInput;
        }
    }
    // After the jump, walked points at what is left of second beyond the crossing.
    if (jumped && walked->count() > 0 && coincide(walked->startPoint(), result.endPoint())) {
        moveSegmentsToEnd(*walked, result);
    }
    second.deleteAllSegments();
    moveSegmentsToEnd(result, second);
    restoreSecond();
    return Hosk::eOk;
}

// Moves the walk from one polyline to the other at a crossing. Current keeps the piece before the
// point, the remainder goes back to the front of the polyline being left, and the other polyline
// keeps only what follows the point. The pointers are passed by reference so that the caller sees
// the swap.
Hosk::ErrorStatus KalDbEndcapUtils::splitAndJump(const ZyGePoint2d& point, bool atSegmentStart,
                                                 std::unique_ptr<KalGeSegment2d>& current, KalGePolyline2d*& walked,
                                                 KalGePolyline2d*& other)
{
    // Nothing of the segment lies before the point, so it goes back whole and current becomes
    // null, which the caller must expect.
    if (atSegmentStart) {
        walked->insertSegmentAt(0, std::move(current));
        current.reset();
    } else if (current != nullptr) {
        std::unique_ptr<KalGeSegment2d> rest = current->split(point, tolerance());
        if (rest != nullptr && rest->length() > tolerance()) {
            walked->insertSegmentAt(0, std::move(rest));
        }
    }
    std::unique_ptr<KalGeCompCurve2d> after = other->getAfter(point);
    other->deleteAllSegments();
    if (after != nullptr) {
        replaceContents(*other, *after);
    }
    std::swap(walked, other);
    return Hosk::eOk;
}

// Makes the chosen end of the polyline lie at the point, by trimming or by adding a straight
// connector. For (0,0) to (10,0) with atStart, the point (4,0) leaves (4,0) to (10,0), while (0,5)
// puts a segment from (0,5) to (0,0) in front.
void KalDbEndcapUtils::addComplementSegment(const ZyGePoint2d& point, KalGePolyline2d& polyline, bool atStart,
                                            bool connectorMark)
{
    if (polyline.count() > 0 && isZero(polyline.getMinimumDistanceTo(point))) {
        std::unique_ptr<KalGeCompCurve2d> part = atStart ? polyline.getAfter(point) : polyline.getBefore(point);
        if (part != nullptr) {
            replaceContents(polyline, *part);
        }
        return;
    }
    auto connector = atStart ? std::make_unique<KalGeSegment2d>(point, polyline.startPoint())
                             : std::make_unique<KalGeSegment2d>(polyline.endPoint(), point);
    if (connector->length() <= tolerance()) {
        return;
    }
    connector->setMarked2(connectorMark);
    polyline.insertSegmentAt(atStart ? 0 : polyline.count(), std::move(connector));
}

// Makes the polyline start at the point by cutting away what lies before it in the first segment.
// The direction may come out reversed, because a point on the last segment is reached by turning
// the chain round. A point off the polyline causes no cut.
void KalDbEndcapUtils::adjustThePolyline(const ZyGePoint2d& point, KalGePolyline2d& polyline)
{
    // Only a closed chain is turned to start at the point: turning an open one would break it apart.
    if (polyline.count() >= 2 && polyline.isClosed()) {
        polyline.orientAboutPoint(point);
    } else if (polyline.count() == 1 && coincide(point, polyline.endPoint())) {
        polyline.reverse();
    }
    int index = 0;
    double param = 0.0;
    if (!polyline.getParamAtPoint(point, index, param)) {
        return;
    }
    // In an open chain of three segments a point on the last one has index 2; after reversing,
    // that segment is the first and the index is 0.
    if (!polyline.isContinuous() || index != 0) {
        polyline.reverse();
        if (polyline.isClosed()) {
            polyline.orientAboutPoint(point);
        }
        // A point inside an open chain lies on neither end segment: there is no end to cut back to it, and
        // the parameter found belongs to another segment than the first.
        if (!polyline.getParamAtPoint(point, index, param) || index != 0) {
            polyline.reverse();
            return;
        }
    }
    KalGeSegment2d* first = polyline.firstSegment();
    ZyGeCurve2d* curve = first != nullptr ? first->curvePtr() : nullptr;
    if (curve == nullptr) {
        return;
    }
    const double endParam = curve->paramOf(first->endPoint());
    // The point lies at the far end of the first segment, so nothing of it would remain and the
    // chain begins with the next one.
    if (std::fabs(param - endParam) <= kParamTolerance) {
        polyline.deleteSegmentAt(0);
        return;
    }
    // The parameter can fall from start to end, for instance after a reversal, so the bounds are
    // put in order before the interval is set.
    curve->setInterval(ZyGeInterval(std::min(param, endParam), std::max(param, endParam), kIntervalTolerance));
    // The curve was changed through its pointer and not through the polyline, which therefore has
    // to refresh its derived data.
    polyline.updateTransientData();
}

// True when second turns counterclockwise from first at the point: directions (1,0) and (0,1) have
// cross product 1, so the answer is true. When the directions are parallel, the larger curvature
// of second decides. Tangent is set only if the curvatures agree as well, and the return value is
// then false.
bool KalDbEndcapUtils::isGoingInside(const KalGeSegment2d& first, const KalGeSegment2d& second,
                                     const ZyGePoint2d& point, bool& tangent)
{
    tangent = false;
    const double tol = tolerance();
    const double cross = directionAt(first, point).crossProduct(directionAt(second, point));
    if (std::fabs(cross) > tol) {
        return cross > 0.0;
    }
    const double firstCurvature = first.getCurvature();
    const double secondCurvature = second.getCurvature();
    if (std::fabs(firstCurvature - secondCurvature) <= tol) {
        tangent = true;
        return false;
    }
    return firstCurvature < secondCurvature - tol;
}
