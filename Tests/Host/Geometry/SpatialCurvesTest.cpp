// Curves in space and the distance queries between curves.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeEllipArc2d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

namespace {

// Checks arcs, segments, lines and ellipses on small hand-worked cases where the right answer can
// be read off the coordinates. Each test builds its own curves and shares nothing with the others
// but two constants. Besides distances and crossing points, the cases fix conventions callers may
// rely on: the order of results, the direction of tangents, what a split at an end returns, and
// how curves shrunk to a point behave.
constexpr double kPi = std::numbers::pi;
constexpr double kClose = 1e-9;

TEST(GeCircArc3d, MeetsLinesAndPlanes)
{
    const ZyGeCircArc3d circle(ZyGePoint3d(0, 0, 2), ZyGeVector3d::kZAxis, 3.0);
    int count = 0;
    ZyGePoint3d first, second;
    // A vertical line through a point of the circle pierces its plane there.
    ASSERT_TRUE(circle.intersectWith(ZyGeLine3d(ZyGePoint3d(3, 0, 0), ZyGeVector3d::kZAxis), count, first, second));
    // The line meets the plane of the circle at one point only, so there is no second crossing.
    // The next line passes through (1, 0, 2), inside the circle but not on it, and must report
    // nothing.
    EXPECT_EQ(count, 1);
    EXPECT_LT(first.distanceTo({3, 0, 2}), kClose);
    EXPECT_FALSE(circle.intersectWith(ZyGeLine3d(ZyGePoint3d(1, 0, 0), ZyGeVector3d::kZAxis), count, first, second));
    // A line in the plane crosses twice, in its own order.
    ASSERT_TRUE(circle.intersectWith(ZyGeLine3d(ZyGePoint3d(0, 5, 2), ZyGeVector3d(0, -1, 0)), count, first, second));
    EXPECT_EQ(count, 2);
    // The line starts at y = 5 and runs towards -Y, so it reaches y = 3 before y = -3.
    EXPECT_LT(first.distanceTo({0, 3, 2}), kClose);
    EXPECT_LT(second.distanceTo({0, -3, 2}), kClose);
    // A vertical plane through the centre cuts it twice; a parallel plane not at all.
    ASSERT_TRUE(circle.intersectWith(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis), count, first, second));
    EXPECT_EQ(count, 2);
    // This plane is z = 0 while the circle lies in z = 2.
    EXPECT_FALSE(circle.intersectWith(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis), count, first, second));
    // Circles in crossing planes meet where each passes through the other.
    const ZyGeCircArc3d upright(ZyGePoint3d(0, 0, 2), ZyGeVector3d::kYAxis, 3.0);
    // The circles share centre and radius, and their planes y = 0 and z = 2 cross in a line
    // through that centre, so both pass through (3, 0, 2) and (-3, 0, 2).
    ASSERT_TRUE(circle.intersectWith(upright, count, first, second));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(circle.isKindOf(ZyGe::kCurve3d));
    // The number itself is pinned here, so renumbering the enumeration fails this test.
    EXPECT_EQ(ZyGe::kCurve3d, 15);
}

TEST(GeCircArc3d, NormalAndTangentConventions)
{
    // Axes of the normal -Z: the reference is +X and the second axis -Y, so angles run clockwise in plan.
    const ZyGeCircArc3d clockwise(ZyGePoint3d::kOrigin, -ZyGeVector3d::kZAxis, 1.0);
    // The second axis is the normal times the reference: -Z cross X is -Y, where a quarter turn
    // ends.
    EXPECT_LT(clockwise.evalPoint(kPi / 2).distanceTo({0, -1, 0}), kClose);
    // The tangent line runs back along the arc; the derivative forward.
    ZyGeLine3d tangent;
    const ZyGeCircArc3d counterClockwise(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, 1.0);
    ASSERT_TRUE(counterClockwise.tangent({1, 0, 0}, tangent));
    EXPECT_LT((tangent.direction() - ZyGeVector3d(0, -1, 0)).length(), kClose);
    ZyGeVector3dArray derivatives;
    // With order 1, entry 0 holds the first derivative, not the point.
    counterClockwise.evalPoint(0.0, 1, derivatives);
    EXPECT_LT((derivatives[0] - ZyGeVector3d(0, 1, 0)).length(), kClose);
    // A plan mirror in space flips the normal and keeps the images of the ends.
    ZyGeCircArc3d arc(ZyGePoint3d(1, 1, 0), ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
    // Taken before the mirror, which changes the arc in place. The start is (3, 1, 0), and its
    // image in the plane x = 0 is (-3, 1, 0).
    const ZyGePoint3d start = arc.startPoint();
    arc.transformBy(ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis)));
    // A mirror reverses the sense of turning. With the normal flipped from Z to -Z, growing angles
    // still run from the image of the old start to the image of the old end.
    EXPECT_LT((arc.normal() + ZyGeVector3d::kZAxis).length(), kClose);
    EXPECT_LT(arc.startPoint().distanceTo({-start.x, start.y, start.z}), kClose);

    ZyGeLine2d tangent2d;
    const ZyGeCircArc2d plan(ZyGePoint2d::kOrigin, 1.0);
    ASSERT_TRUE(plan.tangent({0, 1}, tangent2d));
    // At (0, 1) a counter-clockwise circle heads towards -X, so the plane version follows the same
    // backward convention as the one in space.
    EXPECT_LT((tangent2d.direction() - ZyGeVector2d(1, 0)).length(), kClose);
}

TEST(GeCurveDistance, ParallelLinesArcsAndProjectedDistance)
{
    const ZyGeLineSeg2d bottom(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    const ZyGeLineSeg2d top(ZyGePoint2d(2, 3), ZyGePoint2d(5, 3));
    // The upper segment lies wholly above the lower one, so the nearest points face each other
    // across the gap.
    EXPECT_NEAR(bottom.distanceTo(top), 3.0, kClose);
    EXPECT_NEAR(ZyGeLine2d(ZyGePoint2d(0, 0), ZyGeVector2d(1, 0))
                    .distanceTo(ZyGeLine2d(ZyGePoint2d(0, 2), ZyGeVector2d(-1, 0))),
                2.0, kClose);
    const ZyGeCircArc2d circle(ZyGePoint2d(5, 6), 1.0);
    ZyGePoint2d onCircle;
    // The return value lies on the curve asked and the out argument on the other one. The lowest
    // point of the circle is (5, 5), straight above (5, 0).
    const ZyGePoint2d onBottom = bottom.closestPointTo(circle, onCircle);
    EXPECT_LT(onBottom.distanceTo({5, 0}), 1e-6);
    EXPECT_LT(onCircle.distanceTo({5, 5}), 1e-6);
    // The segments cross at (5, 0), and a distance between ends alone would give 1 instead of 0.
    EXPECT_NEAR(bottom.distanceTo(ZyGeLineSeg2d(ZyGePoint2d(5, -1), ZyGePoint2d(5, 1))), 0.0, kClose);

    // Seen along Z, the vertical offset does not count.
    const ZyGeLineSeg3d beam(ZyGePoint3d(0, 0, 10), ZyGePoint3d(10, 0, 10));
    // The nearest point is chosen by plan position but returned on the beam itself, so z is 10 and
    // not that of the query point.
    const ZyGePoint3d seen = beam.getProjClosestPointTo({4, 3, 0}, ZyGeVector3d::kZAxis);
    EXPECT_LT(seen.distanceTo({4, 0, 10}), kClose);
    const ZyGeCircArc3d ring(ZyGePoint3d(0, 0, 5), ZyGeVector3d::kZAxis, 2.0);
    EXPECT_LT(ring.getProjClosestPointTo({4, 0, 0}, ZyGeVector3d::kZAxis).distanceTo({2, 0, 5}), 1e-6);

    double param = 0.0;
    EXPECT_TRUE(bottom.getNormalPoint({4, 7}, param));
    // The foot of the perpendicular is (4, 0), 4 of 10 units along, so a segment's parameter runs
    // from 0 to 1. For x = 14 the foot would be at 1.4, past the end, and there is no normal
    // point.
    EXPECT_NEAR(param, 0.4, kClose);
    EXPECT_FALSE(bottom.getNormalPoint({14, 7}, param));
}

TEST(GeCurveSplit, PiecesCoverTheInterval)
{
    const ZyGeCircArc2d arc(ZyGePoint2d::kOrigin, 1.0, 0.0, kPi);
    ZyGeCurve2d::CurvePtr first, second;
    arc.getSplitCurves(1.0, first, second);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->interval(), ZyGeInterval(0.0, 1.0));
    EXPECT_EQ(second->interval(), ZyGeInterval(1.0, kPi));
    EXPECT_EQ(first->type(), ZyGe::kCircArc2d);
    // Splitting at the very start leaves nothing before the cut. The first pointer still holds a
    // piece from the split above and must come back null.
    arc.getSplitCurves(0.0, first, second);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);

    ZyGeCurve2d::CurveList pieces;
    // The list is unsorted, repeats 0.5 and has -1 outside the arc. Only the cuts 0.5 and 2 count,
    // giving three pieces: 0 to 0.5, 0.5 to 2, and 2 to pi.
    ZyGeDoubleArray params{2.0, 0.5, -1.0, 0.5};
    arc.getSplitCurves(params, pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1]->interval(), ZyGeInterval(0.5, 2.0));

    ZyGeEllipArc2d ellipse(ZyGePoint2d(1, 1), ZyGeVector2d(0, 1), ZyGeVector2d(-1, 0), 3.0, 1.0);
    EXPECT_TRUE(ellipse.isClosed());
    const ZyGePoint2d onIt = ellipse.evalPoint(4.0);
    // The answer must be 4 itself, not the equivalent angle 4 - 2 pi, about -2.283.
    EXPECT_NEAR(ellipse.paramOf(onIt), 4.0, 1e-9);
    // The perimeter of an ellipse with half axes 3 and 1 has no elementary formula, so the
    // expected value is written out as a number.
    EXPECT_NEAR(ellipse.length(), 13.364893220555258, 1e-8);
}

TEST(GeIntersect, EllipsesMeetCurvesNumerically)
{
    // x^2 / 9 + y^2 = 1 meets y = 0.5 at x = +-3 sqrt(3) / 2, and the circle of radius 2 four times.
    const ZyGeEllipArc2d ellipse(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis, ZyGeVector2d::kYAxis, 3.0, 1.0);
    ZyGePoint2dArray points;
    ZyGeDoubleArray params, otherParams;
    ASSERT_TRUE(
        ellipse.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(-5, 0.5), ZyGePoint2d(5, 0.5)), points, params, otherParams));
    ASSERT_EQ(points.length(), 2);
    EXPECT_NEAR(std::fabs(points[0].x), 1.5 * std::sqrt(3.0), 1e-9);
    // The sine of the parameter is 0.5, giving pi / 6 and 5 pi / 6. The smaller comes first
    // although the segment, running left to right, reaches that point last, so the order is the
    // ellipse's own.
    EXPECT_NEAR(params[0], kPi / 6, 1e-9);
    // Emptied so that the count of 4 below covers the circle's crossings alone.
    points.removeAll();
    // Radius 2 lies between the half axes 1 and 3, so the circle crosses in each quadrant, at x^2
    // = 27/8 and y^2 = 5/8.
    ASSERT_TRUE(ellipse.intersectWith(ZyGeCircArc2d(ZyGePoint2d::kOrigin, 2.0), points, params, otherParams));
    EXPECT_EQ(points.length(), 4);
    for (const ZyGePoint2d& point : points)
        EXPECT_NEAR(point.asVector().length(), 2.0, 1e-9);
}

TEST(GeCurveDegenerate, ZeroLengthArcsAndSegments)
{
    const ZyGeCircArc2d point(ZyGePoint2d(2, 2), 0.0);
    ZyGe::EntityId kind = ZyGe::kNoEntity;
    EXPECT_TRUE(point.isDegenerate(kind));
    EXPECT_EQ(kind, ZyGe::kPointEnt2d);
    EXPECT_EQ(point.length(), 0.0);
    int count = 0;
    ZyGePoint2d first, second;
    // A circle of radius zero still meets a segment that runs through its centre, and the result
    // is that centre.
    EXPECT_TRUE(point.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(0, 2), ZyGePoint2d(4, 2)), count, first, second));
    EXPECT_EQ(first, ZyGePoint2d(2, 2));
    // Equal start and end angles mean an empty sweep, not a full turn, so the arc is degenerate
    // although its radius is 2.
    const ZyGeCircArc2d zeroSweep(ZyGePoint2d::kOrigin, 2.0, 1.0, 1.0);
    EXPECT_TRUE(zeroSweep.isDegenerate());
    EXPECT_FALSE(ZyGeCircArc2d(ZyGePoint2d::kOrigin, 2.0, 1.0, 1.5).isDegenerate());
}

} // namespace
