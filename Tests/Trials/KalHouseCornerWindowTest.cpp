// The house's corner window, which turns the north-east corner from the east wall into the north wall: built
// with the house, and still a corner window of the same width once the saved drawing is opened again. Both
// cavity walls are 315 deep with their baselines on the inside, so their centre lines meet at
// (10157.5, 7157.5), and each leg of 1200 runs on by the half depth of the other wall, 157.5, to that corner.

#include "House.h"
#include "KalEveryClass.h"
#include "KalTempFolder.h"

#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "HoskDrawing.h"

#include "ZyDbBlockTableRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNear = 1e-6;
// Both legs with the corner's extension on each wall.
constexpr double kCornerWindowWidth = 2 * (1200.0 + 157.5);

void expectTheCornerWindow(ZyDbDatabase& database)
{
    int corners = 0;
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForRead);
    ASSERT_EQ(space.openStatus(), Hosk::eOk);
    for (const ZyDbObjectId id : space->entityIds()) {
        const ZyDbObjectPointer<KalDbWindow> window(id, ZyDb::kForRead);
        if (window.openStatus() != Hosk::eOk || !window->getCornerWindowFlag())
            continue;
        ++corners;
        const KalWindowWallCornerInfo* corner = nullptr;
        ASSERT_TRUE(window->isCornerWindow(corner));
        EXPECT_NEAR(window->width(), kCornerWindowWidth, kNear);
        // The corner is kept in the window's coordinates.
        ZyGeMatrix3d ecs;
        window->getEcs(ecs);
        const ZyGePoint3d cornerInWorld = ZyGePoint3d(corner->cornerPoint).transformBy(ecs);
        EXPECT_NEAR(cornerInWorld.x, 10157.5, kNear);
        EXPECT_NEAR(cornerInWorld.y, 7157.5, kNear);
    }
    EXPECT_EQ(corners, 1);
}

TEST(HouseCornerWindow, TurnsTheNorthEastCornerAndStaysThereWhenOpenedAgain)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    KalTempFolder folder;
    const std::filesystem::path file = folder / "house.pmf";
    {
        House house;
        makeHouse(house);
        ASSERT_FALSE(house.failed);
        expectTheCornerWindow(house.database);
        ASSERT_EQ(house.database.saveAs(file), Hosk::eOk);
    }
    HoskDrawing drawing(file);
    expectTheCornerWindow(drawing.database());
}

} // namespace
