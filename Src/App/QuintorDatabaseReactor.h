// The module's reactor on one drawing. The drawing's packet makes it with itself and deletes it with itself.
// When an object of the drawing changes, the wall cleanup of external references hears of a reference block
// that is being undone, and a window that an earlier cleanup found to be an invalid corner window is erased.
#pragma once

#include "ZyDbDatabaseReactor.h"

class QuintorDatabaseReactor : public ZyDbDatabaseReactor {
public:
    ZYRX_DECLARE_MEMBERS(QuintorDatabaseReactor);

    // Joins the drawing's reactors at once; the base's destructor takes it off again.
    explicit QuintorDatabaseReactor(ZyDbDatabase* database);
    ~QuintorDatabaseReactor() override;

    void objectModified(const ZyDbDatabase* database, const ZyDbObject* object) override;
    // The drawing goes before the packet that owns the reactor: it is watched no longer.
    void goodbye(const ZyDbDatabase* database) override;

    ZyDbDatabase* database() const { return m_database; }

private:
    ZyDbDatabase* m_database = nullptr;
};
