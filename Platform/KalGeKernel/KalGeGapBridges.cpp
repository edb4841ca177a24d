/*
 * Proposes straight lines across gaps and leaves the segments themselves unchanged. The segments
 * are first noded into pieces that meet at shared vertices; a vertex used by a single piece end is
 * a dangling end. One pass joins dangling ends to the nearest piece sharing no vertex with theirs,
 * a second joins objects that the noding left apart, and both send their candidates through the
 * same gap limits. Curves, grown boxes and noded pieces share one numbering and must stay in the
 * same order.
 */
#include "KalGeGapBridges.h"

#include "KalGeCurveMath.h"
#include "KalGeNoder.h"
#include "KalGeSpatialIndex.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace KalGeKernel {

namespace {

// Straight edges whose directions differ by less than this sine face each other when they overlap.
constexpr double kParallelSine = 1e-9;

// The best candidate so far; a distance still at kFar means that none was considered, and the
// points then mean nothing.
struct Nearest {
    double distance = kFar;
    Vec2 onFirst;
    Vec2 onSecond;
};

Vec2 closestPointOn(const Curve& curve, Vec2 p)
{
    if (curve.isArc()) {
        const Vec2 radial = p - curve.centre;
        const double length = norm(radial);
        // An offset beyond the sweep, or p at the centre, where there is no direction, falls to
        // the nearer end. That also serves a direction a rounding short of the start, whose offset
        // comes out near 2π.
        if (length > 0.0 && arcOffsetOf(curve, p) <= std::abs(curve.sweep))
            return curve.centre + radial * (curve.radius / length);
        return distance(p, curve.start) <= distance(p, curve.end) ? curve.start : curve.end;
    }
    const Vec2 along = curve.end - curve.start;
    const double lengthSquared = dot(along, along);
    // Clamping keeps the foot on the segment: on a line from (0,0) to (10,0), the point (13,4)
    // gives t = 1.3, hence the end (10,0). A line without length gives its start.
    const double t = lengthSquared > 0.0 ? std::clamp(dot(p - curve.start, along) / lengthSquared, 0.0, 1.0) : 0.0;
    return curve.start + along * t;
}

void consider(Nearest& nearest, Vec2 onFirst, Vec2 onSecond)
{
    const double apart = distance(onFirst, onSecond);
    if (apart < nearest.distance)
        nearest = {apart, onFirst, onSecond};
}

// The nearest points of two curves that do not cross: at an end of one, or where a radius of an arc is
// square to the other curve.
Nearest nearestPoints(const Curve& first, const Curve& second)
{
    Nearest nearest;
    for (const Vec2 end : {second.start, second.end})
        consider(nearest, closestPointOn(first, end), end);
    for (const Vec2 end : {first.start, first.end})
        consider(nearest, end, closestPointOn(second, end));
    // The ends alone miss an arc bulging towards the other curve, so each arc also offers its
    // points along the line of centres or the line's normal, both ways. Concentric arcs give no
    // direction, but where they overlap their ends already show the gap.
    for (int pass = 0; pass < 2; ++pass) {
        const Curve& arc = pass == 0 ? first : second;
        const Curve& other = pass == 0 ? second : first;
        if (!arc.isArc())
            continue;
        Vector<Vec2> towards;
        if (other.isArc()) {
            const Vec2 between = other.centre - arc.centre;
            if (norm(between) > 0.0)
                towards = {between * (1.0 / norm(between)), between * (-1.0 / norm(between))};
        } else {
            const Vec2 along = other.end - other.start;
            if (norm(along) > 0.0) {
                const Vec2 normal = leftNormal(along * (1.0 / norm(along)));
                towards = {normal, normal * -1.0};
            }
        }
        for (const Vec2 direction : towards) {
            const Vec2 onArc = arc.centre + direction * arc.radius;
            if (arcOffsetOf(arc, onArc) > std::abs(arc.sweep))
                continue;
            const Vec2 onOther = closestPointOn(other, onArc);
            if (pass == 0)
                consider(nearest, onArc, onOther);
            else
                consider(nearest, onOther, onArc);
        }
    }
    return nearest;
}

// Disjoint sets of object numbers; an unknown number becomes its own set when asked for. The
// smaller root becomes the parent, so links lead downwards and find ends at the smallest number of
// the set.
class ObjectSets {
public:
    int find(int object)
    {
        auto [it, added] = mParent.try_emplace(object, object);
        while (it->second != object) {
            object = it->second;
            it = mParent.find(object);
        }
        return object;
    }
    void unite(int a, int b)
    {
        a = find(a);
        b = find(b);
        if (a != b)
            mParent[std::max(a, b)] = std::min(a, b);
    }

private:
    std::map<int, int> mParent;
};

void addBridge(Vec2 from, Vec2 to, double minimumGap, double maximumGap, double tolerance, Vector<Curve>& bridges)
{
    // A gap must exceed the tolerance even when minimumGap is zero; beyond that, both limits are
    // inclusive.
    const double gap = distance(from, to);
    if (gap > tolerance && gap >= minimumGap && gap <= maximumGap)
        bridges.push_back(Curve::line(from, to));
}

} // namespace

void gapBridges(const Vector<AreaSegment>& segments, double minimumGap, double maximumGap, double tolerance,
                Vector<Curve>& bridges)
{
    bridges.clear();
    Vector<InputEdge> edges;
    for (std::size_t i = 0; i < segments.size(); ++i)
        edges.push_back({segments[i].curve, {0, 0, static_cast<std::int32_t>(i)}, 0});
    Noding noding;
    if (nodeEdges(edges, tolerance, noding) != Hosk::eOk)
        return;
    const auto& pieces = noding.pieces;
    Vector<Curve> curves;
    Vector<Box> reach;
    Vector<int> degree(noding.vertices.size(), 0);
    for (const NodedPiece& piece : pieces) {
        curves.push_back(pieceCurve(edges[static_cast<std::size_t>(piece.edge)], piece, noding.vertices));
        // Half the maximum gap on each side makes the boxes of pieces within maximumGap overlap:
        // with a gap of 2, each grows by 1. Boxes may also overlap at a wider diagonal distance,
        // which addBridge then rejects.
        reach.push_back(extentOf(curves.back()).grown(maximumGap * 0.5));
        ++degree[static_cast<std::size_t>(piece.from)];
        ++degree[static_cast<std::size_t>(piece.to)];
    }
    const BoxIndex index(reach);
    Vector<int> found;
    auto objectOf = [&](std::size_t piece) { return segments[static_cast<std::size_t>(pieces[piece].edge)].object; };

    // From each dangling end to the nearest segment that the end's piece does not join.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (const int end : {pieces[i].from, pieces[i].to}) {
            if (degree[static_cast<std::size_t>(end)] != 1)
                continue;
            const Vec2 p = noding.vertices[static_cast<std::size_t>(end)];
            index.overlapping(Box{p.x, p.y, p.x, p.y}.grown(maximumGap * 0.5), found);
            Nearest nearest;
            for (const int j : found) {
                const NodedPiece& other = pieces[static_cast<std::size_t>(j)];
                if (static_cast<std::size_t>(j) == i || other.from == pieces[i].from || other.from == pieces[i].to ||
                    other.to == pieces[i].from || other.to == pieces[i].to)
                    continue;
                consider(nearest, p, closestPointOn(curves[static_cast<std::size_t>(j)], p));
            }
            // Just the nearest piece counts: when its gap lies outside the limits, no farther one
            // is tried.
            if (nearest.distance < kFar)
                addBridge(nearest.onFirst, nearest.onSecond, minimumGap, maximumGap, tolerance, bridges);
        }
    }

    // Objects that touch share a vertex.
    ObjectSets touching;
    // The first piece at a vertex leaves its object there, and later ones are united with it. −1
    // marks an unvisited vertex, so object numbers must not be negative.
    Vector<int> objectAtVertex(noding.vertices.size(), -1);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const int end : {pieces[i].from, pieces[i].to}) {
            int& seen = objectAtVertex[static_cast<std::size_t>(end)];
            if (seen < 0)
                seen = objectOf(i);
            touching.unite(seen, objectOf(i));
        }
    // The nearest pair of pieces for each pair of objects apart.
    std::map<std::pair<int, int>, std::pair<Nearest, std::pair<int, int>>> nearestByObjects;
    Vector<std::pair<int, int>> pairs;
    overlappingPairs(reach, pairs);
    for (const auto& [a, b] : pairs) {
        const int first = objectOf(static_cast<std::size_t>(a));
        const int second = objectOf(static_cast<std::size_t>(b));
        // Touching carries over: if 1 touches 2 and 2 touches 3, then 1 and 3 get no bridge
        // either.
        if (first == second || touching.find(first) == touching.find(second))
            continue;
        const bool inOrder = first < second;
        const Nearest nearest = nearestPoints(curves[static_cast<std::size_t>(inOrder ? a : b)],
                                              curves[static_cast<std::size_t>(inOrder ? b : a)]);
        const auto key = std::minmax(first, second);
        const auto piecesInOrder = inOrder ? std::pair(a, b) : std::pair(b, a);
        auto [it, added] = nearestByObjects.try_emplace(key, nearest, piecesInOrder);
        // Equal distances fall to the lower pair of piece numbers, so the choice does not depend
        // on the order in which the pairs were found.
        if (!added && (nearest.distance < it->second.first.distance ||
                       (nearest.distance == it->second.first.distance && piecesInOrder < it->second.second)))
            it->second = {nearest, piecesInOrder};
    }
    for (const auto& [objects, best] : nearestByObjects) {
        const Curve& first = curves[static_cast<std::size_t>(best.second.first)];
        const Curve& second = curves[static_cast<std::size_t>(best.second.second)];
        const Vec2 along = first.end - first.start;
        const Vec2 otherAlong = second.end - second.start;
        const bool facing = !first.isArc() && !second.isArc() &&
                            std::abs(cross(along, otherAlong)) <= kParallelSine * norm(along) * norm(otherAlong);
        if (!facing) {
            addBridge(best.first.onFirst, best.first.onSecond, minimumGap, maximumGap, tolerance, bridges);
            continue;
        }
        // Facing straight edges: a bridge at each end of their common stretch.
        const double lengthSquared = dot(along, along);
        // The ends of second as fractions of first, in either direction of travel. With first from
        // (0,0) to (10,0) and second from (14,2) to (4,2), t0 = 1.4 and t1 = 0.4, so low = 0.4 and
        // high = 1, and the candidates stand at x = 4 and x = 10, each 2 long.
        const double t0 = dot(second.start - first.start, along) / lengthSquared;
        const double t1 = dot(second.end - first.start, along) / lengthSquared;
        const double low = std::max(0.0, std::min(t0, t1));
        const double high = std::min(1.0, std::max(t0, t1));
        // A common stretch within the tolerance, or none at all (high below low), leaves no room
        // for two separate bridges, so the nearest points give one.
        if ((high - low) * std::sqrt(lengthSquared) <= tolerance) {
            addBridge(best.first.onFirst, best.first.onSecond, minimumGap, maximumGap, tolerance, bridges);
            continue;
        }
        for (const double t : {low, high}) {
            const Vec2 onFirst = first.start + along * t;
            addBridge(onFirst, closestPointOn(second, onFirst), minimumGap, maximumGap, tolerance, bridges);
        }
    }
}

} // namespace KalGeKernel
