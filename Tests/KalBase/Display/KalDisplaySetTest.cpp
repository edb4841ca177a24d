// Display sets and configurations: which representations a viewport's configuration gives by view direction,
// members that are erased or added later, and their round trip through a file.
#include "KalDisplaySetScene.h"
#include "KalWorkingDrawing.h"

#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamCurves.h"

#include <gtest/gtest.h>

namespace {

struct SetScene : KalDisplaySetScene {
    // The lines and bodies that the wall gives seen from the direction.
    std::pair<std::size_t, std::size_t> drawWall(const ZyGeVector3d& direction)
    {
        ZyDbObjectPointer<ZyDbEntity> entity(current(wall), ZyDb::kForRead);
        KalStreamCurves curves(database());
        KalStreamCollectBodies bodies(database());
        curves.setViewDir(direction);
        bodies.setViewDir(direction);
        curves.stream(entity.object(), true);
        bodies.stream(entity.object(), true);
        return {curves.curves().size(), bodies.bodies().size()};
    }
};

TEST(KalDisplaySet, TheViewportsConfigurationGivesThePlanFromAboveAndTheModelOtherwise)
{
    SetScene scene;
    // The plan draws the footprint's four sides and no body; the model a body, whose twelve edges are lines.
    EXPECT_EQ(scene.drawWall({0, 0, 1}), (std::pair<std::size_t, std::size_t>{4, 0}));
    EXPECT_EQ(scene.drawWall({1, 1, 1}), (std::pair<std::size_t, std::size_t>{12, 1}));
    ZyDbObjectPointer<KalDbDispRepConfig> configuration(scene.configuration, ZyDb::kForRead);
    EXPECT_EQ(configuration->resolveViewSet({0, 0, 5}), scene.planSet);
    EXPECT_EQ(configuration->resolveViewSet({0, 0, -1}), scene.modelSet);
    EXPECT_EQ(configuration->cutPlaneOffsetFromWcsZero(), KalDbDispRepConfig::kDefaultCutPlane);
}

TEST(KalDisplaySet, AnErasedMemberIsSkippedAndAnAddedOneDraws)
{
    SetScene scene;
    EXPECT_EQ(scene.drawWall({0, 0, 1}).first, 4u);
    {
        ZyDbObjectPointer<KalDbDispRep> plan(scene.planRep, ZyDb::kForWrite);
        EXPECT_EQ(plan->erase(), Hosk::eOk);
    }
    EXPECT_EQ(scene.drawWall({0, 0, 1}).first, 0u);
    {
        ZyDbObjectPointer<KalDbDispRepSet> set(scene.planSet, ZyDb::kForWrite);
        EXPECT_EQ(set->appendView(scene.modelRep), Hosk::eOk);
        EXPECT_EQ(set->appendView(scene.modelRep), Hosk::eDuplicateKey);
        EXPECT_EQ(set->appendView(ZyDbObjectId::kNull), Hosk::eInvalidInput);
        EXPECT_EQ(set->removeViewAt(5), Hosk::eOutOfRange);
    }
    EXPECT_EQ(scene.drawWall({0, 0, 1}).second, 1u);
}

TEST(KalDisplaySet, SetsAndConfigurationsSurviveAFile)
{
    SetScene scene;
    scene.saveAndReopen();
    KalDictDispRepSet sets(scene.database());
    EXPECT_TRUE(sets.exists(KalDictDispRepSet::kPlanName));
    const ZyDbObjectId planSet = sets.getStandardViewSet(KalDictDispRepSet::kPlanName);
    ASSERT_FALSE(planSet.isNull());
    {
        ZyDbObjectPointer<KalDbDispRepSet> set(planSet, ZyDb::kForRead);
        ASSERT_EQ(set->viewCount(), 1);
        EXPECT_EQ(set->getViewAt(0), scene.current(scene.planRep));
        EXPECT_TRUE(set->isStandardSet());
    }
    const ZyDbObjectId configurationId = scene.current(scene.configuration);
    ZyDbObjectPointer<KalDbDispRepConfig> configuration(configurationId, ZyDb::kForRead);
    EXPECT_TRUE(configuration->isViewDependent());
    ASSERT_EQ(configuration->viewDepViewSetCount(), 1);
    EXPECT_EQ(configuration->resolveViewSet({0, 0, 1}), planSet);
    EXPECT_EQ(configuration->defViewDepViewSet(), scene.current(scene.modelSet));
    // The viewport is not filed: a reopened drawing shows nothing until it is given a configuration.
    scene.database()->currentViewport().setDisplayConfiguration(configurationId.asRaw());
    EXPECT_EQ(scene.drawWall({0, 0, 1}).first, 4u);
}

TEST(KalDisplaySet, AnEntityInNoDrawingDrawsThroughTheWorkingDrawing)
{
    SetScene scene;
    const KalDbTestBox loose(ZyGePoint3d(0, 0, 0), ZyGeVector3d(10, 10, 10));
    KalStreamCurves curves(nullptr);
    curves.stream(&loose, true);
    EXPECT_TRUE(curves.curves().empty());
    const KalWorkingDrawing working(scene.database());
    curves.stream(&loose, true);
    EXPECT_EQ(curves.curves().size(), 4u);
}

} // namespace
