/*
 * Keeps a record in the drawing that holds a list of strings, a 16-bit value and a history of
 * release stamps, and reads and writes it through a filer. The strings and the value can be
 * brought in from an older store and handed back to it, through functions that KalVOLNDbApp looks
 * up by name. The static methods open the record with get, work on it and close it themselves. The
 * serial of the last drawing seen is shared by the whole process and keeps migrateVars from
 * repeating its work.
 */
#include "KalDbVars/KalVOLNDbVarsUtil.h"

#include "Lumet/baseDb/KalVOLNDbApp.h"

#include "Objects/KalFiling.h"
#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyRxClass.h"

#include <limits>

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 31;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 1919;
// The regional application's name, then its product, company and web address, each after a "|".
constexpr const wchar_t* kAppDescription = L"KalVOLNUtilDb|Quintor regional utilities|Quintor|quintor.example";

constexpr const char* kNeedMigrationFunction = "needVarsMigrationToUtil";
constexpr const char* kGetDataFunction = "getVarsDataUtil";
constexpr const char* kSetDataFunction = "setVarsDataUtil";

// The serial of the drawing that migrateVars last saw. Serials are never reused, so a later drawing is never
// taken for one that has gone; 0 stands for no drawing.
std::uint32_t s_lastMigratedSerial = std::numeric_limits<std::uint32_t>::max();

} // namespace

KAL_DEFINE_MEMBERS(KalVOLNDbVarsUtil, KalDbVars,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KALVOLNDBVARSUTIL",
                                           kAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

KalVOLNDbVarsUtil::KalVOLNDbVarsUtil() : KalDbVars(true) {}

KalVOLNDbVarsUtil::~KalVOLNDbVarsUtil() = default;

YwVarsVersionData KalVOLNDbVarsUtil::thisRelease()
{
    return YwVarsVersionData{{L"2014", L"15", L"0", L"121", L"00", L"TRVQ"}};
}

// Hands back the record still open in the requested mode, so the caller must close it; null means
// that it could not be obtained.
KalVOLNDbVarsUtil* KalVOLNDbVarsUtil::get(ZyDb::OpenMode mode, ZyDbDatabase* database)
{
    ZyDbObject* object = nullptr;
    if (KalVOLNDbApp::getVarsObject(kEntryName, database, object, desc(), mode) != Hosk::eOk) {
        return nullptr;
    }
    return cast(object);
}

bool KalVOLNDbVarsUtil::getIsAProxy()
{
    ZyDbObject* object = nullptr;
    bool proxy = KalVOLNDbApp::isVarsAProxy(kEntryName, zydbHostApplicationServices()->workingDatabase(), object);
    if (const KalVOLNDbVarsUtil* record = cast(object); !proxy && record != nullptr) {
        // A second test, made only if the first did not already report a proxy. The history must
        // be checked for entries before last() is called.
        proxy = record->m_dataFormatVersion == kDataFormatVersion && !record->m_versionHistory.isEmpty() &&
                KalVOLNDbApp::isProxyByVersion(record->m_versionHistory.last());
    }
    if (object != nullptr) {
        static_cast<void>(object->close());
    }
    return proxy;
}

void KalVOLNDbVarsUtil::migrateVars(ZyDbDatabase* database)
{
    const std::uint32_t serial = database != nullptr ? database->serial() : 0;
    if (serial == s_lastMigratedSerial) {
        return;
    }
    // The serial is noted before the migration runs, so an attempt that fails is not repeated on
    // the next call. Only the latest drawing is remembered: for the sequence A, A, B, A the second
    // call is skipped and the fourth runs again.
    s_lastMigratedSerial = serial;
    if (database != nullptr) {
        migrateFromOldVars(database);
    }
}

void KalVOLNDbVarsUtil::migrateFromOldVars(ZyDbDatabase* database)
{
    YwArray<YwVarsVersionData> history;
    YwVarsMigrationData migration;
    void* function = nullptr;
    if (!KalVOLNDbApp::needVarsMigration(database, kNeedMigrationFunction, kGetDataFunction, history, migration,
                                         function) ||
        function == nullptr) {
        return;
    }
    std::vector<std::wstring> strings;
    std::uint16_t value = 0;
    // The count is checked before the record is opened, so oversized data leaves the record
    // untouched and setPayload below cannot refuse it.
    if (!reinterpret_cast<KalVOLNDbApp::GetDataFunction>(function)(database, strings, value) ||
        strings.size() > kMaxPayloadStrings) {
        return;
    }
    KalVOLNDbVarsUtil* record = get(ZyDb::kForWrite, database);
    if (record == nullptr) {
        return;
    }
    static_cast<void>(record->setPayload(std::move(strings), value));
    record->m_versionHistory = history;
    record->m_migration = migration;
    static_cast<void>(record->close());
}

void KalVOLNDbVarsUtil::migrateToOldVars(ZyDbDatabase* database)
{
    void* function = nullptr;
    if (!KalVOLNDbApp::getMigrationToOldVarsFunc(kSetDataFunction, function) || function == nullptr) {
        return;
    }
    KalVOLNDbVarsUtil* record = get(ZyDb::kForRead, database);
    if (record == nullptr) {
        return;
    }
    // The payload is copied because payloadStrings returns a reference into the record, which is
    // closed before the outside function runs.
    const std::vector<std::wstring> strings = record->payloadStrings();
    const std::uint16_t value = record->payloadValue();
    static_cast<void>(record->close());
    reinterpret_cast<KalVOLNDbApp::SetDataFunction>(function)(database, strings, value);
}

// Stamps the record with this release unless the newest entry is already the same. Only the last
// entry counts: a history of A, B stamped with A becomes A, B, A. Write access is asked for only
// when something is added, so an up-to-date record may be open just for reading.
void KalVOLNDbVarsUtil::setBuild()
{
    const YwVarsVersionData stamp = thisRelease();
    assertReadEnabled();
    if (!m_versionHistory.isEmpty() && m_versionHistory.last() == stamp) {
        return;
    }
    assertWriteEnabled();
    static_cast<void>(m_versionHistory.append(stamp));
}

// Clears the payload only; the version history and migration data stay.
void KalVOLNDbVarsUtil::setToDefaults()
{
    assertWriteEnabled();
    m_payloadStrings.clear();
    m_payloadValue = 0;
}

Hosk::ErrorStatus KalVOLNDbVarsUtil::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalDbVars::setToStandard(database);
    setToDefaults();
    return status;
}

const YwArray<YwVarsVersionData>& KalVOLNDbVarsUtil::versionHistory() const
{
    assertReadEnabled();
    return m_versionHistory;
}

const YwVarsMigrationData& KalVOLNDbVarsUtil::migrationData() const
{
    assertReadEnabled();
    return m_migration;
}

std::int16_t KalVOLNDbVarsUtil::dataFormatVersion() const
{
    assertReadEnabled();
    return m_dataFormatVersion;
}

const std::vector<std::wstring>& KalVOLNDbVarsUtil::payloadStrings() const
{
    assertReadEnabled();
    return m_payloadStrings;
}

std::uint16_t KalVOLNDbVarsUtil::payloadValue() const
{
    assertReadEnabled();
    return m_payloadValue;
}

Hosk::ErrorStatus KalVOLNDbVarsUtil::setPayload(std::vector<std::wstring> strings, std::uint16_t value)
{
    // A list that is too long is refused before anything changes. The limit must not exceed 65535,
    // since pmfOutFields writes the count in 16 bits.
    if (strings.size() > kMaxPayloadStrings) {
        return Hosk::eOutOfRange;
    }
    assertWriteEnabled();
    m_payloadStrings = std::move(strings);
    m_payloadValue = value;
    return Hosk::eOk;
}

std::wstring KalVOLNDbVarsUtil::displayName() const
{
    return isA()->name();
}

Hosk::ErrorStatus KalVOLNDbVarsUtil::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbVars>(this, filer, [&]() -> Hosk::ErrorStatus {
        // Writes the current format number, not the one that was read, because the fields that
        // follow are laid out in the current format.
        if (const Hosk::ErrorStatus status = filer->writeInt16(kDataFormatVersion); status != Hosk::eOk) {
            return status;
        }
        KalVOLNDbApp::pmfOutFieldsVars(filer, m_versionHistory, m_migration);
        filer->writeUInt16(static_cast<std::uint16_t>(m_payloadStrings.size()));
        for (const std::wstring& text : m_payloadStrings) {
            filer->writeString(text);
        }
        filer->writeUInt16(m_payloadValue);
        return Hosk::eOk;
    });
}

// Must read the fields in the order in which pmfOutFields writes them, as nothing in the data
// marks where one ends.
Hosk::ErrorStatus KalVOLNDbVarsUtil::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbVars>(this, filer, [&](std::int16_t) -> Hosk::ErrorStatus {
        std::int16_t format = 0;
        if (const Hosk::ErrorStatus status = filer->readInt16(&format); status != Hosk::eOk) {
            return status;
        }
        // Refused before this class's fields change; older formats pass and are read with the same
        // layout.
        if (format > kDataFormatVersion) {
            return Hosk::eVersionTooNew;
        }
        m_dataFormatVersion = format;
        KalVOLNDbApp::pmfInFieldsVars(filer, m_versionHistory, m_migration);
        m_payloadStrings.clear();
        std::uint16_t count = 0;
        filer->readUInt16(&count);
        // The filer's status ends the loop early, so a count larger than the data does not run on
        // after a failed read.
        for (std::uint16_t index = 0; index < count && filer->filerStatus() == Hosk::eOk; ++index) {
            std::wstring text;
            if (filer->readString(&text) == Hosk::eOk) {
                m_payloadStrings.push_back(std::move(text));
            }
        }
        filer->readUInt16(&m_payloadValue);
        return Hosk::eOk;
    });
}
