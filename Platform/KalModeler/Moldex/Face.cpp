#include "Moldex/Face.h"

#include "Moldex/Arena.h"
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Polygon2d.h"
#include "Moldex/PolygonVertexData.h"

#include <algorithm>
#include <cmath>

namespace Moldex {

Face::Face(const Point3d* points, int count, bool reverse, int)
    : ownBody_(std::make_unique<Body>(Body::face(points, count, reverse)))
{
    if (ownBody_->firstFace_)
        adoptCycleOf(*ownBody_->firstFace_);
}

Face::Face(const Point3d* points, const PolygonVertexData* const* vertexData, int count, const Vector3d& normal,
           bool reverse)
{
    const ExpandedPolygon expanded = expandAugmentedPolygonToSimplePolygon(points, vertexData, count, normal);
    ownBody_ =
        std::make_unique<Body>(Body::face(expanded.points.data(), static_cast<int>(expanded.points.size()), reverse));
    if (ownBody_->firstFace_)
        adoptCycleOf(*ownBody_->firstFace_);
}

Face::~Face() = default;

void Face::adoptCycleOf(Face& source)
{
    firstEdge_ = source.firstEdge_;
    edgeCount_ = source.edgeCount_;
    Edge* edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i, edge = edge->next_)
        edge->face_ = this;
    source.firstEdge_ = nullptr;
    source.edgeCount_ = 0;
    invalidateCache();
}

Body& Face::storage()
{
    return body_ ? *body_ : *ownBody_;
}

void Face::negate()
{
    reverseCycle();
    if (body_)
        body_->topologyChanged();
}

void Face::reverseCycle()
{
    if (!firstEdge_)
        return;
    // Each half-edge now runs from its old end to its old start, keeping its flags and colour.
    std::vector<Vertex*> ends;
    Edge* edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i, edge = edge->next_)
        ends.push_back(edge->next_->vertex_);
    edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i) {
        Edge* following = edge->next_;
        edge->vertex_ = ends[static_cast<std::size_t>(i)];
        std::swap(edge->next_, edge->prev_);
        edge = following;
    }
    if (planeValid_)
        plane_ = plane_.negated();
}

namespace {

// Whether the open segment a-b touches or crosses the segment c-d anywhere but at shared ends.
bool blocks(const Point2d& a, const Point2d& b, const Point2d& c, const Point2d& d)
{
    const double d1 = cross2d(a, b, c), d2 = cross2d(a, b, d), d3 = cross2d(c, d, a), d4 = cross2d(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return distanceToSegment(c, a, b) <= 0 || distanceToSegment(d, a, b) <= 0;
}

// The cross products of a cycle's corners about its first one, summed: twice its area vector.
template <bool kAccurate>
Vector3d fanCrossSum(const Edge* first, int count)
{
    Vector3d sum;
    if (!first)
        return sum;
    const Point3d origin = first->startPoint();
    const Edge* edge = first->next();
    for (int i = 1; i + 1 < count; ++i, edge = edge->next()) {
        const Vector3d u = edge->startPoint() - origin, v = edge->endPoint() - origin;
        sum += kAccurate ? u.accurateCross(v) : u * v;
    }
    return sum;
}

} // namespace

void Face::insertHoles(const std::vector<Face*>& holes)
{
    if (!firstEdge_)
        throw ErrorCode(ErrorCode::kInvalidInput);
    const Plane own = plane();
    // Check every hole before changing anything.
    for (const Face* hole : holes) {
        if (!hole || hole == this || !hole->firstEdge_)
            throw ErrorCode(ErrorCode::kInvalidInput);
        const Edge* edge = hole->firstEdge_;
        for (int i = 0; i < hole->edgeCount_; ++i, edge = edge->next_)
            if (!isPointInside(edge->startPoint()))
                throw ErrorCode(ErrorCode::kInvalidInput);
    }
    const Projection2d project(own.normal);
    Body& body = storage();
    for (Face* hole : holes) {
        // The hole's points, running against the outer loop.
        std::vector<const Edge*> holeCycle;
        const Edge* edge = hole->firstEdge_;
        for (int i = 0; i < hole->edgeCount_; ++i, edge = edge->next_)
            holeCycle.push_back(edge);
        const bool sameWay = hole->areaVector() % own.normal > 0;
        // The shortest connection from a vertex of this cycle to one of the hole that crosses no edge.
        std::vector<Edge*> cycle;
        Edge* walk = firstEdge_;
        for (int i = 0; i < edgeCount_; ++i, walk = walk->next_)
            cycle.push_back(walk);
        Edge* bestFrom = nullptr;
        std::size_t bestHole = 0;
        double bestLength = 0;
        for (Edge* from : cycle)
            for (std::size_t k = 0; k < holeCycle.size(); ++k) {
                const Point3d& p = from->startPoint();
                const Point3d& q = holeCycle[k]->startPoint();
                const double length = p.distanceTo(q);
                if (bestFrom && length >= bestLength)
                    continue;
                const Point2d a = project(p), b = project(q);
                bool clear = length > 0;
                for (const Edge* side : cycle)
                    clear = clear && (side->vertex_ == from->vertex_ || side->next_->vertex_ == from->vertex_ ||
                                      !blocks(a, b, project(side->startPoint()), project(side->endPoint())));
                for (const Edge* side : holeCycle)
                    clear = clear && (side == holeCycle[k] || side->next_ == holeCycle[k] ||
                                      !blocks(a, b, project(side->startPoint()), project(side->endPoint())));
                if (clear) {
                    bestFrom = from;
                    bestHole = k;
                    bestLength = length;
                }
            }
        if (!bestFrom)
            throw ErrorCode(ErrorCode::kInvalidInput);
        // The hole's cycle as new vertices and half-edges of this face, from the bridge's far end on.
        const std::size_t n = holeCycle.size();
        std::vector<Vertex*> holeVertices;
        std::vector<const Edge*> sources;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t at = sameWay ? (bestHole + n - k) % n : (bestHole + k) % n;
            holeVertices.push_back(body.addVertex(holeCycle[at]->startPoint()));
            // Run backwards, the half-edge leaving a point is the one that arrived at it.
            sources.push_back(sameWay ? holeCycle[(at + n - 1) % n] : holeCycle[at]);
        }
        Arena& arena = body.arena();
        auto makeEdge = [&](Vertex* start, std::uint32_t flags, std::int32_t color) {
            Edge* made = arena.make<Edge>();
            made->vertex_ = start;
            ++start->uses_;
            made->face_ = this;
            made->partner_ = made;
            made->flags_ = flags;
            made->color_ = color;
            return made;
        };
        Edge* before = bestFrom->prev_;
        Edge* out = makeEdge(bestFrom->vertex_, BEF, kEdgeColorNone);
        std::vector<Edge*> chain = {out};
        for (std::size_t k = 0; k < n; ++k)
            chain.push_back(
                makeEdge(holeVertices[k], sources[k]->flags_ & ~static_cast<std::uint32_t>(BEF), sources[k]->color_));
        Edge* back = makeEdge(holeVertices.front(), BEF, kEdgeColorNone);
        chain.push_back(back);
        out->partner_ = back;
        back->partner_ = out;
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            chain[k]->next_ = chain[k + 1];
            chain[k + 1]->prev_ = chain[k];
        }
        before->next_ = out;
        out->prev_ = before;
        back->next_ = bestFrom;
        bestFrom->prev_ = back;
        edgeCount_ += static_cast<int>(chain.size());
        // The hole keeps no edges of its own.
        hole->emptyCycle();
    }
    boxValid_ = false;
    if (body_) {
        body_->topologyChanged();
        body_->geometryChanged();
    }
}

void Face::emptyCycle()
{
    Edge* edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i, edge = edge->next_) {
        --edge->vertex_->uses_;
        if (edge->partner_ == edge)
            continue;
        Edge* previous = edge->partner_;
        while (previous->partner_ != edge)
            previous = previous->partner_;
        previous->partner_ = edge->partner_;
        edge->partner_ = edge;
    }
    if (body_) {
        body_->topologyChanged();
        body_->geometryChanged();
    }
    firstEdge_ = nullptr;
    edgeCount_ = 0;
    invalidateCache();
}

Vector3d Face::areaVector() const
{
    return fanCrossSum<false>(firstEdge_, edgeCount_) * 0.5;
}

const Plane& Face::evaluatePlane()
{
    Vector3d sum = fanCrossSum<false>(firstEdge_, edgeCount_);
    const Vector3d extent = interval().upper - interval().lower;
    if (crossSumMayTilt(edgeCount_, extent.x + extent.y + extent.z, sum))
        sum = fanCrossSum<true>(firstEdge_, edgeCount_);
    Vector3d centroid;
    const Edge* edge = firstEdge_;
    for (int i = 0; i < edgeCount_; ++i, edge = edge->next_)
        centroid += edge->startPoint().asVector();
    if (edgeCount_ > 0)
        centroid = centroid / edgeCount_;
    // How far the farthest corner lies off the plane of the normal through the centroid.
    const auto farthestOff = [&](const Vector3d& normal) {
        double off = 0;
        const Edge* e = firstEdge_;
        for (int i = 0; i < edgeCount_; ++i, e = e->next_)
            off = std::max(off, std::fabs(normal % (e->startPoint().asVector() - centroid)));
        return off;
    };
    Vector3d normal = sum.normalized();
    // The area vector of a face far longer than it is wide tilts with its corners' rounding by that rounding over the
    // face's width: a curved band two tolerances wide and a thousand long, turned obliquely, had the planes of its foot
    // and head pass its ends a tolerance or two away, though its corners lie in one plane to rounding. A triangle of
    // corners spanning the face's extent, the corner farthest from the first and then the one farthest from the line
    // between them, tilts by the rounding over that extent only. Where the area vector's plane leaves a corner more
    // than a small part of the point tolerance off, the triangle's normal is taken if it leaves the farthest corner
    // nearer; other faces keep their planes.
    const double off = farthestOff(normal);
    if (edgeCount_ >= 3 && off > 0x1p-7 * gEpsAbs) {
        const Point3d& a = firstEdge_->startPoint();
        const Edge* far = firstEdge_;
        const Edge* e = firstEdge_;
        double farthest = 0;
        for (int i = 0; i < edgeCount_; ++i, e = e->next_)
            if (const double d = a.distanceTo(e->startPoint()); d > farthest)
                farthest = d, far = e;
        const Vector3d along = far->startPoint() - a;
        Vector3d widest;
        e = firstEdge_;
        for (int i = 0; i < edgeCount_; ++i, e = e->next_)
            if (const Vector3d cross = along * (e->startPoint() - a); cross.length() > widest.length())
                widest = cross;
        if (!widest.isNull(0)) {
            widest = widest.normalized();
            if (widest % normal < 0)
                widest = -widest;
            if (farthestOff(widest) < off)
                normal = widest;
        }
    }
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
            // Past a bridge the loop goes on after the bridge's other half.
            for (int hops = 0; hops <= edgeCount_; ++hops) {
                const Edge* twin = following->twinInFace();
                if (!twin)
                    break;
                following = twin->next_;
            }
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
