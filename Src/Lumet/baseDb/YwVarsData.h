// What the regional settings records keep of the releases that wrote them and of the migration from the older
// regional record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The stamp of a release: year, major, minor, build, patch and product, in that order.
struct YwVarsVersionData {
    static constexpr std::size_t kFieldCount = 6;
    std::array<std::wstring, kFieldCount> fields;

    friend bool operator==(const YwVarsVersionData& left, const YwVarsVersionData& right) = default;
};

// The migration from the older record: whether it ran, two switches and a value that the migrator handed over,
// and the stamp of the release whose data was migrated.
struct YwVarsMigrationData {
    bool migrated = false;
    bool migratorFlag = false;
    bool migratorSecondFlag = false;
    YwVarsVersionData stamp;
    std::int16_t migratorValue = 0;

    friend bool operator==(const YwVarsMigrationData& left, const YwVarsMigrationData& right) = default;
};
