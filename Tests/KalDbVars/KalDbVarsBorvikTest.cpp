// The dimension settings record and its preferences, and the structural settings record: values, standard
// values, the list of styles to scale, the stored form of every version and the legacy extended data.
#include "KalVarsScene.h"

#include "KalDbVars/KalBorvikPreferences.h"
#include "KalDbVars/KalDbVarsBorvik.h"
#include "KalDbVars/KalsDbVarsStructureBase.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "App/KalAppEditorServices.h"
#include "Objects/KalScaleInfo.h"
#include "Utils/KalAppXdata.h"
#include "Vars/KalDbVarsPmfSetup.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbXrecord.h"
#include "ZyGeMatrix3d.h"

namespace {

using Borvik = KalDbVarsBorvik;
using Structure = KalsDbVarsStructureBase;

// Checks the dimension settings record, the preferences in front of it, and the structural
// settings record. storedBorvik writes by hand the fields that a chosen version holds, and the
// fixture's read feeds them to an existing record, which shows both what a version sets and what
// it leaves alone. Registry values are put in place before Borvik::get makes a record, because its
// standard values are drawn from them at that point. The preferences set the drawing's record and,
// when their last argument is true, can save a user default as well.
constexpr std::int16_t kCurrent = 70;

// A dimension record as the release of the version wrote it: the leading separator on, prefixes "P0" to "P16",
// dimension points removed later, the given styles, mark mode 1, target units 31, 25, 24 and 2, manual points
// not associative.
ZyDbPmfFiler storedBorvik(const Borvik& record, std::int16_t version, const std::vector<ZyDbObjectId>& styles)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler, record.database());
    // The qualified call writes only the base class's fields, so the version and the rows after it
    // can be made up here.
    EXPECT_EQ(record.KalDbVars::pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    // Version 20 meets this condition and the next one, so it carries three switches before the
    // separator; 21 to 29 carry one, and versions below 20 carry two.
    if (version >= 20 && version <= 29) {
        filer.writeBool(false);
    }
    if (version <= 20) {
        // The two superscript switches, which reading hands over to the setup record.
        filer.writeBool(true);
        filer.writeBool(true);
    }
    filer.writeBool(true);
    for (int prefix = 0; prefix < Borvik::kPrefixCount; ++prefix) {
        // Each prefix spells its own position, so a value read back shows which place in the file
        // it came from: P10 is the door width and P16 the stair riser.
        filer.writeString(L"P" + std::to_wstring(prefix));
    }
    if (version >= 30) {
        filer.writeBool(false);
        // The count goes before the ids, since the reader has no other mark for the end of the
        // list.
        filer.writeUInt32(static_cast<std::uint32_t>(styles.size()));
        for (const ZyDbObjectId style : styles) {
            filer.writeSoftPointerId(style);
        }
    }
    if (version >= 40) {
        // The mark mode comes first, followed by the four target units, all as 16-bit items.
        for (const std::int16_t code : {1, 31, 25, 24, 2}) {
            filer.writeInt16(code);
        }
    }
    if (version >= 70) {
        filer.writeBool(false);
    }
    // The filer is handed back at its start, ready to be read.
    filer.rewind();
    return filer;
}

class KalDbVarsBorvikTest : public KalVarsTest {
protected:
    // Fills the list with two new objects and returns the id of a new dimension record. Plain
    // xrecords serve as styles, because the record accepts their ids without asking for a
    // dimension style.
    ZyDbObjectId twoStyles(std::vector<ZyDbObjectId>& styles)
    {
        styles = {scene.add<ZyDbXrecord>(), scene.add<ZyDbXrecord>()};
        return scene.add<Borvik>();
    }
    // Reads into a record that may already hold values, so fields missing from the given version
    // can be seen to stay. The check for the end of the filer catches a reader that takes too few
    // items for that version.
    void read(ZyDbObjectId id, std::int16_t version, const std::vector<ZyDbObjectId>& styles = {})
    {
        scene.edit<Borvik>(id, [&](Borvik& record) {
            ZyDbPmfFiler filer = storedBorvik(record, version, styles);
            EXPECT_EQ(record.pmfInFields(&filer), Hosk::eOk) << version;
            EXPECT_TRUE(filer.atEnd()) << version;
        });
    }
    std::vector<ZyDbObjectId> stylesOf(ZyDbObjectId id)
    {
        std::vector<ZyDbObjectId> styles;
        EXPECT_EQ(scene.read<Borvik>(id)->dimStylesToScale(styles), Hosk::eOk);
        return styles;
    }
};

} // namespace

TEST_F(KalDbVarsBorvikTest, ANewRecordAndTheStandardValuesOfAnEmptyRegistry)
{
    const Borvik fresh;
    // A record built directly has this switch and the associative one on; a record made by get
    // below has both off, from the standard values.
    EXPECT_TRUE(fresh.immediateDimPointRemove());
    EXPECT_TRUE(fresh.manualPointsAssociative());
    EXPECT_EQ(fresh.dimTextOverrideMarkMode(), 2);
    EXPECT_TRUE(fresh.prefixDoorWidth().IsEmpty());

    // One value comes from the user's settings and one from the machine's, and the new record
    // picks up both; 25 reads as millimeters.
    setUserValue(L"PrefixDoorWidth", L"W=");
    setMachineValue(L"TargetUnitWindow", L"25");
    Borvik* record = Borvik::get(ZyDb::kForRead, scene.database());
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->immediateDimPointRemove());
    EXPECT_FALSE(record->manualPointsAssociative());
    EXPECT_EQ(record->prefixDoorWidth(), L"W=");
    EXPECT_TRUE(record->prefixStairRiser().IsEmpty());
    EXPECT_EQ(record->targetUnitWindow(), KalUnit::kMillimeters);
    EXPECT_EQ(record->dimTextOverrideMarkMode(), 2);
    const ZyDbObjectId id = record->objectId();
    EXPECT_EQ(record->close(), Hosk::eOk);
    EXPECT_EQ(Borvik::find(scene.database()), id);
    // Besides being filed in the drawing, the record's id is remembered in the data kept for that
    // database.
    EXPECT_EQ(KalDatabaseDataQuintor::instance(scene.database())->cachedBorvikBaseVarsId(), id);
}

TEST_F(KalDbVarsBorvikTest, SettersMarkTheRecordEvenUnchangedButTheListOnlyForAChange)
{
    std::vector<ZyDbObjectId> styles;
    const ZyDbObjectId id = twoStyles(styles);
    // Done in an edit of its own, so that the next one opens a record not yet marked as modified.
    scene.edit<Borvik>(id, [&](Borvik& record) { EXPECT_EQ(record.addDimStyleToScale(styles[0]), Hosk::eOk); });
    scene.edit<Borvik>(id, [&](Borvik& record) {
        EXPECT_EQ(record.addDimStyleToScale(styles[0]), Hosk::eOk);
        EXPECT_EQ(record.removeDimStyleToScale(styles[1]), Hosk::eOk);
        // Adding a style already listed and removing one not listed both succeed, yet neither
        // counts as a change.
        EXPECT_FALSE(record.isModified());
        EXPECT_EQ(record.setLeadingDecimalSeparator(false), Hosk::eOk);
        EXPECT_TRUE(record.isModified());
        EXPECT_EQ(record.addDimStyleToScale(styles[1]), Hosk::eOk);
        EXPECT_EQ(record.removeDimStyleToScale(styles[0]), Hosk::eOk);
        EXPECT_EQ(record.setPrefixWindowSillHeight(L"SH "), Hosk::eOk);
        // Sets the record's own text on itself; the check at the end makes sure it survives that.
        EXPECT_EQ(record.setPrefixWindowSillHeight(record.prefixWindowSillHeight()), Hosk::eOk);
    });
    EXPECT_EQ(stylesOf(id), std::vector<ZyDbObjectId>{styles[1]});
    EXPECT_EQ(scene.read<Borvik>(id)->prefixWindowSillHeight(), L"SH ");
}

TEST_F(KalDbVarsBorvikTest, StylesToScaleLastInTheFileButNotInACopy)
{
    std::vector<ZyDbObjectId> styles;
    const ZyDbObjectId id = twoStyles(styles);
    scene.edit<Borvik>(id, [&](Borvik& record) { EXPECT_EQ(record.setDimStylesToScale(styles), Hosk::eOk); });
    // A deep clone filer takes the place of a real copy: what it writes is read straight into a
    // second record, whose style list must end up empty.
    ZyDbPmfFiler cloning(ZyDb::kDeepCloneFiler, scene.database());
    EXPECT_EQ(scene.read<Borvik>(id)->pmfOutFields(&cloning), Hosk::eOk);
    cloning.rewind();
    const ZyDbObjectId copy = scene.add<Borvik>();
    scene.edit<Borvik>(copy, [&](Borvik& record) { EXPECT_EQ(record.pmfInFields(&cloning), Hosk::eOk); });
    EXPECT_TRUE(stylesOf(copy).empty());

    scene.saveAndReopen();
    // The reopened drawing has ids of its own, so scene.current maps the old ones before the lists
    // are compared.
    EXPECT_EQ(stylesOf(id), (std::vector<ZyDbObjectId>{scene.current(styles[0]), scene.current(styles[1])}));
}

TEST_F(KalDbVarsBorvikTest, EveryVersionReadsItsRowsAndKeepsTheRest)
{
    std::vector<ZyDbObjectId> styles;
    const ZyDbObjectId id = twoStyles(styles);
    // Fills every row first, so that the older versions read next have values to keep or replace.
    read(id, kCurrent, styles);
    {
        const auto record = scene.read<Borvik>(id);
        EXPECT_TRUE(record->leadingDecimalSeparator());
        EXPECT_EQ(record->prefixOpeningWidth(), L"P0");
        EXPECT_EQ(record->prefixDoorRoughWidth(), L"P14");
        EXPECT_EQ(record->prefixStairRiser(), L"P16");
        EXPECT_FALSE(record->immediateDimPointRemove());
        EXPECT_EQ(record->dimTextOverrideMarkMode(), 1);
        EXPECT_EQ(record->targetUnitOpening(), KalUnit::kInches);
        EXPECT_EQ(record->targetUnitStair(), KalUnit::kMeters);
        EXPECT_FALSE(record->manualPointsAssociative());
    }
    EXPECT_EQ(stylesOf(id), styles);

    // A version 35 record has no units or mark mode: the mark mode is a new one's, the units stay.
    read(id, 35, styles);
    // Version 35 is past 30, so it has the style list, but below 40, so the mark mode goes from 1
    // back to 2 while the stair unit keeps the meters of the read before.
    EXPECT_EQ(scene.read<Borvik>(id)->dimTextOverrideMarkMode(), 2);
    EXPECT_EQ(scene.read<Borvik>(id)->targetUnitStair(), KalUnit::kMeters);
    EXPECT_EQ(stylesOf(id), styles);

    // Read while a drawing is inserted, its styles belong to the inserted drawing.
    const Hosk::ErrorStatus inserted =
        KalAppEditorServices::instance().runCommand(L"-insert", {}, scene.database(), [&] {
            // The same version and styles as above; only the running insert command makes the list
            // end up empty.
            read(id, 35, styles);
            return Hosk::eOk;
        });
    EXPECT_EQ(inserted, Hosk::eOk);
    EXPECT_TRUE(stylesOf(id).empty());
}

TEST_F(KalDbVarsBorvikTest, OldestRecordsHandTheirSuperscriptSwitchesToTheSetup)
{
    const ZyDbObjectId id = scene.add<Borvik>();
    // Version 21 no longer holds the superscript switches, so reading it makes no setup record.
    read(id, 21);
    EXPECT_TRUE(KalDbVarsPmfSetup::find(scene.database()).isNull());
    EXPECT_EQ(scene.read<Borvik>(id)->prefixDoorWidth(), L"P10");
    // Version 20 still holds them, both on, and reading it makes the setup record that receives
    // them.
    read(id, 20);
    const ZyDbObjectId setup = KalDbVarsPmfSetup::find(scene.database());
    ASSERT_FALSE(setup.isNull());
    EXPECT_TRUE(scene.read<KalDbVarsPmfSetup>(setup)->superScript());
    EXPECT_TRUE(scene.read<KalDbVarsPmfSetup>(setup)->superScriptZeroSupression());
    EXPECT_TRUE(scene.read<Borvik>(id)->leadingDecimalSeparator());
}

TEST_F(KalDbVarsBorvikTest, LegacyExtendedDataOfManualPointsBecomesTheField)
{
    struct Case {
        std::int32_t stored;
        bool associative;
    };
    // The stored number has the opposite sense of the field: 1 means not associative and 0 means
    // associative.
    for (const Case testCase : {Case{1, false}, Case{0, true}}) {
        const ZyDbObjectId id = scene.add<Borvik>();
        scene.edit<Borvik>(id, [&](Borvik& record) {
            // Set to the opposite of the expected result, so the conversion has to change it to
            // pass.
            EXPECT_EQ(record.setManualPointsAssociative(!testCase.associative), Hosk::eOk);
            // The name has to be spelled exactly like this, since it is the key under which the
            // data is found; sStrManualPointsAssociative returns the same text.
            KalAppXdata data(L"ManulPointsAssociative", scene.database(), true);
            data.setInteger(0, testCase.stored);
            ASSERT_EQ(data.setXdata(&record), Hosk::eOk);
            EXPECT_EQ(record.convertManualPointsExtendedData(), Hosk::eOk);
            EXPECT_EQ(record.manualPointsAssociative(), testCase.associative);
            KalAppXdata left(L"ManulPointsAssociative", scene.database());
            left.getXdata(&record);
            // The conversion also takes the extended data off the record, so the field is left as
            // the only place for the value.
            EXPECT_TRUE(left.isEmpty());
        });
    }
    Borvik outside;
    EXPECT_EQ(outside.convertManualPointsExtendedData(), Hosk::eNoDatabaseOrParent);
}

TEST_F(KalDbVarsBorvikTest, PreferencesWithoutADrawingAnswerFallbacksAndSaveNothing)
{
    // Makes sure that no working drawing is set which could answer for the null argument.
    ASSERT_EQ(zydbHostApplicationServices()->workingDatabase(), nullptr);
    EXPECT_TRUE(KalBorvikPreferences::sPrefixDoorWidth(nullptr).IsEmpty());
    EXPECT_EQ(KalBorvikPreferences::sTargetUnitDoor(nullptr), 0);
    EXPECT_FALSE(KalBorvikPreferences::sImmediateDimPointRemove(nullptr));
    EXPECT_FALSE(KalBorvikPreferences::sManualPointsAssociative(nullptr));
    EXPECT_FALSE(KalBorvikPreferences::sLeadingDecimalSeparator(nullptr));
    EXPECT_TRUE(KalBorvikPreferences::sStylesToScale(nullptr).empty());
    EXPECT_EQ(KalBorvikPreferences::sDimTextOverrideMarkMode(nullptr), 0);
    // Succeeds although there is no drawing to set, and saves no user default even though the last
    // argument asks for it.
    EXPECT_EQ(KalBorvikPreferences::sSetPrefixDoorWidth(L"W", nullptr, true), Hosk::eOk);
    EXPECT_FALSE(userValue(L"PrefixDoorWidth").has_value());
    EXPECT_EQ(KalBorvikPreferences::sStrManualPointsAssociative(), L"ManulPointsAssociative");
    EXPECT_EQ(KalBorvikPreferences::strPreferencesApp(), L"Preferences\\KalQuintor70");
}

TEST_F(KalDbVarsBorvikTest, PreferencesSetTheDrawingsRecordAndSaveDefaultsWhenAsked)
{
    std::vector<ZyDbObjectId> styles;
    twoStyles(styles);
    EXPECT_EQ(KalBorvikPreferences::sSetPrefixDoorWidth(L"B=", scene.database(), true), Hosk::eOk);
    // Passing false sets the drawing's record only, so no TargetUnitDoor default appears below.
    EXPECT_EQ(KalBorvikPreferences::sSetTargetUnitDoor(KalUnit::kCentimeters, scene.database(), false), Hosk::eOk);
    // The list is kept in the drawing's record alone: even with true, no StylesToScale default is
    // saved.
    EXPECT_EQ(KalBorvikPreferences::sSetStylesToScale(styles, scene.database(), true), Hosk::eOk);
    // The mode is passed as a cast number, comes back as 3 and is saved as the text "3".
    EXPECT_EQ(KalBorvikPreferences::sSetDimTextOverrideMarkMode(
                  static_cast<KalBorvikPreferences::KalDimTextOverrideMarkMode>(3), scene.database(), true),
              Hosk::eOk);
    EXPECT_EQ(KalBorvikPreferences::sPrefixDoorWidth(scene.database()), L"B=");
    EXPECT_EQ(KalBorvikPreferences::sTargetUnitDoor(scene.database()), KalUnit::kCentimeters);
    EXPECT_EQ(KalBorvikPreferences::sStylesToScale(scene.database()), styles);
    EXPECT_EQ(KalBorvikPreferences::sDimTextOverrideMarkMode(scene.database()), 3);
    EXPECT_EQ(userValue(L"PrefixDoorWidth"), L"B=");
    EXPECT_EQ(userValue(L"DimTextOverrideMarkMode"), L"3");
    EXPECT_FALSE(userValue(L"TargetUnitDoor").has_value());
    EXPECT_FALSE(userValue(L"StylesToScale").has_value());
}

TEST_F(KalDbVarsBorvikTest, TheStructuralMarkerSizeTakesAnySizeAndScales)
{
    const Structure fresh;
    EXPECT_DOUBLE_EQ(fresh.connectionMarkerSize(), 1.0);
    // Without a database, find answers a null id and get a null pointer, so callers have to test
    // the result.
    EXPECT_TRUE(Structure::find(nullptr).isNull());
    EXPECT_EQ(Structure::get(ZyDb::kForRead, nullptr), nullptr);

    Structure* record = Structure::get(ZyDb::kForWrite, scene.database());
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->connectionMarkerSize(), 1.0);
    // The setter sets no lower limit: a negative size is stored as given.
    EXPECT_EQ(record->setConnectionMarkerSize(-2.0), Hosk::eOk);
    EXPECT_DOUBLE_EQ(record->connectionMarkerSize(), -2.0);
    // Back to 1.0, so that scaling by 25.4 gives 1.0 * 25.4 = 25.4.
    EXPECT_EQ(record->setConnectionMarkerSize(1.0), Hosk::eOk);
    EXPECT_EQ(record->scaleBy(KalScaleInfo(ZyGeMatrix3d::scaling(25.4))), Hosk::eOk);
    EXPECT_DOUBLE_EQ(record->connectionMarkerSize(), 25.4);
    const ZyDbObjectId id = record->objectId();
    EXPECT_EQ(record->close(), Hosk::eOk);
    EXPECT_EQ(Structure::find(scene.database()), id);
    scene.saveAndReopen();
    EXPECT_DOUBLE_EQ(scene.read<Structure>(id)->connectionMarkerSize(), 25.4);

    KalScene metric;
    makeMetric(metric.database());
    Structure* metricRecord = Structure::get(ZyDb::kForRead, metric.database());
    ASSERT_NE(metricRecord, nullptr);
    // A metric drawing starts at 25.4, the same size as the 1.0 of the first drawing when an inch
    // is counted as 25.4 millimeters.
    EXPECT_DOUBLE_EQ(metricRecord->connectionMarkerSize(), 25.4);
    EXPECT_EQ(metricRecord->close(), Hosk::eOk);
}

TEST_F(KalDbVarsBorvikTest, AStructuralRecordOfTheLegacyVersionsDropsOneItem)
{
    const ZyDbObjectId id = scene.add<Structure>();
    scene.edit<Structure>(id, [](Structure& record) {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler, record.database());
        EXPECT_EQ(record.KalDbVars::pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(25);
        // The item that the reader must take and drop. If it stayed in the filer, the size after
        // it would be read from the wrong place, and neither the 3.5 nor the end of the filer
        // would come out right.
        filer.writeBool(true);
        filer.writeDouble(3.5);
        filer.rewind();
        EXPECT_EQ(record.pmfInFields(&filer), Hosk::eOk);
        EXPECT_TRUE(filer.atEnd());
        EXPECT_DOUBLE_EQ(record.connectionMarkerSize(), 3.5);
    });
}
