// Endcap segments, their chains, and the endcap outlines that the wall's plan holds.
#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalDbEndcapUtilsShared.h"

#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallPlanSection.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix3d.h"

using namespace KalEndcapGeometry;

namespace {

// A one-ring profile holding a copy of the ring.
std::unique_ptr<KalGeProfile> profileOfRing(const KalGeRing& ring)
{
    auto profile = std::make_unique<KalGeProfile>();
    auto copy = std::make_unique<KalGeRing>();
    static_cast<void>(copy->copyFrom(&ring));
    static_cast<void>(profile->addRing(std::move(copy)));
    return profile;
}

// Unmarks every marked segment of the profile's rings that the test does not keep.
template <class Keep>
void unmarkAllBut(KalGeProfile& profile, Keep keep)
{
    // Marker 0 stands for "not an endcap" to code that runs in marker mode. The ring keeps its
    // whole shape, and the segments that pass the test keep their full marker, including any
    // component part.
    for (KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (KalGeSegment2d* segment : ring->segments()) {
            KalGeCompSegment* marked = asCompSegment(segment);
            if (marked != nullptr && !keep(*marked)) {
                marked->setGsMarker(0);
            }
        }
    }
}

bool ringHoldsKind(const KalGeRing& ring, std::int32_t kind)
{
    for (const KalGeSegment2d* segment : ring.segments()) {
        const KalGeCompSegment* marked = asCompSegment(segment);
        if (marked != nullptr && kindOf(*marked) == kind) {
            return true;
        }
    }
    return false;
}

// The segments of the ring whose kind is the one asked for.
std::vector<const KalGeSegment2d*> segmentsOfKind(const KalGeRing& ring, std::int32_t kind)
{
    std::vector<const KalGeSegment2d*> found;
    for (const KalGeSegment2d* segment : ring.segments()) {
        const KalGeCompSegment* marked = asCompSegment(segment);
        if (marked != nullptr && kindOf(*marked) == kind) {
            found.push_back(segment);
        }
    }
    return found;
}

double distanceToCurve(const KalGeSegment2d& segment, const ZyGePoint2d& point)
{
    return segment.curvePtr() != nullptr ? segment.curvePtr()->distanceTo(point) : point.distanceTo(ZyGePoint2d());
}

// The nearest ring of one component profile to the pick point, and the opening endcap kind chosen so far.
struct OpeningEndcapChoice {
    // -1 means that no opening endcap has been met yet; the distance has no meaning until a kind
    // is set.
    std::int32_t kind = -1;
    double distance = 0.0;
};

// Looks for two minima in one pass. The nearest ring is judged within this profile over all its
// segments, body segments included, while the opening kind is judged over the endcap segments of
// all profiles that shared this choice. The kind can therefore come from another ring than the one
// returned. Null means that the profile has no segments.
const KalGeRing* nearestRingAndOpeningKind(const KalGeProfile& profile, const ZyGePoint2d& pickPoint,
                                           OpeningEndcapChoice& choice)
{
    const KalGeRing* nearest = nullptr;
    double nearestDistance = 0.0;
    for (const KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (const KalGeSegment2d* segment : ring->segments()) {
            if (segment == nullptr) {
                continue;
            }
            const double distance = distanceToCurve(*segment, pickPoint);
            // The strict comparison lets the earlier ring win when two are equally far away.
            if (nearest == nullptr || distance < nearestDistance) {
                nearest = ring;
                nearestDistance = distance;
            }
            const KalGeCompSegment* marked = asCompSegment(segment);
            if (marked == nullptr) {
                continue;
            }
            const std::int32_t kind = kindOf(*marked);
            if ((kind == KalDbEndcapUtils::kStartingOpeningEndcap || kind == KalDbEndcapUtils::kEndingOpeningEndcap) &&
                (choice.kind == -1 || distance < choice.distance)) {
                choice.kind = kind;
                choice.distance = distance;
            }
        }
    }
    return nearest;
}

// Hands each component profile of the section to `take` with its ring nearest to the pick point, the opening
// endcap kind chosen over this and the profiles before it, and the component's index.
template <class Take>
void forNearestOpeningEndcapRings(const KalWallPlanSection& section, const ZyGePoint2d& pickPoint, Take take)
{
    // Declared outside the loop so that it carries over from component to component. If component
    // 0 settles on an ending endcap at distance 5, a starting endcap at distance 8 in component 1
    // does not change it, and component 1 is handed the ending kind too. The kind is still -1
    // while no profile so far holds an opening endcap.
    OpeningEndcapChoice choice;
    for (int position = 0; position < section.componentProfileCount(); ++position) {
        int componentIndex = -1;
        const KalGeProfile* profile = section.getProfileAt(position, componentIndex);
        if (profile == nullptr) {
            continue;
        }
        if (const KalGeRing* nearest = nearestRingAndOpeningKind(*profile, pickPoint, choice)) {
            take(*nearest, choice.kind, componentIndex);
        }
    }
}

// Runs `visit(ring, componentIndex)` over the rings of the section's component profiles in order; once it
// answers true, the rest of that component's rings are passed over.
template <class Visit>
void forEachComponentRing(const KalWallPlanSection& section, Visit&& visit)
{
    for (int position = 0; position < section.componentProfileCount(); ++position) {
        // Position only counts the section's profiles; the index that callers receive is the one
        // getProfileAt writes here.
        int componentIndex = -1;
        const KalGeProfile* profile = section.getProfileAt(position, componentIndex);
        if (profile == nullptr) {
            continue;
        }
        for (const KalGeRing* ring : profile->rings()) {
            if (ring != nullptr && visit(*ring, componentIndex)) {
                break;
            }
        }
    }
}

} // namespace

// In marker mode a nonzero marker is enough, which suits profiles whose other segments have been
// unmarked. Otherwise the kind read from the marker decides, and kinds from kFirstBodyKind upwards
// are body.
bool KalDbEndcapUtils::isEndcapSegment(const KalGeCompSegment& segment, bool markerMode)
{
    return markerMode ? segment.gsMarker() != 0 : markerKind(segment.gsMarker()) < kFirstBodyKind;
}

// Finds where a run of endcap segments begins, even if the run passes over segment 0. For body,
// endcap, endcap, body the answer is 1. For endcap, body, body, endcap, endcap it is 3, because
// the run goes 3, 4, 0. The answer is -1 for a null or empty ring, for one with no endcap segment
// or nothing but endcap segments, and when a visited segment is not a KalGeCompSegment.
int KalDbEndcapUtils::getFirstEndcapSeg(const KalGeRing* ring, bool markerMode)
{
    if (ring == nullptr || ring->count() == 0) {
        return -1;
    }
    const int count = ring->count();
    const KalGeCompSegment* first = asCompSegment(ring->segmentAt(0));
    if (first == nullptr) {
        return -1;
    }
    // Segment 0 is body, so the first endcap segment met going forward must begin a run.
    if (!isEndcapSegment(*first, markerMode)) {
        for (int step = 1; step <= count; ++step) {
            const int index = step % count;
            const KalGeCompSegment* segment = asCompSegment(ring->segmentAt(index));
            if (segment == nullptr) {
                return -1;
            }
            if (isEndcapSegment(*segment, markerMode)) {
                return index;
            }
        }
        return -1;
    }
    // Segment 0 lies inside a run, so the search goes backwards until the segment before the
    // current one is body.
    int current = 0;
    for (int step = 0; step < count; ++step) {
        const int before = current > 0 ? current - 1 : count - 1;
        const KalGeCompSegment* segment = asCompSegment(ring->segmentAt(before));
        if (segment == nullptr) {
            return -1;
        }
        if (!isEndcapSegment(*segment, markerMode)) {
            return current;
        }
        current = before;
    }
    // The walk went all the way round without meeting a body segment, so the run has no beginning.
    return -1;
}

// The first marked segment of a start or end kind decides, and later ones are not looked at.
// IsStart is written only when the function returns true. Body segments are passed over, but a
// segment that is not a KalGeCompSegment ends the search with false.
bool KalDbEndcapUtils::isStartingEndcap(const KalGeProfile* profile, bool& isStart)
{
    if (profile == nullptr) {
        return false;
    }
    // Clearing the bit of 2 makes an opening endcap's kind that of the wall endcap at the same end.
    constexpr std::int32_t kOpeningBit = 2;
    for (const KalGeRing* ring : profile->rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (const KalGeSegment2d* segment : ring->segments()) {
            const KalGeCompSegment* marked = asCompSegment(segment);
            if (marked == nullptr) {
                return false;
            }
            if (marked->gsMarker() == 0) {
                continue;
            }
            // Clearing the bit turns 3 into 1 and 2 into 0 and leaves 0 and 1 as they are, so two
            // comparisons cover all four endcap kinds.
            const std::int32_t end = kindOf(*marked) & ~kOpeningBit;
            if (end == kStartingWallEndcap) {
                isStart = true;
                return true;
            }
            if (end == kEndingWallEndcap) {
                isStart = false;
                return true;
            }
        }
    }
    return false;
}

// Grows one chain from the first segment, adding at either end whatever connects. From
// (1,0)-(2,0), (2,0)-(3,0) and (0,0)-(1,0), the second goes to the back and the third to the
// front, giving (0,0) to (3,0). Segments are cloned, so the result does not depend on their ring.
// Segments are not reversed to fit, and an empty list gives null.
std::unique_ptr<KalGePolyline2d> KalDbEndcapUtils::groupPlineSegments(std::vector<const KalGeSegment2d*>& segments)
{
    if (segments.empty()) {
        return nullptr;
    }
    auto polyline = std::make_unique<KalGePolyline2d>();
    polyline->insertSegmentAt(0, segments.front()->cloneSegment());
    segments.erase(segments.begin());
    while (!segments.empty()) {
        bool connected = false;
        for (auto entry = segments.begin(); entry != segments.end(); ++entry) {
            if (coincide((*entry)->startPoint(), polyline->endPoint())) {
                polyline->insertSegmentAt(polyline->count(), (*entry)->cloneSegment());
            } else if (coincide((*entry)->endPoint(), polyline->startPoint())) {
                polyline->insertSegmentAt(0, (*entry)->cloneSegment());
            } else {
                continue;
            }
            segments.erase(entry);
            connected = true;
            // Erasing invalidates the iterator, and the chain's new end may fit an entry passed
            // over earlier, so the scan starts again from the front.
            break;
        }
        if (!connected) {
            break;
        }
    }
    // The list comes back empty, including segments that did not connect to the chain.
    segments.clear();
    return polyline;
}

// Gathers endcap segments from all rings of the profile, those of openings only on request, and
// returns the chain that connects to the first one found. Callers that want the endcap of one
// particular ring must pass a profile holding that ring alone, as getAdjacentPlines does.
std::unique_ptr<KalGePolyline2d> KalDbEndcapUtils::getEndcapPolyline(const KalGeProfile* profile, bool openingEndcap)
{
    if (profile == nullptr) {
        return nullptr;
    }
    std::vector<const KalGeSegment2d*> collected;
    for (const KalGeRing* ring : profile->rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (const KalGeSegment2d* segment : ring->segments()) {
            const KalGeCompSegment* marked = asCompSegment(segment);
            // Marker 0 is ruled out before the kind is read, because an unmarked segment has no
            // kind to compare.
            if (marked == nullptr || marked->gsMarker() == 0) {
                continue;
            }
            const std::int32_t kind = kindOf(*marked);
            const bool wallEndcap = kind == kStartingWallEndcap || kind == kEndingWallEndcap;
            const bool openingKind = kind == kStartingOpeningEndcap || kind == kEndingOpeningEndcap;
            if (wallEndcap || (openingEndcap && openingKind)) {
                collected.push_back(segment);
            }
        }
    }
    return groupPlineSegments(collected);
}

// Entries are appended in pairs: the polyline at one place belongs to the component index at the
// same place. Neither list is cleared, so callers must pass lists of equal length.
void KalDbEndcapUtils::getWallEndcapPolylines(const KalWallPlanSection* section, bool atStart, Polylines& polylines,
                                              std::vector<int>& componentIndices)
{
    if (section == nullptr) {
        return;
    }
    const std::int32_t wanted = atStart ? kStartingWallEndcap : kEndingWallEndcap;
    forEachComponentRing(*section, [&](const KalGeRing& ring, int componentIndex) {
        std::vector<const KalGeSegment2d*> segments = segmentsOfKind(ring, wanted);
        if (std::unique_ptr<KalGePolyline2d> polyline = groupPlineSegments(segments)) {
            polylines.push_back(std::move(polyline));
            componentIndices.push_back(componentIndex);
        }
        // False keeps the walk going through the component's other rings, so one component can add
        // several polylines and its index can appear more than once.
        return false;
    });
}

// Unlike the polyline version, this one hands over the whole ring and adds at most one entry per
// component. The wanted endcap can be told from the rest of the ring because it alone keeps its
// markers.
void KalDbEndcapUtils::getWallEndcapProfiles(const KalWallPlanSection* section, bool atStart, Profiles& profiles,
                                             std::vector<int>& componentIndices)
{
    if (section == nullptr) {
        return;
    }
    const std::int32_t wanted = atStart ? kStartingWallEndcap : kEndingWallEndcap;
    // The first ring of each component that holds the endcap.
    forEachComponentRing(*section, [&](const KalGeRing& ring, int componentIndex) {
        if (!ringHoldsKind(ring, wanted)) {
            return false;
        }
        std::unique_ptr<KalGeProfile> copy = profileOfRing(ring);
        unmarkAllBut(*copy, [wanted](const KalGeCompSegment& segment) { return kindOf(segment) == wanted; });
        profiles.push_back(std::move(copy));
        componentIndices.push_back(componentIndex);
        return true;
    });
}

// Chooses more narrowly than the overload without a wall. At the start the component's first ring
// with a starting endcap is taken; at the end it is the ring nearest to the wall's end point,
// which matters when several rings of a component hold ending endcap segments.
void KalDbEndcapUtils::getWallEndcapProfiles(const KalWallPlanSection* section, const KalDbWall& wall, bool atStart,
                                             Profiles& profiles, std::vector<int>& componentIndices)
{
    if (section == nullptr) {
        return;
    }
    ZyGePoint3d wallEnd = wall.endPoint();
    // The end point is brought into the wall's own coordinates, where it is compared with the
    // rings of the section.
    wallEnd.transformBy(wall.getEcsInverse());
    const ZyGePoint2d endPoint(wallEnd.x, wallEnd.y);
    // At the end only the ending endcap segments that belong to a component count.
    const auto isWanted = [atStart](const KalGeCompSegment& segment) {
        if (atStart) {
            return kindOf(segment) == kStartingWallEndcap;
        }
        return kindOf(segment) == kEndingWallEndcap && segment.gsMarker() >= kMarkerComponentStep;
    };
    for (int position = 0; position < section->componentProfileCount(); ++position) {
        int componentIndex = -1;
        const KalGeProfile* profile = section->getProfileAt(position, componentIndex);
        if (profile == nullptr || profile->count() == 0) {
            continue;
        }
        const KalGeRing* chosen = nullptr;
        double chosenDistance = 0.0;
        for (const KalGeRing* ring : profile->rings()) {
            if (ring == nullptr) {
                continue;
            }
            bool holdsWanted = false;
            for (const KalGeSegment2d* segment : ring->segments()) {
                const KalGeCompSegment* marked = asCompSegment(segment);
                holdsWanted = holdsWanted || (marked != nullptr && isWanted(*marked));
            }
            if (!holdsWanted) {
                continue;
            }
            if (atStart) {
                chosen = ring;
                break;
            }
            const double distance = ring->getMinimumDistanceTo(endPoint);
            // ChosenDistance means nothing until a ring is chosen, hence the null test first. On
            // equal distances the earlier ring stays.
            if (chosen == nullptr || distance < chosenDistance) {
                chosen = ring;
                chosenDistance = distance;
            }
        }
        if (chosen == nullptr) {
            continue;
        }
        std::unique_ptr<KalGeProfile> copy = profileOfRing(*chosen);
        // The same test that chose the ring decides which marks stay, so the copy keeps at least
        // one marked segment.
        unmarkAllBut(*copy, isWanted);
        profiles.push_back(std::move(copy));
        componentIndices.push_back(componentIndex);
    }
}

// Takes from each component the ring nearest to the pick point and, from that ring, the endcap of
// the chosen opening side. The last argument is ignored.
void KalDbEndcapUtils::getOpeningEndcapPolylines(const KalWallPlanSection* section, Polylines& polylines,
                                                 std::vector<int>& componentIndices, const ZyGePoint2d& pickPoint, bool)
{
    if (section == nullptr) {
        return;
    }
    forNearestOpeningEndcapRings(*section, pickPoint, [&](const KalGeRing& nearest, std::int32_t kind, int component) {
        std::vector<const KalGeSegment2d*> segments = segmentsOfKind(nearest, kind);
        // The nearest ring may hold no segment of the chosen kind. The polyline is then null and
        // the component gets no entry, so components can be missing from the lists.
        if (std::unique_ptr<KalGePolyline2d> polyline = groupPlineSegments(segments)) {
            polylines.push_back(std::move(polyline));
            componentIndices.push_back(component);
        }
    });
}

// Here a component gets an entry even if its nearest ring has no segment of the chosen kind; its
// copy then has no marks left. The lists can therefore be longer than those from
// getOpeningEndcapPolylines for the same section.
void KalDbEndcapUtils::getOpeningEndcapProfiles(const KalWallPlanSection* section, Profiles& profiles,
                                                std::vector<int>& componentIndices, const ZyGePoint2d& pickPoint, bool)
{
    if (section == nullptr) {
        return;
    }
    forNearestOpeningEndcapRings(*section, pickPoint, [&](const KalGeRing& nearest, std::int32_t kind, int component) {
        std::unique_ptr<KalGeProfile> copy = profileOfRing(nearest);
        unmarkAllBut(*copy, [kind](const KalGeCompSegment& segment) { return kindOf(segment) == kind; });
        profiles.push_back(std::move(copy));
        componentIndices.push_back(component);
    });
}

// Keeps a ring only if it has at least two body segments and its endcap segments form a single
// open chain. A ring with endcap segments at two separate places is removed as well, because the
// chain built from them has a gap.
void KalDbEndcapUtils::filterOutIsolateEndcapRings(KalGeProfile& profile, bool markerMode)
{
    constexpr int kMinimumBodySegments = 2;
    // Counting down keeps the remaining indices right when a ring is removed.
    for (int index = profile.count() - 1; index >= 0; --index) {
        const KalGeRing* ring = profile.ringAt(index);
        if (ring == nullptr) {
            continue;
        }
        int bodySegments = 0;
        KalGePolyline2d scratch;
        std::vector<std::unique_ptr<KalGeSegment2d>> setAside;
        for (const KalGeSegment2d* segment : ring->segments()) {
            if (segment == nullptr) {
                continue;
            }
            if (!isEndcap(segment, markerMode)) {
                ++bodySegments;
                continue;
            }
            std::unique_ptr<KalGeSegment2d> clone = segment->cloneSegment();
            // A clone that does not continue the chain is refused and stays in our hands, to be
            // placed afterwards.
            if (scratch.addSegment(clone) != Hosk::eOk) {
                setAside.push_back(std::move(clone));
            }
        }
        // A run that wraps over the ring's first segment comes out in two pieces; its tail goes in front.
        for (std::size_t position = 0; position < setAside.size(); ++position) {
            // Inserting at rising positions keeps the pieces in order. With endcap segments 0, 3
            // and 4 in a ring of five, 0 starts the chain and 3 and 4 are set aside, and the
            // result 3, 4, 0 is continuous.
            scratch.insertSegmentAt(static_cast<int>(position), std::move(setAside[position]));
        }
        // A chain that returns to its own start encloses an area by itself and has no ends at
        // which a body could join.
        const bool closedRun = scratch.count() > 0 && coincide(scratch.startPoint(), scratch.endPoint());
        if (bodySegments < kMinimumBodySegments || !scratch.isContinuous() || closedRun) {
            profile.removeRingAt(index);
        }
    }
}

// Tells whether p3, moved onto the chosen ring, ends up nearer to p1 than p4 does. If the two land
// at distances 2 and 9 from p1, the result is true; equal distances give false. The result is left
// untouched when the profile is null or empty or no ring can be chosen, so callers must give it a
// value first.
void KalDbEndcapUtils::getEndcapPlineOrientation(const KalGeProfile* profile, const ZyGePoint2d& p1,
                                                 const ZyGePoint2d& p2, const ZyGePoint2d& p3, const ZyGePoint2d& p4,
                                                 bool& result)
{
    if (profile == nullptr || profile->count() == 0) {
        return;
    }
    // Turning a ring changes which segment comes first, so the work is done on a clone.
    std::unique_ptr<KalGeProfile> clone = profile->cloneProfile();
    clone->orientAboutPoint(p1);
    KalGeRing* chosen = nullptr;
    double least = kFarDistance;
    for (KalGeRing* ring : clone->rings()) {
        if (ring == nullptr || ring->count() == 0) {
            continue;
        }
        int index = 0;
        double param = 0.0;
        ring->getClosestParamTo(p1, index, param);
        const KalGeSegment2d* nearFirst = ring->segmentAt(index);
        ring->getClosestParamTo(p2, index, param);
        const KalGeSegment2d* nearSecond = ring->segmentAt(index);
        const double toFirst = nearFirst != nullptr ? distanceToCurve(*nearFirst, p1) : kFarDistance;
        const double toSecond = nearSecond != nullptr ? distanceToCurve(*nearSecond, p2) : kFarDistance;
        // A ring that passes through p1 or p2 is taken at once; otherwise the one with the
        // smallest distance to either point wins.
        if (isZero(toFirst) || isZero(toSecond)) {
            chosen = ring;
            break;
        }
        const double distance = std::min(toFirst, toSecond);
        if (distance < least) {
            least = distance;
            chosen = ring;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    const auto nearestOnFirstSegment = [chosen](const ZyGePoint2d& point) {
        // Turning the ring about the point puts the segment to measure on at the front. Each call
        // turns the ring again, so the result is returned as a point and not as a segment.
        chosen->orientAboutPoint(point);
        const KalGeSegment2d* first = chosen->firstSegment();
        return first != nullptr && first->curvePtr() != nullptr ? first->curvePtr()->closestPointTo(point) : point;
    };
    const ZyGePoint2d nearThird = nearestOnFirstSegment(p3);
    const ZyGePoint2d nearFourth = nearestOnFirstSegment(p4);
    result = nearThird.distanceTo(p1) < nearFourth.distanceTo(p1);
}

// Measures to body segments only, leaving endcaps out. Distance and ring index are written only on
// success; false means a null profile or no body segment nearer than kFarDistance.
bool KalDbEndcapUtils::getMinDistanceFromProfile(const KalGeProfile* profile, const ZyGePoint2d& point,
                                                 double& distance, int& ringIndex)
{
    if (profile == nullptr) {
        return false;
    }
    double least = kFarDistance;
    int leastRing = -1;
    for (int index = 0; index < profile->count(); ++index) {
        const KalGeRing* ring = profile->ringAt(index);
        if (ring == nullptr) {
            continue;
        }
        for (const KalGeSegment2d* segment : ring->segments()) {
            const KalGeCompSegment* marked = asCompSegment(segment);
            if (marked == nullptr || kindOf(*marked) < kFirstBodyKind) {
                continue;
            }
            const double found = distanceToCurve(*marked, point);
            // No smaller distance can follow, so the first ring that touches the point is
            // reported, even if a later one touches it too.
            if (isZero(found)) {
                distance = found;
                ringIndex = index;
                return true;
            }
            if (found < least) {
                least = found;
                leastRing = index;
            }
        }
    }
    if (leastRing < 0) {
        return false;
    }
    distance = least;
    ringIndex = leastRing;
    return true;
}

// Appends the points where the ring changes between endcap and body, in ring order. For endcap,
// body, body, body these are the start of segment 1 and the end of segment 3, the two ends of the
// endcap. A ring of one segment, or of one sort throughout, adds nothing. The array is not
// cleared.
void KalDbEndcapUtils::collectJointPoints(const KalGeRing& ring, ZyGePoint2dArray& points, bool markerMode)
{
    const int count = ring.count();
    if (count == 0) {
        return;
    }
    const bool firstIsEndcap = isEndcap(ring.segmentAt(0), markerMode);
    bool previousIsEndcap = firstIsEndcap;
    for (int index = 1; index < count; ++index) {
        const KalGeSegment2d* segment = ring.segmentAt(index);
        if (segment == nullptr) {
            continue;
        }
        const bool endcap = isEndcap(segment, markerMode);
        if (endcap != previousIsEndcap) {
            points.append(segment->startPoint());
        }
        // The joint between the last segment and the first is not seen by the comparison above, so
        // it is checked here, using the last segment's end point.
        if (index == count - 1 && endcap != firstIsEndcap) {
            points.append(segment->endPoint());
        }
        previousIsEndcap = endcap;
    }
}

// Pairs the two ends of a new outline with the joint points they should connect to. With joints
// (0,0) and (0,100), start (0,10) and end (0,90), start takes index 0 and end takes index 1, each
// at distance 10. Without joint points both indices stay -1.
void KalDbEndcapUtils::findConnectionPoints(const ZyGePoint2dArray& jointPoints, const ZyGePoint2d& start,
                                            const ZyGePoint2d& end, int& startIndex, double& startDistance,
                                            int& endIndex, double& endDistance)
{
    startIndex = -1;
    endIndex = -1;
    startDistance = -1.0;
    endDistance = -1.0;
    const double tol = tolerance();
    for (int index = 0; index < jointPoints.length(); ++index) {
        const double toStart = jointPoints[index].distanceTo(start);
        const double toEnd = jointPoints[index].distanceTo(end);
        // A negative distance marks "nothing chosen yet", so the first joint point is taken
        // unconditionally for both ends.
        if (startDistance < 0.0 && !isZero(startDistance)) {
            startIndex = index;
            startDistance = toStart;
        } else if (std::fabs(toStart - startDistance) <= tol ? toStart < toEnd : toStart < startDistance) {
            // On a tie prefer the point that lies nearer the start than the end.
            startIndex = index;
            startDistance = toStart;
        }
        if (endDistance < 0.0 && !isZero(endDistance)) {
            endIndex = index;
            endDistance = toEnd;
        } else if (std::fabs(toEnd - endDistance) > tol ? toEnd < endDistance : toEnd < toStart) {
            endIndex = index;
            endDistance = toEnd;
        }
    }
    // Returning on -1 also keeps the remainder operations below from dividing by zero when there
    // are no joint points.
    if (startIndex < 0 || startIndex != endIndex) {
        return;
    }
    // Both ends chose one point: the end takes the other end of the same run, the neighbour at the same depth.
    const int count = jointPoints.length();
    const int shared = startIndex;
    const int next = (shared + 1) % count;
    // Equal x counts as equal depth. With joints (0,0) and (0,100), start (0,10) and end (0,30),
    // both ends first choose index 0; the next joint has the same x, so the end moves to index 1.
    // If x differs, the previous joint is taken instead.
    endIndex = std::fabs(jointPoints[next].x - jointPoints[shared].x) > tol ? (shared + count - 1) % count : next;
    endDistance = jointPoints[endIndex].distanceTo(end);
    // If start lies on the line from end to its new joint, the two connections would overlap. With
    // start (0,30) and end (0,10) in the same example, start is given index 1 and end index 0.
    if (ZyGeLineSeg2d(end, jointPoints[endIndex]).isOn(start)) {
        std::swap(startIndex, endIndex);
        std::swap(startDistance, endDistance);
    }
}
