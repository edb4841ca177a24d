#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// (0, 0)-(10, 0)-(10, 10).
KalGePolyline2d corner()
{
    KalGePolyline2d polyline;
    EXPECT_EQ(polyline.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 0}, {10, 0}, {10, 10}}), Hosk::eOk);
    return polyline;
}

} // namespace

TEST(KalGeCompCurve2d, LengthsParametersAndTheJunctionFlag)
{
    const KalGePolyline2d polyline = corner();
    ASSERT_EQ(polyline.count(), 2);
    int index = -1;
    double param = -1.0;
    ASSERT_TRUE(polyline.getParamAtLength(10.0, index, param, true));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(param, 0.0);
    ASSERT_TRUE(polyline.getParamAtLength(10.0, index, param, false));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(param, 1.0);
    EXPECT_FALSE(polyline.getParamAtLength(-1.0, index, param));
    EXPECT_FALSE(polyline.getParamAtLength(21.0, index, param));
    ASSERT_TRUE(polyline.getParamAtLength(5.0, index, param, true, false));
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(param, 0.5, 1e-12);

    double along = 0.0;
    ASSERT_TRUE(polyline.lengthToPoint(ZyGePoint2d(10.0, 4.0), along));
    EXPECT_NEAR(along, 14.0, 1e-12);
    EXPECT_FALSE(polyline.lengthToPoint(ZyGePoint2d(5.0, 5.0), along));
}

TEST(KalGeCompCurve2d, PartsBetweenLengthsExtendBeyondTheEnds)
{
    const KalGePolyline2d polyline = corner();
    std::unique_ptr<KalGeCompCurve2d> extended = polyline.getBetween(-2.0, 23.0);
    ASSERT_NE(extended, nullptr);
    EXPECT_NE(KalGePolyline2d::cast(extended.get()), nullptr);
    EXPECT_NEAR(extended->length(), 25.0, 1e-12);
    EXPECT_TRUE(extended->startPoint().isEqualTo(ZyGePoint2d(-2.0, 0.0)));
    EXPECT_TRUE(extended->endPoint().isEqualTo(ZyGePoint2d(10.0, 13.0)));
    // Cut lines run 0..1.
    EXPECT_EQ(extended->firstSegment()->curvePtr()->interval().lowerBound(), 0.0);

    std::unique_ptr<KalGeCompCurve2d> middle = polyline.getBetween(5.0, 15.0);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->count(), 2);
    EXPECT_NEAR(middle->length(), 10.0, 1e-12);
    EXPECT_EQ(polyline.getBetween(15.0, 5.0), nullptr);
    EXPECT_EQ(polyline.getBefore(25.0), nullptr);
    EXPECT_EQ(polyline.getBetween(3.0, 3.0), nullptr);

    // On a ring the reverse order wraps over the seam.
    KalGeRing square;
    ASSERT_EQ(square.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}}), Hosk::eOk);
    ASSERT_EQ(square.count(), 4);
    std::unique_ptr<KalGeCompCurve2d> wrapped = square.getBetween(35.0, 5.0);
    ASSERT_NE(wrapped, nullptr);
    // A part of a ring is open: a polyline, which does not close over a seam.
    EXPECT_EQ(wrapped->isA(), KalGePolyline2d::desc());
    EXPECT_FALSE(wrapped->isClosed());
    EXPECT_NEAR(wrapped->length(), 10.0, 1e-12);
    EXPECT_TRUE(wrapped->startPoint().isEqualTo(ZyGePoint2d(0.0, 5.0)));
}

TEST(KalGeCompCurve2d, IntersectionsComeOnceInOrderAlongTheReceiver)
{
    const KalGePolyline2d polyline = corner();
    ZyGePoint2dArray points;
    // x + y = 10 passes through the vertex (10, 0): one point, not two.
    EXPECT_TRUE(polyline.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(-5.0, 15.0), ZyGePoint2d(15.0, -5.0)), points));
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(ZyGePoint2d(10.0, 0.0)));

    points.setLogicalLength(0);
    // y = x - 6, given from its far end: the points still come in the receiver's order.
    EXPECT_TRUE(polyline.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(12.0, 6.0), ZyGePoint2d(4.0, -2.0)), points));
    ASSERT_EQ(points.length(), 2);
    EXPECT_TRUE(points[0].isEqualTo(ZyGePoint2d(6.0, 0.0)));
    EXPECT_TRUE(points[1].isEqualTo(ZyGePoint2d(10.0, 4.0)));

    // A short line lying inside the first segment gives its middle.
    points.setLogicalLength(0);
    EXPECT_TRUE(polyline.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(2.0, 0.0), ZyGePoint2d(4.0, 0.0)), points));
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(ZyGePoint2d(3.0, 0.0)));

    points.setLogicalLength(0);
    EXPECT_FALSE(polyline.intersectWith(ZyGeLineSeg2d(ZyGePoint2d(20.0, 0.0), ZyGePoint2d(30.0, 0.0)), points));
}

// Two chains meet where a tip comes within the tolerance of a segment without reaching it, also when that
// segment's box has no width; chains whose segments lie apart meet nowhere.
TEST(KalGeCompCurve2d, ChainsMeetWithinTheToleranceAndNowhereElse)
{
    const KalGePolyline2d polyline = corner();
    const double nearly = 0.5 * ZyGeContext::gTol.equalPoint();
    struct Case {
        const char* name;
        ZyGePoint2dArray vertices;
        int meetings;
    };
    const Case cases[] = {
        {"tip short of the upright", {{20, 5}, {10 + nearly, 5}, {10 + nearly, 5}, {10 + nearly, 20}}, 1},
        {"crossing both", {{5, -5}, {5, 5}, {5, 5}, {15, 5}}, 2},
        {"apart", {{20, 0}, {30, 0}, {30, 0}, {30, 10}}, 0},
    };
    for (const Case& c : cases) {
        KalGePolyline2d other;
        ASSERT_EQ(other.addSegmentsFrom(c.vertices), Hosk::eOk) << c.name;
        ZyGePoint2dArray points;
        EXPECT_EQ(polyline.intersectWith(other, points), c.meetings > 0) << c.name;
        EXPECT_EQ(points.length(), c.meetings) << c.name;
    }
}

TEST(KalGeCompCurve2d, OverlapsOfArcsOnOneCircleGiveOnePointWithPositions)
{
    // A quarter (0 to pi/2) and a half circle (pi/2 to 3 pi/2) of radius 5 about the origin.
    constexpr double kPi = std::numbers::pi;
    KalGePolyline2d chain;
    const ZyGeCircArc2d quarter(ZyGePoint2d(0, 0), 5.0, 0.0, kPi / 2);
    const ZyGeCircArc2d half(ZyGePoint2d(0, 0), 5.0, kPi / 2, 3 * kPi / 2);
    ASSERT_EQ(chain.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&quarter, &half}), Hosk::eOk);
    struct Case {
        ZyGeCircArc2d other;
        int count;
        ZyGePoint2d point; // the first one
        int index;
    };
    const auto polar = [](double angle) { return ZyGePoint2d(5 * std::cos(angle), 5 * std::sin(angle)); };
    const Case cases[] = {
        // Wholly inside the half circle: its middle.
        {ZyGeCircArc2d(ZyGePoint2d(0, 0), 5.0, 0.8 * kPi, 1.2 * kPi), 1, polar(kPi), 1},
        // The same run clockwise, still inside.
        {ZyGeCircArc2d(ZyGePoint2d(0, 0), 5.0, 0.0, 0.4 * kPi, ZyGeVector2d(std::cos(1.2 * kPi), std::sin(1.2 * kPi)),
                       true),
         1, polar(kPi), 1},
        // Reaching over the start of the chain from below: the chain's start, then its way into the half.
        {ZyGeCircArc2d(ZyGePoint2d(0, 0), 5.0, -0.25 * kPi, 0.25 * kPi), 1, polar(0.0), 0},
        // From the quarter into the half: each segment gives the first point of its own overlap, 0.25 pi on the
        // quarter, then the vertex.
        {ZyGeCircArc2d(ZyGePoint2d(0, 0), 5.0, 0.25 * kPi, 0.75 * kPi), 2, polar(0.25 * kPi), 0},
        // Touching the chain's end only.
        {ZyGeCircArc2d(ZyGePoint2d(0, 0), 5.0, 1.5 * kPi, 1.75 * kPi), 1, polar(1.5 * kPi), 1},
        // The gap of the circle.
        {ZyGeCircArc2d(ZyGePoint2d(0, 0), 5.0, 1.6 * kPi, 1.9 * kPi), 0, {}, 0},
    };
    for (const Case& c : cases) {
        ZyGePoint2dArray points;
        std::vector<KalGeCompCurve2d::Position> positions;
        std::vector<KalGeCompCurve2d::Position> otherPositions;
        EXPECT_EQ(chain.intersectWith(c.other, points, &positions, &otherPositions), c.count > 0) << &c - cases;
        ASSERT_EQ(points.length(), c.count) << &c - cases;
        ASSERT_EQ(positions.size(), static_cast<std::size_t>(c.count));
        ASSERT_EQ(otherPositions.size(), static_cast<std::size_t>(c.count));
        if (c.count > 0) {
            EXPECT_TRUE(points[0].isEqualTo(c.point)) << &c - cases << ": " << points[0].x << ", " << points[0].y;
            EXPECT_EQ(positions[0].index, c.index);
            EXPECT_TRUE(chain.pointAtParam(positions[0].index, positions[0].param).isEqualTo(points[0]));
            EXPECT_TRUE(c.other.evalPoint(otherPositions[0].param).isEqualTo(points[0]));
        }
    }
}

TEST(KalGeCompCurve2d, PositionsOnBothChains)
{
    const KalGePolyline2d polyline = corner();
    KalGePolyline2d crossing;
    ASSERT_EQ(crossing.addSegmentsFrom(ZyGePoint2dArray{{12, 2}, {8, 2}, {8, -2}}), Hosk::eOk);
    ZyGePoint2dArray points;
    std::vector<KalGeCompCurve2d::Position> positions;
    std::vector<KalGeCompCurve2d::Position> otherPositions;
    ASSERT_TRUE(polyline.intersectWith(crossing, points, &positions, &otherPositions));
    ASSERT_EQ(points.length(), 2);
    // (8, 0) on the first segment of the corner at 0.8, the second of the crossing at 0.5; then (10, 2).
    EXPECT_TRUE(points[0].isEqualTo(ZyGePoint2d(8, 0)));
    EXPECT_EQ(positions[0].index, 0);
    EXPECT_NEAR(positions[0].param, 0.8, 1e-12);
    EXPECT_EQ(otherPositions[0].index, 1);
    EXPECT_NEAR(otherPositions[0].param, 0.5, 1e-12);
    EXPECT_TRUE(points[1].isEqualTo(ZyGePoint2d(10, 2)));
    EXPECT_EQ(positions[1].index, 1);
    EXPECT_NEAR(positions[1].param, 0.2, 1e-12);
    EXPECT_EQ(otherPositions[1].index, 0);
    EXPECT_NEAR(otherPositions[1].param, 0.5, 1e-12);
}

TEST(KalGeCompCurve2d, AddingRefusesWhatDoesNotConnectAndPrependsOnRequest)
{
    KalGePolyline2d polyline = corner();
    std::unique_ptr<KalGeSegment2d> elsewhere =
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(20.0, 20.0), ZyGePoint2d(30.0, 20.0));
    EXPECT_EQ(polyline.addSegment(elsewhere), Hosk::eInvalidInput);
    EXPECT_NE(elsewhere, nullptr);
    EXPECT_EQ(polyline.count(), 2);

    std::unique_ptr<KalGeSegment2d> before =
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(-5.0, 0.0), ZyGePoint2d(0.0, 0.0));
    ASSERT_EQ(polyline.addSegment(before, false), Hosk::eOk);
    EXPECT_EQ(before, nullptr);
    EXPECT_TRUE(polyline.startPoint().isEqualTo(ZyGePoint2d(-5.0, 0.0)));
    EXPECT_EQ(polyline.firstSegment()->impParent(), &polyline.segmentArray());
    EXPECT_EQ(polyline.segmentArray().impParent(), &polyline);

    // Lengthening the last curve through its pointer shows at once.
    polyline.lastSegment()->curvePtr()->setInterval(ZyGeInterval(0.0, 2.0));
    EXPECT_NEAR(polyline.length(), 5.0 + 10.0 + 20.0, 1e-12);
}

// Segments far apart in the ring still meet: at a vertex pinched onto another segment, and where an arc bulges
// out across a segment that its end points stay well clear of.
TEST(KalGeCompCurve2d, SelfIntersectionFindsSegmentsThatMeetFarApartInTheRing)
{
    KalGeRing pinched;
    ASSERT_EQ(pinched.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}), Hosk::eOk);
    EXPECT_TRUE(pinched.isSelfIntersecting());

    // The lower half of the circle about (5, 4) of radius 5 runs from (10, 4) to (0, 4) down through (5, -1).
    auto dip = std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(5, 4), 5.0, std::numbers::pi, 2 * std::numbers::pi);
    dip->reverseParam();
    KalGeRing bulging;
    std::unique_ptr<KalGeSegment2d> pieces[] = {
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)),
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(10, 0), ZyGePoint2d(10, 4)),
        std::make_unique<KalGeSegment2d>(std::move(dip)),
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 4), ZyGePoint2d(0, 0)),
    };
    for (auto& piece : pieces) {
        ASSERT_EQ(bulging.addSegment(piece), Hosk::eOk);
    }
    EXPECT_TRUE(bulging.isSelfIntersecting());
}

TEST(KalGeCompCurve2d, SelfIntersectionIgnoresNeighboursSeamAndFillets)
{
    KalGeRing square;
    ASSERT_EQ(square.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}}), Hosk::eOk);
    EXPECT_FALSE(square.isSelfIntersecting());
    EXPECT_TRUE(square.isValidRing());

    KalGeRing bowTie;
    ASSERT_EQ(bowTie.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 10}, {10, 0}, {0, 10}}), Hosk::eOk);
    EXPECT_TRUE(bowTie.isSelfIntersecting());
    EXPECT_FALSE(bowTie.isValidRing());

    // A slot: two lines joined by tangent half circles.
    KalGeRing slot;
    std::unique_ptr<KalGeSegment2d> pieces[] = {
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0)),
        std::make_unique<KalGeSegment2d>(
            std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(10, 1), 1.0, -std::numbers::pi / 2, std::numbers::pi / 2)),
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(10, 2), ZyGePoint2d(0, 2)),
        std::make_unique<KalGeSegment2d>(
            std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0, 1), 1.0, std::numbers::pi / 2, 3 * std::numbers::pi / 2)),
    };
    for (auto& piece : pieces) {
        ASSERT_EQ(slot.addSegment(piece), Hosk::eOk);
    }
    EXPECT_FALSE(slot.isSelfIntersecting());
    EXPECT_NEAR(slot.area(), 20.0 + std::numbers::pi, 1e-12);

    // Arcs of one circle: running on is no crossing, turning back along the circle retraces it.
    constexpr double kPi = std::numbers::pi;
    const ZyGeCircArc2d firstQuarter(ZyGePoint2d(0, 0), 5.0, 0.0, kPi / 2);
    const ZyGeCircArc2d secondQuarter(ZyGePoint2d(0, 0), 5.0, kPi / 2, kPi);
    ZyGeCircArc2d back(ZyGePoint2d(0, 0), 5.0, kPi / 4, kPi / 2);
    back.reverseParam();
    KalGePolyline2d onwards;
    ASSERT_EQ(onwards.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&firstQuarter, &secondQuarter}), Hosk::eOk);
    EXPECT_FALSE(onwards.isSelfIntersecting());
    KalGePolyline2d retraced;
    ASSERT_EQ(retraced.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&firstQuarter, &back}), Hosk::eOk);
    EXPECT_TRUE(retraced.isSelfIntersecting());

    // Two lines are no ring; a line with an arc is.
    KalGeRing twoLines;
    ASSERT_EQ(twoLines.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 0}}), Hosk::eOk);
    EXPECT_FALSE(twoLines.isValidRing());
}

TEST(KalGeCompCurve2d, NearlyParallelNeighboursMeetOnlyAtTheirVertex)
{
    // A sliver 800 long and 0.45 wide at its short side, its long sides 5.6e-4 rad apart, its ends a rounding
    // apart as a Boolean leaves them: the long sides' crossing comes out 1.6e-5 from their vertex.
    const ZyGePoint2d ends[][2] = {
        {{-588.93554087852385, 996.7786650433834}, {-249.90045333680189, 269.482168809737}},
        {{-249.90045333680189, 269.48216880973723}, {-249.62458121441071, 269.12396383894827}},
        {{-249.62458121441068, 269.12396383894793}, {-588.93554087852385, 996.77866504338328}},
    };
    KalGeRing sliver;
    for (const auto& [from, to] : ends) {
        auto segment = std::make_unique<KalGeSegment2d>(from, to);
        ASSERT_EQ(sliver.addSegment(segment), Hosk::eOk);
    }
    EXPECT_FALSE(sliver.isSelfIntersecting());
    EXPECT_TRUE(sliver.isValidRing());

    // Lines that turn back along each other still retrace.
    KalGeRing folded;
    ASSERT_EQ(folded.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 0}, {5, 0}, {5, 5}, {0, 0}}), Hosk::eOk);
    EXPECT_TRUE(folded.isSelfIntersecting());
}

TEST(KalGeCompCurve2d, JoinMergesAcrossTheSeamAndKeepsArcsOfOneCircle)
{
    KalGeRing ring;
    ASSERT_EQ(ring.addSegmentsFrom(ZyGePoint2dArray{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), Hosk::eOk);
    ASSERT_EQ(ring.count(), 5);
    ring.joinColinearSegments();
    EXPECT_EQ(ring.count(), 4);
    EXPECT_NEAR(ring.area(), 100.0, 1e-12);

    KalGeRing circle;
    const double quarter = std::numbers::pi / 2;
    for (int index = 0; index < 4; ++index) {
        std::unique_ptr<KalGeSegment2d> arc = std::make_unique<KalGeSegment2d>(
            std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0, 0), 1.0, index * quarter, (index + 1) * quarter));
        ASSERT_EQ(circle.addSegment(arc), Hosk::eOk);
    }
    circle.joinColinearSegments();
    // Short of a full turn: two arcs remain.
    EXPECT_EQ(circle.count(), 2);
    EXPECT_NEAR(circle.area(), std::numbers::pi, 1e-12);
}

TEST(KalGeCompCurve2d, JoinedArcsStayOnTheirCircleWhereTheyAgreeOnlyToTheTolerance)
{
    // Two pieces of one arc of a wall's face far from the origin: their centres and radii agree to the tolerance,
    // and the far end of the second lies 1.8 tolerances inside the first one's circle. The ring starts at either
    // piece or at the chord, so that the pieces meet inside the ring, over its seam, or where the joined arc
    // closes it.
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double radius = 2787.5;
    const double apart = 0.9 * tolerance;
    const ZyGePoint2d centre(0, 0);
    for (const int start : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "ring starting at piece " << start);
        std::vector<std::unique_ptr<KalGeSegment2d>> pieces;
        pieces.push_back(std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeCircArc2d>(centre, radius, 0.5, 1.5)));
        pieces.push_back(std::make_unique<KalGeSegment2d>(
            std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(apart, 0), radius - apart, 1.5, 3.0)));
        pieces.push_back(std::make_unique<KalGeSegment2d>(pieces[1]->endPoint(), pieces[0]->startPoint()));
        std::rotate(pieces.begin(), pieces.begin() + start, pieces.end());
        KalGeRing ring;
        for (std::unique_ptr<KalGeSegment2d>& piece : pieces) {
            ASSERT_EQ(ring.addSegment(piece), Hosk::eOk);
        }

        ring.joinColinearSegments();
        ASSERT_EQ(ring.count(), 2);
        // Before, the joined arc took the first piece's bulge through the moved end: a flat arc across the chord.
        const double sweep = 2.5;
        EXPECT_NEAR(ring.area(), radius * radius / 2.0 * (sweep - std::sin(sweep)), 1e-3);
        // Taken onto the circle as it stands, the end left the ring open by the pieces' disagreement.
        EXPECT_TRUE(ring.isValidRing());
        const ZyGeCurve2d* joined = ring.segmentAt(ring.segmentAt(0)->isLine() ? 1 : 0)->curvePtr();
        const ZyGeInterval interval = joined->interval();
        EXPECT_NEAR(joined->evalPoint(0.5 * (interval.lowerBound() + interval.upperBound())).distanceTo(centre), radius,
                    1e-6);
    }
}

TEST(KalGeCompCurve2d, PointsOfArcsAndUnequalScale)
{
    KalGeRing circle;
    std::unique_ptr<KalGeSegment2d> full =
        std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0, 0), 1.0));
    ASSERT_EQ(circle.addSegment(full), Hosk::eOk);
    ZyGePoint2dArray vertices;
    circle.intoPointArray(-1.0, vertices);
    EXPECT_EQ(vertices.length(), 1);
    ZyGePoint2dArray facets;
    circle.intoPointArray(0.0, facets, 16);
    EXPECT_EQ(facets.length(), 16);

    // A full circle is halved before it is refitted under unequal factors, mirrors included.
    circle.scale(-2.0, 1.0);
    EXPECT_EQ(circle.count(), 2);
    EXPECT_TRUE(circle.isContinuous());
}

TEST(KalGeCompCurve2d, ClippingByALineFromEitherEnd)
{
    // (0, 0)-(10, 0)-(10, 10)-(20, 10).
    const auto path = [] {
        KalGePolyline2d polyline;
        EXPECT_EQ(polyline.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 0}, {10, 10}, {20, 10}}), Hosk::eOk);
        return polyline;
    };
    KalGePolyline2d clipped = path();
    clipped.clipStart(ZyGeLine2d(ZyGePoint2d(5, 100), ZyGePoint2d(5, -100)));
    EXPECT_TRUE(clipped.startPoint().isEqualTo(ZyGePoint2d(5, 0)));
    EXPECT_NEAR(clipped.length(), 25.0, 1e-12);

    // The stretch along the line goes too.
    clipped = path();
    clipped.clipStart(ZyGeLine2d(ZyGePoint2d(10, 0), ZyGeVector2d(0, 1)));
    EXPECT_TRUE(clipped.startPoint().isEqualTo(ZyGePoint2d(10, 10)));
    EXPECT_EQ(clipped.count(), 1);

    clipped = path();
    clipped.clipEnd(ZyGeLine2d(ZyGePoint2d(0, 5), ZyGeVector2d(1, 0)));
    EXPECT_TRUE(clipped.endPoint().isEqualTo(ZyGePoint2d(10, 5)));
    EXPECT_TRUE(clipped.startPoint().isEqualTo(ZyGePoint2d(0, 0)));

    // No contact changes nothing; cutting at the last point leaves one zero-length segment.
    clipped = path();
    clipped.clipStart(ZyGeLine2d(ZyGePoint2d(0, 50), ZyGeVector2d(1, 0)));
    EXPECT_EQ(clipped.count(), 3);
    clipped.clipStart(ZyGeLine2d(ZyGePoint2d(20, 0), ZyGeVector2d(0, 1)));
    ASSERT_EQ(clipped.count(), 1);
    EXPECT_TRUE(clipped.firstSegment()->isZeroLength());
    EXPECT_TRUE(clipped.startPoint().isEqualTo(ZyGePoint2d(20, 10)));

    clipped = path();
    EXPECT_TRUE(clipped.insertVertex(ZyGePoint2d(10, 4)));
    EXPECT_EQ(clipped.count(), 4);
    EXPECT_FALSE(clipped.insertVertex(ZyGePoint2d(10, 4)));
}

TEST(KalGeCompCurve2d, VerticesKnowTheirNeighbours)
{
    const KalGePolyline2d open = corner();
    const std::vector<KalGeCompCurve2dVertex> openVertices = open.getVertices();
    ASSERT_EQ(openVertices.size(), 3u);
    EXPECT_EQ(openVertices[0].segmentBefore, -1);
    EXPECT_EQ(openVertices[1].segmentBefore, 0);
    EXPECT_EQ(openVertices[1].segmentAfter, 1);
    EXPECT_EQ(openVertices[2].segmentAfter, -1);

    KalGeRing triangle;
    ASSERT_EQ(triangle.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {10, 0}, {0, 10}}), Hosk::eOk);
    const std::vector<KalGeCompCurve2dVertex> ringVertices = triangle.getVertices();
    ASSERT_EQ(ringVertices.size(), 3u);
    EXPECT_EQ(ringVertices[0].segmentBefore, 2);
    EXPECT_TRUE(ringVertices[2].point.isEqualTo(ZyGePoint2d(0, 10)));
}

TEST(KalGeRing, RemovingSelfIntersectionKeepsTheLargestLoop)
{
    // Crosses itself at (1.5, 1.5): a small loop of area 1.5 and a large one of 13.5 that runs clockwise.
    KalGeRing figureEight;
    ASSERT_EQ(figureEight.addSegmentsFrom(ZyGePoint2dArray{{0, 0}, {6, 6}, {6, 0}, {0, 2}}), Hosk::eOk);
    figureEight.firstSegment()->setPosition(KalGeSegment2d::kPositionTop);
    ASSERT_TRUE(figureEight.isSelfIntersecting());
    ASSERT_EQ(figureEight.removeSelfIntersectSegments(), Hosk::eOk);
    EXPECT_FALSE(figureEight.isSelfIntersecting());
    EXPECT_NEAR(figureEight.area(), -13.5, 1e-12);
    EXPECT_EQ(figureEight.count(), 3);
    int kept = 0;
    for (KalGeSegmentIterator iterator(figureEight); !iterator.done(); iterator.next()) {
        kept += iterator.item()->position() == KalGeSegment2d::kPositionTop ? 1 : 0;
    }
    EXPECT_EQ(kept, 1);
}
