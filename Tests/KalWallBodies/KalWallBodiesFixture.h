// What the tests of wall bodies share: a wall of two components of different heights.
#pragma once

#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include <gtest/gtest.h>

#include <memory>

// Two adjacent components 3 wide on the wall (0,0)-(100,0); the left one stops at the absolute height 60.
inline ZyDbObjectId twoComponentWall(KalScene& scene)
{
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& wallStyle) {
        while (wallStyle.numComponents() > 0) {
            ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
        }
        for (const double edge : {-3.0, 0.0}) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(edge);
            component->position()->setWidth(3.0);
            if (edge == 0.0) {
                ASSERT_EQ(component->position()->topElevation().setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
                component->position()->topElevation().setElevationOffset(60.0);
            }
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        }
    });
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
}
