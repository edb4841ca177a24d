/*
 * Turns numbered segments into input edges, nodes them and reads pieces, loops or rings off the
 * result. Splitting stops after the noding, while loops and rings need the half-edges of an
 * arrangement. The ring search takes two passes: a first arrangement shows which pieces cancel or
 * dangle, and the faces are read from a second one built of the survivors, or from the first when
 * nothing was lost. The segment number travels in each edge's source, so results can name their
 * segments after filtering, splitting and rebuilding.
 */
#include "KalGeSegmentGraph.h"

#include "KalGeArrangement.h"
#include "KalGeCurveMath.h"
#include "KalGeRegionBuilder.h"

#include <algorithm>
#include <numeric>

namespace KalGeKernel {

double toleranceOfSegments(const Vector<Curve>& segments, double tolerance)
{
    // The magnitude is taken over all segments given, so leaving some out of a loop through the
    // included flags does not change the tolerance. An empty list gives magnitude 0.
    double magnitude = 0.0;
    for (const Curve& curve : segments)
        magnitude = std::max(magnitude, magnitudeOf(curve));
    return floorTolerance(tolerance, magnitude);
}

namespace {

// The source holds the index in segments, which differs from the position in edges once a segment
// is left out: with segments 0 and 2 included, segment 2 is edge 1. A curve that is not finite
// fails the call even when it is not included.
Hosk::ErrorStatus graphEdges(const Vector<Curve>& segments, const Vector<bool>* included, Vector<InputEdge>& edges)
{
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!isFinite(segments[i]))
            return Hosk::eInvalidInput;
        if (!included || (*included)[i])
            edges.push_back({segments[i], {0, 0, static_cast<std::int32_t>(i)}, 0});
    }
    return Hosk::eOk;
}

// The member pieces that survive in each bundle once opposite members cancel in pairs: the lowest of the
// direction that outnumbers the other.
Vector<Vector<Arrangement::Member>> cancelOpposites(const Arrangement& arrangement)
{
    Vector<Vector<Arrangement::Member>> survivors(arrangement.bundles().size());
    for (std::size_t b = 0; b < survivors.size(); ++b) {
        const Arrangement::Bundle& bundle = arrangement.bundles()[b];
        Vector<Arrangement::Member> along;
        Vector<Arrangement::Member> against;
        for (int m = 0; m < bundle.memberCount; ++m) {
            const auto& member = arrangement.members()[static_cast<std::size_t>(bundle.firstMember + m)];
            (member.alongBundle ? along : against).push_back(member);
        }
        // Three members along and one against leave the first two along. Equal numbers leave none,
        // and the bundle then counts as absent in the steps that follow.
        auto& kept = along.size() >= against.size() ? along : against;
        kept.resize(std::max(along.size(), against.size()) - std::min(along.size(), against.size()));
        survivors[b] = kept;
    }
    return survivors;
}

// Drops, again and again, bundles with an end that no other bundle reaches.
void dropDangling(const Arrangement& arrangement, Vector<Vector<Arrangement::Member>>& survivors)
{
    // The degree counts bundles that still have survivors, not their members, so two segments
    // lying on each other do not hold up a loose end. A bundle that starts and ends at one vertex
    // adds 2 there and is never loose by itself.
    Vector<int> degree(arrangement.vertices().size(), 0);
    const auto& bundles = arrangement.bundles();
    for (std::size_t b = 0; b < bundles.size(); ++b)
        if (!survivors[b].empty()) {
            ++degree[static_cast<std::size_t>(bundles[b].from)];
            ++degree[static_cast<std::size_t>(bundles[b].to)];
        }
    Vector<Vector<int>> bundlesAt(arrangement.vertices().size());
    for (std::size_t b = 0; b < bundles.size(); ++b)
        if (!survivors[b].empty()) {
            bundlesAt[static_cast<std::size_t>(bundles[b].from)].push_back(static_cast<int>(b));
            bundlesAt[static_cast<std::size_t>(bundles[b].to)].push_back(static_cast<int>(b));
        }
    Vector<int> loose;
    for (std::size_t v = 0; v < degree.size(); ++v)
        if (degree[v] == 1)
            loose.push_back(static_cast<int>(v));
    // A tail a-b-c hanging on a ring at c unravels from a: clearing a-b leaves b with degree 1,
    // which queues b, and then b-c goes. The ring's vertices keep degree 2 and stop it. A bundle
    // linking two rings stays, because neither of its ends is loose.
    while (!loose.empty()) {
        const int vertex = loose.back();
        loose.pop_back();
        for (const int b : bundlesAt[static_cast<std::size_t>(vertex)]) {
            auto& members = survivors[static_cast<std::size_t>(b)];
            // A cleared bundle is still listed at both its ends. Skipping it keeps the degrees
            // from being lowered twice, as when a lone bundle has both ends queued.
            if (members.empty())
                continue;
            members.clear();
            for (const int end : {bundles[static_cast<std::size_t>(b)].from, bundles[static_cast<std::size_t>(b)].to})
                if (--degree[static_cast<std::size_t>(end)] == 1)
                    loose.push_back(end);
        }
    }
}

// The surviving pieces as edges of their own, still naming their segments' parameters.
Vector<InputEdge> survivingEdges(const Arrangement& arrangement, const Vector<Vector<Arrangement::Member>>& survivors)
{
    Vector<int> pieces;
    for (const auto& members : survivors)
        for (const auto& member : members)
            pieces.push_back(member.piece);
    // The survivors were gathered bundle by bundle. Sorting puts them back in the order of their
    // edges and then of their parameters, so the numbering of the new edges follows the sources.
    std::sort(pieces.begin(), pieces.end(), [&](int a, int b) {
        const NodedPiece& first = arrangement.pieces()[static_cast<std::size_t>(a)];
        const NodedPiece& second = arrangement.pieces()[static_cast<std::size_t>(b)];
        return std::pair(first.edge, first.sourceStart) < std::pair(second.edge, second.sourceStart);
    });
    Vector<InputEdge> edges;
    for (const int index : pieces) {
        const NodedPiece& noded = arrangement.pieces()[static_cast<std::size_t>(index)];
        const InputEdge& source = arrangement.edges()[static_cast<std::size_t>(noded.edge)];
        InputEdge edge{pieceCurve(source, noded, arrangement.vertices()), source.source, 0};
        const bool isArc = edge.curve.isArc();
        // Maps the new edge's parameters back to its segment. With offset 0 and scale 1, a line's
        // piece from 0.25 to 0.75 gets offset 0.25 and scale 0.5, so its middle, 0.5, maps to 0.25
        // + 0.5 * 0.5 = 0.5. An arc's piece only shifts the offset and keeps the scale.
        edge.sourceOffset = source.sourceOffset + source.sourceScale * noded.sourceStart;
        edge.sourceScale = source.sourceScale * (isArc ? 1.0 : noded.sourceEnd - noded.sourceStart);
        edges.push_back(edge);
    }
    return edges;
}

// Whether the survivors are all the pieces of the arrangement, one for each of its edges.
bool keepsEverything(const Arrangement& arrangement, const Vector<Vector<Arrangement::Member>>& survivors)
{
    if (arrangement.pieces().size() != arrangement.edges().size())
        return false;
    for (std::size_t b = 0; b < survivors.size(); ++b)
        if (static_cast<int>(survivors[b].size()) != arrangement.bundles()[b].memberCount)
            return false;
    return true;
}

// The direction of travel at the curve's midpoint, not scaled to unit length. For an arc it is the
// radius there turned a quarter to the left, and negated when the sweep is negative: at (1, 0)
// around (0, 0) a positive sweep gives (0, 1).
Vec2 directionAtMiddle(const Curve& curve)
{
    if (!curve.isArc())
        return curve.end - curve.start;
    const Vec2 radial = midpointOf(curve) - curve.centre;
    return leftNormal(radial) * (curve.sweep < 0.0 ? -1.0 : 1.0);
}

// The lowest member of the half-edge's bundle that runs along it, or −1.
int memberAlong(const Arrangement& arrangement, int halfEdge)
{
    // A result of −1 means that the bundle's segments all run the other way. The loop walk then
    // takes a member of the twin, while the search for faces on the left gives up that face.
    const auto& bundle = arrangement.bundles()[static_cast<std::size_t>(Arrangement::bundleOf(halfEdge))];
    for (int m = 0; m < bundle.memberCount; ++m) {
        const auto& member = arrangement.members()[static_cast<std::size_t>(bundle.firstMember + m)];
        if (member.alongBundle == Arrangement::isForward(halfEdge))
            return member.piece;
    }
    return -1;
}

} // namespace

Hosk::ErrorStatus splitAtContacts(const Vector<Curve>& segments, double tolerance, Vector<Piece>& pieces)
{
    pieces.clear();
    Vector<InputEdge> edges;
    if (const auto status = graphEdges(segments, nullptr, edges); status != Hosk::eOk)
        return status;
    Noding noding;
    if (const auto status = nodeEdges(edges, toleranceOfSegments(segments, tolerance), noding); status != Hosk::eOk)
        return status;
    // No segment was filtered out, so edge numbers equal segment numbers here and this sort yields
    // the promised order.
    std::sort(noding.pieces.begin(), noding.pieces.end(), [](const NodedPiece& a, const NodedPiece& b) {
        return std::pair(a.edge, a.sourceStart) < std::pair(b.edge, b.sourceStart);
    });
    for (const NodedPiece& noded : noding.pieces) {
        const InputEdge& edge = edges[static_cast<std::size_t>(noded.edge)];
        pieces.push_back({pieceCurve(edge, noded, noding.vertices), edge.source, noded.sourceStart, noded.sourceEnd});
    }
    return Hosk::eOk;
}

int xMinSegment(const Vector<Curve>& segments, const Vector<bool>& marked)
{
    int best = -1;
    double bestLeft = 0.0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Segments beyond the end of marked count as unmarked, so a shorter or empty list of marks
        // is accepted.
        if (i < marked.size() && marked[i])
            continue;
        const double left = extentOf(segments[i]).xmin;
        if (best < 0 || left < bestLeft) {
            best = static_cast<int>(i);
            bestLeft = left;
        }
    }
    return best;
}

namespace {

Hosk::ErrorStatus leftmostLoop(const Vector<Curve>& segments, int first, const Vector<bool>& included, double tolerance,
                               bool noded, Vector<LoopStep>& loop)
{
    loop.clear();
    // The sizes must agree because graphEdges reads a flag for each segment. The first segment
    // must be included, or no half-edge could be found to start from.
    if (first < 0 || first >= static_cast<int>(segments.size()) || included.size() != segments.size() ||
        !included[static_cast<std::size_t>(first)])
        return Hosk::eInvalidInput;
    Vector<InputEdge> edges;
    if (const auto status = graphEdges(segments, &included, edges); status != Hosk::eOk)
        return status;
    Arrangement arrangement;
    const double used = toleranceOfSegments(segments, tolerance);
    // A status of eGeometryFailed is let through, since the walk only follows the links between
    // half-edges and reads no winding number.
    if (const auto status =
            noded ? arrangement.buildNoded(std::move(edges), 1, used) : arrangement.build(std::move(edges), 1, used);
        status != Hosk::eOk && status != Hosk::eGeometryFailed)
        return status;
    // The half-edge of the segment's leftmost piece that has the −x side on its left.
    int start = -1;
    double startLeft = 0.0;
    for (int h = 0; h < arrangement.halfEdgeCount(); h += 2) {
        const auto& bundle = arrangement.bundles()[static_cast<std::size_t>(Arrangement::bundleOf(h))];
        bool ofFirst = false;
        // Coincident segments share a bundle, so each member is looked at to see whether the
        // bundle carries a piece of the first segment.
        for (int m = 0; m < bundle.memberCount; ++m) {
            const int piece = arrangement.members()[static_cast<std::size_t>(bundle.firstMember + m)].piece;
            const int edge = arrangement.pieces()[static_cast<std::size_t>(piece)].edge;
            ofFirst = ofFirst || arrangement.edges()[static_cast<std::size_t>(edge)].source.segment == first;
        }
        const double left = extentOf(bundle.curve).xmin;
        if (ofFirst && (start < 0 || left < startLeft)) {
            const Vec2 side = leftNormal(directionAtMiddle(bundle.curve));
            // A line running up has its left side towards −x, so its own half-edge is taken; one
            // running down gives the twin. On a horizontal direction neither side lies towards −x,
            // and the side towards −y is chosen.
            start = side.x < 0.0 || (side.x == 0.0 && side.y < 0.0) ? h : Arrangement::twin(h);
            startLeft = left;
        }
    }
    if (start < 0)
        return Hosk::eGeometryFailed;
    int walk = start;
    // The walk normally closes at its start. The size limit bounds it to one step more than there
    // are half-edges.
    do {
        const int along = memberAlong(arrangement, walk);
        const int piece = along >= 0 ? along : memberAlong(arrangement, Arrangement::twin(walk));
        const int edge = arrangement.pieces()[static_cast<std::size_t>(piece)].edge;
        loop.push_back({arrangement.edges()[static_cast<std::size_t>(edge)].source.segment, along >= 0,
                        arrangement.vertices()[static_cast<std::size_t>(arrangement.origin(walk))]});
        walk = arrangement.next(walk);
    } while (walk != start && loop.size() <= static_cast<std::size_t>(arrangement.halfEdgeCount()));
    return Hosk::eOk;
}

} // namespace

Hosk::ErrorStatus traverseLeftmostLoop(const Vector<Curve>& segments, int first, const Vector<bool>& included,
                                       double tolerance, Vector<LoopStep>& loop)
{
    return leftmostLoop(segments, first, included, tolerance, false, loop);
}

Hosk::ErrorStatus traverseLeftmostLoopOfNoded(const Vector<Curve>& segments, int first, const Vector<bool>& included,
                                              double tolerance, Vector<LoopStep>& loop)
{
    return leftmostLoop(segments, first, included, tolerance, true, loop);
}

namespace {

// The rings of the graph. Segments that are noded already are only joined at their ends; the others are split
// first. Either way the edges that survive the cancelling are pieces of that noding and meet at their ends.
Hosk::ErrorStatus ringsOfGraph(const Vector<Curve>& segments, RingSearch search, double tolerance, bool noded,
                               Region& rings)
{
    rings = {};
    const double used = toleranceOfSegments(segments, tolerance);
    Vector<InputEdge> edges;
    if (const auto status = graphEdges(segments, nullptr, edges); status != Hosk::eOk)
        return status;
    if (edges.empty())
        return Hosk::eOk;
    // As in the loop walk, eGeometryFailed does not stop the search yet: cancelling and dropping
    // use only bundles and vertices. What counts is the status of the arrangement that the rings
    // are read from.
    Arrangement everything;
    const Hosk::ErrorStatus everythingStatus =
        noded ? everything.buildNoded(std::move(edges), 1, used) : everything.build(std::move(edges), 1, used);
    if (everythingStatus != Hosk::eOk && everythingStatus != Hosk::eGeometryFailed)
        return everythingStatus;
    auto survivors = cancelOpposites(everything);
    dropDangling(everything, survivors);
    std::optional<Arrangement> rebuilt;
    Hosk::ErrorStatus status = Hosk::eOk;
    if (noded && keepsEverything(everything, survivors)) {
        // Every segment is a piece of its own and every piece survives: the arrangement of the survivors
        // would be this one again, its ends merging into the same vertices in the same order.
        status = everythingStatus;
    } else {
        Vector<InputEdge> kept = survivingEdges(everything, survivors);
        // Nothing is left when, for example, the input is one segment and its reverse, or an open
        // chain. That is a valid outcome with no rings.
        if (kept.empty())
            return Hosk::eOk;
        rebuilt.emplace();
        status = noded ? rebuilt->buildNoded(std::move(kept), 1, used) : rebuilt->build(std::move(kept), 1, used);
    }
    const Arrangement& arrangement = rebuilt ? *rebuilt : everything;
    if (search == RingSearch::regionBoundary) {
        // Without consistent winding numbers the region is not defined.
        if (status != Hosk::eOk)
            return status;
        Vector<bool> inside(arrangement.faces().size());
        for (std::size_t f = 0; f < inside.size(); ++f)
            inside[f] = arrangement.winding(static_cast<int>(f), 0) != 0;
        rings = buildRegion(arrangement, inside);
        return Hosk::eOk;
    }
    if (status != Hosk::eOk && status != Hosk::eGeometryFailed)
        return status;
    for (std::size_t f = 0; f < arrangement.faces().size(); ++f) {
        const Arrangement::Face& face = arrangement.faces()[f];
        if (face.isOuter)
            continue;
        PieceRing ring;
        int walk = face.firstHalfEdge;
        bool allOnLeft = true;
        // One half-edge without a member along it rules out the whole face. In a counter-clockwise
        // square with a diagonal, the diagonal runs along the boundary of just one triangle, so
        // only that triangle becomes a ring.
        do {
            const int piece = memberAlong(arrangement, walk);
            if (piece < 0) {
                allOnLeft = false;
                break;
            }
            ring.push_back(pieceOfNoded(arrangement, piece, true));
            walk = arrangement.next(walk);
        } while (walk != face.firstHalfEdge);
        if (!allOnLeft)
            continue;
        // Joining may merge pieces over the seam and so change where the ring can start, hence the
        // rotation comes after it. Both must precede the sort below, which compares rings by their
        // first piece alone.
        joinPiecesOfOneSource(ring);
        rotateToLowestKey(ring);
        rings.rings.push_back(std::move(ring));
    }
    rings.tolerance = used;
    std::sort(rings.rings.begin(), rings.rings.end(), [](const PieceRing& a, const PieceRing& b) {
        const Piece& first = a.front();
        const Piece& second = b.front();
        // The smaller parameter is the key whichever way a piece runs: one from 0.75 to 0.25 sorts
        // as 0.25.
        return std::tuple(first.source, std::min(first.sourceStart, first.sourceEnd)) <
               std::tuple(second.source, std::min(second.sourceStart, second.sourceEnd));
    });
    return Hosk::eOk;
}

} // namespace

Hosk::ErrorStatus findRings(const Vector<Curve>& segments, RingSearch search, double tolerance, Region& rings)
{
    return ringsOfGraph(segments, search, tolerance, false, rings);
}

Hosk::ErrorStatus findRingsOfNoded(const Vector<Curve>& segments, RingSearch search, double tolerance, Region& rings)
{
    return ringsOfGraph(segments, search, tolerance, true, rings);
}

} // namespace KalGeKernel
