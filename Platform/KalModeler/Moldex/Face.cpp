#include "Moldex/Face.h"

#include "Moldex/Polygon2d.h"

#include <algorithm>
#include <cmath>

namespace Moldex {

Vector3d Face::areaVector() const
{
    Vector3d sum;
    if (!firstEdge_)
        return sum;
    const Point3d origin = firstEdge_->startPoint();
    const Edge* edge = firstEdge_->next_;
    for (int i = 1; i + 1 < edgeCount_; ++i, edge = edge->next_)
        sum += (edge->startPoint() - origin) * (edge->endPoint() - origin);
    return sum * 0.5;
}

const Plane& Face::evaluatePlane()
{
    const Vector3d normal = areaVector().normalized();
    Vector3d centroid;
    const Edge* edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i, edge = edge->next_)
        centroid += edge->startPoint().asVector();
    if (edgeCount_ > 0)
        centroid = centroid / edgeCount_;
    plane_ = Plane(normal, -(normal % centroid));
    planeValid_ = true;
    return plane_;
}

const Plane& Face::plane() const
{
    if (!planeValid_)
        const_cast<Face*>(this)->evaluatePlane();
    return plane_;
}

void Face::setPlane(const Plane& plane)
{
    plane_ = plane;
    planeValid_ = true;
}

const Interval3d& Face::interval() const
{
    if (!boxValid_) {
        box_.init();
        const Edge* edge = firstEdge_;
        for (int i = 0; i < edgeCount_; ++i, edge = edge->next_)
            box_ += edge->startPoint();
        boxValid_ = true;
    }
    return box_;
}

double Face::area() const
{
    return areaVector() % plane().normal;
}

std::vector<std::vector<Edge*>> Face::extractAllLoops() const
{
    std::vector<std::vector<Edge*>> loops;
    std::vector<Edge*> cycle;
    Edge* edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i, edge = edge->next_)
        cycle.push_back(edge);
    std::vector<Edge*> visited;
    auto seen = [&](Edge* e) { return std::find(visited.begin(), visited.end(), e) != visited.end(); };
    for (Edge* start : cycle) {
        if (start->isBridgeByPartner() || seen(start))
            continue;
        std::vector<Edge*> loop;
        Edge* current = start;
        // Every step visits a new half-edge, so a cycle of n half-edges ends within n steps.
        for (int steps = 0; steps <= edgeCount_; ++steps) {
            loop.push_back(current);
            visited.push_back(current);
            Edge* following = current->next_;
            for (int hops = 0; following->isBridgeByPartner() && hops <= edgeCount_; ++hops)
                following = following->partner_->next_;
            if (following == start || seen(following))
                break;
            current = following;
        }
        loops.push_back(std::move(loop));
    }
    // The outer loop is the one of the largest area counter-clockwise about the normal; it comes first even
    // when the cycle starts with a bridge.
    std::size_t outer = 0;
    double largest = 0;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        Vector3d sum;
        const Point3d origin = loops[l].front()->startPoint();
        for (const Edge* e : loops[l])
            sum += (e->startPoint() - origin) * (e->endPoint() - origin);
        const double area = sum % plane().normal;
        if (l == 0 || area > largest) {
            largest = area;
            outer = l;
        }
    }
    if (outer != 0)
        std::rotate(loops.begin(), loops.begin() + static_cast<std::ptrdiff_t>(outer),
                    loops.begin() + static_cast<std::ptrdiff_t>(outer) + 1);
    return loops;
}

bool Face::isPointInside(const Point3d& p, double eps) const
{
    if (std::fabs(plane().distance(p)) > eps)
        return false;
    const Projection2d projection(plane().normal);
    const Point2d q = projection(p);
    int winding = 0;
    const Edge* edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i, edge = edge->next_) {
        if (edge->isBridgeByPartner())
            continue;
        const Point2d a = projection(edge->startPoint()), b = projection(edge->endPoint());
        if (distanceToSegment(q, a, b) <= eps)
            return true;
        winding += windingCrossing(q, a, b);
    }
    return winding != 0;
}

void Face::triangulate(const std::function<void(const Point3d (&)[3])>& triangle) const
{
    struct Collect : OutputTriangleCallback {
        const std::function<void(const Point3d (&)[3])>& out;
        explicit Collect(const std::function<void(const Point3d (&)[3])>& o) : out(o) {}
        void outputTriangle(const Point3d points[3], Edge* const[3]) override
        {
            const Point3d copy[3] = {points[0], points[1], points[2]};
            out(copy);
        }
    } collect(triangle);
    triangulate(collect);
}

void Face::triangulate(OutputTriangleCallback& callback) const
{
    std::vector<Edge*> cycle;
    Edge* edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i, edge = edge->next_)
        cycle.push_back(edge);
    const Projection2d projection(plane().normal);
    std::vector<Point2d> points;
    for (Edge* e : cycle)
        points.push_back(projection(e->startPoint()));
    for (const auto& [a, b, c, sideAB, sideBC, sideCA] : earClip(points)) {
        const Point3d corners[3] = {cycle[a]->startPoint(), cycle[b]->startPoint(), cycle[c]->startPoint()};
        Edge* const sides[3] = {sideAB ? cycle[a] : nullptr, sideBC ? cycle[b] : nullptr, sideCA ? cycle[c] : nullptr};
        callback.outputTriangle(corners, sides);
    }
}

} // namespace Moldex
