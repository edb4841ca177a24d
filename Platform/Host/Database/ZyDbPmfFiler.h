// The one in-memory filer behind saving, copying, undo, cloning and id translation.
//
// Items are untagged bytes in call order, little-endian, with a side list of the ids and their kinds, so
// that a translation can rewrite ids without knowing the bytes. Signed and unsigned items of one width are
// interchangeable; Bool and Boolean are both one byte; doubles keep every bit, NaN included; strings are a
// 32-bit count of characters and then the characters as 32-bit values.
//
// The status is sticky: after the first failure every read gives a zero value and the status stays, so a
// reader checks once at the end. Reading past the end, or a count that promises more items than bytes remain
// (readCount), sets eEndOfData, the status of a cut-off or damaged record.
#pragma once

#include "ZyDb.h"
#include "ZyDbObjectId.h"

#include "HoskErrorStatus.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class ZyDbDatabase;
class ZyGePoint2d;
class ZyGePoint3d;
class ZyGeVector2d;
class ZyGeVector3d;

class ZyDbPmfFiler {
public:
    struct IdItem {
        ZyDbObjectId id;
        ZyDb::ReferenceKind kind = ZyDb::kSoftPointerRef;
    };

    explicit ZyDbPmfFiler(ZyDb::FilerType type, ZyDbDatabase* database = nullptr);
    // A filer that reads these bytes and ids.
    ZyDbPmfFiler(ZyDb::FilerType type, ZyDbDatabase* database, std::vector<std::uint8_t> bytes,
                 std::vector<IdItem> ids);

    ZyDb::FilerType filerType() const { return m_type; }
    ZyDbDatabase* database() const { return m_database; }
    Hosk::ErrorStatus filerStatus() const { return m_status; }
    // Sets the status unless one is set already; eOk clears it.
    void setFilerStatus(Hosk::ErrorStatus status);
    void resetFilerStatus() { m_status = Hosk::eOk; }

    // Writing.
    Hosk::ErrorStatus writeInt8(std::int8_t value);
    Hosk::ErrorStatus writeUInt8(std::uint8_t value);
    Hosk::ErrorStatus writeInt16(std::int16_t value);
    Hosk::ErrorStatus writeUInt16(std::uint16_t value);
    Hosk::ErrorStatus writeInt32(std::int32_t value);
    Hosk::ErrorStatus writeUInt32(std::uint32_t value);
    Hosk::ErrorStatus writeInt64(std::int64_t value);
    Hosk::ErrorStatus writeUInt64(std::uint64_t value);
    Hosk::ErrorStatus writeBool(bool value);
    Hosk::ErrorStatus writeBoolean(bool value);
    Hosk::ErrorStatus writeDouble(double value);
    Hosk::ErrorStatus writeString(const std::wstring& value);
    Hosk::ErrorStatus writeString(const wchar_t* value);
    Hosk::ErrorStatus writeBytes(const void* data, std::size_t count);
    Hosk::ErrorStatus writePoint2d(const ZyGePoint2d& value);
    Hosk::ErrorStatus writePoint3d(const ZyGePoint3d& value);
    Hosk::ErrorStatus writeVector2d(const ZyGeVector2d& value);
    Hosk::ErrorStatus writeVector3d(const ZyGeVector3d& value);
    // An address: only for filers that stay in memory (copy, undo); a file refuses it with eWrongFilerType.
    Hosk::ErrorStatus writeAddress(const void* value);
    Hosk::ErrorStatus writeHardPointerId(ZyDbObjectId id);
    Hosk::ErrorStatus writeSoftPointerId(ZyDbObjectId id);
    Hosk::ErrorStatus writeHardOwnershipId(ZyDbObjectId id);
    Hosk::ErrorStatus writeSoftOwnershipId(ZyDbObjectId id);
    Hosk::ErrorStatus writeId(ZyDbObjectId id, ZyDb::ReferenceKind kind);

    // Reading. Any id kind may be read as any other: a soft pointer read as a hard one is fine.
    Hosk::ErrorStatus readInt8(std::int8_t* value);
    Hosk::ErrorStatus readUInt8(std::uint8_t* value);
    Hosk::ErrorStatus readInt16(std::int16_t* value);
    Hosk::ErrorStatus readUInt16(std::uint16_t* value);
    Hosk::ErrorStatus readInt32(std::int32_t* value);
    Hosk::ErrorStatus readUInt32(std::uint32_t* value);
    Hosk::ErrorStatus readInt64(std::int64_t* value);
    Hosk::ErrorStatus readUInt64(std::uint64_t* value);
    Hosk::ErrorStatus readBool(bool* value);
    Hosk::ErrorStatus readBoolean(bool* value);
    Hosk::ErrorStatus readDouble(double* value);
    Hosk::ErrorStatus readString(std::wstring* value);
    // A new string for the caller to free with delete[]; null after a failure.
    Hosk::ErrorStatus readString(wchar_t** value);
    Hosk::ErrorStatus readBytes(void* data, std::size_t count);
    Hosk::ErrorStatus readPoint2d(ZyGePoint2d* value);
    Hosk::ErrorStatus readPoint3d(ZyGePoint3d* value);
    Hosk::ErrorStatus readVector2d(ZyGeVector2d* value);
    Hosk::ErrorStatus readVector3d(ZyGeVector3d* value);
    Hosk::ErrorStatus readAddress(void** value);
    Hosk::ErrorStatus readHardPointerId(ZyDbObjectId* id);
    Hosk::ErrorStatus readSoftPointerId(ZyDbObjectId* id);
    Hosk::ErrorStatus readHardOwnershipId(ZyDbObjectId* id);
    Hosk::ErrorStatus readSoftOwnershipId(ZyDbObjectId* id);
    Hosk::ErrorStatus readId(ZyDbObjectId* id, ZyDb::ReferenceKind* kind = nullptr);
    // A 32-bit count of items that take at least bytesPerItem bytes each; a count that promises more than the
    // bytes that remain fails, so that no caller allocates from a damaged count.
    Hosk::ErrorStatus readCount(std::uint32_t* count, std::size_t bytesPerItem);

    // The content, for frames, snapshots and translations.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    const std::vector<IdItem>& ids() const { return m_ids; }
    std::vector<IdItem>& ids() { return m_ids; }
    std::size_t bytesRemaining() const { return m_bytes.size() - m_readPosition; }
    std::size_t idsRemaining() const { return m_ids.size() - m_idReadPosition; }
    bool atEnd() const { return bytesRemaining() == 0 && idsRemaining() == 0; }
    // Starts reading from the beginning again, with a clear status.
    void rewind();
    // Drops all content and starts afresh for writing.
    void reset();

private:
    Hosk::ErrorStatus put(const void* data, std::size_t count);
    Hosk::ErrorStatus get(void* data, std::size_t count);
    // Reads the coordinates of a point or a vector, refusing any that are not finite in a file.
    Hosk::ErrorStatus readCoordinates(std::initializer_list<double*> coordinates);

    ZyDb::FilerType m_type;
    ZyDbDatabase* m_database;
    std::vector<std::uint8_t> m_bytes;
    std::vector<IdItem> m_ids;
    std::size_t m_readPosition = 0;
    std::size_t m_idReadPosition = 0;
    Hosk::ErrorStatus m_status = Hosk::eOk;
};
