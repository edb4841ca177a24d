// Small stored classes that stand for the module's objects in the database tests, and a log of what the
// database told them and the reactors.
#pragma once

#include "ZyDbDatabase.h"
#include "ZyDbDatabaseReactor.h"
#include "ZyDbObject.h"
#include "ZyDbObjectReactor.h"
#include "ZyDbOpen.h"

#include <functional>
#include <string>
#include <vector>

// What happened, in order, as short texts like "subClose A closing" or "objectModified A".
struct EventLog {
    std::vector<std::string> events;
    void add(std::string event) { events.push_back(std::move(event)); }
    void clear() { events.clear(); }
    std::size_t count(const std::string& event) const;
};

EventLog& testLog();

// A stored object with a name (for the log), a value, a reference and a transient field that is never filed.
class DbTestObject : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(DbTestObject);

    static constexpr std::int16_t kCurrentVersion = 2;

    std::string label = "?";
    int transientValue = 0;

    std::int32_t value() const { return m_value; }
    void setValue(std::int32_t value) { setField(m_value, value); }
    ZyDbObjectId reference() const { return m_reference; }
    void setReference(ZyDbObjectId id) { setField(m_reference, id); }
    double measure() const { return m_measure; }
    void setMeasure(double measure) { setField(m_measure, measure); }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

    // Called from pmfInFields with the filer, and from subClose, when set.
    std::function<void(DbTestObject&, ZyDbPmfFiler&)> onRead;
    // Called from pmfInFields of every test object, for objects that a file read makes.
    static std::function<void(DbTestObject&, ZyDbPmfFiler&)> readHook;
    std::function<void(DbTestObject&)> onSubClose;
    // The filer types seen by pmfInFields, in order.
    std::vector<int> filerTypesRead;
    // The version it writes; a test raises it to make a record that this class refuses.
    std::int16_t versionToWrite = kCurrentVersion;
    // The newest version the class reads; a test raises it to stand for a newer program.
    static std::int16_t acceptedVersion;
    // Called when a persistent reactor is told.
    std::function<void(DbTestObject&, const ZyDbObject*)> onModified;

    void modified(const ZyDbObject* source) override;

    // Stands for an entity on a locked layer.
    bool writeLocked = false;
    // Called from subHandOverTo, when set; its status is the hook's answer.
    std::function<Hosk::ErrorStatus(DbTestObject&, ZyDbObject*)> onHandOver;

protected:
    void subClose() override;
    // Logged with whether the object then has its id and is open for write.
    void subAppend() override;
    [[nodiscard]] Hosk::ErrorStatus subHandOverTo(ZyDbObject* newObject) override;
    bool isWriteLocked() const override { return writeLocked; }

private:
    std::int32_t m_value = 0;
    double m_measure = 0.0;
    ZyDbObjectId m_reference;
};

// Logs every database reactor call with the object's label.
class LoggingDatabaseReactor : public ZyDbDatabaseReactor {
public:
    std::function<void(const ZyDbObject*)> onModified;
    std::function<void(const ZyDbObject*)> onCommitted;

    void objectAppended(const ZyDbDatabase*, const ZyDbObject* object) override;
    void objectModified(const ZyDbDatabase*, const ZyDbObject* object) override;
    void objectErased(const ZyDbDatabase*, const ZyDbObject* object, bool erasing) override;
    void objectCommitted(const ZyDbDatabase*, const ZyDbObject* object) override;
};

std::string labelOf(const ZyDbObject* object);

// Logs the calls of a transient object reactor.
class LoggingObjectReactor : public ZyDbObjectReactor {
public:
    std::function<void(const ZyDbObject*)> onModified;
    void modified(const ZyDbObject* object) override;
    void erased(const ZyDbObject* object, bool erasing) override;
};

// The statuses of a read, write and notify open and of an upgrade of an object in its present state.
struct OpenCells {
    Hosk::ErrorStatus read;
    Hosk::ErrorStatus write;
    Hosk::ErrorStatus notify;
    Hosk::ErrorStatus upgrade;
    bool operator==(const OpenCells&) const = default;
};
OpenCells probeOpens(ZyDbObject& object);

// Appends a closed test object to model space.
ZyDbObjectId addTestObject(ZyDbDatabase& database, const std::string& label, std::int32_t value = 0);
