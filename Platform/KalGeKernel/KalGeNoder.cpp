#include "KalGeNoder.h"

#include "KalGeSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace KalGeKernel {

namespace {

// Rounds of cutting before the noding gives up. Each round cuts at every contact found so far; two or three
// settle any input seen, the rest is margin against a cycle of tolerance decisions.
constexpr int kMaxCuttingRounds = 24;
// An arc closing on itself is kept as a loop only when it is longer than this many tolerances.
constexpr double kLoopLengthInTolerances = 4.0;
// A crossing point has been merged into a vertex within tolerance, so that vertex lies within two
// tolerances of both curves; a margin above that accepts it.
constexpr double kCrossingCutInTolerances = 4.0;
// A computed crossing or tangency joins a vertex within this many tolerances. Such a point is the same
// contact as the vertex, found again through a second curve: taken apart, the two would leave pieces that
// run side by side a little over the tolerance apart and bound a sliver.
constexpr double kCrossingSnapInTolerances = 2.0;
// No vertex lies farther than kVertexOffItsCurveInTolerances from the curve of a piece it ends: a crossing joins a
// vertex within the snap distance, and a cut passed on to a piece beside the cut one reaches one tolerance farther.
static_assert(kVertexOffItsCurveInTolerances == kCrossingSnapInTolerances + 1.0);
// A contact of two pieces that share a vertex is that vertex found again within this many tolerances of it,
// a little beyond the snap distance, where the curves run within the tolerance of each other up to it. A
// contact farther along is a crossing in its own right unless only rounding parts the curves up to it: a side
// leaving a point of a large circle as a chord a fraction of a degree off its tangent stays within the
// tolerance of the circle for thousands of tolerances, and beyond the crossing it lies on the other side.
constexpr double kSharedVertexAgainInTolerances = 2.0 * kCrossingSnapInTolerances;
// A vertex that an arc's edge already ends at lies on the arc's straight stretch to a vertex off its circle when it
// lies within this many tolerances of it. The vertices that such a stretch passes through lie within a quarter of a
// tolerance of it; a third of a tolerance beside it, a vertex that cut it would already turn the arc off its circle
// and back, out to the stretch's end as a spike.
constexpr double kOnStretchOfItsEdge = 0.3;
// How far from the foot of a vertex within the tolerance of a line, in tolerances, the line may be cut to bound its
// bend to the vertex, nearest first: beyond the snap distance, and near enough that the piece from there to a vertex
// a tolerance off the line stays within the reach at which a vertex beside a bend is kept.
constexpr double kBendBoundInTolerances[] = {2.0, 2.5};
// How far, in tolerances, such a point must stay from another line leaving that vertex: nearer, it is not taken.
constexpr double kBesideTheBendInTolerances = 1.5;
// The band, in tolerances, within which a distance counts as at the tolerance to the rounding. It is not the rounding
// of the coordinates given here: a profile worked out far from the origin and brought back near it keeps the rounding
// of where it was made, which no coordinate here shows. A wall's layers made at (1e7, -1e7) with a tolerance of 1e-6
// and united back near the origin put such a point up to 0.0036 tolerances nearer or farther than the tolerance.
constexpr double kAtTheToleranceBandInTolerances = 4e-3;
// A line leaving a vertex beside another line runs along it rather than across it where the sine of the angle between
// them is below this, 22 degrees.
constexpr double kRunsAlongBelowSine = 0.375;
// How far, in tolerances, an arc may depart from its tangent out to the farther bound of a bend beside a vertex and the
// snap distance beyond it, and still count as nearly straight there.
constexpr double kNearlyStraightSagittaInTolerances = 0.1;
// The radius, in tolerances, from which an arc is nearly straight so: 101 tolerances.
constexpr double kNearlyStraightArcInTolerances = (kBendBoundInTolerances[1] + kCrossingSnapInTolerances) *
                                                  (kBendBoundInTolerances[1] + kCrossingSnapInTolerances) /
                                                  (2.0 * kNearlyStraightSagittaInTolerances);
// Up to this many new pieces a round compares them with all pieces directly.
constexpr std::size_t kScanLimit = 32;

// What made a cut request, which sets how far off the piece its vertex may lie.
enum class CutReason : std::uint8_t {
    nearVertex,    // a vertex within the tolerance
    nearCrossing,  // a vertex that a crossing of other curves made or joined, within the snap distance
    crossing,      // a crossing of the piece itself
    acrossStretch, // the piece passes within the tolerance of an arc's stretch to that vertex, so no farther
                   // from it than the stretch's length and the tolerance
    stretchStart,  // the vertex lies on the straight stretch between the arc's circle and its start vertex off
                   // it, and cuts the arc there, at the start of its sweep
    stretchEnd,    // likewise at the end
};

struct CutRequest {
    int piece;
    int vertex;
    CutReason reason;
    float stretch = 0.0f; // for a cut across a stretch: its length, in tolerances
    int endingThere = -1; // for a cut at a vertex near the piece or joined by a crossing: a piece that ends there
};

struct Cut {
    double at; // fraction of the piece
    int vertex;
    bool throughStretch = false; // made by a stretch, directly or passed on
};

// A cut on the stretch at an arc's start or end, ordered by the distance from that end's vertex.
struct StretchCut {
    int piece;
    bool atStart;
    double along;
    int vertex;
};

// A contact of a piece with another this round, and the vertex it cuts the piece at.
struct Contact {
    int piece;
    int other;
    int vertex;
};

struct PieceCut {
    int piece;
    Cut cut;
    double limit; // how far off the piece the vertex could lie for the cut that was first taken
    CutReason reason;
};

// Per piece, which of its ends a stretch moved it to.
constexpr std::uint8_t kFromThroughStretch = 1;
constexpr std::uint8_t kToThroughStretch = 2;

double fullMeasure(const Curve& curve)
{
    return curve.isArc() ? std::abs(curve.sweep) : 1.0;
}

// How far each end of one line lies to the left of the other's line, times that line's length: the first's start
// and end against the second, then the second's against the first. The lines cross, away from their ends, where each
// has its ends either side of the other.
bool crossAwayFromTheirEnds(const Curve& first, const Curve& second, double (&crosses)[4])
{
    const Vec2 firstAlong = first.end - first.start;
    const Vec2 secondAlong = second.end - second.start;
    crosses[0] = cross(secondAlong, first.start - second.start);
    crosses[1] = cross(secondAlong, first.end - second.start);
    crosses[2] = cross(firstAlong, second.start - first.start);
    crosses[3] = cross(firstAlong, second.end - first.start);
    return crosses[0] * crosses[1] < 0.0 && crosses[2] * crosses[3] < 0.0;
}

// The fraction of the piece at which the vertex cuts it, or a negative value when it does not.
double cutFraction(const Curve& curve, Vec2 vertex, double limit)
{
    if (curve.isArc()) {
        const double sweep = std::abs(curve.sweep);
        const double offset = arcOffsetOf(curve, vertex);
        if (offset <= 0.0 || offset >= sweep)
            return -1.0;
        if (std::abs(distance(vertex, curve.centre) - curve.radius) > limit)
            return -1.0;
        return offset / sweep;
    }
    const Vec2 along = curve.end - curve.start;
    const double lengthSquared = dot(along, along);
    if (lengthSquared == 0.0)
        return -1.0;
    const double fraction = dot(vertex - curve.start, along) / lengthSquared;
    if (fraction <= 0.0 || fraction >= 1.0)
        return -1.0;
    if (std::abs(cross(along, vertex - curve.start)) / std::sqrt(lengthSquared) > limit)
        return -1.0;
    return fraction;
}

// Where an arc piece ends at a vertex off its circle, the piece runs along the circle to the point at that
// vertex's angle and then straight to the vertex. The point on the circle, and how far the vertex lies off it.
std::pair<Vec2, double> circlePointAt(const Curve& arc, Vec2 vertex)
{
    const Vec2 radial = vertex - arc.centre;
    const double length = norm(radial);
    if (length == 0.0)
        return {vertex, 0.0};
    return {arc.centre + radial * (arc.radius / length), std::abs(length - arc.radius)};
}

// Whether the vertex lies more than the tolerance off the arc's circle, without a square root.
bool isOffCircle(const Curve& arc, Vec2 vertex, double tolerance)
{
    const Vec2 radial = vertex - arc.centre;
    const double squared = dot(radial, radial);
    const double outer = arc.radius + tolerance;
    const double inner = arc.radius - tolerance;
    return squared > outer * outer || (inner > 0.0 && squared < inner * inner);
}

// The distance from the curve to the straight stretch from a to b, which is a few tolerances long at most:
// exact for a line, and for an arc to within an eighth of the tolerance by points along the stretch.
double distanceToStretch(const Curve& curve, Vec2 a, Vec2 b, double tolerance)
{
    if (!curve.isArc()) {
        const Curve stretch = Curve::line(a, b);
        if (linesCross(curve, stretch))
            return 0.0;
        return std::min({distanceTo(curve, a), distanceTo(curve, b), distanceTo(stretch, curve.start),
                         distanceTo(stretch, curve.end)});
    }
    const int steps = std::max(1, static_cast<int>(std::ceil(distance(a, b) / (0.25 * tolerance))));
    double nearest = distanceTo(curve, a);
    for (int k = 1; k <= steps; ++k)
        nearest = std::min(nearest, distanceTo(curve, a + (b - a) * (static_cast<double>(k) / steps)));
    return nearest;
}

// Merges the ends of the edges into vertices, the first of each cluster winning, and gives every edge one
// piece between its two vertices. An edge whose ends merge is dropped, unless it is an arc long enough to be a
// loop. The edges of a ring come one after the other with the same operand and ring, and each of its joints
// becomes one vertex: where the end of one edge joined a vertex up to the tolerance away, the start of the
// next, within the tolerance of that end but not of the vertex, would otherwise found a vertex of its own and
// leave the ring open.
void mergeEdgeEnds(const Vector<InputEdge>& edges, double tolerance, VertexSet& vertices, Vector<NodedPiece>& pieces)
{
    Vector<Vec2> ends;
    ends.reserve(edges.size() * 2);
    for (const InputEdge& edge : edges) {
        ends.push_back(edge.curve.start);
        ends.push_back(edge.curve.end);
    }
    auto sameRing = [&](std::size_t a, std::size_t b) {
        const SourceKey& first = edges[a].source;
        const SourceKey& second = edges[b].source;
        return first.isValid() && second.isValid() && first.operand == second.operand && first.ring == second.ring;
    };
    Vector<int> joins(ends.size(), -1);
    std::size_t ringStart = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (i > 0 && sameRing(i - 1, i))
            joins[2 * i] = static_cast<int>(2 * i - 1);
        else
            ringStart = i;
        if (i > ringStart && (i + 1 == edges.size() || !sameRing(i, i + 1)))
            joins[2 * i + 1] = static_cast<int>(2 * ringStart);
    }
    Vector<int> vertexOf;
    vertices.addBatch(ends, vertexOf, &joins);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Curve& curve = edges[i].curve;
        const int from = vertexOf[2 * i];
        const int to = vertexOf[2 * i + 1];
        if (from == to && (!curve.isArc() || lengthOf(curve) <= kLoopLengthInTolerances * tolerance))
            continue;
        pieces.push_back({static_cast<int>(i), from, to, 0.0, fullMeasure(curve)});
    }
}

class Cutter {
public:
    Cutter(const Vector<InputEdge>& edges, double tolerance)
        : mEdges(edges), mTolerance(tolerance), mVertices(tolerance)
    {
    }

    Hosk::ErrorStatus run(Noding& noding)
    {
        mergeEnds();
        for (std::size_t i = 0; i < mPieces.size(); ++i)
            appendGeometry(mPieces[i]);
        for (int round = 0; round < kMaxCuttingRounds; ++round) {
            Vector<CutRequest> requests;
            findCandidatePairs();
            findCrossings(requests);
            findNearVertices(requests);
            findPiecesAcrossSnaps(requests);
            if (!applyCuts(requests)) {
                noding.vertices = mVertices.points();
                noding.pieces = std::move(mPieces);
                return Hosk::eOk;
            }
        }
        return Hosk::eGeometryFailed;
    }

private:
    void mergeEnds()
    {
        mergeEdgeEnds(mEdges, mTolerance, mVertices, mPieces);
        mEndVertexCount = mVertices.size();
        mFresh.assign(mPieces.size(), true);
        mThroughStretch.clear();
        mEdgeEnds.assign(mEdges.size(), {0, 0});
        for (const NodedPiece& piece : mPieces)
            mEdgeEnds[static_cast<std::size_t>(piece.edge)] = {piece.from, piece.to};
        // In the first round every piece is new, so the candidate pairs reach every vertex that ends a piece;
        // only the others need the search by position.
        mEndsPiece.assign(mVertices.size(), false);
        for (const NodedPiece& piece : mPieces)
            mEndsPiece[static_cast<std::size_t>(piece.from)] = mEndsPiece[static_cast<std::size_t>(piece.to)] = true;
    }

    // The box of an arc piece also holds the points of its circle at ends off it, so that it covers the
    // stretch to such an end.
    void appendGeometry(const NodedPiece& piece)
    {
        mCurves.push_back(pieceCurve(mEdges[static_cast<std::size_t>(piece.edge)], piece, mVertices.points()));
        const Curve& curve = mCurves.back();
        Box box = extentOf(curve);
        if (curve.isArc()) {
            if (isOffCircle(curve, curve.start, mTolerance))
                box.add(circlePointAt(curve, curve.start).first);
            if (isOffCircle(curve, curve.end, mTolerance))
                box.add(circlePointAt(curve, curve.end).first);
        }
        mBoxes.push_back(box.grown(mTolerance));
    }

    // Pairs of pieces whose boxes overlap and of which at least one is new since the last round, in the order
    // of the pieces. Crossings found close together merge into the vertex made first, so the order must not
    // depend on how the pairs were found, nor on pieces elsewhere.
    void findCandidatePairs()
    {
        mPairs.clear();
        const auto freshCount = static_cast<std::size_t>(std::count(mFresh.begin(), mFresh.end(), true));
        if (freshCount > kScanLimit) {
            overlappingPairs(mBoxes, mPairs);
            std::erase_if(mPairs, [this](const std::pair<int, int>& pair) {
                return !mFresh[static_cast<std::size_t>(pair.first)] && !mFresh[static_cast<std::size_t>(pair.second)];
            });
        } else {
            // After the first round only a few pieces are new; comparing them directly is cheaper.
            for (std::size_t i = 0; i < mPieces.size(); ++i) {
                if (!mFresh[i])
                    continue;
                for (std::size_t j = 0; j < mPieces.size(); ++j)
                    if (j != i && (!mFresh[j] || j > i) && mBoxes[i].overlaps(mBoxes[j]))
                        mPairs.push_back(std::minmax(static_cast<int>(i), static_cast<int>(j)));
            }
        }
        std::sort(mPairs.begin(), mPairs.end());
    }

    void findCrossings(Vector<CutRequest>& requests)
    {
        Vector<Vec2> points;
        for (const auto& [first, second] : mPairs) {
            const auto i = static_cast<std::size_t>(first);
            const auto j = static_cast<std::size_t>(second);
            const NodedPiece& a = mPieces[i];
            const NodedPiece& b = mPieces[j];
            const bool shareVertex = a.from == b.from || a.from == b.to || a.to == b.from || a.to == b.to;
            if (shareVertex && !mCurves[i].isArc() && !mCurves[j].isArc())
                continue; // two lines from one vertex meet nowhere else, or overlap
            // A line and a circle, or two circles, meet at most twice: pieces between the same two vertices
            // meet only there. A contact computed between them is one of those two found again, and where
            // the curves run nearly tangent its rounding would place it far along them.
            const bool shareBothEnds =
                a.from != a.to && ((a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from));
            if (shareBothEnds)
                continue;
            points.clear();
            const ContactEnd touching = contactPoints(mCurves[i], mCurves[j], mTolerance, points);
            if (isEndTouchOffASmallCircle(i, j, touching, points))
                points.clear();
            if (!shareVertex && points.empty() && crossingBesideATip(i, j, points)) {
                // The crossing is a point of its own, farther than the tolerance from the tip; it cuts other pieces
                // only within the tolerance, as an end does.
                const int vertex = mVertices.findOrAdd(points.front(), mTolerance);
                requests.push_back({first, vertex, CutReason::crossing});
                requests.push_back({second, vertex, CutReason::crossing});
                mCrossedAgain.push_back(vertex);
                continue;
            }
            const bool crossedBesideAnEnd =
                !shareVertex && points.empty() && crossBesideAnEndNearTheOther(i, j, points);
            if (!shareVertex && !crossedBesideAnEnd)
                boundTheBendToAnEndBesideTheCrossing(i, j, requests);
            if (shareVertex && !points.empty() && crossesAgainAwayFromShared(a, b, i, j, points)) {
                // The other crossing is a vertex of its own; only a vertex within the tolerance is that point.
                const int vertex = mVertices.findOrAdd(points.front(), mTolerance);
                requests.push_back({first, vertex, CutReason::crossing});
                requests.push_back({second, vertex, CutReason::crossing});
                mCrossedAgain.push_back(vertex);
                continue;
            }
            const bool tangency = touching == ContactEnd::tangency;
            if (shareVertex)
                std::erase_if(points, [&](Vec2 point) { return isSharedVertexAgain(a, b, i, j, point, tangency); });
            bool crossedInstead = false;
            if (!points.empty() && !crossedBesideAnEnd) {
                const bool touchedOnce = tangency && points.size() == 1;
                std::erase_if(points, [&](Vec2 point) { return isNearEndAgain(a, b, i, j, point, tangency); });
                if (touchedOnce && points.empty())
                    crossedInstead = crossInsteadOfAnEndFoundAgain(i, j, points);
            }
            if (tangency && points.size() == 1)
                crossInsteadOfTouchingNowhere(i, j, points);
            for (const Vec2 point : points) {
                bool besideEnd = false;
                const int known = mVertices.size();
                int vertex =
                    crossedInstead ? crossingInsteadVertex(i, j, point) : snappedCrossing(i, j, point, besideEnd);
                // Such a crossing lies farther than the tolerance from the end beside it: snapped onto that end, it
                // would be the contact the rule takes the end not to be.
                if (crossedBesideAnEnd && (vertex == a.from || vertex == a.to || vertex == b.from || vertex == b.to))
                    vertex = mVertices.add(point);
                const bool endOfFirst = vertex == a.from || vertex == a.to;
                const bool endOfSecond = vertex == b.from || vertex == b.to;
                // Where the pieces touch at an end of one, beside a tangency of the curves beyond it, that end lies
                // within the snap distance of the other piece, which does not cross it there: the other is cut at that
                // end as at a vertex that a crossing joined. Judged as a crossing, with a crossing's reach, it could
                // bend a chord that an earlier cut has already moved off its line farther, three tolerances off. Where
                // the crossing joins an end of the other piece, that piece ends there, as it does at a vertex near the
                // piece, so that it still cuts the piece where the piece's edge already passes (see applyCuts): else a
                // line bent at vertices a tolerance off it, crossing another's piece to a vertex it already passes
                // through, would be cut by neither through the crossing joined to that vertex.
                requests.push_back({first, vertex,
                                    touching == ContactEnd::second ? CutReason::nearCrossing : CutReason::crossing,
                                    0.0f, endOfSecond ? second : -1});
                requests.push_back({second, vertex,
                                    touching == ContactEnd::first ? CutReason::nearCrossing : CutReason::crossing, 0.0f,
                                    endOfFirst ? first : -1});
                mContacts.push_back({first, second, vertex});
                mContacts.push_back({second, first, vertex});
                // A vertex that both pieces end at is only their common end found again. A crossing beside an end
                // off the other curve cuts other pieces only within the tolerance, as that end does: with a crossing's
                // reach it would cut the end's other piece at the end itself, bent out to the crossing. Nor is the end
                // of an arc that a line touches, running within the tolerance of the circle there, a crossing: the line
                // is cut at it as at a vertex near it. With a crossing's reach it would bend a box's upright side 1.75
                // tolerances beside a disc's top onto the joint there, where the box's bottom touches the arc's short
                // piece from the joint to the box's corner.
                const bool arcEndTouched = tangency && endOfFirst != endOfSecond &&
                                           mCurves[endOfFirst ? i : j].isArc() && !mCurves[endOfFirst ? j : i].isArc();
                const bool endOnTheOther =
                    endOfFirst != endOfSecond && isEndOnTheOtherCurve(endOfFirst ? i : j, endOfFirst ? j : i, vertex);
                const bool besideAPiece = isBesideEitherPiece(i, j, vertex, touching != ContactEnd::none);
                if (crossedInstead)
                    mCrossedInstead.push_back(vertex);
                // Nor does a contact of a tangency with a circle no wider than the reach within which a contact is a
                // shared vertex found again, ending neither piece, cut other pieces with a crossing's reach: on so
                // small a circle the foot lies within the snap distance of sides that never reach the circle, and a
                // triangle's base touching the top of a disc of 2 tolerances would have its long side, passing 1.3
                // tolerances from the foot, bent onto it, 15 square tolerances off the triangle's area.
                const bool touchesASmallCircle =
                    tangency && !endOfFirst && !endOfSecond &&
                    (isWithinFoundAgainReach(mCurves[i]) || isWithinFoundAgainReach(mCurves[j]));
                // Such a foot, where it makes a vertex of its own, is joined by another contact this round only within
                // the tolerance, as a crossing taken instead of an end found again is: it stands for the stretch along
                // which the two run within the tolerance of each other, not for a point of the other curve. Joined from
                // the snap distance, the long side of a triangle whose base runs half a tolerance inside the top of a
                // disc of 2.5 tolerances, and which touches the circle 1.6 tolerances from the base's foot, would be
                // bent 1.34 tolerances onto that foot, and the union would lose 14 square tolerances of the triangle.
                if (touchesASmallCircle && vertex >= known)
                    mCrossedInstead.push_back(vertex);
                if (crossedBesideAnEnd && vertex >= known) {
                    mCrossingsBesideEnds.push_back({vertex, std::min(a.edge, b.edge), std::max(a.edge, b.edge)});
                    for (const int end : {a.from, a.to, b.from, b.to})
                        if (isNearItsLine(end == a.from || end == a.to ? j : i, mVertices[end], mTolerance))
                            mEndsBesideCrossings.push_back({vertex, end});
                }
                if (besideEnd || crossedInstead || touchesASmallCircle)
                    mCrossedAgain.push_back(vertex);
                else if (!(endOfFirst && endOfSecond) && !arcEndTouched && !endOnTheOther && !besideAPiece) {
                    mJoinedByCrossing.push_back(vertex);
                    mJoinedAt.push_back({vertex, point});
                }
            }
        }
    }

    // Two lines cross where the ends of each lie on either side of the other's line, but no crossing of theirs is
    // computed where an end lies within the tolerance of the other's line: that end cuts the other line instead. Where
    // the end is the tip of a corner poking through the other line within the tolerance, and every line leaving the
    // tip crosses back within the snap distance of it, or reaches the other line at its far end, the lines of the
    // corner meet the other line at those points, farther than the tolerance from the tip and on either side of its
    // foot, and the tip cuts the other line only between them. Cut at the tip alone, the other line would be bent to
    // it over its whole length: a box's corner a tolerance inside the right side of a notched block, its sides crossing
    // the side 1.41 tolerances from it, had the side, 100 tolerances long, bent in to the corner, and each union lost
    // 45 square tolerances of the block. Gives the crossing of the two lines where it is such a point. Beside an arc
    // the tip is left to the arc's own contacts.
    bool crossingBesideATip(std::size_t i, std::size_t j, Vector<Vec2>& points) const
    {
        if (mCurves[i].isArc() || mCurves[j].isArc())
            return false;
        const double snap = kCrossingSnapInTolerances * mTolerance;
        for (int pass = 0; pass < 2; ++pass) {
            const std::size_t ending = pass == 0 ? i : j;
            const std::size_t other = pass == 0 ? j : i;
            const Curve& line = mCurves[other];
            const Curve& tipLine = mCurves[ending];
            const Vec2 along = line.end - line.start;
            const Vec2 tipAlong = tipLine.end - tipLine.start;
            const double length = norm(along);
            const double tipLength = norm(tipAlong);
            if (length == 0.0 || tipLength == 0.0)
                continue;
            auto sideOf = [&](Vec2 p) { return cross(along, p - line.start) / length; };
            const NodedPiece& piece = mPieces[ending];
            const bool fromIsTip = std::abs(sideOf(mVertices[piece.from])) <= mTolerance;
            if (fromIsTip == (std::abs(sideOf(mVertices[piece.to])) <= mTolerance))
                continue;
            const int tipVertex = fromIsTip ? piece.from : piece.to;
            const Vec2 tip = mVertices[tipVertex];
            const double tipSide = sideOf(tip);
            const double farSide = sideOf(mVertices[fromIsTip ? piece.to : piece.from]);
            if (tipSide == 0.0 || (tipSide < 0.0) == (farSide < 0.0))
                continue;
            // The other line's ends lie clear of the tip's line, one on either side.
            const double lineStartSide = cross(tipAlong, line.start - tipLine.start) / tipLength;
            const double lineEndSide = cross(tipAlong, line.end - tipLine.start) / tipLength;
            if (!((lineStartSide > mTolerance && lineEndSide < -mTolerance) ||
                  (lineStartSide < -mTolerance && lineEndSide > mTolerance)))
                continue;
            // Where each line leaving the tip meets the other line: its far end within the tolerance of it, or its
            // crossing with it, judged alike for every line of the corner.
            const Vec2 unit = along * (1.0 / length);
            auto meets = [&](std::size_t k, double& at) {
                const Vec2 far = mVertices[mPieces[k].from == tipVertex ? mPieces[k].to : mPieces[k].from];
                const double side = sideOf(far);
                Vec2 point = far;
                if (std::abs(side) > mTolerance) {
                    if ((side < 0.0) != (farSide < 0.0))
                        return false;
                    point = tip + (far - tip) * (tipSide / (tipSide - side));
                    if (distance(point, tip) > snap)
                        return false;
                }
                at = dot(point - line.start, unit);
                return at >= 0.0 && at <= length && distance(point, tip) > mTolerance && !isNearAnArc(point);
            };
            double crossingAt = 0.0;
            if (!meets(ending, crossingAt))
                continue;
            const double tipAt = dot(tip - line.start, unit);
            bool bracketed = false;
            bool corner = true;
            for (std::size_t k = 0; k < mPieces.size() && corner; ++k) {
                if (k == ending || k == other || (mPieces[k].from != tipVertex && mPieces[k].to != tipVertex))
                    continue;
                double at = 0.0;
                if (mCurves[k].isArc() || !meets(k, at))
                    corner = false;
                else if ((at < tipAt) != (crossingAt < tipAt))
                    bracketed = true;
            }
            const Vec2 crossing = line.start + along * (lineStartSide / (lineStartSide - lineEndSide));
            if (!corner || !bracketed || isNearAnArc(tip))
                continue;
            points.push_back(crossing);
            return true;
        }
        return false;
    }

    // Whether an arc passes within the snap distance of the point. Beside an arc the tip and the crossings are judged
    // against the arc's own contacts, which the rule above does not see.
    bool isNearAnArc(Vec2 point) const
    {
        const double reach = kCrossingSnapInTolerances * mTolerance;
        for (std::size_t k = 0; k < mPieces.size(); ++k)
            if (mCurves[k].isArc() && distanceTo(mCurves[k], point) <= reach)
                return true;
        return false;
    }

    // Where an end of one line lies within the tolerance of another line's line and the two lines cross farther than
    // the tolerance from that end, the end is no contact of theirs where every other line leaving it stays on its side
    // of the other line: cut there, the other line would be bent to it over its whole length and the crossing lost.
    // The right side of a block, 100 tolerances long, and the side of a box crossing it at 15 degrees whose corner lies
    // 0.85 tolerances beyond it, 3.3 tolerances from the crossing, would lose or gain 38 square tolerances. Their
    // crossing is then a vertex of its own, and the end cuts the other line only where nothing else meets it there
    // (see isEndOfALineMetElsewhere). Gives the crossing where it is such a point. It is judged only on pieces that
    // still run along their edges' lines as given. An end at the tolerance of the other line to the rounding of the
    // coordinates is left as an end within it: the tests of a contact and of a cut could take it either way. Within
    // the snap distance of the end, a crossing near an arc is left to the arc's own contacts: with a notch of 2
    // tolerances beside it, the arc would be cut at the crossing and at the end both, and fold between them.
    bool crossBesideAnEndNearTheOther(std::size_t i, std::size_t j, Vector<Vec2>& points) const
    {
        const Curve& first = mCurves[i];
        const Curve& second = mCurves[j];
        if (first.isArc() || second.isArc())
            return false;
        const Vec2 firstAlong = first.end - first.start;
        const Vec2 secondAlong = second.end - second.start;
        // Most pairs asked here do not cross at all: the signs of the cross products tell it before any length.
        double crosses[4];
        if (!crossAwayFromTheirEnds(first, second, crosses))
            return false;
        const double firstLength = norm(firstAlong);
        const double secondLength = norm(secondAlong);
        const double sides[] = {crosses[0] / secondLength, crosses[1] / secondLength, crosses[2] / firstLength,
                                crosses[3] / firstLength};
        if (std::max(std::abs(sides[0]), std::abs(sides[1])) <= mTolerance ||
            std::max(std::abs(sides[2]), std::abs(sides[3])) <= mTolerance)
            return false;
        if (!isAlongItsInput(i) || !isAlongItsInput(j))
            return false;
        const Vec2 crossing = second.start + secondAlong * (sides[2] / (sides[2] - sides[3]));
        const int vertices[] = {mPieces[i].from, mPieces[i].to, mPieces[j].from, mPieces[j].to};
        const Vec2 ends[] = {first.start, first.end, second.start, second.end};
        bool nearAnEnd = false;
        const double rounding =
            std::numeric_limits<double>::epsilon() * std::max(magnitudeOf(first), magnitudeOf(second));
        for (int k = 0; k < 4; ++k) {
            if (std::abs(std::abs(sides[k]) - mTolerance) <= rounding)
                return false;
            if (std::abs(sides[k]) > mTolerance)
                continue;
            const double apart = distance(ends[k], crossing);
            if (apart <= mTolerance || !isLeftOnItsSide(vertices[k], k < 2 ? i : j, k < 2 ? j : i, sides[k]))
                return false;
            if (apart <= kCrossingSnapInTolerances * mTolerance)
                nearAnEnd = true;
        }
        if (nearAnEnd && isNearAnArc(crossing))
            return false;
        points.push_back(crossing);
        return true;
    }

    // Where an end of one line lies within the tolerance of another line's line and the two lines cross within the
    // snap distance of that end, their crossing made no vertex of its own beside it (see crossBesideAnEndNearTheOther),
    // the end is their contact and cuts the other line, which is bent to it. The other line is cut as well at the
    // points of its own line the snap distance either side of the end's foot, so that it is bent only between them and
    // runs straight beyond; a point within the snap distance of another piece would be a contact of its own, and the
    // line is cut a little farther out instead, as beside a vertex within the tolerance of it (see
    // boundTheBendsToVerticesNearLines). Bent over its whole length, the right side of a block, 100 tolerances long,
    // cut at the corner of a box of 5 tolerances turned by 45 degrees, half a tolerance inside it, whose side crosses
    // it 0.7 tolerances from that corner, lost 24.75 square tolerances of the block in every union and in the block
    // less the box. Such points lie on the line and cut other pieces only within the tolerance, as an end does, so the
    // bend is bounded whatever the other lines leaving the end do: the top of a box of 2 tolerances turned by 15
    // degrees, whose corner lies 0.43 tolerances above a block's top, its side crossing the top 0.45 tolerances from
    // it, runs within the tolerance of the top all its length, and the top, bent to that corner over 100 tolerances,
    // left the union with the box first 20.9 square tolerances over. For the same reason they are cut where the end
    // lies at the tolerance to the rounding of the coordinates, which the tests of a contact and of a cut could take
    // either way: a block's top, cut at the corner of a box of 10 tolerances turned by 345 degrees lying a tolerance
    // below it, whose side crosses the top 1.04 tolerances from that corner, was bent to it over 98 tolerances, and
    // every union and the block less the box came out 49 square tolerances short. The line whose end it is refuses a
    // point only where it passes within the tolerance of it, where the point would cut it: leaving the end at a slight
    // angle to the other line, it passes within the snap distance of the points either side, but farther off than the
    // tolerance it does not touch them. A box of 2 tolerances turned by 5 degrees, its far corner 0.99 tolerances
    // beyond a block's side and its bottom crossing the side a tolerance from there, had the point below that corner
    // left out for its own bottom 1.9 tolerances away, and the side, bent to the corner over 99 tolerances, left the
    // block less the box 48.6 square tolerances short and the union with the box first 50.4. Turned by 8 degrees, its
    // near corner exactly a tolerance inside the side, the same box had that point left out for its left side, which
    // ends at the near corner 1.99 tolerances away, and the block less the box came out 48.7 square tolerances short
    // and the union with the box first 50.4; turned by 15 degrees, its near corner 1.2 tolerances inside, the union
    // with the box first came out 36.5 over. A point within the snap distance of an arc is left to the arc's own
    // contacts, and the line is not cut on that side, but an end near an arc still bounds the bend on the other: the
    // right side of a block notched by a quarter circle of 2 tolerances, cut at the corner of a box of 2 turned by 105
    // degrees, half a tolerance beyond the side and 1.6 tolerances from the notch's arc, was bent to it over its whole
    // length, and the block less the box came out 24 square tolerances over.
    void boundTheBendToAnEndBesideTheCrossing(std::size_t i, std::size_t j, Vector<CutRequest>& requests)
    {
        const Curve& first = mCurves[i];
        const Curve& second = mCurves[j];
        if (first.isArc() || second.isArc())
            return;
        const Vec2 firstAlong = first.end - first.start;
        const Vec2 secondAlong = second.end - second.start;
        double crosses[4];
        if (!crossAwayFromTheirEnds(first, second, crosses))
            return;
        // An end counts as near the other's line as far out as a crossing beside it joins it (see
        // isOffALineItDoesNotEnd): the tolerance and the rounding of the coordinates, which three million millimetres
        // from the origin is a quarter of the tolerance. There the far corner of a box of 10 tolerances turned by 132
        // degrees about (3.1, 0), 1.19 tolerances below the top of a block notched by 2 tolerances, took the crossing
        // of its side with the top 1.77 tolerances away, and the top, bent to it over 89 tolerances, left the block
        // less the box 51 square tolerances short. For such an end beyond the tolerance, the line whose end it is
        // refuses a point as far out (see isNearAnotherPiece): a crossing of the two beside the point would join it
        // and bend that line to it. An end within the tolerance keeps the tolerance as its reach. A box of
        // 7.1 tolerances turned by 27 degrees about (-3.73, -3.38), its bottom passing a block's corner 1.23 tolerances
        // off there, had the bottom cut 2 tolerances from the corner's foot, 1.23 tolerances off the block's side, and
        // the side, crossing the bottom beside that point, was bent to it over its whole length: the unions and the
        // block less the box came out 57 square tolerances short.
        const double rounding =
            4.0 * std::numeric_limits<double>::epsilon() * std::max(magnitudeOf(first), magnitudeOf(second));
        const double nearLine = mTolerance + rounding;
        // Most lines that cross have no end near the other's line: the squares tell it before any length, with a
        // margin over the rounding of the test below.
        const double reach = nearLine * nearLine * (1.0 + 1e-9);
        const double firstSquared = dot(firstAlong, firstAlong);
        const double secondSquared = dot(secondAlong, secondAlong);
        if (std::min(crosses[0] * crosses[0], crosses[1] * crosses[1]) > reach * secondSquared &&
            std::min(crosses[2] * crosses[2], crosses[3] * crosses[3]) > reach * firstSquared)
            return;
        const double firstLength = std::sqrt(firstSquared);
        const double secondLength = std::sqrt(secondSquared);
        const double sides[] = {crosses[0] / secondLength, crosses[1] / secondLength, crosses[2] / firstLength,
                                crosses[3] / firstLength};
        // The end nearest the crossing within the snap distance of it and the tolerance of the other line. An end
        // beyond the tolerance bends the other line only where the crossing joins it, so an end within the tolerance,
        // which cuts the other line whatever the crossing does, comes first. Ten million millimetres from the origin,
        // the bottom of a box of 2 tolerances turned by 2 degrees crosses a block's side 1.007 tolerances from the
        // box's corner 0.98 inside the side and from the block's corner 1.007 above the bottom; where the block's
        // corner was taken, the side, cut at the box's corner, was bent to it over its whole length, and the union
        // with the box first came out 14 square tolerances short.
        const Vec2 crossing = second.start + secondAlong * (sides[2] / (sides[2] - sides[3]));
        const Vec2 ends[] = {first.start, first.end, second.start, second.end};
        const double snap = kCrossingSnapInTolerances * mTolerance;
        int near = -1;
        bool nearIsWithin = false;
        double nearest = snap;
        for (int k = 0; k < 4; ++k) {
            const double off = std::abs(sides[k]);
            if (off > nearLine)
                continue;
            const bool within = off <= mTolerance;
            const double apart = distance(ends[k], crossing);
            if (apart > snap || (nearIsWithin && !within))
                continue;
            if (apart <= nearest || (within && !nearIsWithin)) {
                near = k;
                nearest = apart;
                nearIsWithin = within;
            }
        }
        if (near < 0 || !isAlongItsInput(i) || !isAlongItsInput(j))
            return;
        const std::size_t other = near < 2 ? j : i;
        const std::size_t ending = near < 2 ? i : j;
        const Curve& line = mCurves[other];
        const Vec2 along = near < 2 ? secondAlong : firstAlong;
        const double length = near < 2 ? secondLength : firstLength;
        const Vec2 end = ends[near];
        const double side = sides[near];
        if (std::abs(side) <= rounding)
            return;
        const Vec2 unit = along * (1.0 / length);
        const double foot = dot(end - line.start, unit);
        const int endVertex = near % 2 == 0 ? mPieces[ending].from : mPieces[ending].to;
        for (const double sense : {-1.0, 1.0}) {
            // Where the nearer point was too near another piece, the ending line must pass the farther one a little
            // beyond the tolerance, as beside a vertex within the tolerance (see isNearAPieceBesideTheBend): at about
            // the tolerance the ending line may yet be taken to it. The side of a box of 50 turned by 137 degrees,
            // its corner 0.96 tolerances below a block's top three million millimetres from the origin, crossing the
            // top 1.4 tolerances from the corner, passed the farther point 1.006 tolerances off; cut there, the side
            // was bent to it and the union lost 22 square tolerances.
            double endingReach = std::abs(side) > mTolerance ? nearLine : mTolerance;
            for (const double away : kBendBoundInTolerances) {
                const double at = foot + sense * away * mTolerance;
                if (at <= mTolerance || at >= length - mTolerance)
                    break;
                const Vec2 point = line.start + unit * at;
                if (isNearAnArc(point))
                    break;
                const bool nearest = away == kBendBoundInTolerances[0];
                if (nearest && isOnTheLineOfAPieceFrom(point, unit, endVertex, other, ending))
                    continue;
                if (isNearAnotherPiece(point, other, ending, endingReach)) {
                    endingReach = kBesideTheBendInTolerances * mTolerance;
                    continue;
                }
                const int known = mVertices.size();
                const int vertex = mVertices.findOrAdd(point, mTolerance);
                if (vertex >= known) {
                    requests.push_back({static_cast<int>(other), vertex, CutReason::crossing});
                    mCrossedAgain.push_back(vertex);
                }
                break;
            }
        }
    }

    // Whether a piece other than the line's own passes within the snap distance of the point; the piece whose end bends
    // the line counts only where it passes within the ending reach, the tolerance of the point at which it would cut it
    // (to the rounding of the coordinates where the end lies beyond the tolerance) or a little more. Where it would be
    // cut at the point, as the cut itself measures it, it counts as well: far from the origin the two measures part at
    // about the tolerance. A box of 10 tolerances turned by 132 degrees about (3.1, 0), its side passing the joint of a
    // block's notch of 2 tolerances within the tolerance, has the point 2 tolerances along its side 0.994 tolerances
    // from the block's side at the origin, and a million millimetres from it 1.003 by the one measure and within the
    // tolerance by the other; the side, cut there, was bent to it over its whole length, and the block less the box
    // came out 49 square tolerances short.
    bool isNearAnotherPiece(Vec2 point, std::size_t line, std::size_t ending, double endingReach) const
    {
        const double reach = kCrossingSnapInTolerances * mTolerance;
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            if (k == line || !mBoxes[k].grown(mTolerance).contains(point))
                continue;
            const double apart = distanceTo(mCurves[k], point);
            const bool near = k == ending ? apart <= endingReach || cutFraction(mCurves[k], point, endingReach) > 0.0
                                          : apart <= reach;
            if (near)
                return true;
        }
        return false;
    }

    // Whether a line leaving the vertex, but for the line being bounded and the one whose end bends it, has the point
    // at the tolerance from its line, to the rounding the coordinates may carry; the line is then cut a little farther
    // out (see boundTheBendToAnEndBesideTheCrossing). Beyond that line's end the point lies within the snap distance
    // of no piece here, but another profile carrying the line on past the vertex, united with the result, could take
    // the point either way: as a contact, its line is bent to the point and the corner moves there. A sliver of a
    // wall's layer between a bar's face and the next layer's side, 30 degrees at its tip, had the tip moved 2
    // tolerances along the bar's face onto such a point, exactly a tolerance off the next layer's side, and the wall's
    // layers, united, kept the sliver apart. Left out instead, the line is bent over its whole length: the top of a
    // notched block, cut at the corner of a box of 2 turned by 45 degrees, 0.59 tolerances below it, lost 28 square
    // tolerances. A line passing nearer takes the point as a contact in every Boolean alike: the side of a box turned
    // by 285 degrees, its corner half a tolerance beyond a block's top, runs on past the corner 0.04 tolerances from
    // the point. Nor does a line count that leaves the bounded line (its direction the unit) at less than 22 degrees,
    // running along it rather than across it: such a line stays near the tolerance off the point over a long stretch,
    // and the end's own contact tells. Its distance tells nothing here: the side of a box of 2 square to a block, its
    // corner a tolerance beyond the block's side, passes both points at the tolerance, and far from the origin such a
    // short side's direction rounds by some thousandths of a tolerance over the snap distance; the side of a box of 2
    // turned by 105 degrees beside the top of a block notched by a quarter circle, 15 degrees off the top and its end
    // half a tolerance off it, passes the point 0.0035 tolerances beyond the tolerance at (1e6, 1e6), and, counted
    // there, it left the union with the box first 24 square tolerances over. The wall's layer above leaves at 30
    // degrees.
    bool isOnTheLineOfAPieceFrom(Vec2 point, Vec2 unit, int vertex, std::size_t piece, std::size_t ending) const
    {
        const double band = kAtTheToleranceBandInTolerances * mTolerance;
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            if (k == piece || k == ending || mCurves[k].isArc() ||
                (mPieces[k].from != vertex && mPieces[k].to != vertex))
                continue;
            const Curve& line = mCurves[k];
            const Vec2 along = line.end - line.start;
            const double length = norm(along);
            if (length == 0.0)
                continue;
            const double off = std::abs(cross(along, point - line.start)) / length;
            if (std::abs(off - mTolerance) <= band && std::abs(cross(along, unit)) >= kRunsAlongBelowSine * length)
                return true;
        }
        return false;
    }

    // Whether the line's piece runs along the line its edge was given as, its ends on it to the rounding of their
    // coordinates. A piece bent off it, where the edge's ends merged into vertices of other curves or where it was
    // cut at a vertex off it, tells by its chord nothing of where the edge's line crosses another line.
    bool isAlongItsInput(std::size_t piece) const
    {
        const auto [startOn, endOn] = endsOnItsInput(piece);
        return startOn && endOn;
    }

    // Whether the start and the end of the line's piece lie on the line its edge was given as, to the rounding of
    // their coordinates.
    std::pair<bool, bool> endsOnItsInput(std::size_t piece) const
    {
        const Curve& input = mEdges[static_cast<std::size_t>(mPieces[piece].edge)].curve;
        const Vec2 along = input.end - input.start;
        const double length = norm(along);
        const double rounding = 4.0 * std::numeric_limits<double>::epsilon() * magnitudeOf(input);
        auto isOn = [&](Vec2 end) { return std::abs(cross(along, end - input.start)) <= rounding * length; };
        return {isOn(mCurves[piece].start), isOn(mCurves[piece].end)};
    }

    // The foot of the point on the line the piece's edge was given as.
    Vec2 onItsInput(std::size_t piece, Vec2 point) const
    {
        const Curve& input = mEdges[static_cast<std::size_t>(mPieces[piece].edge)].curve;
        const Vec2 along = input.end - input.start;
        return input.start + along * (dot(point - input.start, along) / dot(along, along));
    }

    // For a line's piece that runs along its input but at one end, where the edge's own end merged into a vertex of
    // another curve off the line, the sense along the piece towards the end still on the line (-1 the start, 1 the
    // end), or 0 where the piece is not such a one.
    int senseTowardsTheEndOnItsInput(std::size_t piece) const
    {
        const NodedPiece& whole = mPieces[piece];
        const auto [startOn, endOn] = endsOnItsInput(piece);
        if (startOn == endOn)
            return 0;
        const double edgeEnd = fullMeasure(mEdges[static_cast<std::size_t>(whole.edge)].curve);
        const bool movedIsTheEdgesEnd = startOn ? whole.sourceEnd == edgeEnd : whole.sourceStart == 0.0;
        return movedIsTheEdgesEnd ? (startOn ? -1 : 1) : 0;
    }

    // Whether every other piece at the end vertex of the ending piece is a line that stays on the end's side of the
    // other piece's line, beyond the tolerance at its far end, and does not run along it: the end is then no contact
    // with the other piece. Where a line leaving the end crosses back, the end is the tip of a corner poking through
    // the other line within the tolerance, and the contact of both lines with it.
    bool isLeftOnItsSide(int vertex, std::size_t ending, std::size_t other, double side) const
    {
        const Curve& line = mCurves[other];
        const Vec2 along = line.end - line.start;
        const double length = norm(along);
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            if (k == ending || k == other || (mPieces[k].from != vertex && mPieces[k].to != vertex))
                continue;
            if (mCurves[k].isArc())
                return false;
            const int far = mPieces[k].from == vertex ? mPieces[k].to : mPieces[k].from;
            const double farSide = cross(along, mVertices[far] - line.start) / length;
            if ((farSide < 0.0) != (side < 0.0) || std::abs(farSide) <= mTolerance || runsAlong(other, vertex, far))
                return false;
        }
        return true;
    }

    // Whether the vertex was made where lines of the two edges cross beside an end of one near the other's line (see
    // crossBesideAnEndNearTheOther).
    bool isCrossingBesideAnEnd(int vertex, int edge, int otherEdge) const
    {
        const std::tuple<int, int, int> key{vertex, std::min(edge, otherEdge), std::max(edge, otherEdge)};
        return std::find(mCrossingsBesideEnds.begin(), mCrossingsBesideEnds.end(), key) != mCrossingsBesideEnds.end();
    }

    // Whether the vertex is a crossing made beside an end of the piece (see crossBesideAnEndNearTheOther). Such a
    // crossing belongs to the two lines that cross there; another line from that end, passing within the tolerance of
    // it, would be cut beside its own end and fold back to it.
    bool isCrossingBesideAnEndOf(const NodedPiece& piece, int vertex) const
    {
        return std::any_of(mEndsBesideCrossings.begin(), mEndsBesideCrossings.end(),
                           [&](const std::pair<int, int>& at) {
                               return at.first == vertex && (at.second == piece.from || at.second == piece.to);
                           });
    }

    static bool isCutThisRoundAt(const Vector<PieceCut>& accepted, std::size_t piece, int vertex)
    {
        return std::any_of(accepted.begin(), accepted.end(), [&](const PieceCut& cut) {
            return cut.piece == static_cast<int>(piece) && cut.cut.vertex == vertex;
        });
    }

    // Whether the contact is an end of one piece touching the other, a line and an arc of a circle no wider than the
    // reach within which a contact is a shared vertex found again, where that end lies farther than the tolerance from
    // the other's curve. Such a touch is taken for none. On so small a circle every line within the tolerance of a
    // tangent runs within twice the tolerance of most of it, so the end may lie far round the circle from the foot,
    // and the other piece, cut there with a crossing's reach, would be bent out to it: a round end 1.2 tolerances in
    // radius and a triangle whose corner has joined the round end's lower corner, its long side rising one in two
    // across the arc, has the arc cut where the side crosses it; the base, touching the circle at its bottom, met the
    // piece of the arc beyond that crossing at its end, 1.7 tolerances off the base, and bent out to it over its whole
    // length, so that the union lost 19 square tolerances of the triangle. Where the piece touched also crosses a line
    // leaving that end within the snap distance of it, the touch stands where that crossing joins another vertex: it
    // would bend one of the lines as far, and a filleted box's top 100 tolerances long would be bent out to a cutter's
    // corner. Where that piece and the line are straight and their crossing makes a vertex of its own instead, it bends
    // neither line, and the touch is taken for none: standing, it would cut the touched piece at the end. A box's
    // upright side 2 tolerances beside the top joint of a round end 1.6 tolerances in radius passes within the
    // tolerance of the circle's far side and so touches the arc at that joint; its crossing with the round end's top,
    // as far from the joint, is a vertex of its own, and cut at the joint too, the side would be bent onto it, the
    // box's bottom up to it with the side, and the two would overlap in nothing. A line that meets the piece touched
    // only at an end of both crosses it nowhere: the top of a block notched by a quarter circle of 0.8 tolerances, cut
    // at a box's corner just within the tolerance below it, runs on from the corner within the tolerance of the circle
    // beyond it, 1.9 tolerances from the arc, while its other piece runs from the corner to the notch's upper joint.
    // Taken for a crossing there, that joint would let the touch stand: the arc would be cut at the box's corner, and
    // the block's right side, passing within the tolerance of the arc's stretch out to it, bent 2.4 tolerances onto it
    // over its whole length.
    bool isEndTouchOffASmallCircle(std::size_t i, std::size_t j, ContactEnd touching, const Vector<Vec2>& points)
    {
        if ((touching != ContactEnd::first && touching != ContactEnd::second) || points.size() != 1 ||
            mCurves[i].isArc() == mCurves[j].isArc())
            return false;
        const std::size_t ending = touching == ContactEnd::first ? i : j;
        const std::size_t touched = touching == ContactEnd::first ? j : i;
        if (!isWithinFoundAgainReach(mCurves[mCurves[i].isArc() ? i : j]) ||
            distanceTo(mCurves[touched], points.front()) <= mTolerance)
            return false;
        const NodedPiece& piece = mPieces[ending];
        const int end = distance(mVertices[piece.from], points.front()) <= distance(mVertices[piece.to], points.front())
                            ? piece.from
                            : piece.to;
        Vector<Vec2> crossings;
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            if (k == ending || k == touched || mCurves[k].isArc() || (mPieces[k].from != end && mPieces[k].to != end))
                continue;
            crossings.clear();
            contactPoints(mCurves[k], mCurves[touched], mTolerance, crossings);
            for (const Vec2 crossing : crossings)
                if (distance(crossing, mVertices[end]) <= kCrossingSnapInTolerances * mTolerance &&
                    !isSharedEndFoundAgain(k, touched, crossing) && !isCrossingOfItsOwn(k, touched, crossing))
                    return false;
        }
        return true;
    }

    // Whether the point lies within the tolerance of a vertex that both pieces end at: it is that common end found
    // again, where the two meet already, and no crossing of the two.
    bool isSharedEndFoundAgain(std::size_t i, std::size_t j, Vec2 point) const
    {
        for (const int shared : {mPieces[i].from, mPieces[i].to})
            if ((shared == mPieces[j].from || shared == mPieces[j].to) &&
                distance(point, mVertices[shared]) <= mTolerance)
                return true;
        return false;
    }

    // Whether a crossing of two lines makes a vertex of its own, or lands within the tolerance of one that a crossing
    // made so this round, whichever of the two was found first; such a vertex cuts other pieces only within the
    // tolerance.
    bool isCrossingOfItsOwn(std::size_t i, std::size_t j, Vec2 point)
    {
        if (mCurves[i].isArc() || mCurves[j].isArc())
            return false;
        const int vertex = joinedVertex(i, j, point);
        return vertex < 0 || (vertex >= mEndVertexCount && vertex >= mCheckedVertices &&
                              distance(point, mVertices[vertex]) <= mTolerance &&
                              std::find(mCrossedAgain.begin(), mCrossedAgain.end(), vertex) != mCrossedAgain.end());
    }

    // The vertex that a contact of the two pieces cuts them at: the nearest within the snap distance, unless
    // that one lies farther than a vertex may from the curve of either piece, which would then end at it; the
    // contact then makes its own, as no other vertex lies nearer than that one. A wall's side bent towards a
    // corner it passes, 1.5 tolerances off its line, crossed a round end two tolerances from the end of a
    // nearly collinear side, and cut there it ran three tolerances off its line. besideEnd tells where the contact
    // made its own vertex beside an end of one piece that lies off the other's circle (see isOffTheOtherCurve).
    int snappedCrossing(std::size_t i, std::size_t j, Vec2 point, bool& besideEnd)
    {
        const int vertex = joinedVertex(i, j, point, &besideEnd);
        return vertex >= 0 ? vertex : mVertices.add(point);
    }

    // The vertex that a contact of the two pieces joins, or -1 where it makes its own (see snappedCrossing).
    int joinedVertex(std::size_t i, std::size_t j, Vec2 point, bool* besideEnd = nullptr)
    {
        const int vertex = mVertices.nearestWithin(point, kCrossingSnapInTolerances * mTolerance);
        if (vertex < 0)
            return -1;
        if (distance(point, mVertices[vertex]) <= mTolerance) {
            if (besideEnd && !isCrossingMadeThisRound(vertex, i, j) &&
                (isBesideAnArcEndOffTheLine(i, j, point) || isBesideAnArcEndOffTheLine(j, i, point)))
                *besideEnd = true;
            return vertex;
        }
        if (std::find(mCrossedInstead.begin(), mCrossedInstead.end(), vertex) != mCrossedInstead.end())
            return -1;
        if (!isWithinReachOfItsCurve(i, mVertices[vertex]) || !isWithinReachOfItsCurve(j, mVertices[vertex]))
            return -1;
        const bool offTheSecond = isOffTheOtherCurve(i, j, vertex);
        if ((offTheSecond || isOffTheOtherCurve(j, i, vertex)) &&
            !isTouchedByAnotherEnd(offTheSecond ? j : i, offTheSecond ? i : j, vertex)) {
            if (besideEnd)
                *besideEnd = true;
            return -1;
        }
        if (isOffTheOtherLine(i, j, vertex) || isOffTheOtherLine(j, i, vertex) ||
            isOffALineItDoesNotEnd(i, j, vertex) || isOffALineOfTheCrossingThatMadeIt(i, j, point, vertex)) {
            if (besideEnd)
                *besideEnd = true;
            return -1;
        }
        return vertex;
    }

    // Whether another piece ending at the vertex touches the arc there at that end alone, as the end of a line that
    // runs on within the tolerance of the circle beyond it does (see contactPoints). The arc is then cut at the vertex
    // as at one that a crossing joined and runs through it, so a crossing beside the vertex is that vertex found again;
    // made a vertex of its own, it would cut the arc a second time about a tolerance away, and the arc would run out to
    // the vertex along its stretch and back, a spur of no sweep beside the piece that ends there. So it is where a
    // box's corner lies a tolerance inside a disc of a million tolerances, beside its top: the bottom runs on within
    // the tolerance of the circle, the upright side crosses the circle a tolerance above the corner, and rounding
    // decides whether the corner lies within the tolerance of the circle. Only a line's end is taken so: an arc of
    // another circle ending there runs off along its own circle. Two discs 2.5 tolerances in radius touching each
    // other, each cut at the other's joint beside the point where they touch, have such an arc end at one joint, and
    // taken for that joint found again, the contact beside it would leave no winding numbers that fit and every
    // operation would fail; as a vertex of its own it lets each succeed. Nor is a circle no wider than the reach within
    // which a contact is a shared vertex found again: a line within the tolerance of a tangent may cross it a few
    // tolerances from the vertex, and the touch tells nothing of where the arc runs, so such circles keep the rule
    // above.
    bool isTouchedByAnotherEnd(std::size_t arc, std::size_t piece, int vertex) const
    {
        if (mCurves[arc].radius <= kSharedVertexAgainInTolerances * mTolerance)
            return false;
        Vector<Vec2> points;
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            if (k == arc || k == piece || mCurves[k].isArc() || (mPieces[k].from != vertex && mPieces[k].to != vertex))
                continue;
            points.clear();
            if (contactPoints(mCurves[k], mCurves[arc], mTolerance, points) == ContactEnd::first &&
                points.size() == 1 && distance(points.front(), mVertices[vertex]) <= mTolerance)
                return true;
        }
        return false;
    }

    // Whether the vertex ends the piece but not the other, an arc, and lies farther than the tolerance from the arc.
    // Such a vertex is not on the circle, and a crossing of the two beside it is no contact found again: a box's corner
    // just over the tolerance inside a circle of a few tolerances has both its sides cross the circle within the snap
    // distance of it, and joined to the corner, the two crossings would bend the arc in to the corner and leave the
    // box's sides running out through the circle with no vertex. A line crossing beside such a vertex is still bent
    // through it, within a crossing's reach, as any piece that a crossing joins to a vertex near it is.
    bool isOffTheOtherCurve(std::size_t piece, std::size_t other, int vertex) const
    {
        const NodedPiece& own = mPieces[piece];
        const NodedPiece& theirs = mPieces[other];
        if (!mCurves[other].isArc() || (vertex != own.from && vertex != own.to) || vertex == theirs.from ||
            vertex == theirs.to)
            return false;
        return distanceTo(mCurves[other], mVertices[vertex]) > mTolerance;
    }

    // Whether the vertex ends the piece, an arc, but not the other, a line, and lies farther than the tolerance from
    // that line. Such a vertex, a joint of the circle or a point cut into it, lies on the circle only, and a crossing
    // of the two beside it is no contact found again: it makes a vertex of its own, which cuts other pieces only within
    // the tolerance, as beside an end off the other's circle. Joined to the joint, a box's upright side 1.5 tolerances
    // beside the top joint of a disc of 10,000 tolerances would run 1.5 tolerances off its line over its whole height,
    // and the joint, standing for the crossing, would bend the box's bottom, 1.6 tolerances below it, up to it too.
    bool isOffTheOtherLine(std::size_t arc, std::size_t line, int vertex) const
    {
        const NodedPiece& own = mPieces[arc];
        const NodedPiece& theirs = mPieces[line];
        if (!mCurves[arc].isArc() || mCurves[line].isArc() || (vertex != own.from && vertex != own.to) ||
            vertex == theirs.from || vertex == theirs.to)
            return false;
        return !isNearItsLine(line, mVertices[vertex], mTolerance);
    }

    // Whether the two pieces are lines and the vertex, which ends at most one of them, lies farther than the tolerance
    // from one that it does not end, by more than the rounding of their coordinates. Such a vertex, a corner of the
    // other ring or a contact of other curves, lies on its own curves only, and a crossing beside it is no contact
    // found again: joined to it, it would bend that line out to it over its whole length. A box whose corner lies 1.96
    // tolerances beside and 1.97 below a square's corner, its sides crossing the square's beside that corner, would
    // have a side bent onto the square's corner and a side of the square onto the box's, and their intersection would
    // be nothing where 3.86 square tolerances are right; a triangle whose base crosses a block's upright side 1.42
    // tolerances below its long side crossing it, 1.27 tolerances off the long side, would have the long side bent
    // onto the base's crossing, and the triangle less the block would lose 12.2 square tolerances besides the tip. The
    // crossing makes a vertex of its own, which cuts other pieces only within the tolerance, as beside an arc's end off
    // the line.
    bool isOffALineItDoesNotEnd(std::size_t i, std::size_t j, int vertex) const
    {
        if (mCurves[i].isArc() || mCurves[j].isArc())
            return false;
        const bool endsFirst = vertex == mPieces[i].from || vertex == mPieces[i].to;
        const bool endsSecond = vertex == mPieces[j].from || vertex == mPieces[j].to;
        if (endsFirst && endsSecond)
            return false;
        const double allowed = mTolerance + 4.0 * std::numeric_limits<double>::epsilon() *
                                                std::max(magnitudeOf(mCurves[i]), magnitudeOf(mCurves[j]));
        return (!endsFirst && distanceTo(mCurves[i], mVertices[vertex]) > allowed) ||
               (!endsSecond && distanceTo(mCurves[j], mVertices[vertex]) > allowed);
    }

    // Whether the point, a crossing of the two lines, lies farther than the tolerance, by more than the rounding of
    // their coordinates, from a line of another crossing that made the vertex this round. Two crossings are one vertex
    // only where each lies within the tolerance of the other's lines, whichever of them was found first: the sides of
    // a thin triangle crossing a block's upright side 1.12 tolerances apart, one through a point of it and the other
    // passing that point 1.1 tolerances away, cross it 1.08 and 1.1 tolerances off each other's line, and a million
    // millimetres from the origin, where the rounding is 0.09 tolerances, the second crossing found joined the first
    // only where that was the one 1.08 off, bending the side through the point onto the other's crossing, so that
    // with the rings started one way the two overlapped in nothing where 136 square tolerances are right.
    bool isOffALineOfTheCrossingThatMadeIt(std::size_t i, std::size_t j, Vec2 point, int vertex) const
    {
        if (mCurves[i].isArc() || mCurves[j].isArc() || vertex < mCheckedVertices)
            return false;
        const double allowed = mTolerance + 4.0 * std::numeric_limits<double>::epsilon() *
                                                std::max(magnitudeOf(mCurves[i]), magnitudeOf(mCurves[j]));
        for (const Contact& contact : mContacts) {
            const auto k = static_cast<std::size_t>(contact.piece);
            if (contact.vertex == vertex && k != i && k != j && !mCurves[k].isArc() &&
                distanceTo(mCurves[k], point) > allowed)
                return true;
        }
        return false;
    }

    // Whether an end of the arc off the line, as above, lies within the snap distance of a contact of the two. A
    // contact that lands within the tolerance of the vertex made beside such an end, through the other arc ending at
    // the joint or through the line's piece cut there, is that crossing found again and keeps its short reach; taken
    // for a crossing, it would bend the box's bottom up to it after all.
    bool isBesideAnArcEndOffTheLine(std::size_t arc, std::size_t line, Vec2 point) const
    {
        if (!mCurves[arc].isArc())
            return false;
        for (const int end : {mPieces[arc].from, mPieces[arc].to})
            if (distance(point, mVertices[end]) <= kCrossingSnapInTolerances * mTolerance &&
                isOffTheOtherLine(arc, line, end))
                return true;
        return false;
    }

    // Whether a crossing made the vertex this round, other than one beside an end, which cuts with a crossing's reach
    // however the contacts that find it again are judged. The merged ends of the edges are no crossings: taken for one
    // in the first round, the top joint of a disc of a million tolerances, just over a tolerance beside a box's upright
    // side that crosses the circle within the tolerance of it, would stand for that crossing and bend the box's bottom,
    // 1.6 tolerances below the joint, up to it over its whole length. Where one of the two pieces is an arc of a circle
    // no wider than the reach within which a contact is a shared vertex found again, every side near the circle lies
    // within the snap distance of its joints, and an end still counts as made this round: with a short reach, the end
    // of a fillet one tolerance in radius that a box's side touches 1.8 tolerances beside it would leave the box's
    // bottom uncut there, and the filleted ring less the box would lose a strip 1.8 tolerances deep along the ring's
    // top.
    bool isCrossingMadeThisRound(int vertex, std::size_t i, std::size_t j) const
    {
        if (vertex < mEndVertexCount && !isWithinFoundAgainReach(mCurves[i]) && !isWithinFoundAgainReach(mCurves[j]))
            return false;
        return vertex >= mCheckedVertices &&
               std::find(mCrossedAgain.begin(), mCrossedAgain.end(), vertex) == mCrossedAgain.end();
    }

    // Whether the curve is a circle no wider than the reach within which a contact is a shared vertex found again.
    bool isWithinFoundAgainReach(const Curve& curve) const
    {
        return curve.isArc() && curve.radius <= kSharedVertexAgainInTolerances * mTolerance;
    }

    // Whether the vertex, an end of one piece of a contact of a line and an arc of a circle wider than the reach within
    // which a contact is a shared vertex found again, lies within the tolerance of the other piece's curve. A contact
    // that joins such a vertex is that end found again on the other curve, not a crossing of its own: the other piece
    // is cut there as at any vertex near it, and the vertex gets no crossing's reach. Taken for a crossing, the end of
    // a box's bottom cut at a disc's top joint a tolerance above it, where the bottom's piece meets the arc's piece
    // that a tangency cut beyond the joint, would bend the box's upright side, 1.25 tolerances beside the joint, onto
    // it too.
    bool isEndOnTheOtherCurve(std::size_t ending, std::size_t other, int vertex) const
    {
        const Curve& own = mCurves[ending];
        const Curve& theirs = mCurves[other];
        if (own.isArc() == theirs.isArc() || isWithinFoundAgainReach(own.isArc() ? own : theirs))
            return false;
        const Vec2 at = mVertices[vertex];
        if (theirs.isArc())
            return std::abs(distance(at, theirs.centre) - theirs.radius) <= mTolerance;
        return isNearItsLine(other, at, mTolerance) && distanceTo(theirs, at) <= mTolerance;
    }

    // Whether a contact of a line and an arc joins a vertex that one of the two neither ends nor passes within a
    // crossing's reach. Such a contact lies beyond that piece's end, within the tolerance of it, and cuts that piece
    // nowhere: it is no crossing of the two, and gives the vertex no crossing's reach. Taken for one, the line of a
    // box's bottom, turned up by 0.3 rad, crossing a disc's circle 0.86 tolerances before the box's corner and within
    // the tolerance of the arc that starts at the top joint 1.5 tolerances beside the corner, would stand for a
    // crossing at the joint and bend the box's other side, 1.5 tolerances off the joint, onto it. So too where the
    // arc's circle is no wider than the reach within which a contact is a shared vertex found again and the two touch,
    // at a tangency or at an end of one: a box's side touching a disc of 1.1 tolerances, cut at the foot, meets the
    // arc's piece beyond the foot within the tolerance of a tangent, and joined to the foot with a crossing's reach,
    // that contact would bend the box's bottom 1.41 tolerances up to it. Crossings on so small a circle keep their
    // reach: a triangle's base cut at both joints of a disc of 1.8 tolerances, 0.8 tolerances above them, crosses the
    // arc beside one joint where the arc's piece ends a little short of it, and unless that joint cuts the long side,
    // which passes a tolerance from it, no winding numbers fit and every operation fails.
    bool isBesideEitherPiece(std::size_t i, std::size_t j, int vertex, bool touching) const
    {
        const Curve& first = mCurves[i];
        const Curve& second = mCurves[j];
        if (first.isArc() == second.isArc() || (!touching && isWithinFoundAgainReach(first.isArc() ? first : second)))
            return false;
        return !meetsAt(i, vertex) || !meetsAt(j, vertex);
    }

    // Whether the vertex ends the piece or lies within a crossing's reach of its inside, where it can cut it.
    bool meetsAt(std::size_t piece, int vertex) const
    {
        const NodedPiece& target = mPieces[piece];
        return vertex == target.from || vertex == target.to ||
               cutFraction(mCurves[piece], mVertices[vertex], kCrossingCutInTolerances * mTolerance) > 0.0;
    }

    // The foot of a tangency of two pieces that joins a vertex lying beyond an end of one of them, level with that end,
    // neither cuts nor ends that piece there, and joins the two nowhere; where the curves part on either side of the
    // foot, they then cross with no vertex between them. Their crossings, where there are any, are taken instead. So
    // where a box's corner lies a tolerance below a round end's tangent point, the two just too far apart to merge, and
    // the box's side from there runs a tolerance inside the circle, the arc, which ends at the tangent point, is cut
    // where it crosses the box's side further on rather than at a tangency at the corner.
    void crossInsteadOfTouchingNowhere(std::size_t i, std::size_t j, Vector<Vec2>& points)
    {
        const int joined = joinedVertex(i, j, points.front());
        if (joined < 0 || (meetsAt(i, joined) && meetsAt(j, joined)))
            return;
        Vector<Vec2> crossings;
        crossingsWithinTolerance(mCurves[i], mCurves[j], mTolerance, crossings);
        if (!crossings.empty())
            points.swap(crossings);
    }

    // Where a tangency with a circle no wider than the reach within which a contact is a shared vertex found
    // again is taken for an end of one piece found again, the crossings of the two within the tolerance that no vertex
    // lies within the tolerance of, which the points then hold; whether there are any. On so small a circle a curve
    // running less than the tolerance inside it stays within the tolerance of the circle between two crossings a few
    // tolerances apart, and the end found again stands for one of them only: a triangle whose corner lies on the
    // circle of a disc 1.8 tolerances in radius, its base running 0.6 tolerances inside the disc's bottom, has the base
    // cross the circle again 2.8 tolerances from the corner, and with no vertex there the base would run out of the
    // disc across the arc, which no winding numbers fit. Such a crossing cuts other pieces only within the tolerance,
    // as a crossing found again beside a shared vertex does.
    bool crossInsteadOfAnEndFoundAgain(std::size_t i, std::size_t j, Vector<Vec2>& points)
    {
        if (!isWithinFoundAgainReach(mCurves[i]) && !isWithinFoundAgainReach(mCurves[j]))
            return false;
        crossingsWithinTolerance(mCurves[i], mCurves[j], mTolerance, points);
        std::erase_if(points, [&](Vec2 point) { return mVertices.nearestWithin(point, mTolerance) >= 0; });
        return !points.empty();
    }

    // The vertex that a crossing taken instead of an end found again cuts the two pieces at: the nearest within the
    // snap distance where it lies within the tolerance of both curves, else one within the tolerance of the crossing,
    // else a vertex of its own. Joined to a vertex farther off either curve, it would bend that piece out to it: a
    // triangle whose corner lies 1.5 tolerances beside and below the top of a disc of 3 tolerances, the joints at
    // either side, has the base cross the circle again and the long side cross it 2 tolerances from there, and with
    // that crossing joined to the base's, the long side ran 1.8 tolerances off its line and the union lost 17.6 square
    // tolerances of the triangle. For the same reason another contact joins such a vertex, made or joined this round,
    // only within the tolerance (see joinedVertex): the long side of a triangle whose base runs a tolerance below the
    // middle of a disc of 2 tolerances, its joints at the top and the bottom, crosses the circle 1.9 tolerances from
    // the base's crossing.
    int crossingInsteadVertex(std::size_t i, std::size_t j, Vec2 point)
    {
        const int near = mVertices.nearestWithin(point, kCrossingSnapInTolerances * mTolerance);
        if (near >= 0 && distanceTo(mCurves[i], mVertices[near]) <= mTolerance &&
            distanceTo(mCurves[j], mVertices[near]) <= mTolerance)
            return near;
        return mVertices.findOrAdd(point, mTolerance);
    }

    // Whether the vertex lies within the reach of any vertex from the curve the piece is cut from.
    bool isWithinReachOfItsCurve(std::size_t piece, Vec2 vertex) const
    {
        const double reach = kVertexOffItsCurveInTolerances * mTolerance;
        const Curve& curve = mCurves[piece];
        if (curve.isArc())
            return std::abs(distance(vertex, curve.centre) - curve.radius) <= reach;
        return isNearItsLine(piece, vertex, reach);
    }

    // Whether a contact of two pieces that share a vertex is that vertex found again: it lies a few tolerances from the
    // vertex, and the stretch between them, judged at its middle, lies within the tolerance of both curves. Where the
    // vertex lies a fraction of the tolerance off a circle that a line leaving it crosses at a shallow angle, or where
    // two curves leave it tangent to each other, the computed contact lands a few tolerances along them; as a vertex of
    // its own it would cut one of two nearly equal pieces through the shared vertex and not the other, so that a spike
    // of them would not cancel.
    // Farther along, the contact is that vertex found again only where the vertex is itself a crossing and the stretch
    // lies within the rounding of both curves: rounding the crossing's position moves the crossing computed again along
    // the curves by the rounding over the angle, a hundred tolerances at a ten-thousandth of a radian, and each round
    // would otherwise cut the pieces there once more, creeping along a wall's side that cuts a tolerance into a disc.
    // Where the curves merely end at the vertex, nothing has moved it, and a contact far along is a crossing, however
    // little the curves part before it: a small disc far from the origin and a side leaving its joint as a chord a
    // thousandth of a radian off the tangent, taken as meeting only there, would leave the side on the disc's inside at
    // the joint and outside beyond.
    // The foot of a tangency farther from the vertex than the snap distance is no vertex found again, here or for an
    // end that cuts the other piece this round: it stands for the stretch along which the curves stay within the
    // tolerance of each other, which reaches as far beyond the foot as the vertex lies before it, and it marks where
    // they part. Where a triangle's corner lies 0.4 tolerances inside a disc of radius six tolerances and its side runs
    // within the tolerance inside the circle from there, leaving it six tolerances on, the side meets the disc at the
    // foot too, rather than at the corner only and on out of the disc without a vertex.
    // Within the snap distance the foot is the vertex itself: taken as a contact of its own, it would make a side's end
    // at the tangent point of a round end a crossing with a crossing's reach, which cuts a box's side that starts
    // beside it and parts the box from the round end in their union.
    bool isSharedVertexAgain(const NodedPiece& a, const NodedPiece& b, std::size_t i, std::size_t j, Vec2 point,
                             bool tangency) const
    {
        for (const int shared : {a.from, a.to}) {
            if (shared != b.from && shared != b.to)
                continue;
            const Vec2 vertex = mVertices[shared];
            const bool near = distance(vertex, point) <= foundAgainReach(tangency);
            if (!near && shared < mEndVertexCount)
                continue;
            const double reach =
                near ? mTolerance : roundingOf(std::max(magnitudeOf(mCurves[i]), magnitudeOf(mCurves[j])));
            const Vec2 middle = (vertex + point) * 0.5;
            if (distanceTo(mCurves[i], middle) <= reach && distanceTo(mCurves[j], middle) <= reach)
                return true;
        }
        return false;
    }

    // Whether two pieces that share a vertex and touch cross there and cross again more than the tolerance from it;
    // the points then hold only the point where they cross again. A line running less than the tolerance inside a
    // circle of a tolerance or two crosses it at a wide angle, there and back within the snap distance; a contact
    // there, a tangency or the crossing itself, would be taken for the shared vertex found again, while the arc's other
    // piece, judged by its circle, leaves the vertex on the far side of the line and comes back over it with no vertex
    // between them.
    // On a circle no wider than the snap distance, a point within the snap distance of the vertex is that vertex: made
    // a vertex of its own, it would be joined by the next contact and cut pieces a crossing's reach away. A line that
    // enters such a circle at the vertex and leaves it farther away than that still crosses it there: a triangle's side
    // cut at the joint of a disc 1.4 tolerances in radius and passing 0.6 tolerances inside its circle meets the circle
    // within the tolerance of a tangent, and taken for the joint found again, that contact would leave the side running
    // through the disc with no vertex, which no winding numbers fit.
    bool crossesAgainAwayFromShared(const NodedPiece& a, const NodedPiece& b, std::size_t i, std::size_t j,
                                    Vector<Vec2>& points)
    {
        const double apart =
            (isWithinSnap(mCurves[i]) || isWithinSnap(mCurves[j]) ? kCrossingSnapInTolerances : 1.0) * mTolerance;
        Vector<Vec2> crossings;
        crossingsWithinTolerance(mCurves[i], mCurves[j], mTolerance, crossings);
        if (crossings.size() != 2)
            return false;
        for (const int shared : {a.from, a.to}) {
            if (shared != b.from && shared != b.to)
                continue;
            const Vec2 vertex = mVertices[shared];
            const bool firstAtVertex = distance(crossings[0], vertex) <= distance(crossings[1], vertex);
            const Vec2 atVertex = firstAtVertex ? crossings[0] : crossings[1];
            const Vec2 other = firstAtVertex ? crossings[1] : crossings[0];
            if (distance(atVertex, vertex) <= mTolerance && distance(other, vertex) > apart &&
                mVertices.nearestWithin(other, mTolerance) < 0 &&
                (apart <= mTolerance || !isNearAnotherLineFrom(i, j, shared, other))) {
                points.assign(1, other);
                return true;
            }
        }
        return false;
    }

    // Whether a line other than the two pieces leaves the shared vertex and passes within the tolerance of the point.
    // A vertex made there on a circle no wider than the snap distance would cut that line too, and lay its piece from
    // the shared vertex on the crossing line's piece between the same two vertices: a triangle whose corner lies on a
    // round end's flat bottom, a tolerance from the arc's end at a round end 1 tolerance in radius, has its long side
    // cross the arc again 2.2 tolerances from the corner, a tolerance above the base, and with the base folded onto the
    // side the union would lose the triangle's tip and the round end with it. Where such a line passes, the contact
    // is taken for the shared vertex found again.
    bool isNearAnotherLineFrom(std::size_t i, std::size_t j, int shared, Vec2 point) const
    {
        for (std::size_t k = 0; k < mPieces.size(); ++k)
            if (k != i && k != j && !mCurves[k].isArc() && (mPieces[k].from == shared || mPieces[k].to == shared) &&
                distanceTo(mCurves[k], point) <= mTolerance)
                return true;
        return false;
    }

    // Whether the curve is a circle no wider than the snap distance.
    bool isWithinSnap(const Curve& curve) const
    {
        return curve.isArc() && curve.radius <= kCrossingSnapInTolerances * mTolerance;
    }

    // How far from a vertex a contact may lie and still be that vertex found again.
    double foundAgainReach(bool tangency) const
    {
        return (tangency ? kCrossingSnapInTolerances : kSharedVertexAgainInTolerances) * mTolerance;
    }

    // Whether a contact of two pieces lies a few tolerances from an end of one that cuts the other this round,
    // where the stretch between them, judged at its middle, lies within the tolerance of both curves: the
    // contact is that vertex found again, as it is for pieces that already share it.
    bool isNearEndAgain(const NodedPiece& a, const NodedPiece& b, std::size_t i, std::size_t j, Vec2 point,
                        bool tangency) const
    {
        auto foundAgain = [&](int end, std::size_t other) {
            const Vec2 vertex = mVertices[end];
            if (distance(vertex, point) > foundAgainReach(tangency) ||
                cutFraction(mCurves[other], vertex, mTolerance) <= 0.0 ||
                !isNearItsLine(other, vertex, 2.0 * mTolerance))
                return false;
            const Vec2 middle = (vertex + point) * 0.5;
            return distanceTo(mCurves[i], middle) <= mTolerance && distanceTo(mCurves[j], middle) <= mTolerance;
        };
        return foundAgain(a.from, j) || foundAgain(a.to, j) || foundAgain(b.from, i) || foundAgain(b.to, i);
    }

    // Vertices within tolerance of a piece's interior. Every vertex that is not new this round ends some piece, and a
    // piece near it overlaps that piece's box, so the candidate pairs find it; the new vertices are compared with every
    // piece. A new vertex is a crossing, and every crossing within the snap distance of it joined it, so it cuts any
    // piece passing within that distance: where two nearly collinear lines and a nearly tangent arc meet, a line
    // passing such a vertex just over the tolerance away is cut there, so that the arc does not leave that vertex on
    // the far side of the line without crossing it. A vertex that a crossing joined this round stands for that crossing
    // too, and cuts with its reach only a piece that the crossing itself would cut (see
    // isWithinReachOfAJoiningCrossing); but not a line that crosses a line through it elsewhere (see
    // crossesALineThroughElsewhere).
    // The ends of an edge too short to keep are merged ends that no piece ends, and are searched for with the new
    // vertices, but they are no crossing and cut only within the tolerance: taken for one, such an end 1.9 tolerances
    // beside a short line would cut it, and that cut, passed on to a line beside it, would leave a vertex three
    // tolerances off the line.
    void findNearVertices(Vector<CutRequest>& requests)
    {
        auto request = [&](int piece, int vertex, bool madeByCrossing, int endingThere) {
            const NodedPiece& target = mPieces[static_cast<std::size_t>(piece)];
            if (vertex == target.from || vertex == target.to ||
                !mBoxes[static_cast<std::size_t>(piece)].contains(mVertices[vertex]) ||
                isCrossingBesideAnEndOf(target, vertex))
                return false;
            requests.push_back(
                {piece, vertex, madeByCrossing ? CutReason::nearCrossing : CutReason::nearVertex, 0.0f, endingThere});
            return true;
        };
        for (const auto& [first, second] : mPairs) {
            const NodedPiece& a = mPieces[static_cast<std::size_t>(first)];
            const NodedPiece& b = mPieces[static_cast<std::size_t>(second)];
            // Every end is requested, whatever the others give.
            const bool nearFirst = request(first, b.from, false, second) & request(first, b.to, false, second);
            const bool nearSecond = request(second, a.from, false, first) & request(second, a.to, false, first);
            if (nearFirst && nearSecond)
                crossWhereTheirEndsCannotPart(first, second, requests);
        }
        // The vertices made this round, indexed on their own so that long pieces find theirs quickly.
        Vector<Vec2> made;
        Vector<int> madeVertex;
        for (int vertex = mCheckedVertices; vertex < mVertices.size(); ++vertex)
            if (static_cast<std::size_t>(vertex) >= mEndsPiece.size() || !mEndsPiece[static_cast<std::size_t>(vertex)])
                madeVertex.push_back(vertex);
        mEndsPiece.clear();
        const Vector<int> madeThisRound = madeVertex;
        std::sort(mJoinedByCrossing.begin(), mJoinedByCrossing.end());
        std::sort(mJoinedAt.begin(), mJoinedAt.end(),
                  [](const std::pair<int, Vec2>& a, const std::pair<int, Vec2>& b) { return a.first < b.first; });
        madeVertex.insert(madeVertex.end(), mJoinedByCrossing.begin(), mJoinedByCrossing.end());
        std::sort(madeVertex.begin(), madeVertex.end());
        madeVertex.erase(std::unique(madeVertex.begin(), madeVertex.end()), madeVertex.end());
        // A crossing made again beside a shared vertex joined no contact within the snap distance: it cuts other
        // pieces only within the tolerance, as an end does.
        std::sort(mCrossedAgain.begin(), mCrossedAgain.end());
        auto isCrossing = [&](int vertex) {
            if (std::binary_search(mCrossedAgain.begin(), mCrossedAgain.end(), vertex) &&
                !std::binary_search(mJoinedByCrossing.begin(), mJoinedByCrossing.end(), vertex))
                return false;
            return vertex >= mEndVertexCount ||
                   std::binary_search(mJoinedByCrossing.begin(), mJoinedByCrossing.end(), vertex);
        };
        for (const int vertex : madeVertex)
            made.push_back(mVertices[vertex]);
        findLinesThrough();
        if (!made.empty()) {
            const PointIndex index(made);
            Vector<int> found;
            for (std::size_t i = 0; i < mPieces.size(); ++i) {
                index.within(mBoxes[i], found);
                for (const int k : found) {
                    const int vertex = madeVertex[static_cast<std::size_t>(k)];
                    request(static_cast<int>(i), vertex,
                            isCrossing(vertex) &&
                                (std::binary_search(madeThisRound.begin(), madeThisRound.end(), vertex) ||
                                 isWithinReachOfAJoiningCrossing(i, vertex)) &&
                                !crossesALineThroughElsewhere(static_cast<int>(i), vertex),
                            -1);
                }
            }
        }
        mJoinedByCrossing.clear();
        mJoinedAt.clear();
        mCrossedAgain.clear();
        mCrossedInstead.clear();
        mContacts.clear();
        mLinesThrough.clear();
        mArcVertices.clear();
        mCheckedVertices = mVertices.size();
    }

    // Whether a crossing that joined the vertex this round would itself cut the piece with a crossing's reach. A vertex
    // that was there before stands for the crossings that joined it, up to the snap distance away, and cuts a piece
    // with their reach only where one of them would. Judged from the vertex alone, a box's corner 1.07 tolerances below
    // a notched block's top, which the crossing of the box's side with the top joins a million millimetres from the
    // origin, where the rounding of the coordinates lets it lie within the tolerance of the top, would bend the block's
    // right side 1.97 tolerances out to it over its whole length; the crossing lies beyond the side's end, and near the
    // origin, where it makes a vertex of its own, it leaves the side as it lies. A crossing within the tolerance of the
    // vertex is that vertex found again, as where it joins it (see joinedVertex), and cuts as the vertex does.
    bool isWithinReachOfAJoiningCrossing(std::size_t piece, int vertex) const
    {
        const auto [begin, end] = std::equal_range(
            mJoinedAt.begin(), mJoinedAt.end(), std::pair{vertex, Vec2{}},
            [](const std::pair<int, Vec2>& a, const std::pair<int, Vec2>& b) { return a.first < b.first; });
        return std::any_of(begin, end, [&](const std::pair<int, Vec2>& joined) {
            return distance(joined.second, mVertices[vertex]) <= mTolerance ||
                   cutFraction(mCurves[piece], joined.second, kCrossingSnapInTolerances * mTolerance) > 0.0;
        });
    }

    // Sorts this round's contacts by piece and the piece met, and lists by vertex the lines among them that end at
    // each vertex or meet another piece there, so that a vertex's lines are found without going through every contact
    // of every line: on a grid of lines each line meets every line across it.
    void findLinesThrough()
    {
        std::sort(mContacts.begin(), mContacts.end(), [](const Contact& a, const Contact& b) {
            return std::tie(a.piece, a.other, a.vertex) < std::tie(b.piece, b.other, b.vertex);
        });
        mLinesThrough.clear();
        for (const Contact& contact : mContacts) {
            const auto line = static_cast<std::size_t>(contact.piece);
            if (mCurves[line].isArc())
                continue;
            mLinesThrough.push_back({contact.vertex, contact.piece});
            mLinesThrough.push_back({mPieces[line].from, contact.piece});
            mLinesThrough.push_back({mPieces[line].to, contact.piece});
        }
        std::sort(mLinesThrough.begin(), mLinesThrough.end());
        mLinesThrough.erase(std::unique(mLinesThrough.begin(), mLinesThrough.end()), mLinesThrough.end());
        mArcVertices.clear();
        if (mContacts.empty())
            return;
        for (const Contact& contact : mContacts)
            if (mCurves[static_cast<std::size_t>(contact.piece)].isArc())
                mArcVertices.push_back(contact.vertex);
        for (std::size_t i = 0; i < mPieces.size(); ++i)
            if (mCurves[i].isArc()) {
                mArcVertices.push_back(mPieces[i].from);
                mArcVertices.push_back(mPieces[i].to);
            }
        std::sort(mArcVertices.begin(), mArcVertices.end());
    }

    // Whether the piece, a line, crosses another line this round at a vertex other than the one given, or shares an end
    // other than that vertex with it, where that other line ends or is cut at the vertex given. The two lines meet
    // once, and there: the vertex stands for no contact of the piece, and cuts it only within the tolerance, as a
    // vertex near it. With a crossing's reach, the crossing of a triangle's base with a block's upright side, 1.27
    // tolerances off the triangle's long side, would bend the long side onto it over its whole length where the long
    // side crosses the upright side 1.42 tolerances above it, at a vertex of its own beside the corner of a round notch
    // in the block, and the triangle less the block would lose 12.2 square tolerances besides its tip; and the long
    // side of a triangle rising one in one from a corner 2.2 tolerances beside the block, crossing the side too far
    // above the base to join its crossing and passing that crossing 1.56 tolerances away, would be bent onto it
    // likewise, the triangle less the block 19.6 short. Of two sides leaving a thin triangle's corner below and to the
    // right of a block's corner, one running through that corner and the other passing it 1.56 tolerances away and
    // crossing the block's upright side 2.5 tolerances below it and its top 2 tolerances beside it, the first would
    // be cut at both crossings and run down the block's side and along its top, and the two would overlap in nothing
    // where 2.5 square tolerances are right. A vertex that an arc ends at or meets a piece at may stand for the arc's
    // contact with the piece found again there, and a line that shares an end with the piece still cuts it with a
    // crossing's reach at such a vertex: where a box's side runs from its corner through the joint of a fillet of 2
    // tolerances 1.5 tolerances away and the box's other side passes the joint a tolerance away, that side must be cut
    // there too, or the filleted ring less the box would leave the arc at the joint for the box's corner and lose 55
    // square tolerances along the ring's side. A line meets a circle twice at most, so an arc that shares an end other
    // than the vertex with a line that ends or is cut there meets it there and once more at most; where no contact of
    // the two lies at the vertex this round, the vertex stands for no contact of the arc either. Cut with a crossing's
    // reach, the notch of a block, whose arc meets the top at its upper joint, would run out along a stretch 1.44 to
    // 1.52 tolerances off its circle to a box's corner 1 to 1.05 tolerances below the top, which the crossing of the
    // box's side with the top joins three million millimetres from the origin, where the tolerance gives way to the
    // rounding of the coordinates, and the block's right side, passing within the tolerance of that stretch, would be
    // bent 1.94 to 2.05 tolerances out to the corner over its whole length.
    bool crossesALineThroughElsewhere(int piece, int vertex) const
    {
        const auto [begin, end] = std::equal_range(
            mLinesThrough.begin(), mLinesThrough.end(), std::pair{vertex, 0},
            [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
        const NodedPiece& own = mPieces[static_cast<std::size_t>(piece)];
        if (mCurves[static_cast<std::size_t>(piece)].isArc()) {
            for (auto line = begin; line != end; ++line) {
                const NodedPiece& through = mPieces[static_cast<std::size_t>(line->second)];
                auto endsThrough = [&](int shared) {
                    return shared != vertex && (shared == through.from || shared == through.to);
                };
                if (!endsThrough(own.from) && !endsThrough(own.to))
                    continue;
                const auto [first, last] =
                    std::equal_range(mContacts.begin(), mContacts.end(), Contact{piece, line->second, 0},
                                     [](const Contact& a, const Contact& b) {
                                         return a.piece < b.piece || (a.piece == b.piece && a.other < b.other);
                                     });
                if (std::none_of(first, last, [&](const Contact& contact) { return contact.vertex == vertex; }))
                    return true;
            }
            return false;
        }
        const bool atAnArc = std::binary_search(mArcVertices.begin(), mArcVertices.end(), vertex);
        for (auto line = begin; line != end; ++line) {
            const NodedPiece& through = mPieces[static_cast<std::size_t>(line->second)];
            if (line->second != piece && !atAnArc)
                for (const int shared : {own.from, own.to})
                    if (shared != vertex && (shared == through.from || shared == through.to))
                        return true;
            const auto [first, last] =
                std::equal_range(mContacts.begin(), mContacts.end(), Contact{piece, line->second, 0},
                                 [](const Contact& a, const Contact& b) {
                                     return a.piece < b.piece || (a.piece == b.piece && a.other < b.other);
                                 });
            if (std::any_of(first, last, [&](const Contact& contact) { return contact.vertex != vertex; }))
                return true;
        }
        return false;
    }

    // Two line pieces that cross, every end of each within the tolerance of the other, get no computed crossing, since
    // their ends lie within the tolerance of each other's carrier; nor can the cut by vertices part them: each is cut
    // at the other's two ends, and its part between those cuts runs between the other's ends while the other's runs
    // between its own, so that the two parts cross again the other way round. Where two pairs of ends lie just the
    // tolerance apart, too far apart to merge and near enough to cut, every round would swap the two and add a piece at
    // each pair of ends. They are cut at their crossing, which stands for a crossing found this round. Called for
    // pieces each of whose boxes holds the other's ends.
    void crossWhereTheirEndsCannotPart(int first, int second, Vector<CutRequest>& requests)
    {
        const Curve& a = mCurves[static_cast<std::size_t>(first)];
        const Curve& b = mCurves[static_cast<std::size_t>(second)];
        if (!linesCross(a, b) || cutFraction(a, b.start, mTolerance) <= 0.0 ||
            cutFraction(a, b.end, mTolerance) <= 0.0 || cutFraction(b, a.start, mTolerance) <= 0.0 ||
            cutFraction(b, a.end, mTolerance) <= 0.0)
            return;
        const Vec2 along = a.end - a.start;
        const double startSide = cross(along, b.start - a.start);
        const double endSide = cross(along, b.end - a.start);
        const Vec2 crossing = b.start + (b.end - b.start) * (startSide / (startSide - endSide));
        const int vertex = mVertices.findOrAdd(crossing, kCrossingSnapInTolerances * mTolerance);
        requests.push_back({first, vertex, CutReason::crossing});
        requests.push_back({second, vertex, CutReason::crossing});
        mJoinedByCrossing.push_back(vertex);
        mJoinedAt.push_back({vertex, crossing});
        const NodedPiece& p = mPieces[static_cast<std::size_t>(first)];
        const NodedPiece& q = mPieces[static_cast<std::size_t>(second)];
        if (vertex == p.from || vertex == p.to)
            mCutAtEndOfOther.push_back({second, first});
        else if (vertex == q.from || vertex == q.to)
            mCutAtEndOfOther.push_back({first, second});
    }

    // An arc cut at a vertex more than the tolerance off its circle runs from the circle straight to that vertex, a
    // stretch that no contact of the circle sees, and it is noded as part of the arc. A piece passing within the
    // tolerance of the stretch lies between the circle and the vertex, and the arc crosses it there, so it is cut at
    // the vertex too; its own pieces are then looked at again like any new ones. A vertex within the tolerance of the
    // stretch cuts the arc on the stretch, as a vertex near its circle would. So a disc tangent to a wall's side and
    // cut at the end of another wall's short piece two tolerances beyond that side does not run across the side to that
    // end without a vertex on it; and a disc cut at a wall's corner on its circle and then at a crossing two tolerances
    // off it, at the same angle, does not run back from the crossing past the corner, leaving a side that starts there
    // without a vertex.
    void findPiecesAcrossSnaps(Vector<CutRequest>& requests)
    {
        // Most arcs end on their circle; only pieces with a stretch are looked at further. A piece of no sweep, cut
        // from a stretch, lies along the stretch it was cut from and is not looked at again: taken as an arc with
        // stretches of its own, it would cut its neighbours at its ends and be cut at theirs, and a few arcs within the
        // tolerance of each other beside a crossing off their circles would give more pieces every round.
        mStretched.assign(mPieces.size(), false);
        bool any = false;
        for (std::size_t i = 0; i < mPieces.size(); ++i) {
            const Curve& curve = mCurves[i];
            if (curve.isArc() && curve.sweep != 0.0 &&
                (isOffCircle(curve, curve.start, mTolerance) || isOffCircle(curve, curve.end, mTolerance)))
                any = mStretched[i] = true;
        }
        if (!any)
            return;
        auto across = [&](int arcPiece, int other) {
            if (!mStretched[static_cast<std::size_t>(arcPiece)])
                return;
            const Curve& arc = mCurves[static_cast<std::size_t>(arcPiece)];
            const NodedPiece& piece = mPieces[static_cast<std::size_t>(arcPiece)];
            const NodedPiece& target = mPieces[static_cast<std::size_t>(other)];
            const std::uint8_t moved = throughStretchOf(static_cast<std::size_t>(arcPiece));
            for (const int vertex : {piece.from, piece.to}) {
                if (vertex == target.from || vertex == target.to)
                    continue;
                // An end that a stretch moved the arc to lies beside that stretch, which is noded already; taken
                // as a stretch of its own, it would move the next arc of a stack a tolerance farther, and that one
                // the next, until the arcs ran six tolerances off their circles.
                if ((moved & (vertex == piece.from ? kFromThroughStretch : kToThroughStretch)) != 0)
                    continue;
                const Vec2 at = mVertices[vertex];
                const auto [onCircle, off] = circlePointAt(arc, at);
                if (off <= mTolerance)
                    continue;
                // Where the arc piece turns off its circle right beside its other end, it is no more than the stretch,
                // and a piece from that end meets the stretch only there, at the vertex they share. Cut at this vertex,
                // such a piece would run out to it and back: an arc of the same circle would then start with a stretch
                // of its own, which the shared vertex cuts off again, and a line would cross the circle again beside
                // it, one piece more every round.
                const int otherEnd = vertex == piece.from ? piece.to : piece.from;
                const bool leavesWhereArcTurns = (otherEnd == target.from || otherEnd == target.to) &&
                                                 distance(onCircle, mVertices[otherEnd]) <= mTolerance;
                // Nor is a piece whose edge already runs through the vertex elsewhere: the edge would come back
                // to it, and where a few vertices lie within the snap distance of each other, each such cut left
                // a piece beside the stretch to another of them, round and round.
                if (!leavesWhereArcTurns && !edgePassesThrough(other, vertex) &&
                    distanceToStretch(mCurves[static_cast<std::size_t>(other)], onCircle, at, mTolerance) <= mTolerance)
                    requests.push_back({other, vertex, CutReason::acrossStretch, static_cast<float>(off / mTolerance)});
                const Curve stretch = Curve::line(onCircle, at);
                for (const int near : {target.from, target.to}) {
                    if (near == piece.from || near == piece.to)
                        continue;
                    // Cut at a vertex that another piece of its edge already ends at, the arc runs out along the
                    // stretch and comes back to that vertex, which is the stretch's own shape only where the vertex
                    // lies on it. Such a vertex merely beside the stretch, up to the tolerance from it, does not cut:
                    // the arc would turn off its circle to it and reach the vertex at the stretch's end only as the
                    // tip of a spike, and a ring whose corner that vertex is would touch the spike's tip inside the
                    // arc's circle instead of meeting the arc.
                    const double limit =
                        edgePassesThrough(arcPiece, near) ? kOnStretchOfItsEdge * mTolerance : mTolerance;
                    if (distanceTo(stretch, mVertices[near]) <= limit)
                        requests.push_back(
                            {arcPiece, near, vertex == piece.from ? CutReason::stretchStart : CutReason::stretchEnd});
                }
            }
        };
        for (const auto& [first, second] : mPairs) {
            across(first, second);
            across(second, first);
        }
    }

    // Splits the pieces at the requested vertices; false when nothing was cut.
    bool applyCuts(const Vector<CutRequest>& requests)
    {
        Vector<PieceCut> accepted;
        Vector<StretchCut> stretchCuts;
        for (const CutRequest& request : requests) {
            const auto i = static_cast<std::size_t>(request.piece);
            if (request.vertex == mPieces[i].from || request.vertex == mPieces[i].to)
                continue;
            if (request.reason == CutReason::stretchStart || request.reason == CutReason::stretchEnd) {
                const bool atStart = request.reason == CutReason::stretchStart;
                const int end = atStart ? mPieces[i].from : mPieces[i].to;
                stretchCuts.push_back(
                    {request.piece, atStart, distance(mVertices[end], mVertices[request.vertex]), request.vertex});
                continue;
            }
            const double limit = request.reason == CutReason::nearVertex     ? mTolerance
                                 : request.reason == CutReason::nearCrossing ? kCrossingSnapInTolerances * mTolerance
                                 : request.reason == CutReason::crossing     ? kCrossingCutInTolerances * mTolerance
                                                                             : (request.stretch + 1.0) * mTolerance;
            // A line's piece bent towards a vertex off the line still takes the vertices close beside it, up to one
            // tolerance beyond the limit off its line, but it does not hand the bend on. Nor does a vertex cut a piece
            // where another piece of its edge already ends at the vertex: the edge would come back to it. Two ends
            // about the tolerance apart, each within it of the nearly parallel line ending at the other, would cut that
            // line at one and its piece to there at the other, and so on, one piece more every round. A crossing that
            // joins such a vertex is the contact found again through the edge's piece there: where a box's corner a
            // tolerance inside a round end lies beside the arc's end at the tangent point, too far from it to merge,
            // every round would cut the arc's last piece at the corner through a crossing with the box's side and at
            // the arc's end through its stretch. A piece that ends at such a vertex and crosses the piece cuts it there
            // all the same: its end lies within the tolerance of the piece, so no crossing of the two is computed, and
            // they would cross without a vertex.
            // A vertex that the piece runs through, as far as the rounding of their coordinates can tell, bends nothing
            // and counts as near its line: where a line is bent onto another's line by a cut beside it, or two vertices
            // a few tolerances apart along a side lie either side of the limit off a line, the line runs through a
            // vertex that cuts the side beside it, and must be cut there too, or the two bound a ring of no area.
            // Any other vertex bends a line's piece no farther off the line its edge was given as than a vertex may
            // lie, which the limits, measured from the line between the edge's merged ends or from the piece, can
            // pass: a wall's side, cut once 0.8 tolerances off its line, that passes within the tolerance of a round
            // end's stretch from its circle out to a vertex on a flush side 3.3 tolerances away is not cut at that
            // vertex; the stretch comes no nearer to it than 0.96 tolerances and does not cross it.
            const Vec2 vertex = mVertices[request.vertex];
            double at = cutFraction(mCurves[i], vertex, limit);
            const bool nearPiece = request.reason == CutReason::nearVertex || request.reason == CutReason::nearCrossing;
            if (nearPiece && isCutAtTheOthersEnd(request.piece, request.vertex))
                continue;
            const bool onChord = liesOnChord(i, vertex);
            if (nearPiece && at > 0.0 && !onChord && wouldFoldOntoAnotherLine(i, request.vertex))
                continue;
            if (at > 0.0 &&
                ((!onChord && (!isNearItsLine(i, vertex, limit + mTolerance) || !isWithinReachOfItsInput(i, vertex))) ||
                 edgePassesThrough(request.piece, request.vertex)) &&
                !(request.endingThere >= 0 && crossesAway(i, static_cast<std::size_t>(request.endingThere))))
                at = -1.0;
            // A cut across a stretch passes on only as far as it reaches itself.
            const bool throughStretch = request.reason == CutReason::acrossStretch;
            if (at > 0.0)
                accepted.push_back({request.piece,
                                    {at, request.vertex, throughStretch},
                                    throughStretch ? limit - mTolerance : limit,
                                    request.reason});
        }
        keepOffEndsOfLinesMetElsewhere(accepted);
        keepNearCrossingsNearTheBentPiece(accepted);
        mCutAtEndOfOther.clear();
        shareCutsOfCoincidentPieces(accepted);
        boundTheBendsToMovedEnds(accepted);
        boundTheBendsToVerticesNearLines(accepted);
        std::sort(accepted.begin(), accepted.end(), [](const PieceCut& a, const PieceCut& b) {
            return a.piece < b.piece || (a.piece == b.piece && (a.cut.at < b.cut.at ||
                                                                (a.cut.at == b.cut.at && a.cut.vertex < b.cut.vertex)));
        });
        // Along the piece: the stretch at its start from the start vertex on, then the stretch at its end up
        // to the end vertex.
        std::sort(stretchCuts.begin(), stretchCuts.end(), [](const StretchCut& a, const StretchCut& b) {
            if (a.piece != b.piece)
                return a.piece < b.piece;
            if (a.atStart != b.atStart)
                return a.atStart;
            const double first = a.atStart ? a.along : -a.along;
            const double second = b.atStart ? b.along : -b.along;
            return first < second || (first == second && a.vertex < b.vertex);
        });
        // Most nodings have no stretch; their pieces keep no record of one.
        const bool anyThroughStretch =
            !mThroughStretch.empty() || !stretchCuts.empty() ||
            std::any_of(accepted.begin(), accepted.end(), [](const PieceCut& cut) { return cut.cut.throughStretch; });
        Vector<NodedPiece> pieces;
        Vector<bool> fresh;
        Vector<std::uint8_t> throughStretch;
        Vector<Curve> curves;
        Vector<Box> boxes;
        curves.swap(mCurves);
        boxes.swap(mBoxes);
        bool anyCut = false;
        std::size_t next = 0;
        std::size_t nextStretch = 0;
        Vector<Cut> cuts;
        for (std::size_t i = 0; i < mPieces.size(); ++i) {
            cuts.clear();
            const std::size_t firstStretch = nextStretch;
            for (; nextStretch < stretchCuts.size() && stretchCuts[nextStretch].piece == static_cast<int>(i) &&
                   stretchCuts[nextStretch].atStart;
                 ++nextStretch)
                cuts.push_back({0.0, stretchCuts[nextStretch].vertex, true});
            for (; next < accepted.size() && accepted[next].piece == static_cast<int>(i); ++next)
                cuts.push_back(accepted[next].cut);
            for (; nextStretch < stretchCuts.size() && stretchCuts[nextStretch].piece == static_cast<int>(i);
                 ++nextStretch)
                cuts.push_back({1.0, stretchCuts[nextStretch].vertex, true});
            if (nextStretch == firstStretch)
                cuts.erase(std::unique(cuts.begin(), cuts.end(),
                                       [](const Cut& a, const Cut& b) { return a.vertex == b.vertex; }),
                           cuts.end());
            else
                // A vertex cuts once, where it comes first: near an arc's end it may cut it both on the circle
                // and on the stretch beside it.
                for (std::size_t k = 1; k < cuts.size();) {
                    const bool seen = std::any_of(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(k),
                                                  [&](const Cut& cut) { return cut.vertex == cuts[k].vertex; });
                    if (seen)
                        cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(k));
                    else
                        ++k;
                }
            if (cuts.empty()) {
                pieces.push_back(mPieces[i]);
                fresh.push_back(false);
                if (anyThroughStretch)
                    throughStretch.push_back(throughStretchOf(i));
                mCurves.push_back(curves[i]);
                mBoxes.push_back(boxes[i]);
                continue;
            }
            anyCut = true;
            const NodedPiece whole = mPieces[i];
            const double span = whole.sourceEnd - whole.sourceStart;
            int from = whole.from;
            double start = whole.sourceStart;
            std::uint8_t fromMoved = throughStretchOf(i) & kFromThroughStretch;
            for (const Cut& cut : cuts) {
                const double end = whole.sourceStart + cut.at * span;
                pieces.push_back({whole.edge, from, cut.vertex, start, end});
                fresh.push_back(true);
                if (anyThroughStretch)
                    throughStretch.push_back(fromMoved | (cut.throughStretch ? kToThroughStretch : 0));
                appendGeometry(pieces.back());
                from = cut.vertex;
                start = end;
                fromMoved = cut.throughStretch ? kFromThroughStretch : 0;
            }
            pieces.push_back({whole.edge, from, whole.to, start, whole.sourceEnd});
            fresh.push_back(true);
            if (anyThroughStretch)
                throughStretch.push_back(fromMoved | (throughStretchOf(i) & kToThroughStretch));
            appendGeometry(pieces.back());
        }
        mPieces = std::move(pieces);
        mFresh = std::move(fresh);
        mThroughStretch = std::move(throughStretch);
        return anyCut;
    }

    // A vertex within the tolerance of a line's piece, off its chord, cuts the piece and bends it to the vertex: cut
    // there alone, the piece would be turned about its far end and bent over its whole length. The piece is cut as
    // well at points of its line the snap distance or a little more either side of the vertex's foot, so that it runs
    // straight up to them and is bent only between them, as beside a crossing (see
    // boundTheBendToAnEndBesideTheCrossing). A box of 10 tolerances turned by 150 degrees about its corner, which lies
    // half a tolerance inside a block's right side, 100 tolerances long, both its sides leaving the corner away from
    // the side, had the side bent in to the corner, and the block less the box lost 25 square tolerances of the block.
    // - Such points are taken only on a piece that runs along its input, so that they lie on its line, with the vertex
    //   and both its ends away from arcs, whose contacts are their own: a box's side leaving its corner beside a
    //   notch's arc, cut at the block's far corner and at such a point, ran along its input from the corner to the
    //   point and was cut at the notch's joint as well, and the union with the box first lost the block's side and
    //   bottom, 17,677 square tolerances for a box of 100,000. An arc so large that it runs nearly straight out to the
    //   points (see isNearACurvedArc) counts only where a point itself lies within the snap distance of it: the top of
    //   a box of 1000 tolerances passing the joint of a round-topped block, 500 tolerances in radius, 0.97 tolerances
    //   off it, was bent to the joint over its whole length, and the union came out 485 square tolerances over where
    //   no bend of the box's bottom to the block's corner as far off cancelled it.
    // - A piece whose edge's own end merged into a vertex of another curve off its line, its other end still on it, is
    //   bounded towards that other end alone, at a point put on its line, away from arcs, the other end away from them
    //   too; the vertex may lie near an arc there, since the moved end is its contact. The right side of a block
    //   notched by a quarter circle of 2 tolerances, whose joint the far corner of a box of 2 turned by 105 degrees
    //   took, 0.43 tolerances off, was cut at the box's near corner half a tolerance beyond the side and 1.6 from the
    //   arc, and bent to it over its whole length: the union with the box first came out 24 square tolerances over.
    // - Nor are they taken on a side where another line leaving the vertex runs flush with the piece (see
    //   isFlushWithALineFrom): the piece is then laid along that line there, as coincident pieces are. Such a line
    //   lies along the piece on its own side only: a box of 2 tolerances turned by 285 degrees about its corner on a
    //   block's right side, half a tolerance below the top, has its far corner 0.52 tolerances beyond the side and its
    //   side from there back to the corner on the side 15 degrees off it, flush with it towards the top; taken on both
    //   sides, it left the side bent to the far corner over the other 97.6 tolerances, and the union with the box first
    //   came out 25 square tolerances over. So too for a longer line that ends on the piece's line: the same box of 3.5
    //   tolerances, its side from the far corner back to the block's corner 4 long where the box's corner merged into
    //   the block's, left the union with the block first 46 square tolerances over, and boxes of 2.6 to 3 tolerances 34
    //   to 39 over with the block first and right with the box first, by which of the two corners the merge kept. So
    //   too where its near corner lies a little off the side, the line closing on the side 15 degrees off it: 0.3
    //   tolerances inside the side, the union came out 21 square tolerances over, and where the near corner lay only
    //   a fiftieth of a tolerance off, 33 over at the origin and right a million millimetres out, where the rounding
    //   put it on the side; and so too where the line runs along the side, half a tolerance beyond it, to a far corner
    //   as near it, 26 over, however long the line: a box 20 tolerances wide whose side of 201 tolerances ran along a
    //   block's side so left the union 300 square tolerances over, 200 more than the strip between them. A flush line
    //   that runs on beyond the snap distance and the tolerance and ends farther than the tolerance off the piece's
    //   line still leaves both sides without a point: there the bend of the piece's far side is matched by one of the
    //   flush line's own or of a line beside it, joined to a vertex near another flush line, which no point can bound,
    //   and bounded alone, the far side left a square of 10000 less a box along its top 4,800 over.
    // - So too for a vertex at the tolerance from the line to the rounding of the coordinates, which the tests of a
    //   contact and of a cut could take either way: where it cuts the line, it bends it as any other vertex does. Left
    //   without points, a block's bottom, cut at the corner of a box exactly a tolerance above it, was bent to the
    //   corner over its whole length of 1000 tolerances, and the block less the box came out 500 square tolerances
    //   short; so too a million millimetres from the origin for a corner 0.98 tolerances below a block's top, which
    //   counted as at the tolerance there, 48 short. (Points at such a vertex once left a box less a notched block
    //   failing, the box's corners both exactly a tolerance below the top, one cutting it and the other not; they no
    //   longer do.)
    // - On a side where the piece is cut at another vertex off its chord, the piece runs from one to the other, and no
    //   point is taken; nor where another cut lies between the vertex and the point, nor within the tolerance of the
    //   piece's ends.
    // - A point must be new and clear of every other piece by more than the snap distance, else it would be a contact
    //   of its own (see isNearAPieceBesideTheBend); the nearest distance that is clear is taken. It cuts other pieces
    //   only within the tolerance, as an end does.
    // - From a point to a vertex within the tolerance of the line the piece stays within the reach at which the region
    //   builder keeps the vertex between two pieces of one source (see keepsTheVertexBetween), so that the bend is not
    //   joined away again.
    void boundTheBendsToVerticesNearLines(Vector<PieceCut>& accepted)
    {
        const std::size_t count = accepted.size();
        for (std::size_t c = 0; c < count; ++c) {
            if (accepted[c].reason != CutReason::nearVertex)
                continue;
            const auto piece = static_cast<std::size_t>(accepted[c].piece);
            const Curve& line = mCurves[piece];
            const Vec2 vertex = mVertices[accepted[c].cut.vertex];
            if (line.isArc() || liesOnChord(piece, vertex))
                continue;
            const bool alongItsInput = isAlongItsInput(piece);
            const int towardsItsLine = alongItsInput ? 0 : senseTowardsTheEndOnItsInput(piece);
            if (!alongItsInput && towardsItsLine == 0)
                continue;
            const bool besideAnArc =
                alongItsInput ? isNearACurvedArc(vertex) || isNearACurvedArc(line.start) || isNearACurvedArc(line.end)
                              : isNearAnArc(towardsItsLine < 0 ? line.start : line.end);
            if (besideAnArc)
                continue;
            const bool besideANearlyStraightArc =
                alongItsInput && (isNearAnArc(vertex) || isNearAnArc(line.start) || isNearAnArc(line.end));
            const Vec2 along = line.end - line.start;
            const double length = norm(along);
            const double at = accepted[c].cut.at;
            const Vec2 unit = along * (1.0 / length);
            if (isFlushWithALineFrom(accepted[c].cut.vertex, piece, unit, towardsItsLine, true))
                continue;
            const double foot = dot(vertex - line.start, unit);
            for (const double sense : {-1.0, 1.0}) {
                if ((towardsItsLine != 0 && sense != towardsItsLine) ||
                    isFlushWithALineFrom(accepted[c].cut.vertex, piece, unit, static_cast<int>(sense)))
                    continue;
                const bool bentOnThatSide = std::any_of(accepted.begin(), accepted.end(), [&](const PieceCut& other) {
                    return other.piece == accepted[c].piece && other.cut.vertex != accepted[c].cut.vertex &&
                           (other.cut.at - at) * sense > 0.0 && !liesOnChord(piece, mVertices[other.cut.vertex]);
                });
                if (bentOnThatSide)
                    continue;
                for (const double away : kBendBoundInTolerances) {
                    const double bound = foot + sense * away * mTolerance;
                    if (bound <= mTolerance || bound >= length - mTolerance)
                        break;
                    const double fraction = bound / length;
                    const bool cutBetween = std::any_of(accepted.begin(), accepted.end(), [&](const PieceCut& other) {
                        return other.piece == accepted[c].piece && other.cut.vertex != accepted[c].cut.vertex &&
                               (other.cut.at - at) * sense > 0.0 && (other.cut.at - fraction) * sense <= 0.0;
                    });
                    if (cutBetween)
                        break;
                    const Vec2 point =
                        alongItsInput ? line.start + unit * bound : onItsInput(piece, line.start + unit * bound);
                    if ((!alongItsInput || besideANearlyStraightArc) && isNearAnArc(point))
                        break;
                    if (isNearAPieceBesideTheBend(point, piece, accepted[c].cut.vertex))
                        continue;
                    const int known = mVertices.size();
                    const int made = mVertices.findOrAdd(point, mTolerance);
                    if (made >= known) {
                        accepted.push_back({accepted[c].piece,
                                            {fraction, made},
                                            kCrossingCutInTolerances * mTolerance,
                                            CutReason::crossing});
                        mCrossedAgain.push_back(made);
                    }
                    break;
                }
            }
        }
    }

    // An edge's end merged into a vertex of another curve off the edge's line, within the tolerance of it, moves the
    // end there; the line's piece running from there to a point still on its line is turned about that point and bent
    // over its whole length. Where the end moved farther off the line than kMovedEndBoundedBeyondInTolerances, the
    // piece is cut as well at the point of its line the snap distance or a little more from the moved end's foot, as
    // beside a vertex within the tolerance of it (see boundTheBendsToVerticesNearLines), so that it runs along its line
    // up to there and is bent only beside the end. Far from the origin, with a box of 2 tolerances turned by 15 degrees
    // first, a block's corner merged into the box's corner a tolerance away to the rounding, and its top and right
    // side, each 100 tolerances long, were bent to it: the union came out 23 square tolerances short. Not where
    // another line leaving the moved end runs flush with the piece towards its other end (see isFlushWithALineFrom),
    // nor where the piece is cut this round within the farther bound of the foot, nor near an arc.
    void boundTheBendsToMovedEnds(Vector<PieceCut>& accepted)
    {
        for (std::size_t piece = 0; piece < mPieces.size(); ++piece) {
            const int towardsItsLine = mCurves[piece].isArc() ? 0 : senseTowardsTheEndOnItsInput(piece);
            if (towardsItsLine == 0)
                continue;
            const Curve& line = mCurves[piece];
            const int moved = towardsItsLine < 0 ? mPieces[piece].to : mPieces[piece].from;
            const Vec2 end = mVertices[moved];
            const Curve& input = mEdges[static_cast<std::size_t>(mPieces[piece].edge)].curve;
            const Vec2 given = input.end - input.start;
            if (std::abs(cross(given, end - input.start)) <=
                kMovedEndBoundedBeyondInTolerances * mTolerance * norm(given))
                continue;
            const Vec2 along = line.end - line.start;
            const double length = norm(along);
            const Vec2 unit = along * (1.0 / length);
            const auto sense = static_cast<double>(towardsItsLine);
            const double foot = dot(end - line.start, unit);
            if (isFlushWithALineFrom(moved, piece, unit, towardsItsLine))
                continue;
            const bool cutWithinTheBound = std::any_of(accepted.begin(), accepted.end(), [&](const PieceCut& other) {
                return other.piece == static_cast<int>(piece) && (other.cut.at * length - foot) * sense > 0.0 &&
                       (other.cut.at * length - foot) * sense <= kBendBoundInTolerances[1] * mTolerance;
            });
            if (cutWithinTheBound)
                continue;
            for (const double away : kBendBoundInTolerances) {
                const double bound = foot + sense * away * mTolerance;
                if (bound <= mTolerance || bound >= length - mTolerance)
                    break;
                const Vec2 point = onItsInput(piece, line.start + unit * bound);
                if (isNearAnArc(point))
                    break;
                if (isNearAPieceBesideTheBend(point, piece, moved))
                    continue;
                const int known = mVertices.size();
                const int made = mVertices.findOrAdd(point, mTolerance);
                if (made >= known) {
                    accepted.push_back({static_cast<int>(piece),
                                        {bound / length, made},
                                        kCrossingCutInTolerances * mTolerance,
                                        CutReason::crossing});
                    mCrossedAgain.push_back(made);
                }
                break;
            }
        }
    }

    // Whether another line leaving the vertex stays on the vertex's side of the piece's line and within the tolerance
    // of it out to the snap distance from the vertex: the two run flush there, and the piece, bent to the vertex, is
    // laid along that line as a whole, as coincident pieces are. With a sense along the piece (-1 towards its start, 1
    // its end, 0 either), only a line leaving the vertex that way counts: where the piece's end moved onto a vertex of
    // another curve off its line, a line from the vertex near the piece back to that end meets the piece there, and
    // counted, it left the piece laid along it and bent to the vertex over the rest of its length, 100 tolerances.
    // A moved end of the piece lies on the piece's line, and there the side that counts is the one towards the line the
    // piece's edge was given as. Taken at the end itself it was left to the rounding, and a box's side leaving the end
    // 15 degrees off the piece, away from that line, counted as flush with it. With runningOn, only a line that runs
    // on nearly along the piece counts: one whose far end lies farther than the snap distance and a tolerance from the
    // vertex and does not end on the piece's line (see endsOnThePiecesLine); a shorter one, or one ending on the
    // piece's line, lies along the piece on its own side of the vertex only.
    bool isFlushWithALineFrom(int vertex, std::size_t piece, Vec2 unit, int sense, bool runningOn = false) const
    {
        const Curve& line = mCurves[piece];
        const Vec2 at = mVertices[vertex];
        const bool itsOwnEnd = vertex == mPieces[piece].from || vertex == mPieces[piece].to;
        const double side = cross(unit, (itsOwnEnd ? onItsInput(piece, at) : at) - line.start);
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            if (k == piece || mCurves[k].isArc() || (mPieces[k].from != vertex && mPieces[k].to != vertex))
                continue;
            const Vec2 far = mVertices[mPieces[k].from == vertex ? mPieces[k].to : mPieces[k].from];
            const double reach = distance(at, far);
            const double snap = kCrossingSnapInTolerances * mTolerance;
            if (reach == 0.0 || dot(far - at, unit) * sense < 0.0 ||
                (runningOn && (reach <= snap + mTolerance || endsOnThePiecesLine(piece, unit, far))))
                continue;
            const Vec2 out = at + (far - at) * (std::min(reach, snap) / reach);
            const double outSide = cross(unit, out - line.start);
            if ((outSide < 0.0) == (side < 0.0) && std::abs(outSide) <= mTolerance)
                return true;
        }
        return false;
    }

    // Whether an arc that is not nearly straight passes within the snap distance of the point: one whose radius is
    // below kNearlyStraightArcInTolerances. A larger arc departs from its tangent by less than a tenth of a tolerance
    // out to the farther bound of a bend and the snap distance beyond it, so that beside it a bend is bounded as
    // beside a line, at points clear of it.
    bool isNearACurvedArc(Vec2 point) const
    {
        const double reach = kCrossingSnapInTolerances * mTolerance;
        for (std::size_t k = 0; k < mPieces.size(); ++k)
            if (mCurves[k].isArc() && mCurves[k].radius < kNearlyStraightArcInTolerances * mTolerance &&
                distanceTo(mCurves[k], point) <= reach)
                return true;
        return false;
    }

    // Whether a line from a vertex beside the piece (unit along the piece's line) ends on that line: its far end lies
    // on it to the rounding, or within the tolerance of it, however long the line is. Such a far end cuts the piece
    // too, so that the line lies along the piece only up to there.
    bool endsOnThePiecesLine(std::size_t piece, Vec2 unit, Vec2 far) const
    {
        return liesOnChord(piece, far) || std::abs(cross(unit, far - mCurves[piece].start)) <= mTolerance;
    }

    // Whether a piece other than the given one passes within the snap distance of the point, but for a piece ending at
    // the vertex the line is bent to, which counts only a little beyond the tolerance: such a piece leaves the vertex
    // beside the bent stretch and meets the line nowhere else, and farther than the tolerance the point does not cut
    // it. At about the tolerance the two tests could part: the side of a box turned by 285 degrees about its corner,
    // half a tolerance beyond a block's side, 15 degrees off it, passes a point 2 tolerances along the side from the
    // corner's foot at a tolerance, and cut there, it bounded a sliver with the side, which the union filled.
    bool isNearAPieceBesideTheBend(Vec2 point, std::size_t piece, int vertex) const
    {
        const double reach = kCrossingSnapInTolerances * mTolerance;
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            if (k == piece || !mBoxes[k].grown(mTolerance).contains(point))
                continue;
            const bool endsThere = mPieces[k].from == vertex || mPieces[k].to == vertex;
            if (distanceTo(mCurves[k], point) <= (endsThere ? kBesideTheBendInTolerances * mTolerance : reach))
                return true;
        }
        return false;
    }

    // A line meets another line once. Where a line leaving a vertex within the tolerance of a line's piece crosses the
    // piece's line and already ends, or is cut this round, at an end of the piece, the two meet there, and the vertex
    // is no contact of them: cut there too, the piece would run from its end along the other line to the vertex and be
    // bent to it over its whole length. A box of 10 tolerances turned by 30 degrees about its corner, which lies 1.05
    // tolerances below the top of a block notched by a quarter circle of 0.8 tolerances, its side crossing the top
    // beside the notch's upper joint and cut at that joint, would bend the top, 100 tolerances long, down to the corner
    // three million millimetres from the origin, where the rounding raises the tolerance to 1.066 of them, and the
    // union with the box first would come out 56.5 square tolerances short and the block less the box 50.3; a box
    // turned by 45 degrees with its corner half a tolerance inside the right side of a block notched by one tolerance
    // would bend that side likewise near the origin, 24.3 short. Such a cut is left out only where nothing else asks
    // for it (see isEndOfALineMetElsewhere). The other line's cut at the piece's end must stand: where it is one that
    // this would leave out as well, or a cut beside a crossing that keepNearCrossingsNearTheBentPiece may drop, both
    // pieces are cut as asked, or two lines each ending within the tolerance of the other beside their crossing would
    // cross with no vertex.
    void keepOffEndsOfLinesMetElsewhere(Vector<PieceCut>& accepted) const
    {
        Vector<bool> leftOut(accepted.size(), false);
        bool any = false;
        for (std::size_t k = 0; k < accepted.size(); ++k)
            if (isEndOfALineMetElsewhere(accepted, k, nullptr))
                leftOut[k] = any = true;
        if (!any)
            return;
        Vector<bool> confirmed(accepted.size(), false);
        any = false;
        for (std::size_t k = 0; k < accepted.size(); ++k)
            if (leftOut[k] && isEndOfALineMetElsewhere(accepted, k, &leftOut))
                confirmed[k] = any = true;
        if (!any)
            return;
        Vector<PieceCut> kept;
        for (std::size_t k = 0; k < accepted.size(); ++k)
            if (!confirmed[k])
                kept.push_back(accepted[k]);
        accepted = std::move(kept);
    }

    // Whether the accepted cut is one of a line's piece at a vertex within the tolerance of its line, off its chord,
    // where a line of another edge leaving the vertex meets the piece elsewhere once this round's cuts are made: at a
    // crossing of the two made beside an end of one (see isCrossingBesideAnEnd), where the piece ends or is cut this
    // round, or at an end of the piece within the snap distance, crossing the piece's line there (see crossesItsLineBy)
    // and bent at that end less far than the vertex lies off the piece's line (see isBentToTheEndAsFar). No arc ends at
    // the vertex, no other line leaving it crosses the piece or runs along it (see runsAlong), and the lines that meet
    // the piece do not pass through its ring both before and beyond the vertex (see passesBetween). A cut that ends
    // the other line's piece there and may itself be left out, as the unsure ones may, or dropped beside a crossing,
    // makes it no such cut.
    bool isEndOfALineMetElsewhere(const Vector<PieceCut>& accepted, std::size_t cut, const Vector<bool>* unsure) const
    {
        const auto piece = static_cast<std::size_t>(accepted[cut].piece);
        if (accepted[cut].reason != CutReason::nearVertex || mCurves[piece].isArc())
            return false;
        const int vertex = accepted[cut].cut.vertex;
        const double rounding = 4.0 * std::numeric_limits<double>::epsilon() * magnitudeOf(mCurves[piece]);
        if (liesOnChord(piece, mVertices[vertex]) || !isNearItsLine(piece, mVertices[vertex], mTolerance + rounding))
            return false;
        const NodedPiece& own = mPieces[piece];
        const Vec2 pieceAlong = mCurves[piece].end - mCurves[piece].start;
        bool metElsewhere = false;
        bool passesBefore = false;
        bool passesBeyond = false;
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            const NodedPiece& other = mPieces[k];
            if (k == piece || (other.from != vertex && other.to != vertex))
                continue;
            if (mCurves[k].isArc())
                return false;
            const bool fromVertex = other.from == vertex;
            int reaches = fromVertex ? other.to : other.from;
            double nearest = 1.0;
            std::size_t endingCut = accepted.size();
            for (std::size_t q = 0; q < accepted.size(); ++q)
                if (accepted[q].piece == static_cast<int>(k)) {
                    const double along = fromVertex ? accepted[q].cut.at : 1.0 - accepted[q].cut.at;
                    if (along < nearest) {
                        nearest = along;
                        reaches = accepted[q].cut.vertex;
                        endingCut = q;
                    }
                }
            if (endingCut < accepted.size() &&
                (accepted[endingCut].reason == CutReason::nearCrossing || (unsure && (*unsure)[endingCut])))
                return false;
            const bool reachesAnEnd = reaches == own.from || reaches == own.to;
            const bool reachesACrossing = isCrossingBesideAnEnd(reaches, own.edge, other.edge) &&
                                          (reachesAnEnd || isCutThisRoundAt(accepted, piece, reaches));
            const auto [edgeFrom, edgeTo] = mEdgeEnds[static_cast<std::size_t>(other.edge)];
            if (other.edge != own.edge &&
                (reachesACrossing ||
                 (reachesAnEnd &&
                  distance(mVertices[vertex], mVertices[reaches]) <= kCrossingSnapInTolerances * mTolerance &&
                  crossesItsLineBy(piece, vertex, mVertices[fromVertex ? edgeTo : edgeFrom], reaches) &&
                  !isBentToTheEndAsFar(k, reaches, piece, vertex, rounding)))) {
                metElsewhere = true;
                if (!reachesAnEnd || passesBetween(piece, k, vertex, reaches)) {
                    if (dot(mVertices[reaches] - mVertices[vertex], pieceAlong) < 0.0)
                        passesBefore = true;
                    else
                        passesBeyond = true;
                }
            } else if (linesCross(mCurves[piece], mCurves[k]) || runsAlong(piece, vertex, reaches))
                return false;
        }
        // Where lines leaving the vertex pass through the piece's ring on either side of it, each across the piece or
        // between it and the next piece of its ring at its end, the vertex is a corner poking through the piece within
        // the tolerance, as a tip is, and their contact with it: left uncut, the piece would pass the corner, and the
        // lines, bent to the piece's ends, would be taken along it over their whole length. A block's corner 0.87
        // tolerances inside the side of a box of 2 tolerances turned by 15 degrees, the block's sides leaving the box
        // through that side and through the next one beside its far corner, each bent half a tolerance to a corner of
        // the box over 100 tolerances, would leave the block less the box 46 square tolerances off in shape.
        return metElsewhere && !(passesBefore && passesBeyond);
    }

    // Whether the line from the vertex to an end of the piece, where it meets the piece, passes there between the piece
    // and another piece of a third edge ending at that end: their far ends lie on either side of it.
    bool passesBetween(std::size_t piece, std::size_t line, int vertex, int end) const
    {
        const Vec2 from = mVertices[vertex];
        const Vec2 along = mVertices[end] - from;
        const NodedPiece& own = mPieces[piece];
        const double pieceSide = cross(along, mVertices[own.from == end ? own.to : own.from] - from);
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            const NodedPiece& next = mPieces[k];
            if (k == piece || k == line || (next.from != end && next.to != end) || next.edge == mPieces[line].edge ||
                next.edge == own.edge)
                continue;
            const double side = cross(along, mVertices[next.from == end ? next.to : next.from] - from);
            if ((side < 0.0) != (pieceSide < 0.0))
                return true;
        }
        return false;
    }

    // Whether a line from the vertex to the other vertex stays within the tolerance of the piece for the snap distance
    // from the vertex, or all the way where it is shorter: such a line runs along the piece there, and the piece is cut
    // at the vertex to run with it. Left uncut, the bottom of a square of 10,000 tolerances, turned by a ten-thousandth
    // of a radian and running 0.97 tolerances above the corner of a round-topped block's bottom, whose side is cut at
    // the square's corner beside it, would pass within the tolerance of the block's bottom for 300 tolerances with no
    // vertex between them, and the intersection of the two would come out 2,500 square tolerances short.
    bool runsAlong(std::size_t piece, int vertex, int other) const
    {
        const Vec2 away = mVertices[other] - mVertices[vertex];
        const double length = std::sqrt(dot(away, away));
        const double reach = kCrossingSnapInTolerances * mTolerance;
        const Vec2 at = length > reach ? mVertices[vertex] + away * (reach / length) : mVertices[other];
        return distanceTo(mCurves[piece], at) <= mTolerance;
    }

    // Whether the line from the vertex to the point crosses the line that the piece is cut from, the point lying more
    // than the tolerance off it on the other side from the vertex, no farther from the vertex than the foot of the
    // given end on it and the reach within which a contact is a shared vertex found again: the two lines cross beside
    // that end, not far beyond it, where a line nearly along the piece's line reaches it at last. The bottom of a
    // square of 100,000 tolerances, leaving its corner 0.97 tolerances above another square's bottom turned by a
    // ten-thousandth of a radian, reaches that bottom's line only 9,700 tolerances on; taken for crossing it beside the
    // corner, it would leave the turned bottom uncut there, and the union of the two would come out 97,000 square
    // tolerances too large.
    bool crossesItsLineBy(std::size_t piece, int vertex, Vec2 point, int end) const
    {
        const auto [from, to] = mEdgeEnds[static_cast<std::size_t>(mPieces[piece].edge)];
        const Vec2 along = mVertices[to] - mVertices[from];
        const double length = std::sqrt(dot(along, along));
        const double atVertex = cross(along, mVertices[vertex] - mVertices[from]);
        const double atPoint = cross(along, point - mVertices[from]);
        if (length == 0.0 || (atVertex < 0.0) == (atPoint < 0.0) || std::abs(atPoint) <= mTolerance * length)
            return false;
        const Vec2 away = point - mVertices[vertex];
        const double reach = std::sqrt(dot(away, away));
        const double crossing = reach * atVertex / (atVertex - atPoint);
        return crossing <=
               dot(mVertices[end] - mVertices[vertex], away) / reach + kSharedVertexAgainInTolerances * mTolerance;
    }

    // A line's piece cut at several vertices in one round runs on as chords through them. A vertex that a crossing made
    // or joined cuts a piece passing within the snap distance of it, but only as the piece runs once the cuts nearer to
    // it are made: judged by the piece as it was, a vertex two tolerances off a triangle's side, where the base crosses
    // a disc 2.5 tolerances in radius, would cut the side that the disc's joint at the top cuts within the tolerance,
    // and the side would run out from the joint to that vertex, 2.8 tolerances off the chord through the joint, and
    // back along the base, onto the arc between them, so that the union would leave out the disc's cap above the base
    // and the side's wedge beside it. The other cuts of the piece stay, and each vertex joined by a crossing, nearest
    // to the piece first, is judged by the chord between the cuts kept on either side of it.
    void keepNearCrossingsNearTheBentPiece(Vector<PieceCut>& accepted) const
    {
        Vector<std::size_t> order(accepted.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return accepted[a].piece < accepted[b].piece; });
        Vector<bool> dropped(accepted.size(), false);
        bool anyDropped = false;
        Vector<std::pair<double, int>> kept; // fraction along the piece and vertex
        Vector<std::size_t> joined;
        for (std::size_t first = 0; first < order.size();) {
            const int piece = accepted[order[first]].piece;
            std::size_t last = first + 1;
            while (last < order.size() && accepted[order[last]].piece == piece)
                ++last;
            const auto i = static_cast<std::size_t>(piece);
            if (last - first > 1 && !mCurves[i].isArc()) {
                kept.assign({{0.0, mPieces[i].from}, {1.0, mPieces[i].to}});
                joined.clear();
                for (std::size_t k = first; k < last; ++k) {
                    const PieceCut& cut = accepted[order[k]];
                    if (cut.reason == CutReason::nearCrossing)
                        joined.push_back(order[k]);
                    else
                        kept.push_back({cut.cut.at, cut.cut.vertex});
                }
                if (!joined.empty()) {
                    const Curve& curve = mCurves[i];
                    std::sort(joined.begin(), joined.end(), [&](std::size_t a, std::size_t b) {
                        return distanceTo(curve, mVertices[accepted[a].cut.vertex]) <
                               distanceTo(curve, mVertices[accepted[b].cut.vertex]);
                    });
                    for (const std::size_t k : joined) {
                        std::sort(kept.begin(), kept.end());
                        const double at = accepted[k].cut.at;
                        std::size_t after = 1;
                        while (after + 1 < kept.size() && kept[after].first < at)
                            ++after;
                        const Curve chord =
                            Curve::line(mVertices[kept[after - 1].second], mVertices[kept[after].second]);
                        if (distanceTo(chord, mVertices[accepted[k].cut.vertex]) >
                            kCrossingSnapInTolerances * mTolerance) {
                            dropped[k] = true;
                            anyDropped = true;
                        } else
                            kept.push_back({at, accepted[k].cut.vertex});
                    }
                }
            }
            first = last;
        }
        if (!anyDropped)
            return;
        Vector<PieceCut> remaining;
        for (std::size_t k = 0; k < accepted.size(); ++k)
            if (!dropped[k])
                remaining.push_back(accepted[k]);
        accepted.swap(remaining);
    }

    // Whether a cut of the line's piece at a vertex near it, lying farther than the tolerance from the line its edge
    // was given as, would lay it along another line: the piece is bent off that line already, a line piece of another
    // edge, not bent to that end as far (see isBentToTheEndAsFar), runs from the vertex to an end of the piece, and no
    // piece at the vertex crosses the piece. Such a vertex lies within the tolerance of the piece only as the earlier
    // cut bent it towards the other line, whose contact with it is that end; cut there too, the line would run on along
    // the other line and drop the sliver between them. The lower side of a thin triangle beside a fillet of a
    // tolerance, bent to the fillet's lower joint 0.86 tolerances off it, passes the upper joint 1.7 tolerances off its
    // line and within the tolerance of the bent piece, and the upper side runs from the upper joint through the lower
    // one: cut there, the two sides would run together up to the upper joint and the triangle would overlap the
    // filleted block in nothing where 10.6 square tolerances are right. A piece still on its line is cut as the limits
    // allow: the long side of a triangle passing a disc's joint 1.03 tolerances away, where the base, cut at that
    // joint, runs from it to the long side's end, enters the disc of 1.8 tolerances there and must be cut at the joint.
    // Nor is a vertex that ends an arc's piece, other than a joint of the arc as given, folded onto: it stands for a
    // contact with the arc. Where the base of a triangle crosses a disc of 1.4 tolerances 0.4 tolerances above its
    // centre, the arc is cut at the foot of the centre on the base, and the long side, bent to the disc's top joint,
    // passes that foot within the tolerance; not cut there, it leaves the Boolean failing. Both the vertex's distance
    // from the line and the piece's ends on it are judged to the rounding of the coordinates, as other vertices off a
    // line are, and no more: a million millimetres from the origin a margin of a quarter of the tolerance would let a
    // kite's side, bent to a fillet's upper joint, be laid along the other side from the lower joint 1.2 tolerances off
    // it, which near the origin it is not. The vertex's distance takes no more than the band of a distance at the
    // tolerance (kAtTheToleranceBandInTolerances), as beside a bend: four roundings of the largest coordinate, an
    // eighth of a tolerance a million millimetres out, let the far corner of a box of 2.8 tolerances turned by 285
    // degrees about (0.3, -30), 1.02 tolerances beyond a block's side, cut the side bent to the box's near corner and
    // bend it to the far corner over 67 tolerances, and the union came out 36.9 square tolerances over where at the
    // origin it is right. So too for the piece's ends: three million millimetres out, where four roundings are a
    // quarter of a tolerance, the side, bent to a box's near corner 0.2 tolerances beyond it, counted as running along
    // its line to the corner, and was bent on to the far corner 1.16 tolerances beyond it, 39 square tolerances over.
    // Beside an arc, whose contacts are its own, both keep the four roundings: a box's bottom bent up to a notch's
    // lower joint a million millimetres out passes the upper joint 1.06 tolerances off the bottom as given, and must
    // be cut there as it is nearer the origin, or the block less the box comes out 48.5 square tolerances short.
    bool wouldFoldOntoAnotherLine(std::size_t piece, int vertex) const
    {
        const Curve& curve = mCurves[piece];
        if (curve.isArc())
            return false;
        const double rounding = 4.0 * std::numeric_limits<double>::epsilon() * magnitudeOf(curve);
        const double margin = isNearAnArc(mVertices[vertex])
                                  ? rounding
                                  : std::min(rounding, kAtTheToleranceBandInTolerances * mTolerance);
        if (isNearItsLine(piece, mVertices[vertex], mTolerance + margin))
            return false;
        const NodedPiece& own = mPieces[piece];
        const double onItsLine = margin;
        if (isNearItsLine(piece, mVertices[own.from], onItsLine) && isNearItsLine(piece, mVertices[own.to], onItsLine))
            return false;
        bool folds = false;
        for (std::size_t k = 0; k < mPieces.size(); ++k) {
            const NodedPiece& other = mPieces[k];
            if (k == piece || (other.from != vertex && other.to != vertex))
                continue;
            if (mCurves[k].isArc()) {
                const auto [first, last] = mEdgeEnds[static_cast<std::size_t>(other.edge)];
                if (vertex != first && vertex != last)
                    return false;
                continue;
            }
            const int far = other.from == vertex ? other.to : other.from;
            if (far == own.from || far == own.to) {
                if (other.edge != own.edge && !isBentToTheEndAsFar(k, far, piece, vertex, rounding))
                    folds = true;
            } else if (linesCross(curve, mCurves[k]))
                return false;
        }
        return folds;
    }

    // Whether the other line's piece, which runs from the vertex to the end of the piece, is bent off its own line at
    // that end at least as far as the vertex lies off the piece's line, to the rounding of the coordinates. The two
    // lines then lie as near each other at both vertices, an earlier cut took them for one contact there, and the cut
    // lays the piece along the other's bent piece, dropping no sliver that the other's bend has not dropped already.
    // Refused, it would leave the other bent on its own: a block's top, bent 1.07 tolerances down to the corner of a
    // box whose bottom runs parallel to it as far below, where a crossing with the box's side joined that corner within
    // the rounding a million millimetres from the origin, would stay bent over its whole length, and the block less the
    // box would come out 52 square tolerances short; cut where the top leaves the notch, the box's bottom runs along
    // the bent piece and the result is a tolerance or two over, as nearer the origin.
    bool isBentToTheEndAsFar(std::size_t other, int end, std::size_t piece, int vertex, double rounding) const
    {
        return offItsLine(other, mVertices[end]) + rounding >= offItsLine(piece, mVertices[vertex]);
    }

    // The distance of the vertex from the line that the line's piece is cut from, its edge between its merged ends.
    double offItsLine(std::size_t piece, Vec2 vertex) const
    {
        const auto [from, to] = mEdgeEnds[static_cast<std::size_t>(mPieces[piece].edge)];
        const Vec2 along = mVertices[to] - mVertices[from];
        const double length = std::sqrt(dot(along, along));
        return length > 0.0 ? std::abs(cross(along, vertex - mVertices[from])) / length
                            : distance(vertex, mVertices[from]);
    }

    // Whether the piece is cut this round where it crosses another piece that the cut by vertices could not part from
    // it, the crossing having joined an end of the other, and the vertex is an end of the other. The piece then meets
    // the other at the end the crossing joined, where that crossing cuts it, and runs on from there as its own line; it
    // is not also cut at the other's far end, which lies within the tolerance of the piece only as it was before that
    // cut. Cut there as well, it would run along the other's line back over the crossing, the other, cut at this one's
    // ends, along this one's, and the two would cross again the other way round: two lines a tolerance long whose ends
    // lie just over the tolerance apart cross within 0.8 of it of all four ends, and every round would swap them so.
    // Next round the far end is judged against the pieces the crossing made.
    bool isCutAtTheOthersEnd(int piece, int vertex) const
    {
        for (const auto& [cut, other] : mCutAtEndOfOther) {
            const NodedPiece& ending = mPieces[static_cast<std::size_t>(other)];
            if (cut == piece && (vertex == ending.from || vertex == ending.to))
                return true;
        }
        return false;
    }

    // Two pieces that lie within the tolerance of each other where a vertex cuts one of them, such as the two pieces of
    // a spike or the flush sides of two rings, are cut there alike: each judged on its own, a vertex about as far from
    // both as the limit could cut one and not the other, which would then end at different vertices, not bundle, and
    // leave a sliver or a ring of no area. The cuts are shared until every piece coinciding with a cut one at its
    // vertex has it too.
    void shareCutsOfCoincidentPieces(Vector<PieceCut>& accepted) const
    {
        if (accepted.empty())
            return;
        std::unordered_set<std::uint64_t> known;
        auto key = [](int piece, int vertex) {
            return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(piece)) << 32) |
                   static_cast<std::uint32_t>(vertex);
        };
        for (const PieceCut& cut : accepted)
            known.insert(key(cut.piece, cut.cut.vertex));
        std::optional<BoxIndex> index;
        if (accepted.size() > kScanLimit)
            index.emplace(mBoxes);
        Vector<int> found;
        for (std::size_t k = 0; k < accepted.size(); ++k) {
            const int piece = accepted[k].piece;
            const int vertex = accepted[k].cut.vertex;
            const Vec2 point = mVertices[vertex];
            found.clear();
            if (index) {
                Box at;
                at.add(point);
                index->overlapping(at, found);
            } else {
                for (std::size_t j = 0; j < mPieces.size(); ++j)
                    if (mBoxes[j].contains(point))
                        found.push_back(static_cast<int>(j));
            }
            for (const int other : found) {
                const auto j = static_cast<std::size_t>(other);
                if (other == piece || vertex == mPieces[j].from || vertex == mPieces[j].to ||
                    known.contains(key(other, vertex)))
                    continue;
                const auto i = static_cast<std::size_t>(piece);
                if (!coincideAt(mCurves[i], mCurves[j], accepted[k].cut.at))
                    continue;
                // A piece that takes a shared cut passes it on, but only to pieces within the first cut's
                // limit and one tolerance of the vertex: along a stack of pieces each within the tolerance of
                // the next, passing it on without a bound would move the outermost pieces many tolerances.
                const double limit = accepted[k].limit + mTolerance;
                // Nor to a piece whose line as given lies farther off the vertex than any vertex may: a line bent
                // at a crossing two tolerances off it, with an end merged half a tolerance away, may lie within two
                // tolerances of such a vertex along the line between its merged ends and three off the line itself.
                const double at = cutFraction(mCurves[j], point, limit);
                if (at <= 0.0 || !isNearItsLine(j, point, limit + mTolerance) || !isWithinReachOfItsInput(j, point))
                    continue;
                // Nor to a piece that it would fold onto another line, which a cut of that piece's own at the vertex
                // would not do either: a filleted block's top, bent 0.78 tolerances up to a thin triangle's corner,
                // took the triangle's other corner, 1.73 tolerances above it, from the triangle's side running beside
                // it, and the block less the triangle came out 43 square tolerances too large.
                const bool nearPiece =
                    accepted[k].reason == CutReason::nearVertex || accepted[k].reason == CutReason::nearCrossing;
                if (nearPiece && !liesOnChord(j, point) && wouldFoldOntoAnotherLine(j, vertex))
                    continue;
                known.insert(key(other, vertex));
                accepted.push_back(
                    {other, {at, vertex, accepted[k].cut.throughStretch}, accepted[k].limit, accepted[k].reason});
            }
        }
    }

    // Whether two line pieces cross away from any vertex they share; pieces from one vertex meet nowhere else.
    bool crossesAway(std::size_t first, std::size_t second) const
    {
        const NodedPiece& a = mPieces[first];
        const NodedPiece& b = mPieces[second];
        if (a.from == b.from || a.from == b.to || a.to == b.from || a.to == b.to)
            return false;
        return linesCross(mCurves[first], mCurves[second]);
    }

    std::uint8_t throughStretchOf(std::size_t piece) const
    {
        return mThroughStretch.empty() ? 0 : mThroughStretch[piece];
    }

    // Whether the vertex lies within the limit of the line that the piece is cut from, its edge between the vertices
    // its ends were merged into; any vertex near an arc's piece is near its circle. A line cut at a vertex off it runs
    // on as a chord from there. Judged by its distance from that chord alone, a stack of lines each within the
    // tolerance of the next would be bent a little farther every round, each line's chord reaching the next line's
    // ends, until the first line ran through the ends of the last, eight tolerances off.
    bool isNearItsLine(std::size_t piece, Vec2 vertex, double limit) const
    {
        if (mCurves[piece].isArc())
            return true;
        const auto [from, to] = mEdgeEnds[static_cast<std::size_t>(mPieces[piece].edge)];
        const Vec2 along = mVertices[to] - mVertices[from];
        const double off = cross(along, vertex - mVertices[from]);
        return off * off <= limit * limit * dot(along, along);
    }

    // Whether the vertex lies within the reach of any vertex from the line that the piece's edge was given as,
    // before its ends were merged; any vertex near an arc's piece is near its circle.
    bool isWithinReachOfItsInput(std::size_t piece, Vec2 vertex) const
    {
        const Curve& input = mEdges[static_cast<std::size_t>(mPieces[piece].edge)].curve;
        return input.isArc() || distanceTo(input, vertex) <= kVertexOffItsCurveInTolerances * mTolerance;
    }

    // Whether the vertex lies on a line piece as far as the rounding of their coordinates can tell, so that a
    // cut there moves nothing.
    bool liesOnChord(std::size_t piece, Vec2 vertex) const
    {
        const Curve& curve = mCurves[piece];
        if (curve.isArc())
            return false;
        const double rounding = 4.0 * std::numeric_limits<double>::epsilon() *
                                std::max({magnitudeOf(curve), std::abs(vertex.x), std::abs(vertex.y)});
        const Vec2 along = curve.end - curve.start;
        const double off = cross(along, vertex - curve.start);
        return off * off <= rounding * rounding * dot(along, along);
    }

    // Whether another piece of the piece's edge already ends at the vertex. The pieces of an edge lie side by
    // side, in order along it.
    bool edgePassesThrough(int piece, int vertex) const
    {
        const int edge = mPieces[static_cast<std::size_t>(piece)].edge;
        auto endsThere = [&](std::size_t k) { return mPieces[k].from == vertex || mPieces[k].to == vertex; };
        for (auto k = static_cast<std::size_t>(piece); k-- > 0 && mPieces[k].edge == edge;)
            if (endsThere(k))
                return true;
        for (auto k = static_cast<std::size_t>(piece) + 1; k < mPieces.size() && mPieces[k].edge == edge; ++k)
            if (endsThere(k))
                return true;
        return false;
    }

    // Whether the second curve lies within the tolerance of the first along the stretch where they run side
    // by side, and that stretch takes in the given fraction of the first: lines whose overlap has both ends
    // within the tolerance of the other, or arcs of one circle.
    bool coincideAt(const Curve& first, const Curve& second, double at) const
    {
        if (first.isArc() != second.isArc())
            return false;
        if (first.isArc())
            return distance(first.centre, second.centre) <= mTolerance &&
                   std::abs(first.radius - second.radius) <= mTolerance;
        const Vec2 along = first.end - first.start;
        const double lengthSquared = dot(along, along);
        if (lengthSquared == 0.0)
            return false;
        const double s = dot(second.start - first.start, along) / lengthSquared;
        const double e = dot(second.end - first.start, along) / lengthSquared;
        const double low = std::max(0.0, std::min(s, e));
        const double high = std::min(1.0, std::max(s, e));
        if (!(low < at && at < high))
            return false;
        return distanceTo(second, first.start + along * low) <= mTolerance &&
               distanceTo(second, first.start + along * high) <= mTolerance;
    }

    const Vector<InputEdge>& mEdges;
    double mTolerance;
    VertexSet mVertices;
    Vector<NodedPiece> mPieces;
    Vector<bool> mFresh;
    Vector<Curve> mCurves;
    Vector<Box> mBoxes;
    Vector<std::pair<int, int>> mPairs;
    int mCheckedVertices = 0;
    int mEndVertexCount = 0;       // the vertices of the merged ends come first; the others are crossings
    Vector<int> mJoinedByCrossing; // vertices that a crossing found this round joined or made
    Vector<int> mCrossedAgain;     // vertices made this round where two pieces cross again beside one
    // Vertices made where two lines cross beside an end of one near the other's line, with the two edges, kept for
    // every round.
    Vector<std::tuple<int, int, int>> mCrossingsBesideEnds;
    Vector<std::pair<int, int>> mEndsBesideCrossings; // each such crossing with the end it lies beside
    Vector<int> mCrossedInstead;           // vertices of crossings taken this round for an end found again, and
                                           // of feet of tangencies with small circles made this round
    Vector<bool> mEndsPiece;               // per vertex of the merged ends, until the first round has looked
    Vector<bool> mStretched;               // per piece: an arc with an end more than the tolerance off its circle
    Vector<std::uint8_t> mThroughStretch;  // per piece: the ends that a stretch moved it to; empty for none
    Vector<std::pair<int, int>> mEdgeEnds; // per edge: the vertices its ends were merged into
    Vector<Contact> mContacts;             // this round, each contact once for either piece
    // This round: a piece cut where it crosses another that it could not be parted from, at an end of that other.
    Vector<std::pair<int, int>> mCutAtEndOfOther;
    // This round: the vertices that a crossing joined or made, each with such a crossing.
    Vector<std::pair<int, Vec2>> mJoinedAt;
    // This round: a vertex and a line among the contacts that ends there or meets another piece there.
    Vector<std::pair<int, int>> mLinesThrough;
    // This round: the vertices that an arc ends at or meets another piece at.
    Vector<int> mArcVertices;
};

} // namespace

Curve pieceCurve(const InputEdge& edge, const NodedPiece& piece, const Vector<Vec2>& vertices)
{
    const Vec2 from = vertices[static_cast<std::size_t>(piece.from)];
    const Vec2 to = vertices[static_cast<std::size_t>(piece.to)];
    if (!edge.curve.isArc())
        return Curve::line(from, to);
    Curve curve = edge.curve;
    const double sense = edge.curve.sweep < 0.0 ? -1.0 : 1.0;
    curve.startAngle = edge.curve.startAngle + sense * piece.sourceStart;
    curve.sweep = sense * (piece.sourceEnd - piece.sourceStart);
    curve.start = from;
    curve.end = to;
    return curve;
}

Hosk::ErrorStatus nodeEdges(const Vector<InputEdge>& edges, double tolerance, Noding& noding)
{
    Cutter cutter(edges, tolerance);
    return cutter.run(noding);
}

Hosk::ErrorStatus nodeNodedEdges(const Vector<InputEdge>& edges, double tolerance, Noding& noding)
{
    VertexSet vertices(tolerance);
    noding.pieces.clear();
    mergeEdgeEnds(edges, tolerance, vertices, noding.pieces);
    noding.vertices = vertices.points();
    const auto movedOffItsLine = [&](const NodedPiece& piece) {
        const Curve& curve = edges[static_cast<std::size_t>(piece.edge)].curve;
        if (curve.isArc())
            return false;
        const Vec2 along = curve.end - curve.start;
        const double reach = kMovedEndBoundedBeyondInTolerances * tolerance * norm(along);
        return std::abs(cross(along, noding.vertices[static_cast<std::size_t>(piece.from)] - curve.start)) > reach ||
               std::abs(cross(along, noding.vertices[static_cast<std::size_t>(piece.to)] - curve.start)) > reach;
    };
    if (std::none_of(noding.pieces.begin(), noding.pieces.end(), movedOffItsLine))
        return Hosk::eOk;
    return nodeEdges(edges, tolerance, noding);
}

} // namespace KalGeKernel
