// The cleanup pass of a graph: every dirty joint is cleaned, joints that only split one wall are joined away,
// and the walls whose cleanup changed are recorded and regenerated with the block references that show them.
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallSystem/KalWsm.h"

#include "Profiles/KalGeTol.h"

#include "ZyDbOpen.h"
#include "ZyDbRegenQueue.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

bool contains(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The outermost block reference of every section's reference path (the null id for an empty path), once.
bool collectBlockReferenceToRegenFromWallSections(const std::vector<KalWallSection*>& sections,
                                                  std::vector<ZyDbObjectId>& ids)
{
    for (const KalWallSection* section : sections) {
        if (section != nullptr) {
            KalWallSystemGraph::appendOnce(ids, section->referencePath.empty() ? ZyDbObjectId()
                                                                               : section->referencePath.front());
        }
    }
    return true;
}

void queueForRegen(const std::vector<ZyDbObjectId>& ids)
{
    std::vector<ZyDbObjectId> queued;
    for (const ZyDbObjectId id : ids) {
        if (!id.isNull()) {
            queued.push_back(id);
        }
    }
    if (!queued.empty()) {
        zydbQueueForRegen(queued.data(), static_cast<int>(queued.size()));
    }
}

// A wall seen through a reference: the block references through which its sections are seen.
void collectReferencesOf(const KalDbWall& wall, std::vector<ZyDbObjectId>& references)
{
    const std::vector<ZyDbObjectId>& path = wall.wallImp()->blockRefPath();
    if (!path.empty() && !path.front().isNull()) {
        static_cast<void>(collectBlockReferenceToRegenFromWallSections(wall.wallImp()->sectionList(), references));
    }
}

// The joints by where they lie, from low x to high and then low y to high. A revision at one joint moves the
// cuts of faces that the revision at a neighbouring joint starts from, so the revisions follow the plan, not
// the order in which the joints were made, which a drawing read afresh does not share.
std::vector<KalWallJoint*> inPlanOrder(std::vector<KalWallJoint*> joints)
{
    // Locations closer than this on an axis count as the same there (mm in a drawing of millimetres).
    constexpr double kSameCoordinate = 1e-6;
    std::stable_sort(joints.begin(), joints.end(), [](const KalWallJoint* first, const KalWallJoint* second) {
        const ZyGePoint2d& one = first->location();
        const ZyGePoint2d& other = second->location();
        if (std::abs(one.x - other.x) > kSameCoordinate) {
            return one.x < other.x;
        }
        return std::abs(one.y - other.y) > kSameCoordinate && one.y < other.y;
    });
    return joints;
}

} // namespace

void KalWallSystemGraph::markBadSectionJointsDirty()
{
    noteChange();
    // The joints dirty when reached, in order: one made dirty further on is handled in the same walk.
    for (const KalWallJoint* joint = nextDirtyJoint(0); joint != nullptr; joint = nextDirtyJoint(joint->sequence)) {
        for (int connection = 0; connection < joint->connectionCount(); ++connection) {
            const KalWallSection* section = joint->wallConnection(connection)->section;
            if (section == nullptr || section->badHeightRanges.empty()) {
                continue;
            }
            for (const bool atStart : {true, false}) {
                if (KalWallJoint* end = section->joint(atStart)) {
                    end->setDirty();
                }
            }
        }
    }
}

void KalWallSystemGraph::cleanupDirtyJoints(bool regen, bool record)
{
    noteChange();
    const KalGeTolOverride tolerance(m_database);
    markBadSectionJointsDirty();
    std::vector<KalWallJoint*> cleaned;
    std::vector<KalWallJoint*> cleanAgain;
    std::vector<ZyDbObjectId> cleanedWallIds;
    std::vector<ZyDbObjectId> revisedWallIds;
    std::set<std::uint64_t> revisionReach;
    const auto forget = [&](const KalWallJoint* joint) {
        cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), joint), cleaned.end());
        cleanAgain.erase(std::remove(cleanAgain.begin(), cleanAgain.end(), joint), cleanAgain.end());
    };
    const auto addOnce = [](std::vector<KalWallJoint*>& joints, KalWallJoint* joint) {
        if (joint != nullptr && std::find(joints.begin(), joints.end(), joint) == joints.end()) {
            joints.push_back(joint);
        }
    };
    // Only the joints that are dirty or empty when the walk reaches them, in the order they were made; a
    // joint that only split one wall and is joined away starts the walk again from the first.
    std::uint64_t reached = 0;
    for (KalWallJoint* joint = nextJointToVisit(reached); joint != nullptr; joint = nextJointToVisit(reached)) {
        reached = joint->sequence;
        if (joint->connectionCount() == 0) {
            forget(joint);
            removeJointFromGraph(joint);
            continue;
        }
        if (!joint->isDirty()) {
            continue;
        }
        for (int connection = 0; connection < joint->connectionCount(); ++connection) {
            KalWallSection* section = joint->wallConnection(connection)->section;
            if (!section->badHeightRanges.empty()) {
                addOnce(cleanAgain, section->startJoint());
                addOnce(cleanAgain, section->endJoint());
            }
            section->badHeightRanges.clear();
            section->groundOpenRanges.clear();
        }
        joint->collectJointsReachedByRevisions(revisionReach);
        // Priorities pushed down at this joint come back before it is cleaned again.
        joint->revertPrioritiesForOpenings();
        if (!joint->cleanUp(cleanedWallIds)) {
            addOnce(cleaned, joint);
            continue;
        }
        // The joint only splits one wall: its two sections become one again and the scan starts over.
        joint->setDirty(false);
        if (removeExtraJointFromGraph(joint)) {
            forget(joint);
            reached = 0;
        }
    }
    // Bad sections are judged only once every dirty joint has been cleaned; their joints are cleaned again
    // without them.
    // So are openings that reach into a joint.
    std::vector<ZyDbObjectId> openingPriorityIds;
    for (std::size_t index = 0; index < cleaned.size(); ++index) {
        std::vector<KalWallSection*> badSections;
        cleaned[index]->markBadSectionCompSets(badSections);
        for (const KalWallSection* section : badSections) {
            addOnce(cleanAgain, section->startJoint());
            addOnce(cleanAgain, section->endJoint());
        }
        if (cleaned[index]->updatePrioritiesForOpenings(openingPriorityIds)) {
            addOnce(cleanAgain, cleaned[index]);
        }
    }
    for (std::size_t index = 0; index < cleanAgain.size(); ++index) {
        KalWallJoint* joint = cleanAgain[index];
        if (joint->connectionCount() > 0) {
            joint->collectJointsReachedByRevisions(revisionReach);
            static_cast<void>(joint->cleanUp(cleanedWallIds));
        }
        addOnce(cleaned, joint);
    }
    // A section left out as lying within the walls it meets, where their outlines leave some of its ground open,
    // is brought back where the plans at its joint are then drawn better: no more holes, nothing more drawn outside
    // the walls, and less of holes, ground drawn outside and ground left undrawn together. Otherwise it is left out
    // again.
    const auto cleanEnds = [&](const KalWallSection& section) {
        for (const bool atStart : {true, false}) {
            KalWallJoint* end = section.joint(atStart);
            if (end != nullptr && end->connectionCount() > 0) {
                end->collectJointsReachedByRevisions(revisionReach);
                static_cast<void>(end->cleanUp(cleanedWallIds));
                addOnce(cleaned, end);
            }
        }
    };
    for (std::size_t index = 0; index < cleaned.size(); ++index) {
        for (int connection = 0; connection < cleaned[index]->connectionCount(); ++connection) {
            KalWallSection* section = cleaned[index]->wallConnection(connection)->section;
            // Judged where it meets the walls, not at its free end.
            const KalWallJoint* joint = nullptr;
            for (const bool atStart : {true, false}) {
                const KalWallJoint* end = section != nullptr ? section->joint(atStart) : nullptr;
                if (end != nullptr && end->connectionCount() > 1) {
                    joint = end;
                }
            }
            if (joint == nullptr) {
                continue;
            }
            const std::vector<ZyGeInterval> ranges = std::move(section->groundOpenRanges);
            section->groundOpenRanges.clear();
            for (const ZyGeInterval& range : ranges) {
                const double elevation = (range.lowerBound() + range.upperBound()) / 2.0;
                KalWallJoint::PlanMeasures without;
                if (!joint->measurePlansAt(elevation, without)) {
                    continue;
                }
                const auto bad = std::find_if(
                    section->badHeightRanges.begin(), section->badHeightRanges.end(), [&](const ZyGeInterval& each) {
                        return each.lowerBound() == range.lowerBound() && each.upperBound() == range.upperBound();
                    });
                if (bad == section->badHeightRanges.end()) {
                    continue;
                }
                section->badHeightRanges.erase(bad);
                cleanEnds(*section);
                KalWallJoint::PlanMeasures with;
                // Areas within this of each other count as the same (mm2 in a drawing of millimetres).
                constexpr double kSameArea = 1.0;
                const auto sum = [](const KalWallJoint::PlanMeasures& measures) {
                    return measures.holes + measures.outside + measures.undrawn;
                };
                if (joint->measurePlansAt(elevation, with) && sum(with) < sum(without) - kSameArea &&
                    with.holes <= without.holes + kSameArea && with.outside <= without.outside + kSameArea) {
                    continue;
                }
                section->badHeightRanges.push_back(range);
                cleanEnds(*section);
            }
        }
    }
    cleanJointsReachedByRevisions(std::move(revisionReach), cleaned, cleanedWallIds);
    // Faces consumed by the cleanups at both of their ends give way last, over every joint cleaned.
    for (KalWallJoint* joint : inPlanOrder(cleaned)) {
        joint->reviseIncorrectlyCleanedupComps(cleanedWallIds, revisedWallIds);
    }
    // Walls whose priorities gave way to openings are rebuilt when they close.
    for (const ZyDbObjectId id : openingPriorityIds) {
        cleanedWallIds.push_back(id);
        if (record && !m_regenerationInProgress) {
            appendOnce(m_openingPriorityWalls, id);
            appendOnce(revisedWallIds, id);
        }
    }
    // Each wall once, in the order first met; the sets only answer whether an id was met.
    std::vector<ZyDbObjectId> unique;
    std::set<ZyDbObjectId> met;
    for (const ZyDbObjectId id : cleanedWallIds) {
        if (met.insert(id).second) {
            unique.push_back(id);
        }
    }
    cleanedWallIds = std::move(unique);
    if (record && !m_regenerationInProgress) {
        std::set<ZyDbObjectId> queued(m_wallsToRegenerate.begin(), m_wallsToRegenerate.end());
        for (const ZyDbObjectId id : cleanedWallIds) {
            if (queued.insert(id).second) {
                m_wallsToRegenerate.push_back(id);
            }
        }
    }
    std::vector<ZyDbObjectId> references;
    if (regen && !m_regenerationInProgress) {
        if (!m_notifyForRedraw && revisedWallIds.empty()) {
            regenWallsAndBlockReferencesAfterUndo(m_wallsToRegenerate);
        } else {
            m_regenerationInProgress = true;
            for (const ZyDbObjectId id : m_wallsToRegenerate) {
                if (contains(m_wallsToReAdd, id)) {
                    continue;
                }
                ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
                if (wall.openStatus() != Hosk::eOk) {
                    continue;
                }
                // A wall that someone else holds open for write is only borrowed here: no close of this open
                // ends the mark, which would then keep the holder's own changes from the graph at its close.
                const bool heldElsewhere = wall->isWriteEnabled() && !wall->isUndoing() && !wall->isReadingFromFile() &&
                                           !wall->isReallyClosing();
                wall->wallImp()->setOneTimeNoWsmUpdate(!contains(revisedWallIds, id) && !heldElsewhere);
                // What a wall draws beside a joint hangs on the other walls there (their layers, the gaps and
                // fills of their openings), so a plan it kept before they changed answers no longer, even where
                // its own cleanup stands.
                wall->clearRegenCache();
                wall->recordForRegen();
                collectReferencesOf(*wall.object(), references);
            }
            m_wallsToRegenerate.clear();
            m_openingPriorityWalls.clear();
            m_regenerationInProgress = false;
        }
    }
    queueForRegen(references);
    // The pass changed solutions in place after it began; what was kept from its middle holds no longer.
    noteChange();
    KalWsm::notifyWallCleanupEventReactors(m_database, cleanedWallIds);
}

void KalWallSystemGraph::cleanJointsReachedByRevisions(std::set<std::uint64_t> reach,
                                                       std::vector<KalWallJoint*>& cleaned,
                                                       std::vector<ZyDbObjectId>& cleanedWallIds)
{
    if (reach.empty()) {
        return;
    }
    std::set<std::uint64_t> done;
    for (const KalWallJoint* joint : cleaned) {
        done.insert(joint->sequence);
    }
    std::set<std::uint64_t> met = reach;
    // In the order the joints were made; a joint cleaned here may reach further joints through its own faces.
    while (!reach.empty()) {
        const std::uint64_t sequence = *reach.begin();
        reach.erase(reach.begin());
        KalWallJoint* joint = jointBySequence(sequence);
        if (joint == nullptr || joint->connectionCount() == 0 || !done.insert(sequence).second) {
            continue;
        }
        std::set<std::uint64_t> further;
        joint->collectJointsReachedByRevisions(further);
        for (const std::uint64_t next : further) {
            if (met.insert(next).second) {
                reach.insert(next);
            }
        }
        if (!joint->cleanUp(cleanedWallIds)) {
            cleaned.push_back(joint);
        }
    }
}

void KalWallSystemGraph::regenWallsAndBlockReferencesAfterUndo(std::vector<ZyDbObjectId>& ids)
{
    noteChange();
    if (ids.empty()) {
        return;
    }
    queueForRegen(ids);
    std::vector<ZyDbObjectId> references;
    for (const ZyDbObjectId id : ids) {
        const ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        if (wall.openStatus() == Hosk::eOk) {
            collectReferencesOf(*wall.object(), references);
        }
    }
    ids.clear();
    queueForRegen(references);
}

void KalWallSystemGraph::reviseWallsDirection(const std::vector<ZyDbObjectId>& ids)
{
    noteChange();
    constexpr int kFreeEnd = 1;
    std::vector<ZyDbObjectId> fromStarts;
    std::vector<ZyDbObjectId> fromEnds;
    for (const ZyDbObjectId id : ids) {
        const ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        KalWallSection* start = nullptr;
        KalWallSection* end = nullptr;
        if (wall->wallImp()->getWallStartAndEndSection(start, end) != Hosk::eOk) {
            // The collection ends at the first wall without both ends.
            break;
        }
        const KalWallJoint* startJoint = start->startJoint();
        const KalWallJoint* endJoint = end->endJoint();
        if (startJoint != nullptr && startJoint->connectionCount() == kFreeEnd) {
            fromStarts.push_back(id);
        } else if (endJoint != nullptr && endJoint->connectionCount() == kFreeEnd) {
            fromEnds.push_back(id);
        }
    }
    std::vector<ZyDbObjectId> visited;
    for (const ZyDbObjectId id : fromStarts) {
        static_cast<void>(reviseWallsDirectionFromWall(id, true, ids, visited));
    }
    for (const ZyDbObjectId id : fromEnds) {
        static_cast<void>(reviseWallsDirectionFromWall(id, false, ids, visited));
    }
}

Hosk::ErrorStatus KalWallSystemGraph::reviseWallsDirectionFromWall(ZyDbObjectId wallId, bool fromStart,
                                                                   const std::vector<ZyDbObjectId>& ids,
                                                                   std::vector<ZyDbObjectId>& visited)
{
    constexpr int kChainJoint = 2;
    // The direction of the walk stays: a reversed wall then starts where the walk enters it, as one that
    // already ran the right way. Reversing a wall rebuilds its sections, so each wall's are taken afresh.
    for (ZyDbObjectId id = wallId; !contains(visited, id);) {
        visited.push_back(id);
        const ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        KalWallSection* start = nullptr;
        KalWallSection* end = nullptr;
        if (wall.openStatus() != Hosk::eOk || wall->wallImp()->getWallStartAndEndSection(start, end) != Hosk::eOk) {
            return Hosk::eOk;
        }
        const KalWallSection* leaving = fromStart ? end : start;
        const KalWallJoint* joint = leaving->joint(!fromStart);
        if (joint == nullptr || joint->connectionCount() != kChainJoint) {
            return Hosk::eOk;
        }
        const KalWallConnection* first = joint->wallConnection(0);
        const KalWallConnection* other = first->section == leaving ? joint->wallConnection(1) : first;
        const KalWallSection* next = other->section;
        if (next == nullptr || !contains(ids, next->wallId) || contains(visited, next->wallId)) {
            return Hosk::eOk;
        }
        const ZyDbObjectId nextId = next->wallId;
        // Its end lies at the joint when walking forwards (its start when walking back): it runs against the walk.
        const KalWallConnection* facing = fromStart ? next->endConnection : next->startConnection;
        if (facing != nullptr && facing->joint == joint) {
            ZyDbObjectPointer<KalDbWall> reversed(nextId, ZyDb::kForWrite);
            if (reversed.openStatus() != Hosk::eOk) {
                return Hosk::eOk;
            }
            reversed->reverseParams();
        }
        id = nextId;
    }
    return Hosk::eOk;
}

void KalWallSystemGraph::updateWallForOpeningCleanup(KalDbWall& wall, const KalDbWallStyle& style)
{
    noteChange();
    if (!wall.wallImp()->hasOpeningsInJoint()) {
        return;
    }
    m_openingCleanupUpdate = true;
    updateWallInGraph(wall, style);
    m_openingCleanupUpdate = false;
}

void KalWallSystemGraph::rebuildWallsWithOpeningsInJointsAfterRead()
{
    // A drawing read afresh cleans its joints once without recording which walls gave way for their openings,
    // so such a wall gave way over its whole height. Each is built again with its sets broken at the heights of
    // its openings, as a wall that closes in the session is, so that the wall over an opening stays.
    std::vector<ZyDbObjectId> ids;
    for (const auto& section : m_sections) {
        if (section->referencePath.empty() && section->hasOpeningsInJoint()) {
            appendOnce(ids, section->wallId);
        }
    }
    for (const ZyDbObjectId id : ids) {
        const ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        if (wall.openStatus() != Hosk::eOk || wall->wallImp()->wallSystemGraph() != this) {
            continue;
        }
        const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk) {
            continue;
        }
        m_openingCleanupUpdate = true;
        static_cast<void>(removeWallFromGraph(*wall.object(), false));
        addWallToGraph(*wall.object(), *style.object());
        cleanupDirtyJoints(false, false);
        m_openingCleanupUpdate = false;
    }
}
