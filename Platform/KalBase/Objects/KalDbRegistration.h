// The registration line of a database class: the sub-object pair plus the typed open.
//
//     class KalDbThing : public KalDbDictRecord {
//         KAL_DECLARE_DB_MEMBERS(KalDbThing);
//     };
//
// open sets the out-pointer to null first; a null id gives eNullObjectId; an id of another class (a proxy
// passes the first test) gives eWrongClass, after closing what it opened.
#pragma once

#include "Objects/KalRegistration.h"

#include "ZyDbOpen.h"

#define KAL_DECLARE_DB_MEMBERS(CLASS)                                                                                  \
    KAL_DECLARE_MEMBERS(CLASS);                                                                                        \
    [[nodiscard]] static Hosk::ErrorStatus open(CLASS*& object, ZyDbObjectId id, ZyDb::OpenMode mode,                  \
                                                bool openErased = false)                                               \
    {                                                                                                                  \
        return zydbOpenObject(object, id, mode, openErased);                                                           \
    }                                                                                                                  \
    static_assert(true, "")
