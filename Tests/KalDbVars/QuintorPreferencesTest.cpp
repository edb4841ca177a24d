// The module's preferences: the record's settings with their fallbacks, the constant answers, the gated
// setters, the saving of defaults, the wall graphics caches and the quality switches.
#include "KalVarsScene.h"

#include "App/QuintorApp.h"
#include "KalDbVars/QuintorPreferences.h"

#include "HoskString.h"
#include "Notifications/KalQAFlagsFactory.h"

#include <numbers>

namespace {

using Prefs = QuintorPreferences;

class QuintorPreferencesTest : public KalVarsTest {
protected:
    // Tests pass this drawing explicitly; a null one makes the preferences turn to the working
    // drawing instead.
    ZyDbDatabase* drawing() const { return scene.database(); }
};

} // namespace

TEST_F(QuintorPreferencesTest, WithoutAnyDrawingEveryQueryAnswersItsFallback)
{
    // A null argument falls back to the working drawing, so the fallbacks below show up just when
    // there is none.
    ASSERT_EQ(zydbHostApplicationServices()->workingDatabase(), nullptr);
    EXPECT_FALSE(Prefs::doorMeasureToOutsideOfFrame(nullptr));
    EXPECT_TRUE(Prefs::windowMeasureToOutsideOfFrame(nullptr));
    EXPECT_DOUBLE_EQ(Prefs::roofThickness(nullptr), 10.0);
    EXPECT_DOUBLE_EQ(Prefs::railingHandrailHeight(nullptr), 34.0);
    EXPECT_DOUBLE_EQ(Prefs::railingGuardrailHeight(nullptr), 42.0);
    EXPECT_DOUBLE_EQ(Prefs::railingBottomrailHeight(nullptr), 6.0);
    EXPECT_EQ(Prefs::stairOsnapMode(nullptr), 1);
    EXPECT_EQ(Prefs::stairMinimumTreadsPerFlight(nullptr), 3);
    // The minimum and the maximum share one fallback, 3 treads here and a height of 21 below.
    EXPECT_EQ(Prefs::stairMaximumTreadsPerFlight(nullptr), 3);
    EXPECT_DOUBLE_EQ(Prefs::stairMinimumHeightPerFlight(nullptr), 21.0);
    EXPECT_DOUBLE_EQ(Prefs::stairMaximumHeightPerFlight(nullptr), 21.0);
    // The angles are in radians: a total of 270 degrees and 15 degrees for each tread.
    EXPECT_DOUBLE_EQ(Prefs::stairSpiralArcTotal(nullptr), 1.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(Prefs::stairSpiralArcPerTread(nullptr), std::numbers::pi / 12.0);
    EXPECT_DOUBLE_EQ(Prefs::stairHeadroomHeight(nullptr), 144.0);
    EXPECT_DOUBLE_EQ(Prefs::maxAutoAdjacencyDist(nullptr), 6.0);
    EXPECT_DOUBLE_EQ(Prefs::spaceMaximumGapSize(nullptr), 12.0);
    EXPECT_DOUBLE_EQ(Prefs::wallCleanupRadius(nullptr), 14.0);
    EXPECT_FALSE(Prefs::spaceAutoUpdateGeometry(nullptr));
    EXPECT_TRUE(Prefs::spaceOffsetStandard(nullptr).IsEmpty());
    // A setter without a record changes nothing and saves nothing.
    Prefs::setRoofThickness(nullptr, 30.0, true);
    EXPECT_FALSE(userValue(L"RoofThickness").has_value());
}

TEST_F(QuintorPreferencesTest, QueriesAndSettersGoThroughTheDrawingsRecord)
{
    // The last argument asks for the value to be saved as the user's default too. With false the
    // change stays in the drawing's record.
    Prefs::setRoofThickness(drawing(), 12.5, false);
    // The record refuses 0 treads and keeps 3. The default must not be saved either, although the
    // last argument asks for it.
    Prefs::setStairMinimumTreadsPerFlight(drawing(), 0, true);
    Prefs::setStairRelaxedRuleInterpretation(drawing(), true, false);
    Prefs::setSpaceOffsetStandard(drawing(), L"KalSpaceOffsetStandardDIN", false);
    EXPECT_DOUBLE_EQ(Prefs::roofThickness(drawing()), 12.5);
    EXPECT_EQ(Prefs::stairMinimumTreadsPerFlight(drawing()), 3);
    EXPECT_TRUE(Prefs::stairRelaxedRuleInterpretation(drawing()));
    EXPECT_TRUE(Prefs::isSpaceOffsetStandardAssigned(drawing()));
    // Neither the stored values nor the refused one became a default.
    EXPECT_FALSE(userValue(L"RoofThickness").has_value());
    EXPECT_FALSE(userValue(L"StairMinimumTreadsPerFlight").has_value());

    Prefs::setBaselineAdjustModeCreate(drawing(), false, true);
    Prefs::setStairRelaxedRuleInterpretation(drawing(), true, true);
    // The registry name can differ from the setter's: the create mode is saved as
    // AutosnapNewWalls. Booleans are saved as the texts 0 and 1.
    EXPECT_EQ(userValue(L"AutosnapNewWalls"), L"0");
    EXPECT_EQ(userValue(L"StairRelaxedRuleInterpretation"), L"1");
    // The working drawing stands in for a null one.
    zydbHostApplicationServices()->setWorkingDatabase(drawing());
    EXPECT_DOUBLE_EQ(Prefs::roofThickness(nullptr), 12.5);
}

TEST_F(QuintorPreferencesTest, SwitchesThatWallsAskBeforeTheirWorkAnswerConstants)
{
    Prefs::setWallNeverCleanupIntersections(drawing(), true, false);
    // These five setters share one signature, with an extra apply flag before the save flag, so
    // they fit one list of function pointers. The cleanup setter above has no apply flag and is
    // called by itself.
    for (const auto set :
         {&Prefs::setWallNeverHatchComponents, &Prefs::setWallNeverShrinkWrap, &Prefs::setWallNeverDoInterference,
          &Prefs::setWallDoNotDisplayAboveBelowCutPlane, &Prefs::setWallDoNotCutOpeningsForWireframeDisplayReps}) {
        set(drawing(), true, true, false);
    }
    Prefs::setCleanupModeJustified(drawing(), false, false);
    {
        // The record is read directly to show that the setters did store their values; the queries
        // after this block answer the same constants regardless.
        KalDbVarsQuintor* record = KalDbVarsQuintor::get(ZyDb::kForRead, drawing());
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->wallNeverCleanupIntersections());
        EXPECT_TRUE(record->wallNeverHatchComponents());
        EXPECT_TRUE(record->wallDoNotCutOpeningsForWireframeDisplayReps());
        EXPECT_FALSE(record->cleanupModeJustified());
        EXPECT_EQ(record->close(), Hosk::eOk);
    }
    EXPECT_FALSE(Prefs::wallNeverCleanupIntersections(drawing()));
    EXPECT_FALSE(Prefs::wallNeverHatchComponents(drawing()));
    EXPECT_FALSE(Prefs::wallNeverShrinkWrap(drawing()));
    EXPECT_FALSE(Prefs::wallNeverDoInterference(drawing()));
    EXPECT_FALSE(Prefs::wallDoNotDisplayAboveBelowCutPlane(drawing()));
    EXPECT_FALSE(Prefs::wallDoNotCutOpeningsForWireframeDisplayReps(drawing()));
    // The constant is true here, although the record holds false.
    EXPECT_TRUE(Prefs::cleanupModeJustified(drawing()));

    // Even with saving asked for, this setter leaves no default behind, and its query stays at 0.
    Prefs::setSpaceHeightOfSpaceAboveBoundary(drawing(), 5.0, true);
    EXPECT_DOUBLE_EQ(Prefs::spaceHeightOfSpaceAboveBoundary(drawing()), 0.0);
    EXPECT_FALSE(userValue(L"SpaceHeightOfSpaceAboveBoundary").has_value());
}

TEST_F(QuintorPreferencesTest, AGatedSetterWithoutApplyTouchesNeitherRecordNorDefault)
{
    // The third argument is the apply flag. When it is false the call ends without effect, even
    // though the fourth asks for the default to be saved.
    Prefs::setWallNeverHatchComponents(drawing(), true, false, true);
    Prefs::sSetWallNeverDisplayOes(drawing(), true, false, true);
    KalDbVarsQuintor* record = KalDbVarsQuintor::get(ZyDb::kForRead, drawing());
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->wallNeverHatchComponents());
    EXPECT_FALSE(record->wallDoNotDisplayOes());
    EXPECT_EQ(record->close(), Hosk::eOk);
    EXPECT_FALSE(userValue(L"WallNeverHatchComponents").has_value());
    // With apply set, both places change. The record and the registry call this setting
    // WallDoNotDisplayOes, and its query follows the record instead of answering a constant.
    Prefs::sSetWallNeverDisplayOes(drawing(), true, true, true);
    EXPECT_TRUE(Prefs::sWallNeverDisplayOes(drawing()));
    EXPECT_EQ(userValue(L"WallDoNotDisplayOes"), L"1");
}

TEST_F(QuintorPreferencesTest, SpaceAutoUpdateNeedsARecordThatOpensForRead)
{
    // The test has not asked for the record yet, so the query gives its fallback.
    EXPECT_FALSE(Prefs::spaceAutoUpdateGeometry(drawing()));
    KalDbVarsQuintor* writer = KalDbVarsQuintor::get(ZyDb::kForWrite, drawing());
    ASSERT_NE(writer, nullptr);
    // The record exists now, but while it is open for write it cannot be opened for read, and the
    // query falls back to false again. After close() the same query gives true with no setting
    // changed in between.
    EXPECT_FALSE(Prefs::spaceAutoUpdateGeometry(drawing()));
    EXPECT_EQ(writer->close(), Hosk::eOk);
    EXPECT_TRUE(Prefs::spaceAutoUpdateGeometry(drawing()));
}

TEST_F(QuintorPreferencesTest, TheOffsetStandardsNameIsNoneOrThatNoManagerIsThere)
{
    KalRmCString name;
    // Without an assigned standard the call still succeeds and gives the general word for none.
    EXPECT_EQ(Prefs::spaceOffsetStandardName(drawing(), name), Hosk::eOk);
    EXPECT_EQ(name, HoskString::none);
    Prefs::setSpaceOffsetStandard(drawing(), L"KalSpaceOffsetStandardDIN", false);
    EXPECT_EQ(Prefs::spaceOffsetStandardName(drawing(), name), Hosk::eOk);
    EXPECT_EQ(name, QuintorApp::sStringFromResource(16043, 0));
    // Comparing with the neighbouring text as well rules out that both resource numbers load the
    // same string, in which case the equality above would prove nothing.
    EXPECT_NE(name, QuintorApp::sStringFromResource(16042, 0));
}

TEST_F(QuintorPreferencesTest, WallCachesTakeTheUsersValueOverTheMachinesOverOn)
{
    // SetUp has emptied the registry, so neither the machine nor the user has a value and the
    // cache is on.
    EXPECT_TRUE(Prefs::cacheWallModelGraphics());
    setMachineValue(L"CacheWallModelGraphics", L"0");
    EXPECT_FALSE(Prefs::cacheWallModelGraphics());
    setUserValue(L"CacheWallModelGraphics", L"1");
    EXPECT_TRUE(Prefs::cacheWallModelGraphics());

    // Of the two flags, the last one decides about saving: true, false leaves no user value, while
    // false, true writes 0 and the query follows it.
    Prefs::setCacheWallCutPlaneGraphics(false, true, false);
    EXPECT_FALSE(userValue(L"CacheWallCutPlaneGraphics").has_value());
    Prefs::setCacheWallCutPlaneGraphics(false, false, true);
    EXPECT_EQ(userValue(L"CacheWallCutPlaneGraphics"), L"0");
    EXPECT_FALSE(Prefs::cacheWallCutPlaneGraphics());
    // Each cache has a value of its own, so turning off the cut plane cache leaves this one on.
    EXPECT_TRUE(Prefs::cacheWallShrinkWrapGraphics());
}

TEST_F(QuintorPreferencesTest, QualitySwitchesAreOnUntilTurnedOff)
{
    EXPECT_TRUE(Prefs::useElevationWallCleanUpFix());
    EXPECT_TRUE(Prefs::enableOpeningCleanUp());
    EXPECT_TRUE(Prefs::enableRoofFloorLineCleanUp());
    Prefs::setEnableOpeningCleanUp(false, true, true);
    EXPECT_FALSE(Prefs::enableOpeningCleanUp());
    // The query and the named flag give the same answer, so either can be used to read the switch.
    EXPECT_FALSE(KalQAFlagsFactory::getQAFlag(L"WallOpeningCleanup"));
    // The switch changes even with both flags false. The flags are reached through static calls
    // and belong to no drawing, so the test ends with this one on, as it began.
    Prefs::setEnableOpeningCleanUp(true, false, false);
    EXPECT_TRUE(Prefs::enableOpeningCleanUp());
    EXPECT_EQ(KalQAFlagsFactory::getQAFlagDescription(L"WallElevationCleanup"), L"Turn on/off wall elevation cleanup.");
    EXPECT_EQ(KalQAFlagsFactory::getQAFlagDescription(L"WallOpeningCleanup"), L"Turn on/off wall opening cleanup.");
    EXPECT_EQ(KalQAFlagsFactory::getQAFlagDescription(L"WallRoofFloorCleanup"),
              L"Turn on/off wall roof floor cleanup.");
}

TEST_F(QuintorPreferencesTest, ValueNames)
{
    // Settings already saved are found by these texts, so a changed name would lose the users'
    // values. Some differ from the name of their query, such as EnableElevationCleanUp. The first
    // is the tail of the key that the fixture's setUserValue() writes to.
    EXPECT_EQ(Prefs::strPreferencesApp(), L"Preferences\\KalQuintor70");
    EXPECT_EQ(Prefs::strUseElevationWallCleanUpFix(), L"EnableElevationCleanUp");
    EXPECT_EQ(Prefs::strSpaceOffsetStandard(), L"SpaceOffsetStandardDLLName");
    EXPECT_EQ(Prefs::strAutosnapGrippedWalls(), L"AutosnapGrippedWalls");
}
