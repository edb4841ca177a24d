// Walls meeting in a cleanup graph: how they are cut into sections and joints, and their plans once the
// joints are cleaned up. Standard walls are 6 wide, centred on their baselines, 120 high.
#include "KalCleanupScene.h"

#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"

#include <gtest/gtest.h>

TEST(KalWallGraph, AFreeWallIsOneSectionBetweenTwoJoints)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId wall = cleanup.wall({0, 0, 0}, {120, 0, 0});
    EXPECT_EQ(cleanup.graph().sectionCount(), 1);
    EXPECT_EQ(cleanup.graph().jointCount(), 2);
    cleanup.cleanup();
    EXPECT_NEAR(cleanup.planArea(wall), 720.0, 1e-6);
    EXPECT_NEAR(cleanup.visibleLength(wall), 252.0, 1e-6);
}

TEST(KalWallGraph, AnLIsMitred)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = cleanup.wall({100, 0, 0}, {100, 80, 0});
    EXPECT_EQ(cleanup.graph().sectionCount(), 2);
    EXPECT_EQ(cleanup.graph().jointCount(), 3);
    cleanup.cleanup();
    EXPECT_NEAR(cleanup.planArea(first), 600.0, 1e-6);
    EXPECT_NEAR(cleanup.planArea(second), 480.0, 1e-6);
}

TEST(KalWallGraph, ATeeSplitsTheBar)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId bar = cleanup.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = cleanup.wall({100, 0, 0}, {100, 80, 0});
    EXPECT_EQ(cleanup.graph().sectionCount(), 3);
    EXPECT_EQ(cleanup.graph().jointCount(), 4);
    cleanup.cleanup();
    // The bar shows its full length; the stem fills the bar's face between its own faces.
    EXPECT_NEAR(cleanup.unitedArea({bar, stem}), 1662.0, 1e-6);
    EXPECT_NEAR(cleanup.planArea(bar) + cleanup.planArea(stem), 1662.0, 1e-6);
}

TEST(KalWallGraph, AnXSplitsBothWalls)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId second = cleanup.wall({100, -100, 0}, {100, 100, 0});
    EXPECT_EQ(cleanup.graph().sectionCount(), 4);
    EXPECT_EQ(cleanup.graph().jointCount(), 5);
    cleanup.cleanup();
    EXPECT_NEAR(cleanup.unitedArea({first, second}), 2364.0, 1e-6);
}
