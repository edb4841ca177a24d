// The curve entities through their public interface: parameters, offsets and their sides, bulge arcs,
// transforms and intersections, with values worked by hand.
#include "ZyDbArc.h"
#include "ZyDbCircle.h"
#include "ZyDbLine.h"
#include "ZyDbPolyline.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTight = 1e-9;

void expectPoint(const ZyGePoint3d& actual, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(actual.x, x, kTight);
    EXPECT_NEAR(actual.y, y, kTight);
    EXPECT_NEAR(actual.z, z, kTight);
}

std::unique_ptr<ZyDbPolyline> polylineThrough(std::initializer_list<std::pair<ZyGePoint2d, double>> vertices)
{
    auto polyline = std::make_unique<ZyDbPolyline>();
    int index = 0;
    for (const auto& [point, bulge] : vertices)
        EXPECT_EQ(polyline->addVertexAt(index++, point, bulge), Hosk::eOk);
    return polyline;
}

TEST(CurveEntities, PolylineOffsetGoesRightAndKeepsItsVertices)
{
    const auto polyline = polylineThrough({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}});
    ZyDbEntity::EntityList offsets;
    ASSERT_EQ(polyline->getOffsetCurves(1.0, offsets), Hosk::eOk);
    ASSERT_EQ(offsets.size(), 1u);
    const auto* moved = ZyDbPolyline::cast(offsets.front().get());
    ASSERT_NE(moved, nullptr);
    ASSERT_EQ(moved->numVerts(), 3);
    const double expected[3][2] = {{0, -1}, {11, -1}, {11, 10}};
    for (int index = 0; index < 3; ++index) {
        ZyGePoint3d point;
        ASSERT_EQ(moved->getPointAt(index, point), Hosk::eOk);
        expectPoint(point, expected[index][0], expected[index][1]);
    }
}

// A line from (0,0) to (10,0), then a counter-clockwise half circle about (10,5) up to (10,10).
std::unique_ptr<ZyDbPolyline> lineThenHalfCircle()
{
    return polylineThrough({{{0, 0}, 0}, {{10, 0}, 1.0}, {{10, 10}, 0}});
}

TEST(CurveEntities, PolylineExtendsItsEndSegmentsAlongLineAndCircle)
{
    const double threeQuarterTurnBulge = std::tan(1.5 * kPi / 4.0);
    struct Case {
        const char* name;
        std::function<Hosk::ErrorStatus(ZyDbPolyline&)> extend;
        ZyGePoint2d start;
        ZyGePoint2d end;
        double arcBulge;
    };
    const Case cases[] = {
        {"line by parameter", [](ZyDbPolyline& p) { return p.extend(-0.5); }, {-5, 0}, {10, 10}, 1.0},
        {"line to a point",
         [](ZyDbPolyline& p) { return p.extend(true, ZyGePoint3d(-3, 0, 0)); },
         {-3, 0},
         {10, 10},
         1.0},
        // Half a sweep more: from angle -90 degrees round to 180 degrees.
        {"arc by parameter", [](ZyDbPolyline& p) { return p.extend(2.5); }, {0, 0}, {5, 5}, threeQuarterTurnBulge},
        {"arc to a point",
         [](ZyDbPolyline& p) { return p.extend(false, ZyGePoint3d(5, 5, 0)); },
         {0, 0},
         {5, 5},
         threeQuarterTurnBulge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto polyline = lineThenHalfCircle();
        ASSERT_EQ(c.extend(*polyline), Hosk::eOk);
        ASSERT_EQ(polyline->numVerts(), 3);
        ZyGePoint3d start;
        ZyGePoint3d end;
        ASSERT_EQ(polyline->getPointAt(0, start), Hosk::eOk);
        ASSERT_EQ(polyline->getPointAt(2, end), Hosk::eOk);
        expectPoint(start, c.start.x, c.start.y);
        expectPoint(end, c.end.x, c.end.y);
        double bulge = 0.0;
        ASSERT_EQ(polyline->getBulgeAt(1, bulge), Hosk::eOk);
        EXPECT_NEAR(bulge, c.arcBulge, kTight);
        ZyGePoint3d middle;
        ASSERT_EQ(polyline->getPointAt(1, middle), Hosk::eOk);
        expectPoint(middle, 10, 0);
    }
}

TEST(CurveEntities, PolylineRefusesExtensionsThatAreNone)
{
    const auto closed = lineThenHalfCircle();
    ASSERT_EQ(closed->setClosed(true), Hosk::eOk);
    const auto single = polylineThrough({{{0, 0}, 0}});
    struct Case {
        const char* name;
        std::function<Hosk::ErrorStatus()> extend;
    };
    const auto open = lineThenHalfCircle();
    const Case cases[] = {
        {"closed", [&] { return closed->extend(-0.5); }},
        {"one vertex", [&] { return single->extend(-0.5); }},
        {"parameter on the polyline", [&] { return open->extend(1.0); }},
        {"arc to a full turn", [&] { return open->extend(3.0); }},
        {"point off the line", [&] { return open->extend(true, ZyGePoint3d(-3, 1, 0)); }},
        {"point on the line itself", [&] { return open->extend(true, ZyGePoint3d(4, 0, 0)); }},
        {"point above the plane", [&] { return open->extend(true, ZyGePoint3d(-3, 0, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.extend(), Hosk::eInvalidInput);
    }
    ZyGePoint3d start;
    ASSERT_EQ(open->getPointAt(0, start), Hosk::eOk);
    expectPoint(start, 0, 0);
}

TEST(CurveEntities, NegativeBulgeGivesAnArcAboutMinusZ)
{
    const auto polyline = polylineThrough({{{0, 0}, -1.0}, {{10, 0}, 0}});
    ZyGeCircArc3d arc;
    ASSERT_EQ(polyline->getArcSegAt(0, arc), Hosk::eOk);
    EXPECT_TRUE(arc.normal().isEqualTo({0, 0, -1}));
    EXPECT_NEAR(arc.startAng(), 0.0, kTight);
    EXPECT_NEAR(arc.endAng(), kPi, kTight);
    expectPoint(arc.startPoint(), 0, 0);
    expectPoint(arc.evalPoint(kPi / 2), 5, 5);
    expectPoint(arc.endPoint(), 10, 0);
    // In plane coordinates the same arc is clockwise.
    ZyGeCircArc2d planeArc;
    ASSERT_EQ(polyline->getArcSegAt(0, planeArc), Hosk::eOk);
    EXPECT_TRUE(planeArc.isClockWise());
    EXPECT_NEAR(planeArc.evalPoint(kPi / 2).y, 5.0, kTight);
    ZyGePoint3d middle;
    ASSERT_EQ(polyline->getPointAtParam(0.5, middle), Hosk::eOk);
    expectPoint(middle, 5, 5);
    EXPECT_EQ(polyline->getArcSegAt(1, arc), Hosk::eInvalidInput);
    ZyGeLineSeg3d line;
    EXPECT_EQ(polyline->getLineSegAt(0, line), Hosk::eInvalidInput);
}

TEST(CurveEntities, ParamAtPointIsTheOnSpanTestWhileDistAtPointExtends)
{
    const ZyDbLine line({0, 0, 0}, {10, 0, 0});
    double param = 0;
    EXPECT_EQ(line.getParamAtPoint({12, 0, 0}, param), Hosk::eInvalidInput);
    double dist = 0;
    ASSERT_EQ(line.getDistAtPoint({12, 0, 0}, dist), Hosk::eOk);
    EXPECT_NEAR(dist, 12.0, kTight);
    ASSERT_EQ(line.getDistAtPoint({-3, 0, 0}, dist), Hosk::eOk);
    EXPECT_NEAR(dist, -3.0, kTight);
    EXPECT_EQ(line.getDistAtPoint({5, 1, 0}, dist), Hosk::eInvalidInput);
    ASSERT_EQ(line.getParamAtPoint({4, 0, 0}, param), Hosk::eOk);
    EXPECT_NEAR(param, 4.0, kTight); // a line's parameter is the distance from its start

    // An arc answers before its start with a negative distance.
    const ZyDbArc arc({0, 0, 0}, 2.0, 0.0, kPi / 2);
    const ZyGePoint3d before(2 * std::cos(-0.5), 2 * std::sin(-0.5), 0);
    EXPECT_EQ(arc.getParamAtPoint(before, param), Hosk::eInvalidInput);
    ASSERT_EQ(arc.getDistAtPoint(before, dist), Hosk::eOk);
    EXPECT_NEAR(dist, -1.0, kTight);
}

TEST(CurveEntities, LinesAndArcsOffsetToTheLeft)
{
    const ZyDbLine line({0, 0, 0}, {10, 0, 0});
    ZyDbEntity::EntityList offsets;
    ASSERT_EQ(line.getOffsetCurves(2.0, offsets), Hosk::eOk);
    const auto* movedLine = ZyDbLine::cast(offsets.at(0).get());
    expectPoint(movedLine->startPoint(), 0, 2);

    const ZyDbArc arc({0, 0, 0}, 5.0, 0.0, kPi);
    ASSERT_EQ(arc.getOffsetCurves(1.0, offsets), Hosk::eOk);
    EXPECT_NEAR(ZyDbArc::cast(offsets.at(1).get())->radius(), 4.0, kTight);
    EXPECT_EQ(arc.getOffsetCurves(5.0, offsets), Hosk::eGeometryFailed);

    const ZyDbCircle circle({1, 1, 0}, {0, 0, 1}, 3.0);
    ASSERT_EQ(circle.getOffsetCurves(-1.0, offsets), Hosk::eOk);
    const auto* grown = ZyDbCircle::cast(offsets.at(2).get());
    ASSERT_NE(grown, nullptr);
    EXPECT_NEAR(grown->radius(), 4.0, kTight);
}

TEST(CurveEntities, MirroredArcKeepsItsEndsAndTurnsItsNormal)
{
    ZyDbArc arc({0, 0, 0}, 1.0, 0.0, kPi / 2);
    ZyGeMatrix3d mirror;
    mirror.setToMirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis));
    ASSERT_EQ(arc.transformBy(mirror), Hosk::eOk);
    ZyGePoint3d start;
    ZyGePoint3d end;
    ASSERT_EQ(arc.getStartPoint(start), Hosk::eOk);
    ASSERT_EQ(arc.getEndPoint(end), Hosk::eOk);
    expectPoint(start, -1, 0);
    expectPoint(end, 0, 1);
    EXPECT_TRUE(arc.normal().isEqualTo({0, 0, -1}));
    EXPECT_NEAR(arc.totalAngle(), kPi / 2, kTight);
    // Unequal scaling would make an ellipse.
    ZyGeMatrix3d stretch;
    stretch.entry[0][0] = 2.0;
    EXPECT_EQ(arc.transformBy(stretch), Hosk::eInvalidInput);
}

TEST(CurveEntities, PolylineInAPlaneFacingDown)
{
    // The frame of -Z has the axes X and -Y, so plane coordinates (1, 2) lie at world (1, -2).
    auto polyline = polylineThrough({{{1, 2}, 0}, {{4, 2}, 0}});
    ASSERT_EQ(polyline->setNormal({0, 0, -1}), Hosk::eOk);
    ASSERT_EQ(polyline->setElevation(3.0), Hosk::eOk);
    ZyGePoint3d point;
    ASSERT_EQ(polyline->getPointAt(0, point), Hosk::eOk);
    expectPoint(point, 1, -2, -3);
    double param = 0;
    ASSERT_EQ(polyline->getParamAtPoint({2.5, -2, -3}, param), Hosk::eOk);
    EXPECT_NEAR(param, 0.5, kTight);
    EXPECT_EQ(polyline->getParamAtPoint({2.5, -2, 0}, param), Hosk::eInvalidInput);
}

TEST(CurveEntities, PolylineGripsAreItsVerticesAndMoveInItsPlane)
{
    // Facing down, world (0, 5, 7) is (0, -5) in the plane: the vertex moves across, not out of the plane.
    auto polyline = polylineThrough({{{0, 0}, 0}, {{4, 0}, 0}, {{4, 4}, 0}});
    ASSERT_EQ(polyline->setNormal({0, 0, -1}), Hosk::eOk);
    std::vector<ZyGePoint3d> grips;
    std::vector<int> modes;
    std::vector<int> ids;
    ASSERT_EQ(polyline->getGripPoints(grips, modes, ids), Hosk::eOk);
    ASSERT_EQ(grips.size(), 3u);
    expectPoint(grips[2], 4, -4);
    EXPECT_EQ(modes, (std::vector<int>(3, ZyDb::kOsModeEnd)));
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
    // A vertex named twice moves once; an index past the vertices refuses the whole move.
    ASSERT_EQ(polyline->moveGripPointsAt({1, 1}, {0, 5, 7}), Hosk::eOk);
    ZyGePoint3d moved;
    ASSERT_EQ(polyline->getPointAt(1, moved), Hosk::eOk);
    expectPoint(moved, 4, 5);
    EXPECT_EQ(polyline->moveStretchPointsAt({0, 3}, {1, 0, 0}), Hosk::eInvalidInput);
    ASSERT_EQ(polyline->getPointAt(0, moved), Hosk::eOk);
    expectPoint(moved, 0, 0);
    std::vector<ZyGePoint3d> stretchPoints;
    ASSERT_EQ(polyline->getStretchPoints(stretchPoints), Hosk::eOk);
    EXPECT_EQ(stretchPoints.size(), 3u);
}

TEST(CurveEntities, SplitAndExplodeKeepTheGeometry)
{
    auto polyline = polylineThrough({{{0, 0}, 0}, {{10, 0}, 1.0}, {{10, 10}, 0}});
    ZyDbEntity::EntityList parts;
    ASSERT_EQ(polyline->explode(parts), Hosk::eOk);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NE(ZyDbLine::cast(parts[0].get()), nullptr);
    const auto* arc = ZyDbArc::cast(parts[1].get());
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->radius(), 5.0, kTight);

    ZyDbEntity::EntityList pieces;
    ASSERT_EQ(polyline->getSplitCurves(std::vector<double>{0.5, 1.5}, pieces), Hosk::eOk);
    ASSERT_EQ(pieces.size(), 3u);
    double length = 0;
    for (const auto& piece : pieces) {
        const auto* curve = ZyDbPolyline::cast(piece.get());
        double end = 0;
        double pieceLength = 0;
        ASSERT_EQ(curve->getEndParam(end), Hosk::eOk);
        ASSERT_EQ(curve->getDistAtParam(end, pieceLength), Hosk::eOk);
        length += pieceLength;
    }
    EXPECT_NEAR(length, 10.0 + 5.0 * kPi, 1e-9);
    ZyGePoint3d middleStart;
    ASSERT_EQ(ZyDbPolyline::cast(pieces[1].get())->getStartPoint(middleStart), Hosk::eOk);
    expectPoint(middleStart, 5, 0);
}

TEST(CurveEntities, IntersectionsHonourTheExtensionFlag)
{
    const ZyDbLine line({0, 0, 0}, {10, 0, 0});
    const ZyDbLine crossing({12, -5, 0}, {12, 5, 0});
    std::vector<ZyGePoint3d> points;
    ASSERT_EQ(line.intersectWith(&crossing, ZyDb::kOnBothOperands, points), Hosk::eOk);
    EXPECT_TRUE(points.empty());
    ASSERT_EQ(line.intersectWith(&crossing, ZyDb::kExtendThis, points), Hosk::eOk);
    ASSERT_EQ(points.size(), 1u);
    expectPoint(points[0], 12, 0);
    points.clear();
    EXPECT_EQ(line.intersectWith(&crossing, ZyDb::kExtendArg, points), Hosk::eOk);
    EXPECT_TRUE(points.empty());

    // A closed square polyline meets a circle through two of its corners; a shared vertex comes once.
    auto square = polylineThrough({{{0, 0}, 0}, {{2, 0}, 0}, {{2, 2}, 0}, {{0, 2}, 0}});
    ASSERT_EQ(square->setClosed(true), Hosk::eOk);
    const ZyDbCircle circle({0, 0, 0}, {0, 0, 1}, 2.0);
    ASSERT_EQ(square->intersectWith(&circle, ZyDb::kOnBothOperands, points), Hosk::eOk);
    EXPECT_EQ(points.size(), 2u);
}

} // namespace

namespace {

// The nearest point as seen along a direction that is not the normal of the curve's plane: the distance that
// counts is the part of the offset across the direction.
TEST(CurveEntities, ClosestPointSeenAlongADirection)
{
    const ZyGeVector3d alongX(1, 0, 0);
    // The right half of a circle of radius 10 seen along x is the segment y in [-10, 10]; (0, 4, 7) is nearest
    // to the height y = 4 of it, at x = sqrt(100 - 16).
    ZyDbArc half(ZyGePoint3d(0, 0, 0), 10.0, -kPi / 2, kPi / 2);
    ZyGePoint3d closest;
    ASSERT_EQ(half.getClosestPointTo(ZyGePoint3d(0, 4, 7), alongX, closest), Hosk::eOk);
    expectPoint(closest, std::sqrt(84.0), 4.0);
    // The left half finds its own point. Extended, a quarter is its whole circle.
    ZyDbArc left(ZyGePoint3d(0, 0, 0), 10.0, kPi / 2, 3 * kPi / 2);
    ASSERT_EQ(left.getClosestPointTo(ZyGePoint3d(0, 4, 7), alongX, closest), Hosk::eOk);
    expectPoint(closest, -std::sqrt(84.0), 4.0);
    const ZyGeVector3d slanted(1, 0, 1);
    ZyDbArc quarter(ZyGePoint3d(0, 0, 0), 10.0, kPi, 3 * kPi / 2);
    ASSERT_EQ(quarter.getClosestPointTo(ZyGePoint3d(15, 0, 5), slanted, closest, true), Hosk::eOk);
    expectPoint(closest, 10.0, 0.0); // the given point lies on the sight line through (10, 0, 0)

    // The polyline (0,0), (10,0), (10,10) seen along (1, 0, 1) from (20, 5, 3): the second segment is nearer
    // (distance squared 24.5 against 49.5 at the first one's end), at y = 5.
    auto polyline = polylineThrough({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}});
    ASSERT_EQ(polyline->getClosestPointTo(ZyGePoint3d(20, 5, 3), slanted, closest), Hosk::eOk);
    expectPoint(closest, 10.0, 5.0);

    // A line seen end on has no one nearest point; a zero direction is refused.
    ZyDbLine line(ZyGePoint3d(0, 0, 0), ZyGePoint3d(10, 0, 0));
    EXPECT_EQ(line.getClosestPointTo(ZyGePoint3d(3, 1, 1), alongX, closest), Hosk::eDegenerateDirection);
    EXPECT_EQ(half.getClosestPointTo(ZyGePoint3d(3, 1, 1), ZyGeVector3d(), closest), Hosk::eDegenerateDirection);
    // Along a slant, the line's point is where the given point's sight line meets the line's vertical plane.
    ASSERT_EQ(line.getClosestPointTo(ZyGePoint3d(3, 4, 4), ZyGeVector3d(0, 1, 1), closest), Hosk::eOk);
    expectPoint(closest, 3.0, 0.0);
}

} // namespace
