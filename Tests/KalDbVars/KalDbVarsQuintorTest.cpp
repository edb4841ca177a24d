// The module's settings record: new values, refusals, standard values from the registry, saving defaults,
// scaling, lookup with its cache, and the stored form of every version.
#include "KalVarsScene.h"

#include "KalDbVars/KalDbVarsQuintor.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"

#include "KalWall/KalDbWall.h"
#include "Objects/KalScaleInfo.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "ZyDbDatabaseReactor.h"
#include "ZyDbDictionary.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbResbuf.h"
#include "ZyDbTransactionManager.h"
#include "ZyDbXrecord.h"
#include "ZyGeMatrix3d.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using Vars = KalDbVarsQuintor;

// Angles of the record are in radians: 1.5 pi is 270 degrees, and pi / 12 is 15.
constexpr double kThreeQuarterTurn = 1.5 * std::numbers::pi;
constexpr double kFifteenDegrees = std::numbers::pi / 12.0;

// The drawing's record opened in the mode for the scope.
class OpenedVars {
public:
    // get may answer null. The object then tests false and the destructor has nothing to close, so
    // tests check it before they use the arrow.
    OpenedVars(ZyDbDatabase* database, ZyDb::OpenMode mode) : m_record(Vars::get(mode, database)) {}
    // Closing at the end of the scope lets later code open the record again; while it is open for
    // write, a plain read open fails. A destructor cannot return the status, so it is dropped.
    ~OpenedVars()
    {
        if (m_record != nullptr) {
            static_cast<void>(m_record->close());
        }
    }
    // A copy would close the same record a second time.
    OpenedVars(const OpenedVars&) = delete;
    OpenedVars& operator=(const OpenedVars&) = delete;
    Vars* operator->() const { return m_record; }
    explicit operator bool() const { return m_record != nullptr; }

private:
    Vars* m_record;
};

// The walls of a drawing that were committed as modified.
class WallWatcher : public ZyDbDatabaseReactor {
public:
    explicit WallWatcher(ZyDbDatabase* database) { database->addReactor(this); }
    void objectModified(const ZyDbDatabase*, const ZyDbObject* object) override
    {
        // The cast gives null for objects that are not walls, so changes to the settings record
        // itself are not collected.
        if (KalDbWall::cast(object) != nullptr) {
            modified.push_back(object->objectId());
        }
    }
    // Ids are kept in the order of the notifications and with repeats, so comparing with a list
    // also shows that each wall was reported once.
    std::vector<ZyDbObjectId> modified;
};

} // namespace

TEST(KalDbVarsQuintorNew, HasTheConstructorValues)
{
    // This record belongs to no drawing, so these are the plain constructor values. Some differ
    // from the standard values that a record made by get receives: the cleanup radius is 14 here
    // and 0 there.
    const Vars record;
    EXPECT_FALSE(record.doorMeasureToOutsideOfFrame());
    EXPECT_TRUE(record.windowMeasureToOutsideOfFrame());
    EXPECT_TRUE(record.spaceAutoUpdateGeometry());
    EXPECT_FALSE(record.relaxedStairRuleInterpretation());
    EXPECT_FALSE(record.useBelowAndAbovePropertyForMember());
    EXPECT_FALSE(record.wallNeverCleanupIntersections());
    EXPECT_FALSE(record.cleanupModeJustified());
    EXPECT_DOUBLE_EQ(record.wallCleanupRadius(), 14.0);
    EXPECT_DOUBLE_EQ(record.roofThickness(), 10.0);
    EXPECT_DOUBLE_EQ(record.stairSpiralArcTotal(), kThreeQuarterTurn);
    EXPECT_DOUBLE_EQ(record.stairSpiralArcPerTread(), kFifteenDegrees);
    EXPECT_EQ(record.stairOsnapMode(), 1);
    EXPECT_EQ(record.stairMinFlightLimitType(), 1);
    EXPECT_EQ(record.stairMaximumTreadsPerFlight(), 15);
    EXPECT_DOUBLE_EQ(record.spaceMaximumGapSize(), 12.0);
    EXPECT_TRUE(record.spaceOffsetStandard().IsEmpty());
}

TEST(KalDbVarsQuintorNew, RefusesOutOfRangeValuesAndKeepsTheOldOne)
{
    Vars record;
    struct Case {
        const char* setting;
        std::function<Hosk::ErrorStatus()> set;
        Hosk::ErrorStatus expected;
    };
    // The lambdas hold the record by reference and run in table order, so later rows see what
    // earlier ones set. Zero is refused for sizes such as the roof but allowed for the cleanup
    // radius, the headroom and the gap.
    const Case cases[] = {
        {"roof 0", [&] { return record.setRoofThickness(0.0); }, Hosk::eOutOfRange},
        {"handrail -1", [&] { return record.setRailingHandrailHeight(-1.0); }, Hosk::eOutOfRange},
        {"cleanup radius 0", [&] { return record.setWallCleanupRadius(0.0); }, Hosk::eOk},
        {"cleanup radius -1", [&] { return record.setWallCleanupRadius(-1.0); }, Hosk::eOutOfRange},
        {"headroom 0", [&] { return record.setStairHeadroomHeight(0.0); }, Hosk::eOk},
        {"spiral total 0", [&] { return record.setStairSpiralArcTotal(0.0); }, Hosk::eOutOfRange},
        {"minimum treads 0", [&] { return record.setStairMinimumTreadsPerFlight(0); }, Hosk::eOutOfRange},
        {"maximum treads 1", [&] { return record.setStairMaximumTreadsPerFlight(1); }, Hosk::eOk},
        {"gap -0.5", [&] { return record.setSpaceMaximumGapSize(-0.5); }, Hosk::eOutOfRange},
        {"gap 0", [&] { return record.setSpaceMaximumGapSize(0.0); }, Hosk::eOk},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(testCase.set(), testCase.expected) << testCase.setting;
    }
    EXPECT_DOUBLE_EQ(record.roofThickness(), 10.0);
    EXPECT_DOUBLE_EQ(record.railingHandrailHeight(), 34.0);
    // Zero was accepted first and -1 refused after it, so the zero stays.
    EXPECT_DOUBLE_EQ(record.wallCleanupRadius(), 0.0);
    EXPECT_DOUBLE_EQ(record.stairSpiralArcTotal(), kThreeQuarterTurn);
    EXPECT_EQ(record.stairMinimumTreadsPerFlight(), 3);
    // A maximum of 1 is accepted although the minimum is still 3; this setter does not compare the
    // two.
    EXPECT_EQ(record.stairMaximumTreadsPerFlight(), 1);
    EXPECT_DOUBLE_EQ(record.spaceMaximumGapSize(), 0.0);
}

TEST(KalDbVarsQuintorNew, RetiredSettingsAnswerZeroAndIgnoreTheirSetters)
{
    Vars record;
    // The setters report success although the value is dropped, so callers that still use them see
    // no error.
    EXPECT_EQ(record.setSpaceHeightOfSpaceAboveBoundary(5.0), Hosk::eOk);
    EXPECT_EQ(record.setSpaceFloorBoundaryThickness(5.0), Hosk::eOk);
    EXPECT_DOUBLE_EQ(record.spaceHeightOfSpaceAboveBoundary(), 0.0);
    EXPECT_DOUBLE_EQ(record.spaceFloorBoundaryThickness(), 0.0);
    EXPECT_DOUBLE_EQ(record.spaceCeilingBoundaryThickness(), 0.0);
}

class KalDbVarsQuintorTest : public KalVarsTest {
protected:
    // Adds a record through the scene, not through Vars::get, so a test can choose itself when the
    // standard values are applied.
    ZyDbObjectId addNewRecord() { return scene.add<Vars>(); }
};

TEST_F(KalDbVarsQuintorTest, AnUnchangedValueLeavesTheRecordUnmodifiedExceptTheGapSize)
{
    const ZyDbObjectId id = addNewRecord();
    // The difference of 1e-10 counts as no change for the setter. It is still far more than
    // EXPECT_DOUBLE_EQ lets pass at 10, so the later check shows that the old 10.0 was kept and
    // not replaced by the near value.
    const double withinTolerance = 10.0 + 1e-10;
    scene.edit<Vars>(id, [&](Vars& record) {
        EXPECT_EQ(record.setRoofThickness(withinTolerance), Hosk::eOk);
        EXPECT_EQ(record.setStairSpiralArcTotal(kThreeQuarterTurn + 1e-9), Hosk::eOk);
        EXPECT_EQ(record.setWindowMeasureToOutsideOfFrame(true), Hosk::eOk);
        EXPECT_EQ(record.setSpaceOffsetStandard(record.spaceOffsetStandard()), Hosk::eOk);
        record.setSpaceAutoUpdateGeometry(true);
        EXPECT_FALSE(record.isModified());
        EXPECT_DOUBLE_EQ(record.roofThickness(), 10.0);
        // The gap setter marks the record as modified even for the 12 it already holds. It comes
        // last because the check for an unmodified record above would fail after it.
        EXPECT_EQ(record.setSpaceMaximumGapSize(12.0), Hosk::eOk);
        EXPECT_TRUE(record.isModified());
    });
    // An edit that sets the same value must not add an undo step either, although it opens the
    // record for write.
    const std::size_t steps = scene.database()->numUndoSteps();
    scene.edit<Vars>(id, [](Vars& record) { EXPECT_EQ(record.setRoofThickness(10.0), Hosk::eOk); });
    EXPECT_EQ(scene.database()->numUndoSteps(), steps);
}

TEST_F(KalDbVarsQuintorTest, ScalingMultipliesLengthsAndLeavesAnglesAndUndoRestoresThem)
{
    const ZyDbObjectId id = addNewRecord();
    scene.edit<Vars>(
        id, [](Vars& record) { EXPECT_EQ(record.scaleBy(KalScaleInfo(ZyGeMatrix3d::scaling(25.4))), Hosk::eOk); });
    {
        const auto record = scene.read<Vars>(id);
        // 105 * 25.4 is 2667, 12 * 25.4 is 304.8 and 10 * 25.4 is 254. The products may be off by
        // rounding, hence the small tolerance. The arc and the tread count are not lengths and
        // stay as they were.
        EXPECT_NEAR(record->stairMaximumHeightPerFlight(), 2667.0, 1e-9);
        EXPECT_NEAR(record->spaceMaximumGapSize(), 304.8, 1e-9);
        EXPECT_NEAR(record->roofThickness(), 254.0, 1e-9);
        EXPECT_DOUBLE_EQ(record->stairSpiralArcTotal(), kThreeQuarterTurn);
        EXPECT_EQ(record->stairMaximumTreadsPerFlight(), 15);
    }
    // The read handle above went out of scope before this, so the record is closed when the undo
    // changes it. One undo takes back the scaling of all lengths, since it was done in a single
    // edit.
    scene.undo();
    const auto record = scene.read<Vars>(id);
    EXPECT_DOUBLE_EQ(record->stairMaximumHeightPerFlight(), 105.0);
    EXPECT_DOUBLE_EQ(record->spaceMaximumGapSize(), 12.0);
}

TEST_F(KalDbVarsQuintorTest, StandardValuesFollowTheUnitsAndTheRegistryLayers)
{
    // The units have to be set before setToStandard runs, because it picks the values by the
    // drawing's units.
    makeMetric(scene.database());
    const ZyDbObjectId id = addNewRecord();
    // Applies the standard values again and answers the resulting roof, so each registry change
    // below can be checked in one line.
    const auto roofAfterStandard = [&] {
        scene.edit<Vars>(id, [&](Vars& record) { EXPECT_EQ(record.setToStandard(scene.database()), Hosk::eOk); });
        return scene.read<Vars>(id)->roofThickness();
    };
    // With an empty registry the built-in metric value applies. A machine value then overrides it,
    // and a user value overrides the machine value: 250, 300, 275.
    EXPECT_DOUBLE_EQ(roofAfterStandard(), 250.0);
    setMachineValue(L"RoofThickness", L"300");
    EXPECT_DOUBLE_EQ(roofAfterStandard(), 300.0);
    setUserValue(L"RoofThickness", L"275");
    EXPECT_DOUBLE_EQ(roofAfterStandard(), 275.0);
    // A refused user value leaves what the record had before.
    setUserValue(L"RoofThickness", L"-1");
    // The refused -1 does not fall back to the machine's 300 or the built-in 250; the record keeps
    // the 275 from the call before.
    EXPECT_DOUBLE_EQ(roofAfterStandard(), 275.0);

    const auto record = scene.read<Vars>(id);
    // No registry value was set for these, so they show the built-in metric column.
    EXPECT_DOUBLE_EQ(record->railingGuardrailHeight(), 1070.0);
    EXPECT_DOUBLE_EQ(record->stairMaximumHeightPerFlight(), 2700.0);
    EXPECT_DOUBLE_EQ(record->stairHeadroomHeight(), 2100.0);
    EXPECT_DOUBLE_EQ(record->autosnapSearchRadius(), 75.0);
}

TEST_F(KalDbVarsQuintorTest, ANewRecordOfADrawingGetsItsStandardValuesOnce)
{
    // Imperial and empty registry: the built-in imperial column.
    OpenedVars record(scene.database(), ZyDb::kForRead);
    ASSERT_TRUE(record);
    // The constructor gives 14 here, so the 0 shows that get applied the standard values to the
    // record it made. The justified cleanup mode and the minimum flight limit type differ from the
    // constructor in the same way.
    EXPECT_DOUBLE_EQ(record->wallCleanupRadius(), 0.0);
    EXPECT_DOUBLE_EQ(record->autosnapSearchRadius(), 6.0);
    EXPECT_TRUE(record->baselineAdjustModeCreate());
    EXPECT_TRUE(record->baselineAdjustModeGrips());
    EXPECT_TRUE(record->cleanupModeJustified());
    EXPECT_EQ(record->stairMinFlightLimitType(), 0);
    EXPECT_DOUBLE_EQ(record->stairSpiralArcTotal(), kThreeQuarterTurn);
    EXPECT_TRUE(record->spaceAutoUpdateGeometry());
    EXPECT_FALSE(record->autoDetectAdjacencies());
}

TEST_F(KalDbVarsQuintorTest, EveryStandardLengthIsInTheDrawingsUnitsHeadroomIncluded)
{
    // The units must be in place before get creates the record, since its values are filled in at
    // that moment.
    makeMetric(scene.database(), ZyDb::kUnitsMeters);
    OpenedVars record(scene.database(), ZyDb::kForRead);
    ASSERT_TRUE(record);
    // The built-in metric lengths are converted to metres: 2100 becomes 2.1, 250 becomes 0.25 and
    // 3000 becomes 3.
    EXPECT_DOUBLE_EQ(record->stairHeadroomHeight(), 2.1);
    EXPECT_DOUBLE_EQ(record->roofThickness(), 0.25);
    EXPECT_DOUBLE_EQ(record->stairSpiralRadius(), 3.0);
}

TEST_F(KalDbVarsQuintorTest, ASavedDefaultIsTheNextDrawingsStandardValue)
{
    const ZyDbObjectId id = addNewRecord();
    scene.edit<Vars>(id, [](Vars& record) {
        // The values are set first because each saveDef call stores what the record holds at that
        // time. All four differ from what a new record would get, so they can be recognised in the
        // next drawing.
        EXPECT_EQ(record.setStairHeadroomHeight(90.0), Hosk::eOk);
        EXPECT_EQ(record.setStairOsnapMode(static_cast<KalStairEnum::OSnapMode>(4)), Hosk::eOk);
        EXPECT_EQ(record.setSpaceOffsetStandard(L"KalSpaceOffsetStandardDIN"), Hosk::eOk);
        EXPECT_EQ(record.setStairSpiralArcTotal(std::numbers::pi), Hosk::eOk);
        record.saveDefStairHeadroomHeight();
        record.saveDefStairOsnapMode();
        record.saveDefSpaceOffsetStandard();
        record.saveDefStairSpiralArcTotal();
    });
    // The default goes to the user's part of the registry, as text without needless decimals.
    EXPECT_EQ(userValue(L"StairHeadroomHeight"), L"90");
    // The second drawing has nothing in common with the first but the registry, so the values it
    // shows must have come from there.
    KalScene other;
    OpenedVars record(other.database(), ZyDb::kForRead);
    ASSERT_TRUE(record);
    EXPECT_DOUBLE_EQ(record->stairHeadroomHeight(), 90.0);
    EXPECT_EQ(record->stairOsnapMode(), 4);
    EXPECT_EQ(record->spaceOffsetStandard(), L"KalSpaceOffsetStandardDIN");
    // EXPECT_DOUBLE_EQ allows four units in the last place, so the stored form of the angle has to
    // keep nearly the full precision of a double.
    EXPECT_DOUBLE_EQ(record->stairSpiralArcTotal(), std::numbers::pi);
}

TEST_F(KalDbVarsQuintorTest, GetCachesTheRecordAndFindAnswersTheCache)
{
    // find does not create a record: it answers null until get has been called.
    EXPECT_TRUE(Vars::find(scene.database()).isNull());
    ZyDbObjectId id;
    {
        // This first get makes the record and caches its id. The scope closes it again, so the
        // later read open does not meet a record that is open for write.
        OpenedVars record(scene.database(), ZyDb::kForWrite);
        ASSERT_TRUE(record);
        id = record->objectId();
    }
    EXPECT_EQ(Vars::find(scene.database()), id);
    EXPECT_EQ(QuintorServices::service()->getDatabaseData(scene.database())->cachedQuintorVarsId(), id);
    // The working drawing stands in for a null one.
    zydbHostApplicationServices()->setWorkingDatabase(scene.database());
    EXPECT_EQ(Vars::find(nullptr), id);
    OpenedVars again(nullptr, ZyDb::kForRead);
    ASSERT_TRUE(again);
    // The second get answers the same id, so no second record was made.
    EXPECT_EQ(again->objectId(), id);
}

TEST_F(KalDbVarsQuintorTest, AnErasedCachedRecordIsReplacedInTheCache)
{
    ZyDbObjectId erased;
    {
        OpenedVars record(scene.database(), ZyDb::kForWrite);
        ASSERT_TRUE(record);
        erased = record->objectId();
        // The odd roof value marks the old record. The replacement must show the standard 10, not
        // 33, which tells that it was made anew and not copied from the erased one.
        EXPECT_EQ(record->setRoofThickness(33.0), Hosk::eOk);
        EXPECT_EQ(record->erase(), Hosk::eOk);
    }
    // The cache was filled with the id that is now erased, so get has to notice this and store the
    // id of the new record instead.
    OpenedVars replacement(scene.database(), ZyDb::kForRead);
    ASSERT_TRUE(replacement);
    EXPECT_NE(replacement->objectId(), erased);
    EXPECT_DOUBLE_EQ(replacement->roofThickness(), 10.0);
    EXPECT_EQ(Vars::find(scene.database()), replacement->objectId());
}

TEST_F(KalDbVarsQuintorTest, AReadOpenWhileOpenForWriteIsRetriedForNotifyOnlyWhenAsked)
{
    // Plain pointers are used here because two opens of the same object overlap, and the test has
    // to control the order in which they are closed.
    Vars* writer = Vars::get(ZyDb::kForWrite, scene.database());
    ASSERT_NE(writer, nullptr);
    // The third argument asks for the retry. It yields the very object the writer holds, so a
    // reader gets its unsaved changes too; without the retry the answer is null.
    Vars* notified = Vars::get(ZyDb::kForRead, scene.database(), true);
    EXPECT_EQ(notified, writer);
    EXPECT_EQ(Vars::get(ZyDb::kForRead, scene.database(), false), nullptr);
    // The notify open needs its own close, before the writer's. The check for null is needed
    // because a failed EXPECT above does not stop the test.
    if (notified != nullptr) {
        EXPECT_EQ(notified->close(), Hosk::eOk);
    }
    EXPECT_EQ(writer->close(), Hosk::eOk);
}

TEST_F(KalDbVarsQuintorTest, OpenTransGetsTheRecordThroughTheRunningTransaction)
{
    const ZyDbObjectId id = addNewRecord();
    Vars* record = nullptr;
    EXPECT_EQ(Vars::openTrans(record, id, ZyDb::kForRead), Hosk::eNoTransaction);
    // No transaction runs here either, yet the null id is what gets reported, so the id is checked
    // before the transaction.
    EXPECT_EQ(Vars::openTrans(record, ZyDbObjectId::kNull, ZyDb::kForRead), Hosk::eNullObjectId);
    ZyDbTransactionManager& transactions = scene.database()->transactionManager();
    ASSERT_NE(transactions.startTransaction(), nullptr);
    // A record opened this way belongs to the transaction, so the test does not close it. Ending
    // the transaction commits the new roof.
    ASSERT_EQ(Vars::openTrans(record, id, ZyDb::kForWrite), Hosk::eOk);
    EXPECT_EQ(record->setRoofThickness(21.0), Hosk::eOk);
    KalDbVarsPmfSetup* notVars = nullptr;
    // The id is valid but names a record of another class, so the open fails and the pointer stays
    // null.
    EXPECT_EQ(KalDbVarsPmfSetup::openTrans(notVars, id, ZyDb::kForRead), Hosk::eWrongClass);
    EXPECT_EQ(notVars, nullptr);
    EXPECT_EQ(transactions.endTransaction(), Hosk::eOk);
    EXPECT_DOUBLE_EQ(scene.read<Vars>(id)->roofThickness(), 21.0);
}

TEST_F(KalDbVarsQuintorTest, TurningTheIntersectionCleanupSwitchRegeneratesEveryWall)
{
    const ZyDbObjectId first = scene.add<KalDbWall>();
    const ZyDbObjectId second = scene.add<KalDbWall>();
    const ZyDbObjectId erased = scene.add<KalDbWall>();
    // The drawing still knows the id of this wall, but it must not turn up among the regenerated
    // ones.
    scene.edit<KalDbWall>(erased, [](KalDbWall& wall) { EXPECT_EQ(wall.erase(), Hosk::eOk); });
    const ZyDbObjectId id = addNewRecord();
    WallWatcher watcher(scene.database());
    // Clears the list, changes the switch and answers a copy of the walls that were reported, so
    // the next call can clear the list without touching earlier results.
    const auto set = [&](bool never) {
        watcher.modified.clear();
        scene.edit<Vars>(id, [&](Vars& record) {
            EXPECT_EQ(record.setWallNeverCleanupIntersections(never), Hosk::eOk);
            // The roof grows by 1 at each call, so the settings record is always committed as
            // changed. That way the empty result of the second call shows that the walls react to
            // the switch and not to just any change.
            EXPECT_EQ(record.setRoofThickness(record.roofThickness() + 1.0), Hosk::eOk);
        });
        return watcher.modified;
    };
    const std::vector<ZyDbObjectId> both{first, second};
    EXPECT_EQ(set(true), both);
    // The same value again, with another change to the record, leaves the walls alone.
    EXPECT_TRUE(set(true).empty());
    // Switching back off matters as much as switching on: the walls have to be rebuilt in both
    // directions.
    EXPECT_EQ(set(false), both);
}

TEST_F(KalDbVarsQuintorTest, TwoDrawingsKeepTheirOwnRecordsAndCaches)
{
    KalScene other;
    {
        OpenedVars record(scene.database(), ZyDb::kForWrite);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->setRoofThickness(20.0), Hosk::eOk);
    }
    OpenedVars otherRecord(other.database(), ZyDb::kForRead);
    ASSERT_TRUE(otherRecord);
    // The first drawing's 20 must not show up here; the second one gets its own record with the
    // standard 10.
    EXPECT_DOUBLE_EQ(otherRecord->roofThickness(), 10.0);
    KalDatabaseDataQuintor* packet = QuintorServices::service()->getDatabaseData(scene.database());
    // An id of another drawing is refused and the cached id is left as it was, so find cannot lead
    // from one drawing into the other.
    EXPECT_EQ(packet->setCachedQuintorVarsId(otherRecord->objectId()), Hosk::eOtherDatabase);
    EXPECT_NE(packet->cachedQuintorVarsId(), otherRecord->objectId());
}

TEST_F(KalDbVarsQuintorTest, ChangedSettingsSurviveSaveAndReopen)
{
    ZyDbObjectId id;
    {
        OpenedVars record(scene.database(), ZyDb::kForWrite);
        ASSERT_TRUE(record);
        // The id is kept for the lookup after reopening, and the scope closes the record before
        // the drawing is saved.
        id = record->objectId();
        EXPECT_EQ(record->setWallNeverShrinkWrap(true), Hosk::eOk);
        // 40000 is above 32767, the limit of a signed 16-bit number, so it survives only if the
        // row is written and read as unsigned.
        EXPECT_EQ(record->setStairMaximumTreadsPerFlight(40000), Hosk::eOk);
        EXPECT_EQ(record->setSpaceOffsetStandard(L"Rules"), Hosk::eOk);
        EXPECT_EQ(record->setSpaceMaximumGapSize(7.5), Hosk::eOk);
        // Both switches are set against their constructor values, off to on here and on to off
        // below, so a row lost in filing would show.
        record->setUseBelowAndAbovePropertyForMember(true);
        record->setSpaceAutoUpdateGeometry(false);
    }
    scene.saveAndReopen();
    const auto record = scene.read<Vars>(id);
    EXPECT_TRUE(record->wallNeverShrinkWrap());
    EXPECT_EQ(record->stairMaximumTreadsPerFlight(), 40000);
    EXPECT_EQ(record->spaceOffsetStandard(), L"Rules");
    EXPECT_DOUBLE_EQ(record->spaceMaximumGapSize(), 7.5);
    EXPECT_TRUE(record->useBelowAndAbovePropertyForMember());
    EXPECT_FALSE(record->spaceAutoUpdateGeometry());
    // get has not been called on the reopened drawing, so find must manage without it. The scene
    // translates the old id into the one that is valid after reopening.
    EXPECT_EQ(Vars::find(scene.database()), scene.current(id));
}
