// Cutting a component outline by other outlines, and closing a component's outline from its faces and ends.
#include "KalWallPlan/KalWallPlanProfiles.h"

#include "KalUtilities/KalOutermostScope.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGeKernelBridge.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "KalGeBoolean.h"

#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>
#include <cmath>

namespace KalWallPlanProfiles {

namespace {

// Whether the subtraction left nothing; a failed Boolean is not taken for an emptied outline.
std::unique_ptr<KalGeProfile> subtract(const KalGeProfile& outline, const KalGeProfile& cutter,
                                       const KalGeTol& tolerance, bool& emptied)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    std::unique_ptr<KalGeProfile> result = outline.subtractProfile(cutter, tolerance.equalPoint(), &status);
    // Null alone is ambiguous: with eOk it means the cutter covered everything, with another
    // status the operation failed and the caller keeps its outline.
    emptied = result == nullptr && status == Hosk::eOk;
    return result;
}

// What the subtractions need to know of the outline as it stands, found once while no subtraction changes it.
class OutlineAsItStands {
public:
    // A negative tolerance stands for the global point tolerance, read once here and not again for
    // later partners.
    explicit OutlineAsItStands(double tolerance)
        : m_tolerance(tolerance >= 0.0 ? tolerance : ZyGeContext::gTol.equalPoint())
    {
    }

    // Call this after each replacement of the outline: the kept rings, extent and verdict describe
    // the old one, and subtract would otherwise cut from them. The partner's rings are made anew
    // at each judging anyway.
    void changed() { m_converted = false; }

    // Whether subtracting the partner would give back the outline as it is: the partner keeps clear of it, and
    // the outline is one lone counter-clockwise ring that the subtraction would rebuild bit for bit.
    bool survivesWhole(const KalGeProfile& outline, const KalGeProfile& partner)
    {
        // The outline is converted at the first partner after a change and shared by those that
        // follow. Resetting the judged tolerance forces a new verdict for the new rings.
        if (!m_converted) {
            m_converted = true;
            m_convertible = KalGeKernelBridge::toKernelRings(outline, m_rings) == Hosk::eOk;
            m_extent = KalGeKernel::operandExtentOf(m_rings);
            m_judgedAt = -1.0;
        }
        // The partner is remembered even where the answer is false, because that is when subtract
        // follows and can use the rings made here.
        m_partner = &partner;
        m_partnerConverted = m_convertible && KalGeKernelBridge::toKernelRings(partner, m_partnerRings) == Hosk::eOk;
        if (!m_partnerConverted) {
            return false;
        }
        const KalGeKernel::OperandExtent partnerExtent = KalGeKernel::operandExtentOf(m_partnerRings);
        // The tolerance in force depends on the extents of both operands, so it can differ from
        // one partner to the next.
        const double used = KalGeKernel::effectiveTolerance(m_extent, partnerExtent, m_tolerance);
        if (!KalGeKernel::keepClear(m_extent, partnerExtent, used)) {
            return false;
        }
        // The verdict rests on the outline and the tolerance alone, so it is worked out again just
        // when the tolerance differs from the one last judged.
        if (used != m_judgedAt) {
            m_judgedAt = used;
            m_whole = KalGeKernel::subtractionKeepsRingWhole(m_rings, used) &&
                      KalGeKernelBridge::isAsRebuilt(outline, m_rings, isLikeNewRing);
        }
        return m_whole;
    }

    // The subtraction of the partner, from the rings made to judge it where it was the last one judged.
    std::unique_ptr<KalGeProfile> subtract(const KalGeProfile& outline, const KalGeProfile& partner,
                                           const KalGeTol& tolerance, bool& emptied) const
    {
        // The kept partner rings belong to the last partner judged, told by its address. For
        // another partner, or when either conversion failed, the plain subtraction converts both
        // operands itself.
        if (!m_convertible || !m_partnerConverted || m_partner != &partner) {
            return KalWallPlanProfiles::subtract(outline, partner, tolerance, emptied);
        }
        Hosk::ErrorStatus status = Hosk::eOk;
        std::unique_ptr<KalGeProfile> result = KalGeKernelBridge::subtractProfile(
            outline, m_rings, partner, m_partnerRings, tolerance.equalPoint(), &status);
        emptied = result == nullptr && status == Hosk::eOk;
        return result;
    }

private:
    // A component ring as the Boolean makes it: of the outline ring's class, with no section or component yet.
    static bool isLikeNewRing(const KalGeRing& ring)
    {
        if (const auto* componentRing = KalGeCompRing::cast(&ring)) {
            return componentRing->isA() == KalGeCompRing::desc() && componentRing->section() == nullptr &&
                   componentRing->componentIndex() == KalGeCompRing::kNoComponent;
        }
        return ring.isA() == KalGeRing::desc();
    }

    double m_tolerance;
    bool m_converted = false;
    bool m_convertible = false;
    bool m_partnerConverted = false;
    const KalGeProfile* m_partner = nullptr;
    bool m_whole = false;
    double m_judgedAt = -1.0;
    KalGeKernel::Profile m_rings;
    KalGeKernel::OperandExtent m_extent;
    KalGeKernel::Profile m_partnerRings;
};

// Both ends of the range belong to it.
bool isPartnerMarker(std::int32_t marker)
{
    return marker >= kFirstPartnerMarker && marker <= kLastPartnerMarker;
}

// The partner edges of component c, once another object's outline has cut it.
void attributePartnerEdges(KalGeProfile& outline, int component)
{
    // Adding an offset keeps the partners apart: for component 2, partner markers m and m + 1
    // become 2 * kComponentMarkerStep + kAttributedPartnerOffset + m and one more than that.
    remapPartnerMarkers(outline, kComponentMarkerStep * component + kAttributedPartnerOffset, true);
}

// Adds clones of the chain's pieces at the end of the ring. Backward takes them last to first and
// turns each round, so pieces AB, BC go in as CB, BA and still join end to start. Pieces no longer
// than the point tolerance are left out.
void appendCopies(KalGeRing& ring, const KalGeCompCurve2d& chain, bool backward)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (int step = 0; step < chain.count(); ++step) {
        const int index = backward ? chain.count() - 1 - step : step;
        std::unique_ptr<KalGeSegment2d> copy = chain.segmentAt(index)->cloneSegment();
        if (backward) {
            copy->reverse();
        }
        if (copy->length() > tolerance) {
            // The pieces meet end to start by construction; the ring takes them as they come.
            ring.insertSegmentAt(ring.count(), std::move(copy));
        }
    }
}

// Whether the outline's first ring crosses itself other than where it runs out along a line and back: such a fold,
// as a layer closed out to a joint's point that lies on the line of its end, bounds nothing, and the rest of the
// ring is as simple as any.
bool crossesItself(const KalGeProfile& outline)
{
    // The plain test comes first, so the copy and its cleanup are paid for just by rings that do
    // cross.
    if (outline.count() == 0 || !outline.ringAt(0)->isSelfIntersecting()) {
        return false;
    }
    KalGeProfile unfolded(outline);
    unfolded.cleanupVertices();
    // An outline of which the unfolding leaves no ring still counts as crossing.
    return unfolded.count() == 0 || unfolded.ringAt(0)->isSelfIntersecting();
}

// The outline less every partner of a strictly higher priority whose area is not negligible, into rest, the
// partner first (if any) before the others (see PartnersCut).
PartnersCut cutByPartners(const KalGeProfile& outline, int priority, const KalPlanProfileList& partners, int first,
                          const KalGeTol& tolerance, std::unique_ptr<KalGeProfile>& rest, int& refused)
{
    // The larger of the two tolerances serves as a bare number to compare areas with.
    const double negligibleArea = std::max(tolerance.equalPoint(), tolerance.equalVector());
    OutlineAsItStands asItStands(tolerance.equalPoint());
    // Points at the caller's outline until a first cut succeeds and at rest from then on;
    // comparing it with the address of outline therefore tells whether anything was cut.
    const KalGeProfile* current = &outline;
    for (int step = firstPartnerStep(first); step < partners.count(); ++step) {
        const int index = partnerAtStep(step, first);
        if (index < 0) {
            continue;
        }
        const KalGeProfile* partner = partners.profiles[static_cast<std::size_t>(index)].get();
        // A smaller value is the stronger priority: at priority 5 a partner of 3 cuts the outline,
        // while partners of 5 or 7 are passed over.
        if (partners.values[static_cast<std::size_t>(index)] >= priority || partner == nullptr) {
            continue;
        }
        // Most neighbours lie clear of the outline; the subtraction would only make it anew. Either way the
        // neighbour is passed over, so its area need not be known first.
        if (asItStands.survivesWhole(*current, *partner) || std::fabs(partner->area(0.0)) <= negligibleArea) {
            continue;
        }
        bool emptied = false;
        std::unique_ptr<KalGeProfile> next = asItStands.subtract(*current, *partner, tolerance, emptied);
        if (next != nullptr) {
            // Moving into rest frees the profile that current may point at, so current must be set
            // again at once, and the cached rings dropped with it.
            rest = std::move(next);
            current = rest.get();
            asItStands.changed();
        } else if (emptied && !crossesItself(*partner)) {
            // A partner with a simple outline is believed when it leaves nothing, and the
            // remaining partners need not be tried.
            return PartnersCut::emptied;
        } else if (emptied && current != &outline && first < 0) {
            // A self-crossing partner emptied what earlier partners had left. Its index is
            // reported so that a pass can take it first. When nothing was cut before it, or it
            // already had its turn at the front, it is passed over and the outline stands, as
            // after a failed Boolean.
            refused = index;
            return PartnersCut::refusedAfterOthers;
        }
    }
    return current == &outline ? PartnersCut::untouched : PartnersCut::cut;
}

} // namespace

// With offset the value is added to each partner marker, which keeps partners distinguishable;
// without it the value replaces them all. Markers outside the partner range stay as they are.
void remapPartnerMarkers(KalGeProfile& outline, std::int32_t value, bool offset)
{
    for (const auto& ring : outline.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            // Segments that are not compound ones give null here and have no marker to change.
            auto* segment = KalGeCompSegment::cast(ring->segmentAt(index));
            if (segment != nullptr && isPartnerMarker(segment->gsMarker())) {
                segment->setGsMarker(offset ? segment->gsMarker() + value : value);
            }
        }
    }
}

// Gives the outline back untouched when there is nothing to cut it by; a null outline stays null.
std::unique_ptr<KalGeProfile> subtractHigherPriorityProfiles(std::unique_ptr<KalGeProfile> outline, int priority,
                                                             const KalPlanProfileList& partners,
                                                             const KalGeTol& tolerance)
{
    if (outline == nullptr || partners.isEmpty()) {
        return outline;
    }
    // Each pass cuts the whole outline it is handed, not the remainder of an earlier pass, so a
    // changed order of partners starts afresh.
    return cutWithCrossingPartnerFirst(std::move(outline), [&](const KalGeProfile& whole, int first,
                                                               std::unique_ptr<KalGeProfile>& rest, int& refused) {
        return cutByPartners(whole, priority, partners, first, tolerance, rest, refused);
    });
}

// Cuts by stronger partners one after another, like subtractHigherPriorityProfiles, but ignores
// cuts too small to be a real overlap and does not reorder partners whose rings cross themselves.
std::unique_ptr<KalGeProfile> subtractOverlappingProfiles(std::unique_ptr<KalGeProfile> outline, int priority,
                                                          const KalPlanProfileList& partners, const KalGeTol& tolerance)
{
    // What a subtraction may take from an outline that a partner only touches: the rounding of the Boolean.
    constexpr double kLeastOverlap = 1e-3;
    for (int index = 0; index < partners.count() && outline != nullptr; ++index) {
        const KalGeProfile* partner = partners.profiles[static_cast<std::size_t>(index)].get();
        if (partners.values[static_cast<std::size_t>(index)] >= priority || partner == nullptr || partner->isEmpty() ||
            outline->isEmpty()) {
            continue;
        }
        // Boxes further apart than twice the tolerance on either axis need no Boolean. With a
        // tolerance of 0.01, an outline ending at x = 10 skips a partner starting at 10.03 but
        // tries one starting at 10.01.
        const double slack = 2.0 * tolerance.equalPoint();
        if (partner->left() > outline->right() + slack || partner->right() < outline->left() - slack ||
            partner->bottom() > outline->top() + slack || partner->top() < outline->bottom() - slack) {
            continue;
        }
        bool emptied = false;
        std::unique_ptr<KalGeProfile> rest = subtract(*outline, *partner, tolerance, emptied);
        // Areas are compared by size, so the direction of the rings does not matter.
        const double before = std::fabs(outline->area(0.0));
        if (rest != nullptr) {
            // A cut from 12.0 to 11.9995 is dropped and the outline kept exactly as it was, while
            // one to 11.9 replaces it. The next partner works on whichever stands.
            if (before - std::fabs(rest->area(0.0)) > kLeastOverlap) {
                outline = std::move(rest);
            }
        } else if (emptied && before > kLeastOverlap) {
            // Null tells the caller that a stronger partner covers the outline. An outline of no
            // more than the least overlap is kept instead, since its loss could be rounding.
            return nullptr;
        }
    }
    return outline;
}

// The counterpart for an open curve: it is trimmed from one end instead of being cut by area. The
// caller's curve is left alone, and the tolerance argument has no effect.
std::unique_ptr<KalGeCompCurve2d> subtractHigherPriorityProfiles(const KalGeCompCurve2d* polyline, int priority,
                                                                 const KalPlanProfileList& partners, bool atStart,
                                                                 const KalGeTol&)
{
    if (polyline == nullptr) {
        return nullptr;
    }
    std::unique_ptr<KalGeCompCurve2d> copy = polyline->cloneCurve();
    for (int index = 0; index < partners.count(); ++index) {
        const KalGeProfile* partner = partners.profiles[static_cast<std::size_t>(index)].get();
        if (partners.values[static_cast<std::size_t>(index)] >= priority || partner == nullptr || partner->isEmpty()) {
            continue;
        }
        ZyGePoint2dArray crossings;
        // Just the first ring of the partner is tried against the curve, as already trimmed by the
        // partners before it.
        if (!copy->intersectWith(*partner->ringAt(0), crossings)) {
            continue;
        }
        // The crossing farthest from the end that the neighbour meets.
        double farthest = -1.0;
        ZyGePoint2d cut;
        for (int point = 0; point < crossings.length(); ++point) {
            double along = 0.0;
            // With crossings 2 and 5 from the start of a curve 20 long, atStart picks the one at 5
            // and the last 15 remain. Taking the nearer one would leave a stretch that still
            // crosses the partner.
            if (copy->lengthToPoint(crossings[point], along, atStart) && along > farthest) {
                farthest = along;
                cut = crossings[point];
            }
        }
        // No crossing could be placed on the curve, so there is no point to trim at.
        if (farthest < 0.0) {
            continue;
        }
        std::unique_ptr<KalGeCompCurve2d> part = atStart ? copy->getAfter(cut) : copy->getBefore(cut);
        // A curve trimmed away entirely goes on as an empty one, so the loop and the caller still
        // have an object where null means that no polyline was given.
        if (part == nullptr) {
            part = copy->newEmpty();
        }
        copy = std::move(part);
    }
    return copy;
}

// Priorities play no part here: every cutter in the list applies, whatever its value.
std::unique_ptr<KalGeProfile> applySubtractiveProfiles(int component, std::unique_ptr<KalGeProfile> outline,
                                                       const KalPlanProfileList& subtracted, const KalGeTol& tolerance)
{
    if (outline == nullptr || subtracted.isEmpty()) {
        return outline;
    }
    for (const auto& cutter : subtracted.profiles) {
        if (cutter == nullptr || outline->isEmpty()) {
            continue;
        }
        bool emptied = false;
        std::unique_ptr<KalGeProfile> rest = subtract(*outline, *cutter, tolerance, emptied);
        if (rest != nullptr) {
            outline = std::move(rest);
        } else if (emptied) {
            // An outline cut away entirely becomes a profile without rings, not null, so the
            // marker step below can still run on it. A failed Boolean leaves the outline as it
            // was.
            outline->removeAllRings();
        }
    }
    attributePartnerEdges(*outline, component);
    return outline;
}

// Applies the modifiers of one component in list order, which matters: an addition after a
// subtraction can fill the removed area again. The list is changed, as an addition may be moved
// out of it.
std::unique_ptr<KalGeProfile> applyBodyModifiersToProfile(int component, std::unique_ptr<KalGeProfile> outline,
                                                          KalPlanProfileList& modifiers,
                                                          const std::vector<int>& components, const KalGeTol& tolerance)
{
    if (modifiers.isEmpty()) {
        return outline;
    }
    for (int index = 0; index < modifiers.count(); ++index) {
        std::unique_ptr<KalGeProfile>& modifier = modifiers.profiles[static_cast<std::size_t>(index)];
        // The components run parallel to the modifiers; a modifier beyond the end of that list
        // belongs to no component and is skipped, as is one already moved out.
        if (modifier == nullptr || static_cast<std::size_t>(index) >= components.size() ||
            components[static_cast<std::size_t>(index)] != component) {
            continue;
        }
        if (modifiers.values[static_cast<std::size_t>(index)] == kSubtractedModifier) {
            if (outline != nullptr) {
                bool emptied = false;
                std::unique_ptr<KalGeProfile> rest = subtract(*outline, *modifier, tolerance, emptied);
                // An emptied outline becomes null here, from which a later addition can start
                // anew; a failure keeps the outline.
                if (rest != nullptr || emptied) {
                    outline = std::move(rest);
                }
            }
        } else if (outline == nullptr) {
            // With no outline to unite with, the modifier itself becomes the outline and leaves a
            // null entry behind in the list.
            outline = std::move(modifier);
        } else if (std::unique_ptr<KalGeProfile> united = outline->unionWith(*modifier, tolerance.equalPoint())) {
            outline = std::move(united);
        }
    }
    if (outline != nullptr) {
        // All the modifiers' edges get one marker for the component: component 2 gives 3 *
        // kComponentMarkerStep, which ringOfComponent divides back to 3 and lowers to 2.
        remapPartnerMarkers(*outline, kComponentMarkerStep * (component + 1), false);
    }
    return outline;
}

// Collects the parts of the outline that lie within each gable. The outline itself is not changed,
// and the global point tolerance is used rather than the one passed.
std::unique_ptr<KalGeProfile> getRoofFloorGableStepLineProfiles(int component, const KalGeProfile* outline,
                                                                const KalPlanProfileList& gables, const KalGeTol&)
{
    if (outline == nullptr || gables.isEmpty()) {
        return nullptr;
    }
    // Once there are gables the result is not null; it simply has no rings when none of them meets
    // the outline.
    std::unique_ptr<KalGeProfile> steps = outline->newEmpty();
    for (const auto& gable : gables.profiles) {
        if (gable == nullptr) {
            continue;
        }
        // Gables are taken one by one and their rings collected without a union, so overlapping
        // gables give overlapping rings.
        if (std::unique_ptr<KalGeProfile> common = outline->intersectWith(*gable, ZyGeContext::gTol.equalPoint())) {
            steps->transferRingsFrom(*common);
        }
    }
    attributePartnerEdges(*steps, component);
    return steps;
}

bool includeOpeningCut(double bottom, double top, bool alwaysCutBelowOpenings, bool alwaysCutBelowOpeningsAbove,
                       double elevation, double cutPlaneElevation)
{
    const double loose = KalTol::sLoose;
    // An opening that spans the elevation is cut whatever the flags say. The bottom is taken
    // loosely and the top strictly: one from 900 to 2100 counts at 900 and at 1000, but not here
    // at 2100.
    if (bottom < elevation + loose && top > elevation) {
        return true;
    }
    // Below the cut plane the flags decide. With the plane at 1200 and an elevation of 300, an
    // opening from 900 to 2100 needs alwaysCutBelowOpenings, and one from 1500 to 2000 needs
    // alwaysCutBelowOpeningsAbove.
    if (elevation < cutPlaneElevation - loose) {
        return (alwaysCutBelowOpeningsAbove && bottom > cutPlaneElevation + loose) ||
               (alwaysCutBelowOpenings && bottom < cutPlaneElevation + loose && top > cutPlaneElevation - loose);
    }
    // Above the cut plane an opening counts just where it spans the elevation, which was tested
    // first.
    if (elevation > cutPlaneElevation + loose) {
        return false;
    }
    // Level with the cut plane, within the loose tolerance, an opening wholly above it can still
    // be asked for.
    return alwaysCutBelowOpeningsAbove && bottom > cutPlaneElevation + loose;
}

// Builds plain rings whatever the class of the source rings, but makes each segment a compound
// one, as that is the kind that carries a marker.
std::unique_ptr<KalGeProfile> markedCopy(const KalGeProfile& outline, std::int32_t marker)
{
    auto copy = std::make_unique<KalGeProfile>();
    for (const auto& ring : outline.rings()) {
        auto marked = std::make_unique<KalGeRing>();
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            auto copied = std::make_unique<KalGeCompSegment>();
            static_cast<void>(copied->copyFrom(segment));
            // Set after the copy, so that the given marker stands whatever the source segment
            // brought with it.
            copied->setGsMarker(marker);
            // addSegment takes the owning pointer by reference to the base type, to which a
            // pointer to the derived type would not bind.
            std::unique_ptr<KalGeSegment2d> compound = std::move(copied);
            static_cast<void>(marked->addSegment(compound, true));
        }
        static_cast<void>(copy->addRing(marked));
    }
    return copy;
}

// The straight distance between the two ends, not the length along the curve: legs of 3 and 4 at a
// right angle give 5, and a closed curve gives 0.
double calcModifierLength(const KalGeCompCurve2d& polyline)
{
    if (polyline.isEmpty()) {
        return 0.0;
    }
    return polyline.firstSegment()->startPoint().distanceTo(polyline.lastSegment()->endPoint());
}

struct CrossingTestScope::Memo {
    struct Entry {
        // The key holds the complete input of the test rather than a hash, so equal keys mean the
        // same ring under the same tolerances.
        std::vector<double> key;
        bool crosses = false;
    };
    std::vector<Entry> tested;
};

namespace {

// The memo of the outermost living scope; none outside every scope.
thread_local CrossingTestScope::Memo* activeCrossingTests = nullptr;

// The tolerances and the ends of every segment, for a ring of straight segments only; empty otherwise.
std::vector<double> crossingKey(const KalGeRing& ring)
{
    std::vector<double> key;
    // Two tolerances and four coordinates a segment: 18 numbers for a ring of four.
    key.reserve(2 + 4 * static_cast<std::size_t>(ring.count()));
    // The tolerances belong to the key because the global ones may be changed within a scope, and
    // the answer with them.
    key.push_back(ZyGeContext::gTol.equalPoint());
    key.push_back(ZyGeContext::gTol.equalVector());
    for (int index = 0; index < ring.count(); ++index) {
        const KalGeSegment2d* segment = ring.segmentAt(index);
        if (segment == nullptr || segment->curvePtr() == nullptr || segment->curvePtr()->type() != ZyGe::kLineSeg2d) {
            // An empty key cannot be mistaken for that of a ring without segments, which still
            // holds the two tolerances.
            return {};
        }
        const ZyGePoint2d start = segment->startPoint();
        const ZyGePoint2d end = segment->endPoint();
        key.insert(key.end(), {start.x, start.y, end.x, end.y});
    }
    return key;
}

bool crossesItself(const KalGeRing& ring)
{
    if (activeCrossingTests == nullptr) {
        return ring.isSelfIntersecting();
    }
    std::vector<double> key = crossingKey(ring);
    if (key.empty()) {
        return ring.isSelfIntersecting();
    }
    for (const CrossingTestScope::Memo::Entry& entry : activeCrossingTests->tested) {
        // The numbers are compared exactly; a ring that differs in the last bit, or starts at
        // another segment, is tested anew.
        if (entry.key == key) {
            return entry.crosses;
        }
    }
    const bool crosses = ring.isSelfIntersecting();
    activeCrossingTests->tested.push_back({std::move(key), crosses});
    return crosses;
}

} // namespace

CrossingTestScope::CrossingTestScope()
{
    openOutermostScope(m_memo, activeCrossingTests);
}

CrossingTestScope::~CrossingTestScope()
{
    // Must run on the thread that opened the scope, since activeCrossingTests is held per thread.
    closeOutermostScope(m_memo, activeCrossingTests);
}

// Joins two caps and two faces into a counter-clockwise ring. Both faces must run from start to
// end and both caps from face A to face B. For A (0,0) to (10,0) and B (0,2) to (10,2), the ring
// goes (0,2), (0,0), (10,0), (10,2) and back.
std::unique_ptr<KalGeRing> combineIntoRing(const KalGeCompCurve2d* startEndcap, const KalGeCompCurve2d* endEndcap,
                                           const KalGeCompCurve2d* faceA, const KalGeCompCurve2d* faceB, bool transform,
                                           const ZyGeMatrix3d& matrix, KalGeProfile* selfIntersectionProfile,
                                           std::optional<bool>* knownCrossing)
{
    if (startEndcap == nullptr || endEndcap == nullptr || faceA == nullptr || faceB == nullptr) {
        return nullptr;
    }
    auto ring = std::make_unique<KalGeRing>();
    appendCopies(*ring, *startEndcap, true);
    // A collapsed face is left out, and the caps on either side of it then follow one another
    // directly.
    if (!faceA->isCollapsed()) {
        appendCopies(*ring, *faceA, false);
    }
    appendCopies(*ring, *endEndcap, false);
    if (!faceB->isCollapsed()) {
        appendCopies(*ring, *faceB, true);
    }
    // The matrix comes before the crossing test and the area: both must judge the ring in its
    // final place, and a mirroring matrix turns its direction round.
    if (transform) {
        ring->transformBy(matrix);
    }
    // The crossing test is costly, so it is made only where its answer is used: to mend a ring that an
    // override loops, or to report the crossing to a caller that asks for it.
    const bool overridden = KalWallModifierUtils::isCompCurveHasWcoSegment(ring.get());
    const bool tested = overridden || selfIntersectionProfile != nullptr;
    const bool crosses = tested && crossesItself(*ring);
    if (crosses) {
        if (overridden) {
            // An override may loop; what cannot be resolved keeps the ring as it was built.
            static_cast<void>(ring->removeSelfIntersectSegments());
        } else {
            // The profile cannot be null here, since without an override the test is made just
            // when the caller passed one. It receives a copy, taken before any reversal below.
            static_cast<void>(selfIntersectionProfile->addRing(ring->cloneRing()));
        }
    }
    // The answer is passed on just for the very ring that was tested. Mending or reversing it
    // makes the answer stale, and knownCrossing then keeps whatever the caller had in it.
    bool unchanged = !(crosses && overridden);
    if (ring->area() < 0.0) {
        ring->reverse();
        unchanged = false;
    }
    if (knownCrossing != nullptr && tested && unchanged) {
        *knownCrossing = crosses;
    }
    return ring;
}

namespace {

// The crossing nearest the point, or false when the curves do not cross.
bool nearestCrossing(const KalGeCompCurve2d& curve, const KalGeCompCurve2d& other, const ZyGePoint2d& near,
                     ZyGePoint2d& crossing)
{
    ZyGePoint2dArray points;
    if (!curve.intersectWith(other, points) || points.isEmpty()) {
        return false;
    }
    // An arc can cross a cap more than once, so the reference point chooses between the crossings.
    crossing = KalWallModifierUtils::getClosestPointTo(points, near);
    return true;
}

// The cap cut back between two of its points, each piece made straight, keeping the marks of the piece of the
// cap it was cut from.
std::unique_ptr<KalGePolyline2d> straightCapBetween(const KalGeCompCurve2d& cap, const ZyGePoint2d& from,
                                                    const ZyGePoint2d& to)
{
    const std::unique_ptr<KalGeCompCurve2d> piece = cap.getBetween(from, to);
    int first = 0;
    int last = 0;
    double param = 0.0;
    if (piece == nullptr || piece->isEmpty() || !cap.getParamAtPoint(piece->startPoint(), first, param) ||
        !cap.getParamAtPoint(piece->endPoint(), last, param)) {
        return nullptr;
    }
    auto straight = std::make_unique<KalGePolyline2d>();
    // The pieces match the cap's segments from first to last: cut from within segment 1 to within
    // segment 3, pieces 0, 1 and 2 take their marks from segments 1, 2 and 3.
    for (int index = first; index <= last; ++index) {
        const KalGeSegment2d* cut = piece->segmentAt(index - first);
        if (cut == nullptr) {
            continue;
        }
        const KalGeSegment2d* source = cap.segmentAt(index);
        auto segment = std::make_unique<KalGeCompSegment>(cut->startPoint(), cut->endPoint());
        segment->setVisible(source->isVisible());
        if (const auto* marked = KalGeCompSegment::cast(source)) {
            segment->setGsMarker(marked->gsMarker());
        }
        // Positions beyond kPositionBottom are not carried over; such a segment keeps the one it
        // was made with.
        if (source->position() <= KalGeSegment2d::kPositionBottom) {
            segment->setPosition(source->position());
        }
        straight->insertSegmentAt(straight->count(), std::move(segment));
    }
    return straight;
}

} // namespace

// Rebuilds the ring from the parts of faces and caps that lie between their mutual crossings. Null
// when any of the four crossings or cut pieces is missing, so the caller must be ready to go
// without a revised ring.
std::unique_ptr<KalGeRing> reviseSelfIntersectRingInArcWall(const ZyGeMatrix3d& matrix,
                                                            const KalGeCompCurve2d& startEndcap,
                                                            const KalGeCompCurve2d& endEndcap,
                                                            const KalGeCompCurve2d& faceA,
                                                            const KalGeCompCurve2d& faceB)
{
    if (faceA.isEmpty() || faceB.isEmpty()) {
        return nullptr;
    }
    ZyGePoint2d startOnB;
    ZyGePoint2d startOnA;
    ZyGePoint2d endOnB;
    ZyGePoint2d endOnA;
    // Each crossing is the one nearest the matching end of the opposite face; face B's start
    // crossing, for instance, is sought from face A's start.
    if (!nearestCrossing(faceB, startEndcap, faceA.startPoint(), startOnB) ||
        !nearestCrossing(faceA, startEndcap, faceB.startPoint(), startOnA) ||
        !nearestCrossing(faceB, endEndcap, faceA.endPoint(), endOnB) ||
        !nearestCrossing(faceA, endEndcap, faceB.endPoint(), endOnA)) {
        return nullptr;
    }
    const std::unique_ptr<KalGeCompCurve2d> cutB = faceB.getBetween(startOnB, endOnB);
    const std::unique_ptr<KalGeCompCurve2d> cutA = faceA.getBetween(startOnA, endOnA);
    // Both caps are cut from face A towards face B, the direction in which combineIntoRing expects
    // them.
    const std::unique_ptr<KalGePolyline2d> start = straightCapBetween(startEndcap, startOnA, startOnB);
    const std::unique_ptr<KalGePolyline2d> end = straightCapBetween(endEndcap, endOnA, endOnB);
    if (cutA == nullptr || cutB == nullptr || start == nullptr || end == nullptr) {
        return nullptr;
    }
    // The pieces stay in the coordinates they came in: transform is false, so the matrix merely
    // fills its parameter.
    return combineIntoRing(start.get(), end.get(), cutA.get(), cutB.get(), false, matrix, nullptr);
}

bool ringOfComponent(const KalGeRing& ring, int component)
{
    for (int index = 0; index < ring.count(); ++index) {
        if (const auto* segment = KalGeCompSegment::cast(ring.segmentAt(index))) {
            // The first compound segment decides for the whole ring. The division drops what lies
            // above a full step, so 3 * kComponentMarkerStep plus less than one step still gives
            // component 2.
            return segment->gsMarker() / kComponentMarkerStep - 1 == component;
        }
    }
    return false;
}

} // namespace KalWallPlanProfiles
