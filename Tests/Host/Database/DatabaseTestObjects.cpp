/*
 * Records what the database tells its objects and reactors as short texts in one log, and lets a
 * test step in through hooks. The callbacks write their text first and then call their hook if one
 * is set, so the log keeps the event ahead of whatever the hook causes. The test object files its
 * fields in a fixed order behind a version number, and can refuse a record halfway. The log, the
 * accepted version and the static read hook are shared by the whole program, so a test that
 * changes them has to put them back.
 */
#include "DatabaseTestObjects.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbPmfFiler.h"

#include <algorithm>

ZYRX_DEFINE_MEMBERS(DbTestObject, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"DB_TEST_OBJECT", L"Tests").withConstructor().withVersions(2, 1));

std::int16_t DbTestObject::acceptedVersion = DbTestObject::kCurrentVersion;
std::function<void(DbTestObject&, ZyDbPmfFiler&)> DbTestObject::readHook;

// Compares whole texts: "subClose A" does not count an entry "subClose A closing".
std::size_t EventLog::count(const std::string& event) const
{
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
}

EventLog& testLog()
{
    // Made on the first call, so it exists whenever a callback first logs.
    static EventLog log;
    return log;
}

std::string labelOf(const ZyDbObject* object)
{
    const auto* test = DbTestObject::cast(object);
    return test != nullptr ? test->label : "other";
}

// The order of the fields must match pmfInFields. The version comes from the object and not from
// the constant, so a test can write a record that the class then refuses.
Hosk::ErrorStatus DbTestObject::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->writeInt16(versionToWrite);
    filer->writeInt32(m_value);
    filer->writeHardPointerId(m_reference);
    filer->writeDouble(m_measure);
    return filer->filerStatus();
}

Hosk::ErrorStatus DbTestObject::pmfInFields(ZyDbPmfFiler* filer)
{
    // Noted before anything can fail, so refused reads are listed too.
    filerTypesRead.push_back(filer->filerType());
    const Hosk::ErrorStatus base = ZyDbObject::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    std::int16_t version = 0;
    filer->readInt16(&version);
    filer->readInt32(&m_value);
    // The value has been read by now. With version 3 against an accepted 2, the object keeps the
    // new value but its former reference and measure, which gives tests a half-read object.
    if (version > acceptedVersion) {
        return Hosk::eVersionTooNew; // halfway through the record
    }
    // A record of an older version is written back with that same version.
    versionToWrite = version;
    filer->readHardPointerId(&m_reference);
    filer->readDouble(&m_measure);
    // The hooks run only after a complete read, the object's own before the shared one. The
    // filer's status is taken after them, so an error that they cause on the filer is reported.
    if (onRead) {
        onRead(*this, *filer);
    }
    if (readHook) {
        readHook(*this, *filer);
    }
    return filer->filerStatus();
}

void DbTestObject::subClose()
{
    testLog().add("subClose " + label + (isReallyClosing() ? " closing" : " read") + (isUndoing() ? " undoing" : ""));
    if (onSubClose) {
        onSubClose(*this);
    }
}

void DbTestObject::subAppend()
{
    // "placed" needs both an id and write access; if either is missing, the text says "unplaced".
    testLog().add("subAppend " + label + (!objectId().isNull() && isWriteEnabled() ? " placed" : " unplaced"));
}

Hosk::ErrorStatus DbTestObject::subHandOverTo(ZyDbObject* newObject)
{
    testLog().add("subHandOverTo " + label + " to " + labelOf(newObject));
    // Without a hook the hand-over succeeds.
    return onHandOver ? onHandOver(*this, newObject) : Hosk::eOk;
}

void DbTestObject::modified(const ZyDbObject* source)
{
    testLog().add("told " + label + " of " + labelOf(source));
    if (onModified) {
        onModified(*this, source);
    }
}

void LoggingDatabaseReactor::objectAppended(const ZyDbDatabase*, const ZyDbObject* object)
{
    testLog().add("objectAppended " + labelOf(object));
}

void LoggingDatabaseReactor::objectModified(const ZyDbDatabase*, const ZyDbObject* object)
{
    testLog().add("objectModified " + labelOf(object));
    if (onModified) {
        onModified(object);
    }
}

void LoggingDatabaseReactor::objectErased(const ZyDbDatabase*, const ZyDbObject* object, bool erasing)
{
    testLog().add(std::string(erasing ? "objectErased " : "objectUnerased ") + labelOf(object));
}

void LoggingDatabaseReactor::objectCommitted(const ZyDbDatabase*, const ZyDbObject* object)
{
    testLog().add("objectCommitted " + labelOf(object));
    if (onCommitted) {
        onCommitted(object);
    }
}

ZyDbObjectId addTestObject(ZyDbDatabase& database, const std::string& label, std::int32_t value)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForWrite);
    auto object = std::make_unique<DbTestObject>();
    object->label = label;
    object->setValue(value);
    // Taken before the append, which may empty the unique_ptr; the object still has to be closed
    // afterwards.
    DbTestObject* raw = object.get();
    ZyDbObjectId id;
    if (space->appendObject(id, object) != Hosk::eOk) {
        return ZyDbObjectId::kNull;
    }
    static_cast<void>(raw->close());
    return id;
}

void LoggingObjectReactor::modified(const ZyDbObject* object)
{
    testLog().add("reactor modified " + labelOf(object));
    if (onModified) {
        onModified(object);
    }
}

void LoggingObjectReactor::erased(const ZyDbObject* object, bool erasing)
{
    testLog().add(std::string(erasing ? "reactor erased " : "reactor unerased ") + labelOf(object));
}

OpenCells probeOpens(ZyDbObject& object)
{
    OpenCells cells{};
    const ZyDbObjectId id = object.objectId();
    ZyDbObject* opened = nullptr;
    // Each successful open is closed before the next mode is tried, so that one result does not
    // affect another.
    for (auto [mode, cell] : {std::pair{ZyDb::kForRead, &cells.read}, std::pair{ZyDb::kForWrite, &cells.write},
                              std::pair{ZyDb::kForNotify, &cells.notify}}) {
        *cell = zydbOpenZyDbObject(opened, id, mode);
        if (*cell == Hosk::eOk) {
            static_cast<void>(opened->close());
        }
    }
    // Tried last and on the object itself, not through its id. A successful upgrade is taken back,
    // so the probe does not leave the object open for write.
    cells.upgrade = object.upgradeOpen();
    if (cells.upgrade == Hosk::eOk) {
        static_cast<void>(object.downgradeOpen());
    }
    return cells;
}
