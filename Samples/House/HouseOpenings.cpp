// The openings of the house: windows and a front doorway in the shell, doorways and an arched opening in the
// partitions, and a round window high in the gable. Each is a bare opening anchored in its wall, placed by its
// distance along the wall from the wall's start and its sill height.
#include "House.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbOpen.h"

#include <memory>

namespace {

struct Opening {
    double along; // from the wall's start to the opening's near side
    double sill;
    double width;
    double height;
    KalOpenShape::ShapeType shape = KalOpenShape::kRect;
    double rise = 0.0; // of an arched head
};

constexpr std::int16_t kOpeningColour = 4;

void addOpening(House& house, ZyDbObjectId wall, ZyDbObjectId layer, const Opening& wanted)
{
    auto opening = std::make_unique<KalDbOpening>();
    house.check(opening->setLayer(layer), "put an opening on its layer");
    house.check(opening->setWidth(wanted.width), "size an opening");
    house.check(opening->setHeight(wanted.height), "size an opening");
    house.check(opening->setShapeType(wanted.shape), "shape an opening");
    if (wanted.rise > 0.0)
        house.check(opening->setRise(wanted.rise), "give an opening its rise");
    ZyDbObjectId id;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(house.database.modelSpaceId(), ZyDb::kForWrite);
        house.check(space.openStatus(), "open model space");
        if (space)
            house.check(space->appendObject(id, opening), "add an opening");
    }
    // The anchor ties the opening to its wall once both are in the drawing.
    ZyDbObjectPointer<KalDbOpening> placed(id, ZyDb::kForWrite);
    house.check(placed.openStatus(), "open an opening");
    if (!placed)
        return;
    std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
    auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
    inWall->setCurveId(wall);
    inWall->anchorX().setDistance(wanted.along);
    inWall->anchorZ().setDistance(wanted.sill);
    house.check(placed->setAnchor(anchor), "anchor an opening in its wall");
    house.check(placed->updateFromAnchor(), "place an opening in its wall");
}

} // namespace

void makeOpenings(House& house, const HouseWalls& walls)
{
    const ZyDbObjectId layer = house.layer(L"Openings", kOpeningColour);
    constexpr double kWindowSill = 900.0;
    constexpr Opening kWindow{0.0, kWindowSill, 1200.0, 1200.0};
    constexpr Opening kDoorway{0.0, 0.0, 900.0, 2100.0};
    const auto at = [](Opening opening, double along) {
        opening.along = along;
        return opening;
    };

    addOpening(house, walls.south, layer, at(kWindow, 1400.0));
    addOpening(house, walls.south, layer, at(kWindow, 6200.0));
    addOpening(house, walls.south, layer, {8400.0, 0.0, 1000.0, 2100.0});
    addOpening(house, walls.north, layer, at(kWindow, 2000.0));
    addOpening(house, walls.north, layer, at(kWindow, 6800.0));
    addOpening(house, walls.hall, layer, at(kDoorway, 1400.0));
    addOpening(house, walls.hall, layer, {4800.0, 0.0, 1200.0, 2400.0, KalOpenShape::kArched, 400.0});
    addOpening(house, walls.rooms, layer, at(kDoorway, 1000.0));
    // High in the gable, above the eaves.
    addOpening(house, walls.east, layer, {3100.0, 3300.0, 800.0, 800.0, KalOpenShape::kRound});
}
