// Layered walls meeting in a T, where the layers of the two walls have different priorities: a stud
// partition against the inside face of a cavity wall.
#include "KalCleanupScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Plaster, block, insulation and brick on the right of the baseline, 315 in all.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
// A stud 75 wide between two boards 12.5 wide, centred: 100 in all.
const std::vector<KalCleanupScene::Layer> kStudLayers = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};

} // namespace

TEST(KalLayeredTee, AStudRunsOnThroughThePlasterToTheBlock)
{
    // The bar runs along y = 0 with its plaster from y = 0 to -12.5 and its block below. The boards meet the
    // plaster (both 1200): their outer faces its inside face, their inner faces its back face at y = -12.5.
    // The stud (500) has no partner in the bar; stopped on the bar's baseline it would leave a notch 75 x 12.5
    // between itself and the block. It runs on to the block's face, which outranks it, and is capped there.
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
    const ZyDbObjectId bar = cleanup.wall(cavity, {0, 0, 0}, {10000, 0, 0});
    const ZyDbObjectId stem = cleanup.wall(partition, {4000, 0, 0}, {4000, 7000, 0});
    cleanup.cleanup();

    // 315 x 10000 and 100 x 7000, neither overlapping nor leaving a gap.
    constexpr double kWhole = 3150000.0 + 700000.0;
    EXPECT_NEAR(cleanup.unitedArea({bar, stem}), kWhole, 1e-3);
    EXPECT_NEAR(cleanup.planArea(bar) + cleanup.planArea(stem), kWhole, 1e-3);
    // The bar gives up its plaster between the boards' outer faces, 100 x 12.5, but for the two triangles
    // outside the boards' mitres, 12.5 x 12.5 / 2 each; the stem takes the rest: the boards' own triangles
    // and the stud's run 75 x 12.5.
    EXPECT_NEAR(cleanup.planArea(bar), 3150000.0 - 1250.0 + 156.25, 1e-3);
    EXPECT_NEAR(cleanup.planArea(stem), 700000.0 + 1250.0 - 156.25, 1e-3);
}

TEST(KalLayeredTee, AStudRunsOnOnlyWhereBothItsFacesReachTheBlock)
{
    // The same partition at the end of the cavity wall: the stud's west face would reach the block at
    // (9962.5, -12.5), its east face at x = 10037.5 passes the block's end. Run on alone, the west face would
    // end the stud askew and past the wall's end, so both faces stop on the wall's baseline; only the west
    // board takes its mitred triangle from the plaster.
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId partition = cleanup.layeredStyle(kStudLayers);
    const ZyDbObjectId bar = cleanup.wall(cavity, {0, 0, 0}, {10000, 0, 0});
    const ZyDbObjectId stem = cleanup.wall(partition, {10000, 0, 0}, {10000, 7000, 0});
    cleanup.cleanup();
    EXPECT_NEAR(cleanup.planArea(stem), 700000.0 + 78.125, 1e-3);
    EXPECT_NEAR(cleanup.unitedArea({bar, stem}), cleanup.planArea(bar) + cleanup.planArea(stem), 1e-3);
}
