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

TEST(KalGeProfileCleanup, RingRemovalsAndSplittingIntoOuterRings)
{
    // [0, 10]² with the hole [2, 4]², a clockwise [6, 8]² hole, the same outline again, and an island apart.
    KalGeProfile profile = rectangle(0.0, 0.0, 10.0, 10.0);
    for (const double x : {2.0, 6.0}) {
        std::unique_ptr<KalGeRing> hole = rectangleRing(x, 2.0, x + 2.0, 4.0);
        hole->reverse();
        static_cast<void>(profile.addRing(hole));
    }
    static_cast<void>(profile.addRing(rectangleRing(20.0, 0.0, 21.0, 1.0)));

    std::vector<std::unique_ptr<KalGeProfile>> parts;
    profile.convertNonVoidRingsToProfiles(parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->count(), 3);
    EXPECT_NEAR(parts[0]->area(), 92.0, 1e-12);
    EXPECT_EQ(parts[1]->count(), 1);

    static_cast<void>(profile.addRing(rectangleRing(0.0, 0.0, 10.0, 10.0)));
    profile.removeDuplicateRings();
    ASSERT_EQ(profile.count(), 4);
    profile.removeSmallestRing();
    ASSERT_EQ(profile.count(), 3);
    EXPECT_NEAR(profile.area(), 92.0, 1e-12);
    profile.removeVoidRings();
    ASSERT_EQ(profile.count(), 1);
    EXPECT_NEAR(profile.area(), 100.0, 1e-12);

    KalGeProfile empty;
    empty.removeSmallestRing();
    EXPECT_TRUE(empty.isEmpty());
}

TEST(KalGeProfileCleanup, RingOverlapsMergeAndRingsApartKeepTheirSegments)
{
    KalGeProfile apart = rectangle(0.0, 0.0, 1.0, 1.0);
    static_cast<void>(apart.addRing(rectangleRing(2.0, 0.0, 3.0, 1.0)));
    const KalGeSegment2d* first = apart.ringAt(0)->segmentAt(0);
    ASSERT_EQ(apart.removeRingOverlaps(), Hosk::eOk);
    ASSERT_EQ(apart.count(), 2);
    EXPECT_EQ(apart.ringAt(0)->segmentAt(0), first);

    KalGeProfile overlapping = rectangle(0.0, 0.0, 2.0, 1.0);
    static_cast<void>(overlapping.addRing(rectangleRing(1.0, 0.0, 3.0, 1.0)));
    ASSERT_EQ(overlapping.removeRingOverlaps(), Hosk::eOk);
    ASSERT_EQ(overlapping.count(), 1);
    EXPECT_NEAR(overlapping.area(), 3.0, 1e-12);
}
