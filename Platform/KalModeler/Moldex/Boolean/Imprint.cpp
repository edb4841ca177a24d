// Imprinting: each pair of faces of A and B that touch gets the spans it shares added to both faces. Crossing
// faces share the spans between their common vertices along the planes' line; coplanar faces take each other's
// edges that lie in them. No point is computed here: every span joins vertices that unification decided.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>

namespace Moldex::boolean {

namespace {

// The sine of the angle below which two faces cross slightly enough that their common vertices spread across
// their line by the angle, as beside the tip of a thin wedge: 30 degrees, wider than such tips. Faces that cross
// more steeply, as a box's side across a wedge's tip, have common vertices a little over the tolerance apart
// across their line only where each lies within the tolerance of both planes; a span taken from such a face would
// run a fraction of the tolerance beside the face's own spans there, as its plane sees them, and cut off a sliver.
constexpr double kSlightSine = 0.5;
// Faces crossing at an angle whose sine is below this lie within the tolerance of each other over a thousand
// tolerances to either side of their line.
constexpr double kFlatSine = 1e-3;

class Imprinter {
public:
    explicit Imprinter(Model& model)
        : model_(model), t_(model.tolerance()), members_(model.faces.size()), hasMembers_(model.faces.size(), false)
    {
    }

    void run()
    {
        WorkVector<std::pair<int, int>> coplanarPairs;
        for (const auto& [fa, fb] : model_.candidatePairs) {
            if (coplanar(fa, fb)) {
                addEdgesLyingIn(fa, fb);
                addEdgesLyingIn(fb, fa);
                coplanarPairs.emplace_back(fa, fb);
            } else {
                addCommonSpans(fa, fb);
            }
        }
        // Of two faces that cross at an angle so slight that they lie within the tolerance of each other far to
        // either side of their line, as a block's bottom sloping by two tolerances over its width on the two faces of
        // a top in one plane, one face's own edge can lie across the other between two vertices on that face's
        // edges, as the top's seam across the block's bottom: the other face takes it, so that its pieces there
        // match the top's pieces under them, or they would lie within the tolerance of each other, each inside the
        // other body, and an intersection or difference would keep both.
        for (const auto& [fa, fb] : flatPairs_) {
            addEdgesLyingIn(fa, fb, true);
            addEdgesLyingIn(fb, fa, true);
        }
        // Faces that cross at so slight an angle that their common vertices do not lie along one line, as beside
        // the tip of a thin wedge where the faces of both its sides lie within the tolerance of a face of the other
        // body, are joined by spans in the order that the line of each pair sorts those vertices in: a face crossed
        // by both sides would be cut along spans that one side lacks, so that their pieces no longer match. Each face
        // of such a pair takes the other's crossing spans that lie within the tolerance of its plane and inside it
        // between vertices it has, other than its own corners, until neither gains one.
        for (bool gained = !slightPairs_.empty(); gained;) {
            std::sort(crossing_.begin(), crossing_.end());
            const std::size_t known = crossing_.size();
            for (const auto& [fa, fb] : slightPairs_) {
                addImprintsLyingIn(fa, fb, known, true);
                addImprintsLyingIn(fb, fa, known, true);
            }
            gained = crossing_.size() > known;
        }
        // Two faces of one body that face each other in one plane, as where two lumps put together touch, are
        // cut alike where the other body crosses them: each takes the other's own edges lying in it between
        // vertices it has, so that their pieces there have the same loops and go together. A corner of one that
        // lies inside the other and inside the other body is such a vertex too: the other body's edges pass it
        // by, so that nothing else puts it on the face, yet the piece of the face there turns at it.
        WorkVector<int> cut;
        for (std::size_t f = 0; f < model_.faces.size(); ++f)
            if (!model_.faces[f].imprints.empty())
                cut.push_back(static_cast<int>(f));
        for (std::size_t i = 0; i < cut.size(); ++i)
            for (std::size_t j = i + 1; j < cut.size(); ++j) {
                const WorkFace &x = model_.faces[static_cast<std::size_t>(cut[i])],
                               &y = model_.faces[static_cast<std::size_t>(cut[j])];
                if (x.body != y.body || x.plane.normal % y.plane.normal > -0.5 ||
                    !Interval3d(x.box).inflate(t_).intersects(y.box) || !coplanar(cut[i], cut[j]))
                    continue;
                takeCornersInside(cut[i], cut[j]);
                takeCornersInside(cut[j], cut[i]);
                addEdgesLyingIn(cut[i], cut[j]);
                addEdgesLyingIn(cut[j], cut[i]);
            }
        // Coplanar faces must be cut alike where they overlap, or their pieces cannot be matched as the same. A
        // span that a crossing face imprinted on one of them is an edge of the other too only where that body is
        // manifold; where it touches itself, an edge of its own can lie inside one of its faces. So each takes
        // the other's crossing spans lying in it, until neither gains one.
        for (bool gained = !coplanarPairs.empty() && !crossing_.empty(); gained;) {
            std::sort(crossing_.begin(), crossing_.end());
            const std::size_t known = crossing_.size();
            for (const auto& [fa, fb] : coplanarPairs) {
                addImprintsLyingIn(fa, fb, known);
                addImprintsLyingIn(fb, fa, known);
            }
            gained = crossing_.size() > known;
        }
        for (WorkFace& face : model_.faces) {
            face.touched = face.touched || !face.interior.empty() || !face.imprints.empty();
            for (int e : face.edges)
                face.touched = face.touched || !model_.edges[static_cast<std::size_t>(e)].splits.empty();
        }
    }

private:
    // The vertices on a face: its own, those on its edges and those inside it; sorted.
    const WorkVector<int>& members(int face)
    {
        const auto f = static_cast<std::size_t>(face);
        WorkVector<int>& vertices = members_[f];
        if (hasMembers_[f])
            return vertices;
        hasMembers_[f] = true;
        const WorkFace& work = model_.faces[f];
        std::size_t count = work.interior.size();
        for (int e : work.edges)
            count += model_.edges[static_cast<std::size_t>(e)].chain.size();
        vertices.reserve(count);
        vertices.assign(work.interior.begin(), work.interior.end());
        for (int e : work.edges) {
            const auto& chain = model_.edges[static_cast<std::size_t>(e)].chain;
            vertices.insert(vertices.end(), chain.begin(), chain.end());
        }
        std::sort(vertices.begin(), vertices.end());
        vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
        return vertices;
    }

    bool isMember(int face, int vertex)
    {
        const auto& vertices = members(face);
        return std::binary_search(vertices.begin(), vertices.end(), vertex);
    }

    bool allWithin(int face, int ofFace) const
    {
        const Plane& plane = model_.faces[static_cast<std::size_t>(face)].plane;
        for (const WorkLoop& loop : model_.faces[static_cast<std::size_t>(ofFace)].loops)
            for (const WorkHalfEdge& half : loop)
                if (std::fabs(plane.distance(model_.points[static_cast<std::size_t>(half.from)])) >= t_)
                    return false;
        return true;
    }

    // Coplanarity is decided by distance alone: the vertices of one face lie within the tolerance of the
    // other's plane.
    bool coplanar(int fa, int fb) const { return allWithin(fa, fb) || allWithin(fb, fa); }

    void addSpan(int face, int p, int q)
    {
        if (p != q)
            model_.faces[static_cast<std::size_t>(face)].imprints.insert({std::min(p, q), std::max(p, q)});
    }

    Point3d middle(int p, int q) const
    {
        return midpoint(model_.points[static_cast<std::size_t>(p)], model_.points[static_cast<std::size_t>(q)]);
    }

    // With `acrossOnly`, only pieces between vertices on the face's edges, not inside it.
    void addEdgesLyingIn(int face, int ofFace, bool acrossOnly = false)
    {
        const WorkFace& work = model_.faces[static_cast<std::size_t>(face)];
        for (int e : model_.faces[static_cast<std::size_t>(ofFace)].edges) {
            const auto& chain = model_.edges[static_cast<std::size_t>(e)].chain;
            for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
                const int p = chain[i], q = chain[i + 1];
                if (isMember(face, p) && isMember(face, q) &&
                    !(acrossOnly && (work.interior.count(p) || work.interior.count(q))) &&
                    model_.placeInFace(face, middle(p, q)) != Model::Place::kOutside)
                    addSpan(face, p, q);
            }
        }
    }

    // Takes onto the face the corners of a face of its own body that lie clear inside it and inside the other
    // body. Such a corner lies clear of the other body's boundary: within the tolerance of it, unification would
    // have found it there and put it in this face already.
    void takeCornersInside(int face, int ofFace)
    {
        WorkFace& work = model_.faces[static_cast<std::size_t>(face)];
        const int other = work.body == kBodyA ? kBodyB : kBodyA;
        for (const WorkLoop& loop : model_.faces[static_cast<std::size_t>(ofFace)].loops)
            for (const WorkHalfEdge& half : loop) {
                const int v = half.from;
                const Point3d& p = model_.points[static_cast<std::size_t>(v)];
                if (isMember(face, v) || !Interval3d(work.box).inflate(t_).contains(p) ||
                    std::fabs(work.plane.distance(p)) >= t_ ||
                    model_.placeVertexInFace(face, p) != Model::Place::kInside || !model_.insideBody(other, p))
                    continue;
                work.interior.insert(v);
                auto& vertices = members_[static_cast<std::size_t>(face)];
                vertices.insert(std::lower_bound(vertices.begin(), vertices.end(), v), v);
            }
    }

    // Whether the vertex lies inside the face, off its boundary: among the vertices found inside it, and neither one
    // of its corners nor a vertex on one of its edges.
    bool insideOf(int face, int vertex) const
    {
        const WorkFace& work = model_.faces[static_cast<std::size_t>(face)];
        if (!work.interior.count(vertex))
            return false;
        for (int e : work.edges) {
            const auto& chain = model_.edges[static_cast<std::size_t>(e)].chain;
            if (std::find(chain.begin(), chain.end(), vertex) != chain.end())
                return false;
        }
        return true;
    }

    // Whether p-q is one of the pieces of the face's own edges.
    bool isOwnSpan(int face, int p, int q) const
    {
        for (int e : model_.faces[static_cast<std::size_t>(face)].edges) {
            const auto& chain = model_.edges[static_cast<std::size_t>(e)].chain;
            for (std::size_t i = 0; i + 1 < chain.size(); ++i)
                if (std::min(chain[i], chain[i + 1]) == p && std::max(chain[i], chain[i + 1]) == q)
                    return true;
        }
        return false;
    }

    // Whether another vertex on the face lies within the tolerance of the span between p and q, or where the face's
    // plane sees p or q: the span would run over spans that the face has there.
    bool passesAMember(int face, int p, int q)
    {
        const Plane& plane = model_.faces[static_cast<std::size_t>(face)].plane;
        const Point3d &a = model_.points[static_cast<std::size_t>(p)], &b = model_.points[static_cast<std::size_t>(q)];
        const Point3d ends[] = {plane.project(a), plane.project(b)};
        const Vector3d along = b - a;
        const double lengthSqrd = along.lengthSqrd();
        for (int v : members(face)) {
            if (v == p || v == q)
                continue;
            const Point3d& c = model_.points[static_cast<std::size_t>(v)];
            const double s = lengthSqrd > 0 ? ((c - a) % along) / lengthSqrd : 0;
            const Point3d inPlane = plane.project(c);
            if ((s > 0 && s < 1 && c.distanceTo(a + along * s) < t_) ||
                std::any_of(std::begin(ends), std::end(ends),
                            [&](const Point3d& end) { return end.distanceTo(inPlane) < kSamePointFraction * t_; }))
                return true;
        }
        return false;
    }

    // Whether vertices sorted along a line lie farther than the tolerance from the line through the first and last.
    bool spreadsAcrossTheLine(const WorkVector<std::pair<double, int>>& along) const
    {
        const Point3d& a = model_.points[static_cast<std::size_t>(along.front().second)];
        const Vector3d direction = model_.points[static_cast<std::size_t>(along.back().second)] - a;
        const double lengthSqrd = direction.lengthSqrd();
        return std::any_of(along.begin() + 1, along.end() - 1, [&](const std::pair<double, int>& each) {
            const Point3d& p = model_.points[static_cast<std::size_t>(each.second)];
            const double s = lengthSqrd > 0 ? ((p - a) % direction) / lengthSqrd : 0;
            return p.distanceTo(a + direction * s) >= t_;
        });
    }

    // Whether the vertex is one of the face's own corners.
    bool isCorner(int face, int v) const
    {
        for (const WorkLoop& loop : model_.faces[static_cast<std::size_t>(face)].loops)
            for (const WorkHalfEdge& half : loop)
                if (half.from == v)
                    return true;
        return false;
    }

    // Adds to the face the crossing spans of a coplanar face that lie in it and that it lacks, among the first
    // `known` entries of the sorted list. With `crossing`, of a face crossing it: only spans within the tolerance of
    // its plane that join no corner of its own.
    void addImprintsLyingIn(int face, int ofFace, std::size_t known, bool crossing = false)
    {
        const auto end = crossing_.begin() + static_cast<std::ptrdiff_t>(known);
        const auto first = std::lower_bound(crossing_.begin(), end, CrossingSpan{ofFace, 0, 0});
        const WorkFace& work = model_.faces[static_cast<std::size_t>(face)];
        for (std::size_t i = static_cast<std::size_t>(first - crossing_.begin());
             i < known && crossing_[i].face == ofFace; ++i) {
            const int p = crossing_[i].low, q = crossing_[i].high;
            // Most spans of a crossing face lie off this one's plane: that is the first test.
            if (crossing && !(std::fabs(work.plane.distance(middle(p, q))) < t_ && work.box.contains(middle(p, q), t_)))
                continue;
            if (!work.imprints.count({p, q}) && isMember(face, p) && isMember(face, q) && !isOwnSpan(face, p, q) &&
                (!crossing || (!isCorner(face, p) && !isCorner(face, q) && !passesAMember(face, p, q))) &&
                model_.placeInFace(face, middle(p, q)) != Model::Place::kOutside)
                addCrossingSpan(face, p, q);
        }
    }

    // A span on the line where the face meets a crossing one, remembered for the coplanar faces.
    void addCrossingSpan(int face, int p, int q)
    {
        addSpan(face, p, q);
        crossing_.push_back({face, std::min(p, q), std::max(p, q)});
    }

    void addCommonSpans(int fa, int fb)
    {
        const auto& onA = members(fa);
        const auto& onB = members(fb);
        WorkVector<int> common;
        std::set_intersection(onA.begin(), onA.end(), onB.begin(), onB.end(), std::back_inserter(common));
        if (common.size() < 2)
            return;
        const Vector3d normals = model_.faces[static_cast<std::size_t>(fa)].plane.normal *
                                 model_.faces[static_cast<std::size_t>(fb)].plane.normal;
        const Vector3d line = normals.normalized();
        WorkVector<std::pair<double, int>> along;
        for (int v : common)
            along.emplace_back(model_.points[static_cast<std::size_t>(v)].asVector() % line, v);
        std::sort(along.begin(), along.end());
        if (common.size() > 2 && normals.length() < kSlightSine && spreadsAcrossTheLine(along)) {
            slightPairs_.emplace_back(fa, fb);
            if (normals.length() < kFlatSine)
                flatPairs_.emplace_back(fa, fb);
        }
        // Vertices at one place along the line (within a thousandth of the tolerance) but apart across it, as
        // where a thin tip crosses the face, have no order of their own: were it taken from their numbers, the two
        // faces crossing this one along nearly the same line could each take a diagonal across the tip, and the two
        // would cross without a vertex. Such a group joins the rest through its vertex nearest the line, and each other
        // member joins that one.
        const Plane& planeA = model_.faces[static_cast<std::size_t>(fa)].plane;
        const Plane& planeB = model_.faces[static_cast<std::size_t>(fb)].plane;
        auto offLine = [&](int v) {
            const Point3d& p = model_.points[static_cast<std::size_t>(v)];
            return std::max(std::fabs(planeA.distance(p)), std::fabs(planeB.distance(p)));
        };
        const double tie = 1e-3 * t_;
        auto addIfInBoth = [&](int p, int q) {
            const Point3d m = middle(p, q);
            if (model_.placeInFace(fa, m) == Model::Place::kOutside ||
                model_.placeInFace(fb, m) == Model::Place::kOutside)
                return false;
            addCrossingSpan(fa, p, q);
            addCrossingSpan(fb, p, q);
            return true;
        };
        int previous = -1;
        // Faces at a slight angle have common vertices spread across their line, or lie within the tolerance of each
        // other far beside it, and are left to the rules for them.
        const bool steep = normals.length() >= kSlightSine;
        const auto insideBoth = [&](int v) { return insideOf(fa, v) && insideOf(fb, v); };
        for (std::size_t first = 0; first < along.size();) {
            std::size_t end = first + 1;
            while (end < along.size() && along[end].first - along[end - 1].first <= tie)
                ++end;
            int nearest = along[first].second;
            for (std::size_t i = first + 1; i < end; ++i)
                if (offLine(along[i].second) < offLine(nearest))
                    nearest = along[i].second;
            for (std::size_t i = first; i < end; ++i)
                if (along[i].second != nearest)
                    addIfInBoth(nearest, along[i].second);
            const bool joined = previous >= 0 && addIfInBoth(previous, nearest);
            // Where two faces cross steeply, each piece of their common part runs from the boundary of one of them to
            // the boundary of one of them, and a vertex inside both lies within a piece, with a span on either
            // side. A vertex inside both without them means that unification put a vertex of the line on one
            // face and not on the other, as where rounding takes a corner exactly a tolerance beside an edge of
            // the other body to lie on it for one face only: the faces would be cut along a piece of the line
            // that stops short inside them, and the cut lost.
            if (steep && !joined && (insideBoth(nearest) || (previous >= 0 && insideBoth(previous))))
                model_.crossingLost = true;
            previous = nearest;
            first = end;
        }
        if (steep && insideBoth(previous))
            model_.crossingLost = true;
    }

    Model& model_;
    double t_;
    WorkVector<WorkVector<int>> members_; // per face, once asked for
    WorkVector<bool> hasMembers_;
    struct CrossingSpan {
        int face, low, high;
        auto operator<=>(const CrossingSpan&) const = default;
    };
    WorkVector<CrossingSpan> crossing_;           // the spans that crossing faces added, by face once sorted
    WorkVector<std::pair<int, int>> slightPairs_; // crossing pairs whose common vertices spread across their line
    WorkVector<std::pair<int, int>> flatPairs_;   // those of them at an angle below kFlatSine
};

} // namespace

void imprint(Model& model)
{
    Imprinter(model).run();
}

} // namespace Moldex::boolean
