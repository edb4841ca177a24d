// The settings record of the regional extension's utility functions: the entry "KALVOLN_VARS_UTIL" of the
// drawing's "KAL_VARS" dictionary. Its payload, a list of strings and one 16-bit value, belongs to the regional
// extension's other modules; the record keeps it, the history of the releases that wrote the record and the data
// of the migration from the older regional record, which the migrator module "KalVOLNMigratorDb" carries out
// when it is loaded.
#pragma once

#include "Lumet/baseDb/YwArray.h"
#include "Lumet/baseDb/YwVarsData.h"

#include "Vars/KalDbVars.h"

#include <cstdint>
#include <string>
#include <vector>

class KalVOLNDbVarsUtil : public KalDbVars {
public:
    KAL_DECLARE_DB_MEMBERS(KalVOLNDbVarsUtil);

    static constexpr const wchar_t* kEntryName = L"KALVOLN_VARS_UTIL";
    // The data-format version of this release; a record of a later one is refused.
    static constexpr std::int16_t kDataFormatVersion = 101;
    // The payload count is filed in 16 bits.
    static constexpr std::size_t kMaxPayloadStrings = 0xFFFF;

    KalVOLNDbVarsUtil();
    ~KalVOLNDbVarsUtil() override;

    // This release's stamp.
    static YwVarsVersionData thisRelease();

    // The drawing's record opened in the mode, made when missing; null when it cannot be had. The caller closes
    // it.
    static KalVOLNDbVarsUtil* get(ZyDb::OpenMode mode, ZyDbDatabase* database);
    // Whether the working drawing's record must be treated as a proxy: it is one, or a newer release wrote it.
    static bool getIsAProxy();
    // Migrates the drawing's older record once per drawing in a row: a second call for the same drawing does
    // nothing until another drawing (or none) was passed.
    static void migrateVars(ZyDbDatabase* database);
    // Fills the record from the migrator module; does nothing without it, when it has nothing to hand over or
    // hands over more strings than the record can file.
    static void migrateFromOldVars(ZyDbDatabase* database);
    // Hands the payload to the migrator module for the older record.
    static void migrateToOldVars(ZyDbDatabase* database);

    // Stamps the record with this release unless the last stamp is this release's.
    void setBuild();
    // An empty payload.
    void setToDefaults();
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;

    const YwArray<YwVarsVersionData>& versionHistory() const;
    const YwVarsMigrationData& migrationData() const;
    std::int16_t dataFormatVersion() const;
    const std::vector<std::wstring>& payloadStrings() const;
    std::uint16_t payloadValue() const;
    // eOutOfRange, and no change, for more strings than the record can file.
    [[nodiscard]] Hosk::ErrorStatus setPayload(std::vector<std::wstring> strings, std::uint16_t value);

    // The runtime class's name.
    std::wstring displayName() const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    YwArray<YwVarsVersionData> m_versionHistory;
    std::int16_t m_dataFormatVersion = kDataFormatVersion;
    YwVarsMigrationData m_migration;
    std::vector<std::wstring> m_payloadStrings;
    std::uint16_t m_payloadValue = 0;
};
