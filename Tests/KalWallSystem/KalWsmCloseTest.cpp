// Walls that close in a drawing clean up with each other through the drawing's wall system manager, and stay
// cleaned up through erasure, undo and redo.
#include "KalWallSystemScene.h"

#include <gtest/gtest.h>

namespace {

constexpr double kAreaTolerance = 1e-6;

TEST(WallSystemClose, AnLAndATAndAnXCleanUpAsTheirWallsClose)
{
    {
        KalWallSystemScene walls;
        const ZyDbObjectId first = walls.wall({0, 0, 0}, {100, 0, 0});
        const ZyDbObjectId second = walls.wall({100, 0, 0}, {100, 80, 0});
        EXPECT_EQ(walls.wsm()->graphCount(), 1);
        EXPECT_EQ(walls.sectionCount(), 2);
        EXPECT_EQ(walls.jointCount(), 3);
        EXPECT_NEAR(walls.planArea(first), 600.0, kAreaTolerance);
        EXPECT_NEAR(walls.planArea(second), 480.0, kAreaTolerance);
        EXPECT_NEAR(walls.visibleLength(first) + walls.visibleLength(second), 372.0, kAreaTolerance);
    }
    for (const bool barFirst : {true, false}) {
        KalWallSystemScene walls;
        ZyDbObjectId bar;
        ZyDbObjectId stem;
        if (barFirst) {
            bar = walls.wall({0, 0, 0}, {200, 0, 0});
            stem = walls.wall({100, 0, 0}, {100, 80, 0});
        } else {
            stem = walls.wall({100, 0, 0}, {100, 80, 0});
            bar = walls.wall({0, 0, 0}, {200, 0, 0});
        }
        EXPECT_EQ(walls.sectionCount(), 3) << barFirst;
        EXPECT_EQ(walls.jointCount(), 4) << barFirst;
        EXPECT_NEAR(walls.unitedArea({bar, stem}), 1662.0, kAreaTolerance) << barFirst;
        EXPECT_NEAR(walls.planArea(bar) + walls.planArea(stem), 1662.0, kAreaTolerance) << barFirst;
    }
    {
        KalWallSystemScene walls;
        const ZyDbObjectId first = walls.wall({0, 0, 0}, {200, 0, 0});
        const ZyDbObjectId second = walls.wall({100, -100, 0}, {100, 100, 0});
        EXPECT_EQ(walls.sectionCount(), 4);
        EXPECT_EQ(walls.jointCount(), 5);
        EXPECT_NEAR(walls.unitedArea({first, second}), 2364.0, kAreaTolerance);
    }
}

TEST(WallSystemClose, AWallHeldOpenWhileANeighbourClosesStillBringsItsChangeToTheCleanup)
{
    // The L's first wall is held open for write and lowered to 60; meanwhile the second is raised to 100 and
    // closed, which cleans the joint and redraws the first. The first's own close must still hand its new
    // height to the cleanup: at 80 the second then stands alone with two square ends, and its visible edges are
    // its two sides of 80 and both caps of 6 (mitred against a first wall still thought to stand there, they
    // would be 83 + 77 + 6).
    KalWallSystemScene walls;
    const ZyDbObjectId first = walls.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = walls.wall({100, 0, 0}, {100, 80, 0});
    walls.database()->beginUndoStep();
    {
        ZyDbObjectPointer<KalDbWall> held(first, ZyDb::kForWrite);
        ASSERT_EQ(held.openStatus(), Hosk::eOk);
        ASSERT_EQ(held->setBaseHeight(60.0), Hosk::eOk);
        ZyDbObjectPointer<KalDbWall> neighbour(second, ZyDb::kForWrite);
        ASSERT_EQ(neighbour.openStatus(), Hosk::eOk);
        ASSERT_EQ(neighbour->setBaseHeight(100.0), Hosk::eOk);
        ASSERT_EQ(neighbour.close(), Hosk::eOk);
    }
    walls.database()->endUndoStep();
    constexpr double kAboveTheFirst = 80.0;
    constexpr double kAlone = 80.0 + 80.0 + 6.0 + 6.0;
    EXPECT_NEAR(KalWallPlanMeasures::visibleLength(walls.scene(), second, kAboveTheFirst), kAlone, kAreaTolerance);
    walls.scene().saveAndReopen();
    EXPECT_NEAR(KalWallPlanMeasures::visibleLength(walls.scene(), second, kAboveTheFirst), kAlone, kAreaTolerance);
}

TEST(WallSystemClose, ErasingTheStemOfATFreesTheBarAndUndoAndRedoFollow)
{
    KalWallSystemScene walls;
    const ZyDbObjectId bar = walls.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = walls.wall({100, 0, 0}, {100, 80, 0});
    walls.erase(stem);
    EXPECT_EQ(walls.sectionCount(), 1);
    EXPECT_NEAR(walls.planArea(bar), 1200.0, kAreaTolerance);
    walls.scene().undo();
    EXPECT_EQ(walls.sectionCount(), 3);
    EXPECT_NEAR(walls.unitedArea({bar, stem}), 1662.0, kAreaTolerance);
    walls.scene().redo();
    EXPECT_EQ(walls.sectionCount(), 1);
    EXPECT_NEAR(walls.planArea(bar), 1200.0, kAreaTolerance);
}

} // namespace
