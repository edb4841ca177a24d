// The wall in the drawing's life: what its closes drop and keep, and how the messages of its style and the
// requests to draw it again mark it.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallGraphicsCacheData.h"

#include "KalWallStyles/KalDbWallStyle.h"

#include "ZyDbRegenQueue.h"

#include <gtest/gtest.h>

TEST(KalWallLifecycle, AModifiedWallDropsItsCachesOnCloseUnlessToldToKeepThem)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWall>();
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        wall.wallImp()->graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        ASSERT_EQ(wall.setBaseHeight(100.0), Hosk::eOk);
    });
    EXPECT_EQ(scene.read<KalDbWall>(id)->wallImp()->graphicsCache(), nullptr);

    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        wall.wallImp()->graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
        wall.setOneTimeNoWsmUpdate(true);
        ASSERT_EQ(wall.setBaseHeight(90.0), Hosk::eOk);
    });
    const auto wall = scene.read<KalDbWall>(id);
    EXPECT_NE(wall->wallImp()->graphicsCache(), nullptr);
    // The marks hold for one close only.
    EXPECT_FALSE(wall->wallImp()->oneTimeNoWsmUpdate());
    EXPECT_FALSE(wall->wallImp()->keepCaches());
}

TEST(KalWallLifecycle, AChangeOfTheStyleIsValidatedAtTheNextClose)
{
    KalScene scene;
    const ZyDbObjectId style = scene.add<KalDbWallStyle>();
    const ZyDbObjectId id =
        scene.addWith<KalDbWall>([&](KalDbWall& wall) { ASSERT_EQ(wall.setStyleId(style), Hosk::eOk); });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) { wall.wallImp()->setStyleDataToValidate(false); });
    EXPECT_FALSE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate());
    scene.edit<KalDbWallStyle>(style,
                               [](KalDbWallStyle& record) { ASSERT_EQ(record.setDefaultBaseHeight(99.0), Hosk::eOk); });
    EXPECT_TRUE(scene.read<KalDbWall>(id)->wallImp()->styleDataToValidate());
}

TEST(KalWallLifecycle, ADrawOnlyRequestQueuesTheWallWithoutModifyingIt)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWall>();
    {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        wall->setOneTimeNoWsmUpdate(true);
        wall->recordForRegen();
        EXPECT_FALSE(wall->isModified());
        EXPECT_TRUE(wall->wallImp()->oneTimeNoWsmUpdate());
    }
    {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        wall->recordForRegen();
        EXPECT_FALSE(wall->wallImp()->oneTimeNoWsmUpdate());
    }
}
