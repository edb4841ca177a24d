// The application object's hooks on copies: after a deep clone, the walls that an insert brought in wait for
// the cleanup of the drawing they came into, and walls copied into blocks are drawn again.
#include "App/QuintorApp.h"

#include "App/QuintorEventReactor.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallSystem/KalWsm.h"

#include "Objects/KalDbObjectPointer.h"

#include "ZyDbIdMapping.h"

namespace {

// The walls of the origin, and those that deprecation made in the destination, go through the destination's
// cleanup after open; what the destination read earlier has had it.
void handInsertedWalls(const ZyDbIdMapping& mapping)
{
    if (mapping.destDb() == nullptr || mapping.origDb() == nullptr) {
        return;
    }
    KalDatabaseDataQuintor* destination = KalDatabaseDataQuintor::instance(mapping.destDb());
    const KalDatabaseDataQuintor* origin = KalDatabaseDataQuintor::instance(mapping.origDb());
    if (destination != nullptr) {
        destination->readInWalls().clear();
        destination->transferWallsCreatedFromDeprecationToReadInWalls();
    }
    std::vector<ZyDbObjectId> originWalls;
    QuintorEventReactor::sGetObjectsOfType(originWalls, mapping.origDb(), KalDbWall::desc(), false);
    if (destination == nullptr || origin == nullptr) {
        return;
    }
    for (const ZyDbObjectId wall : originWalls) {
        ZyDbIdPair pair(wall, ZyDbObjectId(), false);
        if (mapping.compute(pair) && !pair.value.isNull()) {
            destination->appendReadInWalls(pair.value);
        }
    }
    if (!originWalls.empty() || !destination->readInWalls().empty()) {
        KalWsm::cleanupAfterPmfOpen(mapping.destDb(), {}, false);
    }
}

// Walls copied into a block or bound from a reference are drawn again where they now are.
void redrawClonedWalls(const ZyDbIdMapping& mapping)
{
    for (ZyDbIdMappingIter iterator(mapping); !iterator.done(); iterator.next()) {
        ZyDbIdPair pair;
        if (!iterator.getMap(pair) || pair.value.isNull()) {
            continue;
        }
        KalDbObjectPointer<KalDbWall> wall(pair.value, ZyDb::kForRead);
        if (wall.openStatus() == Hosk::eOk) {
            wall->recordForRegen();
        }
    }
}

} // namespace

void QuintorApp::postEndDeepClone(ZyDbIdMapping& mapping, std::vector<ZyDbObjectId>& /*toUpdate*/)
{
    QuintorEventReactor::sEndDeepCloneV4WallModelDispPropsUpdate(mapping);
    switch (mapping.deepCloneContext()) {
    case ZyDb::kDcInsert:
    case ZyDb::kDcInsertCopy:
        handInsertedWalls(mapping);
        break;
    case ZyDb::kDcBlock:
    case ZyDb::kDcXrefBind:
    case ZyDb::kDcXrefInsert:
        redrawClonedWalls(mapping);
        break;
    default:
        break;
    }
}
