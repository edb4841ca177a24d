// A face and the component overrides that the user drew on it: which overrides its polyline holds, which of
// them were edited at each end and what priority they give it there, and how overrides and plan modifiers
// change the search for the cut where two faces meet.
#include "KalWallCleanup/KalWallSectionComp.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallUtils/KalWallUtils.h"

#include "Profiles/KalGePolyline2d.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLine2d.h"

#include <algorithm>
#include <cmath>

namespace {

using Position = KalWallSectionComp::Position;

// The least a cut can work with: an extendor at the start, one body segment and an extendor at the
// end.
constexpr int kLeastSegments = 3;

// Read anew on each call, so a change of the global tolerance takes effect at once.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The points, with their positions on both polylines, as three arrays kept in step.
struct Points {
    // References into the caller's arrays: the struct owns nothing, and a removal here is at once
    // visible to whoever passed the arrays in.
    ZyGePoint2dArray& points;
    std::vector<Position>& mine;
    std::vector<Position>& theirs;

    int count() const { return points.length(); }
    // Later entries move down by one, so loops that remove while they walk must run from the back.
    void removeAt(int index)
    {
        points.removeAt(index);
        mine.erase(mine.begin() + index);
        theirs.erase(theirs.begin() + index);
    }
    // The indices refer to the arrays as they were on entry, which is why the copies are completed
    // before anything is assigned. The order of the indices becomes the new order: {2, 0} of A, B,
    // C leaves C, A.
    void keepOnly(const std::vector<int>& kept)
    {
        ZyGePoint2dArray keptPoints;
        std::vector<Position> keptMine;
        std::vector<Position> keptTheirs;
        for (const int index : kept) {
            keptPoints.append(points[index]);
            keptMine.push_back(mine[static_cast<std::size_t>(index)]);
            keptTheirs.push_back(theirs[static_cast<std::size_t>(index)]);
        }
        points = keptPoints;
        mine = std::move(keptMine);
        theirs = std::move(keptTheirs);
    }
    void clear() { keepOnly({}); }
};

// The segment indices of points found on polylines without their start extendors refer to the full ones.
void shiftIndices(std::vector<Position>& positions)
{
    // The start extendor is segment 0 of the full polyline, so body segment 0 is full segment 1.
    // The parameter within the segment stays the same. Run this once per list: a second pass would
    // point one segment too far.
    for (Position& position : positions) {
        ++position.index;
    }
}

// Appends the points where an end of a segment of one polyline lies on the other, located on both.
void appendTouchPoints(const KalGePolyline2d& mine, const KalGePolyline2d& theirs, Points& found)
{
    std::vector<int> mySegments;
    std::vector<int> theirSegments;
    std::vector<double> myParams;
    std::vector<double> theirParams;
    ZyGePoint2dArray touches;
    if (!KalWallUtils::getTouchingPointsBetweenTwoPlines(&mine, &theirs, mySegments, theirSegments, myParams,
                                                         theirParams, touches)) {
        return;
    }
    const double tolerance = pointTolerance();
    for (int index = 0; index < touches.length(); ++index) {
        // Compared with the points the caller had already found as well as those added by this
        // loop, so a corner that touches two segments enters once.
        const bool known = std::any_of(found.points.begin(), found.points.end(), [&](const ZyGePoint2d& point) {
            return point.distanceTo(touches[index]) <= tolerance;
        });
        if (known) {
            continue;
        }
        found.points.append(touches[index]);
        found.mine.push_back(KalWallSectionComp::locateOnPolyline(mine, touches[index]));
        found.theirs.push_back(KalWallSectionComp::locateOnPolyline(theirs, touches[index]));
    }
}

// The part of the polyline beyond the position towards its far end: after it at a start end, before it at an
// end end; null when nothing is left.
std::unique_ptr<KalGeCompCurve2d> partTowardsFarEnd(const KalGePolyline2d& polyline, const ZyGePoint2d& point,
                                                    bool atStart)
{
    return atStart ? polyline.getAfter(point) : polyline.getBefore(point);
}

// Extendors are looked at too, as the loop covers the whole polyline. A segment without a curve
// cannot hold the point and is passed over.
bool onOverrideSegment(const KalGePolyline2d& polyline, const ZyGePoint2d& point)
{
    const double tolerance = pointTolerance();
    for (int index = 0; index < polyline.count(); ++index) {
        const KalGeSegment2d* segment = polyline.segmentAt(index);
        if (KalWallModifierUtils::isWallCleanupOverrideSegment(segment) && segment->curvePtr() != nullptr &&
            segment->curvePtr()->distanceTo(point, ZyGeContext::gTol) <= tolerance) {
            return true;
        }
    }
    return false;
}

} // namespace

// Walks the polyline and looks up the override that a segment's id names, so the polyline must be
// set before this runs. Entries stand in the order in which the polyline meets them, and
// hasCompOverride depends on that order when two overrides compete for one face.
void KalWallSectionComp::cacheWCOs(const KalDbWall& wall)
{
    m_overrides.clear();
    if (m_polyline == nullptr) {
        return;
    }
    for (int segment = 0; segment < m_polyline->count(); ++segment) {
        int component = -1;
        int wcoId = 0;
        const int type = KalWallModifierUtils::getWallSegType(m_polyline->segmentAt(segment), component, wcoId);
        if ((type != KalWallModifierUtils::kLeftCompOverride && type != KalWallModifierUtils::kRightCompOverride) ||
            wcoId <= 0) {
            continue;
        }
        int index = -1;
        const KalWallCompOverride* found = wall.wallImp()->getWallCompOverrideByWcoId(wcoId, index);
        // An override met on several segments is cached once.
        const bool cached = std::any_of(m_overrides.begin(), m_overrides.end(),
                                        [index](const auto& entry) { return entry.first == index; });
        // The lookup also gives the position in the wall's list, stored beside a copy that this
        // cache owns. An override that does not belong to this section is left out even though its
        // segment is on the polyline.
        if (found != nullptr && !cached && found->isInWallSection(&wall, section())) {
            m_overrides.emplace_back(index, std::make_unique<KalWallCompOverride>(*found));
        }
    }
}

// Two numberings meet here: the position in this cache goes in, the position in the wall's list
// comes out. With entries for wall overrides 4 and 1, cache index 0 gives 4, index 1 gives 1 and
// index 2 gives -1.
int KalWallSectionComp::cachedOverrideWallIndex(int cacheIndex) const
{
    return cacheIndex >= 0 && cacheIndex < cachedOverrideCount()
               ? m_overrides[static_cast<std::size_t>(cacheIndex)].first
               : -1;
}

// The cache keeps ownership, so the pointer must not outlive the next cacheWCOs. Null for an index
// out of range lets callers pass on the -1 that hasCompOverride leaves for a face without an
// override.
const KalWallCompOverride* KalWallSectionComp::cachedOverride(int cacheIndex) const
{
    return cacheIndex >= 0 && cacheIndex < cachedOverrideCount()
               ? m_overrides[static_cast<std::size_t>(cacheIndex)].second.get()
               : nullptr;
}

// Gives cache indices, not indices in the wall's list, and resets both to -1 first, so one may
// stay -1 although the result is true.
bool KalWallSectionComp::hasCompOverride(bool atStart, int& leftIndex, int& rightIndex) const
{
    leftIndex = -1;
    rightIndex = -1;
    for (int index = 0; index < cachedOverrideCount(); ++index) {
        const KalWallCompOverride& cached = *cachedOverride(index);
        if (!(atStart ? cached.isEditedAtStart() : cached.isEditedAtEnd())) {
            continue;
        }
        // As in the override's geometry, every value but the left face's selects the right face.
        int& slot = cached.appliesToFaces() == KalWallCompOverride::kLeftFace ? leftIndex : rightIndex;
        // The first override met for a face keeps the slot; later ones for the same face and end
        // are ignored.
        if (slot < 0) {
            slot = index;
        }
    }
    return leftIndex >= 0 || rightIndex >= 0;
}

// Unlike hasCompOverride this reports several overrides for one face. It appends without clearing,
// so what the caller's list already holds stays in front.
void KalWallSectionComp::getCompOverridesAt(bool atStart, std::vector<int>& indices) const
{
    for (int index = 0; index < cachedOverrideCount(); ++index) {
        const KalWallCompOverride& cached = *cachedOverride(index);
        if (atStart ? cached.isEditedAtStart() : cached.isEditedAtEnd()) {
            indices.push_back(index);
        }
    }
}

// Having an override edited at this end is not enough: the outline as cut at this elevation must
// still show one. The flags are checked first, which spares the clipping and the centre curve when
// no override was edited here.
bool KalWallSectionComp::hasCompOverrideAt(bool atStart, double elevation) const
{
    int left = -1;
    int right = -1;
    const KalWallSection* own = section();
    if (!hasCompOverride(atStart, left, right) || own == nullptr || m_polyline == nullptr ||
        m_originCompCurve == nullptr) {
        return false;
    }
    std::unique_ptr<KalGePolyline2d> cleaned = clippedPolyline(elevation);
    // Without a clipped outline at this elevation the uncut one is tested instead, as a copy,
    // because the pointer must own what it holds.
    if (cleaned == nullptr) {
        cleaned = std::make_unique<KalGePolyline2d>(*m_polyline);
    }
    const std::unique_ptr<ZyGeCurve2d> centre =
        KalWallModifierUtils::getExtendCenterCurve(m_originCompCurve.get(), own->reversedArc != 0);
    return centre != nullptr && KalWallModifierUtils::isWallCompCleanedUpPlineHasWCO(cleaned.get(), centre.get());
}

// The bottoms of the solutions at both ends supply the elevations to try, whichever end is asked
// about. With no solution at either end the answer is false.
bool KalWallSectionComp::hasCompOverrideAt(bool atStart) const
{
    for (const auto* list : {&m_start, &m_end}) {
        for (const auto& solution : *list) {
            if (hasCompOverrideAt(atStart, solution->bottom)) {
                return true;
            }
        }
    }
    return false;
}

// An override changes the order only through a negative priority; otherwise the component's own
// priority at this end stands. Overrides of -20 and 10 give -20, while 30 and 10 give 10, which is
// not negative, so priorityAt decides.
int KalWallSectionComp::displayOrderPriority(bool atStart) const
{
    int left = -1;
    int right = -1;
    if (!hasCompOverride(atStart, left, right)) {
        return priorityAt(atStart);
    }
    // A face without an override arrives as -1, finds no cached entry and counts with the default
    // priority, so both faces can be compared without a special case.
    const auto overridePriority = [&](int index) {
        std::int32_t priority = kDefaultPriority;
        if (const KalWallCompOverride* cached = cachedOverride(index)) {
            static_cast<void>(cached->getOverridePriority(priority, atStart));
        }
        return priority;
    };
    const int smaller = std::min(overridePriority(left), overridePriority(right));
    return smaller < 0 ? smaller : priorityAt(atStart);
}

// Looks for crossings in order of preference: on the bodies, then on the full polylines with their
// extendors, then mere touches. The three output arrays stay in step, and the positions returned
// refer to the full polylines. More than one point may remain.
bool KalWallSectionComp::compPlinesIntersect(const KalWallSectionComp& other, bool atStart, bool otherIsStart,
                                             const KalGePolyline2d& mine, const KalGePolyline2d& theirs,
                                             ZyGePoint2dArray& points, std::vector<Position>& myPositions,
                                             std::vector<Position>& theirPositions) const
{
    if (mine.count() < kLeastSegments || theirs.count() < kLeastSegments) {
        return false;
    }
    // Wraps the output arrays themselves, so its count also covers points that intersectWith
    // writes into them directly.
    Points found{points, myPositions, theirPositions};
    // One modifier or override on either face is enough to take the longer way. Plain faces need
    // just the full polylines, with touches as the fallback.
    const bool shaped = hasModifier() || hasCompOverride() || other.hasModifier() || other.hasCompOverride();
    if (!shaped) {
        if (!mine.intersectWith(theirs, points, &myPositions, &theirPositions)) {
            appendTouchPoints(mine, theirs, found);
        }
        return found.count() > 0;
    }
    // Searching without the extendors first lets a crossing on the outline itself win over one
    // that exists only because an extendor runs on past it.
    const std::unique_ptr<KalGePolyline2d> myBody = KalWallUtils::getCompPolylineNoExtensioin(&mine);
    const std::unique_ptr<KalGePolyline2d> theirBody = KalWallUtils::getCompPolylineNoExtensioin(&theirs);
    bool intersected = false;
    if (myBody != nullptr && theirBody != nullptr) {
        intersected = myBody->intersectWith(*theirBody, points, &myPositions, &theirPositions);
        if (intersected) {
            shiftIndices(myPositions);
            shiftIndices(theirPositions);
            // The two faces of one component meet where the user's outline closes it.
            if (componentSet != nullptr && componentSet == other.componentSet) {
                // Leaves before the steps below, which could replace or drop crossings. Two faces
                // that both lack a component set do not count as one component, hence the null
                // test.
                return true;
            }
        } else {
            appendTouchPoints(*myBody, *theirBody, found);
            if (found.count() > 0) {
                shiftIndices(myPositions);
                shiftIndices(theirPositions);
                // A single touch is the answer. Several go on to be thinned out below.
                if (found.count() == 1) {
                    return true;
                }
            }
        }
    }
    // Reached with nothing in hand when the bodies neither cross nor touch, or when one has no
    // body. Positions found here are already those of the full polylines and must not be shifted.
    if (found.count() == 0) {
        static_cast<void>(mine.intersectWith(theirs, points, &myPositions, &theirPositions));
    }
    // Adds touches that involve an extendor, too; those within tolerance of a known point are
    // skipped.
    appendTouchPoints(mine, theirs, found);
    // This may replace the whole list by one point, and the removal after it never takes the last
    // point, so in this order a point set for one wall's two sections survives.
    compPlinesIntersectForSameWall(other, atStart, mine, theirs, points, myPositions, theirPositions);
    removeSelfCrossingPoints(other, atStart, otherIsStart, mine, theirs, points, myPositions, theirPositions);
    return found.count() > 0;
}

// Where two sections of the same wall meet, the cut should run straight across the wall: the
// points give way to the one where a line through the section's end, square to the connection,
// crosses this face. Each early return leaves the earlier points untouched.
void KalWallSectionComp::compPlinesIntersectForSameWall(const KalWallSectionComp& other, bool atStart,
                                                        const KalGePolyline2d& mine, const KalGePolyline2d& theirs,
                                                        ZyGePoint2dArray& points, std::vector<Position>& myPositions,
                                                        std::vector<Position>& theirPositions) const
{
    const KalWallSection* own = section();
    const KalWallSection* theirSection = other.section();
    if (own == nullptr || theirSection == nullptr || own == theirSection || !own->isSameWallAs(*theirSection)) {
        return;
    }
    const KalWallConnection* connection = atStart ? own->startConnection : own->endConnection;
    if (connection == nullptr) {
        return;
    }
    const ZyGePoint2d end = atStart ? own->startPoint() : own->endPoint();
    const ZyGeLine2d across(end, connection->direction.perpVector());
    ZyGePoint2dArray crossings;
    std::vector<Position> onMine;
    if (!mine.intersectWith(across, crossings, &onMine) || crossings.isEmpty()) {
        return;
    }
    int myIndex = 0;
    double myParam = 0.0;
    int theirIndex = 0;
    double theirParam = 0.0;
    // The crossing was found on this face alone. It counts only if it also lies on the other face;
    // otherwise the two would be cut at different places.
    if (!mine.getParamAtPoint(crossings[0], myIndex, myParam) ||
        !theirs.getParamAtPoint(crossings[0], theirIndex, theirParam)) {
        return;
    }
    ZyGePoint2dArray single;
    single.append(crossings[0]);
    points = single;
    myPositions = {Position{myIndex, myParam}};
    theirPositions = {Position{theirIndex, theirParam}};
}

// Tries each point as the cut: what remains of both faces beyond it is joined into one chain, and
// the point is dropped if that chain crosses itself.
void KalWallSectionComp::removeSelfCrossingPoints(const KalWallSectionComp& other, bool atStart, bool otherIsStart,
                                                  const KalGePolyline2d& mine, const KalGePolyline2d& theirs,
                                                  ZyGePoint2dArray& points, std::vector<Position>& myPositions,
                                                  std::vector<Position>& theirPositions) const
{
    const KalWallSection* own = section();
    const KalWallSection* theirSection = other.section();
    if (own == nullptr || theirSection == nullptr) {
        return;
    }
    // Only faces that run off to different joints can be made to cross themselves by a cut.
    if (own->joint(!atStart) == theirSection->joint(!otherIsStart)) {
        return;
    }
    Points found{points, myPositions, theirPositions};
    // From the back, so removals do not disturb indices still to come. The last remaining point is
    // kept untested: if points 2 and 1 of three are dropped, point 0 stays whatever its chain
    // looks like.
    for (int index = found.count() - 1; index >= 0 && found.count() > 1; --index) {
        std::unique_ptr<KalGeCompCurve2d> myPart = partTowardsFarEnd(mine, points[index], atStart);
        std::unique_ptr<KalGeCompCurve2d> theirPart = partTowardsFarEnd(theirs, points[index], otherIsStart);
        if (myPart == nullptr || theirPart == nullptr) {
            found.removeAt(index);
            continue;
        }
        // The far extendors are no part of what is drawn: the last segment of a part after the point, the
        // first of one before it.
        const auto dropFarExtendor = [](KalGeCompCurve2d& part, bool after) {
            // A part that is a single segment keeps it, so the chain never loses a face entirely.
            if (part.count() > 1) {
                part.deleteSegmentAt(after ? part.count() - 1 : 0);
            }
        };
        // Must come before the reversal below, since the far extendor is picked by the part's
        // original direction.
        dropFarExtendor(*myPart, atStart);
        dropFarExtendor(*theirPart, otherIsStart);
        // With both faces at the same kind of end, both parts lead away from the joint or both
        // towards it. Turning one makes the chain run through the point in one direction; at
        // unlike ends it already does.
        if (atStart == otherIsStart) {
            theirPart->reverse();
        }
        // Theirs ends at the point where mine starts from it, or starts at the point where mine ends there.
        KalGeCompCurve2d& joined = *myPart;
        // If the parts cannot be joined there is nothing to test, and the point stays.
        if (joined.transferSegmentsFrom(*theirPart, !atStart) != Hosk::eOk) {
            continue;
        }
        if (joined.isSelfIntersecting()) {
            found.removeAt(index);
        }
    }
}

// Narrows the points to one where possible, preferring those on segments drawn by an override. A
// modifier alone changes nothing here: one of the faces must have an override.
void KalWallSectionComp::keepIntersectPointsForModifierAndOverrides(const KalWallSectionComp& other, bool atStart,
                                                                    bool otherIsStart, const KalGePolyline2d& mine,
                                                                    const KalGePolyline2d& theirs,
                                                                    ZyGePoint2dArray& points,
                                                                    std::vector<Position>& myPositions,
                                                                    std::vector<Position>& theirPositions) const
{
    if (!hasCompOverride() && !other.hasCompOverride()) {
        return;
    }
    Points found{points, myPositions, theirPositions};
    const double tolerance = pointTolerance();
    // Each face is asked about its own polyline and its own end, as the two may meet the joint at
    // different ends.
    const auto servesBoth = [&](int index) {
        return KalWallUtils::isValidWallCompIntersectionPoint(this, points[index], &mine, atStart) &&
               KalWallUtils::isValidWallCompIntersectionPoint(&other, points[index], &theirs, otherIsStart);
    };
    // Duplicates are judged against points already kept, so a rejected point does not suppress a
    // valid one beside it.
    const auto select = [&](bool onBoth) {
        std::vector<int> kept;
        for (int index = 0; index < found.count(); ++index) {
            const bool onMine = onOverrideSegment(mine, points[index]);
            const bool onTheirs = onOverrideSegment(theirs, points[index]);
            const bool twice = std::any_of(kept.begin(), kept.end(), [&](int known) {
                return points[known].distanceTo(points[index]) <= tolerance;
            });
            if (!twice && servesBoth(index) && (onBoth ? onMine && onTheirs : onMine || onTheirs)) {
                kept.push_back(index);
            }
        }
        return kept;
    };
    std::vector<int> kept = select(true);
    if (kept.empty()) {
        // Second choice: a point on an override segment of just one of the faces.
        kept = select(false);
    }
    if (kept.empty()) {
        // With no point on an override segment the list stays as it came, rather than becoming
        // empty.
        return;
    }
    found.keepOnly(kept);
    if (found.count() > 1) {
        const std::unique_ptr<KalGePolyline2d> myBody = KalWallUtils::getCompPolylineNoExtensioin(&mine);
        const std::unique_ptr<KalGePolyline2d> theirBody = KalWallUtils::getCompPolylineNoExtensioin(&theirs);
        // Where real crossings and touches are mixed, the touches go; if all are touches, the one
        // at index 0 remains.
        for (int index = found.count() - 1; index >= 0 && found.count() > 1; --index) {
            if (KalWallUtils::isTouchPointOfTwoKalGeCompCurve(points[index], myBody.get(), theirBody.get())) {
                found.removeAt(index);
            }
        }
    }
    if (found.count() <= 1 || mine.count() < 2) {
        return;
    }
    // The farthest along this face from its body's end at the joint.
    const ZyGePoint2d bodyEnd = atStart ? mine.segmentAt(1)->startPoint() : mine.lastSegment()->startPoint();
    // With segments 10, 40 and 10 long, measured from the start, the body ends lie at 10 and 50.
    // At the start, points at 15 and 30 are 5 and 20 away, so the second wins.
    double bodyEndLength = 0.0;
    static_cast<void>(mine.lengthToPoint(bodyEnd, bodyEndLength));
    int farthest = -1;
    double farthestDistance = 0.0;
    for (int index = 0; index < found.count(); ++index) {
        double along = 0.0;
        if (!mine.lengthToPoint(points[index], along)) {
            continue;
        }
        const double distance = std::fabs(along - bodyEndLength);
        const int segment = myPositions[static_cast<std::size_t>(index)].index;
        // At equal distance the segment farther from the joint wins: the higher index at the
        // start, the lower at the end.
        const bool better = farthest < 0 || distance > farthestDistance + tolerance ||
                            (std::fabs(distance - farthestDistance) <= tolerance &&
                             (atStart ? segment > myPositions[static_cast<std::size_t>(farthest)].index
                                      : segment < myPositions[static_cast<std::size_t>(farthest)].index));
        if (better) {
            farthest = index;
            farthestDistance = distance;
        }
    }
    // Stays -1 when no point could be measured along this face; then all are kept.
    if (farthest >= 0) {
        found.keepOnly({farthest});
    }
}
