// Polylines drawn by the user, turned into endcap outlines and into caps in definition position.
#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalDbEndcapUtilsShared.h"

#include "App/QuintorApp.h"
#include "App/QuintorAppStrings.h"

#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbPolyline.h"
#include "ZyDbPrintSink.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>
#include <cmath>

using namespace KalEndcapGeometry;

namespace {

// Facets finer than this measure the reach of a cap.
constexpr double kReturnOffsetDeviation = 0.001;
// Each pass divides the deviation by this until it is no coarser than 0.001. The fallback 0.5 goes
// 0.05, 0.005, 0.0005 and stops there.
constexpr double kDeviationStep = 10.0;
// The facet settings used when there is no drawing to take them from.
constexpr double kFallbackDeviation = 0.5;
// Segments whose kind lies in this band are never the base of a cap.
constexpr std::int32_t kFirstExcludedBaseKind = 200;
// Both bounds are inclusive, so kinds 200 and 499 are excluded while 199 and 500 may still be a
// base.
constexpr std::int32_t kLastExcludedBaseKind = 499;

// A segment that is not a comp segment reports kind 0. That lies outside the excluded band, so
// plain ring segments stay candidates for the base.
std::int32_t kindOfSegment(const KalGeSegment2d& segment)
{
    const KalGeCompSegment* marked = asCompSegment(&segment);
    return marked != nullptr ? kindOf(*marked) : 0;
}

// The point halfway along the polyline; the origin when that segment has no curve.
ZyGePoint2d halfwayPoint(const KalGePolyline2d& polyline)
{
    int index = 0;
    double param = 0.0;
    if (!polyline.getParamAtLength(polyline.length() * 0.5, index, param)) {
        return ZyGePoint2d::kOrigin;
    }
    const KalGeSegment2d* segment = polyline.segmentAt(index);
    return segment != nullptr && segment->curvePtr() != nullptr ? segment->curvePtr()->evalPoint(param)
                                                                : ZyGePoint2d::kOrigin;
}

} // namespace

// Returns null only for a missing polyline or one without vertices. A single vertex, or segments
// that all fail to convert, gives an outline that exists but holds no segments, so callers that
// need geometry must look at the count too. The caller owns the result, which lies in the
// coordinates that the transform leads to.
std::unique_ptr<KalGePolyline2d> KalDbEndcapUtils::convertDbPlineToEndcapGePline(const ZyDbPolyline* polyline,
                                                                                 const ZyGeMatrix3d& transform)
{
    if (polyline == nullptr || polyline->numVerts() == 0) {
        return nullptr;
    }
    auto outline = std::make_unique<KalGePolyline2d>();
    // The closing segment of a closed polyline is not part of the cap.
    for (int index = 0; index + 1 < polyline->numVerts(); ++index) {
        // Both widths start at zero and the status of the query is dropped, so a segment whose
        // widths cannot be read counts as drawn without width and stays visible.
        double startWidth = 0.0;
        double endWidth = 0.0;
        static_cast<void>(polyline->getWidthsAt(index, startWidth, endWidth));
        std::unique_ptr<ZyGeCurve3d> curve;
        switch (polyline->segType(index)) {
        case ZyDbPolyline::SegType::kLine: {
            auto line = std::make_unique<ZyGeLineSeg3d>();
            if (polyline->getLineSegAt(index, *line) == Hosk::eOk) {
                curve = std::move(line);
            }
            break;
        }
        case ZyDbPolyline::SegType::kArc: {
            auto arc = std::make_unique<ZyGeCircArc3d>();
            if (polyline->getArcSegAt(index, *arc) == Hosk::eOk) {
                curve = std::move(arc);
            }
            break;
        }
        // Segment types other than line and arc leave the curve null and are skipped below; the
        // segments after them are still converted.
        default:
            break;
        }
        if (curve == nullptr) {
            continue;
        }
        // The transform is three-dimensional, so it has to be applied before the curve is
        // flattened to 2D.
        curve->transformBy(transform);
        std::unique_ptr<ZyGeCurve2d> flat = Kal::get2dCurveFrom3d(*curve);
        if (flat == nullptr) {
            continue;
        }
        auto segment = std::make_unique<KalGeSegment2d>(std::move(flat));
        // A segment drawn with a width is an invisible part of the cap.
        if (startWidth > 0.0 || endWidth > 0.0) {
            segment->setVisible(false);
        }
        static_cast<void>(outline->addSegment(segment, true));
    }
    return outline;
}

// Finds how far the cap extends to the side of the base line that pointLeftOfLine rejects, as the
// largest perpendicular distance of its facet points. With a base from (0,0) to (0,10), a point at
// (3,5) gives 3, while one at (-2,5) lies to the left and is ignored. The offset is left untouched
// when an argument is null and becomes 0 when no point qualifies.
void KalDbEndcapUtils::calculateReturnOffset(const KalGeSegment2d* baseSegment, const KalGePolyline2d* polyline,
                                             double& offset)
{
    if (baseSegment == nullptr || polyline == nullptr) {
        return;
    }
    double deviation = kFallbackDeviation;
    int maxFacets = KalGeCompCurve2d::kDefaultMaxFacets;
    Kal::getFacetDeviationAndMaxFacets(nullptr, deviation, maxFacets);
    // The reach is read from facet points only, so a coarse deviation could miss the top of an
    // arc. Settings that are already fine enough are used unchanged.
    while (deviation > kReturnOffsetDeviation) {
        deviation /= kDeviationStep;
    }
    ZyGePoint2dArray points;
    polyline->intoPointArray(deviation, points, maxFacets);
    const ZyGePoint2d baseStart = baseSegment->startPoint();
    const ZyGePoint2d baseEnd = baseSegment->endPoint();
    const ZyGeLine2d baseLine(baseStart, baseEnd);
    double reach = 0.0;
    const int count = points.length();
    for (int index = 0; index < count; ++index) {
        // The ends of the cap lie on its base unless the cap is a single chord.
        if (count != 2 && (index == 0 || index == count - 1)) {
            continue;
        }
        const ZyGePoint2d& point = points[index];
        if (baseLine.isOn(point) && !baseSegment->isOn(point)) {
            continue;
        }
        if (!Kal::pointLeftOfLine(point, baseStart, baseEnd)) {
            reach = std::max(reach, baseLine.distanceTo(point));
        }
    }
    offset = reach;
}

// Turns the user's polyline into a cap in definition position: convert it, find the ring segment
// it sits on, settle its direction, then move it. The direction must be final before the move,
// because the move puts the start point at the origin. The return offset is written only when a
// base segment is found; otherwise the caller's value stays.
std::unique_ptr<KalGePolyline2d> KalDbEndcapUtils::convertDbPlineToEndcapDefPline(const KalGeProfile* profile,
                                                                                  int ringIndex,
                                                                                  const ZyDbPolyline* polyline,
                                                                                  const ZyGeMatrix3d& transform,
                                                                                  bool flip, double& returnOffset)
{
    std::unique_ptr<KalGePolyline2d> cap = convertDbPlineToEndcapGePline(polyline, transform);
    if (cap == nullptr) {
        return nullptr;
    }
    const ZyGePoint2d start = cap->startPoint();
    const ZyGePoint2d end = cap->endPoint();
    // A missing profile or an index out of range is no failure here. The ring stays null, no base
    // is sought, and the direction comes from the bulge of the cap alone.
    const KalGeRing* ring =
        profile != nullptr && ringIndex >= 0 && ringIndex < profile->count() ? profile->ringAt(ringIndex) : nullptr;
    const KalGeSegment2d* base = nullptr;
    if (ring != nullptr) {
        // The base is the straight ring segment that comes closest to either end of the cap. One
        // near end is enough: distances of 4 and 0.1 count as 0.1. Only a strictly smaller
        // distance replaces the best, so the first segment wins a tie, and one at kFarDistance or
        // beyond is never chosen.
        double best = kFarDistance;
        for (const KalGeSegment2d* segment : ring->segments()) {
            if (segment == nullptr || segment->curvePtr() == nullptr ||
                !segment->curvePtr()->isKindOf(ZyGe::kLineSeg2d)) {
                continue;
            }
            const std::int32_t kind = kindOfSegment(*segment);
            if (kind >= kFirstExcludedBaseKind && kind <= kLastExcludedBaseKind) {
                continue;
            }
            for (const ZyGePoint2d& end_ : {start, end}) {
                const double distance = segment->curvePtr()->distanceTo(end_);
                if (distance < best) {
                    best = distance;
                    base = segment;
                }
            }
        }
    }
    bool reverse = false;
    bool decided = false;
    if (base != nullptr) {
        // Measured while the cap still lies in the coordinates of the ring, since the base segment
        // is given in those.
        calculateReturnOffset(base, cap.get(), returnOffset);
        // When the ends of the cap match the ends of the base, the base dictates the direction and
        // the bulge is not consulted. The same ends in opposite order mean that the cap must be
        // reversed.
        if (coincide(start, base->startPoint()) && coincide(end, base->endPoint())) {
            decided = true;
        } else if (coincide(start, base->endPoint()) && coincide(end, base->startPoint())) {
            reverse = true;
            decided = true;
        }
    }
    if (!decided) {
        // A cap bulging to the left of its chord runs the other way.
        const ZyGePoint2d halfway = halfwayPoint(*cap);
        const ZyGeLine2d chord(start, end);
        if (!chord.isOn(halfway)) {
            const ZyGeVector2d bulge = halfway - chord.closestPointTo(halfway);
            const ZyGeVector2d direction = chord.direction();
            // The sign of this cross product tells the side of the bulge. For a chord pointing
            // along (0,1), a bulge of (-2,0) gives -2 and reverses the cap, while (2,0) gives 2
            // and keeps it. A cap whose halfway point lies on its chord never gets here and keeps
            // its direction.
            reverse = bulge.x * direction.y - bulge.y * direction.x < 0.0;
        }
    }
    // Flip inverts whatever was decided above, whether by the base or by the bulge, so it has to
    // come after both.
    if (flip) {
        reverse = !reverse;
    }
    if (reverse) {
        cap->reverse(false);
    }
    moveIntoDefinitionPosition(*cap, flip);
    return cap;
}

// Moves the start to the origin and turns the chord onto the positive y axis. Without flip, the
// right side of the chord becomes positive x; with flip, the left side does, which mirrors the
// cap. For a chord from (2,1) to (2,5), the point (5,3) goes to (3,2), or to (-3,2) with flip. The
// two ends must differ, because a chord of zero length has no direction.
void KalDbEndcapUtils::moveIntoDefinitionPosition(KalGePolyline2d& cap, bool flip)
{
    const ZyGePoint2d start = cap.startPoint();
    const ZyGeVector2d chord = (cap.endPoint() - start).normal();
    const ZyGeVector2d across = flip ? ZyGeVector2d(-chord.y, chord.x) : ZyGeVector2d(chord.y, -chord.x);
    cap.transformBy(ZyGeMatrix2d::alignCoordSys(start, across, chord, ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis,
                                                ZyGeVector2d::kYAxis));
}

// True as soon as one ring segment meets the converted polyline; the meeting points themselves are
// dropped. The transform must bring the polyline into the coordinates of the ring, or the
// comparison means nothing.
bool KalDbEndcapUtils::dbPolylineTouchComponent(const KalGeRing* ring, const ZyDbPolyline* polyline,
                                                const ZyGeMatrix3d& transform)
{
    if (ring == nullptr || polyline == nullptr) {
        return false;
    }
    const std::unique_ptr<KalGePolyline2d> converted = convertDbPlineToEndcapGePline(polyline, transform);
    if (converted == nullptr) {
        return false;
    }
    for (const KalGeSegment2d* segment : ring->segments()) {
        ZyGePoint2dArray meetings;
        if (segment != nullptr && segment->curvePtr() != nullptr &&
            converted->intersectWith(*segment->curvePtr(), meetings)) {
            return true;
        }
    }
    return false;
}

namespace {

// Messages go to the command line in their displayed form.
constexpr std::int8_t kDisplayedText = 1;

// Works on a copy because transformBy changes the point in place.
ZyGePoint2d mappedPoint(const ZyGePoint2d& point, const ZyGeMatrix2d& transform)
{
    ZyGePoint2d result = point;
    result.transformBy(transform);
    return result;
}

void mapAll(ZyGePoint2dArray& points, const ZyGeMatrix2d& transform)
{
    for (int index = 0; index < points.length(); ++index) {
        points[index].transformBy(transform);
    }
}

// Hands the segments of the part over to the polyline, which drops its own first. A null part
// leaves the polyline as it was, so a cut that yields nothing does not erase the cap.
void replaceBy(KalGePolyline2d& polyline, std::unique_ptr<KalGeCompCurve2d> part)
{
    if (part == nullptr) {
        return;
    }
    polyline.deleteAllSegments();
    while (part->count() > 0) {
        // Taking from the front and adding at the back keeps the segments in their order;
        // ownership moves with each one.
        polyline.insertSegmentAt(polyline.count(), part->removeSegmentAt(0));
    }
}

// Cuts the cap back to a joint point that lies on it, or joins the point to the cap by a connector.
void fitEnd(KalGePolyline2d& cap, const ZyGePoint2d& jointPoint, bool atStart)
{
    // A joint point on the cap means that the cap overshoots the joint. At the start the piece
    // after the point is kept, at the end the piece before it.
    if (isZero(cap.getMinimumDistanceTo(jointPoint))) {
        replaceBy(cap, atStart ? cap.getAfter(jointPoint) : cap.getBefore(jointPoint));
        return;
    }
    auto connector = atStart ? std::make_unique<KalGeSegment2d>(jointPoint, cap.startPoint())
                             : std::make_unique<KalGeSegment2d>(cap.endPoint(), jointPoint);
    // A connector no longer than the tolerance is dropped, so no degenerate segment enters the
    // cap.
    if (connector->length() <= tolerance()) {
        return;
    }
    connector->setMarked2(true);
    cap.insertSegmentAt(atStart ? 0 : cap.count(), std::move(connector));
}

} // namespace

// Fits the user's polyline to the joints between body and endcap of a ring, then moves it into
// definition position. The ring, the cap and the control line share one coordinate system; the ecs
// serves for judging depth along x and direction along y. Early null returns for bad arguments or
// a ring without joints leave reachesBehind and the control line untouched.
std::unique_ptr<KalGePolyline2d> KalDbEndcapUtils::convertDbPlineToEndcapDefPline(
    const KalGeProfile* profile, int ringIndex, const ZyDbPolyline* polyline, const ZyGeMatrix3d& transform, bool flip,
    bool showMessage, bool& reachesBehind, ZyGeLineSeg2d& controlLine, const ZyGeMatrix2d& ecs)
{
    if (profile == nullptr || ringIndex < 0 || ringIndex >= profile->count() || polyline == nullptr) {
        return nullptr;
    }
    const KalGeRing* ring = profile->ringAt(ringIndex);
    std::unique_ptr<KalGePolyline2d> cap = convertDbPlineToEndcapGePline(polyline, transform);
    if (ring == nullptr || cap == nullptr) {
        return nullptr;
    }
    ZyGePoint2dArray jointPoints;
    collectJointPoints(*ring, jointPoints, false);
    if (jointPoints.length() == 0) {
        return nullptr;
    }
    // The ecs matrix leads from ecs coordinates to those of the ring, and its inverse leads back.
    // Joint points and cap ends must be in the same system before they are compared.
    const ZyGeMatrix2d intoEcs = ecs.inverse();
    mapAll(jointPoints, intoEcs);
    int startIndex = -1;
    int endIndex = -1;
    double startDistance = -1.0;
    double endDistance = -1.0;
    const ZyGePoint2d startInEcs = mappedPoint(cap->startPoint(), intoEcs);
    const ZyGePoint2d endInEcs = mappedPoint(cap->endPoint(), intoEcs);
    findConnectionPoints(jointPoints, startInEcs, endInEcs, startIndex, startDistance, endIndex, endDistance);
    reachesBehind = jointPoints[startIndex].x > std::min(startInEcs.x, endInEcs.x) + tolerance();
    // Behind means that an end of the cap has a smaller ecs x than the joint, by more than the
    // tolerance. With the joint at x 0 and ends at -2 and 1, the -2 decides. The flag stays true
    // even if new joints are found below, so the caller can tell that the cap reached behind.
    if (reachesBehind) {
        // With messages on, the user is told and the conversion ends; only without them is a
        // deeper insertion position tried.
        if (showMessage) {
            zyutPrintText(QuintorApp::sStringFromResource(kQuintorEndcapNotMoved, kDisplayedText).str());
            return nullptr;
        }
        ZyGePoint2d insertionPoint;
        if (findNewInsertionPosition(*ring, *cap, intoEcs, insertionPoint, false)) {
            // The collector appends, so the old joints must go first. The new ones arrive in ring
            // coordinates and need mapping into the ecs again, and the indices and distances found
            // for the old array no longer apply. If no new position is found, the old joints stay
            // in use.
            jointPoints.setLogicalLength(0);
            collectJointPoints(*ring, insertionPoint, ecs, jointPoints, false);
            mapAll(jointPoints, intoEcs);
            findConnectionPoints(jointPoints, startInEcs, endInEcs, startIndex, startDistance, endIndex, endDistance);
        }
    }
    if (startIndex < 0 || endIndex < 0) {
        return nullptr;
    }
    // Back to ring coordinates, since the cap itself was never mapped and is fitted there.
    mapAll(jointPoints, ecs);
    // A provisional line between the joints. It is what the caller keeps if the fitted cap is
    // rejected below; on success it is replaced by the final ends.
    controlLine.set(jointPoints[startIndex], jointPoints[endIndex]);
    if (startDistance > tolerance() && cap->count() > 0) {
        fitEnd(*cap, jointPoints[startIndex], true);
    }
    if (endDistance > tolerance() && cap->count() > 0) {
        fitEnd(*cap, jointPoints[endIndex], false);
    }
    const ZyGePoint2d start = cap->startPoint();
    const ZyGePoint2d end = cap->endPoint();
    // Fitting can make the cap cross itself or close up, so this test has to follow it. It
    // compares squares, which spares a root, and it also guarantees the move below a chord with a
    // direction.
    if (cap->isSelfIntersecting() || (end - start).lengthSqrd() < tolerance() * tolerance()) {
        return nullptr;
    }
    // Without flip the cap must run towards larger y in the ecs. A start at y 5 and an end at y -5
    // give -10, so it is reversed; equal y values reverse it as well.
    bool reverse = (mappedPoint(end, intoEcs) - mappedPoint(start, intoEcs)).y <= 0.0;
    if (flip) {
        reverse = !reverse;
    }
    if (reverse) {
        cap->reverse(false);
    }
    // Taken after the reversal, so that it runs with the cap, and before the move, which would put
    // its start at the origin.
    controlLine.set(cap->startPoint(), cap->endPoint());
    moveIntoDefinitionPosition(*cap, flip);
    return cap;
}

// Walks the ring and adds a joint wherever endcap and body segments change over. For body, cap,
// cap, body these are the starts of segments 1 and 3. The insertion point is given in ecs
// coordinates, but the joints are appended in those of the ring, behind whatever the array already
// holds.
void KalDbEndcapUtils::collectJointPoints(const KalGeRing& ring, const ZyGePoint2d& insertionPoint,
                                          const ZyGeMatrix2d& ecs, ZyGePoint2dArray& points, bool markerMode)
{
    const ZyGeMatrix2d intoEcs = ecs.inverse();
    // The line through the insertion point parallel to the ecs y axis, expressed in ring
    // coordinates so that it can be intersected with ring arcs.
    ZyGeLine2d insertionLine(mappedPoint(insertionPoint, ecs), mappedPoint(insertionPoint + ZyGeVector2d::kYAxis, ecs));
    const int count = ring.count();
    if (count == 0) {
        return;
    }
    const KalGeSegment2d* first = ring.segmentAt(0);
    const bool firstIsEndcap = isEndcap(first, markerMode);
    const KalGeSegment2d* previous = first;
    bool previousIsEndcap = firstIsEndcap;
    for (int index = 1; index < count; ++index) {
        const KalGeSegment2d* segment = ring.segmentAt(index);
        if (segment == nullptr) {
            continue;
        }
        const bool endcap = isEndcap(segment, markerMode);
        if (endcap != previousIsEndcap) {
            ZyGePoint2d joint = segment->startPoint();
            // The body segment at the joint decides how it is shifted. If the current segment is
            // the endcap, the body is the one before it; otherwise it is the current one.
            adjustConnectPoint(endcap ? previous : segment, ecs, intoEcs, insertionLine, insertionPoint, joint);
            points.append(joint);
        }
        // Closes the loop by comparing the last segment with the first. For cap, body, body the
        // walk finds the start of segment 1, and this step adds the end of segment 2.
        if (index == count - 1 && endcap != firstIsEndcap) {
            ZyGePoint2d joint = segment->endPoint();
            adjustConnectPoint(endcap ? first : segment, ecs, intoEcs, insertionLine, insertionPoint, joint);
            points.append(joint);
        }
        previous = segment;
        previousIsEndcap = endcap;
    }
}

// Pulls a joint back to the insertion depth if its ecs x lies beyond it; joints at or below that
// depth stay. With the insertion point at x -2, a joint at (0,3) becomes (-2,3). Keeping y holds
// the joint on a body that runs straight along the ecs x axis; on an arc it would leave the curve,
// so there the joint is intersected anew.
void KalDbEndcapUtils::adjustConnectPoint(const KalGeSegment2d* bodySegment, const ZyGeMatrix2d& ecs,
                                          const ZyGeMatrix2d& inverse, const ZyGeLine2d& insertionLine,
                                          const ZyGePoint2d& insertionPoint, ZyGePoint2d& jointPoint)
{
    ZyGePoint2d inEcs = mappedPoint(jointPoint, inverse);
    if (inEcs.x <= insertionPoint.x) {
        return;
    }
    inEcs.x = insertionPoint.x;
    jointPoint = mappedPoint(inEcs, ecs);
    if (bodySegment != nullptr && bodySegment->isArc() && bodySegment->curvePtr() != nullptr) {
        getNewInsertionPointOnArc(*static_cast<const ZyGeCircArc2d*>(bodySegment->curvePtr()), insertionLine,
                                  mappedPoint(insertionPoint, ecs), jointPoint);
    }
}

// Of two meetings the one nearer to the insertion point wins, and the first wins a tie. Without a
// meeting the result is not written, so the joint keeps the position the caller had already pulled
// back.
void KalDbEndcapUtils::getNewInsertionPointOnArc(const ZyGeCircArc2d& arc, const ZyGeLine2d& line,
                                                 const ZyGePoint2d& insertionPoint, ZyGePoint2d& result)
{
    int count = 0;
    ZyGePoint2d first;
    ZyGePoint2d second;
    if (!KalGeIntersect::intersectCurves(arc, line, count, first, second) || count == 0) {
        return;
    }
    result = count == 2 && second.distanceTo(insertionPoint) < first.distanceTo(insertionPoint) ? second : first;
}

// Looks for a place on the body level with the deeper end of the cap, the one with the smaller ecs
// x. Ends at (-3,1) and (-1,5) give the line x = -3 through (-3,1) and (-3,5). The insertion point
// is returned in ecs coordinates and is written only on success.
bool KalDbEndcapUtils::findNewInsertionPosition(const KalGeRing& ring, const KalGePolyline2d& polyline,
                                                const ZyGeMatrix2d& inverseEcs, ZyGePoint2d& insertionPoint,
                                                bool markerMode)
{
    const ZyGePoint2d startInEcs = mappedPoint(polyline.startPoint(), inverseEcs);
    const ZyGePoint2d endInEcs = mappedPoint(polyline.endPoint(), inverseEcs);
    const bool startDeeper = startInEcs.x < endInEcs.x;
    const ZyGePoint2d deepest = startDeeper ? startInEcs : endInEcs;
    const ZyGePoint2d across(deepest.x, startDeeper ? endInEcs.y : startInEcs.y);
    // An end that is not behind the ecs origin by more than the tolerance calls for no new
    // position.
    if (deepest.x >= -tolerance()) {
        return false;
    }
    const ZyGeMatrix2d ecs = inverseEcs.inverse();
    const ZyGeLine2d line(mappedPoint(deepest, ecs), mappedPoint(across, ecs));
    ZyGePoint2d meeting = ZyGePoint2d::kOrigin;
    for (const KalGeSegment2d* segment : ring.segments()) {
        int count = 0;
        ZyGePoint2d first;
        ZyGePoint2d second;
        if (segment != nullptr && !isEndcap(segment, markerMode) &&
            segment->intersectWith(line, count, first, second)) {
            // The first body segment in ring order that meets the line settles the point; later
            // ones are not compared.
            meeting = first;
            break;
        }
    }
    ZyGePoint2dArray accepted;
    // The array serves only as a yes or no: it stays empty if the point is refused.
    getInsertionPoints(meeting, ring, accepted, false);
    if (accepted.length() == 0) {
        return false;
    }
    insertionPoint = mappedPoint(meeting, inverseEcs);
    return true;
}

// Appends the point if it may serve as an insertion point: it must lie on the boundary of the
// ring, in either orientation, on a body segment, and not at a corner shared with an endcap.
// Otherwise the array is left as it was. The check for an empty ring also protects the modulo
// below from a zero count.
void KalDbEndcapUtils::getInsertionPoints(const ZyGePoint2d& point, const KalGeRing& ring, ZyGePoint2dArray& points,
                                          bool markerMode)
{
    const int where = ring.pointInRing(point);
    const int count = ring.count();
    if ((where != KalGeRing::kOnCounterClockwise && where != KalGeRing::kOnClockwise) || count == 0) {
        return;
    }
    int index = 0;
    double param = 0.0;
    ring.getClosestParamTo(point, index, param);
    const KalGeSegment2d* nearest = ring.segmentAt(index);
    if (nearest == nullptr || isEndcap(nearest, markerMode)) {
        return;
    }
    // Neighbours wrap around the ring. With 5 segments, index 4 is followed by 0 and index 0 is
    // preceded by 4; adding the count first keeps the second index from going negative.
    const KalGeSegment2d* next = ring.segmentAt((index + 1) % count);
    const KalGeSegment2d* previous = ring.segmentAt((index + count - 1) % count);
    if ((next != nullptr && isEndcap(next, markerMode) && coincide(next->startPoint(), point)) ||
        (previous != nullptr && isEndcap(previous, markerMode) && coincide(previous->endPoint(), point))) {
        return;
    }
    points.append(point);
}
