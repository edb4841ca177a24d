#include "KalGeStraightRuns.h"

#include "KalGeSpatialIndex.h"

#include <algorithm>

namespace KalGeKernel {

namespace {

// How far, in tolerances, every other edge must stay from an edge of a run: beyond the reach at which the
// noding merges vertices or snaps crossings, so that nothing it does can touch the run.
constexpr double kClearanceInTolerances = 4.0;
// A run's vertices lie within this share of the tolerance of its stand-in line.
constexpr double kStraightnessInTolerances = 0.25;
// Edges of a run are longer than this many tolerances, so that none of them can vanish in the noding.
constexpr double kRunEdgeInTolerances = 16.0;
// Rings with fewer edges gain nothing from runs.
constexpr std::size_t kSmallestRingWithRuns = 8;
// A ring keeps at least this many edges besides a run, so that it still encloses.
constexpr std::size_t kEdgesBesideARun = 2;

double distanceToCarrier(Vec2 from, Vec2 along, double length, Vec2 point)
{
    return std::abs(cross(along, point - from)) / length;
}

// Whether two lines stay further apart than the given distance everywhere. Lines that do not cross are
// nearest at an end of one of them.
bool linesApart(const Curve& first, const Curve& second, double apart)
{
    if (first.isArc() || second.isArc() || linesCross(first, second))
        return false;
    return std::min({distanceTo(first, second.start), distanceTo(first, second.end), distanceTo(second, first.start),
                     distanceTo(second, first.end)}) > apart;
}

class RunFinder {
public:
    RunFinder(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, double tolerance)
        : mEdges(edges), mRings(rings), mTolerance(tolerance), mClear(edges.size(), false)
    {
    }

    Vector<InputEdge> run(StraightRuns& runs)
    {
        findClearEdges();
        Vector<InputEdge> result;
        result.reserve(mEdges.size());
        runs.runs.clear();
        runs.runOfEdge.clear();
        for (const RingSpan span : mRings) {
            const std::size_t end = span.first + span.count;
            for (std::size_t k = span.first; k < end;) {
                const std::size_t last = longestRunFrom(span, k);
                if (last > k) {
                    const InputEdge& first = mEdges[k];
                    InputEdge standIn = first;
                    standIn.curve = Curve::line(first.curve.start, mEdges[last].curve.end);
                    standIn.sourceOffset = 0.0;
                    standIn.sourceScale = 1.0;
                    runs.runOfEdge.push_back(static_cast<int>(runs.runs.size()));
                    runs.runs.emplace_back(mEdges.begin() + static_cast<std::ptrdiff_t>(k),
                                           mEdges.begin() + static_cast<std::ptrdiff_t>(last + 1));
                    result.push_back(standIn);
                    k = last + 1;
                } else {
                    runs.runOfEdge.push_back(-1);
                    result.push_back(mEdges[k]);
                    ++k;
                }
            }
        }
        return result;
    }

private:
    std::size_t previousOf(const RingSpan& span, std::size_t k) const
    {
        return span.first + (k - span.first + span.count - 1) % span.count;
    }
    std::size_t nextOf(const RingSpan& span, std::size_t k) const
    {
        return span.first + (k - span.first + 1) % span.count;
    }

    // Lines that no edge but their neighbours comes near, and that meet their neighbours only at the joints.
    void findClearEdges()
    {
        const double clearance = kClearanceInTolerances * mTolerance;
        Vector<int> ringOf(mEdges.size(), -1);
        bool anyLargeRing = false;
        for (std::size_t r = 0; r < mRings.size(); ++r) {
            const RingSpan span = mRings[r];
            if (span.count < kSmallestRingWithRuns)
                continue;
            anyLargeRing = true;
            for (std::size_t k = span.first; k < span.first + span.count; ++k) {
                const Curve& curve = mEdges[k].curve;
                ringOf[k] = static_cast<int>(r);
                mClear[k] = !curve.isArc() && lengthOf(curve) > kRunEdgeInTolerances * mTolerance;
            }
        }
        if (!anyLargeRing)
            return;
        Vector<Box> boxes;
        boxes.reserve(mEdges.size());
        for (const InputEdge& edge : mEdges)
            boxes.push_back(extentOf(edge.curve).grown(clearance));
        Vector<std::pair<int, int>> pairs;
        overlappingPairs(boxes, pairs);
        for (const auto& [first, second] : pairs) {
            const auto i = static_cast<std::size_t>(first);
            const auto j = static_cast<std::size_t>(second);
            if (!mClear[i] && !mClear[j])
                continue;
            bool near;
            if (ringOf[i] >= 0 && ringOf[i] == ringOf[j]) {
                const RingSpan span = mRings[static_cast<std::size_t>(ringOf[i])];
                if (nextOf(span, i) == j)
                    near = meetBeyondJoint(mEdges[i].curve, mEdges[j].curve, mTolerance);
                else if (nextOf(span, j) == i)
                    near = meetBeyondJoint(mEdges[j].curve, mEdges[i].curve, mTolerance);
                else
                    near = !linesApart(mEdges[i].curve, mEdges[j].curve, clearance);
            } else {
                near = !linesApart(mEdges[i].curve, mEdges[j].curve, clearance);
            }
            if (near)
                mClear[i] = mClear[j] = false;
        }
    }

    // Whether the edges from first to last go straight and forward along the line between their ends.
    bool isStraight(std::size_t first, std::size_t last) const
    {
        const Vec2 from = mEdges[first].curve.start;
        const Vec2 along = mEdges[last].curve.end - from;
        const double length = norm(along);
        if (length == 0.0)
            return false;
        const double limit = kStraightnessInTolerances * mTolerance;
        for (std::size_t k = first; k <= last; ++k) {
            const Curve& curve = mEdges[k].curve;
            if (dot(curve.end - curve.start, along) <= 0.0 ||
                distanceToCarrier(from, along, length, curve.start) > limit ||
                distanceToCarrier(from, along, length, curve.end) > limit)
                return false;
        }
        return true;
    }

    // The last edge of the longest run that starts at k, or k when there is none of two edges or more. The
    // run grows while each new edge runs forward along the line from the run's start to its own end; the
    // line between the run's ends then decides, and the run gives up edges at its end until that line passes
    // close to every vertex. Every joint along the run and at both its ends must be closed (see isClosed).
    std::size_t longestRunFrom(const RingSpan& span, std::size_t k) const
    {
        if (!mClear[k])
            return k;
        const std::size_t end = span.first + span.count;
        const std::size_t longest = span.count - kEdgesBesideARun;
        const Vec2 from = mEdges[k].curve.start;
        const double limit = kStraightnessInTolerances * mTolerance;
        std::size_t last = k;
        if (!isClosed(mEdges[previousOf(span, k)].curve, mEdges[k].curve))
            return k;
        while (last + 1 < end && last + 1 - k < longest && mClear[last + 1] &&
               isClosed(mEdges[last].curve, mEdges[last + 1].curve)) {
            const Curve& curve = mEdges[last + 1].curve;
            const Vec2 along = curve.end - from;
            const double length = norm(along);
            if (dot(curve.end - curve.start, along) <= 0.0 ||
                distanceToCarrier(from, along, length, curve.start) > limit)
                break;
            ++last;
        }
        while (last > k && (!isStraight(k, last) || !isClosed(mEdges[last].curve, mEdges[nextOf(span, last)].curve)))
            --last;
        // An arc beside the run meets its neighbour in a contact that the noding computes, and where the arc is
        // tangent to the run that contact moves with the direction of the line it is computed with. The run
        // therefore leaves the edge beside an arc out, so that the arc meets that edge as it is.
        if (mEdges[previousOf(span, k)].curve.isArc())
            return k;
        if (last > k && mEdges[nextOf(span, last)].curve.isArc())
            --last;
        if (last == k)
            return k;
        // The stand-in must stay clear of the neighbouring lines beyond the joints, as the run does.
        const Curve standIn = Curve::line(mEdges[k].curve.start, mEdges[last].curve.end);
        if (!clearBeyondJoint(mEdges[previousOf(span, k)].curve, standIn) ||
            !clearBeyondJoint(standIn, mEdges[nextOf(span, last)].curve))
            return k;
        return last;
    }

    // Whether the joint of two neighbouring edges is closed to within the distance at which an end merged into the
    // other's bounds the bend of its line. A joint open wider leaves the end of one of the two edges moved off its line
    // and the line cut beside it, and a run, passing through the noding as one line, would be cut there as none of its
    // edges is.
    bool isClosed(const Curve& before, const Curve& after) const
    {
        return distance(before.end, after.start) <= kMovedEndBoundedBeyondInTolerances * mTolerance;
    }

    // Whether two lines that meet at a joint stay further than the clearance apart everywhere else: each far
    // end is clear of the other line, so that no vertex of one lies near the other.
    bool clearBeyondJoint(const Curve& before, const Curve& after) const
    {
        const double clearance = kClearanceInTolerances * mTolerance;
        return !before.isArc() && !after.isArc() && distanceTo(after, before.start) > clearance &&
               distanceTo(before, after.end) > clearance;
    }

    const Vector<InputEdge>& mEdges;
    const Vector<RingSpan>& mRings;
    double mTolerance;
    Vector<bool> mClear;
};

} // namespace

Vector<InputEdge> replaceStraightRuns(const Vector<InputEdge>& edges, const Vector<RingSpan>& rings, double tolerance,
                                      StraightRuns& runs)
{
    return RunFinder(edges, rings, tolerance).run(runs);
}

} // namespace KalGeKernel
