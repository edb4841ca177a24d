// Whether component outlines cross or touch, where a cut may serve, whether two walls meet in height, and the
// ring between two parallel curves.
#include "KalWallUtilsScene.h"

#include "KalWall/KalWallCutLine.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallUtils/KalWallUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kTolerance = 1e-9;

// Joins the points in the order given. A failed build is reported without stopping, so the caller
// still gets a polyline back.
KalGePolyline2d polyline(const std::vector<ZyGePoint2d>& points)
{
    KalGePolyline2d result;
    ZyGePoint2dArray array;
    for (const ZyGePoint2d& point : points) {
        array.append(point);
    }
    EXPECT_EQ(result.addSegmentsFrom(array), Hosk::eOk);
    return result;
}

// A roof or floor line through the points, each a distance from the wall's start and a height above its bottom.
std::unique_ptr<KalWallCutLine> cutLine(KalWallCutLine::CutLineType type, std::initializer_list<ZyGePoint2d> points)
{
    auto line = std::make_unique<KalWallCutLine>(type);
    // A new cut line may already hold anchors of its own. Taking out index 0 until none is left
    // makes sure that the line runs through the given points alone.
    while (line->numAnchors() > 0) {
        EXPECT_EQ(line->removeAnchorAt(0), Hosk::eOk);
    }
    for (const ZyGePoint2d& point : points) {
        auto anchor = std::make_unique<KalWallCutLineAnchor>(point.x, KalWallCutLineAnchor::kFromStart, point.y,
                                                             KalWallCutLineAnchor::kFromBottom);
        EXPECT_EQ(line->addAnchor(anchor), Hosk::eOk);
    }
    return line;
}

} // namespace

// Every case asks about (10, 0), which is a joint between the bar's two segments and not one of
// its ends. The bar's third vertex is there for that: with a single segment from 0 to 20 the point
// would be no vertex at all.
TEST(KalWallTouch, PolylinesTouchOnlyWhereTheOtherStaysOffTheirChord)
{
    KalGePolyline2d bar = polyline({{0, 0}, {10, 0}, {20, 0}});
    struct Case {
        const char* name;
        std::vector<ZyGePoint2d> other;
        bool touches;
    };
    // The answer depends on where the other polyline goes from the point. The vee leaves it at
    // height 5 on both sides, so it touches. The crossing line runs from -5 to 5, through the bar,
    // and the overlapping stretch stays at height 0, on the bar itself, so neither counts.
    const std::vector<Case> cases = {
        {"a vee resting on the bar", {{5, 5}, {10, 0}, {15, 5}}, true},
        {"a line crossing the bar", {{10, -5}, {10, 5}}, false},
        {"an overlapping stretch", {{5, 0}, {15, 0}}, false},
    };
    for (const Case& check : cases) {
        KalGePolyline2d other = polyline(check.other);
        EXPECT_EQ(KalWallUtils::isTouchPointOfTwoKalGeCompCurve({10, 0}, &bar, &other), check.touches) << check.name;
    }
    // At an end of either polyline nothing counts as touching.
    KalGePolyline2d vee = polyline({{5, 5}, {10, 0}, {15, 5}});
    EXPECT_FALSE(KalWallUtils::isTouchPointOfTwoKalGeCompCurve({0, 0}, &bar, &vee));
}

TEST(KalWallTouch, ATouchingEndIsRecordedOnce)
{
    // The first polyline ends where the second starts: found as the first's segment end on the second's
    // segment, and again as the second's segment start on the first's.
    KalGePolyline2d first = polyline({{0, 0}, {10, 0}});
    KalGePolyline2d second = polyline({{10, 0}, {10, 10}});
    std::vector<int> firstSegments;
    std::vector<int> secondSegments;
    std::vector<double> firstParams;
    std::vector<double> secondParams;
    ZyGePoint2dArray points;
    // The two segment lists, the two parameter lists and the points are filled side by side, so
    // index 0 in each of them describes the same touch. The assertions here and on the length
    // guard the reads at index 0 below.
    ASSERT_TRUE(KalWallUtils::getTouchingPointsBetweenTwoPlines(&first, &second, firstSegments, secondSegments,
                                                                firstParams, secondParams, points));
    ASSERT_EQ(points.length(), 1);
    EXPECT_EQ(points[0], ZyGePoint2d(10, 0));
    // The point is the far end of the first polyline's line segment, whose parameter runs from 0
    // to 1, so it is exactly 1.
    EXPECT_EQ(firstParams[0], 1.0);
    EXPECT_NEAR(secondParams[0], second.firstSegment()->curvePtr()->paramOf({10, 0}), kTolerance);
    EXPECT_TRUE(KalWallUtils::isTwoCompCurvesIntersectOrTouch(&first, &second));

    // This stretch lies 5 above the first polyline along its whole length, so no end of either
    // reaches the other.
    KalGePolyline2d apart = polyline({{0, 5}, {5, 5}});
    EXPECT_FALSE(KalWallUtils::isTwoCompCurvesIntersectOrTouch(&first, &apart));
    // A null polyline is answered with false, not treated as an error.
    EXPECT_FALSE(KalWallUtils::isTwoCompCurvesIntersectOrTouch(&first, nullptr));
}

TEST(KalWallTouch, ACutMayServeOnlyAtTheNearEndOfAStraightComponent)
{
    KalWallUtilsScene scene;
    const ZyDbObjectId wall = scene.wall({0, 0, 0}, {100, 0, 0});
    KalWallSectionComp* face = scene.graphOf(wall).section(0)->componentSet(0)->component(0);
    KalGePolyline2d* outline = face->polyline();
    // The outline is at least one body segment with an extension at either end. The count less 2
    // below relies on that.
    ASSERT_GE(outline->count(), 3);

    // The extensions are left out of the body's ends.
    ZyGePoint2d start;
    ZyGePoint2d end;
    ASSERT_TRUE(KalWallUtils::getStartEndPointsOfCompPolylineWithoutExtension(outline, start, end));
    EXPECT_NEAR(start.x, 0.0, kTolerance);
    EXPECT_NEAR(end.x, 100.0, kTolerance);
    // The body comes back as a polyline of its own, which the caller owns, and the outline keeps
    // its extensions: its count is still used for the comparison.
    const std::unique_ptr<KalGePolyline2d> body = KalWallUtils::getCompPolylineNoExtensioin(outline);
    EXPECT_EQ(body->count(), outline->count() - 2);
    EXPECT_NEAR(body->length(), 100.0, kTolerance);

    EXPECT_FALSE(KalWallUtils::isWallSectionCompFromArcWall(face));
    // The last argument picks the end that is asked about. With true the start at 0 serves and the
    // end at 100 does not; with false it is the other way round. All four pairs are checked, so an
    // answer that ignored the flag would fail.
    EXPECT_TRUE(KalWallUtils::isValidWallCompIntersectionPoint(face, start, outline, true));
    EXPECT_FALSE(KalWallUtils::isValidWallCompIntersectionPoint(face, end, outline, true));
    EXPECT_TRUE(KalWallUtils::isValidWallCompIntersectionPoint(face, end, outline, false));
    EXPECT_FALSE(KalWallUtils::isValidWallCompIntersectionPoint(face, start, outline, false));
}

// What counts is the height at the shared corner, not the highest point of a wall. The first
// wall's roof is at 120 at its start but at 100 where the walls join. A floor at 100 just touches
// it, one at 60 overlaps it, and one at 101 leaves a gap of 1. Measured against 120, the floor at
// 101 would wrongly count as meeting.
TEST(KalWallTouch, WallsMeetWhereTheirHeightsOverlapOrTouchAtASharedJoint)
{
    // An L away from the origin: the first wall's roof falls to 100 at the corner, the second wall's floor
    // rises from the corner at the height given.
    const ZyGeVector3d away(500, 300, 0);
    struct Case {
        double secondFloor;
        bool meet;
    };
    for (const Case& check : {Case{100.0, true}, Case{101.0, false}, Case{60.0, true}}) {
        // A new scene for each case keeps the cut lines of one from reaching the next.
        KalWallUtilsScene scene;
        const ZyDbObjectId first = scene.wall(ZyGePoint3d(0, 0, 0) + away, ZyGePoint3d(100, 0, 0) + away);
        const ZyDbObjectId second = scene.wall(ZyGePoint3d(100, 0, 0) + away, ZyGePoint3d(100, 80, 0) + away);
        scene.scene().edit<KalDbWall>(first, [](KalDbWall& wall) {
            std::unique_ptr<KalWallCutLine> roof = cutLine(KalWallCutLine::kRoofLine, {{0, 120}, {100, 100}});
            ASSERT_EQ(wall.setRoofLine(roof), Hosk::eOk);
        });
        scene.scene().edit<KalDbWall>(second, [&](KalDbWall& wall) {
            // The floor is level over the second wall's whole length of 80, so its height at the
            // corner, distance 0, is the case's value.
            std::unique_ptr<KalWallCutLine> floor =
                cutLine(KalWallCutLine::kFloorLine, {{0, check.secondFloor}, {80, check.secondFloor}});
            ASSERT_EQ(wall.setFloorLine(floor), Hosk::eOk);
        });
        auto firstWall = scene.scene().read<KalDbWall>(first);
        auto secondWall = scene.scene().read<KalDbWall>(second);
        EXPECT_EQ(KalWallUtils::isTwoWallTrulyIntersected(firstWall.object(), secondWall.object()), check.meet)
            << check.secondFloor;
    }
}

TEST(KalWallTouch, AnEnvelopeClosesBetweenTwoLinesOrTwoConcentricArcs)
{
    const ZyGeLineSeg2d low(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    const ZyGeLineSeg2d high(ZyGePoint2d(0, 5), ZyGePoint2d(10, 5));
    // The same segment as the upper line, run from right to left. The ring must still close
    // without crossing itself, which the unchanged area of 10 x 5 = 50 shows.
    const ZyGeLineSeg2d highBack(ZyGePoint2d(10, 5), ZyGePoint2d(0, 5));
    const ZyGeCircArc2d inner({0, 0}, 10.0, 0.0, std::numbers::pi);
    const ZyGeCircArc2d outer({0, 0}, 20.0, 0.0, std::numbers::pi);
    // Half of the ring between radii 10 and 20: pi x (400 - 100) / 2, about 471.24.
    const double halfAnnulus = std::numbers::pi * (20.0 * 20.0 - 10.0 * 10.0) / 2.0;
    struct Case {
        const char* name;
        const ZyGeCurve2d* first;
        const ZyGeCurve2d* second;
        Hosk::ErrorStatus status;
        double area;
    };
    for (const Case& check : {Case{"lines the same way", &low, &high, Hosk::eOk, 50.0},
                              Case{"lines opposite ways", &low, &highBack, Hosk::eOk, 50.0},
                              Case{"arcs the same way", &inner, &outer, Hosk::eOk, halfAnnulus},
                              Case{"a line and an arc", &low, &outer, Hosk::eInvalidInput, 0.0}}) {
        // The profile is filled by the call, so each case starts with an empty one. For the
        // refused pair it must still have no area afterwards.
        KalGeProfile profile;
        EXPECT_EQ(KalWallUtils::createEnvelopeOfTwoParallelCurves(check.first, check.second, profile), check.status)
            << check.name;
        // The sign of the area follows the direction the ring runs in, which is not under test, so
        // the size alone is compared.
        EXPECT_NEAR(std::abs(profile.area()), check.area, 1e-6) << check.name;
    }
}
