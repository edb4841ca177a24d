// Which graph a wall joins: its block, cleanup group and plane normal decide; and the manager's suppression
// stack and cleanup reactors.
#include "KalWallSystemScene.h"

#include "KalDbVars/KalDbVarsQuintor.h"
#include "KalDbVars/QuintorPreferences.h"

#include "ZyDbHostApplicationServices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Plan areas are whole products of wall length and width, such as 200 x 6 = 1200, so this
// tolerance absorbs floating-point noise and nothing larger.
constexpr double kAreaTolerance = 1e-6;

// The two walls cross at (100,0), so geometry alone would join them and only the differing groups
// keep them apart. Uncleaned, each stays one section with its full 200 x 6 = 1200.
TEST(WallSystemGraphKey, WallsOfDifferentCleanupGroupsDoNotCleanUp)
{
    KalWallSystemScene walls;
    const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(walls.scene(), L"Walls", false);
    const ZyDbObjectId other = KalWallSystemScene::cleanupGroupIn(walls.scene(), L"Other", false);
    const ZyDbObjectId first = walls.wall({0, 0, 0}, {200, 0, 0}, 0.0, group);
    const ZyDbObjectId second = walls.wall({100, -100, 0}, {100, 100, 0}, 0.0, other);
    EXPECT_EQ(walls.wsm()->graphCount(), 2);
    EXPECT_EQ(walls.sectionCount(), 2);
    EXPECT_NEAR(walls.planArea(first), 1200.0, kAreaTolerance);
    EXPECT_NEAR(walls.planArea(second), 1200.0, kAreaTolerance);

    // Moving the second wall into the first one's group moves it to that graph, which cleans up the X.
    walls.scene().edit<KalDbWall>(second,
                                  [&](KalDbWall& wall) { EXPECT_EQ(wall.setCleanupGroupDefId(group), Hosk::eOk); });
    // In one graph the crossing splits both walls in two, giving 4 sections. The united area
    // counts the shared 6 x 6 square once: 1200 + 1200 - 36 = 2364.
    EXPECT_EQ(walls.sectionCount(), 4);
    EXPECT_NEAR(walls.unitedArea({first, second}), 2364.0, kAreaTolerance);
}

TEST(WallSystemGraphKey, AWallLeftOutOfCleanupLeavesItsGraph)
{
    KalWallSystemScene walls;
    const ZyDbObjectId bar = walls.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = walls.wall({100, 0, 0}, {100, 80, 0});
    // The stem has already split the bar when this edit runs, so the checks below cover leaving a
    // graph, not merely never entering one. The bar must return to one uncut section, and the stem
    // must hold no graph pointer.
    walls.scene().edit<KalDbWall>(stem, [](KalDbWall& wall) { EXPECT_EQ(wall.setDontCleanup(true), Hosk::eOk); });
    EXPECT_EQ(walls.sectionCount(), 1);
    EXPECT_EQ(walls.scene().read<KalDbWall>(stem)->wallSystemGraph(), nullptr);
    EXPECT_NEAR(walls.planArea(bar), 1200.0, kAreaTolerance);
}

// The second wall lies 100 higher but has the same normal, so it shares the first one's graph. The
// third starts with that normal too, and the edit reverses it to -Z, which alone makes the second
// graph.
TEST(WallSystemGraphKey, OneGraphPerNormalWhateverTheElevation)
{
    KalWallSystemScene walls;
    static_cast<void>(walls.wall({0, 0, 0}, {100, 0, 0}));
    static_cast<void>(walls.wall({0, 50, 100}, {100, 50, 100}));
    EXPECT_EQ(walls.wsm()->graphCount(), 1);
    const ZyDbObjectId turned = walls.wall({0, 100, 0}, {100, 100, 0});
    walls.scene().edit<KalDbWall>(turned, [](KalDbWall& wall) {
        EXPECT_EQ(wall.set({0, 100, 0}, {100, 100, 0}, -ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    EXPECT_EQ(walls.wsm()->graphCount(), 2);
}

// Suppression acts as a flag, not a counter: after two pushes a single pop lifts it. Code that
// nests a push inside another's suppression therefore ends the outer one as well with its own pop.
TEST(WallSystemGraphKey, OnePopEndsTheSuppressionOfAnyNumberOfPushes)
{
    KalWsm manager(nullptr);
    EXPECT_FALSE(manager.isNotificationSuppressed());
    manager.pushSuppressNotification();
    manager.pushSuppressNotification();
    EXPECT_TRUE(manager.isNotificationSuppressed());
    manager.popSuppressNotification();
    EXPECT_FALSE(manager.isNotificationSuppressed());
}

// Keeps one entry in drawings per notification and appends the wall ids of successive
// notifications to cleaned. Repeats are kept on purpose, so that a count above 1 reveals a wall
// reported twice.
class RecordingReactor : public KalWallCleanupReactor {
public:
    void wallsCleanuped(const ZyDbDatabase* database, const std::vector<ZyDbObjectId>& walls) override
    {
        drawings.push_back(database);
        cleaned.insert(cleaned.end(), walls.begin(), walls.end());
    }
    std::vector<const ZyDbDatabase*> drawings;
    std::vector<ZyDbObjectId> cleaned;
};

TEST(WallSystemGraphKey, CleanupReactorsHearEachPassOnceEachAndOnlyWhileEnabled)
{
    KalWallSystemScene walls;
    RecordingReactor reactor;
    KalWsm::addWallCleanupEventReactor(&reactor);
    // Registering the same reactor again must not double its calls; the counts of exactly 1 below
    // would otherwise be 2.
    KalWsm::addWallCleanupEventReactor(&reactor);
    const ZyDbObjectId first = walls.wall({0, 0, 0}, {100, 0, 0});
    ASSERT_FALSE(reactor.drawings.empty());
    EXPECT_EQ(reactor.drawings.front(), walls.database());
    // Drops the ids from the first wall's own pass, so the counts cover only what adding the
    // second wall causes. That wall starts at the first one's end, so both are cleaned up.
    reactor.cleaned.clear();
    const ZyDbObjectId second = walls.wall({100, 0, 0}, {100, 80, 0});
    EXPECT_EQ(std::count(reactor.cleaned.begin(), reactor.cleaned.end(), first), 1);
    EXPECT_EQ(std::count(reactor.cleaned.begin(), reactor.cleaned.end(), second), 1);

    // The switch is static and so outlives this scene, which is why it is turned on again below.
    // The erase in between must add no notification.
    KalWsm::enableWallCleanupEventReactor(false);
    const std::size_t heard = reactor.drawings.size();
    walls.erase(second);
    EXPECT_EQ(reactor.drawings.size(), heard);
    KalWsm::enableWallCleanupEventReactor(true);
    KalWsm::removeWallCleanupEventReactor(&reactor);
    // Removing a reactor that is no longer registered must do no harm. Notifications are enabled
    // again by now, so the silence during the undo comes from the removal and not from the switch.
    KalWsm::removeWallCleanupEventReactor(&reactor);
    walls.scene().undo();
    EXPECT_EQ(reactor.drawings.size(), heard);
}

} // namespace

namespace {

TEST(WallSystemRebuild, ACleanupSwitchRebuildsTheWorkingDrawingsWallsAsTheyWere)
{
    KalWallSystemScene walls;
    const ZyDbObjectId bar = walls.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = walls.wall({100, 0, 0}, {100, 80, 0});
    ZyDbHostApplicationServices* host = zydbHostApplicationServices();
    ZyDbDatabase* working = host->workingDatabase();
    // The rebuild reaches the walls of the working drawing, so the scene's database has to take
    // that place before the preference changes.
    host->setWorkingDatabase(walls.database());
    const bool before = QuintorPreferences::useElevationWallCleanUpFix();
    RecordingReactor reactor;
    KalWsm::addWallCleanupEventReactor(&reactor);
    // Negating the stored value makes this a real change whichever way the preference stood.
    QuintorPreferences::setUseElevationWallCleanUpFix(!before);
    // Every wall went through its graph again.
    EXPECT_GE(std::count(reactor.cleaned.begin(), reactor.cleaned.end(), bar), 1);
    EXPECT_GE(std::count(reactor.cleaned.begin(), reactor.cleaned.end(), stem), 1);
    KalWsm::removeWallCleanupEventReactor(&reactor);
    // Put back while the scene is still the working drawing, and after the reactor is gone, so
    // this second switch is not recorded. The checks below thus see the walls after both switches.
    QuintorPreferences::setUseElevationWallCleanUpFix(before);
    host->setWorkingDatabase(working);
    EXPECT_EQ(walls.sectionCount(), 3);
    // The bar gives 200 x 6 = 1200 and the stem 80 x 6 = 480; the stem's first 3 units lie inside
    // the bar, so 3 x 6 = 18 is counted once: 1662.
    EXPECT_NEAR(walls.unitedArea({bar, stem}), 1662.0, kAreaTolerance);
}

TEST(WallSystemRebuild, TurningIntersectionCleanupOffLeavesNoWallWithAGraphThatIsGone)
{
    KalWallSystemScene walls;
    const ZyDbObjectId bar = walls.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = walls.wall({100, 0, 0}, {100, 80, 0});
    walls.database()->beginUndoStep();
    {
        KalDbVarsQuintor* vars = KalDbVarsQuintor::get(ZyDb::kForWrite, walls.database());
        ASSERT_NE(vars, nullptr);
        EXPECT_EQ(vars->setWallNeverCleanupIntersections(true), Hosk::eOk);
        EXPECT_EQ(vars->close(), Hosk::eOk);
    }
    walls.database()->endUndoStep();
    // The walls are drawn again, and each close puts its wall into a graph of the manager anew.
    for (const ZyDbObjectId id : {bar, stem}) {
        const KalWallSystemGraph* graph = walls.scene().read<KalDbWall>(id)->wallSystemGraph();
        // A wall without a graph passes. Otherwise its pointer is only compared with those the
        // manager holds and never followed, since a stale one would point at freed memory.
        bool held = graph == nullptr;
        for (int index = 0; index < walls.wsm()->graphCount(); ++index) {
            held = held || walls.wsm()->graphAt(index) == graph;
        }
        EXPECT_TRUE(held);
    }
    // Edits a wall once more after the switch, so that its close has to work with whatever graph
    // the wall now refers to.
    walls.scene().edit<KalDbWall>(bar, [](KalDbWall& wall) { EXPECT_EQ(wall.setBaseHeight(100.0), Hosk::eOk); });
}

} // namespace

namespace {

TEST(WallSystemRebuild, WallsLeaveTheGraphsWhenTheyAreCheckedOutOrInAndAResetForgetsEverything)
{
    for (const bool checkIn : {false, true}) {
        KalWallSystemScene walls;
        const ZyDbObjectId bar = walls.wall({0, 0, 0}, {200, 0, 0});
        const ZyDbObjectId stem = walls.wall({100, 0, 0}, {100, 80, 0});
        if (checkIn) {
            // The null id checks that an entry naming no wall is passed over while the stem beside
            // it is still removed.
            walls.wsm()->removeSourceDbWallsFromGraphDuringCheckIn({stem, ZyDbObjectId()});
        } else {
            walls.wsm()->removeWallsFromCheckOutSet({stem});
        }
        // Only the bar's sections are left; their joints are not cleaned up here.
        EXPECT_EQ(walls.sectionCount(), 2) << checkIn;
        // The reset must clear both sides: the manager's graphs, and what the walls themselves
        // keep, namely their graph, manager and section list.
        walls.wsm()->resetAllWallSystemData();
        EXPECT_EQ(walls.wsm()->graphCount(), 0);
        const auto wall = walls.scene().read<KalDbWall>(bar);
        EXPECT_EQ(wall->wallSystemGraph(), nullptr);
        EXPECT_EQ(wall->wallSystemManager(), nullptr);
        EXPECT_TRUE(wall->wallImp()->sectionList().empty());
    }
}

} // namespace

namespace {

TEST(WallSystemGraphKey, ANewModelSpaceGraphOfTheWorkingDrawingGoesFirst)
{
    KalWallSystemScene walls;
    ZyDbHostApplicationServices* host = zydbHostApplicationServices();
    ZyDbDatabase* working = host->workingDatabase();
    host->setWorkingDatabase(walls.database());
    const ZyDbObjectId first = walls.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId other = KalWallSystemScene::cleanupGroupIn(walls.scene(), L"Other", false);
    const ZyDbObjectId second = walls.wall({0, 50, 0}, {100, 50, 0}, 0.0, other);
    // The working drawing is restored before the third wall is made, so that its graph follows the
    // other rule and is appended. The second wall's graph, made earlier, has already pushed the
    // first one's to index 1.
    host->setWorkingDatabase(working);
    ASSERT_EQ(walls.wsm()->graphCount(), 2);
    EXPECT_EQ(walls.wsm()->graphAt(0), walls.scene().read<KalDbWall>(second)->wallSystemGraph());
    EXPECT_EQ(walls.wsm()->graphAt(1), walls.scene().read<KalDbWall>(first)->wallSystemGraph());
    // Outside the working drawing a new graph goes last.
    const ZyDbObjectId third = KalWallSystemScene::cleanupGroupIn(walls.scene(), L"Third", false);
    const ZyDbObjectId last = walls.wall({0, 100, 0}, {100, 100, 0}, 0.0, third);
    ASSERT_EQ(walls.wsm()->graphCount(), 3);
    EXPECT_EQ(walls.wsm()->graphAt(2), walls.scene().read<KalDbWall>(last)->wallSystemGraph());
}

} // namespace
