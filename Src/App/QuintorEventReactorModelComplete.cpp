// Once a drawing's building model is complete, its external references are loaded: walls whose interfering
// entities come from them take those entities' bodies again.
#include "App/QuintorEventReactor.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallInterference.h"

#include "Objects/KalDbObjectPointer.h"

namespace {

// The first interfering entity of the wall that is reached through a block reference; -1 when there is none.
int firstInterferenceFromBlockReference(const KalDbWall& wall)
{
    for (int index = 0; index < wall.interferingEntityCount(); ++index) {
        const KalWallInterference* record = wall.getInterferingEntityAt(index);
        if (record != nullptr && record->isFromBlockReference()) {
            return index;
        }
    }
    return -1;
}

} // namespace

void QuintorEventReactor::sHandleBuildingModelCompleteNotify(ZyDbDatabase* database,
                                                             std::vector<ZyDbObjectId>& modified)
{
    wallWithInterferenceFromXrefPostProcessing(database, modified);
}

void QuintorEventReactor::wallWithInterferenceFromXrefPostProcessing(ZyDbDatabase* database,
                                                                     std::vector<ZyDbObjectId>& modified)
{
    std::vector<ZyDbObjectId> walls;
    sGetObjectsOfType(walls, database, KalDbWall::desc(), false);
    for (const ZyDbObjectId id : walls) {
        int index = -1;
        {
            const KalDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
            if (wall.openStatus() != Hosk::eOk) {
                continue;
            }
            index = firstInterferenceFromBlockReference(*wall.object());
        }
        if (index < 0) {
            continue;
        }
        KalDbSmartObjectPointer<KalDbWall> wall(id, ZyDb::kForWrite);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        modified.push_back(id);
        // An entity that gives no body keeps the one the wall was stored with.
        static_cast<void>(wall->getInterferingEntityAt(index)->updateBody());
        wall->recordReferencesModified();
    }
}
