// How the module's settings records are found and opened, said once for all of them: the drawing given or
// else the working one, the id that the drawing's packet caches, the retry of a read open as a notify open
// while the record is open for write, and the dictionary's lookup, which makes a missing record.
#pragma once

#include "Vars/KalDbVars.h"

#include "HoskErrorStatus.h"
#include "ZyDb.h"
#include "ZyDbObjectId.h"

class ZyDbDatabase;
class ZyRxClass;

namespace KalVarsLookup {

// The drawing, else the host's working drawing; null without either.
ZyDbDatabase* drawingOrWorking(ZyDbDatabase* database);

// The record of the id opened in the mode; null when it does not open. A read open refused with
// eWasOpenForWrite is tried again for notify when retryAsNotify is set, and a failing retry is reported.
KalDbVars* openCached(ZyDbObjectId cached, ZyDb::OpenMode mode, bool retryAsNotify);

// The dictionary's record of the class under the entry, made when missing, opened in the mode; null when the
// entry holds a record of another class.
KalDbVars* lookUp(ZyDbDatabase* database, const wchar_t* entryName, const ZyRxClass* cls, ZyDb::OpenMode mode);

// The two steps for a record of the class Record; the cache is a packet's id and setter.
template <class Record, class Packet, class CacheSetter>
Record* get(ZyDbDatabase* database, Packet* packet, ZyDbObjectId cached, CacheSetter cacheSetter, ZyDb::OpenMode mode,
            bool retryAsNotify)
{
    if (packet != nullptr) {
        if (KalDbVars* opened = openCached(cached, mode, retryAsNotify); opened != nullptr) {
            if (Record* record = Record::cast(opened); record != nullptr) {
                return record;
            }
            static_cast<void>(opened->close());
        }
    }
    Record* record = Record::cast(lookUp(database, Record::kEntryName, Record::desc(), mode));
    if (record != nullptr && packet != nullptr) {
        // A record of this drawing's dictionary always belongs to the packet's drawing.
        static_cast<void>((packet->*cacheSetter)(record->objectId()));
    }
    return record;
}

// Opens the drawing's record of the class Record for read, reads one field through the getter and closes it; the
// fallback when the drawing has no record that opens.
template <class Record, class Value, class Getter>
Value readField(ZyDbDatabase* database, Getter getter, Value fallback)
{
    Record* record = Record::get(ZyDb::kForRead, database, false);
    if (record == nullptr) {
        return fallback;
    }
    const Value value = static_cast<Value>((record->*getter)());
    static_cast<void>(record->close());
    return value;
}

} // namespace KalVarsLookup
