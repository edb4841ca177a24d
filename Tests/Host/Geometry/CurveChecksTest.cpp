// The worked examples that pin down the curve conventions: parameters, angles, bulges, intersections,
// offsets and projections.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeEllipArc3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGePosition3d.h"
#include "ZyGeScale2d.h"
#include "ZyGeScale3d.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kClose = 1e-12;

void expectPoint(const ZyGePoint2d& actual, double x, double y, double tolerance = kClose)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

TEST(GeLineSeg, ParametersRunOnTheWholeCarrier)
{
    ZyGeLineSeg2d segment(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    // The point is dropped square onto the carrier at (15, 0), and 15 / 10 = 1.5. The result is
    // not clamped to the interval.
    EXPECT_EQ(segment.paramOf({15, 3}), 1.5);
    // The last argument chooses the direction of measuring. Minus 5 forwards and plus 5 backwards
    // both end at (-5, 0), which is parameter -0.5.
    EXPECT_EQ(segment.paramAtLength(0.0, -5.0, true), -0.5);
    EXPECT_EQ(segment.paramAtLength(0.0, 5.0, false), -0.5);
    EXPECT_EQ(segment.length(), 10.0);
    ASSERT_TRUE(segment.setInterval(ZyGeInterval(-0.5, 1.5)));
    EXPECT_EQ(segment.startPoint(), ZyGePoint2d(-5, 0));
    EXPECT_EQ(segment.endPoint(), ZyGePoint2d(15, 0));
    EXPECT_EQ(segment.length(), 20.0);
    // Parameters keep their meaning when the interval changes. Had the widened segment been
    // renumbered from 0 to 1, this call would leave the ends at (-5, 0) and (15, 0).
    ASSERT_TRUE(segment.setInterval(ZyGeInterval(0.0, 1.0)));
    EXPECT_EQ(segment.startPoint(), ZyGePoint2d(0, 0));
    EXPECT_EQ(segment.endPoint(), ZyGePoint2d(10, 0));
    // isOn and closestPointTo respect the interval.
    EXPECT_FALSE(segment.isOn({15, 0}));
    EXPECT_EQ(segment.closestPointTo({15, 3}), ZyGePoint2d(10, 0));
    // The distance is measured to the clamped end (10, 0), not to the carrier, where it would be
    // 3.
    EXPECT_EQ(segment.distanceTo({15, 3}), std::hypot(5.0, 3.0));

    ZyGeLineSeg2d reversed = segment;
    reversed.reverseParam();
    EXPECT_EQ(reversed.startPoint(), ZyGePoint2d(10, 0));
    EXPECT_EQ(reversed.evalPoint(0.25), segment.evalPoint(0.75));
}

TEST(GeLineSeg, ZeroLengthSegmentsCanBeMeasuredAndIntersected)
{
    const ZyGeLineSeg2d dot(ZyGePoint2d(3, 0), ZyGePoint2d(3, 0));
    EXPECT_EQ(dot.length(), 0.0);
    EXPECT_TRUE(dot.isDegenerate());
    // A zero-length segment gives a zero direction; dividing by its length would give values that
    // are not numbers.
    EXPECT_EQ(dot.direction(), ZyGeVector2d(0, 0));
    ZyGePoint2d crossing;
    // The segment acts as a single point: it meets the other segment when it lies on it, and
    // misses the one a unit away.
    EXPECT_TRUE(dot.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)), crossing));
    EXPECT_EQ(crossing, ZyGePoint2d(3, 0));
    EXPECT_FALSE(dot.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(0, 1), ZyGePoint2d(10, 1)), crossing));
}

TEST(GeCircArc, ClockwiseArcTakesItsParameterInItsOwnSense)
{
    // The angles 0 to pi/2 are measured clockwise from the reference vector, so the arc ends at
    // (0, -2) and not at (0, 2). A point 10 degrees counter-clockwise of the start therefore has a
    // negative parameter.
    ZyGeCircArc2d arc(ZyGePoint2d::kOrigin, 2.0, 0.0, kPi / 2, {5, 0}, true);
    expectPoint(arc.endPoint(), 0, -2);
    const double tenDegrees = kPi / 18;
    EXPECT_NEAR(arc.paramOf({2 * std::cos(tenDegrees), 2 * std::sin(tenDegrees)}), -tenDegrees, kClose);
    // The reference vector keeps the length it was given, although only its direction places the
    // arc; the radius stays 2.
    EXPECT_EQ(arc.refVec(), ZyGeVector2d(5, 0));
    // The second derivative points to the centre.
    ZyGeVector2dArray derivatives;
    const ZyGePoint2d point = arc.evalPoint(0.3, 2, derivatives);
    // derivatives[0] is the first derivative and derivatives[1] the second. A dot product of 1
    // between unit vectors means the same direction, so a flipped sign would fail.
    EXPECT_NEAR(derivatives[1].normal().dotProduct((ZyGePoint2d::kOrigin - point).normal()), 1.0, kClose);

    // Reversing flips the sense but keeps the angles at 0 and pi/2, so the zero angle itself moves
    // to the old end (0, -2). From there the arc runs counter-clockwise to (2, 0).
    arc.reverseParam();
    EXPECT_FALSE(arc.isClockWise());
    expectPoint(arc.startPoint(), 0, -2);
    EXPECT_EQ(arc.startAng(), 0.0);
    EXPECT_EQ(arc.endAng(), kPi / 2);
    expectPoint(arc.endPoint(), 2, 0);
}

TEST(GeCircArc, AnglesAndParametersOnFullCircles)
{
    // The end angle 0 lies below the start, so the sweep goes on through a full turn to 2 * pi and
    // covers a quarter circle.
    const ZyGeCircArc2d quarter(ZyGePoint2d::kOrigin, 1.0, 1.5 * kPi, 0.0);
    EXPECT_NEAR(quarter.length(), kPi / 2, kClose);
    EXPECT_EQ(quarter.endAng() - quarter.startAng(), 2 * kPi - 1.5 * kPi);

    const ZyGeCircArc2d clockwiseCircle(ZyGePoint2d::kOrigin, 1.0, 0.0, 2 * kPi, ZyGeVector2d::kXAxis, true);
    // Going clockwise from (1, 0), the point (0, 1) comes after three quarters of the turn.
    EXPECT_NEAR(clockwiseCircle.paramOf({0, 1}), 1.5 * kPi, kClose);
    EXPECT_TRUE(clockwiseCircle.isClosed());

    // A point within tolerance of an end gives that bound exactly; elsewhere within pi of the middle.
    const ZyGeCircArc2d arc(ZyGePoint2d::kOrigin, 1.0, 0.5, 2.0);
    EXPECT_EQ(arc.paramOf(arc.evalPoint(2.0) + ZyGeVector2d(1e-9, 0)), 2.0);
    EXPECT_EQ(arc.paramOf(arc.evalPoint(0.5)), 0.5);
    // The middle of the arc is 1.25, so parameters fall between about -1.89 and 4.39. This point
    // gives -0.5 and not 2 * pi - 0.5, about 5.78.
    EXPECT_NEAR(arc.paramOf(arc.evalPoint(-0.5)), -0.5, kClose);
}

TEST(GeCircArc, BulgeSagittaAndThreePointArcs)
{
    // With the last argument false the number is a bulge, and 1 means a half circle. Positive runs
    // counter-clockwise, so the arc passes to the right of the chord, through (1, -1).
    const ZyGeCircArc2d half({0, 0}, {2, 0}, 1.0, false);
    EXPECT_TRUE(half.isOn({1, -1}));
    EXPECT_NEAR(half.bulge(), 1.0, kClose);
    expectPoint(half.startPoint(), 0, 0);
    expectPoint(half.endPoint(), 2, 0);
    EXPECT_EQ(half.startAng(), 0.0);

    // With the last argument true the number is the arc's height over its chord. Half the chord is
    // 1, so the radius is (1 * 1 + 0.5 * 0.5) / (2 * 0.5) = 1.25.
    const ZyGeCircArc2d sagitta({0, 0}, {2, 0}, 0.5, true);
    EXPECT_NEAR(sagitta.radius(), 1.25, kClose);
    // A negative height turns the arc clockwise and puts it left of the chord, through (1, 0.5).
    const ZyGeCircArc2d clockwise({0, 0}, {2, 0}, -0.5, true);
    EXPECT_TRUE(clockwise.isClockWise());
    EXPECT_TRUE(clockwise.isOn({1, 0.5}));

    // Starts as a failure, so the success expected below can only come from set writing it.
    ZyGe::ErrorCondition status = ZyGe::kDegenerateGeometry;
    ZyGeCircArc2d flat;
    // The height is 0.001 over half a chord of 2500, so the radius is about 2500 * 2500 / 0.002 =
    // 3.125e9. Such a flat arc must still be accepted; only points truly in line, or repeated, are
    // refused.
    flat.set({0, 0}, {2500, 0.001}, {5000, 0}, status);
    EXPECT_EQ(status, ZyGe::kOk);
    EXPECT_NEAR(flat.radius() / 3.125e9, 1.0, 1e-6);
    EXPECT_EQ(flat.startAng(), 0.0);
    flat.set({0, 0}, {1, 1}, {2, 2}, status);
    EXPECT_EQ(status, ZyGe::kDegenerateGeometry);
    flat.set({0, 0}, {0, 0}, {2, 2}, status);
    EXPECT_EQ(status, ZyGe::kDegenerateGeometry);

    ZyGeCircArc3d spatial;
    spatial.set({1, 0, 5}, {0, 1, 5}, {-1, 0, 5}, status);
    EXPECT_EQ(status, ZyGe::kOk);
    // Seen from above, the points run counter-clockwise, so the normal points up. The start is
    // angle 0 and the half turn ends at pi.
    EXPECT_NEAR(spatial.normal().z, 1.0, kClose);
    EXPECT_NEAR(spatial.endAng(), kPi, kClose);
}

TEST(GeCircArc, UnequalScaleRefitsThroughTheImagesOfStartMiddleAndEnd)
{
    // The upper half of the unit circle stretched by 2 along x passes through (2, 0), (0, 1) and (-2, 0): the
    // circle about (0, -1.5) of radius 2.5, whose centre is equally far from all three.
    ZyGeCircArc2d arc(ZyGePoint2d::kOrigin, 1.0, 0.0, kPi);
    arc.transformBy(ZyGeScale2d(2.0, 1.0));
    expectPoint(arc.center(), 0.0, -1.5);
    EXPECT_NEAR(arc.radius(), 2.5, kClose);
    expectPoint(arc.startPoint(), 2.0, 0.0);
    expectPoint(arc.endPoint(), -2.0, 0.0);
    EXPECT_FALSE(arc.isClockWise());

    // Stretched by -2, a mirror, it keeps the images of its ends and turns clockwise.
    ZyGeCircArc2d mirrored(ZyGePoint2d::kOrigin, 1.0, 0.0, kPi);
    mirrored.transformBy(ZyGeScale2d(-2.0, 1.0));
    expectPoint(mirrored.startPoint(), -2.0, 0.0);
    expectPoint(mirrored.endPoint(), 2.0, 0.0);
    // Both halves of the refitted circle share the two ends; the image of the middle tells which
    // half was kept.
    EXPECT_TRUE(mirrored.isOn({0.0, 1.0}));
    EXPECT_TRUE(mirrored.isClockWise());
}

TEST(GeMatrix3d, MirrorAboutALineIsAHalfTurn)
{
    const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(ZyGeLine3d::kXAxis);
    // The half turn takes (x, y, z) to (x, -y, -z). Two signs change, so the determinant is +1 and
    // cannot reveal the mirrored plan.
    EXPECT_NEAR(mirror.det(), 1.0, kClose);
    // It mirrors plan coordinates, so its scale reports a mirror; a plain turn about Z does not.
    EXPECT_TRUE(ZyGeScale3d::fromMatrix(mirror).isEqualTo(ZyGeScale3d(1, 1, -1)));
    EXPECT_TRUE(
        ZyGeScale3d::fromMatrix(ZyGeMatrix3d::rotation(2.0, ZyGeVector3d::kZAxis)).isEqualTo(ZyGeScale3d(1, 1, 1)));
    // A small tilt about x shortens the plan y axis to cos(0.2), about 0.98, but does not turn it
    // round, so no mirror is reported.
    EXPECT_TRUE(
        ZyGeScale3d::fromMatrix(ZyGeMatrix3d::rotation(0.2, ZyGeVector3d::kXAxis)).isEqualTo(ZyGeScale3d(1, 1, 1)));
    ZyGePoint3d p(1, 2, 0);
    p.transformBy(mirror);
    EXPECT_NEAR(p.x, 1.0, kClose);
    EXPECT_NEAR(p.y, -2.0, kClose);
    EXPECT_NEAR(p.z, 0.0, kClose);
    // The mirror line is y = x + 1, which takes the origin to (-1, 1). In the plane a mirror does
    // have determinant -1.
    const ZyGeMatrix2d planMirror = ZyGeMatrix2d::mirroring(ZyGeLine2d({0, 1}, ZyGeVector2d(1, 1)));
    EXPECT_NEAR(planMirror.det(), -1.0, kClose);
    ZyGePoint2d q(0, 0);
    q.transformBy(planMirror);
    expectPoint(q, -1, 1);
}

TEST(GeIntersect, SegmentsMeetAtEndsButNotAlongOverlaps)
{
    ZyGePoint2d point;
    EXPECT_TRUE(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0))
                    .intersectWith(ZyGeLineSeg2d(ZyGePoint2d(10, 0), ZyGePoint2d(10, 5)), point));
    EXPECT_EQ(point, ZyGePoint2d(10, 0));
    // These segments share the stretch from 5 to 10, so there is no single point to return;
    // overlap, below, is the call that gives the stretch.
    EXPECT_FALSE(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0))
                     .intersectWith(ZyGeLineSeg2d(ZyGePoint2d(5, 0), ZyGePoint2d(15, 0)), point));
    EXPECT_FALSE(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0))
                     .intersectWith(ZyGeLineSeg2d(ZyGePoint2d(0, 1), ZyGePoint2d(10, 1)), point));
    // A very long segment meets a short one by distance, not by parameter.
    EXPECT_TRUE(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(100000, 0))
                    .intersectWith(ZyGeLineSeg2d(ZyGePoint2d(3, -1e-3), ZyGePoint2d(3, 0)), point));
    std::unique_ptr<ZyGeLinearEnt2d> common;
    ASSERT_TRUE(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0))
                    .overlap(ZyGeLineSeg2d(ZyGePoint2d(15, 0), ZyGePoint2d(5, 0)), common));
    // The other segment runs from 15 back to 5, yet the common part runs from 5 to 10, in the
    // direction of the segment the call is made on.
    EXPECT_EQ(static_cast<const ZyGeLineSeg2d&>(*common).startPoint(), ZyGePoint2d(5, 0));
    EXPECT_EQ(static_cast<const ZyGeLineSeg2d&>(*common).endPoint(), ZyGePoint2d(10, 0));

    // Skew lines in space do not meet; their nearest points are found.
    const ZyGeLine3d first(ZyGePoint3d(0, 0, 0), ZyGeVector3d(1, 0, 0));
    const ZyGeLine3d second(ZyGePoint3d(0, 0, 1), ZyGeVector3d(0, 1, 0));
    ZyGePoint3d onFirst, onSecond;
    EXPECT_FALSE(first.intersectWith(second, onFirst));
    // The lines pass 1 apart along z, so the nearest points are (0, 0, 0) and (0, 0, 1), one on
    // each line.
    ASSERT_TRUE(first.projIntersectWith(second, onFirst, onSecond));
    EXPECT_EQ(onFirst, ZyGePoint3d(0, 0, 0));
    EXPECT_EQ(onSecond, ZyGePoint3d(0, 0, 1));
}

TEST(GeIntersect, TangentLineGivesOnePointAtAnyAngleAndFarAway)
{
    const ZyGePoint2d far(1e6, -1e6);
    // A hundred steps of 0.0731 reach about 7.24, a little more than a full turn, so the tangent
    // is tried all round the circle.
    for (int step = 0; step < 100; ++step) {
        const double angle = 0.0731 * step;
        const ZyGeVector2d radial(std::cos(angle), std::sin(angle));
        const ZyGeCircArc2d circle(far, 1.0);
        const ZyGeLine2d tangent(far + radial, radial.perpVector());
        int count = 0;
        ZyGePoint2d first, second;
        ASSERT_TRUE(circle.intersectWith(tangent, count, first, second)) << angle;
        // Near 1e6 rounding moves the line slightly in or out of the circle. Solved without a
        // tolerance, that would give two close points or none instead of one.
        EXPECT_EQ(count, 1) << angle;
        EXPECT_LT(first.distanceTo(far + radial), 1e-8);
    }
}

TEST(GeIntersect, ArcsAndLinesInOrder)
{
    const ZyGeCircArc2d circle(ZyGePoint2d::kOrigin, 2.0);
    int count = 0;
    ZyGePoint2d first, second;
    ASSERT_TRUE(circle.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(3, 0), ZyGePoint2d(-3, 0)), count, first, second));
    EXPECT_EQ(count, 2);
    // The points come in the order the segment meets them, from x = 3 towards -3.
    expectPoint(first, 2, 0);
    expectPoint(second, -2, 0);
    // Arcs of one circle give nothing, however they overlap.
    const ZyGeCircArc2d upper(ZyGePoint2d::kOrigin, 2.0, 0.0, kPi);
    const ZyGeCircArc2d lower(ZyGePoint2d::kOrigin, 2.0, kPi / 2, 1.5 * kPi);
    // The arcs share the quarter from pi/2 to pi, which is a stretch and not one or two points.
    EXPECT_FALSE(upper.intersectWith(lower, count, first, second));
    // Touching circles give one point.
    ASSERT_TRUE(circle.intersectWith(ZyGeCircArc2d({5, 0}, 3.0), count, first, second));
    EXPECT_EQ(count, 1);
    expectPoint(first, 2, 0);

    // The general intersection gives the parameters on both.
    ZyGePoint2dArray points;
    ZyGeDoubleArray params, otherParams;
    const ZyGeLineSeg2d chord(ZyGePoint2d(-3, 1), ZyGePoint2d(3, 1));
    ASSERT_TRUE(upper.intersectWith(chord, points, params, otherParams));
    ASSERT_EQ(points.length(), 2);
    // The chord y = 1 meets the arc at x = -sqrt(3) and sqrt(3). The arc's own parameter sets the
    // order, so (sqrt(3), 1) at pi/6 comes first although the chord reaches it last, at about
    // 0.789.
    EXPECT_NEAR(params[0], kPi / 6, kClose);
    EXPECT_NEAR(otherParams[0], (std::sqrt(3.0) + 3) / 6, kClose);
}

TEST(GeOffset, LeftOfTravelForLinesAndArcs)
{
    ZyGeCurve2d::CurveList offsets;
    ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)).getTrimmedOffset(1.0, offsets);
    ASSERT_EQ(offsets.size(), 1u);
    const auto& line = static_cast<const ZyGeLineSeg2d&>(*offsets[0]);
    EXPECT_EQ(line.startPoint(), ZyGePoint2d(0, 1));
    EXPECT_EQ(line.endPoint(), ZyGePoint2d(10, 1));

    const ZyGeCircArc2d counterClockwise(ZyGePoint2d::kOrigin, 5.0, 0.2, 1.0);
    const ZyGeCircArc2d clockwise(ZyGePoint2d::kOrigin, 5.0, 0.2, 1.0, ZyGeVector2d::kXAxis, true);
    offsets.clear();
    counterClockwise.getTrimmedOffset(1.0, offsets);
    // Offsets are added to the list, so without a clear in between it now holds both results. Left
    // is towards the centre for the counter-clockwise arc, giving 5 - 1 = 4, and away from it for
    // the clockwise one, giving 6.
    clockwise.getTrimmedOffset(1.0, offsets);
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_EQ(static_cast<const ZyGeCircArc2d&>(*offsets[0]).radius(), 4.0);
    EXPECT_EQ(static_cast<const ZyGeCircArc2d&>(*offsets[1]).radius(), 6.0);
    EXPECT_EQ(offsets[0]->interval(), counterClockwise.interval());
    offsets.clear();
    // An offset equal to the radius would shrink the arc to a point, so nothing is added.
    counterClockwise.getTrimmedOffset(5.0, offsets);
    EXPECT_TRUE(offsets.empty());
}

TEST(GeProject, TiltedCircleBecomesAnEllipseAndAVerticalSegmentAPoint)
{
    // The normal leans 60 degrees from z. The diameter along the tilt axis keeps its length, and
    // the one across it shrinks by cos(60 degrees), hence radii of 1 and 0.5.
    const ZyGeVector3d tiltedNormal(0.0, std::sin(kPi / 3), std::cos(kPi / 3));
    const ZyGeCircArc3d circle(ZyGePoint3d(4, 5, 6), tiltedNormal, 1.0);
    const std::unique_ptr<ZyGeEntity3d> image = circle.orthoProject(ZyGePlane::kXYPlane);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->type(), ZyGe::kEllipArc3d);
    const auto& ellipse = static_cast<const ZyGeEllipArc3d&>(*image);
    EXPECT_NEAR(ellipse.majorRadius(), 1.0, kClose);
    EXPECT_NEAR(ellipse.minorRadius(), 0.5, kClose);
    EXPECT_NEAR(ellipse.center().z, 0.0, kClose);
    // Parameters survive: the image at t is the projection of the circle at t.
    for (double t : {0.0, 1.0, 2.5, -1.0}) {
        const ZyGePoint3d expected = circle.evalPoint(t).orthoProject(ZyGePlane::kXYPlane);
        EXPECT_LT(ellipse.evalPoint(t).distanceTo(expected), 1e-12);
    }

    const ZyGeLineSeg3d vertical(ZyGePoint3d(1, 2, 0), ZyGePoint3d(1, 2, 7));
    const std::unique_ptr<ZyGeEntity3d> dot = vertical.orthoProject(ZyGePlane::kXYPlane);
    ASSERT_NE(dot, nullptr);
    // The result's class depends on the geometry, so its type must be checked before the cast.
    // Both ends of the vertical segment land on (1, 2, 0), which leaves a position and not a
    // segment of zero length.
    ASSERT_EQ(dot->type(), ZyGe::kPosition3d);
    EXPECT_EQ(static_cast<const ZyGePosition3d&>(*dot).point3d(), ZyGePoint3d(1, 2, 0));

    // A horizontal circle stays a circle.
    const std::unique_ptr<ZyGeEntity3d> flat =
        ZyGeCircArc3d(ZyGePoint3d(0, 0, 3), ZyGeVector3d::kZAxis, 2.0).orthoProject(ZyGePlane::kXYPlane);
    ASSERT_EQ(flat->type(), ZyGe::kCircArc3d);
}

} // namespace
