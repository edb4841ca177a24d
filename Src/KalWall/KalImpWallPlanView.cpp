// The plan of a wall at a cut elevation: each component's outline closed between the ends of its section,
// capped at free ends, cut against the components of higher priority that carry endcaps or modifiers, then cut
// by the roof and floor lines, and kept in the wall's graphics cache for the band of elevations it holds for.
#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalSectionPlanFaces.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"

#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalClippedWallSection.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallPlan/KalWallFreeFaces.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallPlan/KalWallPlanStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Profiles/KalGeCoordinateSystem.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeTol.h"

#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

namespace Plan = KalWallPlanProfiles;

// The tolerance of every profile operation of the plan view.
constexpr double kPlanTolerance = 1e-6;
// Plan and cut elevations closer than this are one: the roof and floor line edges stay visible.
constexpr double kSameElevation = 1e-8;
// A component's ring that crosses itself is resolved into the loops of its region where those running the other
// way hold at most this share of its area: slivers between a closing and the face it runs back along.
constexpr double kStrayLoopFraction = 1e-3;

// The bits of the cache key. The low 16 bits are the switches that select the plan; the bits above say what
// else a stored plan was made with, so that it answers only a request made the same way.
enum PlanKeyBit : std::int32_t {
    kKeyCutOpenings = 0x1,
    kKeyInterference = 0x2,
    kKeyEndcaps = 0x4,
    kKeyDoorFrames = 0x8,
    kKeyWindowFrames = 0x10,
    kKeyCutBelowOpenings = 0x20,
    kKeyMerges = 0x40,
    kKeyTrueBodyCut = 0x80,
    kKeyCutBelowOpeningsAbove = 0x100,
    kKeyMergeComponents = 0x10000,
    kKeyInPlaceEditor = 0x20000,
    kKeyJoinColinear = 0x40000,
};

std::int32_t planKey(const KalWallPlanSwitches& switches, bool withTrueBodyCut)
{
    std::int32_t key = 0;
    const std::pair<bool, PlanKeyBit> bits[] = {
        {switches.cutOpenings, kKeyCutOpenings},
        {switches.applyInterference, kKeyInterference},
        {switches.displayEndcaps, kKeyEndcaps},
        {switches.cutDoorFrames, kKeyDoorFrames},
        {switches.cutWindowFrames, kKeyWindowFrames},
        {switches.alwaysCutBelowOpenings, kKeyCutBelowOpenings},
        {switches.applyMerges, kKeyMerges},
        {withTrueBodyCut && switches.trueBodyCut, kKeyTrueBodyCut},
        {switches.alwaysCutBelowOpeningsAbove, kKeyCutBelowOpeningsAbove},
        {switches.mergeComponents, kKeyMergeComponents},
        {switches.inPlaceEditorMode, kKeyInPlaceEditor},
        {switches.joinColinearSegments, kKeyJoinColinear},
    };
    for (const auto& [on, bit] : bits) {
        if (on) {
            key |= bit;
        }
    }
    return key;
}

// Closes the wall's style on every way out of the plan view.
class OpenStyleScope {
public:
    explicit OpenStyleScope(KalImpWall& wall) : m_wall(wall), m_style(wall.openWallStyle()) {}
    ~OpenStyleScope() { m_wall.closeWallStyle(); }
    OpenStyleScope(const OpenStyleScope&) = delete;
    OpenStyleScope& operator=(const OpenStyleScope&) = delete;
    KalDbWallStyle* style() const { return m_style; }

private:
    KalImpWall& m_wall;
    KalDbWallStyle* m_style;
};

// One component outline of a clipped section on its way into the plan.
struct RecordedOutline {
    std::unique_ptr<KalGeProfile> outline;
    int priority = 0;
    int component = -1;
    bool modified = false;
    bool selfIntersecting = false;
};

// The band of the height list that holds the elevation: from the last height at or below it to the next one.
ZyGeInterval bandAt(const ZyGeDoubleArray& heights, double elevation)
{
    ZyGeInterval band(KalWallPlanSection::kRangeTolerance);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (int index = 0; index + 1 < heights.length(); ++index) {
        if (elevation >= heights[index] - tolerance && elevation < heights[index + 1] - tolerance) {
            band.set(heights[index], heights[index + 1]);
            return band;
        }
    }
    // At the top of the wall: the last band, which still holds at the top itself.
    if (heights.length() >= 2) {
        band.set(heights[heights.length() - 2], heights[heights.length() - 1]);
    }
    return band;
}

// The priorities of a face at its start and its end: those of its cleanup, else those of the wall's style
// with the wall's priority overrides.
std::pair<int, int> endPriorities(const KalImpWall& wall, const KalDbWallStyle& style, const KalWallPlanFaces& faces,
                                  int face)
{
    int startPriority = 0;
    int endPriority = 0;
    if (!faces.displayOrderPriorities(face, startPriority, endPriority)) {
        int middlePriority = 0;
        static_cast<void>(wall.getComponentPriorities(faces.componentIndex(face), startPriority, endPriority,
                                                      middlePriority, &style));
    }
    return {startPriority, endPriority};
}

// Where the wall's openings cut it at the plan's elevation (see getOpeningCutParams).
using OpeningCutParams = KalImpWall::SectionPlanOpenings;

// The outlines of higher priority that the neighbours at a section's two joints cut away from it; and, where
// walls cross closer together than their widths, those of every section near it, which cut it only where they
// overlap it.
struct NeighbourCuts {
    KalPlanProfileList start;
    KalPlanProfileList end;
    bool amongCloseCrossings = false;
    KalPlanProfileList nearStart;
    KalPlanProfileList nearEnd;
};

// Where a piece of the section ends at one of the section's joints: which neighbour outlines cut it there.
struct PieceEnds {
    const NeighbourCuts* neighbours = nullptr;
    bool atStartJoint = false;
    bool atEndJoint = false;
};

// The neighbours' outlines cut from a component's outline at one joint; in the merging mode they are merged
// instead. A face cleaned up to itself there yields to neighbours of its own priority too, unless the wall
// merges others, and so do the faces at an end that lies on an earlier wall unmitred.
std::unique_ptr<KalGeProfile> cutByNeighbours(std::unique_ptr<KalGeProfile> outline, const KalImpWall& wall,
                                              const KalWallPlanFaces& faces, int face, int twin, bool atStart,
                                              int priority, const KalPlanProfileList& neighbours,
                                              const KalWallPlanSwitches& switches, const KalGeTol& tolerance,
                                              double elevation)
{
    if (wall.mergedWallCount() == 0 &&
        (faces.isCleanupToSelf(face, atStart, elevation) || faces.isCleanupToSelf(twin, atStart, elevation) ||
         faces.yieldToEqualPriorities(atStart, elevation))) {
        ++priority;
    }
    if (switches.mergeComponents) {
        bool noMergeApplied = true;
        return Plan::mergeProfiles(std::move(outline), priority, neighbours, Plan::kMergeNeighbours, tolerance,
                                   noMergeApplied);
    }
    return Plan::subtractHigherPriorityProfiles(std::move(outline), priority, neighbours, tolerance);
}

// A single line trimmed where the first neighbour outline of higher priority crosses it.
void trimByNeighbours(KalGeCompPline& line, int priority, const KalPlanProfileList& neighbours, bool atStart,
                      const KalGeTol& tolerance)
{
    if (neighbours.isEmpty()) {
        return;
    }
    std::unique_ptr<KalGeCompCurve2d> trimmed =
        Plan::subtractHigherPriorityProfiles(&line, priority, neighbours, atStart, tolerance);
    if (trimmed != nullptr) {
        line.deleteAllSegments();
        static_cast<void>(line.addSegmentsFrom(*trimmed));
    }
}

// A warning of the wall at its midpoint in its own coordinates; seen through a block reference, with the path
// of that reference.
void addPlanWarning(const KalImpWall& wall, std::vector<std::wstring> texts)
{
    const KalDbWall* database = wall.dbWall();
    if (database == nullptr) {
        return;
    }
    ZyGePoint3d midpoint = wall.midPoint();
    midpoint.transformBy(wall.getEcsInverse());
    KalDbEntityWarningData* warning = database->addWarningData(texts, midpoint);
    if (warning != nullptr && !wall.currentBlockRefId().isNull()) {
        warning->blockPath.insert(warning->blockPath.end(), wall.blockRefPath().begin(), wall.blockRefPath().end());
    }
}

std::wstring resourceText(int number)
{
    std::wstring text;
    QuintorApp::sStringFromResource(number, text, 0);
    return text;
}

// What a component that could not be closed, or whose endcaps do not fit, tells the user. The caps and the
// crossings of the ring (crossing) say where a cleaned-up component went wrong.
struct ComponentOutline {
    const KalGePolyline2d* faceA = nullptr;
    const KalGePolyline2d* faceB = nullptr;
    const KalGePolyline2d* startCap = nullptr;
    const KalGePolyline2d* endCap = nullptr;
    const KalGeRing* ring = nullptr;
    const KalGeProfile* crossing = nullptr;
    // Whether the ring crosses itself, worked out once by the caller.
    bool crossesItself = false;
};
void addComponentWarnings(const KalImpWall& wall, const KalDbWallStyle& style, const KalWallPlanFaces& faces,
                          const KalClippedWallSection& clipped, int face, int twin, const ComponentOutline& outline)
{
    const KalGePolyline2d* faceA = outline.faceA;
    const KalGePolyline2d* faceB = outline.faceB;
    const KalGeRing* ring = outline.ring;
    const bool broken = ring == nullptr || outline.crossesItself;
    if ((faceA == nullptr || faceB == nullptr) && broken) {
        addPlanWarning(wall, {resourceText(kComponentNotClosedTitle), resourceText(kComponentNotClosedText),
                              kWallCleanupWarningHelpId});
        return;
    }
    // Caps left out of a piece that leaves them no room at all, as where a face misses it, are not told.
    if (clipped.endcapsOverlap() && clipped.capRoom() > 0.0) {
        addPlanWarning(
            wall, {resourceText(kEndcapsDoNotFitTitle), resourceText(kEndcapsDoNotFitText), kWallCleanupWarningHelpId});
        return;
    }
    if (faceA == nullptr || faceB == nullptr || faceA->isCollapsed() || faceB->isCollapsed() || !broken) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (ring != nullptr && ring->count() == 4 && std::fabs(ring->area()) <= tolerance) {
        return;
    }
    KalWallPlanFaces::Solution ownStart;
    KalWallPlanFaces::Solution twinStart;
    KalWallPlanFaces::Solution ownEnd;
    KalWallPlanFaces::Solution twinEnd;
    const double elevation = clipped.elevation();
    if (!faces.solutionAt(face, true, elevation, ownStart) || !faces.solutionAt(twin, true, elevation, twinStart) ||
        !faces.solutionAt(face, false, elevation, ownEnd) || !faces.solutionAt(twin, false, elevation, twinEnd)) {
        return;
    }
    const bool crossingKnown = outline.crossing != nullptr && !outline.crossing->rings().empty();
    const bool capMissing = outline.startCap == nullptr || outline.endCap == nullptr;
    ZyGeMatrix3d graphToWall;
    if ((crossingKnown || capMissing) && faces.cleanupSection() != nullptr && faces.graphToOutline(graphToWall)) {
        KalImpWall::CompNotIntersect broken;
        broken.section = faces.cleanupSection();
        broken.style = &style;
        broken.twinPline = faceB;
        broken.compPline = faceA;
        broken.startCap = outline.startCap;
        broken.endCap = outline.endCap;
        broken.comp = faces.cleanupFace(face);
        broken.twin = faces.cleanupFace(twin);
        broken.elevation = elevation;
        broken.graphToWall = graphToWall;
        broken.ring = crossingKnown ? outline.crossing->rings().back() : nullptr;
        wall.addWarningDataForCompNotIntersect(broken);
        return;
    }
    if ((ownStart.rotatedExtendor && twinStart.rotatedExtendor) ||
        (ownEnd.rotatedExtendor && twinEnd.rotatedExtendor)) {
        addPlanWarning(wall, {resourceText(kComponentsDoNotMeetTitle), resourceText(kComponentsDoNotMeetText)});
    }
}

// Whether two pieces of a component's outline meet anywhere but at an end of either: the two faces of a layer
// that cross twist it over on itself, and its two ends that cross leave it no length between them.
bool meetAwayFromEnds(const KalGePolyline2d* first, const KalGePolyline2d* second)
{
    ZyGePoint2dArray points;
    if (first == nullptr || second == nullptr || !first->intersectWith(*second, points)) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d ends[] = {first->startPoint(), first->endPoint(), second->startPoint(), second->endPoint()};
    for (int index = 0; index < points.length(); ++index) {
        if (std::none_of(std::begin(ends), std::end(ends),
                         [&](const ZyGePoint2d& end) { return points[index].distanceTo(end) <= tolerance; })) {
            return true;
        }
    }
    return false;
}

// Replaces each ring of the outline that crosses itself only by slivers running the other way by the loops of
// the region it winds about.
void resolveStrayLoops(KalGeProfile& outline)
{
    std::vector<std::unique_ptr<KalGeRing>> loops;
    for (int index = outline.count() - 1; index >= 0; --index) {
        const KalGeRing* ring = outline.ringAt(index);
        if (ring == nullptr || ring->isValidRing() ||
            !ring->splitAtTouches(loops, kStrayLoopFraction * std::fabs(ring->area()))) {
            continue;
        }
        outline.removeRingAt(index);
    }
    for (std::unique_ptr<KalGeRing>& loop : loops) {
        static_cast<void>(outline.addRing(std::move(loop)));
    }
}

// Replaces each ring of the outline that still crosses itself by the loops of the region it winds about, each
// turned to run the ring's way, as the Booleans take them, whatever their size: the crossing has been told by
// then, and a ring that crosses itself is no outline to draw. A ring whose loops cannot be found stays as it is.
void splitCrossedRings(KalGeProfile& outline)
{
    std::vector<std::unique_ptr<KalGeRing>> loops;
    for (int index = outline.count() - 1; index >= 0; --index) {
        const KalGeRing* ring = outline.ringAt(index);
        if (ring == nullptr || !ring->isSelfIntersecting() || !ring->splitAtTouches(loops, std::fabs(ring->area()))) {
            continue;
        }
        outline.removeRingAt(index);
    }
    for (std::unique_ptr<KalGeRing>& loop : loops) {
        static_cast<void>(outline.addRing(std::move(loop)));
    }
}

// Replaces rings of the outline that run anticlockwise and overlap one another, as the pieces of a wall on either
// side of a joint may where they close through a point far from it, by their union. A layer is hatched as one
// region by the even-odd rule, which leaves blank where two of its rings cover the same ground, though the layer
// covers it and its body fills it; rings that only share an edge are left as they are.
void uniteOverlappingRings(KalGeProfile& outline, double tolerance)
{
    struct Piece {
        int index;
        KalGeProfile alone;
        ZyGePoint2d low;
        ZyGePoint2d high;
    };
    std::vector<Piece> pieces;
    for (int index = 0; index < outline.count(); ++index) {
        const KalGeRing* ring = outline.ringAt(index);
        if (ring == nullptr || ring->isEmpty() || ring->area() <= 0.0) {
            continue;
        }
        Piece piece{index, KalGeProfile(), ZyGePoint2d(), ZyGePoint2d()};
        static_cast<void>(piece.alone.addRing(ring->cloneRing()));
        ring->extent(piece.low, piece.high);
        pieces.push_back(std::move(piece));
    }
    // Each piece's group, by the first piece of it: pieces that overlap, directly or through others.
    std::vector<std::size_t> group(pieces.size());
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        group[index] = index;
    }
    const auto root = [&](std::size_t index) {
        while (group[index] != index) {
            index = group[index];
        }
        return index;
    };
    bool anyOverlap = false;
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        for (std::size_t second = first + 1; second < pieces.size(); ++second) {
            const Piece& one = pieces[first];
            const Piece& other = pieces[second];
            if (one.high.x <= other.low.x + tolerance || other.high.x <= one.low.x + tolerance ||
                one.high.y <= other.low.y + tolerance || other.high.y <= one.low.y + tolerance) {
                continue;
            }
            Hosk::ErrorStatus status = Hosk::eOk;
            const std::unique_ptr<KalGeProfile> common = one.alone.intersectWith(other.alone, tolerance, &status);
            // More than a seam along a shared edge: the tolerance across the shorter ring's length.
            const double seam = tolerance * std::min(one.alone.ringAt(0)->length(), other.alone.ringAt(0)->length());
            if (status != Hosk::eOk || common == nullptr || common->area() <= seam) {
                continue;
            }
            const std::size_t a = root(first);
            const std::size_t b = root(second);
            if (a != b) {
                group[std::max(a, b)] = std::min(a, b);
            }
            anyOverlap = true;
        }
    }
    if (!anyOverlap) {
        return;
    }
    std::vector<int> replaced;
    std::vector<std::unique_ptr<KalGeRing>> united;
    for (std::size_t lead = 0; lead < pieces.size(); ++lead) {
        if (root(lead) != lead) {
            continue;
        }
        std::unique_ptr<KalGeProfile> whole;
        std::vector<int> members;
        bool failed = false;
        for (std::size_t index = lead; index < pieces.size() && !failed; ++index) {
            if (root(index) != lead) {
                continue;
            }
            members.push_back(pieces[index].index);
            if (whole == nullptr) {
                whole = std::make_unique<KalGeProfile>(pieces[index].alone);
                continue;
            }
            Hosk::ErrorStatus status = Hosk::eOk;
            std::unique_ptr<KalGeProfile> next = whole->unionWith(pieces[index].alone, tolerance, &status);
            failed = status != Hosk::eOk || next == nullptr;
            whole = std::move(next);
        }
        if (members.size() < 2 || failed || whole == nullptr) {
            continue;
        }
        replaced.insert(replaced.end(), members.begin(), members.end());
        for (const auto& ring : whole->rings()) {
            if (ring != nullptr) {
                united.push_back(ring->cloneRing());
            }
        }
    }
    std::sort(replaced.rbegin(), replaced.rend());
    for (const int index : replaced) {
        outline.removeRingAt(index);
    }
    for (std::unique_ptr<KalGeRing>& ring : united) {
        static_cast<void>(outline.addRing(std::move(ring)));
    }
}

// The outlines of one clipped section: each component closed into a ring, single lines handed to the result.
std::vector<RecordedOutline> clippedSectionOutlines(const KalImpWall& wall, const KalDbWallStyle& style,
                                                    KalClippedWallSection& clipped, KalWallPlanSection& result,
                                                    KalGeProfile* selfIntersectionProfile, const PieceEnds& ends,
                                                    const KalWallPlanSwitches& switches, const KalGeTol& tolerance,
                                                    bool addWarnings, bool skipSelfIntersectingRings)
{
    const KalWallPlanFaces& faces = *clipped.componentSet();
    std::vector<RecordedOutline> recorded;
    std::vector<int> handled;
    KalGeProfile crossing;
    for (int face = 0; face < clipped.componentCount(); ++face) {
        const int component = faces.componentIndex(face);
        if (std::find(handled.begin(), handled.end(), component) != handled.end()) {
            continue;
        }
        const auto [startPriority, endPriority] = endPriorities(wall, style, faces, face);
        if (faces.isSingleLine(face)) {
            if (const KalGePolyline2d* line = clipped.componentPline(face)) {
                auto pline = std::make_unique<KalGeCompPline>();
                static_cast<void>(pline->addSegmentsFrom(*line));
                static_cast<void>(pline->setComponentIndex(component));
                if (ends.neighbours != nullptr && ends.atStartJoint) {
                    trimByNeighbours(*pline, startPriority, ends.neighbours->start, true, tolerance);
                }
                if (ends.neighbours != nullptr && ends.atEndJoint) {
                    trimByNeighbours(*pline, endPriority, ends.neighbours->end, false, tolerance);
                }
                result.appendPline(std::move(pline));
            }
            continue;
        }
        handled.push_back(component);
        const int twin = faces.twin(face);
        // Whether the closing edge at either end had to leave the component's width.
        bool startCrossed = false;
        bool endCrossed = false;
        std::unique_ptr<KalGePolyline2d> startCap = clipped.startingEndcapPline(face, twin, true, startCrossed);
        std::unique_ptr<KalGePolyline2d> endCap = clipped.endingEndcapPline(face, twin, true, endCrossed);
        const KalGePolyline2d* faceA = clipped.componentPline(face);
        const KalGePolyline2d* faceB = clipped.componentPline(twin);
        if (clipped.mirrored()) {
            if (startCap != nullptr) {
                startCap->reverse();
            }
            if (endCap != nullptr) {
                endCap->reverse();
            }
            std::swap(faceA, faceB);
        }
        std::optional<bool> knownCrossing;
        const int crossingsBefore = crossing.count();
        std::unique_ptr<KalGeRing> ring = Plan::combineIntoRing(startCap.get(), endCap.get(), faceA, faceB, false,
                                                                clipped.transform(), &crossing, &knownCrossing);
        bool crossesItself =
            ring != nullptr && (knownCrossing.has_value() ? *knownCrossing : ring->isSelfIntersecting());
        // Among close crossings a piece can be shorter than the cuts at its two ends reach into it, so that they
        // cross: it keeps the loop between them, as its neighbours take it.
        if (crossesItself && ends.neighbours != nullptr && ends.neighbours->amongCloseCrossings &&
            ring->removeSelfIntersectSegments() == Hosk::eOk) {
            crossesItself = ring->isSelfIntersecting();
        }
        // A closing can end on a point of the component's own face short of that face's end, as where the way
        // to the joint crosses a curved face of the component itself: the ring then only touches itself there,
        // and the loops on either side are the component's, each a ring of its own.
        //
        // A wall split where another ends on its line can leave a piece shorter than the closing at that end
        // reaches into it, its two closings crossing: its ring runs round the part of the piece beyond both one
        // way and round the closings' overlap the other way. Drawn as it is, the ring is broken; its loops are
        // drawn instead, each the ring's way, covering what the ring winds about. A whole wall whose two ends
        // cross is too short for its layers, and is told so.
        std::vector<std::unique_ptr<KalGeRing>> loops;
        const auto splitWhereClosingsCross = [&] {
            return !(faces.startsWall() && faces.endsWall()) && meetAwayFromEnds(startCap.get(), endCap.get()) &&
                   !meetAwayFromEnds(faceA, faceB) && ring->splitIntoLoopsItWindsAbout(loops);
        };
        if (crossesItself && ring != nullptr && (ring->splitAtTouches(loops) || splitWhereClosingsCross())) {
            crossesItself = false;
            // Nor is it reported as crossing itself.
            while (crossing.count() > crossingsBefore) {
                crossing.removeRingAt(crossing.count() - 1);
            }
        }
        // A ring that crosses itself is first repaired where both faces are single arcs; only what is then
        // still broken is told.
        if (ring != nullptr && faceA->count() == 1 && faceB->count() == 1 && faceA->firstSegment()->isArc() &&
            faceB->firstSegment()->isArc() && crossesItself) {
            if (std::unique_ptr<KalGeRing> repaired =
                    Plan::reviseSelfIntersectRingInArcWall(clipped.transform(), *startCap, *endCap, *faceA, *faceB)) {
                ring = std::move(repaired);
                crossesItself = ring->isSelfIntersecting();
            }
        }
        // A ring that still crosses itself only by a stray loop between a closing and a face may yet be drawn
        // whole: the neighbours' cuts can take the loop away, and what is left is taken the ring's way. Whether
        // its crossing is told waits for those cuts. A layer whose two faces or two ends cross is broken however
        // it is cut.
        const ComponentOutline told{faceA, faceB, startCap.get(), endCap.get(), ring.get(), &crossing, crossesItself};
        const bool strayLoop = ring != nullptr && crossesItself && faceA != nullptr && faceB != nullptr &&
                               !(clipped.endcapsOverlap() && clipped.capRoom() > 0.0) &&
                               !meetAwayFromEnds(faceA, faceB) && !meetAwayFromEnds(startCap.get(), endCap.get());
        if (addWarnings && !strayLoop) {
            addComponentWarnings(wall, style, faces, clipped, face, twin, told);
        }
        // Only a plan cut as the layers are drawn can tell whether the loop stays: one merged with the neighbours
        // into an outline leaves loops that the drawn layers lose.
        const bool tellOnceCut = addWarnings && strayLoop && !switches.mergeComponents;
        if (ring == nullptr) {
            continue;
        }
        if (selfIntersectionProfile != nullptr) {
            selfIntersectionProfile->addRingsFrom(crossing);
        }
        // The ring as it was closed, for the warning.
        const std::unique_ptr<KalGeRing> closed = tellOnceCut ? ring->cloneRing() : nullptr;
        const auto tellCrossing = [&] {
            ComponentOutline outline = told;
            outline.ring = closed.get();
            addComponentWarnings(wall, style, faces, clipped, face, twin, outline);
        };
        // An endcap shape counts as used where the style closed the end; either end of a free section has one.
        const bool capped = !clipped.startEndcapStyleId().isNull() || !clipped.endEndcapStyleId().isNull();
        RecordedOutline entry;
        // A component whose end leaves its own width, as where layers of three walls meet in one point off
        // it, lies over its neighbours in the wall there, and the one of lower priority gives way.
        entry.modified = (capped && !clipped.endcapsOverlap()) || startCrossed || endCrossed ||
                         faces.hasModifier(face) || faces.hasModifier(twin) || faces.hasCompOverride(face) ||
                         faces.hasCompOverride(twin);
        entry.selfIntersecting = crossesItself;
        entry.outline = std::make_unique<KalGeProfile>();
        if (loops.empty()) {
            static_cast<void>(entry.outline->addRing(std::move(ring)));
        }
        for (std::unique_ptr<KalGeRing>& loop : loops) {
            static_cast<void>(entry.outline->addRing(std::move(loop)));
        }
        // A ring that crosses itself may be left as it is, for the user to see and mend.
        const bool cutByOthers = !(skipSelfIntersectingRings && entry.selfIntersecting);
        if (cutByOthers && ends.neighbours != nullptr && ends.atStartJoint) {
            entry.outline = cutByNeighbours(std::move(entry.outline), wall, faces, face, twin, true, startPriority,
                                            ends.neighbours->start, switches, tolerance, clipped.elevation());
        }
        if (cutByOthers && ends.neighbours != nullptr && ends.atEndJoint && entry.outline != nullptr) {
            entry.outline = cutByNeighbours(std::move(entry.outline), wall, faces, face, twin, false, endPriority,
                                            ends.neighbours->end, switches, tolerance, clipped.elevation());
        }
        // The sections near it cut every piece between its openings, each priority as at the nearer end.
        if (cutByOthers && ends.neighbours != nullptr && entry.outline != nullptr) {
            entry.outline = Plan::subtractOverlappingProfiles(std::move(entry.outline), startPriority,
                                                              ends.neighbours->nearStart, tolerance);
        }
        if (cutByOthers && ends.neighbours != nullptr && entry.outline != nullptr) {
            entry.outline = Plan::subtractOverlappingProfiles(std::move(entry.outline), endPriority,
                                                              ends.neighbours->nearEnd, tolerance);
        }
        if (entry.outline == nullptr) {
            if (tellOnceCut) {
                tellCrossing();
            }
            continue;
        }
        // Where the closing runs on past such a point to the face's end and back, the sliver between the two
        // runs the other way round; what is left of the ring after its cuts takes it the ring's way, as the
        // Booleans do.
        if (entry.selfIntersecting) {
            resolveStrayLoops(*entry.outline);
        }
        if (tellOnceCut && std::any_of(entry.outline->rings().begin(), entry.outline->rings().end(),
                                       [](const auto& left) { return left->isSelfIntersecting(); })) {
            tellCrossing();
        }
        // A modifier or an override that makes a layer cross itself is the user's to mend, and is refused where
        // it is edited; only the closings at the joints are mended here.
        if (cutByOthers && !faces.hasModifier(face) && !faces.hasModifier(twin) && !faces.hasCompOverride(face) &&
            !faces.hasCompOverride(twin)) {
            splitCrossedRings(*entry.outline);
        }
        entry.priority = std::min(startPriority, endPriority);
        entry.component = component;
        recorded.push_back(std::move(entry));
    }
    return recorded;
}

// Components that carry endcaps, modifiers or overrides lose where they overlap one of higher priority; plain
// components rely on the cleanup and are not cut against each other.
void cutAgainstEachOther(std::vector<RecordedOutline>& recorded, const KalGeTol& tolerance,
                         bool skipSelfIntersectingRings)
{
    for (RecordedOutline& cut : recorded) {
        if (skipSelfIntersectingRings && cut.selfIntersecting) {
            continue;
        }
        for (const RecordedOutline& cutter : recorded) {
            if (&cut == &cutter || cut.outline == nullptr) {
                continue;
            }
            if (cutter.outline == nullptr || !(cut.modified || cutter.modified) || cutter.priority >= cut.priority) {
                continue;
            }
            Hosk::ErrorStatus status = Hosk::eOk;
            std::unique_ptr<KalGeProfile> rest =
                cut.outline->subtractProfile(*cutter.outline, tolerance.equalPoint(), &status);
            if (status == Hosk::eOk) {
                cut.outline = std::move(rest);
            }
        }
    }
}

void storeOutline(KalWallPlanSection& result, std::unique_ptr<KalGeProfile> outline, int component)
{
    if (KalGeProfile* existing = result.getProfile(component)) {
        existing->transferRingsFrom(*outline);
        return;
    }
    result.appendProfile(std::move(outline), component);
}

// Whether some outline of the list lies across the piece's span along the wall.
bool reaches(const KalPlanProfileList& outlines, const KalClippedWallSection& clipped)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (int face = 0; face < clipped.componentCount(); ++face) {
        const KalGePolyline2d* outline = clipped.componentPline(face);
        if (outline == nullptr || outline->isEmpty() || outline->isCollapsed()) {
            continue;
        }
        for (int index = 0; index < outline->count(); ++index) {
            for (const ZyGePoint2d& point :
                 {outline->segmentAt(index)->startPoint(), outline->segmentAt(index)->endPoint()}) {
                low = std::min(low, point.x);
                high = std::max(high, point.x);
            }
        }
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return std::any_of(outlines.profiles.begin(), outlines.profiles.end(), [&](const auto& profile) {
        return profile != nullptr && !profile->isEmpty() && profile->left() < high - tolerance &&
               profile->right() > low + tolerance;
    });
}

// The plan of one set of faces: one clipped section per piece between the openings that cut it, each
// component closed, cut against the others and stored by component.
void facesPlanView(const KalImpWall& wall, const KalDbWallStyle& style, const KalWallPlanFaces& faces, double elevation,
                   ZyDbObjectId startEndcapId, ZyDbObjectId endEndcapId, const KalWallPlanSwitches& switches,
                   const std::vector<int>& replaced, const OpeningCutParams& openings, const KalGeTol& tolerance,
                   KalWallPlanSection& result, KalGeProfile* selfIntersectionProfile, const NeighbourCuts* neighbours,
                   bool addWarnings, bool skipSelfIntersectingRings)
{
    std::vector<std::unique_ptr<KalClippedWallSection>> clippedSections;
    wall.getClippedSections(clippedSections, faces, openings.params, openings.endcapIds, openings.vectors, elevation,
                            style, ZyGeMatrix3d(), startEndcapId, endEndcapId);
    for (std::size_t piece = 0; piece < clippedSections.size(); ++piece) {
        KalClippedWallSection& clipped = *clippedSections[piece];
        // The first piece begins at the section's start joint and the last ends at its end joint; the walls there
        // also cut any other piece they reach, as a wall leaving at a sharp angle reaches past an opening.
        const PieceEnds ends{neighbours, piece == 0 || (neighbours != nullptr && reaches(neighbours->start, clipped)),
                             piece + 1 == clippedSections.size() ||
                                 (neighbours != nullptr && reaches(neighbours->end, clipped))};
        std::vector<RecordedOutline> recorded =
            clippedSectionOutlines(wall, style, clipped, result, selfIntersectionProfile, ends, switches, tolerance,
                                   addWarnings, skipSelfIntersectingRings);
        // A component that custom geometry replaces takes no part: its own outline comes from the record.
        std::erase_if(recorded, [&](const RecordedOutline& entry) {
            return std::find(replaced.begin(), replaced.end(), entry.component) != replaced.end();
        });
        if (!switches.inPlaceEditorMode && !switches.mergeComponents) {
            cutAgainstEachOther(recorded, tolerance, skipSelfIntersectingRings);
        }
        for (RecordedOutline& entry : recorded) {
            if (entry.outline != nullptr) {
                storeOutline(result, std::move(entry.outline), entry.component);
            }
        }
    }
}

// The roof and floor lines: what they cut away, and the gable step outlines that stay visible when the plan
// lies off the cut plane, whose other edges are then hidden.
void roofFloorProfiles(const KalImpWall& wall, double elevation, double cutPlaneElevation, KalPlanProfileList& cutAway,
                       KalPlanProfileList& gables)
{
    std::vector<std::unique_ptr<KalGeProfile>> profiles;
    wall.getRoofFloorLineCutProfiles(elevation, profiles);
    const bool offCutPlane = std::fabs(elevation - cutPlaneElevation) > kSameElevation;
    for (auto& profile : profiles) {
        if (profile == nullptr) {
            continue;
        }
        if (offCutPlane) {
            for (const auto& ring : profile->rings()) {
                if (!ring->isEmpty() && ring->firstSegment()->isMarked2()) {
                    auto gable = std::make_unique<KalGeProfile>();
                    static_cast<void>(gable->addRing(ring->cloneRing()));
                    gables.append(std::move(gable), 0);
                } else {
                    for (int index = 0; index < ring->count(); ++index) {
                        ring->segmentAt(index)->setVisible(false);
                    }
                }
            }
        }
        cutAway.append(std::move(profile), 0);
    }
}

// Each modifier that the openings cut too, from the last to the first, loses every opening outline and is
// then an ordinary united one; a modifier that nothing is left of is dropped with its component.
void cutModifiersByOpenings(KalPlanProfileList& modifiers, std::vector<int>& components,
                            const KalPlanProfileList& openings, const KalGeTol& tolerance)
{
    for (int index = modifiers.count() - 1; index >= 0; --index) {
        const auto at = static_cast<std::size_t>(index);
        if (modifiers.values[at] != Plan::kUnitedBeforeOpeningsModifier) {
            continue;
        }
        modifiers.values[at] = Plan::kUnitedModifier;
        for (const auto& opening : openings.profiles) {
            if (modifiers.profiles[at] == nullptr || opening == nullptr) {
                continue;
            }
            Hosk::ErrorStatus status = Hosk::eOk;
            std::unique_ptr<KalGeProfile> rest =
                modifiers.profiles[at]->subtractProfile(*opening, tolerance.equalPoint(), &status);
            if (status == Hosk::eOk) {
                modifiers.profiles[at] = std::move(rest);
            }
        }
        if (modifiers.profiles[at] == nullptr || modifiers.profiles[at]->rings().empty()) {
            modifiers.profiles.erase(modifiers.profiles.begin() + index);
            modifiers.values.erase(modifiers.values.begin() + index);
            components.erase(components.begin() + index);
        }
    }
}

// Whether the section's wall has openings. The graph records a section's openings at the middle of each of its
// height ranges, which a door lower than that or a window above it misses: the wall's own list tells, as it does
// for the gaps such a neighbour leaves, even while that wall is open for write elsewhere.
bool hasAnyOpenings(const KalWallSection& section)
{
    if (section.hasOpenings()) {
        return true;
    }
    const KalSectionWallPointer wall(section, ZyDb::kForNotify);
    if (wall.openStatus() != Hosk::eOk || wall == nullptr) {
        return false;
    }
    std::vector<ZyDbObjectId> openings;
    wall->getOpeningsFor(openings, true);
    return !openings.empty();
}

} // namespace

void KalImpWall::getDefinedHeightVariations(ZyGeDoubleArray& heights, const KalDbWallStyle& style) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const KalWallHeights wallHeights = this->heights();
    Kal::insertParamInOrder(heights, wallHeights.lowest, tolerance);
    Kal::insertParamInOrder(heights, wallHeights.highest, tolerance);
    const auto insertRange = [&](const KalWallElev* bottom, const KalWallElev* top) {
        if (bottom == nullptr || top == nullptr) {
            return;
        }
        const double low = std::clamp(bottom->actualHeight(wallHeights), wallHeights.lowest, wallHeights.highest);
        const double high = std::clamp(top->actualHeight(wallHeights), wallHeights.lowest, wallHeights.highest);
        if (high - low > tolerance) {
            Kal::insertParamInOrder(heights, low, tolerance);
            Kal::insertParamInOrder(heights, high, tolerance);
        }
    };
    for (int index = 0; index < wallModifierCount(); ++index) {
        if (const KalWallModifier* modifier = getWallModifierAt(index)) {
            insertRange(modifier->startElevation(), modifier->endElevation());
        }
    }
    for (int index = 0; index < wallCompOverrideCount(); ++index) {
        if (const KalWallCompOverride* compOverride = getWallCompOverrideAt(index)) {
            insertRange(compOverride->startElevation(), compOverride->endElevation());
        }
    }
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalWallStyleComp* component = style.getComponentAt(index);
        if (component == nullptr) {
            continue;
        }
        const double bottom = component->position()->bottomElevation().actualHeight(wallHeights);
        const double top = component->position()->topElevation().actualHeight(wallHeights);
        if (top > bottom) {
            Kal::insertParamInOrder(heights, bottom, tolerance);
            Kal::insertParamInOrder(heights, top, tolerance);
        }
    }
}

void KalImpWall::getAllHeightsForSection(const KalWallSection& section, ZyGeDoubleArray& heights) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    ZyGeDoubleArray gathered;
    for (const bool atStart : {true, false}) {
        if (const KalWallJoint* joint = section.joint(atStart)) {
            joint->getElevationVariations(gathered);
        }
    }
    ZyGeDoubleArray kept;
    for (int index = 0; index < gathered.length(); ++index) {
        const double value = gathered[index];
        if (value >= section.bottomElevation - tolerance && value <= section.topElevation + tolerance) {
            Kal::insertParamInOrder(kept, value, tolerance);
        }
    }
    Kal::insertParamInOrder(kept, section.bottomElevation, tolerance);
    Kal::insertParamInOrder(kept, section.topElevation, tolerance);
    // The graph holds world heights; the wall's lists count from its location.
    const double bottom = bottomElevation();
    for (int index = 0; index < kept.length(); ++index) {
        Kal::insertParamInOrder(heights, kept[index] - bottom, tolerance);
    }
}

void KalImpWall::getActualHeightVariations(ZyGeDoubleArray& heights) const
{
    std::vector<KalWallSection*> sections;
    if (wallSystemGraph() != nullptr) {
        getWallSectionsFromWsm(*wallSystemGraph(), sections);
    }
    if (!sections.empty()) {
        for (const KalWallSection* section : sections) {
            getAllHeightsForSection(*section, heights);
        }
        return;
    }
    // Without a cleanup graph the wall's own records and its style say it all.
    const ZyDbObjectPointer<KalDbWallStyle> style(styleId(), ZyDb::kForRead);
    if (style.openStatus() == Hosk::eOk) {
        getDefinedHeightVariations(heights, *style.object());
        return;
    }
    heights.append(0.0);
    heights.append(baseHeight());
}

void KalImpWall::getDefinedAndSectionHeightVariations(ZyGeDoubleArray& heights, const KalDbWallStyle& style) const
{
    getDefinedHeightVariations(heights, style);
    std::vector<KalWallSection*> sections;
    if (wallSystemGraph() != nullptr) {
        getWallSectionsFromWsm(*wallSystemGraph(), sections);
    }
    for (const KalWallSection* section : sections) {
        getAllHeightsForSection(*section, heights);
    }
}

bool KalImpWall::includeOpeningCut(double bottom, double top, bool alwaysCutBelow, bool alwaysCutBelowAbove,
                                   double elevation, double secondElevation) const
{
    return Plan::includeOpeningCut(bottom, top, alwaysCutBelow, alwaysCutBelowAbove, elevation, secondElevation);
}

bool KalImpWall::getComponentPriorities(int componentIndex, int& startPriority, int& endPriority, int& middlePriority,
                                        const KalDbWallStyle* style) const
{
    const KalWallStyleComp* component = style != nullptr ? style->getComponentAt(componentIndex) : nullptr;
    if (component == nullptr) {
        return false;
    }
    startPriority = endPriority = middlePriority = component->priority();
    bool hasOverride = false;
    for (int index = 0; index < wallStyleOverrideCount(); ++index) {
        const auto* priorityOverride = KalWallStylePriorityOverride::cast(getWallStyleOverrideAt(index));
        if (priorityOverride == nullptr) {
            continue;
        }
        // Any priority override counts, whatever component it names; a later one for the component wins.
        hasOverride = true;
        if (priorityOverride->componentId() == component->id()) {
            (priorityOverride->priorityLocation() == KalWallStyleOverride::kStart ? startPriority : endPriority) =
                priorityOverride->priority();
        }
    }
    return hasOverride;
}

void KalImpWall::getWithoutOpenings(std::vector<std::unique_ptr<KalClippedWallSection>>& sections,
                                    const KalWallPlanFaces& compSet,
                                    std::vector<std::unique_ptr<KalGePolyline2d>>& polylines, double elevation,
                                    const KalDbWallStyle&, ZyDbObjectId startEndcapId, ZyDbObjectId endEndcapId,
                                    const ZyGeMatrix3d& transform) const
{
    auto clipped = std::make_unique<KalClippedWallSection>();
    clipped->setComponentSetPtr(&compSet);
    clipped->setElevation(elevation);
    clipped->setTransform(transform);
    if (!currentBlockRefId().isNull()) {
        const ZyGeMatrix3d& placement = placementTransform();
        clipped->setMirrored(!KalGe::isRightHanded(ZyGeVector3d(placement(0, 0), placement(1, 0), placement(2, 0)),
                                                   ZyGeVector3d(placement(0, 1), placement(1, 1), placement(2, 1)),
                                                   ZyGeVector3d(placement(0, 2), placement(1, 2), placement(2, 2))));
    }
    // A section's end at a free end of the wall lies at a joint of its own: caps there only where no cleanup
    // solution says otherwise.
    const auto capsWanted = [&](bool atStart) {
        return compSet.faceCount() == 0 || compSet.anyFaceNeedsEndcap(atStart, elevation);
    };
    if (!startEndcapId.isNull() && compSet.startsWall() && capsWanted(true)) {
        clipped->setStartEndcapStyle(startEndcapId);
    }
    if (!endEndcapId.isNull() && compSet.endsWall() && capsWanted(false)) {
        clipped->setEndingEndcapStyle(endEndcapId);
    }
    clipped->setStartAtJoint(true);
    clipped->setEndAtJoint(true);
    double sectionLength = length();
    for (std::size_t face = 0; face < polylines.size(); ++face) {
        std::unique_ptr<KalGePolyline2d>& outline = polylines[face];
        if (outline != nullptr && !outline->isEmpty() && wallType() == kStraightWall) {
            sectionLength =
                std::min(sectionLength, outline->lastSegment()->endPoint().x - outline->firstSegment()->startPoint().x);
        }
        clipped->setComponentPline(static_cast<int>(face), std::move(outline));
    }
    clipped->setLength(sectionLength);
    clipped->evaluateEndcaps();
    sections.push_back(std::move(clipped));
}

Hosk::ErrorStatus KalImpWall::getWallPlanView(KalWallPlanSection& section, double elevation, double cutPlaneElevation,
                                              const KalWallPlanSwitches& switches,
                                              std::vector<ZyDbObjectId>* neighbourIds, KalGeProfile* failedCleanups)
{
    double lowest = 0.0;
    double highest = 0.0;
    getMinAndMaxHeight(lowest, highest);
    if (elevation < lowest || elevation > highest) {
        return Hosk::eOk;
    }
    static_cast<void>(section.setCutElevation(elevation));
    const std::int32_t lookupKey = planKey(switches, true);
    const KalDbWall* wall = dbWall();
    // A plan without the neighbours answers no other request, and none answers it.
    if (KalWallGraphicsCacheData* cache = switches.withoutNeighbours ? nullptr : graphicsCache().get()) {
        const auto& stored = cache->planSections();
        for (std::size_t index = 0; index < stored.size(); ++index) {
            const KalWallPlanSection* entry = stored[index].get();
            // A section made for its own elevation alone was made at its own cut plane.
            if (entry != nullptr && entry->existsAtElevation(elevation) &&
                cache->planSectionKeys()[index] == lookupKey &&
                (!entry->cacheOnlyAtCutElevation() || std::fabs(cutPlaneElevation - elevation) <= kSameElevation)) {
                static_cast<void>(section.copyFrom(*entry));
                if (wall != nullptr) {
                    wall->setWarningCacheFlag(true);
                }
                return Hosk::eOk;
            }
        }
    }
    if (wall != nullptr) {
        wall->setWarningCacheFlag(false);
    }
    ZyDbDatabase* drawing = database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
    const KalGeTolOverride drawingTolerance(drawing);
    const KalGeTol tolerance(drawing, kPlanTolerance, kPlanTolerance);
    // The plan reads its own and its neighbours' faces again at every end and closing edge; each is clipped once.
    const KalWallSectionComp::ClippedPolylineScope clippedFaces;
    const OpenStyleScope styleScope(*this);
    const KalDbWallStyle* style = styleScope.style();
    if (style == nullptr) {
        return Hosk::eInvalidInput;
    }
    // A plan sliced from the true bodies is made apart and never kept.
    if (switches.trueBodyCut) {
        return calculateTrueCutPlanDisplay(section, *style, elevation, switches.cutOpenings, switches.applyInterference,
                                           switches.applyMerges, switches.mergeComponents, tolerance);
    }
    const ZyDbObjectId startEndcapId = switches.displayEndcaps ? startingEndcapStyleId(style) : ZyDbObjectId();
    const ZyDbObjectId endEndcapId = switches.displayEndcaps ? endingEndcapStyleId(style) : ZyDbObjectId();
    // A plan cut by roof and floor lines, or shaped by records whose slice changes with the height, holds only
    // at its own elevation.
    if (floorLine() != nullptr || roofLine() != nullptr || interferingEntityCount() > 0 || mergedWallCount() > 0 ||
        customGeometryCount() > 0) {
        section.setCacheOnlyAtCutElev(true);
    }

    // The components that custom geometry replaces, and the outlines of the body modifiers at the elevation.
    std::vector<int> replaced;
    KalPlanProfileList modifiers;
    std::vector<int> modifierComponents;
    getBodyModifierData(replaced, modifiers, modifierComponents, elevation, *style);

    // The openings split the sections where they cut the plan; a plan with openings holds only at its own
    // elevation, since they begin and end at heights of their own.
    OpeningCutParams openings;
    std::vector<ZyDbObjectId> openingIds;
    if (wall != nullptr) {
        wall->getOpeningsFor(openingIds, true);
    }
    if (!openingIds.empty() && switches.cutOpenings &&
        replaced.size() < static_cast<std::size_t>(style->numComponents())) {
        getOpeningCutParams(openings.params, openings.vectors, openings.endcapIds, elevation, *style, getEcsInverse(),
                            switches.displayEndcaps, switches.cutDoorFrames, switches.cutWindowFrames,
                            switches.alwaysCutBelowOpenings, switches.alwaysCutBelowOpeningsAbove, cutPlaneElevation);
    }
    if (!openings.params.isEmpty() || !openingIds.empty()) {
        section.setCacheOnlyAtCutElev(true);
    }
    if (switches.cutOpenings) {
        openings.neighbours = KalImpWall::NeighbourOpeningCuts{
            switches.cutDoorFrames, switches.cutWindowFrames, switches.alwaysCutBelowOpenings,
            switches.alwaysCutBelowOpeningsAbove, cutPlaneElevation - elevation};
    }
    // The components that custom geometry replaces have no sections to split: the openings cut them as
    // interference does.
    // A modifier that the openings cut too loses them here and is then united like any other.
    KalPlanProfileList openingOutlines;
    const bool cutBeforeOpenings = std::find(modifiers.values.begin(), modifiers.values.end(),
                                             Plan::kUnitedBeforeOpeningsModifier) != modifiers.values.end();
    if (switches.cutOpenings && (!replaced.empty() || cutBeforeOpenings)) {
        getOpeningsAsInterference(openingOutlines, *style, getEcsInverse(), elevation, cutPlaneElevation,
                                  switches.alwaysCutBelowOpenings, switches.alwaysCutBelowOpeningsAbove);
        cutModifiersByOpenings(modifiers, modifierComponents, openingOutlines, tolerance);
    }
    // The walls merged with this one, and those that merge it.
    KalPlanProfileList merging;
    KalPlanProfileList merged;
    if (switches.applyMerges) {
        getMergingWallData(merging, elevation, neighbourIds);
        getMergedWallData(merged, elevation, neighbourIds);
    }
    // The plan of a wall that merges this one changes with its own heights.
    if (!merging.isEmpty()) {
        section.setCacheOnlyAtCutElev(true);
    }

    // The wall's faces: those of its cleanup sections, each clipped between the cleanups at its joints; a wall
    // outside every cleanup graph runs free from end to end.
    // The plan holds only between the heights where it may change, its neighbours' heights among them.
    ZyGeDoubleArray heights;
    getDefinedAndSectionHeightVariations(heights, *style);
    section.intersectWith(bandAt(heights, elevation));
    std::vector<KalWallSection*> cleanupSections;
    if (wallSystemGraph() != nullptr) {
        getWallSectionsFromWsm(*wallSystemGraph(), cleanupSections);
    }
    if (cleanupSections.empty()) {
        const KalWallFreeFaces faces(*this, *style, elevation);
        facesPlanView(*this, *style, faces, elevation, startEndcapId, endEndcapId, switches, replaced, openings,
                      tolerance, section, failedCleanups, nullptr, true, false);
    }
    // A plan made without the neighbours cannot tell how the layers close among them, and tells the wall nothing.
    const bool withNeighbours = !switches.withoutNeighbours;
    for (const KalWallSection* cleanupSection : cleanupSections) {
        static_cast<void>(getSectionPlanView(section, *cleanupSection, elevation, openings, *style, startEndcapId,
                                             endEndcapId, replaced, tolerance, switches, failedCleanups, withNeighbours,
                                             withNeighbours, false));
        if (neighbourIds != nullptr && switches.mergeComponents) {
            getNeighboringWalls(*cleanupSection, *neighbourIds);
        }
    }

    Hosk::ErrorStatus status = Hosk::eOk;
    for (const int component : replaced) {
        if (const Hosk::ErrorStatus custom = getCustomComponentPlanView(component, section, elevation, *style);
            custom != Hosk::eOk) {
            status = custom;
        }
    }

    // Every component gets an entry, so that the cuts below can still give it an outline.
    for (int component = 0; component < style->numComponents(); ++component) {
        if (section.getProfile(component) == nullptr) {
            bool present = false;
            for (int index = 0; index < section.componentProfileCount() && !present; ++index) {
                int entryComponent = -1;
                static_cast<void>(section.getProfileAt(index, entryComponent));
                present = entryComponent == component;
            }
            if (!present) {
                section.appendProfile(nullptr, component);
            }
        }
    }

    KalPlanProfileList cutAway;
    KalPlanProfileList gables;
    if (floorLine() != nullptr || roofLine() != nullptr) {
        roofFloorProfiles(*this, elevation, cutPlaneElevation, cutAway, gables);
    }
    // The interfering entities cut every component where they meet the plan.
    KalPlanProfileList interference;
    if (switches.applyInterference) {
        std::vector<ZyDbObjectId> interferenceIds;
        getInterferingCutProfiles(interference, interferenceIds, elevation, cutPlaneElevation, kPlanDisplayInterference,
                                  style, getEcsInverse(), switches.alwaysCutBelowOpenings,
                                  switches.alwaysCutBelowOpeningsAbove);
    }
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        static_cast<void>(section.getProfileAt(index, component));
        std::unique_ptr<KalGeProfile> outline = section.releaseProfileAt(index);
        if (outline != nullptr && std::find(replaced.begin(), replaced.end(), component) == replaced.end()) {
            uniteOverlappingRings(*outline, tolerance.equalPoint());
        }
        if (outline != nullptr && !openingOutlines.isEmpty() &&
            std::find(replaced.begin(), replaced.end(), component) != replaced.end()) {
            outline = Plan::applySubtractiveProfiles(component, std::move(outline), openingOutlines, tolerance);
        }
        std::unique_ptr<KalGeProfile> gableSteps =
            Plan::getRoofFloorGableStepLineProfiles(component, outline.get(), gables, tolerance);
        if (!cutAway.isEmpty()) {
            outline = Plan::applySubtractiveProfiles(component, std::move(outline), cutAway, tolerance);
        }
        if (outline != nullptr && gableSteps != nullptr) {
            outline->transferRingsFrom(*gableSteps);
        }
        outline =
            Plan::applyBodyModifiersToProfile(component, std::move(outline), modifiers, modifierComponents, tolerance);
        if (!merging.isEmpty() || !merged.isEmpty()) {
            const KalWallStyleComp* styleComponent = style->getComponentAt(component);
            bool noMergeApplied = switches.cacheResult;
            outline =
                Plan::applyMergeData(std::move(outline), styleComponent != nullptr ? styleComponent->priority() : 0,
                                     merging, merged, tolerance, switches.mergeComponents, noMergeApplied);
        }
        if (outline != nullptr && !interference.isEmpty()) {
            outline = Plan::applySubtractiveProfiles(component, std::move(outline), interference, tolerance);
        }
        if (outline != nullptr && switches.joinColinearSegments) {
            outline->joinColinearSegments();
        }
        section.replaceProfileAt(index, std::move(outline));
    }
    for (int index = section.componentProfileCount() - 1; index >= 0; --index) {
        int component = -1;
        if (section.getProfileAt(index, component) == nullptr) {
            section.removeProfileAt(index);
        }
    }

    KalWallGraphicsCacheData* cache = switches.withoutNeighbours ? nullptr : graphicsCache().get();
    // A plan made by slicing the true body is never kept.
    const bool storable = !switches.trueBodyCut && (switches.cacheResult || switches.mergeComponents);
    const bool serveOtherPlanes =
        !section.cacheOnlyAtCutElevation() || std::fabs(cutPlaneElevation - elevation) <= kSameElevation;
    if (cache != nullptr && storable && serveOtherPlanes &&
        (section.componentProfileCount() > 0 || section.componentPlineCount() > 0)) {
        auto copy = std::make_unique<KalWallPlanSection>();
        static_cast<void>(copy->copyFrom(section));
        cache->planSections().push_back(std::move(copy));
        cache->planSectionKeys().push_back(planKey(switches, false));
    }
    return status;
}

Hosk::ErrorStatus KalImpWall::getSectionPlanView(KalWallPlanSection& result, const KalWallSection& section,
                                                 double elevation, const SectionPlanOpenings& openings,
                                                 const KalDbWallStyle& style, ZyDbObjectId startEndcapId,
                                                 ZyDbObjectId endEndcapId, const std::vector<int>& replaced,
                                                 const KalGeTol& tolerance, const KalWallPlanSwitches& switches,
                                                 KalGeProfile* selfIntersectionProfile, bool addWarnings,
                                                 bool subtractNeighbourPriorities, bool skipSelfIntersectingRings) const
{
    const double bottom = bottomElevation();
    const KalSectionCompSet* set = section.componentSetAt(elevation + bottom);
    if (set == nullptr) {
        return Hosk::eOk;
    }
    result.intersectWith(ZyGeInterval(set->bottom() - bottom, set->top() - bottom));
    // Neighbours cut away their components of higher priority than the lowest of the set at each end; where the
    // set gives way there to its like (yieldsToItsLike), of the same priority too, unless the wall merges others.
    // The neighbours' pieces are cut as though it were so, by the same test.
    const auto neighbourCutoff = [&](bool atStart) {
        if (switches.mergeComponents) {
            return std::numeric_limits<int>::max();
        }
        int cutoff = set->lowestDisplayOrderPriority(atStart);
        if (mergedWallCount() == 0 && set->yieldsToItsLike(atStart, elevation + bottom)) {
            ++cutoff;
        }
        return cutoff;
    };
    const KalSectionPlanFaces faces(*set, getEcsInverse(), bottom);
    NeighbourCuts neighbours;
    if (subtractNeighbourPriorities) {
        getHigherPrioritySectionProfiles(neighbours.start, neighbours.end, neighbourCutoff(true),
                                         neighbourCutoff(false), section, elevation + bottom,
                                         section.graphToWallMatrix(getEcsInverse()),
                                         openings.neighbours.has_value() ? &*openings.neighbours : nullptr);
        // Where a neighbour has openings, what it hands on changes with their heights.
        for (const KalWallConnection* own : {section.startConnection, section.endConnection}) {
            for (int index = 0; own != nullptr && own->joint != nullptr && index < own->joint->connectionCount();
                 ++index) {
                const KalWallSection* other = own->joint->wallConnection(index)->section;
                if (openings.neighbours.has_value() && !result.cacheOnlyAtCutElevation() && other != nullptr &&
                    other != &section && hasAnyOpenings(*other)) {
                    result.setCacheOnlyAtCutElev(true);
                }
            }
        }
        neighbours.amongCloseCrossings = section.sectionsAmongCloseCrossings();
        // The merged outline is cut as the layers are, so that it keeps to where they are drawn.
        if (mergedWallCount() == 0) {
            if (neighbours.amongCloseCrossings) {
                getNearbyPieceProfiles(neighbours.nearStart, neighbours.nearEnd, set->lowestDisplayOrderPriority(true),
                                       set->lowestDisplayOrderPriority(false), section, elevation + bottom,
                                       section.graphToWallMatrix(getEcsInverse()));
            }
            getThroughWallProfiles(neighbours.nearStart, neighbours.nearEnd, set->lowestDisplayOrderPriority(true),
                                   set->lowestDisplayOrderPriority(false), section, elevation + bottom,
                                   section.graphToWallMatrix(getEcsInverse()));
            getBeyondFarFaceProfiles(neighbours.nearStart, neighbours.nearEnd, section, elevation + bottom,
                                     section.graphToWallMatrix(getEcsInverse()));
        }
    }
    facesPlanView(*this, style, faces, elevation, startEndcapId, endEndcapId, switches, replaced, openings, tolerance,
                  result, selfIntersectionProfile, subtractNeighbourPriorities ? &neighbours : nullptr, addWarnings,
                  skipSelfIntersectingRings);
    // The layers that run into the other wall's doorways fill them, each along its own strip.
    if (subtractNeighbourPriorities && openings.neighbours.has_value() && mergedWallCount() == 0 &&
        !switches.inPlaceEditorMode && !switches.mergeComponents) {
        KalPlanProfileList fills;
        getNeighbourDoorwayProfiles(fills, section, elevation + bottom, section.graphToWallMatrix(getEcsInverse()),
                                    *openings.neighbours);
        for (int index = 0; index < fills.count(); ++index) {
            const int component = fills.values[static_cast<std::size_t>(index)];
            if (std::find(replaced.begin(), replaced.end(), component) != replaced.end()) {
                continue;
            }
            std::unique_ptr<KalGeProfile> fill = Plan::markedCopy(*fills.profiles[static_cast<std::size_t>(index)],
                                                                  Plan::kComponentMarkerStep * (component + 1));
            // Not over the wall's other layers, whose closings at the joint may cross this one's strip.
            for (int drawn = 0; drawn < result.componentProfileCount() && fill != nullptr; ++drawn) {
                int other = -1;
                const KalGeProfile* layer = result.getProfileAt(drawn, other);
                if (layer == nullptr || other == component) {
                    continue;
                }
                Hosk::ErrorStatus status = Hosk::eOk;
                std::unique_ptr<KalGeProfile> rest = fill->subtractProfile(*layer, tolerance.equalPoint(), &status);
                if (status == Hosk::eOk) {
                    fill = rest != nullptr && !rest->isEmpty() ? std::move(rest) : nullptr;
                }
            }
            if (fill == nullptr) {
                continue;
            }
            KalGeProfile* existing = result.getProfile(component);
            if (existing == nullptr) {
                result.appendProfile(std::move(fill), component);
                continue;
            }
            Hosk::ErrorStatus status = Hosk::eOk;
            std::unique_ptr<KalGeProfile> both = existing->unionWith(*fill, tolerance.equalPoint(), &status);
            if (status == Hosk::eOk && both != nullptr) {
                static_cast<void>(result.setProfile(both, component));
            }
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWall::getCustomComponentPlanView(int componentIndex, KalWallPlanSection& section,
                                                         double elevation, const KalDbWallStyle& style) const
{
    for (int index = 0; index < customGeometryCount(); ++index) {
        const KalWallCustomGeometry* record = getCustomGeometryComponent(index);
        int component = -1;
        if (record == nullptr || record->operationType() != KalWallCustomGeometry::kReplace ||
            !style.findComponent(record->componentId(), component) || component != componentIndex) {
            continue;
        }
        std::unique_ptr<KalGeProfile> outline;
        if (const auto* sweep = KalWallCustomGeometrySweep::cast(record)) {
            if (const Hosk::ErrorStatus status =
                    getSweptComponentPlanView(componentIndex, elevation, style, *sweep, outline);
                status != Hosk::eOk) {
                return status;
            }
        } else if (const auto* bodyRecord = KalWallCustomGeometryBody::cast(record)) {
            if (std::unique_ptr<KalGeProfile> slice = sliceBodyModifier(*bodyRecord, elevation, style)) {
                outline = Plan::markedCopy(*slice, Plan::kComponentMarkerStep * (componentIndex + 1));
            }
        }
        if (outline != nullptr) {
            section.appendProfile(std::move(outline), componentIndex);
        }
        return Hosk::eOk;
    }
    return Hosk::eOk;
}
