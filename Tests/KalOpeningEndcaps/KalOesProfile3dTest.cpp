// Opening outlines in space: building from a ring with the edges' positions, linking, reversing, validity,
// crossings with lines, the length of a curve in a sector, and curves as modeler polygons.
#include "KalOpeningEndcaps/KalOesProfile3d.h"
#include "KalOpeningEndcaps/KalModelerPolyline.h"
#include "KalOpeningEndcaps/KalOesQuadrant.h"

#include "Display/KalStreamCurves.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Positions are given to the edges in order, the first edge running from the first point to the
// second. Without a list the edges stay unmarked. There must not be more positions than edges.
KalGeRing ringThrough(std::initializer_list<ZyGePoint2d> points, std::initializer_list<int> positions = {})
{
    KalGeRing ring;
    ZyGePoint2dArray vertices;
    for (const ZyGePoint2d& point : points) {
        vertices.append(point);
    }
    EXPECT_EQ(ring.addSegmentsFrom(vertices), Hosk::eOk);
    int index = 0;
    for (const int position : positions) {
        ring.segmentAt(index++)->setPosition(position);
    }
    return ring;
}

std::vector<int> positionsOf(const KalOesProfile3d& profile)
{
    std::vector<int> positions;
    for (const auto& segment : profile.segments()) {
        positions.push_back(segment->segmentPosition());
    }
    return positions;
}

std::shared_ptr<KalOesSegment3d> line(const ZyGePoint3d& from, const ZyGePoint3d& to)
{
    return std::make_shared<KalOesSegment3d>(std::make_unique<ZyGeLineSeg3d>(from, to));
}

} // namespace

TEST(KalOesProfile3d, KeepsTheShapesPositionsAndGivesUnmarkedEdgesTheWayTheyFace)
{
    // Bottom, right, top and left carry 7, 5, 6 and 4.
    const KalGeRing marked = ringThrough({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, {7, 5, 6, 4});
    const KalOesProfile3d fromShape(marked);
    EXPECT_EQ(positionsOf(fromShape), (std::vector<int>{7, 5, 6, 4}));
    // The origin is the middle of the 4 x 2 rectangle, not its first corner.
    EXPECT_EQ(fromShape.origin(), ZyGePoint3d(2, 1, 0));
    EXPECT_EQ(fromShape.normal(), ZyGeVector3d::kZAxis);
    const auto& segments = fromShape.segments();
    // The links form a ring, so the last edge leads on to the first, and code that walks the
    // joints needs no special case at the ends.
    EXPECT_EQ(segments[3]->next(), segments[0].get());
    EXPECT_EQ(segments[0]->prev(), segments[3].get());
    EXPECT_EQ(segments[1]->next(), segments[2].get());

    const KalOesProfile3d unmarked(ringThrough({{0, 0}, {4, 0}, {4, 2}, {0, 2}}));
    // Without marks each edge gets its position from the side it faces outward: down gives 7,
    // right 5, up 6 and left 4.
    EXPECT_EQ(positionsOf(unmarked), (std::vector<int>{7, 5, 6, 4}));

    // A diamond: its edges face up-right, up-left, down-left and down-right, exactly on the diagonals.
    const KalOesProfile3d diamond(ringThrough({{1, 0}, {2, 1}, {1, 2}, {0, 1}}));
    // Traced from (1, 0), the edges face down-right, up-right, up-left and down-left. On a
    // diagonal, up wins over the sides and the sides win over down, so 7 does not occur.
    EXPECT_EQ(positionsOf(diamond), (std::vector<int>{5, 6, 6, 4}));
}

TEST(KalOesProfile3d, ReversesOrderAndDirectionAndStaysALoop)
{
    KalOesProfile3d profile(ringThrough({{0, 0}, {4, 0}, {0, 3}}));
    // The addresses are kept to show that reversing moves the same segment objects and does not
    // make new ones.
    const KalOesSegment3d* first = profile.segments()[0].get();
    const KalOesSegment3d* last = profile.segments()[2].get();
    profile.reverse();
    const auto& segments = profile.segments();
    EXPECT_EQ(segments[0].get(), last);
    EXPECT_EQ(segments[2].get(), first);
    EXPECT_EQ(segments[0]->startPoint(), ZyGePoint3d(0, 0, 0));
    // The last edge ran from (0, 3) to (0, 0). It now comes first and runs the other way, so its
    // start direction is +Y.
    EXPECT_EQ(segments[0]->endPoint(), ZyGePoint3d(0, 3, 0));
    EXPECT_EQ(segments[0]->startDir(), ZyGeVector3d(0, 1, 0));
    EXPECT_EQ(segments[0]->next(), segments[1].get());
    // The links must be renewed along with the order, or a walk along them would still go the old
    // way round.
    EXPECT_EQ(segments[0]->prev(), segments[2].get());
    EXPECT_TRUE(profile.isValid());
}

TEST(KalOesProfile3d, IsValidOnlyWhenItsSegmentsJoin)
{
    struct Case {
        const char* shape;
        std::vector<std::pair<ZyGePoint3d, ZyGePoint3d>> lines;
        bool valid;
    };
    // Two straight segments can only run there and back and enclose nothing. In the last case the
    // outline ends at (0, 1, 0) and not at its start, and it still counts as valid: the joint from
    // the last segment to the first is not part of the check.
    const Case cases[] = {
        {"two straight segments", {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}}, false},
        {"a gap before the third", {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}, {{2, 1, 0}, {0, 0, 0}}}, false},
        {"not back to the first", {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}, {{1, 1, 0}, {0, 1, 0}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        KalOesProfile3d profile;
        for (const auto& [from, to] : c.lines) {
            // Appending accepts a segment that does not start where the one before ended. The gap
            // is found only when isValid is asked.
            ASSERT_EQ(profile.append(line(from, to)), Hosk::eOk);
        }
        EXPECT_EQ(profile.isValid(), c.valid);
    }
    KalOesProfile3d circle;
    ASSERT_EQ(circle.append(std::make_shared<KalOesSegment3d>(
                  std::make_unique<ZyGeCircArc3d>(ZyGePoint3d(0, 0, 0), ZyGeVector3d::kZAxis, 2.0))),
              Hosk::eOk);
    // A full circle closes on itself, so one segment is enough here.
    EXPECT_TRUE(circle.isValid());
    KalOesProfile3d empty;
    EXPECT_FALSE(empty.isValid());
    // A segment without a curve is refused when it is appended.
    EXPECT_EQ(empty.append(std::make_shared<KalOesSegment3d>()), Hosk::eGeometryFailed);
}

TEST(KalOesProfile3d, CloseBridgesTheGapAndTransformsCarryTheNormal)
{
    KalOesProfile3d profile;
    ASSERT_EQ(profile.append(line({0, 0, 0}, {2, 0, 0})), Hosk::eOk);
    ASSERT_EQ(profile.append(line({2, 0, 0}, {2, 2, 0})), Hosk::eOk);
    // The outline stops at (2, 2, 0), so closing adds a third segment from there back to the
    // origin and links it to the first.
    profile.close();
    ASSERT_EQ(profile.segments().size(), 3u);
    EXPECT_EQ(profile.segments()[2]->endPoint(), ZyGePoint3d(0, 0, 0));
    EXPECT_EQ(profile.segments()[2]->next(), profile.segments()[0].get());

    KalOesProfile3d upright(ringThrough({{0, 0}, {4, 0}, {4, 2}, {0, 2}}));
    // A quarter turn about X takes +Y to +Z and +Z to -Y. The normal therefore becomes (0, -1, 0),
    // and the corner (4, 2, 0) goes to (4, 0, 2).
    upright.transformBy(ZyGeMatrix3d::rotation(M_PI / 2, ZyGeVector3d::kXAxis, ZyGePoint3d::kOrigin));
    EXPECT_TRUE(upright.normal().isEqualTo(ZyGeVector3d(0, -1, 0)));
    EXPECT_TRUE(upright.plane().normal().isCodirectionalTo(upright.normal()));
    EXPECT_TRUE(upright.segments()[1]->endPoint().isEqualTo(ZyGePoint3d(4, 0, 2)));
}

TEST(KalOesProfile3d, AnArcMeetsALineThroughItsCentreTwiceAndEachPointIsKeptOnce)
{
    // Without angles the arc is the full circle of radius 2, so the X axis meets it at x = -2 and
    // x = 2.
    const KalOesSegment3d arc(std::make_unique<ZyGeCircArc3d>(ZyGePoint3d(0, 0, 0), ZyGeVector3d::kZAxis, 2.0));
    const ZyGeLine3d throughCentre(ZyGePoint3d(-5, 0, 0), ZyGeVector3d::kXAxis);
    ZyGePoint3dArray points;
    EXPECT_TRUE(arc.intersectWith(throughCentre, points));
    EXPECT_EQ(points.length(), 2);
    // The array is added to and not emptied. The same two points are found again but not stored
    // twice, and the result is still true because the line does meet the arc.
    EXPECT_TRUE(arc.intersectWith(throughCentre, points));
    EXPECT_EQ(points.length(), 2);

    const KalOesSegment3d straight(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, -1, 0), ZyGePoint3d(0, 1, 0)));
    EXPECT_TRUE(straight.intersectWith(throughCentre, points));
    // The upright line crosses at the origin, a new point that joins the two already in the array.
    EXPECT_EQ(points.length(), 3);
}

TEST(KalOesQuadrant, CountsOnlyThePartOfACurveBetweenItsRays)
{
    // The upper quarter between the diagonals from the origin.
    const KalOesQuadrant head({0, 0}, {1, 1}, {-1, 1});
    // The sector lies around +Y. A point on the X axis is outside it, and so is one straight down,
    // although that is on the same line through the corner.
    EXPECT_TRUE(head.isInside({0, 5}));
    EXPECT_FALSE(head.isInside({5, 0}));
    EXPECT_FALSE(head.isInside({0, -5}));
    // y = 2 from x = -6 to 6 crosses the rays at x = 2 and x = -2.
    EXPECT_NEAR(head.lengthInQuadrant(ZyGeLineSeg2d(ZyGePoint2d(-6, 2), ZyGePoint2d(6, 2))), 4.0, 1e-9);
    // At y = 3 the rays are at x = -3 and 3, so the line from -1 to 1 is inside for its whole
    // length of 2.
    EXPECT_NEAR(head.lengthInQuadrant(ZyGeLineSeg2d(ZyGePoint2d(-1, 3), ZyGePoint2d(1, 3))), 2.0, 1e-9);
    EXPECT_NEAR(head.lengthInQuadrant(ZyGeLineSeg2d(ZyGePoint2d(3, 0), ZyGePoint2d(6, 0))), 0.0, 1e-9);
    // The angle is measured anticlockwise from 0 to 360 degrees, so straight down is 270 and not
    // -90.
    EXPECT_NEAR(KalOesQuadrant::sAngleTo(ZyGeLine2d(ZyGePoint2d(0, 0), ZyGeVector2d(1, 0)), {0, -1}), 270.0, 1e-9);
}

TEST(KalModelerPolyline, AnArcBringsItsCircleAndALineContinuesFromItsEnd)
{
    KalModelerPolyline polyline(0.5, 128);
    const ZyGeCircArc3d arc(ZyGePoint3d(0, 0, 0), ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 2.0, 0.0, M_PI / 2);
    polyline.pushBack(&arc);
    // The quarter arc adds only its two ends. Its shape is kept as a circle in the data of the
    // vertex where it begins.
    ASSERT_EQ(polyline.count(), 2);
    ASSERT_NE(polyline.vertexData()[0], nullptr);
    EXPECT_EQ(polyline.vertexData()[0]->kind, Moldex::PolygonVertexData::kCircle);
    EXPECT_DOUBLE_EQ(polyline.vertexData()[0]->circle.radius, 2.0);
    // No edge starts at the last vertex, so it has no curve data.
    EXPECT_EQ(polyline.vertexData()[1], nullptr);
    // The tangent at the arc's start runs along +Y.
    const Moldex::Vector3d start = polyline.startDir();
    // The direction comes from the circle and not from the chord. The chord from (2, 0) to (0, 2)
    // would give a y of about 0.707.
    EXPECT_NEAR(start.y, 1.0, 1e-12);

    const ZyGeLineSeg3d leg(ZyGePoint3d(0, 2, 0), ZyGePoint3d(-3, 2, 0));
    polyline.pushBack(&leg);
    // The line starts where the arc ended, so the shared point is stored once and 2 + 1 makes 3
    // vertices.
    ASSERT_EQ(polyline.count(), 3);
    EXPECT_NEAR(polyline.points()[1].y, 2.0, 1e-12);
    EXPECT_NEAR(polyline.points()[2].x, -3.0, 1e-12);
    EXPECT_NE(polyline.vertexData()[0], nullptr);
    // The edge from the second vertex is straight, so it stays without data, while the first
    // vertex keeps its circle.
    EXPECT_EQ(polyline.vertexData()[1], nullptr);
    EXPECT_NEAR(polyline.endDir().x, -1.0, 1e-12);
    // A null curve is skipped and changes nothing.
    polyline.pushBack(nullptr);
    EXPECT_EQ(polyline.count(), 3);
}

TEST(KalOesProfile3d, StreamsItsEdgesAndArrowsForItsNormalAndFirstDirection)
{
    const KalOesProfile3d profile(ringThrough({{0, 0}, {4, 0}, {4, 2}, {0, 2}}));
    KalStreamCurves edges;
    profile.stream(edges, false, false);
    EXPECT_EQ(edges.curves().size(), 4u);
    // Each arrow is a shaft and two barbs.
    KalStreamCurves withArrows;
    profile.stream(withArrows, true, true);
    // Four edges and two arrows of three lines each give 4 + 6 = 10.
    EXPECT_EQ(withArrows.curves().size(), 10u);
    // The arrows follow the four edges, so index 4 is the shaft of the normal's arrow. It starts
    // at the profile's origin, the middle of the rectangle.
    const auto& shaft = std::get<KalStreamCurves::Line>(withArrows.curves()[4]);
    EXPECT_EQ(shaft.start, ZyGePoint3d(2, 1, 0));
    EXPECT_TRUE((shaft.end - shaft.start).isCodirectionalTo(ZyGeVector3d::kZAxis));
}
