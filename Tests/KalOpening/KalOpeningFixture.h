// What the tests of openings share: a scene with the module's classes, a straight wall 120 long, 96 high and
// 6 wide, and one-line builders of openings anchored in walls.
#pragma once

#include "KalScene.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalWall/KalDbWall.h"

#include "ZyGeContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace KalOpeningTest {

constexpr double kWallLength = 120.0;
constexpr double kWallHeight = 96.0;
constexpr double kWallWidth = 6.0;

inline ZyDbObjectId wall(KalScene& scene, const ZyGePoint3d& start, const ZyGePoint3d& end, double width = kWallWidth)
{
    return scene.addWith<KalDbWall>([&](KalDbWall& created) {
        EXPECT_EQ(created.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(created.setBaseHeight(kWallHeight), Hosk::eOk);
        EXPECT_EQ(created.setInstanceWidth(width), Hosk::eOk);
    });
}

inline ZyDbObjectId standardWall(KalScene& scene)
{
    return wall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(kWallLength, 0, 0));
}

// A bare opening of the size in the wall, its box starting `along` from the wall's start at the sill height.
inline ZyDbObjectId anchoredOpening(KalScene& scene, ZyDbObjectId wallId, double along, double sill,
                                    double width = 36.0, double height = 84.0)
{
    return scene.addWith<KalDbOpening>([&](KalDbOpening& opening) {
        EXPECT_EQ(opening.setWidth(width), Hosk::eOk);
        EXPECT_EQ(opening.setHeight(height), Hosk::eOk);
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
        wallAnchor->setCurveId(wallId);
        wallAnchor->anchorX().setDistance(along);
        wallAnchor->anchorZ().setDistance(sill);
        EXPECT_EQ(opening.setAnchor(anchor), Hosk::eOk);
        EXPECT_EQ(opening.updateFromAnchor(), Hosk::eOk);
    });
}

inline ZyDbObjectId anchorOf(KalScene& scene, ZyDbObjectId openingId)
{
    return scene.read<KalDbOpening>(openingId)->anchorId();
}

} // namespace KalOpeningTest
