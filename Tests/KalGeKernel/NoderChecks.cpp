// Cutting pieces at the vertices near them, where cuts are passed between pieces that run side by side.
#include "KalGeNoder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KalGeKernel;

namespace {

TEST(NoderChecks, AVertexIsPassedAlongAStackOfNearLinesOnlyWithinItsReach)
{
    // Ten parallel lines at 45 degrees, each 0.9 of the tolerance beside the next, and a spur ending half a
    // tolerance beside the first, which cuts it there. A line within the tolerance of a cut one takes the
    // cut too, but a vertex cut at because it lies within the tolerance may lie no farther than two
    // tolerances off any line it cuts, not be handed on across the whole stack.
    constexpr double tolerance = 1e-8;
    const double s = std::sqrt(0.5);
    const Vec2 along{s, s};
    const Vec2 across{-s, s};
    Vector<InputEdge> edges;
    for (int k = 0; k < 10; ++k) {
        const Vec2 offset = across * (0.9 * tolerance * k);
        const double shift = 0.6 * tolerance * k;
        edges.push_back({Curve::line(along * shift + offset, along * (10.0 + shift) + offset), {}, 0});
    }
    const Vec2 spurEnd = along * 5.0 - across * (0.5 * tolerance);
    edges.push_back({Curve::line(spurEnd - across * 3.0, spurEnd), {}, 1});
    Noding noding;
    ASSERT_EQ(nodeEdges(edges, tolerance, noding), Hosk::eOk);
    int spurVertex = -1;
    for (const NodedPiece& piece : noding.pieces)
        if (piece.edge == 10)
            spurVertex = piece.to;
    ASSERT_GE(spurVertex, 0);
    int reached = 0;
    for (const NodedPiece& piece : noding.pieces) {
        if (piece.edge == 10 || (piece.from != spurVertex && piece.to != spurVertex))
            continue;
        const Vec2 offset = noding.vertices[static_cast<std::size_t>(spurVertex)] -
                            edges[static_cast<std::size_t>(piece.edge)].curve.start;
        EXPECT_LE(std::abs(dot(offset, across)), 2.0 * tolerance) << "line " << piece.edge;
        ++reached;
    }
    EXPECT_GE(reached, 4); // both lines within reach, each cut in two
}

TEST(NoderChecks, ArcsBesideACrossingOffTheirCircleSettle)
{
    // Arcs of one centre, each 0.9 of the tolerance inside the last, and two lines crossing 1.9 tolerances
    // outside the first, nearly along its tangent: the arcs are cut there and at each other's ends, and the
    // noding settles in a few rounds with about one piece for each end near an arc. Where the pieces grow
    // every round, four arcs already run out of rounds at once, and eight take minutes to.
    constexpr double tolerance = 1e-8;
    for (const int arcs : {4, 8}) {
        SCOPED_TRACE(arcs);
        Vector<InputEdge> edges;
        for (int k = 0; k < arcs; ++k)
            edges.push_back({Curve::arc({0, 0}, 1.0 - 0.9 * tolerance * k, 0.3 + 0.6 * tolerance * k, 2.5), {}, 0});
        const Vec2 crossing{0, 1 + 1.9 * tolerance};
        edges.push_back({Curve::line(crossing + Vec2{-1e-3, 1e-9}, crossing + Vec2{1e-3, -1e-9}), {}, 1});
        edges.push_back({Curve::line(crossing + Vec2{-1e-3, -1e-9}, crossing + Vec2{1e-3, 1e-9}), {}, 1});
        Noding noding;
        ASSERT_EQ(nodeEdges(edges, tolerance, noding), Hosk::eOk);
        EXPECT_LT(noding.pieces.size(), 25u * static_cast<std::size_t>(arcs));
    }
}

} // namespace
