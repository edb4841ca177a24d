// Uniform and per-segment offsets with their clean-up.
#include "KalGeOffset.h"
#include "KernelFixtures.h"

#include <gtest/gtest.h>

using namespace KernelFixtures;

namespace {

// Offsetting keeps areas and lengths under a turn and a shift, so each placement is held to the
// same expected numbers, near the origin and far from it.
const Placement kPlacements[] = {{0.0, {0.0, 0.0}}, {0.6, {12345.6, -7890.1}}, {-2.2, {-1e6, 3e5}}};

Region offsetBy(const Profile& profile, double distance)
{
    Region result;
    // The check is an EXPECT because an ASSERT cannot be used in a function returning a value;
    // after a failure the caller goes on with whatever the result holds.
    EXPECT_EQ(offsetProfile(profile, distance, 1e-8, result), Hosk::eOk);
    return result;
}

TEST(OffsetChecks, SquareGrowsAndVanishes)
{
    for (const Placement& placement : kPlacements) {
        const Profile square{placement.apply(box(0, 0, 10, 10))};
        // The corners stay sharp: 10 + 2 * 1 = 12 a side gives 144, where rounded corners would
        // give about 143.14.
        EXPECT_NEAR(area(offsetBy(square, 1)), 144.0, 1e-6);
        EXPECT_NEAR(perimeter(offsetBy(square, 1)), 48.0, 1e-6);
        EXPECT_NEAR(area(offsetBy(square, -1)), 64.0, 1e-6);
        EXPECT_TRUE(offsetBy(square, -5).isEmpty());
        // Past the middle both extents turn over, and (10 - 12) squared is a positive 4, so the
        // sign of the area alone would not show such a ring as collapsed.
        EXPECT_TRUE(offsetBy(square, -6).isEmpty());
        // A clockwise ring alone is still an outer ring by nesting.
        EXPECT_NEAR(area(offsetBy({reversedRing(placement.apply(box(0, 0, 10, 10)))}, 1)), 144.0, 1e-6);
    }
}

TEST(OffsetChecks, PerSegmentDistancesKeepTheSegments)
{
    for (const Placement& placement : kPlacements) {
        const Ring square = placement.apply(box(0, 0, 10, 10));
        Region result;
        ASSERT_EQ(offsetRing(square, {0, -1, -1, -1}, 1e-8, result), Hosk::eOk);
        ASSERT_EQ(result.rings.size(), 1u);
        // One side stays and three move in by 1, which leaves 10 - 2 = 8 by 10 - 1 = 9.
        EXPECT_NEAR(area(result), 72.0, 1e-6);
        KalGeKernel::Vector<int> segments;
        for (const Piece& piece : result.rings[0])
            segments.push_back(piece.source.segment);
        // The order counts too: the result must start at the piece from segment 0.
        EXPECT_EQ(segments, (KalGeKernel::Vector<int>{0, 1, 2, 3}));
        // Run clockwise, the right side is inside: the same distances grow it, and the result stays clockwise.
        Region clockwise;
        ASSERT_EQ(offsetRing(reversedRing(square), {1, 1, 1, 1}, 1e-8, clockwise), Hosk::eOk);
        // Each side moves in by 1, leaving 8 by 8, and a clockwise ring counts as negative area.
        EXPECT_NEAR(area(clockwise), -64.0, 1e-6);
    }
}

TEST(OffsetChecks, NeckCollapsesIntoTwoRings)
{
    for (const Placement& placement : kPlacements) {
        // Two squares of 10 joined by a neck 1 wide and 4 long.
        const Ring dumbbell{
            Curve::line({0, 0}, {10, 0}),     Curve::line({10, 0}, {10, 4.5}),  Curve::line({10, 4.5}, {14, 4.5}),
            Curve::line({14, 4.5}, {14, 0}),  Curve::line({14, 0}, {24, 0}),    Curve::line({24, 0}, {24, 10}),
            Curve::line({24, 10}, {14, 10}),  Curve::line({14, 10}, {14, 5.5}), Curve::line({14, 5.5}, {10, 5.5}),
            Curve::line({10, 5.5}, {10, 10}), Curve::line({10, 10}, {0, 10}),   Curve::line({0, 10}, {0, 0})};
        const Region result = offsetBy({placement.apply(dumbbell)}, -1);
        ASSERT_EQ(result.rings.size(), 2u);
        // The neck's sides, 1 apart, pass each other when each moves in by 1, leaving two squares
        // of 8 * 8 = 64.
        EXPECT_NEAR(area(result), 128.0, 1e-6);
    }
}

TEST(OffsetChecks, HolesShrinkAndArcsKeepTheirCentre)
{
    const Profile ringWithHole{box(0, 0, 10, 10), reversedRing(box(4, 4, 6, 6))};
    // The hole shrinks from 2 to 1 a side while the outside grows to 11.
    EXPECT_NEAR(area(offsetBy(ringWithHole, 0.5)), 121.0 - 1.0, 1e-6);
    EXPECT_NEAR(area(offsetBy(ringWithHole, 1.5)), 169.0, 1e-6); // the hole is gone
    const Region grownDisc = offsetBy({disc({3, 4}, 2)}, 1);
    ASSERT_EQ(grownDisc.rings.size(), 1u);
    for (const Piece& piece : grownDisc.rings[0]) {
        ASSERT_TRUE(piece.curve.isArc());
        // Radius and centre are compared exactly, without a tolerance.
        EXPECT_EQ(piece.curve.radius, 3.0);
        EXPECT_EQ(piece.curve.centre, (Vec2{3, 4}));
    }
    EXPECT_TRUE(offsetBy({disc({3, 4}, 2)}, -2.5).isEmpty());
    // A rounded end: a box whose right side is a half circle of radius 1.
    const Ring rounded{Curve::line({0, 0}, {4, 0}), Curve::arc({4, 1}, 1, -kPi / 2, kPi), Curve::line({4, 2}, {0, 2}),
                       Curve::line({0, 2}, {0, 0})};
    // The straight part runs from -0.5 to 4 and is 2 + 1 = 3 high; the half circle grows to radius
    // 1.5.
    EXPECT_NEAR(area(offsetBy({rounded}, 0.5)), 4.5 * 3.0 + kPi * 1.5 * 1.5 / 2, 1e-6);
}

TEST(OffsetChecks, ByZeroRepairsOverlaps)
{
    const Region repaired = offsetBy({box(0, 0, 4, 4), box(2, 2, 6, 6)}, 0);
    ASSERT_EQ(repaired.rings.size(), 1u);
    // The shared 2 by 2 corner counts once: 16 + 16 - 4.
    EXPECT_NEAR(area(repaired), 28.0, 1e-9);
}

} // namespace
