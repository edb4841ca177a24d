// Where each door type puts its leaves at an opening percent, worked by hand for a door 36 wide and 84 high in a
// frame 2 wide and 5 deep, with a panel 2 thick: the box of each closed leaf moved by its transform.
#include "KalDoorDisplay/KalDoorModelLayout.h"

#include "ZyGePoint3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace KalDoorModelLayout;

namespace {

constexpr double kNear = 1e-9;
constexpr double kHalfRoot2 = 0.70710678118654752;

Quantities door(double percent, double leafWidth = 12.0)
{
    Quantities q;
    q.width = 36.0;
    q.height = 84.0;
    q.thickness = 2.0;
    q.frameWidth = 2.0;
    q.frameDepth = 5.0;
    q.stopDepth = 1.5;
    q.openPercent = percent;
    q.leafWidth = leafWidth;
    q.tolerance = 1e-10;
    return q;
}

struct Box {
    double minX, maxX, minY, maxY;
};

// The plan box of the closed leaf (x from leafX over its width, y from -thickness to 0) after its transform.
Box planBox(const Leaf& leaf, double thickness)
{
    Box box{1e300, -1e300, 1e300, -1e300};
    for (const double x : {leaf.leafX, leaf.leafX + leaf.leafWidth}) {
        for (const double y : {-thickness, 0.0}) {
            ZyGePoint3d corner(x, y, 0.0);
            corner.transformBy(leaf.transform);
            box.minX = std::min(box.minX, corner.x);
            box.maxX = std::max(box.maxX, corner.x);
            box.minY = std::min(box.minY, corner.y);
            box.maxY = std::max(box.maxY, corner.y);
        }
    }
    return box;
}

struct Case {
    const char* what;
    KalArch::DoorType type;
    double percent;
    std::vector<Box> leaves;
};

} // namespace

TEST(KalDoorModelLayout, EachTypePlacesItsLeavesAtTheOpenPercent)
{
    const std::vector<Case> cases = {
        {"single closed, flush with the frame's front", KalArch::kDoorSingle, 0.0, {{2, 38, 3, 5}}},
        {"single at a right angle", KalArch::kDoorSingle, 50.0, {{2, 4, 5, 41}}},
        {"single wide open", KalArch::kDoorSingle, 100.0, {{-34, 2, 5, 7}}},
        {"custom as single", KalArch::kDoorCustom, 50.0, {{2, 4, 5, 41}}},
        {"double, both leaves to the front", KalArch::kDoorDouble, 50.0, {{2, 4, 5, 23}, {36, 38, 5, 23}}},
        {"double-acting one thickness before the middle", KalArch::kDoorSingleDhung, 0.0, {{2, 38, 2.5, 4.5}}},
        {"opposing leaves to either side",
         KalArch::kDoorDoubleOpposing,
         50.0,
         {{2, 4, 3.5, 21.5}, {36, 38, -16.5, 1.5}}},
        {"uneven", KalArch::kDoorUneven, 50.0, {{2, 4, 5, 29}, {36, 38, 5, 17}}},
        {"bifold folded flat", KalArch::kDoorBifold, 100.0, {{2, 4, 5, 23}, {4, 6, 5, 23}}},
        // Each panel at 45 degrees: the first from the jamb, the second back to the track.
        {"bifold half open",
         KalArch::kDoorBifold,
         50.0,
         {{2, 2 + 20 * kHalfRoot2, 5 - 2 * kHalfRoot2, 5 + 18 * kHalfRoot2},
          {2 + 20 * kHalfRoot2, 2 + 40 * kHalfRoot2, 5 - 2 * kHalfRoot2, 5 + 18 * kHalfRoot2}}},
        {"pocket half in the wall", KalArch::kDoorPocket, 50.0, {{-16, 20, 1.5, 3.5}}},
        {"double pocket apart", KalArch::kDoorDoublePocket, 50.0, {{-7, 11, 1.5, 3.5}, {29, 47, 1.5, 3.5}}},
        {"sliding double", KalArch::kDoorSlidingDouble, 50.0, {{2, 20, 0.5, 2.5}, {11, 29, 2.5, 4.5}}},
        {"sliding triple",
         KalArch::kDoorSlidingTriple,
         100.0,
         {{2, 14, 3.5, 5.5}, {2, 14, 1.5, 3.5}, {2, 14, -0.5, 1.5}}},
        {"revolving a quarter turn",
         KalArch::kDoorRevolving,
         25.0,
         {{19, 21, -15.5, 2.5}, {19, 21, 2.5, 20.5}, {20, 38, 1.5, 3.5}, {2, 20, 1.5, 3.5}}},
        {"communicating leaves back to back", KalArch::kDoorCommunicating, 50.0, {{2, 4, 5, 41}, {2, 4, -36, 0}}},
        {"pass-through has no leaves", KalArch::kDoorPassThrough, 50.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Door layout = KalDoorModelLayout::layout(c.type, door(c.percent));
        ASSERT_EQ(layout.leaves.size(), c.leaves.size());
        for (std::size_t index = 0; index < c.leaves.size(); ++index) {
            SCOPED_TRACE("leaf " + std::to_string(index + 1));
            const Box box = planBox(layout.leaves[index], 2.0);
            EXPECT_NEAR(box.minX, c.leaves[index].minX, kNear);
            EXPECT_NEAR(box.maxX, c.leaves[index].maxX, kNear);
            EXPECT_NEAR(box.minY, c.leaves[index].minY, kNear);
            EXPECT_NEAR(box.maxY, c.leaves[index].maxY, kNear);
        }
    }
}

TEST(KalDoorModelLayout, EveryTypeCarriesTheElevationSymbolsOfItsLeaves)
{
    // Per type, each leaf's symbol: c chevron, a arrow, - none; then the hinge or arrow side of each, l or r.
    const std::array<std::pair<const char*, const char*>, 21> expected = {{
        {"c", "l"},       {"c", "l"},       {"cc", "lr"},   {"c", "l"},   {"cc", "lr"},     {"cc", "lr"},
        {"cc", "lr"},     {"cc", "lr"},     {"cc", "lr"},   {"-a", "lr"}, {"-aa-", "lrll"}, {"a", "r"},
        {"aa", "rl"},     {"-a", "lr"},     {"-aa", "lrr"}, {"-", "l"},   {"----", "llll"}, {"", ""},
        {"-a-a", "lrlr"}, {"-a-a", "lrlr"}, {"cc", "ll"},
    }};
    for (int type = 0; type <= KalArch::kLastDoorType; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const Door layout = KalDoorModelLayout::layout(static_cast<KalArch::DoorType>(type), door(50.0));
        std::string symbols;
        std::string sides;
        for (const Leaf& leaf : layout.leaves) {
            symbols += leaf.symbol == Symbol::kChevron ? 'c' : leaf.symbol == Symbol::kArrow ? 'a' : '-';
            sides += leaf.hinge == kHingeLeft ? 'l' : 'r';
        }
        EXPECT_EQ(symbols, expected[type].first);
        EXPECT_EQ(sides, expected[type].second);
    }
}

TEST(KalDoorModelLayout, DoorWideStepsFollowTheType)
{
    // An uneven door whose leaf is the whole width, or none, is a single door.
    for (const double leaf : {36.0, 0.0}) {
        const Door uneven = KalDoorModelLayout::layout(KalArch::kDoorUneven, door(50.0, leaf));
        EXPECT_EQ(uneven.drawnAs, KalArch::kDoorSingle);
        ASSERT_EQ(uneven.leaves.size(), 1u);
        EXPECT_EQ(KalDoorModelLayout::layout(KalArch::kDoorUnevenDhung, door(50.0, leaf)).drawnAs,
                  KalArch::kDoorSingleDhung);
        EXPECT_EQ(KalDoorModelLayout::layout(KalArch::kDoorUnevenOpposing, door(50.0, leaf)).drawnAs,
                  KalArch::kDoorSingle);
    }
    // The types with a stop, and the communicating door's stop between its leaves.
    std::string stops;
    for (int type = 0; type <= KalArch::kLastDoorType; ++type) {
        stops += KalDoorModelLayout::layout(static_cast<KalArch::DoorType>(type), door(50.0)).stop ? 'S' : '.';
    }
    EXPECT_EQ(stops, "SSS...S..SS.......SSS");
    const Door communicating = KalDoorModelLayout::layout(KalArch::kDoorCommunicating, door(50.0));
    ASSERT_TRUE(communicating.stopDepth.has_value());
    EXPECT_DOUBLE_EQ(*communicating.stopDepth, 1.0);
    Quantities noStop = door(50.0);
    noStop.stopDepth = 0.0;
    EXPECT_FALSE(KalDoorModelLayout::layout(KalArch::kDoorCommunicating, noStop).stopDepth.has_value());

    // Plan swings: one arc for a single door, the mirrors of a double door, none for sliding leaves.
    EXPECT_EQ(KalDoorModelLayout::layout(KalArch::kDoorSingle, door(50.0)).swings.size(), 1u);
    const Door twin = KalDoorModelLayout::layout(KalArch::kDoorDouble, door(50.0));
    ASSERT_EQ(twin.swings.size(), 1u);
    EXPECT_TRUE(twin.swings[0].mirrorX.has_value());
    EXPECT_DOUBLE_EQ(twin.swings[0].radius, 18.0);
    EXPECT_TRUE(KalDoorModelLayout::layout(KalArch::kDoorSlidingDouble, door(50.0)).swings.empty());

    // A type outside the table draws nothing at all.
    const Door unknown = KalDoorModelLayout::layout(static_cast<KalArch::DoorType>(21), door(50.0));
    EXPECT_FALSE(unknown.frame);
    EXPECT_TRUE(unknown.leaves.empty());
}

TEST(KalDoorModelLayout, AnOverheadDoorRisesWithItsSectionJoints)
{
    // At 50 percent the panel is lifted by half the height; its joints are 84 / 5 apart from there up.
    const std::vector<double> half = KalDoorModelLayout::overheadJointHeights(door(50.0));
    ASSERT_EQ(half.size(), 3u);
    EXPECT_NEAR(half[0], 42.0, kNear);
    EXPECT_NEAR(half[1], 58.8, kNear);
    EXPECT_NEAR(half[2], 75.6, kNear);
    EXPECT_EQ(KalDoorModelLayout::overheadJointHeights(door(0.0)).size(), 5u);
    EXPECT_TRUE(KalDoorModelLayout::overheadJointHeights(door(100.0)).empty());
    const Door lifted = KalDoorModelLayout::layout(KalArch::kDoorOverhead, door(50.0));
    ASSERT_EQ(lifted.leaves.size(), 1u);
    EXPECT_TRUE(lifted.overhead);
    EXPECT_NEAR(lifted.leaves[0].transform.translation().z, 42.0, kNear);
}
