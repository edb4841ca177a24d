// Snapping a wall's ends onto the baselines of the other walls of its cleanup graph.
#include "../KalWallSystem/KalWallSystemScene.h"

#include "KalWall/KalDbWall.h"

#include "ZyDbOpen.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPointTolerance = 1e-9;

Hosk::ErrorStatus snap(KalWallSystemScene& system, ZyDbObjectId id, double tolerance)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    system.scene().edit<KalDbWall>(id, [&](KalDbWall& wall) { status = wall.autoSnapBaseline(tolerance); });
    return status;
}

void expectEnds(KalWallSystemScene& system, ZyDbObjectId id, const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    const auto wall = system.scene().read<KalDbWall>(id);
    EXPECT_TRUE(wall->startPoint().isEqualTo(start, ZyGeTol(kPointTolerance, kPointTolerance)))
        << wall->startPoint().x << ", " << wall->startPoint().y;
    EXPECT_TRUE(wall->endPoint().isEqualTo(end, ZyGeTol(kPointTolerance, kPointTolerance)))
        << wall->endPoint().x << ", " << wall->endPoint().y;
}

} // namespace

// A stem that stops 4 short of a bar, both 100 up, is carried on along its own line onto the bar's baseline
// with a reach of 6; with a reach of 3 it stays where it is, and so does its far end, which nothing is near.
TEST(KalWallAutoSnap, AnEndShortOfABaselineIsCarriedOnToIt)
{
    for (const auto& [reach, snappedStart] :
         {std::pair{6.0, ZyGePoint3d(100, 0, 100)}, std::pair{3.0, ZyGePoint3d(100, 4, 100)}}) {
        KalWallSystemScene system;
        system.wall({0, 0, 100}, {200, 0, 100});
        const ZyDbObjectId stem = system.wall({100, 4, 100}, {100, 80, 100});
        EXPECT_EQ(snap(system, stem, reach), Hosk::eOk);
        expectEnds(system, stem, snappedStart, ZyGePoint3d(100, 80, 100));
    }
}

// A wall whose end runs 5 and 2 past two crossing walls is cut back to the farther of the two that its
// baseline crosses within a reach of 10.
TEST(KalWallAutoSnap, AnEndPastCrossingBaselinesGoesToTheFarthestWithinReach)
{
    KalWallSystemScene system;
    const ZyDbObjectId wall = system.wall({0, 0, 0}, {100, 0, 0});
    system.wall({95, -50, 0}, {95, 50, 0});
    system.wall({98, -50, 0}, {98, 50, 0});
    EXPECT_EQ(snap(system, wall, 10.0), Hosk::eOk);
    expectEnds(system, wall, ZyGePoint3d(0, 0, 0), ZyGePoint3d(95, 0, 0));
}

// A wall alone in its graph has nothing to snap to.
TEST(KalWallAutoSnap, AWallAloneInItsGraphHasNothingToSnapTo)
{
    KalWallSystemScene system;
    const ZyDbObjectId wall = system.wall({0, 0, 0}, {100, 0, 0});
    EXPECT_EQ(snap(system, wall, 10.0), Hosk::eInvalidInput);
    expectEnds(system, wall, ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
}
