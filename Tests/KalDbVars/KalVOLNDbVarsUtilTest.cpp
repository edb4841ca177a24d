// The regional settings record: stamping, the proxy test, its stored form and the migration from the older
// regional record through the migrator module.
#include "KalVarsScene.h"

#include "KalDbVars/KalVOLNDbVarsUtil.h"
#include "Lumet/baseDb/KalVOLNDbApp.h"

#include "ZyDbPmfFiler.h"
#include "ZyRxDynamicLinker.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using Util = KalVOLNDbVarsUtil;

// The record stored by a release of the class version, with the data-format version, a history of the given
// stamps, the count of payload strings given and the strings that follow.
ZyDbPmfFiler storedUtil(const Util& record, std::int16_t version, std::int16_t format,
                        const std::vector<YwVarsVersionData>& history, std::uint16_t count,
                        const std::vector<std::wstring>& strings)
{
    // The qualified call writes just the base record's part. What follows is written by hand in
    // the order pmfInFields reads it, so a test can pick versions, stamps and counts freely, such
    // as a class version of 71.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler, record.database());
    EXPECT_EQ(record.KalDbVars::pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    // Class versions 20 to 29 carry one more boolean between the version and the format. Version
    // 25 takes this branch and version 70 does not; without the boolean, a reader of version 25
    // would take the following fields from the wrong place.
    if (version >= 20 && version <= 29) {
        filer.writeBoolean(true);
    }
    filer.writeInt16(format);
    filer.writeInt32(static_cast<std::int32_t>(history.size()));
    for (const YwVarsVersionData& stamp : history) {
        for (const std::wstring& field : stamp.fields) {
            filer.writeString(field);
        }
    }
    // The migration part is one stamp of six strings, three flags and a number. The test of the
    // stored form reads it back as migrated and migratorSecondFlag true, migratorValue -3 and 110
    // in fields[3] of the stamp.
    for (const wchar_t* field : {L"2013", L"14", L"1", L"110", L"02", L"TRVQ"}) {
        filer.writeString(field);
    }
    filer.writeBoolean(true);
    filer.writeBoolean(false);
    filer.writeBoolean(true);
    filer.writeInt16(-3);
    // The count is written as given and not taken from strings.size(), so a caller can promise
    // more strings than follow, such as 65535 with a single one.
    filer.writeUInt16(count);
    for (const std::wstring& text : strings) {
        filer.writeString(text);
    }
    filer.writeUInt16(9);
    filer.rewind();
    return filer;
}

// As the last stamp of a record in format 101 this makes the record a proxy; in format 100 it does
// not.
const YwVarsVersionData kNewerRelease{{L"2015", L"1", L"0", L"1", L"00", L"TRVQ"}};

class KalVOLNDbVarsUtilTest : public KalVarsTest {
protected:
    // Replaces the fields of an existing record by a hand-written stored form and returns what
    // pmfInFields answered. The form is built inside the edit because storedUtil needs the open
    // record for its base fields and its database.
    Hosk::ErrorStatus readInto(ZyDbObjectId id, const std::function<ZyDbPmfFiler(const Util&)>& stored)
    {
        Hosk::ErrorStatus status = Hosk::eOk;
        scene.edit<Util>(id, [&](Util& record) {
            ZyDbPmfFiler filer = stored(record);
            status = record.pmfInFields(&filer);
        });
        return status;
    }
    // Util::get hands out an open record that the caller must close, so each helper pairs the two
    // calls; a record left open would get in the way of the next opening. ASSERT_NE needs a
    // function returning void, which is why payload() uses EXPECT_NE and an early return instead.
    void setPayload(std::vector<std::wstring> strings, std::uint16_t value)
    {
        Util* record = Util::get(ZyDb::kForWrite, scene.database());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->setPayload(std::move(strings), value), Hosk::eOk);
        EXPECT_EQ(record->close(), Hosk::eOk);
    }
    std::vector<std::wstring> payload()
    {
        Util* record = Util::get(ZyDb::kForRead, scene.database());
        EXPECT_NE(record, nullptr);
        if (record == nullptr) {
            return {};
        }
        std::vector<std::wstring> strings = record->payloadStrings();
        EXPECT_EQ(record->close(), Hosk::eOk);
        return strings;
    }
    static void loadMigrator()
    {
        const char* folder = std::getenv("QUINTOR_MODULE_DIR");
        ASSERT_NE(folder, nullptr);
        const Hosk::ErrorStatus status =
            zyrxDynamicLinker()->loadModule(std::filesystem::path(folder) / KalVOLNDbApp::kMigratorModule);
        // The module may still be loaded from an earlier call in the same process, so
        // eAlreadyExists counts as success.
        ASSERT_TRUE(status == Hosk::eOk || status == Hosk::eAlreadyExists);
    }
};

} // namespace

TEST_F(KalVOLNDbVarsUtilTest, ANewRecordIsMadeInTheDictionaryWithAnEmptyPayload)
{
    Util* record = Util::get(ZyDb::kForWrite, scene.database());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->dataFormatVersion(), 101);
    EXPECT_TRUE(record->versionHistory().isEmpty());
    EXPECT_TRUE(record->payloadStrings().empty());
    EXPECT_EQ(record->displayName(), L"KalVOLNDbVarsUtil");
    EXPECT_EQ(record->setPayload({L"a"}, 4), Hosk::eOk);
    // The id is taken while the record is open, as the pointer must not be used after close().
    const ZyDbObjectId id = record->objectId();
    EXPECT_EQ(record->close(), Hosk::eOk);
    // The record that get() made is the one filed in the dictionary under kEntryName, not a second
    // one.
    EXPECT_EQ(KalDbVars::find(scene.database(), Util::kEntryName), id);
    EXPECT_EQ(payload(), std::vector<std::wstring>{L"a"});
    EXPECT_EQ(std::wstring(Util::desc()->name()), L"KalVOLNDbVarsUtil");
}

TEST_F(KalVOLNDbVarsUtilTest, StampingAddsAnEntryOnlyForAnotherRelease)
{
    const ZyDbObjectId id = scene.add<Util>();
    // The second setBuild() finds the last stamp equal to this release and adds nothing, so two
    // calls leave one entry.
    scene.edit<Util>(id, [](Util& record) {
        record.setBuild();
        record.setBuild();
    });
    EXPECT_EQ(scene.read<Util>(id)->versionHistory().length(), 1);
    // One differing field is enough to make another release. Reading replaces the history of one
    // entry by this single stamp, and setBuild() then appends this release, which gives a length
    // of 2.
    YwVarsVersionData otherBuild = Util::thisRelease();
    otherBuild.fields[3] = L"120";
    ASSERT_EQ(readInto(id, [&](const Util& record) { return storedUtil(record, 70, 101, {otherBuild}, 0, {}); }),
              Hosk::eOk);
    scene.edit<Util>(id, [](Util& record) { record.setBuild(); });
    const auto record = scene.read<Util>(id);
    ASSERT_EQ(record->versionHistory().length(), 2);
    EXPECT_EQ(record->versionHistory().last(), Util::thisRelease());
}

TEST_F(KalVOLNDbVarsUtilTest, ARecordIsAProxyOnlyWhenANewerReleaseOfThisFormatWroteIt)
{
    // getIsAProxy() takes no drawing and asks about the working one, so the scene's drawing has to
    // be set first. TearDown resets it.
    zydbHostApplicationServices()->setWorkingDatabase(scene.database());
    EXPECT_FALSE(Util::getIsAProxy());
    Util* created = Util::get(ZyDb::kForRead, scene.database());
    ASSERT_NE(created, nullptr);
    const ZyDbObjectId id = created->objectId();
    EXPECT_EQ(created->close(), Hosk::eOk);
    // Rewrites the same record with one history entry and asks again, so that each case differs
    // just in its format and its last stamp.
    const auto stamped = [&](std::int16_t format, const YwVarsVersionData& last) {
        EXPECT_EQ(readInto(id, [&](const Util& record) { return storedUtil(record, 70, format, {last}, 0, {}); }),
                  Hosk::eOk);
        return Util::getIsAProxy();
    };
    EXPECT_TRUE(stamped(101, kNewerRelease));
    // The same newer stamp in format 100 is no proxy: the format has to match as well as the
    // release being newer.
    EXPECT_FALSE(stamped(100, kNewerRelease));
    EXPECT_FALSE(stamped(101, Util::thisRelease()));
    // The second field going to 15 makes a proxy, while a 9 in the third field beside 14 does not.
    EXPECT_TRUE(KalVOLNDbApp::isProxyByVersion({{L"2014", L"15", L"1"}}));
    EXPECT_FALSE(KalVOLNDbApp::isProxyByVersion({{L"2014", L"14", L"9"}}));
}

TEST_F(KalVOLNDbVarsUtilTest, TheStoredFormOfEveryVersion)
{
    const ZyDbObjectId id = scene.add<Util>();
    // Version 25 covers the form with the extra boolean, together with the older format 100, which
    // is kept as read.
    ASSERT_EQ(readInto(id,
                       [](const Util& record) {
                           return storedUtil(record, 25, 100, {Util::thisRelease()}, 2, {L"x", L"y"});
                       }),
              Hosk::eOk);
    {
        // The inner block ends the read access before the next readInto opens the same record for
        // editing.
        const auto record = scene.read<Util>(id);
        EXPECT_EQ(record->dataFormatVersion(), 100);
        EXPECT_EQ(record->payloadStrings(), (std::vector<std::wstring>{L"x", L"y"}));
        EXPECT_EQ(record->payloadValue(), 9);
        EXPECT_EQ(record->versionHistory().length(), 1);
        EXPECT_TRUE(record->migrationData().migrated);
        EXPECT_TRUE(record->migrationData().migratorSecondFlag);
        EXPECT_EQ(record->migrationData().migratorValue, -3);
        EXPECT_EQ(record->migrationData().stamp.fields[3], L"110");
    }
    // The two version numbers are limited separately: format 102 is refused under class version
    // 70, and class version 71 is refused under format 101.
    EXPECT_EQ(readInto(id, [](const Util& record) { return storedUtil(record, 70, 102, {}, 0, {}); }),
              Hosk::eVersionTooNew);
    EXPECT_EQ(readInto(id, [](const Util& record) { return storedUtil(record, 71, 101, {}, 0, {}); }),
              Hosk::eVersionTooNew);
    // A count that promises more strings than there are ends at the first missing one.
    EXPECT_NE(readInto(id, [](const Util& record) { return storedUtil(record, 70, 101, {}, 65535, {L"x"}); }),
              Hosk::eOk);

    scene.edit<Util>(id, [](Util& record) {
        // The empty second string must survive filing as an element of its own; dropping it would
        // shorten the payload from 2 strings to 1.
        EXPECT_EQ(record.setPayload({L"kept", L""}, 12), Hosk::eOk);
        record.setBuild();
    });
    scene.saveAndReopen();
    const auto record = scene.read<Util>(id);
    EXPECT_EQ(record->payloadStrings(), (std::vector<std::wstring>{L"kept", L""}));
    EXPECT_EQ(record->payloadValue(), 12);
    EXPECT_EQ(record->dataFormatVersion(), 101);
    EXPECT_EQ(record->versionHistory().last(), Util::thisRelease());
}

TEST_F(KalVOLNDbVarsUtilTest, ADamagedHistoryCountStopsAtTheFirstMissingEntry)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // The count promises 2147483647 entries but just one of the six strings of a stamp follows.
    // The reading loop has to watch the filer's status, and the half-read stamp must not be added
    // to the history.
    filer.writeInt32(std::numeric_limits<std::int32_t>::max());
    filer.writeString(L"2014");
    filer.rewind();
    YwArray<YwVarsVersionData> history;
    YwVarsMigrationData migration;
    KalVOLNDbApp::pmfInFieldsVars(&filer, history, migration);
    EXPECT_NE(filer.filerStatus(), Hosk::eOk);
    EXPECT_TRUE(history.isEmpty());
}

TEST_F(KalVOLNDbVarsUtilTest, TooManyPayloadStringsAreRefused)
{
    const ZyDbObjectId id = scene.add<Util>();
    scene.edit<Util>(id, [](Util& record) {
        // One string above the limit refuses the whole list; it is not cut down to the allowed
        // length.
        EXPECT_EQ(record.setPayload(std::vector<std::wstring>(Util::kMaxPayloadStrings + 1, L"s"), 1),
                  Hosk::eOutOfRange);
        EXPECT_TRUE(record.payloadStrings().empty());
    });
}

TEST_F(KalVOLNDbVarsUtilTest, TheOlderRecordIsMigratedOncePerDrawingInARow)
{
    // Without the migrator nothing happens.
    setPayload({L"older", L"data"}, 5);
    Util::migrateToOldVars(scene.database());
    // The payload is emptied after the hand-over, so strings that reappear can have come from
    // nowhere but the older record.
    setPayload({}, 0);
    Util::migrateVars(scene.database());
    EXPECT_TRUE(payload().empty());

    // The load comes after the first checks because they need the migrator to be absent.
    loadMigrator();
    setPayload({L"older", L"data"}, 5);
    Util::migrateToOldVars(scene.database());
    setPayload({}, 0);
    // A drawing migrated just before without the migrator is not migrated again in a row.
    Util::migrateVars(scene.database());
    EXPECT_TRUE(payload().empty());
    // The call with a null drawing ends the row: the drawing is no longer the last one asked for,
    // so the next call migrates it.
    Util::migrateVars(nullptr);
    Util::migrateVars(scene.database());
    EXPECT_EQ(payload(), (std::vector<std::wstring>{L"older", L"data"}));
    {
        Util* record = Util::get(ZyDb::kForRead, scene.database());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->payloadValue(), 5);
        // One entry came with the older record, stamped 2012, and the migration added the second,
        // which equals the stamp in migrationData().
        ASSERT_EQ(record->versionHistory().length(), 2);
        EXPECT_EQ(record->versionHistory().at(0).fields[0], L"2012");
        EXPECT_EQ(record->migrationData().stamp, record->versionHistory().last());
        EXPECT_TRUE(record->migrationData().migrated);
        EXPECT_TRUE(record->migrationData().migratorFlag);
        EXPECT_FALSE(record->migrationData().migratorSecondFlag);
        EXPECT_EQ(record->migrationData().migratorValue, 7);
        EXPECT_EQ(record->close(), Hosk::eOk);
    }
    setPayload({}, 0);
    Util::migrateVars(scene.database());
    EXPECT_TRUE(payload().empty());

    // A later drawing is migrated, whatever the address it has.
    KalScene later;
    // After the swap the fixture's helpers work on the new drawing, while the first one stays
    // alive in the local scene until the test body ends.
    std::swap(scene, later);
    setPayload({L"later"}, 1);
    Util::migrateToOldVars(scene.database());
    setPayload({}, 0);
    Util::migrateVars(scene.database());
    EXPECT_EQ(payload(), std::vector<std::wstring>{L"later"});

    // An older record of more strings than the record can file leaves the record as it is.
    void* handOver = nullptr;
    // The migrator's function is called directly because setPayload() would refuse this many
    // strings before they reached the older record.
    ASSERT_TRUE(KalVOLNDbApp::getMigrationToOldVarsFunc("setVarsDataUtil", handOver));
    ASSERT_NE(handOver, nullptr);
    reinterpret_cast<KalVOLNDbApp::SetDataFunction>(handOver)(
        scene.database(), std::vector<std::wstring>(Util::kMaxPayloadStrings + 1, L"s"), 3);
    // migrateVars() has just been called for this drawing and would skip it, so the migration step
    // is called by itself.
    Util::migrateFromOldVars(scene.database());
    EXPECT_EQ(payload(), std::vector<std::wstring>{L"later"});
}
