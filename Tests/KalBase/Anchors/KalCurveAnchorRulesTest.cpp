// The placement arithmetic of curve anchors, on an entity whose box runs from (0, 0, 0) to (1000, 100, 2000),
// anchored to a centred wall 5000 long, 200 wide and 3000 high. Expected values are worked by hand.
#include "Anchors/KalCurveAnchorRules.h"

using namespace KalCurveAnchor;

namespace {

constexpr double kWallLength = 5000.0;
constexpr double kWallWidth = 200.0;
constexpr double kWallHeight = 3000.0;
constexpr double kBoxX = 1000.0;
constexpr double kBoxY = 100.0;
constexpr double kBoxZ = 2000.0;

} // namespace

TEST(KalCurveAnchorRules, EachAxisPlacesTheBoxByDatumMeasuredPointAndDistance)
{
    struct XCase {
        std::int32_t offsetType;
        std::int32_t measureTo;
        double distance;
        double expectedX;
    };
    const XCase xCases[] = {
        {kXFromStart, kMeasureToMinimum, 1500.0, 1500.0},
        // From the end the distance still points along the curve: 5000 - 500 - 1000.
        {kXFromEnd, kMeasureToMaximum, -500.0, 3500.0},
        // The box's centre at the middle of the wall.
        {kXFromMiddle, kMeasureToCentre, 0.0, 2000.0},
    };
    for (const XCase& c : xCases) {
        EXPECT_DOUBLE_EQ(calcXOffset(c.offsetType, c.measureTo, c.distance, kWallLength, kBoxX, 0.0), c.expectedX);
    }
    // The default Y centres the box on the wall's centre line; measured from the left face to the box's far
    // edge it lies flush inside that face.
    EXPECT_DOUBLE_EQ(calcYOffset(kYFromCentre, kMeasureToCentre, 0.0, kWallWidth, kBoxY, 0.0), -50.0);
    EXPECT_DOUBLE_EQ(calcYOffset(kYFromLeft, kMeasureToMaximum, 0.0, kWallWidth, kBoxY, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(calcYOffset(kYFromRight, kMeasureToMinimum, 0.0, kWallWidth, kBoxY, 0.0), -100.0);
    // The box's bottom 900 above the base; its top 300 below the wall's top.
    EXPECT_DOUBLE_EQ(calcZOffset(kZFromBase, kZToBottom, 900.0, kWallHeight, kBoxZ, 0.0), 900.0);
    EXPECT_DOUBLE_EQ(calcZOffset(kZFromTop, kZToTop, -300.0, kWallHeight, kBoxZ, 0.0), 700.0);
    EXPECT_DOUBLE_EQ(calcZOffset(kZFromMiddle, kZToMiddle, 0.0, kWallHeight, kBoxZ, 0.0), 500.0);
}

TEST(KalCurveAnchorRules, TheBoxOffsetMovesTheOriginAgainstIt)
{
    // A box whose minimum lies 200 after its origin: the origin sits 200 before the placed box.
    EXPECT_DOUBLE_EQ(calcXOffset(kXFromStart, kMeasureToMinimum, 1500.0, kWallLength, kBoxX, 200.0), 1300.0);
    EXPECT_DOUBLE_EQ(solveXDistance(kXFromStart, kMeasureToMinimum, 1300.0, kWallLength, kBoxX, 200.0), 1500.0);
}

TEST(KalCurveAnchorRules, ConstrainingKeepsTheBoxOnTheCurve)
{
    // X (0, 1, 4800) would run the box to 5800: it is pulled back to end at 5000.
    EXPECT_DOUBLE_EQ(constrainInsideCurve(4800.0, kWallLength, kBoxX, 0.0), 4000.0);
    EXPECT_DOUBLE_EQ(constrainInsideCurve(-300.0, kWallLength, kBoxX, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(constrainInsideCurve(1500.0, kWallLength, kBoxX, 0.0), 1500.0);
    // A box longer than the curve starts at its start.
    EXPECT_DOUBLE_EQ(constrainInsideCurve(100.0, 600.0, kBoxX, 0.0), 0.0);
}

TEST(KalCurveAnchorRules, ReversedParamsGiveTheSameBoxOnTheReversedCurve)
{
    const XParams cases[] = {
        {kXFromStart, kMeasureToMinimum, 1500.0},
        {kXFromEnd, kMeasureToMaximum, -500.0},
        {kXFromMiddle, kMeasureToCentre, 250.0},
    };
    for (const XParams& params : cases) {
        const XParams back = reversed(params);
        const double boxStart =
            calcXOffset(params.offsetType, params.measureTo, params.distance, kWallLength, kBoxX, 0.0);
        const double reversedStart =
            calcXOffset(back.offsetType, back.measureTo, back.distance, kWallLength, kBoxX, 0.0);
        // On the reversed curve the box runs from L - (start + s) to L - start.
        EXPECT_DOUBLE_EQ(reversedStart, kWallLength - boxStart - kBoxX);
        EXPECT_EQ(reversed(back), params);
    }
}
