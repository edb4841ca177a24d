// The shrink-wrap outline of a wall at a cut elevation: its plan with the components merged into one region,
// kept in the wall's graphics cache by elevation and by every switch that changes it.
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGraphicsCacheData.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Objects/KalDbObjectPointer.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalGeTol.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerance of the outline's unions.
constexpr double kOutlineTolerance = 1e-6;
// The markers of one kind of edge run over a block of a hundred numbers.
constexpr std::int32_t kMarkerBlock = 100;

// The bits of the outline cache key. Those the plan view reads first; then the switches that change how the
// outline is put together from it, so that a request is never answered by an outline made another way.
enum OutlineKeyBit : std::uint32_t {
    kKeyCutOpenings = 0x8,
    kKeyInterference = 0x10,
    kKeyEndcaps = 0x20,
    kKeyDoorFrames = 0x40,
    kKeyWindowFrames = 0x80,
    kKeyCutBelowOpenings = 0x100,
    kKeyCutBelowOpeningsAbove = 0x40000,
    kKeyJoinColinear = 0x80000,
    kKeyTrueBodyCut = 0x100000,
    kKeyNeighbours = 0x200000,
};

// Packs the switches into one number that must match exactly for a cached outline to be reused;
// cutOpenings with displayEndcaps gives 0x8 | 0x20 = 0x28. A new switch that alters the outline
// needs a bit of its own here, or outlines made with and without it would be taken for one
// another. The elevation is not part of the key and is compared separately.
std::uint32_t outlineKey(const KalWallShrinkWrapSwitches& switches)
{
    std::uint32_t key = 0;
    const std::pair<bool, OutlineKeyBit> bits[] = {
        {switches.cutOpenings, kKeyCutOpenings},
        {switches.applyInterference, kKeyInterference},
        {switches.displayEndcaps, kKeyEndcaps},
        {switches.cutDoorFrames, kKeyDoorFrames},
        {switches.cutWindowFrames, kKeyWindowFrames},
        {switches.alwaysCutBelowOpenings, kKeyCutBelowOpenings},
        {switches.alwaysCutBelowOpeningsAbove, kKeyCutBelowOpeningsAbove},
        {switches.joinColinearSegments, kKeyJoinColinear},
        {switches.trueBodyCut, kKeyTrueBodyCut},
        {switches.collectNeighbours, kKeyNeighbours},
    };
    for (const auto& [on, bit] : bits) {
        if (on) {
            key |= bit;
        }
    }
    return key;
}

// Unites the outline into the accumulated one; when the union fails, each outer ring with its holes is
// united on its own, and a piece that still fails is left out.
void uniteInto(std::unique_ptr<KalGeProfile>& accumulated, const KalGeProfile& outline)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    // The result goes to a separate pointer, so a failed union leaves the accumulated outline
    // whole for the attempt by pieces. The accumulated outline must not be null on entry.
    std::unique_ptr<KalGeProfile> united = accumulated->unionWith(outline, kOutlineTolerance, &status);
    if (status == Hosk::eOk && united != nullptr) {
        accumulated = std::move(united);
        return;
    }
    std::vector<std::unique_ptr<KalGeProfile>> pieces;
    outline.convertNonVoidRingsToProfiles(pieces);
    for (const auto& piece : pieces) {
        Hosk::ErrorStatus pieceStatus = Hosk::eOk;
        std::unique_ptr<KalGeProfile> withPiece = accumulated->unionWith(*piece, kOutlineTolerance, &pieceStatus);
        // An empty result counts as a failure even when the status is eOk.
        if (pieceStatus == Hosk::eOk && withPiece != nullptr) {
            accumulated = std::move(withPiece);
        }
    }
}

// Holes that the true body cut bounds in part by invisible edges are no holes of the wall.
void dropHolesWithHiddenEdges(KalGeProfile& outline)
{
    // Runs from the last ring to the first, because a removal shifts the rings behind it, and
    // those have been visited already.
    for (int index = outline.count() - 1; index >= 0; --index) {
        const KalGeRing* ring = outline.ringAt(index);
        // The sign of the area tells the rings apart: holes are negative, and outer rings are left
        // alone.
        if (ring == nullptr || ring->area() >= 0.0) {
            continue;
        }
        for (int segment = 0; segment < ring->count(); ++segment) {
            if (!ring->segmentAt(segment)->isVisible()) {
                outline.removeRingAt(index);
                // One hidden edge is enough, and the ring must not be touched again once it has
                // been removed.
                break;
            }
        }
    }
}

} // namespace

namespace {

// The plan request that a shrink-wrap outline is made from.
KalWallPlanSwitches shrinkWrapPlanSwitches(const KalWallShrinkWrapSwitches& switches)
{
    KalWallPlanSwitches planSwitches;
    planSwitches.cutOpenings = switches.cutOpenings;
    planSwitches.applyInterference = switches.applyInterference;
    planSwitches.displayEndcaps = switches.displayEndcaps;
    planSwitches.cutDoorFrames = switches.cutDoorFrames;
    planSwitches.cutWindowFrames = switches.cutWindowFrames;
    planSwitches.alwaysCutBelowOpenings = switches.alwaysCutBelowOpenings;
    planSwitches.alwaysCutBelowOpeningsAbove = switches.alwaysCutBelowOpeningsAbove;
    // Merges and the merging of components are on whatever the caller asked, since the outline is
    // meant to be one region.
    planSwitches.applyMerges = true;
    planSwitches.trueBodyCut = switches.trueBodyCut;
    planSwitches.mergeComponents = true;
    planSwitches.joinColinearSegments = switches.joinColinearSegments;
    return planSwitches;
}

} // namespace

// Makes the plan from this wall alone, and declines with false as soon as something else could
// shape the outline. The section may already be filled when false is returned, because the
// neighbours are examined after the plan is made, so its content counts only on true. Unlike
// getWallShrinkWrap, it neither checks the elevation against the wall's heights nor looks in the
// cache.
bool KalImpWall::getShrinkWrapOwnPlan(KalWallPlanSection& own, double cutElevation,
                                      const KalWallShrinkWrapSwitches& switches)
{
    // Each of these conditions brings in geometry beyond the plain components, and one is enough
    // to decline.
    if (switches.trueBodyCut || interferingEntityCount() > 0 || floorLine() != nullptr || roofLine() != nullptr ||
        customGeometryCount() > 0 || wallModifierCount() > 0 || wallCompOverrideCount() > 0 || mergedWallCount() > 0 ||
        isMergedByOtherWalls()) {
        return false;
    }
    // A wall that is not in a database yet takes its tolerances from the working drawing.
    ZyDbDatabase* drawing = database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
    const KalGeTolOverride drawingTolerance(drawing);
    KalWallPlanSwitches planSwitches = shrinkWrapPlanSwitches(switches);
    // Without merged walls the merges add nothing.
    planSwitches.applyMerges = false;
    planSwitches.withoutNeighbours = true;
    std::vector<ZyDbObjectId> neighbours;
    // The neighbours are listed only on request; without that switch the list stays empty and the
    // check below passes at once.
    if (getWallPlanView(own, cutElevation, cutElevation, planSwitches,
                        switches.collectNeighbours ? &neighbours : nullptr, nullptr) != Hosk::eOk) {
        return false;
    }
    // The neighbours' additive interference would cut the outline with edges of its own.
    for (const ZyDbObjectId& id : neighbours) {
        KalDbObjectPointer<KalDbWall> neighbour(id, ZyDb::kForRead);
        // A neighbour that cannot be opened is treated like one with interference, as nothing can
        // be said about it. The status is tested first, so the wall is not reached through a
        // failed open.
        if (neighbour.openStatus() != Hosk::eOk || neighbour->wallImp()->interferingEntityCount() > 0) {
            return false;
        }
    }
    return true;
}

// Adds the wall's outline to the rings already in the profile. A cached outline answers at once;
// otherwise the plan's components are merged, the wall's own interference is added, that of the
// neighbours is taken away, and the result is cached before it is handed over. eOk does not
// promise any rings: an elevation outside the wall's heights also returns it, with the profile
// untouched.
Hosk::ErrorStatus KalImpWall::getWallShrinkWrap(KalGeProfile& profile, double cutElevation,
                                                const KalWallShrinkWrapSwitches& switches)
{
    double lowest = 0.0;
    double highest = 0.0;
    getMinAndMaxHeight(lowest, highest);
    if (cutElevation < lowest || cutElevation > highest) {
        return Hosk::eOk;
    }
    const std::uint32_t key = outlineKey(switches);
    // Noted before the plan is made: the outline is stored at the end only if there was a cache at
    // the start and there is one then too.
    const bool cached = graphicsCache() != nullptr;
    if (KalWallGraphicsCacheData* cache = graphicsCache().get()) {
        const double tolerance = ZyGeContext::gTol.equalPoint();
        // Searches from the newest entry to the oldest. The decrement within the test keeps the
        // unsigned index from running below zero: with three entries it visits 2, 1, 0, and with
        // none the body is not entered. The three lists are parallel, so one index reads the
        // profile, elevation and key of the same outline.
        for (std::size_t index = cache->shrinkWrapProfiles().size(); index-- > 0;) {
            if (std::fabs(cache->shrinkWrapElevations()[index] - cutElevation) <= tolerance &&
                cache->shrinkWrapKeys()[index] == key && cache->shrinkWrapProfiles()[index] != nullptr) {
                // The caller's rings stay: the cached outline is added to them, as a computed one would be.
                profile.addRingsFrom(*cache->shrinkWrapProfiles()[index]);
                return Hosk::eOk;
            }
        }
    }
    ZyDbDatabase* drawing = database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
    const KalGeTolOverride drawingTolerance(drawing);

    const KalWallPlanSwitches planSwitches = shrinkWrapPlanSwitches(switches);
    KalWallPlanSection plan;
    std::vector<ZyDbObjectId> neighbours;
    // The same elevation is given as lower and upper limit, so the plan is a cut at a single
    // level. Without collectNeighbours the list of neighbours stays empty, and the later steps
    // that go through it find nothing to merge with or subtract.
    const Hosk::ErrorStatus status = getWallPlanView(plan, cutElevation, cutElevation, planSwitches,
                                                     switches.collectNeighbours ? &neighbours : nullptr, nullptr);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalGeTol tolerance(drawing, kOutlineTolerance, kOutlineTolerance);
    const ZyGeMatrix3d inverseEcs = getEcsInverse();

    // The components merged in plan order: united, or only gathered when collinear edges are not joined.
    std::unique_ptr<KalGeProfile> accumulated;
    for (int index = 0; index < plan.componentProfileCount(); ++index) {
        int component = -1;
        // Places without a profile are passed over, so the first one present starts the outline,
        // whatever its index.
        if (plan.getProfileAt(index, component) == nullptr) {
            continue;
        }
        std::unique_ptr<KalGeProfile> outline = plan.releaseProfileAt(index);
        if (accumulated == nullptr) {
            accumulated = std::move(outline);
        } else if (switches.joinColinearSegments) {
            uniteInto(accumulated, *outline);
        } else {
            // The rings are put side by side without a union, so the edges between touching
            // components remain.
            accumulated->transferRingsFrom(*outline);
        }
    }
    // This has to come before the interference is dealt with: the later steps hide edges too, and
    // a real hole bounded by one of those would be dropped as well.
    if (accumulated != nullptr && switches.trueBodyCut) {
        dropHolesWithHiddenEdges(*accumulated);
    }
    // The wall's additive interference joins its outline; where it reaches into a neighbour, its edges there
    // are hidden, since the neighbour's own outline shows.
    if (switches.applyInterference && interferingEntityCount() > 0) {
        KalPlanProfileList interference;
        std::vector<ZyDbObjectId> entities;
        const ZyDbObjectPointer<KalDbWallStyle> style(styleId(), ZyDb::kForRead);
        // A style that cannot be opened is passed as null, and the interference is still
        // collected.
        getInterferingCutProfiles(interference, entities, cutElevation, cutElevation, kOwnShrinkWrapInterference,
                                  style.openStatus() == Hosk::eOk ? style.object() : nullptr, inverseEcs,
                                  switches.alwaysCutBelowOpenings, switches.alwaysCutBelowOpeningsAbove);
        if (!interference.isEmpty()) {
            std::vector<std::unique_ptr<KalGeProfile>> neighbourOutlines;
            // The neighbours' outlines are made only once there is interference to compare with
            // them, as each may take a complete shrink-wrap of another wall.
            getNeighboringShrinkwrapProfiles(neighbourOutlines, neighbours, cutElevation, switches.displayEndcaps);
            for (auto& added : interference.profiles) {
                std::unique_ptr<KalGeProfile> merged =
                    mergeNeighboringShrinkwrapProfiles(std::move(added), neighbourOutlines, tolerance);
                if (merged == nullptr) {
                    continue;
                }
                // Without any component at this elevation, the first interference becomes the
                // outline itself.
                if (accumulated == nullptr) {
                    accumulated = std::move(merged);
                    continue;
                }
                // A failed union leaves the outline as it was before it, without that interference.
                Hosk::ErrorStatus unionStatus = Hosk::eOk;
                std::unique_ptr<KalGeProfile> united = accumulated->unionWith(*merged, kOutlineTolerance, &unionStatus);
                if (unionStatus == Hosk::eOk && united != nullptr) {
                    accumulated = std::move(united);
                }
            }
        }
    }
    if (accumulated != nullptr) {
        // Follows the wall's own additions, so that the neighbours' bodies are cut from the
        // complete outline. The outline is moved in and comes back as the result, which can be
        // null, hence the second test below.
        accumulated = subtractNeighboringAdditiveInterference(
            neighbours, cutElevation, cutElevation, inverseEcs, switches.alwaysCutBelowOpenings,
            switches.alwaysCutBelowOpeningsAbove, std::move(accumulated), tolerance);
    }
    // Only the wall's own rings are cached, never those the caller passed in.
    KalGeProfile own;
    if (accumulated != nullptr) {
        if (switches.joinColinearSegments) {
            // Joined only now, since the unions and subtractions above can split straight edges
            // anew.
            accumulated->joinColinearSegments();
        }
        own.transferRingsFrom(*accumulated);
    }
    if (KalWallGraphicsCacheData* cache = graphicsCache().get(); cached && cache != nullptr) {
        // The cache gets a copy, because the rings of the original go to the caller right after.
        // An empty outline is stored too, so that a repeated request at an elevation that yields
        // nothing is answered without another plan. The three lists must grow together, or the
        // search would pair an outline with the wrong elevation or key.
        cache->shrinkWrapProfiles().push_back(std::make_unique<KalGeProfile>(own));
        cache->shrinkWrapElevations().push_back(cutElevation);
        cache->shrinkWrapKeys().push_back(key);
    }
    profile.transferRingsFrom(own);
    return Hosk::eOk;
}

// Lists the walls connected at either end of the section, those at the start joint first. Walls
// already in the list stay and are not repeated: a wall that meets this one at both ends appears
// once.
void KalImpWall::getNeighboringWalls(const KalWallSection& section, std::vector<ZyDbObjectId>& neighbours) const
{
    for (const KalWallJoint* joint : {section.startJoint(), section.endJoint()}) {
        // The joint is tested in the loop's condition, so an end without a joint is simply
        // skipped.
        for (int index = 0; joint != nullptr && index < joint->connectionCount(); ++index) {
            const KalWallConnection* connection = joint->wallConnection(index);
            if (connection == nullptr || connection->section == nullptr) {
                continue;
            }
            const ZyDbObjectId other = connection->section->wallId;
            // Compared by wall and not by section, so a connection to another section of this same
            // wall is no neighbour.
            if (other != section.wallId && std::find(neighbours.begin(), neighbours.end(), other) == neighbours.end()) {
                neighbours.push_back(other);
            }
        }
    }
}

// Gives the neighbours' outlines in this wall's coordinates. A neighbour that fails to open or to
// give an outline is left out, so the positions in the result need not match those in the list of
// neighbours. One that does not reach the elevation still adds an outline, without rings.
void KalImpWall::getNeighboringShrinkwrapProfiles(std::vector<std::unique_ptr<KalGeProfile>>& profiles,
                                                  const std::vector<ZyDbObjectId>& neighbours, double cutElevation,
                                                  bool displayEndcaps) const
{
    // Apart from the endcaps, the neighbour is asked with the default switches and not with those
    // of the request being answered.
    KalWallShrinkWrapSwitches plain;
    plain.displayEndcaps = displayEndcaps;
    for (const ZyDbObjectId& id : neighbours) {
        KalDbObjectPointer<KalDbWall> neighbour(id, ZyDb::kForRead);
        if (neighbour.openStatus() != Hosk::eOk) {
            continue;
        }
        auto outline = std::make_unique<KalGeProfile>();
        if (neighbour->wallImp()->getWallShrinkWrap(*outline, cutElevation, plain) != Hosk::eOk) {
            continue;
        }
        // The product first takes the outline out of the neighbour's coordinates and then into
        // this wall's; the other order would misplace it unless the two transformations commute.
        outline->transformBy(getEcsInverse() * neighbour->wallImp()->ecs());
        profiles.push_back(std::move(outline));
    }
}

// Passes the profile through the neighbours one after another, each merge working on the result of
// the one before. Takes ownership of the profile and returns null once a merge leaves nothing; a
// null neighbour changes nothing.
std::unique_ptr<KalGeProfile>
KalImpWall::mergeNeighboringShrinkwrapProfiles(std::unique_ptr<KalGeProfile> profile,
                                               const std::vector<std::unique_ptr<KalGeProfile>>& neighbours,
                                               const KalGeTol& tolerance)
{
    for (const auto& neighbour : neighbours) {
        if (profile == nullptr) {
            return nullptr;
        }
        if (neighbour != nullptr) {
            profile = KalWallPlanProfiles::intersectionMerge(profile.get(), *neighbour, tolerance);
        }
    }
    return profile;
}

// Takes from the profile the interference that only the neighbours list, then hides the edges this
// has left. Ownership passes in and back out, and null is returned when there was no profile or a
// subtraction left none.
std::unique_ptr<KalGeProfile> KalImpWall::subtractNeighboringAdditiveInterference(
    const std::vector<ZyDbObjectId>& neighbours, double lowerElevation, double upperElevation,
    const ZyGeMatrix3d& inverseEcs, bool alwaysCutBelowOpenings, bool alwaysCutBelowOpeningsAbove,
    std::unique_ptr<KalGeProfile> profile, const KalGeTol& tolerance) const
{
    // What this wall itself lists is its own, wherever a neighbour lists it too.
    std::vector<ZyDbObjectId> own;
    {
        // Only the entities are wanted here; the profiles go away at the end of the block.
        KalPlanProfileList ownProfiles;
        getInterferingCutProfiles(ownProfiles, own, lowerElevation, upperElevation, kNeighbourShrinkWrapInterference,
                                  nullptr, inverseEcs, alwaysCutBelowOpenings, alwaysCutBelowOpeningsAbove);
    }
    KalPlanProfileList theirs;
    std::vector<ZyDbObjectId> theirEntities;
    for (const ZyDbObjectId& id : neighbours) {
        KalDbObjectPointer<KalDbWall> neighbour(id, ZyDb::kForRead);
        if (neighbour.openStatus() == Hosk::eOk) {
            // Every neighbour adds to the same two lists. They have to stay in step, since the
            // loop below takes the entity and the profile by one index. This wall's inverse matrix
            // is passed, not the neighbour's, because the results are combined with this wall's
            // outline.
            neighbour->wallImp()->getInterferingCutProfiles(theirs, theirEntities, lowerElevation, upperElevation,
                                                            kNeighbourShrinkWrapInterference, nullptr, inverseEcs,
                                                            alwaysCutBelowOpenings, alwaysCutBelowOpeningsAbove);
        }
    }
    for (int index = 0; index < theirs.count(); ++index) {
        if (std::find(own.begin(), own.end(), theirEntities[static_cast<std::size_t>(index)]) != own.end()) {
            continue;
        }
        const KalGeProfile& partner = *theirs.profiles[static_cast<std::size_t>(index)];
        // The comparison of bounding boxes spares the subtraction for bodies that lie apart from
        // the outline. If a subtraction leaves null, the remaining ones are skipped.
        if (profile != nullptr && KalWallPlanProfiles::profileBoundingBoxingTouches(profile.get(), partner)) {
            profile = KalWallPlanProfiles::subtractiveMerge(profile.get(), partner, tolerance);
        }
    }
    // The edges that the neighbours' interference gave the outline belong to them: hidden here.
    if (!theirs.isEmpty() && profile != nullptr) {
        for (const auto& ring : profile->rings()) {
            for (int index = 0; index < ring->count(); ++index) {
                auto* segment = KalGeCompSegment::cast(ring->segmentAt(index));
                // Segments that are not of the composite type carry no marker to read here and are
                // left as they are. The block is half open: a marker 99 above the first is taken,
                // one 100 above it is not.
                if (segment != nullptr &&
                    segment->gsMarker() >= KalWallPlanProfiles::kFirstNeighbourInterferenceMarker &&
                    segment->gsMarker() < KalWallPlanProfiles::kFirstNeighbourInterferenceMarker + kMarkerBlock) {
                    segment->setGsMarker(KalWallPlanProfiles::kMergedEdgeMarker);
                    segment->setVisible(false);
                }
            }
        }
    }
    return profile;
}
