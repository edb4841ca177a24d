// The rules by which a wall's plan view reshapes a component outline with the outlines of other objects:
// higher-priority neighbours are subtracted, merged walls are merged so that their common edges disappear,
// openings, interference and roof and floor lines are cut away, and body modifiers are added or cut. Every
// edge keeps its origin in its graphics-system marker:
//
//   1              an edge taken over from a merged or merging wall
//   100 + n        an edge of the n-th outline of a partner list, not yet attributed
//   200 + n        additive interference made for a neighbouring wall
//   1000 (c + 1)   an edge of component c
//   m + 1000 c + 1300   an edge of component c made by partner edge m (100 to 199)
//
// Priorities are integers and the smaller number wins. The operations that take an outline and return one
// consume it: the returned outline replaces it, and null means that nothing is left. The tolerance is the one
// of the plan work (1e-6 for points and vectors).
#pragma once

#include "Profiles/KalGeTol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class KalGeCompCurve2d;
class KalGePolyline2d;
class KalGeProfile;
class KalGeRing;
class KalGeSegment2dGraph;
class ZyGeMatrix3d;

// Outlines with a parallel list of numbers: their priorities, kinds or component indices.
struct KalPlanProfileList {
    std::vector<std::unique_ptr<KalGeProfile>> profiles;
    std::vector<int> values;

    KalPlanProfileList();
    KalPlanProfileList(KalPlanProfileList&&) noexcept;
    KalPlanProfileList& operator=(KalPlanProfileList&&) noexcept;
    ~KalPlanProfileList();

    int count() const { return static_cast<int>(profiles.size()); }
    bool isEmpty() const { return profiles.empty(); }
    void append(std::unique_ptr<KalGeProfile> profile, int value);
    // Deletes every outline.
    void clear();
};

namespace KalWallPlanProfiles {

// A partner at or above this priority has been pushed to the lowest priority and never merges by type 0.
inline constexpr int kLowestPushedPriority = 2147483627;
// The markers of the table above.
inline constexpr std::int32_t kMergedEdgeMarker = 1;
inline constexpr std::int32_t kFirstPartnerMarker = 100;
inline constexpr std::int32_t kLastPartnerMarker = 199;
inline constexpr std::int32_t kFirstNeighbourInterferenceMarker = 200;
inline constexpr std::int32_t kComponentMarkerStep = 1000;
inline constexpr std::int32_t kAttributedPartnerOffset = 1300;

// How an outline of priority p meets a partner of priority q (see mergeProfiles).
enum MergeType : int {
    kMergeNeighbours = 0,    // merging mode, neighbour outlines
    kMergeMergedWalls = 1,   // merging mode, walls that this wall merges
    kMergeMergingWalls = 2,  // merging mode, walls that merge this wall
    kMergedWallsNormal = 3,  // normal mode, walls that this wall merges
    kMergingWallsNormal = 4, // normal mode, walls that merge this wall
};

// The interference kinds of cut outlines: additive, the second kind, and every other.
enum InterferenceKind : int { kAdditiveInterference = 1, kSecondInterference = 2, kOtherInterference = 3 };
// The kinds of body-modifier outlines.
enum BodyModifierKind : int { kSubtractedModifier = 0, kUnitedModifier = 1, kUnitedBeforeOpeningsModifier = 2 };

// Segment-graph helpers of the merges. Midpoints are those of Kal::midpoint; points compare with the global
// tolerance.
bool profileBoundingBoxingTouches(const KalGeProfile* first, const KalGeProfile& second);
void removeOverlappingSegments(KalGeSegment2dGraph& graph);
void markOppositeDirSegsInvisible(KalGeSegment2dGraph& graph);
void setUnmarkedSegsInvisibleIn(KalGeSegment2dGraph& graph, const KalGeProfile& partner);
// Deletes segments no larger than the tolerance (the length, or for an arc the smaller of radius and length)
// and closes the gaps that this leaves with straight copies of the segment before each gap.
void removeUntoleratedSegments(KalGeRing& ring, double tolerance);

// The outline less the partner, the partner's edges taking the place of the outline's where they cut it; and
// the outline with the edges that lie inside the partner or run back along its edges hidden. Inputs are left
// alone; null when nothing is left.
std::unique_ptr<KalGeProfile> subtractiveMerge(const KalGeProfile* outline, const KalGeProfile& partner,
                                               const KalGeTol& tolerance);
std::unique_ptr<KalGeProfile> intersectionMerge(const KalGeProfile* outline, const KalGeProfile& partner,
                                                const KalGeTol& tolerance);

// Merges the outline of priority p with each partner by the rule of the type:
//
//   type   q < p        q = p          q > p
//   0      subtractive  nothing        intersection (partners at kLowestPushedPriority or above ignored)
//   1      subtractive  subtractive    intersection
//   2      subtractive  intersection   intersection
//   3      subtractive  subtractive    nothing
//   4      subtractive  intersection   nothing
//
// A merge that leaves nothing keeps an outline whose first ring crosses itself; among neighbours (type 0), one
// whose first ring crosses itself empties nothing and, as in the plan's cut, is taken first where it would empty
// only what the others left (see PartnersCut). Afterwards partner edges get
// marker 1, and are hidden in the merging mode (types 0 to 2) or where their partner had priority p.
// noMergeApplied is cleared when any merge is due.
std::unique_ptr<KalGeProfile> mergeProfiles(std::unique_ptr<KalGeProfile> outline, int priority,
                                            const KalPlanProfileList& partners, MergeType type,
                                            const KalGeTol& tolerance, bool& noMergeApplied);
// The merging walls, then the merged walls: types 2 and 1 in merging mode, 4 and 3 otherwise.
std::unique_ptr<KalGeProfile> applyMergeData(std::unique_ptr<KalGeProfile> outline, int priority,
                                             const KalPlanProfileList& merging, const KalPlanProfileList& merged,
                                             const KalGeTol& tolerance, bool mergeComponents, bool& noMergeApplied);

// How one pass of cuts by partners left an outline. A partner whose first ring crosses itself, other than where it
// runs out along a line and back, is not trusted to empty an outline; but what it takes must not hang on whether the
// partners before it left only what it covers, since the partners come round a joint in an order that a mirrored plan
// reverses. A pass that finds such a partner emptying what others left names it, for the outline to be cut again from
// the start with it first.
enum class PartnersCut : std::uint8_t { untouched, cut, emptied, refusedAfterOthers };

// The first step of a pass that takes the partner first (if first >= 0) before the others, and the partner of
// each step: first at step -1, then the others in their order, -1 at the place of first among them.
inline int firstPartnerStep(int first)
{
    return first >= 0 ? -1 : 0;
}
inline int partnerAtStep(int step, int first)
{
    return step < 0 ? first : (step == first ? -1 : step);
}

// Cuts the outline by pass(outline, first, rest, refused), which leaves what remains in rest and names in
// refused a crossing partner that emptied what others left; the pass is then run once more with that partner
// first, and never asks again. The outline as it was, what is left of it, or null where it was emptied.
template <typename Pass>
std::unique_ptr<KalGeProfile> cutWithCrossingPartnerFirst(std::unique_ptr<KalGeProfile> outline, const Pass& pass)
{
    std::unique_ptr<KalGeProfile> rest;
    int refused = -1;
    PartnersCut cut = pass(*outline, -1, rest, refused);
    if (cut == PartnersCut::refusedAfterOthers) {
        rest.reset();
        cut = pass(*outline, refused, rest, refused);
    }
    if (cut == PartnersCut::emptied) {
        return nullptr;
    }
    return cut == PartnersCut::untouched ? std::move(outline) : std::move(rest);
}

// Subtracts every partner of a strictly higher priority whose area is not negligible; null when nothing is
// left, unless the partner that emptied it crosses itself. Such a partner that would empty only what the others
// left cuts the outline first instead, so that the order of the partners does not decide.
std::unique_ptr<KalGeProfile> subtractHigherPriorityProfiles(std::unique_ptr<KalGeProfile> outline, int priority,
                                                             const KalPlanProfileList& partners,
                                                             const KalGeTol& tolerance);
// Subtracts every partner of a strictly higher priority that overlaps the outline by more than a negligible
// area, and leaves the outline exactly as it was where a partner only touches it or lies clear; null when
// nothing is left.
std::unique_ptr<KalGeProfile> subtractOverlappingProfiles(std::unique_ptr<KalGeProfile> outline, int priority,
                                                          const KalPlanProfileList& partners,
                                                          const KalGeTol& tolerance);
// A single-line component at the start (end) of a section: a copy trimmed at the crossing with each
// higher-priority partner that lies farthest from its start (end).
std::unique_ptr<KalGeCompCurve2d> subtractHigherPriorityProfiles(const KalGeCompCurve2d* polyline, int priority,
                                                                 const KalPlanProfileList& partners, bool atStart,
                                                                 const KalGeTol& tolerance);

// Subtracts each outline of the list; an outline emptied stays as an empty outline. Partner edges are then
// attributed to component c.
std::unique_ptr<KalGeProfile> applySubtractiveProfiles(int component, std::unique_ptr<KalGeProfile> outline,
                                                       const KalPlanProfileList& subtracted, const KalGeTol& tolerance);
// The body modifiers of component c, in order: kind 0 subtracted, kinds 1 and 2 united; a component without
// outline takes the modifier's own outline out of the list. Partner edges become edges of c.
std::unique_ptr<KalGeProfile> applyBodyModifiersToProfile(int component, std::unique_ptr<KalGeProfile> outline,
                                                          KalPlanProfileList& modifiers,
                                                          const std::vector<int>& components,
                                                          const KalGeTol& tolerance);
// A new outline of the parts of the outline inside the gable step outlines, their partner edges attributed
// to component c; null for no outline or an empty list.
std::unique_ptr<KalGeProfile> getRoofFloorGableStepLineProfiles(int component, const KalGeProfile* outline,
                                                                const KalPlanProfileList& gables,
                                                                const KalGeTol& tolerance);

// Whether an opening from bottom to top cuts the plan at elevation e of a display cut at c.
bool includeOpeningCut(double bottom, double top, bool alwaysCutBelowOpenings, bool alwaysCutBelowOpeningsAbove,
                       double elevation, double cutPlaneElevation);

// The outline rebuilt of compound copies of its segments, each carrying the marker.
std::unique_ptr<KalGeProfile> markedCopy(const KalGeProfile& outline, std::int32_t marker);

// The distance from the first point of the polyline to its last; 0 without segments.
double calcModifierLength(const KalGeCompCurve2d& polyline);

// While the outermost scope lives, the crossing test of combineIntoRing is made once for each ring of straight
// segments: a ring equal to one tested, point for point and under the same tolerances, gets the same answer.
// A wall's plan is built at the cut and again below it from the same faces.
class CrossingTestScope {
public:
    CrossingTestScope();
    ~CrossingTestScope();
    CrossingTestScope(const CrossingTestScope&) = delete;
    CrossingTestScope& operator=(const CrossingTestScope&) = delete;
    struct Memo;

private:
    std::unique_ptr<Memo> m_memo;
};

// The closed outline of a component from its two endcap polylines and its two faces: the start cap backward,
// face A, the end cap, face B backward, collapsed faces left out, tiny segments dropped. Null unless all four
// exist. The ring runs counter-clockwise; a crossing ring holding override segments loses its loops, another
// one is copied into the self-intersection profile when given. When the crossing test was made on the ring
// as it is returned (neither mended nor turned round afterwards), its answer goes to knownCrossing, if given,
// so that the caller need not make it again.
std::unique_ptr<KalGeRing> combineIntoRing(const KalGeCompCurve2d* startEndcap, const KalGeCompCurve2d* endEndcap,
                                           const KalGeCompCurve2d* faceA, const KalGeCompCurve2d* faceB, bool transform,
                                           const ZyGeMatrix3d& matrix, KalGeProfile* selfIntersectionProfile,
                                           std::optional<bool>* knownCrossing = nullptr);

// The ring of a curved wall's component whose two faces are single arcs and whose endcaps overshoot them, so
// that the plain ring crosses itself: faces and caps are cut back to their inner crossings, the caps made
// straight piece by piece. Null when a crossing or a piece is missing.
std::unique_ptr<KalGeRing> reviseSelfIntersectRingInArcWall(const ZyGeMatrix3d& matrix,
                                                            const KalGeCompCurve2d& startEndcap,
                                                            const KalGeCompCurve2d& endEndcap,
                                                            const KalGeCompCurve2d& faceA,
                                                            const KalGeCompCurve2d& faceB);

// Whether the ring's first marked segment belongs to the component.
bool ringOfComponent(const KalGeRing& ring, int component);

// Sets the markers from 100 to 199 of every marked segment of the outline to the given marker, or with
// `offset` true adds the given value to them.
void remapPartnerMarkers(KalGeProfile& outline, std::int32_t value, bool offset);

} // namespace KalWallPlanProfiles
