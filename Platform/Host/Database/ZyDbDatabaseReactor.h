// A reactor on one or more drawings, told of every object's append, changes and commit.
//
// A reactor may add, remove or delete itself inside its callbacks; its destructor takes it off every drawing.
#pragma once

#include "ZyRxRegistration.h"

#include <vector>

class ZyDbDatabase;
class ZyDbObject;

class ZyDbDatabaseReactor : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbDatabaseReactor);

    ZyDbDatabaseReactor() = default;
    ZyDbDatabaseReactor(const ZyDbDatabaseReactor&) = delete;
    ZyDbDatabaseReactor& operator=(const ZyDbDatabaseReactor&) = delete;
    ~ZyDbDatabaseReactor() override;

    // During the append, with the object's id valid; for every kind of object.
    virtual void objectAppended(const ZyDbDatabase* database, const ZyDbObject* object);
    // At the first write assertion of an open.
    virtual void objectOpenedForModify(const ZyDbDatabase* database, const ZyDbObject* object);
    // Commit step 2: the object changed. It is still writable; a reactor may erase it.
    virtual void objectModified(const ZyDbDatabase* database, const ZyDbObject* object);
    // Commit step 2 when the erase mark toggled: erasing true for an erase, false for an un-erase.
    virtual void objectErased(const ZyDbDatabase* database, const ZyDbObject* object, bool erasing);
    // Commit step 3, after the object's own reactors: it is notifying and reads but refuses writes.
    virtual void objectCommitted(const ZyDbDatabase* database, const ZyDbObject* object);
    // The drawing is going; the reactor is taken off it afterwards.
    virtual void goodbye(const ZyDbDatabase* database);

private:
    friend class ZyDbDatabase;
    std::vector<ZyDbDatabase*> m_databases;
};
