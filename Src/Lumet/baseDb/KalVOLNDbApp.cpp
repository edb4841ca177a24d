/*
 * Finds, creates and checks settings records in a drawing's "KAL_VARS" dictionary and moves their
 * version data to and from a filer. A lookup goes from the named objects dictionary to "KAL_VARS"
 * and then to the key; getVarsObject makes what is missing on that path, while isVarsAProxy only
 * reads. Dictionaries are opened for read and upgraded just before an entry is added. The migrator
 * is reached by export name through the dynamic linker, and its loaded state is asked anew on each
 * call, since no state is kept here. Records handed out are open, and the caller closes them.
 */
#include "Lumet/baseDb/KalVOLNDbApp.h"

#include "Objects/KalDbServices.h"
#include "Vars/KalDbVars.h"
#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyRxDynamicLinker.h"

#include <array>
#include <memory>

namespace {

constexpr const char* kVersionHistoryFunction = "getVarsVersionHistory";

// This release's year, major and minor; a stamp later than these comes from a newer release.
constexpr std::array<const wchar_t*, 3> kThisRelease{L"2014", L"15", L"0"};

bool migratorLoaded()
{
    return zyrxDynamicLinker()->isModuleLoaded(KalVOLNDbApp::kMigratorModule);
}

void* migratorFunction(const char* name)
{
    return zyrxDynamicLinker()->getSymbolAddress(KalVOLNDbApp::kMigratorModule, name);
}

template <class Function>
Function migratorFunctionAs(const char* name)
{
    // The cast checks nothing: Function must match the export's real signature, or the call is
    // undefined behaviour. A name without an export stays null through the cast, so callers
    // compare with nullptr before calling.
    return reinterpret_cast<Function>(migratorFunction(name));
}

// A dictionary of the host's own class, opened for read; null for any other object.
ZyDbDictionary* openDictionary(ZyDbObjectId id, Hosk::ErrorStatus& status)
{
    ZyDbObject* object = nullptr;
    status = zydbOpenZyDbObject(object, id, ZyDb::kForRead);
    if (status != Hosk::eOk) {
        return nullptr;
    }
    // isA gives the object's exact class, so a class derived from the dictionary is refused as
    // well. The object is already open here and must be closed before null is returned, as the
    // caller gets no pointer to close it with.
    if (object->isA() != ZyDbDictionary::desc()) {
        static_cast<void>(object->close());
        status = Hosk::eWrongClass;
        return nullptr;
    }
    return static_cast<ZyDbDictionary*>(object);
}

// The "KAL_VARS" dictionary of the drawing, made when missing, opened for read.
ZyDbDictionary* openVarsDictionary(ZyDbDatabase* database, Hosk::ErrorStatus& status)
{
    ZyDbDictionary* named = openDictionary(database->namedObjectsDictionaryId(), status);
    if (named == nullptr) {
        return nullptr;
    }
    ZyDbObjectId varsId;
    // A failed lookup is not put into status: it means that the dictionary has to be made, not
    // that the call failed.
    if (named->getAt(KalDbVars::kDictionaryName, varsId) != Hosk::eOk || varsId.isErased()) {
        status = named->upgradeOpen();
        if (status == Hosk::eOk) {
            auto created = std::make_unique<ZyDbDictionary>();
            // The plain pointer is taken first, because the new dictionary still has to be closed
            // after the unique_ptr has been handed to setAt.
            ZyDbDictionary* raw = created.get();
            status = named->setAt(KalDbVars::kDictionaryName, created, varsId);
            if (status == Hosk::eOk) {
                status = raw->close();
            }
        }
    }
    static_cast<void>(named->close());
    // A found and a newly made dictionary take the same way out, so both pass the class check and
    // both come back open for read.
    return status == Hosk::eOk ? openDictionary(varsId, status) : nullptr;
}

// A new record of the class under the key, with the drawing's defaults and standard values, left open for write.
Hosk::ErrorStatus addRecord(ZyDbDictionary* vars, const wchar_t* key, const ZyRxClass* cls, ZyDbDatabase* database,
                            ZyDbObject*& object)
{
    std::unique_ptr<ZyRxObject> created = cls->create();
    // An object of the class that is no database object is freed by created on this return; only
    // after the check does ownership move to record.
    if (ZyDbObject::cast(created.get()) == nullptr) {
        return Hosk::eNoObjectCreated;
    }
    std::unique_ptr<ZyDbObject> record(static_cast<ZyDbObject*>(created.release()));
    // Defaults come before the standard values, and both before the record joins the dictionary. A
    // record that is not a KalDbServices is added just as its class created it.
    if (auto* services = dynamic_cast<KalDbServices*>(record.get()); services != nullptr) {
        static_cast<void>(services->subSetDatabaseDefaults(database));
        static_cast<void>(services->setToStandard(database));
    }
    // The dictionary arrives open for read. If the upgrade fails, record still owns the new object
    // and frees it.
    if (const Hosk::ErrorStatus status = vars->upgradeOpen(); status != Hosk::eOk) {
        return status;
    }
    ZyDbObject* raw = record.get();
    ZyDbObjectId id;
    if (const Hosk::ErrorStatus status = vars->setAt(key, record, id); status != Hosk::eOk) {
        return status;
    }
    object = raw;
    return Hosk::eOk;
}

} // namespace

bool KalVOLNDbApp::getMigrationToOldVarsFunc(const char* name, void*& function)
{
    // Cleared first so that no earlier pointer survives a false. True alone does not promise a
    // function; the caller tests the pointer too.
    function = nullptr;
    if (!migratorLoaded()) {
        return false;
    }
    function = migratorFunction(name);
    return true;
}

Hosk::ErrorStatus KalVOLNDbApp::getVarsObject(const wchar_t* key, ZyDbDatabase* database, ZyDbObject*& object,
                                              const ZyRxClass* cls, ZyDb::OpenMode mode)
{
    object = nullptr;
    if (key == nullptr || cls == nullptr) {
        return Hosk::eNullArgument;
    }
    if (database == nullptr) {
        database = zydbHostApplicationServices()->workingDatabase();
    }
    if (database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    ZyDbDictionary* vars = openVarsDictionary(database, status);
    if (vars == nullptr) {
        return status;
    }
    ZyDbObjectId id;
    if (vars->getAt(key, id) == Hosk::eOk && !id.isErased()) {
        status = zydbOpenZyDbObject(object, id, mode);
    } else {
        status = addRecord(vars, key, cls, database, object);
        // A new record is open for write, so any other mode needs a downgrade to match what
        // opening an existing record would have given.
        if (status == Hosk::eOk && mode != ZyDb::kForWrite) {
            status = object->downgradeOpen();
        }
    }
    static_cast<void>(vars->close());
    // One check covers both ways in, found or made. On failure an open object is closed and the
    // pointer cleared, so a caller has something to close only after eOk.
    if (status != Hosk::eOk || object == nullptr || object->isA() != cls) {
        if (object != nullptr) {
            static_cast<void>(object->close());
            object = nullptr;
            return status != Hosk::eOk ? status : Hosk::eWrongClass;
        }
        return status != Hosk::eOk ? status : Hosk::eNullPointer;
    }
    return Hosk::eOk;
}

bool KalVOLNDbApp::isProxyByVersion(const YwVarsVersionData& stamp)
{
    for (std::size_t field = 0; field < kThisRelease.size(); ++field) {
        // The first field that differs decides. For "2014", "15", "1" the year and major are equal
        // and "1" sorts after "0", so the answer is true; for "2013" the year alone gives false.
        // Build, patch and product are not looked at.
        const int order = stamp.fields.at(field).compare(kThisRelease.at(field));
        if (order != 0) {
            return order > 0;
        }
    }
    return false;
}

bool KalVOLNDbApp::isVarsAProxy(const wchar_t* key, ZyDbDatabase* database, ZyDbObject*& object)
{
    object = nullptr;
    if (key == nullptr || database == nullptr) {
        return false;
    }
    // The smart pointers close what they open when the function ends. The record further down is
    // opened through a plain pointer because it may have to outlive the call.
    const ZyDbObjectPointer<ZyDbObject> named(database->namedObjectsDictionaryId(), ZyDb::kForRead);
    if (!named) {
        return false;
    }
    const ZyDbDictionary* namedDictionary = ZyDbDictionary::cast(named.object());
    if (namedDictionary == nullptr) {
        return named->isProxy();
    }
    ZyDbObjectId varsId;
    if (namedDictionary->getAt(KalDbVars::kDictionaryName, varsId) != Hosk::eOk) {
        return false;
    }
    const ZyDbObjectPointer<ZyDbObject> vars(varsId, ZyDb::kForRead);
    if (!vars) {
        return false;
    }
    const ZyDbDictionary* varsDictionary = ZyDbDictionary::cast(vars.object());
    // Something is stored under the dictionary's name but cannot be used as a dictionary, so every
    // record in it counts as a proxy.
    if (varsDictionary == nullptr || vars->isProxy()) {
        return true;
    }
    ZyDbObjectId legacyId;
    bool legacyIsProxy = false;
    if (varsDictionary->getAt(kLegacyVarsKey, legacyId) == Hosk::eOk) {
        const ZyDbObjectPointer<ZyDbObject> legacy(legacyId, ZyDb::kForRead);
        legacyIsProxy = legacy && legacy->isProxy();
    }
    ZyDbObjectId recordId;
    ZyDbObject* record = nullptr;
    if (varsDictionary->getAt(key, recordId) == Hosk::eOk) {
        static_cast<void>(zydbOpenZyDbObject(record, recordId, ZyDb::kForRead));
    }
    // The older record's state can decide for any key: with the migrator loaded and that record a
    // proxy, the answer is true even when the key itself is missing.
    const bool proxy = (migratorLoaded() && legacyIsProxy) || (record != nullptr && record->isProxy());
    if (proxy) {
        if (record != nullptr) {
            static_cast<void>(record->close());
        }
        return true;
    }
    object = record;
    return false;
}

bool KalVOLNDbApp::needVarsMigration(ZyDbDatabase* database, const char* testName, const char* dataName,
                                     YwArray<YwVarsVersionData>& history, YwVarsMigrationData& migration,
                                     void*& function)
{
    function = nullptr;
    if (!migratorLoaded()) {
        return false;
    }
    const auto needsMigration = migratorFunctionAs<NeedMigrationFunction>(testName);
    const auto versionHistory = migratorFunctionAs<VersionHistoryFunction>(kVersionHistoryFunction);
    // The order matters: the test function is called only once it is known to exist, and a drawing
    // that needs no migration ends here.
    if (needsMigration == nullptr || !needsMigration(database) || versionHistory == nullptr) {
        return false;
    }
    std::array<std::vector<std::wstring>, YwVarsVersionData::kFieldCount> fields;
    std::int16_t value = 0;
    bool flag = false;
    bool secondFlag = false;
    versionHistory(database, fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], value, flag, secondFlag);
    // The lists are columns of one table. Unequal lengths would make the at() below throw, so they
    // are refused before the history is touched.
    for (const std::vector<std::wstring>& field : fields) {
        if (field.size() != fields[0].size()) {
            return false;
        }
    }
    history.clear();
    for (std::size_t entry = 0; entry < fields[0].size(); ++entry) {
        YwVarsVersionData stamp;
        // Turns columns into rows: with years {"2010", "2012"} and majors {"13", "14"}, entry 1
        // starts with "2012", "14".
        for (std::size_t field = 0; field < fields.size(); ++field) {
            stamp.fields.at(field) = fields.at(field).at(entry);
        }
        static_cast<void>(history.append(stamp));
    }
    // last() must not be called on an empty array; without entries the stamp keeps its former
    // value.
    if (!history.isEmpty()) {
        migration.stamp = history.last();
    }
    migration.migrated = true;
    migration.migratorFlag = flag;
    migration.migratorSecondFlag = secondFlag;
    migration.migratorValue = value;
    function = migratorFunction(dataName);
    return true;
}

void KalVOLNDbApp::pmfOutFieldsVars(ZyDbPmfFiler* filer, const YwArray<YwVarsVersionData>& history,
                                    const YwVarsMigrationData& migration)
{
    if (filer == nullptr) {
        return;
    }
    // pmfInFieldsVars reads in this same order, so a change here needs its twin there. Two entries
    // give the count, 12 strings, 6 more for the stamp, three Booleans and the integer.
    filer->writeInt32(history.length());
    for (const YwVarsVersionData& stamp : history) {
        for (const std::wstring& field : stamp.fields) {
            filer->writeString(field);
        }
    }
    for (const std::wstring& field : migration.stamp.fields) {
        filer->writeString(field);
    }
    filer->writeBoolean(migration.migrated);
    filer->writeBoolean(migration.migratorFlag);
    filer->writeBoolean(migration.migratorSecondFlag);
    filer->writeInt16(migration.migratorValue);
}

void KalVOLNDbApp::pmfInFieldsVars(ZyDbPmfFiler* filer, YwArray<YwVarsVersionData>& history,
                                   YwVarsMigrationData& migration)
{
    if (filer == nullptr) {
        return;
    }
    history.clear();
    std::int32_t count = 0;
    filer->readInt32(&count);
    // Nothing is sized from the count: a damaged one ends at the first item that is not there.
    for (std::int32_t entry = 0; entry < count && filer->filerStatus() == Hosk::eOk; ++entry) {
        YwVarsVersionData stamp;
        for (std::wstring& field : stamp.fields) {
            filer->readString(&field);
        }
        // An entry whose strings were cut short by a filer error is dropped, not kept half filled.
        if (filer->filerStatus() == Hosk::eOk) {
            static_cast<void>(history.append(stamp));
        }
    }
    for (std::wstring& field : migration.stamp.fields) {
        filer->readString(&field);
    }
    filer->readBoolean(&migration.migrated);
    filer->readBoolean(&migration.migratorFlag);
    filer->readBoolean(&migration.migratorSecondFlag);
    filer->readInt16(&migration.migratorValue);
}
