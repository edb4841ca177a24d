// The update of opening display properties that older drawings stored without their plan components.
#include "App/QuintorEventReactor.h"

#include "KalOpeningDisplay/KalDbDispPropsOpening.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "ZyDbOpen.h"

void QuintorEventReactor::v4OpeningDisplayPropsPostProcessing(ZyDbDatabase* database)
{
    KalDatabaseDataQuintor* packet = database != nullptr ? KalDatabaseDataQuintor::instance(database) : nullptr;
    if (packet == nullptr) {
        return;
    }
    for (const ZyDbObjectId id : packet->v4OpeningDispPropsUpdateRequired().ids()) {
        ZyDbObjectPointer<KalDbDispPropsOpening> properties(id, ZyDb::kForWrite);
        if (properties) {
            properties->addDetailDisplayComponents();
        }
    }
    packet->v4OpeningDispPropsUpdateRequired().clear();
}
