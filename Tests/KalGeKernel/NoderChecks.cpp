// Cutting pieces at the vertices near them, where cuts are passed between pieces that run side by side.
#include "KernelFixtures.h"

#include "KalGeCurveMath.h"
#include "KalGeNoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace KernelFixtures;

namespace {

constexpr double kTolerance = 1e-8;

// Ten parallel lines at 45 degrees, each 0.9 of the tolerance beside the next, their ends shifted 0.6 of it
// along, and with the spur a line ending half a tolerance beside the first, which cuts it there.
Vector<InputEdge> stackOfNearLines(bool withSpur)
{
    const double s = std::sqrt(0.5);
    const Vec2 along{s, s};
    const Vec2 across{-s, s};
    Vector<InputEdge> edges;
    for (int k = 0; k < 10; ++k) {
        const Vec2 offset = across * (0.9 * kTolerance * k);
        const double shift = 0.6 * kTolerance * k;
        edges.push_back({Curve::line(along * shift + offset, along * (10.0 + shift) + offset), {}, 0});
    }
    if (withSpur) {
        const Vec2 spurEnd = along * 5.0 - across * (0.5 * kTolerance);
        edges.push_back({Curve::line(spurEnd - across * 3.0, spurEnd), {}, 1});
    }
    return edges;
}

// Arcs of one centre, each 0.9 of the tolerance inside the last, and two lines crossing 1.9 tolerances
// outside the first, nearly along its tangent.
Vector<InputEdge> arcsBesideACrossing(int arcs)
{
    Vector<InputEdge> edges;
    for (int k = 0; k < arcs; ++k)
        edges.push_back({Curve::arc({0, 0}, 1.0 - 0.9 * kTolerance * k, 0.3 + 0.6 * kTolerance * k, 2.5), {}, 0});
    const Vec2 crossing{0, 1 + 1.9 * kTolerance};
    edges.push_back({Curve::line(crossing + Vec2{-1e-3, 1e-9}, crossing + Vec2{1e-3, -1e-9}), {}, 1});
    edges.push_back({Curve::line(crossing + Vec2{-1e-3, -1e-9}, crossing + Vec2{1e-3, 1e-9}), {}, 1});
    return edges;
}

// Pairs of line pieces that cross each other away from any vertex they share.
int crossingsWithoutAVertex(const Vector<InputEdge>& edges, const Noding& noding)
{
    int crossings = 0;
    for (std::size_t i = 0; i < noding.pieces.size(); ++i)
        for (std::size_t j = i + 1; j < noding.pieces.size(); ++j) {
            const NodedPiece& a = noding.pieces[i];
            const NodedPiece& b = noding.pieces[j];
            if (a.from == b.from || a.from == b.to || a.to == b.from || a.to == b.to)
                continue;
            if (linesCross(pieceCurve(edges[static_cast<std::size_t>(a.edge)], a, noding.vertices),
                           pieceCurve(edges[static_cast<std::size_t>(b.edge)], b, noding.vertices)))
                ++crossings;
        }
    return crossings;
}

// Pairs of a line piece and a vertex that the piece runs through, as far as the rounding of their coordinates can
// tell, without ending there.
int verticesRunThrough(const Vector<InputEdge>& edges, const Noding& noding)
{
    int count = 0;
    for (const NodedPiece& piece : noding.pieces) {
        const Curve curve = pieceCurve(edges[static_cast<std::size_t>(piece.edge)], piece, noding.vertices);
        if (curve.isArc())
            continue;
        const Vec2 along = curve.end - curve.start;
        for (std::size_t v = 0; v < noding.vertices.size(); ++v) {
            const Vec2 vertex = noding.vertices[v];
            const double at = dot(vertex - curve.start, along) / dot(along, along);
            const double rounding = 4.0 * std::numeric_limits<double>::epsilon() * magnitudeOf(curve);
            if (static_cast<int>(v) != piece.from && static_cast<int>(v) != piece.to && at > 0.0 && at < 1.0 &&
                std::abs(cross(along, vertex - curve.start)) <= rounding * norm(along))
                ++count;
        }
    }
    return count;
}

// The edges of the rings of two operands, each with its source.
Vector<InputEdge> edgesOf(const Profile& receiver, const Profile& other)
{
    Vector<InputEdge> edges;
    const Profile* operands[2] = {&receiver, &other};
    for (int operand = 0; operand < 2; ++operand)
        for (std::size_t r = 0; r < operands[operand]->size(); ++r)
            for (std::size_t s = 0; s < (*operands[operand])[r].size(); ++s)
                edges.push_back({(*operands[operand])[r][s],
                                 {operand, static_cast<std::int32_t>(r), static_cast<std::int32_t>(s)},
                                 operand});
    return edges;
}

TEST(NoderChecks, AVertexIsPassedAlongAStackOfNearLinesOnlyWithinItsReach)
{
    // A line within the tolerance of a cut one takes the cut too, but a vertex cut at because it lies within
    // the tolerance may lie no farther than two tolerances off any line it cuts, not be handed on across the
    // whole stack.
    const Vector<InputEdge> edges = stackOfNearLines(true);
    Noding noding;
    ASSERT_EQ(nodeEdges(edges, kTolerance, noding), Hosk::eOk);
    int spurVertex = -1;
    for (const NodedPiece& piece : noding.pieces)
        if (piece.edge == 10)
            spurVertex = piece.to;
    ASSERT_GE(spurVertex, 0);
    const double s = std::sqrt(0.5);
    const Vec2 across{-s, s};
    int reached = 0;
    for (const NodedPiece& piece : noding.pieces) {
        if (piece.edge == 10 || (piece.from != spurVertex && piece.to != spurVertex))
            continue;
        const Vec2 offset = noding.vertices[static_cast<std::size_t>(spurVertex)] -
                            edges[static_cast<std::size_t>(piece.edge)].curve.start;
        EXPECT_LE(std::abs(dot(offset, across)), 2.0 * kTolerance) << "line " << piece.edge;
        ++reached;
    }
    EXPECT_GE(reached, 4); // both lines within reach, each cut in two
}

TEST(NoderChecks, ArcsBesideACrossingOffTheirCircleSettle)
{
    // The arcs are cut at the crossing and at each other's ends, and the noding settles in a few rounds with about one
    // piece for each end near an arc. Were the pieces to grow every round, four arcs would run out of rounds at once,
    // and eight take minutes to.
    for (const int arcs : {4, 8}) {
        SCOPED_TRACE(arcs);
        Noding noding;
        ASSERT_EQ(nodeEdges(arcsBesideACrossing(arcs), kTolerance, noding), Hosk::eOk);
        EXPECT_LT(noding.pieces.size(), 25u * static_cast<std::size_t>(arcs));
    }
}

TEST(NoderChecks, VerticesOfAStackOfNearPiecesStayNearTheCurvesTheyEnd)
{
    // Each piece is cut at vertices within the tolerance of it, a vertex that a crossing made within two, and
    // a cut passed on to a piece beside it or made across an arc's stretch reaches one tolerance farther.
    // That reach is measured from the curves as given, not from the pieces as cut so far, so that the rounds do
    // not move the stack's pieces a little farther each time: the vertices stay near the lines and circles they end.
    const struct {
        const char* what;
        Vector<InputEdge> edges;
    } cases[] = {
        {"ten lines", stackOfNearLines(false)},
        {"ten lines and a spur", stackOfNearLines(true)},
        {"eight arcs beside a crossing", arcsBesideACrossing(8)},
    };
    for (const auto& c : cases) {
        Noding noding;
        ASSERT_EQ(nodeEdges(c.edges, kTolerance, noding), Hosk::eOk) << c.what;
        EXPECT_LE(farthestVertexOffItsCurves(c.edges, noding, kTolerance), kFarthestOffItsCurves) << c.what;
    }
}

TEST(NoderChecks, AnArcTouchingABentLineAtAnEndOfItsPieceBendsTheLineNoFarther)
{
    // A half circle of radius 1000 is tangent to x = 4000 at y = 6000, where a line along y = 6000 ends. Two
    // lines run along x = 4000: the first dips 1.3 tolerances into the circle and crosses it 0.005 either
    // side of y = 6000, and the second passes 1.8 tolerances outside. The crossing of the first with the line
    // along y = 6000 joins that line's end, which bends the second line there. The arc's pieces end where the
    // first line crosses it, 1.3 tolerances off the bent line, beside the tangency of the bent line with the
    // circle. They are no crossings of the bent line, which runs beside the arc without crossing it, and must not
    // cut it 3.1 tolerances off its line.
    const double u = 1000.0;
    const double t = kTolerance;
    const Placement placements[] = {{0.0, {0.0, 0.0}}, {0.6, {12345.6, -7890.1}}, {4.19, {-807384.5, 769386.6}}};
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.angle);
        const Vector<InputEdge> edges = {
            {placement.apply(arcThrough({3 * u, 6 * u}, u, 0.5 * kPi, -kPi, {3 * u, 7 * u}, {3 * u, 5 * u})), {}, 0},
            {placement.apply(Curve::line({4 * u - 2 * t, 5.5 * u}, {4 * u, 7 * u})), {}, 0},
            {placement.apply(Curve::line({4 * u + 2 * t, 6.5 * u}, {4 * u, 2 * u})), {}, 0},
            {placement.apply(Curve::line({4 * u, 6 * u}, {2 * u, 6 * u})), {}, 1},
        };
        Noding noding;
        ASSERT_EQ(nodeEdges(edges, t, noding), Hosk::eOk);
        EXPECT_LE(farthestVertexOffItsCurves(edges, noding, t), kFarthestOffItsCurves);
    }
}

TEST(NoderChecks, ACrossingOnABentLineJoinsNoVertexTooFarOffThatLine)
{
    // A half circle of radius 3 is tangent to x = 4 at y = 5. The first line runs down x = 4 from two tolerances left
    // of it at y = 7, and the end of a line along y = 6 bends it there 1.5 tolerances to the right. A second line
    // starts two tolerances right of x = 4 at y = 5 and runs into the circle. The bent line crosses the circle just
    // under two tolerances from that start, and the crossing must not be joined to it, which would cut the bent line
    // three tolerances off its line.
    const double t = kTolerance;
    const Placement placements[] = {
        {0.0, {0.0, 0.0}}, {0.6, {12345.6, -7890.1}}, {1.887, {347319.8, 238619.3}}, {4.19, {-807384.5, 769386.6}}};
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.angle);
        const Vector<InputEdge> edges = {
            {placement.apply(Curve::line({4 - 2 * t, 7}, {4 - 0.1 * t, 3})), {}, 0},
            {placement.apply(Curve::line({4, 6 - 0.3 * t}, {0, 6})), {}, 1},
            {placement.apply(Curve::arc({7, 5}, 3, -0.5 * kPi, -kPi)), {}, 2},
            {placement.apply(Curve::line({4 + 2 * t, 5}, {4 + 0.1 * t, 3.5})), {}, 2},
        };
        Noding noding;
        ASSERT_EQ(nodeEdges(edges, t, noding), Hosk::eOk);
        EXPECT_LE(farthestVertexOffItsCurves(edges, noding, t), kFarthestOffItsCurves);
        EXPECT_EQ(crossingsWithoutAVertex(edges, noding), 0);
    }
}

TEST(NoderChecks, APieceCrossingABentLineFromAVertexBesideItCutsItThere)
{
    // The second line is cut at the end of the fourth, 0.75 tolerances off it, and at the crossing of the first and
    // third, 1.8 below it, so that its piece between them climbs steeply. The crossing of the third and fourth then
    // lies 0.6 tolerances below the second line's first piece, but two off the line itself, and the fourth crosses that
    // piece from there. Its end lies within the tolerance of the piece, so no crossing of the two is computed; the
    // piece must be cut at that end, so that it does not cross the fourth line without a vertex.
    const double t = kTolerance;
    const Vector<InputEdge> edges = {
        {Curve::line({0.4, -4.5 * t}, {0.9, 5.5 * t}), {}, 0},
        {Curve::line({0.2, 3.0 * t}, {1.0, 6.0 * t}), {}, 1},
        {Curve::line({0.0, -1.0 * t}, {0.9, 4.0 * t}), {}, 2},
        {Curve::line({0.6, 1.0 * t}, {0.8, 6.0 * t}), {}, 3},
    };
    Noding noding;
    ASSERT_EQ(nodeEdges(edges, t, noding), Hosk::eOk);
    EXPECT_EQ(crossingsWithoutAVertex(edges, noding), 0);
    EXPECT_LE(farthestVertexOffItsCurves(edges, noding, kTolerance), kFarthestOffItsCurves);
}

TEST(NoderChecks, TwoLinesEndingBesideEachOtherSettle)
{
    // The ends at x = 0.5 and at x = 0.9 lie one tolerance apart, which does not merge them, and each lies within the
    // tolerance of the other line, which is cut there. The line's piece to the other line's end passes within the
    // tolerance of its own end and must not be cut there too, and its piece to there at the other end again, one piece
    // more every round; the cutting settles, also where the piece of the other line ending at that vertex is taken for
    // one crossing it, though the two share a vertex.
    const double t = kTolerance;
    const Vector<InputEdge> cases[] = {
        {{Curve::line({0.8, -3.0 * t}, {0.5, -3.5 * t}), {}, 0},
         {Curve::line({0.5, -2.5 * t}, {0.9, -2.0 * t}), {}, 1}},
        {{Curve::line({0.8, -2.5 * t}, {0.9, -3.0 * t}), {}, 0},
         {Curve::line({0.9, -2.0 * t}, {0.6, -2.5 * t}), {}, 1}},
    };
    for (const Vector<InputEdge>& edges : cases) {
        Noding noding;
        ASSERT_EQ(nodeEdges(edges, t, noding), Hosk::eOk) << edges[0].curve.start.x;
        EXPECT_EQ(crossingsWithoutAVertex(edges, noding), 0);
        EXPECT_LE(noding.pieces.size(), 6u);
    }
}

// A line runs through a vertex, as far as the rounding of their coordinates can tell, only where it is cut there,
// however far the vertex lies off the line the piece was cut from. Reduced from random pieced walls: a cutter's side
// bent by a cut onto a wall's side runs through the vertex of that side 20 tolerances on, which lies over two
// tolerances off the cutter's side as given; and a wall's side, cut at a vertex 1.996 tolerances off it, runs through
// another wall's vertex three tolerances along, 2.001 tolerances off. The vertex must cut both sides alike, so that the
// two bound no face of no area.
TEST(NoderChecks, ALineRunningThroughAVertexIsCutThere)
{
    const struct {
        const char* what;
        Profile receiver;
        Profile other;
    } cases[] = {
        {"a cutter's side bent onto a wall's side",
         {Ring{Curve::line({-301261.99273971567, -816372.6736059424}, {-301261.00382142555, -816374.41200768412}),
               Curve::line({-301261.00382142555, -816374.41200768412}, {-301261.00382132665, -816374.41200785793}),
               Curve::line({-301261.00382132665, -816374.41200785793}, {-301260.01490317017, -816376.15040944563}),
               Curve::line({-301260.01490317017, -816376.15040944563}, {-301258.71110185655, -816375.40872074105}),
               Curve::line({-301258.71110185655, -816375.40872074105}, {-301257.40730054287, -816374.66703203646}),
               Curve::line({-301257.40730054287, -816374.66703203646}, {-301259.38513708831, -816371.19022853335}),
               arcThrough({-301260.68893840199, -816371.93191723793}, 1.5, 6.8003977746985544, 3.1415926535897931,
                          {-301259.38513708831, -816371.19022853335}, {-301261.99273971567, -816372.6736059424})},
          Ring{Curve::line({-301261.17242447613, -816374.254199491}, {-301260.84858483763, -816374.06997801538}),
               Curve::line({-301260.84858483763, -816374.06997801538}, {-301260.66436336201, -816374.39381765388}),
               Curve::line({-301260.66436336201, -816374.39381765388}, {-301260.98820300051, -816374.5780391295}),
               Curve::line({-301260.98820300051, -816374.5780391295}, {-301261.17242447613, -816374.254199491})}},
         {Ring{Curve::line({-301264.60034234304, -816374.15698335157}, {-301263.11696493393, -816376.76458597893}),
               Curve::line({-301263.11696493393, -816376.76458597893}, {-301260.50936230656, -816375.28120856977}),
               Curve::line({-301260.50936230656, -816375.28120856977}, {-301261.99273971567, -816372.6736059424}),
               Curve::line({-301261.99273971567, -816372.6736059424}, {-301264.60034234304, -816374.15698335157})}}},
        {"two vertices either side of the limit off a side",
         {Ring{Curve::line({-890215.43195123249, -578695.66390381893}, {-891437.33804074104, -577112.33023449278}),
               Curve::line({-891437.33804074104, -577112.33023449278}, {-892659.2441302496, -575528.99656516651}),
               Curve::line({-892659.2441302496, -575528.99656516651}, {-891867.57729558647, -574918.04352041229}),
               Curve::line({-891867.57729558647, -574918.04352041229}, {-891075.91046092333, -574307.09047565795}),
               Curve::line({-891075.91046092333, -574307.09047565795}, {-888632.09828190622, -577473.75781431037}),
               arcThrough({-889423.76511656935, -578084.71085906459}, 1000, 0.65726387827119592, 3.1415926535897931,
                          {-888632.09828190622, -577473.75781431037}, {-890215.43195123249, -578695.66390381893})},
          Ring{Curve::line({-889243.05132666056, -576682.09097964724}, {-888187.49555321923, -575867.4869120582}),
               Curve::line({-888187.49555321923, -575867.4869120582}, {-887131.93976755894, -575052.88286030258}),
               Curve::line({-887131.93976755894, -575052.88286030258}, {-886076.38398800814, -574238.27880063024}),
               Curve::line({-886076.38398800814, -574238.27880063024}, {-888520.19616702525, -571071.61146197782}),
               Curve::line({-888520.19616702525, -571071.61146197782}, {-891686.86350567767, -573515.42364099494}),
               Curve::line({-891686.86350567767, -573515.42364099494}, {-891198.10106985841, -574148.75710871315}),
               Curve::line({-891198.10106985841, -574148.75710871315}, {-890709.33863405499, -574782.09057644359}),
               Curve::line({-890709.33863405499, -574782.09057644359}, {-890709.3386340366, -574782.09057646734}),
               Curve::line({-890709.3386340366, -574782.09057646734}, {-890220.5761982674, -575415.42404418637}),
               Curve::line({-890220.5761982674, -575415.42404418637}, {-889731.81376246549, -576048.75751191797}),
               Curve::line({-889731.81376246549, -576048.75751191797}, {-889243.05132666056, -576682.09097964724})}},
         {Ring{arcThrough({-890284.24362626032, -573696.13743090373}, 1000, 0.65726387827119592, 3.1415926535897931,
                          {-889492.57679159718, -573085.1843861494}, {-891075.91046092333, -574307.09047565795}),
               arcThrough({-890284.24362626032, -573696.13743090373}, 1000, 3.7988565318609888, 3.1415926535897931,
                          {-891075.91046092333, -574307.09047565795}, {-889492.57679159718, -573085.1843861494})}}},
    };
    for (const auto& c : cases) {
        const Vector<InputEdge> edges = edgesOf(c.receiver, c.other);
        Noding noding;
        ASSERT_EQ(nodeEdges(edges, kTolerance, noding), Hosk::eOk) << c.what;
        EXPECT_EQ(verticesRunThrough(edges, noding), 0) << c.what;
    }
}

// A line is bent no farther off it than any vertex may lie, except to a vertex it runs through as far as rounding can
// tell. Reduced from random pieced walls, far from the origin. In the first, a half circle of radius 2 rests on three
// nearly flush sides, one of them in two pieces whose joint lies two tolerances above the others under the circle's
// lowest point: the arc is cut at a vertex 1.9 tolerances off its circle, and a side that passes within the tolerance
// of the arc's stretch out to that vertex, 0.96 tolerances from it at the nearest, is not bent out to it, 3.3
// tolerances off its line. In the second, a wall's round end of radius 1 leaves along a side that two other walls'
// sides run along, and a side bent 2.99 tolerances off its line runs through a vertex a rounding error farther off: it
// is cut there, so that it runs through no vertex.
TEST(NoderChecks, ALineIsBentNoFartherThanAVertexMayLieOffIt)
{
    const struct {
        const char* what;
        Profile pieces;
    } cases[] = {
        {"a side passing a round end's stretch",
         {Ring{arcThrough({-507905.4386103287, -48234.21873505173}, 2.0, -0.09260706023193332, -kPi,
                          {-507903.447180269, -48234.40368455088}, {-507907.4300403884, -48234.03378555257})},
          Ring{Curve::line({-507906.6192748576, -48236.11769036087}, {-507905.62355982664, -48236.210165092205}),
               Curve::line({-507905.623559826, -48236.210165091536}, {-507904.6278447967, -48236.30263985991})},
          Ring{Curve::line({-507906.6192748577, -48236.11769036187}, {-507901.64069970907, -48236.5800641092})},
          Ring{Curve::line({-507903.63212976814, -48236.395114610605}, {-507906.6192748587, -48236.11769038228})}}},
        {"a bent side running through a vertex",
         {Ring{arcThrough({277540.1764830251, -25218.867221703913}, 1.0, 1.371199539014487, -kPi,
                          {277540.37475716486, -25217.88707509984}, {277539.97820888524, -25219.847368307983})},
          Ring{Curve::line({277539.97820888524, -25219.847368307983}, {277541.4484307718, -25220.144769716353})},
          Ring{Curve::line({277538.80203297024, -25219.609439291173}, {277539.5861502394, -25219.76805867219}),
               Curve::line({277539.58615023963, -25219.768058671652}, {277540.37026753736, -25219.926677916817})},
          Ring{Curve::line({277541.2850710244, -25220.111733825805}, {277539.651493349, -25219.781276948743})}}},
    };
    for (const auto& c : cases) {
        const Vector<InputEdge> edges = edgesOf(c.pieces, {});
        Noding noding;
        ASSERT_EQ(nodeEdges(edges, kTolerance, noding), Hosk::eOk) << c.what;
        EXPECT_LE(farthestVertexOffItsCurves(edges, noding, kTolerance), kFarthestOffItsCurves) << c.what;
        EXPECT_EQ(verticesRunThrough(edges, noding), 0) << c.what;
        EXPECT_EQ(crossingsWithoutAVertex(edges, noding), 0) << c.what;
    }
}

TEST(NoderChecks, LinesCrossingWithinTheToleranceOfEachOtherSettle)
{
    // Two lines cross with the ends of each a tolerance from the other's ends, too far apart to merge and near enough
    // for each to cut the other line. Cut at the other's ends, each line must not be found to cross the other again
    // between those cuts the other way round, which would swap them and add a piece at each end every round; the
    // cutting settles. In the second case the third line is cut where the second starts, at x = 0.7, and its piece from
    // there crosses the first line so. In the third, far from the origin, the fourth line, bent at vertices a tolerance
    // off it, crosses the third line's piece to a vertex that the fourth line already passes through, and the crossing,
    // joined to that vertex, must cut both, so that they never cross without a vertex.
    const double t = kTolerance;
    auto far = [&](double x, double y) { return Vec2{1.2e6 + x * t, -7.3e5 + y * t}; };
    const struct {
        const char* what;
        Vector<InputEdge> edges;
    } cases[] = {
        {"two lines",
         {{Curve::line({0.6, 1.5 * t}, {0.7, 0.5 * t}), {}, 0}, {Curve::line({0.7, 1.5 * t}, {0.6, 0.5 * t}), {}, 1}}},
        {"three lines",
         {{Curve::line({0.7, 2.5 * t}, {0.8, 2.0 * t}), {}, 0},
          {Curve::line({0.7, 3.5 * t}, {0.4, -4.0 * t}), {}, 1},
          {Curve::line({0.4, 2.0 * t}, {0.8, 3.0 * t}), {}, 2}}},
        {"six lines far from the origin",
         {{Curve::line(far(2.4913, -0.2212), far(1.7462, -0.7451)), {}, 0},
          {Curve::line(far(4.1677, -0.1281), far(1.6298, -0.6869)), {}, 1},
          {Curve::line(far(3.1199, 0.2445), far(2.8405, 3.0035)), {}, 2},
          {Curve::line(far(4.0978, -0.2212), far(1.8394, 3.1083)), {}, 3},
          {Curve::line(far(1.4435, 1.9791), far(1.4901, -0.4424)), {}, 4},
          {Curve::line(far(1.1409, -0.1397), far(4.0978, 1.5832)), {}, 5}}},
    };
    for (const auto& c : cases) {
        Noding noding;
        ASSERT_EQ(nodeEdges(c.edges, t, noding), Hosk::eOk) << c.what;
        EXPECT_EQ(crossingsWithoutAVertex(c.edges, noding), 0) << c.what;
        EXPECT_LE(farthestVertexOffItsCurves(c.edges, noding, t), kFarthestOffItsCurves) << c.what;
    }
}

TEST(NoderChecks, ShortLinesCrossingNearAllFourEndsSettle)
{
    // Two lines a few tolerances long cross each other, with their ends pairwise just over the tolerance apart: the
    // crossing lies within the snap distance of all four ends and joins one of them. Cut there and also at the far end
    // of the line it ends, the other line must not run back over the crossing along the first one's line, swapping the
    // two every round; the cutting settles. Each at the origin, turned and far from it.
    const double t = kTolerance;
    const struct {
        const char* what;
        double length; // along x, in tolerances
        double gap;    // between the ends at either side, in tolerances
    } cases[] = {
        {"a tolerance long", 1.0, 1.2},
        {"ends just over the tolerance apart", 1.0, 1.01},
        {"a square", 1.2, 1.2},
        {"three tolerances long", 3.0, 1.01},
    };
    const struct {
        Vec2 base;
        double angle;
    } placements[] = {{{0.5, 0.0}, 0.0}, {{0.5, 0.0}, 0.6}, {{1.2e6, -7.3e5}, 4.0}};
    for (const auto& c : cases)
        for (const auto& place : placements) {
            const Vec2 x{std::cos(place.angle), std::sin(place.angle)};
            const Vec2 y{-x.y, x.x};
            auto at = [&](double along, double across) { return place.base + x * (along * t) + y * (across * t); };
            const Vector<InputEdge> edges = {{Curve::line(at(0, 0), at(c.length, c.gap)), {}, 0},
                                             {Curve::line(at(0, c.gap), at(c.length, 0)), {}, 1}};
            Noding noding;
            const Hosk::ErrorStatus status = nodeEdges(edges, t, noding);
            EXPECT_EQ(status, Hosk::eOk) << c.what << " at angle " << place.angle;
            if (status != Hosk::eOk)
                continue;
            EXPECT_EQ(crossingsWithoutAVertex(edges, noding), 0) << c.what << " at angle " << place.angle;
            EXPECT_LE(farthestVertexOffItsCurves(edges, noding, t), kFarthestOffItsCurves) << c.what;
        }
}

// Free lines a few tolerances long, in tolerances, where noding must leave no vertex more than a vertex may lie off the
// line of a piece ending at it.
TEST(NoderChecks, ShortLinesThatOnceLeftAVertexOffTheirLine)
{
    const double t = kTolerance;
    struct Line {
        Vec2 start, end;
    };
    const struct {
        const char* what;
        Vector<Line> lines;
    } cases[] = {
        // The first line is a quarter of a tolerance long, so its ends merge and it is dropped, leaving its vertex,
        // which ends no piece, 1.9 tolerances beside the third line. It is no crossing: cutting that line with a
        // crossing's reach, and passing the cut on to the fourth line running beside the third, would leave the vertex
        // 3.04 tolerances off the fourth line.
        {"the end of a line too short to keep",
         {{{0.7225, -0.1835}, {0.8381, 0.0419}},
          {{3.9755, 0.1337}, {3.6400, -1.1130}},
          {{1.7219, 1.7281}, {2.4952, 0.6552}},
          {{4.2101, 1.0004}, {2.5454, 2.2521}}}},
        // The third line, bent at a crossing 2.2 tolerances off it and with its start merged half a tolerance
        // away, must not take from the lines beside it a cut at a vertex within two tolerances of the line between
        // its merged ends but over three off the line as given, near the origin or far from it.
        {"a cut passed on to a line already bent",
         {{{0.0048, 1.4779}, {-1.2913, 6.5057}},
          {{1.5243, 5.5059}, {-4.4335, 2.5297}},
          {{1.9232, 5.1824}, {-2.5180, 1.7040}},
          {{-2.5483, 5.2353}, {0.0642, 6.1227}},
          {{-1.3824, 5.9162}, {-1.4573, 5.3694}},
          {{-2.6566, 2.6984}, {0.0395, 5.4950}},
          {{0.2345, 5.5765}, {-2.2804, 1.8564}},
          {{-1.1645, 1.2524}, {-1.4263, 4.7216}}}},
        {"a cut passed on to a line already bent, far from the origin",
         {{{-10.2445, -3.5390}, {-5.7044, 0.8848}},
          {{-9.7323, 0.4889}, {-4.8894, -0.3958}},
          {{-3.3528, -0.3609}, {-10.1281, -4.5286}},
          {{-5.5879, -0.1397}, {-8.3121, -1.7695}},
          {{-2.4214, -3.0966}, {-1.8859, -4.9709}},
          {{-2.0256, -4.8778}, {-8.3121, 0.3609}},
          {{-5.8208, -7.5554}, {-2.0489, -5.9488}},
          {{-2.9569, -5.4832}, {-4.5402, -3.2713}}}},
    };
    const struct {
        Vec2 base;
        double angle;
    } placements[] = {
        {{0.5, 0.0}, 0.0}, {{0.5, 0.0}, 0.6}, {{1e6, 3e5}, 0.0}, {{1.2e6, -7.3e5}, 0.0}, {{1.2e6, -7.3e5}, 4.0}};
    for (const auto& c : cases)
        for (const auto& place : placements) {
            const Vec2 x{std::cos(place.angle), std::sin(place.angle)};
            const Vec2 y{-x.y, x.x};
            auto at = [&](Vec2 p) { return place.base + x * (p.x * t) + y * (p.y * t); };
            Vector<InputEdge> edges;
            for (const Line& line : c.lines)
                edges.push_back({Curve::line(at(line.start), at(line.end)), {}, static_cast<int>(edges.size())});
            Noding noding;
            ASSERT_EQ(nodeEdges(edges, t, noding), Hosk::eOk) << c.what << " at angle " << place.angle;
            EXPECT_LE(farthestVertexOffItsCurves(edges, noding, t), kFarthestOffItsCurves)
                << c.what << " at " << place.base.x << " angle " << place.angle;
        }
}

TEST(NoderChecks, TheEndOfALineTooShortToKeepCutsOnlyWithinTheTolerance)
{
    // A line a quarter of a tolerance long is dropped and leaves its vertex, which ends no piece and is no
    // crossing: it cuts a line passing 0.8 tolerances from it, which is also cut either side of it to bound the bend,
    // and leaves one passing 1.5 tolerances from it whole, the line at 45 degrees, so that its box holds either. The
    // long line, 10 tolerances, leaves its line only within a few tolerances of the vertex.
    const double t = kTolerance;
    const double s = std::sqrt(0.5);
    auto at = [&](double along, double across) {
        return Vec2{0.5, 0.0} + Vec2{s, s} * (along * t) + Vec2{-s, s} * (across * t);
    };
    const struct {
        double off; // of the short line from the long one, in tolerances
        std::size_t pieces;
        double bent; // the most of the long line, in tolerances, that may leave its line
    } cases[] = {{0.8, 4, 5.5}, {1.5, 1, 0.0}};
    for (const auto& c : cases) {
        const Vector<InputEdge> edges = {{Curve::line(at(0, 0), at(10, 0)), {}, 0},
                                         {Curve::line(at(5, c.off), at(5.25, c.off)), {}, 1}};
        Noding noding;
        ASSERT_EQ(nodeEdges(edges, t, noding), Hosk::eOk) << c.off;
        EXPECT_EQ(noding.pieces.size(), c.pieces) << c.off;
        auto offTheLine = [&](int vertex) {
            return std::abs(cross(Vec2{s, s}, noding.vertices[vertex] - at(0, 0))) > 1e-3 * t;
        };
        double bent = 0.0;
        for (const NodedPiece& piece : noding.pieces)
            if (piece.edge == 0 && (offTheLine(piece.from) || offTheLine(piece.to)))
                bent += distance(noding.vertices[piece.from], noding.vertices[piece.to]) / t;
        EXPECT_LE(bent, c.bent) << c.off;
    }
}

} // namespace
