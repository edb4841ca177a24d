// The segment-graph merges of outlines: subtractive and intersection merges and the rules that choose them.
#include "KalWallPlan/KalWallPlanProfiles.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeSegment2dGraph.h"

#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>

KalPlanProfileList::KalPlanProfileList() = default;
KalPlanProfileList::KalPlanProfileList(KalPlanProfileList&&) noexcept = default;
KalPlanProfileList& KalPlanProfileList::operator=(KalPlanProfileList&&) noexcept = default;
KalPlanProfileList::~KalPlanProfileList() = default;

void KalPlanProfileList::append(std::unique_ptr<KalGeProfile> profile, int value)
{
    profiles.push_back(std::move(profile));
    values.push_back(value);
}

void KalPlanProfileList::clear()
{
    profiles.clear();
    values.clear();
}

namespace KalWallPlanProfiles {

namespace {

bool samePoint(const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    return first.isEqualTo(second);
}

// The segments of a graph, each tested once against the marked ones.
struct GraphSegment {
    KalGeSegment2d* segment;
    ZyGePoint2d midpoint;
};

std::vector<GraphSegment> graphSegments(const KalGeSegment2dGraph& graph)
{
    std::vector<GraphSegment> segments;
    for (int index = 0; index < graph.count(); ++index) {
        KalGeSegment2d* segment = graph.segmentAt(index);
        segments.push_back({segment, segment != nullptr ? Kal::midpoint(*segment) : ZyGePoint2d::kOrigin});
    }
    return segments;
}

void hide(KalGeSegment2d& segment)
{
    segment.setVisible(false);
    segment.setPosition(KalGeSegment2d::kPositionInner);
}

// The ring class of the outline's first ring, so that the merged rings keep the outline's kind.
const ZyRxClass* ringClassOf(const KalGeProfile& outline)
{
    return outline.isEmpty() ? KalGeRing::desc() : outline.ringAt(0)->isA();
}

void addOutlineSegments(KalGeSegment2dGraph& graph, const KalGeProfile& outline)
{
    for (const auto& ring : outline.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            std::unique_ptr<KalGeSegment2d> copy = ring->segmentAt(index)->cloneSegment();
            // A duplicate stays with us and is dropped: the graph holds each directed piece of A once.
            static_cast<void>(graph.addUniqueSegment(copy, true, true));
        }
    }
}

void addPartnerSegments(KalGeSegment2dGraph& graph, const KalGeProfile& partner, bool reversed)
{
    for (const auto& ring : partner.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            std::unique_ptr<KalGeSegment2d> copy = ring->segmentAt(index)->cloneSegment();
            copy->setMarked(true);
            if (reversed) {
                copy->reverse();
            }
            static_cast<void>(graph.addSegmentToGraph(std::move(copy)));
        }
    }
}

// The last step of both merges: tiny segments go, with the point tolerance that held before the merge.
std::unique_ptr<KalGeProfile> collectRings(const KalGeProfile& outline, std::vector<std::unique_ptr<KalGeRing>>& rings,
                                           double pointTolerance)
{
    if (rings.empty()) {
        return nullptr;
    }
    std::unique_ptr<KalGeProfile> result = outline.newEmpty();
    for (auto& ring : rings) {
        removeUntoleratedSegments(*ring, pointTolerance);
        if (!ring->isEmpty()) {
            static_cast<void>(result->addRing(ring));
        }
    }
    return result->isEmpty() ? nullptr : std::move(result);
}

double segmentSize(const KalGeSegment2d& segment)
{
    const double length = segment.length();
    if (segment.isArc()) {
        return std::min(std::fabs(1.0 / segment.getCurvature()), length);
    }
    return length;
}

enum class MergeOperation { kNone, kSubtractive, kIntersection };

MergeOperation operationFor(MergeType type, int priority, int partnerPriority)
{
    if (partnerPriority < priority) {
        return MergeOperation::kSubtractive;
    }
    const bool equal = partnerPriority == priority;
    switch (type) {
    case kMergeNeighbours:
        if (equal) {
            return MergeOperation::kNone;
        }
        return partnerPriority >= kLowestPushedPriority ? MergeOperation::kNone : MergeOperation::kIntersection;
    case kMergeMergedWalls:
        return equal ? MergeOperation::kSubtractive : MergeOperation::kIntersection;
    case kMergeMergingWalls:
        return MergeOperation::kIntersection;
    case kMergedWallsNormal:
        return equal ? MergeOperation::kSubtractive : MergeOperation::kNone;
    case kMergingWallsNormal:
        return equal ? MergeOperation::kIntersection : MergeOperation::kNone;
    }
    return MergeOperation::kNone;
}

bool firstRingCrossesItself(const KalGeProfile& outline)
{
    return !outline.isEmpty() && outline.ringAt(0)->isSelfIntersecting();
}

} // namespace

namespace {

struct OutlineBox {
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
};

OutlineBox boxOf(const KalGeProfile& outline)
{
    OutlineBox box;
    outline.extent(box.upperLeft, box.lowerRight);
    return box;
}

// Whether the second box grown by the point tolerance meets the first.
bool boxesTouch(const OutlineBox& first, const OutlineBox& second)
{
    const double grow = ZyGeContext::gTol.equalPoint();
    return second.upperLeft.x - grow <= first.lowerRight.x && second.lowerRight.x + grow >= first.upperLeft.x &&
           second.lowerRight.y - grow <= first.upperLeft.y && second.upperLeft.y + grow >= first.lowerRight.y;
}

} // namespace

bool profileBoundingBoxingTouches(const KalGeProfile* first, const KalGeProfile& second)
{
    if (first == nullptr || first->isEmpty() || second.isEmpty()) {
        return false;
    }
    // Each side is read from one extent pass per profile: every side asked on its own walks all segments again.
    return boxesTouch(boxOf(*first), boxOf(second));
}

void removeOverlappingSegments(KalGeSegment2dGraph& graph)
{
    const std::vector<GraphSegment> segments = graphSegments(graph);
    std::vector<bool> flagged(segments.size(), false);
    for (std::size_t index = 0; index < segments.size(); ++index) {
        if (segments[index].segment == nullptr || segments[index].segment->isMarked() || flagged[index]) {
            continue;
        }
        for (std::size_t other = 0; other < segments.size(); ++other) {
            const KalGeSegment2d* marked = segments[other].segment;
            if (marked == nullptr || !marked->isMarked() || flagged[other]) {
                continue;
            }
            if (samePoint(segments[index].midpoint, segments[other].midpoint) &&
                samePoint(segments[index].segment->startPoint(), marked->startPoint())) {
                flagged[index] = true;
                break;
            }
        }
    }
    for (std::size_t index = segments.size(); index-- > 0;) {
        if (flagged[index]) {
            static_cast<void>(graph.removeSegmentFromGraph(static_cast<int>(index), true, true));
        }
    }
}

void markOppositeDirSegsInvisible(KalGeSegment2dGraph& graph)
{
    const std::vector<GraphSegment> segments = graphSegments(graph);
    for (const GraphSegment& candidate : segments) {
        if (candidate.segment == nullptr || candidate.segment->isMarked()) {
            continue;
        }
        for (const GraphSegment& marked : segments) {
            if (marked.segment != nullptr && marked.segment->isMarked() &&
                samePoint(candidate.midpoint, marked.midpoint) &&
                !samePoint(candidate.segment->startPoint(), marked.segment->startPoint())) {
                candidate.segment->setVisible(false);
                break;
            }
        }
    }
}

void setUnmarkedSegsInvisibleIn(KalGeSegment2dGraph& graph, const KalGeProfile& partner)
{
    // The partner is converted once for the middles of all the unmarked segments.
    std::vector<KalGeSegment2d*> unmarked;
    std::vector<ZyGePoint2d> middles;
    for (int index = graph.count() - 1; index >= 0; --index) {
        KalGeSegment2d* segment = graph.segmentAt(index);
        if (segment != nullptr && !segment->isMarked()) {
            unmarked.push_back(segment);
            middles.push_back(Kal::midpoint(*segment));
        }
    }
    const std::vector<int> codes = partner.pointsInProfile(middles);
    for (std::size_t at = 0; at < unmarked.size(); ++at) {
        if (codes[at] == KalGeProfile::kInside) {
            hide(*unmarked[at]);
        }
    }
}

void removeUntoleratedSegments(KalGeRing& ring, double tolerance)
{
    bool deleted = false;
    for (int index = ring.count() - 1; index >= 0; --index) {
        if (segmentSize(*ring.segmentAt(index)) <= tolerance) {
            ring.deleteSegmentAt(index);
            deleted = true;
        }
    }
    if (!deleted || ring.isEmpty()) {
        return;
    }
    for (int index = 0; index < ring.count(); ++index) {
        const KalGeSegment2d* segment = ring.segmentAt(index);
        const int next = index + 1 < ring.count() ? index + 1 : 0;
        const ZyGePoint2d end = segment->endPoint();
        const ZyGePoint2d start = ring.segmentAt(next)->startPoint();
        if (samePoint(end, start)) {
            continue;
        }
        // The bridge keeps the marker, visibility and position of the segment before the gap.
        std::unique_ptr<KalGeSegment2d> bridge = segment->cloneSegment();
        bridge->setCurve(std::make_unique<ZyGeLineSeg2d>(end, start));
        ring.insertSegmentAt(index + 1, std::move(bridge));
        ++index;
    }
}

namespace {

// Whether a merge tests the boxes itself, or its caller has found that they touch.
enum class Boxes { kTest, kTouch };

// What both merges share: nothing without an outline, a copy of the outline when the partner's box does not
// touch it; otherwise a graph of the outline's segments and the partner's (reversed or not) under the merge
// tolerance, which `findRings(graph, rings)` turns into the rings of the result.
template <class FindRings>
std::unique_ptr<KalGeProfile> mergeThroughGraph(const KalGeProfile* outline, const KalGeProfile& partner,
                                                bool partnerReversed, const KalGeTol& tolerance, Boxes boxes,
                                                FindRings&& findRings)
{
    if (outline == nullptr) {
        return nullptr;
    }
    if (boxes == Boxes::kTest && !profileBoundingBoxingTouches(outline, partner)) {
        return outline->cloneProfile();
    }
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    std::vector<std::unique_ptr<KalGeRing>> rings;
    {
        const KalGeTolOverride scope(tolerance);
        KalGeSegment2dGraph graph;
        addOutlineSegments(graph, *outline);
        addPartnerSegments(graph, partner, partnerReversed);
        findRings(graph, rings);
    }
    return collectRings(*outline, rings, pointTolerance);
}

// The rings of the difference's faces that belong to it: a ring of the outline's edges alone goes where the
// partner holds all of it, one of the partner's edges alone where it reaches out of the outline, and a mixed one
// where it lies partly outside the outline. The marks are cleared.
void dropRingsOutsideDifference(std::vector<std::unique_ptr<KalGeRing>>& rings, const KalGeProfile& outline,
                                const KalGeProfile& partner)
{
    for (std::size_t index = rings.size(); index-- > 0;) {
        KalGeRing& ring = *rings[index];
        int marked = 0;
        for (int segment = 0; segment < ring.count(); ++segment) {
            if (ring.segmentAt(segment)->isMarked()) {
                ++marked;
                ring.segmentAt(segment)->setMarked(false);
            }
        }
        bool drop = false;
        if (marked == 0) {
            drop = !partner.ringHasPartOutside(ring);
        } else if (marked == ring.count()) {
            drop = outline.ringHasPartOutside(ring);
        } else {
            drop = outline.ringInProfile(ring) == KalGeProfile::kPartlyOutside;
        }
        if (drop) {
            rings.erase(rings.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

std::unique_ptr<KalGeProfile> subtracted(const KalGeProfile* outline, const KalGeProfile& partner,
                                         const KalGeTol& tolerance, Boxes boxes)
{
    return mergeThroughGraph(outline, partner, true, tolerance, boxes,
                             [&](KalGeSegment2dGraph& graph, std::vector<std::unique_ptr<KalGeRing>>& rings) {
                                 removeOverlappingSegments(graph);
                                 graph.deleteUnmarkedSegsIn(partner);
                                 static_cast<void>(
                                     graph.findRings(KalGeSegment2dGraph::kFacesOnLeft, rings, ringClassOf(*outline)));
                                 KalGeRing::deleteZeroAreaRings(rings);
                                 dropRingsOutsideDifference(rings, *outline, partner);
                             });
}

std::unique_ptr<KalGeProfile> intersected(const KalGeProfile* outline, const KalGeProfile& partner,
                                          const KalGeTol& tolerance, Boxes boxes)
{
    return mergeThroughGraph(
        outline, partner, false, tolerance, boxes,
        [&](KalGeSegment2dGraph& graph, std::vector<std::unique_ptr<KalGeRing>>& rings) {
            markOppositeDirSegsInvisible(graph);
            setUnmarkedSegsInvisibleIn(graph, partner);
            for (int index = graph.count() - 1; index >= 0; --index) {
                if (graph.segmentAt(index) != nullptr && graph.segmentAt(index)->isMarked()) {
                    static_cast<void>(graph.removeSegmentFromGraph(index, true, true));
                }
            }
            static_cast<void>(graph.findRings(KalGeSegment2dGraph::kRegionBoundary, rings, ringClassOf(*outline)));
            KalGeRing::deleteZeroAreaRings(rings);
        });
}

} // namespace

std::unique_ptr<KalGeProfile> subtractiveMerge(const KalGeProfile* outline, const KalGeProfile& partner,
                                               const KalGeTol& tolerance)
{
    return subtracted(outline, partner, tolerance, Boxes::kTest);
}

std::unique_ptr<KalGeProfile> intersectionMerge(const KalGeProfile* outline, const KalGeProfile& partner,
                                                const KalGeTol& tolerance)
{
    return intersected(outline, partner, tolerance, Boxes::kTest);
}

namespace {

// The outline less a stronger neighbour: the Boolean's difference, as the plan's cut by that neighbour takes it,
// since the segment graph can lose faces of a difference whose edges run nearly along one another, straight or
// curved; the graph's where the Boolean fails. Null where the neighbour covers the outline.
std::unique_ptr<KalGeProfile> neighbourDifference(const KalGeProfile& outline, const KalGeProfile& partner,
                                                  const KalGeTol& tolerance)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    std::unique_ptr<KalGeProfile> rest = outline.subtractProfile(partner, tolerance.equalPoint(), &status);
    if (status == Hosk::eOk) {
        return rest;
    }
    return subtracted(&outline, partner, tolerance, Boxes::kTouch);
}

} // namespace

std::unique_ptr<KalGeProfile> mergeProfiles(std::unique_ptr<KalGeProfile> outline, int priority,
                                            const KalPlanProfileList& partners, MergeType type,
                                            const KalGeTol& tolerance, bool& noMergeApplied)
{
    if (outline == nullptr || partners.isEmpty()) {
        return outline;
    }
    bool mergeDue = false;
    const auto pass = [&](const KalGeProfile& whole, int first, std::unique_ptr<KalGeProfile>& rest, int& refused) {
        const KalGeProfile* current = &whole;
        bool keepWhenEmptied = false;
        OutlineBox outlineBox;
        bool outlineBoxKnown = false;
        for (int step = firstPartnerStep(first); step < partners.count(); ++step) {
            const int index = partnerAtStep(step, first);
            if (index < 0) {
                continue;
            }
            const KalGeProfile* partner = partners.profiles[static_cast<std::size_t>(index)].get();
            const MergeOperation operation =
                operationFor(type, priority, partners.values[static_cast<std::size_t>(index)]);
            if (partner == nullptr || operation == MergeOperation::kNone) {
                continue;
            }
            mergeDue = true;
            noMergeApplied = false;
            // A partner whose box misses the outline leaves it as it is: the merge would only copy it. The
            // outline's box is found again only after a merge has changed it.
            if (current->isEmpty() || partner->isEmpty()) {
                continue;
            }
            if (!outlineBoxKnown) {
                outlineBox = boxOf(*current);
                outlineBoxKnown = true;
            }
            if (!boxesTouch(outlineBox, boxOf(*partner))) {
                continue;
            }
            std::unique_ptr<KalGeProfile> merged;
            if (operation == MergeOperation::kIntersection) {
                merged = intersected(current, *partner, tolerance, Boxes::kTouch);
            } else if (type == kMergeNeighbours) {
                merged = neighbourDifference(*current, *partner, tolerance);
            } else {
                merged = subtracted(current, *partner, tolerance, Boxes::kTouch);
            }
            if (merged != nullptr) {
                rest = std::move(merged);
                current = rest.get();
                outlineBoxKnown = false;
                continue;
            }
            // A crossing ring is not trusted to have been emptied, now or by any later merge. Nor is an outline
            // that a neighbour's crossing ring would empty: as the plan's cut by it, the merge leaves the outline
            // as it is, and takes that neighbour first where it would empty only what the others left.
            keepWhenEmptied = keepWhenEmptied || firstRingCrossesItself(*current);
            const bool crossingNeighbour = type == kMergeNeighbours && operation == MergeOperation::kSubtractive &&
                                           firstRingCrossesItself(*partner);
            if (!keepWhenEmptied && !crossingNeighbour) {
                return PartnersCut::emptied;
            }
            if (crossingNeighbour && current != &whole && first < 0) {
                refused = index;
                return PartnersCut::refusedAfterOthers;
            }
        }
        return current == &whole ? PartnersCut::untouched : PartnersCut::cut;
    };
    outline = cutWithCrossingPartnerFirst(std::move(outline), pass);
    if (outline == nullptr) {
        return nullptr;
    }
    if (!mergeDue) {
        return outline;
    }
    for (const auto& ring : outline->rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            auto* segment = KalGeCompSegment::cast(ring->segmentAt(index));
            if (segment == nullptr || segment->gsMarker() < kFirstPartnerMarker ||
                segment->gsMarker() > kLastPartnerMarker) {
                continue;
            }
            const int position = segment->gsMarker() - kFirstPartnerMarker;
            segment->setGsMarker(kMergedEdgeMarker);
            const bool equalPartner =
                position < partners.count() && partners.values[static_cast<std::size_t>(position)] == priority;
            if (type < kMergedWallsNormal || equalPartner) {
                hide(*segment);
            }
        }
    }
    return outline;
}

std::unique_ptr<KalGeProfile> applyMergeData(std::unique_ptr<KalGeProfile> outline, int priority,
                                             const KalPlanProfileList& merging, const KalPlanProfileList& merged,
                                             const KalGeTol& tolerance, bool mergeComponents, bool& noMergeApplied)
{
    outline = mergeProfiles(std::move(outline), priority, merging,
                            mergeComponents ? kMergeMergingWalls : kMergingWallsNormal, tolerance, noMergeApplied);
    return mergeProfiles(std::move(outline), priority, merged, mergeComponents ? kMergeMergedWalls : kMergedWallsNormal,
                         tolerance, noMergeApplied);
}

} // namespace KalWallPlanProfiles
