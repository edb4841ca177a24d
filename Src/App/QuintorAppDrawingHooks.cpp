// The application object's hooks on a drawing that has been read: the repairs of data that older releases
// stored in forms this release no longer uses, and the hand-over of the walls that deprecation made.
#include "App/QuintorApp.h"

#include "App/QuintorEventReactor.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallSystem/KalMsgWallSystem.h"
#include "KalWallSystem/KalWsm.h"
#include "KalWindow/KalWindowUtils.h"

#include "Dictionaries/KalRegularDictionary.h"
#include "Display/KalDbDispRepSet.h"
#include "Display/KalDictDispRepSet.h"
#include "Objects/KalDbObjectPointer.h"
#include "Relations/KalObjRelGraph.h"
#include "Utils/KalNoUndoScope.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"

#include <algorithm>

namespace {

// Older releases kept the overrides of dimension display properties in this dictionary; their dimension
// groups carry them themselves now.
constexpr const wchar_t* kLegacyDimensionOverrides = L"KAL_DICT_DIMGROUP_OVERRIDE";
// Older releases marked this display set as standard, which made it impossible to change or remove.
constexpr const wchar_t* kLiveSectionSetName = L"Live Section";

// The loaded drawings of the drawing's external references in the order of its block table, then those nested
// in them, level by level; a drawing reached twice is listed once.
void collectReferenceDrawings(const ZyDbDatabase& database, std::vector<ZyDbDatabase*>& references)
{
    ZyDbObjectPointer<ZyDbSymbolTable> blocks(database.blockTableId(), ZyDb::kForRead);
    if (blocks.openStatus() != Hosk::eOk) {
        return;
    }
    std::vector<ZyDbDatabase*> found;
    for (auto iterator = blocks->newIterator(); !iterator->done(); iterator->step()) {
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(iterator->getRecordId(), ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk || !block->isFromExternalReference()) {
            continue;
        }
        ZyDbDatabase* reference = block->xrefDatabase();
        if (reference != nullptr && std::find(references.begin(), references.end(), reference) == references.end()) {
            references.push_back(reference);
            found.push_back(reference);
        }
    }
    for (const ZyDbDatabase* reference : found) {
        collectReferenceDrawings(*reference, references);
    }
}

std::vector<ZyDbDatabase*> referenceDrawings(const ZyDbDatabase& database)
{
    std::vector<ZyDbDatabase*> references;
    collectReferenceDrawings(database, references);
    return references;
}

// Walls without interfering entities are not opened for write.
bool hasInterferences(ZyDbObjectId wallId)
{
    const ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    return wall.openStatus() == Hosk::eOk && wall->interferingEntityCount() > 0;
}

} // namespace

void QuintorApp::promoteDb(ZyDbDatabase* database, std::vector<ZyDbObjectId>& promoted)
{
    if (database == nullptr) {
        return;
    }
    QuintorEventReactor::staticInitialPmfFileOpenComplete(database, promoted);
    if (database->drawingType() == ZyDb::kOwnDrawing) {
        if (KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database)) {
            data->initAndNotifyWallSystemMsgObject();
        }
        promoteGeometryVersionForKalEntity(database);
    }
    patchLegacyKalDimensionDispPropOverrides(database);
    patchLiveSection(database);
}

void QuintorApp::promoteGeometryVersionForKalEntity(ZyDbDatabase* database)
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database);
    if (graph == nullptr) {
        return;
    }
    // Walls are the building objects with interfering entities here. Each interference keeps its body until
    // the entity's geometry version changes, and is brought up to date now.
    const KalNoUndoScope noUndo(*database);
    for (const ZyDbObjectId id : graph->getObjectsOfType(KalDbWall::desc(), false, true)) {
        if (!hasInterferences(id)) {
            continue;
        }
        KalDbSmartObjectPointer<KalDbWall> wall(id, ZyDb::kForWrite);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        for (int index = 0; index < wall->interferingEntityCount(); ++index) {
            KalWallInterference* interference = wall->getInterferingEntityAt(index);
            interference->setUsesGeometryVersionComparison(true);
            // An entity that gives no body now keeps the body it was stored with.
            static_cast<void>(interference->updateBody());
        }
    }
}

void QuintorApp::postInitDb(ZyDbDatabase* database, std::vector<ZyDbObjectId>& /*promoted*/)
{
    if (database == nullptr) {
        return;
    }
    const std::vector<ZyDbDatabase*> references = referenceDrawings(*database);
    KalDatabaseDataQuintor::cleanupObjectsCreatedFromDeprecation(database, references, true);
    if (database->drawingType() == ZyDb::kOwnDrawing) {
        // Saved walls are taken into their graphs and cleaned up, so that they draw joined, not as baselines.
        KalWsm::cleanupAfterPmfOpen(database, references, false);
        KalWindowUtils::regenCornerWindowForCleanupedWalls();
        return;
    }
    // A drawing being attached as a reference: the host's listener places its walls.
    const KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database);
    if (KalMsgWallSystem* listener = data != nullptr ? data->wallSystemMsgObject() : nullptr) {
        listener->processMessageForXrefAttach(database);
    }
}

void QuintorApp::buildingModelCompleteNotify(ZyDbDatabase* database, std::vector<ZyDbObjectId>& toUpdate)
{
    QuintorEventReactor::sHandleBuildingModelCompleteNotify(database, toUpdate);
}

void QuintorApp::patch(ZyDbDatabase* database)
{
    if (database == nullptr) {
        return;
    }
    patchLegacyKalDimensionDispPropOverrides(database);
    patchLiveSection(database);
}

void QuintorApp::patchLegacyKalDimensionDispPropOverrides(ZyDbDatabase* database)
{
    const ZyDbObjectId legacy = Kal::getRegularDictionaryId(kLegacyDimensionOverrides, database, false);
    if (legacy.isNull()) {
        return;
    }
    // A repair of what an older release stored, which undo must not bring back.
    const KalNoUndoScope noUndo(*database);
    ZyDbObjectPointer<ZyDbDictionary> dictionary(legacy, ZyDb::kForWrite);
    if (dictionary.openStatus() == Hosk::eOk) {
        static_cast<void>(dictionary->erase());
    }
}

void QuintorApp::patchLiveSection(ZyDbDatabase* database)
{
    if (Kal::getRegularDictionaryId(KalDictDispRepSet::dictName, database, false).isNull()) {
        return;
    }
    KalDictDispRepSet dictionary(database);
    if (!dictionary.isValid(false, false)) {
        return;
    }
    for (const auto& [name, id] : dictionary.getRecordList()) {
        if (name != kLiveSectionSetName) {
            continue;
        }
        ZyDbObjectPointer<KalDbDispRepSet> set(id, ZyDb::kForRead);
        if (set.openStatus() != Hosk::eOk || !set->isStandardSet()) {
            continue;
        }
        const KalNoUndoScope noUndo(*database);
        if (set->upgradeOpen() == Hosk::eOk) {
            set->setStandardFlag(false);
        }
        return;
    }
}
