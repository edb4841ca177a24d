// Unification: every incidence between A and B is decided once by distance, lowest dimension first: vertices
// on edges, edges crossing edges, vertices in faces, edges piercing faces. The results are stored per entity
// pair, so that every face that uses an entity sees the same vertices on it.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Moldex::boolean {

namespace {

// An edge's end that lies within the tolerance of another edge without being on it meets that edge along its own
// edge no farther than this fraction of the tolerance from it.
constexpr double kNearEndAlong = 0.9;

// Edges that pass closest no farther than this fraction of the tolerance from an end of one pass closest at that
// end, to rounding: coordinates of a few hundred millimetres round by about a ten-millionth of the tolerance.
constexpr double kAtItsEndFraction = 1e-6;

// A bound on the rounding of a sum of products of coordinates, as a part of the sum of their magnitudes.
constexpr double kProductRounding = 8 * std::numeric_limits<double>::epsilon();

struct Segment {
    Point3d a, b;
};

Segment segmentOf(const Model& model, const WorkEdge& edge)
{
    return {model.points[static_cast<std::size_t>(edge.low)], model.points[static_cast<std::size_t>(edge.high)]};
}

// The parameter along the segment of the point's foot and the point's distance from the segment's line.
double footParameter(const Segment& s, const Point3d& p, double& distance)
{
    const Vector3d along = s.b - s.a;
    const double lengthSqrd = along.lengthSqrd();
    const double t = lengthSqrd > 0 ? ((p - s.a) % along) / lengthSqrd : 0;
    distance = p.distanceTo(lerp(s.a, s.b, t));
    return t;
}

// The parameters along two segments at which their lines pass closest, taken again about the points that the given
// ones put on each line. Those points lie near each other, so that the products behind the parameters are small and
// round by little, where taken about the segments' ends they are as large as the distance between the ends times
// the segments' lengths and cancel where the segments run at a slight angle: by the square of its cotangent in the
// products of their directions with each other, and by its inverse sine in their cross product, which is taken for
// segments so nearly parallel that their directions round alike, as the caller decides. Each round shrinks how far
// the points may lie from where the lines pass by that same factor times the products' rounding, which is a few
// thousandths at an angle of a millionth, just short of so nearly parallel: an edge 10 m long and one 10 mm long
// crossing it at that angle have their points first found up to 2.5 mm apart where they pass within the tolerance,
// after one round up to 700 tolerances apart, and after three within a hundredth of the tolerance. The rounds go on
// until the points lie within `samePoint`, in units of the products' rounding, of where the lines pass, or until
// the lines are seen to pass farther apart than `apart`, past which the caller does nothing with the points: the
// points lie at least as far apart as the lines, and where the lines' distance keeps the rule above from being met,
// the rounds would run to the last. Out of line, as few segments run at so slight an angle.
[[gnu::noinline]] void settleClosest(const Segment& a, const Segment& b, bool nearlyParallel, double samePoint,
                                     double apart, double& s, double& r)
{
    constexpr int kMostRounds = 8;
    const Vector3d u = a.b - a.a, v = b.b - b.a, normal = u * v;
    const double uu = u % u, uv = u % v, vv = v % v, turned = normal.lengthSqrd();
    const double denominator = uu * vv - uv * uv;
    // How far the points may move in a round, squared and in units of the products' rounding, for each unit of the
    // square of the distance between the points that it starts from.
    const double moves = nearlyParallel ? uu * vv / turned : (uv * uv / denominator) * (uv * uv / denominator);
    // The distance between the lines is the part of the points' difference along the normal of both. The normal's
    // direction rounds by a few epsilons over the sine of the angle between the segments, which takes from that
    // part as much of the difference.
    const double normalTurn = 16 * std::numeric_limits<double>::epsilon() * std::sqrt(uu * vv / turned);
    for (int round = 0; round < kMostRounds; ++round) {
        const Vector3d fromBToA = (a.a + u * s) - (b.a + v * r);
        const double across = std::fabs(fromBToA % normal), between = apart + fromBToA.length() * normalTurn;
        if (across * across > between * between * turned)
            return;
        if (nearlyParallel) {
            s -= ((fromBToA * v) % normal) / turned;
            r -= ((fromBToA * u) % normal) / turned;
        } else {
            const double uw = u % fromBToA, vw = v % fromBToA;
            s += (uv * vw - vv * uw) / denominator;
            r += (uu * vw - uv * uw) / denominator;
        }
        if (fromBToA.lengthSqrd() * moves <= samePoint * samePoint)
            return;
    }
}

double distanceToSegment(const Segment& s, const Point3d& p)
{
    const Vector3d along = s.b - s.a;
    const double lengthSqrd = along.lengthSqrd();
    const double t = lengthSqrd > 0 ? std::clamp(((p - s.a) % along) / lengthSqrd, 0.0, 1.0) : 0;
    return p.distanceTo(lerp(s.a, s.b, t));
}

// Whether the point lies within the tolerance of the segment and not within it of either end. Its foot may lie
// within the tolerance of an end: beside a sharp corner a point can lie that close to one edge's end and within
// the tolerance of both edges, yet farther than it from the corner, and must then be on both edges.
bool liesInsideSegment(const Segment& s, const Point3d& p, double tolerance)
{
    double distance = 0;
    const double t = footParameter(s, p, distance);
    return distance < tolerance && t > 0 && t < 1 && p.distanceTo(s.a) >= tolerance && p.distanceTo(s.b) >= tolerance;
}

WorkVector<int> loopVertices(const WorkFace& face)
{
    WorkVector<int> vertices;
    std::size_t corners = 0;
    for (const WorkLoop& loop : face.loops)
        corners += loop.size();
    vertices.reserve(corners);
    for (const WorkLoop& loop : face.loops)
        for (const WorkHalfEdge& half : loop)
            vertices.push_back(half.from);
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    return vertices;
}

WorkVector<int> uniqueEdges(const WorkFace& face)
{
    WorkVector<int> edges = face.edges;
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

void addSplit(WorkEdge& edge, int vertex)
{
    if (vertex != edge.low && vertex != edge.high &&
        std::find(edge.splits.begin(), edge.splits.end(), vertex) == edge.splits.end())
        edge.splits.push_back(vertex);
}

// A vertex of B found on an entity of A moves onto it, so that A's faces stay exactly as they were.
void snapOnto(Model& model, int vertex, const Point3d& place)
{
    const auto v = static_cast<std::size_t>(vertex);
    if (model.ownerBody[v] == kBodyB && !model.snapped[v]) {
        model.points[v] = place;
        model.snapped[v] = true;
        ++model.generation;
    }
}

class Unifier {
public:
    explicit Unifier(Model& model) : model_(model), t_(model.tolerance())
    {
        vertices_.reserve(model.faces.size());
        edges_.reserve(model.faces.size());
        faceBoxes_.reserve(model.faces.size());
        edgeBoxes_.reserve(model.edges.size());
        for (const WorkFace& face : model.faces) {
            vertices_.push_back(loopVertices(face));
            edges_.push_back(uniqueEdges(face));
            faceBoxes_.push_back(Interval3d(face.box).inflate(t_));
        }
        // The faces of each edge, edge by edge in one list.
        facesOfStart_.assign(model.edges.size() + 1, 0);
        for (const auto& list : edges_)
            for (int e : list)
                ++facesOfStart_[static_cast<std::size_t>(e) + 1];
        for (std::size_t e = 0; e < model.edges.size(); ++e)
            facesOfStart_[e + 1] += facesOfStart_[e];
        facesOf_.resize(static_cast<std::size_t>(facesOfStart_.back()));
        WorkVector<int> next(facesOfStart_.begin(), facesOfStart_.end() - 1);
        for (std::size_t f = 0; f < edges_.size(); ++f)
            for (int e : edges_[f])
                facesOf_[static_cast<std::size_t>(next[static_cast<std::size_t>(e)]++)] = static_cast<int>(f);
        for (const WorkEdge& edge : model.edges) {
            Interval3d box;
            box += model.points[static_cast<std::size_t>(edge.low)];
            box += model.points[static_cast<std::size_t>(edge.high)];
            edgeBoxes_.push_back(box.inflate(t_));
        }
    }

    void run()
    {
        forEachPair([&](int f, int g) { verticesOnEdges(f, g); });
        // A vertex of B moved onto an edge of A from its line in a face's plane turns B's edges from it as one moved
        // where edges cross does (see verticesOnMovedEdges): A's corners are tested against them again. Until the
        // edges are crossed, the vertices moved at crossing are those moved before.
        placedAtCrossing_ = model_.snapped;
        const unsigned beforeInPlane = model_.generation;
        forEachPair([&](int f, int g) { verticesOnEdgesInPlane(f, g); });
        movedInPlaneOnEdges();
        if (model_.generation != beforeInPlane)
            forEachPair([&](int f, int g) { verticesOnMovedEdges(f, g); });
        placedAtCrossing_ = model_.snapped;
        const unsigned beforeCrossing = model_.generation;
        forEachPair([&](int f, int g) { edgesCrossingEdges(f, g); });
        if (model_.generation != beforeCrossing)
            forEachPair([&](int f, int g) { verticesOnMovedEdges(f, g); });
        collectEdgeVertices();
        forEachPair([&](int f, int g) { verticesInFaces(f, g); });
        // A vertex found inside a face may lie on an edge or inside a face of its own body, and a vertex newly
        // found on an edge may lie inside another face. Where asked, the pieces of B's edges that the vertices so
        // settled bent are then crossed with A's edges, and the vertices made there spread in turn.
        for (bool onlyNew = false;; onlyNew = true) {
            while (spreadVertices(onlyNew)) {
                collectEdgeVertices();
                forEachPair([&](int f, int g) { verticesInFaces(f, g); });
            }
            if (onlyNew || !model_.crossBentPieces || !crossBentPieces())
                break;
        }
        // Only on retries, whose wider tolerance moves vertices far enough to turn an edge across one of A's: at
        // the first tolerance, crossing moved edges again beside the tip of a thin wedge would undo what the moves
        // at the tip decided.
        if (model_.retrying)
            forEachPair([&](int f, int g) { movedEdgesCrossingEdges(f, g); });
        forEachPair([&](int f, int g) { edgesPiercingFaces(f, g); });
        // So may a vertex made where an edge pierces a face; the vertices found before are settled.
        while (spreadVertices(true)) {
            collectEdgeVertices();
            forEachPair([&](int f, int g) { verticesInFaces(f, g); });
        }
        // Then the piercings beside edges moved since they were crossed, which wait for those vertices.
        if (pierceDeferred())
            while (spreadVertices(true)) {
                collectEdgeVertices();
                forEachPair([&](int f, int g) { verticesInFaces(f, g); });
            }
        weldNewVertices();
        orderChains();
    }

private:
    // Calls the test with both orders of every candidate pair: the vertices or edges of the second face against
    // the first face.
    template <class Test>
    void forEachPair(Test test)
    {
        for (const auto& [fa, fb] : model_.candidatePairs) {
            test(fa, fb);
            test(fb, fa);
        }
    }

    void verticesOnEdges(int onFace, int ofFace)
    {
        for (int e : edges_[static_cast<std::size_t>(onFace)])
            if (edgeBoxes_[static_cast<std::size_t>(e)].intersects(faceBoxes_[static_cast<std::size_t>(ofFace)]))
                verticesOnEdge(e, ofFace, 0);
    }

    // The vertices of the face that lie on the edge, its box grown by the given margin beyond the tolerance. Inlined
    // into the loop over a face's edges, which a call slows by up to half a percent of a Boolean.
    [[gnu::always_inline]] void verticesOnEdge(int e, int ofFace, double margin)
    {
        WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
        const Interval3d& box = edgeBoxes_[static_cast<std::size_t>(e)];
        const Segment segment = segmentOf(model_, edge);
        for (int v : vertices_[static_cast<std::size_t>(ofFace)]) {
            if (v == edge.low || v == edge.high)
                continue;
            const Point3d& p = model_.points[static_cast<std::size_t>(v)];
            if (!box.contains(p, margin))
                continue;
            if (!liesInsideSegment(segment, p, t_) || (!withinPlanesBeside(-1, e, p) && !overlapFollowed(e, v, ofFace)))
                continue;
            addSplit(edge, v);
            if (edge.body == kBodyA) {
                double distance = 0;
                snapOnto(model_, v, lerp(segment.a, segment.b, footParameter(segment, p, distance)));
            }
        }
    }

    // An end of B's edge that met an edge of A where they cross moves onto that edge, and B's other edges from it turn
    // with it. One of them that ran along A's edge a tolerance beside it, to rounding, now runs on it, and passes A's
    // corner at the end of A's edge, which was found off it before the move: a box over a top's edge by a few
    // tolerances, its far end a tolerance past the top's end, has the corner of its bottom there moved onto the top's
    // end edge, and its bottom's end edge, turned onto that edge, passes the top's corner. The corners of A's faces
    // are tested against such edges again, as vertices are on edges before crossing: left off, the top keeps the
    // contact whole under the box, whose bottom is cut along it. So it goes where a vertex of B was put on an edge of
    // A from its line in a face's plane: with the box first and its end a tolerance short of the top's end, the top's
    // corner goes onto the box's bottom end edge so, and the top's end edge, turned with it, runs on the box's corner.
    void verticesOnMovedEdges(int onFace, int ofFace)
    {
        if (model_.faces[static_cast<std::size_t>(onFace)].body != kBodyB)
            return;
        for (int e : edges_[static_cast<std::size_t>(onFace)])
            if (movedSinceCrossing(model_.edges[static_cast<std::size_t>(e)]))
                verticesOnEdge(e, ofFace, 2 * t_);
    }

    // A vertex of B moved onto an edge of A from its line in a face's plane moves by up to the tolerance times √2,
    // and can come within the tolerance of an edge next to that one in a face along it, as beside a thin tip,
    // where a face's two edges from its corner run within the tolerance of each other. It lies on that edge too:
    // else the face beside it keeps its corner whole across the other body, while the faces along the first edge
    // have it cut.
    void movedInPlaneOnEdges()
    {
        for (const auto& [v, onto] : movedInPlane_) {
            const Point3d& p = model_.points[static_cast<std::size_t>(v)];
            for (int k = facesOfStart_[static_cast<std::size_t>(onto)];
                 k < facesOfStart_[static_cast<std::size_t>(onto) + 1]; ++k)
                forEdgesBeside(facesOf_[static_cast<std::size_t>(k)], onto, [&](int e) {
                    WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
                    if (edgeBoxes_[static_cast<std::size_t>(e)].contains(p) &&
                        liesInsideSegment(segmentOf(model_, edge), p, t_) && withinPlanesBeside(-1, e, p))
                        addSplit(edge, v);
                });
        }
    }

    // Calls the visitor with the edges before and after the given one in the face's loops.
    template <class Visit>
    void forEdgesBeside(int face, int e, const Visit& visit) const
    {
        const WorkFace& work = model_.faces[static_cast<std::size_t>(face)];
        std::size_t start = 0;
        for (const WorkLoop& loop : work.loops) {
            const std::size_t n = loop.size();
            for (std::size_t j = 0; j < n; ++j)
                if (work.edges[start + j] == e && n > 2) {
                    visit(work.edges[start + (j + n - 1) % n]);
                    visit(work.edges[start + (j + 1) % n]);
                }
            start += n;
        }
    }

    // The vertices of the second face that lie on an edge of the first once taken onto its plane (see
    // onEdgeInPlane), though farther than the tolerance from the edge itself. They are decided with the other
    // vertices on edges, before edges are crossed, so that a vertex of B moved onto an edge of A is where the
    // crossings of its own edges are sought: found from where it was, an edge of B leaving it would cross the
    // edge of A again within the tolerance of it, making a second vertex there.
    void verticesOnEdgesInPlane(int onFace, int ofFace)
    {
        const WorkFace& face = model_.faces[static_cast<std::size_t>(onFace)];
        const Interval3d& box = faceBoxes_[static_cast<std::size_t>(onFace)];
        const auto& own = vertices_[static_cast<std::size_t>(onFace)];
        for (int v : vertices_[static_cast<std::size_t>(ofFace)]) {
            const Point3d& p = model_.points[static_cast<std::size_t>(v)];
            if (!box.contains(p) || std::fabs(face.plane.distance(p)) >= t_ ||
                std::binary_search(own.begin(), own.end(), v))
                continue;
            // Such a vertex lies within the tolerance times √2 of the edge. The edges' boxes, grown by the
            // tolerance when the model was made, are grown by twice as much again for it and for the ends of an
            // edge moved since by up to the tolerance times √3; they only spare the full test.
            const auto& faceEdges = edges_[static_cast<std::size_t>(onFace)];
            if (std::none_of(faceEdges.begin(), faceEdges.end(),
                             [&](int e) { return edgeBoxes_[static_cast<std::size_t>(e)].contains(p, 2 * t_); }) ||
                onAnEdgeOf(onFace, v) || model_.placeInFace(onFace, p) != Model::Place::kBoundary)
                continue;
            const bool wasMoved = model_.snapped[static_cast<std::size_t>(v)];
            const int onto = onEdgeInPlane(onFace, v, t_);
            if (onto >= 0 && !wasMoved && model_.snapped[static_cast<std::size_t>(v)])
                movedInPlane_.emplace_back(v, onto);
        }
    }

    // Where a body touches itself, a vertex of one of its lumps can lie on an edge of another lump, or inside
    // one of its faces, as where two pieces touch along an edge that runs across a face they share. The other
    // body finds that vertex on its own entities, but no face pair tests it against the lump's edge or face,
    // which must have it too, or the faces along that edge, or crossing that face, would not be cut alike. So
    // each body's vertices that the other body found on its edges or in its faces are tested against the body's
    // own edges and faces, and so are the vertices made where edges cross or pierce faces, against both
    // bodies'. With `onlyNew`, only the vertices not tested before are. Whether any edge or face gained a vertex.
    bool spreadVertices(bool onlyNew = false)
    {
        // Those vertices, per body, by x.
        WorkVector<std::pair<double, int>> found[2];
        for (auto& list : tested_)
            list.resize(model_.points.size(), false);
        const auto note = [&](int v) {
            const auto index = static_cast<std::size_t>(v);
            const int body = model_.ownerBody[index];
            // A vertex made where entities of both bodies meet belongs to both.
            for (int which : {kBodyA, kBodyB})
                if ((body == which || body < 0) && !(onlyNew && tested_[which][index]))
                    found[which].emplace_back(model_.points[index].x, v);
        };
        for (const WorkEdge& edge : model_.edges)
            for (int v : edge.splits)
                note(v);
        for (const WorkFace& face : model_.faces)
            for (int v : face.interior)
                note(v);
        // And their box: the edges and faces that miss it need no look.
        Interval3d around[2];
        for (int which : {kBodyA, kBodyB}) {
            auto& list = found[which];
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            for (const auto& [x, v] : list) {
                tested_[which][static_cast<std::size_t>(v)] = true;
                around[which] += model_.points[static_cast<std::size_t>(v)];
            }
        }
        if (found[kBodyA].empty() && found[kBodyB].empty())
            return false;
        bool gained = false;
        for (std::size_t e = 0; e < model_.edges.size(); ++e) {
            WorkEdge& edge = model_.edges[e];
            const auto& candidates = found[edge.body];
            const Interval3d& box = edgeBoxes_[e];
            if (!box.intersects(around[edge.body]))
                continue;
            auto it = std::lower_bound(candidates.begin(), candidates.end(), std::make_pair(box.lower.x, -1));
            for (; it != candidates.end() && it->first <= box.upper.x; ++it) {
                const int v = it->second;
                const Point3d& p = model_.points[static_cast<std::size_t>(v)];
                if (!box.contains(p) || v == edge.low || v == edge.high ||
                    std::find(edge.splits.begin(), edge.splits.end(), v) != edge.splits.end() ||
                    !liesInsideSegment(segmentOf(model_, edge), p, t_) ||
                    !withinPlanesBeside(-1, static_cast<int>(e), p) || edgeHasAtSamePoint(edge, p))
                    continue;
                addSplit(edge, v);
                gained = true;
            }
        }
        for (std::size_t f = 0; f < model_.faces.size(); ++f) {
            WorkFace& face = model_.faces[f];
            const auto& candidates = found[face.body];
            const Interval3d& box = faceBoxes_[f];
            if (!box.intersects(around[face.body]))
                continue;
            const auto& own = vertices_[f];
            auto it = std::lower_bound(candidates.begin(), candidates.end(), std::make_pair(box.lower.x, -1));
            for (; it != candidates.end() && it->first <= box.upper.x; ++it) {
                const int v = it->second;
                const Point3d& p = model_.points[static_cast<std::size_t>(v)];
                if (!box.contains(p) || std::fabs(face.plane.distance(p)) >= t_ ||
                    std::binary_search(own.begin(), own.end(), v) || face.interior.count(v) ||
                    onAnEdgeOf(static_cast<int>(f), v) ||
                    model_.placeVertexInFace(static_cast<int>(f), p) != Model::Place::kInside ||
                    faceHasAtSamePoint(static_cast<int>(f), p))
                    continue;
                face.interior.insert(v);
                gained = true;
            }
        }
        return gained;
    }

    // Whether the face already has a vertex that its plane sees at the same point as the given one. Both lie within
    // the tolerance of the plane, on either side of it and more than the tolerance apart, as where an edge leaving
    // a corner just inside a face along its normal meets the other body again a little over the tolerance on:
    // they stand for one meeting, and a second vertex there would give the face a span of no length. The first
    // one found keeps it. Out of line, as it is seldom called.
    [[gnu::noinline]] bool faceHasAtSamePoint(int f, const Point3d& p) const
    {
        const WorkFace& face = model_.faces[static_cast<std::size_t>(f)];
        const Point3d inPlane = face.plane.project(p);
        const auto same = [&](int w) {
            const Point3d& q = model_.points[static_cast<std::size_t>(w)];
            return q.distanceTo(p) < 2 * t_ && face.plane.project(q).distanceTo(inPlane) < kSamePointFraction * t_;
        };
        const auto& corners = vertices_[static_cast<std::size_t>(f)];
        if (std::any_of(corners.begin(), corners.end(), same) ||
            std::any_of(face.interior.begin(), face.interior.end(), same))
            return true;
        for (int e : edges_[static_cast<std::size_t>(f)]) {
            const auto& splits = model_.edges[static_cast<std::size_t>(e)].splits;
            if (std::any_of(splits.begin(), splits.end(), same))
                return true;
        }
        return false;
    }

    // The same for a vertex on an edge: one already on it at the same place along it, on the other side of its line.
    bool edgeHasAtSamePoint(const WorkEdge& edge, const Point3d& p) const { return splitAtSamePoint(edge, p) >= 0; }

    // The vertex on the edge, other than its ends, that it sees at the same place along it as the point, or -1.
    [[gnu::noinline]] int splitAtSamePoint(const WorkEdge& edge, const Point3d& p) const
    {
        const Segment segment = segmentOf(model_, edge);
        const double length = segment.a.distanceTo(segment.b);
        double distance = 0;
        const double at = footParameter(segment, p, distance);
        const auto found = std::find_if(edge.splits.begin(), edge.splits.end(), [&](int w) {
            const Point3d& q = model_.points[static_cast<std::size_t>(w)];
            return q.distanceTo(p) < 2 * t_ &&
                   std::fabs(footParameter(segment, q, distance) - at) * length < kSamePointFraction * t_;
        });
        return found == edge.splits.end() ? -1 : *found;
    }

    // Beside a sharp corner of B, a vertex found within the tolerance of both edges from the corner bends each of
    // them inward, and an edge of A that met the first of them at one of its own ends, lying on it, can cross a bent
    // piece a few tolerances farther on: the face of B along the piece then has a span of A's running out across its
    // boundary and cannot be split whole. They meet where they cross, on A's edge, where B's faces along it see the
    // point and neither edge has a vertex there yet. Whether any did. Out of line and cold, as it is seldom called.
    [[gnu::noinline, gnu::cold]] bool crossBentPieces()
    {
        bool met = false;
        for (const BentCrossing& crossing : crossingsOfBentPieces(model_)) {
            WorkEdge& edgeA = model_.edges[static_cast<std::size_t>(crossing.edgeA)];
            WorkEdge& edgeB = model_.edges[static_cast<std::size_t>(crossing.edgeB)];
            const auto hasNear = [&](const WorkEdge& edge) {
                return std::any_of(edge.splits.begin(), edge.splits.end(), [&](int v) {
                    return model_.points[static_cast<std::size_t>(v)].distanceTo(crossing.at) < t_;
                });
            };
            if (crossings_.count({crossing.edgeA, crossing.edgeB}) ||
                !withinPlanesBeside(-1, crossing.edgeB, crossing.at) || hasNear(edgeA) || hasNear(edgeB))
                continue;
            const int vertex = model_.addPoint(crossing.at);
            crossings_[{crossing.edgeA, crossing.edgeB}] = vertex;
            addSplit(edgeA, vertex);
            addSplit(edgeB, vertex);
            met = true;
        }
        return met;
    }

    // Whether an edge of B has an end that was moved onto an entity of A after the edges were tested for
    // crossing; before they are, after vertices were put on edges from a face's plane.
    bool movedSinceCrossing(const WorkEdge& edge) const
    {
        const auto low = static_cast<std::size_t>(edge.low), high = static_cast<std::size_t>(edge.high);
        const auto movedLater = [&](std::size_t v) {
            return model_.snapped[v] && !(v < placedAtCrossing_.size() && placedAtCrossing_[v]);
        };
        return edge.body == kBodyB && (movedLater(low) || movedLater(high));
    }

    void edgesCrossingEdges(int fa, int fb)
    {
        if (model_.faces[static_cast<std::size_t>(fa)].body != kBodyA)
            return;
        for (int ea : edges_[static_cast<std::size_t>(fa)]) {
            const Interval3d& boxA = edgeBoxes_[static_cast<std::size_t>(ea)];
            if (!boxA.intersects(faceBoxes_[static_cast<std::size_t>(fb)]))
                continue;
            for (int eb : edges_[static_cast<std::size_t>(fb)])
                if (boxA.intersects(edgeBoxes_[static_cast<std::size_t>(eb)]))
                    crossEdges(ea, eb);
        }
    }

    // An edge of B moved with a vertex that was put onto an entity of A after the edges were crossed turns about
    // its other end, and can pass within the tolerance of an edge of A that it was found clear of. Beside a knife
    // edge of A it may then pierce the face beyond that edge clear inside it, farther than the tolerance from the
    // edge, so that the crossing of each face ends inside it at the piercing and neither face is cut, as a box
    // 26 m wide far from the origin may be along the back of a wall layer's piece. Such edges are crossed with A's
    // again.
    void movedEdgesCrossingEdges(int fa, int fb)
    {
        if (model_.faces[static_cast<std::size_t>(fa)].body != kBodyA)
            return;
        for (int eb : edges_[static_cast<std::size_t>(fb)])
            if (movedSinceCrossing(model_.edges[static_cast<std::size_t>(eb)]))
                crossWithEdgesOf(fa, eb);
    }

    // An edge of B that turned with an end moved onto A leaves the planes of its faces, and can pass within the
    // tolerance of a corner of A that lies farther than that from one of those planes, and so was not put on it: the
    // slanted face's bottom edge of a wedge whose thin tip went onto a cutter's edge passes the cutter's corner so.
    // The edges of A from that corner are then taken as clear of the turned edge by their end, and one that crosses
    // the plane of a face along it within the tolerance of the turned edge, entering B there, would be cut by
    // nothing: they meet where they cross. Only at the first tolerance; the retries' wider one moves vertices
    // farther, and edges moved since they were crossed are crossed again by their own rule there. Out of line, as it
    // is seldom called.
    [[gnu::noinline]] void crossWithTurnedEdgesOf(int fb, int ea, const Point3d& where)
    {
        const WorkEdge& edgeA = model_.edges[static_cast<std::size_t>(ea)];
        const Point3d &low = model_.points[static_cast<std::size_t>(edgeA.low)],
                      &high = model_.points[static_cast<std::size_t>(edgeA.high)];
        for (int eb : edges_[static_cast<std::size_t>(fb)]) {
            const WorkEdge& edge = model_.edges[static_cast<std::size_t>(eb)];
            // The edge's box was grown by the tolerance before its ends moved, by up to the tolerance times √3.
            const Interval3d& box = edgeBoxes_[static_cast<std::size_t>(eb)];
            if ((!model_.snapped[static_cast<std::size_t>(edge.low)] &&
                 !model_.snapped[static_cast<std::size_t>(edge.high)]) ||
                (!box.contains(low, 2 * t_) && !box.contains(high, 2 * t_)))
                continue;
            const Segment segment = segmentOf(model_, edge);
            const auto besideEnd = [&](int end) {
                const Point3d& p = model_.points[static_cast<std::size_t>(end)];
                return distanceToSegment(segment, p) < t_ && !withinPlanesBeside(-1, eb, p);
            };
            if (distanceToSegment(segment, where) < t_ && (besideEnd(edgeA.low) || besideEnd(edgeA.high)))
                crossEdges(ea, eb, true);
        }
    }

    // Crosses an edge of B with the edges of a face of A whose boxes meet its own grown by the tolerance.
    void crossWithEdgesOf(int fa, int eb)
    {
        const Segment segment = segmentOf(model_, model_.edges[static_cast<std::size_t>(eb)]);
        Interval3d edgeBox;
        edgeBox += segment.a;
        edgeBox += segment.b;
        edgeBox.inflate(t_);
        for (int ea : edges_[static_cast<std::size_t>(fa)])
            if (edgeBox.intersects(edgeBoxes_[static_cast<std::size_t>(ea)]))
                crossEdges(ea, eb);
    }

    // With `besideTurned`, the edge of B turned with an end moved onto A, and an end of A's edge that lies within
    // the tolerance of it, but farther than that from the plane of a face along it, is on neither: the two meet
    // where they cross, where the faces along both see the point.
    void crossEdges(int ea, int eb, bool besideTurned = false)
    {
        if (crossings_.count({ea, eb}))
            return;
        WorkEdge& edgeA = model_.edges[static_cast<std::size_t>(ea)];
        WorkEdge& edgeB = model_.edges[static_cast<std::size_t>(eb)];
        if (edgeA.low == edgeB.low || edgeA.low == edgeB.high || edgeA.high == edgeB.low || edgeA.high == edgeB.high)
            return;
        const Segment a = segmentOf(model_, edgeA), b = segmentOf(model_, edgeB);
        // An end lying on the other edge was decided as a vertex on an edge; but one within the tolerance of the
        // other edge's inside may have been left off it, as a block's bottom corner a tolerance under a top whose
        // seam a weld tilted towards it, which lies farther than the tolerance from the planes of the seam's faces.
        // The end's own edge may then cross those planes and pass the other edge within the tolerance a little way
        // from the end, as the block's upright edge from that corner passes the seam where the top's plane crosses
        // it, and meets it there.
        int offEnd = -1; // such an end
        double distance = 0;
        if (((distance = distanceToSegment(b, a.a)) < t_ && !leftOffEdge(b, edgeB, edgeA.low, distance, offEnd)) ||
            ((distance = distanceToSegment(b, a.b)) < t_ && !leftOffEdge(b, edgeB, edgeA.high, distance, offEnd)) ||
            ((distance = distanceToSegment(a, b.a)) < t_ && !leftOffEdge(a, edgeA, edgeB.low, distance, offEnd)) ||
            ((distance = distanceToSegment(a, b.b)) < t_ && !leftOffEdge(a, edgeA, edgeB.high, distance, offEnd)))
            return;
        const Vector3d u = a.b - a.a, v = b.b - b.a, w = a.a - b.a;
        const double uu = u % u, uv = u % v, vv = v % v, uw = u % w, vw = v % w;
        const double denominator = uu * vv - uv * uv;
        double s = 0, r = 0;
        // How far rounding may move the points where the edges pass closest, beyond the rounding of the points
        // themselves, squared and in units of the products' own rounding. Where that is more than a point's width,
        // as where the edges run at a slight angle, the points are found again about the first ones (see
        // settleClosest): two edges a few million long crossing at 0.006 rad, their ends 1,500,000 apart, pass 0.68
        // tolerances apart, and the products taken about the ends put them 1.5 apart.
        double moved = 0;
        const bool nearlyParallel = denominator <= gEpsNorSqrd * uu * vv;
        if (!nearlyParallel) {
            s = (uv * vw - vv * uw) / denominator;
            r = (uu * vw - uv * uw) / denominator;
            const double cancelled = uv * uv / denominator;
            moved = (w % w) * cancelled * cancelled;
        } else {
            // Parallel, overlaps were decided by the ends; but not edges at so slight an angle that only their
            // directions round alike, where the shorter one turns by more than the tolerance against the other
            // over its length: they can pass within the tolerance of each other between ends that lie farther
            // from the other edge, as a block's bottom edge tilted by 4 tolerances over 20 past a slab's edge.
            // The products above cancel there; the cross product of the directions does not.
            const Vector3d normal = u * v, between = b.a - a.a;
            const double turned = normal.lengthSqrd();
            if (turned <= t_ * t_ * std::max(uu, vv))
                return;
            s = ((between * v) % normal) / turned;
            r = ((between * u) % normal) / turned;
            moved = (between % between) * (uu * vv / turned);
        }
        const double samePoint = kSamePointFraction * t_ / kProductRounding;
        // Points more than twice the tolerance apart leave the pair alone below, wherever they lie; the rounds may
        // stop where the lines pass farther apart than that and a tolerance more, for the rounding of the points
        // about the model's origin.
        if (moved > samePoint * samePoint)
            settleClosest(a, b, nearlyParallel, samePoint, 3 * t_, s, r);
        const Point3d onA = a.a + u * s, onB = b.a + v * r;
        const double lengthA = std::sqrt(uu), lengthB = std::sqrt(vv);
        const double apart = onA.distanceTo(onB);
        if (apart >= t_ || s <= 0 || s >= 1 || r <= 0 || r >= 1) {
            // Noted for the piercing test where they pass each other about the tolerance apart: only there can one
            // pierce a face of the other's within the tolerance of the other edge, as the face's plane sees it.
            if (apart < 2 * t_ && apart >= t_ && s > 0 && s < 1 && r > 0 && r < 1)
                passedClear_.emplace_back(ea, eb);
            return;
        }
        const bool nearEndA = s * lengthA <= t_ || (1 - s) * lengthA <= t_;
        const bool nearEndB = r * lengthB <= t_ || (1 - r) * lengthB <= t_;
        if (nearEndA && nearEndB)
            return;
        if (besideTurned) {
            if ((offEnd != edgeA.low && offEnd != edgeA.high) ||
                withinPlanesBeside(-1, eb, model_.points[static_cast<std::size_t>(offEnd)]))
                return;
            // Within the tolerance of that end along A's edge, they meet on the turned edge, which its faces see,
            // where that lies within twice the tolerance of the end that moved, as the slanted face's bottom edge
            // of a wedge whose tip went onto a cutter's edge passes the cutter's corner beside the tip: the move
            // carried it past the corner there. Farther along the turned edge, as the tip's upright edge passes the
            // cutter's top corner, the faces about the corner would see such a vertex and the corner at one place
            // along their common line, and take spans through either.
            if (nearEndA) {
                const bool nearMovedEnd =
                    (model_.snapped[static_cast<std::size_t>(edgeB.low)] && r * lengthB <= 2 * t_) ||
                    (model_.snapped[static_cast<std::size_t>(edgeB.high)] && (1 - r) * lengthB <= 2 * t_);
                if (!nearMovedEnd || !withinPlanesBeside(-1, ea, onB) || !withinPlanesBeside(-1, eb, onB))
                    return;
                const int vertex = model_.addPoint(onB);
                crossings_[{ea, eb}] = vertex;
                addSplit(edgeA, vertex);
                addSplit(edgeB, vertex);
                return;
            }
        } else if (offEnd >= 0 && !meetsBesideOffEnd(ea, eb, offEnd, s, r, onA, onB))
            return;
        // Where they meet within the tolerance of one edge's end along it, that end lies farther than the
        // tolerance from the other edge, else it would have been found on it, but within the tolerance of it
        // once taken along its own edge to where they meet. The other edge runs past it there and is met by it,
        // where the end lies within the tolerance of the planes of the faces along that edge, as any vertex on
        // an edge must: else the edge would pass through a face beside the end's edge within the tolerance of
        // that face's boundary, where no face is pierced, and meet nothing. An end of A a tolerance from B's edge
        // to rounding, inside a face along it, where the two edges meet at the end itself to rounding, needs those
        // planes to see it only within the tied reach: such a corner goes on the edge later all the same, and a
        // vertex made where they meet would stand at the corner, two vertices at one point, and the face would lose
        // the region between them. So lies the top's corner a tolerance inside the bottom end edge of a box standing
        // over the top's edge, its far end a tolerance past the top's end, where the top's upright edge passes that
        // edge, with the top first.
        // Where that end may not lie on the other edge, they meet where they cross, on A's edge, whose points stay
        // where they are: else the other edge passes within the tolerance and meets nothing, and the faces along
        // the end's edge are left whole across the other body. Beside B's end that point lies farther than the
        // tolerance from the end, as the end does from A's edge; beside A's end it lies within the tolerance of
        // the end, which keeps its own piece of the edge.
        if (nearEndB) {
            const bool low = r * lengthB <= t_;
            const int end = low ? edgeB.low : edgeB.high;
            const Point3d& p = model_.points[static_cast<std::size_t>(end)];
            const bool beside = withinPlanesBeside(-1, ea, p);
            if (beside || passesAtItsEnd((low ? r : 1 - r) * lengthB, ea, a, end)) {
                // Taken so, the end may come to where another of its edges crossed A's edge a tolerance from it.
                const int crossed = beside ? -1 : crossingNear(edgeA, onA);
                double distance = 0;
                addSplit(edgeA, end);
                snapOnto(model_, end, lerp(a.a, a.b, footParameter(a, p, distance)));
                if (crossed >= 0)
                    mergeCrossingInto(crossed, end);
                return;
            }
        } else if (nearEndA) {
            const int end = s * lengthA <= t_ ? edgeA.low : edgeA.high;
            const Point3d& p = model_.points[static_cast<std::size_t>(end)];
            const bool atEnd = p.distanceTo(onA) < kSamePointFraction * t_;
            if (withinPlanesBeside(-1, eb, p, atEnd && tiedInsideAFaceAlong(eb, b, p) ? tiedReach() : t_)) {
                addSplit(edgeB, end);
                return;
            }
        }
        // A vertex already found on either edge there is where they meet: a vertex of a lump lying on an edge
        // of another lump and on an edge of the other body.
        for (const WorkEdge* edge : {&edgeA, &edgeB})
            for (int v : edge->splits)
                if (model_.points[static_cast<std::size_t>(v)].distanceTo(onA) < t_) {
                    addSplit(edgeA, v);
                    addSplit(edgeB, v);
                    return;
                }
        if (metAtAnEnd(edgeA, edgeB, a, b, onA))
            return;
        // They meet on A's edge, whose points stay where they are, where the faces along B's edge see that point
        // within the tolerance, as every face must see its vertices. An edge of B that turned with an end moved
        // onto A can pass within the tolerance of A's edge where its faces, which keep their planes, lie farther
        // than that from it: the point on B's edge is then taken, where A's faces see it within the tolerance.
        const bool onBsEdge = !withinPlanesBeside(-1, eb, onA) && withinPlanesBeside(-1, ea, onB);
        if (besideTurned &&
            !(withinPlanesBeside(-1, ea, onBsEdge ? onB : onA) && withinPlanesBeside(-1, eb, onBsEdge ? onB : onA)))
            return;
        const int vertex = model_.addPoint(onBsEdge ? onB : onA);
        crossings_[{ea, eb}] = vertex;
        addSplit(edgeA, vertex);
        addSplit(edgeB, vertex);
    }

    // Whether the point lies a tolerance from the edge to rounding, within the tolerance of the plane of a face along
    // the edge and inside that face's loops, as a corner tied to the edge from inside the face does. Out of line, as
    // it is seldom called.
    [[gnu::noinline, gnu::cold]] bool tiedInsideAFaceAlong(int e, const Segment& segment, const Point3d& p) const
    {
        if (distanceToSegment(segment, p) < (1 - kSamePointFraction) * t_)
            return false;
        WorkVector<int> nearEdges;
        for (int k = facesOfStart_[static_cast<std::size_t>(e)]; k < facesOfStart_[static_cast<std::size_t>(e) + 1];
             ++k) {
            const int g = facesOf_[static_cast<std::size_t>(k)];
            if (std::fabs(model_.faces[static_cast<std::size_t>(g)].plane.distance(p)) < t_ &&
                model_.placeInFace(g, p, nearEdges) == Model::Place::kInside)
                return true;
        }
        return false;
    }

    // A vertex made where edges crossed, on A's edge within the tolerance of the point, or -1.
    [[gnu::noinline, gnu::cold]] int crossingNear(const WorkEdge& edgeA, const Point3d& p) const
    {
        for (int v : edgeA.splits)
            if (model_.points[static_cast<std::size_t>(v)].distanceTo(p) < t_ &&
                std::any_of(crossings_.begin(), crossings_.end(), [&](const auto& c) { return c.second == v; }))
                return v;
        return -1;
    }

    // An end of B that went onto A's edge where another of its edges crossed it, a tolerance from where the end lay,
    // stands for that crossing: two vertices there would be one point to the faces about them, and the regions traced
    // through both would lose a face's area. The crossing's vertex gives way to the end on every edge it lies on, and
    // goes from those that end there.
    [[gnu::noinline, gnu::cold]] void mergeCrossingInto(int crossing, int end)
    {
        if (model_.points[static_cast<std::size_t>(crossing)].distanceTo(
                model_.points[static_cast<std::size_t>(end)]) >= t_)
            return;
        for (auto& [edges, vertex] : crossings_)
            if (vertex == crossing)
                vertex = end;
        for (WorkEdge& edge : model_.edges) {
            const auto at = std::find(edge.splits.begin(), edge.splits.end(), crossing);
            if (at == edge.splits.end())
                continue;
            edge.splits.erase(at);
            addSplit(edge, end);
        }
        for (WorkFace& face : model_.faces)
            if (face.interior.erase(crossing))
                face.interior.insert(end);
    }

    // Whether an edge of B that passes within the tolerance of an edge of A closest at its own end, to rounding,
    // meets it at that end, which lies a tolerance from A's edge and was found just beyond it, or beyond the plane of
    // a face along it: where the two edges pass closest, their distance is the end's, found once just under the
    // tolerance and once just over it. A vertex made there would stand a tolerance from the end, on its edge and on
    // another edge of B from the end that crosses A's edge there, and the faces along B's edge would lose the end: with
    // a box first, its far end a tolerance short of a top's end, the top's edge down from its corner passes the box's
    // bottom end edge so, where the top's edge along the box's bottom crosses it. The end goes on A's edge, as the
    // box's corner goes on the top's end edge with the top first, where the faces along A's edge and the end's own
    // faces see it there within the tied reach. `along` is how far along B's edge from the end the two pass closest.
    // An edge that passes closest a part of the tolerance along, as from a box's corner sunk that far under a top's
    // face, meets A's edge where it passes, as any edge does.
    [[gnu::noinline, gnu::cold]] bool passesAtItsEnd(double along, int ea, const Segment& a, int end) const
    {
        if (along > kAtItsEndFraction * t_)
            return false;
        const Point3d& p = model_.points[static_cast<std::size_t>(end)];
        double distance = 0;
        const Point3d foot = lerp(a.a, a.b, footParameter(a, p, distance));
        return distance < tiedReach() && withinPlanesAlong(ea, p, tiedReach()) && ownFacesSee(end, foot, tiedReach());
    }

    // Whether an end of either edge already lies on the other, found on it a tolerance from it to rounding, where
    // that edge sees it at the same place along it as the point where they meet, a tolerance from the end to rounding:
    // they meet at that end. A vertex made there would stand a tolerance from the end across the edge's line, one
    // point with the end to a face along the edge, and the regions traced through both would lose the face's area.
    // With the top first, a top's corner a tolerance from a box's bottom end edge, to rounding, goes on that edge from
    // the plane of the box's end face, and the top's edge along the box's bottom from the corner crosses the box's
    // edge a tolerance on. An end put on the other edge from farther, from a face's plane, stays apart from a
    // crossing there. Out of line, as it is seldom called.
    [[gnu::noinline]] bool metAtAnEnd(const WorkEdge& edgeA, const WorkEdge& edgeB, const Segment& a, const Segment& b,
                                      const Point3d& at) const
    {
        const auto endOn = [&](const WorkEdge& edge, const Segment& segment, const WorkEdge& ends) {
            const int w = splitAtSamePoint(edge, at);
            if (w < 0 || (w != ends.low && w != ends.high))
                return false;
            const Point3d& q = model_.points[static_cast<std::size_t>(w)];
            return q.distanceTo(at) < tiedReach() && distanceToSegment(segment, q) < tiedReach();
        };
        return endOn(edgeB, b, edgeA) || endOn(edgeA, a, edgeB);
    }

    // The vertices of the second face, its corners and those found on its edges, that lie inside the first.
    // A vertex on an edge may belong to the first face's own body: where a body touches itself, a corner of one
    // of its faces lies inside another, and the spans imprinted there must stop at it.
    void verticesInFaces(int inFace, int ofFace)
    {
        WorkFace& face = model_.faces[static_cast<std::size_t>(inFace)];
        const auto& own = vertices_[static_cast<std::size_t>(inFace)];
        const Interval3d& box = faceBoxes_[static_cast<std::size_t>(inFace)];
        for (const WorkVector<int>* list :
             {&vertices_[static_cast<std::size_t>(ofFace)], &edgeVertices_[static_cast<std::size_t>(ofFace)]})
            for (int v : *list) {
                const Point3d& p = model_.points[static_cast<std::size_t>(v)];
                if (!box.contains(p) || std::fabs(face.plane.distance(p)) >= t_ ||
                    std::binary_search(own.begin(), own.end(), v) || face.interior.count(v))
                    continue;
                if (onAnEdgeOf(inFace, v))
                    continue;
                const Model::Place place = model_.placeInFace(inFace, p);
                if (place == Model::Place::kOutside)
                    continue;
                // Within the tolerance of the plane and of the boundary as seen in the plane, yet farther than it
                // from the edges themselves, the vertex lies on the edge that it is within the tolerance of in the
                // plane, unless the face beside that edge has it inside: taken onto this face's plane it would lie
                // within the tolerance of the edge, and a face beside that does not have it would not be cut
                // there. Otherwise it lies in the face only farther than the tolerance from the boundary. One in the
                // plane and inside the loops, which the edge sees a tolerance away to rounding, and its own faces see
                // the foot there so too, would then lie nowhere and cut nothing: it goes on that edge. A box's corner
                // a tolerance inside a top's end edge, the box's far end a tolerance short of the top's end, lies so;
                // and with the far end a tolerance past the top's end, the top's corner inside the box's bottom end
                // edge, which the box's end face sees just beyond the tolerance too.
                if (place == Model::Place::kBoundary) {
                    if (onEdgeInPlane(inFace, v, t_) >= 0)
                        continue;
                    if (model_.placeVertexInFace(inFace, p) != Model::Place::kInside) {
                        WorkVector<int> nearEdges;
                        if (std::fabs(face.plane.distance(p)) < kSamePointFraction * t_ &&
                            model_.placeInFace(inFace, p, nearEdges) == Model::Place::kInside)
                            onEdgeInPlane(inFace, v, (1 + kSamePointFraction) * t_);
                        continue;
                    }
                }
                face.interior.insert(v);
                if (face.body == kBodyA)
                    snapOnto(model_, v, face.plane.project(p));
            }
    }

    // Per face, the vertices found so far on its edges.
    void collectEdgeVertices()
    {
        edgeVertices_.resize(model_.faces.size());
        for (std::size_t f = 0; f < model_.faces.size(); ++f) {
            WorkVector<int>& found = edgeVertices_[f];
            found.clear();
            for (int e : edges_[f]) {
                const auto& splits = model_.edges[static_cast<std::size_t>(e)].splits;
                found.insert(found.end(), splits.begin(), splits.end());
            }
            if (found.size() > 1) {
                std::sort(found.begin(), found.end());
                found.erase(std::unique(found.begin(), found.end()), found.end());
            }
        }
    }

    bool onAnEdgeOf(int face, int vertex) const
    {
        for (int e : edges_[static_cast<std::size_t>(face)]) {
            const auto& splits = model_.edges[static_cast<std::size_t>(e)].splits;
            if (std::find(splits.begin(), splits.end(), vertex) != splits.end())
                return true;
        }
        return false;
    }

    // Puts the vertex on the face's edge that it lies inside of, within the tolerance, once taken onto the face's
    // plane; that edge, or -1 where there was none. A vertex of B on an edge of A moves onto it; it is not put
    // on an edge of A whose foot lies farther than the tolerance from the plane of a face of B at the vertex:
    // B's faces keep their planes, and one of them would have a corner off it by more than a face may be. Such a
    // vertex lies a little over the tolerance from the edge itself, beside a sharp edge, and stays where it is.
    // The faces beside the edge must see the vertex within the tolerance, or within the reach where the vertex lies a
    // tolerance from the edge itself to rounding: a face standing on the edge's other side then sees it as far off, by
    // rounding alone. A face beside that sees a vertex nearer the edge a tolerance away lies off the edge itself, as
    // the faces of an edge of B that turned with an end moved onto A keep their planes, which lie off it by the move:
    // the vertex stays off such an edge, or that face would have a corner off its plane by that much.
    int onEdgeInPlane(int face, int v, double reach)
    {
        const WorkFace& work = model_.faces[static_cast<std::size_t>(face)];
        const Point3d p = model_.points[static_cast<std::size_t>(v)];
        const Point3d inPlane = work.plane.project(p);
        for (int e : edges_[static_cast<std::size_t>(face)]) {
            WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
            if (v == edge.low || v == edge.high)
                continue;
            const Segment segment = segmentOf(model_, edge);
            const bool tied = reach > t_ && distanceToSegment(segment, p) >= (1 - kSamePointFraction) * t_;
            if (!liesInsideSegment(segment, inPlane, reach) || insideAFaceBeside(face, e, p) ||
                !withinPlanesBeside(face, e, p, tied ? reach : t_) || offAFaceHolding(e, segment, p))
                continue;
            double distance = 0;
            const Point3d foot = lerp(segment.a, segment.b, footParameter(segment, p, distance));
            const bool moves = edge.body == kBodyA && model_.ownerBody[static_cast<std::size_t>(v)] == kBodyB &&
                               !model_.snapped[static_cast<std::size_t>(v)];
            if (moves && !ownFacesSee(v, foot, reach))
                continue;
            addSplit(edge, v);
            if (edge.body == kBodyA)
                snapOnto(model_, v, foot);
            return e;
        }
        return -1;
    }

    // Whether the faces of the vertex's body in the model that have it as a corner, which keep their planes, see
    // the place nearer than the reach. Out of line, as it is seldom called.
    [[gnu::noinline]] bool ownFacesSee(int v, const Point3d& place, double reach) const
    {
        const int body = model_.ownerBody[static_cast<std::size_t>(v)];
        for (std::size_t g = 0; g < model_.faces.size(); ++g) {
            const WorkFace& face = model_.faces[g];
            if (face.body == body && std::binary_search(vertices_[g].begin(), vertices_[g].end(), v) &&
                std::fabs(face.plane.distance(place)) >= reach)
                return false;
        }
        return true;
    }

    // Whether the point lies farther than the tolerance from the plane of a face of the edge's body that holds the
    // edge without having it as an edge, as where lumps of a body touch along an edge lying across a face of
    // another lump: the edge where the end of a wall layer's piece meets the side of the notch beyond it lies in
    // the layer's back face. A point taken onto the edge from a plane of the faces along it would lie in that
    // face, which it lies clear of, and the faces about the edge do not show the face, so the point is not taken
    // onto the edge. Out of line, as it is seldom called and slows the loop it is called from when inlined.
    [[gnu::noinline]] bool offAFaceHolding(int e, const Segment& segment, const Point3d& p) const
    {
        const int body = model_.edges[static_cast<std::size_t>(e)].body;
        const Point3d middle = lerp(segment.a, segment.b, 0.5);
        for (std::size_t g = 0; g < model_.faces.size(); ++g) {
            const WorkFace& other = model_.faces[g];
            if (other.body != body || std::fabs(other.plane.distance(segment.a)) >= t_ ||
                std::fabs(other.plane.distance(segment.b)) >= t_ || std::fabs(other.plane.distance(p)) < t_ ||
                !faceBoxes_[g].contains(middle) || std::binary_search(edges_[g].begin(), edges_[g].end(), e))
                continue;
            if (model_.placeInFace(static_cast<int>(g), middle) != Model::Place::kOutside)
                return true;
        }
        return false;
    }

    // Whether a vertex within the tolerance of an edge of the other body, which a face along the edge sees no nearer
    // than the tolerance, goes on the edge all the same: where the edge runs along an edge from the vertex, an end of
    // one already lying on the other or within the tolerance of it, and that face sees the vertex within the tied
    // reach. The two edges then lie within the tolerance of each other from that end to the vertex, and with the
    // vertex left off, the edge would run past it and leave the faces about the two edges cut on one side of the
    // vertex and not on the other. A vertex of B moves onto an edge of A, and only where its own faces still see it
    // there within the tied reach too: a box's far end standing a tolerance past a top's end has its side a tolerance
    // from the top's, which sees the box's corner on the top's end edge just beyond the tolerance. A vertex of A
    // stays where it is. It is taken so only on a second try at the first tolerance, where the first left such a vertex
    // off and failed, or passed with a face dropping a span: rounding may have left it off rightly, where the faces
    // about it are cut alike either way. The edge from the vertex is sought among the edges of the face it was found
    // in. Out of line, as it is seldom called.
    [[gnu::noinline, gnu::cold]] bool overlapFollowed(int e, int v, int ofFace)
    {
        const WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
        const int owner = model_.ownerBody[static_cast<std::size_t>(v)];
        const bool moves = edge.body == kBodyA;
        if (owner == edge.body || owner < 0 || (moves && model_.snapped[static_cast<std::size_t>(v)]))
            return false;
        const Point3d& p = model_.points[static_cast<std::size_t>(v)];
        const auto& far = model_.farEdges[edge.body];
        if (std::binary_search(far.begin(), far.end(), std::make_pair(edge.low, edge.high)) ||
            !withinPlanesAlong(e, p, tiedReach()) || !runsAlongAnEdgeFrom(e, v, ofFace))
            return false;
        const Segment segment = segmentOf(model_, edge);
        double distance = 0;
        if (moves && !ownFacesSee(v, lerp(segment.a, segment.b, footParameter(segment, p, distance)), tiedReach()))
            return false;
        model_.overlapTied = true;
        return model_.followOverlaps;
    }

    // How far a face may see a place that a tied vertex goes to, or is seen at, where it is taken onto an edge: the
    // tolerance to rounding, as a vertex a tolerance from a face is seen within it or not by rounding alone.
    double tiedReach() const { return (1 + kSamePointFraction) * t_; }

    // Whether the edge and an edge of the face from the vertex already share a vertex: an end of the edge lies on the
    // vertex's edge, or that edge's other end lies on the edge. Or whether an end of the edge lies within the tied
    // reach of the vertex's edge, an end of B only where it could move onto that edge, its own faces seeing it there
    // within that reach too: the two edges then run along each other, each with an end a tolerance from the other to
    // rounding, which the faces along each see just beyond it, so that neither end was put on the other edge, as where
    // a box's far end stands a tolerance past a top's end along the top's edge, or a tolerance short of it. Taking both
    // on, the faces about the two edges are cut alike.
    [[gnu::noinline, gnu::cold]] bool runsAlongAnEdgeFrom(int e, int v, int face) const
    {
        const WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
        const auto on = [](const WorkEdge& x, int w) {
            return std::find(x.splits.begin(), x.splits.end(), w) != x.splits.end();
        };
        for (int f : edges_[static_cast<std::size_t>(face)]) {
            const WorkEdge& other = model_.edges[static_cast<std::size_t>(f)];
            if (other.low != v && other.high != v)
                continue;
            const int far = other.low == v ? other.high : other.low;
            if (on(other, edge.low) || on(other, edge.high) || on(edge, far))
                return true;
            const Segment along = segmentOf(model_, other);
            for (int end : {edge.low, edge.high}) {
                const Point3d& p = model_.points[static_cast<std::size_t>(end)];
                if (!liesInsideSegment(along, p, tiedReach()))
                    continue;
                double distance = 0;
                if (model_.ownerBody[static_cast<std::size_t>(end)] != kBodyB ||
                    ownFacesSee(end, lerp(along.a, along.b, footParameter(along, p, distance)), tiedReach()))
                    return true;
            }
        }
        return false;
    }

    // Whether the point lies within the tolerance of the planes of the body's other faces along the edge, so
    // that each of them, as this face does, sees it on its boundary. Beside a sharp edge a point can lie within
    // the tolerance of this face's plane and of the edge as seen in it, and yet farther than the tolerance from
    // the plane of the face on the edge's other side: that face, which may not even be near enough the other
    // body to be worked, would keep the edge whole where this one had it cut.
    bool withinPlanesBeside(int face, int e, const Point3d& p) const { return withinPlanesBeside(face, e, p, t_); }

    // The same within the given reach of those planes.
    bool withinPlanesBeside(int face, int e, const Point3d& p, double reach) const
    {
        const WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
        const auto& far = model_.farEdges[edge.body];
        if (std::binary_search(far.begin(), far.end(), std::make_pair(edge.low, edge.high)))
            return false;
        for (int k = facesOfStart_[static_cast<std::size_t>(e)]; k < facesOfStart_[static_cast<std::size_t>(e) + 1];
             ++k) {
            const int g = facesOf_[static_cast<std::size_t>(k)];
            if (g != face && std::fabs(model_.faces[static_cast<std::size_t>(g)].plane.distance(p)) >= reach)
                return false;
        }
        return true;
    }

    // Whether the point lies within the given distance of the planes of the faces along the edge.
    [[gnu::noinline, gnu::cold]] bool withinPlanesAlong(int e, const Point3d& p, double reach) const
    {
        for (int k = facesOfStart_[static_cast<std::size_t>(e)]; k < facesOfStart_[static_cast<std::size_t>(e) + 1];
             ++k)
            if (std::fabs(model_.faces[static_cast<std::size_t>(facesOf_[static_cast<std::size_t>(k)])].plane.distance(
                    p)) >= reach)
                return false;
        return true;
    }

    // Whether edges that pass within the tolerance of each other, an end of one within the tolerance of the other
    // yet not on it, meet where they pass, `s` and `r` along them at `onA` and `onB`. They meet only a part of the
    // tolerance along from that end, on an edge that runs from beyond the tolerance of the other edge's planes on the
    // end's side to clear beyond it on the other side, at a point that the faces along both edges see within the
    // tolerance. An edge that stays about the tolerance from the planes, as a block's bottom edge sloping from one
    // tolerance under a top to one over it, has no one place where it crosses them; nor has a meeting about the
    // tolerance from the end, which rounding may put on either side of the reach within which the end keeps its own
    // piece of the edge. Out of line and cold, as it is seldom called.
    [[gnu::noinline, gnu::cold]] bool meetsBesideOffEnd(int ea, int eb, int offEnd, double s, double r,
                                                        const Point3d& onA, const Point3d& onB)
    {
        const WorkEdge& edgeA = model_.edges[static_cast<std::size_t>(ea)];
        const WorkEdge& edgeB = model_.edges[static_cast<std::size_t>(eb)];
        const bool ofA = offEnd == edgeA.low || offEnd == edgeA.high;
        const WorkEdge& own = ofA ? edgeA : edgeB;
        const double length = model_.points[static_cast<std::size_t>(own.low)].distanceTo(
            model_.points[static_cast<std::size_t>(own.high)]);
        const double along = (offEnd == own.low ? (ofA ? s : r) : 1 - (ofA ? s : r)) * length;
        const Point3d& at = ofA ? onA : onB;
        const int farEnd = offEnd == own.low ? own.high : own.low;
        const int ownEdge = ofA ? ea : eb, otherEdge = ofA ? eb : ea;
        bool passedOver = false;
        if (!(along <= kNearEndAlong * t_ && along >= kSamePointFraction * t_ && withinPlanesBeside(-1, ea, at) &&
              withinPlanesBeside(-1, eb, at) && crossesPlanesBeside(otherEdge, offEnd, farEnd, &passedOver)))
            return false;
        // Where another edge from the end, of a face along the end's edge, crosses those planes too, the corner
        // between the two reaches past them by less than the tolerance: both would meet the other edge within the
        // tolerance of each other and of the end, and neither is taken.
        for (int k = facesOfStart_[static_cast<std::size_t>(ownEdge)];
             k < facesOfStart_[static_cast<std::size_t>(ownEdge) + 1]; ++k)
            for (int e : edges_[static_cast<std::size_t>(facesOf_[static_cast<std::size_t>(k)])]) {
                const WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
                if (e != ownEdge && (edge.low == offEnd || edge.high == offEnd) &&
                    crossesPlanesBeside(otherEdge, offEnd, edge.low == offEnd ? edge.high : edge.low))
                    return false;
            }
        model_.metBesideTurned = model_.metBesideTurned || passedOver;
        return true;
    }

    // Whether the end, `distance` from the other edge and within the tolerance of it, lies inside it yet was not put
    // on it, and is not one point with it, where no other end is so: it then becomes `offEnd`. Out of line, as few ends
    // come so near an edge.
    [[gnu::noinline]] bool leftOffEdge(const Segment& other, const WorkEdge& edge, int end, double distance,
                                       int& offEnd) const
    {
        const Point3d& p = model_.points[static_cast<std::size_t>(end)];
        if (offEnd >= 0 || distance < kSamePointFraction * t_ || !liesInsideSegment(other, p, t_) ||
            std::find(edge.splits.begin(), edge.splits.end(), end) != edge.splits.end())
            return false;
        offEnd = end;
        return true;
    }

    // Whether a segment from the first vertex to the second crosses the plane of every face along the edge from
    // beyond the tolerance on one side to beyond twice the tolerance on the other. Where an end of the edge was
    // joined to a vertex of the other body or moved onto it, the edge turned off the planes of its faces, which keep
    // theirs, and a point within the tolerance of it can lie farther than that from them; there faces in whose plane
    // the segment lies, both its ends within the tolerance, as where the two edges lie in one plane, are passed
    // over: the segment meets such a plane all along, and the faces it crosses decide where it meets the edge. At
    // least one must be crossed. `passedOver`, when given, is set where a face was passed over so.
    bool crossesPlanesBeside(int e, int from, int to, bool* passedOver = nullptr) const
    {
        const Point3d& p = model_.points[static_cast<std::size_t>(from)];
        const Point3d& q = model_.points[static_cast<std::size_t>(to)];
        const WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
        const auto moved = [&](int v) {
            const auto i = static_cast<std::size_t>(v);
            return model_.ownerBody[i] != edge.body || model_.snapped[i];
        };
        const bool turned = !model_.keepTurnedPlanes && (moved(edge.low) || moved(edge.high));
        bool crossed = false, passed = false;
        for (int k = facesOfStart_[static_cast<std::size_t>(e)]; k < facesOfStart_[static_cast<std::size_t>(e) + 1];
             ++k) {
            const Plane& plane = model_.faces[static_cast<std::size_t>(facesOf_[static_cast<std::size_t>(k)])].plane;
            const double dp = plane.distance(p), dq = plane.distance(q);
            if (turned && std::fabs(dp) < t_ && std::fabs(dq) < t_) {
                passed = true;
                continue;
            }
            if (!((dp <= -t_ && dq >= 2 * t_) || (dp >= t_ && dq <= -2 * t_)))
                return false;
            crossed = true;
        }
        if (passedOver)
            *passedOver = passed;
        return crossed;
    }

    // Whether the point lies inside another face of the body along the edge, farther than the tolerance from its
    // edges, as a point within the tolerance of both faces beside a sharp edge can: it is in both, not on the
    // edge.
    bool insideAFaceBeside(int face, int e, const Point3d& p) const
    {
        const int body = model_.faces[static_cast<std::size_t>(face)].body;
        for (std::size_t g = 0; g < model_.faces.size(); ++g) {
            const WorkFace& other = model_.faces[g];
            if (static_cast<int>(g) == face || other.body != body ||
                !std::binary_search(edges_[g].begin(), edges_[g].end(), e))
                continue;
            if (std::fabs(other.plane.distance(p)) < t_ &&
                model_.placeVertexInFace(static_cast<int>(g), p) == Model::Place::kInside)
                return true;
        }
        return false;
    }

    // Whether the edge, one end of it within the tolerance of the face's plane, the other beyond it on the plane's
    // other side, crosses the plane farther than the tolerance from that end, which is neither a corner of the
    // face nor on its boundary nor inside it. Beside a sharp edge of the face's body, a corner of the other body
    // can lie within the tolerance of both faces' planes and in one of the faces only: an edge leaving it at a
    // slant runs on through the other face, and pierces it where it crosses the plane, though its end lies too
    // near the plane to count as being on one side. An end that the plane sees on it, nearer than the fraction of
    // the tolerance at which two vertices are one point, is where the edge meets the plane, however slight its
    // slant: the sign of so small a distance is rounding, and an edge rising slowly from there, as a block's bottom
    // edge laid onto one of two faces in one plane and running on over the other, would cross the plane anywhere
    // along the stretch it runs within the tolerance of it.
    bool leavesFromBesideFace(int throughFace, const WorkEdge& edge, double s0, double s1, const Point3d& where) const
    {
        const bool lowNear = std::fabs(s0) < t_, highNear = std::fabs(s1) < t_;
        if (lowNear == highNear || std::fabs(lowNear ? s0 : s1) < kSamePointFraction * t_)
            return false;
        const int end = lowNear ? edge.low : edge.high;
        if (where.distanceTo(model_.points[static_cast<std::size_t>(end)]) < t_)
            return false;
        const auto& corners = vertices_[static_cast<std::size_t>(throughFace)];
        return !std::binary_search(corners.begin(), corners.end(), end) &&
               !model_.faces[static_cast<std::size_t>(throughFace)].interior.count(end) &&
               !onAnEdgeOf(throughFace, end);
    }

    void edgesPiercingFaces(int throughFace, int ofFace)
    {
        WorkFace& face = model_.faces[static_cast<std::size_t>(throughFace)];
        const Interval3d& box = faceBoxes_[static_cast<std::size_t>(throughFace)];
        for (int e : edges_[static_cast<std::size_t>(ofFace)]) {
            if (!box.intersects(edgeBoxes_[static_cast<std::size_t>(e)]))
                continue;
            WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
            const Segment segment = segmentOf(model_, edge);
            const double s0 = face.plane.distance(segment.a), s1 = face.plane.distance(segment.b);
            if (!((s0 > 0 && s1 < 0) || (s0 < 0 && s1 > 0)))
                continue;
            const Point3d where = lerp(segment.a, segment.b, s0 / (s0 - s1));
            const bool crosses = (s0 > t_ && s1 < -t_) || (s0 < -t_ && s1 > t_);
            if ((!crosses && !leavesFromBesideFace(throughFace, edge, s0, s1, where)) ||
                piercings_.count({e, throughFace}))
                continue;
            Model::Place place = model_.placeInFace(throughFace, where);
            // An edge of B moved with a vertex that was put onto a face of A can pass within the tolerance of an
            // edge of A that it was found clear of: where it crosses a face's plane within the tolerance of the
            // face's boundary, it meets the boundary's edges there, or nothing would cut the faces beside them.
            if (place == Model::Place::kBoundary && face.body == kBodyA && movedSinceCrossing(edge))
                crossWithEdgesOf(throughFace, e);
            if (place == Model::Place::kBoundary && face.body == kBodyB && !model_.retrying)
                crossWithTurnedEdgesOf(throughFace, e, where);
            if (place == Model::Place::kBoundary && !passedClear_.empty())
                place = placeBesideEdgesPassedClear(throughFace, e, where);
            if (place != Model::Place::kInside)
                continue;
            pierceAt(throughFace, e, where);
        }
    }

    // Where the edge pierces the face clear inside it: at a vertex already there, or at a new one.
    void pierceAt(int throughFace, int e, const Point3d& where)
    {
        WorkFace& face = model_.faces[static_cast<std::size_t>(throughFace)];
        WorkEdge& edge = model_.edges[static_cast<std::size_t>(e)];
        const Segment segment = segmentOf(model_, edge);
        // Where a vertex already lies on both the edge and the face, the edge meets the face there: a
        // vertex on the edge within the tolerance of the crossing, a corner of the face that lies on the
        // edge, or a vertex inside the face that lies on the edge. It was decided first, and the edge
        // crosses the face's plane up to the tolerance over the slant away from it: where an edge passes a
        // corner of the face within the tolerance, or where lumps touch along an edge, or nearly, and a face
        // crossing both is pierced by their edges side by side at points more than the tolerance apart.
        // Another vertex there would leave a sliver edge between two that are one within the tolerance. The
        // nearest such vertex is taken.
        int met = -1;
        double nearest = 0;
        const auto& corners = vertices_[static_cast<std::size_t>(throughFace)];
        for (int v : edge.splits) {
            const Point3d& p = model_.points[static_cast<std::size_t>(v)];
            const double distance = p.distanceTo(where);
            if ((met < 0 || distance < nearest) &&
                (distance < t_ ||
                 (std::binary_search(corners.begin(), corners.end(), v) && std::fabs(face.plane.distance(p)) < t_))) {
                met = v;
                nearest = distance;
            }
        }
        for (int v : face.interior) {
            const Point3d& p = model_.points[static_cast<std::size_t>(v)];
            const double distance = p.distanceTo(where);
            if ((met < 0 || distance < nearest) && liesInsideSegment(segment, p, t_)) {
                met = v;
                nearest = distance;
            }
        }
        // So is a vertex on the edge at the same place along it, a little over the tolerance from where it crosses
        // the plane, that the face has on its boundary: where an edge passes under the face's edge at the tolerance,
        // the two are crossed within it, and the piercing is found by a measure that rounds to just over it.
        if (met < 0) {
            const int same = splitAtSamePoint(edge, where);
            if (same >= 0 &&
                (std::binary_search(corners.begin(), corners.end(), same) || onAnEdgeOf(throughFace, same)))
                met = same;
        }
        if (met >= 0) {
            // Unless it is a corner of the face or on one of its edges, the face has it inside, also where it
            // lies within the tolerance of the face's boundary as seen in the face's plane: beside a sharp
            // edge, a vertex inside the neighbouring face can lie that close to the edge in this face's plane
            // yet farther than the tolerance from the edge itself. Both faces must have it, or the one without
            // it is left whole across the other body.
            if (!std::binary_search(corners.begin(), corners.end(), met) && !onAnEdgeOf(throughFace, met))
                face.interior.insert(met);
            addSplit(edge, met);
            return;
        }
        const int vertex = model_.addPoint(where);
        piercings_[{e, throughFace}] = vertex;
        addSplit(edge, vertex);
        face.interior.insert(vertex);
    }

    // Where the edge crosses the face's plane within the tolerance of the face's edges as seen in the plane, it
    // meets the boundary, and the vertices on the boundary say where; but not where it was found clear of each of
    // those edges when edges were crossed. Passing one at about the tolerance, it crosses the plane about that far
    // from the edge, which the plane's coordinates round to either side of the tolerance: the crossing test decides,
    // and the edge pierces the face, inside or out by the face's loops, so that it meets the face somewhere, as
    // where a box's bottom edges pass under a slab's edge at the tolerance, one within it and the other just over.
    // Where one of those edges has an end moved onto the other body since, it may pass nearer now and pierce a
    // face along this edge there itself, its vertex then found on this edge too: the piercing waits until the
    // vertices made so are settled, and is made only where the edges still have none in common, so that two
    // vertices within the tolerance of each other do not stand for one meeting.
    Model::Place placeBesideEdgesPassedClear(int throughFace, int e, const Point3d& where)
    {
        nearEdges_.clear();
        const Model::Place winding = model_.placeInFace(throughFace, where, nearEdges_);
        const bool ofA = model_.faces[static_cast<std::size_t>(throughFace)].body == kBodyA;
        bool moved = false;
        const bool clear = std::all_of(nearEdges_.begin(), nearEdges_.end(), [&](int f) {
            const auto pair = ofA ? std::pair(f, e) : std::pair(e, f);
            const WorkEdge& x = model_.edges[static_cast<std::size_t>(f)];
            moved = moved || endMoved(x);
            return std::find(passedClear_.begin(), passedClear_.end(), pair) != passedClear_.end() &&
                   !meet(x, model_.edges[static_cast<std::size_t>(e)]);
        });
        if (!clear || winding != Model::Place::kInside)
            return Model::Place::kBoundary;
        if (moved && !deciding_) {
            deferred_.push_back({throughFace, e, where});
            return Model::Place::kBoundary;
        }
        return winding;
    }

    bool endMoved(const WorkEdge& edge) const
    {
        return model_.snapped[static_cast<std::size_t>(edge.low)] ||
               model_.snapped[static_cast<std::size_t>(edge.high)];
    }

    // Makes the piercings put off beside edges with a moved end where they still hold; whether there were any.
    bool pierceDeferred()
    {
        if (deferred_.empty())
            return false;
        deciding_ = true;
        for (const auto& [throughFace, e, where] : deferred_)
            if (placeBesideEdgesPassedClear(throughFace, e, where) == Model::Place::kInside)
                pierceAt(throughFace, e, where);
        deferred_.clear();
        return true;
    }

    // Whether the edges have a vertex in common, as where they were crossed again once moved.
    static bool meet(const WorkEdge& x, const WorkEdge& y)
    {
        const auto onY = [&](int v) {
            return v == y.low || v == y.high || std::find(y.splits.begin(), y.splits.end(), v) != y.splits.end();
        };
        return onY(x.low) || onY(x.high) || std::any_of(x.splits.begin(), x.splits.end(), onY);
    }

    // Vertices that two tests made within the tolerance of each other become one.
    void weldNewVertices()
    {
        WorkVector<int> created;
        for (const auto& [key, vertex] : crossings_)
            created.push_back(vertex);
        for (const auto& [key, vertex] : piercings_)
            created.push_back(vertex);
        std::sort(created.begin(), created.end());
        WorkMap<int, int> replacement;
        for (std::size_t i = 0; i < created.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                const int earlier = created[j];
                if (replacement.count(earlier))
                    continue;
                if (model_.points[static_cast<std::size_t>(created[i])].distanceTo(
                        model_.points[static_cast<std::size_t>(earlier)]) < t_) {
                    replacement[created[i]] = earlier;
                    break;
                }
            }
        if (replacement.empty())
            return;
        auto mapped = [&](int v) {
            const auto found = replacement.find(v);
            return found == replacement.end() ? v : found->second;
        };
        for (WorkEdge& edge : model_.edges) {
            for (int& v : edge.splits)
                v = mapped(v);
            std::sort(edge.splits.begin(), edge.splits.end());
            edge.splits.erase(std::unique(edge.splits.begin(), edge.splits.end()), edge.splits.end());
        }
        for (WorkFace& face : model_.faces) {
            WorkSet<int> interior;
            for (int v : face.interior)
                interior.insert(mapped(v));
            face.interior = std::move(interior);
        }
    }

    void orderChains()
    {
        WorkVector<std::pair<double, int>> along;
        for (WorkEdge& edge : model_.edges) {
            const Segment segment = segmentOf(model_, edge);
            along.clear();
            for (int v : edge.splits) {
                double distance = 0;
                along.emplace_back(footParameter(segment, model_.points[static_cast<std::size_t>(v)], distance), v);
            }
            std::sort(along.begin(), along.end());
            edge.chain.reserve(along.size() + 2);
            edge.chain.assign(1, edge.low);
            for (const auto& [t, v] : along)
                if (v != edge.chain.back())
                    edge.chain.push_back(v);
            edge.chain.push_back(edge.high);
        }
    }

    Model& model_;
    double t_;
    WorkVector<WorkVector<int>> vertices_;         // per face, sorted
    WorkVector<WorkVector<int>> edges_;            // per face, sorted
    WorkVector<int> facesOfStart_, facesOf_;       // the faces in the model that use each edge, from its start
    WorkVector<WorkVector<int>> edgeVertices_;     // per face, the vertices on its edges before faces are tested
    WorkVector<Interval3d> faceBoxes_;             // grown by the tolerance
    WorkVector<Interval3d> edgeBoxes_;             // grown by the tolerance
    WorkMap<std::pair<int, int>, int> crossings_;  // (A edge, B edge) -> vertex
    WorkMap<std::pair<int, int>, int> piercings_;  // (edge, face) -> vertex
    WorkVector<bool> tested_[2];                   // per body, by vertex: tested against its edges and faces
    WorkVector<bool> placedAtCrossing_;            // by vertex: moved before edges were tested for crossing (see run)
    WorkVector<std::pair<int, int>> movedInPlane_; // (vertex of B, edge of A): moved onto it from a face's plane
    struct Deferred {
        int face, edge;
        Point3d where;
    };
    WorkVector<Deferred> deferred_; // piercings beside edges with a moved end, made once the others are settled
    bool deciding_ = false;         // the deferred piercings are being made
    WorkVector<int> nearEdges_;     // a face's edges that a point where an edge pierces lies near
    WorkVector<std::pair<int, int>> passedClear_; // (A edge, B edge) found just over the tolerance apart
};

} // namespace

void unify(Model& model)
{
    Unifier(model).run();
}

} // namespace Moldex::boolean
