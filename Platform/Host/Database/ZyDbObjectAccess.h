// Inside the database: what the drawing, the loader, undo and transactions do to an object's private state.
// Not for callers outside this folder.
#pragma once

#include "ZyDbDatabase.h"
#include "ZyDbIdTable.h"
#include "ZyDbObject.h"

class ZyDbUndoController;

struct ZyDbObjectAccess {
    static void setIdentity(ZyDbObject& object, ZyDbObjectId id, ZyDbDatabase* database)
    {
        object.m_id = id;
        object.m_database = database;
    }
    static void setBirthVersion(ZyDbObject& object, ZyDb::DwgVersion version) { object.m_birthVersion = version; }
    static void setOwnerRaw(ZyDbObject& object, ZyDbObjectId owner) { object.m_ownerId = owner; }
    static void setExtensionDictionaryRaw(ZyDbObject& object, ZyDbObjectId id) { object.m_extensionDictionary = id; }
    static void setNewAndModified(ZyDbObject& object, bool isNew, bool isModified)
    {
        object.m_newObject = isNew;
        object.m_modified = isModified;
    }
    static void setWriteOpen(ZyDbObject& object, bool open) { object.m_writeOpen = open; }
    static void runSubAppend(ZyDbObject& object) { object.subAppend(); }
    static Hosk::ErrorStatus runSubHandOverTo(ZyDbObject& object, ZyDbObject& next)
    {
        return object.subHandOverTo(&next);
    }
    static bool isWriteOpen(const ZyDbObject& object) { return object.m_writeOpen; }
    static bool isClosed(const ZyDbObject& object)
    {
        return !object.m_writeOpen && object.m_readOpens == 0 && object.m_notifyOpens == 0 &&
               object.m_phase == ZyDbObject::Phase::kIdle;
    }
    static void beginReading(ZyDbObject& object) { object.m_phase = ZyDbObject::Phase::kReading; }
    static void beginUndoing(ZyDbObject& object) { object.m_phase = ZyDbObject::Phase::kUndoing; }
    static void endSpecialPhase(ZyDbObject& object) { object.m_phase = ZyDbObject::Phase::kIdle; }
    static void setTransactionResident(ZyDbObject& object, bool resident) { object.m_transactionResident = resident; }
    // Sets the erase mark without asserting or recording, as undo does; the commit reports the toggle.
    static void setErasedRaw(ZyDbObject& object, bool erasing)
    {
        if (object.m_erased != erasing) {
            object.m_erased = erasing;
            object.m_eraseToggled = !object.m_eraseToggled;
        }
    }
    // The commit of an object that undo has restored: modified, isUndoing true throughout.
    static void commitUndone(ZyDbObject& object);
    // Reads the fields of a snapshot or file record with the object in the given phase.
    static Hosk::ErrorStatus readFields(ZyDbObject& object, ZyDbPmfFiler& filer, bool undoing);
    static void restoreMember(ZyDbObject& object, const std::wstring& key, ZyDbObjectId member)
    {
        object.restoreMember(key, member);
    }

    // Extended data as the frame of a file record carries it.
    static Hosk::ErrorStatus writeXData(const ZyDbObject& object, ZyDbPmfFiler& filer);
    static Hosk::ErrorStatus readXData(ZyDbObject& object, ZyDbPmfFiler& filer);
    static void moveXData(ZyDbObject& from, ZyDbObject& to) { to.m_xdata = std::move(from.m_xdata); }
    // Moves the identity of an object in the table to one in no drawing (see ZyDbObject::handOverTo): `to`
    // takes the id and drawing, and copies of the owner, extension dictionary, extended data and persistent
    // reactors; `from` keeps its own fields but no longer has a place. The table is not changed.
    static void moveIdentity(ZyDbObject& from, ZyDbObject& to);
    // Moves only the id and drawing, as undo and redo of a hand-over do: every other part of the identity is
    // filed with the object, so each side's own comes back from its snapshot.
    static void movePlace(ZyDbObject& from, ZyDbObject& to);

    static ZyDbIdTable& table(ZyDbDatabase& database) { return *database.m_table; }
    static ZyDbUndoController& undo(ZyDbDatabase& database) { return *database.m_undo; }
    static ZyDbReactorList<ZyDbDatabaseReactor>& reactors(ZyDbDatabase& database) { return database.m_reactors; }
    static bool isDestroying(const ZyDbDatabase& database) { return database.m_destroying; }
};

// What the open functions do with a drawing's table and an object's open state.
struct ZyDbDatabaseAccess {
    // The object of the handle, read on the spot when its file record waits; 20 when there is none.
    static Hosk::ErrorStatus resolve(ZyDbDatabase& database, ZyDbHandle handle, ZyDbObject*& object);
    static Hosk::ErrorStatus openObject(ZyDbObject& object, ZyDb::OpenMode mode);
    // Reads an object whose file record waits, on the spot.
    static void readPending(ZyDbIdTable::Entry& entry);
    static void runOpeningStages(ZyDbDatabase& database) { database.runOpeningStages(); }
    // Empties a drawing into a shell: its ids keep handle, drawing and block, and no longer open, while its
    // objects stay alive at their addresses until the shell itself is destroyed. The reactors hear
    // databaseToBeDestroyed first (defined with the external references).
    static void releaseObjects(ZyDbDatabase& database);
    static void setFileName(ZyDbDatabase& database, const std::filesystem::path& path) { database.m_fileName = path; }
    static void setLastFileError(ZyDbDatabase& database, std::wstring text)
    {
        database.m_lastFileError = std::move(text);
    }
    // The standard records and settings, as the header of a file carries them; what a header holds depends
    // on the file's format version.
    static Hosk::ErrorStatus writeHeader(const ZyDbDatabase& database, ZyDbPmfFiler& filer);
    static Hosk::ErrorStatus readHeader(ZyDbDatabase& database, ZyDbPmfFiler& filer, std::uint16_t formatVersion);
};
