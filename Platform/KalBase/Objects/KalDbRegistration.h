// The registration line of a database class: the sub-object pair plus the typed open and openTrans.
//
//     class KalDbThing : public KalDbDictRecord {
//         KAL_DECLARE_DB_MEMBERS(KalDbThing);
//     };
//
// open sets the out-pointer to null first; a null id gives eNullObjectId; an id of another class (a proxy
// passes the first test) gives eWrongClass, after closing what it opened. openTrans gets the object through the
// running transaction of the id's drawing, which keeps it open until the transaction ends: the same statuses,
// eNoTransactionManager for an id of no drawing and eNoTransaction when no transaction runs.
#pragma once

#include "Objects/KalRegistration.h"

#include "ZyDbOpen.h"

namespace Kal {

// The untyped step of openTrans; the object stays with the transaction.
[[nodiscard]] Hosk::ErrorStatus openInTransaction(ZyDbObject*& object, ZyDbObjectId id, ZyDb::OpenMode mode,
                                                  bool openErased);

template <class T>
[[nodiscard]] Hosk::ErrorStatus openTransObject(T*& object, ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased)
{
    object = nullptr;
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (!ZyDbOpenDetail::classAllowsOpen(id, T::desc())) {
        return id.isValid() ? Hosk::eWrongClass : Hosk::eInvalidObject;
    }
    ZyDbObject* opened = nullptr;
    if (const Hosk::ErrorStatus status = openInTransaction(opened, id, mode, openErased); status != Hosk::eOk) {
        return status;
    }
    object = T::cast(opened);
    return object != nullptr ? Hosk::eOk : Hosk::eWrongClass;
}

} // namespace Kal

#define KAL_DECLARE_DB_MEMBERS(CLASS)                                                                                  \
    KAL_DECLARE_MEMBERS(CLASS);                                                                                        \
    [[nodiscard]] static Hosk::ErrorStatus open(CLASS*& object, ZyDbObjectId id, ZyDb::OpenMode mode,                  \
                                                bool openErased = false)                                               \
    {                                                                                                                  \
        return zydbOpenObject(object, id, mode, openErased);                                                           \
    }                                                                                                                  \
    [[nodiscard]] static Hosk::ErrorStatus openTrans(CLASS*& object, ZyDbObjectId id, ZyDb::OpenMode mode,             \
                                                     bool openErased = false)                                          \
    {                                                                                                                  \
        return Kal::openTransObject(object, id, mode, openErased);                                                     \
    }                                                                                                                  \
    static_assert(true, "")
