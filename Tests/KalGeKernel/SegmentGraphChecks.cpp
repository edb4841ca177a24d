// The segment graph operations, and the graph steps of the subtractive merge of wall outlines built on them.
#include "KalGeContainment.h"
#include "KalGeSegmentGraph.h"
#include "KernelFixtures.h"

#include <gtest/gtest.h>

using namespace KernelFixtures;

namespace {

struct GraphSegment {
    Curve curve;
    bool marked;
};

Vec2 middleOf(const Curve& curve)
{
    return midpointOf(curve);
}

bool samePoint(Vec2 a, Vec2 b)
{
    return distance(a, b) <= 1e-8;
}

// A minus B the way the wall outlines merge: A's segments with marked, reversed copies of B's, split in one
// batch; A's segments lying on a marked one of the same direction go, and so do A's segments strictly inside
// B; the faces with every segment on their left become rings, of which those B holds (unmarked), those
// outside A (marked only) and those partly outside A (mixed) are dropped.
double subtractiveMerge(const Ring& a, const Ring& b)
{
    KalGeKernel::Vector<Curve> curves;
    KalGeKernel::Vector<bool> marked;
    for (const Curve& curve : a) {
        curves.push_back(curve);
        marked.push_back(false);
    }
    for (const Curve& curve : reversedRing(b)) {
        curves.push_back(curve);
        marked.push_back(true);
    }
    KalGeKernel::Vector<Piece> pieces;
    EXPECT_EQ(splitAtContacts(curves, 1e-8, pieces), Hosk::eOk);
    KalGeKernel::Vector<GraphSegment> graph;
    for (const Piece& piece : pieces)
        graph.push_back({piece.curve, marked[static_cast<std::size_t>(piece.source.segment)]});
    KalGeKernel::Vector<GraphSegment> kept;
    for (const GraphSegment& segment : graph) {
        bool drop = false;
        if (!segment.marked) {
            for (const GraphSegment& other : graph)
                drop = drop || (other.marked && samePoint(middleOf(other.curve), middleOf(segment.curve)) &&
                                samePoint(other.curve.start, segment.curve.start));
            drop = drop || pointInProfile({b}, middleOf(segment.curve), 1e-8) == PointPlace::inside;
        }
        if (!drop)
            kept.push_back(segment);
    }
    KalGeKernel::Vector<Curve> remaining;
    for (const GraphSegment& segment : kept)
        remaining.push_back(segment.curve);
    Region rings;
    EXPECT_EQ(findRings(remaining, RingSearch::facesOnLeft, 1e-8, rings), Hosk::eOk);
    double total = 0.0;
    for (const PieceRing& ring : rings.rings) {
        Ring curvesOfRing;
        int markedCount = 0;
        for (const Piece& piece : ring) {
            curvesOfRing.push_back(piece.curve);
            markedCount += kept[static_cast<std::size_t>(piece.source.segment)].marked ? 1 : 0;
        }
        RingPlace inB{};
        RingPlace inA{};
        EXPECT_EQ(ringInProfile(curvesOfRing, {b}, 1e-8, inB), Hosk::eOk);
        EXPECT_EQ(ringInProfile(curvesOfRing, {a}, 1e-8, inA), Hosk::eOk);
        const bool none = markedCount == 0;
        const bool all = markedCount == static_cast<int>(ring.size());
        if ((none && inB == RingPlace::noPartOutside) ||
            (all && (inA == RingPlace::whollyOutside || inA == RingPlace::partlyOutside)) ||
            (!none && !all && inA == RingPlace::partlyOutside))
            continue;
        total += std::abs(ringDoubleArea(curvesOfRing)) * 0.5;
    }
    return total;
}

TEST(SegmentGraphChecks, SubtractiveMergeSteps)
{
    const Ring a = box(0, 0, 10, 2);
    const struct {
        Ring b;
        double area;
    } cases[] = {{box(8, -1, 12, 3), 16.0}, {box(8, 0, 10, 2), 16.0}, {box(10, 0, 12, 2), 20.0}, {a, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(subtractiveMerge(a, c.b), c.area, 1e-9);
}

TEST(SegmentGraphChecks, LeftmostSegmentAndItsLoop)
{
    const Ring square = box(0, 0, 10, 10);
    const KalGeKernel::Vector<Curve> segments{square.begin(), square.end()};
    EXPECT_EQ(xMinSegment(segments, {false, true, false, false}), 0); // the bottom reaches x = 0 first
    EXPECT_EQ(xMinSegment(segments, {true, true, true, false}), 3);
    EXPECT_EQ(xMinSegment(segments, {true, false, true, true}), 1);
    EXPECT_EQ(xMinSegment(segments, {true, true, true, true}), -1);
    KalGeKernel::Vector<LoopStep> loop;
    ASSERT_EQ(traverseLeftmostLoop(segments, 3, {true, true, true, true}, 1e-8, loop), Hosk::eOk);
    // The outer boundary: clockwise, so every square edge is walked against its direction.
    ASSERT_EQ(loop.size(), 4u);
    for (const LoopStep& step : loop)
        EXPECT_FALSE(step.alongSegment);
    EXPECT_EQ(loop[0].segment, 3);
    EXPECT_EQ(loop[1].segment, 2);
}

TEST(SegmentGraphChecks, RegionRingsCancelOppositesAndIgnoreDanglingSegments)
{
    KalGeKernel::Vector<Curve> segments;
    for (const Ring& ring : {box(0, 0, 4, 4), box(2, 2, 6, 6)})
        segments.insert(segments.end(), ring.begin(), ring.end());
    segments.push_back(Curve::line({6, 6}, {9, 9}));   // dangling
    segments.push_back(Curve::line({20, 0}, {21, 0})); // a lone pair that cancels
    segments.push_back(Curve::line({21, 0}, {20, 0}));
    Region region;
    ASSERT_EQ(findRings(segments, RingSearch::regionBoundary, 1e-8, region), Hosk::eOk);
    ASSERT_EQ(region.rings.size(), 1u);
    EXPECT_NEAR(area(region), 28.0, 1e-9);
    // Only the common part has both squares' edges running with it on their left; each square's own part
    // has a piece of the other square's edge running the other way.
    Region faces;
    ASSERT_EQ(findRings(segments, RingSearch::facesOnLeft, 1e-8, faces), Hosk::eOk);
    ASSERT_EQ(faces.rings.size(), 1u);
    EXPECT_NEAR(area(faces), 4.0, 1e-9);
}

TEST(SegmentGraphChecks, SplittingKeepsCoincidentPiecesApart)
{
    const KalGeKernel::Vector<Curve> segments{Curve::line({0, 0}, {10, 0}), Curve::line({8, 0}, {4, 0}),
                                              Curve::line({5, -1}, {5, 1})};
    KalGeKernel::Vector<Piece> pieces;
    ASSERT_EQ(splitAtContacts(segments, 1e-8, pieces), Hosk::eOk);
    // The first is cut at 4, 5 and 8; the second at 5; the third at 5.
    KalGeKernel::Vector<int> perSegment(3, 0);
    for (const Piece& piece : pieces)
        ++perSegment[static_cast<std::size_t>(piece.source.segment)];
    EXPECT_EQ(perSegment, (KalGeKernel::Vector<int>{4, 2, 2}));
    EXPECT_EQ(pieces[1].curve.start, (Vec2{4, 0}));
    EXPECT_NEAR(pieces[1].sourceEnd, 0.5, 1e-12);
}

bool samePiece(const Piece& a, const Piece& b)
{
    return a.curve.kind == b.curve.kind && a.curve.start == b.curve.start && a.curve.end == b.curve.end &&
           a.curve.centre == b.curve.centre && a.curve.radius == b.curve.radius &&
           a.curve.startAngle == b.curve.startAngle && a.curve.sweep == b.curve.sweep && a.source == b.source &&
           a.sourceStart == b.sourceStart && a.sourceEnd == b.sourceEnd;
}

void expectSameRegion(const Region& a, const Region& b)
{
    ASSERT_EQ(a.rings.size(), b.rings.size());
    for (std::size_t ring = 0; ring < a.rings.size(); ++ring) {
        ASSERT_EQ(a.rings[ring].size(), b.rings[ring].size());
        for (std::size_t piece = 0; piece < a.rings[ring].size(); ++piece)
            EXPECT_TRUE(samePiece(a.rings[ring][piece], b.rings[ring][piece])) << "ring " << ring << " piece " << piece;
    }
}

TEST(SegmentGraphChecks, SplitPiecesNeedNoSecondSplitToGiveTheSameRingsAndLoops)
{
    const auto joined = [](std::initializer_list<Ring> rings) {
        KalGeKernel::Vector<Curve> curves;
        for (const Ring& ring : rings)
            curves.insert(curves.end(), ring.begin(), ring.end());
        return curves;
    };
    KalGeKernel::Vector<Curve> withDangling = joined({box(0, 0, 4, 4), box(2, 2, 6, 6)});
    withDangling.push_back(Curve::line({6, 6}, {9, 9}));
    withDangling.push_back(Curve::line({20, 0}, {21, 0}));
    withDangling.push_back(Curve::line({21, 0}, {20, 0}));
    // Crossing squares with a dangling tail and a pair that cancels; a square and a reversed one sharing an
    // edge; a disc across a box; a closed arc on its own.
    const KalGeKernel::Vector<Curve> cases[] = {
        withDangling,
        joined({box(0, 0, 10, 2), reversedRing(box(8, -1, 12, 3))}),
        joined({box(0, 0, 10, 10), reversedRing(box(10, 0, 20, 10))}),
        joined({box(0, 0, 10, 10), disc({10, 5}, 3)}),
        {Curve::arc({0, 0}, 2, 0.0, 2.0 * kPi), Curve::line({-5, -5}, {5, -5})},
    };
    for (const auto& segments : cases) {
        KalGeKernel::Vector<Piece> pieces;
        ASSERT_EQ(splitAtContacts(segments, 1e-8, pieces), Hosk::eOk);
        KalGeKernel::Vector<Curve> split;
        for (const Piece& piece : pieces)
            split.push_back(piece.curve);
        for (const RingSearch search : {RingSearch::regionBoundary, RingSearch::facesOnLeft}) {
            Region again;
            Region noded;
            ASSERT_EQ(findRings(split, search, 1e-8, again), Hosk::eOk);
            ASSERT_EQ(findRingsOfNoded(split, search, 1e-8, noded), Hosk::eOk);
            expectSameRegion(noded, again);
        }
        const int first = xMinSegment(split, {});
        ASSERT_GE(first, 0);
        const KalGeKernel::Vector<bool> all(split.size(), true);
        KalGeKernel::Vector<LoopStep> again;
        KalGeKernel::Vector<LoopStep> noded;
        ASSERT_EQ(traverseLeftmostLoop(split, first, all, 1e-8, again), Hosk::eOk);
        ASSERT_EQ(traverseLeftmostLoopOfNoded(split, first, all, 1e-8, noded), Hosk::eOk);
        ASSERT_EQ(noded.size(), again.size());
        for (std::size_t step = 0; step < again.size(); ++step) {
            EXPECT_EQ(noded[step].segment, again[step].segment);
            EXPECT_EQ(noded[step].alongSegment, again[step].alongSegment);
            EXPECT_EQ(noded[step].joint, again[step].joint);
        }
    }
}

TEST(SegmentGraphChecks, NodedRingSearchMergesNearEndsAndDropsSegmentsWithinTheToleranceAsTheFullSearchDoes)
{
    // Segments that meet only at their ends, some ends apart by less than the tolerance; in the second, a
    // segment within the tolerance comes first and so makes the vertex that the square's corner joins.
    const Curve tiny = Curve::line({0, 10}, {0, 10 + 2e-9});
    const KalGeKernel::Vector<Curve> square{Curve::line({0, 0}, {10, 0}), Curve::line({10, 0}, {10, 10}),
                                            Curve::line({10, 10 + 4e-9}, {0, 10}), Curve::line({0, 10}, {0, 3e-9})};
    KalGeKernel::Vector<Curve> withTiny{tiny};
    withTiny.insert(withTiny.end(), square.begin(), square.end());
    for (const auto& segments : {square, withTiny}) {
        for (const RingSearch search : {RingSearch::regionBoundary, RingSearch::facesOnLeft}) {
            Region full;
            Region noded;
            ASSERT_EQ(findRings(segments, search, 1e-8, full), Hosk::eOk);
            ASSERT_EQ(findRingsOfNoded(segments, search, 1e-8, noded), Hosk::eOk);
            ASSERT_EQ(full.rings.size(), 1u);
            expectSameRegion(noded, full);
        }
    }
}

} // namespace
