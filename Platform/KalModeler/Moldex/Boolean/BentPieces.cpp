// The pieces of B's edges that the vertices found on them bend, and the edges of A that cross them.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>

namespace Moldex::boolean {

namespace {

struct Stop {
    double along; // the parameter of the vertex's foot on the edge
    int vertex;
    bool onLine; // within the same-point fraction of the tolerance of the edge's line
};

// The vertices of an edge in order along it, its ends first and last.
void stopsOf(const Model& model, const WorkEdge& edge, WorkVector<Stop>& stops)
{
    const Point3d& low = model.points[static_cast<std::size_t>(edge.low)];
    const Vector3d along = model.points[static_cast<std::size_t>(edge.high)] - low;
    const double lengthSqrd = along.lengthSqrd();
    stops.clear();
    stops.push_back({0, edge.low, true});
    for (int v : edge.splits) {
        const Point3d& p = model.points[static_cast<std::size_t>(v)];
        const double t = lengthSqrd > 0 ? ((p - low) % along) / lengthSqrd : 0;
        stops.push_back({t, v, p.distanceTo(low + along * t) <= kSamePointFraction * model.tolerance()});
    }
    stops.push_back({1, edge.high, true});
    std::sort(stops.begin() + 1, stops.end() - 1, [](const Stop& x, const Stop& y) { return x.along < y.along; });
}

// Whether the edge has the vertex as an end or on it.
bool uses(const WorkEdge& edge, int v)
{
    return v == edge.low || v == edge.high || std::find(edge.splits.begin(), edge.splits.end(), v) != edge.splits.end();
}

} // namespace

WorkVector<BentCrossing> crossingsOfBentPieces(const Model& model)
{
    const double t = model.tolerance();
    WorkVector<BentCrossing> found;
    WorkVector<Stop> stops;
    for (std::size_t eb = 0; eb < model.edges.size(); ++eb) {
        const WorkEdge& edgeB = model.edges[eb];
        if (edgeB.body != kBodyB || edgeB.splits.empty())
            continue;
        stopsOf(model, edgeB, stops);
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            if (stops[i].onLine && stops[i + 1].onLine)
                continue;
            const int p = stops[i].vertex, q = stops[i + 1].vertex;
            const Point3d &from = model.points[static_cast<std::size_t>(p)],
                          &to = model.points[static_cast<std::size_t>(q)];
            // Every edge of A is looked at: the pieces are few, and this runs only where every try failed.
            for (std::size_t ea = 0; ea < model.edges.size(); ++ea) {
                const WorkEdge& edgeA = model.edges[ea];
                if (edgeA.body != kBodyA || uses(edgeA, p) || uses(edgeA, q))
                    continue;
                const Point3d& a = model.points[static_cast<std::size_t>(edgeA.low)];
                const Point3d& b = model.points[static_cast<std::size_t>(edgeA.high)];
                const Vector3d u = b - a, v = to - from, w = a - from;
                const double uu = u % u, uv = u % v, vv = v % v, uw = u % w, vw = v % w;
                const double denominator = uu * vv - uv * uv;
                if (denominator <= gEpsNorSqrd * uu * vv)
                    continue;
                const double s = (uv * vw - vv * uw) / denominator, r = (uu * vw - uv * uw) / denominator;
                if (s <= 0 || s >= 1 || r <= 0 || r >= 1)
                    continue;
                const Point3d onA = a + u * s;
                if (onA.distanceTo(from + v * r) >= t || onA.distanceTo(from) < t || onA.distanceTo(to) < t ||
                    onA.distanceTo(a) < t || onA.distanceTo(b) < t)
                    continue;
                found.push_back({static_cast<int>(ea), static_cast<int>(eb), onA});
            }
        }
    }
    return found;
}

} // namespace Moldex::boolean
