// The walls of the house: an outer shell of cavity walls drawn anticlockwise, so that their outsides face out,
// with a curved bay on the west and a gable on the east, and stud partitions that meet the shell in T joints.
#include "House.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyGeCircArc3d.h"

#include <functional>

namespace {

// The inside faces of the shell, which are its baselines.
constexpr double kLength = 10000.0;
constexpr double kDepth = 7000.0;
// How far the curved west wall bows out beyond the line of its ends.
constexpr double kBayDepth = 1200.0;
// The hall partition and the partition between the two east rooms.
constexpr double kHallX = 4000.0;
constexpr double kRoomsY = 3500.0;
// The gable's ridge above the floor.
constexpr double kRidgeHeight = 5000.0;

constexpr std::int16_t kWallColour = 7;
constexpr std::int16_t kPartitionColour = 8;

// A roof line that rises from the wall's top at both ends to the ridge over its middle.
Hosk::ErrorStatus gable(KalDbWall& wall)
{
    using Anchor = KalWallCutLineAnchor;
    auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
    std::unique_ptr<Anchor> ridge =
        std::make_unique<Anchor>(0.0, Anchor::kFromMidpoint, kRidgeHeight, Anchor::kFromBottom);
    // A new roof line runs along the top from end to end, so the ridge goes between its two anchors.
    const Hosk::ErrorStatus added = roof->insertAnchorAt(1, ridge);
    return added != Hosk::eOk ? added : wall.setRoofLine(roof);
}

} // namespace

ZyDbObjectId addWall(House& house, ZyDbObjectId style, ZyDbObjectId layer,
                     const std::function<Hosk::ErrorStatus(KalDbWall&)>& place)
{
    auto wall = std::make_unique<KalDbWall>();
    house.check(place(*wall), "place a wall");
    house.check(wall->wallImp()->setStyleId(style), "give a wall its style");
    house.check(wall->setBaseHeight(kStoreyHeight), "set a wall's height");
    house.check(wall->setLayer(layer), "put a wall on its layer");
    return appendToModelSpace(house, std::move(wall), "add a wall");
}

ZyDbObjectId addStraightWall(House& house, ZyDbObjectId style, ZyDbObjectId layer, ZyGePoint3d start, ZyGePoint3d end)
{
    return addWall(house, style, layer, [&](KalDbWall& wall) { return wall.set(start, end, ZyGeVector3d::kZAxis); });
}

HouseWalls makeWalls(House& house, const HouseStyles& styles)
{
    const ZyDbObjectId walls = house.layer(L"Walls", kWallColour);
    const ZyDbObjectId partitions = house.layer(L"Partitions", kPartitionColour);

    const ZyGePoint3d southWest(0.0, 0.0, 0.0);
    const ZyGePoint3d southEast(kLength, 0.0, 0.0);
    const ZyGePoint3d northEast(kLength, kDepth, 0.0);
    const ZyGePoint3d northWest(0.0, kDepth, 0.0);

    HouseWalls made;
    made.south = addStraightWall(house, styles.exterior, walls, southWest, southEast);
    made.east = addStraightWall(house, styles.exterior, walls, southEast, northEast);
    made.north = addStraightWall(house, styles.exterior, walls, northEast, northWest);
    made.bay = addWall(house, styles.exterior, walls, [&](KalDbWall& wall) {
        const ZyGeCircArc3d bay(northWest, ZyGePoint3d(-kBayDepth, kDepth / 2.0, 0.0), southWest);
        return wall.set(bay, ZyGeVector3d::kZAxis);
    });
    {
        ZyDbObjectPointer<KalDbWall> gableWall(made.east, ZyDb::kForWrite);
        house.check(gableWall.openStatus(), "open the gable wall");
        if (gableWall)
            house.check(gable(*gableWall.object()), "give the east wall its gable");
    }

    made.hall = addStraightWall(house, styles.partition, partitions, ZyGePoint3d(kHallX, 0.0, 0.0),
                                ZyGePoint3d(kHallX, kDepth, 0.0));
    made.rooms = addStraightWall(house, styles.partition, partitions, ZyGePoint3d(kHallX, kRoomsY, 0.0),
                                 ZyGePoint3d(kLength, kRoomsY, 0.0));
    return made;
}
