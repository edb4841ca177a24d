// Sweeps of wall components: the swept solid along straight and curved walls with square and mitred ends, the
// places where the cut plane meets it, the plan outline the walls draw from them, and the component body that
// the sweep takes the place of.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Moldex/Body.h"
#include "Objects/KalScaleInfo.h"
#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double kTolerance = 1e-6;

// A profile 2 wide and 4 high with its insertion point at its lower left corner.
ZyDbObjectId addProfile(KalScene& scene)
{
    return scene.addWith<KalDbProfileDef>([](KalDbProfileDef& definition) {
        KalGeProfile outline;
        outline.createRectangle(2.0, 4.0, 0.0, ZyGePoint2d(1.0, 2.0));
        definition.setProfile(outline);
        definition.setInsertionPoint(ZyGePoint2d(0.0, 0.0));
    });
}

// The sweep of that profile on the standard style's only component, 6 wide about the baseline: the insertion
// point runs along the left face at 3, and the profile reaches across to 1.
std::unique_ptr<KalWallCustomGeometrySweep> sweepOn(const KalDbWallStyle& style, ZyDbObjectId profile, double start,
                                                    double end)
{
    auto sweep = std::make_unique<KalWallCustomGeometrySweep>();
    sweep->setComponentId(style.getComponentAt(0)->id());
    EXPECT_EQ(sweep->setProfileId(profile), Hosk::eOk);
    sweep->setStartAngle(start);
    sweep->setEndAngle(end);
    return sweep;
}

struct SweptWall {
    KalScene scene;
    ZyDbObjectId style;
    ZyDbObjectId profile;
    ZyDbObjectId wall;
};

void straightWall(SweptWall& swept)
{
    swept.style = KalDictWallStyle::getStandardWallStyle(swept.scene.database());
    swept.profile = addProfile(swept.scene);
    swept.wall = swept.scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(swept.style), Hosk::eOk);
    });
}

TEST(KalWallCustomGeometrySweep, FoldsItsAnglesIntoAHalfTurn)
{
    KalWallCustomGeometrySweep sweep;
    const double kHalfPi = std::numbers::pi / 2.0;
    for (const auto& [given, stored] :
         {std::pair{2.0, 2.0 - std::numbers::pi}, std::pair{-kHalfPi, -kHalfPi}, std::pair{kHalfPi, kHalfPi},
          std::pair{4.0, 4.0 - std::numbers::pi}, std::pair{-5.0, -5.0 + 2.0 * std::numbers::pi}}) {
        sweep.setStartAngle(given);
        sweep.setEndAngle(given);
        EXPECT_DOUBLE_EQ(sweep.startAngle(), stored) << given;
        EXPECT_DOUBLE_EQ(sweep.endAngle(), stored) << given;
    }
    EXPECT_EQ(sweep.setProfileId(ZyDbObjectId()), Hosk::eNullObjectId);
    sweep.setXOffset(1.5);
    sweep.setYOffset(2.0);
    ZyGeMatrix3d scaling;
    scaling.setCoordSystem(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis * 2.0, ZyGeVector3d::kYAxis * 3.0,
                           ZyGeVector3d::kZAxis);
    EXPECT_EQ(sweep.scaleBy(KalScaleInfo(scaling)), Hosk::eOk);
    EXPECT_DOUBLE_EQ(sweep.xOffset(), 3.0);
    EXPECT_DOUBLE_EQ(sweep.yOffset(), 6.0);
}

TEST(KalWallCustomGeometrySweep, RunsAlongAStraightWallWithSquareOrMitredEnds)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    SweptWall swept;
    straightWall(swept);
    struct Case {
        double start;
        double end;
        // From the profile's 2 x 4 along 100; a mitre of 45 degrees about the baseline adds y along the
        // stretch y = 1 to 3 at that end: 4 x the integral of y, 16.
        double volume;
        double lowestX;
        double highestX;
    };
    const double kQuarterPi = std::numbers::pi / 4.0;
    const Case cases[] = {
        {0.0, 0.0, 800.0, 0.0, 100.0},
        {kQuarterPi, 0.0, 816.0, -3.0, 100.0},
        {kQuarterPi, kQuarterPi, 832.0, -3.0, 103.0},
        {-kQuarterPi, 0.0, 784.0, 1.0, 100.0},
    };
    const auto wall = swept.scene.read<KalDbWall>(swept.wall);
    const auto style = swept.scene.read<KalDbWallStyle>(swept.style);
    for (const Case& test : cases) {
        const auto sweep = sweepOn(*style.object(), swept.profile, test.start, test.end);
        Moldex::Body body;
        ASSERT_EQ(sweep->getBody(body, wall.object(), style.object()), Hosk::eOk);
        EXPECT_NEAR(body.volume(), test.volume, kTolerance) << test.start << " " << test.end;
        const Moldex::Interval3d box = body.interval();
        EXPECT_NEAR(box.lower.x, test.lowestX, kTolerance);
        EXPECT_NEAR(box.upper.x, test.highestX, kTolerance);
        EXPECT_NEAR(box.lower.y, 1.0, kTolerance);
        EXPECT_NEAR(box.upper.y, 3.0, kTolerance);
        EXPECT_NEAR(box.lower.z, 0.0, kTolerance);
        EXPECT_NEAR(box.upper.z, 4.0, kTolerance);
    }
    // Moved across the wall and up by its offsets.
    auto moved = sweepOn(*style.object(), swept.profile, 0.0, 0.0);
    moved->setXOffset(-1.0);
    moved->setYOffset(10.0);
    Moldex::Body body;
    ASSERT_EQ(moved->getBody(body, wall.object(), style.object()), Hosk::eOk);
    EXPECT_NEAR(body.interval().upper.y, 2.0, kTolerance);
    EXPECT_NEAR(body.interval().lower.z, 10.0, kTolerance);
    // A component the style does not have, or a profile that is gone, gives nothing.
    auto stray = sweepOn(*style.object(), swept.profile, 0.0, 0.0);
    stray->setComponentId(static_cast<std::uint16_t>(style->getComponentAt(0)->id() + 1));
    EXPECT_EQ(stray->getBody(body, wall.object(), style.object()), Hosk::eInvalidInput);
}

TEST(KalWallCustomGeometrySweep, FollowsACurvedWall)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    SweptWall swept;
    swept.style = KalDictWallStyle::getStandardWallStyle(swept.scene.database());
    swept.profile = addProfile(swept.scene);
    // A quarter turn of radius 100 to the left: the left face lies at radius 97, and the profile reaches out
    // to 99. Turned about the centre, its 8 units of area sweep 8 x 98 x pi / 2 = 1231.5, less the facets.
    const ZyGeCircArc3d quarter(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                                std::numbers::pi / 2.0);
    swept.wall = swept.scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(quarter, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(swept.style), Hosk::eOk);
    });
    const auto wall = swept.scene.read<KalDbWall>(swept.wall);
    const auto style = swept.scene.read<KalDbWallStyle>(swept.style);
    const auto sweep = sweepOn(*style.object(), swept.profile, 0.0, 0.0);
    Moldex::Body body;
    ASSERT_EQ(sweep->getBody(body, wall.object(), style.object()), Hosk::eOk);
    const double trueVolume = 8.0 * 98.0 * std::numbers::pi / 2.0;
    EXPECT_LT(body.volume(), trueVolume);
    EXPECT_GT(body.volume(), trueVolume * 0.99);
    // In wall coordinates the centre lies at (0, 100): the sweep keeps between the radii 97 and 99, to within
    // the corners of its facets.
    constexpr double kFacetCorner = 0.01;
    const Moldex::Interval3d box = body.interval();
    EXPECT_NEAR(box.lower.y, 1.0, kFacetCorner);
    EXPECT_NEAR(box.upper.x, 99.0, kFacetCorner);
    EXPECT_NEAR(box.upper.z, 4.0, kTolerance);
}

TEST(KalWallCustomGeometrySweep, IsCutByThePlanWhereItsProfileReaches)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    SweptWall swept;
    straightWall(swept);
    const auto wall = swept.scene.read<KalDbWall>(swept.wall);
    const auto style = swept.scene.read<KalDbWallStyle>(swept.style);
    const auto square = sweepOn(*style.object(), swept.profile, 0.0, 0.0);
    struct Case {
        double height;
        std::vector<double> pairs;
    };
    // The profile stands from 0 to 4; cut across, it spans the offsets 3 down to 1, the larger first.
    const Case cases[] = {{2.0, {3.0, 1.0}}, {4.0, {3.0, 1.0}}, {4.5, {}}, {-0.5, {}}};
    for (const Case& test : cases) {
        ZyGeDoubleArray pairs;
        ASSERT_EQ(square->getProfileParamsAtCutPlane(test.height, wall.object(), style.object(), pairs), Hosk::eOk);
        ASSERT_EQ(pairs.length(), static_cast<int>(test.pairs.size())) << test.height;
        for (int index = 0; index < pairs.length(); ++index) {
            EXPECT_NEAR(pairs[index], test.pairs[static_cast<std::size_t>(index)], kTolerance);
        }
    }
    // The plan outline of the square sweep is the strip between 1 and 3 along the wall, every edge shown;
    // mitred at 45 degrees it reaches out to -3 and 103 at the offset 3 and hides its ends.
    struct Outline {
        double start;
        double end;
        double area;
        bool endsVisible;
    };
    const double kQuarterPi = std::numbers::pi / 4.0;
    for (const Outline& test : {Outline{0.0, 0.0, 200.0, true}, Outline{kQuarterPi, kQuarterPi, 208.0, false}}) {
        const auto sweep = sweepOn(*style.object(), swept.profile, test.start, test.end);
        std::unique_ptr<KalGeProfile> outline;
        ASSERT_EQ(wall->wallImp()->getSweptComponentPlanView(0, 2.0, *style.object(), *sweep, outline), Hosk::eOk);
        ASSERT_NE(outline, nullptr);
        ASSERT_EQ(outline->count(), 1);
        EXPECT_NEAR(std::fabs(outline->area()), test.area, kTolerance);
        const KalGeRing* ring = outline->ringAt(0);
        ASSERT_EQ(ring->count(), 4);
        const std::int32_t markers[] = {1000, 1200, 1100, 1300};
        for (int index = 0; index < ring->count(); ++index) {
            const auto* segment = static_cast<const KalGeCompSegment*>(ring->segmentAt(index));
            EXPECT_EQ(segment->gsMarker(), markers[index]);
            EXPECT_EQ(segment->isVisible(), index % 2 == 1 || test.endsVisible);
        }
    }
    std::unique_ptr<KalGeProfile> above;
    ASSERT_EQ(wall->wallImp()->getSweptComponentPlanView(0, 5.0, *style.object(), *square, above), Hosk::eOk);
    EXPECT_EQ(above, nullptr);
}

TEST(KalWallCustomGeometrySweep, TakesThePlaceOfItsComponentInBodyAndPlan)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    SweptWall swept;
    straightWall(swept);
    swept.scene.edit<KalDbWall>(swept.wall, [&](KalDbWall& wall) {
        const ZyDbObjectPointer<KalDbWallStyle> style(swept.style, ZyDb::kForRead);
        std::unique_ptr<KalWallCustomGeometry> record = sweepOn(*style.object(), swept.profile, 0.0, 0.0);
        record->setOperationType(KalWallCustomGeometry::kReplace);
        ASSERT_EQ(wall.wallImp()->addCustomGeometryComponent(record), Hosk::eOk);
    });
    swept.scene.edit<KalDbWall>(swept.wall, [&](KalDbWall& wall) {
        KalWallBodySwitches switches;
        switches.applyBodyModifiers = true;
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        ASSERT_EQ(wall.wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
        ASSERT_EQ(bodies.size(), 1U);
        ASSERT_NE(bodies[0], nullptr);
        EXPECT_NEAR(bodies[0]->volume(), 800.0, kTolerance);
        // Without the custom geometry the replaced component has no body at all.
        switches.applyBodyModifiers = false;
        bodies.clear();
        ASSERT_EQ(wall.wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
        ASSERT_EQ(bodies.size(), 1U);
        EXPECT_EQ(bodies[0], nullptr);
        // In plan the component is the sweep's strip where the plane cuts it, and nothing above it.
        for (const auto& [elevation, area] : {std::pair{2.0, 200.0}, std::pair{42.0, 0.0}}) {
            KalWallPlanSection plan;
            ASSERT_EQ(
                wall.wallImp()->getWallPlanView(plan, elevation, elevation, KalWallPlanSwitches(), nullptr, nullptr),
                Hosk::eOk);
            const KalGeProfile* outline = plan.getProfile(0);
            EXPECT_NEAR(outline != nullptr ? std::fabs(outline->area()) : 0.0, area, kTolerance) << elevation;
        }
    });
}

TEST(KalWallCustomGeometrySweep, ExchangesItsEndsWhenTheWallIsReversed)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    SweptWall swept;
    straightWall(swept);
    swept.scene.edit<KalDbWall>(swept.wall, [&](KalDbWall& wall) {
        const ZyDbObjectPointer<KalDbWallStyle> style(swept.style, ZyDb::kForRead);
        std::unique_ptr<KalWallCustomGeometry> record = sweepOn(*style.object(), swept.profile, 0.3, -0.2);
        ASSERT_EQ(wall.wallImp()->addCustomGeometryComponent(record), Hosk::eOk);
    });
    swept.scene.edit<KalDbWall>(swept.wall, [](KalDbWall& wall) { wall.reverseParams(); });
    const auto wall = swept.scene.read<KalDbWall>(swept.wall);
    const auto* sweep = KalWallCustomGeometrySweep::cast(wall->wallImp()->getCustomGeometryComponent(0));
    ASSERT_NE(sweep, nullptr);
    EXPECT_DOUBLE_EQ(sweep->startAngle(), -0.2);
    EXPECT_DOUBLE_EQ(sweep->endAngle(), 0.3);
}

} // namespace
