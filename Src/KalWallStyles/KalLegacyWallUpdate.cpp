#include "KalWallStyles/KalLegacyWallUpdate.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"

#include "Objects/KalImpObj.h"

#include "ZyDbObject.h"

void Kal::queueV4WallUpdate(const KalImpObj& subObject)
{
    const ZyDbObject* wall = subObject.dbParent();
    QuintorServices* services = QuintorServices::service();
    if (wall == nullptr || wall->database() == nullptr || services == nullptr) {
        return;
    }
    if (KalDatabaseDataQuintor* data = services->getDatabaseData(wall->database())) {
        data->appendV4WallUpdateRequired(wall->objectId());
    }
}
