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
    double angle = 0; // of its direction in the face's plane
    bool used = false;
};

class FaceSplitter {
public:
    FaceSplitter(Model& model, int face) : model_(model), face_(face), project_(model.projection(face)) {}

    std::vector<Region> run()
    {
        collectEdges();
        dropDanglingSpans();
        return traceRegions();
    }

private:
    Point2d at(int vertex) const { return project_(model_.points[static_cast<std::size_t>(vertex)]); }

    void addUndirected(int p, int q, const Edge* source, bool boundary)
    {
        const auto key = std::make_pair(std::min(p, q), std::max(p, q));
        if (undirected_.count(key))
            return; // a span along the boundary is the boundary itself
        undirected_[key] = static_cast<int>(graph_.size());
        graph_.push_back({p, q, source, boundary ? GraphEdge::kBoundary : GraphEdge::kSpan});
        graph_.push_back({q, p, source, boundary ? GraphEdge::kReversedBoundary : GraphEdge::kSpan});
    }

    void collectEdges()
    {
        const WorkFace& face = model_.faces[static_cast<std::size_t>(face_)];
        std::size_t index = 0;
        for (const WorkLoop& loop : face.loops)
            for (const WorkHalfEdge& half : loop) {
                const WorkEdge& edge = model_.edges[static_cast<std::size_t>(face.edges[index++])];
                std::vector<int> chain = edge.chain;
                if (half.from != edge.low)
                    std::reverse(chain.begin(), chain.end());
                for (std::size_t i = 0; i + 1 < chain.size(); ++i)
                    addUndirected(chain[i], chain[i + 1], half.source, true);
            }
        for (const auto& [p, q] : face.imprints)
            addUndirected(p, q, nullptr, false);
    }

    void dropDanglingSpans()
    {
        // A span with an end that no other edge reaches bounds nothing; removing it may free another.
        std::map<int, int> degree;
        std::vector<bool> alive(graph_.size() / 2, true);
        for (std::size_t i = 0; i < graph_.size(); i += 2) {
            ++degree[graph_[i].from];
            ++degree[graph_[i].to];
        }
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t i = 0; i < graph_.size(); i += 2)
                if (alive[i / 2] && graph_[i].kind == GraphEdge::kSpan &&
                    (degree[graph_[i].from] < 2 || degree[graph_[i].to] < 2)) {
                    alive[i / 2] = false;
                    --degree[graph_[i].from];
                    --degree[graph_[i].to];
                    changed = true;
                }
        }
        for (std::size_t i = 0; i < graph_.size(); ++i)
            graph_[i].used = !alive[i / 2];
        for (std::size_t i = 0; i < graph_.size(); ++i) {
            if (graph_[i].used)
                continue;
            const Point2d a = at(graph_[i].from), b = at(graph_[i].to);
            graph_[i].angle = std::atan2(b.y - a.y, b.x - a.x);
            outgoing_[graph_[i].from].push_back(static_cast<int>(i));
        }
        for (auto& [vertex, list] : outgoing_)
            std::sort(list.begin(), list.end(), [&](int x, int y) {
                const GraphEdge &a = graph_[static_cast<std::size_t>(x)], &b = graph_[static_cast<std::size_t>(y)];
                return a.angle != b.angle ? a.angle < b.angle : a.to < b.to;
            });
    }

    // The edge that follows one arriving at its end, keeping the face on the left: the next one clockwise
    // from the way back.
    int following(int edgeIndex) const
    {
        const GraphEdge& edge = graph_[static_cast<std::size_t>(edgeIndex)];
        const int twin = edgeIndex ^ 1;
        const auto& list = outgoing_.at(edge.to);
        const auto position = std::find(list.begin(), list.end(), twin) - list.begin();
        const auto count = static_cast<std::ptrdiff_t>(list.size());
        return list[static_cast<std::size_t>((position + count - 1) % count)];
    }

    struct Cycle {
        WorkLoop loop;
        double doubleArea = 0;
        double perimeter = 0;
        bool usesBoundary = false, usesReversed = false;
    };

    std::vector<Region> traceRegions()
    {
        std::vector<Cycle> cycles;
        for (std::size_t start = 0; start < graph_.size(); ++start) {
            if (graph_[start].used)
                continue;
            Cycle cycle;
            std::vector<Point2d> ring;
            int current = static_cast<int>(start);
            for (std::size_t steps = 0; steps <= graph_.size() && !graph_[static_cast<std::size_t>(current)].used;
                 ++steps) {
                GraphEdge& edge = graph_[static_cast<std::size_t>(current)];
                edge.used = true;
                cycle.loop.push_back({edge.from, edge.to, edge.kind == GraphEdge::kBoundary ? edge.source : nullptr});
                cycle.usesBoundary = cycle.usesBoundary || edge.kind == GraphEdge::kBoundary;
                cycle.usesReversed = cycle.usesReversed || edge.kind == GraphEdge::kReversedBoundary;
                const Point2d a = at(edge.from), b = at(edge.to);
                cycle.perimeter += std::hypot(b.x - a.x, b.y - a.y);
                ring.push_back(a);
                current = following(current);
            }
            cycle.doubleArea = doubleSignedArea(ring);
            cycles.push_back(std::move(cycle));
        }

        // A cycle narrower than a thousandth of the tolerance has no area.
        constexpr double kSliverFraction = 1e-3;
        const double sliver = kSliverFraction * model_.tolerance();
        std::vector<Region> regions;
        std::vector<const Cycle*> holes;
        for (const Cycle& cycle : cycles) {
            if (std::fabs(cycle.doubleArea) <= sliver * cycle.perimeter || cycle.usesReversed)
                continue;
            if (cycle.doubleArea > 0) {
                Region region;
                region.face = face_;
                region.loops.push_back(cycle.loop);
                regions.push_back(std::move(region));
                areas_.push_back(cycle.doubleArea);
            } else {
                holes.push_back(&cycle);
            }
        }
        // A hole belongs to the smallest region around it. Regions that share a vertex with the hole's cycle lie
        // in the same connected part of the graph, inside that cycle, so they cannot hold it.
        for (const Cycle* hole : holes) {
            std::set<int> holeVertices;
            for (const WorkHalfEdge& half : hole->loop)
                holeVertices.insert(half.from);
            const Point2d probe = at(hole->loop.front().from);
            int best = -1;
            for (std::size_t r = 0; r < regions.size(); ++r) {
                bool sharesVertex = false;
                for (const WorkHalfEdge& half : regions[r].loops.front())
                    sharesVertex = sharesVertex || holeVertices.count(half.from) > 0;
                if (sharesVertex)
                    continue;
                int winding = 0;
                for (const WorkHalfEdge& half : regions[r].loops.front())
                    winding += windingCrossing(probe, at(half.from), at(half.to));
                if (winding != 0 && (best < 0 || areas_[r] < areas_[static_cast<std::size_t>(best)]))
                    best = static_cast<int>(r);
            }
            if (best >= 0)
                regions[static_cast<std::size_t>(best)].loops.push_back(hole->loop);
        }
        return regions;
    }

    Model& model_;
    int face_;
    Projection2d project_;
    std::vector<GraphEdge> graph_;
    std::map<std::pair<int, int>, int> undirected_;
    std::map<int, std::vector<int>> outgoing_;
    std::vector<double> areas_;
};

} // namespace

void splitFaces(Model& model)
{
    for (std::size_t f = 0; f < model.faces.size(); ++f) {
        WorkFace& face = model.faces[f];
        std::vector<Region> pieces;
        if (face.touched) {
            pieces = FaceSplitter(model, static_cast<int>(f)).run();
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
