// What the plan display properties say about a wall's components at the cut plane, the outermost components
// and their outlines, and the elevations at which a wall's plan is cut.
#include "../App/QuintorModule.h"
#include "../KalOpening/KalOpeningFixture.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallUtils/KalWallUtils.h"

#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDispComp.h"
#include "Display/KalDispRepMgr.h"
#include "Profiles/KalGeRing.h"

#include "ZyDb3dSolid.h"
#include "ZyGeCurve3d.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Bound for comparing computed heights and coordinates; the elevation lists are compared exactly
// instead.
constexpr double kTolerance = 1e-9;

// The check is an EXPECT because gtest's fatal ASSERT macros cannot be used in a constructor.
struct ModuleLoaded {
    ModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

// One component of a test style: its right edge and width across the wall, and an absolute top when given.
struct Layer {
    double edge;
    double width;
    std::optional<double> top;
};

// Bases are constructed in the order they are listed, so the module is loaded before the scene is
// built; swapping them would build the scene first. Each test makes its own scene, and property
// edits from one test do not reach the next through it.
struct CutPlaneScene : ModuleLoaded, KalScene {
    // Builds a style whose component indexes follow the order of the layers, which componentOf()
    // relies on. A failed ASSERT leaves the lambda, not this function, so an id is returned even
    // then.
    ZyDbObjectId style(const std::vector<Layer>& layers)
    {
        return addWith<KalDbWallStyle>([&](KalDbWallStyle& wallStyle) {
            // A new style may already hold components, which would shift the indexes. Removing
            // index 0 until none is left clears them, and the ASSERT ends the loop if a removal
            // fails.
            while (wallStyle.numComponents() > 0) {
                ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
            }
            for (const Layer& layer : layers) {
                auto component = std::make_unique<KalWallStyleComp>();
                component->position()->setEdgeOffset(layer.edge);
                component->position()->setWidth(layer.width);
                // Without a top the component keeps the one it was constructed with; in the
                // elevation tests below such a component reaches 120.
                if (layer.top) {
                    ASSERT_EQ(component->position()->topElevation().setElevationType(KalWallElev::kAbsolute),
                              Hosk::eOk);
                    component->position()->topElevation().setElevationOffset(*layer.top);
                }
                ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
            }
        });
    }
    // The wall runs 100 units along X from the origin with its base at z, so its left side faces
    // +Y and edge offsets across it can be read as Y values.
    ZyDbObjectId wall(ZyDbObjectId styleId, double z = 0.0)
    {
        return addWith<KalDbWall>([&](KalDbWall& made) {
            EXPECT_EQ(made.set({0, 0, z}, {100, 0, z}, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(made.wallImp()->setStyleId(styleId), Hosk::eOk);
        });
    }
    // The tests count on this style having a component from -3 to 3 across the wall and 120 high.
    ZyDbObjectId standardWall(double z = 0.0) { return wall(KalDictWallStyle::getStandardWallStyle(database()), z); }
    // Resolves the id by way of the wall plan representation, whose default properties apply to
    // the walls made here. Editing them therefore affects every wall in the scene that uses the
    // defaults.
    ZyDbObjectId planProps() const
    {
        const ZyDbObjectId representation =
            KalDispRepMgr::instance().getViewId(database(), KalDbDispRepWallPlan::desc());
        return read<KalDbDispRepWallPlan>(representation)->defaultDisplayProps();
    }
    // Changes stay in the database, so a later call in the same test starts from what the earlier
    // ones set.
    template <class Edit>
    void editPlanProps(Edit&& change)
    {
        edit<KalDbDispPropsWallPlan>(planProps(), change);
    }
    // The index is the layer's place in the list given to style(), not an id; the functions that
    // take a component id need id() from the result.
    const KalWallStyleComp* componentOf(const KalDbWall& wall, int index) const
    {
        return read<KalDbWallStyle>(wall.wallImp()->styleId())->getComponentAt(index);
    }
};

// Keeps order and repeats, so comparing with a literal list also checks that the elevations come
// out ascending and without duplicates.
std::vector<double> values(const ZyGeDoubleArray& array)
{
    std::vector<double> result;
    for (int index = 0; index < array.length(); ++index) {
        result.push_back(array[index]);
    }
    return result;
}

} // namespace

TEST(KalWallCutPlane, AWallTakesTheDefaultPlanPropertiesUnlessItsStyleIsGone)
{
    CutPlaneScene scene;
    const ZyDbObjectId id = scene.standardWall();
    EXPECT_EQ(KalWallUtils::getWallPlanViewDisplayPropsId(scene.read<KalDbWall>(id).object()), scene.planProps());
    EXPECT_NEAR(KalWallUtils::getCutPlaneHeightForWall(scene.read<KalDbWall>(id).object()), 42.0, kTolerance);

    // A style that cannot be opened gives no properties.
    const ZyDbObjectId erasedStyle = scene.style({{-3, 6, std::nullopt}});
    // The wall must take the style while it still exists; erasing it afterwards leaves the wall
    // holding the id of an erased object.
    const ZyDbObjectId orphan = scene.wall(erasedStyle);
    scene.edit<KalDbWallStyle>(erasedStyle, [](KalDbWallStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });
    EXPECT_TRUE(KalWallUtils::getWallPlanViewDisplayPropsId(scene.read<KalDbWall>(orphan).object()).isNull());
    // Without properties the height falls back to exactly 0, so a zero result alone does not tell
    // a cut at 0 from missing properties.
    EXPECT_EQ(KalWallUtils::getCutPlaneHeightForWall(scene.read<KalDbWall>(orphan).object()), 0.0);
    EXPECT_FALSE(KalWallUtils::isAboveCutPlaneVisible(nullptr));
}

TEST(KalWallCutPlane, TheConfigurationsPlaneIsAWorldHeight)
{
    CutPlaneScene scene;
    const ZyDbObjectId id = scene.standardWall(100.0);
    const ZyDbObjectId configuration = KalDispRepMgr::instance().viewConfigIdForCurrentVport(scene.database());
    // The height is stored in the configuration but the switch to use it is in the wall plan
    // properties, so both objects are edited.
    scene.edit<KalDbDispRepConfig>(configuration,
                                   [](KalDbDispRepConfig& config) { config.setCutPlaneOffsetFromWcsZero(142.0); });
    scene.editPlanProps(
        [](KalDbDispPropsWallPlan& properties) { ASSERT_EQ(properties.setUseConfigCutPlane(true), Hosk::eOk); });
    // With the base at 100, a height counted from the base would be 42; 142 shows that the
    // configured value is returned unshifted.
    EXPECT_NEAR(KalWallUtils::getCutPlaneHeightForWall(scene.read<KalDbWall>(id).object()), 142.0, kTolerance);
}

TEST(KalWallCutPlane, AComponentShowsAboveWhereItRisesOverTheCutAndBelowWhereItStartsUnderIt)
{
    // A wall at z = 100 whose one component runs from 100 to 220; the properties' cut counts from the base.
    CutPlaneScene scene;
    const ZyDbObjectId id = scene.standardWall(100.0);
    struct Case {
        double ownCut;
        bool above;
        bool below;
    };
    // The cuts lie at world heights 142, 230 and 90. At 142 the component extends both ways; 230
    // is over its top at 220, leaving only the part below; 90 is under its base at 100, leaving
    // only the part above.
    for (const Case& check : {Case{42.0, true, true}, Case{130.0, false, true}, Case{-10.0, true, false}}) {
        scene.editPlanProps([&](KalDbDispPropsWallPlan& properties) {
            ASSERT_EQ(properties.setCutPlaneElevation(check.ownCut), Hosk::eOk);
            // Both displays are switched on so that the answers depend on the heights alone.
            ASSERT_EQ(properties.aboveCutPlaneProps()->setIsVisible(true), Hosk::eOk);
            ASSERT_EQ(properties.belowCutPlaneProps()->setIsVisible(true), Hosk::eOk);
        });
        const auto wall = scene.read<KalDbWall>(id);
        const KalWallStyleComp* component = scene.componentOf(*wall.object(), 0);
        EXPECT_EQ(KalWallUtils::isCompVisibleInAboveCutPlaneDisplay(wall.object(), component), check.above)
            << check.ownCut;
        EXPECT_EQ(KalWallUtils::isCompVisibleInBelowCutPlaneDisplay(wall.object(), component), check.below)
            << check.ownCut;
        EXPECT_EQ(KalWallUtils::isCompVisibleInAboveBelowCutPlaneDisplay(wall.object(), component),
                  check.above || check.below);
    }
    // A hidden display shows nothing.
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        // At 42 the component again lies on both sides of the cut, so a false answer can come only
        // from the hidden display. The below display is still on from the loop.
        ASSERT_EQ(properties.setCutPlaneElevation(42.0), Hosk::eOk);
        ASSERT_EQ(properties.aboveCutPlaneProps()->setIsVisible(false), Hosk::eOk);
    });
    const auto wall = scene.read<KalDbWall>(id);
    EXPECT_FALSE(
        KalWallUtils::isCompVisibleInAboveCutPlaneDisplay(wall.object(), scene.componentOf(*wall.object(), 0)));
    EXPECT_FALSE(KalWallUtils::isAboveCutPlaneVisible(wall.object()));
    EXPECT_TRUE(KalWallUtils::isBelowCutPlaneVisible(wall.object()));
}

TEST(KalWallCutPlane, TheOutermostComponentAtTheCutIsAmongThoseItCuts)
{
    // From right to left: a finish (-4 to -3), a core (-3 to 3) and a finish (3 to 4) that stops at 30.
    CutPlaneScene scene;
    // A layer's left edge is its edge plus its width, here -3, 3 and 4, while the right edges are
    // -4, -3 and 3.
    const ZyDbObjectId styleId = scene.style({{-4, 1, std::nullopt}, {-3, 6, std::nullopt}, {3, 1, 30.0}});
    const ZyDbObjectId id = scene.wall(styleId, 50.0);
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        // Needed for the checks further down that count components shown below the cut.
        ASSERT_EQ(properties.belowCutPlaneProps()->setIsVisible(true), Hosk::eOk);
    });
    const auto wall = scene.read<KalDbWall>(id);
    const int core = scene.componentOf(*wall.object(), 1)->id();
    const int leftFinish = scene.componentOf(*wall.object(), 2)->id();
    const int rightFinish = scene.componentOf(*wall.object(), 0)->id();
    // At 42 above the base the left finish is not cut, so the core is outermost on the left.
    EXPECT_TRUE(KalWallUtils::isCompOutMostOnDisplayCutPlane(wall.object(), core, true, false));
    // The third argument picks the side, true for left; the fourth says whether components shown
    // below the cut count too.
    EXPECT_FALSE(KalWallUtils::isCompOutMostOnDisplayCutPlane(wall.object(), leftFinish, true, false));
    EXPECT_TRUE(KalWallUtils::isCompOutMostOnDisplayCutPlane(wall.object(), rightFinish, false, false));
    // Shown below the cut, the left finish counts again.
    EXPECT_TRUE(KalWallUtils::isCompOutMostOnDisplayCutPlane(wall.object(), leftFinish, true, true));
    // With the left finish counted, its edge at 4 lies beyond the core's at 3, so the core loses
    // its place.
    EXPECT_FALSE(KalWallUtils::isCompOutMostOnDisplayCutPlane(wall.object(), core, true, true));

    // This query takes no cut height: it names the left finish although that stops at 30, under
    // the cut at 42.
    EXPECT_EQ(KalWallUtils::getWallOutMostCompId(wall.object(), true), leftFinish);
    EXPECT_EQ(KalWallUtils::getWallOutMostCompId(wall.object(), false), rightFinish);
}

TEST(KalWallCutPlane, TheFirstOfEquallyOutermostComponentsWins)
{
    CutPlaneScene scene;
    // Both components end at 3 on the left, as -3 + 6 and 0 + 3, so the tie goes to index 0.
    const ZyDbObjectId id = scene.wall(scene.style({{-3, 6, std::nullopt}, {0, 3, std::nullopt}}));
    const auto wall = scene.read<KalDbWall>(id);
    EXPECT_EQ(KalWallUtils::getWallOutMostCompId(wall.object(), true), scene.componentOf(*wall.object(), 0)->id());
    // No wall gives -1 instead of a component id.
    EXPECT_EQ(KalWallUtils::getWallOutMostCompId(nullptr, true), -1);
}

TEST(KalWallCutPlane, TheOutermostFacesAndARawComponentOutlineLieInTheWallsCoordinates)
{
    CutPlaneScene scene;
    const ZyDbObjectId id = scene.standardWall();
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        // The left face lies at +3 and the right one at -3, half the width of 6 to either side of
        // the base line.
        for (const auto& [leftSide, y] : {std::pair{true, 3.0}, std::pair{false, -3.0}}) {
            const std::unique_ptr<ZyGeCurve3d> face = KalWallUtils::getWallOutMostEdgeCurveInEcs(&wall, leftSide);
            ASSERT_NE(face, nullptr);
            ZyGePoint3d start;
            ZyGePoint3d end;
            // An unbounded curve has no end points, so this must hold before the coordinates are
            // read.
            ASSERT_TRUE(face->hasStartPoint(start) && face->hasEndPoint(end));
            EXPECT_NEAR(start.y, y, kTolerance);
            EXPECT_NEAR(end.y, y, kTolerance);
            // The signed difference also fixes the direction: both faces run from the wall's start
            // to its end, the right one included.
            EXPECT_NEAR(end.x - start.x, 100.0, kTolerance);
        }
        const std::unique_ptr<KalGeRing> outline =
            KalWallUtils::getWallCompRawProfileInEcs(&wall, scene.componentOf(wall, 0));
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->count(), 4);
        // The area is 100 long by 6 wide. Its sign depends on which way round the ring runs, which
        // is left open here.
        EXPECT_NEAR(std::abs(outline->area()), 600.0, 1e-6);
    });
}

TEST(KalWallCutPlane, ThePlanIsCutWhereTheLayoutChangesAndAtTheAdditionalPlanes)
{
    CutPlaneScene scene;
    // The right half runs the full height and the left half stops at 60, so the layout changes
    // there.
    const ZyDbObjectId id = scene.wall(scene.style({{-3, 3, std::nullopt}, {0, 3, 60.0}}));
    // Opens the wall and the properties afresh on each call, so it sees edits made in between.
    // Passing null properties leaves the additional planes out.
    const auto all = [&](bool withProperties) {
        ZyGeDoubleArray elevations;
        const auto wall = scene.read<KalDbWall>(id);
        const auto properties = scene.read<KalDbDispPropsWallPlan>(scene.planProps());
        KalWallUtils::getAllCutElevations(elevations, *wall.object(), wall->getEcsInverse(),
                                          withProperties ? properties.object() : nullptr, false, 42.0, true);
        return values(elevations);
    };
    // These are the base, the cut passed in, the top of the shorter component and the top of the
    // wall.
    EXPECT_EQ(all(false), (std::vector<double>{0.0, 42.0, 60.0, 120.0}));

    // Additional planes join the automatic ones, and replace them once those are off.
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        ZyArray<double> planes;
        planes.append(10.0);
        planes.append(80.0);
        ASSERT_EQ(properties.setAdditionalCutPlaneArray(planes), Hosk::eOk);
        // The list of planes and the switch that enables them are separate settings.
        ASSERT_EQ(properties.setEnableAdditionalCutPlanes(true), Hosk::eOk);
    });
    EXPECT_EQ(all(true), (std::vector<double>{0.0, 10.0, 42.0, 60.0, 80.0, 120.0}));
    scene.editPlanProps([](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.setDisableAutomaticCutplanes(true), Hosk::eOk);
    });
    // The base, the layout change at 60 and the top at 120 are automatic and drop out; the cut at
    // 42 stays because it is passed in.
    EXPECT_EQ(all(true), (std::vector<double>{10.0, 42.0, 80.0}));
}

TEST(KalWallCutPlane, AnInterferingSolidAddsItsBottomAndTopFromTheWallsBase)
{
    // A wall at z = 100 and a solid from z = 90 to 175: its bottom enters at the wall's lowest elevation.
    CutPlaneScene scene;
    // The box spans Y from -6 to 6 and X from 44 to 56, so it passes right through the wall, with
    // its top at 90 + 85 = 175.
    const ZyDbObjectId box = scene.add<ZyDb3dSolid>(Moldex::Body::box({44.0, -6.0, 90.0}, {12.0, 12.0, 85.0}));
    const ZyDbObjectId id = scene.standardWall(100.0);
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        auto record = std::make_unique<KalWallInterference>();
        // The record is pointed at the solid before it is handed to the wall.
        ASSERT_EQ(record->setEntityId(box, {}, scene.database()), Hosk::eOk);
        ASSERT_EQ(wall.addInterferingEntity(record), Hosk::eOk);
    });
    const auto wall = scene.read<KalDbWall>(id);
    for (const bool withInterference : {false, true}) {
        ZyGeDoubleArray elevations;
        KalWallUtils::getAllCutElevations(elevations, *wall.object(), wall->getEcsInverse(), nullptr, false, 42.0,
                                          withInterference);
        // Counted from the base at 100, the solid runs from -10 to 75. The bottom is raised to 0
        // and merges with the base already listed, so only 75 is new. Without the flag the
        // attached solid is ignored.
        EXPECT_EQ(values(elevations), withInterference ? (std::vector<double>{0.0, 42.0, 75.0, 120.0})
                                                       : (std::vector<double>{0.0, 42.0, 120.0}));
    }
}

TEST(KalWallCutPlane, OpeningsAddTheirBottomAndTopAboveTheCutWhenAsked)
{
    // One opening from 0 to 30, wholly below the cut at 42, and one from 30 to 80 across it.
    CutPlaneScene scene;
    const ZyDbObjectId id = scene.standardWall();
    // The fourth argument is the opening's bottom and the last its height, so the second opening
    // reaches 30 + 50 = 80.
    KalOpeningTest::anchoredOpening(scene, id, 10.0, 0.0, 20.0, 30.0);
    KalOpeningTest::anchoredOpening(scene, id, 50.0, 30.0, 20.0, 50.0);
    const auto wall = scene.read<KalDbWall>(id);
    for (const bool onlyAboveCut : {false, true}) {
        ZyGeDoubleArray elevations;
        KalWallUtils::getAllCutElevations(elevations, *wall.object(), wall->getEcsInverse(), nullptr, onlyAboveCut,
                                          42.0, false);
        // The height 30 is both the top of the first opening and the bottom of the second, yet it
        // is listed once. When only heights above the cut are asked for, 30 drops out and 80
        // stays.
        EXPECT_EQ(values(elevations), onlyAboveCut ? (std::vector<double>{0.0, 42.0, 80.0, 120.0})
                                                   : (std::vector<double>{0.0, 30.0, 42.0, 80.0, 120.0}));
    }
}
