// Drawing settings records: found by key, made on demand with their standard values, told of their changes.
#include "KalScene.h"

#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Vars/KalDbVars.h"
#include "Vars/KalDbVarsPmfSetup.h"

namespace {

// Checks how settings records are found and made, then the linear unit of a drawing and the
// factors between units. KalTestVars is a minimal record for this: setToStandard fills its one
// value, and its hooks log their names in the order they run. KalDbVars::find only looks and
// answers a null id for a missing record, while get makes the record when it is given a class.
// What get returns is open, so the caller has to close it.
class KalTestVars : public KalDbVars {
public:
    KAL_DECLARE_DB_MEMBERS(KalTestVars);

    static constexpr double kStandardPrecision = 4.0;
    // Starts at 0.0, so reading 4.0 from a record that get has just made proves that setToStandard
    // ran.
    double precision = 0.0;
    std::vector<std::string> calls;

    Hosk::ErrorStatus setToStandard(ZyDbDatabase*) override
    {
        assertWriteEnabled();
        precision = kStandardPrecision;
        return Hosk::eOk;
    }

protected:
    void onModified() override { calls.emplace_back("onModified"); }
    void initStateFlags() override { calls.emplace_back("initStateFlags"); }
};

} // namespace

KAL_DEFINE_MEMBERS(KalTestVars, KalDbVars,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_VARS", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

TEST(KalDbVars, LookingUpARecordOfADrawingWithoutSettingsChangesNothing)
{
    // Drawing a wall looks its settings up; a drawing that has none must not gain a dictionary, a handle or an
    // undo step from that.
    ZyDbDatabase database;
    const ZyDbHandle next = database.nextHandle();
    const std::size_t objects = database.objectCount();
    const std::size_t steps = database.numUndoSteps();
    EXPECT_TRUE(KalDbVars::find(&database, L"KAL_VARS_TEST").isNull());
    EXPECT_EQ(database.nextHandle(), next);
    EXPECT_EQ(database.objectCount(), objects);
    EXPECT_EQ(database.numUndoSteps(), steps);

    // Opening for read is enough to have the missing record made; it is the class argument that
    // allows it.
    KalDbVars* record = KalDbVars::get(&database, L"KAL_VARS_TEST", KalTestVars::desc(), ZyDb::kForRead);
    ASSERT_NE(record, nullptr);
    const ZyDbObjectId id = record->objectId();
    ASSERT_EQ(record->close(), Hosk::eOk);
    EXPECT_EQ(KalDbVars::find(&database, L"KAL_VARS_TEST"), id);
}

TEST(KalDbVars, AMissingRecordIsMadeOnceWithItsStandardValues)
{
    KalScene scene;
    const std::wstring key = L"KAL_VARS_TEST";
    EXPECT_TRUE(KalDbVars::find(scene.database(), key).isNull());
    KalDbVars* record = KalDbVars::get(scene.database(), key, KalTestVars::desc(), ZyDb::kForRead);
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(static_cast<KalTestVars*>(record)->precision, KalTestVars::kStandardPrecision);
    const ZyDbObjectId id = record->objectId();
    ASSERT_EQ(record->close(), Hosk::eOk);
    EXPECT_EQ(KalDbVars::find(scene.database(), key), id);

    KalDbVars* again = KalDbVars::get(scene.database(), key, KalTestVars::desc(), ZyDb::kForWrite);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->objectId(), id);
    auto* vars = static_cast<KalTestVars*>(again);
    // Drops what was logged while the record was made and opened, so only the change below is
    // counted.
    vars->calls.clear();
    // Marks the record as modified without touching a value; by the time close returns both hooks
    // have run, onModified first.
    again->assertWriteEnabled();
    ASSERT_EQ(again->close(), Hosk::eOk);
    EXPECT_EQ(vars->calls, (std::vector<std::string>{"onModified", "initStateFlags"}));
    // Without a class a missing record cannot be made.
    EXPECT_EQ(KalDbVars::get(scene.database(), L"KAL_VARS_MISSING", nullptr, ZyDb::kForRead), nullptr);
}

TEST(KalDbVarsPmfSetup, TakesTheUnitOfTheDrawingUntilARecordSaysOtherwise)
{
    KalScene scene;
    EXPECT_EQ(KalDbVarsPmfSetup::getLinearUnit(scene.database()), KalUnit::kInches);
    scene.database()->setMeasurement(ZyDb::kMetric);
    // With no insertion unit defined the measurement decides, and metric gives millimeters. Once
    // an insertion unit is set it goes first, which is why the record made below starts in meters.
    scene.database()->setInsunits(ZyDb::kUnitsUndefined);
    EXPECT_EQ(KalDbVarsPmfSetup::getLinearUnit(scene.database()), KalUnit::kMillimeters);
    scene.database()->setInsunits(ZyDb::kUnitsMeters);
    // Asking for the unit has not made a record; the setter that follows does.
    EXPECT_TRUE(KalDbVarsPmfSetup::find(scene.database()).isNull());

    ASSERT_EQ(KalDbVarsPmfSetup::setSuperScript(scene.database(), true), Hosk::eOk);
    const ZyDbObjectId id = KalDbVarsPmfSetup::find(scene.database());
    ASSERT_FALSE(id.isNull());
    EXPECT_TRUE(scene.read<KalDbVarsPmfSetup>(id)->superScript());
    // The new record took over the unit that the drawing had when it was made.
    EXPECT_EQ(scene.read<KalDbVarsPmfSetup>(id)->linearUnit(), KalUnit::kMeters);
    scene.edit<KalDbVarsPmfSetup>(id, [](KalDbVarsPmfSetup& setup) {
        EXPECT_EQ(setup.setLinearUnit(KalUnit::kCentimeters), Hosk::eOk);
        // A refused code leaves the centimeters set just before.
        EXPECT_EQ(setup.setLinearUnit(-7), Hosk::eInvalidInput);
    });
    // The drawing still says meters, but a record's own unit goes ahead of it.
    EXPECT_EQ(KalDbVarsPmfSetup::getLinearUnit(scene.database()), KalUnit::kCentimeters);
    scene.saveAndReopen();
    EXPECT_EQ(KalDbVarsPmfSetup::getLinearUnit(scene.database()), KalUnit::kCentimeters);
    EXPECT_TRUE(scene.read<KalDbVarsPmfSetup>(id)->superScript());
    EXPECT_FALSE(scene.read<KalDbVarsPmfSetup>(id)->superScriptZeroSupression());
}

TEST(KalUnitConversion, ConvertsBetweenLengthUnitsAndLeavesOthers)
{
    EXPECT_DOUBLE_EQ(Kal::getUnitConversionFactor(KalUnit::kInches, KalUnit::kMillimeters), 25.4);
    EXPECT_DOUBLE_EQ(Kal::getUnitConversionFactor(KalUnit::kMillimeters, KalUnit::kMeters), 0.001);
    EXPECT_DOUBLE_EQ(Kal::getUnitConversionFactor(KalUnit::kInches, KalUnit::kFeet), 1.0 / 12.0);
    // A code that is no length unit gives the factor 1.0, so a value multiplied by it stays as it
    // was.
    EXPECT_DOUBLE_EQ(Kal::getUnitConversionFactor(KalUnit::kInches, 0), 1.0);
}
