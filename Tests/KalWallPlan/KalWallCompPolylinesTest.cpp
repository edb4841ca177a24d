// Component outline polylines: adding marked segments, splicing modifier runs, splitting, stripping the ends
// and comparing.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Utils = KalWallModifierUtils;

// A polyline of marked lines through the points; markers[i] marks the segment that starts at point i.
KalGePolyline2d polyline(std::initializer_list<ZyGePoint2d> points, std::initializer_list<std::int32_t> markers = {})
{
    KalGePolyline2d result;
    const std::vector<ZyGePoint2d> vertices(points);
    const std::vector<std::int32_t> marks(markers);
    // An open run: n points give n - 1 segments, and fewer than two points give an empty polyline.
    for (std::size_t index = 0; index + 1 < vertices.size(); ++index) {
        // Segments beyond the end of the marker list get 1200, so a test names markers only where
        // they matter.
        Utils::addLineSegToPolyline(&result, vertices[index], vertices[index + 1],
                                    index < marks.size() ? marks[index] : 1200, true);
    }
    return result;
}

std::int32_t markerAt(const KalGeCompCurve2d& curve, int index)
{
    // The cast result is used directly, so the segment at the index must be a KalGeCompSegment.
    return KalGeCompSegment::cast(curve.segmentAt(index))->gsMarker();
}

} // namespace

TEST(KalWallCompPolylines, AddsMarkedSegmentsButNoneOfZeroLength)
{
    KalGePolyline2d result;
    Utils::addLineSegToPolyline(&result, ZyGePoint2d(1, 1), ZyGePoint2d(1, 1), 1200, true);
    EXPECT_TRUE(result.isEmpty());
    const ZyGeLineSeg2d edge(ZyGePoint2d(0, 3), ZyGePoint2d(10, 3));
    // On this edge of length 10 the parameter step of 5e-9 is a length of 5e-8, which counts as
    // zero.
    Utils::addLineSegToPolyline(&result, &edge, 0.2, 0.2 + 5e-9, 1300, true);
    EXPECT_TRUE(result.isEmpty());
    Utils::addLineSegToPolyline(&result, &edge, 0.2, 0.5, 1300, true);
    // The last argument chooses the end: true appends, false puts the segment in front. Parameters
    // are fractions of the edge, so x = 0 to 2 goes before x = 2 to 5 and the total length is 5.
    Utils::addLineSegToPolyline(&result, &edge, 0.0, 0.2, 1601, false);
    ASSERT_EQ(result.count(), 2);
    EXPECT_DOUBLE_EQ(result.length(), 5.0);
    EXPECT_EQ(markerAt(result, 0), 1601);
    EXPECT_EQ(result.segmentAt(0)->position(), KalGeSegment2d::kPositionMinusX);
    EXPECT_EQ(result.segmentAt(1)->position(), KalGeSegment2d::kPositionPlusX);

    // A quarter of the circle of radius 10 about (0, 10), from its bottom.
    const ZyGeCircArc2d arc(ZyGePoint2d(0, 10), 10.0, 0.0, std::numbers::pi, -ZyGeVector2d::kYAxis);
    KalGePolyline2d arcs;
    // A line handed to the arc function adds nothing.
    Utils::addArcSegToPolyline(&arcs, &edge, 0.0, 1.0, 1200, true);
    EXPECT_TRUE(arcs.isEmpty());
    // For an arc the parameters are angles, not fractions: a quarter turn at radius 10 is 5 pi
    // long and ends at x = 10.
    Utils::addArcSegToPolyline(&arcs, &arc, 0.0, std::numbers::pi / 2.0, 1200, true);
    ASSERT_EQ(arcs.count(), 1);
    EXPECT_TRUE(arcs.segmentAt(0)->isArc());
    EXPECT_NEAR(arcs.length(), 5.0 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(arcs.endPoint().x, 10.0, 1e-9);
}

TEST(KalWallCompPolylines, SplicesAModifierRunOnlyWhenBothEndsLieOnTheTarget)
{
    KalGePolyline2d target = polyline({{0, 0}, {10, 0}});
    // The run leaves the target at x = 3 and returns at x = 5. Its length of 4 replaces 2 of the
    // target, so 10 becomes 12, and the target is cut into a piece before and a piece after: 1 + 3
    // + 1 segments.
    const KalGePolyline2d run = polyline({{3, 0}, {3, 1}, {5, 1}, {5, 0}}, {1201, 1201, 1201});
    Utils::addPlanModPlineToPolyline(&run, &target);
    ASSERT_EQ(target.count(), 5);
    EXPECT_DOUBLE_EQ(target.length(), 12.0);
    EXPECT_EQ(markerAt(target, 0), 1200);
    EXPECT_EQ(markerAt(target, 2), 1201);
    EXPECT_EQ(markerAt(target, 4), 1200);

    KalGePolyline2d untouched = polyline({{0, 0}, {10, 0}});
    // This run ends at (5, 1), one unit off the target, so the splice is refused as a whole and
    // the single segment stays.
    const KalGePolyline2d offTarget = polyline({{3, 0}, {3, 1}, {5, 1}});
    Utils::addPlanModPlineToPolyline(&offTarget, &untouched);
    EXPECT_EQ(untouched.count(), 1);
}

TEST(KalWallCompPolylines, MeasuresAlongTheExtendedCentreCurve)
{
    const ZyGeLineSeg2d line(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    // Only the foot of the point on the line counts, not its distance of 3. The line is 10 long,
    // so x = 15 gives 1.5; the parameter is not clamped to the end.
    EXPECT_DOUBLE_EQ(Utils::parameterOnCenterCurve(&line, false, ZyGePoint2d(15, 3)), 1.5);
    const ZyGeCircArc2d arc(ZyGePoint2d(0, 10), 10.0, 0.0, std::numbers::pi / 2.0, -ZyGeVector2d::kYAxis);
    // Beyond the arc's end the parameter goes on along the circle.
    const double beyond = 0.6 * std::numbers::pi;
    // Lies at twice the radius, at 108 degrees from the bottom, while the arc ends at 90. The
    // result must therefore depend on the angle alone.
    const ZyGePoint2d outside(20.0 * std::sin(beyond), 10.0 - 20.0 * std::cos(beyond));
    EXPECT_NEAR(Utils::parameterOnCenterCurve(&arc, false, outside), beyond, 1e-9);

    const KalGePolyline2d pline = polyline({{2, 1}, {4, 1}, {7, 2}});
    double minimum = 0.0;
    double maximum = 0.0;
    const std::unique_ptr<ZyGeCurve2d> extended = Utils::getExtendCenterCurve(&line, false);
    // The vertices project to x = 2, 4 and 7 on a line of length 10, hence the range 0.2 to 0.7.
    Utils::getMinMaxParamOnCurve(&pline, &line, extended.get(), minimum, maximum);
    EXPECT_DOUBLE_EQ(minimum, 0.2);
    EXPECT_DOUBLE_EQ(maximum, 0.7);

    // Offsetting keeps the kind: a line moves to its right, an arc outward.
    ZyGeLineSeg2d moved(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    // The right of a line along +x is towards negative y, so the negative distance moves it to y =
    // +3.
    Utils::offsetCurve(&moved, -3.0);
    EXPECT_DOUBLE_EQ(moved.startPoint().y, 3.0);
    ZyGeCircArc2d grown(ZyGePoint2d(0, 10), 10.0, 0.0, 1.0, -ZyGeVector2d::kYAxis);
    Utils::offsetCurve(&grown, 2.0);
    EXPECT_DOUBLE_EQ(grown.radius(), 12.0);
}

TEST(KalWallCompPolylines, SplitsInsideSegmentsOnly)
{
    KalGePolyline2d pline = polyline({{0, 0}, {10, 0}, {10, 5}});
    // A parameter this close to the end of the segment counts as the end itself; splitting there
    // would leave a sliver, so the call returns false.
    EXPECT_FALSE(Utils::splitSegmentOnCompCurve(&pline, 0, 1.0 - 5e-9));
    // One unit off the curve, so there is nothing to split.
    EXPECT_FALSE(Utils::splitSegmentOnCompCurve(&pline, ZyGePoint2d(4, 1)));
    // The first segment becomes pieces of 4 and 6. The first piece keeps the marker, and the total
    // length stays 15.
    EXPECT_TRUE(Utils::splitSegmentOnCompCurve(&pline, ZyGePoint2d(4, 0)));
    ASSERT_EQ(pline.count(), 3);
    EXPECT_DOUBLE_EQ(pline.segmentAt(0)->endPoint().x, 4.0);
    EXPECT_EQ(markerAt(pline, 0), 1200);
    EXPECT_DOUBLE_EQ(pline.length(), 15.0);

    KalGePolyline2d broken = polyline({{0, 0}, {10, 0}});
    Utils::brokenPlineWithPointOnIt(&broken, ZyGePoint2d(6, 0));
    ASSERT_EQ(broken.count(), 2);
    EXPECT_DOUBLE_EQ(broken.segmentAt(1)->startPoint().x, 6.0);
}

TEST(KalWallCompPolylines, StripsSelfCrossingEndsUpToTheFirstOverrideSegment)
{
    // The first segment is crossed by the last one; the second only touches it where they meet.
    KalGePolyline2d hooked = polyline({{1, 1}, {1, -1}, {0, 0}, {5, 0}});
    Utils::removeSelfIntersectedSegmentsFromEnds(&hooked);
    // Once the first segment is gone the other two merely meet at (0, 0), so the stripping stops
    // and the polyline starts at (1, -1).
    ASSERT_EQ(hooked.count(), 2);
    EXPECT_DOUBLE_EQ(hooked.startPoint().y, -1.0);

    // Same points as before, but 1601 marks the first segment as an override, which ends the
    // stripping from the start before anything is removed.
    KalGePolyline2d guarded = polyline({{1, 1}, {1, -1}, {0, 0}, {5, 0}}, {1601, 1200, 1200});
    Utils::removeSelfIntersectedSegmentsFromEnds(&guarded);
    // Nothing goes from the start; from the end the crossing segment does.
    ASSERT_EQ(guarded.count(), 2);
    EXPECT_DOUBLE_EQ(guarded.startPoint().y, 1.0);

    // The two outer segments carry 1200 and are dropped; the 1501 pair between them is what
    // remains.
    KalGePolyline2d trimmed = polyline({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}}, {1200, 1501, 1501, 1200});
    Utils::removeStartEndNonWCOSegmentsInWallCompPline(&trimmed);
    ASSERT_EQ(trimmed.count(), 2);
    EXPECT_EQ(markerAt(trimmed, 0), 1501);
}

TEST(KalWallCompPolylines, ComparesSegmentBySegment)
{
    const KalGePolyline2d first = polyline({{0, 0}, {4, 0}, {4, 3}}, {1200, 1501});
    const KalGePolyline2d same = polyline({{0, 0}, {4, 0}, {4, 3}}, {1200, 1501});
    // Same points as the first, with one marker differing by 1, which is enough to make the two
    // unequal.
    const KalGePolyline2d otherMarker = polyline({{0, 0}, {4, 0}, {4, 3}}, {1200, 1502});
    const KalGePolyline2d shorter = polyline({{0, 0}, {4, 0}});
    EXPECT_TRUE(Utils::isTwoKalGeCompCurve2dEqual(&first, &same));
    EXPECT_FALSE(Utils::isTwoKalGeCompCurve2dEqual(&first, &otherMarker));
    EXPECT_FALSE(Utils::isTwoKalGeCompCurve2dEqual(&first, &shorter));
    EXPECT_FALSE(Utils::isTwoKalGeCompCurve2dEqual(&first, nullptr));

    const ZyGeLineSeg2d edge(ZyGePoint2d(-5, 0), ZyGePoint2d(20, 0));
    // The shorter polyline runs along y = 0 from 0 to 4, within the edge. The first one turns off
    // at (4, 0), and one segment outside is enough to fail.
    EXPECT_TRUE(Utils::isCurveInAnotherCurve(&shorter, &edge));
    EXPECT_FALSE(Utils::isCurveInAnotherCurve(&first, &edge));
    // The segment that leaves the edge carries the override marker 1501. The shorter polyline has
    // only a 1200 segment lying on the edge, so it reports none.
    EXPECT_TRUE(Utils::isWallCompCleanedUpPlineHasWCO(&first, &edge));
    EXPECT_FALSE(Utils::isWallCompCleanedUpPlineHasWCO(&shorter, &edge));
}
