// Cleanup group definitions: the two switches, their stored forms by version, copying and the standard record.
#include "KalScene.h"

#include "KalWallStyles/KalDbCleanupGroupDef.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalImpCleanupGroupDef.h"

#include "Objects/KalImpArray.h"
#include "ZyDbDictionary.h"
#include "ZyDbPmfFiler.h"

namespace {

// Checks a cleanup group definition at two levels: the bare implementation fed with hand-written
// records, and the database object inside a scene with edit, undo and reopening. Both switches
// live in one flags word, crossing reference boundaries in bit 0 and letting foreign anchored
// objects in in bit 1, so a new definition has the flags 2. Records built by the helper below are
// read with pmfInFields, and the tests compare the whole word so that bits without a switch are
// covered too. The number here is the newest version a reader accepts; 71 is refused.
constexpr std::int16_t kCurrent = 70;

// The stored implementation as a reader meets it: the record base's version, then the definition's version,
// the legacy Boolean of versions 20 to 29, and from version 31 on the flags.
ZyDbPmfFiler storedDefinition(std::int16_t version, std::uint16_t flags)
{
    // Items must be written in exactly the order in which pmfInFields takes them, since the record
    // holds no names to find them by.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    filer.writeInt16(kCurrent);
    filer.writeInt16(version);
    if (version >= 20 && version <= 29) {
        filer.writeBoolean(false);
    }
    // Version 30 falls between the two conditions and stores neither item, so its record ends
    // after the version.
    if (version >= 31) {
        filer.writeUInt16(flags);
    }
    // Writing leaves the position at the end; without this the first read would find nothing.
    filer.rewind();
    return filer;
}

} // namespace

TEST(KalCleanupGroupDef, ANewDefinitionKeepsWallsOfReferencesOutAndLetsForeignAnchoredObjectsIn)
{
    const KalImpCleanupGroupDef definition;
    EXPECT_FALSE(definition.crossXrefBoundaries());
    EXPECT_TRUE(definition.allowForeignAnchoredObjectsToEnter());
}

TEST(KalCleanupGroupDef, OlderRecordsWithoutFlagsReadAsNew)
{
    struct Case {
        std::int16_t version;
        std::uint16_t storedFlags;
        std::uint16_t expectedFlags;
    };
    // Versions 25 and 30 hold no flags and must give the default 2. Version 31 is the first whose
    // stored word counts, so 1 stays 1, and 0xFFFF shows that unknown bits are kept on reading.
    const Case cases[] = {{25, 0, 2}, {30, 0, 2}, {31, 1, 1}, {70, 0xFFFF, 0xFFFF}};
    for (const Case& testCase : cases) {
        ZyDbPmfFiler filer = storedDefinition(testCase.version, testCase.storedFlags);
        KalImpCleanupGroupDef definition;
        EXPECT_EQ(definition.pmfInFields(&filer), Hosk::eOk) << testCase.version;
        EXPECT_EQ(definition.flags(), testCase.expectedFlags) << testCase.version;
        // Anything left over would mean that an item, such as the Boolean of version 25, was not
        // read.
        EXPECT_TRUE(filer.atEnd()) << testCase.version;
    }
    ZyDbPmfFiler newer = storedDefinition(71, 0);
    KalImpCleanupGroupDef definition;
    EXPECT_EQ(definition.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(KalCleanupGroupDef, ASwitchChangesOnlyItsBit)
{
    // With all bits set, a setter that rebuilt the word from the two switches would lose the upper
    // ones. Clearing bit 0 gives 0xFFFE, then clearing bit 1 gives 0xFFFC.
    ZyDbPmfFiler filer = storedDefinition(kCurrent, 0xFFFF);
    KalImpCleanupGroupDef definition;
    ASSERT_EQ(definition.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(definition.setCrossXrefBoundaries(false), Hosk::eOk);
    EXPECT_EQ(definition.flags(), 0xFFFE);
    EXPECT_EQ(definition.setAllowForeignAnchoredObjectsToEnter(false), Hosk::eOk);
    EXPECT_EQ(definition.flags(), 0xFFFC);
}

TEST(KalCleanupGroupDef, SettingTheCurrentValueRecordsNothing)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbCleanupGroupDef>();
    scene.edit<KalDbCleanupGroupDef>(id, [](KalDbCleanupGroupDef& definition) {
        // True is already the default, so neither a change nor the modified mark may result;
        // otherwise undo would gain an empty step.
        EXPECT_EQ(definition.setAllowForeignAnchoredObjectsToEnter(true), Hosk::eOk);
        EXPECT_TRUE(definition.parameterChanges().empty());
        EXPECT_FALSE(definition.isModified());
        EXPECT_EQ(definition.setCrossXrefBoundaries(true), Hosk::eOk);
        // A fatal check, because the next line indexes the first change.
        ASSERT_EQ(definition.parameterChanges().size(), 1u);
        EXPECT_TRUE(definition.parameterChanges()[0].last()->is(KalImpCleanupGroupDef::desc(),
                                                                KalImpCleanupGroupDef::kCrossXrefBoundariesParam));
    });
    EXPECT_TRUE(scene.read<KalDbCleanupGroupDef>(id)->crossXrefBoundaries());
    scene.undo();
    EXPECT_FALSE(scene.read<KalDbCleanupGroupDef>(id)->crossXrefBoundaries());
}

TEST(KalCleanupGroupDef, CopiesTheWholeFlagsWordAndRefusesOtherClasses)
{
    // 0x8001 has one bit outside both switches and differs from the default 2, so an incomplete
    // copy shows.
    ZyDbPmfFiler filer = storedDefinition(kCurrent, 0x8001);
    KalImpCleanupGroupDef source;
    ASSERT_EQ(source.pmfInFields(&filer), Hosk::eOk);
    KalImpCleanupGroupDef copy;
    EXPECT_EQ(copy.copyFrom(&source), Hosk::eOk);
    EXPECT_EQ(copy.flags(), 0x8001);
    const KalImpArray other;
    EXPECT_EQ(copy.copyFrom(&other), Hosk::eInvalidInput);
    // The refused copy must leave the earlier flags in place.
    EXPECT_EQ(copy.flags(), 0x8001);
}

TEST(KalCleanupGroupDef, TheStandardDefinitionIsMadeOnceInItsDictionary)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictCleanupGroupDef::getStandardCleanupGroupDef(scene.database());
    ASSERT_FALSE(standard.isNull());
    // The first call makes the record and the second must find it, giving the same id.
    EXPECT_EQ(KalDictCleanupGroupDef::getStandardCleanupGroupDef(scene.database()), standard);

    KalDictCleanupGroupDef dictionary(scene.database());
    const KalStrObjIdList records = dictionary.getRecordList();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first, KalDict::kStandardName);
    EXPECT_EQ(scene.read<KalDbCleanupGroupDef>(standard)->getName(), KalDict::kStandardName);
    EXPECT_TRUE(scene.read<KalDbCleanupGroupDef>(standard)->allowForeignAnchoredObjectsToEnter());
}

TEST(KalCleanupGroupDef, SurvivesSavingAndReopening)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbCleanupGroupDef>([](KalDbCleanupGroupDef& definition) {
        // Both switches are set against their defaults, so a reopened object that merely fell back
        // to them would fail.
        EXPECT_EQ(definition.setCrossXrefBoundaries(true), Hosk::eOk);
        EXPECT_EQ(definition.setAllowForeignAnchoredObjectsToEnter(false), Hosk::eOk);
    });
    scene.saveAndReopen();
    auto definition = scene.read<KalDbCleanupGroupDef>(id);
    ASSERT_NE(definition.object(), nullptr);
    EXPECT_TRUE(definition->crossXrefBoundaries());
    EXPECT_FALSE(definition->allowForeignAnchoredObjectsToEnter());
}
