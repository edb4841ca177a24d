// A curved wall meeting straight walls: where the layers of a cavity wall meet at the corners, and that the
// walls' outlines neither overlap nor leave a gap there.
#include "KalCleanupScene.h"

#include "ZyGeCircArc3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Four layers on the right of the baseline: plaster, block, insulation and brick, 315 in all.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};

} // namespace

TEST(KalCurvedJoint, ABayMeetsStraightWallsOnTheTangentsOfItsFaces)
{
    // The bay runs anticlockwise from (0,7000) through (-1200,3500) to (0,0): centre (4504.1667, 3500), radius
    // 5704.1667; its layers lie outside the arc. Each face of the bay goes on beyond its ends along its
    // tangent, and meets the straight wall's face of the same offset w, at y = 7000 + w in the north and
    // y = -w in the south. The north tangent at offset w starts at the centre + (R + w) * (-4504.1667, 3500) / R
    // and runs along (3500, 4504.1667) / R; the south corners are its mirror image in y = 3500.
    KalCleanupScene cleanup;
    const ZyDbObjectId cavity = cleanup.layeredStyle(kCavityLayers);
    const ZyDbObjectId south = cleanup.wall(cavity, {0, 0, 0}, {10000, 0, 0});
    const ZyDbObjectId north = cleanup.wall(cavity, {10000, 7000, 0}, {0, 7000, 0});
    const ZyDbObjectId bay =
        cleanup.wall(cavity, {0, 7000, 0}, {0, 0, 0}, 0.0, KalImpWall::kDefaultBaseHeight, [](KalDbWall& wall) {
            const ZyGeCircArc3d arc(ZyGePoint3d(0, 7000, 0), ZyGePoint3d(-1200, 3500, 0), ZyGePoint3d(0, 0, 0));
            EXPECT_EQ(wall.set(arc, ZyGeVector3d::kZAxis), Hosk::eOk);
        });
    cleanup.cleanup();

    struct Corner {
        double offset;
        double x;
    };
    const Corner corners[] = {{12.5, -6.1170}, {112.5, -55.0532}, {212.5, -103.9894}, {315.0, -154.1489}};
    for (const Corner& corner : corners) {
        for (const auto& [straight, y] : {std::pair{north, 7000.0 + corner.offset}, std::pair{south, -corner.offset}}) {
            const ZyGePoint2d point(corner.x, y);
            EXPECT_TRUE(cleanup.planHasVertexAt(straight, point)) << corner.offset << " at " << y;
            EXPECT_TRUE(cleanup.planHasVertexAt(bay, point)) << corner.offset << " at " << y;
        }
    }
    // The three walls' layers neither overlap nor leave anything out at the corners.
    const double sum = cleanup.planArea(south) + cleanup.planArea(north) + cleanup.planArea(bay);
    EXPECT_NEAR(cleanup.unitedArea({south, north, bay}), sum, 1e-3);
}
