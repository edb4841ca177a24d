// Rebuilding the wall system of a whole drawing, regenerating what shows walls, and letting walls go when they
// are checked out of or into another drawing.
#include "KalWallSystem/KalWsm.h"

#include "KalServices/KalObjectIdList.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "App/KalBaseServices.h"
#include "Objects/KalDbEntity.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"

#include <algorithm>
#include <set>

namespace {

// Room for this many wall ids is reserved at once.
constexpr std::size_t kWallReserve = 128;

// Drops what is queued for regeneration and re-adding, and the opening priority walls. Both full
// updates call it on each graph while notification is still suppressed, so entries queued as the
// walls closed are not left over for later processing.
void emptyPendingLists(KalWallSystemGraph& graph)
{
    graph.wallsToRegenerate().clear();
    graph.wallsToReAdd().clear();
    graph.openingPriorityWalls().clear();
}

// The distinct walls of the graph's sections that are in the set, from the last section to the first.
KalObjectIdList wallsOfSectionsIn(const KalWallSystemGraph& graph, const std::set<ZyDbObjectId>& ids)
{
    // A wall can own several sections, so appendUnique keeps one entry for it: sections of walls
    // A, B, A give A, B. The result is a separate list, which lets the caller remove walls from
    // the graph without disturbing a walk over its sections.
    KalObjectIdList walls;
    for (int index = graph.sectionCount() - 1; index >= 0; --index) {
        const ZyDbObjectId wall = graph.section(index)->wallId;
        if (ids.contains(wall)) {
            walls.appendUnique(wall);
        }
    }
    return walls;
}

} // namespace

// Touches the walls known to the relation graph so that each is processed again as it closes, then
// has the objects that refer to them redrawn. Walls that do not open are skipped. Without a
// relation graph nothing happens, and that return comes before the suppression flag is raised.
void KalWsm::updateAllWalls(bool resetDefaults)
{
    KalObjRelGraph* relations = KalBaseServices::objRelGraph(m_database);
    if (relations == nullptr) {
        return;
    }
    std::vector<ZyDbObjectId> walls = relations->getObjectsOfType(KalDbWall::desc(), false, true);
    // Stays raised while walls and dependents close. The code below has no exit before the line
    // that lowers it; a return added in between would leave notification switched off.
    m_supressGraphNotification = true;
    KalObjectIdList dependents;
    for (const ZyDbObjectId id : walls) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForWrite);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        // Dependents are only gathered here and are opened after the loop, when no wall is held
        // for write any more. An object that refers to several walls is listed once and so
        // recorded once.
        for (const KalObjReference& reference : relations->getReferencesToMe(id, true)) {
            if (reference.kind == 0) {
                dependents.appendUnique(reference.id);
            }
        }
        // Marks the wall as modified even when no property is edited, so that its close has a
        // change to process.
        wall->assertWriteEnabled(true, true);
        if (resetDefaults) {
            static_cast<void>(wall->subSetDatabaseDefaults(m_database));
        }
        // The close puts the wall through updateWallInWsm.
    }
    for (const ZyDbObjectId id : dependents.ids()) {
        ZyDbObjectPointer<KalDbEntity> dependent(id, ZyDb::kForWrite);
        if (dependent.openStatus() == Hosk::eOk) {
            dependent->recordForRegen();
        }
    }
    for (const auto& graph : m_graphs) {
        emptyPendingLists(*graph);
    }
    m_supressGraphNotification = false;
}

// Does the same touch-and-close pass without the relation graph, by scanning the blocks of the
// drawing for walls. Unlike updateAllWalls it neither resets defaults nor records dependent
// objects for regeneration.
void KalWsm::updateAllWallsBruteForce()
{
    std::vector<ZyDbObjectId> walls;
    walls.reserve(kWallReserve);
    findAllWallsBruteForce(walls);
    m_supressGraphNotification = true;
    for (const ZyDbObjectId id : walls) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForWrite);
        if (wall.openStatus() == Hosk::eOk) {
            wall->assertWriteEnabled(true, true);
        }
    }
    for (const auto& graph : m_graphs) {
        emptyPendingLists(*graph);
    }
    m_supressGraphNotification = false;
}

// Appends to the list without clearing it. The block ids are copied out first, so the block table
// is closed again before the first block is opened. A block that does not open is skipped; if the
// table itself does not open, the list stays as it was.
void KalWsm::findAllWallsBruteForce(std::vector<ZyDbObjectId>& walls) const
{
    if (m_database == nullptr) {
        return;
    }
    std::vector<ZyDbObjectId> blocks;
    {
        const ZyDbObjectPointer<ZyDbSymbolTable> table(m_database->blockTableId(), ZyDb::kForRead);
        if (table.openStatus() != Hosk::eOk) {
            return;
        }
        for (auto iterator = table->newIterator(); !iterator->done(); iterator->step()) {
            blocks.push_back(iterator->getRecordId());
        }
    }
    for (const ZyDbObjectId id : blocks) {
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(id, ZyDb::kForRead);
        if (block.openStatus() == Hosk::eOk) {
            findAllWallsInBlockRec(block.object(), walls);
        }
    }
}

// The typed open doubles as the type test: an entity is appended only if it opens as a KalDbWall.
void KalWsm::findAllWallsInBlockRec(const ZyDbBlockTableRecord* block, std::vector<ZyDbObjectId>& walls)
{
    if (block == nullptr) {
        return;
    }
    // The iterator passes over erased entities.
    for (auto iterator = block->newIterator(); !iterator->done(); iterator->step()) {
        const ZyDbObjectPointer<KalDbWall> wall(iterator->getEntityId(), ZyDb::kForRead);
        if (wall.openStatus() == Hosk::eOk) {
            walls.push_back(iterator->getEntityId());
        }
    }
}

void KalWsm::regenEntities(const std::vector<ZyDbObjectId>& ids)
{
    for (const ZyDbObjectId id : ids) {
        ZyDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForWrite);
        if (entity.openStatus() == Hosk::eOk) {
            entity->recordGraphicsModified(true);
        }
    }
}

// The ids are collected in an inner scope, so the block record is closed before the references are
// opened for write.
void KalWsm::regenXrefsWithWalls()
{
    if (m_database == nullptr) {
        return;
    }
    std::vector<ZyDbObjectId> references;
    {
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(m_database->xrefBlockId(), ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk) {
            return;
        }
        static_cast<void>(block->getBlockReferenceIds(references, false));
    }
    regenEntities(references);
}

// Several graphs can share one owner block, so visited owners are remembered: graphs owned by A, A
// and B regenerate the references of A once. Layout blocks are passed over, as are blocks that do
// not open.
void KalWsm::regenBlockReferencesWithWalls()
{
    std::vector<ZyDbObjectId> visited;
    for (std::size_t index = 0; index < m_graphs.size(); ++index) {
        const ZyDbObjectId owner = m_graphs[index]->ownerBlockId();
        if (std::find(visited.begin(), visited.end(), owner) != visited.end()) {
            continue;
        }
        visited.push_back(owner);
        std::vector<ZyDbObjectId> references;
        {
            const ZyDbObjectPointer<ZyDbBlockTableRecord> block(owner, ZyDb::kForRead);
            if (block.openStatus() != Hosk::eOk || block->isLayout()) {
                continue;
            }
            static_cast<void>(block->getBlockReferenceIds(references, false));
        }
        regenEntities(references);
    }
}

// For each graph the matching walls are listed first and removed afterwards, because a removal can
// change the section list being walked. A wall that does not open for read stays in the graph.
void KalWsm::removeWallsFromCheckOutSet(const std::vector<ZyDbObjectId>& walls)
{
    const std::set<ZyDbObjectId> ids(walls.begin(), walls.end());
    for (const auto& graph : m_graphs) {
        const KalObjectIdList found = wallsOfSectionsIn(*graph, ids);
        for (const ZyDbObjectId id : found.ids()) {
            ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
            if (wall.openStatus() == Hosk::eOk) {
                static_cast<void>(graph->removeWallFromGraph(*wall.object(), false));
            }
        }
    }
}

// Handles two cases per graph. Erased walls cannot be opened normally, so they are removed by id
// during the scan; walls that still open are removed through the object in a second pass, where
// the erased ones fail the status test.
void KalWsm::removeSourceDbWallsFromGraphDuringCheckIn(const std::vector<ZyDbObjectId>& walls)
{
    const std::set<ZyDbObjectId> ids(walls.begin(), walls.end());
    for (const auto& graph : m_graphs) {
        KalObjectIdList collected;
        for (int index = graph->sectionCount() - 1; index >= 0; --index) {
            // Removals can leave positions past the end of the list.
            if (index >= graph->sectionCount()) {
                // For example, with five sections, removing at index 4 a wall that owns sections 2
                // to 4 leaves two. Indexes 3 and 2 are then skipped and the scan goes on at 1.
                continue;
            }
            const ZyDbObjectId id = graph->section(index)->wallId;
            if (!ids.contains(id)) {
                continue;
            }
            collected.appendUnique(id);
            const ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
            if (wall.openStatus() == Hosk::eWasErased) {
                static_cast<void>(graph->removeWallFromGraph(id, false));
            }
        }
        for (const ZyDbObjectId id : collected.ids()) {
            ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
            if (wall.openStatus() == Hosk::eOk) {
                static_cast<void>(graph->removeWallFromGraph(*wall.object(), false));
            }
        }
    }
}

// Clears the wall system data held by each wall that opens, then deletes the graphs. This order
// matters: the walls let go of their graph pointers while the graphs still exist. Without a
// relation graph only the deletion is done.
void KalWsm::resetAllWallSystemData()
{
    if (KalObjRelGraph* relations = KalBaseServices::objRelGraph(m_database)) {
        for (const ZyDbObjectId id : relations->getObjectsOfType(KalDbWall::desc(), false, true)) {
            ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
            if (wall.openStatus() != Hosk::eOk) {
                continue;
            }
            KalImpWall* implementation = wall->wallImp();
            implementation->setWallSystemGraph(nullptr);
            implementation->setWallSystemManager(nullptr);
            implementation->sectionList().clear();
            implementation->setSubstituteOwnerBlockId(ZyDbObjectId());
            implementation->setSubstituteCleanupGroupDefId(ZyDbObjectId());
        }
    }
    deleteGraphs();
}

// Finds the walls through the graph sections instead of the relation graph, and clears only their
// graph pointer; the graphs themselves stay.
void KalWsm::deleteGraphDataFromWalls()
{
    std::vector<ZyDbObjectId> walls;
    std::set<ZyDbObjectId> seen;
    for (const auto& graph : m_graphs) {
        for (int index = 0; index < graph->sectionCount(); ++index) {
            const ZyDbObjectId id = graph->section(index)->wallId;
            // The second member of the insert result is true only for the first occurrence, so a
            // wall with several sections is listed once.
            if (id.isValid() && seen.insert(id).second) {
                walls.push_back(id);
            }
        }
    }
    for (const ZyDbObjectId id : walls) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        if (wall.openStatus() == Hosk::eOk) {
            wall->setWallSystemGraph(nullptr);
        }
    }
}
