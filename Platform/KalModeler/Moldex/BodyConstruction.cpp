/*
 * Builds boxes, prisms swept from a polygon along a vector, and bodies of a single face. For
 * prisms and single faces the points are cleaned, then equal ones are mapped to one representative
 * so that they share a vertex. Polygon edges that run back along another edge get no side face.
 * The extrusion with vertex data turns arcs into facets, calls the plain extrusion, then walks the
 * side faces in the order they were added to attach surfaces and segment numbers. Partners are
 * linked after the last face is added, and bridges are flagged after that.
 */
#include "Moldex/Body.h"

#include "Moldex/ErrorCode.h"
#include "Moldex/PolygonVertexData.h"

#include <algorithm>

namespace Moldex {

namespace {

// The polygon without repeated consecutive points or a repeated closing point.
std::vector<Point3d> cleanedCycle(const Point3d* points, int count)
{
    if (!points || count < 3)
        throw ErrorCode(ErrorCode::kInvalidInput);
    std::vector<Point3d> cycle;
    for (int i = 0; i < count; ++i) {
        if (!points[i].isFinite())
            throw ErrorCode(ErrorCode::kInvalidInput);
        if (cycle.empty() || !cycle.back().isEqual(points[i]))
            cycle.push_back(points[i]);
    }
    // A loop, because equality has a tolerance: once the last point is dropped, the one before it
    // may also equal the first.
    while (cycle.size() > 1 && cycle.back().isEqual(cycle.front()))
        cycle.pop_back();
    // Checked again after cleaning: A, A, B, B passes the test on count but leaves two points.
    if (cycle.size() < 3)
        throw ErrorCode(ErrorCode::kInvalidInput);
    return cycle;
}

// For each point, the index of the first point equal to it within the tolerance, so that both ends of a
// bridge share their vertices.
std::vector<int> sharedPointIndices(const std::vector<Point3d>& cycle)
{
    std::vector<int> index(cycle.size());
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        index[i] = static_cast<int>(i);
        for (std::size_t j = 0; j < i; ++j)
            if (cycle[j].isEqual(cycle[i])) {
                // Takes the representative of j, not j itself, so the stored index always refers
                // to a point that represents itself. If point 2 equals point 1 and point 1 was
                // mapped to 0, point 2 gets 0 even when it lies just outside the tolerance of
                // point 0. The callers create vertices just for self-representing points and
                // depend on this.
                index[i] = index[j];
                break;
            }
    }
    return index;
}

// Whether the cycle's edge from position k to k + 1 runs back along another of its edges.
std::vector<bool> bridgeEdges(const std::vector<int>& shared)
{
    const std::size_t n = shared.size();
    std::vector<bool> bridge(n, false);
    // An outer ring A B C D joined to a hole E F G is given as A B C D A E F G E, with shared
    // indices 0 1 2 3 0 5 6 7 5. Edge 4 runs 0 to 5 and edge 8, through the wrap-around, 5 to 0,
    // so these two are bridges.
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < n; ++j)
            if (j != k && shared[j] == shared[(k + 1) % n] && shared[(j + 1) % n] == shared[k])
                bridge[k] = true;
    return bridge;
}

// Sums the cross products of a triangle fan from the first point; triangles outside a concave
// outline count negative and cancel. The result points to the side from which the cycle runs
// counter-clockwise, and its length is the area: the unit square gives (1 + 1) * 0.5 = 1. Fewer
// than three points give the null vector, which the extrusion of a single circle relies on.
Vector3d newellAreaVector(const std::vector<Point3d>& cycle)
{
    Vector3d sum;
    for (std::size_t i = 1; i + 1 < cycle.size(); ++i)
        sum += (cycle[i] - cycle[0]) * (cycle[i + 1] - cycle[0]);
    return sum * 0.5;
}

} // namespace

// Goes over the half-edges of each face and sets the flag where the edge and its partner form a
// bridge, so partners must be linked before the call.
void Body::flagBridges()
{
    for (Face* face = firstFace_; face; face = face->next_) {
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            if (edge->isBridgeByPartner())
                edge->setBridgeFlag(true);
    }
}

Body Body::box(const Point3d& corner, const Vector3d& size)
{
    if (!corner.isFinite() || !size.isFinite())
        throw ErrorCode(ErrorCode::kInvalidInput);
    // A negative size extends the box to the other side of the corner: x = 5 with size -2 gives a
    // low x of 3 and an extent of 2. The base is then counter-clockwise from above whatever the
    // signs are.
    const Point3d low{std::min(corner.x, corner.x + size.x), std::min(corner.y, corner.y + size.y),
                      std::min(corner.z, corner.z + size.z)};
    const Vector3d extent{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    const Point3d base[4] = {low, low + Vector3d(extent.x, 0, 0), low + Vector3d(extent.x, extent.y, 0),
                             low + Vector3d(0, extent.y, 0)};
    Body body;
    Vertex* bottom[4];
    Vertex* top[4];
    for (int i = 0; i < 4; ++i)
        bottom[i] = body.addVertex(base[i]);
    for (int i = 0; i < 4; ++i)
        top[i] = body.addVertex(base[i] + Vector3d(0, 0, extent.z));
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Face* side = body.addFace({bottom[i], bottom[j], top[j], top[i]});
        side->attributes_.sourceSegment = i;
    }
    // The bottom runs through the base backwards so that it faces down, and its edges oppose those
    // of the sides, as partners must.
    body.addFace({bottom[0], bottom[3], bottom[2], bottom[1]});
    body.addFace({top[0], top[1], top[2], top[3]});
    body.linkPartners();
    return body;
}

Body Body::extrusion(const Point3d* points, int count, const Vector3d& vector)
{
    // With a null normal, the direction of the sides depends on the polygon's area vector alone.
    return extrusion(points, count, Vector3d::kNull, vector);
}

Body Body::extrusion(const Point3d* points, int count, const Vector3d& normal, const Vector3d& vector)
{
    if (!vector.isFinite() || vector.isNull() || !normal.isFinite())
        throw ErrorCode(ErrorCode::kInvalidInput);
    const std::vector<Point3d> cycle = cleanedCycle(points, count);
    const std::vector<int> shared = sharedPointIndices(cycle);
    const std::vector<bool> bridge = bridgeEdges(shared);
    const std::size_t n = cycle.size();

    // The base must run counter-clockwise about the vector so that the sides face outward.
    const Vector3d areaVector = newellAreaVector(cycle);
    // The normal matters just when the area vector is exactly null; otherwise the order of the
    // points decides. A square that runs clockwise seen from the tip of the vector gives a
    // negative product and is built reversed.
    const double along = areaVector.isNull(0) ? normal % vector : areaVector % vector;
    const bool reversed = along < 0;

    Body body;
    std::vector<Vertex*> bottom(n, nullptr), top(n, nullptr);
    for (std::size_t i = 0; i < n; ++i)
        if (shared[i] == static_cast<int>(i))
            bottom[i] = body.addVertex(cycle[i]);
    for (std::size_t i = 0; i < n; ++i)
        if (shared[i] == static_cast<int>(i))
            top[i] = body.addVertex(cycle[i] + vector);
    for (std::size_t i = 0; i < n; ++i) {
        // Repeated points take over their representative's vertices, so the two copies of a bridge
        // end meet in one vertex instead of leaving a slit.
        bottom[i] = bottom[static_cast<std::size_t>(shared[i])];
        top[i] = top[static_cast<std::size_t>(shared[i])];
    }

    int ring = 0, segment = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t j = (k + 1) % n;
        if (bridge[k]) {
            // Crossing a bridge leads into another ring; segments count within their ring.
            ++ring;
            segment = 0;
            continue;
        }
        // Swapping k and j turns the side over when the base runs clockwise about the vector.
        // Sides are added before the caps, and the overload with vertex data counts on that order.
        Face* side = reversed ? body.addFace({bottom[j], bottom[k], top[k], top[j]})
                              : body.addFace({bottom[k], bottom[j], top[j], top[k]});
        side->attributes_.sourceRing = ring;
        side->attributes_.sourceSegment = segment++;
    }
    std::vector<Vertex*> startCap, endCap;
    for (std::size_t k = 0; k < n; ++k) {
        // The two caps run in opposite directions, both starting at point 0: for n = 4 without
        // reversal the start cap is 0 3 2 1 and the end cap 0 1 2 3. Bridge edges stay in the
        // caps, twice and in opposite directions, which keeps a hole in the same loop as the
        // outline.
        startCap.push_back(bottom[reversed ? k : (n - k) % n]);
        endCap.push_back(top[reversed ? (n - k) % n : k]);
    }
    body.addFace(startCap);
    body.addFace(endCap);
    body.linkPartners();
    body.flagBridges();
    return body;
}

Body Body::face(const Point3d* points, int count, bool reverse)
{
    std::vector<Point3d> cycle = cleanedCycle(points, count);
    // The first point keeps its place: A B C D becomes A D C B.
    if (reverse)
        std::reverse(cycle.begin() + 1, cycle.end());
    const std::vector<int> shared = sharedPointIndices(cycle);
    Body body;
    std::vector<Vertex*> vertices(cycle.size(), nullptr);
    for (std::size_t i = 0; i < cycle.size(); ++i)
        vertices[i] =
            shared[i] == static_cast<int>(i) ? body.addVertex(cycle[i]) : vertices[static_cast<std::size_t>(shared[i])];
    body.addFace(vertices);
    body.linkPartners();
    body.flagBridges();
    return body;
}

namespace {

// The direction in which the expanded polygon's edge k runs at its start or its end: along the edge for a
// straight segment, along the true circle (not the facet's chord) for an arc's facet.
Vector3d edgeTangent(const ExpandedPolygon& polygon, std::size_t k, bool atEnd)
{
    const std::size_t n = polygon.points.size();
    const Point3d& from = polygon.points[k];
    const Point3d& to = polygon.points[(k + 1) % n];
    const Vector3d chord = to - from;
    if (polygon.arcOf[k] < 0)
        return chord.normalized();
    const Circle3d& circle = polygon.circles[static_cast<std::size_t>(polygon.arcOf[k])];
    // The normal crossed with the radius gives the tangent for a counter-clockwise arc; the
    // comparison with the chord then flips it for an arc that is run through the other way.
    const Vector3d tangent = (circle.normal * ((atEnd ? to : from) - circle.center)).normalized();
    return tangent % chord < 0 ? -tangent : tangent;
}

// Where an arc runs on into a straight segment or another arc without a bend, the side edge between them
// is as smooth as those between the arc's own facets, and is drawn only as a silhouette.
void smoothTangentJoins(const ExpandedPolygon& polygon, const std::vector<Face*>& sideOf)
{
    const std::size_t n = polygon.points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        Face* before = sideOf[k];
        Face* after = sideOf[next];
        // Equal arc numbers mean two facets of one arc, whose edge is flagged by the caller, or
        // two straight segments, both -1, whose edge stays sharp. A null side is a bridge.
        if (!before || !after || polygon.arcOf[k] == polygon.arcOf[next])
            continue;
        const Vector3d ending = edgeTangent(polygon, k, true);
        const Vector3d starting = edgeTangent(polygon, next, false);
        // Parallel tangents are not enough: at a cusp the outline turns straight back, the product
        // is negative and the edge stays visible.
        if (ending % starting <= 0 || !ending.isParallel(starting))
            continue;
        Edge* edge = before->edgeLoop();
        for (int i = 0; i < before->edgeCount(); ++i, edge = edge->next())
            if (!edge->isFree() && edge->partner()->face() == after) {
                edge->setApproxFlag(true);
                edge->partner()->setApproxFlag(true);
            }
    }
}

} // namespace

Body Body::extrusion(const Point3d* points, const PolygonVertexData* const* vertexData, int count,
                     const Vector3d& normal, const Vector3d& vector)
{
    if (!vertexData)
        return extrusion(points, count, normal, vector);
    // A single point is enough here, since its vertex data may describe a full circle that expands
    // to a whole polygon.
    if (!points || count < 1 || !vector.isFinite() || vector.isNull())
        throw ErrorCode(ErrorCode::kInvalidInput);
    std::vector<Point3d> given(points, points + count);
    for (const Point3d& p : given)
        if (!p.isFinite())
            throw ErrorCode(ErrorCode::kInvalidInput);
    // Without a given normal the area vector of the unexpanded points serves. It is null for a
    // lone circle or for points on a line, and then the extrusion vector takes its place.
    Vector3d polygonNormal = normal.isNull(0) ? newellAreaVector(given) : normal;
    if (polygonNormal.isNull(0))
        polygonNormal = vector;

    // The polygon with its arcs as facets; per edge the input segment and the arc it lies on, or -1.
    const ExpandedPolygon expanded = expandAugmentedPolygonToSimplePolygon(points, vertexData, count, polygonNormal);
    const std::vector<Point3d>& cycle = expanded.points;
    const std::vector<int>& segmentOf = expanded.segmentOf;
    const std::vector<int>& arcOf = expanded.arcOf;
    Body body = extrusion(cycle.data(), static_cast<int>(cycle.size()), polygonNormal, vector);

    // The side faces come first, one per edge that is not a bridge, in cycle order.
    std::vector<Surface*> surfaces;
    for (std::size_t arc = 0; arc < expanded.circles.size(); ++arc) {
        const Circle3d& circle = expanded.circles[arc];
        const int facets = expanded.facetCounts[arc];
        // Facets swept along the circle's normal lie on a cylinder. An oblique sweep does not give
        // a circular one, so its facets share an unspecified surface that still marks them as one
        // smooth group.
        const bool alongAxis = vector.isParallel(circle.normal);
        surfaces.push_back(alongAxis ? body.addSurface(std::make_unique<CylinderSurface>(
                                           Line3d(circle.center, circle.normal), circle.radius,
                                           facets >= 3 ? facets : kDefaultFacetCount))
                                     : body.addSurface(std::make_unique<UnspecifiedSurface>()));
    }
    // Bridges are found again on the expanded points to keep step with the side faces. The pairing
    // requires that the plain extrusion has kept all of these points, since a dropped one would
    // shift the faces after it.
    const std::vector<bool> bridge = bridgeEdges(sharedPointIndices(cycle));
    std::vector<Face*> sideOf(cycle.size(), nullptr);
    Face* side = body.firstFace_;
    for (std::size_t k = 0; k < cycle.size() && side; ++k) {
        if (bridge[k])
            continue;
        sideOf[k] = side;
        // Replaces the count within the ring, which numbered facets, by the input segment, so all
        // facets of one arc carry the same number.
        side->attributes_.sourceSegment = segmentOf[k];
        if (arcOf[k] >= 0)
            side->surface_ = surfaces[static_cast<std::size_t>(arcOf[k])];
        side = side->next_;
    }
    // A separate pass, because both neighbours must have their surface before they can be
    // compared. Caps have none, so the rims between an arc and its caps stay sharp. Each half-edge
    // is flagged from its own face.
    for (Face* face = body.firstFace_; face; face = face->next_) {
        if (!face->surface_)
            continue;
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            if (!edge->isFree() && edge->partner_->face_->surface_ == face->surface_)
                edge->setApproxFlag(true);
    }
    smoothTangentJoins(expanded, sideOf);
    return body;
}

} // namespace Moldex
