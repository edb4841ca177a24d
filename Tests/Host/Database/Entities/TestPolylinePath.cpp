// The plane geometry of polylines: parameters, bulge arcs, offsets and areas, worked by hand.
#include "ZyDbPolylinePath.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Builds small paths with pathOf and compares the results with coordinates that can be checked on
// paper. A vertex's bulge shapes the segment that starts there: 0 is straight, 1 a
// counter-clockwise half circle and -1 a clockwise one. A parameter's whole part picks the segment
// and its fraction the place along it. Positive offsets go to the right of the direction of
// travel, so the sense of a path decides whether it grows or shrinks.
constexpr double kTight = 1e-9;
constexpr double kPi = std::numbers::pi;

// The last vertex's bulge matters only when the path is closed, where it shapes the segment back
// to the first vertex.
ZyDbPolylinePath pathOf(std::vector<std::pair<ZyGePoint2d, double>> points, bool closed = false)
{
    std::vector<ZyDbPolylineVertex> vertices;
    for (const auto& [point, bulge] : points) {
        ZyDbPolylineVertex vertex;
        vertex.point = point;
        vertex.bulge = bulge;
        vertices.push_back(vertex);
    }
    return ZyDbPolylinePath(std::move(vertices), closed);
}

void expectPoint(const ZyGePoint2d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, kTight);
    EXPECT_NEAR(actual.y, y, kTight);
}

TEST(PolylinePath, OffsetIsToTheRightAndMeetsAtCorners)
{
    const ZyDbPolylinePath path = pathOf({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}});
    ZyDbPolylinePath moved;
    // The first segment runs along +x, so its right is -y and it moves to y = -1; the second runs
    // along +y and moves to x = 11. They meet at (11, -1), while the open ends just shift
    // sideways.
    ASSERT_EQ(path.offset(1.0, moved), Hosk::eOk);
    ASSERT_EQ(moved.numVerts(), 3);
    expectPoint(moved.vertices()[0].point, 0, -1);
    expectPoint(moved.vertices()[1].point, 11, -1);
    expectPoint(moved.vertices()[2].point, 11, 10);

    // Back by the same distance to the left restores the path.
    ZyDbPolylinePath back;
    ASSERT_EQ(moved.offset(-1.0, back), Hosk::eOk);
    for (int index = 0; index < 3; ++index)
        expectPoint(back.vertices()[index].point, path.vertices()[index].point.x, path.vertices()[index].point.y);
}

TEST(PolylinePath, ClosedSquareOffsetsInwardWhenClockwise)
{
    // A clockwise square has its inside on the right.
    const ZyDbPolylinePath square = pathOf({{{0, 0}, 0}, {{0, 10}, 0}, {{10, 10}, 0}, {{10, 0}, 0}}, true);
    ZyDbPolylinePath moved;
    ASSERT_EQ(square.offset(2.0, moved), Hosk::eOk);
    ASSERT_EQ(moved.numVerts(), 4);
    EXPECT_TRUE(moved.isClosed());
    expectPoint(moved.vertices()[0].point, 2, 2);
    expectPoint(moved.vertices()[2].point, 8, 8);
    // The sides shrink from 10 to 6, giving 36, and the area is negative because the square runs
    // clockwise. Vertex 0 is also a met corner, between the closing segment and the first.
    EXPECT_NEAR(moved.signedArea(), -36.0, kTight);
}

TEST(PolylinePath, ArcsChangeRadiusByTheirSense)
{
    // A counter-clockwise half circle of radius 5 grows to the right; a clockwise one shrinks.
    struct Case {
        double bulge;
        double distance;
        double expectedRadius;
    };
    // The right side of a counter-clockwise arc is away from its center, so 5 becomes 6; for a
    // clockwise arc it is toward the center, so 5 becomes 4. A negative distance swaps the two.
    // The swept angle stays the same, and so does the bulge.
    for (const Case& test : {Case{1.0, 1.0, 6.0}, Case{-1.0, 1.0, 4.0}, Case{1.0, -1.0, 4.0}}) {
        const ZyDbPolylinePath arc = pathOf({{{0, 0}, test.bulge}, {{10, 0}, 0}});
        ZyDbPolylinePath moved;
        ASSERT_EQ(arc.offset(test.distance, moved), Hosk::eOk);
        ASSERT_EQ(moved.segType(0), ZyDbPolylinePath::kArc);
        const auto circle = moved.segmentAt(0).arc();
        EXPECT_NEAR(circle.radius, test.expectedRadius, kTight);
        expectPoint(circle.center, 5, 0);
        EXPECT_NEAR(moved.vertices()[0].bulge, test.bulge, kTight);
    }
    // An arc that would lose its radius fails.
    ZyDbPolylinePath moved;
    // The radius would be 5 - 5 = 0.
    EXPECT_EQ(pathOf({{{0, 0}, -1.0}, {{10, 0}, 0}}).offset(5.0, moved), Hosk::eGeometryFailed);
}

TEST(PolylinePath, ParallelNeighboursThatCannotMeetGetABridge)
{
    // A line that doubles back: its two moved copies are parallel and a bridge joins them.
    const ZyDbPolylinePath path = pathOf({{{0, 0}, 0}, {{10, 0}, 0}, {{0, 0}, 0}});
    ZyDbPolylinePath moved;
    // Going out, the right side is y = -1; coming back, it is y = 1. The bridge from (10, -1) to
    // (10, 1) needs a vertex at each end, so three vertices become four.
    ASSERT_EQ(path.offset(1.0, moved), Hosk::eOk);
    ASSERT_EQ(moved.numVerts(), 4);
    expectPoint(moved.vertices()[1].point, 10, -1);
    expectPoint(moved.vertices()[2].point, 10, 1);
    expectPoint(moved.vertices()[3].point, 0, 1);
}

TEST(PolylinePath, NegativeBulgeIsAClockwiseHalfCircle)
{
    const ZyDbPolylinePath path = pathOf({{{0, 0}, -1.0}, {{10, 0}, 0}});
    ASSERT_EQ(path.segType(0), ZyDbPolylinePath::kArc);
    ZyGePoint2d middle;
    ASSERT_EQ(path.pointAtParam(0.5, middle), Hosk::eOk);
    expectPoint(middle, 5, 5);
    EXPECT_NEAR(path.length(), 5 * kPi, kTight);
    double param = 0;
    ASSERT_EQ(path.paramAtPoint({5, 5}, 1e-8, param), Hosk::eOk);
    EXPECT_NEAR(param, 0.5, kTight);
    // This point lies on the same circle but on the half the arc doesn't sweep, so matching the
    // radius isn't enough.
    EXPECT_EQ(path.paramAtPoint({5, -5}, 1e-8, param), Hosk::eInvalidInput);
    ZyGePoint2d lower;
    ZyGePoint2d upper;
    ASSERT_TRUE(path.extents(lower, upper));
    expectPoint(lower, 0, 0);
    // The height of 5 comes from the top of the arc; the vertices alone would give 0.
    expectPoint(upper, 10, 5);
}

TEST(PolylinePath, ParametersDistancesAndOutOfRange)
{
    const ZyDbPolylinePath path = pathOf({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}});
    double dist = 0;
    ASSERT_EQ(path.distAtParam(1.25, dist), Hosk::eOk);
    // One whole segment of 10 plus a quarter of the next: 10 + 2.5.
    EXPECT_NEAR(dist, 12.5, kTight);
    double param = 0;
    ASSERT_EQ(path.paramAtDist(15.0, param), Hosk::eOk);
    EXPECT_NEAR(param, 1.5, kTight);
    ZyGePoint2d point;
    // Three vertices of an open path make two segments, so parameters end at 2 and distances at
    // 20.
    EXPECT_EQ(path.pointAtParam(2.5, point), Hosk::eInvalidInput);
    EXPECT_EQ(path.paramAtDist(21.0, param), Hosk::eInvalidInput);
    // The nearest point is (10, 5), halfway up the second segment.
    EXPECT_NEAR(path.closestParam({12, 5}), 1.5, kTight);
}

TEST(PolylinePath, SegmentTypes)
{
    EXPECT_EQ(ZyDbPolylinePath().segType(0), ZyDbPolylinePath::kEmpty);
    EXPECT_EQ(pathOf({{{1, 1}, 0}}).segType(0), ZyDbPolylinePath::kPoint);
    const ZyDbPolylinePath path = pathOf({{{0, 0}, 0}, {{0, 0}, 0.5}, {{3, 0}, 0}});
    EXPECT_EQ(path.segType(0), ZyDbPolylinePath::kCoincident);
    EXPECT_EQ(path.segType(1), ZyDbPolylinePath::kArc);
    // The last vertex of an open path starts no segment.
    EXPECT_EQ(path.segType(2), ZyDbPolylinePath::kEmpty);
}

TEST(PolylinePath, AreaCountsArcs)
{
    // Two half circles of radius 5 make a full counter-clockwise circle.
    const ZyDbPolylinePath circle = pathOf({{{0, 0}, 1.0}, {{10, 0}, 1.0}}, true);
    // The two chords run back over each other and enclose nothing, so the whole area comes from
    // the arcs.
    EXPECT_NEAR(circle.signedArea(), 25 * kPi, 1e-9);
    // A unit square with a half circle bulging out of its bottom edge.
    const ZyDbPolylinePath rounded = pathOf({{{0, 0}, -1.0}, {{0, 2}, 0}, {{2, 2}, 0}, {{2, 0}, 0}}, true);
    // The sides of length 2 give 4, and the half circle of radius 1 on the edge from (0, 0) to (0,
    // 2) adds pi / 2. The sum is negative because the path runs clockwise.
    EXPECT_NEAR(rounded.signedArea(), -(4.0 + kPi / 2), 1e-9);
}

TEST(PolylinePath, ReverseKeepsEveryPointAndFlipsBulges)
{
    ZyDbPolylinePath path = pathOf({{{0, 0}, 1.0}, {{10, 0}, 0}, {{10, 10}, 0}});
    path.reverse();
    ASSERT_EQ(path.numVerts(), 3);
    expectPoint(path.vertices()[0].point, 10, 10);
    // The arc now starts at (10, 0), so its bulge moves to that vertex as well as changing sign.
    // Parameter t becomes 2 - t, so 1.5 below is the arc's old middle at 0.5.
    EXPECT_EQ(path.vertices()[1].bulge, -1.0);
    ZyGePoint2d middle;
    ASSERT_EQ(path.pointAtParam(1.5, middle), Hosk::eOk);
    expectPoint(middle, 5, -5);

    ZyDbPolylinePath closed = pathOf({{{0, 0}, 0.5}, {{10, 0}, 0}, {{10, 10}, 0}}, true);
    closed.reverse();
    // A closed path keeps its first vertex and reverses the others. The arc becomes the closing
    // segment, so its bulge ends up on the last vertex.
    expectPoint(closed.vertices()[0].point, 0, 0);
    expectPoint(closed.vertices()[1].point, 10, 10);
    EXPECT_EQ(closed.vertices()[2].bulge, -0.5);
}

} // namespace
