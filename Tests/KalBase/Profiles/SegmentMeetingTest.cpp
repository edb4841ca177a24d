// Where segments meet points, lines and each other, and the curve intersections the walls call.
#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeRay2d.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

KalGeSegment2d arcSegment(const ZyGePoint2d& center, double radius, double startAngle, double endAngle)
{
    return KalGeSegment2d(std::make_unique<ZyGeCircArc2d>(center, radius, startAngle, endAngle));
}

} // namespace

TEST(KalSegmentMeeting, IntersectSegmentsOfSwappedLinesArcsAndMissingCurves)
{
    const KalGeSegment2d line({0, 0}, {10, 0});
    int count = 0;
    ZyGePoint2d first(-1, -1);
    ZyGePoint2d second(-1, -1);
    // The same line run backwards: one point, the other's start.
    ASSERT_TRUE(line.intersectSegments(KalGeSegment2d({10, 0}, {0, 0}), count, first, second));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(10, 0)));

    // An upper half circle of radius 5 about (5, -3) meets the line at x = 1 and x = 9.
    const KalGeSegment2d arc = arcSegment({5, -3}, 5.0, 0.0, kPi);
    ASSERT_TRUE(line.intersectSegments(arc, count, first, second));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(1, 0)));
    EXPECT_TRUE(second.isEqualTo(ZyGePoint2d(9, 0)));

    // Arcs of one circle have no points to give, nor has a segment without curve.
    EXPECT_FALSE(arc.intersectSegments(arcSegment({5, -3}, 5.0, kPi / 2, 3 * kPi / 2), count, first, second));
    EXPECT_EQ(count, 0);
    KalGeSegment2d empty(std::unique_ptr<ZyGeCurve2d>{});
    EXPECT_FALSE(line.intersectSegments(empty, count, first, second));
}

TEST(KalSegmentMeeting, IntersectCurvesByKind)
{
    int count = -1;
    ZyGePoint2d first;
    ZyGePoint2d second;
    // A segment and an unbounded line, in either order.
    const ZyGeLineSeg2d segment(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    const ZyGeLine2d line(ZyGePoint2d(3, 5), ZyGeVector2d(0, 1));
    ASSERT_TRUE(KalGeIntersect::intersectCurves(line, segment, count, first, second));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(3, 0)));
    ASSERT_TRUE(KalGeIntersect::intersectCurves(segment, line, count, first, second));
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(3, 0)));
    // A linear entity against an arc lists the points along the linear entity.
    const ZyGeCircArc2d circle(ZyGePoint2d(5, 0), 2.0);
    const ZyGeLineSeg2d backwards(ZyGePoint2d(10, 0), ZyGePoint2d(0, 0));
    ASSERT_TRUE(KalGeIntersect::intersectCurves(backwards, circle, count, first, second));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(7, 0)));
    EXPECT_TRUE(second.isEqualTo(ZyGePoint2d(3, 0)));

    // In space: skew lines miss, a line through a circle's plane meets it twice, one circle twice gives none.
    int count3d = -1;
    ZyGePoint3d first3d;
    ZyGePoint3d second3d;
    const ZyGeLineSeg3d alongX(ZyGePoint3d(-5, 0, 0), ZyGePoint3d(5, 0, 0));
    EXPECT_FALSE(KalGeIntersect::intersectCurves(alongX, ZyGeLine3d(ZyGePoint3d(0, 0, 1), ZyGeVector3d(0, 1, 0)),
                                                 count3d, first3d, second3d));
    EXPECT_EQ(count3d, 0);
    ASSERT_TRUE(KalGeIntersect::intersectCurves(alongX, ZyGeLine3d(ZyGePoint3d(2, 3, 0), ZyGeVector3d(0, 1, 0)),
                                                count3d, first3d, second3d));
    EXPECT_EQ(count3d, 1);
    EXPECT_TRUE(first3d.isEqualTo(ZyGePoint3d(2, 0, 0)));
    const ZyGeCircArc3d circle3d(ZyGePoint3d(0, 0, 0), ZyGeVector3d::kZAxis, 3.0);
    ASSERT_TRUE(KalGeIntersect::intersectCurves(circle3d, alongX, count3d, first3d, second3d));
    EXPECT_EQ(count3d, 2);
    EXPECT_FALSE(KalGeIntersect::intersectCurves(circle3d, circle3d, count3d, first3d, second3d));
    EXPECT_EQ(count3d, 0);
    // Two circles of one centre and radius in crossing planes do meet.
    const ZyGeCircArc3d upright(ZyGePoint3d(0, 0, 0), ZyGeVector3d::kXAxis, 3.0);
    ASSERT_TRUE(KalGeIntersect::arcIntersectsCurve(circle3d, upright, count3d, first3d, second3d));
    EXPECT_EQ(count3d, 2);
}

TEST(KalSegmentMeeting, IsOnJudgesByDistanceFromTheStart)
{
    const KalGeSegment2d line({0, 0}, {10, 0});
    const ZyGeTol loose(1e-2, 1e-8);
    struct Case {
        ZyGePoint2d point;
        const ZyGeTol& tol;
        bool on;
    };
    const ZyGeTol& global = ZyGeContext::gTol;
    const Case cases[] = {
        {{5, 0}, global, true},
        {{10, 0}, global, true},
        {{5, 1e-9}, global, true},
        {{10.5, 0}, global, false}, // beyond the end
        {{5, 0.1}, global, false},
        // Inside the widened box, but the point at that distance from the start is not within the global
        // tolerance of it.
        {{5, 1e-3}, loose, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line.isOn(c.point, c.tol), c.on) << c.point.x << ", " << c.point.y;
    }
    const KalGeSegment2d arc = arcSegment({0, 0}, 2.0, 0.0, kPi / 2);
    EXPECT_TRUE(arc.isOn(ZyGePoint2d(0, 2)));
    EXPECT_FALSE(arc.isOn(ZyGePoint2d(0, -2))); // on the circle, off the arc
    EXPECT_FALSE(KalGeSegment2d(std::unique_ptr<ZyGeCurve2d>{}).isOn(ZyGePoint2d(0, 0)));
}

TEST(KalSegmentMeeting, IntersectWithLinearEntities)
{
    const KalGeSegment2d line({0, 0}, {10, 0});
    int count = 0;
    ZyGePoint2d first;
    ZyGePoint2d second;
    struct Case {
        ZyGePoint2d start;
        ZyGePoint2d end;
        bool meets;
        ZyGePoint2d point;
    };
    const Case cases[] = {
        {{4, -2}, {4, 2}, true, {4, 0}}, {{10, 0}, {12, 3}, true, {10, 0}}, // end contact
        {{2, 1}, {8, 3}, false, {}},                                        // wholly above
        {{12, -1}, {12, 1}, false, {}},                                     // crosses the carrier beyond the end
        {{6, 0}, {14, 0}, true, {6, 0}}, // overlap: its first point along the segment
    };
    for (const Case& c : cases) {
        count = 0;
        EXPECT_EQ(line.intersectWith(ZyGeLineSeg2d(c.start, c.end), count, first, second), c.meets)
            << c.start.x << ", " << c.start.y;
        if (c.meets) {
            EXPECT_EQ(count, 1);
            EXPECT_TRUE(first.isEqualTo(c.point)) << first.x << ", " << first.y;
        }
    }
    // An unbounded line and a ray go through the host's test.
    ASSERT_TRUE(line.intersectWith(ZyGeLine2d(ZyGePoint2d(7, 100), ZyGeVector2d(0, 1)), count, first, second));
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(7, 0)));
    EXPECT_FALSE(line.intersectWith(ZyGeRay2d(ZyGePoint2d(7, 1), ZyGeVector2d(0, 1)), count, first, second));
    // An arc gives both points; a line shorter than the tolerance none.
    const KalGeSegment2d arc = arcSegment({5, 0}, 2.0, 0.0, kPi);
    ASSERT_TRUE(arc.intersectWith(ZyGeLine2d(ZyGePoint2d(0, 1), ZyGeVector2d(1, 0)), count, first, second));
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(KalGeSegment2d({3, 3}, {3, 3})
                     .intersectWith(ZyGeLine2d(ZyGePoint2d(0, 3), ZyGeVector2d(1, 0)), count, first, second));
}

TEST(KalSegmentMeeting, ColinearityWithLinesAndSegments)
{
    const KalGeSegment2d line({0, 0}, {10, 0});
    // The other segment's carrier counts, not its extent.
    EXPECT_TRUE(line.isColinearTo(ZyGeLineSeg2d(ZyGePoint2d(20, 0), ZyGePoint2d(30, 0))));
    EXPECT_FALSE(line.isColinearTo(ZyGeLineSeg2d(ZyGePoint2d(20, 0), ZyGePoint2d(30, 1))));
    EXPECT_TRUE(line.isColinearTo(ZyGeLine2d(ZyGePoint2d(-3, 0), ZyGeVector2d(-1, 0))));
    EXPECT_FALSE(arcSegment({0, 0}, 1.0, 0.0, 1.0).isColinearTo(ZyGeLine2d(ZyGePoint2d(0, 0), ZyGeVector2d(1, 0))));

    const KalGeSegment2d arc = arcSegment({0, 0}, 5.0, 0.0, kPi / 2);
    const KalGeSegment2d sameCircle = arcSegment({0, 0}, 5.0, kPi, 3 * kPi / 2);
    const KalGeSegment2d otherRadius = arcSegment({0, 0}, 6.0, kPi, 3 * kPi / 2);
    // A chord so short that its points lie on the circle within the tolerance.
    const ZyGeTol loose(1e-3, 1e-8);
    const ZyGePoint2d chordStart(5, 0);
    const ZyGePoint2d chordEnd(5 * std::cos(1e-3), 5 * std::sin(1e-3));
    const KalGeSegment2d chord(chordStart, chordEnd);
    struct Case {
        const KalGeSegment2d& first;
        const KalGeSegment2d& second;
        const ZyGeTol& tol;
        bool linesOnly;
        bool admitLineAndArc;
        bool colinear;
    };
    const ZyGeTol& global = ZyGeContext::gTol;
    const KalGeSegment2d farLine({20, 0}, {15, 0});
    const Case cases[] = {
        {line, farLine, global, false, false, true},   {arc, sameCircle, global, false, false, true},
        {arc, sameCircle, global, true, false, false}, {arc, otherRadius, global, false, false, false},
        {arc, chord, loose, false, false, false},      {arc, chord, loose, false, true, true},
        {chord, arc, loose, false, true, true},        {line, arc, global, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.first.isColinearTo(c.second, c.tol, c.linesOnly, c.admitLineAndArc), c.colinear) << &c - cases;
    }
}
