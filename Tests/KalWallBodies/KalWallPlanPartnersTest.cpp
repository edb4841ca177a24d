// What a wall's plan takes from beyond its own cleanup: its body modifiers where the cut meets them, the walls
// it merges and those that merge it, and the slice of its true bodies.
#include "../App/QuintorModule.h"
#include "KalWallBodiesFixture.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Bounds the error of areas and also of the left and right reach along x, since the tests compare
// both with the same value.
constexpr double kAreaTolerance = 1e-6;
// The default height of the cut. A body standing from 0 to 50 is met at 42, one from 50 to 60 is
// not.
constexpr double kCut = 42.0;

// The plan display's switches that matter here: endcaps, merges and, when asked, the true body cut.
KalWallPlanSwitches planSwitches(bool trueBodyCut = false)
{
    // The switches not named here, the result cache among them, keep their defaults. A test that
    // needs another setting changes its own copy.
    KalWallPlanSwitches switches;
    switches.displayEndcaps = true;
    switches.applyMerges = true;
    switches.joinColinearSegments = true;
    switches.trueBodyCut = trueBodyCut;
    return switches;
}

// One component's outline reduced to plain numbers, so that nothing refers to the plan section
// after it is gone.
struct ComponentPlan {
    int component = -1;
    double area = 0.0;
    double left = 0.0;
    double right = 0.0;
};

// Cuts the wall at one height, passed as both elevations, and returns an entry for each profile in
// the section's own order. The section lives only inside the edit, so the figures are copied out.
// A failed request is recorded without stopping the test, which is why callers assert the size
// before they index the result.
std::vector<ComponentPlan> planOf(KalScene& scene, ZyDbObjectId id, double elevation = kCut,
                                  const KalWallPlanSwitches& switches = planSwitches())
{
    std::vector<ComponentPlan> result;
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        KalWallPlanSection plan;
        EXPECT_EQ(wall.wallImp()->getWallPlanView(plan, elevation, elevation, switches, nullptr, nullptr), Hosk::eOk);
        for (int index = 0; index < plan.componentProfileCount(); ++index) {
            ComponentPlan entry;
            // The index only walks the profiles; which component a profile belongs to comes back
            // through the second argument.
            const KalGeProfile* outline = plan.getProfileAt(index, entry.component);
            entry.area = outline->area();
            entry.left = outline->left();
            entry.right = outline->right();
            result.push_back(entry);
        }
    });
    return result;
}

// Adds a straight wall in the standard style of the scene's own database. The areas expected below
// rest on its plan being 6 wide, 3 to each side of the line from start to end: 100 long gives 600.
ZyDbObjectId standardWall(KalScene& scene, const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
}

} // namespace

TEST(KalWallPlanPartners, BodyModifiersShapeThePlanWhereTheCutMeetsThem)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    using Op = KalWallCustomGeometry::OperationType;
    struct Case {
        const char* what;
        Op operation;
        Moldex::Point3d corner;
        Moldex::Vector3d size;
        // The first component's plan area at 42; it covers y from -3 to 0 along 100.
        double area;
    };
    // The component alone is 100 x 3 = 300. A block from y = -6 to y = -3 shares its face without
    // overlapping it, so it adds the full 10 x 3 = 30; the notch lies wholly within it and takes
    // 30 away. The third block starts at height 50, above the cut at 42, and changes nothing.
    const Case cases[] = {
        {"a block 10 x 3 outside its face", KalWallCustomGeometry::kAdditive, {20, -6, 0}, {10, 3, 50}, 330.0},
        {"a notch 10 x 3 through it", KalWallCustomGeometry::kSubtractive, {50, -3, 0}, {10, 3, 50}, 270.0},
        {"a block the cut passes under", KalWallCustomGeometry::kAdditive, {20, -6, 50}, {10, 3, 10}, 300.0},
        {"a block the openings would cut",
         KalWallCustomGeometry::kAdditiveCutByOpenings,
         {20, -6, 0},
         {10, 3, 50},
         330.0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case gets its own scene, so a modifier from one row can't add to the area of the
        // next.
        KalScene scene;
        const ZyDbObjectId id = twoComponentWall(scene);
        scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
            // The record names its component by the style's identifier, not by its index. The
            // number is copied while the style is open, and the style is closed before the wall is
            // changed.
            const std::uint16_t component = wall.openWallStyle()->getComponentAt(0)->id();
            wall.closeWallStyle();
            auto record = std::make_unique<KalWallCustomGeometryBody>();
            record->setComponentId(component);
            record->setOperationType(test.operation);
            ASSERT_EQ(record->setBody(Moldex::Body::box(test.corner, test.size), true), Hosk::eOk);
            // The wall takes a pointer to the base type by reference, so the record is first moved
            // into a variable of that type.
            std::unique_ptr<KalWallCustomGeometry> base = std::move(record);
            ASSERT_EQ(wall.addCustomGeometryComponent(base), Hosk::eOk);
        });
        const std::vector<ComponentPlan> plan = planOf(scene, id);
        ASSERT_EQ(plan.size(), 2U);
        EXPECT_EQ(plan[0].component, 0);
        EXPECT_NEAR(plan[0].area, test.area, kAreaTolerance);
        // The modifier names the first component only, so the second keeps its 100 x 3 whatever
        // the operation.
        EXPECT_NEAR(plan[1].area, 300.0, kAreaTolerance);
    }
}

TEST(KalWallPlanPartners, AMergedWallMergesWithTheWallThatMergesIt)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    // The crossing walls do not clean up with each other, since the first merges the second; of one priority,
    // the first gives way where they overlap, 6 x 6, and the second keeps its outline with the seam hidden.
    const ZyDbObjectId merged = standardWall(scene, ZyGePoint3d(40, -30, 0), ZyGePoint3d(40, 30, 0));
    // The merge record goes on this wall alone, yet both plans are checked, so the relation has to
    // work from either side.
    const ZyDbObjectId merging = standardWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    scene.edit<KalDbWall>(merging, [&](KalDbWall& wall) {
        auto record = std::make_unique<KalWallMergeInfo>(merged);
        ASSERT_EQ(wall.addMergedWall(record), Hosk::eOk);
    });
    for (const bool trueBodyCut : {false, true}) {
        SCOPED_TRACE(trueBodyCut ? "true body cut" : "plan");
        const std::vector<ComponentPlan> first = planOf(scene, merging, kCut, planSwitches(trueBodyCut));
        ASSERT_EQ(first.size(), 1U);
        // The walls cross from x = 37 to 43 and y = -3 to 3, and those 36 come out of this wall's
        // 100 x 6.
        EXPECT_NEAR(first[0].area, 600.0 - 36.0, kAreaTolerance);
        const std::vector<ComponentPlan> second = planOf(scene, merged, kCut, planSwitches(trueBodyCut));
        ASSERT_EQ(second.size(), 1U);
        // The whole 60 x 6: the overlap is counted once, in this wall, so the two areas add up to
        // the union, 924.
        EXPECT_NEAR(second[0].area, 360.0, kAreaTolerance);
    }
    // Without the merges each wall shows its whole outline.
    KalWallPlanSwitches unmerged = planSwitches();
    unmerged.applyMerges = false;
    EXPECT_NEAR(planOf(scene, merging, kCut, unmerged)[0].area, 600.0, kAreaTolerance);
}

TEST(KalWallPlanPartners, TheTrueBodyCutSlicesTheBodiesBelowTheGable)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId id = standardWall(scene, ZyGePoint3d(0, 0, 0), ZyGePoint3d(200, 0, 0));
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // The points are distance along the wall and height. The line climbs 50 over the first 100
        // and falls again, so height 125 is reached halfway up each slope, at 50 and at 150.
        setCutLine(wall, KalWallCutLine::kRoofLine,
                   {ZyGePoint2d(0, 100), ZyGePoint2d(100, 150), ZyGePoint2d(200, 100)});
    });
    // At 125 the gable stands from x = 50 to x = 150.
    for (const bool trueBodyCut : {false, true}) {
        SCOPED_TRACE(trueBodyCut ? "true body cut" : "plan");
        const std::vector<ComponentPlan> plan = planOf(scene, id, 125.0, planSwitches(trueBodyCut));
        ASSERT_EQ(plan.size(), 1U);
        // The slice is 100 long and 6 wide. The area alone would not tell where it stands, so its
        // two ends are checked as well.
        EXPECT_NEAR(plan[0].area, 600.0, kAreaTolerance);
        EXPECT_NEAR(plan[0].left, 50.0, kAreaTolerance);
        EXPECT_NEAR(plan[0].right, 150.0, kAreaTolerance);
    }
    // Every edge of the slice is the component's.
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalWallPlanSection plan;
        // A failed assertion here leaves only the lambda, but that is enough to keep the lines
        // below from using a missing profile.
        ASSERT_EQ(wall.wallImp()->getWallPlanView(plan, 125.0, 125.0, planSwitches(true), nullptr, nullptr), Hosk::eOk);
        int component = -1;
        const KalGeProfile* outline = plan.getProfileAt(0, component);
        ASSERT_NE(outline, nullptr);
        for (const KalGeRing* ring : outline->rings()) {
            for (int index = 0; index < ring->count(); ++index) {
                // The marker can be read only from a component segment, so the cast is asserted
                // before its result is used.
                const auto* segment = KalGeCompSegment::cast(ring->segmentAt(index));
                ASSERT_NE(segment, nullptr);
                EXPECT_EQ(segment->gsMarker(), 1000);
            }
        }
    });
}
