// Roof and floor lines: where their anchors lie, which lines are valid and standard, how they turn with the
// wall, and the wall's elevation outline between them.
#include "KalWall/KalWallCutLine.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalTol.h"

#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Anchor = KalWallCutLineAnchor;

// An anchor as plain numbers. Each offset means nothing without its type, which names the point it
// is measured from.
struct AnchorSpec {
    double distance;
    Anchor::OffsetType distanceType;
    double height;
    Anchor::OffsetType heightType;
};

// A line of the kind with exactly the given anchors, placed on a wall of length 100 and base height 120.
std::unique_ptr<KalWallCutLine> lineOf(KalWallCutLine::CutLineType kind, std::initializer_list<AnchorSpec> anchors)
{
    auto line = std::make_unique<KalWallCutLine>(kind);
    // A new line already has two anchors, which must go first, or the given ones would be added
    // behind them.
    while (line->numAnchors() > 0) {
        EXPECT_EQ(line->removeAnchorAt(0), Hosk::eOk);
    }
    for (const AnchorSpec& spec : anchors) {
        auto anchor = std::make_unique<Anchor>(spec.distance, spec.distanceType, spec.height, spec.heightType);
        EXPECT_EQ(line->addAnchor(anchor), Hosk::eOk);
    }
    // The height comes before the length in this call. Anchors hold offsets, so their positions
    // depend on these two values and change when they are set again.
    line->setWallParams(120.0, 100.0);
    return line;
}

// Returns the evaluated anchor as a point, with the distance along the wall as x and the height as
// y. A coordinate that the line can't evaluate keeps its starting value of -1.
ZyGePoint2d positionOf(const KalWallCutLine& line, int index)
{
    double distance = -1.0;
    double height = -1.0;
    line.calculateAnchorPositionAt(index, distance, height, KalWallCutLine::kDistanceAndHeight);
    return {distance, height};
}

} // namespace

TEST(KalWallCutLine, ANewLineRunsAlongTheTopOrBottomAndIsStandard)
{
    for (const auto kind : {KalWallCutLine::kRoofLine, KalWallCutLine::kFloorLine}) {
        KalWallCutLine line(kind);
        line.setWallParams(120.0, 100.0);
        ASSERT_EQ(line.numAnchors(), 2);
        // A roof line starts out at the base height and a floor line at the bottom of the wall.
        const double height = kind == KalWallCutLine::kRoofLine ? 120.0 : 0.0;
        EXPECT_EQ(positionOf(line, 0), ZyGePoint2d(0.0, height));
        EXPECT_EQ(positionOf(line, 1), ZyGePoint2d(100.0, height));
        EXPECT_TRUE(line.isStandardCutLine());
        // The distance and both types stay as they were, so the height offset of 10 alone makes
        // the line non-standard.
        ASSERT_EQ(line.getAnchorAt(1)->set(0.0, Anchor::kFromEnd, 10.0, line.getAnchorAt(1)->heightOffsetType()),
                  Hosk::eOk);
        EXPECT_FALSE(line.isStandardCutLine());
    }
    // This anchor lies on the same straight line along the top, so it is the number of anchors
    // that makes the line non-standard.
    auto third = std::make_unique<Anchor>(50.0, Anchor::kFromStart, 0.0, Anchor::kFromTop);
    KalWallCutLine three(KalWallCutLine::kRoofLine);
    ASSERT_EQ(three.insertAnchorAt(1, third), Hosk::eOk);
    EXPECT_FALSE(three.isStandardCutLine());
    std::unique_ptr<Anchor> none;
    // An empty pointer is refused and adds no anchor.
    EXPECT_EQ(three.addAnchor(none), Hosk::eInvalidInput);
    auto outside = std::make_unique<Anchor>();
    // The line has three anchors by now, so index 4 would leave a gap.
    EXPECT_EQ(three.insertAnchorAt(4, outside), Hosk::eInvalidInput);
    // A refused anchor stays with the caller, who still owns it.
    EXPECT_NE(outside, nullptr);
}

TEST(KalWallCutLine, PlacesAnchorsByEveryOffsetType)
{
    // Wall length 100, base height 120.
    const auto line = lineOf(KalWallCutLine::kRoofLine, {
                                                            {-10.0, Anchor::kFromMidpoint, 5.0, Anchor::kFromBottom},
                                                            {10.0, Anchor::kFromNext, 10.0, Anchor::kFromNext},
                                                            {80.0, Anchor::kFromStart, 50.0, Anchor::kFromBottom},
                                                            {5.0, Anchor::kBetweenNeighbours, -20.0, Anchor::kFromTop},
                                                            {15.0, Anchor::kFromEnd, 3.0, Anchor::kFromPrevious},
                                                        });
    // The midpoint is at 50, and a negative offset goes towards the start: 50 - 10 = 40.
    EXPECT_EQ(positionOf(*line, 0), ZyGePoint2d(40.0, 5.0));
    // The next anchor is at 80 and 50. The distance is counted back from it, 80 - 10 = 70, but the
    // height is added to it, 50 + 10 = 60.
    EXPECT_EQ(positionOf(*line, 1), ZyGePoint2d(70.0, 60.0));
    EXPECT_EQ(positionOf(*line, 2), ZyGePoint2d(80.0, 50.0));
    // The neighbours are at 80 and 85, so the offset of 5 starts from their middle, 82.5. The
    // height is 120 - 20 = 100, because offsets from the top count upwards.
    EXPECT_EQ(positionOf(*line, 3), ZyGePoint2d(82.5 + 5.0, 100.0));
    // The distance is counted back from the end, 100 - 15 = 85, and the height goes up from the
    // previous anchor, 100 + 3 = 103.
    EXPECT_EQ(positionOf(*line, 4), ZyGePoint2d(85.0, 103.0));
    // Widths and heights of segments come from evaluated positions: 70 - 40 = 30 across and 60 - 5
    // = 55 up.
    EXPECT_DOUBLE_EQ(line->segmentWidthAt(0), 30.0);
    EXPECT_DOUBLE_EQ(line->segmentHeightAt(0), 55.0);

    // A type without meaning for its coordinate leaves the caller's value.
    const auto meaningless = lineOf(KalWallCutLine::kRoofLine, {{3.0, Anchor::kFromBottom, 4.0, Anchor::kFromStart}});
    // The starting values are unlike any position on this wall, so an untouched result can be told
    // from a computed one.
    double distance = -7.0;
    double height = -8.0;
    meaningless->calculateAnchorPositionAt(0, distance, height, KalWallCutLine::kDistanceAndHeight);
    EXPECT_EQ(ZyGePoint2d(distance, height), ZyGePoint2d(-7.0, -8.0));
}

TEST(KalWallCutLine, AnAnchorIsValidOnlyWhenItsReferencesEndAtTheWall)
{
    const auto firstFromPrevious =
        lineOf(KalWallCutLine::kRoofLine,
               {{0.0, Anchor::kFromPrevious, 0.0, Anchor::kFromTop}, {0.0, Anchor::kFromEnd, 0.0, Anchor::kFromTop}});
    // The first anchor has nothing before it to refer to.
    EXPECT_FALSE(firstFromPrevious->validAnchorPositionAt(0));
    // The second anchor is measured from the end and the top of the wall, so the bad one before it
    // does no harm.
    EXPECT_TRUE(firstFromPrevious->validAnchorPositionAt(1));

    // Two anchors that refer to each other are not valid, and evaluating them still ends.
    const auto circle = lineOf(KalWallCutLine::kRoofLine, {{1.0, Anchor::kFromNext, 0.0, Anchor::kFromTop},
                                                           {1.0, Anchor::kFromPrevious, 0.0, Anchor::kFromTop}});
    EXPECT_FALSE(circle->validAnchorPositionAt(0));
    EXPECT_FALSE(circle->validAnchorPositionAt(1));
    // The position has no meaning here and is dropped; what counts is that the call returns
    // instead of following the two references for ever.
    static_cast<void>(positionOf(*circle, 0));

    const auto between =
        lineOf(KalWallCutLine::kRoofLine, {{0.0, Anchor::kFromStart, 0.0, Anchor::kFromTop},
                                           {0.0, Anchor::kBetweenNeighbours, 0.0, Anchor::kFromPrevious},
                                           {0.0, Anchor::kFromEnd, 0.0, Anchor::kFromTop}});
    // Both neighbours are measured from the wall itself, so the references of the middle anchor
    // come to an end.
    EXPECT_TRUE(between->validAnchorPositionAt(1));
    // The distance is the middle of 0 and 100, and the height is that of the previous anchor, at
    // the top.
    EXPECT_EQ(positionOf(*between, 1), ZyGePoint2d(50.0, 120.0));
}

TEST(KalWallCutLine, ReversingGivesTheSameLineOnTheReversedWall)
{
    const auto line = lineOf(KalWallCutLine::kRoofLine, {{0.0, Anchor::kFromStart, 0.0, Anchor::kFromTop},
                                                         {10.0, Anchor::kFromMidpoint, 4.0, Anchor::kFromPrevious},
                                                         {0.0, Anchor::kFromEnd, -30.0, Anchor::kFromTop}});
    // The positions are taken before the reversal, because it changes the anchors in place.
    const std::vector<ZyGePoint2d> before = {positionOf(*line, 0), positionOf(*line, 1), positionOf(*line, 2)};
    line->reverseAnchors();
    // The old last anchor is now first, and its distance from the end has become one from the
    // start.
    EXPECT_EQ(line->getAnchorAt(0)->distOffsetType(), Anchor::kFromStart);
    // The midpoint stays where it is under reversal, so the offset changes its sign instead of its
    // type.
    EXPECT_EQ(line->getAnchorAt(1)->distOffset(), -10.0);
    // The neighbour it refers to now comes after it, so the type changes from previous to next.
    EXPECT_EQ(line->getAnchorAt(1)->heightOffsetType(), Anchor::kFromNext);
    EXPECT_EQ(line->getAnchorAt(2)->distOffsetType(), Anchor::kFromEnd);
    for (int index = 0; index < 3; ++index) {
        // Anchor i takes the place of anchor 2 - i, mirrored in the length of 100. The middle one
        // goes from 60 to 40 and keeps its height of 124.
        const ZyGePoint2d mirrored(100.0 - before[2 - index].x, before[2 - index].y);
        EXPECT_EQ(positionOf(*line, index), mirrored) << index;
    }
}

TEST(KalWallCutLine, TellsCrossingsFromTouches)
{
    const auto zigzag = lineOf(KalWallCutLine::kRoofLine, {{0.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom},
                                                           {60.0, Anchor::kFromStart, 50.0, Anchor::kFromBottom},
                                                           {60.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom},
                                                           {20.0, Anchor::kFromStart, 60.0, Anchor::kFromBottom}});
    // The last segment runs back from (60, 100) to (20, 60) and crosses the first one near
    // distance 33.
    EXPECT_TRUE(zigzag->isSelfIntersecting());
    const auto touching = lineOf(KalWallCutLine::kRoofLine, {{0.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom},
                                                             {50.0, Anchor::kFromStart, 50.0, Anchor::kFromBottom},
                                                             {100.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom}});
    // Neighbouring segments share the vertex at (50, 50), which is a touch and not a crossing.
    EXPECT_FALSE(touching->isSelfIntersecting());

    // The only crossing lies in the last segment of the first line.
    const auto floor = lineOf(KalWallCutLine::kFloorLine, {{0.0, Anchor::kFromStart, 10.0, Anchor::kFromBottom},
                                                           {50.0, Anchor::kFromStart, 10.0, Anchor::kFromBottom},
                                                           {100.0, Anchor::kFromStart, 110.0, Anchor::kFromBottom}});
    const auto roof = lineOf(KalWallCutLine::kRoofLine, {{0.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom},
                                                         {100.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom}});
    // The last floor segment climbs from 10 to 110 and reaches the roof's height of 100 at
    // distance 95.
    EXPECT_TRUE(floor->intersectWith(*roof));
    // Both ends of this line lie on the roof at height 100, but it stays at or below the roof, so
    // they touch without crossing.
    EXPECT_FALSE(touching->intersectWith(*roof));
}

TEST(KalWallCutLine, TheElevationOutlineIsASimpleRingOrNothing)
{
    // A missing line stands for the plain bottom or top of the wall, so two missing ones give the
    // full rectangle, 120 by 100.
    const auto noLines = KalWallCutLine::createFloorRoofLineProfile(nullptr, nullptr, 120.0, 100.0);
    ASSERT_NE(noLines, nullptr);
    EXPECT_DOUBLE_EQ(noLines->area(), 12000.0);
    const KalGeRing* ring = noLines->ringAt(0);
    ASSERT_EQ(ring->count(), 4);
    // The ring starts with the bottom, and the top comes two segments later, after one side. The
    // markers let a segment of the outline be told apart later.
    EXPECT_EQ(static_cast<const KalGeCompSegment*>(ring->segmentAt(0))->gsMarker(), KalWallCutLine::kBottomMarker);
    EXPECT_EQ(static_cast<const KalGeCompSegment*>(ring->segmentAt(2))->gsMarker(), KalWallCutLine::kTopMarker);

    // A gable: the roof's vertices make the top of the outline.
    const auto gable = lineOf(KalWallCutLine::kRoofLine, {{0.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom},
                                                          {0.0, Anchor::kFromMidpoint, 150.0, Anchor::kFromBottom},
                                                          {0.0, Anchor::kFromEnd, 100.0, Anchor::kFromBottom}});
    // The helper placed the roof on a length of 100; it is set to 200 to agree with the length
    // given to the profile.
    gable->setWallParams(120.0, 200.0);
    const auto gabled = KalWallCutLine::createFloorRoofLineProfile(nullptr, gable.get(), 120.0, 200.0);
    ASSERT_NE(gabled, nullptr);
    // Both halves rise from 100 to 150, so the mean height is 125, and 125 * 200 = 25000.
    EXPECT_DOUBLE_EQ(gabled->area(), 25000.0);

    // A roof that dips below the floor crosses it.
    const auto dip = lineOf(KalWallCutLine::kRoofLine, {{0.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom},
                                                        {0.0, Anchor::kFromMidpoint, -20.0, Anchor::kFromBottom},
                                                        {0.0, Anchor::kFromEnd, 100.0, Anchor::kFromBottom}});
    // At the midpoint the roof is 20 below the plain floor at height 0, so there is no simple ring
    // and the result is null.
    EXPECT_EQ(KalWallCutLine::createFloorRoofLineProfile(nullptr, dip.get(), 120.0, 100.0), nullptr);
}

TEST(KalWallCutLine, HeightsAtADistance)
{
    // A step: a vertical segment at distance 40 from 100 up to 130.
    const auto step = lineOf(KalWallCutLine::kRoofLine, {{0.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom},
                                                         {40.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom},
                                                         {40.0, Anchor::kFromStart, 130.0, Anchor::kFromBottom},
                                                         {100.0, Anchor::kFromStart, 130.0, Anchor::kFromBottom}});
    ZyGeDoubleArray heights;
    // Distance 40 meets the vertical segment, which gives both of its ends. The second argument is
    // added to each: 100 + 5 and 130 + 5.
    ASSERT_EQ(step->getHeightsAtDistFromStart(40.0, 5.0, heights), Hosk::eOk);
    ASSERT_EQ(heights.length(), 2);
    EXPECT_DOUBLE_EQ(heights[0], 105.0);
    EXPECT_DOUBLE_EQ(heights[1], 135.0);

    ZyGeDoubleArray none;
    // The line ends at 100, so a distance of 150 is refused and the array stays empty.
    EXPECT_EQ(step->getHeightsAtDistFromStart(150.0, 0.0, none), Hosk::eInvalidInput);
    EXPECT_TRUE(none.isEmpty());

    ZyGeDoubleArray between;
    // The range covers the step, and each level is given once, lower part first, although the line
    // runs level on both sides of it.
    ASSERT_EQ(step->getHeightsBetweenDistsFromStart(10.0, 70.0, 0.0, between), Hosk::eOk);
    ASSERT_EQ(between.length(), 2);
    EXPECT_DOUBLE_EQ(between[0], 100.0);
    EXPECT_DOUBLE_EQ(between[1], 130.0);
}
