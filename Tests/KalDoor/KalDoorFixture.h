// What the tests of doors share: a scene with the module's classes, the drawing's standard door style (a single
// rectangular door, frame 2 wide and 5 deep, stop 0.5 by 1.5, panel 2 thick), a straight wall 120 long, 96 high
// and 6 wide, and a builder of a door anchored in a wall.
#pragma once

#include "KalScene.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include <gtest/gtest.h>

#include <memory>

namespace KalDoorTest {

constexpr double kWallLength = 120.0;
constexpr double kWallHeight = 96.0;
constexpr double kWallWidth = 6.0;

inline ZyDbObjectId standardStyle(KalScene& scene)
{
    return KalDictDoorStyle::getStandardDoorStyle(scene.database());
}

inline ZyDbObjectId wall(KalScene& scene, double width = kWallWidth)
{
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    return scene.addWith<KalDbWall>([&](KalDbWall& created) {
        EXPECT_EQ(created.wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(created.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(kWallLength, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(created.setBaseHeight(kWallHeight), Hosk::eOk);
        EXPECT_EQ(created.setInstanceWidth(width), Hosk::eOk);
    });
}

// A 36 x 84 door of the style, its box starting `along` from the wall's start on the floor.
inline ZyDbObjectId anchoredDoor(KalScene& scene, ZyDbObjectId wallId, ZyDbObjectId styleId, double along = 24.0)
{
    return scene.addWith<KalDbDoor>([&](KalDbDoor& door) {
        EXPECT_EQ(door.setStyleId(styleId), Hosk::eOk);
        EXPECT_EQ(door.setWidth(36.0), Hosk::eOk);
        EXPECT_EQ(door.setHeight(84.0), Hosk::eOk);
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
        wallAnchor->setCurveId(wallId);
        wallAnchor->anchorX().setDistance(along);
        EXPECT_EQ(door.setAnchor(anchor), Hosk::eOk);
        EXPECT_EQ(door.updateFromAnchor(), Hosk::eOk);
    });
}

} // namespace KalDoorTest
