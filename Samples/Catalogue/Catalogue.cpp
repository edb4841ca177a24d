// The catalogue: every door type, window type and opening shape, each in a wall of its own, and the kinds of
// joint between walls, each with its name written below it.
#include "Catalogue.h"

#include "KalDoor/KalDbDoorStyle.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWindow/KalDbWindowStyle.h"

#include "KalRmCString.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbMText.h"
#include "ZyDbOpen.h"
#include "ZyGeCircArc3d.h"

#include <string>

namespace {

// Each sample stands in a wall of this length; samples are laid out in rows, a fixed pitch apart, the first row
// at the back. Each row stands a storey higher than the row in front of it, as on tiers, so that seen from the
// front every row shows whole above the one before it; the plan cuts each wall at its own height above its base.
constexpr double kWallLength = 3000.0;
constexpr double kColumnPitch = 4000.0;
// A row lies far enough behind the one in front that a door raised into the room behind its wall, as an
// overhead door is drawn, stays clear of the labels of that row.
constexpr double kRowPitch = 4000.0;
constexpr double kRowRise = kStoreyHeight + 800.0;
constexpr int kColumns = 7;
constexpr double kLabelHeight = 150.0;
// A label stands below its wall, clear of the swing of a door that opens to that side: the swing reaches a
// door's width beyond the wall's baseline.
constexpr double kLabelBelow = 1400.0;
constexpr double kOpeningAlong = 1000.0;
constexpr double kOpeningWidth = 1000.0;
constexpr std::int16_t kLabelColour = 2;
constexpr std::int16_t kWallColour = 7;
constexpr std::int16_t kOpeningColour = 4;

constexpr int rowsFor(int samples)
{
    return (samples + kColumns - 1) / kColumns;
}

// The rows of door types, window types and opening shapes, and the one of joints.
constexpr int kRowCount = rowsFor(KalArch::kLastDoorType - KalArch::kDoorSingle + 1) +
                          rowsFor(KalArch::kLastWindowType - KalArch::kWindowPicture + 1) +
                          rowsFor(KalOpenShape::kHexagon - KalOpenShape::kRect + 1) + 1;

struct Catalogue {
    House& house;
    ZyDbObjectId wallStyle;
    ZyDbObjectId walls;
    ZyDbObjectId openings;
    ZyDbObjectId labels;
    int row = 0;
};

ZyGePoint3d placeOf(int row, int column)
{
    return {kColumnPitch * column, -kRowPitch * row, kRowRise * (kRowCount - 1 - row)};
}

void label(Catalogue& catalogue, const ZyGePoint3d& at, const std::wstring& text)
{
    auto note = std::make_unique<ZyDbMText>();
    House& house = catalogue.house;
    house.check(note->setLocation(at - ZyGeVector3d(0, kLabelBelow, 0)), "place a label");
    house.check(note->setTextHeight(kLabelHeight), "size a label");
    house.check(note->setContents(text), "write a label");
    house.check(note->setLayer(catalogue.labels), "put a label on its layer");
    static_cast<void>(appendToModelSpace(house, std::move(note), "add a label"));
}

// A wall of its own for the sample at the next place of the current row, labelled.
ZyDbObjectId sampleWall(Catalogue& catalogue, int column, const std::wstring& name)
{
    const ZyGePoint3d start = placeOf(catalogue.row, column);
    label(catalogue, start, name);
    return addStraightWall(catalogue.house, catalogue.wallStyle, catalogue.walls, start,
                           start + ZyGeVector3d(kWallLength, 0, 0));
}

int columnOf(int index)
{
    return index % kColumns;
}

void doorTypes(Catalogue& catalogue)
{
    constexpr double kDoorHeight = 2100.0;
    // The narrower leaf of the uneven types, so that they show two leaves and not the single door they fall
    // back on without one.
    constexpr double kSecondLeaf = 300.0;
    int index = 0;
    for (int type = KalArch::kDoorSingle; type <= KalArch::kLastDoorType; ++type, ++index) {
        if (index > 0 && columnOf(index) == 0)
            ++catalogue.row;
        KalRmCString name;
        const std::wstring typeName = KalArch::doorTypeToStr(type, name);
        const ZyDbObjectId wall = sampleWall(catalogue, columnOf(index), L"Door: " + typeName);
        const auto doorType = static_cast<KalArch::DoorType>(type);
        const ZyDbObjectId style = makeDoorStyle(catalogue.house, typeName.c_str(), doorType);
        const double leaf = KalDbDoorStyle::hasLeaf(doorType) ? kSecondLeaf : 0.0;
        addDoor(catalogue.house, wall, catalogue.openings, style,
                {.along = kOpeningAlong, .sill = 0.0, .width = kOpeningWidth, .height = kDoorHeight, .leaf = leaf});
    }
    ++catalogue.row;
}

void windowTypes(Catalogue& catalogue)
{
    constexpr double kSill = 900.0;
    constexpr double kWindowHeight = 1200.0;
    // The uneven hung windows meet a third of the way up, so that their two sashes show.
    constexpr double kUnevenLeaf = kWindowHeight / 3.0;
    int index = 0;
    for (int type = KalArch::kWindowPicture; type <= KalArch::kLastWindowType; ++type, ++index) {
        if (index > 0 && columnOf(index) == 0)
            ++catalogue.row;
        KalRmCString name;
        const std::wstring typeName = KalArch::windowTypeToStr(type, name);
        const ZyDbObjectId wall = sampleWall(catalogue, columnOf(index), L"Window: " + typeName);
        const ZyDbObjectId style =
            makeWindowStyle(catalogue.house, typeName.c_str(), static_cast<KalArch::WindowType>(type));
        const double leaf = KalDbWindowStyle::hasLeaf(static_cast<KalArch::WindowType>(type)) ? kUnevenLeaf : 0.0;
        addWindow(
            catalogue.house, wall, catalogue.openings, style,
            {.along = kOpeningAlong, .sill = kSill, .width = kOpeningWidth, .height = kWindowHeight, .leaf = leaf});
    }
    ++catalogue.row;
}

// The largest of a few rises that a shape of the size takes; shapes differ in how high a rise may be. A pointed
// arch needs more than half its width, more than any of these, so a shape that takes none of them is given the
// rise that it repairs its own to.
double riseFor(KalOpenShape::ShapeType type, double width, double height)
{
    for (const double rise : {400.0, 300.0, 200.0, 100.0}) {
        const std::unique_ptr<KalOpenShape> shape =
            KalOpenShape::createShapeObject(type, width, height, rise, 0.0, 0.0, 0, 0.0);
        if (shape != nullptr && shape->shapeIsValid())
            return rise;
    }
    const std::unique_ptr<KalOpenShape> shape =
        KalOpenShape::createShapeObject(type, width, height, 0.0, 0.0, 0.0, 0, 0.0);
    if (shape == nullptr)
        return 0.0;
    double repairedWidth = width;
    double repairedHeight = height;
    double rise = 0.0;
    shape->getValidShapeParams(repairedWidth, repairedHeight, rise);
    return rise;
}

void openingShapes(Catalogue& catalogue)
{
    constexpr double kSill = 600.0;
    constexpr double kShapeHeight = 1400.0;
    int index = 0;
    // The shapes a bare opening takes; a custom one needs a profile of the user's own.
    for (int shape = KalOpenShape::kRect; shape <= KalOpenShape::kHexagon; ++shape) {
        if (index > 0 && columnOf(index) == 0)
            ++catalogue.row;
        KalRmCString name;
        KalOpenShape::shapeToStr(static_cast<KalOpenShape::ShapeType>(shape), name);
        const ZyDbObjectId wall = sampleWall(catalogue, columnOf(index), L"Opening: " + std::wstring(name.str()));
        const auto type = static_cast<KalOpenShape::ShapeType>(shape);
        const bool hasRise = KalOpenShape::shapeHasRise(type);
        const double rise = hasRise ? riseFor(type, kOpeningWidth, kShapeHeight) : 0.0;
        // Without a rise of its own the opening would keep one that its shape does not take.
        catalogue.house.check(hasRise && rise <= 0.0 ? Hosk::eInvalidInput : Hosk::eOk, "find a rise for a shape");
        addOpening(catalogue.house, wall, catalogue.openings,
                   {kOpeningAlong, kSill, kOpeningWidth, kShapeHeight, type, rise});
        ++index;
    }
    ++catalogue.row;
}

// An L, a T, an X and a curved wall meeting a straight one, each two walls of the catalogue's style.
void joints(Catalogue& catalogue)
{
    House& house = catalogue.house;
    const ZyDbObjectId style = catalogue.wallStyle;
    const ZyDbObjectId layer = catalogue.walls;
    const auto at = [&](int column, double x, double y) {
        return placeOf(catalogue.row, column) + ZyGeVector3d(x, y, 0);
    };
    const double half = kWallLength / 2.0;

    label(catalogue, at(0, 0, 0), L"Joint: L");
    addStraightWall(house, style, layer, at(0, 0, 0), at(0, kWallLength, 0));
    addStraightWall(house, style, layer, at(0, kWallLength, 0), at(0, kWallLength, kWallLength / 2));

    label(catalogue, at(1, 0, 0), L"Joint: T");
    addStraightWall(house, style, layer, at(1, 0, 0), at(1, kWallLength, 0));
    addStraightWall(house, style, layer, at(1, half, 0), at(1, half, kWallLength / 2));

    label(catalogue, at(2, 0, 0), L"Joint: X");
    addStraightWall(house, style, layer, at(2, 0, half / 2), at(2, kWallLength, half / 2));
    addStraightWall(house, style, layer, at(2, half, 0), at(2, half, half));

    label(catalogue, at(3, 0, 0), L"Joint: curved L");
    addStraightWall(house, style, layer, at(3, 0, 0), at(3, half, 0));
    addWall(house, style, layer, [&](KalDbWall& wall) {
        const ZyGeCircArc3d arc(at(3, half, 0), at(3, half + half * 0.7, half * 0.3), at(3, kWallLength, half));
        return wall.set(arc, ZyGeVector3d::kZAxis);
    });
    ++catalogue.row;
}

} // namespace

void makeCatalogue(House& house)
{
    Catalogue catalogue{house};
    catalogue.wallStyle = makeWallStyles(house).exterior;
    catalogue.walls = house.layer(L"Walls", kWallColour);
    catalogue.openings = house.layer(L"Openings", kOpeningColour);
    catalogue.labels = house.layer(L"Labels", kLabelColour);
    doorTypes(catalogue);
    windowTypes(catalogue);
    openingShapes(catalogue);
    joints(catalogue);
    // The tiers were counted beforehand: every row must have found its own.
    house.check(catalogue.row == kRowCount ? Hosk::eOk : Hosk::eInvalidInput, "lay the catalogue out in its tiers");
}
