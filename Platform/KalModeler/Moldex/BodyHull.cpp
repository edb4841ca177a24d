// Convex hulls and round primitives.
#include "Moldex/Body.h"

#include "Moldex/ErrorCode.h"
#include "Moldex/PolygonVertexData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace Moldex {

namespace {

using Triangle = std::array<int, 3>;

// The signed distance of q from the triangle's plane, positive on the side from which its corners
// run counter-clockwise. The normal has unit length, so the result can be compared with gEpsAbs.
double heightAbove(const std::vector<Point3d>& p, const Triangle& t, const Point3d& q)
{
    const Vector3d normal = ((p[static_cast<std::size_t>(t[1])] - p[static_cast<std::size_t>(t[0])]) *
                             (p[static_cast<std::size_t>(t[2])] - p[static_cast<std::size_t>(t[0])]))
                                .normalized();
    return normal % (q - p[static_cast<std::size_t>(t[0])]);
}

} // namespace

// Grows the hull point by point: it starts from a tetrahedron, and each point outside replaces the
// triangles it sees by a fan to the border of the hole. Throughout, triangles face outward and
// each edge occurs twice, once in each direction. Fewer than four distinct points, or points all
// on one plane within the tolerance, throw.
Body Body::convexHull(const std::vector<Point3d>& input)
{
    std::vector<Point3d> points;
    for (const Point3d& p : input) {
        if (!p.isFinite())
            throw ErrorCode(ErrorCode::kInvalidInput);
        if (std::none_of(points.begin(), points.end(), [&](const Point3d& q) { return q.isEqual(p); }))
            points.push_back(p);
    }
    if (points.size() < 4)
        throw ErrorCode(ErrorCode::kInvalidInput);
    // A first tetrahedron from extreme points: the farthest from the first, from their line, from their plane.
    auto farthest = [&](auto distance) {
        // On a tie the lowest index wins, so the result depends on the order of the input.
        std::size_t best = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            if (distance(points[i]) > distance(points[best]))
                best = i;
        return best;
    };
    const std::size_t a = 0;
    const std::size_t b = farthest([&](const Point3d& q) { return q.distanceTo(points[a]); });
    const Line3d line = Line3d::through(points[a], points[b]);
    const std::size_t c = farthest([&](const Point3d& q) { return line.distanceTo(q); });
    const Plane base(points[a], points[b], points[c]);
    const std::size_t d = farthest([&](const Point3d& q) { return std::fabs(base.distance(q)); });
    if (points[a].distanceTo(points[b]) <= gEpsAbs || line.distanceTo(points[c]) <= gEpsAbs ||
        std::fabs(base.distance(points[d])) <= gEpsAbs)
        throw ErrorCode(ErrorCode::kInvalidInput);
    const int ia = static_cast<int>(a), ib = static_cast<int>(b), ic = static_cast<int>(c), id = static_cast<int>(d);
    std::vector<Triangle> triangles;
    // The tetrahedron must start with its faces outward. If d lies below the plane of a, b, c,
    // that triangle already faces away from it; otherwise it is turned to a, c, b and the three
    // sides follow suit.
    if (base.distance(points[d]) < 0)
        triangles = {{ia, ib, ic}, {ia, id, ib}, {ib, id, ic}, {ic, id, ia}};
    else
        triangles = {{ia, ic, ib}, {ia, ib, id}, {ib, ic, id}, {ic, ia, id}};

    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == a || i == b || i == c || i == d)
            continue;
        std::vector<bool> visible(triangles.size());
        bool any = false;
        for (std::size_t t = 0; t < triangles.size(); ++t) {
            // A point on a triangle's plane, within the tolerance, does not see it. Points inside
            // the hull or on its surface see none and are skipped.
            visible[t] = heightAbove(points, triangles[t], points[i]) > gEpsAbs;
            any = any || visible[t];
        }
        if (!any)
            continue;
        // The horizon: edges of visible triangles whose other side is not visible.
        std::set<std::pair<int, int>> visibleEdges;
        for (std::size_t t = 0; t < triangles.size(); ++t)
            if (visible[t])
                for (int k = 0; k < 3; ++k)
                    visibleEdges.insert({triangles[t][static_cast<std::size_t>(k)],
                                         triangles[t][static_cast<std::size_t>((k + 1) % 3)]});
        std::vector<Triangle> kept;
        for (std::size_t t = 0; t < triangles.size(); ++t)
            if (!visible[t])
                kept.push_back(triangles[t]);
        for (std::size_t t = 0; t < triangles.size(); ++t) {
            if (!visible[t])
                continue;
            for (int k = 0; k < 3; ++k) {
                const int from = triangles[t][static_cast<std::size_t>(k)];
                const int to = triangles[t][static_cast<std::size_t>((k + 1) % 3)];
                // An edge whose reverse also belongs to a visible triangle lies inside the hole.
                // With 1 2 3 and 3 2 4 visible, 2-3 and 3-2 cancel, and 1-2, 3-1, 2-4 and 4-3
                // remain for four new triangles. Keeping the direction from-to makes the new
                // triangle face outward and match its neighbour beyond the horizon.
                if (!visibleEdges.count({to, from}))
                    kept.push_back({from, to, static_cast<int>(i)});
            }
        }
        triangles = std::move(kept);
    }

    Body hull;
    // Vertices are created when a triangle first uses them, so points swallowed by the hull leave
    // none behind.
    std::vector<Vertex*> vertices(points.size(), nullptr);
    for (const Triangle& t : triangles)
        for (int index : t)
            if (!vertices[static_cast<std::size_t>(index)])
                vertices[static_cast<std::size_t>(index)] = hull.addVertex(points[static_cast<std::size_t>(index)]);
    for (const Triangle& t : triangles)
        hull.addFace({vertices[static_cast<std::size_t>(t[0])], vertices[static_cast<std::size_t>(t[1])],
                      vertices[static_cast<std::size_t>(t[2])]});
    hull.linkPartners();
    // Coplanar triangles become maximal faces, as a Boolean merges them.
    hull.mergeCoplanarEntities();
    // Done after merging, so that the flag is on the faces that remain.
    for (Face* face = hull.firstFace_; face; face = face->next_)
        face->attributes_.flags |= kFaceConvex;
    return hull;
}

Body Body::convexHull(const Body& body)
{
    std::vector<const Face*> faces;
    for (const Face* face = body.firstFace_; face; face = face->next_)
        faces.push_back(face);
    return convexHull(faces);
}

Body Body::convexHull(const std::vector<const Face*>& faces)
{
    std::vector<Point3d> points;
    for (const Face* face : faces) {
        const Edge* edge = face->firstEdge_;
        // A corner is collected once for each face that meets there; the overload for points
        // removes the repeats.
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            points.push_back(edge->startPoint());
    }
    return convexHull(points);
}

Body Body::cylinder(const Point3d& baseCentre, const Vector3d& axis, double radius, int facetCount)
{
    // The negated comparison also refuses a radius that is NaN.
    if (!(radius > gEpsAbs) || axis.isNull() || !baseCentre.isFinite() || !axis.isFinite())
        throw ErrorCode(ErrorCode::kInvalidInput);
    PolygonVertexData circle;
    circle.circle = Circle3d(baseCentre, axis, radius);
    circle.facetCount = facetCount;
    // The circle starts where its facets do, so that no end point is added.
    const std::vector<Point3d> facets = arcFacetPoints(circle.circle, baseCentre + axis.perpendicular() * radius,
                                                       baseCentre + axis.perpendicular() * radius, facetCount);
    const Point3d start = facets.empty() ? baseCentre + axis.perpendicular() * radius : facets.front();
    // One point with a full circle as its vertex data makes the whole polygon. The axis is both
    // normal and extrusion vector, so its length is the height and the sides get a cylinder as
    // their surface.
    const PolygonVertexData* data[] = {&circle};
    return extrusion(&start, data, 1, axis, axis);
}

Body Body::cone(const Point3d& baseCentre, const Vector3d& axis, double radius, int facetCount)
{
    if (!(radius > gEpsAbs) || axis.isNull() || !baseCentre.isFinite() || !axis.isFinite())
        throw ErrorCode(ErrorCode::kInvalidInput);
    const Circle3d base(baseCentre, axis, radius);
    const Point3d start = baseCentre + axis.perpendicular() * radius;
    std::vector<Point3d> points = arcFacetPoints(base, start, start, facetCount);
    // If the facet points already contain the start, convexHull drops the second copy.
    points.insert(points.begin(), start);
    points.push_back(baseCentre + axis);
    Body cone = convexHull(points);
    Surface* smooth = cone.addSurface(std::make_unique<UnspecifiedSurface>());
    // Separates the sides from the base, whose normal is parallel to the axis and which keeps no
    // surface. For a radius of 1 and a height of 1 the product is about 0.7 on the sides and 1 on
    // the base.
    for (Face* face = cone.firstFace_; face; face = face->next_)
        if (std::fabs(face->plane().normal % axis.normalized()) < 1 - gEpsNor)
            face->surface_ = smooth;
    cone.setAEFAndBEFFlags();
    return cone;
}

Body Body::sphere(const Point3d& centre, double radius, int facetCount)
{
    if (!(radius > gEpsAbs) || !centre.isFinite())
        throw ErrorCode(ErrorCode::kInvalidInput);
    const int around = facetCount >= 3 ? facetCount : kDefaultFacetCount;
    // Half as many steps from pole to pole as around, and at least two so that there is an
    // equator. With 8 facets around, 4 steps give 3 rings of 8 points, 26 points with the poles.
    const int rings = std::max(2, around / 2);
    std::vector<Point3d> points{centre + Vector3d(0, 0, radius), centre - Vector3d(0, 0, radius)};
    // The poles are left out of the rings, where they would give the same point again for each
    // azimuth.
    for (int ring = 1; ring < rings; ++ring) {
        const double polar = M_PI * ring / rings;
        for (int k = 0; k < around; ++k) {
            const double azimuth = 2 * M_PI * k / around;
            points.push_back(centre + Vector3d(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth),
                                               std::cos(polar)) *
                                          radius);
        }
    }
    Body sphere = convexHull(points);
    Surface* smooth = sphere.addSurface(std::make_unique<UnspecifiedSurface>());
    for (Face* face = sphere.firstFace_; face; face = face->next_)
        face->surface_ = smooth;
    sphere.setAEFAndBEFFlags();
    return sphere;
}

} // namespace Moldex
