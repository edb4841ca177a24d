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

} // namespace
