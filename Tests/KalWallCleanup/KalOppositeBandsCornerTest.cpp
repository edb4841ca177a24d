// Two layered walls that start at one point and meet at an obtuse angle with their layers on opposite sides of
// the corner: walking from one wall into the other, the first wall's layers lie on the left of the baselines and
// the second wall's on the right. Mitred layer by layer, each pair would cross the others and leave the outer
// corner, where the first wall's brick meets the second wall's plaster, to neither wall. The wall whose outermost
// layer is the stronger, the first, runs all its layers on to the second wall's outer face; each layer of the
// second wall runs back to the nearest layer of the first, from the inside of the corner, that is at least as
// strong, through the weaker ones, so that the two fill the mitred outline of their strips.
#include "KalCleanupScene.h"

#include "Profiles/KalGeRing.h"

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

TEST(KalOppositeBandsCorner, TheWallWithTheStrongerOuterLayerRunsRoundTheCorner)
{
    // Both walls start at (3000, 1000): the first runs to (2000, 0), 1000 sqrt(2) long, the second to
    // (5000, 2000), 1000 sqrt(5) long. Walking down the first wall to the corner and on along the second, one
    // turns right by t, tan t = 1/3 (sin t = 1/sqrt(10), cos t = 3/sqrt(10)). A layer lies d1 to d2 from the
    // baselines: left of the path on the first wall, right of it on the second. The second wall's outer face is
    // its baseline; the first wall's face at d meets its line 3 d before the corner, so that a layer of the first
    // wall of width w loses w times 3 (d1 + d2) / 2. A face of the second wall at d, run back past the corner,
    // meets the first wall's face at s after 3 d + sqrt(10) s: its layer gains w times 3 (d1 + d2) / 2 +
    // sqrt(10) s. The second wall's plaster stops at the first wall's plaster (s = 0); its block, of the block's
    // priority, and its insulation and brick, weaker than the block but stronger than the plaster, run through
    // the first wall's plaster to its block (s = 12.5), and the plaster loses the three parallelograms, 12.5
    // thick and sqrt(10) times their widths long.
    const double root10 = std::sqrt(10.0);
    const double firstLength = 1000.0 * std::sqrt(2.0);
    const double secondLength = 1000.0 * std::sqrt(5.0);
    struct Layer {
        double inner; // d1
        double outer; // d2
        double stop;  // s
        double firstLosesToPriority;
    };
    const double crossed = 12.5 * (100.0 + 100.0 + 102.5) * root10;
    const std::vector<Layer> layers = {
        {0.0, 12.5, 0.0, crossed}, {12.5, 112.5, 12.5, 0.0}, {112.5, 212.5, 12.5, 0.0}, {212.5, 315.0, 12.5, 0.0}};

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
        const double cut = 1.5 * (layer.inner + layer.outer);
        const int component = static_cast<int>(index);
        ASSERT_TRUE(firstAreas.contains(component));
        ASSERT_TRUE(secondAreas.contains(component));
        const double firstArea = width * (firstLength - cut) - layer.firstLosesToPriority;
        const double secondArea = width * (secondLength + cut + root10 * layer.stop);
        EXPECT_NEAR(firstAreas.at(component), firstArea, 1e-3);
        EXPECT_NEAR(secondAreas.at(component), secondArea, 1e-3);
        firstTotal += firstArea;
        secondTotal += secondArea;
    }
    EXPECT_NEAR(cleanup.planArea(first), firstTotal, 1e-3);
    EXPECT_NEAR(cleanup.planArea(second), secondTotal, 1e-3);

    // Together they cover the two strips as mitred between the outer corner, 945 before the corner on the first
    // wall's brick face, and the inner corner, 315 sqrt(10) before it on the first wall's baseline, once.
    const ZyGePoint2d corner(3000.0, 1000.0);
    const ZyGeVector2d alongFirst = ZyGeVector2d(-1.0, -1.0).normal();
    const ZyGeVector2d alongSecond = ZyGeVector2d(2.0, 1.0).normal();
    // Both walls' layers lie on the right of them as drawn, from the corner outwards.
    const ZyGeVector2d rightOfFirst(alongFirst.y, -alongFirst.x);
    const ZyGeVector2d rightOfSecond(alongSecond.y, -alongSecond.x);
    const ZyGePoint2d outer = corner + alongFirst * 945.0 + rightOfFirst * 315.0;
    const ZyGePoint2d inner = corner + alongFirst * (315.0 * root10);
    ZyGePoint2dArray points;
    for (const ZyGePoint2d& point :
         {outer, corner + alongFirst * firstLength + rightOfFirst * 315.0, corner + alongFirst * firstLength, inner,
          corner + alongSecond * secondLength + rightOfSecond * 315.0, corner + alongSecond * secondLength, outer}) {
        points.append(point);
    }
    auto ring = std::make_unique<KalGeRing>();
    ASSERT_EQ(ring->addSegmentsFrom(points), Hosk::eOk);
    KalGeProfile mitred;
    ASSERT_EQ(mitred.addRing(std::move(ring)), Hosk::eOk);
    double sum = 0.0;
    std::unique_ptr<KalGeProfile> united;
    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {first, second})) {
        sum += layer.area();
        KalWallPlanMeasures::unite(united, layer);
    }
    ASSERT_NE(united, nullptr);
    EXPECT_EQ(united->rings().size(), 1u);
    EXPECT_NEAR(sum, united->area(), 1e-2);
    EXPECT_NEAR(united->area(), std::fabs(mitred.area()), 1e-2);
    const std::unique_ptr<KalGeProfile> outside = united->subtractProfile(mitred, KalWallPlanMeasures::kUnionTolerance);
    EXPECT_NEAR(outside != nullptr ? outside->area() : 0.0, 0.0, 1e-2);
}
