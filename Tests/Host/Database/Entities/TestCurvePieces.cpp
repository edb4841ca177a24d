// Intersections of curve pieces: lines and arcs in one plane and across planes, bounded and extended.
#include "ZyDbCurvePiece.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

std::vector<ZyGePoint3d> meet(const ZyDbCurvePiece& first, bool extendFirst, const ZyDbCurvePiece& second,
                              bool extendSecond)
{
    std::vector<ZyGePoint3d> points;
    ZyDbCurvePiece::intersect(first, extendFirst, second, extendSecond, points);
    return points;
}

TEST(CurvePieces, LinesMeetWithinTheirBoundsOrWhenExtended)
{
    const auto horizontal = ZyDbCurvePiece::line({0, 0, 0}, {10, 0, 0});
    const auto vertical = ZyDbCurvePiece::line({12, -5, 0}, {12, 5, 0});
    EXPECT_TRUE(meet(horizontal, false, vertical, false).empty());
    const auto extended = meet(horizontal, true, vertical, false);
    ASSERT_EQ(extended.size(), 1u);
    EXPECT_NEAR(extended[0].x, 12.0, 1e-12);
    // Touching at an end counts; parallel, collinear and skew lines give nothing.
    EXPECT_EQ(meet(horizontal, false, ZyDbCurvePiece::line({10, 0, 0}, {10, 4, 0}), false).size(), 1u);
    EXPECT_TRUE(meet(horizontal, true, ZyDbCurvePiece::line({0, 1, 0}, {10, 1, 0}), true).empty());
    EXPECT_TRUE(meet(horizontal, true, ZyDbCurvePiece::line({5, 0, 0}, {15, 0, 0}), true).empty());
    EXPECT_TRUE(meet(horizontal, true, ZyDbCurvePiece::line({5, -1, 1}, {5, 1, 1}), true).empty());
}

TEST(CurvePieces, ArcsCountOnlyTheirSweepUnlessExtended)
{
    // The upper half of the unit circle about the origin.
    const auto upper = ZyDbCurvePiece::arc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1.0, 0.0, kPi);
    const auto across = ZyDbCurvePiece::line({-2, 0.5, 0}, {2, 0.5, 0});
    EXPECT_EQ(meet(upper, false, across, false).size(), 2u);
    const auto below = ZyDbCurvePiece::line({-2, -0.5, 0}, {2, -0.5, 0});
    EXPECT_TRUE(meet(upper, false, below, false).empty());
    EXPECT_EQ(meet(upper, true, below, false).size(), 2u);
    // A tangent gives one point; a line through the arc's plane meets it where it pierces the plane.
    EXPECT_EQ(meet(upper, false, ZyDbCurvePiece::line({-2, 1, 0}, {2, 1, 0}), false).size(), 1u);
    const auto piercing = meet(upper, false, ZyDbCurvePiece::line({0, 1, -1}, {0, 1, 1}), false);
    ASSERT_EQ(piercing.size(), 1u);
    EXPECT_NEAR(piercing[0].y, 1.0, 1e-12);
    // Two arcs of one circle never intersect.
    const auto lower = ZyDbCurvePiece::arc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1.0, kPi, 2 * kPi);
    EXPECT_TRUE(meet(upper, false, lower, false).empty());
}

} // namespace
