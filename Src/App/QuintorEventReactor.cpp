/*
 * Keeps a drawing's data right as it is read, inserted into or destroyed. Construction joins the
 * host's event list, so the host's calls arrive from then on. The static operations need no
 * instance: the update after reading holds back the relation graph's messages, then runs the
 * passes for walls, endcaps, doors, windows and openings in turn. The handlers lean on two
 * per-drawing stores, the relation graph and the packet, and do without whichever is absent.
 */
#include "App/QuintorEventReactor.h"

#include "KalOpeningEndcaps/KalOesMigration.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWallSystem/KalWsm.h"

#include "Relations/KalObjRelGraph.h"

ZYRX_DEFINE_MEMBERS(QuintorEventReactor, ZyRxEventReactor, ZyRxClassSpec::shortForm(0));

QuintorEventReactor::QuintorEventReactor()
{
    zyrxEvent()->addReactor(this);
}

QuintorEventReactor::~QuintorEventReactor() = default;

void QuintorEventReactor::databaseToBeDestroyed(ZyDbDatabase* database)
{
    if (!KalOesMigrationCache::exists()) {
        return;
    }
    KalOesMigrationCache& cache = KalOesMigrationCache::instance();
    cache.deletePmfValue(database);
    // The cache is shared by all drawings, so it goes only once no drawing has a value left in it.
    if (cache.empty()) {
        KalOesMigrationCache::deleteInstance();
    }
}

void QuintorEventReactor::endInsert(ZyDbDatabase* target)
{
    QuintorServices* services = QuintorServices::service();
    KalDatabaseDataQuintor* packet = services == nullptr ? nullptr : services->getDatabaseData(target);
    // Leaving here also keeps the read-in walls as they are; they are cleared only when there are
    // walls to take their place.
    if (packet == nullptr || packet->wallsCreatedFromDeprecation().empty()) {
        return;
    }
    // Only the deprecated objects' walls wait for the cleanup after an insert; what was read before has had it.
    packet->readInWalls().clear();
    // This must follow the clear, which would otherwise drop the walls just moved.
    packet->transferWallsCreatedFromDeprecationToReadInWalls();
    KalWsm::cleanupAfterPmfOpen(target, {}, false);
}

void QuintorEventReactor::sGetObjectsOfType(std::vector<ZyDbObjectId>& ids, const ZyDbDatabase* database,
                                            const ZyRxClass* cls, bool exactClass)
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database);
    if (graph == nullptr || cls == nullptr) {
        return;
    }
    const std::vector<ZyDbObjectId> found = graph->getObjectsOfType(cls, exactClass, true);
    ids.insert(ids.end(), found.begin(), found.end());
}

void QuintorEventReactor::staticInitialPmfFileOpenComplete(ZyDbDatabase* database,
                                                           std::vector<ZyDbObjectId>& /*modified*/)
{
    // The updates change objects that the graph must not pass on as edits while the drawing opens.
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database);
    if (graph != nullptr) {
        graph->pushSuppressNotification();
    }
    v4WallPostProcessing(database);
    KalOesMigrationCache::postProcess(database, false);
    v4DoorDisplayPropsPostProcessing(database);
    v4WindowDisplayPropsPostProcessing(database);
    v4OpeningDisplayPropsPostProcessing(database);
    // Pairs with the push above: a return added between the two would leave the graph's messages
    // held back.
    if (graph != nullptr) {
        graph->popSuppressNotification();
    }
}
