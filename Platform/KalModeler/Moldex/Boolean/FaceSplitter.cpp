// Splitting: a touched face's edges, cut at their vertices, and its imprinted spans form a planar graph. Its
// cycles, traced with the face on the left, are the regions (counter-clockwise) and the boundaries of their
// holes (clockwise). Dangling spans and cycles of no area are dropped.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>

namespace Moldex::boolean {

namespace {

// A directed edge of the face's graph.
struct GraphEdge {
    int from, to;
    const Edge* source; // the body's half-edge for a piece of the face's boundary
    enum Kind { kBoundary, kReversedBoundary, kSpan } kind;
    double angle = 0; // of its direction in the face's plane, where more than two edges leave its start
    bool used = false;
    int fromLocal = 0, toLocal = 0; // the ends' numbers within the face
};

// One splitter serves every face of a model in turn, keeping its tables' memory from face to face.
class FaceSplitter {
public:
    explicit FaceSplitter(Model& model) : model_(model) {}

    WorkVector<Region> run(int face)
    {
        face_ = face;
        project_ = model_.projection(face);
        graph_.clear();
        vertices_.clear();
        plane_.clear();
        areas_.clear();
        collectEdges();
        dropDanglingSpans();
        WorkVector<Region> regions = traceRegions();
        if (model_.faces[static_cast<std::size_t>(face)].body == kBodyB && tracedRoundBothSides())
            model_.splitNotPlanar = true;
        if (!coversFace())
            model_.splitLostArea = true;
        return regions;
    }

private:
    Point2d at(int vertex) const { return plane_[static_cast<std::size_t>(localOf(vertex))]; }
    int localOf(int vertex) const { return localNumber_[static_cast<std::size_t>(vertex)]; }

    struct Candidate {
        int low, high, from, to;
        const Edge* source;
        bool boundary;
        int sequence;
    };

    void collectEdges()
    {
        const WorkFace& face = model_.faces[static_cast<std::size_t>(face_)];
        WorkVector<Candidate>& candidates = candidates_;
        candidates.clear();
        auto add = [&](int p, int q, const Edge* source, bool boundary) {
            if (p != q)
                candidates.push_back(
                    {std::min(p, q), std::max(p, q), p, q, source, boundary, static_cast<int>(candidates.size())});
        };
        std::size_t index = 0;
        for (const WorkLoop& loop : face.loops)
            for (const WorkHalfEdge& half : loop) {
                const WorkEdge& edge = model_.edges[static_cast<std::size_t>(face.edges[index++])];
                const auto& chain = edge.chain;
                const std::size_t n = chain.size();
                if (half.from == edge.low)
                    for (std::size_t i = 0; i + 1 < n; ++i)
                        add(chain[i], chain[i + 1], half.source, true);
                else
                    for (std::size_t i = n - 1; i > 0; --i)
                        add(chain[i], chain[i - 1], half.source, true);
            }
        const std::size_t boundaryCount = candidates.size();
        for (const auto& [p, q] : face.imprints)
            add(p, q, nullptr, false);
        for (const Candidate& c : candidates) {
            vertices_.push_back(c.low);
            vertices_.push_back(c.high);
        }
        std::sort(vertices_.begin(), vertices_.end());
        vertices_.erase(std::unique(vertices_.begin(), vertices_.end()), vertices_.end());
        plane_.reserve(vertices_.size());
        localNumber_.assign(model_.points.size(), -1);
        for (std::size_t k = 0; k < vertices_.size(); ++k) {
            const auto v = static_cast<std::size_t>(vertices_[k]);
            plane_.push_back(project_(model_.points[v]));
            localNumber_[v] = static_cast<int>(k);
        }
        splitSpansAtVertices(boundaryCount);
        // One graph edge per vertex pair; the boundary comes first, so a span along it is the boundary itself.
        // Where the boundary runs along one pair both ways, as the two sides of a spike narrower than the
        // tolerance do once welded onto the same vertices, the face lies on both sides: each way is boundary.
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.low != b.low ? a.low < b.low : (a.high != b.high ? a.high < b.high : a.sequence < b.sequence);
        });
        graph_.reserve(2 * candidates.size());
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& c = candidates[i];
            if (i > 0 && candidates[i - 1].low == c.low && candidates[i - 1].high == c.high) {
                GraphEdge& twin = graph_.back();
                if (c.boundary && twin.kind == GraphEdge::kReversedBoundary && twin.from == c.from) {
                    twin.kind = GraphEdge::kBoundary;
                    twin.source = c.source;
                }
                continue;
            }
            graph_.push_back({c.from, c.to, c.source, c.boundary ? GraphEdge::kBoundary : GraphEdge::kSpan});
            graph_.push_back({c.to, c.from, c.source, c.boundary ? GraphEdge::kReversedBoundary : GraphEdge::kSpan});
        }
    }

    // A span on which another vertex of the graph lies in the face's plane is cut there, as an edge is cut at
    // a vertex on it. A vertex that lies off the face's plane by about the tolerance can lie on a span in the
    // plane and yet farther than the tolerance from it in space, as where a thin tip's two edges both pass
    // within the tolerance of one edge of the other body: two vertices on that edge, one on each of the tip's
    // edges, lie on one line in the plane of a face square to the tip's, with the tip's corner, and the span
    // from that corner would overlap the two pieces from it through the nearer vertex.
    void splitSpansAtVertices(std::size_t firstSpan)
    {
        WorkVector<Candidate>& candidates = candidates_;
        if (candidates.size() == firstSpan)
            return;
        const double band = kSamePointFraction * model_.tolerance();
        WorkVector<std::pair<double, int>>& on = spanSplits_;
        const std::size_t spans = candidates.size();
        for (std::size_t i = firstSpan; i < spans; ++i) {
            const Candidate c = candidates[i];
            const int from = localOf(c.from), to = localOf(c.to);
            const Point2d a = plane_[static_cast<std::size_t>(from)], b = plane_[static_cast<std::size_t>(to)];
            const double dx = b.x - a.x, dy = b.y - a.y, lengthSqrd = dx * dx + dy * dy;
            if (lengthSqrd <= 4 * band * band)
                continue;
            const double length = std::sqrt(lengthSqrd);
            const double lowX = std::min(a.x, b.x) - band, highX = std::max(a.x, b.x) + band;
            const double lowY = std::min(a.y, b.y) - band, highY = std::max(a.y, b.y) + band;
            on.clear();
            for (std::size_t k = 0; k < plane_.size(); ++k) {
                const Point2d& q = plane_[k];
                const int w = static_cast<int>(k);
                if (q.x < lowX || q.x > highX || q.y < lowY || q.y > highY || w == from || w == to)
                    continue;
                const double along = ((q.x - a.x) * dx + (q.y - a.y) * dy) / lengthSqrd;
                if (along * length > band && (1 - along) * length > band && std::fabs(cross2d(a, b, q)) < band * length)
                    on.emplace_back(along, vertices_[static_cast<std::size_t>(w)]);
            }
            if (on.empty())
                continue;
            std::sort(on.begin(), on.end());
            int start = c.from;
            for (const auto& [along, w] : on) {
                candidates.push_back({std::min(start, w), std::max(start, w), start, w, nullptr, false,
                                      static_cast<int>(candidates.size())});
                start = w;
            }
            candidates[i] = {std::min(start, c.to), std::max(start, c.to), start, c.to, nullptr, false, c.sequence};
        }
    }

    void dropDanglingSpans()
    {
        // A span with an end that no other edge reaches bounds nothing; removing it may free another.
        WorkVector<int>& degree = degree_;
        degree.assign(vertices_.size(), 0);
        WorkVector<bool>& alive = alive_;
        alive.assign(graph_.size() / 2, true);
        for (std::size_t i = 0; i < graph_.size(); i += 2) {
            graph_[i].fromLocal = graph_[i + 1].toLocal = localOf(graph_[i].from);
            graph_[i].toLocal = graph_[i + 1].fromLocal = localOf(graph_[i].to);
            ++degree[static_cast<std::size_t>(graph_[i].fromLocal)];
            ++degree[static_cast<std::size_t>(graph_[i].toLocal)];
        }
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t i = 0; i < graph_.size(); i += 2) {
                const auto from = static_cast<std::size_t>(graph_[i].fromLocal);
                const auto to = static_cast<std::size_t>(graph_[i].toLocal);
                if (alive[i / 2] && graph_[i].kind == GraphEdge::kSpan && (degree[from] < 2 || degree[to] < 2)) {
                    alive[i / 2] = false;
                    model_.spanDropped = true;
                    --degree[from];
                    --degree[to];
                    changed = true;
                }
            }
        }
        // Outgoing edges of each vertex in angular order, as one array with a start per vertex. At a vertex with
        // two edges either order leads from each to the other, so only busier vertices need the angles; ties
        // go by the far end, which no two edges from one vertex share.
        start_.assign(vertices_.size() + 1, 0);
        for (std::size_t i = 0; i < graph_.size(); ++i) {
            graph_[i].used = !alive[i / 2];
            if (graph_[i].used)
                continue;
            if (degree[static_cast<std::size_t>(graph_[i].fromLocal)] > 2) {
                const Point2d a = plane_[static_cast<std::size_t>(graph_[i].fromLocal)];
                const Point2d b = plane_[static_cast<std::size_t>(graph_[i].toLocal)];
                graph_[i].angle = std::atan2(b.y - a.y, b.x - a.x);
            }
            ++start_[static_cast<std::size_t>(graph_[i].fromLocal) + 1];
        }
        for (std::size_t v = 0; v < vertices_.size(); ++v)
            start_[v + 1] += start_[v];
        outgoing_.assign(static_cast<std::size_t>(start_.back()), 0);
        WorkVector<int>& next = next_;
        next.assign(start_.begin(), start_.end() - 1);
        for (std::size_t i = 0; i < graph_.size(); ++i)
            if (!graph_[i].used)
                outgoing_[static_cast<std::size_t>(next[static_cast<std::size_t>(graph_[i].fromLocal)]++)] =
                    static_cast<int>(i);
        for (std::size_t v = 0; v < vertices_.size(); ++v)
            if (start_[v + 1] - start_[v] > 1)
                std::sort(outgoing_.begin() + start_[v], outgoing_.begin() + start_[v + 1], [&](int x, int y) {
                    const GraphEdge &a = graph_[static_cast<std::size_t>(x)], &b = graph_[static_cast<std::size_t>(y)];
                    return a.angle != b.angle ? a.angle < b.angle : a.to < b.to;
                });
        position_.assign(graph_.size(), 0);
        for (std::size_t k = 0; k < outgoing_.size(); ++k)
            position_[static_cast<std::size_t>(outgoing_[k])] = static_cast<int>(k);
    }

    // Whether a cycle runs along both sides of every one of its edges. Once the dangling spans are gone every vertex
    // has two edges or more, and a part of such a graph, traced in the plane, has a cycle on each side of some edge
    // of it; a cycle round both sides of all of them has no area and takes the part away with it.
    bool tracedRoundBothSides()
    {
        WorkVector<std::pair<int, int>>& ways = ways_;
        for (const Cycle& cycle : cycles_) {
            if (cycle.loop.size() < 4 || !isSliver(cycle, kSamePointFraction * model_.tolerance()))
                continue;
            ways.clear();
            for (const WorkHalfEdge& half : cycle.loop)
                ways.emplace_back(half.from, half.to);
            std::sort(ways.begin(), ways.end());
            if (std::all_of(cycle.loop.begin(), cycle.loop.end(), [&](const WorkHalfEdge& half) {
                    return std::binary_search(ways.begin(), ways.end(), std::pair<int, int>(half.to, half.from));
                }))
                return true;
        }
        return false;
    }

    // The edge that follows one arriving at its end, keeping the face on the left: the next one clockwise
    // from the way back.
    int following(int edgeIndex) const
    {
        const GraphEdge& edge = graph_[static_cast<std::size_t>(edgeIndex)];
        const int twin = edgeIndex ^ 1;
        const int first = start_[static_cast<std::size_t>(edge.toLocal)];
        const int last = start_[static_cast<std::size_t>(edge.toLocal) + 1];
        const int position = position_[static_cast<std::size_t>(twin)];
        return outgoing_[static_cast<std::size_t>(position > first ? position - 1 : last - 1)];
    }

    struct Cycle {
        WorkLoop loop;
        double doubleArea = 0;
        double roughPerimeter = 0; // the sum of the edges' coordinate differences, at least the perimeter
        bool usesBoundary = false, usesReversed = false;
    };

    // Whether the cycle is narrower than the sliver width: its area at most that width times its perimeter. The
    // perimeter is summed only where the rough one, which is never less, leaves the answer open.
    bool isSliver(const Cycle& cycle, double width) const
    {
        const double area = std::fabs(cycle.doubleArea);
        if (area > width * cycle.roughPerimeter)
            return false;
        double perimeter = 0;
        for (const WorkHalfEdge& half : cycle.loop) {
            const Point2d a = at(half.from), b = at(half.to);
            perimeter += std::hypot(b.x - a.x, b.y - a.y);
        }
        return area <= width * perimeter;
    }

    WorkVector<Region> traceRegions()
    {
        WorkVector<Cycle>& cycles = cycles_;
        cycles.clear();
        for (std::size_t start = 0; start < graph_.size(); ++start) {
            if (graph_[start].used)
                continue;
            Cycle cycle;
            // Traced into one buffer, so that the cycle's own loop is allocated once at its size.
            WorkLoop& loop = tracing_;
            loop.clear();
            // The area as a fan from the cycle's first point, summed as the cycle is traced.
            const Point2d* first = nullptr;
            const Point2d* previous = nullptr;
            std::size_t points = 0;
            int current = static_cast<int>(start);
            for (std::size_t steps = 0; steps <= graph_.size() && !graph_[static_cast<std::size_t>(current)].used;
                 ++steps) {
                GraphEdge& edge = graph_[static_cast<std::size_t>(current)];
                edge.used = true;
                loop.push_back({edge.from, edge.to, edge.kind == GraphEdge::kBoundary ? edge.source : nullptr});
                cycle.usesBoundary = cycle.usesBoundary || edge.kind == GraphEdge::kBoundary;
                cycle.usesReversed = cycle.usesReversed || edge.kind == GraphEdge::kReversedBoundary;
                const Point2d& a = plane_[static_cast<std::size_t>(edge.fromLocal)];
                const Point2d& b = plane_[static_cast<std::size_t>(edge.toLocal)];
                cycle.roughPerimeter += std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
                if (points == 0)
                    first = &a;
                else if (points > 1)
                    cycle.doubleArea += cross2d(*first, *previous, a);
                previous = &a;
                ++points;
                current = following(current);
            }
            cycle.loop.assign(loop.begin(), loop.end());
            cycles.push_back(std::move(cycle));
        }

        const double sliver = kSamePointFraction * model_.tolerance();
        WorkVector<Region> regions;
        WorkVector<Cycle*> holes;
        coveredArea_ = 0;
        graphLength_ = 0;
        for (Cycle& cycle : cycles) {
            graphLength_ += cycle.roughPerimeter;
            if (cycle.usesReversed || isSliver(cycle, sliver))
                continue;
            coveredArea_ += cycle.doubleArea;
            if (cycle.doubleArea > 0) {
                Region region;
                region.face = face_;
                areas_.push_back(cycle.doubleArea);
                region.loops.push_back(std::move(cycle.loop));
                regions.push_back(std::move(region));
            } else {
                holes.push_back(&cycle);
            }
        }
        // A hole belongs to the smallest region around it. Regions that share a vertex with the hole's cycle lie
        // in the same connected part of the graph, inside that cycle, so they cannot hold it.
        WorkVector<int> holeVertices;
        for (Cycle* hole : holes) {
            holeVertices.clear();
            for (const WorkHalfEdge& half : hole->loop)
                holeVertices.push_back(half.from);
            std::sort(holeVertices.begin(), holeVertices.end());
            const Point2d probe = at(hole->loop.front().from);
            int best = -1;
            for (std::size_t r = 0; r < regions.size(); ++r) {
                bool sharesVertex = false;
                for (const WorkHalfEdge& half : regions[r].loops.front())
                    sharesVertex =
                        sharesVertex || std::binary_search(holeVertices.begin(), holeVertices.end(), half.from);
                if (sharesVertex)
                    continue;
                int winding = 0;
                for (const WorkHalfEdge& half : regions[r].loops.front())
                    winding += windingCrossing(probe, at(half.from), at(half.to));
                if (winding != 0 && (best < 0 || areas_[r] < areas_[static_cast<std::size_t>(best)]))
                    best = static_cast<int>(r);
            }
            if (best >= 0)
                regions[static_cast<std::size_t>(best)].loops.push_back(std::move(hole->loop));
            else
                coveredArea_ -= hole->doubleArea;
        }
        return regions;
    }

    // Whether the regions, holes taken out, have the face's area, to the tolerance over the graph's length: only
    // slivers may go. Where spans meet at points that the face's plane sees as one though they lie apart, the
    // graph can be traced into cycles that run the boundary backwards, which are dropped with the area they hold.
    bool coversFace() const
    {
        double whole = 0;
        for (const WorkLoop& loop : model_.faces[static_cast<std::size_t>(face_)].loops)
            for (const WorkHalfEdge& half : loop) {
                const Point2d &a = at(half.from), &b = at(half.to);
                whole += a.x * b.y - b.x * a.y;
            }
        return std::fabs(whole - coveredArea_) <= 2 * model_.tolerance() * graphLength_;
    }

    Model& model_;
    int face_ = 0;
    Projection2d project_{Vector3d::kZDir};
    WorkVector<GraphEdge> graph_;
    WorkVector<int> vertices_;    // the graph's vertex numbers, sorted
    WorkVector<Point2d> plane_;   // their coordinates in the face's plane
    WorkVector<int> localNumber_; // by the model's vertex number: its place in vertices_, or -1
    WorkVector<int> outgoing_;    // edges by start vertex, each vertex's in angular order
    WorkVector<int> start_;       // where each vertex's edges begin in outgoing_
    WorkVector<int> position_;    // each edge's place in outgoing_
    WorkVector<double> areas_;
    double coveredArea_ = 0; // twice the area of the regions traced, their holes taken out
    double graphLength_ = 0; // the graph's length, each edge both ways, along the plane's axes
    WorkVector<Candidate> candidates_;
    WorkVector<std::pair<double, int>> spanSplits_;
    WorkVector<int> degree_;
    WorkVector<bool> alive_;
    WorkVector<std::pair<int, int>> ways_;
    WorkVector<int> next_;
    WorkVector<Cycle> cycles_;
    WorkLoop tracing_;
};

} // namespace

void splitFaces(Model& model)
{
    FaceSplitter splitter(model);
    for (std::size_t f = 0; f < model.faces.size(); ++f) {
        WorkFace& face = model.faces[f];
        WorkVector<Region> pieces;
        if (face.touched) {
            pieces = splitter.run(static_cast<int>(f));
        } else {
            Region whole;
            whole.face = static_cast<int>(f);
            whole.loops = face.loops;
            pieces.push_back(std::move(whole));
        }
        for (Region& region : pieces) {
            face.regions.push_back(static_cast<int>(model.regions.size()));
            model.regions.push_back(std::move(region));
        }
    }
}

} // namespace Moldex::boolean
