// The openings of the house: casement windows on the south, double-hung ones on the north, a corner window
// round the north-east corner and a front door in the shell; doors and an arched opening in the partitions; a
// round window high in the gable. Each is anchored in its wall, placed by its distance along the wall from the
// wall's start and its sill height; a door's swing side is chosen by flipping its anchor.
#include "House.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbOpen.h"

#include <memory>

namespace {

constexpr std::int16_t kOpeningColour = 4;

// Appends the entity to model space and anchors it in its wall.
template <class Entity>
ZyDbObjectId placeInWall(House& house, ZyDbObjectId wall, std::unique_ptr<Entity> entity, double along, double sill,
                         bool flipped = false)
{
    const ZyDbObjectId id = appendToModelSpace(house, std::move(entity), "add an opening");
    // The anchor ties the opening to its wall once both are in the drawing.
    ZyDbObjectPointer<Entity> placed(id, ZyDb::kForWrite);
    house.check(placed.openStatus(), "open an opening");
    if (!placed)
        return id;
    std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
    auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
    inWall->setCurveId(wall);
    inWall->anchorX().setDistance(along);
    inWall->anchorZ().setDistance(sill);
    inWall->setFlipY(flipped);
    house.check(placed->setAnchor(anchor), "anchor an opening in its wall");
    house.check(placed->updateFromAnchor(), "place an opening in its wall");
    return id;
}

// Frames, stops, sashes and glass in millimetres, for the styles the house makes; a frame as deep as its wall.
constexpr double kFrameWidth = 50.0;
constexpr double kDoorStopWidth = 15.0;
constexpr double kDoorStopDepth = 40.0;
constexpr double kDoorLeafThickness = 45.0;
constexpr double kSashWidth = 50.0;
constexpr double kSashDepth = 60.0;
constexpr double kGlass = 6.0;
constexpr double kFrameDepth = 100.0; // where a frame does not follow its wall

} // namespace

void addOpening(House& house, ZyDbObjectId wall, ZyDbObjectId layer, const HouseOpening& wanted)
{
    auto opening = std::make_unique<KalDbOpening>();
    house.check(opening->setLayer(layer), "put an opening on its layer");
    house.check(opening->setWidth(wanted.width), "size an opening");
    house.check(opening->setHeight(wanted.height), "size an opening");
    house.check(opening->setShapeType(wanted.shape), "shape an opening");
    if (wanted.rise > 0.0)
        house.check(opening->setRise(wanted.rise), "give an opening its rise");
    placeInWall(house, wall, std::move(opening), wanted.along, wanted.sill);
}

ZyDbObjectId makeDoorStyle(House& house, const wchar_t* name, KalArch::DoorType type)
{
    KalDictDoorStyle styles(&house.database);
    std::unique_ptr<KalDbDictRecord> record = styles.newEntry();
    auto* style = KalDbDoorStyle::cast(record.get());
    ZyDbObjectId id;
    house.check(style != nullptr ? styles.addNewRecord(name, record, id) : Hosk::eWrongClass, "add a door style");
    if (style == nullptr || id.isNull())
        return id;
    house.check(style->setToStandard(&house.database), "set up a door style");
    house.check(style->subSetDatabaseDefaults(&house.database), "set up a door style");
    house.check(style->setDoorType(type), "give a door style its type");
    house.check(style->setFrameWidth(kFrameWidth), "size a door frame");
    house.check(style->setUseDepthOfWall(true), "let a door frame follow its wall");
    house.check(style->setStopWidth(kDoorStopWidth), "size a door stop");
    house.check(style->setStopDepth(kDoorStopDepth), "size a door stop");
    house.check(style->setDoorThickness(kDoorLeafThickness), "size a door leaf");
    house.check(style->setGlassThickness(kGlass), "size a door's glass");
    house.check(style->close(), "close a door style");
    return id;
}

ZyDbObjectId makeWindowStyle(House& house, const wchar_t* name, KalArch::WindowType type)
{
    KalDictWindowStyle styles(&house.database);
    std::unique_ptr<KalDbDictRecord> record = styles.newEntry();
    auto* style = KalDbWindowStyle::cast(record.get());
    ZyDbObjectId id;
    house.check(style != nullptr ? styles.addNewRecord(name, record, id) : Hosk::eWrongClass, "add a window style");
    if (style == nullptr || id.isNull())
        return id;
    house.check(style->setToStandard(&house.database), "set up a window style");
    house.check(style->subSetDatabaseDefaults(&house.database), "set up a window style");
    house.check(style->setWindowType(type), "give a window style its type");
    house.check(style->setFrameWidth(kFrameWidth), "size a window frame");
    house.check(style->setFrameDepth(kFrameDepth), "size a window frame");
    house.check(style->setSashWidth(kSashWidth), "size a sash");
    house.check(style->setSashDepth(kSashDepth), "size a sash");
    house.check(style->setGlassThickness(kGlass), "size a window's glass");
    house.check(style->close(), "close a window style");
    return id;
}

void addDoor(House& house, ZyDbObjectId wall, ZyDbObjectId layer, ZyDbObjectId style, const HouseFiller& wanted)
{
    constexpr double kHalfOpen = 50.0;
    auto door = std::make_unique<KalDbDoor>();
    house.check(door->setLayer(layer), "put a door on its layer");
    house.check(door->setStyleId(style), "give a door its style");
    house.check(door->setWidth(wanted.width), "size a door");
    house.check(door->setHeight(wanted.height), "size a door");
    house.check(door->setOpenPercent(kHalfOpen), "open a door");
    if (wanted.leaf > 0.0)
        house.check(door->setLeafWidth(wanted.leaf), "size a door's second leaf");
    placeInWall(house, wall, std::move(door), wanted.along, wanted.sill, wanted.flipped);
}

void addWindow(House& house, ZyDbObjectId wall, ZyDbObjectId layer, ZyDbObjectId style, const HouseFiller& wanted)
{
    auto window = std::make_unique<KalDbWindow>();
    house.check(window->setLayer(layer), "put a window on its layer");
    house.check(window->setStyleId(style), "give a window its style");
    house.check(window->setWidth(wanted.width), "size a window");
    house.check(window->setHeight(wanted.height), "size a window");
    if (wanted.leaf > 0.0)
        house.check(window->setLeafWidth(wanted.leaf), "set where a window's sashes meet");
    placeInWall(house, wall, std::move(window), wanted.along, wanted.sill, wanted.flipped);
}

void addCornerWindow(House& house, ZyDbObjectId wall, ZyDbObjectId layer, ZyDbObjectId style,
                     const HouseCornerWindow& wanted)
{
    auto window = std::make_unique<KalDbWindow>();
    house.check(window->setLayer(layer), "put a corner window on its layer");
    house.check(window->setStyleId(style), "give a corner window its style");
    house.check(window->setWidth(wanted.legOnWall + wanted.legOnConnectedWall), "size a corner window");
    house.check(window->setHeight(wanted.height), "size a corner window");
    window->setCornerWindowFlag(true);
    house.check(window->setCornerWindowLegWidths(wanted.legOnWall, wanted.legOnConnectedWall),
                "give a corner window its legs");
    window->setIsCornerAtWallStart(wanted.atWallStart);
    const ZyDbObjectId id = placeInWall(house, wall, std::move(window), wanted.along, wanted.sill);
    // Once in its wall, the window finds the corner and the wall round it, and takes its place and width there.
    ZyDbObjectPointer<KalDbWindow> placed(id, ZyDb::kForWrite);
    house.check(placed.openStatus(), "open a corner window");
    if (placed)
        house.check(placed->regenerateCornerWindow() ? Hosk::eOk : Hosk::eInvalidInput,
                    "turn a window round its corner");
}

void makeOpenings(House& house, const HouseWalls& walls)
{
    const ZyDbObjectId layer = house.layer(L"Openings", kOpeningColour);
    const ZyDbObjectId casement = makeWindowStyle(house, L"Casement", KalArch::kWindowCasement);
    const ZyDbObjectId doubleHung = makeWindowStyle(house, L"Double hung", KalArch::kWindowDoubleHung);
    const ZyDbObjectId frontDoor = makeDoorStyle(house, L"Front door", KalArch::kDoorSingle);
    const ZyDbObjectId innerDoor = makeDoorStyle(house, L"Inner door", KalArch::kDoorSingle);

    constexpr double kWindowSill = 900.0;
    constexpr double kDoorHeight = 2100.0;
    addWindow(house, walls.south, layer, casement, {1400.0, kWindowSill, 1200.0, 1200.0});
    addWindow(house, walls.south, layer, casement, {6200.0, kWindowSill, 1200.0, 1200.0});
    addDoor(house, walls.south, layer, frontDoor, {8400.0, 0.0, 1000.0, kDoorHeight});
    addWindow(house, walls.north, layer, doubleHung, {2000.0, kWindowSill, 1200.0, 1200.0});
    addWindow(house, walls.north, layer, doubleHung, {6800.0, kWindowSill, 1200.0, 1200.0});
    addDoor(house, walls.hall, layer, innerDoor, {1400.0, 0.0, 900.0, kDoorHeight});
    addOpening(house, walls.hall, layer, {4800.0, 0.0, 1200.0, 2400.0, KalOpenShape::kArched, 400.0});
    addDoor(house, walls.rooms, layer, innerDoor, {1000.0, 0.0, 900.0, kDoorHeight, true});
    // Round the north-east corner of the room there, a leg in the east wall and a leg in the north wall; it is
    // placed first where its leg in the east wall, which is 7000 long, begins.
    const ZyDbObjectId corner = makeWindowStyle(house, L"Corner picture", KalArch::kWindowPicture);
    addCornerWindow(house, walls.east, layer, corner, {5800.0, kWindowSill, 1200.0, 1200.0, 1200.0});
    // High in the gable, above the eaves.
    addOpening(house, walls.east, layer, {3100.0, 3300.0, 800.0, 800.0, KalOpenShape::kRound});
}
