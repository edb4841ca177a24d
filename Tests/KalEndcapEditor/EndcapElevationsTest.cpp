/*
 * Builds walls in a test scene and checks what KalDbEndcapUtils reports about cutting them in
 * plan: the elevations at which cut planes go, and whether door and window frames are cut. The
 * elevation tests share one stacked wall, whose two components have different heights so that a
 * wrong component or a wrong middle shows in the numbers. The later part attaches display property
 * overrides to a style and then to a wall, and reads the resulting switches back after each step.
 * Each test makes its own scene, so nothing carries over between them.
 */
#include "KalEndcapEditor/KalDbEndcapUtils.h"

#include "../KalOpening/KalOpeningFixture.h"
#include "../KalWallDisplay/KalWallDisplayScene.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Overrides/KalOverride.h"

#include <gtest/gtest.h>

namespace {

// A wall 300 high whose style stacks one component from 0 to 100 on one from 100 to 300.
ZyDbObjectId stackedWall(KalScene& scene)
{
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& wallStyle) {
        // The style is emptied first, because the tests count on exactly two components. A failed
        // ASSERT here leaves only the lambda, not the calling test.
        while (wallStyle.numComponents() > 0) {
            ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
        }
        // The order matters: the lower component is added first and so has index 0, the upper one
        // index 1, which the lookups by index rely on.
        for (const auto& [bottom, top] : {std::pair{0.0, 100.0}, std::pair{100.0, 300.0}}) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setWidth(200.0);
            // The pairs hold pointers to the component's own elevations, so the loop edits the
            // component in place before it is added to the style.
            for (auto [elevation, offset] : {std::pair{&component->position()->bottomElevation(), bottom},
                                             std::pair{&component->position()->topElevation(), top}}) {
                ASSERT_EQ(elevation->setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
                elevation->setElevationOffset(offset);
            }
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        }
    });
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(5000, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        // The height equals the top of the upper component, so the wall ends where its components
        // do.
        EXPECT_EQ(wall.setBaseHeight(300.0), Hosk::eOk);
    });
}

} // namespace

TEST(EndcapElevations, EveryComponentIsCutOnce)
{
    KalScene scene;
    const ZyDbObjectId id = stackedWall(scene);
    const auto wall = scene.read<KalDbWall>(id);
    ZyGeDoubleArray elevations;
    KalDbEndcapUtils::getWallCutPlaneElevations(wall.object(), elevations);
    ASSERT_EQ(elevations.length(), 2);
    // Each component is cut at its middle: (0 + 100) / 2 = 50 and (100 + 300) / 2 = 200.
    EXPECT_DOUBLE_EQ(elevations[0], 50.0);
    EXPECT_DOUBLE_EQ(elevations[1], 200.0);
    // An elevation already listed that cuts the upper component leaves only the lower one to add.
    ZyGeDoubleArray given{150.0};
    KalDbEndcapUtils::getWallCutPlaneElevations(wall.object(), given);
    ASSERT_EQ(given.length(), 2);
    // The list is added to at its end and not sorted, so 50 stands after the 150 that was given.
    EXPECT_DOUBLE_EQ(given[1], 50.0);

    double elevation = -1.0;
    KalDbEndcapUtils::getWallCutPlaneElevation(wall.object(), 1, elevation);
    EXPECT_DOUBLE_EQ(elevation, 200.0);
    // Index 2 is one past the last component. The 200 left by the call before must be overwritten
    // with 0.
    KalDbEndcapUtils::getWallCutPlaneElevation(wall.object(), 2, elevation);
    EXPECT_DOUBLE_EQ(elevation, 0.0);
}

TEST(EndcapElevations, ComponentRangesAndTheWallsHeight)
{
    KalScene scene;
    const ZyDbObjectId id = stackedWall(scene);
    const auto wall = scene.read<KalDbWall>(id);
    const auto style = scene.read<KalDbWallStyle>(wall->wallImp()->styleId());
    // The interval put in beforehand must be gone afterwards: the ranges replace the vector's
    // content, unlike the elevation lists, which keep what still applies.
    std::vector<ZyGeInterval> ranges{ZyGeInterval(7, 8)};
    KalDbEndcapUtils::getWallCompElevRanges(*wall.object(), *style.object(), ranges);
    ASSERT_EQ(ranges.size(), 2U);
    EXPECT_DOUBLE_EQ(ranges[0].upperBound(), 100.0);
    EXPECT_DOUBLE_EQ(ranges[1].lowerBound(), 100.0);
    EXPECT_DOUBLE_EQ(ranges[1].upperBound(), 300.0);

    // The bottom counts, the top does not.
    EXPECT_TRUE(KalDbEndcapUtils::isCutPlaneTouchWall(0.0, *wall.object()));
    EXPECT_TRUE(KalDbEndcapUtils::isCutPlaneTouchWall(299.0, *wall.object()));
    EXPECT_FALSE(KalDbEndcapUtils::isCutPlaneTouchWall(300.0, *wall.object()));
    EXPECT_FALSE(KalDbEndcapUtils::isCutPlaneTouchWall(-1.0, *wall.object()));
    // Neither a null id nor the id of a wall is accepted; both give false.
    EXPECT_FALSE(KalDbEndcapUtils::turnOnEndcapDisplay(ZyDbObjectId(), true));
    EXPECT_FALSE(KalDbEndcapUtils::turnOnEndcapDisplay(id, true));
}

// An opening 120 high at sill 90 in the stacked wall: its height overlaps the lower component from 90 to 100 and the
// upper one from 100 to 210. Elevations outside the opening or at its top go; each component the remaining ones do
// not cut gains the middle of its overlap.
TEST(EndcapElevations, AtAnOpeningEveryComponentItReachesIsCutWithinItsHeight)
{
    KalScene scene;
    const ZyDbObjectId wallId = stackedWall(scene);
    const ZyDbObjectId openingId = KalOpeningTest::anchoredOpening(scene, wallId, 1000.0, 90.0, 36.0, 120.0);
    // With nothing given, the overlaps 90 to 100 and 100 to 210 yield 95 and 155. From 42 and 120
    // the first goes, being below the sill, 120 cuts the upper component, and 95 is added for the
    // lower. In the last case 250 goes, while 92 and 150 cut one component each, so nothing is
    // added and the remaining ones keep their order.
    const struct {
        std::vector<double> given;
        std::vector<double> expected;
    } cases[] = {
        {{}, {95.0, 155.0}},
        {{42.0, 120.0}, {120.0, 95.0}},
        {{210.0}, {95.0, 155.0}},
        // On the components' common bound it cuts the upper one only.
        {{100.0}, {100.0, 95.0}},
        {{250.0, 92.0, 150.0}, {92.0, 150.0}},
    };
    const auto wall = scene.read<KalDbWall>(wallId);
    for (const auto& [given, expected] : cases) {
        ZyGeDoubleArray elevations;
        for (const double elevation : given) {
            elevations.append(elevation);
        }
        KalDbEndcapUtils::getWallCutPlaneElevations(wall.object(), openingId, false, elevations);
        // Must stop the test on a mismatch, since the loop below indexes the expected values by
        // the actual length.
        ASSERT_EQ(elevations.length(), static_cast<int>(expected.size())) << given.size();
        for (int index = 0; index < elevations.length(); ++index) {
            EXPECT_NEAR(elevations[index], expected[static_cast<std::size_t>(index)], 1e-9) << index;
        }
    }
    // Something that is no opening leaves the list as it was.
    ZyGeDoubleArray untouched;
    untouched.append(500.0);
    // The wall's own id is passed as the opening. 500 lies above the wall, so any filtering would
    // have removed it, and any filling in would have lengthened the list.
    KalDbEndcapUtils::getWallCutPlaneElevations(wall.object(), wallId, false, untouched);
    ASSERT_EQ(untouched.length(), 1);
    EXPECT_DOUBLE_EQ(untouched[0], 500.0);
}

namespace {

// Plan properties of the owner's own for the wall plan representation, with the frame cutting switches.
void overrideFrameCutting(KalWallDisplayScene& scene, ZyDbObjectId ownerId, bool doNotCutDoors, bool doNotCutWindows)
{
    const ZyDbObjectId plan = scene.representation(KalDbDispRepWallPlan::desc());
    std::unique_ptr<KalDbDispProps> properties;
    ASSERT_EQ(scene.read<KalDbDispRep>(plan)->createNewDispProps(properties), Hosk::eOk);
    // This pointer only borrows the object that properties owns, so the switches are set before
    // ownership moves on below.
    auto* wallPlan = KalDbDispPropsWallPlan::cast(properties.get());
    ASSERT_NE(wallPlan, nullptr);
    ASSERT_EQ(wallPlan->setDoNotCutDoorFrames(doNotCutDoors), Hosk::eOk);
    ASSERT_EQ(wallPlan->setDoNotCutWindowFrames(doNotCutWindows), Hosk::eOk);
    // The properties go into the owner's dictionary first, because that yields the id the override
    // must store. The override then ties that id to the plan representation and is appended to the
    // same owner, which has to be a KalDbServices or the reference cast throws.
    scene.edit<ZyDbObject>(ownerId, [&](ZyDbObject& owner) {
        std::unique_ptr<ZyDbObject> object = std::move(properties);
        ZyDbObjectId propertiesId;
        ASSERT_EQ(KalOverride::addToOverrideExtDictAndClose(&owner, object, propertiesId), Hosk::eOk);
        auto override = std::make_unique<KalOverrideDispProps>();
        override->setViewId(plan);
        override->setDisplayPropsId(propertiesId);
        std::unique_ptr<KalOverride> general = std::move(override);
        ASSERT_EQ(dynamic_cast<KalDbServices&>(owner).appendOverride(general), Hosk::eOk);
    });
}

// Returns doors first, then windows, in the positive sense: a "do not cut" switch set to true
// comes back as false.
std::pair<bool, bool> frameCutting(KalWallDisplayScene& scene, ZyDbObjectId wallId)
{
    // Both start as false, so a true in the result can only come from the call.
    bool cutDoors = false;
    bool cutWindows = false;
    KalDbEndcapUtils::getWallCutPlaneParameters(scene.read<KalDbWall>(wallId).object(), cutDoors, cutWindows, true);
    return {cutDoors, cutWindows};
}

} // namespace

// The wall's own plan properties come before its style's, and those before the representation's defaults.
TEST(EndcapElevations, FrameCuttingFollowsTheWallThenItsStyle)
{
    KalWallDisplayScene scene;
    const ZyDbObjectId wallId = scene.wall({0, 0, 0}, {5000, 0, 0});
    EXPECT_EQ(frameCutting(scene, wallId), std::pair(true, true));
    overrideFrameCutting(scene, scene.read<KalDbWall>(wallId)->wallImp()->styleId(), false, true);
    EXPECT_EQ(frameCutting(scene, wallId), std::pair(true, false));
    // The wall's switches are the reverse of its style's in both places, so a value still taken
    // from the style would fail the next check.
    overrideFrameCutting(scene, wallId, true, false);
    EXPECT_EQ(frameCutting(scene, wallId), std::pair(false, true));
}
