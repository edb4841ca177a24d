// Repairs of a profile's rings: what cleanupVertices drops, and what it keeps.
#include "ProfileFixtures.h"

#include <gtest/gtest.h>

using namespace ProfileFixtures;

namespace {

std::unique_ptr<KalGeRing> ringThrough(const ZyGePoint2dArray& points)
{
    auto ring = std::make_unique<KalGeRing>();
    // Built segment by segment, so that repeated points stay as zero-length segments.
    for (int index = 0; index < points.length(); ++index) {
        ring->insertSegmentAt(index,
                              std::make_unique<KalGeSegment2d>(points[index], points[(index + 1) % points.length()]));
    }
    return ring;
}

} // namespace

TEST(KalGeProfileCleanup, DropsZeroLengthSegmentsSpikesAndZeroAreaRings)
{
    // Each case is the square [0, 10]² with a defect; the repair leaves its sides, and a spike off the middle
    // of a side leaves that side in two.
    const struct {
        const char* name;
        ZyGePoint2dArray points;
        int segments;
    } cases[] = {
        {"repeated corner", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, 4},
        {"spike off a side", {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 15}, {5, 10}, {0, 10}}, 5},
        {"spike running on along a side", {{0, 0}, {15, 0}, {10, 0}, {10, 10}, {0, 10}}, 4},
        {"spike back beyond the corner", {{0, 0}, {10, 0}, {10, 10}, {13, 10}, {0, 10}}, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        KalGeProfile profile;
        static_cast<void>(profile.addRing(ringThrough(test.points)));
        static_cast<void>(profile.addRing(ringThrough({{20, 0}, {30, 0}, {25, 0}})));
        profile.cleanupVertices();
        ASSERT_EQ(profile.count(), 1);
        const KalGeRing& ring = *profile.ringAt(0);
        EXPECT_EQ(ring.count(), test.segments);
        EXPECT_TRUE(ring.isContinuous());
        EXPECT_NEAR(ring.area(), 100.0, 1e-12);
        EXPECT_NEAR(ring.length(), 40.0, 1e-12);
    }
}
