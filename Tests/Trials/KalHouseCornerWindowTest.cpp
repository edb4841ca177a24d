// The house's corner window, which turns the north-east corner from the east wall into the north wall: built
// with the house, and still a corner window of the same width once the saved drawing is opened again. Both
// cavity walls are 315 deep with their baselines on the inside, so their centre lines meet at
// (10157.5, 7157.5), and each leg of 1200 runs on by the half depth of the other wall, 157.5, to that corner.

#include "House.h"
#include "KalEveryClass.h"
#include "KalTempFolder.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "HoskDrawing.h"

#include "Moldex/Body.h"
#include "Moldex/Vertex.h"

#include "ZyDbBlockTableRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNear = 1e-6;
// Both legs with the corner's extension on each wall.
constexpr double kCornerWindowWidth = 2 * (1200.0 + 157.5);

// The cavity walls' baselines are their inside faces, with the wall on the right.
constexpr double kCavityWallDepth = 315.0;

// Every component body of the wall, with its openings cut and wrapped, lies within the wall: across it and
// between its lowest and highest point.
void expectBodiesWithinTheWall(ZyDbObjectId wallId)
{
    ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForWrite);
    ASSERT_EQ(wall.openStatus(), Hosk::eOk);
    double lowest = 0.0;
    double highest = 0.0;
    wall->getMinAndMaxHeight(lowest, highest);
    KalWallBodySwitches switches;
    switches.cutOpenings = true;
    switches.applyOpeningEndcaps = true;
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    ASSERT_EQ(wall->wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
    ASSERT_FALSE(bodies.empty());
    for (const auto& body : bodies) {
        ASSERT_NE(body, nullptr);
        for (const Moldex::Vertex* vertex = body->vertexList(); vertex != nullptr; vertex = vertex->next()) {
            EXPECT_GE(vertex->point().y, -kCavityWallDepth - kNear);
            EXPECT_LE(vertex->point().y, kNear);
            EXPECT_GE(vertex->point().z, lowest - kNear);
            EXPECT_LE(vertex->point().z, highest + kNear);
        }
    }
}

void expectTheCornerWindow(ZyDbDatabase& database)
{
    int corners = 0;
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForRead);
    ASSERT_EQ(space.openStatus(), Hosk::eOk);
    for (const ZyDbObjectId id : space->entityIds()) {
        ZyDbObjectPointer<KalDbWindow> window(id, ZyDb::kForRead);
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
        // Both walls wrap the window's edges where it stands in them, its outline turned round the corner in
        // the wall it turns onto.
        const ZyDbObjectId currentWall = corner->currentWallId;
        const ZyDbObjectId connectedWall = corner->connectedWallId;
        static_cast<void>(window.close());
        expectBodiesWithinTheWall(currentWall);
        expectBodiesWithinTheWall(connectedWall);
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
