// Entities that interfere with a wall: where they meet the plan they cut every component, marked as theirs,
// and an erased entity no longer does.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Moldex/Body.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "ZyDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

constexpr double kAreaTolerance = 1e-6;

struct PlanFigures {
    int rings = 0;
    double area = 0.0;
    std::set<std::int32_t> markers;
};

PlanFigures planAt(KalDbWall& wall, double elevation)
{
    KalWallPlanSwitches switches;
    switches.applyInterference = true;
    switches.displayEndcaps = true;
    switches.cacheResult = true;
    KalWallPlanSection plan;
    EXPECT_EQ(wall.wallImp()->getWallPlanView(plan, elevation, elevation, switches, nullptr, nullptr), Hosk::eOk);
    PlanFigures figures;
    for (int index = 0; index < plan.componentProfileCount(); ++index) {
        int component = -1;
        const KalGeProfile* outline = plan.getProfileAt(index, component);
        if (outline == nullptr) {
            continue;
        }
        figures.rings += outline->count();
        figures.area += std::fabs(outline->area());
        for (const auto& ring : outline->rings()) {
            for (int segment = 0; segment < ring->count(); ++segment) {
                if (const auto* marked = KalGeCompSegment::cast(ring->segmentAt(segment))) {
                    figures.markers.insert(marked->gsMarker());
                }
            }
        }
    }
    return figures;
}

TEST(KalWallInterference, ASolidCutsThePlanWhereItReachesUntilItIsErased)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyDbObjectId box = scene.add<ZyDb3dSolid>(Moldex::Body::box({44.0, -6.0, 0.0}, {12.0, 12.0, 60.0}));
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        auto record = std::make_unique<KalWallInterference>();
        ASSERT_EQ(record->setEntityId(box, {}, scene.database()), Hosk::eOk);
        ASSERT_EQ(wall.addInterferingEntity(record), Hosk::eOk);
    });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        // The box takes 12 x 6 out of the wall's 600 at 42, in two pieces whose new ends are the first record's
        // edges given to the component (100 + 1300); at 90 it is above the box.
        const PlanFigures cut = planAt(wall, 42.0);
        EXPECT_EQ(cut.rings, 2);
        EXPECT_NEAR(cut.area, 528.0, kAreaTolerance);
        EXPECT_EQ(cut.markers.count(1400), 1U);
        const PlanFigures above = planAt(wall, 90.0);
        EXPECT_EQ(above.rings, 1);
        EXPECT_NEAR(above.area, 600.0, kAreaTolerance);
    });
    scene.edit<ZyDb3dSolid>(box, [](ZyDb3dSolid& solid) { EXPECT_EQ(solid.erase(), Hosk::eOk); });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        EXPECT_EQ(wall.wallImp()->interferingEntityCount(), 0);
        EXPECT_NEAR(planAt(wall, 42.0).area, 600.0, kAreaTolerance);
    });
}

TEST(KalWallInterference, AColumnJoinsTheShrinkWrapOfItsWallAndLeavesTheNeighbours)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    // The L of (0,0)-(100,0) and (100,0)-(100,80), mitred from (103,-3) to (97,3), and a column of 20 x 20 about
    // its corner that the first wall lists as additive interference.
    const auto addWall = [&](ZyGePoint3d from, ZyGePoint3d to) {
        return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
            EXPECT_EQ(wall.set(from, to, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        });
    };
    const ZyDbObjectId first = addWall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = addWall({100, 0, 0}, {100, 80, 0});
    const ZyDbObjectId column = scene.add<ZyDb3dSolid>(Moldex::Body::box({90.0, -10.0, 0.0}, {20.0, 20.0, 120.0}));
    scene.edit<KalDbWall>(first, [&](KalDbWall& wall) {
        auto record = std::make_unique<KalWallInterference>();
        ASSERT_EQ(record->setEntityId(column, {}, scene.database()), Hosk::eOk);
        ASSERT_EQ(wall.addInterferingEntity(record), Hosk::eOk);
    });
    struct Case {
        bool collectNeighbours;
        // The first wall's 600 and the column's 400 overlap by 42 + 18; the second wall's 480 loses the 60 of
        // the column's part in it, but only when the neighbours are asked.
        double firstArea;
        double secondArea;
    };
    for (const Case& test : {Case{true, 940.0, 420.0}, Case{false, 940.0, 480.0}}) {
        KalWallShrinkWrapSwitches switches;
        switches.applyInterference = true;
        switches.displayEndcaps = true;
        switches.joinColinearSegments = true;
        switches.collectNeighbours = test.collectNeighbours;
        for (const auto& [id, area] : {std::pair{first, test.firstArea}, std::pair{second, test.secondArea}}) {
            const auto wall = scene.read<KalDbWall>(id);
            KalGeProfile outline;
            ASSERT_EQ(wall->wallImp()->getWallShrinkWrap(outline, 42.0, switches), Hosk::eOk);
            EXPECT_NEAR(std::fabs(outline.area()), area, kAreaTolerance) << test.collectNeighbours;
        }
    }
    // Where the second wall gives way to the column its new edges are hidden: they are the column's.
    KalWallShrinkWrapSwitches switches;
    switches.applyInterference = true;
    switches.displayEndcaps = true;
    switches.collectNeighbours = true;
    const auto wall = scene.read<KalDbWall>(second);
    KalGeProfile outline;
    ASSERT_EQ(wall->wallImp()->getWallShrinkWrap(outline, 42.0, switches), Hosk::eOk);
    int hidden = 0;
    for (const auto& ring : outline.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            hidden += ring->segmentAt(index)->isVisible() ? 0 : 1;
        }
    }
    EXPECT_GE(hidden, 1);
}

} // namespace
