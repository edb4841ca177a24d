#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>

namespace Moldex::boolean {

Model::Model(const Body& a, const Body& b, double tolerance) : tolerance_(tolerance)
{
    // Computing about a point between the operands keeps rounding small far from the world origin.
    Interval3d boxA = a.interval(), boxB = b.interval();
    Interval3d common;
    for (int i = 0; i < 3; ++i) {
        common.lower[i] = std::max(boxA.lower[i], boxB.lower[i]);
        common.upper[i] = std::min(boxA.upper[i], boxB.upper[i]);
    }
    origin_ = common.isEmpty() ? boxA.center() : common.center();
    std::map<const Vertex*, int> vertexIds;
    addBody(a, kBodyA, vertexIds);
    addBody(b, kBodyB, vertexIds);
}

int Model::addPoint(const Point3d& local)
{
    points.push_back(local);
    worldPoints.push_back(local + origin_.asVector());
    ownerBody.push_back(-1);
    snapped.push_back(false);
    return static_cast<int>(points.size()) - 1;
}

Point3d Model::worldPoint(int vertex) const
{
    return ownerBody[static_cast<std::size_t>(vertex)] >= 0 && !snapped[static_cast<std::size_t>(vertex)]
               ? worldPoints[static_cast<std::size_t>(vertex)]
               : points[static_cast<std::size_t>(vertex)] + origin_.asVector();
}

void Model::addBody(const Body& body, int which, std::map<const Vertex*, int>& vertexIds)
{
    const int firstOfBody = static_cast<int>(points.size());
    // A's vertices sorted by x, so that each of B's finds its neighbours within the tolerance by a window.
    std::vector<std::pair<double, int>> byX;
    if (which == kBodyB)
        for (int v = 0; v < firstOfBody; ++v)
            byX.emplace_back(points[static_cast<std::size_t>(v)].x, v);
    std::sort(byX.begin(), byX.end());

    for (const Face* face = body.faceList(); face; face = face->next()) {
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
            const Vertex* vertex = edge->vertex();
            if (vertexIds.count(vertex))
                continue;
            const Point3d local = vertex->point() - origin_.asVector();
            int id = -1;
            double nearest = 0;
            auto it = std::lower_bound(byX.begin(), byX.end(), std::make_pair(local.x - tolerance_, -1));
            for (; it != byX.end() && it->first <= local.x + tolerance_; ++it) {
                const double distance = points[static_cast<std::size_t>(it->second)].distanceTo(local);
                const bool closer = id < 0 || distance < nearest || (distance == nearest && it->second < id);
                if (distance < tolerance_ && closer) {
                    nearest = distance;
                    id = it->second;
                }
            }
            if (id < 0) {
                id = static_cast<int>(points.size());
                points.push_back(local);
                worldPoints.push_back(vertex->point());
                ownerBody.push_back(which);
                snapped.push_back(false);
            }
            vertexIds[vertex] = id;
        }
    }

    for (const Face* face = body.faceList(); face; face = face->next()) {
        WorkFace work;
        work.body = which;
        work.source = face;
        const int faceIndex = static_cast<int>(faces.size());
        for (const auto& loop : face->extractAllLoops()) {
            WorkLoop workLoop;
            for (const Edge* edge : loop) {
                const int from = vertexIds.at(edge->vertex()), to = vertexIds.at(edge->endVertex());
                if (from != to)
                    workLoop.push_back({from, to, edge});
            }
            if (workLoop.size() >= 3)
                work.loops.push_back(std::move(workLoop));
        }
        Vector3d areaVector;
        for (const WorkLoop& loop : work.loops)
            for (const WorkHalfEdge& half : loop) {
                const Point3d& p = points[static_cast<std::size_t>(half.from)];
                const Point3d& q = points[static_cast<std::size_t>(half.to)];
                areaVector += p.asVector() * q.asVector();
                work.box += p;
            }
        Vector3d normal = areaVector.normalized();
        if (normal.isNull(0))
            normal = face->plane().normal;
        // The constant is the mean over the vertices, so that no vertex is favoured.
        double constant = 0;
        int count = 0;
        for (const WorkLoop& loop : work.loops)
            for (const WorkHalfEdge& half : loop) {
                constant -= normal % points[static_cast<std::size_t>(half.from)].asVector();
                ++count;
            }
        work.plane = Plane(normal, count ? constant / count : 0);
        faces.push_back(std::move(work));
        for (const WorkLoop& loop : faces.back().loops)
            for (const WorkHalfEdge& half : loop)
                faces.back().edges.push_back(edgeFor(which, half.from, half.to, faceIndex));
    }
}

int Model::edgeFor(int body, int a, int b, int face)
{
    const auto key = std::make_tuple(body, std::min(a, b), std::max(a, b));
    auto found = edgeIndex_.find(key);
    if (found == edgeIndex_.end()) {
        found = edgeIndex_.emplace(key, static_cast<int>(edges.size())).first;
        WorkEdge edge;
        edge.body = body;
        edge.low = std::min(a, b);
        edge.high = std::max(a, b);
        edges.push_back(edge);
    }
    WorkEdge& edge = edges[static_cast<std::size_t>(found->second)];
    if (edge.faces.empty() || edge.faces.back() != face)
        edge.faces.push_back(face);
    return found->second;
}

Model::Place Model::placeInFace(int face, const Point3d& p) const
{
    const WorkFace& work = faces[static_cast<std::size_t>(face)];
    const Projection2d project = projection(face);
    const Point2d q = project(p);
    int winding = 0;
    for (const WorkLoop& loop : work.loops)
        for (const WorkHalfEdge& half : loop) {
            const Point2d a = project(points[static_cast<std::size_t>(half.from)]);
            const Point2d b = project(points[static_cast<std::size_t>(half.to)]);
            if (distanceToSegment(q, a, b) <= tolerance_)
                return Place::kBoundary;
            winding += windingCrossing(q, a, b);
        }
    return winding != 0 ? Place::kInside : Place::kOutside;
}

bool isClosed(const Body& body)
{
    std::map<std::pair<const Vertex*, const Vertex*>, int> balance;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
            const Vertex* a = edge->vertex();
            const Vertex* b = edge->endVertex();
            if (a == b)
                continue;
            // Only the balances are read, never the map's order.
            if (a->serial() < b->serial())
                ++balance[{a, b}];
            else
                --balance[{b, a}];
        }
    }
    return std::all_of(balance.begin(), balance.end(), [](const auto& entry) { return entry.second == 0; });
}

} // namespace Moldex::boolean
