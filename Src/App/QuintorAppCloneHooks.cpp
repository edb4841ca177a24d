// The application object's hooks on copies: after a deep clone, the walls that an insert brought in wait for
// the cleanup of the drawing they came into.
#include "App/QuintorApp.h"

#include "KalServices/KalDatabaseDataQuintor.h"

#include "ZyDbIdMapping.h"

void QuintorApp::postEndDeepClone(ZyDbIdMapping& mapping, std::vector<ZyDbObjectId>& /*toUpdate*/)
{
    const ZyDb::DeepCloneType type = mapping.deepCloneContext();
    if (type != ZyDb::kDcInsert && type != ZyDb::kDcInsertCopy) {
        return;
    }
    if (mapping.destDb() == nullptr || mapping.origDb() == nullptr) {
        return;
    }
    // What the destination read earlier has had its cleanup; the walls of deprecation have not.
    if (KalDatabaseDataQuintor* destination = KalDatabaseDataQuintor::instance(mapping.destDb())) {
        destination->readInWalls().clear();
        destination->transferWallsCreatedFromDeprecationToReadInWalls();
    }
}
