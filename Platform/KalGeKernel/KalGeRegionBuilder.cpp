#include "KalGeRegionBuilder.h"

#include "KalGeCurveMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace KalGeKernel {

namespace {

auto pieceKey(const Piece& piece)
{
    return std::tuple(piece.source.isValid() ? 0 : 1, piece.source, std::min(piece.sourceStart, piece.sourceEnd));
}

bool continuesOneSource(const Piece& first, const Piece& second)
{
    return first.source.isValid() && first.source == second.source && first.isReversed() == second.isReversed() &&
           first.sourceEnd == second.sourceStart && first.curve.kind == second.curve.kind;
}

Piece joined(const Piece& first, const Piece& second)
{
    Piece result = first;
    result.sourceEnd = second.sourceEnd;
    if (first.curve.isArc()) {
        result.curve.sweep = first.curve.sweep + second.curve.sweep;
        result.curve.end = second.curve.end;
    } else {
        result.curve = Curve::line(first.curve.start, second.curve.end);
    }
    return result;
}

// Whether the vertex between two lines of one source is kept: it lies on the source's line, one of the two pieces is
// no longer than the reach, and the line joining them would pass the vertex farther than the rounding of the
// coordinates. Such a vertex is where a line bent to a vertex off it, within the tolerance, leaves its own line:
// joined, the line would be bent over its whole length.
bool keepsTheVertexBetween(const Piece& first, const Piece& second, bool secondStartsOnItsLine, double reach)
{
    if (!secondStartsOnItsLine || first.curve.isArc() ||
        std::min(norm(first.curve.end - first.curve.start), norm(second.curve.end - second.curve.start)) > reach)
        return false;
    const Vec2 along = second.curve.end - first.curve.start;
    const double length = norm(along);
    const double rounding =
        4.0 * std::numeric_limits<double>::epsilon() * std::max(magnitudeOf(first.curve), magnitudeOf(second.curve));
    return length > 0.0 && std::abs(cross(along, second.curve.start - first.curve.start)) > rounding * length;
}

} // namespace

void joinPiecesOfOneSource(PieceRing& ring, const Vector<bool>& startsOnItsLine, double reach)
{
    Vector<bool> onLine = startsOnItsLine;
    onLine.resize(ring.size(), false);
    for (;;) {
        PieceRing joinedRing;
        Vector<bool> joinedOnLine;
        bool kept = false;
        auto joins = [&](const Piece& first, const Piece& second, bool secondOnLine) {
            if (!continuesOneSource(first, second))
                return false;
            if (!keepsTheVertexBetween(first, second, secondOnLine, reach))
                return true;
            kept = true;
            return false;
        };
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const Piece& piece = ring[k];
            if (!joinedRing.empty() && joins(joinedRing.back(), piece, onLine[k])) {
                joinedRing.back() = joined(joinedRing.back(), piece);
            } else {
                joinedRing.push_back(piece);
                joinedOnLine.push_back(onLine[k]);
            }
        }
        while (joinedRing.size() > 1 && joins(joinedRing.back(), joinedRing.front(), joinedOnLine.front())) {
            joinedRing.front() = joined(joinedRing.back(), joinedRing.front());
            joinedOnLine.front() = joinedOnLine.back();
            joinedRing.pop_back();
            joinedOnLine.pop_back();
        }
        // A vertex kept beside a bend may lie on the line joined past the bend on its other side: join again.
        const bool again = kept && joinedRing.size() < ring.size();
        ring = std::move(joinedRing);
        onLine = std::move(joinedOnLine);
        if (!again)
            return;
    }
}

void joinPiecesOfOneSource(PieceRing& ring)
{
    joinPiecesOfOneSource(ring, {}, 0.0);
}

namespace {

bool ringContains(const PieceRing& ring, Vec2 point)
{
    return ringWinding(ring, point, [](const Piece& piece) -> const Curve& { return piece.curve; }) != 0;
}

Box ringExtent(const PieceRing& ring)
{
    Box box;
    for (const Piece& piece : ring)
        box.add(extentOf(piece.curve));
    return box;
}

// The next boundary half-edge after h: the first one clockwise from h's reverse at h's end.
int nextOnBoundary(const Arrangement& arrangement, const Vector<bool>& onBoundary, int halfEdge)
{
    const int end = arrangement.destination(halfEdge);
    const int size = arrangement.outgoingCount(end);
    const int back = arrangement.placeAtOrigin(Arrangement::twin(halfEdge));
    for (int step = 1; step <= size; ++step) {
        const int candidate = arrangement.outgoing(end, ((back - step) % size + size) % size);
        if (onBoundary[static_cast<std::size_t>(candidate)])
            return candidate;
    }
    return -1;
}

Piece pieceOf(const Arrangement& arrangement, int halfEdge)
{
    const auto& bundle = arrangement.bundles()[static_cast<std::size_t>(Arrangement::bundleOf(halfEdge))];
    Piece piece = pieceOfNoded(arrangement, bundle.representative, Arrangement::isForward(halfEdge));
    piece.curve = arrangement.curveOf(halfEdge);
    return piece;
}

} // namespace

Piece pieceOfHalfEdge(const Arrangement& arrangement, int halfEdge)
{
    return pieceOf(arrangement, halfEdge);
}

Vector<Vector<int>> loopsOfWalk(const Arrangement& arrangement, const Vector<int>& walk)
{
    // Where each vertex of the open part of the walk starts a half-edge; kept across calls and restored,
    // so that a walk costs its own length only.
    thread_local Vector<int> placeOfVertex;
    if (placeOfVertex.size() < arrangement.vertices().size())
        placeOfVertex.resize(arrangement.vertices().size(), -1);
    Vector<Vector<int>> loops;
    Vector<int> open;
    for (const int halfEdge : walk) {
        placeOfVertex[static_cast<std::size_t>(arrangement.origin(halfEdge))] = static_cast<int>(open.size());
        open.push_back(halfEdge);
        const int from = placeOfVertex[static_cast<std::size_t>(arrangement.destination(halfEdge))];
        if (from < 0)
            continue;
        loops.emplace_back(open.begin() + from, open.end());
        for (std::size_t k = static_cast<std::size_t>(from); k < open.size(); ++k)
            placeOfVertex[static_cast<std::size_t>(arrangement.origin(open[k]))] = -1;
        open.resize(static_cast<std::size_t>(from));
    }
    for (const int halfEdge : open)
        placeOfVertex[static_cast<std::size_t>(arrangement.origin(halfEdge))] = -1;
    if (!open.empty())
        loops.push_back(open); // not closed; kept as found
    return loops;
}

namespace {

// The pieces of a line that stands for a straight run: the run's own edges, uncut, between the vertices
// that the arrangement gave the run's ends and, inside, the points where each edge ends.
void appendPiecesOfRun(const Arrangement& arrangement, int halfEdge, const Vector<InputEdge>& run, PieceRing& ring)
{
    const auto& bundle = arrangement.bundles()[static_cast<std::size_t>(Arrangement::bundleOf(halfEdge))];
    const Vec2 runStart = arrangement.vertices()[static_cast<std::size_t>(bundle.from)];
    const Vec2 runEnd = arrangement.vertices()[static_cast<std::size_t>(bundle.to)];
    auto pieceAt = [&](std::size_t k, bool forward) {
        const InputEdge& edge = run[k];
        const Vec2 from = k == 0 ? runStart : run[k - 1].curve.end;
        const Vec2 to = k + 1 == run.size() ? runEnd : edge.curve.end;
        Piece piece;
        piece.curve = forward ? Curve::line(from, to) : reversed(Curve::line(from, to));
        piece.source = edge.source;
        const double start = edge.sourceOffset;
        const double end = edge.sourceOffset + edge.sourceScale;
        piece.sourceStart = forward ? start : end;
        piece.sourceEnd = forward ? end : start;
        return piece;
    };
    if (Arrangement::isForward(halfEdge))
        for (std::size_t k = 0; k < run.size(); ++k)
            ring.push_back(pieceAt(k, true));
    else
        for (std::size_t k = run.size(); k-- > 0;)
            ring.push_back(pieceAt(k, false));
}

} // namespace

PieceRing ringOfLoop(const Arrangement& arrangement, const Vector<int>& loop)
{
    PieceRing ring;
    Vector<bool> startsOnItsLine;
    for (const int halfEdge : loop) {
        const auto& bundle = arrangement.bundles()[static_cast<std::size_t>(Arrangement::bundleOf(halfEdge))];
        const int edge = arrangement.pieces()[static_cast<std::size_t>(bundle.representative)].edge;
        if (const Vector<InputEdge>* run = arrangement.runOf(edge)) {
            appendPiecesOfRun(arrangement, halfEdge, *run, ring);
        } else {
            ring.push_back(pieceOf(arrangement, halfEdge));
            // Whether the piece starts on the line its edge was given as, to the rounding of a point computed on it,
            // three units of the coordinates' last place: a vertex that a tolerance joined to it lies off it by more,
            // however close. A bend's bound, which the noder puts on that line, can lie over two units off it: with
            // one, a bound on a block's top a million millimetres from the origin, 2.2 units off, counted as off it,
            // and the top, its bound joined away, was bent over its whole length of 98 tolerances to a box's corner
            // 0.57 below it. Four are too many three million millimetres out, where a box's corners a quarter of a
            // tolerance either side of a block's side lie some 3.7 units off it and must be joined away.
            const Curve& input = arrangement.edges()[static_cast<std::size_t>(edge)].curve;
            const Vec2 start = ring.back().curve.start;
            const Vec2 along = input.end - input.start;
            const double rounding = 3.0 * std::numeric_limits<double>::epsilon() *
                                    std::max({magnitudeOf(input), std::abs(start.x), std::abs(start.y)});
            startsOnItsLine.resize(ring.size() - 1, false);
            startsOnItsLine.push_back(!input.isArc() &&
                                      std::abs(cross(along, start - input.start)) <= rounding * norm(along));
        }
    }
    joinPiecesOfOneSource(ring, startsOnItsLine, kVertexOffItsCurveInTolerances * arrangement.tolerance());
    rotateToLowestKey(ring);
    return ring;
}

Piece pieceOfNoded(const Arrangement& arrangement, int nodedPiece, bool forward)
{
    const NodedPiece& noded = arrangement.pieces()[static_cast<std::size_t>(nodedPiece)];
    const InputEdge& edge = arrangement.edges()[static_cast<std::size_t>(noded.edge)];
    Piece piece;
    const Curve curve = pieceCurve(edge, noded, arrangement.vertices());
    piece.curve = forward ? curve : reversed(curve);
    piece.source = edge.source;
    const double start = edge.sourceOffset + edge.sourceScale * noded.sourceStart;
    const double end = edge.sourceOffset + edge.sourceScale * noded.sourceEnd;
    piece.sourceStart = forward ? start : end;
    piece.sourceEnd = forward ? end : start;
    return piece;
}

double ringDoubleArea(const PieceRing& ring)
{
    if (ring.empty())
        return 0.0;
    const Vec2 reference = ring.front().curve.start;
    double area = 0.0;
    for (const Piece& piece : ring)
        area += doubleAreaTerm(piece.curve, reference);
    return area;
}

void rotateToLowestKey(PieceRing& ring)
{
    if (ring.empty())
        return;
    const auto lowest = std::min_element(ring.begin(), ring.end(),
                                         [](const Piece& a, const Piece& b) { return pieceKey(a) < pieceKey(b); });
    std::rotate(ring.begin(), lowest, ring.end());
}

void reverseRing(PieceRing& ring)
{
    std::reverse(ring.begin(), ring.end());
    for (Piece& piece : ring) {
        piece.curve = reversed(piece.curve);
        std::swap(piece.sourceStart, piece.sourceEnd);
    }
    rotateToLowestKey(ring);
}

void orderRings(Region& region)
{
    Vector<PieceRing> outers;
    Vector<PieceRing> holes;
    outers.reserve(region.rings.size());
    holes.reserve(region.rings.size());
    for (PieceRing& ring : region.rings)
        (ringDoubleArea(ring) >= 0.0 ? outers : holes).push_back(std::move(ring));
    auto byKey = [](const PieceRing& a, const PieceRing& b) { return pieceKey(a.front()) < pieceKey(b.front()); };
    std::sort(outers.begin(), outers.end(), byKey);
    std::sort(holes.begin(), holes.end(), byKey);
    // Each hole belongs to the smallest outer ring around it.
    Vector<int> parent(holes.size(), -1);
    if (outers.size() == 1) {
        std::fill(parent.begin(), parent.end(), 0);
    } else if (outers.size() > 1) {
        Vector<Box> extents;
        Vector<double> areas;
        for (const PieceRing& outer : outers) {
            extents.push_back(ringExtent(outer));
            areas.push_back(ringDoubleArea(outer));
        }
        for (std::size_t h = 0; h < holes.size(); ++h) {
            const Vec2 probe = midpointOf(holes[h].front().curve);
            for (std::size_t o = 0; o < outers.size(); ++o) {
                if (!extents[o].contains(probe) || !ringContains(outers[o], probe))
                    continue;
                if (parent[h] < 0 || areas[o] < areas[static_cast<std::size_t>(parent[h])])
                    parent[h] = static_cast<int>(o);
            }
        }
    }
    region.rings.clear();
    for (std::size_t o = 0; o < outers.size(); ++o) {
        region.rings.push_back(std::move(outers[o]));
        for (std::size_t h = 0; h < holes.size(); ++h)
            if (parent[h] == static_cast<int>(o))
                region.rings.push_back(std::move(holes[h]));
    }
    for (std::size_t h = 0; h < holes.size(); ++h)
        if (parent[h] < 0)
            region.rings.push_back(std::move(holes[h]));
}

namespace {

// Whether a ring's area cannot be told from none by the rounding of its own coordinates: rounding moves each of its
// points by about the machine epsilon times their size, and its area by as much over its perimeter. Such a ring bounds
// no region. It is left where pieces that run within the tolerance of each other keep vertices of their own a little
// over the tolerance apart, and where pieces of one source joined into one lie along another piece: two flush sides,
// one cut at a vertex two tolerances off it, the other not, give two equal lines between the same two points.
bool enclosesNoArea(const PieceRing& ring)
{
    double perimeter = 0.0;
    double reach = 0.0;
    for (const Piece& piece : ring) {
        perimeter += lengthOf(piece.curve);
        for (const Vec2 point : {piece.curve.start, piece.curve.end})
            reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
    }
    return std::abs(ringDoubleArea(ring)) <= 2.0 * std::numeric_limits<double>::epsilon() * reach * perimeter;
}

} // namespace

Region buildRegion(const Arrangement& arrangement, const Vector<bool>& inside)
{
    const int count = arrangement.halfEdgeCount();
    Vector<bool> onBoundary(static_cast<std::size_t>(count), false);
    for (int h = 0; h < count; ++h)
        onBoundary[static_cast<std::size_t>(h)] =
            inside[static_cast<std::size_t>(arrangement.faceOf(h))] &&
            !inside[static_cast<std::size_t>(arrangement.faceOf(Arrangement::twin(h)))];
    Vector<bool> used(static_cast<std::size_t>(count), false);
    Region region;
    region.tolerance = arrangement.tolerance();
    for (int h = 0; h < count; ++h) {
        if (!onBoundary[static_cast<std::size_t>(h)] || used[static_cast<std::size_t>(h)])
            continue;
        Vector<int> walk;
        for (int step = h; step >= 0 && !used[static_cast<std::size_t>(step)];
             step = nextOnBoundary(arrangement, onBoundary, step)) {
            used[static_cast<std::size_t>(step)] = true;
            walk.push_back(step);
        }
        for (const Vector<int>& loop : loopsOfWalk(arrangement, walk)) {
            PieceRing ring = ringOfLoop(arrangement, loop);
            // A walk left open is kept as found, whatever its area.
            const bool closed = arrangement.origin(loop.front()) == arrangement.destination(loop.back());
            if (!closed || !enclosesNoArea(ring))
                region.rings.push_back(std::move(ring));
        }
    }
    orderRings(region);
    return region;
}

} // namespace KalGeKernel
