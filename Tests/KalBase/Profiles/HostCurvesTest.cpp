/*
 * Converts 2D chains, rings and single curves into the host's drawing entities and back, and
 * checks that the shape survives each way. Chains and rings go out as a host polyline, whose
 * vertices and bulges are compared; the polyline is then exploded into curves or read back as a
 * ring. Signed area carries the direction of travel in these checks: positive is
 * counter-clockwise, negative clockwise. Single 3D curves go through a second pair of conversions
 * that tell arcs, circles and lines apart by the type they produce. Input that has no counterpart
 * must give a null pointer.
 */
#include "Profiles/KalGeCompCurve2d.h"
#include "Profiles/KalGeHostCurves.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbArc.h"
#include "ZyDbCircle.h"
#include "ZyDbLine.h"
#include "ZyDbPolyline.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLine3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// (0, 0)-(10, 0), then a counter-clockwise half circle about (10, 5) up to (10, 10).
KalGePolyline2d lineThenHalfCircle()
{
    KalGePolyline2d path;
    auto line = std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    // The three points are start, a point on the way and end. With (15, 5) to the right of the
    // chord the path turns counter-clockwise, which makes the bulge positive.
    auto arc = std::make_unique<KalGeSegment2d>(
        std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(10, 0), ZyGePoint2d(15, 5), ZyGePoint2d(10, 10)));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a path.
    EXPECT_EQ(path.addSegment(line), Hosk::eOk);
    EXPECT_EQ(path.addSegment(arc), Hosk::eOk);
    return path;
}

// A bulge is the tangent of a quarter of the edge's swept angle, positive counter-clockwise, and
// belongs to the edge that leaves the vertex. A failed ASSERT ends only this helper, so the
// calling test goes on.
void expectVertex(const ZyDbPolyline& polyline, int index, const ZyGePoint2d& expected, double expectedBulge)
{
    ZyGePoint2d point;
    double bulge = 0.0;
    ASSERT_EQ(polyline.getPointAt(index, point), Hosk::eOk);
    ASSERT_EQ(polyline.getBulgeAt(index, bulge), Hosk::eOk);
    EXPECT_TRUE(point.isEqualTo(expected)) << index << ": " << point.x << ", " << point.y;
    EXPECT_NEAR(bulge, expectedBulge, 1e-12) << index;
}

} // namespace

TEST(KalHostCurves, ChainBecomesPolylineWithBulgesAndExplodesBack)
{
    std::unique_ptr<ZyDbPolyline> polyline = Kal::compCurve2dToDbPolyline(lineThenHalfCircle());
    ASSERT_NE(polyline, nullptr);
    // An open chain of two segments needs a third vertex to hold its end; that vertex starts no
    // edge, so its bulge is 0.
    ASSERT_EQ(polyline->numVerts(), 3);
    EXPECT_FALSE(polyline->isClosed());
    expectVertex(*polyline, 0, ZyGePoint2d(0, 0), 0.0);
    expectVertex(*polyline, 1, ZyGePoint2d(10, 0), 1.0); // a half turn: tan(pi / 4)
    expectVertex(*polyline, 2, ZyGePoint2d(10, 10), 0.0);

    std::vector<std::unique_ptr<ZyGeCurve2d>> flat;
    ASSERT_EQ(Kal::explodePlineToGeCurves2d(*polyline, flat), 2);
    EXPECT_EQ(flat[0]->type(), ZyGe::kLineSeg2d);
    ASSERT_EQ(flat[1]->type(), ZyGe::kCircArc2d);
    const auto& arc = static_cast<const ZyGeCircArc2d&>(*flat[1]);
    EXPECT_TRUE(arc.center().isEqualTo(ZyGePoint2d(10, 5)));
    EXPECT_TRUE(arc.startPoint().isEqualTo(ZyGePoint2d(10, 0)));
    EXPECT_NEAR(arc.length(), 5.0 * kPi, 1e-9);

    // Lifted by its elevation, the 3D pieces lie at z = 3; appending keeps what was there.
    ASSERT_EQ(polyline->setElevation(3.0), Hosk::eOk);
    std::vector<std::unique_ptr<ZyGeCurve3d>> spatial;
    spatial.push_back(std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0)));
    // The result counts the pieces added, 2, not the size of the vector, which is 3 with the
    // segment already in it.
    ASSERT_EQ(Kal::explodePlineToGeCurves3d(*polyline, spatial), 2);
    ASSERT_EQ(spatial.size(), 3U);
    EXPECT_TRUE(spatial[2]->evalPoint(spatial[2]->interval().upperBound()).isEqualTo(ZyGePoint3d(10, 10, 3)));

    EXPECT_EQ(Kal::compCurve2dToDbPolyline(KalGePolyline2d()), nullptr);
}

TEST(KalHostCurves, FullCircleIsHalvedAndRingRoundTrips)
{
    // A clockwise circle of radius 2 about (1, 1): two vertices of bulge -1, a closed polyline.
    KalGeRing ring;
    // A full circle from angle 0 starts at (3, 1). One edge cannot hold it, since its bulge would
    // be the tangent of a quarter of 2 pi, which is unbounded; each half sweeps -pi and gives
    // tan(-pi / 4) = -1.
    auto circle = std::make_unique<KalGeSegment2d>(
        std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(1, 1), 2.0, 0.0, 2.0 * kPi, ZyGeVector2d(1, 0), true));
    ASSERT_EQ(ring.addSegment(circle), Hosk::eOk);
    std::unique_ptr<ZyDbPolyline> polyline = Kal::compCurve2dToDbPolyline(ring);
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->numVerts(), 2);
    EXPECT_TRUE(polyline->isClosed());
    expectVertex(*polyline, 0, ZyGePoint2d(3, 1), -1.0);
    expectVertex(*polyline, 1, ZyGePoint2d(-1, 1), -1.0);

    std::unique_ptr<KalGeRing> back = KalGeRing::dbPolylineToRing(*polyline, ZyGeMatrix3d::kIdentity);
    ASSERT_NE(back, nullptr);
    // The halves are not merged again: one circle went out and two arcs come back, with the area
    // of -4 pi unchanged.
    EXPECT_EQ(back->count(), 2);
    EXPECT_NEAR(back->area(), -4.0 * kPi, 1e-9);
}

TEST(KalHostCurves, PolylineToRingAppliesTheTransform)
{
    ZyDbPolyline square;
    const ZyGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (const ZyGePoint2d& corner : corners) {
        ASSERT_EQ(square.addVertexAt(square.numVerts(), corner), Hosk::eOk);
    }
    // Open and not returning to its start: no ring.
    EXPECT_EQ(KalGeRing::dbPolylineToRing(square, ZyGeMatrix3d::kIdentity), nullptr);
    ASSERT_EQ(square.setClosed(true), Hosk::eOk);

    // A shift by (5, 0, 7) and a mirror in y: the ring keeps its size, drops z and turns clockwise.
    ZyGeMatrix3d mirror;
    // A scaling by 1 gives the identity, so negating the entry for y, at zero-based (1, 1), leaves
    // a pure mirror.
    mirror.setToScaling(1.0);
    mirror(1, 1) = -1.0;
    // The right factor acts first: (10, 10) is mirrored to (10, -10) and then shifted to (15,
    // -10), the start of segment 2 below. In the other order a shift in y would be mirrored too.
    const ZyGeMatrix3d transform = ZyGeMatrix3d::translation(ZyGeVector3d(5, 0, 7)) * mirror;
    std::unique_ptr<KalGeRing> ring = KalGeRing::dbPolylineToRing(square, transform);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->count(), 4);
    EXPECT_NEAR(ring->area(), -100.0, 1e-9);
    EXPECT_TRUE(ring->segmentAt(2)->startPoint().isEqualTo(ZyGePoint2d(15, -10)));
}

TEST(KalHostCurves, PolylineToRingAppendsInThePolylinesOwnPlane)
{
    // A closed polyline on a raised plane facing -X: a line, a half circle of bulge 1, and the closing line.
    ZyDbPolyline polyline;
    ASSERT_EQ(polyline.addVertexAt(0, ZyGePoint2d(0, 0)), Hosk::eOk);
    ASSERT_EQ(polyline.addVertexAt(1, ZyGePoint2d(4, 0), 1.0), Hosk::eOk);
    ASSERT_EQ(polyline.addVertexAt(2, ZyGePoint2d(4, 2)), Hosk::eOk);
    ASSERT_EQ(polyline.setClosed(true), Hosk::eOk);
    // Neither the normal nor the elevation may show in the ring: the expected points below are the
    // polyline's own 2D coordinates.
    ASSERT_EQ(polyline.setNormal(ZyGeVector3d(-1, 0, 0)), Hosk::eOk);
    ASSERT_EQ(polyline.setElevation(5.0), Hosk::eOk);

    // The ring is not emptied first; what does not connect to its end is dropped.
    KalGeRing ring;
    // The seed ends at (0, 0), where the polyline starts, so the line, the arc and the closing
    // line from (4, 2) to (0, 0) follow it and make four segments.
    auto seed = std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 2), ZyGePoint2d(0, 0));
    ASSERT_EQ(ring.addSegment(seed), Hosk::eOk);
    EXPECT_TRUE(KalGeRing::dbPolylineToRing(polyline, ring));
    ASSERT_EQ(ring.count(), 4);
    EXPECT_TRUE(ring.segmentAt(1)->isLine());
    ASSERT_TRUE(ring.segmentAt(2)->isArc());
    // Bulge 1 from (4, 0) to (4, 2) swings counter-clockwise through (5, 1).
    EXPECT_TRUE(ring.segmentAt(2)->midPoint().isEqualTo(ZyGePoint2d(5, 1)));
    EXPECT_TRUE(ring.segmentAt(3)->endPoint().isEqualTo(ZyGePoint2d(0, 0)));
    // On a ring that ends elsewhere nothing connects, and nothing is added.
    KalGeRing elsewhere;
    auto far = std::make_unique<KalGeSegment2d>(ZyGePoint2d(9, 9), ZyGePoint2d(8, 9));
    ASSERT_EQ(elsewhere.addSegment(far), Hosk::eOk);
    // The result is true although nothing was added, so a caller has to compare the count to learn
    // whether the ring grew.
    EXPECT_TRUE(KalGeRing::dbPolylineToRing(polyline, elsewhere));
    EXPECT_EQ(elsewhere.count(), 1);
}

TEST(KalHostCurves, GeometryAndHostCurvesConvertBothWays)
{
    // An arc about (1, 2, 3) facing down: its y axis is normal x ref = (0, -1, 0), so a quarter turn ends at
    // (1, 0, 3).
    const ZyGeCircArc3d arc(ZyGePoint3d(1, 2, 3), ZyGeVector3d(0, 0, -1), ZyGeVector3d(1, 0, 0), 2.0, 0.0, kPi / 2);
    std::unique_ptr<ZyDbCurve> hostArc = Kal::geCurveToDbCurve(arc);
    ASSERT_NE(hostArc, nullptr);
    // The cast gives null for another class, so this checks that a partial arc becomes an arc
    // entity and not a circle.
    ASSERT_NE(ZyDbArc::cast(hostArc.get()), nullptr);
    ZyGePoint3d start;
    ZyGePoint3d end;
    ASSERT_EQ(hostArc->getStartPoint(start), Hosk::eOk);
    ASSERT_EQ(hostArc->getEndPoint(end), Hosk::eOk);
    EXPECT_TRUE(start.isEqualTo(ZyGePoint3d(3, 2, 3)));
    EXPECT_TRUE(end.isEqualTo(ZyGePoint3d(1, 0, 3)));
    std::unique_ptr<ZyGeCurve3d> arcBack = Kal::dbCurveToGeCurve(*hostArc);
    ASSERT_NE(arcBack, nullptr);
    ASSERT_EQ(arcBack->type(), ZyGe::kCircArc3d);
    const auto& arcBack3d = static_cast<const ZyGeCircArc3d&>(*arcBack);
    EXPECT_TRUE(arcBack3d.startPoint().isEqualTo(ZyGePoint3d(3, 2, 3)));
    EXPECT_TRUE(arcBack3d.endPoint().isEqualTo(ZyGePoint3d(1, 0, 3)));
    // A quarter turn of radius 2 has length 2 * pi / 2 = pi. Together with the end points it rules
    // out the three-quarter arc that joins the same ends the other way round.
    EXPECT_NEAR(arcBack3d.length(arcBack3d.startAng(), arcBack3d.endAng()), kPi, 1e-9);

    // Built without angles, the arc is a full turn and has to become a circle entity.
    const ZyGeCircArc3d full(ZyGePoint3d(0, 0, 0), ZyGeVector3d(0, 0, 1), 4.0);
    std::unique_ptr<ZyDbCurve> hostCircle = Kal::geCurveToDbCurve(full);
    ASSERT_NE(ZyDbCircle::cast(hostCircle.get()), nullptr);
    EXPECT_EQ(static_cast<const ZyDbCircle&>(*hostCircle).radius(), 4.0);
    std::unique_ptr<ZyGeCurve3d> circleBack = Kal::dbCurveToGeCurve(*hostCircle);
    ASSERT_NE(circleBack, nullptr);
    EXPECT_NEAR(static_cast<const ZyGeCircArc3d&>(*circleBack).length(0.0, 2.0 * kPi), 8.0 * kPi, 1e-9);

    const ZyGeLineSeg3d line(ZyGePoint3d(1, 1, 1), ZyGePoint3d(4, 5, 1));
    std::unique_ptr<ZyDbCurve> hostLine = Kal::geCurveToDbCurve(line);
    ASSERT_NE(ZyDbLine::cast(hostLine.get()), nullptr);
    std::unique_ptr<ZyGeCurve3d> lineBack = Kal::dbCurveToGeCurve(*hostLine);
    ASSERT_NE(lineBack, nullptr);
    EXPECT_TRUE(lineBack->isEqualTo(line));

    // Kinds with no host counterpart here give nothing.
    EXPECT_EQ(Kal::geCurveToDbCurve(ZyGeLine3d(ZyGePoint3d(0, 0, 0), ZyGeVector3d(1, 0, 0))), nullptr);
    EXPECT_EQ(Kal::dbCurveToGeCurve(ZyDbPolyline()), nullptr);
}
