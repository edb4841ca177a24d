// What the plan display shows below and above the cut plane: the wall's outlines where its plan changes,
// without what the cut already drew, in the full-line and the outer-line mode, and replayed from the wall's
// cache at the next draw.
#include "KalWallDisplayScene.h"

#include "../KalWallBodies/KalWallBodiesFixture.h"

#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Display/KalDbDispRepConfig.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTight = 1e-9;

struct Lines {
    double length = 0.0;
    int count = 0;
};

class KalLineRecorder : public KalStreamHosk {
public:
    using KalStreamHosk::KalStreamHosk;
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override
    {
        lines.length += start.distanceTo(end);
        ++lines.count;
    }
    using KalStreamHosk::streamWcs;
    Lines lines;
};

struct LinesScene : KalWallDisplayScene {
    // Only the lines below and above the cut show: the cut components' boundaries are hidden, though they
    // still hide what lies on them.
    void showOnlyLinesAboveAndBelow(double cut, bool innerLines)
    {
        editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [&](KalDbDispPropsWallPlan& properties) {
            for (int component = 0; component < KalDbDispPropsWallPlan::kMaxBoundaryComponents; ++component)
                ASSERT_EQ(properties.componentBoundaryPropsAt(component)->setIsVisible(false), Hosk::eOk);
            ASSERT_EQ(properties.setCutPlaneElevation(cut), Hosk::eOk);
            ASSERT_EQ(properties.setDisplayInnerLinesBelow(innerLines), Hosk::eOk);
            ASSERT_EQ(properties.setDisplayInnerLinesAbove(innerLines), Hosk::eOk);
        });
    }
    Lines drawn(ZyDbObjectId id)
    {
        KalLineRecorder stream(database());
        draw(id, KalDbDispRepWallPlan::desc(), stream);
        return stream.lines;
    }
    int cachedEntries(ZyDbObjectId id)
    {
        const auto& cache = read<KalDbWall>(id)->wallImp()->graphicsCache();
        return cache != nullptr ? cache->visibleEdgeEntryCount() : 0;
    }
};

} // namespace

TEST(KalWallPlanLines, AWallBelowTheCutShowsItsOutlineOnceAndReplaysItFromTheCache)
{
    for (const bool innerLines : {true, false}) {
        LinesScene scene;
        const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
        // The cut at 150 passes over the wall, 120 high.
        scene.showOnlyLinesAboveAndBelow(150.0, innerLines);
        const Lines first = scene.drawn(id);
        EXPECT_EQ(first.count, 4) << innerLines;
        EXPECT_NEAR(first.length, 2 * 120.0 + 2 * 6.0, kTight) << innerLines;
        const int entries = scene.cachedEntries(id);
        // The plan shows the lines below the cut, not those above it: one entry.
        EXPECT_EQ(entries, 1);
        const Lines second = scene.drawn(id);
        EXPECT_EQ(second.count, 4);
        EXPECT_NEAR(second.length, first.length, kTight);
        EXPECT_EQ(scene.cachedEntries(id), entries);
        scene.editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [](KalDbDispPropsWallPlan& props) {
            ASSERT_EQ(props.belowCutPlaneProps()->setIsVisible(false), Hosk::eOk);
        });
        EXPECT_EQ(scene.drawn(id).count, 0);
    }
}

TEST(KalWallPlanLines, ALowerComponentShowsBelowTheCutWithoutTheEdgeItSharesWithTheCut)
{
    for (const bool innerLines : {true, false}) {
        LinesScene scene;
        // Components 3 wide at y -3..0 (120 high) and 0..3 (60 high), 100 long.
        const ZyDbObjectId id = twoComponentWall(scene);
        // Cut at 90, only the higher component is cut; the lower one shows below, less its edge at y = 0.
        scene.showOnlyLinesAboveAndBelow(90.0, innerLines);
        const Lines lines = scene.drawn(id);
        EXPECT_NEAR(lines.length, 100.0 + 2 * 3.0, kTight) << innerLines;
        // Cut at 42 both are cut, and what lies above the cut stands on them.
        scene.showOnlyLinesAboveAndBelow(42.0, innerLines);
        EXPECT_EQ(scene.drawn(id).count, 0) << innerLines;
    }
}

TEST(KalWallPlanLines, APlanModifierBelowTheCutShowsOnlyWhereItStandsOutOfTheWall)
{
    for (const bool innerLines : {true, false}) {
        LinesScene scene;
        const ZyDbObjectId id = scene.wall({0, 0, 0}, {100, 0, 0});
        // 20 along the right face from x = 30, 2 deep, from 10 to 60 high: below the cut at 90.
        scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
            KalDbWallStyle* style = wall.openWallStyle();
            ASSERT_NE(style, nullptr);
            auto modifier = std::make_unique<KalWallModifier>();
            modifier->setComponentId(style->getComponentAt(0)->id());
            wall.closeWallStyle();
            ASSERT_EQ(modifier->setModifierStyleId(KalDictWallModStyle::getStandardWallModStyle(scene.database())),
                      Hosk::eOk);
            ASSERT_EQ(modifier->setWidth(20.0), Hosk::eOk);
            ASSERT_EQ(modifier->setDepth(2.0), Hosk::eOk);
            ASSERT_EQ(modifier->setAppliesToFaces(KalWallModifier::kRightFace), Hosk::eOk);
            modifier->xPosition()->setDistance(30.0);
            modifier->startElevation()->setElevationOffset(10.0);
            modifier->endElevation()->setElevationOffset(60.0);
            ASSERT_EQ(wall.addWallModifier(modifier), Hosk::eOk);
        });
        scene.showOnlyLinesAboveAndBelow(90.0, innerLines);
        // Its two sides and its front; the face behind it is the cut's.
        EXPECT_NEAR(scene.drawn(id).length, 2.0 + 20.0 + 2.0, kTight) << innerLines;
    }
}

TEST(KalWallPlanLines, TheConfigurationsRangeBelowTheCutBoundsWhatShows)
{
    LinesScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    scene.showOnlyLinesAboveAndBelow(42.0, true);
    scene.editDefaults<KalDbDispPropsWallPlan>(KalDbDispRepWallPlan::desc(), [](KalDbDispPropsWallPlan& properties) {
        ASSERT_EQ(properties.setUseConfigCutPlane(true), Hosk::eOk);
    });
    const ZyDbObjectId configuration = KalDispRepMgr::instance().defaultViewConfigId(scene.database());
    ASSERT_FALSE(configuration.isNull());
    const auto lengthWithRangeDownTo = [&](double bottom) {
        scene.edit<KalDbDispRepConfig>(configuration, [&](KalDbDispRepConfig& config) {
            config.setCutPlaneOffsetFromWcsZero(150.0);
            config.setCutPlaneAboveRange(200.0);
            config.setCutPlaneBelowRange(bottom);
        });
        KalLineRecorder stream(scene.database());
        stream.pushViewConfig(configuration);
        scene.draw(id, KalDbDispRepWallPlan::desc(), stream);
        return stream.lines.length;
    };
    // The wall, 120 high, lies under the cut at 150: within a range down to 50 it shows, below one down to 130 not.
    EXPECT_NEAR(lengthWithRangeDownTo(50.0), 252.0, kTight);
    EXPECT_EQ(lengthWithRangeDownTo(130.0), 0.0);
}

TEST(KalWallPlanLines, AJoinedWallShowsBelowTheCutOnlyWhatTheCutDoesNotCover)
{
    // The T of the bar (0,0)-(200,0) and the stem (100,0)-(100,80), in the outer-line mode.
    struct Case {
        double stemHeight;
        double barLength;
        double stemLength;
    };
    // Both cut at 42: what lies below stands on the cut. A stem 30 high is not cut: it shows its faces and its
    // far end, not its end in the bar, whose outline below the cut is the cut's.
    for (const Case& tee : {Case{120.0, 0.0, 0.0}, Case{30.0, 0.0, 2 * 77.0 + 6.0}}) {
        LinesScene scene;
        const ZyDbObjectId bar = scene.wall({0, 0, 0}, {200, 0, 0});
        const ZyDbObjectId stem = scene.wall({100, 0, 0}, {100, 80, 0});
        scene.edit<KalDbWall>(stem, [&](KalDbWall& wall) { ASSERT_EQ(wall.setBaseHeight(tee.stemHeight), Hosk::eOk); });
        scene.showOnlyLinesAboveAndBelow(42.0, false);
        EXPECT_NEAR(scene.drawn(bar).length, tee.barLength, kTight) << tee.stemHeight;
        EXPECT_NEAR(scene.drawn(stem).length, tee.stemLength, kTight) << tee.stemHeight;
    }
}
