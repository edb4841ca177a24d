// A wall that hands its identity over to another wall: the replacement takes the wall's place in the cleanup,
// and its plan, its bodies and its openings stay what they were through undo, redo and a reopen.
#include "../App/QuintorModule.h"
#include "../KalOpening/KalOpeningFixture.h"
#include "KalWallPlanMeasures.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Moldex/Body.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbOpen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace KalOpeningTest;

namespace {

constexpr double kTolerance = 1e-6;

// What the first wall of the L shows: its plan's area and how far it reaches along x, the volume of its
// bodies with the openings cut, and its openings.
struct WallMeasure {
    double area = 0.0;
    double right = 0.0;
    double volume = 0.0;
    std::vector<ZyDbObjectId> openings;
};

WallMeasure measure(KalScene& scene, ZyDbObjectId id)
{
    WallMeasure result;
    const std::unique_ptr<KalWallPlanSection> plan = KalWallPlanMeasures::plan(scene, id);
    result.area = KalWallPlanMeasures::area(*plan);
    for (int index = 0; index < plan->componentProfileCount(); ++index) {
        int component = -1;
        result.right = std::max(result.right, plan->getProfileAt(index, component)->right());
    }
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        KalWallBodySwitches switches;
        switches.cutOpenings = true;
        switches.applyOpeningEndcaps = true;
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        EXPECT_EQ(wall.wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
        for (const auto& body : bodies) {
            result.volume += body != nullptr ? body->volume() : 0.0;
        }
        wall.getOpeningsFor(result.openings, true);
    });
    return result;
}

void expectMeasure(const WallMeasure& actual, const WallMeasure& expected, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_NEAR(actual.area, expected.area, kTolerance);
    EXPECT_NEAR(actual.right, expected.right, kTolerance);
    EXPECT_NEAR(actual.volume, expected.volume, kTolerance);
    EXPECT_EQ(actual.openings, expected.openings);
}

ZyDbObjectId standardWall(KalScene& scene, const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    const ZyDbObjectId id = wall(scene, start, end);
    scene.edit<KalDbWall>(id, [&](KalDbWall& created) {
        EXPECT_EQ(created.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
    });
    return id;
}

KalDbWall* resident(ZyDbObjectId id)
{
    return KalDbWall::cast(ZyDbOpenDetail::residentObject(id));
}

} // namespace

TEST(KalWallHandOver, TheReplacementTakesTheWallsPlaceInTheCleanup)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    // An L whose first wall holds a bare opening 36 wide and 84 high, 20 from its start.
    const ZyDbObjectId first = standardWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    const ZyDbObjectId second = standardWall(scene, ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 80, 0));
    const ZyDbObjectId opening = anchoredOpening(scene, first, 20.0, 0.0);
    // Mitred to the outer corner at (103, -3): 600 in plan, and 600 x 96 less the opening's 36 x 6 x 84.
    const WallMeasure expected{600.0, 103.0, 600.0 * kWallHeight - 36.0 * kWallWidth * 84.0, {opening}};
    expectMeasure(measure(scene, first), expected, "before");
    const double secondArea = KalWallPlanMeasures::area(*KalWallPlanMeasures::plan(scene, second));
    EXPECT_NEAR(secondArea, 480.0, kTolerance);

    KalDbWall* leaving = resident(first);
    KalDbWall* replacement = nullptr;
    scene.database()->beginUndoStep();
    {
        ZyDbObject* opened = nullptr;
        ASSERT_EQ(zydbOpenZyDbObject(opened, first, ZyDb::kForWrite), Hosk::eOk);
        auto copy = std::make_unique<KalDbWall>();
        ASSERT_EQ(copy->copyFrom(opened), Hosk::eOk);
        replacement = copy.get();
        std::unique_ptr<ZyDbObject> handed = std::move(copy);
        ASSERT_EQ(opened->handOverTo(handed), Hosk::eOk);
        // The sections went over before the replacement's commit rebuilds them.
        EXPECT_FALSE(replacement->wallImp()->sectionList().empty());
        EXPECT_TRUE(leaving->wallImp()->sectionList().empty());
        ASSERT_EQ(replacement->close(), Hosk::eOk);
    }
    scene.database()->endUndoStep();
    ASSERT_EQ(resident(first), replacement);
    EXPECT_TRUE(leaving->wallImp()->sectionList().empty());
    expectMeasure(measure(scene, first), expected, "handed over");

    // Undo puts the wall that left back in its place, with the sections; redo the replacement again.
    scene.undo();
    ASSERT_EQ(resident(first), leaving);
    EXPECT_TRUE(replacement->wallImp()->sectionList().empty());
    expectMeasure(measure(scene, first), expected, "undone");
    scene.redo();
    ASSERT_EQ(resident(first), replacement);
    EXPECT_TRUE(leaving->wallImp()->sectionList().empty());
    expectMeasure(measure(scene, first), expected, "redone");
    // A change of the other wall cleans up with the replacement.
    scene.edit<KalDbWall>(second, [](KalDbWall& wall) { ASSERT_EQ(wall.setBaseHeight(90.0), Hosk::eOk); });
    expectMeasure(measure(scene, first), expected, "neighbour changed");

    scene.saveAndReopen();
    const WallMeasure reopened = measure(scene, first);
    EXPECT_NEAR(reopened.area, expected.area, kTolerance);
    EXPECT_NEAR(reopened.right, expected.right, kTolerance);
    EXPECT_NEAR(reopened.volume, expected.volume, kTolerance);
    ASSERT_EQ(reopened.openings.size(), 1U);
    EXPECT_EQ(reopened.openings[0].handle(), opening.handle());
}
