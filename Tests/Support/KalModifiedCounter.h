// Counts the commits of one object's changes, as the drawing's reactors hear them.
#pragma once

#include "ZyDbDatabaseReactor.h"
#include "ZyDbObject.h"
#include "ZyDbObjectId.h"

class KalModifiedCounter : public ZyDbDatabaseReactor {
public:
    explicit KalModifiedCounter(ZyDbObjectId watched) : m_watched(watched) {}
    void objectModified(const ZyDbDatabase*, const ZyDbObject* object) override
    {
        if (object->objectId() == m_watched) {
            ++m_count;
        }
    }
    int count() const { return m_count; }

private:
    ZyDbObjectId m_watched;
    int m_count = 0;
};
