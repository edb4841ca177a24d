// Two layered walls that start at one point and meet at an obtuse angle with their layers on opposite sides of
// the corner: walking from one wall into the other, the first wall's layers lie on the left of the baselines and
// the second wall's on the right. Each layer is mitred against the same layer of the other wall; where that
// mitre would lie beyond the far end of a wall, the layer cannot be mitred and both walls' layers end square at
// the corner.
#include "KalCleanupScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

// Plaster, block, insulation and brick on the right of the baseline, 315 in all.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};

// The area of each component of the wall's plan, by component index.
std::map<int, double> componentAreas(KalCleanupScene& cleanup, ZyDbObjectId wall)
{
    const std::unique_ptr<KalWallPlanSection> plan = cleanup.plan(wall);
    std::map<int, double> areas;
    for (int index = 0; index < plan->componentProfileCount(); ++index) {
        int component = -1;
        const double area = plan->getProfileAt(index, component)->area();
        areas[component] += area;
    }
    return areas;
}

} // namespace

TEST(KalOppositeBandsCorner, EachLayerIsMitredUnlessItsMitreLiesBeyondTheWall)
{
    // Both walls start at (3000, 1000): the first runs to (2000, 0), 1000 sqrt(2) long, the second to
    // (5000, 2000), 1000 sqrt(5) long. Walking down the first wall to the corner and on along the second, one
    // turns right by t, tan t = 1/3 (sin t = 1/sqrt(10), cos t = 3/sqrt(10)). A layer lies d1 to d2 from the
    // baselines: left of the path on the first wall, right of it on the second. Its left faces (the first
    // wall's at d2, the second's at d1) meet 3 d2 + sqrt(10) d1 before the corner on the first wall and as far
    // behind the second wall's start; its right faces (d1 and d2) meet 3 d1 + sqrt(10) d2 before and behind. A
    // mitred layer of width w thus loses w times the mean of its two cuts on the first wall and gains as much
    // on the second. The brick (212.5 to 315) would be cut 1617 and 1634 into a wall 1414 long: it stays
    // square at the corner on both walls, whole.
    //
    // Where a layer runs on behind the corner it crosses the first wall's layers askew: the second wall's block
    // and insulation each cross the first wall's plaster in a parallelogram 12.5 thick and 100 sqrt(10) long,
    // and outrank it; the first wall's block crosses the second wall's insulation in one of 100 sqrt(10) by 100.
    const double root10 = std::sqrt(10.0);
    const double firstLength = 1000.0 * std::sqrt(2.0);
    const double secondLength = 1000.0 * std::sqrt(5.0);
    struct Layer {
        double inner; // d1
        double outer; // d2
        bool mitred;
        double firstLosesToPriority;
        double secondLosesToPriority;
    };
    const double crossing = 100.0 * root10;
    const std::vector<Layer> layers = {{0.0, 12.5, true, 2.0 * 12.5 * crossing, 0.0},
                                       {12.5, 112.5, true, 0.0, 0.0},
                                       {112.5, 212.5, true, 0.0, 100.0 * crossing},
                                       {212.5, 315.0, false, 0.0, 0.0}};

    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId first = cleanup.wall(cavity, {3000, 1000, 0}, {2000, 0, 0});
    const ZyDbObjectId second = cleanup.wall(cavity, {3000, 1000, 0}, {5000, 2000, 0});
    cleanup.cleanup();

    const std::map<int, double> firstAreas = componentAreas(cleanup, first);
    const std::map<int, double> secondAreas = componentAreas(cleanup, second);
    double firstTotal = 0.0;
    double secondTotal = 0.0;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        SCOPED_TRACE(index);
        const Layer& layer = layers[index];
        const double width = layer.outer - layer.inner;
        const double leftCut = 3.0 * layer.outer + root10 * layer.inner;
        const double rightCut = 3.0 * layer.inner + root10 * layer.outer;
        const double cut = layer.mitred ? (leftCut + rightCut) / 2.0 : 0.0;
        const int component = static_cast<int>(index);
        ASSERT_TRUE(firstAreas.contains(component));
        ASSERT_TRUE(secondAreas.contains(component));
        EXPECT_NEAR(firstAreas.at(component), width * (firstLength - cut) - layer.firstLosesToPriority, 1e-3);
        EXPECT_NEAR(secondAreas.at(component), width * (secondLength + cut) - layer.secondLosesToPriority, 1e-3);
        firstTotal += width * (firstLength - cut) - layer.firstLosesToPriority;
        secondTotal += width * (secondLength + cut) - layer.secondLosesToPriority;
    }
    EXPECT_NEAR(cleanup.planArea(first), firstTotal, 1e-3);
    EXPECT_NEAR(cleanup.planArea(second), secondTotal, 1e-3);
}
