// Cleaning, marking, testing and comparing the component outlines that a user edited in place, before they
// become component overrides.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalTol.h"

#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>

namespace {

using Utils = KalWallModifierUtils;

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The limit is included: points exactly one tolerance apart are near.
bool near(const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    const double tolerance = pointTolerance();
    return (first - second).lengthSqrd() <= tolerance * tolerance;
}

// The marker of a segment; a plain segment carries none.
std::int32_t markerOf(const KalGeSegment2d* segment)
{
    // Null also gives 0, so callers may pass a segment they have not checked.
    const auto* marked = segment != nullptr ? KalGeCompSegment::cast(segment) : nullptr;
    return marked != nullptr ? marked->gsMarker() : 0;
}

bool gsMarkerIsEqual(const KalGeSegment2d& first, const KalGeSegment2d& second)
{
    const auto* firstMarked = KalGeCompSegment::cast(&first);
    const auto* secondMarked = KalGeCompSegment::cast(&second);
    if (firstMarked == nullptr || secondMarked == nullptr) {
        // At least one of the two is plain here, so the pointers are equal only when both are
        // null: two plain segments match, a plain and a marked one do not.
        return firstMarked == secondMarked;
    }
    return firstMarked->gsMarker() == secondMarked->gsMarker();
}

// Wraps round the ring: in a ring of 4, index 1 is followed by 2 and index 3 by 0.
int successor(int index, int count)
{
    return index + 1 < count ? index + 1 : 0;
}

// Deletes the segment and keeps the index of the one being examined pointing at it.
void deleteSegment(KalGeRing& ring, int index, int& current)
{
    ring.deleteSegmentAt(index);
    // Deleting in front of the current segment moves it down by one. When the last segment of 4,
    // index 3, absorbs its successor 0, it is found at index 2 afterwards.
    if (index < current) {
        --current;
    }
}

// Lets each segment absorb its successor for as long as the two can be joined. The index stays put
// after a join, so the grown segment is tried against its new neighbour; three pieces of one line
// thus become one.
void joinColinearSegmentsInWallCompRing(KalGeRing& ring)
{
    for (int index = 0; index < ring.count() && ring.count() >= 2;) {
        KalGeSegment2d& first = *ring.segmentAt(index);
        const int next = successor(index, ring.count());
        const KalGeSegment2d& second = *ring.segmentAt(next);
        // The join comes last in the chain of tests because it changes the first segment.
        // Differing visibility or markers keep the pieces apart, and override segments are not
        // merged, as their extent would be lost.
        if (first.isVisible() == second.isVisible() && gsMarkerIsEqual(first, second) &&
            !Utils::isWallCleanupOverrideSegment(&first) && !Utils::isWallCleanupOverrideSegment(&second) &&
            first.isOnSameUnboundedCurveAs(second, pointTolerance()) &&
            first.join(second, !first.isLine()) == Hosk::eOk) {
            deleteSegment(ring, next, index);
            continue;
        }
        ++index;
    }
}

// Inside means away from both ends, so segments that merely meet at a joint are not taken as
// overlapping.
bool isPointInsideSegment(const ZyGePoint2d& point, const KalGeSegment2d& segment)
{
    if (near(point, segment.startPoint()) || near(point, segment.endPoint())) {
        return false;
    }
    return segment.isOn(point, ZyGeTol(pointTolerance(), ZyGeContext::gTol.equalVector()));
}

// Segments overlap when they lie on the same endless curve and share a stretch, not just a point.
// For 0 to 10 followed by 10 to 4 the end at 4 is inside the first, which decides it.
bool isTwoSegOverlapping(const KalGeSegment2d& first, const KalGeSegment2d& second)
{
    if (!first.isOnSameUnboundedCurveAs(second, pointTolerance())) {
        return false;
    }
    if (isPointInsideSegment(first.startPoint(), second) || isPointInsideSegment(first.endPoint(), second) ||
        isPointInsideSegment(second.startPoint(), first) || isPointInsideSegment(second.endPoint(), first)) {
        return true;
    }
    // Two segments covering the same stretch have no end inside each other, so this case is tested
    // apart, in both directions. The midpoints tell it from two halves of one circle, which share
    // both ends but cover opposite sides.
    const bool sameEnds =
        (near(first.startPoint(), second.startPoint()) && near(first.endPoint(), second.endPoint())) ||
        (near(first.startPoint(), second.endPoint()) && near(first.endPoint(), second.startPoint()));
    return sameEnds && Kal::midpoint(first).isEqualTo(Kal::midpoint(second));
}

// Removes spikes, where the outline runs out and straight back along the same curve. Rings with
// fewer than three segments are left as they are.
void joinOverlappingSegmentsInWallCompRing(KalGeRing& ring)
{
    constexpr int kFewestSegments = 3;
    if (ring.count() < kFewestSegments) {
        return;
    }
    for (int index = 0; index < ring.count() && ring.count() >= 2;) {
        KalGeSegment2d& first = *ring.segmentAt(index);
        const int next = successor(index, ring.count());
        KalGeSegment2d& second = *ring.segmentAt(next);
        // Overlap alone is not enough: the second must start where the first ends, or shortening
        // one would break the chain.
        if (!isTwoSegOverlapping(first, second) || !near(first.endPoint(), second.startPoint())) {
            ++index;
            continue;
        }
        // The path folds back: the shorter piece cancels its part of the longer one.
        const double difference = first.length() - second.length();
        if (std::fabs(difference) <= pointTolerance()) {
            // Pieces of equal length cancel completely. After the first deletion the second piece
            // has moved to the same index, unless the first was last in the ring; then its partner
            // is at 0.
            ring.deleteSegmentAt(index);
            ring.deleteSegmentAt(index < ring.count() ? index : 0);
            // The deletion makes two former strangers neighbours. If 2 and 3 of a longer ring go,
            // the old 4 is now at 2, and stepping back to 1 tests the new pair.
            index = std::max(index - 1, 0);
        } else if (difference > 0.0) {
            // The longer first piece is cut back to where the path really goes: 0 to 10 followed
            // by 10 to 4 becomes 0 to 4.
            static_cast<void>(first.setEndPoint(second.endPoint()));
            deleteSegment(ring, next, index);
        } else {
            // Here the second piece is longer: 0 to 4 followed by 4 to -3 becomes 0 to -3. It now
            // starts where the first did, so the chain stays closed once the first is deleted.
            static_cast<void>(second.setStartPoint(first.startPoint()));
            ring.deleteSegmentAt(index);
        }
    }
}

// Melts neighbouring endcap segments of the same kind into one. The index stays after a join, so a
// run of three or more also ends up as a single segment.
void joinContinuousCleanupEndcapInWallCompRing(KalGeRing& ring)
{
    for (int index = 0; index < ring.count() && ring.count() >= 2;) {
        KalGeSegment2d& first = *ring.segmentAt(index);
        const int next = successor(index, ring.count());
        const KalGeSegment2d& second = *ring.segmentAt(next);
        const int type = Utils::getWallSegType(&first);
        int component = 0;
        int number = 0;
        const int nextType = Utils::getWallSegType(&second, component, number);
        if ((type == Utils::kStartCleanupEndcap || type == Utils::kEndCleanupEndcap) && type == nextType) {
            // The new piece is a straight line between the outer ends, so corners and bends inside
            // the run vanish: caps from (0, 0) to (0, 5) and on to (5, 5) become the line from (0,
            // 0) to (5, 5).
            first.setCurve(std::make_unique<ZyGeLineSeg2d>(first.startPoint(), second.endPoint()));
            // The joined cap takes its component from the second segment, and its number is set to
            // 0.
            static_cast<void>(Utils::setWallSegType(&first, type, component, 0));
            deleteSegment(ring, next, index);
            continue;
        }
        ++index;
    }
}

// The null checks sit here so that the ring functions can take a plain reference. A null profile
// does nothing and null rings are skipped.
template <class Function>
void forEachRing(KalGeProfile* profile, Function function)
{
    if (profile == nullptr) {
        return;
    }
    for (const auto& ring : profile->rings()) {
        if (ring != nullptr) {
            function(*ring);
        }
    }
}

// Gives the marker of the first override segment of the wanted side, in ring order. A null profile
// or one without such a segment gives the uninitialised marker, which runMarker passes on as
// undecided.
std::int32_t findOverrideGsMarkerInProfile(const KalGeProfile* profile, bool leftKind)
{
    if (profile == nullptr) {
        return Utils::kUninitialisedMarker;
    }
    const int wanted = leftKind ? Utils::kLeftCompOverride : Utils::kRightCompOverride;
    for (const auto& ring : profile->rings()) {
        for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
            if (Utils::getWallSegType(ring->segmentAt(index)) == wanted) {
                return markerOf(ring->segmentAt(index));
            }
        }
    }
    return Utils::kUninitialisedMarker;
}

// The marker for a run of unmarked segments between the segments before and after it.
std::int32_t runMarker(const KalGeSegment2d* before, const KalGeSegment2d* after, bool hasLeftKind, bool hasRightKind,
                       std::int32_t referenceLeft, std::int32_t referenceRight)
{
    const int beforeType = Utils::getWallSegType(before);
    const int afterType = Utils::getWallSegType(after);
    std::int32_t marker = Utils::kUninitialisedMarker;
    // The same marker on both sides means the run interrupts one piece and belongs to it, unless
    // that piece is no wall segment.
    if (markerOf(before) == markerOf(after)) {
        if (beforeType != Utils::kNotWallSegment) {
            return markerOf(before);
        }
        // Between two non-wall neighbours the run can only be a side that the ring still lacks. If
        // both sides are lacking, the right marker replaces the left one.
        if (!hasLeftKind) {
            marker = referenceLeft;
        }
        if (!hasRightKind) {
            marker = referenceRight;
        }
        return marker;
    }
    // An override neighbour lends its marker to the run; when both neighbours are overrides, the
    // one before wins.
    if (Utils::isWallCleanupOverrideSegment(before)) {
        return markerOf(before);
    }
    if (Utils::isWallCleanupOverrideSegment(after)) {
        return markerOf(after);
    }
    // The remaining cases go by the order round the ring. A run between non-wall and start cap, or
    // between end cap and non-wall, is the left side; with the caps exchanged it is the right
    // side. A side that the ring already has is not given out again.
    const bool plainThenStartCap = beforeType == Utils::kNotWallSegment && afterType == Utils::kStartCleanupEndcap;
    const bool endCapThenPlain = afterType == Utils::kNotWallSegment && beforeType == Utils::kEndCleanupEndcap;
    const bool plainThenEndCap = beforeType == Utils::kNotWallSegment && afterType == Utils::kEndCleanupEndcap;
    const bool startCapThenPlain = beforeType == Utils::kStartCleanupEndcap && afterType == Utils::kNotWallSegment;
    if (!hasLeftKind && (plainThenStartCap || endCapThenPlain)) {
        marker = referenceLeft;
    }
    if (!hasRightKind && (plainThenEndCap || startCapThenPlain)) {
        marker = referenceRight;
    }
    // Still the uninitialised marker when no case applied, or when the reference has no marker for
    // that side.
    return marker;
}

} // namespace

void KalWallModifierUtils::joinColinearSegmentsInWallCompProfile(KalGeProfile* profile)
{
    forEachRing(profile, joinColinearSegmentsInWallCompRing);
}

void KalWallModifierUtils::joinOverlappingSegmentsInWallCompProfile(KalGeProfile* profile)
{
    forEachRing(profile, joinOverlappingSegmentsInWallCompRing);
}

void KalWallModifierUtils::joinContinuousCleanupEndcapSegmentsInWallCompProfile(KalGeProfile* profile)
{
    forEachRing(profile, joinContinuousCleanupEndcapInWallCompRing);
}

// Fills each run of uninitialised segments with a marker worked out from its two neighbours, using
// the reference profile for a side the ring lacks. True needs exactly one ring, that ring not
// empty and with a usable start, and a marker found for each run.
bool KalWallModifierUtils::setGSMarkerForUninitializedSegmentsInWallCompProfile(KalGeProfile* profile,
                                                                                const KalGeProfile* reference)
{
    if (profile == nullptr) {
        return false;
    }
    // More than one ring, or none, already rules out true, yet the rings are still worked through.
    bool result = profile->count() == 1;
    const std::int32_t referenceLeft = findOverrideGsMarkerInProfile(reference, true);
    const std::int32_t referenceRight = findOverrideGsMarkerInProfile(reference, false);
    for (const auto& ring : profile->rings()) {
        if (ring == nullptr || ring->isEmpty()) {
            result = false;
            continue;
        }
        const int count = ring->count();
        int first = -1;
        // The walk must begin outside a run. Starting within one would meet its end before its
        // start and pair the wrong borders.
        for (int index = 0; index < count && first < 0; ++index) {
            if (KalGeCompSegment::cast(ring->segmentAt(index)) == nullptr ||
                getWallSegType(ring->segmentAt(index)) != kUninitialised) {
                first = index;
            }
        }
        // With every segment uninitialised there are no neighbours to derive a marker from.
        if (first < 0) {
            result = false;
            continue;
        }
        bool hasLeftKind = false;
        bool hasRightKind = false;
        std::vector<int> runStarts;
        std::vector<int> runEnds;
        for (int step = 0; step < count; ++step) {
            // Goes once round from the chosen start: with a start of 1 in a ring of 4 the order is
            // 1, 2, 3, 0.
            const int index = (first + step) % count;
            const int next = successor(index, count);
            const KalGeSegment2d* segment = ring->segmentAt(index);
            hasLeftKind = hasLeftKind || getWallSegType(segment) == kLeftCompOverride;
            hasRightKind = hasRightKind || getWallSegType(segment) == kRightCompOverride;
            // Equal markers mean no border between the two, so only changes of marker can open or
            // close a run.
            if (markerOf(segment) == markerOf(ring->segmentAt(next))) {
                continue;
            }
            // Both lists name the neighbours, not the run itself. If only segments 1 and 2 of 4
            // are uninitialised, the start list gets 0 and the end list gets 3. As the walk starts
            // outside a run, entries at the same position belong together.
            if (getWallSegType(segment) == kUninitialised) {
                runEnds.push_back(next);
            } else if (getWallSegType(ring->segmentAt(next)) == kUninitialised) {
                runStarts.push_back(index);
            }
        }
        // This waits until the walk is complete, because the choice of marker depends on which
        // sides occur anywhere in the ring.
        for (std::size_t run = 0; run < runStarts.size() && run < runEnds.size(); ++run) {
            const int before = runStarts[run];
            const int after = runEnds[run];
            const std::int32_t marker = runMarker(ring->segmentAt(before), ring->segmentAt(after), hasLeftKind,
                                                  hasRightKind, referenceLeft, referenceRight);
            // One undecided run ends the whole call; runs handled before it keep their new
            // markers.
            if (marker == kUninitialisedMarker) {
                return false;
            }
            // Stepping from the neighbour before to the one after crosses the ring's seam if
            // needed. When a single segment borders the run on both sides, say 2 in a ring of 4,
            // the steps are 3, 0 and 1.
            for (int index = successor(before, count); index != after; index = successor(index, count)) {
                if (auto* segment = KalGeCompSegment::cast(ring->segmentAt(index))) {
                    segment->setGsMarker(marker);
                }
            }
        }
    }
    return result;
}

// Exchanges each plain segment for one that can carry a marker, at the same index, so the order of
// the ring is kept. A failure does not stop the work: the rest is still converted and the first
// error is returned.
Hosk::ErrorStatus KalWallModifierUtils::convertKalGeSegment2dToKalGeCompSegInProfile(KalGeProfile* profile)
{
    if (profile == nullptr) {
        return Hosk::eInvalidInput;
    }
    Hosk::ErrorStatus result = Hosk::eOk;
    for (int ringIndex = 0; ringIndex < profile->count(); ++ringIndex) {
        KalGeRing* ring = profile->ringAt(ringIndex);
        if (ring == nullptr) {
            // A later error does not replace an earlier one.
            result = result == Hosk::eOk ? Hosk::eInvalidInput : result;
            continue;
        }
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            if (segment == nullptr) {
                result = result == Hosk::eOk ? Hosk::eInvalidInput : result;
                continue;
            }
            // Segments of the marked type are left alone, which keeps their markers and makes a
            // second call harmless.
            if (KalGeCompSegment::cast(segment) != nullptr) {
                continue;
            }
            auto marked = std::make_unique<KalGeCompSegment>();
            const Hosk::ErrorStatus copied = marked->copyFrom(segment);
            if (copied != Hosk::eOk) {
                result = result == Hosk::eOk ? copied : result;
                continue;
            }
            static_cast<void>(ring->replaceSegmentAt(index, std::move(marked)));
        }
    }
    return result;
}

// Accepts a single ring with at least three segments and no negative area, in which two
// neighbouring segments carry different nonzero markers. An outline with only one such marker has
// nothing that sets its parts apart and is refused.
bool KalWallModifierUtils::isValidComponentOverrideProfile(const KalGeProfile* profile)
{
    constexpr int kFewestSegments = 3;
    if (profile == nullptr || !profile->isValidProfile(false) || profile->count() != 1) {
        return false;
    }
    const KalGeRing& ring = *profile->ringAt(0);
    if (ring.area() < 0.0 || ring.count() < kFewestSegments || markerOf(ring.lastSegment()) == kUninitialisedMarker) {
        return false;
    }
    // Starting from the last segment includes the joint where the ring closes in the comparison.
    std::int32_t previous = markerOf(ring.lastSegment());
    for (int index = 0; index < ring.count(); ++index) {
        const std::int32_t marker = markerOf(ring.segmentAt(index));
        if (marker == kUninitialisedMarker) {
            return false;
        }
        // A marker of 0 is neutral and hides the change across it: 5, 0, 7, 0 has no joint between
        // two different nonzero markers and is refused, while 5, 7, 0 passes.
        if (previous != 0 && marker != 0 && previous != marker) {
            return true;
        }
        previous = marker;
    }
    return false;
}

// Collects the places where two polylines meet. The five outputs run in parallel: entry k holds
// the point, then its segment index and parameter on the first and on the second polyline. With a
// null polyline the outputs are left untouched; otherwise old contents are cleared.
bool KalWallModifierUtils::intersectCompCurves(const KalGeCompCurve2d* first, const KalGeCompCurve2d* second,
                                               ZyGePoint2dArray& points, std::vector<int>& firstSegments,
                                               ZyGeDoubleArray& firstParams, std::vector<int>& secondSegments,
                                               ZyGeDoubleArray& secondParams)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    points.setLogicalLength(0);
    firstSegments.clear();
    firstParams.setLogicalLength(0);
    secondSegments.clear();
    secondParams.setLogicalLength(0);
    const auto add = [&](const ZyGePoint2d& point, int firstIndex, double firstParam, int secondIndex,
                         double secondParam) {
        points.append(point);
        firstSegments.push_back(firstIndex);
        firstParams.append(firstParam);
        secondSegments.push_back(secondIndex);
        secondParams.append(secondParam);
    };
    // Looks through the points found so far for all segment pairs, not just the present one.
    const auto known = [&](const ZyGePoint2d& point) {
        for (int index = 0; index < points.length(); ++index) {
            if (points[index].isEqualTo(point)) {
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < first->count(); ++i) {
        const ZyGeCurve2d* curveA = first->segmentAt(i)->curvePtr();
        for (int j = 0; curveA != nullptr && j < second->count(); ++j) {
            const ZyGeCurve2d* curveB = second->segmentAt(j)->curvePtr();
            if (curveB == nullptr) {
                continue;
            }
            ZyGePoint2dArray crossings;
            ZyGeDoubleArray paramsA;
            ZyGeDoubleArray paramsB;
            if (curveA->intersectWith(*curveB, crossings, paramsA, paramsB)) {
                for (int k = 0; k < crossings.length(); ++k) {
                    add(crossings[k], i, paramsA[k], j, paramsB[k]);
                }
            }
            // Ends that touch the other segment, which the crossings may miss.
            const ZyGeInterval intervalA = curveA->interval();
            const ZyGeInterval intervalB = curveB->interval();
            double param = 0.0;
            for (const double end : {intervalA.lowerBound(), intervalA.upperBound()}) {
                const ZyGePoint2d point = curveA->evalPoint(end);
                // The parameter on the other segment comes from the same call that tests the
                // point, so it is valid only when that test succeeds.
                if (curveB->isOn(point, param) && !known(point)) {
                    add(point, i, end, j, param);
                }
            }
            for (const double end : {intervalB.lowerBound(), intervalB.upperBound()}) {
                const ZyGePoint2d point = curveB->evalPoint(end);
                if (curveA->isOn(point, param) && !known(point)) {
                    add(point, i, param, j, end);
                }
            }
        }
    }
    // A meeting point at a vertex is found once for each segment touching it. The first entry
    // stays, so a crossing at the joint of segments 2 and 3 is normally kept with index 2.
    for (int index = 0; index < points.length(); ++index) {
        // Running from the back keeps the indexes still to be visited valid while entries are
        // removed.
        for (int later = points.length() - 1; later > index; --later) {
            if (points[later].isEqualTo(points[index])) {
                // All five outputs lose the same entry, or points and parameters would no longer
                // match.
                points.removeAt(later);
                firstSegments.erase(firstSegments.begin() + later);
                firstParams.removeAt(later);
                secondSegments.erase(secondSegments.begin() + later);
                secondParams.removeAt(later);
            }
        }
    }
    return points.length() > 0;
}

// Tells a real crossing from a mere touch. A short line is laid along the first polyline from just
// before the point to just after it, and the second polyline has to cut that line somewhere other
// than at its own ends.
bool KalWallModifierUtils::isCrossIntersectionPoint(const ZyGePoint2d& point, const KalGeCompCurve2d* first,
                                                    const KalGeCompCurve2d* second)
{
    const double tolerance = pointTolerance();
    if (first == nullptr || second == nullptr || second->isEmpty() || first->getMinimumDistanceTo(point) > tolerance) {
        return false;
    }
    const double along = first->closestLengthToPoint(point);
    const double before = along - KalTol::sLoose;
    const double after = along + KalTol::sLoose;
    const double length = first->length();
    // Near an end of the first polyline there is no stretch on both sides to test. On a polyline
    // 10 long, points at length 0 or 10 are therefore refused.
    if (before < 0.0 || before <= tolerance || after > length || std::fabs(after - length) <= tolerance) {
        return false;
    }
    int index = 0;
    double param = 0.0;
    if (!first->getParamAtLength(before, index, param)) {
        return false;
    }
    // The point before must be kept now, as the next call reuses the index and the parameter.
    const ZyGePoint2d from = first->pointAtParam(index, param);
    if (!first->getParamAtLength(after, index, param)) {
        return false;
    }
    const ZyGePoint2d to = first->pointAtParam(index, param);
    ZyGePoint2dArray crossings;
    if (!second->intersectWith(ZyGeLineSeg2d(from, to), crossings)) {
        return false;
    }
    for (int crossing = 0; crossing < crossings.length(); ++crossing) {
        // A second polyline that only ends on the first one does not pass through it, so hits at
        // its ends do not count.
        if (crossings[crossing].distanceTo(second->startPoint()) > tolerance &&
            crossings[crossing].distanceTo(second->endPoint()) > tolerance) {
            return true;
        }
    }
    return false;
}

// Rings are compared by position, so the same rings in another order are not equal. Where a ring
// happens to start does not matter, but its direction does.
bool KalWallModifierUtils::isTwoProfilesEqual(const KalGeProfile* first, const KalGeProfile* second)
{
    if (first == nullptr || second == nullptr || first->count() != second->count()) {
        return false;
    }
    // Checking the counts and null rings first avoids the copy in plain mismatches and lets the
    // second loop use the rings unchecked.
    for (int index = 0; index < first->count(); ++index) {
        if (first->ringAt(index) == nullptr || second->ringAt(index) == nullptr ||
            first->ringAt(index)->count() != second->ringAt(index)->count()) {
            return false;
        }
    }
    // Turning a ring to another start point changes it, so this is done on a copy and the caller's
    // profile stays as it was.
    const std::unique_ptr<KalGeProfile> copy = second->cloneProfile();
    for (int index = 0; index < first->count(); ++index) {
        const KalGeRing& ring = *first->ringAt(index);
        KalGeRing& other = *copy->ringAt(index);
        // The copy's ring is made to begin where the first profile's ring begins, because the
        // comparison pairs segments by index. Without this, two equal squares starting at
        // different corners would differ.
        other.orientAboutPoint(ring.isEmpty() ? ZyGePoint2d::kOrigin : ring.firstSegment()->startPoint());
        if (!isTwoKalGeCompCurve2dEqual(&ring, &other)) {
            return false;
        }
    }
    return true;
}
