/*
 * Backs the open templates with a class test on the id table entry and a lookup of the object
 * itself, neither of which opens the object.
 */
#include "ZyDbOpen.h"

#include "ZyDbEntity.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbProxyObject.h"

#include "ZyRxClass.h"

namespace ZyDbOpenDetail {

bool classAllowsOpen(ZyDbObjectId id, const ZyRxClass* wanted)
{
    const ZyRxClass* cls = id.objectClass();
    if (cls == nullptr) {
        return false;
    }
    // A proxy passes whatever class is wanted; zydbOpenObject casts the opened object afterwards
    // and settles the matter there.
    return cls->isDerivedFrom(wanted) || cls->isDerivedFrom(ZyDbProxyObject::desc());
}

ZyDbObject* residentObject(ZyDbObjectId id)
{
    ZyDbDatabase* database = id.database();
    if (database == nullptr) {
        return nullptr;
    }
    ZyDbObject* object = nullptr;
    return ZyDbDatabaseAccess::resolve(*database, id.handle(), object) == Hosk::eOk ? object : nullptr;
}

} // namespace ZyDbOpenDetail

Hosk::ErrorStatus zydbOpenZyDbEntity(ZyDbEntity*& entity, ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased)
{
    return zydbOpenObject(entity, id, mode, openErased);
}
