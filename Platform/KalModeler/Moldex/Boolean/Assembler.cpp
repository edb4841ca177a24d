// Assembly: the regions that the operation keeps become faces. Coplanar neighbours with equal attributes merge,
// vertices that only two collinear edges use go, holes are joined in by bridges, and partners are linked in
// angular order. The result must then pass its checks: every edge used equally often in both directions.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace Moldex::boolean {

namespace {

using EdgeKey = std::pair<int, int>;

struct OutFace {
    const Face* source = nullptr;
    int body = kBodyA;
    std::uint64_t order = 0;
    Plane plane; // in local coordinates, outward for the result
    bool flipped = false;
    bool fixed = false; // a far face, passed through without merging
    WorkVector<WorkLoop> loops;
    bool alive = true;
};

bool keeps(Keep keep, int body, Region::Status status)
{
    switch (keep) {
    case Keep::kUnion:
        return status == Region::kOut || (body == kBodyA && status == Region::kSame);
    case Keep::kDifference:
        return body == kBodyA ? (status == Region::kOut || status == Region::kOpposite) : status == Region::kIn;
    case Keep::kIntersection:
        return status == Region::kIn || (body == kBodyA && status == Region::kSame);
    case Keep::kSlice:
        return body == kBodyB && status != Region::kOut;
    }
    return false;
}

WorkLoop reversed(const WorkLoop& loop)
{
    WorkLoop out;
    out.reserve(loop.size());
    for (auto it = loop.rbegin(); it != loop.rend(); ++it)
        out.push_back({it->to, it->from, it->source});
    return out;
}

class Assembler {
public:
    Assembler(Model& model, Keep keep) : model_(model), operation_(keep) {}

    bool run(Patch& patch)
    {
        select();
        mergeCoplanarNeighbours();
        removeCollinearVertices();
        return build(patch);
    }

private:
    Point3d point(int vertex) const { return model_.points[static_cast<std::size_t>(vertex)]; }
    Plane planeOf(const OutFace& face) const { return face.plane; }

    void select()
    {
        faces_.reserve(faces_.size() + model_.regions.size() + model_.farFaces.size());
        for (const Region& region : model_.regions) {
            const WorkFace& face = model_.faces[static_cast<std::size_t>(region.face)];
            if (region.collapsed || !keeps(operation_, face.body, region.status))
                continue;
            OutFace out;
            out.source = face.source;
            out.body = face.body;
            out.order = face.order;
            out.flipped = face.body == kBodyB && operation_ == Keep::kDifference;
            out.plane = out.flipped ? face.plane.negated() : face.plane;
            out.loops.reserve(region.loops.size());
            for (const WorkLoop& loop : region.loops)
                out.loops.push_back(out.flipped ? reversed(loop) : loop);
            faces_.push_back(std::move(out));
        }
        // Far faces lie outside the other body.
        for (const Model::FarFace& far : model_.farFaces) {
            if (!keeps(operation_, far.body, Region::kOut))
                continue;
            OutFace out;
            out.source = far.source;
            out.body = far.body;
            out.order = far.order;
            out.fixed = true;
            const Plane& world = far.source->plane();
            out.plane = Plane(world.normal, world.d + world.normal % model_.origin().asVector());
            out.loops = far.loops;
            faces_.push_back(std::move(out));
        }
    }

    bool mergeable(const OutFace& a, const OutFace& b) const
    {
        if (a.fixed || b.fixed)
            return false;
        const Face* sa = a.source;
        const Face* sb = b.source;
        const FaceAttributes &x = sa->attributes(), &y = sb->attributes();
        if (x.materialMark != y.materialMark || x.hidden != y.hidden || x.color != y.color || x.data != y.data ||
            x.dataKind != y.dataKind)
            return false;
        if ((sa->surface() == nullptr) != (sb->surface() == nullptr))
            return false;
        if (sa->surface() && sa->surface() != sb->surface() && !sa->surface()->isEqual(*sb->surface()))
            return false;
        const Plane pa = planeOf(a), pb = planeOf(b);
        return pa.normal.isEqual(pb.normal) && std::fabs(pa.d - pb.d) <= model_.tolerance();
    }

    // Whether every corner of the group of faces led by `group` lies within the tolerance of the plane of the
    // face `into`, which a merged face takes from its source. Neighbours whose planes agree within the
    // tolerance where they meet may still lean apart, so that their far corners lie farther off; a group's
    // faces all lie on its leader's plane, so only the joining group needs the test.
    bool liesOnPlaneOf(int group, int into, const WorkVector<int>& nextInGroup) const
    {
        const Plane& plane = faces_[static_cast<std::size_t>(into)].source->plane();
        int member = group;
        do {
            for (const WorkLoop& loop : faces_[static_cast<std::size_t>(member)].loops)
                for (const WorkHalfEdge& half : loop)
                    if (std::fabs(plane.distance(model_.worldPoint(half.from))) > model_.tolerance())
                        return false;
            member = nextInGroup[static_cast<std::size_t>(member)];
        } while (member != group);
        return true;
    }

    static int root(WorkVector<int>& parent, int x)
    {
        while (parent[static_cast<std::size_t>(x)] != x)
            x = parent[static_cast<std::size_t>(x)];
        return x;
    }

    void mergeCoplanarNeighbours()
    {
        // Half-edges by their vertex pair, sorted; a pair used by exactly two faces in opposite directions joins
        // them when they may merge.
        struct Use {
            EdgeKey key;
            int face;
            int from;
            bool operator<(const Use& other) const { return key < other.key; }
        };
        WorkVector<Use> uses;
        std::size_t halfCount = 0;
        for (const OutFace& face : faces_)
            for (const WorkLoop& loop : face.loops)
                halfCount += loop.size();
        uses.reserve(halfCount);
        for (std::size_t f = 0; f < faces_.size(); ++f)
            for (const WorkLoop& loop : faces_[f].loops)
                for (const WorkHalfEdge& half : loop)
                    uses.push_back(
                        {{std::min(half.from, half.to), std::max(half.from, half.to)}, static_cast<int>(f), half.from});
        std::stable_sort(uses.begin(), uses.end());
        WorkVector<int> parent(faces_.size());
        std::iota(parent.begin(), parent.end(), 0);
        // Each group's faces as a ring, so that two groups join in one step.
        WorkVector<int> nextInGroup(faces_.size());
        std::iota(nextInGroup.begin(), nextInGroup.end(), 0);
        for (std::size_t i = 0; i < uses.size();) {
            std::size_t j = i;
            while (j < uses.size() && uses[j].key == uses[i].key)
                ++j;
            const bool pair = j - i == 2 && uses[i].face != uses[i + 1].face && uses[i].from != uses[i + 1].from;
            if (pair && mergeable(faces_[static_cast<std::size_t>(uses[i].face)],
                                  faces_[static_cast<std::size_t>(uses[i + 1].face)])) {
                const int ra = root(parent, uses[i].face), rb = root(parent, uses[i + 1].face);
                const int kept = std::min(ra, rb), joining = std::max(ra, rb);
                if (ra != rb && liesOnPlaneOf(joining, kept, nextInGroup)) {
                    parent[static_cast<std::size_t>(joining)] = kept;
                    std::swap(nextInGroup[static_cast<std::size_t>(kept)],
                              nextInGroup[static_cast<std::size_t>(joining)]);
                }
            }
            i = j;
        }
        WorkMap<int, WorkVector<int>> groups;
        for (std::size_t f = 0; f < faces_.size(); ++f)
            groups[root(parent, static_cast<int>(f))].push_back(static_cast<int>(f));
        for (const auto& [first, members] : groups)
            if (members.size() > 1)
                mergeGroup(members);
    }

    // The loops of a merged group: its half-edges without the pairs that now lie inside it, traced with the
    // face on the left, taking at a pinch the edge that turns most to the right.
    void mergeGroup(const WorkVector<int>& members)
    {
        OutFace& into = faces_[static_cast<std::size_t>(members.front())];
        // The group's half-edges sorted by their vertex pair; a pair met in both directions lies inside.
        WorkVector<WorkHalfEdge> sorted;
        std::size_t halfCount = 0;
        for (int f : members)
            for (const WorkLoop& loop : faces_[static_cast<std::size_t>(f)].loops)
                halfCount += loop.size();
        sorted.reserve(halfCount);
        for (int f : members)
            for (const WorkLoop& loop : faces_[static_cast<std::size_t>(f)].loops)
                sorted.insert(sorted.end(), loop.begin(), loop.end());
        auto byPair = [](const WorkHalfEdge& a, const WorkHalfEdge& b) {
            return a.from != b.from ? a.from < b.from : a.to < b.to;
        };
        std::stable_sort(sorted.begin(), sorted.end(), byPair);
        auto countOf = [&](int from, int to) {
            const WorkHalfEdge probe{from, to, nullptr};
            const auto range = std::equal_range(sorted.begin(), sorted.end(), probe, byPair);
            return static_cast<std::size_t>(range.second - range.first);
        };
        WorkVector<WorkHalfEdge> remaining;
        remaining.reserve(sorted.size());
        for (std::size_t i = 0; i < sorted.size();) {
            std::size_t j = i;
            while (j < sorted.size() && sorted[j].from == sorted[i].from && sorted[j].to == sorted[i].to)
                ++j;
            const std::size_t cancelled = std::min(j - i, countOf(sorted[i].to, sorted[i].from));
            for (std::size_t k = i + cancelled; k < j; ++k)
                remaining.push_back(sorted[k]);
            i = j;
        }
        for (std::size_t i = 1; i < members.size(); ++i)
            faces_[static_cast<std::size_t>(members[i])].alive = false;

        const Projection2d project(planeOf(into).normal);
        // Outgoing half-edges by start vertex: remaining is sorted by it.
        auto outgoingOf = [&](int vertex) {
            const auto first = std::lower_bound(remaining.begin(), remaining.end(), vertex,
                                                [](const WorkHalfEdge& h, int v) { return h.from < v; });
            const auto last = std::upper_bound(remaining.begin(), remaining.end(), vertex,
                                               [](int v, const WorkHalfEdge& h) { return v < h.from; });
            return std::make_pair(static_cast<std::size_t>(first - remaining.begin()),
                                  static_cast<std::size_t>(last - remaining.begin()));
        };
        WorkVector<bool> used(remaining.size(), false);
        auto angleOf = [&](int from, int to) {
            const Point2d a = project(point(from)), b = project(point(to));
            return std::atan2(b.y - a.y, b.x - a.x);
        };
        WorkVector<WorkLoop> loops;
        for (std::size_t start = 0; start < remaining.size(); ++start) {
            if (used[start])
                continue;
            WorkLoop loop;
            std::size_t current = start;
            while (!used[current]) {
                used[current] = true;
                loop.push_back(remaining[current]);
                const WorkHalfEdge& half = remaining[current];
                const auto [firstOut, lastOut] = outgoingOf(half.to);
                auto open = [&](std::size_t candidate) { return !used[candidate] || candidate == start; };
                std::size_t best = remaining.size();
                std::size_t openCount = 0;
                for (std::size_t candidate = firstOut; candidate < lastOut; ++candidate)
                    if (open(candidate)) {
                        best = openCount == 0 ? candidate : best;
                        ++openCount;
                    }
                // Only a choice between several ways on needs their turns.
                if (openCount > 1) {
                    const double back = angleOf(half.to, half.from);
                    best = remaining.size();
                    double bestTurn = 0;
                    for (std::size_t candidate = firstOut; candidate < lastOut; ++candidate) {
                        if (!open(candidate))
                            continue;
                        double turn = std::fmod(back - angleOf(half.to, remaining[candidate].to) + 4 * M_PI, 2 * M_PI);
                        if (turn <= 0)
                            turn += 2 * M_PI;
                        if (best == remaining.size() || turn < bestTurn) {
                            best = candidate;
                            bestTurn = turn;
                        }
                    }
                }
                if (best == remaining.size() || best == start)
                    break;
                current = best;
            }
            if (loop.size() >= 3)
                loops.push_back(std::move(loop));
        }
        // The outer loop, counter-clockwise, comes first; a group with several outer loops is not one face.
        WorkVector<std::pair<double, WorkLoop>> byArea;
        byArea.reserve(loops.size());
        for (WorkLoop& loop : loops) {
            WorkVector<Point2d> ring;
            ring.reserve(loop.size());
            for (const WorkHalfEdge& half : loop)
                ring.push_back(project(point(half.from)));
            byArea.emplace_back(doubleSignedArea(ring), std::move(loop));
        }
        std::stable_sort(byArea.begin(), byArea.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        into.loops.clear();
        WorkVector<WorkLoop> extraOuter;
        for (auto& [area, loop] : byArea) {
            if (area > 0 && !into.loops.empty())
                extraOuter.push_back(std::move(loop));
            else
                into.loops.push_back(std::move(loop));
        }
        for (WorkLoop& outer : extraOuter) {
            OutFace piece;
            piece.source = into.source;
            piece.body = into.body;
            piece.order = into.order;
            piece.plane = into.plane;
            piece.flipped = into.flipped;
            piece.loops.push_back(std::move(outer));
            faces_.push_back(std::move(piece));
        }
        if (!extraOuter.empty())
            assignHolesToOuterLoops(members.front());
    }

    // Where several outer loops come out of one merge, each hole goes to the smallest outer loop around it.
    void assignHolesToOuterLoops(int faceIndex)
    {
        OutFace& face = faces_[static_cast<std::size_t>(faceIndex)];
        const Projection2d project(planeOf(face).normal);
        WorkVector<WorkLoop> holes(face.loops.begin() + 1, face.loops.end());
        face.loops.resize(1);
        WorkVector<int> outers;
        outers.push_back(faceIndex);
        for (std::size_t f = static_cast<std::size_t>(faceIndex) + 1; f < faces_.size(); ++f)
            if (faces_[f].source == face.source && faces_[f].loops.size() == 1 && faces_[f].alive)
                outers.push_back(static_cast<int>(f));
        for (WorkLoop& hole : holes) {
            const Point2d probe = project(point(hole.front().from));
            int best = faceIndex;
            double bestArea = -1;
            for (int o : outers) {
                const WorkLoop& outer = faces_[static_cast<std::size_t>(o)].loops.front();
                int winding = 0;
                WorkVector<Point2d> ring;
                for (const WorkHalfEdge& half : outer) {
                    winding += windingCrossing(probe, project(point(half.from)), project(point(half.to)));
                    ring.push_back(project(point(half.from)));
                }
                const double area = doubleSignedArea(ring);
                if (winding != 0 && (bestArea < 0 || area < bestArea)) {
                    best = o;
                    bestArea = area;
                }
            }
            faces_[static_cast<std::size_t>(best)].loops.push_back(std::move(hole));
        }
    }

    void removeCollinearVertices()
    {
        // Up to three distinct neighbours per vertex: a third one already rules the vertex out.
        constexpr int kNone = -1;
        WorkVector<std::array<int, 3>> neighbours(model_.points.size(), {kNone, kNone, kNone});
        auto note = [&](int vertex, int neighbour) {
            auto& list = neighbours[static_cast<std::size_t>(vertex)];
            for (int& slot : list) {
                if (slot == neighbour)
                    return;
                if (slot == kNone) {
                    slot = neighbour;
                    return;
                }
            }
        };
        for (const OutFace& face : faces_)
            if (face.alive)
                for (const WorkLoop& loop : face.loops)
                    for (const WorkHalfEdge& half : loop) {
                        note(half.from, half.to);
                        note(half.to, half.from);
                    }
        WorkVector<bool> removable(model_.points.size(), false);
        bool anyRemovable = false;
        for (std::size_t vertex = 0; vertex < neighbours.size(); ++vertex) {
            const auto& around = neighbours[vertex];
            if (around[0] == kNone || around[1] == kNone || around[2] != kNone)
                continue;
            // A vertex of A outside the near box may have neighbours in faces left out of the model.
            if (model_.ownerBody[vertex] == kBodyA &&
                !model_.nearBoxA.contains(model_.worldPoint(static_cast<int>(vertex))))
                continue;
            if (liesBetween(static_cast<int>(vertex), around[0], around[1])) {
                removable[vertex] = true;
                anyRemovable = true;
            }
        }
        if (!anyRemovable)
            return;
        keepWhereRunsBend(neighbours, removable);
        for (OutFace& face : faces_) {
            if (!face.alive)
                continue;
            WorkVector<WorkLoop> kept;
            for (WorkLoop& loop : face.loops) {
                WorkLoop shortened;
                for (const WorkHalfEdge& half : loop)
                    if (!removable[static_cast<std::size_t>(half.from)])
                        shortened.push_back(half);
                // Each kept half-edge now runs to the next kept vertex. Where the loop ran out to the vertex and
                // straight back, as along the two sides of a spike narrower than the tolerance, the vertex it
                // returns to follows itself: the half-edge between the two has no length and goes.
                for (std::size_t i = 0; i < shortened.size(); ++i)
                    shortened[i].to = shortened[(i + 1) % shortened.size()].from;
                shortened.erase(std::remove_if(shortened.begin(), shortened.end(),
                                               [](const WorkHalfEdge& half) { return half.from == half.to; }),
                                shortened.end());
                if (shortened.size() >= 3)
                    kept.push_back(std::move(shortened));
            }
            face.loops = std::move(kept);
            face.alive = !face.loops.empty();
        }
    }

    // Whether the vertex lies on the segment between the two others, within the tolerance of it and past neither end.
    bool liesBetween(int vertex, int from, int to) const
    {
        const Point3d a = point(from), b = point(to), v = point(vertex);
        const Vector3d along = b - a;
        const double t = ((v - a) % along) / along.lengthSqrd();
        return t > 0 && t < 1 && v.distanceTo(lerp(a, b, t)) <= model_.tolerance() * kCollinearFraction;
    }

    // Removable vertices that follow one another go together: the run between the kept vertices at its ends
    // becomes one edge between those, and each of its vertices must lie on that edge, not only on the line of
    // its own two neighbours. Two vertices a fraction of the tolerance apart at a corner each lie on the line
    // of their neighbours, one along either side, and going together would cut the corner off. Where a run
    // strays from the edge between its ends, some of its vertices stay.
    void keepWhereRunsBend(const WorkVector<std::array<int, 3>>& neighbours, WorkVector<bool>& removable) const
    {
        WorkVector<bool> seen(removable.size(), false);
        WorkVector<int> run;
        for (std::size_t start = 0; start < removable.size(); ++start) {
            if (!removable[start] || seen[start])
                continue;
            // Walk back from the start to the kept vertex at that end, or round to the start on a ring of
            // removable vertices, which then keeps the start.
            int previous = neighbours[start][1], at = static_cast<int>(start);
            while (removable[static_cast<std::size_t>(previous)] && previous != static_cast<int>(start)) {
                const auto& around = neighbours[static_cast<std::size_t>(previous)];
                const int next = around[0] == at ? around[1] : around[0];
                at = previous;
                previous = next;
            }
            if (previous == static_cast<int>(start)) {
                removable[start] = false;
                at = neighbours[start][0];
            }
            // The run from the kept vertex `previous` through `at` onwards to the next kept vertex.
            run.assign(1, previous);
            while (removable[static_cast<std::size_t>(at)]) {
                seen[static_cast<std::size_t>(at)] = true;
                run.push_back(at);
                const auto& around = neighbours[static_cast<std::size_t>(at)];
                const int next = around[0] == run[run.size() - 2] ? around[1] : around[0];
                at = next;
            }
            run.push_back(at);
            keepWhereStraying(run, removable);
        }
    }

    // Where a vertex of the run lies off the edge between its ends, the run is walked from its first end: the edge
    // from the last kept vertex grows while every vertex it passes lies on it, and the vertex where it can grow no
    // further stays.
    void keepWhereStraying(const WorkVector<int>& run, WorkVector<bool>& removable) const
    {
        // Whether the vertices between lie within the tolerance of the edge from one to the other. A vertex that
        // rounding puts just past the end it lies at lies on the edge too.
        const auto between = [&](std::size_t from, std::size_t to) {
            const Point3d a = point(run[from]), b = point(run[to]);
            const Vector3d along = b - a;
            const double length = along.lengthSqrd();
            for (std::size_t i = from + 1; i < to; ++i) {
                const Point3d v = point(run[i]);
                const double t = length > 0 ? std::clamp(((v - a) % along) / length, 0.0, 1.0) : 0.0;
                if (!(v.distanceTo(lerp(a, b, t)) <= model_.tolerance() * kCollinearFraction))
                    return false;
            }
            return true;
        };
        if (between(0, run.size() - 1))
            return;
        std::size_t anchor = 0;
        for (std::size_t end = 2; end < run.size(); ++end)
            if (!between(anchor, end)) {
                anchor = end - 1;
                removable[static_cast<std::size_t>(run[anchor])] = false;
            }
    }

    struct CycleEntry {
        int vertex;
        const Edge* source;
        bool bridge;
        bool outer = false; // the half-edge lies on the outer loop
    };

    struct BridgeCandidate {
        double length;
        std::size_t at;   // the cycle vertex
        std::size_t from; // the hole vertex
    };

    // Whether the open segment p-q crosses or touches any loop edge of the face, or any bridge of the cycle built
    // so far, other than at p and q.
    bool bridgeIsClear(const OutFace& face, const WorkVector<std::pair<int, int>>& bridges, const Projection2d& project,
                       int p, int q) const
    {
        const Point2d a = project(point(p)), b = project(point(q));
        const double left = std::min(a.x, b.x), right = std::max(a.x, b.x), low = std::min(a.y, b.y),
                     high = std::max(a.y, b.y);
        const auto meets = [&](int from, int to) {
            if (from == p || from == q || to == p || to == q)
                return false;
            const Point2d c = project(point(from)), d = project(point(to));
            // Apart in x or y, they cannot meet.
            if (std::max(c.x, d.x) < left || std::min(c.x, d.x) > right || std::max(c.y, d.y) < low ||
                std::min(c.y, d.y) > high)
                return false;
            const double d1 = cross2d(a, b, c), d2 = cross2d(a, b, d), d3 = cross2d(c, d, a), d4 = cross2d(c, d, b);
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return true;
            return distanceToSegment(c, a, b) <= 0 || distanceToSegment(a, c, d) <= 0 ||
                   distanceToSegment(b, c, d) <= 0;
        };
        for (const WorkLoop& loop : face.loops)
            for (const WorkHalfEdge& half : loop)
                if (meets(half.from, half.to))
                    return false;
        for (const auto& [from, to] : bridges)
            if (meets(from, to))
                return false;
        // The bridge must run inside the face: its middle lies inside the outer loop and outside the holes.
        const Point2d middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        for (std::size_t l = 0; l < face.loops.size(); ++l) {
            int winding = 0;
            for (const WorkHalfEdge& half : face.loops[l])
                winding += windingCrossing(middle, project(point(half.from)), project(point(half.to)));
            if ((l == 0) != (winding != 0))
                return false;
        }
        return true;
    }

    WorkVector<CycleEntry> bridgedCycle(const OutFace& face) const
    {
        WorkVector<CycleEntry> cycle;
        cycle.reserve(face.loops.front().size());
        for (const WorkHalfEdge& half : face.loops.front())
            cycle.push_back({half.from, half.source, false, true});
        if (face.loops.size() == 1)
            return cycle;
        const Projection2d project(planeOf(face).normal);
        WorkVector<Point2d> outer;
        outer.reserve(face.loops.front().size());
        for (const WorkHalfEdge& half : face.loops.front())
            outer.push_back(project(point(half.from)));
        const double sense = doubleSignedArea(outer) >= 0 ? 1 : -1;
        // Whether a bridge from the cycle's vertex `at` to q leaves it between the cycle's edges there, into the
        // face. Where the cycle passes a vertex more than once, as the end of an earlier bridge, each pass bounds
        // another corner of the face there, and a bridge must leave from the pass whose corner it runs into.
        const auto leavesInto = [&](std::size_t at, int q) {
            const std::size_t n = cycle.size();
            const Point2d v = project(point(cycle[at].vertex)), to = project(point(q)),
                          before = project(point(cycle[(at + n - 1) % n].vertex)),
                          after = project(point(cycle[(at + 1) % n].vertex));
            const auto turn = [&](const Point2d& x, const Point2d& y, const Point2d& z) {
                return sense * cross2d(x, y, z);
            };
            if (turn(v, after, before) >= 0)
                return turn(v, to, before) > 0 && turn(to, v, after) > 0;
            return !(turn(v, to, after) >= 0 && turn(to, v, before) >= 0);
        };
        WorkVector<std::pair<int, int>> bridges; // made so far, each once
        // A hole that no clear bridge reaches yet, behind others from all the cycle's vertices, waits until they
        // have joined it.
        WorkVector<std::size_t> waiting(face.loops.size() - 1);
        std::iota(waiting.begin(), waiting.end(), 1);
        while (!waiting.empty()) {
            WorkVector<std::size_t> blocked;
            for (const std::size_t h : waiting) {
                const WorkLoop& hole = face.loops[h];
                const auto usable = [&](const BridgeCandidate& candidate) {
                    return leavesInto(candidate.at, hole[candidate.from].from) &&
                           bridgeIsClear(face, bridges, project, cycle[candidate.at].vertex, hole[candidate.from].from);
                };
                // The shortest clear bridge from the hole to the cycle built so far that leaves its cycle vertex into
                // the face; among bridges of equal length the one from the earliest cycle vertex, then from the
                // earliest hole vertex. The candidates are tried in that order until the first clear one, since the
                // clearance test walks every edge of the face. The first is found by a scan that keeps nothing; should
                // it be refused, the rest are ordered once.
                const auto before = [](const BridgeCandidate& x, const BridgeCandidate& y) {
                    return std::tie(x.length, x.at, x.from) < std::tie(y.length, y.at, y.from);
                };
                std::size_t bestAt = cycle.size(), bestFrom = 0;
                BridgeCandidate first{0, cycle.size(), 0};
                for (std::size_t i = 0; i < cycle.size(); ++i)
                    for (std::size_t j = 0; j < hole.size(); ++j) {
                        if (cycle[i].vertex == hole[j].from)
                            continue;
                        const double length = point(cycle[i].vertex).distanceTo(point(hole[j].from));
                        if (first.at == cycle.size() || length < first.length)
                            first = {length, i, j};
                    }
                if (first.at != cycle.size() && usable(first)) {
                    bestAt = first.at;
                    bestFrom = first.from;
                } else if (first.at != cycle.size()) {
                    WorkVector<BridgeCandidate> candidates;
                    for (std::size_t i = 0; i < cycle.size(); ++i)
                        for (std::size_t j = 0; j < hole.size(); ++j)
                            if (cycle[i].vertex != hole[j].from) {
                                const BridgeCandidate candidate{point(cycle[i].vertex).distanceTo(point(hole[j].from)),
                                                                i, j};
                                if (before(first, candidate))
                                    candidates.push_back(candidate);
                            }
                    const auto later = [&](const BridgeCandidate& x, const BridgeCandidate& y) { return before(y, x); };
                    std::make_heap(candidates.begin(), candidates.end(), later);
                    while (!candidates.empty()) {
                        std::pop_heap(candidates.begin(), candidates.end(), later);
                        const BridgeCandidate next = candidates.back();
                        candidates.pop_back();
                        if (usable(next)) {
                            bestAt = next.at;
                            bestFrom = next.from;
                            break;
                        }
                    }
                }
                if (bestAt == cycle.size()) {
                    blocked.push_back(h);
                    continue;
                }
                bridges.emplace_back(cycle[bestAt].vertex, hole[bestFrom].from);
                WorkVector<CycleEntry> joined(cycle.begin(), cycle.begin() + static_cast<std::ptrdiff_t>(bestAt) + 1);
                joined.back().bridge = true;
                joined.back().source = nullptr;
                joined.back().outer = false;
                for (std::size_t k = 0; k < hole.size(); ++k) {
                    const WorkHalfEdge& half = hole[(bestFrom + k) % hole.size()];
                    joined.push_back({half.from, half.source, false});
                }
                joined.push_back({hole[bestFrom].from, nullptr, true});
                // Back at the cycle, the edge it had there continues it.
                joined.push_back(cycle[bestAt]);
                joined.insert(joined.end(), cycle.begin() + static_cast<std::ptrdiff_t>(bestAt) + 1, cycle.end());
                cycle = std::move(joined);
            }
            if (blocked.size() == waiting.size())
                return {};
            waiting = std::move(blocked);
        }
        // The cycle starts on an edge of the outer loop, never on a bridge.
        const auto firstOuter = std::find_if(cycle.begin(), cycle.end(), [](const CycleEntry& e) { return e.outer; });
        std::rotate(cycle.begin(), firstOuter, cycle.end());
        return cycle;
    }

    bool build(Patch& patch)
    {
        const bool inPlace = operation_ != Keep::kSlice;
        patch.points.resize(model_.points.size());
        for (std::size_t id = 0; id < model_.points.size(); ++id)
            patch.points[id] = model_.worldPoint(static_cast<int>(id));
        patch.existing.assign(model_.points.size(), nullptr);
        if (inPlace)
            patch.existing = model_.sourceVertex;

        // Faces keep their source's place: A's faces in order, then B's.
        WorkVector<std::size_t> order(faces_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t x, std::size_t y) { return faces_[x].order < faces_[y].order; });
        patch.faces.reserve(patch.faces.size() + order.size());
        for (std::size_t index : order) {
            const OutFace& face = faces_[index];
            if (!face.alive)
                continue;
            const WorkVector<CycleEntry> cycle = bridgedCycle(face);
            if (cycle.empty())
                return false;
            PatchFace out;
            out.source = face.source;
            out.anchor = inPlace && face.body == kBodyA ? face.source : nullptr;
            out.flipped = face.flipped;
            out.cycle.reserve(cycle.size());
            for (const CycleEntry& entry : cycle)
                out.cycle.push_back({entry.vertex, entry.source, entry.bridge});
            patch.faces.push_back(std::move(out));
        }
        if (!inPlace)
            return true;
        collectRemovedFaces(patch);
        separateWeldedVertices(model_, patch);
        return changedEdgesClosed(patch);
    }

    // A's near faces all go, their pieces taking their places; a far face goes where the operation drops what
    // lies outside B.
    void collectRemovedFaces(Patch& patch) const
    {
        const Body& a = model_.bodyA();
        const bool keepsFar = keeps(operation_, kBodyA, Region::kOut);
        const Vector3d origin = model_.origin().asVector();
        for (const Face* face = a.faceList(); face && !keepsFar; face = face->next())
            if (!model_.isNearFaceOfA(face))
                patch.removed.push_back(face);
        for (const WorkFace& face : model_.faces)
            if (face.body == kBodyA)
                patch.removed.push_back(face.source);
        std::sort(patch.removed.begin(), patch.removed.end(),
                  [](const Face* x, const Face* y) { return x->rank() < y->rank(); });
        for (const Face* face : patch.removed)
            patch.removedArea += face->areaVector().length();
        // The volume that goes with them and the one that comes with the new faces, about the model's origin, summed
        // again where the products of long vectors running nearly parallel may round by far more than they are
        // worth.
        const int terms = sumVolumes<false>(patch);
        Interval3d box = model_.boxOfA;
        box += model_.nearBoxA;
        double reach = 0;
        for (int i = 0; i < 3; ++i)
            reach += std::max(std::fabs(box.lower[i] - origin[i]), std::fabs(box.upper[i] - origin[i]));
        if (tripleSumMayRound(terms, reach, patch.volumeRounding))
            sumVolumes<true>(patch);
        patch.volumeRemoved /= 6;
        patch.volumeAdded /= 6;
        patch.volumeRounding /= 6;
    }

    // Six times the volumes of the removed faces and of the patch's faces about the model's origin, and the sum
    // of the terms' magnitudes; the number of terms.
    template <bool kAccurate>
    int sumVolumes(Patch& patch) const
    {
        const auto triple = [](const Vector3d& a, const Vector3d& b, const Vector3d& c) {
            return a % (kAccurate ? b.accurateCross(c) : b * c);
        };
        const Vector3d origin = model_.origin().asVector();
        patch.volumeRemoved = patch.volumeAdded = patch.volumeRounding = 0;
        int terms = 0;
        for (const Face* face : patch.removed) {
            const Edge* first = face->edgeLoop();
            const Vector3d apex = first->startPoint() - Point3d::kNull - origin;
            const Edge* edge = first->next();
            for (int i = 1; i + 1 < face->edgeCount(); ++i, edge = edge->next(), ++terms) {
                const double term = triple(apex, edge->startPoint() - Point3d::kNull - origin,
                                           edge->endPoint() - Point3d::kNull - origin);
                patch.volumeRemoved += term;
                patch.volumeRounding += std::fabs(term);
            }
        }
        for (const PatchFace& face : patch.faces) {
            const Vector3d apex = point(face.cycle.front().vertex).asVector();
            for (std::size_t i = 1; i + 1 < face.cycle.size(); ++i, ++terms) {
                const double term =
                    triple(apex, point(face.cycle[i].vertex).asVector(), point(face.cycle[i + 1].vertex).asVector());
                patch.volumeAdded += term;
                patch.volumeRounding += std::fabs(term);
            }
        }
        return terms;
    }

    // Every edge that the change touches is used equally often in both directions, counting the half-edges of
    // the faces that stay beside the removed ones.
    bool changedEdgesClosed(const Patch& patch) const
    {
        WorkHashMap<const Vertex*, int> idOf;
        for (std::size_t id = 0; id < patch.existing.size(); ++id)
            if (patch.existing[id])
                idOf.emplace(patch.existing[id], static_cast<int>(id));
        WorkHashSet<const Face*> removed(patch.removed.begin(), patch.removed.end());
        // Each use as its edge and direction in one key, the vertex pair above the direction's bit; sorted, an
        // edge's uses stand together and must be as many each way.
        WorkVector<std::uint64_t> uses;
        auto count = [&](int from, int to) {
            if (from != to)
                uses.push_back((static_cast<std::uint64_t>(std::min(from, to)) << 33) |
                               (static_cast<std::uint64_t>(std::max(from, to)) << 1) | (from < to ? 1u : 0u));
        };
        for (const PatchFace& face : patch.faces)
            for (std::size_t i = 0; i < face.cycle.size(); ++i)
                count(face.cycle[i].vertex, face.cycle[(i + 1) % face.cycle.size()].vertex);
        for (const Face* face : patch.removed) {
            const Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
                for (const Edge* member = edge->partner(); member != edge; member = member->partner()) {
                    if (removed.count(member->face()))
                        continue;
                    const auto from = idOf.find(member->vertex()), to = idOf.find(member->endVertex());
                    if (from == idOf.end() || to == idOf.end())
                        return false;
                    // Each staying half-edge is met once per removed neighbour in its ring; count it once.
                    if (seam_.insert(member).second)
                        count(from->second, to->second);
                }
        }
        std::sort(uses.begin(), uses.end());
        for (std::size_t i = 0; i < uses.size();) {
            int sum = 0;
            std::size_t j = i;
            for (; j < uses.size() && uses[j] >> 1 == uses[i] >> 1; ++j)
                sum += (uses[j] & 1) ? 1 : -1;
            if (sum != 0)
                return false;
            i = j;
        }
        return true;
    }

    // A vertex this close to the line of its two neighbours, relative to the tolerance, is on it.
    static constexpr double kCollinearFraction = 1.0;

    Model& model_;
    Keep operation_;
    WorkVector<OutFace> faces_;
    mutable WorkHashSet<const Edge*> seam_; // A's staying half-edges beside removed faces
};

} // namespace

Keep keepFor(BoolOperType operation)
{
    return operation == kBoolOperUnite ? Keep::kUnion
                                       : (operation == kBoolOperSubtract ? Keep::kDifference : Keep::kIntersection);
}

bool assemble(Model& model, Keep keep, Patch& patch)
{
    if (model.splitLostArea || model.crossingLost || model.partsCrossCut)
        return false;
    return Assembler(model, keep).run(patch);
}

} // namespace Moldex::boolean
