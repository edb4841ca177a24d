// The stored form of the module's settings record in every version, as a reader of older drawings meets it.
#include "KalVarsScene.h"

#include "KalDbVars/KalDbVarsQuintor.h"

#include "ZyDbDictionary.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbResbuf.h"
#include "ZyDbXrecord.h"

#include <memory>

namespace {

using Vars = KalDbVarsQuintor;

// The highest version the reader accepts; the refusal test uses 71. No block in storedRecord
// starts above 60, so a record of version 70 has the same rows as one of 60.
constexpr std::int16_t kCurrent = 70;

// A record as a release of the version wrote it, after the fields of the record base of `record` (which carry
// its extension dictionary), with recognisable values: the door switch on, a roof of 20, stair rows of tread 10
// and headroom 80, the flags byte given, an adjacency distance of 5 and a gap of 9.
ZyDbPmfFiler storedRecord(const Vars& record, std::int16_t version, std::uint8_t flags)
{
    // The filer takes the database of the live record, and the base fields come from that record
    // too. The qualified call writes the base part alone, whereas a virtual call would also write
    // the derived rows ahead of the version.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler, record.database());
    EXPECT_EQ(record.KalDbVars::pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    // This extra switch exists just in versions 20 to 29, so a record of 30 goes straight from the
    // version to the next word.
    if (version >= 20 && version <= 29) {
        filer.writeBoolean(false);
    }
    filer.writeInt16(-2);
    // Only the first of the eight switches is on. It reads back as the door switch, while its
    // neighbour for windows must read false although a new record has it true.
    for (int field = 0; field < 8; ++field) {
        filer.writeBoolean(field == 0);
    }
    // The roof's 20 comes first and differs from the constructor's 10, so a test can tell a value
    // that was read from one that was left alone.
    for (const double length : {20.0, 16.0, 6.0, 2.0, 34.0, 42.0, 6.0, 7.0, 4.0, 24.0, 11.0, 3.0}) {
        filer.writeDouble(length);
    }
    // The blocks add up: a record of 45 carries those of 30, 40 and 41 but not those of 50 and 60.
    // The filer holds values without names, so the order here has to match the order in which the
    // record reads them.
    if (version >= 30) {
        filer.writeDouble(10.0);
        filer.writeDouble(6.5);
        filer.writeBoolean(true);
        // The last of the three codes, 4, is read back as the minimum number of treads per flight.
        for (const std::uint16_t code : {2, 1, 4}) {
            filer.writeUInt16(code);
        }
        filer.writeDouble(20.0);
        filer.writeUInt16(1);
        filer.writeDouble(1.5);
        filer.writeUInt16(1);
        for (const double value : {3.0, 0.25, 140.0, 80.0, 1.0}) {
            filer.writeDouble(value);
        }
        filer.writeBoolean(false);
        filer.writeDouble(8.0);
        for (int field = 0; field < 3; ++field) {
            filer.writeBoolean(true);
        }
    }
    if (version >= 40) {
        filer.writeUInt16(1);
        filer.writeUInt16(12);
        filer.writeDouble(100.0);
        filer.writeBoolean(true);
    }
    // Below version 41 there is no such byte, so the flags argument has no effect on those
    // records.
    if (version >= 41) {
        filer.writeUInt8(flags);
    }
    if (version >= 50) {
        filer.writeBoolean(true);
        filer.writeBoolean(false);
        filer.writeDouble(5.0);
        filer.writeString(L"Standard");
        filer.writeString(L"");
    }
    if (version >= 60) {
        filer.writeDouble(9.0);
    }
    // Without the rewind the record would start reading behind the last value written.
    filer.rewind();
    return filer;
}

// Tests call readInto for a fresh record, and readExisting when the record must be prepared first,
// for instance with a legacy entry.
class KalDbVarsQuintorFilingTest : public KalVarsTest {
protected:
    // Reads the stored record into a new record of the scene's drawing; the record's id.
    ZyDbObjectId readInto(std::int16_t version, std::uint8_t flags = 0, Hosk::ErrorStatus expected = Hosk::eOk)
    {
        const ZyDbObjectId id = scene.add<Vars>();
        readExisting(id, version, flags, expected);
        return id;
    }
    void readExisting(ZyDbObjectId id, std::int16_t version, std::uint8_t flags, Hosk::ErrorStatus expected = Hosk::eOk)
    {
        // The stream is built inside the edit because storedRecord needs the open record to write
        // its base fields.
        scene.edit<Vars>(id, [&](Vars& record) {
            ZyDbPmfFiler filer = storedRecord(record, version, flags);
            EXPECT_EQ(record.pmfInFields(&filer), expected) << version;
            // After a successful read the filer must stand at its end, which shows that the reader
            // took all rows of that version and left none over. A refused read may leave the rest
            // unread, so the check is skipped there.
            if (expected == Hosk::eOk) {
                EXPECT_TRUE(filer.atEnd()) << version;
            }
        });
    }
    // Gives the record the legacy entry of the gap size.
    void addLegacyGapSize(ZyDbObjectId id, double size)
    {
        scene.edit<Vars>(id, [&](Vars& record) {
            // An ASSERT in this lambda leaves the lambda alone; the calling test carries on after
            // it.
            ASSERT_EQ(record.createExtensionDictionary(), Hosk::eOk);
            ZyDbObjectPointer<ZyDbDictionary> dictionary(record.extensionDictionary(), ZyDb::kForWrite);
            ASSERT_TRUE(dictionary);
            auto xrecord = std::make_unique<ZyDbXrecord>();
            const ZyDbResbuf::ChainPtr chain(zyutBuildList(ZyDbResbuf::kXdReal, size, 0));
            ASSERT_EQ(xrecord->setFromRbChain(chain.get()), Hosk::eOk);
            // setAt takes the unique_ptr by reference and may empty it, so the plain pointer is
            // kept to close the xrecord afterwards.
            ZyDbXrecord* appended = xrecord.get();
            ZyDbObjectId entry;
            ASSERT_EQ(dictionary->setAt(L"KAL_SPACE_MAX_GAPSIZE", xrecord, entry), Hosk::eOk);
            EXPECT_EQ(appended->close(), Hosk::eOk);
        });
    }
};

} // namespace

TEST_F(KalDbVarsQuintorFilingTest, TheCurrentVersionReadsBackEveryRow)
{
    const ZyDbObjectId id = readInto(kCurrent, Vars::kRelaxedStairRuleInterpretation | 0x40);
    {
        const auto record = scene.read<Vars>(id);
        EXPECT_TRUE(record->doorMeasureToOutsideOfFrame());
        EXPECT_FALSE(record->windowMeasureToOutsideOfFrame());
        EXPECT_DOUBLE_EQ(record->roofThickness(), 20.0);
        EXPECT_DOUBLE_EQ(record->wallCleanupRadius(), 3.0);
        EXPECT_DOUBLE_EQ(record->stairOptimalTreadLength(), 10.0);
        EXPECT_EQ(record->stairMinimumTreadsPerFlight(), 4);
        EXPECT_DOUBLE_EQ(record->stairHeadroomHeight(), 80.0);
        EXPECT_TRUE(record->baselineAdjustModeCreate());
        EXPECT_EQ(record->stairMaximumTreadsPerFlight(), 12);
        EXPECT_TRUE(record->wallDoNotDisplayOes());
        EXPECT_TRUE(record->relaxedStairRuleInterpretation());
        // A new record has this switch on. It reads false because its bit is missing from the
        // flags passed to readInto.
        EXPECT_FALSE(record->spaceAutoUpdateGeometry());
        EXPECT_TRUE(record->autoDetectAdjacencies());
        EXPECT_DOUBLE_EQ(record->maxAutoAdjacencyDist(), 5.0);
        EXPECT_EQ(record->spaceOffsetStandard(), L"Standard");
        EXPECT_DOUBLE_EQ(record->spaceMaximumGapSize(), 9.0);
    }
    // Written again it gives the bytes it was read from: every row, the reserved word and the unused bits kept.
    ZyDbPmfFiler written(ZyDb::kCopyFiler, scene.database());
    EXPECT_EQ(scene.read<Vars>(id)->pmfOutFields(&written), Hosk::eOk);
    // The expected stream is rebuilt from the same record, so the base fields agree and a
    // difference points to the version or the rows behind it.
    EXPECT_EQ(
        written.bytes(),
        storedRecord(*scene.read<Vars>(id).object(), kCurrent, Vars::kRelaxedStairRuleInterpretation | 0x40).bytes());
}

TEST_F(KalDbVarsQuintorFilingTest, ANewerVersionIsRefused)
{
    readInto(kCurrent + 1, 0, Hosk::eVersionTooNew);
}

TEST_F(KalDbVarsQuintorFilingTest, RecordsWithoutStairRowsTakeStairSizesOfTheDrawingsUnit)
{
    {
        // A record of 29 ends before the stair rows, so the tread of 10 and headroom of 80 are not
        // in the stream. The 11 and 84 are supplied while reading, and the roof's 20 still comes
        // from the stream.
        const ZyDbObjectId id = readInto(29);
        const auto record = scene.read<Vars>(id);
        EXPECT_DOUBLE_EQ(record->stairOptimalTreadLength(), 11.0);
        EXPECT_DOUBLE_EQ(record->stairHeadroomHeight(), 84.0);
        EXPECT_DOUBLE_EQ(record->stairMaximumHeightPerFlight(), 105.0);
        EXPECT_DOUBLE_EQ(record->roofThickness(), 20.0);
        // Rows it does not carry keep the record's values.
        EXPECT_EQ(record->stairMaximumTreadsPerFlight(), 15);
    }
    KalScene metric;
    makeMetric(metric.database());
    // readInto works on the fixture's scene, so the metric drawing has to be swapped into it. The
    // block above has already released its read handle on the first drawing.
    std::swap(scene, metric);
    const ZyDbObjectId id = readInto(29);
    const auto record = scene.read<Vars>(id);
    EXPECT_DOUBLE_EQ(record->stairOptimalTreadLength(), 270.0);
    EXPECT_DOUBLE_EQ(record->stairOptimalRiserHeight(), 180.0);
    EXPECT_DOUBLE_EQ(record->stairHeadroomHeight(), 2100.0);
    EXPECT_DOUBLE_EQ(record->stairSpiralRadius(), 3000.0);
}

TEST_F(KalDbVarsQuintorFilingTest, TheFlagsOfRecordsBeforeTheFlagsByte)
{
    struct Case {
        std::int16_t version;
        std::uint8_t storedFlags;
        bool relaxed;
        bool spaceUpdate;
    };
    // Versions 39 and 40 both lack the flags byte, yet the relaxed stair rule is on for 39 and off
    // for 40. At 45 both switches follow the stored byte.
    const Case cases[] = {
        {39, 0, true, false},
        {40, 0, false, false},
        {45, Vars::kRelaxedStairRuleInterpretation | Vars::kSpaceAutoUpdateGeometry, true, true},
        {45, 0, false, false},
    };
    for (const Case& testCase : cases) {
        const ZyDbObjectId id = readInto(testCase.version, testCase.storedFlags);
        const auto record = scene.read<Vars>(id);
        EXPECT_EQ(record->relaxedStairRuleInterpretation(), testCase.relaxed) << testCase.version;
        EXPECT_EQ(record->spaceAutoUpdateGeometry(), testCase.spaceUpdate) << testCase.version;
    }
}

TEST_F(KalDbVarsQuintorFilingTest, RecordsBeforeTheSpaceRowsTakeTheAdjacencyDistanceOfTheDrawing)
{
    // Version 49 is the last one before the adjacency row, so the result is the inch drawing's 12
    // and not the 5 that storedRecord writes from 50 on.
    EXPECT_DOUBLE_EQ(scene.read<Vars>(readInto(49))->maxAutoAdjacencyDist(), 12.0);
    KalScene metric;
    makeMetric(metric.database());
    std::swap(scene, metric);
    EXPECT_DOUBLE_EQ(scene.read<Vars>(readInto(49))->maxAutoAdjacencyDist(), 250.0);
}

TEST_F(KalDbVarsQuintorFilingTest, RecordsBeforeTheGapSizeRowTakeItFromTheLegacyEntryAndDropIt)
{
    const ZyDbObjectId id = scene.add<Vars>();
    // The entry has to be there before the read, because reading is what moves its value into the
    // record and removes it. The 18 differs from the default of 12, so it can only have come from
    // the entry.
    addLegacyGapSize(id, 18.0);
    // Version 55 has the space rows but not yet the gap row, which starts at 60.
    readExisting(id, 55, 0);
    const auto record = scene.read<Vars>(id);
    EXPECT_DOUBLE_EQ(record->spaceMaximumGapSize(), 18.0);
    ZyDbObjectId entry;
    EXPECT_EQ(record->getSpaceMaxGapSizeXRecord(entry), Hosk::eKeyNotFound);
    // The dictionary itself must still open after the read; just the one entry is gone.
    const ZyDbObjectPointer<ZyDbDictionary> dictionary(record->extensionDictionary(), ZyDb::kForRead);
    ASSERT_TRUE(dictionary);
    EXPECT_FALSE(dictionary->has(L"KAL_SPACE_MAX_GAPSIZE"));
}

TEST_F(KalDbVarsQuintorFilingTest, WithoutTheLegacyEntryTheGapSizeIsTheDrawingsDefault)
{
    // The constructor also gives 12, so this check alone could not tell a default taken from the
    // drawing from an untouched value. The metric 300 below can.
    EXPECT_DOUBLE_EQ(scene.read<Vars>(readInto(55))->spaceMaximumGapSize(), 12.0);
    KalScene metric;
    makeMetric(metric.database());
    std::swap(scene, metric);
    EXPECT_DOUBLE_EQ(scene.read<Vars>(readInto(55))->spaceMaximumGapSize(), 300.0);
}
