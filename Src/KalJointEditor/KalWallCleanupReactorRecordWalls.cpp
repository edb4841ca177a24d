/*
 * Passes the ids of cleaned-up walls to the data kept for their drawing and clears them on
 * request. Once registered, the single reactor receives each batch of walls with its database and
 * looks up that database's data; without services, database or data the batch is dropped.
 * Recording follows the database passed in, while clearing works on the host's working database. A
 * separate query scans the host drawing for walls with component overrides.
 */
#include "KalJointEditor/KalWallCleanupReactorRecordWalls.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallUtils/KalWallUtils.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"

namespace {

KalDatabaseDataQuintor* databaseData(const ZyDbDatabase* database)
{
    const QuintorServices* services = QuintorServices::service();
    return services != nullptr && database != nullptr ? services->getDatabaseData(database) : nullptr;
}

} // namespace

void KalWallCleanupReactorRecordWalls::wallsCleanuped(const ZyDbDatabase* database,
                                                      const std::vector<ZyDbObjectId>& walls)
{
    if (KalDatabaseDataQuintor* data = databaseData(database)) {
        data->recordCleanedUpWallIds(walls);
    }
}

KalWallCleanupReactorRecordWalls& KalWallCleanupReactorRecordWalls::instance()
{
    // Built on the first call and at one address from then on, so unregistering names the same
    // object that was registered.
    static KalWallCleanupReactorRecordWalls reactor;
    return reactor;
}

void KalWallModifierUtils::registerWallCleanupReactorRecordCleanedUpWallIds()
{
    KalWsm::addWallCleanupEventReactor(&KalWallCleanupReactorRecordWalls::instance());
}

void KalWallModifierUtils::unRegisterWallCleanupReactorRecordCleanedUpWallIds()
{
    KalWsm::removeWallCleanupEventReactor(&KalWallCleanupReactorRecordWalls::instance());
}

void KalWallModifierUtils::resetCleanupedWalls()
{
    const ZyDbHostApplicationServices* host = zydbHostApplicationServices();
    if (KalDatabaseDataQuintor* data = databaseData(host != nullptr ? host->workingDatabase() : nullptr)) {
        data->resetCleanedUpWallIds();
    }
}

bool KalWallModifierUtils::hasWallCleanupOverrideInHostDrawing()
{
    std::vector<ZyDbObjectId> walls;
    KalWallUtils::getAllWallsInHostDrawing(walls);
    for (const ZyDbObjectId id : walls) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        // The first wall with an override settles the answer; a wall that cannot be opened is
        // passed over.
        if (wall.openStatus() == Hosk::eOk && wall->wallCompOverrideCount() > 0) {
            return true;
        }
    }
    return false;
}
