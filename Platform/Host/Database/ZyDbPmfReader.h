// Inside the database: a drawing file being read. Not for callers outside this folder.
//
// Reading has two phases. The first checks the file and enters every record in the id table, with an object
// of its class (or a proxy) that knows its id, drawing, owner and extended data. The second reads the
// fields in handle order; opening an object whose record is still unread reads it on the spot, so a reader
// may open objects that lie later in the file.
#pragma once

#include "ZyDbIdTable.h"
#include "ZyDbPmfFiler.h"

#include "HoskErrorStatus.h"

#include <cstdint>
#include <string>
#include <vector>

class ZyDbDatabase;

class ZyDbPmfReader {
public:
    struct Record {
        ZyDbHandle handle;
        std::wstring className;
        std::vector<std::uint8_t> fields;
        std::vector<ZyDbPmfFiler::IdItem> ids;
    };

    ZyDbPmfReader(ZyDbDatabase& database, const std::vector<std::uint8_t>& file);

    // Checks and enters every record; the status names the cause of a refusal, and `cause` says it in words.
    [[nodiscard]] Hosk::ErrorStatus enterRecords(std::wstring& cause);
    void readAll();
    void readRecord(ZyDbIdTable::Entry& entry);

private:
    [[nodiscard]] Hosk::ErrorStatus checkFrame(std::wstring& cause, std::vector<std::uint8_t>& payload);

    ZyDbDatabase& m_database;
    const std::vector<std::uint8_t>& m_file;
    std::uint16_t m_formatVersion = 0; // of the file being read, known once its frame is checked
    std::vector<Record> m_records;
};

// The layout of a drawing file.
namespace ZyDbPmfFormat {

inline constexpr std::uint8_t kMagic[4] = {'Q', 'P', 'M', 'F'};
// Version 1 records have no birth version: their objects were made by this program, so they read as born in
// the current drawing-format version.
// Files before version 3 do not say which release saved them.
inline constexpr std::uint16_t kFormatVersion = 3;
inline constexpr std::uint16_t kFirstFormatWithBirthVersion = 2;
inline constexpr std::uint16_t kFirstFormatWithSavingRelease = 3;
// Magic, format version, reserved flags, payload length, payload checksum.
inline constexpr std::size_t kHeaderBytes = 4 + 2 + 2 + 8 + 4;
// The smallest record of any version: handle, class name count, owner, extension dictionary, xdata count,
// fields and ids counts. A record of version 2 or later also has its birth version after the class name.
inline constexpr std::size_t kMinRecordBytes = 8 + 4 + 8 + 8 + 4 + 4 + 4;
// An id in the file: its kind and a handle.
inline constexpr std::size_t kBytesPerId = 1 + 8;

} // namespace ZyDbPmfFormat
