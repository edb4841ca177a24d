// What the plan view of a wall takes from beyond its own cleanup: the outlines of its body modifiers at the
// elevation, the plans of the walls it merges and of those that merge it, and the plan sliced from its true
// component bodies.
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"

#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "App/KalBaseServices.h"
#include "Display/KalStreamSlice.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalGeTol.h"
#include "Relations/KalObjRelGraph.h"

#include "Moldex/Body.h"
#include "ZyDbOpen.h"
#include "ZyGePlane.h"

#include <algorithm>

namespace {

namespace Plan = KalWallPlanProfiles;

// Two walls merge in plan only when they stand on one plane within this tolerance.
constexpr double kCoplanarTolerance = 1e-8;
// The marker of body-modifier edges before they are applied.
constexpr std::int32_t kBodyModifierMarker = 0;

// The horizontal section of a body given in wall coordinates, at the elevation, in wall x and y; null when the
// plane misses it.
std::unique_ptr<KalGeProfile> sliceAt(const Moldex::Body& body, double elevation, ZyDbDatabase* drawing)
{
    KalStreamSlice slice(drawing,
                         ZyGePlane(ZyGePoint3d(0.0, 0.0, elevation), ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis));
    slice.stream(body);
    std::unique_ptr<KalGeProfile> outline;
    // A failed slice, a missing profile and one without rings all become null, so callers have a
    // single case to test.
    if (!slice.getProfile(outline) || outline == nullptr || outline->rings().empty()) {
        return nullptr;
    }
    return outline;
}

// The body-modifier kind of a record's operation: what the plan does with its outline.
int modifierKind(KalWallCustomGeometry::OperationType operation)
{
    // kReplace would fall to the default and be united, but getBodyModifierData takes those
    // records out before it asks for a kind.
    switch (operation) {
    case KalWallCustomGeometry::kSubtractive:
        return Plan::kSubtractedModifier;
    case KalWallCustomGeometry::kAdditiveCutByOpenings:
        return Plan::kUnitedBeforeOpeningsModifier;
    default:
        return Plan::kUnitedModifier;
    }
}

// Whether the other wall stands on this wall's plane with the same upward direction, so that their plans can
// merge.
bool onOnePlane(const KalImpWall& wall, const KalDbWall& other)
{
    const ZyGeMatrix3d placement = wall.ecs();
    ZyGePoint3d origin = ZyGePoint3d::kOrigin;
    ZyGeVector3d xAxis = ZyGeVector3d::kXAxis;
    ZyGeVector3d yAxis = ZyGeVector3d::kYAxis;
    origin.transformBy(placement);
    xAxis.transformBy(placement);
    yAxis.transformBy(placement);
    const ZyGePlane own(origin, xAxis, yAxis);
    const ZyGePlane others(other.location(), other.normal());
    const KalGeTol tolerance(wall.database(), kCoplanarTolerance, kCoplanarTolerance);
    // Coplanar planes may still face opposite ways, so the normals are compared too: a wall with
    // normal (0, 0, -1) on the plane of one with (0, 0, 1) is turned down by the second test.
    return own.isCoplanarTo(others, tolerance) && own.normal().isEqualTo(others.normal(), tolerance);
}

} // namespace

// The outline comes back unmarked because its two callers mark it differently: getBodyModifierData
// with the body-modifier marker, getCustomComponentPlanView with the marker of the component it
// replaces.
std::unique_ptr<KalGeProfile> KalImpWall::sliceBodyModifier(const KalWallCustomGeometryBody& record, double elevation,
                                                            const KalDbWallStyle& style) const
{
    Moldex::Body body;
    if (record.getBody(body) != Hosk::eOk) {
        return nullptr;
    }
    std::unique_ptr<KalGeProfile> outline = sliceAt(body, elevation, style.database());
    if (outline != nullptr) {
        // The cleanup may leave no ring standing, hence the second test for rings before the
        // outline is returned.
        outline->cleanupVertices(true);
    }
    return outline != nullptr && !outline->rings().empty() ? std::move(outline) : nullptr;
}

// Appends to its three lists without clearing them. Entry i of modifiers belongs to entry i of
// components, and cutModifiersByOpenings erases from both in step. With a replacing record on
// component 2 and a subtractive body on component 0 that the plane meets, replaced gains 2,
// modifiers gains one outline of kind kSubtractedModifier and components gains 0.
void KalImpWall::getBodyModifierData(std::vector<int>& replaced, KalPlanProfileList& modifiers,
                                     std::vector<int>& components, double elevation, const KalDbWallStyle& style) const
{
    for (int index = 0; index < customGeometryCount(); ++index) {
        const KalWallCustomGeometry* record = getCustomGeometryComponent(index);
        int component = -1;
        if (record == nullptr || !style.findComponent(record->componentId(), component)) {
            continue;
        }
        // Listed before anything is sliced, so the component counts as replaced even at an
        // elevation its record does not reach; its ordinary outline is then left out all the same.
        if (record->operationType() == KalWallCustomGeometry::kReplace) {
            replaced.push_back(component);
            continue;
        }
        // Sweeps always take their component's place; only body records reshape the plan here.
        const auto* bodyRecord = KalWallCustomGeometryBody::cast(record);
        if (bodyRecord == nullptr) {
            continue;
        }
        // Both lists grow only when there is a slice; adding to one alone would pair later
        // outlines with the wrong component.
        if (std::unique_ptr<KalGeProfile> outline = sliceBodyModifier(*bodyRecord, elevation, style)) {
            modifiers.append(Plan::markedCopy(*outline, kBodyModifierMarker), modifierKind(record->operationType()));
            components.push_back(component);
        }
    }
}

// Takes the other wall's finished plan at the same elevation, moves it into this wall's
// coordinates and appends one outline per component, with the component's priority as its value.
void KalImpWall::appendMergePartner(KalPlanProfileList& outlines, KalDbWall& other, double elevation, bool cacheResult,
                                    bool merging, std::vector<ZyDbObjectId>* neighbourIds) const
{
    // Tested before the neighbour list is touched, so a wall on another plane is not listed even
    // when it names this one in a merge record.
    if (!onOnePlane(*this, other)) {
        return;
    }
    // The applyMerges switch is not set here. Turned on, it would make the partner's
    // getWallPlanView gather its own partners, this wall among them, and the two would keep asking
    // each other.
    KalWallPlanSwitches switches;
    switches.cutOpenings = true;
    switches.applyInterference = true;
    switches.displayEndcaps = true;
    switches.cutDoorFrames = true;
    switches.cutWindowFrames = true;
    switches.cacheResult = cacheResult;
    switches.joinColinearSegments = true;
    KalWallPlanSection plan;
    // The elevation serves as the cut plane too, so the partner's roof and floor line edges stay
    // visible. An elevation outside the partner's height also returns eOk, with nothing in the
    // plan: the wall can then become a neighbour without adding an outline.
    const Hosk::ErrorStatus status = other.getWallPlanView(plan, elevation, elevation, switches, nullptr);
    // A wall that merges this one is a neighbour whatever its plan; a merged one only with a plan.
    if (neighbourIds != nullptr && (merging || status == Hosk::eOk) &&
        std::find(neighbourIds->begin(), neighbourIds->end(), other.objectId()) == neighbourIds->end()) {
        // Two walls that merge each other reach this point from both getMergingWallData and
        // getMergedWallData; the search above keeps the id single.
        neighbourIds->push_back(other.objectId());
    }
    if (status != Hosk::eOk) {
        return;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(other.styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return;
    }
    // Read from the right: the other wall's coordinates to world, then world to this wall's. With
    // unrotated walls at x = 10 and x = 4, the other's point x = 1 is 11 in the world and 7 here.
    const ZyGeMatrix3d toThisWall = getEcsInverse() * other.ecs();
    for (int index = 0; index < plan.componentProfileCount(); ++index) {
        int component = -1;
        // Called only for the component index it writes; the profile itself is taken over by the
        // release that follows.
        static_cast<void>(plan.getProfileAt(index, component));
        std::unique_ptr<KalGeProfile> outline = plan.releaseProfileAt(index);
        const KalWallStyleComp* styleComponent = style->getComponentAt(component);
        if (outline == nullptr || styleComponent == nullptr) {
            continue;
        }
        outline->transformBy(toThisWall);
        // The count before the append numbers the outlines: the first gets kFirstPartnerMarker,
        // the next one more, on through further partners. Markers are distinct within one list,
        // but the merging and merged lists each start again from the first.
        outlines.append(Plan::markedCopy(*outline, Plan::kFirstPartnerMarker + outlines.count()),
                        styleComponent->priority());
    }
}

void KalImpWall::getMergedWallData(KalPlanProfileList& outlines, double elevation,
                                   std::vector<ZyDbObjectId>* neighbourIds) const
{
    for (int index = 0; index < mergedWallCount(); ++index) {
        const KalWallMergeInfo* record = getMergedWallAt(index);
        if (record == nullptr) {
            continue;
        }
        KalDbObjectPointer<KalDbWall> merged(record->wallId(), ZyDb::kForRead);
        if (merged.openStatus() == Hosk::eOk) {
            // The merged wall may cache its plan, and it enters neighbourIds only if its plan call
            // succeeds.
            appendMergePartner(outlines, *merged.object(), elevation, true, false, neighbourIds);
        }
    }
}

// The merge record is held by the other wall, so this one finds its mergers through the relation
// graph: it opens what refers to it and keeps the walls whose records name it.
void KalImpWall::getMergingWallData(KalPlanProfileList& outlines, double elevation,
                                    std::vector<ZyDbObjectId>* neighbourIds) const
{
    const ZyDbObject* wall = dbParent();
    const ZyDbObjectPointer<KalDbWallStyle> style(styleId(), ZyDb::kForRead);
    // The drawing is reached through the style; if the style does not open there is no graph and
    // no merging wall is found.
    ZyDbDatabase* drawing = style.openStatus() == Hosk::eOk ? style->database() : nullptr;
    KalObjRelGraph* graph = wall != nullptr && drawing != nullptr ? KalBaseServices::objRelGraph(drawing) : nullptr;
    if (graph == nullptr) {
        return;
    }
    for (const KalObjReference& reference : graph->getReferencesToMe(wall->objectId(), true)) {
        KalDbObjectPointer<KalDbWall> merging(reference.id, ZyDb::kForRead);
        if (merging.openStatus() != Hosk::eOk) {
            continue;
        }
        // A reference alone does not prove a merge, so the other wall's own records decide. The
        // loop stops at the first match, which keeps a wall with two such records from being
        // appended twice for one reference.
        bool namesThisWall = false;
        for (int index = 0; index < merging->mergedWallCount() && !namesThisWall; ++index) {
            const KalWallMergeInfo* record = merging->getMergedWallAt(index);
            namesThisWall = record != nullptr && record->wallId() == wall->objectId();
        }
        if (namesThisWall) {
            // A wall seen through a block reference keeps its plan for the placement it was drawn for.
            const bool cacheResult = merging->wallImp()->currentBlockRefId().isNull();
            appendMergePartner(outlines, *merging.object(), elevation, cacheResult, true, neighbourIds);
        }
    }
}

// Searches as getMergingWallData does, but tests neither plane nor plan, so it can be true where
// that method adds no outline. Without a readable style or a graph the answer is false.
bool KalImpWall::isMergedByOtherWalls() const
{
    const ZyDbObject* wall = dbParent();
    const ZyDbObjectPointer<KalDbWallStyle> style(styleId(), ZyDb::kForRead);
    ZyDbDatabase* drawing = style.openStatus() == Hosk::eOk ? style->database() : nullptr;
    KalObjRelGraph* graph = wall != nullptr && drawing != nullptr ? KalBaseServices::objRelGraph(drawing) : nullptr;
    if (graph == nullptr) {
        return false;
    }
    for (const KalObjReference& reference : graph->getReferencesToMe(wall->objectId(), true)) {
        KalDbObjectPointer<KalDbWall> merging(reference.id, ZyDb::kForRead);
        if (merging.openStatus() != Hosk::eOk) {
            continue;
        }
        for (int index = 0; index < merging->mergedWallCount(); ++index) {
            const KalWallMergeInfo* record = merging->getMergedWallAt(index);
            if (record != nullptr && record->wallId() == wall->objectId()) {
                return true;
            }
        }
    }
    return false;
}

// Openings, interference and body modifiers are asked for in the bodies themselves, which leaves
// only the merges to apply to the slices. getWallPlanView returns this result directly, past its
// own cuts and its cache.
Hosk::ErrorStatus KalImpWall::calculateTrueCutPlanDisplay(KalWallPlanSection& result, const KalDbWallStyle& style,
                                                          double elevation, bool cutOpenings, bool applyInterference,
                                                          bool applyMerges, bool mergeComponents,
                                                          const KalGeTol& tolerance)
{
    KalWallBodySwitches switches;
    switches.cutOpenings = cutOpenings;
    switches.subtractInterference = applyInterference;
    switches.applyBodyModifiers = true;
    switches.applyOpeningEndcaps = true;
    switches.mergeComponents = mergeComponents;
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    // The status is dropped: the bodies that were made are drawn, and a null one is skipped below.
    static_cast<void>(getComponentBodies(bodies, switches));
    KalPlanProfileList merging;
    KalPlanProfileList merged;
    // Kept as two lists because each is merged under its own mode; with merges off both stay
    // empty.
    if (applyMerges) {
        getMergingWallData(merging, elevation, nullptr);
        getMergedWallData(merged, elevation, nullptr);
    }
    for (std::size_t component = 0; component < bodies.size(); ++component) {
        const KalWallStyleComp* styleComponent = style.getComponentAt(static_cast<int>(component));
        if (bodies[component] == nullptr || styleComponent == nullptr) {
            continue;
        }
        // A null slice is not skipped yet: it goes through both merges, and the component is
        // dropped only if there is still no outline after them.
        std::unique_ptr<KalGeProfile> outline = sliceAt(*bodies[component], elevation, style.database());
        // Each body is freed once sliced, rather than held until the whole plan is done.
        bodies[component].reset();
        const int priority = styleComponent->priority();
        bool noMergeApplied = true;
        outline = Plan::mergeProfiles(std::move(outline), priority, merging, Plan::kMergingWallsNormal, tolerance,
                                      noMergeApplied);
        // Works on what the merging walls left, so the order of the two calls matters.
        outline = Plan::mergeProfiles(std::move(outline), priority, merged, Plan::kMergedWallsNormal, tolerance,
                                      noMergeApplied);
        if (outline == nullptr) {
            continue;
        }
        outline->joinColinearSegments();
        // Counting from one keeps component 0 off marker 0, the body-modifier marker: component 0
        // gets one step, component 2 three.
        const std::int32_t marker = Plan::kComponentMarkerStep * (static_cast<std::int32_t>(component) + 1);
        std::unique_ptr<KalGeProfile> marked = Plan::markedCopy(*outline, marker);
        // A hidden edge of the slice is a seam inside the wall.
        for (const auto& ring : marked->rings()) {
            for (int index = 0; index < ring->count(); ++index) {
                if (!ring->segmentAt(index)->isVisible()) {
                    ring->segmentAt(index)->setPosition(KalGeSegment2d::kPositionInner);
                }
            }
        }
        result.appendProfile(std::move(marked), static_cast<int>(component));
    }
    return Hosk::eOk;
}
