#include "KalGeIsolation.h"

#include "KalGeBoolean.h"
#include "KalGeCurveMath.h"
#include "KalGeSpatialIndex.h"

#include <algorithm>

namespace KalGeKernel {

namespace {

// Edges no longer than this many tolerances may vanish in the noding, so their rings are arranged.
constexpr double kShortEdgeInTolerances = 4.0;

// Whether two edges of one ring meet anywhere but at the vertex where the first ends and the second starts.
bool touchBeyondJoint(const Curve& before, const Curve& after, double tolerance)
{
    if (distanceTo(after, before.start) <= tolerance || distanceTo(before, after.end) <= tolerance)
        return true;
    Vector<Vec2> points;
    contactPoints(before, after, tolerance, points);
    const Vec2 joint = before.end;
    return std::any_of(points.begin(), points.end(), [&](Vec2 p) { return distance(p, joint) > 2.0 * tolerance; });
}

bool touch(const Curve& first, const Curve& second, double tolerance)
{
    for (const Vec2 end : {second.start, second.end})
        if (distanceTo(first, end) <= tolerance)
            return true;
    for (const Vec2 end : {first.start, first.end})
        if (distanceTo(second, end) <= tolerance)
            return true;
    Vector<Vec2> points;
    contactPoints(first, second, tolerance, points);
    return !points.empty();
}

} // namespace

Vector<bool> isolatedRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, double tolerance)
{
    Vector<bool> isolated(rings.size(), true);
    Vector<int> ringOf(edges.size(), -1);
    Vector<std::size_t> placeInRing(edges.size(), 0);
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const RingSpan span = rings[r];
        // Two edges can only enclose by arcs; rings without area or with degenerate edges go through the
        // arrangement, which knows how to drop them.
        bool degenerate = span.count < 3;
        double twiceArea = 0.0;
        for (std::size_t k = 0; k < span.count; ++k) {
            const Curve& curve = edges[span.first + k].curve;
            ringOf[span.first + k] = static_cast<int>(r);
            placeInRing[span.first + k] = k;
            degenerate = degenerate || lengthOf(curve) <= kShortEdgeInTolerances * tolerance;
            twiceArea += doubleAreaTerm(curve, edges[span.first].curve.start);
        }
        if (degenerate || std::abs(twiceArea) == 0.0)
            isolated[r] = false;
    }
    Vector<Box> boxes;
    boxes.reserve(edges.size());
    for (const InputEdge& edge : edges)
        boxes.push_back(extentOf(edge.curve).grown(tolerance));
    Vector<std::pair<int, int>> pairs;
    overlappingPairs(boxes, pairs);
    // Pairs of the two operands first: they mark the rings that meet the other operand, whose many
    // pairs among their own edges then need no test. Two passes keep the sweep's order within each kind.
    auto crossesOperands = [&](const std::pair<int, int>& pair) {
        return edges[static_cast<std::size_t>(pair.first)].operand !=
               edges[static_cast<std::size_t>(pair.second)].operand;
    };
    for (const bool crossing : {true, false})
        for (const auto& pair : pairs) {
            if (crossesOperands(pair) != crossing)
                continue;
            const auto i = static_cast<std::size_t>(pair.first);
            const auto j = static_cast<std::size_t>(pair.second);
            const int ring = ringOf[i];
            const int otherRing = ringOf[j];
            if (ring < 0 || otherRing < 0)
                continue;
            if (!isolated[static_cast<std::size_t>(ring)] && !isolated[static_cast<std::size_t>(otherRing)])
                continue;
            bool meets;
            if (ring != otherRing) {
                meets = touch(edges[i].curve, edges[j].curve, tolerance);
            } else {
                const std::size_t count = rings[static_cast<std::size_t>(ring)].count;
                const std::size_t p = placeInRing[i];
                const std::size_t q = placeInRing[j];
                if ((p + 1) % count == q)
                    meets = touchBeyondJoint(edges[i].curve, edges[j].curve, tolerance);
                else if ((q + 1) % count == p)
                    meets = touchBeyondJoint(edges[j].curve, edges[i].curve, tolerance);
                else
                    meets = touch(edges[i].curve, edges[j].curve, tolerance);
            }
            if (meets) {
                isolated[static_cast<std::size_t>(ring)] = false;
                isolated[static_cast<std::size_t>(otherRing)] = false;
            }
        }
    return isolated;
}

Vector<std::array<int, 2>> windingsAtRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings,
                                           const Vector<bool>& asked)
{
    Vector<std::array<int, 2>> winding(rings.size(), {0, 0});
    // The points by height: an edge can only cross the rays of the points within its own height.
    struct Query {
        double y;
        int ring;
    };
    Vector<Query> queries;
    for (std::size_t r = 0; r < rings.size(); ++r)
        if (asked[r])
            queries.push_back({edges[rings[r].first].curve.start.y, static_cast<int>(r)});
    if (queries.empty())
        return winding;
    std::sort(queries.begin(), queries.end(),
              [](const Query& a, const Query& b) { return a.y < b.y || (a.y == b.y && a.ring < b.ring); });
    for (std::size_t r = 0; r < rings.size(); ++r)
        for (std::size_t k = rings[r].first; k < rings[r].first + rings[r].count; ++k) {
            const Curve& curve = edges[k].curve;
            const Box box = extentOf(curve);
            auto at = std::lower_bound(queries.begin(), queries.end(), box.ymin,
                                       [](const Query& query, double y) { return query.y < y; });
            for (; at != queries.end() && at->y <= box.ymax; ++at) {
                if (at->ring == static_cast<int>(r))
                    continue;
                const Vec2 point = edges[rings[static_cast<std::size_t>(at->ring)].first].curve.start;
                if (box.xmax > point.x)
                    winding[static_cast<std::size_t>(at->ring)][static_cast<std::size_t>(edges[k].operand)] +=
                        rayCrossings(curve, point);
            }
        }
    return winding;
}

} // namespace KalGeKernel
