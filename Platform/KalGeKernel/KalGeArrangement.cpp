#include "KalGeArrangement.h"

#include "KalGeSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <tuple>

namespace KalGeKernel {

namespace {

// Tangents at a vertex that differ by less than this many tolerances over the shorter edge's size count as
// one tangent, and the curvature orders them: within that angle the edges cannot be told apart by position.
constexpr double kTangentTieInTolerances = 4.0;
// A piece not much longer than the tolerance has no reliable direction; it must not widen the tie beyond
// this angle (radians), or it would order unrelated edges by curvature.
constexpr double kWidestTangentTie = 1e-3;
// An arc piece not longer than this many tolerances may have ends that sit off its circle by as much as its
// length; where it also keeps within the tolerance of its chord, it leaves its vertex along that chord, like a
// line. A short arc of a small circle that bulges further, such as half a disc of radius twenty tolerances, leaves
// along its circle: its chord turns from its tangent by up to a quarter turn.
constexpr double kShortArcInTolerances = 64.0;
// The middles of the two edges of a sliver that lie closer than this many tolerances across its chord cannot
// be told apart from rounding.
constexpr double kSliverMiddlesApartInTolerances = 0.25;
// Up to this many connected parts, the winding numbers at their points are found without a spatial index.
constexpr int kProbesWithoutIndex = 8;
// A bounded face that runs clockwise by more than this many tolerances over its length is traced inside out.
constexpr double kInsideOutWidthInTolerances = 0.5;

// The middle of a piece as it runs. An arc piece of no sweep, cut from the straight stretch between its circle and a
// vertex off it, runs along that stretch, and the middle of its sweep is only the point where the stretch meets the
// circle, next to one end: taken so, such a piece and a line along the same stretch would have middles a tolerance
// apart, be kept as two edges, and bound a ring of no area.
Vec2 middleOfPath(const Curve& curve)
{
    if (!curve.isArc() || curve.sweep != 0.0)
        return midpointOf(curve);
    const Vec2 onCircle = pointAtOffset(curve, 0.0);
    const double before = distance(curve.start, onCircle);
    const double after = distance(onCircle, curve.end);
    const double half = 0.5 * (before + after);
    if (half == 0.0)
        return curve.start;
    if (half <= before)
        return curve.start + (onCircle - curve.start) * (half / before);
    return onCircle + (curve.end - onCircle) * ((half - before) / after);
}

// How far the middle of an arc's circle lies from its chord.
double bulgeOf(const Curve& arc)
{
    return arc.radius * (1.0 - std::cos(0.5 * std::abs(arc.sweep)));
}

Vec2 unit(Vec2 v)
{
    const double length = norm(v);
    return length > 0.0 ? v * (1.0 / length) : Vec2{1.0, 0.0};
}

// The direction in which a curve leaves its start point, taken from the vertex itself for an arc, so that
// a vertex slightly off the circle still sees the arc's true tangent there.
Vec2 leavingDirection(const Curve& curve)
{
    if (!curve.isArc())
        return unit(curve.end - curve.start);
    const Vec2 radial = unit(curve.start - curve.centre);
    return leftNormal(radial) * (curve.sweep < 0.0 ? -1.0 : 1.0);
}

// A key of a half-edge that changes sign with its direction, as the curvature does: ordering by it puts two
// edges in opposite orders at their two ends.
int directedKey(int halfEdge)
{
    const int bundle = halfEdge / 2 + 1;
    return (halfEdge & 1) == 0 ? bundle : -bundle;
}

class UnionFind {
public:
    explicit UnionFind(std::size_t size) : mParent(size) { std::iota(mParent.begin(), mParent.end(), 0); }
    int find(int item)
    {
        while (mParent[static_cast<std::size_t>(item)] != item) {
            auto& parent = mParent[static_cast<std::size_t>(item)];
            parent = mParent[static_cast<std::size_t>(parent)];
            item = parent;
        }
        return item;
    }
    void unite(int a, int b)
    {
        a = find(a);
        b = find(b);
        if (a != b)
            mParent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }

private:
    Vector<int> mParent;
};

} // namespace

Hosk::ErrorStatus Arrangement::takeEdges(Vector<InputEdge> edges, int operandCount, double tolerance)
{
    mEdges = std::move(edges);
    mOperandCount = std::max(1, operandCount);
    mTolerance = tolerance;
    for (const InputEdge& edge : mEdges)
        if (edge.operand < 0 || edge.operand >= mOperandCount)
            return Hosk::eInvalidInput;
    return Hosk::eOk;
}

Hosk::ErrorStatus Arrangement::build(Vector<InputEdge> edges, int operandCount, double tolerance)
{
    if (const Hosk::ErrorStatus status = takeEdges(std::move(edges), operandCount, tolerance); status != Hosk::eOk)
        return status;
    if (const Hosk::ErrorStatus status = nodeEdges(mEdges, mTolerance, mNoding); status != Hosk::eOk)
        return status;
    return buildFromNoding();
}

Hosk::ErrorStatus Arrangement::buildNoded(Vector<InputEdge> edges, int operandCount, double tolerance)
{
    if (const Hosk::ErrorStatus status = takeEdges(std::move(edges), operandCount, tolerance); status != Hosk::eOk)
        return status;
    if (const Hosk::ErrorStatus status = nodeNodedEdges(mEdges, mTolerance, mNoding); status != Hosk::eOk)
        return status;
    return buildFromNoding();
}

Hosk::ErrorStatus Arrangement::buildFromNoding()
{
    bundlePieces();
    orderAtVertices();
    traceFaces();
    findComponents();
    return carryWindings();
}

int Arrangement::origin(int halfEdge) const
{
    const Bundle& bundle = mBundles[static_cast<std::size_t>(bundleOf(halfEdge))];
    return isForward(halfEdge) ? bundle.from : bundle.to;
}

Curve Arrangement::curveOf(int halfEdge) const
{
    const Curve& curve = mBundles[static_cast<std::size_t>(bundleOf(halfEdge))].curve;
    return isForward(halfEdge) ? curve : reversed(curve);
}

int Arrangement::windingStep(int halfEdge, int operand) const
{
    const int delta = mBundleDelta[static_cast<std::size_t>(bundleOf(halfEdge) * mOperandCount + operand)];
    return isForward(halfEdge) ? delta : -delta;
}

void Arrangement::bundlePieces()
{
    const auto& pieces = mNoding.pieces;
    // Pieces sorted by their pair of vertices, then by source, so that identical pieces sit together and
    // the receiver's come first. Two pieces of one edge may start at one parameter, an arc piece of no sweep
    // off its circle beside the piece that runs back from it: their ends decide which stands for the bundle,
    // not the order in which the noder made them, which changes with the rings that take part.
    struct Sorted {
        std::uint64_t ends;
        int edge;
        double start;
        double end;
        int index;
    };
    Vector<Sorted> sorted;
    sorted.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const NodedPiece& piece = pieces[i];
        const auto low = static_cast<std::uint64_t>(std::min(piece.from, piece.to));
        const auto high = static_cast<std::uint64_t>(std::max(piece.from, piece.to));
        sorted.push_back({(low << 32) | high, piece.edge, piece.sourceStart, piece.sourceEnd, static_cast<int>(i)});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.ends, a.edge, a.start, a.end, a.index) < std::tie(b.ends, b.edge, b.start, b.end, b.index);
    });
    Vector<int> order;
    order.reserve(sorted.size());
    for (const Sorted& entry : sorted)
        order.push_back(entry.index);
    auto keyOf = [&](int index) {
        const NodedPiece& piece = pieces[static_cast<std::size_t>(index)];
        return std::tuple(std::min(piece.from, piece.to), std::max(piece.from, piece.to));
    };
    Vector<Vec2> middles;
    Vector<std::pair<int, Member>> assignment;
    assignment.reserve(pieces.size());
    std::size_t groupStart = 0;
    while (groupStart < order.size()) {
        std::size_t groupEnd = groupStart;
        const auto ends = std::pair(std::get<0>(keyOf(order[groupStart])), std::get<1>(keyOf(order[groupStart])));
        while (groupEnd < order.size() &&
               std::pair(std::get<0>(keyOf(order[groupEnd])), std::get<1>(keyOf(order[groupEnd]))) == ends)
            ++groupEnd;
        const std::size_t firstBundle = mBundles.size();
        middles.clear();
        for (std::size_t k = groupStart; k < groupEnd; ++k) {
            const int index = order[k];
            const NodedPiece& piece = pieces[static_cast<std::size_t>(index)];
            const Curve curve = pieceCurve(mEdges[static_cast<std::size_t>(piece.edge)], piece, mNoding.vertices);
            const Vec2 middle = middleOfPath(curve);
            std::size_t found = mBundles.size();
            for (std::size_t b = firstBundle; b < mBundles.size(); ++b)
                if (distance(middles[b - firstBundle], middle) <= mTolerance) {
                    found = b;
                    break;
                }
            if (found == mBundles.size()) {
                mBundles.push_back({piece.from, piece.to, curve, index, 0, 0});
                middles.push_back(middle);
            }
            const Bundle& bundle = mBundles[found];
            bool along = piece.from == bundle.from;
            if (piece.from == piece.to)
                along = (curve.sweep < 0.0) == (bundle.curve.sweep < 0.0);
            assignment.push_back({static_cast<int>(found), Member{index, along}});
        }
        groupStart = groupEnd;
    }
    // Members grouped by bundle, in the order they were met.
    std::stable_sort(assignment.begin(), assignment.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    mMembers.clear();
    mMembers.reserve(assignment.size());
    for (const auto& [bundle, member] : assignment) {
        Bundle& target = mBundles[static_cast<std::size_t>(bundle)];
        if (target.memberCount == 0)
            target.firstMember = static_cast<int>(mMembers.size());
        ++target.memberCount;
        mMembers.push_back(member);
    }

    mBundleDelta.assign(mBundles.size() * static_cast<std::size_t>(mOperandCount), 0);
    for (std::size_t b = 0; b < mBundles.size(); ++b)
        for (int m = 0; m < mBundles[b].memberCount; ++m) {
            const Member& member = mMembers[static_cast<std::size_t>(mBundles[b].firstMember + m)];
            const int edge = pieces[static_cast<std::size_t>(member.piece)].edge;
            const int operand = mEdges[static_cast<std::size_t>(edge)].operand;
            mBundleDelta[b * static_cast<std::size_t>(mOperandCount) + static_cast<std::size_t>(operand)] +=
                member.alongBundle ? 1 : -1;
        }
}

void Arrangement::orderAtVertices()
{
    const std::size_t vertexCount = mNoding.vertices.size();
    mOutgoingStart.assign(vertexCount + 1, 0);
    for (int h = 0; h < halfEdgeCount(); ++h)
        ++mOutgoingStart[static_cast<std::size_t>(origin(h)) + 1];
    for (std::size_t v = 0; v < vertexCount; ++v)
        mOutgoingStart[v + 1] += mOutgoingStart[v];
    mOutgoing.assign(static_cast<std::size_t>(halfEdgeCount()), -1);
    Vector<int> filled(mOutgoingStart.begin(), mOutgoingStart.end() - 1);
    for (int h = 0; h < halfEdgeCount(); ++h)
        mOutgoing[static_cast<std::size_t>(filled[static_cast<std::size_t>(origin(h))]++)] = h;
    mPlace.assign(static_cast<std::size_t>(halfEdgeCount()), 0);
    Vector<Leaving> leaving;
    for (std::size_t v = 0; v < vertexCount; ++v) {
        const auto first = mOutgoing.begin() + mOutgoingStart[v];
        const auto last = mOutgoing.begin() + mOutgoingStart[v + 1];
        // Two edges at a vertex have only one cyclic order.
        if (last - first > 2)
            sortAround(first, last, leaving);
        for (auto it = first; it != last; ++it)
            mPlace[static_cast<std::size_t>(*it)] = static_cast<int>(it - first);
    }
}

Arrangement::Leaving Arrangement::leavingOf(int halfEdge) const
{
    const Curve curve = curveOf(halfEdge);
    const double chord = distance(curve.start, curve.end);
    const bool asArc =
        curve.isArc() && (lengthOf(curve) > kShortArcInTolerances * mTolerance || bulgeOf(curve) > mTolerance);
    const Vec2 direction = asArc ? leavingDirection(curve) : unit(curve.end - curve.start);
    const double size = asArc ? (chord > 0.0 ? std::min(curve.radius, chord) : curve.radius) : chord;
    const double offset =
        asArc ? (distance(curve.start, curve.centre) - curve.radius) * (curve.sweep < 0.0 ? -1.0 : 1.0) : 0.0;
    return {halfEdge, std::atan2(direction.y, direction.x), asArc ? curvatureOf(curve) : 0.0, size, offset, 0};
}

bool Arrangement::isTie(const Leaving& first, const Leaving& second, double gap) const
{
    const double size = std::max(std::min(first.size, second.size), mTolerance);
    return gap <= std::min(kTangentTieInTolerances * mTolerance / size, kWidestTangentTie);
}

// The widest angle between the tangents of two curves at a vertex on the stretch where they touch. Curves whose
// curvatures differ by k stay within the tolerance t of each other for sqrt(2 t / k) either side of where they
// touch, and from a vertex at the end of that stretch their tangents lie sqrt(2 k t) apart: within the widest tie
// for any radius above a fiftieth at the default tolerance, but a seventh of a radian for a radius of a hundred
// tolerances.
double Arrangement::widestTouchingGap(double curvaturesApart) const
{
    const double squared = 2.0 * curvaturesApart * mTolerance;
    return squared <= kWidestTangentTie * kWidestTangentTie ? kWidestTangentTie : std::sqrt(squared);
}

// Two edges to different vertices whose tangents differ by less than the angle by which their curvatures
// part them as far as the shorter reaches. At a tangency found through a third edge the vertex may lie
// anywhere along the stretch where line and arc stay within the tolerance, and their tangents there differ
// by more than the tolerance allows for, so only the side a short way out tells their order.
bool Arrangement::curvesApartBeyondTangents(const Leaving& first, const Leaving& second, double gap) const
{
    if (destination(first.halfEdge) == destination(second.halfEdge))
        return false;
    const double size = std::min(first.size, second.size);
    const double curvaturesApart = std::abs(first.curvature - second.curvature);
    if (gap < 0.5 * curvaturesApart * size && gap <= widestTouchingGap(curvaturesApart))
        return true;
    // An arc whose carrier misses the vertex lies beside it by that much wherever the shorter edge ends; seen
    // from there the two may lie the other way round than their tangents say.
    return gap < std::abs(second.offset - first.offset) / std::max(size, mTolerance);
}

void Arrangement::sortAround(Vector<int>::iterator first, Vector<int>::iterator last, Vector<Leaving>& leaving) const
{
    leaving.clear();
    for (auto it = first; it != last; ++it)
        leaving.push_back(leavingOf(*it));
    std::sort(leaving.begin(), leaving.end(), [](const Leaving& a, const Leaving& b) {
        return a.angle < b.angle || (a.angle == b.angle && a.halfEdge < b.halfEdge);
    });
    // Start after the widest gap, so that no run of equal tangents wraps around.
    std::size_t widest = 0;
    double widestGap = -1.0;
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        const std::size_t following = (i + 1) % leaving.size();
        double gap = leaving[following].angle - leaving[i].angle;
        if (following == 0)
            gap += kTwoPi;
        if (gap > widestGap) {
            widestGap = gap;
            widest = following;
        }
    }
    std::rotate(leaving.begin(), leaving.begin() + static_cast<std::ptrdiff_t>(widest), leaving.end());
    // A run of tied tangents reaches as far as any of its edges ties with a later one: an edge that ties with
    // neither neighbour may still lie between two edges that tie, and then belongs to their run.
    auto tiedAt = [&](std::size_t first, std::size_t second) {
        double gap = leaving[second].angle - leaving[first].angle;
        if (gap < 0.0)
            gap += kTwoPi;
        return isTie(leaving[first], leaving[second], gap) ||
               curvesApartBeyondTangents(leaving[first], leaving[second], gap);
    };
    auto angleApart = [&](std::size_t first, std::size_t second) {
        double gap = leaving[second].angle - leaving[first].angle;
        return gap < 0.0 ? gap + kTwoPi : gap;
    };
    double widestOffset = 0.0;
    double greatestCurvature = 0.0;
    for (const Leaving& edge : leaving) {
        widestOffset = std::max(widestOffset, std::abs(edge.offset));
        greatestCurvature = std::max(greatestCurvature, std::abs(edge.curvature));
    }
    const double widestTouching = widestTouchingGap(2.0 * greatestCurvature);
    std::size_t runStart = 0;
    std::size_t runReach = 0; // the last edge that an edge of the run ties with
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        const double farthest = std::max(widestTouching, (std::abs(leaving[i].offset) + widestOffset) / mTolerance);
        for (std::size_t later = i + 1; later < leaving.size() && angleApart(i, later) <= farthest; ++later)
            if (later > runReach && tiedAt(i, later))
                runReach = later;
        if (runReach <= i) {
            sortTiedRun(leaving.begin() + static_cast<std::ptrdiff_t>(runStart),
                        leaving.begin() + static_cast<std::ptrdiff_t>(i + 1));
            runStart = i + 1;
            runReach = i + 1;
        }
    }
    orderSlivers(leaving);
    for (std::size_t i = 0; i < leaving.size(); ++i)
        first[static_cast<std::ptrdiff_t>(i)] = leaving[i].halfEdge;
}

// Edges whose tangents cannot be told apart leave in the order of their sides a short way out: the angle of the tangent
// moves an edge by that angle times the distance, the curvature by half the curvature times the distance squared, and
// an arc whose carrier misses the vertex lies beside it by that much from the start. Where the tangents are equal this
// is the order of curvature, as for arcs that touch; where an arc crosses a line at a grazing angle, both terms count.
// Two edges are compared as far out as the shorter reaches, where they are farthest apart and whatever crossing between
// them the noding left within the tolerance lies behind: the edges are placed from the longest on, each among those
// before it at its own reach. Two edges that end at one vertex, the sides of a sliver, meet again there and are
// compared half way: at their whole length their sides are equal but for rounding, and where a third edge joins them in
// one run, rounding could put a line and an arc bulging a tolerance beside it the wrong way round at one corner, so
// that the corners disagree.
void Arrangement::sortTiedRun(Vector<Leaving>::iterator first, Vector<Leaving>::iterator last) const
{
    const auto count = static_cast<std::size_t>(last - first);
    if (count < 2)
        return;
    const double reference = first->angle;
    auto sideAt = [&](const Leaving& leaving, double reach) {
        double turned = leaving.angle - reference;
        if (turned < -kPi)
            turned += kTwoPi;
        else if (turned > kPi)
            turned -= kTwoPi;
        return turned + 0.5 * leaving.curvature * reach + leaving.offset / reach;
    };
    for (auto it = first; it != last; ++it)
        it->place = static_cast<int>(it - first);
    Vector<Leaving> longestFirst(first, last);
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const Leaving& a, const Leaving& b) { return a.size > b.size; });
    Vector<Leaving> placed;
    placed.reserve(count);
    for (const Leaving& edge : longestFirst) {
        const double reach = std::max(edge.size, mTolerance);
        const int end = destination(edge.halfEdge);
        auto before = placed.begin();
        for (; before != placed.end(); ++before) {
            const double at = destination(before->halfEdge) == end ? 0.5 * reach : reach;
            const double side = sideAt(edge, at);
            const double otherSide = sideAt(*before, at);
            if (side < otherSide ||
                (side == otherSide && (edge.curvature < before->curvature ||
                                       (edge.curvature == before->curvature && edge.place < before->place))))
                break;
        }
        placed.insert(before, edge);
    }
    std::copy(placed.begin(), placed.end(), first);
}

// Two neighbouring edges that leave in nearly one direction and also end at one vertex bound a sliver, and
// both of its corners must agree on which edge runs on which side. Where the tangents tie at either corner,
// the middles of the edges decide at both where they lie apart: seen from the other corner the same middles lie
// exactly the other way round, and they tell where the edges run between the corners. The curvature cannot tell
// that where an arc ends at a vertex off its circle: the arc runs straight out to its circle first, and may then
// lie on the side its curvature turns away from, as the arc over a cap a tolerance or two deep does, cut at a
// box's corner inside its circle. Where the middles lie together, the curvature decides at both, as it does for
// edges that touch: it changes sign with the direction, so the corners agree. Where the curvatures are equal too,
// as for two pieces too short to leave along anything but their chord, which they then share, either side will
// do, but both corners must take the same: the directed key decides.
// Where the tangents do not tie but an arc's carrier misses a corner by more than the tangents part the edges
// over their size, the tangents there mislead, and the middles of the edges decide at both corners: seen from
// the other corner the same middles lie the other way round. Elsewhere the tangents tell the sides apart at
// both corners.
void Arrangement::orderSlivers(Vector<Leaving>& leaving) const
{
    const std::size_t count = leaving.size();
    auto gapBetween = [](const Leaving& first, const Leaving& second) {
        const double gap = std::abs(second.angle - first.angle);
        return gap > kPi ? kTwoPi - gap : gap;
    };
    // An arc whose carrier misses a corner may lie on the other side of the other edge than its tangent there
    // says, when the carriers lie apart by more than the tangents over the edges' size. Where they lie more than
    // the tolerance apart, the two edges meet again at the far corner, so that the tangents part them by about
    // that offset over their size, and which of the two is the greater is a matter of rounding: the vertices
    // lie within the tolerance of where the carriers put them, so the tangents may part the edges by up to one
    // tolerance more over their size. Beyond that the edges leave in directions their carriers cannot explain:
    // the two halves of a circle leave its joint half a turn apart, and their middles, on either side of the
    // chord, would have swapped them across everything else at the joint.
    auto movedApart = [&](const Leaving& first, const Leaving& second) {
        const double apart = std::abs(second.offset - first.offset);
        const double size = std::max(std::min(first.size, second.size), mTolerance);
        const double gap = gapBetween(first, second);
        return gap < apart / size || (apart > mTolerance && gap < (apart + mTolerance) / size);
    };
    // Puts the two the right way round, and tells whether they were the wrong way.
    auto orderPair = [&](Leaving& first, Leaving& second) {
        const int end = destination(first.halfEdge);
        if (end != destination(second.halfEdge) || end == origin(first.halfEdge))
            return false;
        const Leaving firstBack = leavingOf(twin(first.halfEdge));
        const Leaving secondBack = leavingOf(twin(second.halfEdge));
        const bool moved = movedApart(first, second) || movedApart(firstBack, secondBack);
        if (!moved && gapBetween(first, second) > kWidestTangentTie)
            return false;
        const bool tied = isTie(first, second, gapBetween(first, second)) ||
                          isTie(firstBack, secondBack, gapBetween(firstBack, secondBack));
        bool swap = false;
        const int byMiddles = sidesByMiddles(first, second);
        if (!tied) {
            swap = moved && byMiddles < 0;
        } else if (byMiddles != 0) {
            swap = byMiddles < 0;
        } else if (second.curvature != first.curvature) {
            swap = second.curvature < first.curvature;
        } else {
            swap = directedKey(second.halfEdge) < directedKey(first.halfEdge);
        }
        if (swap)
            std::swap(first, second);
        return swap;
    };
    // A pass swaps neighbours only. Where three or more edges run between the same two vertices, as a lens of two short
    // arcs does with a side along its chord, one pass can leave two of them the wrong way round at one corner and not
    // at the other, so the passes go on until nothing changes. Two edges alone at a vertex are a pair either way round,
    // and take one pass.
    const std::size_t passes = count > 2 ? count : 1;
    // The last edge and the first are neighbours the long way round, across the widest gap at the vertex. Where
    // every edge at the vertex leaves in exactly one direction, as three or more edges alone between two vertices
    // along one chord do, that gap is the whole turn; taken for a sliver's two sides and swapped they turned the
    // order at the vertex round.
    const bool wrapIsWholeTurn = count > 2 && leaving.front().angle == leaving.back().angle;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool swapped = false;
        for (std::size_t i = 0; i + (wrapIsWholeTurn ? 1 : 0) < count; ++i)
            swapped = orderPair(leaving[i], leaving[(i + 1) % count]) || swapped;
        if (!swapped)
            break;
    }
}

// How far the middle of the second edge lies to the left of the first's, across the chord from the common
// origin to the common end. Both middles come from the bundles' own curves, so that seen from the other end the
// value is exactly the negative.
int Arrangement::sidesByMiddles(const Leaving& first, const Leaving& second) const
{
    const double apart = middlesApart(first.halfEdge, second.halfEdge);
    if (std::abs(apart) <= kSliverMiddlesApartInTolerances * mTolerance)
        return 0;
    return apart > 0.0 ? 1 : -1;
}

double Arrangement::middlesApart(int firstHalfEdge, int secondHalfEdge) const
{
    const Vec2 from = mNoding.vertices[static_cast<std::size_t>(origin(firstHalfEdge))];
    const Vec2 chord = mNoding.vertices[static_cast<std::size_t>(destination(firstHalfEdge))] - from;
    const Vec2 firstMiddle = midpointOf(mBundles[static_cast<std::size_t>(bundleOf(firstHalfEdge))].curve);
    const Vec2 secondMiddle = midpointOf(mBundles[static_cast<std::size_t>(bundleOf(secondHalfEdge))].curve);
    return cross(chord, secondMiddle - firstMiddle) / norm(chord);
}

void Arrangement::traceFaces()
{
    const int count = halfEdgeCount();
    mNext.assign(static_cast<std::size_t>(count), -1);
    for (int h = 0; h < count; ++h) {
        const int end = destination(h);
        const int size = outgoingCount(end);
        mNext[static_cast<std::size_t>(h)] = outgoing(end, (placeAtOrigin(twin(h)) - 1 + size) % size);
    }
    mFaceOf.assign(static_cast<std::size_t>(count), -1);
    mFaces.clear();
    for (int h = 0; h < count; ++h) {
        if (mFaceOf[static_cast<std::size_t>(h)] >= 0)
            continue;
        Face face;
        face.firstHalfEdge = h;
        // Measured about a vertex of the face itself: about a vertex far away, the terms of a small face are large
        // and cancel, and their rounding can outweigh its area and give it either sign.
        const Vec2 reference = mNoding.vertices[static_cast<std::size_t>(origin(h))];
        const int faceIndex = static_cast<int>(mFaces.size());
        int walk = h;
        do {
            mFaceOf[static_cast<std::size_t>(walk)] = faceIndex;
            face.doubleArea += doubleAreaTerm(curveOf(walk), reference);
            walk = next(walk);
        } while (walk != h && mFaceOf[static_cast<std::size_t>(walk)] < 0);
        mFaces.push_back(face);
    }
}

void Arrangement::findComponents()
{
    UnionFind sets(mNoding.vertices.size());
    for (const Bundle& bundle : mBundles)
        sets.unite(bundle.from, bundle.to);
    mVertexComponent.assign(mNoding.vertices.size(), -1);
    Vector<int> componentOfRoot(mNoding.vertices.size(), -1);
    mComponentCount = 0;
    for (const Bundle& bundle : mBundles) {
        for (const int vertex : {bundle.from, bundle.to}) {
            int& component = componentOfRoot[static_cast<std::size_t>(sets.find(vertex))];
            if (component < 0)
                component = mComponentCount++;
            mVertexComponent[static_cast<std::size_t>(vertex)] = component;
        }
    }
    Vector<int> outer(static_cast<std::size_t>(mComponentCount), -1);
    for (std::size_t f = 0; f < mFaces.size(); ++f) {
        Face& face = mFaces[f];
        face.component = mVertexComponent[static_cast<std::size_t>(origin(face.firstHalfEdge))];
        int& best = outer[static_cast<std::size_t>(face.component)];
        if (best < 0 || face.doubleArea < mFaces[static_cast<std::size_t>(best)].doubleArea)
            best = static_cast<int>(f);
    }
    for (const int f : outer)
        if (f >= 0)
            mFaces[static_cast<std::size_t>(f)].isOuter = true;
}

bool Arrangement::takesInAFaceInsideOut(const Vector<bool>& inside) const
{
    for (std::size_t f = 0; f < mFaces.size(); ++f) {
        const Face& face = mFaces[f];
        if (!inside[f] || face.isOuter || face.doubleArea >= 0.0)
            continue;
        double length = 0.0;
        int walk = face.firstHalfEdge;
        do {
            length += lengthOf(curveOf(walk));
            walk = next(walk);
        } while (walk != face.firstHalfEdge);
        if (-face.doubleArea > 2.0 * kInsideOutWidthInTolerances * mTolerance * length)
            return true;
    }
    return false;
}

void Arrangement::windingAt(Vec2 point, int excludedComponent, int* winding) const
{
    std::fill(winding, winding + mOperandCount, 0);
    auto add = [&](int b) {
        const Bundle& bundle = mBundles[static_cast<std::size_t>(b)];
        if (mVertexComponent[static_cast<std::size_t>(bundle.from)] == excludedComponent)
            return;
        const Box& box = mBundleBoxes[static_cast<std::size_t>(b)];
        if (box.xmax <= point.x || box.ymin > point.y || box.ymax < point.y)
            return;
        const int crossings = rayCrossings(bundle.curve, point);
        if (crossings == 0)
            return;
        for (int operand = 0; operand < mOperandCount; ++operand)
            winding[operand] += crossings * mBundleDelta[static_cast<std::size_t>(b * mOperandCount + operand)];
    };
    if (!mRayIndex) {
        for (int b = 0; b < static_cast<int>(mBundles.size()); ++b)
            add(b);
        return;
    }
    Vector<int> found;
    mRayIndex->overlapping(Box::rayFrom(point), found);
    for (const int b : found)
        add(b);
}

void Arrangement::addOutsideWinding(Vec2 point, int* winding) const
{
    auto add = [&](std::size_t e) {
        const InputEdge& edge = mOutside[e];
        winding[edge.operand] += rayCrossingsFrom(mOutsideJoints[e], edge.curve, point);
    };
    const Box ray = Box::rayFrom(point);
    if (!mOutsideIndex) {
        for (std::size_t e = 0; e < mOutside.size(); ++e)
            if (mOutsideBoxes[e].overlaps(ray))
                add(e);
        return;
    }
    Vector<int> found;
    mOutsideIndex->overlapping(ray, found);
    for (const int e : found)
        add(static_cast<std::size_t>(e));
}

Hosk::ErrorStatus Arrangement::carryWindings()
{
    const auto operands = static_cast<std::size_t>(mOperandCount);
    mWinding.assign(mFaces.size() * operands, 0);
    Vector<bool> known(mFaces.size(), false);
    std::deque<int> queue;
    mBundleBoxes.clear();
    for (const Bundle& bundle : mBundles)
        mBundleBoxes.push_back(extentOf(bundle.curve));
    // Each connected part asks for the winding numbers at one point; a few points are cheaper to answer by
    // looking at every edge than by sorting the edges first.
    if (mComponentCount > kProbesWithoutIndex)
        mRayIndex.emplace(mBundleBoxes, BoxIndex::Axis::y);
    if (mOutsideBoxes.size() != mOutside.size()) {
        mOutsideBoxes.clear();
        for (std::size_t e = 0; e < mOutside.size(); ++e) {
            mOutsideBoxes.push_back(extentOf(mOutside[e].curve));
            mOutsideBoxes.back().add(mOutsideJoints[e]);
        }
    }
    if (!mOutside.empty() && mComponentCount > kProbesWithoutIndex)
        mOutsideIndex.emplace(mOutsideBoxes, BoxIndex::Axis::y);
    for (std::size_t f = 0; f < mFaces.size(); ++f) {
        if (!mFaces[f].isOuter)
            continue;
        if (mComponentCount > 1 || !mOutside.empty()) {
            const Vec2 probe = mNoding.vertices[static_cast<std::size_t>(origin(mFaces[f].firstHalfEdge))];
            int* winding = mWinding.data() + f * operands;
            if (mComponentCount > 1)
                windingAt(probe, mFaces[f].component, winding);
            addOutsideWinding(probe, winding);
        }
        known[f] = true;
        queue.push_back(static_cast<int>(f));
    }
    while (!queue.empty()) {
        const int face = queue.front();
        queue.pop_front();
        const int first = mFaces[static_cast<std::size_t>(face)].firstHalfEdge;
        int walk = first;
        do {
            const int across = faceOf(twin(walk));
            for (int operand = 0; operand < mOperandCount; ++operand) {
                const int expected = winding(face, operand) - windingStep(walk, operand);
                int& stored = mWinding[static_cast<std::size_t>(across) * operands + static_cast<std::size_t>(operand)];
                if (!known[static_cast<std::size_t>(across)])
                    stored = expected;
                else if (stored != expected)
                    return Hosk::eGeometryFailed;
            }
            if (!known[static_cast<std::size_t>(across)]) {
                known[static_cast<std::size_t>(across)] = true;
                queue.push_back(across);
            }
            walk = next(walk);
        } while (walk != first);
    }
    return Hosk::eOk;
}

} // namespace KalGeKernel
