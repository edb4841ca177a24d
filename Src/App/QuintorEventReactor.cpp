#include "App/QuintorEventReactor.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"

ZYRX_DEFINE_MEMBERS(QuintorEventReactor, ZyRxEventReactor, ZyRxClassSpec::shortForm(0));

QuintorEventReactor::QuintorEventReactor()
{
    zyrxEvent()->addReactor(this);
}

QuintorEventReactor::~QuintorEventReactor() = default;

void QuintorEventReactor::endInsert(ZyDbDatabase* target)
{
    QuintorServices* services = QuintorServices::service();
    KalDatabaseDataQuintor* packet = services == nullptr ? nullptr : services->getDatabaseData(target);
    if (packet == nullptr || packet->wallsCreatedFromDeprecation().empty()) {
        return;
    }
    // Only the deprecated objects' walls wait for the cleanup after an insert; what was read before has had it.
    packet->readInWalls().clear();
    packet->transferWallsCreatedFromDeprecationToReadInWalls();
}
