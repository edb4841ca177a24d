#include "KalWallStyles/KalLegacyWallUpdate.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"

#include "Objects/KalImpObj.h"

#include "KalRmCString.h"

#include "ZyDbObject.h"

#include <cwchar>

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

Hosk::ErrorStatus Kal::setLegacyComponentName(KalImpObj& owner, KalRmCString& field, const wchar_t* name,
                                              const ZyRxClass* recordedClass, std::int32_t parameter)
{
    if (name == nullptr) {
        if (!field.IsEmpty()) {
            owner.assertParentWriteEnabled();
            field.Empty();
        }
        return Hosk::eOk;
    }
    if (std::wcslen(name) >= static_cast<std::size_t>(kMaxComponentNameLength)) {
        return Hosk::eTextTooLong;
    }
    if (!(field == name)) {
        owner.assertParentWriteEnabled();
        owner.recordParameterChanged(parameter, recordedClass);
        field = KalRmCString(name);
    }
    return Hosk::eOk;
}
