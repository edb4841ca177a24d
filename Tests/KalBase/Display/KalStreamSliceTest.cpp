// Slicing bodies: the section's area at the bottom face, inside and at the top face, a miss, and the plane's own
// coordinates.
#include "Display/KalStreamSlice.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

constexpr double kTight = 1e-9;

std::unique_ptr<KalGeProfile> sliceBox(const ZyGePlane& plane)
{
    KalStreamSlice stream(nullptr, plane);
    stream.stream(Moldex::Body::box({0, 0, 0}, {10, 20, 30}));
    std::unique_ptr<KalGeProfile> profile;
    EXPECT_TRUE(stream.getProfile(profile));
    return profile;
}

TEST(KalStreamSlice, TheBoxIsCutAtItsFacesAndBetweenAndAMissGivesNoRing)
{
    for (const double height : {0.0, 15.0, 30.0}) {
        const std::unique_ptr<KalGeProfile> profile = sliceBox(ZyGePlane({0, 0, height}, {0, 0, 1}));
        ASSERT_NE(profile, nullptr) << height;
        EXPECT_NEAR(profile->area(), 200.0, kTight) << height;
    }
    EXPECT_EQ(sliceBox(ZyGePlane({0, 0, 31}, {0, 0, 1})), nullptr);
}

TEST(KalStreamSlice, TheProfileLiesInThePlanesOwnOriginAndAxes)
{
    const std::unique_ptr<KalGeProfile> profile = sliceBox(ZyGePlane({5, 5, 15}, {0, 0, 1}));
    ASSERT_NE(profile, nullptr);
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const auto& ring : profile->rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            const ZyGePoint2d point = ring->segmentAt(index)->startPoint();
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
    }
    EXPECT_NEAR(minX, -5, kTight);
    EXPECT_NEAR(minY, -5, kTight);
    EXPECT_NEAR(maxX, 5, kTight);
    EXPECT_NEAR(maxY, 15, kTight);
}

} // namespace
