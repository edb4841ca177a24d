#include "Profiles/KalGeIntersect.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeRay2d.h"

#include <gtest/gtest.h>

TEST(KalIntersect, LineLineIntersectionCrossingsOverlapsAndMisses)
{
    const ZyGeLineSeg2d base(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    struct Case {
        ZyGePoint2d start;
        ZyGePoint2d end;
        bool meets;
        ZyGePoint2d point;
    };
    const Case cases[] = {
        {{4, -2}, {4, 2}, true, {4, 0}},   // a plain crossing
        {{10, 0}, {12, 5}, true, {10, 0}}, // end contact
        {{11, -2}, {11, 2}, false, {}},    // the lines cross beyond the first segment
        {{12, 0}, {6, 0}, true, {6, 0}},   // overlap, backwards: its first point along the first segment
        {{10, 0}, {15, 0}, true, {10, 0}}, // colinear, touching at one point
        {{11, 0}, {15, 0}, false, {}},     // colinear, apart
        {{0, 1}, {10, 1}, false, {}},      // parallel, off the line
        {{3, 3}, {3, 3}, false, {}},       // too short
    };
    for (const Case& c : cases) {
        ZyGePoint2d point(-99, -99);
        EXPECT_EQ(KalGeIntersect::lineLineIntersection(base, ZyGeLineSeg2d(c.start, c.end), point), c.meets)
            << c.start.x << ", " << c.start.y;
        if (c.meets) {
            EXPECT_TRUE(point.isEqualTo(c.point)) << point.x << ", " << point.y;
        }
    }
}

TEST(KalIntersect, OverlapRunsAlongTheFirstSegment)
{
    ZyGePoint2d from;
    ZyGePoint2d to;
    ASSERT_TRUE(Kal::getOverlapOfTwoLineSeg2d(ZyGeLineSeg2d(ZyGePoint2d(10, 0), ZyGePoint2d(0, 0)),
                                              ZyGeLineSeg2d(ZyGePoint2d(2, 0), ZyGePoint2d(14, 0)), from, to));
    EXPECT_TRUE(from.isEqualTo(ZyGePoint2d(10, 0)));
    EXPECT_TRUE(to.isEqualTo(ZyGePoint2d(2, 0)));
}

TEST(KalIntersect, RayMeetsCurveNearestFirst)
{
    const ZyGeCircArc2d circle(ZyGePoint2d(10, 0), 2.0);
    int count = 0;
    ZyGePoint2d first;
    ZyGePoint2d second;
    ASSERT_TRUE(
        Kal::rayIntersectsCurve(ZyGeRay2d(ZyGePoint2d(20, 0), ZyGeVector2d(-1, 0)), circle, count, first, second));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(12, 0)));
    EXPECT_TRUE(second.isEqualTo(ZyGePoint2d(8, 0)));
    // From inside only the far side lies ahead; pointing away there is nothing.
    ASSERT_TRUE(
        Kal::rayIntersectsCurve(ZyGeRay2d(ZyGePoint2d(10, 0), ZyGeVector2d(0, 1)), circle, count, first, second));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(10, 2)));
    EXPECT_FALSE(
        Kal::rayIntersectsCurve(ZyGeRay2d(ZyGePoint2d(20, 0), ZyGeVector2d(1, 0)), circle, count, first, second));
    EXPECT_EQ(count, 0);
}
