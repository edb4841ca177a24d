// Opens an object that is open for write down to read for a scope, and back up to write at its end, so that
// what runs inside the scope may open it for read itself.
#pragma once

#include "HoskErrorStatus.h"

class ZyDbObject;

class KalWriteToRead {
public:
    // eNullPointer for a null object; an object not open for write is left as it is.
    explicit KalWriteToRead(ZyDbObject* object);
    ~KalWriteToRead();
    KalWriteToRead(const KalWriteToRead&) = delete;
    KalWriteToRead& operator=(const KalWriteToRead&) = delete;

    Hosk::ErrorStatus status() const { return m_status; }

private:
    ZyDbObject* m_object;
    Hosk::ErrorStatus m_status = Hosk::eOk;
    bool m_downgraded = false;
};
