#include "Profiles/KalGeCurveEnds.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(KalCurveEnds, EndsAndMiddleFollowTheParameterInterval)
{
    // A quarter arc of radius 2 about (1, 1) from 0 to pi / 2: its middle is at 45 degrees.
    const double pi = std::numbers::pi;
    const ZyGeCircArc2d arc(ZyGePoint2d(1, 1), 2.0, 0.0, pi / 2);
    double start = 0.0;
    double end = 0.0;
    KalGe::getStartAndEndPar(arc, start, end);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, pi / 2);
    EXPECT_TRUE(Kal::midpoint(arc).isEqualTo(ZyGePoint2d(1 + std::sqrt(2.0), 1 + std::sqrt(2.0))));
    ZyGePoint2d first;
    ZyGePoint2d last;
    ASSERT_TRUE(KalGe::getStartAndEndPoint(arc, first, last));
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(3, 1)));
    EXPECT_TRUE(last.isEqualTo(ZyGePoint2d(1, 3)));

    // A line on [-0.5, 2] of (0, 0)-(10, 0) runs from (-5, 0) to (20, 0); the middle parameter 0.75 is (7.5, 0).
    ZyGeLineSeg2d line(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    line.setInterval(ZyGeInterval(-0.5, 2.0));
    KalGe::getStartAndEndPar(line, start, end);
    EXPECT_EQ(start, -0.5);
    EXPECT_EQ(end, 2.0);
    EXPECT_TRUE(Kal::midpoint(line).isEqualTo(ZyGePoint2d(7.5, 0)));

    const ZyGeLineSeg3d spatial(ZyGePoint3d(0, 0, 2), ZyGePoint3d(4, 6, 8));
    EXPECT_TRUE(Kal::midpoint(spatial).isEqualTo(ZyGePoint3d(2, 3, 5)));
    ZyGePoint3d spatialStart;
    ZyGePoint3d spatialEnd;
    ASSERT_TRUE(KalGe::getStartAndEndPoint(spatial, spatialStart, spatialEnd));
    EXPECT_TRUE(spatialEnd.isEqualTo(ZyGePoint3d(4, 6, 8)));

    // An unbounded line has no ends, and the points stay as they were.
    first = ZyGePoint2d(9, 9);
    EXPECT_FALSE(KalGe::getStartAndEndPoint(ZyGeLine2d(ZyGePoint2d(0, 0), ZyGeVector2d(1, 0)), first, last));
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(9, 9)));
}
