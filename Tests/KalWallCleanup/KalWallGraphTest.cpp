// Walls meeting in a cleanup graph: how they are cut into sections and joints, and their plans once the
// joints are cleaned up. Standard walls are 6 wide, centred on their baselines, 120 high.
#include "KalCleanupScene.h"

#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include "Moldex/Body.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeCurve2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

TEST(KalWallGraph, AFreeWallIsOneSectionBetweenTwoJoints)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId wall = cleanup.wall({0, 0, 0}, {120, 0, 0});
    EXPECT_EQ(cleanup.graph().sectionCount(), 1);
    EXPECT_EQ(cleanup.graph().jointCount(), 2);
    cleanup.cleanup();
    EXPECT_NEAR(cleanup.planArea(wall), 720.0, 1e-6);
    EXPECT_NEAR(cleanup.visibleLength(wall), 252.0, 1e-6);
}

TEST(KalWallGraph, AnLIsMitred)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = cleanup.wall({100, 0, 0}, {100, 80, 0});
    EXPECT_EQ(cleanup.graph().sectionCount(), 2);
    EXPECT_EQ(cleanup.graph().jointCount(), 3);
    cleanup.cleanup();
    EXPECT_NEAR(cleanup.planArea(first), 600.0, 1e-6);
    EXPECT_NEAR(cleanup.planArea(second), 480.0, 1e-6);
    // The mitre from (103, -3) to (97, 3) is hidden: 103 + 97 + 6 and 83 + 77 + 6.
    EXPECT_NEAR(cleanup.visibleLength(first) + cleanup.visibleLength(second), 372.0, 1e-6);
}

TEST(KalWallGraph, AnLCleansUpOnlyWhereBothWallsAre)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {100, 0, 0});
    cleanup.wall({100, 0, 0}, {100, 80, 0}, 0.0, 60.0);
    cleanup.cleanup();
    // Below 60 the first wall reaches the far face of the second at x = 103; above, it ends capped at 100.
    const auto reach = [&](double elevation) {
        const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(first, elevation);
        int component = -1;
        ZyGePoint2d low;
        ZyGePoint2d high;
        section->getProfileAt(0, component)->extent(low, high);
        return high.x;
    };
    EXPECT_NEAR(reach(30.0), 103.0, 1e-6);
    EXPECT_NEAR(reach(90.0), 100.0, 1e-6);
}

TEST(KalWallGraph, ABarIsWholeAboveALowerStem)
{
    // Below 60 the stem fills the bar's face between its own faces and the bar gives up the triangle under the
    // stem's mitres, (97, 3), (100, 1.5), (103, 3), of area 4.5; above 60 the bar is whole again.
    KalCleanupScene cleanup;
    const ZyDbObjectId bar = cleanup.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = cleanup.wall({100, 0, 0}, {100, 80, 0}, 0.0, 60.0);
    cleanup.cleanup();
    const auto volume = [&](ZyDbObjectId id) {
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        EXPECT_EQ(cleanup.scene().read<KalDbWall>(id)->wallImp()->getComponentBodies(bodies, KalWallBodySwitches()),
                  Hosk::eOk);
        return bodies.size() == 1 && bodies.front() != nullptr ? bodies.front()->volume() : 0.0;
    };
    EXPECT_NEAR(volume(bar), (1200.0 - 4.5) * 60.0 + 1200.0 * 60.0, 1e-6);
    EXPECT_NEAR(volume(stem), (77.0 * 6.0 + 4.5) * 60.0, 1e-6);
    EXPECT_NEAR(cleanup.area(*cleanup.plan(bar, 90.0)), 1200.0, 1e-6);
}

TEST(KalWallGraph, KeptNeighbourOutlinesServeOnlyHeightsWhereTheCleanupsAgree)
{
    // Layered walls, the core outranking the finishes: each half of the bar takes the other half's core away
    // from its finishes at the joint, where the stem ends at 60. Kept while a draw lasts, outlines made below
    // 60 must not answer above, nor those made above answer below.
    KalCleanupScene cleanup;
    const ZyDbObjectId layered = cleanup.layeredStyle({{-2.0, 4.0, 100}, {2.0, 1.0, 500}, {-2.0, -1.0, 500}});
    const ZyDbObjectId bar = cleanup.wall(layered, {0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = cleanup.wall(layered, {100, 0, 0}, {100, 80, 0}, 0.0, 60.0);
    cleanup.cleanup();
    const auto areas = [&](double elevation) {
        std::vector<double> found;
        for (const ZyDbObjectId id : {bar, stem}) {
            const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(id, elevation);
            for (int index = 0; index < section->componentProfileCount(); ++index) {
                int component = -1;
                found.push_back(section->getProfileAt(index, component)->area());
            }
        }
        return found;
    };
    const std::vector<double> below = areas(30.0);
    const std::vector<double> above = areas(90.0);
    ASSERT_NE(below, above);
    // What decides whether kept outlines answer: the cleanups hold alike at 20 and 30, at the bottom too, but
    // not across the stem's top.
    const KalWallSystemGraph& graph = cleanup.graph();
    EXPECT_TRUE(graph.sameHeightRangesAt(30.0, 20.0));
    EXPECT_TRUE(graph.sameHeightRangesAt(30.0, 0.0));
    EXPECT_FALSE(graph.sameHeightRangesAt(30.0, 90.0));
    EXPECT_FALSE(graph.sameHeightRangesAt(59.0, 60.0));
    for (const bool lowFirst : {true, false}) {
        const KalSectionCompSet::CutProfilesScope kept;
        const std::vector<double> first = areas(lowFirst ? 30.0 : 90.0);
        const std::vector<double> second = areas(lowFirst ? 90.0 : 30.0);
        EXPECT_EQ(lowFirst ? first : second, below);
        EXPECT_EQ(lowFirst ? second : first, above);
        // Within the same heights the kept outlines answer, and the plans stay as they were.
        EXPECT_EQ(areas(20.0), below);
    }
    // A change of the graph while outlines are kept makes them useless: the stem's removal shows at once.
    const KalSectionCompSet::CutProfilesScope kept;
    EXPECT_EQ(areas(30.0), below);
    const std::uint64_t changes = graph.changeCount();
    cleanup.remove(stem);
    EXPECT_GT(graph.changeCount(), changes);
    const std::unique_ptr<KalWallPlanSection> alone = cleanup.plan(bar, 30.0);
    EXPECT_NEAR(cleanup.area(*alone), 200.0 * 6.0, 1e-6);
}

TEST(KalWallGraph, KeptNeighbourOutlinesMadeForAFewComponentsAreMadeAgainForMore)
{
    // The layered L's second wall hands its end's outlines to the first: a request above the finishes' priority
    // makes only the core's, and a later one for every component, while the first is kept, gets all three,
    // as it would without the first.
    KalCleanupScene cleanup;
    const ZyDbObjectId layered = cleanup.layeredStyle({{-2.0, 4.0, 100}, {2.0, 1.0, 500}, {-2.0, -1.0, 500}});
    cleanup.wall(layered, {0, 0, 0}, {100, 0, 0});
    const ZyDbObjectId second = cleanup.wall(layered, {100, 0, 0}, {100, 80, 0});
    cleanup.cleanup();
    std::vector<KalWallSection*> sections;
    cleanup.graph().getWallSections(*cleanup.scene().read<KalDbWall>(second).object(), sections);
    ASSERT_EQ(sections.size(), 1U);
    const KalSectionCompSet* set = sections.front()->componentSetAt(KalCleanupScene::kCutElevation);
    ASSERT_NE(set, nullptr);
    const ZyGeMatrix3d toWall;
    const auto request = [&](int cutoff, std::vector<double>& areas) {
        KalPlanProfileList profiles;
        int revised = -1;
        set->getCutProfilesAt(profiles, true, cutoff, KalCleanupScene::kCutElevation, toWall, revised);
        areas.clear();
        for (const auto& profile : profiles.profiles) {
            areas.push_back(profile->area());
        }
        return revised;
    };
    std::vector<double> cores;
    std::vector<double> all;
    EXPECT_EQ(request(101, cores), 0);
    EXPECT_EQ(request(std::numeric_limits<int>::max(), all), 0);
    ASSERT_EQ(cores.size(), 1U);
    ASSERT_EQ(all.size(), 3U);
    const KalSectionCompSet::CutProfilesScope kept;
    std::vector<double> found;
    EXPECT_EQ(request(101, found), 0);
    EXPECT_EQ(found, cores);
    EXPECT_EQ(request(std::numeric_limits<int>::max(), found), 0);
    EXPECT_EQ(found, all);
    EXPECT_EQ(request(101, found), 0);
    EXPECT_EQ(found, cores);
}

TEST(KalWallGraph, ACutOutlineAtACappedEndIsTheSameWhateverElseIsAskedFor)
{
    // A layered wall's free start, where the finishes' long caps (5 deep) set how far every face stops short
    // of the end. The core, which has no cap of its own, still stops there when it is asked for alone.
    KalCleanupScene cleanup;
    const ZyDbObjectId endcaps = KalDictEndcapStyle::getStandardEndcapStyle(cleanup.scene().database());
    cleanup.scene().edit<KalDbEndcapStyle>(endcaps, [](KalDbEndcapStyle& style) {
        while (style.numCaps() > 0) {
            ASSERT_EQ(style.removeCapAt(0), Hosk::eOk);
        }
        for (const int component : {1, 2}) {
            auto cap = std::make_unique<KalGePolyline2d>();
            ZyGePoint2dArray points;
            points.append(ZyGePoint2d(0, 0));
            points.append(ZyGePoint2d(5, 0.5));
            points.append(ZyGePoint2d(0, 1));
            ASSERT_EQ(cap->addSegmentsFrom(points), Hosk::eOk);
            ASSERT_EQ(style.addCap(cap, component), Hosk::eOk);
        }
    });
    const ZyDbObjectId layered = cleanup.layeredStyle({{-2.0, 4.0, 100}, {2.0, 1.0, 500}, {-2.0, -1.0, 500}});
    cleanup.scene().edit<KalDbWallStyle>(
        layered, [&](KalDbWallStyle& style) { ASSERT_EQ(style.setDefaultWallEndcapStyle(endcaps), Hosk::eOk); });
    const ZyDbObjectId wall = cleanup.wall(layered, {0, 0, 0}, {100, 0, 0});
    cleanup.cleanup();
    std::vector<KalWallSection*> sections;
    cleanup.graph().getWallSections(*cleanup.scene().read<KalDbWall>(wall).object(), sections);
    ASSERT_EQ(sections.size(), 1U);
    const KalSectionCompSet* set = sections.front()->componentSetAt(KalCleanupScene::kCutElevation);
    ASSERT_NE(set, nullptr);
    const auto coreArea = [&](int cutoff) {
        KalPlanProfileList profiles;
        int revised = -1;
        set->getCutProfilesAt(profiles, true, cutoff, KalCleanupScene::kCutElevation, ZyGeMatrix3d(), revised);
        for (int index = 0; index < profiles.count(); ++index) {
            if (profiles.values[static_cast<std::size_t>(index)] == 100) {
                return profiles.profiles[static_cast<std::size_t>(index)]->area();
            }
        }
        return 0.0;
    };
    const double alone = coreArea(101);
    EXPECT_NEAR(alone, 4.0 * 95.0, 1e-6);
    EXPECT_DOUBLE_EQ(coreArea(std::numeric_limits<int>::max()), alone);
}

TEST(KalWallGraph, KeptClippedFacesHoldOnlyWhileTheGraphIsUnchanged)
{
    // A face of an L's first wall clipped at the corner, kept while a plan is drawn, and its cut at the
    // corner then moved in place: once the graph counts the change, the face is clipped afresh.
    KalCleanupScene cleanup;
    const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {100, 0, 0});
    cleanup.wall({100, 0, 0}, {100, 80, 0});
    cleanup.cleanup();
    std::vector<KalWallSection*> sections;
    cleanup.graph().getWallSections(*cleanup.scene().read<KalDbWall>(first).object(), sections);
    ASSERT_EQ(sections.size(), 1U);
    const KalSectionCompSet* set = sections.front()->componentSetAt(KalCleanupScene::kCutElevation);
    ASSERT_NE(set, nullptr);
    KalWallSectionComp& face = *set->component(0);
    KalCompSolution* cut = face.getCompSolutionAt(false, KalCleanupScene::kCutElevation);
    ASSERT_NE(cut, nullptr);
    const auto endOf = [&] {
        const KalWallSectionComp::ClippedPolylineScope kept;
        const std::unique_ptr<KalGePolyline2d> polyline = face.clippedPolyline(KalCleanupScene::kCutElevation);
        return polyline != nullptr ? polyline->endPoint() : ZyGePoint2d(-1.0, -1.0);
    };
    const ZyGePoint2d before = endOf();
    EXPECT_TRUE(before.isEqualTo(face.clippedPolyline(KalCleanupScene::kCutElevation)->endPoint()));
    // Kept across scopes while nothing changes.
    EXPECT_TRUE(endOf().isEqualTo(before));
    const ZyGeInterval range = face.polyline()->segmentAt(cut->segmentIndex)->curvePtr()->interval();
    cut->parameter = (range.lowerBound() + range.upperBound()) / 2.0;
    cleanup.graph().noteChange();
    const ZyGePoint2d after = endOf();
    EXPECT_FALSE(after.isEqualTo(before));
    EXPECT_TRUE(after.isEqualTo(face.clippedPolyline(KalCleanupScene::kCutElevation)->endPoint()));
}

TEST(KalWallGraph, ATeeSplitsTheBar)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId bar = cleanup.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId stem = cleanup.wall({100, 0, 0}, {100, 80, 0});
    EXPECT_EQ(cleanup.graph().sectionCount(), 3);
    EXPECT_EQ(cleanup.graph().jointCount(), 4);
    cleanup.cleanup();
    // The bar shows its full length; the stem fills the bar's face between its own faces.
    EXPECT_NEAR(cleanup.unitedArea({bar, stem}), 1662.0, 1e-6);
    EXPECT_NEAR(cleanup.planArea(bar) + cleanup.planArea(stem), 1662.0, 1e-6);
    // The bar's faces 200 and 97 + 97 with its ends, the stem's faces from y = 3 with its far end.
    EXPECT_NEAR(cleanup.visibleLength(bar) + cleanup.visibleLength(stem), 406.0 + 160.0, 1e-6);

    // Without the stem the bar is one section again, between its two free ends.
    cleanup.remove(stem);
    EXPECT_EQ(cleanup.graph().sectionCount(), 1);
    EXPECT_EQ(cleanup.graph().jointCount(), 2);
    EXPECT_NEAR(cleanup.planArea(bar), 1200.0, 1e-6);
}

TEST(KalWallGraph, AWallOfHigherPriorityRunsThroughATee)
{
    // The bar's component wins (priority 1 over 2): it keeps its whole length, and the stem loses what
    // the bar covers, from y = 0 to 3.
    for (const bool barFirst : {true, false}) {
        KalCleanupScene cleanup;
        const ZyDbObjectId barStyle = cleanup.style(1);
        const ZyDbObjectId stemStyle = cleanup.style(2);
        ZyDbObjectId bar;
        ZyDbObjectId stem;
        if (barFirst) {
            bar = cleanup.wall(barStyle, {0, 0, 0}, {200, 0, 0});
            stem = cleanup.wall(stemStyle, {100, 0, 0}, {100, 80, 0});
        } else {
            stem = cleanup.wall(stemStyle, {100, 0, 0}, {100, 80, 0});
            bar = cleanup.wall(barStyle, {0, 0, 0}, {200, 0, 0});
        }
        cleanup.cleanup();
        EXPECT_NEAR(cleanup.planArea(bar), 1200.0, 1e-6) << barFirst;
        EXPECT_NEAR(cleanup.planArea(stem), 462.0, 1e-6) << barFirst;
        EXPECT_NEAR(cleanup.unitedArea({bar, stem}), 1662.0, 1e-6) << barFirst;
    }
}

TEST(KalWallGraph, MergedWallsDoNotSplitEachOther)
{
    // The stem merges the bar: neither splits the other, and the T's joint is never made.
    KalCleanupScene cleanup;
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(cleanup.scene().database());
    const ZyDbObjectId bar = cleanup.wall({0, 0, 0}, {200, 0, 0});
    cleanup.wall(style, {100, 0, 0}, {100, 80, 0}, 0.0, KalImpWall::kDefaultBaseHeight, [&](KalDbWall& wall) {
        auto merge = std::make_unique<KalWallMergeInfo>(bar);
        ASSERT_EQ(wall.wallImp()->addMergedWall(merge), Hosk::eOk);
    });
    cleanup.cleanup();
    EXPECT_EQ(cleanup.graph().sectionCount(), 2);
    EXPECT_EQ(cleanup.graph().jointCount(), 4);
    EXPECT_NEAR(cleanup.planArea(bar), 1200.0, 1e-6);
}

TEST(KalWallGraph, AStemShortOfTheBarJoinsOnlyWithinItsCleanupRadius)
{
    struct Case {
        double radius;
        int sections;
        double united;
    };
    // Free, the stem from y = 4 to 80 covers 456 beside the bar's 1200; joined, the T of 1662.
    for (const Case& example : {Case{0.0, 2, 1656.0}, Case{6.0, 3, 1662.0}}) {
        KalCleanupScene cleanup;
        const ZyDbObjectId bar = cleanup.wall({0, 0, 0}, {200, 0, 0}, example.radius);
        const ZyDbObjectId stem = cleanup.wall({100, 4, 0}, {100, 80, 0}, example.radius);
        cleanup.cleanup();
        EXPECT_EQ(cleanup.graph().sectionCount(), example.sections) << example.radius;
        EXPECT_NEAR(cleanup.unitedArea({bar, stem}), example.united, 1e-6) << example.radius;
    }
}

TEST(KalWallGraph, AnXSplitsBothWalls)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {200, 0, 0});
    const ZyDbObjectId second = cleanup.wall({100, -100, 0}, {100, 100, 0});
    EXPECT_EQ(cleanup.graph().sectionCount(), 4);
    EXPECT_EQ(cleanup.graph().jointCount(), 5);
    cleanup.cleanup();
    EXPECT_NEAR(cleanup.unitedArea({first, second}), 2364.0, 1e-6);
}

TEST(KalWallGraph, NearMissesOverlapsAndShortWallsStillClean)
{
    struct Layout {
        const char* name;
        std::vector<std::pair<ZyGePoint3d, ZyGePoint3d>> walls;
    };
    const std::vector<Layout> layouts = {
        {"short spur at a corner", {{{0, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {100, 2, 0}}}},
        {"near miss", {{{0, 0, 0}, {100, 0, 0}}, {{100.0001, 0, 0}, {100, 80, 0}}}},
        {"collinear overlap", {{{0, 0, 0}, {100, 0, 0}}, {{50, 0, 0}, {150, 0, 0}}}},
        {"coincident", {{{0, 0, 0}, {100, 0, 0}}, {{0, 0, 0}, {100, 0, 0}}}},
        {"reversed coincident", {{{0, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {0, 0, 0}}}},
        {"three at a point", {{{0, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {100, 80, 0}}, {{100, 0, 0}, {180, 60, 0}}}},
        {"crossing at an end", {{{0, 0, 0}, {100, 0, 0}}, {{100, -50, 0}, {100, 50, 0}}}},
        {"acute", {{{0, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {0, 5, 0}}}},
    };
    for (const Layout& layout : layouts) {
        KalCleanupScene cleanup;
        std::vector<ZyDbObjectId> ids;
        for (const auto& [start, end] : layout.walls) {
            ids.push_back(cleanup.wall(start, end, 6.0));
        }
        cleanup.cleanup();
        for (const ZyDbObjectId id : ids) {
            const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(id);
            EXPECT_GE(KalCleanupScene::area(*section), 0.0) << layout.name;
        }
        // Taking the walls out again leaves an empty graph.
        for (const ZyDbObjectId id : ids) {
            cleanup.remove(id);
        }
        EXPECT_EQ(cleanup.graph().sectionCount(), 0) << layout.name;
        EXPECT_EQ(cleanup.graph().jointCount(), 0) << layout.name;
    }
}

TEST(KalWallGraph, TheCleanupDoesNotDependOnOrderPlacementOrTurn)
{
    // The T and the X, built in either order, turned by 0.6 rad about a point far from the origin.
    struct Plan {
        std::vector<std::pair<ZyGePoint3d, ZyGePoint3d>> walls;
        double united;
    };
    const std::vector<Plan> plans = {
        {{{{0, 0, 0}, {200, 0, 0}}, {{100, 0, 0}, {100, 80, 0}}}, 1662.0},
        {{{{100, 0, 0}, {100, 80, 0}}, {{0, 0, 0}, {200, 0, 0}}}, 1662.0},
        {{{{0, 0, 0}, {200, 0, 0}}, {{100, -100, 0}, {100, 100, 0}}}, 2364.0},
        {{{{100, -100, 0}, {100, 100, 0}}, {{0, 0, 0}, {200, 0, 0}}}, 2364.0},
    };
    constexpr double kTurn = 0.6;
    const ZyGeMatrix3d placement = ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) *
                                   ZyGeMatrix3d::rotation(kTurn, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    for (const Plan& plan : plans) {
        for (const bool turned : {false, true}) {
            KalCleanupScene cleanup;
            std::vector<ZyDbObjectId> ids;
            for (auto [start, end] : plan.walls) {
                if (turned) {
                    start.transformBy(placement);
                    end.transformBy(placement);
                }
                ids.push_back(cleanup.wall(start, end));
            }
            cleanup.cleanup();
            EXPECT_NEAR(cleanup.unitedArea(ids), plan.united, 1e-4) << plan.united << (turned ? " turned" : "");
        }
    }
}

TEST(KalWallGraph, ThreeWallsEndingAtOnePointMeetInOneJointWhereverTheyStand)
{
    // Three walls drawn into one point: a along +x, b at an angle, c a thousandth of a degree off b's line on
    // the other side, so that b and c cross at a very shallow angle. Made in every order, as drawn, turned by
    // 0.6 rad and moved far from the origin, the three ends meet in one joint and the plan is the same.
    constexpr double kTurn = 0.6;
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(kTurn, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    const std::vector<std::pair<const char*, ZyGeMatrix3d>> placements = {
        {"as drawn", ZyGeMatrix3d()},
        {"turned", turned},
        {"turned and moved", ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) * turned},
        {"turned and moved further", ZyGeMatrix3d::translation(ZyGeVector3d(5.0e5, -3.0e4, 0.0)) * turned}};
    const auto towards = [](double degrees, double length) {
        const double angle = degrees * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(angle), length * std::sin(angle), 0.0);
    };
    for (const double angle : {175.0, 190.0, 194.0}) {
        const std::vector<ZyGePoint3d> farEnds = {towards(0.0, 3000.0), towards(angle, 800.0),
                                                  towards(angle - 180.0 + 0.001, 3000.0)};
        double asDrawn = -1.0;
        for (const std::vector<int>& order :
             std::vector<std::vector<int>>{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}) {
            for (const auto& [name, placement] : placements) {
                KalCleanupScene cleanup;
                std::vector<ZyDbObjectId> ids;
                for (const int wall : order) {
                    ZyGePoint3d start = farEnds[static_cast<std::size_t>(wall)];
                    ZyGePoint3d end = ZyGePoint3d::kOrigin;
                    start.transformBy(placement);
                    end.transformBy(placement);
                    ids.push_back(cleanup.wall(start, end));
                }
                const std::string where = std::to_string(angle) + " order " + std::to_string(order[0]) +
                                          std::to_string(order[1]) + std::to_string(order[2]) + " " + name;
                // The three far ends and the one joint where the walls meet.
                EXPECT_EQ(cleanup.graph().sectionCount(), 3) << where;
                EXPECT_EQ(cleanup.graph().jointCount(), 4) << where;
                int meeting = 0;
                for (int index = 0; index < cleanup.graph().jointCount(); ++index) {
                    meeting += cleanup.graph().joint(index)->connectionCount() == 3 ? 1 : 0;
                }
                EXPECT_EQ(meeting, 1) << where;
                cleanup.cleanup();
                const double united = cleanup.unitedArea(ids);
                if (asDrawn < 0.0) {
                    asDrawn = united;
                }
                EXPECT_NEAR(united, asDrawn, 1e-3) << where;
            }
        }
    }
}

namespace {

// A joint as drawn, turned, and turned and moved far from the origin, where the crossings of walls at shallow
// angles come out with rounding of their own.
std::vector<std::pair<const char*, ZyGeMatrix3d>> farPlacements()
{
    const ZyGeMatrix3d turned = ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    return {{"as drawn", ZyGeMatrix3d()},
            {"turned", turned},
            {"turned and moved", ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) * turned},
            {"turned and moved further", ZyGeMatrix3d::translation(ZyGeVector3d(5.0e5, -3.0e4, 0.0)) * turned},
            {"turned the other way and moved",
             ZyGeMatrix3d::translation(ZyGeVector3d(-2.0e6, 7.0e5, 0.0)) *
                 ZyGeMatrix3d::rotation(2.1, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin)}};
}

// How many joints of the graph have that many walls meeting in them.
int jointsMeeting(KalWallSystemGraph& graph, int walls)
{
    int count = 0;
    for (int index = 0; index < graph.jointCount(); ++index) {
        count += graph.joint(index)->connectionCount() == walls ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(KalWallGraph, AWallEndingOnAnotherAtAShallowAngleMeetsItAtItsEnd)
{
    // A wall drawn into the middle of another, or out of it, from nearly along it, as drawn, turned and moved
    // far from the origin: the other wall is split where the new wall ends, and the three sections meet in one
    // joint.
    const auto placements = farPlacements();
    const auto towards = [](double degrees, double length) {
        const double angle = degrees * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(angle), length * std::sin(angle), 0.0);
    };
    for (const double degrees : {0.001, 0.0001, 0.00001, 179.999}) {
        for (const bool intoThePoint : {true, false}) {
            for (const auto& [name, placement] : placements) {
                ZyGePoint3d start = towards(180.0, 3000.0);
                ZyGePoint3d end = towards(0.0, 3000.0);
                ZyGePoint3d far = towards(degrees, 3000.0);
                ZyGePoint3d point = ZyGePoint3d::kOrigin;
                for (ZyGePoint3d* each : {&start, &end, &far, &point}) {
                    each->transformBy(placement);
                }
                KalCleanupScene cleanup;
                static_cast<void>(cleanup.wall(start, end));
                static_cast<void>(intoThePoint ? cleanup.wall(far, point) : cleanup.wall(point, far));
                const std::string where =
                    std::to_string(degrees) + (intoThePoint ? " into " : " out of ") + "the point " + name;
                EXPECT_EQ(cleanup.graph().sectionCount(), 3) << where;
                EXPECT_EQ(cleanup.graph().jointCount(), 4) << where;
                EXPECT_EQ(jointsMeeting(cleanup.graph(), 3), 1) << where;
            }
        }
    }
}

TEST(KalWallGraph, ACurvedWallMeetsAStraightOneAtEachEndItHasOnIt)
{
    // A straight wall across (-3000,0) to (3000,0), then a curved one ending on it at a shallow angle, in each
    // placement: every end of the curved wall on the straight one meets it in a joint of three, and a crossing
    // beside an end is a joint of four.
    struct Arc {
        const char* name;
        ZyGePoint3d start;
        ZyGePoint3d middle;
        ZyGePoint3d end;
        int sections;
        int ofThree;
        int ofFour;
    };
    // Out of (0,0) at 0.001 degrees, bending down on a radius of 300 m, across the straight wall 10.5 on.
    const double radius = 3.0e5;
    const double leaving = 0.001 * std::numbers::pi / 180.0;
    const auto along = [&](double turn) {
        const ZyGePoint3d centre(radius * std::sin(leaving), -radius * std::cos(leaving), 0.0);
        return centre + radius * ZyGeVector3d(-std::sin(leaving - turn), std::cos(leaving - turn), 0.0);
    };
    const std::vector<Arc> arcs = {
        {"from (-1000,0) to (1000,0) 1 high", {-1000, 0, 0}, {0, 1, 0}, {1000, 0, 0}, 4, 2, 0},
        {"out of (0,0) and back across", along(0.0), along(0.005), along(0.01), 5, 1, 1},
        {"across and back into (0,0)", along(0.01), along(0.005), along(0.0), 5, 1, 1}};
    for (const Arc& arc : arcs) {
        for (const auto& [name, placement] : farPlacements()) {
            ZyGePoint3d start(-3000, 0, 0);
            ZyGePoint3d end(3000, 0, 0);
            ZyGePoint3d points[] = {arc.start, arc.middle, arc.end};
            for (ZyGePoint3d* each : {&start, &end, &points[0], &points[1], &points[2]}) {
                each->transformBy(placement);
            }
            KalCleanupScene cleanup;
            static_cast<void>(cleanup.wall(start, end));
            static_cast<void>(cleanup.wall(KalDictWallStyle::getStandardWallStyle(cleanup.scene().database()),
                                           points[0], points[2], 0.0, KalImpWall::kDefaultBaseHeight,
                                           [&](KalDbWall& wall) {
                                               const ZyGeCircArc3d curve(points[0], points[1], points[2]);
                                               EXPECT_EQ(wall.set(curve, ZyGeVector3d::kZAxis), Hosk::eOk);
                                           }));
            const std::string where = std::string(arc.name) + " " + name;
            EXPECT_EQ(cleanup.graph().sectionCount(), arc.sections) << where;
            EXPECT_EQ(jointsMeeting(cleanup.graph(), 3), arc.ofThree) << where;
            EXPECT_EQ(jointsMeeting(cleanup.graph(), 4), arc.ofFour) << where;
        }
    }
}

TEST(KalWallGraph, AWallRunOnAlongAShorterOneIsSplitWhereTheShorterEnds)
{
    // c drawn 3000 out of a point, then b drawn 800 into it along c's line: c lies under b up to b's far end,
    // where it is cut, as drawn and turned and moved far from the origin.
    const ZyGeMatrix3d placement = ZyGeMatrix3d::translation(ZyGeVector3d(1.0e5, -3.0e4, 0.0)) *
                                   ZyGeMatrix3d::rotation(0.6, ZyGeVector3d::kZAxis, ZyGePoint3d::kOrigin);
    for (const bool turned : {false, true}) {
        std::vector<ZyGePoint3d> points = {{-800, 0, 0}, {0, 0, 0}, {-3000, 0, 0}};
        for (ZyGePoint3d& point : points) {
            point.transformBy(turned ? placement : ZyGeMatrix3d());
        }
        KalCleanupScene cleanup;
        static_cast<void>(cleanup.wall(points[1], points[2]));
        static_cast<void>(cleanup.wall(points[0], points[1]));
        EXPECT_EQ(cleanup.graph().sectionCount(), 3) << turned;
        EXPECT_EQ(cleanup.graph().jointCount(), 3) << turned;
    }
}

TEST(KalWallGraph, NeighboursCutIntoASectionByTheirFacingWidthAndAngle)
{
    struct Case {
        ZyGePoint3d otherEnd;
        double cut;
    };
    // A neighbour at 30 degrees cuts twice its facing half width of 3; a continuation cuts nothing.
    const double along = 100.0 * std::cos(std::numbers::pi / 6.0);
    for (const Case& example : {Case{{100.0 - along, 50.0, 0.0}, 6.0}, Case{{200.0, 0.0, 0.0}, 0.0}}) {
        KalCleanupScene cleanup;
        const ZyDbObjectId first = cleanup.wall({0, 0, 0}, {100, 0, 0});
        cleanup.wall({100, 0, 0}, example.otherEnd);
        std::vector<KalWallSection*> sections;
        cleanup.graph().getWallSections(*cleanup.scene().read<KalDbWall>(first).object(), sections);
        ASSERT_EQ(sections.size(), 1U);
        EXPECT_NEAR(sections.front()->getMaxLengthCutByOtherSections(false), example.cut, 1e-9);
        EXPECT_NEAR(sections.front()->getMaxLengthCutByOtherSections(true), 0.0, 1e-9);
    }
}

TEST(KalWallGraph, AnOpeningPathStopsShortOfTheWallsThatMeetIt)
{
    struct Case {
        const char* name;
        ZyGePoint3d otherStart;
        ZyGePoint3d otherEnd;
        double from;
        double to;
    };
    // The wall (0,0)-(100,0): free, its whole length; in an L, up to the other wall's near face at x = 97;
    // in a T with the other wall crossing its end, the same; with a wall lying along it, nothing is left.
    const std::vector<Case> cases = {
        {"free", {300, 300, 0}, {300, 400, 0}, 0.0, 100.0},
        {"L", {100, 0, 0}, {100, 80, 0}, 0.0, 97.0},
        {"T", {100, -80, 0}, {100, 80, 0}, 0.0, 97.0},
    };
    for (const Case& example : cases) {
        KalCleanupScene cleanup;
        const ZyDbObjectId wall = cleanup.wall({0, 0, 0}, {100, 0, 0});
        cleanup.wall(example.otherStart, example.otherEnd);
        cleanup.cleanup();
        const std::unique_ptr<ZyGeCurve3d> path =
            cleanup.scene().read<KalDbWall>(wall)->getOpeningPath(ZyGePoint3d(50, 0, 0));
        ASSERT_NE(path, nullptr) << example.name;
        const ZyGeInterval interval = path->interval();
        const ZyGePoint3d start = path->evalPoint(interval.lowerBound());
        const ZyGePoint3d end = path->evalPoint(interval.upperBound());
        EXPECT_NEAR(std::min(start.x, end.x), example.from, 1e-6) << example.name;
        EXPECT_NEAR(std::max(start.x, end.x), example.to, 1e-6) << example.name;
        EXPECT_NEAR(start.y, 0.0, 1e-9) << example.name;
        EXPECT_NEAR(end.y, 0.0, 1e-9) << example.name;
    }
}
