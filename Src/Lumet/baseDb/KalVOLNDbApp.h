// The regional library's application services that its settings records use: finding and making a record of
// the drawing's "KAL_VARS" dictionary, telling whether a record is a proxy, and the migrator module
// "KalVOLNMigratorDb", which is used only when it is loaded and is called by the names of its exports.
#pragma once

#include "Lumet/baseDb/YwArray.h"
#include "Lumet/baseDb/YwVarsData.h"

#include "HoskErrorStatus.h"
#include "ZyDb.h"

#include <cstdint>
#include <string>
#include <vector>

class ZyDbDatabase;
class ZyDbObject;
class ZyDbPmfFiler;
class ZyRxClass;

class KalVOLNDbApp {
public:
    static constexpr const wchar_t* kMigratorModule = L"KalVOLNMigratorDb.mvk";
    // The older regional record that the migrator knows.
    static constexpr const wchar_t* kLegacyVarsKey = L"TUSK_VARS6";

    // The migrator's exports, as they are called.
    using NeedMigrationFunction = bool (*)(ZyDbDatabase* database);
    using VersionHistoryFunction = void (*)(ZyDbDatabase* database, std::vector<std::wstring>& years,
                                            std::vector<std::wstring>& majors, std::vector<std::wstring>& minors,
                                            std::vector<std::wstring>& builds, std::vector<std::wstring>& patches,
                                            std::vector<std::wstring>& products, std::int16_t& value, bool& flag,
                                            bool& secondFlag);
    using GetDataFunction = bool (*)(ZyDbDatabase* database, std::vector<std::wstring>& strings, std::uint16_t& value);
    using SetDataFunction = void (*)(ZyDbDatabase* database, const std::vector<std::wstring>& strings,
                                     std::uint16_t value);

    KalVOLNDbApp() = delete;

    // False when the migrator is not loaded; else the function of the name, null when it has none.
    static bool getMigrationToOldVarsFunc(const char* name, void*& function);

    // The record under the key, opened in the mode, made with the drawing's defaults and standard values when
    // missing or erased. A null drawing is the working drawing (eNoDatabaseOrParent without one); a null key or
    // class gives eNullArgument. The object must be of exactly the class, else eWrongClass and no object.
    [[nodiscard]] static Hosk::ErrorStatus getVarsObject(const wchar_t* key, ZyDbDatabase* database,
                                                         ZyDbObject*& object, const ZyRxClass* cls,
                                                         ZyDb::OpenMode mode);

    // A stamp of a release later than this one's year, major and minor, compared as texts in turn.
    static bool isProxyByVersion(const YwVarsVersionData& stamp);

    // Whether the record under the key counts as a proxy: its dictionaries or itself are proxies, or, with the
    // migrator loaded, the older record is. When not, the record comes back open for read (or null) for the
    // caller to close.
    static bool isVarsAProxy(const wchar_t* key, ZyDbDatabase* database, ZyDbObject*& object);

    // Whether the drawing's older record must be migrated: the migrator is loaded, its test function says so and
    // it hands over a history of six lists of one length. Fills the history and the migration data and gives the
    // data function of the name.
    static bool needVarsMigration(ZyDbDatabase* database, const char* testName, const char* dataName,
                                  YwArray<YwVarsVersionData>& history, YwVarsMigrationData& migration, void*& function);

    // The history (a 32-bit count, six strings per entry) and the migration data (six strings, three Booleans,
    // a 16-bit integer). Nothing for a null filer; the reader stops at the first filer error.
    static void pmfOutFieldsVars(ZyDbPmfFiler* filer, const YwArray<YwVarsVersionData>& history,
                                 const YwVarsMigrationData& migration);
    static void pmfInFieldsVars(ZyDbPmfFiler* filer, YwArray<YwVarsVersionData>& history,
                                YwVarsMigrationData& migration);
};
