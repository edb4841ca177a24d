// The update of door display properties that older drawings stored without their cut-plane components.
#include "App/QuintorEventReactor.h"

#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "ZyDbOpen.h"

// Updates each listed object that opens for write as door properties; one that does not open is
// passed over and still leaves the list.
void QuintorEventReactor::v4DoorDisplayPropsPostProcessing(ZyDbDatabase* database)
{
    KalDatabaseDataQuintor* packet = database != nullptr ? KalDatabaseDataQuintor::instance(database) : nullptr;
    if (packet == nullptr) {
        return;
    }
    for (const ZyDbObjectId id : packet->v4DoorDispPropsUpdateRequired().ids()) {
        ZyDbObjectPointer<KalDbDispPropsDoor> properties(id, ZyDb::kForWrite);
        if (properties) {
            properties->addAboveAndBelowCutPlaneDisplayComponents();
        }
    }
    // Cleared only after the loop, which walks this same list; a second call then finds nothing to
    // update.
    packet->v4DoorDispPropsUpdateRequired().clear();
}
