// Points and rings against rings and profiles, and the nesting of rings.
#include "KalGeContainment.h"
#include "KalGeRepair.h"
#include "KernelFixtures.h"

#include <gtest/gtest.h>

using namespace KernelFixtures;

namespace {

TEST(ContainmentChecks, PointsAgainstASquareWithAHole)
{
    const Profile squareWithHole{box(0, 0, 10, 10), reversedRing(box(4, 4, 6, 6))};
    const struct {
        Vec2 point;
        PointPlace place;
    } cases[] = {{{1, 1}, PointPlace::inside},
                 {{5, 5}, PointPlace::outside},
                 {{0, 5}, PointPlace::onCounterClockwise},
                 {{4, 5}, PointPlace::onClockwise},
                 {{11, 5}, PointPlace::outside}};
    for (const auto& c : cases)
        EXPECT_EQ(pointInProfile(squareWithHole, c.point, 1e-8), c.place) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(pointInRing(squareWithHole[1], {5, 5}, 1e-8), PointPlace::insideRing);
    EXPECT_EQ(pointInRing(squareWithHole[1], {1, 1}, 1e-8), PointPlace::outsideRing);
    EXPECT_EQ(pointInProfile({}, {0, 0}, 1e-8), PointPlace::outside);
}

TEST(ContainmentChecks, PointsOnArcsAndInOverlappingRings)
{
    const Profile overlapping{disc({0, 0}, 2), reversedRing(disc({1, 0}, 2))};
    // Winding +1 and −1 cancel where the discs overlap; each alone counts.
    EXPECT_EQ(pointInProfile(overlapping, {0.5, 0}, 1e-8), PointPlace::outside);
    EXPECT_EQ(pointInProfile(overlapping, {-1.5, 0}, 1e-8), PointPlace::inside);
    EXPECT_EQ(pointInProfile(overlapping, {2.5, 0}, 1e-8), PointPlace::inside);
    EXPECT_EQ(pointInProfile(overlapping, {0, 2}, 1e-8), PointPlace::onCounterClockwise);
    EXPECT_EQ(pointInProfile(overlapping, {3, 0}, 1e-8), PointPlace::onClockwise);
}

TEST(ContainmentChecks, RingsAgainstAProfile)
{
    const Profile square{box(0, 0, 10, 10)};
    const struct {
        Ring ring;
        RingPlace place;
    } cases[] = {{box(2, 2, 4, 4), RingPlace::noPartOutside},
                 {box(0, 0, 10, 10), RingPlace::noPartOutside},
                 {box(0, 0, 4, 10), RingPlace::noPartOutside},
                 {box(10, 10, 12, 12), RingPlace::whollyOutside}, // touches a corner only
                 {box(10, 0, 12, 2), RingPlace::partlyOutside},   // one edge on the profile
                 {box(20, 20, 21, 21), RingPlace::whollyOutside},
                 {box(8, 8, 12, 12), RingPlace::partlyOutside},
                 {disc({10, 5}, 1), RingPlace::partlyOutside}};
    for (const auto& c : cases) {
        RingPlace place{};
        ASSERT_EQ(ringInProfile(c.ring, square, 1e-8, place), Hosk::eOk);
        EXPECT_EQ(place, c.place);
        bool outside = false;
        ASSERT_EQ(ringHasPartOutside(c.ring, square, 1e-8, outside), Hosk::eOk);
        EXPECT_EQ(outside, c.place != RingPlace::noPartOutside);
    }
}

TEST(ContainmentChecks, WhetherARingHasAPartOutsideAgreesWithItsPlaceWhereTheBoxesCannotTell)
{
    // A ring far off whose segments are too short to stay apart; a profile whose ring does not close, so that
    // its box says nothing of its region; rings reaching out of the box or only touching it.
    Ring open = box(0, 0, 10, 10);
    open.pop_back();
    const Ring far = box(50, 50, 50 + 2e-9, 50 + 2e-9);
    const struct {
        Ring ring;
        Profile profile;
    } cases[] = {{far, {box(0, 0, 10, 10)}},
                 {box(20, 20, 21, 21), {open}},
                 {box(2, 2, 4, 4), {open}},
                 {box(5, 5, 30, 6), {box(0, 0, 10, 10)}},
                 {box(10, 0, 20, 10), {box(0, 0, 10, 10)}},
                 {box(2, 2, 4, 4), {reversedRing(box(0, 0, 10, 10))}}};
    for (const auto& c : cases) {
        RingPlace place{};
        bool outside = false;
        // The open ring's windings do not carry, and both fail alike.
        const Hosk::ErrorStatus placed = ringInProfile(c.ring, c.profile, 1e-8, place);
        ASSERT_EQ(ringHasPartOutside(c.ring, c.profile, 1e-8, outside), placed);
        if (placed == Hosk::eOk) {
            EXPECT_EQ(outside, place != RingPlace::noPartOutside);
        }
    }
}

TEST(ContainmentChecks, NestingIgnoresOrderAndDirection)
{
    // Depths 0, 1, 2 and a separate ring, listed innermost first and with mixed directions.
    const Profile rings{box(4, 4, 6, 6), reversedRing(box(0, 0, 10, 10)), box(2, 2, 8, 8), box(20, 0, 21, 1),
                        reversedRing(box(4.5, 4.5, 5, 5))};
    EXPECT_EQ(ringNestingParents(rings, 1e-8), (KalGeKernel::Vector<int>{2, -1, 1, -1, 0}));
    // Rings touching their parent along an edge still nest.
    const Profile touching{box(0, 0, 10, 10), box(0, 0, 5, 5)};
    EXPECT_EQ(ringNestingParents(touching, 1e-8), (KalGeKernel::Vector<int>{-1, 0}));
    // A disc in the mouth of a C touches it at the middles of both its halves, yet lies outside it.
    const Ring mouth{Curve::line({0, 0}, {10, 0}), Curve::line({10, 0}, {10, 3}), Curve::line({10, 3}, {3, 3}),
                     Curve::line({3, 3}, {3, 5}),  Curve::line({3, 5}, {10, 5}),  Curve::line({10, 5}, {10, 8}),
                     Curve::line({10, 8}, {0, 8}), Curve::line({0, 8}, {0, 0})};
    EXPECT_EQ(ringNestingParents({mouth, disc({5, 4}, 1)}, 1e-8), (KalGeKernel::Vector<int>{-1, -1}));
}

// A C open to the left whose back has a corner level with the middle of its mouth, where the side rising to it ends and
// the next side starts 1e-12 above and beside it. The ray to the right from a point in the mouth runs through that
// corner, between the end of the one side and the start of the other, and must count the corner once, so that the
// point, and a ring probed there, lie outside the C.
TEST(ContainmentChecks, ARayThroughACornerWhoseSidesMissEachOther)
{
    const Ring c = ringMissingItsCorners({{0, 0}, {10, 0}, {10, 4}, {10, 8}, {0, 8}, {0, 5}, {7, 5}, {7, 3}, {0, 3}},
                                         {0, 0, 1e-12, 0, 0, 0, 0, 0, 0});
    const Vec2 inMouth{4, 4};
    EXPECT_EQ(pointInRing(c, inMouth, 1e-8), PointPlace::outsideRing);
    EXPECT_EQ(pointInProfile({c}, inMouth, 1e-8), PointPlace::outside);
    EXPECT_EQ(pointInProfile({c}, {8.5, 4}, 1e-8), PointPlace::inside);
    // Probed first at the middle of its right side, on the ray through the corner.
    Ring inMouthRing = box(2, 3.5, 4, 4.5);
    std::rotate(inMouthRing.begin(), inMouthRing.begin() + 1, inMouthRing.end());
    EXPECT_EQ(ringNestingParents({c, inMouthRing}, 1e-8), (KalGeKernel::Vector<int>{-1, -1}));
    EXPECT_EQ(ringNestingParents({c, box(8, 3.5, 9, 4.5)}, 1e-8), (KalGeKernel::Vector<int>{-1, 0}));
}

// A ring open by more than the tolerance is judged as if a straight side closed its gap, wherever the gap lies: a
// square without its left side, or without its bottom, the side that follows the gap. The side after the gap starts
// where it starts, not where the side before it ends, which would cut the square along a diagonal.
TEST(ContainmentChecks, ARingOpenByMoreThanTheToleranceIsClosedAcrossItsGap)
{
    Ring withoutLeft = box(0, 0, 10, 10);
    withoutLeft.pop_back();
    Ring withoutBottom = box(0, 0, 10, 10);
    withoutBottom.erase(withoutBottom.begin());
    const struct {
        Ring ring;
        Vec2 point;
        PointPlace place;
    } cases[] = {{withoutLeft, {2, 8}, PointPlace::insideRing},
                 {withoutLeft, {2, 2}, PointPlace::insideRing},
                 {withoutLeft, {-1, 5}, PointPlace::outsideRing},
                 {withoutBottom, {8, 2}, PointPlace::insideRing},
                 {withoutBottom, {2, 2}, PointPlace::insideRing},
                 {withoutBottom, {5, -1}, PointPlace::outsideRing},
                 {reversedRing(withoutLeft), {2, 8}, PointPlace::insideRing}};
    for (const auto& c : cases) {
        EXPECT_EQ(pointInRing(c.ring, c.point, 1e-8), c.place) << c.point.x << ", " << c.point.y;
        const bool inside = c.place == PointPlace::insideRing;
        EXPECT_EQ(pointInProfile({c.ring}, c.point, 1e-8), inside ? PointPlace::inside : PointPlace::outside);
    }
    EXPECT_EQ(ringNestingParents({withoutLeft, box(1, 6, 3, 9)}, 1e-8), (KalGeKernel::Vector<int>{-1, 0}));
}

} // namespace

namespace {

TEST(ContainmentChecks, RingOverlapsMergeOnlyWhereRingsMeet)
{
    const struct {
        Profile profile;
        bool merged;
        std::size_t rings;
        double area;
    } cases[] = {
        {{box(0, 0, 4, 4), box(2, 2, 6, 6)}, true, 1, 28.0},                 // overlapping
        {{box(0, 0, 2, 2), box(2, 0, 4, 2)}, true, 1, 8.0},                  // sharing an edge
        {{box(0, 0, 2, 2), box(2, 2, 4, 4)}, false, 0, 0.0},                 // touching at a corner
        {{box(0, 0, 10, 10), reversedRing(box(4, 4, 6, 6))}, false, 0, 0.0}, // a proper hole
        {{reversedRing(box(0, 0, 2, 2))}, false, 0, 0.0},                    // a lone clockwise ring
        {{box(0, 0, 10, 10), box(8, 4, 12, 6)}, true, 1, 104.0},             // crossing the edge
        // A clockwise ring across the edge winds −1 outside the square: under the non-zero rule the rings
        // already bound the region, so nothing changes.
        {{box(0, 0, 10, 10), reversedRing(box(8, 4, 12, 6))}, false, 0, 0.0},
    };
    for (const auto& c : cases) {
        Region result;
        bool merged = false;
        ASSERT_EQ(removeRingOverlaps(c.profile, 1e-8, result, merged), Hosk::eOk);
        EXPECT_EQ(merged, c.merged);
        EXPECT_EQ(result.rings.size(), c.rings);
        EXPECT_NEAR(area(result), c.area, 1e-9);
    }
}

} // namespace
