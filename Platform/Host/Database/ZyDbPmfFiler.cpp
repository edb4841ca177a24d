/*
 * Appends typed values to one byte buffer and object ids to a separate list, then hands both back
 * in the same order through two independent cursors. Typed writes end in put() or writeId() and
 * typed reads in get() or readId(); these share one status that stops further work after the first
 * failure. Nothing in the buffer marks an item's type, so a reader must ask for the items in the
 * order and widths in which they were written. The order between a byte item and an id is not
 * recorded, only the order within each list. The filer type matters for addresses and for
 * coordinates being read, where a file is held to stricter rules.
 */
#include "ZyDbPmfFiler.h"

#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector2d.h"
#include "ZyGeVector3d.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <cwchar>

// put() and get() copy a value's memory as it stands, so the layout follows the machine: the
// 16-bit value 0x0102 is stored as 02 and then 01.
static_assert(std::endian::native == std::endian::little, "the filer writes its items in the machine's order");

namespace {

// Scales a character count to bytes on both sides. A string of five characters takes 4 + 5 * 4 =
// 24 bytes, its count included.
constexpr std::size_t kBytesPerCharacter = 4; // strings are 32-bit characters

} // namespace

ZyDbPmfFiler::ZyDbPmfFiler(ZyDb::FilerType type, ZyDbDatabase* database) : m_type(type), m_database(database) {}

// The vectors are taken by value and moved in, so the filer owns its content. Both cursors start
// at zero through their member defaults, and a later write would append behind the given bytes.
ZyDbPmfFiler::ZyDbPmfFiler(ZyDb::FilerType type, ZyDbDatabase* database, std::vector<std::uint8_t> bytes,
                           std::vector<IdItem> ids)
    : m_type(type), m_database(database), m_bytes(std::move(bytes)), m_ids(std::move(ids))
{
}

void ZyDbPmfFiler::setFilerStatus(Hosk::ErrorStatus status)
{
    // The first cause wins: with eEndOfData already set, a later eFileDamaged is dropped.
    if (status == Hosk::eOk || m_status == Hosk::eOk) {
        m_status = status;
    }
}

void ZyDbPmfFiler::rewind()
{
    // Both cursors go back together, because the bytes and the ids of an object are read side by
    // side; moving one alone would pair fields with the wrong ids.
    m_readPosition = 0;
    m_idReadPosition = 0;
    m_status = Hosk::eOk;
}

void ZyDbPmfFiler::reset()
{
    m_bytes.clear();
    m_ids.clear();
    // The cursors must go back with the content: one left beyond an emptied vector would make
    // bytesRemaining() wrap round to a huge unsigned number.
    rewind();
}

Hosk::ErrorStatus ZyDbPmfFiler::put(const void* data, std::size_t count)
{
    // A failed filer takes no more bytes, so callers may chain writes and look only at the last
    // status.
    if (m_status != Hosk::eOk) {
        return m_status;
    }
    const auto* begin = static_cast<const std::uint8_t*>(data);
    // A count of zero adds nothing, which lets an empty string be filed as its count alone.
    m_bytes.insert(m_bytes.end(), begin, begin + count);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPmfFiler::get(void* data, std::size_t count)
{
    // Tested before anything moves. With 3 bytes left, a 4-byte read sets eEndOfData and the
    // cursor stays in front of those 3 bytes.
    if (m_status == Hosk::eOk && count > bytesRemaining()) {
        m_status = Hosk::eEndOfData;
    }
    if (count == 0) {
        // An empty item may come with no buffer at all; there is nothing to copy or clear.
        return m_status;
    }
    // Covers a failure from an earlier call as well as one found just above. The target is cleared
    // so that a reader who checks the status late works with zeros and not with uninitialised
    // memory.
    if (m_status != Hosk::eOk) {
        std::memset(data, 0, count);
        return m_status;
    }
    // Items are packed without padding and may start at any offset, for instance right after a
    // one-byte Bool, so they are copied out and not read through a cast pointer.
    std::memcpy(data, m_bytes.data() + m_readPosition, count);
    m_readPosition += count;
    return Hosk::eOk;
}

// ---- Writing

Hosk::ErrorStatus ZyDbPmfFiler::writeInt8(std::int8_t value)
{
    return put(&value, sizeof value);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeUInt8(std::uint8_t value)
{
    return put(&value, sizeof value);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeInt16(std::int16_t value)
{
    return put(&value, sizeof value);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeUInt16(std::uint16_t value)
{
    return put(&value, sizeof value);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeInt32(std::int32_t value)
{
    return put(&value, sizeof value);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeUInt32(std::uint32_t value)
{
    return put(&value, sizeof value);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeInt64(std::int64_t value)
{
    return put(&value, sizeof value);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeUInt64(std::uint64_t value)
{
    return put(&value, sizeof value);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeBool(bool value)
{
    // Filed as exactly 0 or 1 in one byte, so the layout does not depend on the size the compiler
    // gives bool.
    return writeUInt8(value ? 1 : 0);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeBoolean(bool value)
{
    return writeUInt8(value ? 1 : 0);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeDouble(double value)
{
    return put(&value, sizeof value); // every bit, NaN payloads included
}

Hosk::ErrorStatus ZyDbPmfFiler::writeString(const std::wstring& value)
{
    // The characters are copied straight from the string's memory, which works only where wchar_t
    // has the filed width. On Windows, where it has 16 bits, this stops the build.
    static_assert(sizeof(wchar_t) == kBytesPerCharacter, "characters are 32 bits wide");
    // The result can be ignored: if the count is refused, put() returns the same failure and adds
    // no characters. L"ab" becomes 02 00 00 00 and then 8 bytes, with no terminator.
    writeUInt32(static_cast<std::uint32_t>(value.size()));
    return put(value.data(), value.size() * kBytesPerCharacter);
}

Hosk::ErrorStatus ZyDbPmfFiler::writeString(const wchar_t* value)
{
    // Null is filed as an empty string, so a reader cannot tell the two apart.
    return writeString(std::wstring(value != nullptr ? value : L""));
}

Hosk::ErrorStatus ZyDbPmfFiler::writeBytes(const void* data, std::size_t count)
{
    // No length goes with the block; the reader has to know it or find it in an item of its own.
    return put(data, count);
}

Hosk::ErrorStatus ZyDbPmfFiler::writePoint2d(const ZyGePoint2d& value)
{
    writeDouble(value.x);
    return writeDouble(value.y);
}
Hosk::ErrorStatus ZyDbPmfFiler::writePoint3d(const ZyGePoint3d& value)
{
    writeDouble(value.x);
    writeDouble(value.y);
    return writeDouble(value.z);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeVector2d(const ZyGeVector2d& value)
{
    writeDouble(value.x);
    return writeDouble(value.y);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeVector3d(const ZyGeVector3d& value)
{
    writeDouble(value.x);
    writeDouble(value.y);
    return writeDouble(value.z);
}

Hosk::ErrorStatus ZyDbPmfFiler::writeAddress(const void* value)
{
    // Refused before a byte is written. The refusal sticks, so later items are refused too, and
    // m_status is returned because an earlier failure may be the one that stands.
    if (m_type == ZyDb::kFileFiler) {
        setFilerStatus(Hosk::eWrongFilerType);
        return m_status;
    }
    // Widened to 64 bits, so an address takes 8 bytes whatever the pointer size.
    return writeUInt64(reinterpret_cast<std::uintptr_t>(value));
}

Hosk::ErrorStatus ZyDbPmfFiler::writeId(ZyDbObjectId id, ZyDb::ReferenceKind kind)
{
    if (m_status != Hosk::eOk) {
        return m_status;
    }
    // Nothing marks the id's place among the bytes: an id written between two doubles leaves the
    // doubles adjacent in the buffer.
    m_ids.push_back(IdItem{id, kind});
    return Hosk::eOk;
}
Hosk::ErrorStatus ZyDbPmfFiler::writeHardPointerId(ZyDbObjectId id)
{
    return writeId(id, ZyDb::kHardPointerRef);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeSoftPointerId(ZyDbObjectId id)
{
    return writeId(id, ZyDb::kSoftPointerRef);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeHardOwnershipId(ZyDbObjectId id)
{
    return writeId(id, ZyDb::kHardOwnershipRef);
}
Hosk::ErrorStatus ZyDbPmfFiler::writeSoftOwnershipId(ZyDbObjectId id)
{
    return writeId(id, ZyDb::kSoftOwnershipRef);
}

// ---- Reading

Hosk::ErrorStatus ZyDbPmfFiler::readInt8(std::int8_t* value)
{
    return get(value, sizeof *value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readUInt8(std::uint8_t* value)
{
    return get(value, sizeof *value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readInt16(std::int16_t* value)
{
    return get(value, sizeof *value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readUInt16(std::uint16_t* value)
{
    return get(value, sizeof *value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readInt32(std::int32_t* value)
{
    return get(value, sizeof *value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readUInt32(std::uint32_t* value)
{
    return get(value, sizeof *value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readInt64(std::int64_t* value)
{
    return get(value, sizeof *value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readUInt64(std::uint64_t* value)
{
    return get(value, sizeof *value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readBool(bool* value)
{
    // Read through a byte, because copying an arbitrary value into a bool is undefined. Any
    // non-zero byte counts as true, and a failed read gives false since get() clears the byte.
    std::uint8_t byte = 0;
    get(&byte, sizeof byte);
    *value = byte != 0;
    return m_status;
}
Hosk::ErrorStatus ZyDbPmfFiler::readBoolean(bool* value)
{
    return readBool(value);
}
Hosk::ErrorStatus ZyDbPmfFiler::readDouble(double* value)
{
    return get(value, sizeof *value);
}

Hosk::ErrorStatus ZyDbPmfFiler::readString(std::wstring* value)
{
    value->clear();
    std::uint32_t length = 0;
    // The length is held against the remaining bytes before the resize, so a damaged count of four
    // billion fails here and does not ask for 16 GB. The string is then left empty.
    if (readCount(&length, kBytesPerCharacter) != Hosk::eOk) {
        return m_status;
    }
    value->resize(length);
    // Cannot run short, since readCount() has already found this many bytes.
    return get(value->data(), static_cast<std::size_t>(length) * kBytesPerCharacter);
}

Hosk::ErrorStatus ZyDbPmfFiler::readString(wchar_t** value)
{
    *value = nullptr;
    std::wstring text;
    // Reading into a local string first means that memory is allocated only after success, so a
    // failure leaves nothing to free.
    if (readString(&text) != Hosk::eOk) {
        return m_status;
    }
    *value = new wchar_t[text.size() + 1];
    // The extra character is the terminator that c_str() supplies; it is not part of the filed
    // item.
    std::wmemcpy(*value, text.c_str(), text.size() + 1);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPmfFiler::readBytes(void* data, std::size_t count)
{
    return get(data, count);
}

Hosk::ErrorStatus ZyDbPmfFiler::readCoordinates(std::initializer_list<double*> coordinates)
{
    // The loop goes on after a failure so that the rest are cleared. If only 16 bytes are left for
    // a 3D point, x and y are filled, z becomes 0 and the status is eEndOfData.
    for (double* coordinate : coordinates) {
        readDouble(coordinate);
    }
    // A point or a direction in a file always has finite coordinates; anything else is damage, which would
    // otherwise reach every computation made with it.
    if (m_status == Hosk::eOk && m_type == ZyDb::kFileFiler &&
        std::any_of(coordinates.begin(), coordinates.end(), [](const double* c) { return !std::isfinite(*c); })) {
        // The non-finite values stay in the target; only the status tells the caller not to use
        // them. Filers of other types pass such values through unchanged.
        setFilerStatus(Hosk::eFileDamaged);
    }
    return m_status;
}

Hosk::ErrorStatus ZyDbPmfFiler::readPoint2d(ZyGePoint2d* value)
{
    return readCoordinates({&value->x, &value->y});
}
Hosk::ErrorStatus ZyDbPmfFiler::readPoint3d(ZyGePoint3d* value)
{
    return readCoordinates({&value->x, &value->y, &value->z});
}
Hosk::ErrorStatus ZyDbPmfFiler::readVector2d(ZyGeVector2d* value)
{
    return readCoordinates({&value->x, &value->y});
}
Hosk::ErrorStatus ZyDbPmfFiler::readVector3d(ZyGeVector3d* value)
{
    return readCoordinates({&value->x, &value->y, &value->z});
}

Hosk::ErrorStatus ZyDbPmfFiler::readAddress(void** value)
{
    *value = nullptr;
    // Refused without moving the cursor, so bytes from a file are not turned into a pointer here.
    if (m_type == ZyDb::kFileFiler) {
        setFilerStatus(Hosk::eWrongFilerType);
        return m_status;
    }
    std::uint64_t raw = 0;
    if (readUInt64(&raw) == Hosk::eOk) {
        *value = reinterpret_cast<void*>(static_cast<std::uintptr_t>(raw));
    }
    return m_status;
}

Hosk::ErrorStatus ZyDbPmfFiler::readId(ZyDbObjectId* id, ZyDb::ReferenceKind* kind)
{
    *id = ZyDbObjectId::kNull;
    // The ids can run out while bytes remain. The shared status then stops the byte reads as well.
    if (m_status == Hosk::eOk && m_idReadPosition >= m_ids.size()) {
        m_status = Hosk::eEndOfData;
    }
    if (m_status != Hosk::eOk) {
        return m_status;
    }
    const IdItem& item = m_ids[m_idReadPosition++];
    *id = item.id;
    // The kind is handed over only on success and only when asked for; after a failure the
    // caller's variable keeps its old value.
    if (kind != nullptr) {
        *kind = item.kind;
    }
    return Hosk::eOk;
}
Hosk::ErrorStatus ZyDbPmfFiler::readHardPointerId(ZyDbObjectId* id)
{
    return readId(id);
}
Hosk::ErrorStatus ZyDbPmfFiler::readSoftPointerId(ZyDbObjectId* id)
{
    return readId(id);
}
Hosk::ErrorStatus ZyDbPmfFiler::readHardOwnershipId(ZyDbObjectId* id)
{
    return readId(id);
}
Hosk::ErrorStatus ZyDbPmfFiler::readSoftOwnershipId(ZyDbObjectId* id)
{
    return readId(id);
}

Hosk::ErrorStatus ZyDbPmfFiler::readCount(std::uint32_t* count, std::size_t bytesPerItem)
{
    *count = 0;
    std::uint32_t stored = 0;
    if (readUInt32(&stored) != Hosk::eOk) {
        return m_status;
    }
    // Dividing what remains avoids an overflow that multiplying the count could cause. With 100
    // bytes left and 40 per item, 100 / 40 gives 2, so a count of 3 is refused. A bytesPerItem of
    // 0 skips the test and with it a division by zero. The four bytes of the count stay consumed
    // either way.
    if (bytesPerItem != 0 && stored > bytesRemaining() / bytesPerItem) {
        m_status = Hosk::eEndOfData;
        return m_status;
    }
    *count = stored;
    return Hosk::eOk;
}
