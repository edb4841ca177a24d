// Layered walls that cross. Where a wall runs on through another, each of its layers runs through the other
// wall's weaker layers to the layer of its own priority, is mitred with it and cut by the stronger layers it
// passes, so a piece of it may stand beyond a stronger layer inside the other wall: every layer is drawn once,
// the stronger layer whole, and no layer reaches out of its own wall. A stud partition's boards that cross a cavity
// wall find no partner on the far side: the plaster is taken by the boards of the near side, and the far boards yield
// to the layers of their own priority there, the near boards among them. That holds however the wall is open when its
// plan is asked: an edit asks it with the wall open for write, the display with the wall open for read.
#include "KalCleanupScene.h"

#include "Profiles/KalGeRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Plaster, block, insulation and brick on the right of the baseline, 315 in all.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
// Boards on a stud, centred on the baseline, 100 in all.
const std::vector<KalCleanupScene::Layer> kStudLayers = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};

constexpr double kAreaTolerance = 1e-2;

struct Wall {
    const std::vector<KalCleanupScene::Layer>* layers;
    ZyGePoint3d start;
    ZyGePoint3d end;
};

ZyGePoint3d polar(double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {length * std::cos(radians), length * std::sin(radians), 0.0};
}

// The strip that a wall covers between its ends.
KalGeProfile strip(const Wall& wall)
{
    double low = 0.0;
    double high = 0.0;
    for (const auto& layer : *wall.layers) {
        low = std::min(low, layer.edgeOffset);
        high = std::max(high, layer.edgeOffset + layer.width);
    }
    return KalWallPlanMeasures::strip(wall.start, wall.end, low, high);
}

double areaOf(const std::unique_ptr<KalGeProfile>& profile)
{
    return profile != nullptr ? profile->area() : 0.0;
}

// The walls made in the given order and cleaned up, then each layer's plan checked: a simple ring, drawn once,
// within its own wall; and, where the walls run through one another, the walls' layers together cover every wall
// whole.
void checkCrossing(const std::vector<Wall>& walls, bool lastFirst, bool through)
{
    KalCleanupScene cleanup;
    std::vector<ZyDbObjectId> ids(walls.size());
    for (std::size_t step = 0; step < walls.size(); ++step) {
        const std::size_t index = lastFirst ? walls.size() - 1 - step : step;
        ids[index] = cleanup.wall(cleanup.layeredStyle(*walls[index].layers), walls[index].start, walls[index].end);
    }
    cleanup.cleanup();

    std::unique_ptr<KalGeProfile> united;
    std::unique_ptr<KalGeProfile> strips;
    double sum = 0.0;
    for (std::size_t index = 0; index < walls.size(); ++index) {
        SCOPED_TRACE(testing::Message() << "wall " << index);
        const KalGeProfile own = strip(walls[index]);
        const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(ids[index]);
        {
            KalWallPlanSection read;
            KalWallPlanSwitches switches;
            switches.displayEndcaps = true;
            switches.joinColinearSegments = true;
            EXPECT_EQ(cleanup.scene()
                          .read<KalDbWall>(ids[index])
                          ->wallImp()
                          ->getWallPlanView(read, KalCleanupScene::kCutElevation, KalCleanupScene::kCutElevation,
                                            switches, nullptr, nullptr),
                      Hosk::eOk);
            EXPECT_NEAR(KalCleanupScene::area(read), KalCleanupScene::area(*section), kAreaTolerance)
                << "the plan depends on how the wall is open";
        }
        ZyGeMatrix3d ecs;
        cleanup.scene().read<KalDbWall>(ids[index])->wallImp()->getEcs(ecs);
        for (int profile = 0; profile < section->componentProfileCount(); ++profile) {
            int component = -1;
            KalGeProfile placed(*section->getProfileAt(profile, component));
            placed.transformBy(ecs);
            SCOPED_TRACE(testing::Message() << "component " << component);
            for (const auto& ring : placed.rings()) {
                // A ring that encloses nothing draws nothing.
                if (KalGeRing::isZeroAreaRing(*ring)) {
                    for (int segment = 0; segment < ring->count(); ++segment) {
                        EXPECT_FALSE(ring->segmentAt(segment)->isVisible() &&
                                     ring->segmentAt(segment)->length() > 0.01);
                    }
                }
            }
            KalGeProfile cleaned(placed);
            cleaned.cleanupVertices();
            for (const auto& ring : cleaned.rings()) {
                EXPECT_TRUE(ring->isValidRing()) << "a ring crosses itself";
            }
            EXPECT_NEAR(areaOf(placed.subtractProfile(own, KalWallPlanMeasures::kUnionTolerance)), 0.0, kAreaTolerance)
                << "outside its wall";
            sum += placed.area();
            KalWallPlanMeasures::unite(united, placed);
        }
        KalWallPlanMeasures::unite(strips, own);
    }
    ASSERT_NE(united, nullptr);
    EXPECT_NEAR(sum, united->area(), kAreaTolerance) << "layers drawn over one another";
    if (through) {
        EXPECT_NEAR(areaOf(strips->subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance)), 0.0, kAreaTolerance)
            << "part of a wall drawn by no layer";
    }
}

} // namespace

TEST(KalCrossingLayers, EachLayerIsDrawnOnceWhereWallsCross)
{
    constexpr double kLength = 3000.0;
    struct Scene {
        std::string name;
        std::vector<Wall> walls;
        // The walls run on through one another; an end on another wall's face is cut along it instead.
        bool through = true;
    };
    std::vector<Scene> scenes;
    for (const double angle : {90.0, 60.0, 30.0}) {
        for (const int sense : {1, -1}) {
            const std::string tag = std::to_string(static_cast<int>(angle)) + (sense > 0 ? " left" : " right");
            scenes.push_back({"stud across cavity " + tag,
                              {{&kCavityLayers, {-kLength, 0, 0}, {kLength, 0, 0}},
                               {&kStudLayers, polar(sense * angle, -kLength), polar(sense * angle, kLength)}}});
            scenes.push_back({"cavity across cavity " + tag,
                              {{&kCavityLayers, {-kLength, 0, 0}, {kLength, 0, 0}},
                               {&kCavityLayers, polar(sense * angle, -kLength), polar(sense * angle, kLength)}}});
        }
    }
    // A stud partition that runs through the cavity wall from outside and ends on its room face: nothing of it
    // covers the plaster there but its own boards.
    for (const double angle : {90.0, 30.0}) {
        const std::string tag = std::to_string(static_cast<int>(angle));
        scenes.push_back(
            {"stud through cavity to its room face " + tag,
             {{&kCavityLayers, {-kLength, 0, 0}, {kLength, 0, 0}}, {&kStudLayers, polar(angle, -kLength), {0, 0, 0}}},
             false});
        scenes.push_back(
            {"stud through cavity from its room face " + tag,
             {{&kCavityLayers, {-kLength, 0, 0}, {kLength, 0, 0}}, {&kStudLayers, {0, 0, 0}, polar(angle, -kLength)}},
             false});
    }
    for (const Scene& scene : scenes) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << scene.name << ", last first " << lastFirst);
            checkCrossing(scene.walls, lastFirst, scene.through);
        }
    }
}

TEST(KalCrossingLayers, EachLayerIsDrawnOnceWhereThreeWallsCrossCloserThanTheirWidths)
{
    // Three cavity walls cross one another in a triangle of sides 70.7, 117.9 and 137.4, far less than their
    // 315. A piece of a wall that ends at one crossing lies across the third wall, which it has no joint with,
    // and across its own wall's pieces beyond the next crossing; the middle pieces are shorter than the cuts
    // at their ends reach into them. Each layer must still be drawn once, by simple rings, with no hole.
    const std::vector<Wall> walls = {{&kCavityLayers, {5000, 2500, 0}, {2000, -500, 0}},
                                     {&kCavityLayers, {4000, -1000, 0}, {1000, 2000, 0}},
                                     {&kCavityLayers, {0, 1000, 0}, {4000, 0, 0}}};
    for (const bool lastFirst : {false, true}) {
        SCOPED_TRACE(testing::Message() << "last first " << lastFirst);
        checkCrossing(walls, lastFirst, true);
    }
}
