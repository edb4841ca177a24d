// Parting welded vertices: where lumps of one body touch, the model gave their vertices at one point a single
// number, so that the other body's faces there meet all of them. The result's corners at such a number are
// parted again by the result's own topology: the corners that its faces join across their edges form one fan,
// and each fan is one vertex. Where more than two faces meet at an edge, each joins its neighbour across the
// solid between them, so that lumps touching along an edge stay apart as they were.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace Moldex::boolean {

namespace {

// A corner of a result face at a welded number, or, with no face of the result, a vertex of A behind such a
// number that faces staying beside the patch use.
constexpr int kStaying = -1;
struct WeldedCorner {
    int face; // in the patch, or kStaying
    std::size_t place;
    int welded;
    const Vertex* source = nullptr; // the vertex its own edges came from, where they did
};

// One of a corner's two half-edges, by the welded number and its far end: the one leaving the corner or the one
// arriving at it.
struct CornerSide {
    int welded, farEnd;
    int corner;
    bool leaving;
    const Face* staying = nullptr; // the face of a staying half-edge
    std::pair<int, int> key() const { return {welded, farEnd}; }
};

class FanSeparator {
public:
    FanSeparator(const Model& model, Patch& patch) : model_(model), patch_(patch) {}

    void run()
    {
        collectCorners();
        addStayingSides();
        joinFans();
        renumber();
    }

private:
    const Point3d& point(int vertex) const { return model_.points[static_cast<std::size_t>(vertex)]; }

    int root(int x)
    {
        while (fan_[static_cast<std::size_t>(x)] != x)
            x = fan_[static_cast<std::size_t>(x)] = fan_[static_cast<std::size_t>(fan_[static_cast<std::size_t>(x)])];
        return x;
    }

    void join(int x, int y)
    {
        const int rx = root(x), ry = root(y);
        fan_[static_cast<std::size_t>(std::max(rx, ry))] = std::min(rx, ry);
    }

    // Each corner at a welded number, with the vertex behind it that its own edges came from: the source
    // half-edge leaving it or the one arriving.
    void collectCorners()
    {
        const auto contains = [](const WorkVector<const Vertex*>& all, const Vertex* vertex) {
            return std::find(all.begin(), all.end(), vertex) != all.end();
        };
        for (std::size_t f = 0; f < patch_.faces.size(); ++f) {
            const auto& cycle = patch_.faces[f].cycle;
            const std::size_t n = cycle.size();
            for (std::size_t i = 0; i < n; ++i) {
                const PatchEntry& entry = cycle[i];
                const auto found = model_.aliases.find(entry.vertex);
                if (found == model_.aliases.end())
                    continue;
                const auto& all = found->second;
                const PatchEntry& previous = cycle[(i + n - 1) % n];
                WeldedCorner corner{static_cast<int>(f), i, entry.vertex};
                if (entry.source && contains(all, entry.source->vertex()))
                    corner.source = entry.source->vertex();
                else if (previous.source && contains(all, previous.source->endVertex()))
                    corner.source = previous.source->endVertex();
                const int index = static_cast<int>(corners_.size());
                corners_.push_back(corner);
                sides_.push_back({entry.vertex, cycle[(i + 1) % n].vertex, index, true});
                sides_.push_back({entry.vertex, previous.vertex, index, false});
            }
        }
        patchCorners_ = corners_.size();
    }

    // The half-edges of A's faces that stay beside removed ones, where they start or end at a vertex behind a
    // welded number. Such a vertex is a corner of its own, so that the fans reaching it across the seam take it.
    void addStayingSides()
    {
        WorkHashMap<const Vertex*, int> numberOf; // A's vertices in the model
        for (std::size_t id = 0; id < model_.sourceVertex.size(); ++id)
            if (model_.sourceVertex[id])
                numberOf.emplace(model_.sourceVertex[id], static_cast<int>(id));
        for (const auto& [welded, all] : model_.aliases)
            for (const Vertex* vertex : all)
                numberOf[vertex] = welded;
        WorkHashMap<const Vertex*, int> cornerOf;
        const auto cornerFor = [&](const Vertex* vertex, int welded) {
            const auto [found, added] = cornerOf.emplace(vertex, static_cast<int>(corners_.size()));
            if (added)
                corners_.push_back({kStaying, 0, welded, vertex});
            return found->second;
        };
        WorkHashSet<const Face*> removed(patch_.removed.begin(), patch_.removed.end());
        WorkHashSet<const Edge*> seen;
        for (const Face* face : patch_.removed) {
            const Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
                for (const Edge* member = edge->partner(); member != edge; member = member->partner()) {
                    if (removed.count(member->face()) || !seen.insert(member).second)
                        continue;
                    const auto start = numberOf.find(member->vertex()), end = numberOf.find(member->endVertex());
                    if (start == numberOf.end() || end == numberOf.end())
                        continue;
                    if (model_.aliases.count(start->second))
                        sides_.push_back({start->second, end->second, cornerFor(member->vertex(), start->second), true,
                                          member->face()});
                    if (model_.aliases.count(end->second))
                        sides_.push_back({end->second, start->second, cornerFor(member->endVertex(), end->second),
                                          false, member->face()});
                }
        }
    }

    void joinFans()
    {
        fan_.resize(corners_.size());
        std::iota(fan_.begin(), fan_.end(), 0);
        std::stable_sort(sides_.begin(), sides_.end(),
                         [](const CornerSide& x, const CornerSide& y) { return x.key() < y.key(); });
        for (std::size_t i = 0; i < sides_.size();) {
            std::size_t j = i;
            while (j < sides_.size() && sides_[j].key() == sides_[i].key())
                ++j;
            joinAcrossEdge(std::span<const CornerSide>(sides_.data() + i, j - i));
            i = j;
        }
    }

    // Joins the corners whose half-edges along one edge from a welded number face each other: the only two, or
    // where more faces meet there, each with its neighbour in angular order across the solid between them.
    void joinAcrossEdge(std::span<const CornerSide> along)
    {
        if (along.size() == 2) {
            if (along[0].leaving != along[1].leaving)
                join(along[0].corner, along[1].corner);
            return;
        }
        const Vector3d axis = (point(along.front().farEnd) - point(along.front().welded)).normalized();
        const Vector3d reference = axis.perpendicular();
        const Vector3d across = axis * reference;
        struct AroundEdge {
            double angle;
            bool materialAhead; // turning on from this face about the axis enters its solid
            int corner;
        };
        WorkVector<AroundEdge> around;
        for (const CornerSide& side : along) {
            const WeldedCorner& corner = corners_[static_cast<std::size_t>(side.corner)];
            Vector3d normal;
            if (corner.face == kStaying) {
                normal = side.staying->plane().normal;
            } else {
                const PatchFace& face = patch_.faces[static_cast<std::size_t>(corner.face)];
                normal = face.flipped ? -face.source->plane().normal : face.source->plane().normal;
            }
            // The half-edge runs along the axis when it leaves the welded number; its face lies to its left.
            const Vector3d inward = normal * (side.leaving ? axis : -axis);
            around.push_back(
                {std::atan2(inward % across, inward % reference), (axis * inward) % normal < 0, side.corner});
        }
        std::stable_sort(around.begin(), around.end(),
                         [](const AroundEdge& x, const AroundEdge& y) { return x.angle < y.angle; });
        for (std::size_t k = 0; k < around.size(); ++k)
            if (around[k].materialAhead)
                join(around[k].corner, around[(k + 1) % around.size()].corner);
    }

    // Each fan's vertex is the one that staying faces use, else the first in the number's list that one of its
    // corners came from (the Boolean may have joined lumps), else the first. Each vertex but the first of its
    // number gets a number of its own: A's stands for that vertex at its own place, where the result keeps it and
    // where the checks of the result must see it, which may lie up to the tolerance from the number's point; B's
    // for a new one at the number's point.
    void renumber()
    {
        WorkVector<const Vertex*> fanVertex(corners_.size(), nullptr);
        WorkVector<bool> fanStays(corners_.size(), false);
        for (std::size_t c = 0; c < corners_.size(); ++c) {
            const Vertex* source = corners_[c].source;
            const auto r = static_cast<std::size_t>(root(static_cast<int>(c)));
            const Vertex*& chosen = fanVertex[r];
            const bool stays = corners_[c].face == kStaying;
            if (!source || chosen == source || (fanStays[r] && !stays))
                continue;
            const auto& all = model_.aliases.at(corners_[c].welded);
            if (!chosen || (stays && !fanStays[r]) ||
                std::find(all.begin(), all.end(), source) < std::find(all.begin(), all.end(), chosen))
                chosen = source;
            fanStays[r] = fanStays[r] || stays;
        }
        WorkHashMap<const Vertex*, int> numberOf;
        for (std::size_t c = 0; c < patchCorners_; ++c) {
            const WeldedCorner& corner = corners_[c];
            const auto& all = model_.aliases.at(corner.welded);
            const Vertex* chosen = fanVertex[static_cast<std::size_t>(root(static_cast<int>(c)))];
            const Vertex* vertex = chosen ? chosen : all.front();
            if (vertex == all.front())
                continue;
            const auto [found, added] = numberOf.emplace(vertex, static_cast<int>(patch_.points.size()));
            if (added) {
                const auto welded = static_cast<std::size_t>(corner.welded);
                patch_.points.push_back(patch_.existing[welded] ? vertex->point() : patch_.points[welded]);
                patch_.existing.push_back(patch_.existing[welded] ? vertex : nullptr);
            }
            patch_.faces[static_cast<std::size_t>(corner.face)].cycle[corner.place].vertex = found->second;
        }
    }

    const Model& model_;
    Patch& patch_;
    WorkVector<WeldedCorner> corners_; // the patch's corners first, then the staying vertices
    std::size_t patchCorners_ = 0;
    WorkVector<CornerSide> sides_;
    WorkVector<int> fan_; // union-find over corners
};

} // namespace

void separateWeldedVertices(const Model& model, Patch& patch)
{
    if (!model.aliases.empty())
        FanSeparator(model, patch).run();
}

} // namespace Moldex::boolean
