// One storey of a house in millimetres: what the sample builds, piece by piece.
#pragma once

#include "KalOpeningShapes/KalOpenShape.h"
#include "KalUtilities/KalArch.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbObjectId.h"
#include "ZyDbOpen.h"
#include "ZyGePoint3d.h"

#include <filesystem>
#include <functional>
#include <string>

class KalDbWall;

// The height of the storey's walls.
inline constexpr double kStoreyHeight = 2700.0;

struct House {
    // Metric from the start, so that the standard records made with the drawing carry metric values.
    ZyDbDatabase database{ZyDb::kMetric};
    bool failed = false;

    // Remembers the first failure; the sample goes on so that everything that fails is told.
    void check(Hosk::ErrorStatus status, const char* what);

    ZyDbObjectId layer(const wchar_t* name, std::int16_t colorIndex);
};

// The wall styles of the house, made in its drawing.
struct HouseStyles {
    ZyDbObjectId exterior;  // cavity wall: plaster, block, insulation, brick; plastered reveals
    ZyDbObjectId partition; // stud partition boarded on both sides
};

// The walls of the house, each running anticlockwise round the rooms it bounds.
struct HouseWalls {
    ZyDbObjectId south, east, north, bay; // the shell; the east wall carries the gable
    ZyDbObjectId hall;                    // the partition between the hall and the east rooms
    ZyDbObjectId rooms;                   // the partition between the two east rooms
};

// Appends the entity to model space and closes it, which commits it: a wall then joins the drawing's wall
// system and is cleaned up with the others, as in the application. Null when it did not get there.
template <class Entity>
ZyDbObjectId appendToModelSpace(House& house, std::unique_ptr<Entity> entity, const char* what)
{
    Entity* added = entity.get();
    ZyDbObjectId id;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(house.database.modelSpaceId(), ZyDb::kForWrite);
        house.check(space.openStatus(), "open model space");
        if (!space)
            return id;
        house.check(space->appendObject(id, entity), what);
    }
    // Appending leaves the entity open for write.
    if (!id.isNull())
        house.check(added->close(), what);
    return id;
}

// The whole storey, in a metric drawing: the styles, the walls and their openings.
void makeHouse(House& house);

HouseStyles makeWallStyles(House& house);
HouseWalls makeWalls(House& house, const HouseStyles& styles);
void makeOpenings(House& house, const HouseWalls& walls);

// The pieces the house is built of, which the catalogue uses too. Sizes are in millimetres; an opening is
// placed by its distance along its wall from the wall's start and its sill height.
struct HouseOpening {
    double along;
    double sill;
    double width;
    double height;
    KalOpenShape::ShapeType shape = KalOpenShape::kRect;
    double rise = 0.0; // of an arched head
};

struct HouseFiller {
    double along;
    double sill;
    double width;
    double height;
    bool flipped = false; // swings to the wall's other side
    // The filler's leaf: a door's narrower second leaf, or where the sashes of an uneven hung window meet,
    // above the sill; 0 keeps the filler's own.
    double leaf = 0.0;
};

// A window round the end of its wall: placed as an ordinary window, then turned round the corner with the wall
// that joins there, its legs measured along each wall.
struct HouseCornerWindow {
    double along;
    double sill;
    double height;
    double legOnWall;
    double legOnConnectedWall;
    bool atWallStart = false; // the corner at the start of the wall rather than its end
};

// A wall of the style, of the storey's height, on the layer, placed by the function given; a straight one.
ZyDbObjectId addWall(House& house, ZyDbObjectId style, ZyDbObjectId layer,
                     const std::function<Hosk::ErrorStatus(KalDbWall&)>& place);
ZyDbObjectId addStraightWall(House& house, ZyDbObjectId style, ZyDbObjectId layer, ZyGePoint3d start, ZyGePoint3d end);
// Door and window styles of the type with frames, stops, sashes and glass in millimetres; a door frame as deep
// as its wall.
ZyDbObjectId makeDoorStyle(House& house, const wchar_t* name, KalArch::DoorType type);
ZyDbObjectId makeWindowStyle(House& house, const wchar_t* name, KalArch::WindowType type);
void addOpening(House& house, ZyDbObjectId wall, ZyDbObjectId layer, const HouseOpening& wanted);
void addDoor(House& house, ZyDbObjectId wall, ZyDbObjectId layer, ZyDbObjectId style, const HouseFiller& wanted);
void addWindow(House& house, ZyDbObjectId wall, ZyDbObjectId layer, ZyDbObjectId style, const HouseFiller& wanted);
void addCornerWindow(House& house, ZyDbObjectId wall, ZyDbObjectId layer, ZyDbObjectId style,
                     const HouseCornerWindow& wanted);

// The sample programs' frame: the module loaded from beside the program, false (and said) when it cannot be;
// then hosk's audit of the saved drawing and its plan, elevation and model drawn beside it as STEM-VIEW.svg,
// 0 when all of them succeed.
bool loadModuleBesideProgram(const char* program);
int auditAndDraw(const std::filesystem::path& drawing, const std::string& stem);
