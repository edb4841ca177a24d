/*
 * Checks the geometry helpers of the Kal namespace against small curves whose results can be
 * worked out by hand. Curves go from the plan into space and back, are trimmed, extended, offset
 * and cut into points, and are compared as arcs. New curves come back in a unique_ptr, and a null
 * one means that no curve exists for the request. Several tests change a curve and go on using it,
 * so the order of the checks inside a test matters.
 */
#include "Profiles/KalGeCoordinateSystem.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(KalFunctions, CurvesBetweenPlanAndSpaceKeepEndsAndParameters)
{
    const double pi = std::numbers::pi;
    // A clockwise plan arc goes to the normal -Z and back.
    const ZyGeCircArc2d arc(ZyGePoint2d(1, 2), 3.0, 0.25, 1.5, ZyGeVector2d(0, 1), true);
    std::unique_ptr<ZyGeCurve3d> spatial = Kal::get3dCurveFrom2d(arc);
    ASSERT_NE(spatial, nullptr);
    // The cast is unchecked and rests on a plan arc coming back as a ZyGeCircArc3d.
    const auto& arc3d = static_cast<const ZyGeCircArc3d&>(*spatial);
    EXPECT_EQ(arc3d.normal().z, -1.0);
    EXPECT_EQ(arc3d.startPoint().z, 0.0);
    EXPECT_TRUE(Kal::point3dTo2d(arc3d.startPoint()).isEqualTo(arc.startPoint()));
    // Plan coordinates and back at a height, for points and vectors.
    EXPECT_TRUE(Kal::point2dTo3d(ZyGePoint2d(1, 2), 7.0).isEqualTo(ZyGePoint3d(1, 2, 7)));
    EXPECT_TRUE(Kal::vector3dTo2d(ZyGeVector3d(3, -4, 5)).isEqualTo(ZyGeVector2d(3, -4)));
    EXPECT_TRUE(Kal::vector2dTo3d(ZyGeVector2d(3, -4)).isEqualTo(ZyGeVector3d(3, -4, 0)));
    std::unique_ptr<ZyGeCurve2d> back = Kal::get2dCurveFrom3d(*spatial);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isEqualTo(arc));
    // The interval is checked by itself, so the parameters must survive the round trip and not
    // just the shape.
    EXPECT_EQ(back->interval().lowerBound(), 0.25);

    ZyGeLineSeg2d line(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    line.setInterval(ZyGeInterval(-0.5, 2.0));
    std::unique_ptr<ZyGeCurve2d> lineBack = Kal::get2dCurveFrom3d(*Kal::get3dCurveFrom2d(line));
    EXPECT_EQ(lineBack->interval().lowerBound(), -0.5);
    // The end parameter 2.0 on a base length of 10 gives x = 20; a conversion that dropped the
    // interval would end at 10.
    EXPECT_TRUE(static_cast<const ZyGeLineSeg2d&>(*lineBack).endPoint().isEqualTo(ZyGePoint2d(20, 0)));

    // An interval of zero length yields no curve.
    EXPECT_EQ(Kal::getCurveBetweenParams(line, 0.5, 0.5), nullptr);
    // The arc sweeps only 1.25 rad, a length of 3.75; unbounded, it is the full circle of 6 pi.
    std::unique_ptr<ZyGeCurve2d> circle = Kal::unboundCurveCopy(arc);
    EXPECT_NEAR(circle->length(), 2 * pi * 3.0, 1e-9);
}

TEST(KalFunctions, TrimExtendAndOffsetCurves)
{
    ZyGeLineSeg2d line(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    // The target lies 3 off the line, so the end goes to its foot at (15, 0) and the direction is
    // kept. The point near the start is then a tenth of the new length along.
    ASSERT_TRUE(Kal::setCurveEndPt(line, ZyGePoint2d(15, 3)));
    EXPECT_TRUE(line.endPoint().isEqualTo(ZyGePoint2d(15, 0)));
    EXPECT_TRUE(Kal::pointNearStart(line).isEqualTo(ZyGePoint2d(1.5, 0)));

    ZyGeCircArc2d arc(ZyGePoint2d(0, 0), 2.0, 0.0, std::numbers::pi / 2);
    ASSERT_TRUE(Kal::setCurveEndPt(arc, ZyGePoint2d(-2, 0)));
    // (-2, 0) lies at the angle pi, so the sweep grows from a quarter to a half circle.
    EXPECT_NEAR(arc.endAng(), std::numbers::pi, 1e-12);

    // Right of the line, outward from the arc whichever way it runs.
    std::unique_ptr<ZyGeCurve2d> offsetLine =
        Kal::getOffsetCurve(ZyGeLineSeg2d(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)), 1.0);
    EXPECT_TRUE(static_cast<const ZyGeLineSeg2d&>(*offsetLine).startPoint().isEqualTo(ZyGePoint2d(0, -1)));
    const ZyGeCircArc2d clockwise(ZyGePoint2d(0, 0), 2.0, 0.0, 1.0, ZyGeVector2d(1, 0), true);
    EXPECT_NEAR(static_cast<const ZyGeCircArc2d&>(*Kal::getOffsetCurve(clockwise, 1.0)).radius(), 3.0, 1e-12);
    // An offset of -2 would shrink the radius 2 to nothing, and null is returned.
    EXPECT_EQ(Kal::getOffsetCurve(clockwise, -2.0), nullptr);

    // The line still has the end set above, so 3 pieces of length 5 give 4 points, both ends
    // included.
    ZyGePoint2dArray points;
    Kal::vectorizeCurve(line, 3, points);
    EXPECT_EQ(points.length(), 4);
    EXPECT_TRUE(points[3].isEqualTo(ZyGePoint2d(15, 0)));
}

TEST(KalFunctions, SmallHelpers)
{
    ZyGeDoubleArray params;
    EXPECT_TRUE(Kal::insertParamInOrder(params, 0.5, 1e-9));
    EXPECT_TRUE(Kal::insertParamInOrder(params, 0.1, 1e-9));
    // A value within the tolerance of one already held is refused and the array stays as it is.
    EXPECT_FALSE(Kal::insertParamInOrder(params, 0.5 + 1e-12, 1e-9));
    EXPECT_TRUE(Kal::insertParamInOrder(params, 0.9, 1e-9));
    EXPECT_EQ(params, (ZyGeDoubleArray{0.1, 0.5, 0.9}));

    EXPECT_TRUE(Kal::pointLeftOfLine(ZyGePoint2d(0, 1), ZyGePoint2d(0, 0), ZyGePoint2d(1, 0)));
    // A point on the line's extension does not count as left.
    EXPECT_FALSE(Kal::pointLeftOfLine(ZyGePoint2d(5, 0), ZyGePoint2d(0, 0), ZyGePoint2d(1, 0)));

    const KalGeSegment2d quarter(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0, 0), 1.0, 0.0, std::numbers::pi / 2));
    const double diagonal = std::sqrt(0.5);
    EXPECT_TRUE(Kal::midpoint(quarter).isEqualTo(ZyGePoint2d(diagonal, diagonal), ZyGeTol(1e-9, 1e-9)));

    // Sagitta r (1 - cos(pi / n)) within 0.5 on radius 100: 31 facets leave 0.513, 32 leave 0.482.
    EXPECT_EQ(Kal::getFacetCircleRes(0.5, 100.0, 128), 32);
    // On radius 1 three facets would already keep within 0.5, yet 8 come back; on radius 100 a
    // deviation of 1e-6 would take over 22000, and the third argument caps it at 128.
    EXPECT_EQ(Kal::getFacetCircleRes(0.5, 1.0, 128), 8);
    EXPECT_EQ(Kal::getFacetCircleRes(1e-6, 100.0, 128), 128);

    // X cross Y points to +Z while the third axis is -Z, so the frame is left-handed. The X axis
    // of length 2 shows that the matrix keeps lengths.
    const KalGeCoordinateSystem frame(ZyGePoint3d(1, 2, 3), ZyGeVector3d(0, 2, 0), ZyGeVector3d(-1, 0, 0),
                                      ZyGeVector3d(0, 0, -1));
    const KalGeCoordinateSystem round(frame.toMatrix());
    EXPECT_TRUE(round.xAxis().isEqualTo(ZyGeVector3d(0, 2, 0)));
    EXPECT_TRUE(round.origin().isEqualTo(ZyGePoint3d(1, 2, 3)));
    EXPECT_FALSE(round.isRightHanded());
}

TEST(KalFunctions, SameArcComparesCircleSenseAndSweep)
{
    const double pi = std::numbers::pi;
    const ZyGeCircArc2d arc(ZyGePoint2d(1, 1), 2.0, 0.0, pi / 2);
    // The same circle and sweep, started elsewhere, still counts.
    EXPECT_TRUE(Kal::sameArc(arc, ZyGeCircArc2d(ZyGePoint2d(1, 1), 2.0, pi, 1.5 * pi)));
    // Each check from here changes one property alone: sweep, radius, centre, then sense.
    EXPECT_FALSE(Kal::sameArc(arc, ZyGeCircArc2d(ZyGePoint2d(1, 1), 2.0, 0.0, pi)));
    EXPECT_FALSE(Kal::sameArc(arc, ZyGeCircArc2d(ZyGePoint2d(1, 1), 2.5, 0.0, pi / 2)));
    EXPECT_FALSE(Kal::sameArc(arc, ZyGeCircArc2d(ZyGePoint2d(1, 2), 2.0, 0.0, pi / 2)));
    EXPECT_FALSE(Kal::sameArc(arc, ZyGeCircArc2d(ZyGePoint2d(1, 1), 2.0, 0.0, pi / 2, ZyGeVector2d(1, 0), true)));
}
