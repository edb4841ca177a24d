#include "KalGeIsolation.h"

#include "KalGeSpatialIndex.h"

#include <algorithm>
#include <optional>

namespace KalGeKernel {

namespace {

// Edges no longer than this many tolerances may vanish in the noding, so their rings are arranged.
constexpr double kShortEdgeInTolerances = 4.0;
// How near, in tolerances, an edge of another ring may come before a ring is arranged. The rings are judged
// on their ends as given, but the noding merges ends within the tolerance, which moves either edge by up to
// that much, and snaps crossings within twice it: an edge just over the tolerance away may touch once merged.
constexpr double kOtherRingReachInTolerances = 4.0;
// How far beyond their joint, in tolerances, neighbours that leave it on the same side are compared: beyond
// the distance within which the noding takes a contact for the joint itself.
constexpr double kRetraceInTolerances = 4.0;
// Rings are compared pair by pair while that looks at no more than this many edges per edge of the input;
// beyond it (many rings whose boxes overlap, such as nested ones) one sweep over all edges is cheaper.
constexpr std::size_t kRingPairWorkPerEdge = 32;
// A ring of up to this many edges compares its own edges pair by pair; a larger one sweeps them.
constexpr std::size_t kSmallRing = 16;
// A large ring is indexed for the winding numbers once it is asked about this many points.
constexpr std::size_t kIndexedRingQueries = 4;

// How far the point lies to the left of the line's carrier, as the contact test of lines measures it.
double sideOf(const Curve& line, Vec2 along, double length, Vec2 point)
{
    return cross(along, point - line.start) / length;
}

// Whether two lines are plainly apart: one lies wholly on one side of the other's carrier, further than
// twice the tolerance, so that no point of it comes within the tolerance of the other. Most pairs whose
// boxes overlap are such, and this spares them the full test.
bool linesPlainlyApart(const Curve& first, const Curve& second, double tolerance)
{
    if (first.isArc() || second.isArc())
        return false;
    const double margin = 2.0 * tolerance;
    const Curve* lines[2] = {&first, &second};
    for (int k = 0; k < 2; ++k) {
        const Curve& carrier = *lines[k];
        const Curve& other = *lines[1 - k];
        const Vec2 along = carrier.end - carrier.start;
        const double length = norm(along);
        if (length == 0.0)
            continue;
        const double startSide = sideOf(carrier, along, length, other.start);
        const double endSide = sideOf(carrier, along, length, other.end);
        if ((startSide > margin && endSide > margin) || (startSide < -margin && endSide < -margin))
            return true;
    }
    return false;
}

// Whether two lines that meet at a joint plainly meet nowhere else: each far end lies clear of the other
// line's carrier, and the joint lies within the tolerance of the first carrier, so that the lines cannot
// straddle each other and have no crossing point to report.
bool linesMeetOnlyAtJoint(const Curve& before, const Curve& after, double tolerance)
{
    if (before.isArc() || after.isArc())
        return false;
    const Vec2 beforeAlong = before.end - before.start;
    const Vec2 afterAlong = after.end - after.start;
    const double beforeLength = norm(beforeAlong);
    const double afterLength = norm(afterAlong);
    if (beforeLength == 0.0 || afterLength == 0.0)
        return false;
    const double margin = 2.0 * tolerance;
    return std::abs(sideOf(after, afterAlong, afterLength, before.start)) > margin &&
           std::abs(sideOf(before, beforeAlong, beforeLength, after.end)) > margin &&
           std::abs(sideOf(before, beforeAlong, beforeLength, after.start)) <= tolerance;
}

// The point at the given length along the curve from its start, or its end when the curve is shorter.
Vec2 pointAlong(const Curve& curve, double length)
{
    const double full = lengthOf(curve);
    if (length >= full)
        return curve.end;
    return pointAtOffset(curve, curve.isArc() ? length / curve.radius : length / full);
}

// Whether neighbours of which one is an arc turn back along each other at their joint: a little beyond it,
// one still lies within the tolerance of the other. At such a cusp the two are tangent and stay within the
// tolerance of each other over a stretch, along which the foot of their tangency moves far with the least
// rounding of their ends: whether the noding cuts them there, off the joint, cannot be told from the ends as
// given, so such a ring is arranged.
bool retraceFromJoint(const Curve& before, const Curve& after, double tolerance)
{
    if (!before.isArc() && !after.isArc())
        return false;
    const double reach = kRetraceInTolerances * tolerance;
    return distanceTo(before, pointAlong(after, reach)) <= tolerance ||
           distanceTo(after, pointAlong(reversed(before), reach)) <= tolerance;
}

bool touch(const Curve& first, const Curve& second, double tolerance)
{
    if (linesPlainlyApart(first, second, tolerance))
        return false;
    for (const Vec2 end : {second.start, second.end})
        if (distanceTo(first, end) <= tolerance)
            return true;
    for (const Vec2 end : {first.start, first.end})
        if (distanceTo(second, end) <= tolerance)
            return true;
    // Lines that cross touch, whatever the distances of their ends make of it.
    if (linesCross(first, second))
        return true;
    Vector<Vec2> points;
    contactPoints(first, second, tolerance, points);
    return !points.empty();
}

// The contact tests of one overlay. Edges are always passed lower index first, so that a pair is judged
// the same way whichever search found it.
class Isolation {
public:
    Isolation(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, const RingExtents& extents,
              double tolerance)
        : mEdges(edges), mRings(rings), mExtents(extents), mTolerance(tolerance),
          mReach(kOtherRingReachInTolerances * tolerance), mIsolated(rings.size(), true)
    {
        // Boxes grown by half the reach overlap wherever two edges may come within the reach.
        mEdgeBoxes.reserve(edges.size());
        for (const Box& box : extents.edges)
            mEdgeBoxes.push_back(box.grown(0.5 * mReach));
        mRingBoxes.reserve(rings.size());
        for (const Box& box : extents.rings)
            mRingBoxes.push_back(box.grown(0.5 * mReach));
    }

    Vector<bool> run()
    {
        markDegenerateRings();
        markRingsWithOpenJoints();
        Vector<std::pair<int, int>> ringPairs;
        overlappingPairs(mRingBoxes, ringPairs);
        std::size_t work = 0;
        for (const auto& [first, second] : ringPairs)
            work += ringSize(first) + ringSize(second);
        if (work > kRingPairWorkPerEdge * mEdges.size()) {
            markByEdgeSweep();
            return mIsolated;
        }
        // Pairs of the two operands first: they mark the rings that meet the other operand, whose pairs
        // with their own operand then need no test.
        for (const bool crossing : {true, false})
            for (const auto& [first, second] : ringPairs)
                if ((operandOf(first) != operandOf(second)) == crossing)
                    markPairOfRings(static_cast<std::size_t>(first), static_cast<std::size_t>(second));
        for (std::size_t r = 0; r < mRings.size(); ++r)
            if (mIsolated[r])
                markSelfContact(r);
        return mIsolated;
    }

private:
    std::size_t ringSize(int ring) const { return mRings[static_cast<std::size_t>(ring)].count; }
    int operandOf(int ring) const { return mEdges[mRings[static_cast<std::size_t>(ring)].first].operand; }

    // Two edges can only enclose by arcs; rings without area or with degenerate edges go through the
    // arrangement, which knows how to drop them.
    void markDegenerateRings()
    {
        for (std::size_t r = 0; r < mRings.size(); ++r) {
            const RingSpan span = mRings[r];
            bool degenerate = span.count < 3;
            double twiceArea = 0.0;
            for (std::size_t k = span.first; k < span.first + span.count; ++k) {
                const Curve& curve = mEdges[k].curve;
                degenerate = degenerate || lengthOf(curve) <= kShortEdgeInTolerances * mTolerance;
                twiceArea += doubleAreaTerm(curve, mEdges[span.first].curve.start);
            }
            if (degenerate || std::abs(twiceArea) == 0.0)
                mIsolated[r] = false;
        }
    }

    // A ring with a joint open wider than the distance at which an end merged into its neighbour's bounds the bend of
    // its line goes through the arrangement too: there the joint becomes one vertex and the line is cut beside it, as
    // it is wherever the ring comes near another, so that the ring's pieces do not hang on what lies near it.
    void markRingsWithOpenJoints()
    {
        const double open = kMovedEndBoundedBeyondInTolerances * mTolerance;
        for (std::size_t r = 0; r < mRings.size(); ++r) {
            const RingSpan span = mRings[r];
            for (std::size_t k = span.first; mIsolated[r] && k < span.first + span.count; ++k) {
                const std::size_t next = span.first + (k - span.first + 1) % span.count;
                if (distance(mEdges[k].curve.end, mEdges[next].curve.start) > open)
                    mIsolated[r] = false;
            }
        }
    }

    // Whether two edges of one ring meet where they should not: neighbours only at their joint.
    bool meetWithinRing(std::size_t ring, std::size_t i, std::size_t j) const
    {
        const RingSpan span = mRings[ring];
        const std::size_t p = i - span.first;
        const std::size_t q = j - span.first;
        if ((p + 1) % span.count == q)
            return meetBeyondJoint(mEdges[i].curve, mEdges[j].curve, mTolerance);
        if ((q + 1) % span.count == p)
            return meetBeyondJoint(mEdges[j].curve, mEdges[i].curve, mTolerance);
        return touch(mEdges[i].curve, mEdges[j].curve, mTolerance);
    }

    // The ring's edges whose boxes overlap the given box. A large ring, such as the outline around many
    // holes, is indexed once and then asked for each ring near it.
    void edgesNear(std::size_t ring, const Box& box, Vector<std::size_t>& found)
    {
        const RingSpan span = mRings[ring];
        found.clear();
        if (span.count <= kSmallRing) {
            for (std::size_t k = span.first; k < span.first + span.count; ++k)
                if (mEdgeBoxes[k].overlaps(box))
                    found.push_back(k);
            return;
        }
        // The index holds the edges' own extents: a query grown by the reach finds every edge whose grown box
        // overlaps the box, and the grown boxes then decide.
        mExtents.indexOf(ring, span).overlapping(box.grown(mReach), mFound);
        for (const int k : mFound)
            if (mEdgeBoxes[span.first + static_cast<std::size_t>(k)].overlaps(box))
                found.push_back(span.first + static_cast<std::size_t>(k));
    }

    // Rings first < second whose boxes overlap: only the edges near the other ring's box can meet it.
    void markPairOfRings(std::size_t first, std::size_t second)
    {
        if (!mIsolated[first] && !mIsolated[second])
            return;
        edgesNear(second, mRingBoxes[first], mNearSecond);
        if (mNearSecond.empty())
            return;
        edgesNear(first, mRingBoxes[second], mNearFirst);
        for (const std::size_t i : mNearFirst)
            for (const std::size_t j : mNearSecond)
                if (mEdgeBoxes[i].overlaps(mEdgeBoxes[j]) && touch(mEdges[i].curve, mEdges[j].curve, mReach)) {
                    mIsolated[first] = false;
                    mIsolated[second] = false;
                    return;
                }
    }

    void markSelfContact(std::size_t ring)
    {
        const RingSpan span = mRings[ring];
        if (span.count <= kSmallRing) {
            for (std::size_t i = span.first; i < span.first + span.count; ++i)
                for (std::size_t j = i + 1; j < span.first + span.count; ++j)
                    if (mEdgeBoxes[i].overlaps(mEdgeBoxes[j]) && meetWithinRing(ring, i, j)) {
                        mIsolated[ring] = false;
                        return;
                    }
            return;
        }
        const Vector<Box> boxes(mEdgeBoxes.begin() + static_cast<std::ptrdiff_t>(span.first),
                                mEdgeBoxes.begin() + static_cast<std::ptrdiff_t>(span.first + span.count));
        Vector<std::pair<int, int>> pairs;
        overlappingPairs(boxes, pairs);
        for (const auto& [p, q] : pairs)
            if (meetWithinRing(ring, span.first + static_cast<std::size_t>(p),
                               span.first + static_cast<std::size_t>(q))) {
                mIsolated[ring] = false;
                return;
            }
    }

    // One sweep over every edge, for inputs whose rings overlap too much to be compared pair by pair.
    void markByEdgeSweep()
    {
        Vector<int> ringOf(mEdges.size(), -1);
        for (std::size_t r = 0; r < mRings.size(); ++r)
            for (std::size_t k = mRings[r].first; k < mRings[r].first + mRings[r].count; ++k)
                ringOf[k] = static_cast<int>(r);
        Vector<std::pair<int, int>> pairs;
        overlappingPairs(mEdgeBoxes, pairs);
        for (const bool crossing : {true, false})
            for (const auto& pair : pairs) {
                const auto i = static_cast<std::size_t>(pair.first);
                const auto j = static_cast<std::size_t>(pair.second);
                if ((mEdges[i].operand != mEdges[j].operand) != crossing)
                    continue;
                const int ring = ringOf[i];
                const int otherRing = ringOf[j];
                if (ring < 0 || otherRing < 0)
                    continue;
                if (!mIsolated[static_cast<std::size_t>(ring)] && !mIsolated[static_cast<std::size_t>(otherRing)])
                    continue;
                const bool meets = ring != otherRing ? touch(mEdges[i].curve, mEdges[j].curve, mReach)
                                                     : meetWithinRing(static_cast<std::size_t>(ring), i, j);
                if (meets) {
                    mIsolated[static_cast<std::size_t>(ring)] = false;
                    mIsolated[static_cast<std::size_t>(otherRing)] = false;
                }
            }
    }

    const Vector<InputEdge>& mEdges;
    const Vector<RingSpan>& mRings;
    const RingExtents& mExtents;
    double mTolerance;
    double mReach; // of another ring's edges
    Vector<bool> mIsolated;
    Vector<Box> mEdgeBoxes; // grown by half the reach
    Vector<Box> mRingBoxes; // grown by half the reach
    Vector<std::size_t> mNearFirst;
    Vector<std::size_t> mNearSecond;
    Vector<int> mFound;
};

} // namespace

bool meetBeyondJoint(const Curve& before, const Curve& after, double tolerance)
{
    if (linesMeetOnlyAtJoint(before, after, tolerance))
        return false;
    if (distanceTo(after, before.start) <= tolerance || distanceTo(before, after.end) <= tolerance)
        return true;
    if (retraceFromJoint(before, after, tolerance))
        return true;
    Vector<Vec2> points;
    contactPoints(before, after, tolerance, points);
    const Vec2 joint = before.end;
    return std::any_of(points.begin(), points.end(), [&](Vec2 p) { return distance(p, joint) > 2.0 * tolerance; });
}

const BoxIndex& RingExtents::indexOf(std::size_t ring, const RingSpan& span) const
{
    if (mIndexes.size() != rings.size())
        mIndexes.resize(rings.size());
    std::optional<BoxIndex>& index = mIndexes[ring];
    if (!index)
        index.emplace(Vector<Box>(edges.begin() + static_cast<std::ptrdiff_t>(span.first),
                                  edges.begin() + static_cast<std::ptrdiff_t>(span.first + span.count)),
                      BoxIndex::Axis::y);
    return *index;
}

RingExtents extentsOf(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings)
{
    RingExtents extents;
    extents.edges.reserve(edges.size());
    extents.joints.resize(edges.size());
    for (const InputEdge& edge : edges)
        extents.edges.push_back(extentOf(edge.curve));
    extents.rings.assign(rings.size(), Box{});
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (rings[r].count == 0)
            continue;
        Vec2 joint = edges[rings[r].first + rings[r].count - 1].curve.end;
        for (std::size_t k = rings[r].first; k < rings[r].first + rings[r].count; ++k) {
            extents.joints[k] = joint;
            extents.edges[k].add(joint);
            extents.rings[r].add(extents.edges[k]);
            joint = edges[k].curve.end;
        }
    }
    return extents;
}

Vector<bool> isolatedRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, const RingExtents& extents,
                           double tolerance)
{
    return Isolation(edges, rings, extents, tolerance).run();
}

Vector<std::array<int, 2>> windingsAtRings(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings,
                                           const RingExtents& extents, const Vector<bool>& asked)
{
    Vector<std::array<int, 2>> winding(rings.size(), {0, 0});
    // The points by height: a ring can only add to the points within its own height.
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
    Vector<int> crossed;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const RingSpan span = rings[r];
        const Box& ringBox = extents.rings[r];
        const auto first = std::lower_bound(queries.begin(), queries.end(), ringBox.ymin,
                                            [](const Query& query, double y) { return query.y < y; });
        const auto last = std::upper_bound(first, queries.end(), ringBox.ymax,
                                           [](double y, const Query& query) { return y < query.y; });
        // A large ring asked about many points, such as the outline around many holes, is indexed by height.
        const BoxIndex* index = span.count > kSmallRing && static_cast<std::size_t>(last - first) >= kIndexedRingQueries
                                    ? &extents.indexOf(r, span)
                                    : nullptr;
        for (auto at = first; at != last; ++at) {
            if (at->ring == static_cast<int>(r))
                continue;
            const Vec2 point = edges[rings[static_cast<std::size_t>(at->ring)].first].curve.start;
            if (!ringBox.contains(point))
                continue;
            std::array<int, 2>& sums = winding[static_cast<std::size_t>(at->ring)];
            auto count = [&](std::size_t k) {
                const Box& box = extents.edges[k];
                if (box.ymin <= point.y && point.y <= box.ymax && box.xmax > point.x)
                    sums[static_cast<std::size_t>(edges[k].operand)] +=
                        rayCrossingsFrom(extents.joints[k], edges[k].curve, point);
            };
            if (index) {
                index->overlapping(Box::rayFrom(point), crossed);
                for (const int k : crossed)
                    count(span.first + static_cast<std::size_t>(k));
            } else {
                for (std::size_t k = span.first; k < span.first + span.count; ++k)
                    count(k);
            }
        }
    }
    return winding;
}

} // namespace KalGeKernel
