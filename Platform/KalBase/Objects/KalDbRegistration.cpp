#include "Objects/KalDbRegistration.h"

#include "ZyDbDatabase.h"
#include "ZyDbTransactionManager.h"

namespace Kal {

Hosk::ErrorStatus openInTransaction(ZyDbObject*& object, ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased)
{
    object = nullptr;
    ZyDbDatabase* database = id.database();
    if (database == nullptr) {
        return Hosk::eNoTransactionManager;
    }
    return database->transactionManager().getObject(object, id, mode, openErased);
}

} // namespace Kal
