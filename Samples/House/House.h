// One storey of a house in millimetres: what the sample builds, piece by piece.
#pragma once

#include "ZyDbDatabase.h"
#include "ZyDbObjectId.h"

#include <string>

// The height of the storey's walls.
inline constexpr double kStoreyHeight = 2700.0;

struct House {
    ZyDbDatabase database;
    bool failed = false;

    // Remembers the first failure; the sample goes on so that everything that fails is told.
    void check(Hosk::ErrorStatus status, const char* what);

    ZyDbObjectId layer(const wchar_t* name, std::int16_t colorIndex);
};

// The wall styles of the house, made in its drawing.
struct HouseStyles {
    ZyDbObjectId exterior;  // cavity wall: plaster, block, insulation, brick
    ZyDbObjectId partition; // stud partition boarded on both sides
};

// The walls of the house, each running anticlockwise round the rooms it bounds.
struct HouseWalls {
    ZyDbObjectId south, east, north, bay; // the shell; the east wall carries the gable
    ZyDbObjectId hall;                    // the partition between the hall and the east rooms
    ZyDbObjectId rooms;                   // the partition between the two east rooms
};

// The whole storey, in a metric drawing: the styles, the walls and their openings.
void makeHouse(House& house);

HouseStyles makeWallStyles(House& house);
HouseWalls makeWalls(House& house, const HouseStyles& styles);
void makeOpenings(House& house, const HouseWalls& walls);
