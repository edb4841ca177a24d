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

HouseStyles makeWallStyles(House& house);
void makeWalls(House& house, const HouseStyles& styles);
