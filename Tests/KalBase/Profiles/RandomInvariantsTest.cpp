// Area identities of random Booleans through the profile objects, on a coarse grid so that shared edges,
// touching corners and tangent arcs are common.
#include "ProfileFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace ProfileFixtures;

namespace {

constexpr int kCases = 300;
// Coordinates are multiples of this, in a box of kGridSteps of them.
constexpr double kGrid = 1.0;
constexpr int kGridSteps = 8;

KalGeProfile randomProfile(std::mt19937& random)
{
    std::uniform_int_distribution<int> coordinate(0, kGridSteps);
    std::uniform_int_distribution<int> shapes(1, 3);
    std::uniform_int_distribution<int> kind(0, 3);
    KalGeProfile profile;
    const int count = shapes(random);
    for (int shape = 0; shape < count; ++shape) {
        const double x = coordinate(random) * kGrid;
        const double y = coordinate(random) * kGrid;
        if (kind(random) == 0) {
            const double radius = std::max(1, coordinate(random) / 2) * kGrid;
            profile.createCircle(radius, ZyGePoint2d(x, y));
        } else {
            const double width = std::max(1, coordinate(random)) * kGrid;
            const double height = std::max(1, coordinate(random)) * kGrid;
            static_cast<void>(profile.addRing(rectangleRing(x, y, x + width, y + height)));
        }
    }
    // Overlapping parts are merged first, so that the signed area is the area of the region.
    static_cast<void>(profile.removeRingOverlaps());
    return profile;
}

double areaOf(const std::unique_ptr<KalGeProfile>& profile)
{
    return profile != nullptr ? profile->area() : 0.0;
}

// Closed rings, oriented by nesting: outer rings positive, holes negative.
void expectWellFormed(const std::unique_ptr<KalGeProfile>& profile)
{
    if (profile == nullptr) {
        return;
    }
    EXPECT_FALSE(profile->isEmpty());
    const std::vector<int> parents = profile->getRingNestingHierarchy();
    for (int index = 0; index < profile->count(); ++index) {
        const KalGeRing& ring = *profile->ringAt(index);
        EXPECT_TRUE(ring.isContinuous());
        int depth = 0;
        for (int parent = parents[static_cast<std::size_t>(index)]; parent >= 0;
             parent = parents[static_cast<std::size_t>(parent)]) {
            ++depth;
        }
        EXPECT_EQ(ring.area() > 0.0, depth % 2 == 0) << "ring " << index;
    }
}

} // namespace

TEST(KalGeProfileRandom, AreaIdentitiesHoldAndResultsAreOrientedByNesting)
{
    std::mt19937 random(20261228);
    const double tolerance = 1e-9;
    for (int test = 0; test < kCases; ++test) {
        SCOPED_TRACE(test);
        const KalGeProfile first = randomProfile(random);
        const KalGeProfile second = randomProfile(random);
        Hosk::ErrorStatus status = Hosk::eOk;
        const std::unique_ptr<KalGeProfile> united = first.unionWith(second, -1.0, &status);
        ASSERT_EQ(status, Hosk::eOk);
        const std::unique_ptr<KalGeProfile> common = first.intersectWith(second, -1.0, &status);
        ASSERT_EQ(status, Hosk::eOk);
        const std::unique_ptr<KalGeProfile> difference = first.subtractProfile(second, -1.0, &status);
        ASSERT_EQ(status, Hosk::eOk);
        const double scale = std::max(1.0, std::abs(first.area()) + std::abs(second.area()));
        EXPECT_NEAR(areaOf(united) + areaOf(common), first.area() + second.area(), tolerance * scale);
        EXPECT_NEAR(areaOf(difference), first.area() - areaOf(common), tolerance * scale);
        expectWellFormed(united);
        expectWellFormed(common);
        expectWellFormed(difference);
    }
}
