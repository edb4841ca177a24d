// The update of opening and window display properties that older drawings stored without their plan
// components.
#include "App/QuintorEventReactor.h"

#include "KalOpeningDisplay/KalDbDispPropsOpening.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"

#include "ZyDbOpen.h"

// Same pattern as the window pass below, but opening properties get detail components instead of
// those above and below the cut plane.
void QuintorEventReactor::v4OpeningDisplayPropsPostProcessing(ZyDbDatabase* database)
{
    KalDatabaseDataQuintor* packet = database != nullptr ? KalDatabaseDataQuintor::instance(database) : nullptr;
    if (packet == nullptr) {
        return;
    }
    for (const ZyDbObjectId id : packet->v4OpeningDispPropsUpdateRequired().ids()) {
        ZyDbObjectPointer<KalDbDispPropsOpening> properties(id, ZyDb::kForWrite);
        // An identifier that does not open as opening properties is skipped, and the rest are
        // still updated.
        if (properties) {
            properties->addDetailDisplayComponents();
        }
    }
    packet->v4OpeningDispPropsUpdateRequired().clear();
}

// Reads its own list in the packet, so it does not depend on the opening pass having run.
void QuintorEventReactor::v4WindowDisplayPropsPostProcessing(ZyDbDatabase* database)
{
    KalDatabaseDataQuintor* packet = database != nullptr ? KalDatabaseDataQuintor::instance(database) : nullptr;
    if (packet == nullptr) {
        return;
    }
    for (const ZyDbObjectId id : packet->v4WindowDispPropsUpdateRequired().ids()) {
        ZyDbObjectPointer<KalDbDispPropsWindow> properties(id, ZyDb::kForWrite);
        if (properties) {
            properties->addAboveAndBelowCutPlaneDisplayComponents();
        }
    }
    // Emptying the list keeps a later call from adding the components a second time.
    packet->v4WindowDispPropsUpdateRequired().clear();
}
