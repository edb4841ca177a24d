// Drawing files: two-phase loading, proxies, the same bytes on saving again, and every way a file can fail.
#include "DatabaseTestObjects.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDictionary.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbIdTable.h"
#include "ZyDbLine.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbProxyObject.h"
#include "ZyDbXrecord.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <unistd.h>

namespace {

using Hosk::eOk;

DbTestObject* resident(ZyDbObjectId id)
{
    return DbTestObject::cast(ZyDbOpenDetail::residentObject(id));
}

std::vector<std::uint8_t> bytesOf(ZyDbDatabase& database)
{
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(database.writeToBytes(bytes), eOk);
    return bytes;
}

ZyDbObjectId idIn(const ZyDbDatabase& database, ZyDbObjectId original)
{
    ZyDbObjectId id;
    static_cast<void>(database.getZyDbObjectId(id, original.handle()));
    return id;
}

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("quintor-db-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count)))
    {
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    static inline int s_count = 0;
    std::filesystem::path m_path;
};

TEST(Files, TwoPhaseLoadingReadsLaterObjectsOnTheSpot)
{
    ZyDbDatabase original;
    const ZyDbObjectId a = addTestObject(original, "A", 1);
    const ZyDbObjectId b = addTestObject(original, "B", 2);
    {
        ZyDbObjectPointer<DbTestObject> objectA(a, ZyDb::kForWrite);
        objectA->setReference(b);
        ASSERT_EQ(objectA->createExtensionDictionary(), eOk);
        ZyDbObjectPointer<ZyDbDictionary> extension(objectA->extensionDictionary(), ZyDb::kForWrite);
        auto xrecord = std::make_unique<ZyDbXrecord>();
        ZyDbXrecord* raw = xrecord.get();
        ZyDbObjectId xrecordId;
        ASSERT_EQ(extension->setAt(L"X", xrecord, xrecordId), eOk);
        static_cast<void>(raw->close());
    }
    const std::vector<std::uint8_t> bytes = bytesOf(original);

    std::map<std::uint64_t, int> reads;
    std::int32_t valueOfBSeenByA = 0;
    ZyDbObjectId erasedXrecord;
    DbTestObject::readHook = [&](DbTestObject& self, ZyDbPmfFiler&) {
        ++reads[self.handle().value()];
        if (self.value() != 1) {
            return;
        }
        // A opens B, which lies later in the file, erases its own xrecord and adds a dictionary entry.
        ZyDbObjectPointer<DbTestObject> objectB(self.reference(), ZyDb::kForRead);
        valueOfBSeenByA = objectB ? objectB->value() : -1;
        ZyDbObjectPointer<ZyDbDictionary> extension(self.extensionDictionary(), ZyDb::kForRead);
        ZyDbObjectId xrecordId;
        ASSERT_EQ(extension->getAt(L"X", xrecordId), eOk);
        ZyDbObjectPointer<ZyDbXrecord> xrecord(xrecordId, ZyDb::kForWrite);
        ASSERT_EQ(xrecord->erase(), eOk);
        erasedXrecord = xrecordId;
        ZyDbObjectPointer<ZyDbDictionary> named(self.database()->namedObjectsDictionaryId(), ZyDb::kForWrite);
        auto entry = std::make_unique<ZyDbXrecord>();
        ZyDbXrecord* raw = entry.get();
        ZyDbObjectId entryId;
        ASSERT_EQ(named->setAt(L"ADDED_WHILE_READING", entry, entryId), eOk);
        static_cast<void>(raw->close());
    };
    ZyDbDatabase loaded(false);
    const Hosk::ErrorStatus status = loaded.readFromBytes(bytes, L"two-phase");
    DbTestObject::readHook = nullptr;
    ASSERT_EQ(status, eOk);

    const ZyDbObjectId loadedA = idIn(loaded, a);
    const ZyDbObjectId loadedB = idIn(loaded, b);
    EXPECT_EQ(reads[a.handle().value()], 1);
    EXPECT_EQ(reads[b.handle().value()], 1);
    EXPECT_EQ(valueOfBSeenByA, 2);
    EXPECT_TRUE(loadedA < loadedB);
    EXPECT_EQ(resident(loadedA)->reference(), loadedB);
    EXPECT_FALSE(resident(loadedA)->isModified() || resident(loadedA)->isNewObject());
    EXPECT_FALSE(loaded.hasUndo());
    // The erase made while A was read lasts: reading the xrecord's own record did not undo it.
    ASSERT_FALSE(erasedXrecord.isNull());
    EXPECT_TRUE(erasedXrecord.isErased());
    ZyDbObjectPointer<ZyDbDictionary> extension(resident(loadedA)->extensionDictionary(), ZyDb::kForRead);
    EXPECT_FALSE(extension->has(L"X"));
    ZyDbObjectPointer<ZyDbDictionary> named(loaded.namedObjectsDictionaryId(), ZyDb::kForRead);
    EXPECT_TRUE(named->has(L"ADDED_WHILE_READING"));
    EXPECT_EQ(loaded.modelSpaceId().handle(), original.modelSpaceId().handle());
}

// Objects that reading makes grow the table while the reader and an open on the spot still work on their
// entries: both objects still come out read, closed and neither new nor modified.
TEST(Files, ObjectsMadeWhileReadingGrowTheTable)
{
    ZyDbDatabase original;
    const ZyDbObjectId a = addTestObject(original, "A", 1);
    const ZyDbObjectId b = addTestObject(original, "B", 2);
    {
        ZyDbObjectPointer<DbTestObject> objectA(a, ZyDb::kForWrite);
        objectA->setReference(b);
    }
    const std::vector<std::uint8_t> bytes = bytesOf(original);

    constexpr int kMadePerRead = 1000; // enough to move the table's storage more than once
    std::int32_t valueOfBSeenByA = 0;
    DbTestObject::readHook = [&](DbTestObject& self, ZyDbPmfFiler&) {
        ZyDbObjectPointer<ZyDbDictionary> named(self.database()->namedObjectsDictionaryId(), ZyDb::kForWrite);
        for (int i = 0; i < kMadePerRead; ++i) {
            auto made = std::make_unique<ZyDbXrecord>();
            ZyDbXrecord* raw = made.get();
            ZyDbObjectId madeId;
            ASSERT_EQ(named->setAt(L"*A", made, madeId), eOk);
            static_cast<void>(raw->close());
        }
        if (self.value() == 1) {
            ZyDbObjectPointer<DbTestObject> objectB(self.reference(), ZyDb::kForRead); // read on the spot
            valueOfBSeenByA = objectB ? objectB->value() : -1;
        }
    };
    ZyDbDatabase loaded(false);
    const Hosk::ErrorStatus status = loaded.readFromBytes(bytes, L"growing");
    DbTestObject::readHook = nullptr;
    ASSERT_EQ(status, eOk);
    EXPECT_EQ(valueOfBSeenByA, 2);
    for (ZyDbObjectId original : {a, b}) {
        DbTestObject* object = resident(idIn(loaded, original));
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->isModified() || object->isNewObject());
        ZyDbObject* opened = nullptr;
        ASSERT_EQ(zydbOpenZyDbObject(opened, object->objectId(), ZyDb::kForWrite), eOk);
        EXPECT_EQ(opened, object);
        static_cast<void>(opened->close());
    }
    EXPECT_EQ(resident(idIn(loaded, a))->reference(), idIn(loaded, b));
}

TEST(Files, SavingAgainGivesTheSameBytes)
{
    ZyDbDatabase original;
    const ZyDbObjectId a = addTestObject(original, "A", 1);
    addTestObject(original, "B", 2);
    {
        ZyDbObjectPointer<DbTestObject> objectA(a, ZyDb::kForWrite);
        objectA->setMeasure(std::numeric_limits<double>::quiet_NaN());
        resbuf* xdata = zyutBuildList(ZyDbResbuf::kXdAppName, L"APP", ZyDbResbuf::kXdReal, 2.5, 0);
        ASSERT_EQ(objectA->setXData(xdata), eOk);
        zyutRelRb(xdata);
    }
    const ZyDbObjectId erased = addTestObject(original, "E", 3);
    {
        ZyDbObjectPointer<DbTestObject> objectE(erased, ZyDb::kForWrite);
        ASSERT_EQ(objectE->erase(), eOk);
    }
    const std::vector<std::uint8_t> first = bytesOf(original);
    EXPECT_EQ(bytesOf(original), first);
    ZyDbDatabase loaded(false);
    ASSERT_EQ(loaded.readFromBytes(first, L"again"), eOk);
    EXPECT_EQ(bytesOf(loaded), first);
    EXPECT_FALSE(idIn(loaded, erased).isValid());          // erased objects are not kept
    EXPECT_EQ(loaded.nextHandle(), original.nextHandle()); // handles are never reused

    resbuf* xdata = resident(idIn(loaded, a))->xData(L"APP");
    ASSERT_NE(xdata, nullptr);
    ASSERT_NE(xdata->rbnext, nullptr);
    EXPECT_EQ(xdata->rbnext->resval.rreal, 2.5);
    zyutRelRb(xdata);
}

TEST(Files, NewerRecordBecomesAProxyAndKeepsEverything)
{
    ZyDbDatabase original;
    const ZyDbObjectId a = addTestObject(original, "A", 7);
    const ZyDbObjectId b = addTestObject(original, "B", 8);
    {
        ZyDbObjectPointer<DbTestObject> objectA(a, ZyDb::kForWrite);
        objectA->setReference(b);
        objectA->versionToWrite = DbTestObject::kCurrentVersion + 1;
    }
    const std::vector<std::uint8_t> bytes = bytesOf(original);

    ZyDbDatabase older(false);
    ASSERT_EQ(older.readFromBytes(bytes, L"newer"), eOk);
    const ZyDbObjectId proxyId = idIn(older, a);
    EXPECT_EQ(proxyId.objectClass(), ZyDbProxyObject::desc());
    DbTestObject* typed = nullptr;
    EXPECT_EQ(zydbOpenObject(typed, proxyId, ZyDb::kForRead), Hosk::eWrongClass);
    EXPECT_EQ(typed, nullptr);
    ZyDbObject* plain = nullptr;
    ASSERT_EQ(zydbOpenZyDbObject(plain, proxyId, ZyDb::kForRead), eOk);
    ASSERT_EQ(plain->close(), eOk);
    EXPECT_FALSE(plain->isReadEnabled());            // the failed typed open closed it again
    EXPECT_EQ(resident(idIn(older, b))->value(), 8); // the next record reads

    // Saved back by the older program, read by one that knows the version.
    const std::vector<std::uint8_t> resaved = bytesOf(older);
    EXPECT_EQ(resaved, bytes);
    DbTestObject::acceptedVersion = DbTestObject::kCurrentVersion + 1;
    ZyDbDatabase newer(false);
    const Hosk::ErrorStatus status = newer.readFromBytes(resaved, L"resaved");
    DbTestObject::acceptedVersion = DbTestObject::kCurrentVersion;
    ASSERT_EQ(status, eOk);
    DbTestObject* restored = resident(idIn(newer, a));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->value(), 7);
    EXPECT_EQ(restored->reference(), idIn(newer, b));
}

TEST(Files, DamagedFilesGiveAStatusAndAMessage)
{
    ZyDbDatabase original;
    addTestObject(original, "A", 1);
    const std::vector<std::uint8_t> bytes = bytesOf(original);

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ZyDbDatabase cut(false);
        const std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const Hosk::ErrorStatus status = cut.readFromBytes(prefix, L"cut.pmf");
        ASSERT_NE(status, eOk) << "cut at " << length;
        EXPECT_NE(cut.lastFileError().find(L"cut.pmf"), std::wstring::npos);
    }

    struct Case {
        const char* what;
        std::vector<std::uint8_t> content;
        Hosk::ErrorStatus expected;
        const wchar_t* cause;
    };
    std::vector<std::uint8_t> altered = bytes;
    altered[altered.size() / 2] ^= 0x10;
    std::vector<std::uint8_t> newerFormat = bytes;
    newerFormat[4] = 0xFF; // the format version
    const std::vector<std::uint8_t> foreign(bytes.size(), 'x');
    const Case cases[] = {
        {"altered", altered, Hosk::eFileDamaged, L"checksum"},
        {"newer format", newerFormat, Hosk::eFileVersionTooNew, L"newer"},
        {"foreign", foreign, Hosk::eNotADrawingFile, L"not a drawing"},
    };
    for (const Case& test : cases) {
        ZyDbDatabase target(false);
        EXPECT_EQ(target.readFromBytes(test.content, L"bad.pmf"), test.expected) << test.what;
        EXPECT_NE(target.lastFileError().find(test.cause), std::wstring::npos) << test.what;
    }

    TempFolder folder;
    ZyDbDatabase missing(false);
    EXPECT_EQ(missing.readPmfFile(folder / "missing.pmf"), Hosk::eFileNotFound);
    EXPECT_NE(missing.lastFileError().find(L"missing.pmf"), std::wstring::npos);
    EXPECT_NE(missing.lastFileError().find(L"does not exist"), std::wstring::npos);
}

TEST(Files, SaveIsAtomic)
{
    TempFolder folder;
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    const std::filesystem::path path = folder / "drawing.pmf";
    ASSERT_EQ(database.saveAs(path), eOk);
    EXPECT_EQ(database.fileName(), path);
    const std::uintmax_t savedSize = std::filesystem::file_size(path);

    ZyDbDatabase reopened(false);
    ASSERT_EQ(reopened.readPmfFile(path), eOk);
    EXPECT_EQ(resident(idIn(reopened, a))->value(), 1);

    // A folder that cannot be written, and a target that cannot be replaced, leave what was there.
    {
        std::ofstream blocker(folder / "not-a-folder");
        blocker << "x";
    }
    EXPECT_EQ(database.saveAs(folder / "not-a-folder" / "drawing.pmf"), Hosk::eFileWriteError);
    EXPECT_NE(database.lastFileError().find(L"not-a-folder"), std::wstring::npos);
    std::filesystem::create_directories(folder / "occupied" / "inside");
    EXPECT_EQ(database.saveAs(folder / "occupied"), Hosk::eFileWriteError);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "occupied" / "inside"));
    EXPECT_EQ(std::filesystem::file_size(path), savedSize);
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "")) {
        leftovers += entry.path().filename().string().find(".saving-") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(leftovers, 0U);
}

} // namespace

namespace {

constexpr std::size_t kFileHeaderBytes = 20;
constexpr std::size_t kChecksumOffset = 16;

void seal(std::vector<std::uint8_t>& file)
{
    const auto crc = static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), file.data() + kFileHeaderBytes, static_cast<uInt>(file.size() - kFileHeaderBytes)));
    std::memcpy(file.data() + kChecksumOffset, &crc, sizeof crc);
}

// The offset of the frame of a test object's record: its handle, then its class name.
std::size_t recordOffset(const std::vector<std::uint8_t>& file, ZyDbHandle handle)
{
    std::vector<std::uint8_t> pattern(8);
    const std::uint64_t value = handle.value();
    std::memcpy(pattern.data(), &value, 8);
    const std::wstring name = DbTestObject::desc()->name();
    const auto length = static_cast<std::uint32_t>(name.size());
    pattern.insert(pattern.end(), reinterpret_cast<const std::uint8_t*>(&length),
                   reinterpret_cast<const std::uint8_t*>(&length) + sizeof length);
    pattern.insert(pattern.end(), reinterpret_cast<const std::uint8_t*>(name.data()),
                   reinterpret_cast<const std::uint8_t*>(name.data() + name.size()));
    const auto found = std::search(file.begin() + kFileHeaderBytes, file.end(), pattern.begin(), pattern.end());
    return found == file.end() ? 0 : static_cast<std::size_t>(found - file.begin());
}

TEST(Files, FarHandlesAndDamagedRecordsBehindAGoodChecksum)
{
    ZyDbDatabase original;
    const ZyDbObjectId a = addTestObject(original, "A", 5);
    const std::vector<std::uint8_t> bytes = bytesOf(original);
    const std::size_t offset = recordOffset(bytes, a.handle());
    ASSERT_NE(offset, 0U);

    // A handle far beyond all others is kept without sizing anything by it.
    std::vector<std::uint8_t> far = bytes;
    const std::uint64_t farHandle = std::uint64_t{1} << 38;
    std::memcpy(far.data() + offset, &farHandle, sizeof farHandle);
    seal(far);
    ZyDbDatabase loaded(false);
    ASSERT_EQ(loaded.readFromBytes(far, L"far"), eOk);
    ZyDbObjectId farId;
    ASSERT_EQ(loaded.getZyDbObjectId(farId, ZyDbHandle(farHandle)), eOk);
    EXPECT_EQ(resident(farId)->value(), 5);
    const std::vector<std::uint8_t> resaved = bytesOf(loaded);
    ZyDbDatabase again(false);
    ASSERT_EQ(again.readFromBytes(resaved, L"far again"), eOk);
    EXPECT_EQ(bytesOf(again), resaved);
    EXPECT_EQ(again.nextHandle(), ZyDbHandle(farHandle + 1));
    // Walking the drawing's objects visits the far one last, without passing every handle before it.
    const std::vector<ZyDbObjectId> ids = again.objectIds();
    ASSERT_EQ(ids.size(), again.objectCount());
    EXPECT_EQ(ids.back().handle(), ZyDbHandle(farHandle));
    EXPECT_TRUE(
        std::is_sorted(ids.begin(), ids.end(), [](ZyDbObjectId x, ZyDbObjectId y) { return x.handle() < y.handle(); }));

    // A record whose class name promises more than the file holds is refused, and the drawing stays empty.
    std::vector<std::uint8_t> damaged = bytes;
    const std::uint32_t huge = 0x7FFFFFFF;
    std::memcpy(damaged.data() + offset + sizeof(std::uint64_t), &huge, sizeof huge);
    seal(damaged);
    ZyDbDatabase refused(false);
    EXPECT_EQ(refused.readFromBytes(damaged, L"damaged.pmf"), Hosk::eFileDamaged);
    EXPECT_NE(refused.lastFileError().find(L"damaged.pmf"), std::wstring::npos);
    EXPECT_EQ(refused.objectCount(), 0U);
    EXPECT_FALSE(idIn(refused, a).isValid());
}

// A point that is not finite in a file is damage: the record does not read, so the object does not open.
TEST(Files, PointsThatAreNotFiniteAreDamage)
{
    constexpr double kMarkX = 1234.5678;
    ZyDbDatabase original;
    ZyDbObjectId lineId;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(original.modelSpaceId(), ZyDb::kForWrite);
        auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(kMarkX, 2, 3), ZyGePoint3d(4, 5, 6));
        ASSERT_EQ(space->appendObject(lineId, line), eOk);
    }
    const std::vector<std::uint8_t> bytes = bytesOf(original);
    std::vector<std::uint8_t> mark(sizeof kMarkX);
    std::memcpy(mark.data(), &kMarkX, sizeof kMarkX);
    const auto at = std::search(bytes.begin() + kFileHeaderBytes, bytes.end(), mark.begin(), mark.end());
    ASSERT_NE(at, bytes.end());
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        std::vector<std::uint8_t> damaged = bytes;
        std::memcpy(damaged.data() + (at - bytes.begin()), &bad, sizeof bad);
        seal(damaged);
        ZyDbDatabase loaded(false);
        ASSERT_EQ(loaded.readFromBytes(damaged, L"damaged.pmf"), eOk);
        ZyDbObjectPointer<ZyDbLine> line(idIn(loaded, lineId), ZyDb::kForRead);
        EXPECT_NE(line.openStatus(), eOk);
    }
    ZyDbDatabase sound(false);
    ASSERT_EQ(sound.readFromBytes(bytes, L"sound.pmf"), eOk);
    EXPECT_EQ(ZyDbObjectPointer<ZyDbLine>(idIn(sound, lineId), ZyDb::kForRead).openStatus(), eOk);
}

// Records whose handles lie far apart, each within reach of the last, neither size the table by their spread
// nor hide one another: every object still opens by its handle and saves back in handle order.
TEST(Files, SpreadHandlesBehindAGoodChecksum)
{
    ZyDbDatabase original;
    constexpr int kObjects = 40;
    constexpr std::uint64_t kSpread = 60000; // within the table's dense reach of the handle before
    std::vector<ZyDbObjectId> ids;
    for (int i = 0; i < kObjects; ++i) {
        ids.push_back(addTestObject(original, "S", i));
    }
    const std::vector<std::uint8_t> bytes = bytesOf(original);
    std::vector<std::uint8_t> spread = bytes;
    for (int i = 0; i < kObjects; ++i) {
        const std::size_t offset = recordOffset(bytes, ids[static_cast<std::size_t>(i)].handle());
        ASSERT_NE(offset, 0U);
        const std::uint64_t handle = kSpread * static_cast<std::uint64_t>(i + 1);
        std::memcpy(spread.data() + offset, &handle, sizeof handle);
    }
    seal(spread);
    ZyDbDatabase loaded(false);
    ASSERT_EQ(loaded.readFromBytes(spread, L"spread"), eOk);
    const std::size_t records = loaded.objectCount();
    EXPECT_LE(ZyDbObjectAccess::table(loaded).denseExtent(),
              ZyDbIdTable::kMinDenseFill * (records + 1) + ZyDbIdTable::kMaxDenseGap + 1);
    for (int i = 0; i < kObjects; ++i) {
        ZyDbObjectId id;
        ASSERT_EQ(loaded.getZyDbObjectId(id, ZyDbHandle(kSpread * static_cast<std::uint64_t>(i + 1))), eOk);
        ASSERT_NE(resident(id), nullptr);
        EXPECT_EQ(resident(id)->value(), i);
    }

    // A far handle first, then two that walk the table up past it: the first must still be found.
    std::vector<std::uint8_t> walked = bytes;
    const std::uint64_t handles[] = {100000, 60000, 100001};
    for (std::size_t i = 0; i < std::size(handles); ++i) {
        std::memcpy(walked.data() + recordOffset(bytes, ids[i].handle()), &handles[i], sizeof handles[i]);
    }
    seal(walked);
    ZyDbDatabase walkedLoaded(false);
    ASSERT_EQ(walkedLoaded.readFromBytes(walked, L"walked"), eOk);
    for (std::size_t i = 0; i < std::size(handles); ++i) {
        ZyDbObjectId id;
        ASSERT_EQ(walkedLoaded.getZyDbObjectId(id, ZyDbHandle(handles[i])), eOk) << handles[i];
        ASSERT_NE(resident(id), nullptr) << handles[i];
        EXPECT_EQ(resident(id)->value(), static_cast<std::int32_t>(i));
    }
    const std::vector<std::uint8_t> resaved = bytesOf(walkedLoaded);
    ZyDbDatabase again(false);
    ASSERT_EQ(again.readFromBytes(resaved, L"walked again"), eOk);
    EXPECT_EQ(bytesOf(again), resaved);
}

} // namespace

namespace {

// Where the birth version of a test object's record lies: after its handle and class name.
std::size_t birthVersionOffset(const std::vector<std::uint8_t>& file, ZyDbHandle handle)
{
    const std::size_t record = recordOffset(file, handle);
    return record == 0 ? 0 : record + 8 + 4 + std::wstring(DbTestObject::desc()->name()).size() * sizeof(wchar_t);
}

constexpr std::size_t kSettingsBytes = 8 + 20 * 8 + 4 + 4 + 3 * 3 * 8; // next handle, records, units, ucs

// The same drawing as a file of the second format, which did not say which release saved it: the two bytes
// of the release after the settings go.
std::vector<std::uint8_t> asSecondFormat(std::vector<std::uint8_t> file)
{
    const auto release = file.begin() + static_cast<std::ptrdiff_t>(kFileHeaderBytes + kSettingsBytes);
    file.erase(release, release + 2);
    const std::uint16_t secondFormat = 2;
    std::memcpy(file.data() + 4, &secondFormat, sizeof secondFormat);
    const std::uint64_t length = file.size() - kFileHeaderBytes;
    std::memcpy(file.data() + 8, &length, sizeof length);
    seal(file);
    return file;
}

// The same drawing as a file of the first format, which also had no birth versions: each record loses the
// two bytes after its class name. The walk knows the frame of a record of a drawing without extended data.
std::vector<std::uint8_t> asFirstFormat(const std::vector<std::uint8_t>& current)
{
    const std::vector<std::uint8_t> file = asSecondFormat(current);
    auto take = [&file](std::size_t& at, std::size_t count) {
        std::uint64_t value = 0;
        std::memcpy(&value, file.data() + at, std::min(count, sizeof value));
        at += count;
        return value;
    };
    std::vector<std::uint8_t> older;
    auto keep = [&file, &older](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            older.push_back(file[i]);
        }
    };
    std::size_t at = kFileHeaderBytes + kSettingsBytes;
    const std::uint64_t records = take(at, 4);
    keep(0, at);
    for (std::uint64_t n = 0; n < records; ++n) {
        std::size_t from = at;
        take(at, 8);
        at += take(at, 4) * sizeof(wchar_t);
        keep(from, at);
        at += 2; // the birth version
        from = at;
        take(at, 8); // owner
        take(at, 8); // extension dictionary
        EXPECT_EQ(take(at, 4), 0U) << "the walk knows no extended data";
        at += take(at, 4);
        at += take(at, 4) * (1 + 8);
        keep(from, at);
    }
    EXPECT_EQ(at, file.size());
    const std::uint16_t firstFormat = 1;
    std::memcpy(older.data() + 4, &firstFormat, sizeof firstFormat);
    const std::uint64_t length = older.size() - kFileHeaderBytes;
    std::memcpy(older.data() + 8, &length, sizeof length);
    seal(older);
    return older;
}

// An object knows the drawing-format version it was born in. One made here is born in the current version;
// one read from a file keeps its record's, also as a proxy, through saving again, undo and a later read.
TEST(Files, ObjectsKeepTheirBirthVersion)
{
    constexpr std::int16_t kOlderRelease = ZyDb::kDwgVersion21;
    ZyDbDatabase original;
    const ZyDbObjectId young = addTestObject(original, "young", 1);
    const ZyDbObjectId old = addTestObject(original, "old", 2);
    const ZyDbObjectId newer = addTestObject(original, "newer", 3);
    EXPECT_EQ(resident(young)->objectBirthVersion(), ZyDb::kDwgVersionCurrent);
    {
        ZyDbObjectPointer<DbTestObject> object(newer, ZyDb::kForWrite);
        object->versionToWrite = DbTestObject::kCurrentVersion + 1;
    }
    std::vector<std::uint8_t> bytes = bytesOf(original);
    for (const ZyDbObjectId id : {old, newer}) {
        const std::size_t offset = birthVersionOffset(bytes, id.handle());
        ASSERT_NE(offset, 0U);
        std::int16_t stored = 0;
        std::memcpy(&stored, bytes.data() + offset, sizeof stored);
        ASSERT_EQ(stored, ZyDb::kDwgVersionCurrent);
        std::memcpy(bytes.data() + offset, &kOlderRelease, sizeof kOlderRelease);
    }
    seal(bytes);

    ZyDbDatabase loaded(false);
    ASSERT_EQ(loaded.readFromBytes(bytes, L"older objects"), eOk);
    EXPECT_EQ(resident(idIn(loaded, young))->objectBirthVersion(), ZyDb::kDwgVersionCurrent);
    EXPECT_EQ(resident(idIn(loaded, old))->objectBirthVersion(), kOlderRelease);
    ZyDbObject* proxy = ZyDbOpenDetail::residentObject(idIn(loaded, newer));
    ASSERT_NE(ZyDbProxyObject::cast(proxy), nullptr);
    EXPECT_EQ(proxy->objectBirthVersion(), kOlderRelease);
    EXPECT_EQ(bytesOf(loaded), bytes);

    // A change and its undo leave the birth alone; a copy is a new object.
    loaded.beginUndoStep();
    {
        ZyDbObjectPointer<DbTestObject> object(idIn(loaded, old), ZyDb::kForWrite);
        object->setValue(20);
    }
    loaded.endUndoStep();
    ASSERT_EQ(loaded.undo(), eOk);
    EXPECT_EQ(resident(idIn(loaded, old))->objectBirthVersion(), kOlderRelease);
    const std::unique_ptr<ZyRxObject> copy = resident(idIn(loaded, old))->clone();
    EXPECT_EQ(DbTestObject::cast(copy.get())->objectBirthVersion(), ZyDb::kDwgVersionCurrent);
}

// A file of the first format reads whole, its objects born in the current version, and saves in the present one.
TEST(Files, FirstFormatFilesHaveNoBirthVersions)
{
    ZyDbDatabase original;
    const ZyDbObjectId a = addTestObject(original, "A", 11);
    const ZyDbObjectId b = addTestObject(original, "B", 12);
    {
        ZyDbObjectPointer<DbTestObject> objectA(a, ZyDb::kForWrite);
        objectA->setReference(b);
    }
    const std::vector<std::uint8_t> bytes = bytesOf(original);
    const std::vector<std::uint8_t> older = asFirstFormat(bytes);
    ASSERT_LT(older.size(), bytes.size());

    ZyDbDatabase loaded(false);
    ASSERT_EQ(loaded.readFromBytes(older, L"first format"), eOk) << loaded.lastFileError();
    EXPECT_EQ(loaded.objectCount(), original.objectCount());
    DbTestObject* objectA = resident(idIn(loaded, a));
    ASSERT_NE(objectA, nullptr);
    EXPECT_EQ(objectA->value(), 11);
    EXPECT_EQ(objectA->reference(), idIn(loaded, b));
    EXPECT_EQ(objectA->objectBirthVersion(), ZyDb::kDwgVersionCurrent);
    EXPECT_EQ(loaded.savingRelease(), ZyDb::kUnknownRelease);
    EXPECT_EQ(bytesOf(loaded), bytes);
}

// A drawing records the release of the program that saved it; one whose file does not say, or that was never
// saved, answers the unknown release.
TEST(Files, ADrawingKnowsTheReleaseThatSavedIt)
{
    ZyDbHostApplicationServices* host = zydbHostApplicationServices();
    const std::uint16_t running = host->savingRelease();
    host->setSavingRelease(12);
    ZyDbDatabase original;
    addTestObject(original, "A", 1);
    EXPECT_EQ(original.savingRelease(), ZyDb::kUnknownRelease);
    const std::vector<std::uint8_t> bytes = bytesOf(original);
    host->setSavingRelease(running);

    ZyDbDatabase current(false);
    ASSERT_EQ(current.readFromBytes(bytes, L"saved by 12"), eOk) << current.lastFileError();
    EXPECT_EQ(current.savingRelease(), 12);

    const std::vector<std::uint8_t> older = asSecondFormat(bytes);
    ZyDbDatabase second(false);
    ASSERT_EQ(second.readFromBytes(older, L"second format"), eOk) << second.lastFileError();
    EXPECT_EQ(second.savingRelease(), ZyDb::kUnknownRelease);
    EXPECT_EQ(second.objectCount(), original.objectCount());

    // Saving records this program's release in the file and in the drawing; a save that fails leaves the
    // drawing's release as it was.
    TempFolder folder;
    {
        std::ofstream blocker(folder / "not-a-folder");
        blocker << "x";
    }
    host->setSavingRelease(13);
    EXPECT_EQ(second.saveAs(folder / "not-a-folder" / "drawing.pmf"), Hosk::eFileWriteError);
    EXPECT_EQ(second.savingRelease(), ZyDb::kUnknownRelease);
    const std::filesystem::path path = folder / "drawing.pmf";
    const Hosk::ErrorStatus saved = second.saveAs(path);
    host->setSavingRelease(running);
    ASSERT_EQ(saved, eOk) << second.lastFileError();
    EXPECT_EQ(second.savingRelease(), 13);
    ZyDbDatabase reread(false);
    ASSERT_EQ(reread.readPmfFile(path), eOk) << reread.lastFileError();
    EXPECT_EQ(reread.savingRelease(), 13);
}

} // namespace
