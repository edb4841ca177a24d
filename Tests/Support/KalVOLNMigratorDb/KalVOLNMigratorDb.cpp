// The older regional record of a drawing is the data last handed to setVarsDataUtil for it; a drawing has one
// once that happened. Its history is two releases, the older first, and it hands over the value 7 and the
// switches true and false.
#include "ZyDbDatabase.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

struct OlderRecord {
    std::vector<std::wstring> strings;
    std::uint16_t value = 0;
};

std::map<std::uint32_t, OlderRecord>& olderRecords()
{
    static std::map<std::uint32_t, OlderRecord> records;
    return records;
}

constexpr std::int16_t kHandedOverValue = 7;

} // namespace

#define MIGRATOR_EXPORT extern "C" __attribute__((visibility("default")))

MIGRATOR_EXPORT bool needVarsMigrationToUtil(ZyDbDatabase* database)
{
    return database != nullptr && olderRecords().contains(database->serial());
}

MIGRATOR_EXPORT void getVarsVersionHistory(ZyDbDatabase*, std::vector<std::wstring>& years,
                                           std::vector<std::wstring>& majors, std::vector<std::wstring>& minors,
                                           std::vector<std::wstring>& builds, std::vector<std::wstring>& patches,
                                           std::vector<std::wstring>& products, std::int16_t& value, bool& flag,
                                           bool& secondFlag)
{
    years = {L"2012", L"2013"};
    majors = {L"13", L"14"};
    minors = {L"0", L"1"};
    builds = {L"90", L"110"};
    patches = {L"00", L"02"};
    products = {L"TRVQ", L"TRVQ"};
    value = kHandedOverValue;
    flag = true;
    secondFlag = false;
}

MIGRATOR_EXPORT bool getVarsDataUtil(ZyDbDatabase* database, std::vector<std::wstring>& strings, std::uint16_t& value)
{
    const auto found = olderRecords().find(database->serial());
    if (found == olderRecords().end()) {
        return false;
    }
    strings = found->second.strings;
    value = found->second.value;
    return true;
}

MIGRATOR_EXPORT void setVarsDataUtil(ZyDbDatabase* database, const std::vector<std::wstring>& strings,
                                     std::uint16_t value)
{
    olderRecords()[database->serial()] = {strings, value};
}
