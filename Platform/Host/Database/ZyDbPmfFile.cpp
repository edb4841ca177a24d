// Drawing files: writing a drawing into bytes and back, atomic saving and checked opening.
#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbPmfReader.h"
#include "ZyDbProxyObject.h"
#include "ZyDbUndoController.h"
#include "ZyDbXref.h"
#include "ZyRxEventReactor.h"

#include "ZyRxClass.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <zlib.h>

namespace {

using namespace ZyDbPmfFormat;

std::wstring quoted(const std::filesystem::path& path)
{
    return L"'" + path.wstring() + L"'";
}

// An id as the file keeps it: the handle of a living object of this drawing, else null.
std::uint64_t storedHandle(const ZyDbDatabase& database, ZyDbObjectId id)
{
    // Erased objects get no record in the file, so a reference to one is stored as 0, and so is an
    // id of another drawing.
    if (id.isNull() || id.database() != &database || !id.isValid() || id.isErased()) {
        return 0;
    }
    return id.handle().value();
}

// The counterpart of storedHandle, which drops the serial: the handle is joined to the serial this
// drawing has now. Handle 0x2A saved under serial 3 may therefore come back under serial 7. A
// handle above kMaxHandle gives the null id through fromParts.
ZyDbObjectId loadedId(const ZyDbDatabase& database, std::uint64_t handle)
{
    return handle == 0 ? ZyDbObjectId::kNull : ZyDbObjectId::fromParts(database.serial(), ZyDbHandle(handle));
}

void writeHandleOf(ZyDbPmfFiler& out, const ZyDbDatabase& database, ZyDbObjectId id)
{
    out.writeUInt64(storedHandle(database, id));
}

std::uint32_t checksum(const std::uint8_t* data, std::size_t size)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as a 32-bit count, so long payloads go in pieces.
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    // Each call continues from the crc so far, so the pieces give the same result as one pass. A
    // payload of 2.5 GiB goes as 1, 1 and 0.5 GiB; an empty one skips the loop and keeps the
    // starting value.
    for (std::size_t done = 0; done < size; done += kChunk) {
        const std::size_t piece = std::min(kChunk, size - done);
        crc = crc32(crc, data + done, static_cast<uInt>(piece));
    }
    return static_cast<std::uint32_t>(crc);
}

// Appends the value's bytes as they lie in memory, so the argument's type decides the width in the
// file. The types used in writeToBytes must match those that checkFrame names in getRaw.
template <class Value>
void putRaw(std::vector<std::uint8_t>& bytes, Value value)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), begin, begin + sizeof value);
}

// Copies with memcpy because an offset in the file need not be aligned for Value. There is no
// bounds test here: the caller must know that the bytes exist, as checkFrame does after its size
// test.
template <class Value>
Value getRaw(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    Value value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Writes the whole file to a new file beside the target, syncs it, and renames it over the target, so that
// a failure at any point leaves the former file as it was.
Hosk::ErrorStatus writeAtomically(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes,
                                  std::wstring& cause)
{
    // A bare file name has no parent path; its folder is the current one, which is opened below
    // for the directory sync.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::filesystem::path temporary = target;
    // The temporary lies in the target's folder because rename works only within one file system.
    // The process number keeps two processes that save the same drawing from writing into one
    // temporary.
    temporary += L".saving-" + std::to_wstring(::getpid());
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        cause = L"the folder cannot be written to (" + std::filesystem::path(std::strerror(errno)).wstring() + L")";
        return Hosk::eFileWriteError;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked. With 10000 bytes to go and 4096 taken, the next
        // turn starts at offset 4096 and asks for 5904.
        const ssize_t step = ::write(file, bytes.data() + written, bytes.size() - written);
        // A signal that interrupts the call before it wrote anything is no failure; the same piece
        // is tried again.
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            cause =
                L"the drawing could not be written (" + std::filesystem::path(std::strerror(errno)).wstring() + L")";
            ::close(file);
            ::unlink(temporary.c_str());
            return Hosk::eFileWriteError;
        }
        written += static_cast<std::size_t>(step);
    }
    // The contents must be on the disk before the rename. Otherwise a crash soon after could leave
    // the target's name on a file whose data was not yet stored. close is checked too, as some
    // file systems report a write error only there.
    if (::fsync(file) != 0 || ::close(file) != 0) {
        cause = L"the drawing could not be written to the disk";
        ::unlink(temporary.c_str());
        return Hosk::eFileWriteError;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        cause = L"the drawing could not replace the former file (" +
                std::filesystem::path(std::strerror(errno)).wstring() + L")";
        ::unlink(temporary.c_str());
        return Hosk::eFileWriteError;
    }
    // Make the rename itself last.
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the new file is in place under its name, so a folder that cannot be opened or synced
    // does not turn the save into a failure.
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return Hosk::eOk;
}

} // namespace

// ---- Header

Hosk::ErrorStatus ZyDbDatabaseAccess::writeHeader(const ZyDbDatabase& database, ZyDbPmfFiler& out)
{
    // The handle counter is stored itself instead of being worked out from the objects, since
    // erased objects are left out of the file. The file has no field names, so readHeader must
    // take the items in exactly this order and width.
    out.writeUInt64(database.m_table->nextHandle().value());
    writeHandleOf(out, database, database.m_namedObjectsDictionary);
    for (ZyDbObjectId table : database.m_symbolTables) {
        writeHandleOf(out, database, table);
    }
    for (ZyDbObjectId id :
         {database.m_modelSpace, database.m_paperSpace, database.m_layerZero, database.m_byLayerLinetype,
          database.m_byBlockLinetype, database.m_continuousLinetype, database.m_textStyleStandard,
          database.m_dimStyleStandard, database.m_currentSpace, database.m_currentLayer}) {
        writeHandleOf(out, database, id);
    }
    out.writeInt32(database.m_measurement);
    out.writeInt32(database.m_insunits);
    out.writePoint3d(database.m_ucsOrigin);
    out.writeVector3d(database.m_ucsXDir);
    out.writeVector3d(database.m_ucsYDir);
    // The release stands last in the header, and readHeader reads it only from format
    // kFirstFormatWithSavingRelease on. Another header item needs a version test of the same kind,
    // or older files would be read out of step.
    out.writeUInt16(zydbHostApplicationServices()->savingRelease());
    return out.filerStatus();
}

Hosk::ErrorStatus ZyDbDatabaseAccess::readHeader(ZyDbDatabase& database, ZyDbPmfFiler& in, std::uint16_t formatVersion)
{
    // The handle starts at 0, so a read that leaves it untouched yields the null id. The ids set
    // here may name objects that have no entry yet, as the records follow the header.
    auto readId = [&in, &database](ZyDbObjectId& id) {
        std::uint64_t handle = 0;
        in.readUInt64(&handle);
        id = loadedId(database, handle);
    };
    std::uint64_t nextHandle = 0;
    in.readUInt64(&nextHandle);
    // New objects go on counting from where the saved drawing stopped.
    database.m_table->setNextHandle(ZyDbHandle(nextHandle));
    readId(database.m_namedObjectsDictionary);
    for (ZyDbObjectId& table : database.m_symbolTables) {
        readId(table);
    }
    // The same ten ids in the same order as in writeHeader. Swapping two here would read without
    // an error but exchange, for example, model space and paper space.
    for (ZyDbObjectId* id :
         {&database.m_modelSpace, &database.m_paperSpace, &database.m_layerZero, &database.m_byLayerLinetype,
          &database.m_byBlockLinetype, &database.m_continuousLinetype, &database.m_textStyleStandard,
          &database.m_dimStyleStandard, &database.m_currentSpace, &database.m_currentLayer}) {
        readId(*id);
    }
    // Read at the width the writer used and turned into the enum types afterwards, so the file
    // does not depend on how wide the enums are.
    std::int32_t measurement = 0;
    std::int32_t insunits = 0;
    in.readInt32(&measurement);
    in.readInt32(&insunits);
    database.m_measurement = static_cast<ZyDb::MeasurementValue>(measurement);
    database.m_insunits = static_cast<ZyDb::UnitsValue>(insunits);
    in.readPoint3d(&database.m_ucsOrigin);
    in.readVector3d(&database.m_ucsXDir);
    in.readVector3d(&database.m_ucsYDir);
    // Set first, so that a drawing from an older format reports an unknown release and not a value
    // left from before.
    database.m_savingRelease = ZyDb::kUnknownRelease;
    if (formatVersion >= kFirstFormatWithSavingRelease) {
        in.readUInt16(&database.m_savingRelease);
    }
    return in.filerStatus();
}

// ---- Writing

Hosk::ErrorStatus ZyDbDatabase::writeToBytes(std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    ZyDbPmfFiler payload(ZyDb::kFileFiler, this);
    const Hosk::ErrorStatus header = ZyDbDatabaseAccess::writeHeader(*this, payload);
    if (header != Hosk::eOk) {
        return header;
    }
    // Objects still waiting to be read are read first, apart from the walk, as reading may grow the table.
    std::vector<std::uint64_t> pending;
    m_table->forEachInOrder([&pending](std::uint64_t handle, ZyDbIdTable::Entry& entry) {
        if (entry.pendingReader != nullptr) {
            pending.push_back(handle);
        }
    });
    for (std::uint64_t handle : pending) {
        // Each handle is looked up again because reading one object may move the table's storage,
        // and may also have read a later object of the list already.
        if (ZyDbIdTable::Entry* entry = m_table->find(ZyDbHandle(handle)); entry && entry->pendingReader) {
            ZyDbDatabaseAccess::readPending(*entry);
        }
    }
    std::vector<ZyDbObject*> living;
    m_table->forEachInOrder([&living](std::uint64_t, ZyDbIdTable::Entry& entry) {
        if (entry.object && !entry.object->isErased()) {
            living.push_back(entry.object.get());
        }
    });
    // The count goes ahead of the records, so the living objects are gathered first and exactly
    // that list is written. enterRecords relies on the count and reports any bytes left over as
    // damage.
    payload.writeUInt32(static_cast<std::uint32_t>(living.size()));
    for (ZyDbObject* object : living) {
        // Each object files into a filer of its own, so the length of its fields is known before
        // they go into the payload. With that length a reader can lift the fields out whole
        // without knowing the class, which is what makes proxies possible.
        ZyDbPmfFiler fields(ZyDb::kFileFiler, this);
        const Hosk::ErrorStatus filed = object->pmfOutFields(&fields);
        if (filed != Hosk::eOk) {
            return filed;
        }
        const auto* proxy = ZyDbProxyObject::cast(object);
        payload.writeUInt64(object->handle().value());
        // A proxy is stored under the class name it stands for, not its own, so a process that
        // knows the class gets the real object back on the next read.
        payload.writeString(proxy != nullptr ? proxy->originalClassName() : std::wstring(object->isA()->name()));
        payload.writeInt16(object->objectBirthVersion());
        writeHandleOf(payload, *this, object->ownerId());
        writeHandleOf(payload, *this, object->extensionDictionary());
        ZyDbObjectAccess::writeXData(*object, payload);
        payload.writeUInt32(static_cast<std::uint32_t>(fields.bytes().size()));
        payload.writeBytes(fields.bytes().data(), fields.bytes().size());
        payload.writeUInt32(static_cast<std::uint32_t>(fields.ids().size()));
        for (const ZyDbPmfFiler::IdItem& item : fields.ids()) {
            // An id of a referenced drawing is kept as its chain of reference blocks and its handle.
            if (!ZyDbXref::writeForeignId(payload, *this, item)) {
                // A plain id is its kind byte and a handle. enterRecords tells the two forms apart
                // by kForeignIdFlag in the kind byte, so a reference kind must not use that bit.
                payload.writeUInt8(item.kind);
                writeHandleOf(payload, *this, item.id);
            }
        }
    }
    if (payload.filerStatus() != Hosk::eOk) {
        return payload.filerStatus();
    }
    const std::vector<std::uint8_t>& body = payload.bytes();
    // The frame is the magic, the version (2 bytes), a zero word (2), the body length (8) and the
    // checksum (4), then the body. kHeaderBytes must equal their sum, the magic plus 16, because
    // checkFrame takes the body from that offset.
    bytes.reserve(kHeaderBytes + body.size());
    bytes.insert(bytes.end(), std::begin(kMagic), std::end(kMagic));
    putRaw(bytes, kFormatVersion);
    putRaw(bytes, std::uint16_t{0});
    putRaw(bytes, static_cast<std::uint64_t>(body.size()));
    putRaw(bytes, checksum(body.data(), body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbDatabase::saveAs(const std::filesystem::path& path)
{
    const std::wstring name = path.wstring();
    // beginSave is followed by exactly one of abortSave or saveComplete, whichever way the save
    // ends.
    zyrxEvent()->notify([this, &name](ZyRxEventReactor* reactor) { reactor->beginSave(this, name); });
    std::vector<std::uint8_t> bytes;
    Hosk::ErrorStatus status = writeToBytes(bytes);
    // This text serves when writeToBytes fails, in which case the target is not touched at all.
    // writeAtomically puts its own cause in place on each of its failures.
    std::wstring cause = L"an object could not be written";
    if (status == Hosk::eOk) {
        status = writeAtomically(path, bytes, cause);
    }
    if (status != Hosk::eOk) {
        m_lastFileError = L"Cannot save the drawing " + quoted(path) + L": " + cause + L".";
        zyrxEvent()->notify([this](ZyRxEventReactor* reactor) { reactor->abortSave(this); });
        return status;
    }
    // The drawing takes its new name only after the file is in place, and before saveComplete, so
    // a reactor told of the save finds the name already changed.
    m_fileName = path;
    m_lastFileError.clear();
    m_savingRelease = zydbHostApplicationServices()->savingRelease();
    zyrxEvent()->notify([this, &name](ZyRxEventReactor* reactor) { reactor->saveComplete(this, name); });
    return Hosk::eOk;
}

// ---- Reading

Hosk::ErrorStatus ZyDbDatabase::readPmfFile(const std::filesystem::path& path)
{
    std::error_code error;
    // The overloads that take an error code are used here and for the size, so a file system error
    // ends in a status and not in an exception.
    if (!std::filesystem::exists(path, error)) {
        m_lastFileError = L"Cannot open the drawing " + quoted(path) + L": the file does not exist.";
        return Hosk::eFileNotFound;
    }
    std::ifstream stream(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (stream) {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error) {
            bytes.resize(static_cast<std::size_t>(size));
            // If the file shrinks after its size was taken, the read comes up short and sets the
            // stream's fail state, which the test below catches. An empty file gets past that test
            // and is turned down by checkFrame as too short.
            stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    if (!stream || error) {
        m_lastFileError = L"Cannot open the drawing " + quoted(path) + L": the file cannot be read.";
        return Hosk::eFileReadError;
    }
    const Hosk::ErrorStatus status = readFromBytes(bytes, path.wstring());
    if (status == Hosk::eOk) {
        // readFromBytes has already stored the name it was given as text; the path itself takes
        // its place. On failure the former name stays.
        m_fileName = path;
    }
    return status;
}

Hosk::ErrorStatus ZyDbDatabase::readFromBytes(const std::vector<std::uint8_t>& bytes, const std::wstring& name)
{
    // Records enter under the handles they have in the file, and enterRecords takes a handle that
    // already has an entry for damage, so the table must start empty.
    if (m_table->count() > 0) {
        m_lastFileError = L"Cannot open the drawing '" + name + L"': a drawing can only be read into an empty one.";
        return Hosk::eInvalidInput;
    }
    // The reader lives only in this call while table entries point to it through pendingReader.
    // Before the return those pointers must be gone: readAll clears them on success, and on
    // failure the whole table is replaced.
    ZyDbPmfReader reader(*this, bytes);
    std::wstring cause;
    const bool recording = m_undo->recording();
    // Loading is not an action to undo. The former recording state is put back on both ways out.
    m_undo->setRecording(false);
    // Reading takes two steps. enterRecords gives each record an object with its identity, class
    // and owner, and readAll then reads the fields. An object's fields can thus refer to any other
    // object, whatever their order in the file.
    const Hosk::ErrorStatus status = reader.enterRecords(cause);
    if (status != Hosk::eOk) {
        // Whatever was entered waits for a reader that goes now: the drawing stays empty.
        m_table = std::make_unique<ZyDbIdTable>();
        m_undo->setRecording(recording);
        m_lastFileError = L"Cannot open the drawing '" + name + L"': " + cause + L".";
        return status;
    }
    reader.readAll();
    m_undo->setRecording(recording);
    m_undo->clear();
    m_lastFileError.clear();
    m_fileName = name;
    // The stages come last, when the objects are read, undo is recording as before and the file
    // name is set.
    runOpeningStages();
    return Hosk::eOk;
}

// The entry must have a pendingReader; callers test for it. Do not use the entry reference after
// the call, since reading may have moved the table's storage.
void ZyDbDatabaseAccess::readPending(ZyDbIdTable::Entry& entry)
{
    entry.pendingReader->readRecord(entry);
}

ZyDbPmfReader::ZyDbPmfReader(ZyDbDatabase& database, const std::vector<std::uint8_t>& file)
    : m_database(database), m_file(file)
{
}

Hosk::ErrorStatus ZyDbPmfReader::checkFrame(std::wstring& cause, std::vector<std::uint8_t>& payload)
{
    // The size test stands first, so memcmp and the getRaw calls below stay within the file. A
    // file shorter than the magic counts as cut off, a longer one without the magic as something
    // other than a drawing.
    if (m_file.size() < kHeaderBytes || std::memcmp(m_file.data(), kMagic, sizeof kMagic) != 0) {
        cause = m_file.size() < sizeof kMagic ? L"the file is too short to be a drawing" : L"the file is not a drawing";
        return m_file.size() < sizeof kMagic ? Hosk::eEndOfData : Hosk::eNotADrawingFile;
    }
    std::size_t offset = sizeof kMagic;
    const auto version = getRaw<std::uint16_t>(m_file, offset);
    // Steps over the version and the zero word after it. Counted from the end of the magic, the
    // length lies at 4 and the checksum at 12.
    offset += sizeof(std::uint16_t) * 2;
    const auto length = getRaw<std::uint64_t>(m_file, offset);
    offset += sizeof(std::uint64_t);
    const auto expected = getRaw<std::uint32_t>(m_file, offset);
    // Tested before the length and the checksum, so a file of a newer format is reported as such
    // and not as damaged.
    if (version > kFormatVersion) {
        cause = L"the drawing was saved by a newer version of the program";
        return Hosk::eFileVersionTooNew;
    }
    m_formatVersion = version;
    const std::size_t available = m_file.size() - kHeaderBytes;
    // With a stated length of 5000 and 4200 bytes after the header, the message reads "4200 of
    // 5000 bytes". The subtraction above cannot wrap, as the file holds at least kHeaderBytes.
    if (length > available) {
        cause = L"the file is cut off (" + std::to_wstring(available) + L" of " + std::to_wstring(length) +
                L" bytes of drawing data)";
        return Hosk::eEndOfData;
    }
    if (length < available) {
        cause = L"the file has data after the end of the drawing";
        return Hosk::eFileDamaged;
    }
    // From here on length equals available, so the checksum runs over exactly the bytes it was
    // made from.
    if (checksum(m_file.data() + kHeaderBytes, available) != expected) {
        cause = L"the file is damaged: its checksum does not match";
        return Hosk::eFileDamaged;
    }
    payload.assign(m_file.begin() + kHeaderBytes, m_file.end());
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPmfReader::enterRecords(std::wstring& cause)
{
    // Asked before the file is looked at, as the ids made below need a serial.
    if (!m_database.hasIdSpace()) {
        cause = L"no further drawing can be opened: this process has used up its drawing numbers";
        return Hosk::eOutOfRange;
    }
    std::vector<std::uint8_t> payload;
    const Hosk::ErrorStatus frame = checkFrame(cause, payload);
    if (frame != Hosk::eOk) {
        return frame;
    }
    ZyDbPmfFiler in(ZyDb::kFileFiler, &m_database, std::move(payload), {});
    const Hosk::ErrorStatus header = ZyDbDatabaseAccess::readHeader(m_database, in, m_formatVersion);
    std::uint32_t count = 0;
    in.readCount(&count, kMinRecordBytes);
    if (header != Hosk::eOk || in.filerStatus() != Hosk::eOk) {
        cause = L"the file is damaged: its header does not read";
        return Hosk::eFileDamaged;
    }
    ZyDbIdTable& table = ZyDbObjectAccess::table(m_database);
    m_records.reserve(count);
    for (std::uint32_t index = 0; index < count; ++index) {
        Record record;
        std::uint64_t handle = 0;
        std::uint64_t owner = 0;
        std::uint64_t extensionDictionary = 0;
        in.readUInt64(&handle);
        in.readString(&record.className);
        // Files from before kFirstFormatWithBirthVersion do not hold this value; their objects
        // count as born in the current version.
        std::int16_t birthVersion = ZyDb::kDwgVersionCurrent;
        if (m_formatVersion >= kFirstFormatWithBirthVersion) {
            in.readInt16(&birthVersion);
        }
        in.readUInt64(&owner);
        in.readUInt64(&extensionDictionary);
        // The extended data stands in the record ahead of the fields, but the record's object is
        // made only once the whole record has been read. Until then a throwaway proxy holds the
        // data.
        auto proxyHolder = std::make_unique<ZyDbProxyObject>();
        static_cast<void>(ZyDbObjectAccess::readXData(*proxyHolder, in)); // read first, moved below
        std::uint32_t fieldBytes = 0;
        in.readCount(&fieldBytes, 1);
        // After a failed read the count means nothing, so no memory is taken for it.
        record.fields.resize(in.filerStatus() == Hosk::eOk ? fieldBytes : 0);
        in.readBytes(record.fields.data(), record.fields.size());
        std::uint32_t idCount = 0;
        in.readCount(&idCount, kBytesPerId);
        // The status is asked on each turn, so a damaged count cannot keep the loop running past
        // the end of the data.
        for (std::uint32_t i = 0; i < idCount && in.filerStatus() == Hosk::eOk; ++i) {
            std::uint8_t kind = 0;
            std::uint64_t idHandle = 0;
            in.readUInt8(&kind);
            // The flag marks an id that writeForeignId wrote. It is masked off before the rest of
            // the byte is taken as the reference kind.
            if ((kind & ZyDbXref::kForeignIdFlag) != 0) {
                const ZyDbObjectId foreign = ZyDbXref::readForeignId(in, m_database, ZyDbHandle(handle));
                record.ids.push_back(
                    ZyDbPmfFiler::IdItem{foreign, static_cast<ZyDb::ReferenceKind>(kind & ~ZyDbXref::kForeignIdFlag)});
                continue;
            }
            in.readUInt64(&idHandle);
            record.ids.push_back(
                ZyDbPmfFiler::IdItem{idHandle == 0 ? ZyDbObjectId::kNull
                                                   : ZyDbObjectId::fromParts(m_database.serial(), ZyDbHandle(idHandle)),
                                     static_cast<ZyDb::ReferenceKind>(kind)});
        }
        record.handle = ZyDbHandle(handle);
        // One test covers the reads of the whole record, including the extended data whose status
        // was dropped above. A handle of 0 or above kMaxHandle would give a null id, and a second
        // record with the same handle would meet the first one's entry. The message counts from 1.
        if (in.filerStatus() != Hosk::eOk || handle == 0 || handle > ZyDbObjectId::kMaxHandle ||
            table.find(record.handle) != nullptr) {
            cause = L"the file is damaged: record " + std::to_wstring(index + 1) + L" does not read";
            return Hosk::eFileDamaged;
        }
        // An object of the record's class, or a proxy when the class is unknown or makes no database object.
        std::unique_ptr<ZyDbObject> object;
        ZyRxClass* cls = zyrxFindClass(record.className);
        // A class derived from the proxy class is not created from its name; such a record gets a
        // plain proxy that carries the recorded class name.
        if (cls != nullptr && !cls->isDerivedFrom(ZyDbProxyObject::desc())) {
            std::unique_ptr<ZyRxObject> created = cls->create();
            // The cast is tested before release, so an object that is no database object stays
            // with its unique_ptr and is destroyed there.
            if (ZyDbObject::cast(created.get()) != nullptr) {
                object.reset(static_cast<ZyDbObject*>(created.release()));
            }
        }
        if (!object) {
            // The proxy starts with empty fields and ids; readRecord hands it the record's
            // contents later, as it does for an object of a known class.
            object = std::make_unique<ZyDbProxyObject>(record.className, std::vector<std::uint8_t>{},
                                                       std::vector<ZyDbPmfFiler::IdItem>{});
        }
        ZyDbIdTable::Entry& entry = table.add(record.handle);
        ZyDbObjectAccess::setIdentity(*object, ZyDbObjectId::fromParts(m_database.serial(), record.handle),
                                      &m_database);
        ZyDbObjectAccess::setOwnerRaw(*object, owner == 0
                                                   ? ZyDbObjectId::kNull
                                                   : ZyDbObjectId::fromParts(m_database.serial(), ZyDbHandle(owner)));
        ZyDbObjectAccess::setExtensionDictionaryRaw(
            *object, extensionDictionary == 0
                         ? ZyDbObjectId::kNull
                         : ZyDbObjectId::fromParts(m_database.serial(), ZyDbHandle(extensionDictionary)));
        ZyDbObjectAccess::moveXData(*proxyHolder, *object);
        ZyDbObjectAccess::setBirthVersion(*object, static_cast<ZyDb::DwgVersion>(birthVersion));
        // The class goes into the entry now, so objectClass answers and class tests work before
        // the fields are read.
        entry.objectClass = object->isA();
        entry.object = std::move(object);
        entry.pendingReader = this;
        // The index is taken before push_back, so it is the place this record is about to get: 0
        // for the first. An index also stays good if the vector moves its storage.
        entry.pendingRecord = m_records.size();
        m_records.push_back(std::move(record));
    }
    if (in.bytesRemaining() != 0) {
        cause = L"the file is damaged: data follows the last record";
        return Hosk::eFileDamaged;
    }
    // A reference to a handle that has no record (its object was not kept) reads as null.
    // Ids of referenced drawings are theirs to resolve.
    auto kept = [&table, this](ZyDbObjectId id) {
        return id.isNull() || id.serial() != m_database.serial() || table.find(id.handle()) != nullptr;
    };
    // This needs a pass of its own once the records are entered, as a reference may point forward:
    // the owner of the first record may be the object of the last.
    for (Record& record : m_records) {
        // The find cannot come back empty, because the loop above added an entry for each record
        // it kept in m_records.
        ZyDbObject& object = *table.find(record.handle)->object;
        if (!kept(object.ownerId())) {
            ZyDbObjectAccess::setOwnerRaw(object, ZyDbObjectId::kNull);
        }
        if (!kept(object.extensionDictionary())) {
            ZyDbObjectAccess::setExtensionDictionaryRaw(object, ZyDbObjectId::kNull);
        }
        for (ZyDbPmfFiler::IdItem& item : record.ids) {
            if (!kept(item.id)) {
                item.id = ZyDbObjectId::kNull;
            }
        }
    }
    return Hosk::eOk;
}

void ZyDbPmfReader::readAll()
{
    ZyDbIdTable& table = ZyDbObjectAccess::table(m_database);
    for (const Record& record : m_records) {
        // Reading one object may open another that is still waiting, which reads it on the spot.
        // Such an entry has no pendingReader any more and is passed over.
        if (ZyDbIdTable::Entry* entry = table.find(record.handle); entry != nullptr && entry->pendingReader) {
            readRecord(*entry);
        }
    }
}

void ZyDbPmfReader::readRecord(ZyDbIdTable::Entry& pendingEntry)
{
    pendingEntry.pendingReader = nullptr; // an open from inside its own reader gives 85, not a second read
    // The references to the record and the object outlast a move of the table's storage: m_records
    // does not grow after enterRecords, and the entry holds its object through a pointer.
    // pendingEntry itself is not used after readFields.
    Record& record = m_records[pendingEntry.pendingRecord];
    ZyDbObject& object = *pendingEntry.object;
    ZyDbPmfFiler filer(ZyDb::kFileFiler, &m_database, record.fields, record.ids);
    const Hosk::ErrorStatus status = ZyDbObjectAccess::readFields(object, filer, false);
    // Objects made while reading may have moved the table's storage: find the entry again.
    ZyDbIdTable::Entry* found = ZyDbObjectAccess::table(m_database).find(record.handle);
    if (found == nullptr) {
        return; // the drawing was emptied meanwhile
    }
    ZyDbIdTable::Entry& entry = *found;
    // An object that is already a proxy stays as it is, whatever the status.
    if (status != Hosk::eOk && ZyDbProxyObject::cast(&object) == nullptr) {
        // A newer version (301), or a record its class cannot read: keep it whole as a proxy, so that it is
        // saved back unchanged.
        auto proxy = std::make_unique<ZyDbProxyObject>(record.className, record.fields, record.ids);
        // The proxy takes over the id, so references to the object now lead to the proxy. Owner,
        // extension dictionary, extended data and birth version were set in enterRecords and are
        // not part of the field bytes, so they are carried over one by one.
        ZyDbObjectAccess::setIdentity(*proxy, object.objectId(), &m_database);
        ZyDbObjectAccess::setOwnerRaw(*proxy, object.ownerId());
        ZyDbObjectAccess::setExtensionDictionaryRaw(*proxy, object.extensionDictionary());
        ZyDbObjectAccess::moveXData(object, *proxy);
        ZyDbObjectAccess::setBirthVersion(*proxy, object.objectBirthVersion());
        // The entry's class must change along with its object, because classAllowsOpen judges by
        // the entry and lets proxies pass.
        entry.objectClass = proxy->isA();
        // This assignment destroys the former object, so what is taken from it must be taken
        // before, and the object reference is dead from here on.
        entry.object = std::move(proxy);
    }
    // Being read from the file makes an object neither new nor modified, so both marks are taken
    // off.
    ZyDbObjectAccess::setNewAndModified(*entry.object, false, false);
    // The record is not read a second time, as its entry has lost its pendingReader. The buffers
    // are emptied now, so a large drawing does not hold the field bytes of its finished records
    // until the last one is read.
    record.fields.clear();
    record.fields.shrink_to_fit();
    record.ids.clear();
    record.ids.shrink_to_fit();
}
