// Walls read from a file wait until their drawing and its references are loaded; then they are taken into
// their graphs in one go and the joints are cleaned up once. Walls of a reference drawing whose cleanup group
// crosses reference boundaries join the host's graphs, once for every block reference that shows them.
//
// Every drawing of this host has a current viewport and so is shown: each taken-in wall is queued for
// regeneration, with the top-level inserts through which the host shows walls of blocks and references.
#include "KalWallSystem/KalWsm.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/KalObjectIdList.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallSystem/KalMsgWallSystem.h"

#include "App/KalBaseServices.h"
#include "Objects/KalDbEntity.h"
#include "Objects/KalDbEntityKinds.h"
#include "Profiles/KalGeTol.h"
#include "Relations/KalMsgObject.h"
#include "Relations/KalObjRelGraph.h"
#include "Utils/KalEntityCollector.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"
#include "ZyDbRegenQueue.h"

#include <algorithm>
#include <map>

namespace {

// The copy of a read-in list starts with room for this many ids.
constexpr std::size_t kReadInReserve = 512;

bool contains(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

ZyDbObjectId getModelSpaceBlockId(const ZyDbDatabase* database)
{
    // Null for a null drawing; addWallFromBlockRefToGraph relies on that, since it asks before it
    // tests its host.
    return database != nullptr ? database->modelSpaceId() : ZyDbObjectId();
}

std::vector<ZyDbObjectId> directBlockReferences(ZyDbObjectId blockId)
{
    std::vector<ZyDbObjectId> references;
    const ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
    if (block.openStatus() == Hosk::eOk) {
        static_cast<void>(block->getBlockReferenceIds(references, false));
    }
    return references;
}

// Whether the block that owns the block reference is a layout.
bool isBlockReferenceALayout(ZyDbObjectId referenceId)
{
    // Only the owner's id leaves the block below, so the reference is closed before its owner is
    // opened. A failed open of either one counts as no layout.
    ZyDbObjectId ownerId;
    {
        const ZyDbObjectPointer<ZyDbBlockReference> reference(referenceId, ZyDb::kForRead);
        if (reference.openStatus() != Hosk::eOk) {
            return false;
        }
        ownerId = reference->blockId();
    }
    const ZyDbObjectPointer<ZyDbBlockTableRecord> owner(ownerId, ZyDb::kForRead);
    return owner.openStatus() == Hosk::eOk && owner->isLayout();
}

// The block reference's transform of block coordinates, the block's origin taken off once.
ZyGeMatrix3d insertTransform(const ZyDbBlockReference& reference)
{
    ZyGePoint3d origin;
    const ZyDbObjectPointer<ZyDbBlockTableRecord> block(reference.blockTableRecord(), ZyDb::kForRead);
    if (block.openStatus() == Hosk::eOk) {
        origin = block->origin();
    }
    // The right factor acts first: the block's origin moves to zero, then the placement applies.
    // With the origin at (2,0,0) and a reference that only moves by (10,0,0), the block point
    // (3,0,0) becomes (1,0,0) and then (11,0,0).
    return reference.blockTransform() * ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - origin);
}

// The top-level entities of the host's model space that show the entities: an entity that is no block
// reference shows itself; a block reference in model space is one; any other is shown by the references of
// the block that holds it (a reference drawing's model space stands for its block in the host).
void getModelSpaceInserts(const std::vector<ZyDbObjectId>& ids, KalObjectIdList& out, ZyDbObjectId hostModelSpace)
{
    // Works outward by recursion, one level of nesting per call. If insert a sits in a block that
    // is placed by r1 in model space and by r2 in another block, a call with {a} adds r1 and then
    // goes on with the references of r2's block. All levels share one result list, so an insert
    // reached twice is listed once.
    for (const ZyDbObjectId id : ids) {
        ZyDbObjectId container;
        {
            const ZyDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForRead);
            if (entity.openStatus() != Hosk::eOk) {
                continue;
            }
            if (ZyDbBlockReference::cast(entity.object()) == nullptr) {
                out.appendUnique(id);
                continue;
            }
            const ZyDbDatabase* drawing = entity->database();
            container =
                drawing != nullptr && !drawing->xrefBlockId().isNull() ? drawing->xrefBlockId() : entity->blockId();
        }
        if (container == hostModelSpace) {
            out.appendUnique(id);
            continue;
        }
        std::vector<ZyDbObjectId> outer;
        for (const ZyDbObjectId reference : directBlockReferences(container)) {
            // References already in ids have their own turn in the loop above and are not followed
            // a second time from here.
            if (!contains(ids, reference)) {
                outer.push_back(reference);
            }
        }
        if (!outer.empty()) {
            getModelSpaceInserts(outer, out, hostModelSpace);
        }
    }
}

// Tells an object that refers to the wall that the wall changed. A mass group is not told: it drops its
// graphics and joins the regeneration list.
void sendMessageToDependentEntity(ZyDbObjectId id, const KalDbWall& wall, std::vector<ZyDbObjectId>& regen)
{
    ZyDbObjectPointer<KalDbEntity> dependent(id, ZyDb::kForRead);
    if (dependent.openStatus() != Hosk::eOk) {
        return;
    }
    if (KalDbMassGroup::cast(dependent.object()) != nullptr) {
        dependent->clearRegenCache();
        regen.push_back(id);
        return;
    }
    if (dependent->upgradeOpen() == Hosk::eOk) {
        dependent->message(KalMessage::kModified, &wall, 0);
    }
}

// For each cleanup group of the reference drawing that crosses reference boundaries, the host's group of exactly
// the same name; groups without one are left out.
std::map<ZyDbObjectId, ZyDbObjectId> crossingCleanupGroups(ZyDbDatabase* reference, ZyDbDatabase* host)
{
    std::map<ZyDbObjectId, ZyDbObjectId> crossing;
    KalDictCleanupGroupDef referenceGroups(reference);
    // Without a valid group dictionary nothing crosses, and the caller puts the reference's walls
    // into the reference's own graphs.
    if (!referenceGroups.isValid(false, false)) {
        return crossing;
    }
    const KalStrObjIdList records = referenceGroups.getRecordList();
    std::vector<ZyDbObjectId> crossingIds;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const ZyDbObjectPointer<KalDbCleanupGroupDef> group(record->second, ZyDb::kForRead);
        if (group.openStatus() == Hosk::eOk && group->crossXrefBoundaries()) {
            crossingIds.push_back(record->second);
        }
    }
    if (crossingIds.empty()) {
        return crossing;
    }
    KalDictCleanupGroupDef hostGroups(host);
    const KalStrObjIdList hostRecords =
        hostGroups.isValid(false, false) ? hostGroups.getRecordList() : KalStrObjIdList();
    for (const ZyDbObjectId id : crossingIds) {
        const ZyDbObjectPointer<KalDbCleanupGroupDef> group(id, ZyDb::kForRead);
        if (group.openStatus() != Hosk::eOk) {
            continue;
        }
        const std::wstring name = group->getName();
        const auto match = std::find_if(hostRecords.begin(), hostRecords.end(),
                                        [&name](const auto& hostRecord) { return hostRecord.first == name; });
        if (match != hostRecords.end()) {
            crossing[id] = match->second;
        }
    }
    return crossing;
}

// Fills the drawing's read-in list with all its walls for the cleanup, and empties it after.
void cleanupWithAllWalls(KalWsm* host, ZyDbDatabase* drawing, bool& crossAdded, bool noDependentMessages)
{
    KalDatabaseDataQuintor* data =
        QuintorServices::service() != nullptr ? QuintorServices::service()->getDatabaseData(drawing) : nullptr;
    KalObjRelGraph* relations = KalBaseServices::objRelGraph(drawing);
    if (data == nullptr || relations == nullptr) {
        return;
    }
    // cleanupIndividualDatabase takes its walls from the read-in list alone and empties that list,
    // so a drawing that has been through it once needs the list filled again.
    for (const ZyDbObjectId id : relations->getObjectsOfType(KalDbWall::desc(), false, true)) {
        data->readInWalls().append(id);
    }
    KalWsm::cleanupIndividualDatabase(host, drawing, true, crossAdded, noDependentMessages);
    // The call above empties the list too, but not when it returns early, for instance because the
    // drawing has no manager. Ids left behind would be taken for freshly read walls later.
    data->readInWalls().clear();
}

} // namespace

void KalWsm::cleanupAfterPmfOpen(ZyDbDatabase* database, const std::vector<ZyDbDatabase*>& references,
                                 bool noDependentMessages)
{
    KalWsm* manager = QuintorServices::wsm(database);
    if (manager == nullptr) {
        return;
    }
    bool crossAdded = false;
    // The host's own walls go in first and the references follow, as some of their walls may join
    // the host's graphs. The host's joints are cleaned up only after that, so that a joint between
    // a host wall and a reference wall sees both.
    cleanupIndividualDatabase(manager, database, false, crossAdded, noDependentMessages);
    for (ZyDbDatabase* reference : references) {
        cleanupIndividualDatabase(manager, reference, true, crossAdded, noDependentMessages);
    }
    manager->cleanupAllGraphJoints(false);
    for (int index = 0; index < manager->graphCount(); ++index) {
        manager->graphAt(index)->rebuildWallsWithOpeningsInJointsAfterRead();
    }
}

// Drains the drawing's read-in list into graphs. The host's joints are left to the caller, which
// learns from crossAdded whether a reference wall was passed to the host's graphs. The flag is set
// to true here but not reset, so one flag can gather the result of several calls.
void KalWsm::cleanupIndividualDatabase(KalWsm* host, ZyDbDatabase* database, bool isReference, bool& crossAdded,
                                       bool noDependentMessages)
{
    if (host == nullptr || database == nullptr) {
        return;
    }
    // The target is the manager whose graphs take the drawing's walls: the host itself, or the
    // reference drawing's own manager. The host still takes the walls that cross over.
    KalWsm* target = host;
    if (isReference) {
        // A reference drawing's own graphs are built anew.
        target = QuintorServices::wsm(database);
        if (target == nullptr) {
            return;
        }
        target->deleteGraphDataFromWalls();
        target->deleteGraphs();
    }
    QuintorServices* services = QuintorServices::service();
    KalDatabaseDataQuintor* data = services != nullptr ? services->getDatabaseData(database) : nullptr;
    std::vector<ZyDbObjectId> readIn;
    readIn.reserve(kReadInReserve);
    if (data != nullptr) {
        for (const ZyDbObjectId id : data->readInWalls().ids()) {
            readIn.push_back(id);
        }
        data->readInWalls().clear();
    }
    const ZyDbObjectId hostModelSpace = getModelSpaceBlockId(host->database());
    if (readIn.empty()) {
        return;
    }
    const KalGeTolOverride tolerance(database);

    ZyDbObjectId referenceModelSpace;
    std::map<ZyDbObjectId, ZyDbObjectId> crossing;
    std::vector<ZyDbObjectId> referenceInserts;
    if (isReference) {
        referenceModelSpace = getModelSpaceBlockId(database);
        crossing = crossingCleanupGroups(database, host->database());
        const ZyDbObjectId xrefBlock = database->xrefBlockId();
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(xrefBlock, ZyDb::kForRead);
        if (block.openStatus() == Hosk::eOk) {
            static_cast<void>(block->getBlockReferenceIds(referenceInserts, false));
            // The placements of this reference leave the host's graphs before its walls are added
            // again; otherwise walls that cross over could stand there twice after a second pass.
            host->removeAllReferencesToXrefBlockId(xrefBlock);
        }
    }
    KalObjRelGraph* relations = KalBaseServices::objRelGraph(database);
    if (relations == nullptr) {
        return;
    }
    // From here to the calls that switch it off again there is no return; a new one would leave
    // the target's redraw notification suppressed. The host needs no such setting when it takes a
    // crossing wall, since addWallToWsmAfterPmfLoad holds back redraw by itself.
    target->setSupressGraphNotification(true);
    std::vector<ZyDbObjectId> regen;
    KalObjectIdList ownerBlocks;
    for (const ZyDbObjectId id : readIn) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        KalImpWall* implementation = wall->wallImp();
        implementation->setRequiresInitialProcessing(false);
        // This applies to the host's walls only. The graphs of a reference were deleted above, so
        // its walls are taken in afresh.
        if (!isReference && implementation->wallSystemGraph() != nullptr) {
            // Taken in already.
            continue;
        }
        // The old links go first because addWallToWsmAfterPmfLoad returns early for a wall that is
        // not to be cleaned up, and such a wall must not keep a pointer to a former manager or
        // graph.
        implementation->setWallSystemManager(nullptr);
        implementation->setWallSystemGraph(nullptr);
        // The wall closes at the end of this round, and a close leads to updateWallInWsm. The mark
        // is set before that close, as the wall is put into its graph right here.
        wall->setOneTimeNoWsmUpdate(true);
        if (!isReference) {
            implementation->sectionList().clear();
            target->addWallToWsmAfterPmfLoad(wall.object());
            // Model space shows its walls directly. For a wall in another block the inserts of
            // that block have to be redrawn too; each block is noted once, however many walls it
            // holds.
            if (wall->blockId() != hostModelSpace) {
                ownerBlocks.appendUnique(wall->blockId());
            }
            regen.push_back(id);
        } else {
            const auto mapped = crossing.find(wall->cleanupGroupDefId());
            // Crossing needs both: the wall lies in the reference's model space, and its group has
            // a partner in the host. A wall inside a block of the reference stays in the
            // reference's graphs even if its group would cross.
            if (wall->blockId() == referenceModelSpace && mapped != crossing.end()) {
                // Both substitutes are set before the add because graphKey reads them: a wall of
                // group g with the partner h is searched under h and the host's model space, and
                // so meets the host's walls.
                implementation->setSubstituteCleanupGroupDefId(mapped->second);
                implementation->setSubstituteOwnerBlockId(hostModelSpace);
                host->addWallToWsmAfterPmfLoad(wall.object());
                crossAdded = true;
            } else {
                target->addWallToWsmAfterPmfLoad(wall.object());
            }
            regen.push_back(id);
        }
        if (!noDependentMessages) {
            for (const KalObjReference& reference : relations->getReferencesToMe(id, true)) {
                if (reference.kind == 0) {
                    sendMessageToDependentEntity(reference.id, *wall.object(), regen);
                }
            }
        }
    }
    KalObjectIdList topLevel;
    if (isReference) {
        // The reference's own graphs are cleaned up here, as the callers clean up only the host's.
        target->cleanupAllGraphJoints(false);
        target->setSupressGraphNotification(false);
        getModelSpaceInserts(referenceInserts, topLevel, hostModelSpace);
    } else {
        target->setSupressGraphNotification(false);
        std::vector<ZyDbObjectId> ownerInserts;
        for (const ZyDbObjectId block : ownerBlocks.ids()) {
            for (const ZyDbObjectId reference : directBlockReferences(block)) {
                ownerInserts.push_back(reference);
            }
        }
        if (!ownerInserts.empty()) {
            getModelSpaceInserts(ownerInserts, topLevel, hostModelSpace);
        }
    }
    regen.insert(regen.end(), topLevel.ids().begin(), topLevel.ids().end());
    const KalDatabaseDataQuintor* hostData =
        services != nullptr ? services->getDatabaseData(host->database()) : nullptr;
    const KalMsgWallSystem* listener = hostData != nullptr ? hostData->wallSystemMsgObject() : nullptr;
    // The reference that the listener is working on is left out of the queue. One erase is enough:
    // inserts come from topLevel, which lists each once, and the other ids are walls and mass
    // groups.
    if (listener != nullptr && listener->isInProcessing()) {
        const auto processing = std::find(regen.begin(), regen.end(), listener->processingReference());
        if (processing != regen.end()) {
            regen.erase(processing);
        }
    }
    if (!regen.empty()) {
        zydbQueueForRegen(regen.data(), static_cast<int>(regen.size()));
    }
}

void KalWsm::cleanupAlreadyLoadedXrefDatabases(ZyDbDatabase* host, const std::vector<ZyDbDatabase*>& references,
                                               bool noDependentMessages)
{
    KalWsm* manager = QuintorServices::wsm(host);
    if (manager == nullptr) {
        return;
    }
    bool crossAdded = false;
    for (ZyDbDatabase* reference : references) {
        // An already loaded reference may have used up its read-in list, so all its walls are
        // listed anew.
        if (reference != nullptr && !reference->xrefBlockId().isNull()) {
            // The placements of an already loaded reference are rebuilt with their dependents told.
            cleanupWithAllWalls(manager, reference, crossAdded, false);
        }
    }
    cleanupNestedXrefDatabases(host, references, crossAdded, noDependentMessages);
    // One pass over the host's graphs serves all references, nested ones included, and is left out
    // when no wall crossed over.
    if (crossAdded) {
        manager->cleanupAllGraphJoints(true);
    }
}

void KalWsm::cleanupNewXrefDatabases(ZyDbDatabase* host, const std::vector<ZyDbDatabase*>& references,
                                     bool noDependentMessages)
{
    KalWsm* manager = QuintorServices::wsm(host);
    if (manager == nullptr) {
        return;
    }
    // Every object of a drawing is read when the drawing is, so each wall is in its read-in list already.
    bool crossAdded = false;
    for (ZyDbDatabase* reference : references) {
        if (reference != nullptr && !reference->xrefBlockId().isNull()) {
            cleanupIndividualDatabase(manager, reference, true, crossAdded, noDependentMessages);
        }
    }
    cleanupNestedXrefDatabases(host, references, crossAdded, noDependentMessages);
    if (crossAdded) {
        manager->cleanupAllGraphJoints(true);
    }
}

void KalWsm::cleanupNestedXrefDatabases(ZyDbDatabase* host, const std::vector<ZyDbDatabase*>& references,
                                        bool& crossAdded, bool noDependentMessages)
{
    KalWsm* manager = QuintorServices::wsm(host);
    if (manager == nullptr) {
        return;
    }
    std::vector<ZyDbDatabase*> nested;
    for (const ZyDbDatabase* reference : references) {
        if (reference != nullptr) {
            collectNestedXrefDatabases(*reference, nested);
        }
    }
    for (ZyDbDatabase* drawing : nested) {
        // A nested drawing that is also attached directly was handled in the caller's own loop; a
        // second pass would only delete and rebuild its graphs.
        if (std::find(references.begin(), references.end(), drawing) == references.end()) {
            cleanupWithAllWalls(manager, drawing, crossAdded, noDependentMessages);
        }
    }
}

void KalWsm::collectNestedXrefDatabases(const ZyDbDatabase& reference, std::vector<ZyDbDatabase*>& nested)
{
    if (reference.xrefBlockId().isNull()) {
        return;
    }
    const KalEntityCollector collector(ZyDbBlockReference::desc());
    for (const KalObjectId& found : collector.collect(reference.xrefBlockId())) {
        ZyDbObjectId blockId;
        {
            const ZyDbObjectPointer<ZyDbBlockReference> insert(found.id, ZyDb::kForRead);
            if (insert.openStatus() != Hosk::eOk) {
                continue;
            }
            blockId = insert->blockTableRecord();
        }
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk) {
            continue;
        }
        // Null for an ordinary block. The list may already hold drawings found through other
        // references, so a drawing nested in two of them is listed once.
        ZyDbDatabase* drawing = block->xrefDatabase();
        if (drawing != nullptr && std::find(nested.begin(), nested.end(), drawing) == nested.end()) {
            nested.push_back(drawing);
        }
    }
}

// There is one wall object but there may be many placements: each writes its transform and path
// into the wall and adds it to a graph again. Afterwards the wall holds the transform, path and
// graph of the last placement; updateWallInWsm resets the transform and path before it sorts the
// wall by its own plane.
void KalWsm::addWallFromBlockRefToGraph(KalDbWall* wall, const KalDbWallStyle* style)
{
    if (wall == nullptr || style == nullptr) {
        return;
    }
    KalImpWall* implementation = wall->wallImp();
    KalWsm* manager = implementation->wallSystemManager();
    if (manager == nullptr) {
        return;
    }
    const ZyDbDatabase* host = manager->database();
    const ZyDbDatabase* drawing = wall->database();
    const ZyDbObjectId hostModelSpace = getModelSpaceBlockId(host);
    if (host == nullptr || drawing == nullptr || hostModelSpace.isNull()) {
        return;
    }
    std::vector<ZyDbObjectId> inserts;
    {
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(drawing->xrefBlockId(), ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk) {
            return;
        }
        static_cast<void>(block->getBlockReferenceIds(inserts, false));
    }
    const auto place = [&](ZyDbObjectId insert, const ZyGeMatrix3d& transform, const std::vector<ZyDbObjectId>& path) {
        // All three are set before getGraph, which reads the path for the key and the transform
        // for the plane.
        implementation->setCurrentBlockRefId(insert);
        implementation->setPlacementTransform(transform);
        implementation->setBlockRefPath(path);
        if (KalWallSystemGraph* graph = manager->getGraph(wall)) {
            wall->setWallSystemGraph(graph);
            graph->addWallFromHostDbToGraph(*wall, *style);
        }
    };
    struct HeldBack {
        ZyDbObjectId insert;
        ZyGeMatrix3d transform;
        std::vector<ZyDbObjectId> path;
    };
    // Mirroring placements enter after all others.
    std::vector<HeldBack> mirrored;
    for (const ZyDbObjectId insert : inserts) {
        // An insert in the model space of a reference drawing counts as well; its outer references
        // are climbed below. One inside an ordinary block is passed over.
        if (!isBlockReferenceALayout(insert)) {
            continue;
        }
        std::vector<ZyGeMatrix3d> transforms;
        std::vector<std::vector<ZyDbObjectId>> paths;
        // Both lists grow in step, so one index serves them. The status is dropped because
        // placements that were found stay usable when another open fails; if none was found, the
        // loop below does nothing.
        static_cast<void>(getXrefInsertWorldXformAndBlockRefPath(insert, hostModelSpace, transforms, paths));
        implementation->resetCachedData();
        implementation->setCurrentBlockRefId(insert);
        for (std::size_t index = 0; index < transforms.size(); ++index) {
            // A scale of (-1,1,1) gives -1 and waits, while (-1,-1,1) gives 1 and goes in at once.
            // A determinant of 0 waits too.
            if (transforms[index].det() > 0.0) {
                place(insert, transforms[index], paths[index]);
            } else {
                mirrored.push_back({insert, transforms[index], paths[index]});
            }
        }
    }
    for (const HeldBack& placement : mirrored) {
        place(placement.insert, placement.transform, placement.path);
    }
}

Hosk::ErrorStatus KalWsm::getXrefInsertWorldXformAndBlockRefPath(ZyDbObjectId insert, ZyDbObjectId stopBlock,
                                                                 std::vector<ZyGeMatrix3d>& transforms,
                                                                 std::vector<std::vector<ZyDbObjectId>>& paths)
{
    // Left as it is for an entity that is no block reference; such an entity ends the climb at
    // once with a path of one id.
    ZyGeMatrix3d transform;
    ZyDbObjectId levelAbove;
    {
        const ZyDbObjectPointer<ZyDbEntity> entity(insert, ZyDb::kForRead);
        if (entity.openStatus() != Hosk::eOk) {
            return entity.openStatus();
        }
        if (const ZyDbBlockReference* reference = ZyDbBlockReference::cast(entity.object())) {
            transform = insertTransform(*reference);
            // The climb ends when the insert lies in the stop block, or when its drawing has no
            // block in another one, as with the host itself. Otherwise it goes on from the block
            // that stands for the whole drawing, not from the block that owns the insert.
            if (entity->blockId() != stopBlock) {
                const ZyDbDatabase* drawing = entity->database();
                levelAbove = drawing != nullptr ? drawing->xrefBlockId() : ZyDbObjectId();
            }
        }
    }
    if (levelAbove.isNull()) {
        paths.push_back({insert});
        transforms.push_back(transform);
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    // Example: insert i lies in a reference drawing that a and b place in the stop block. The
    // result is the paths {a, i} and {b, i}. If i moves by 5 along x and a by 100, the point at 1
    // goes to 6 and then to 106, which is why the outer transform stands on the left.
    for (const ZyDbObjectId outer : directBlockReferences(levelAbove)) {
        std::vector<ZyGeMatrix3d> outerTransforms;
        std::vector<std::vector<ZyDbObjectId>> outerPaths;
        status = getXrefInsertWorldXformAndBlockRefPath(outer, stopBlock, outerTransforms, outerPaths);
        // A failing outer reference adds no placements from here, and the others go on. The status
        // of the last one counts: a failure followed by a success returns eOk, and a block without
        // references returns eOk with nothing added.
        if (status != Hosk::eOk) {
            continue;
        }
        for (std::size_t index = 0; index < outerTransforms.size(); ++index) {
            std::vector<ZyDbObjectId> path = outerPaths[index];
            path.push_back(insert);
            paths.push_back(std::move(path));
            transforms.push_back(outerTransforms[index] * transform);
        }
    }
    return status;
}
