// Skins through planar sections.
#include "Moldex/Body.h"

#include "Moldex/ErrorCode.h"
#include "Moldex/PolygonVertexData.h"

#include <cmath>

namespace Moldex {

namespace {

// Reads the corners of a section, which must be a body of exactly one face. Only the first loop is
// used, so further loops of the face do not reach the skin.
std::vector<Point3d> sectionPoints(const Body& section)
{
    if (section.faceCount() != 1)
        throw ErrorCode(ErrorCode::kInvalidInput);
    std::vector<Point3d> points;
    const auto loops = section.faceList()->extractAllLoops();
    if (loops.empty())
        throw ErrorCode(ErrorCode::kInvalidInput);
    for (const Edge* edge : loops.front()) {
        if (!edge->startPoint().isFinite())
            throw ErrorCode(ErrorCode::kInvalidInput);
        points.push_back(edge->startPoint());
    }
    return points;
}

// The cycle without repeated consecutive vertices; empty when fewer than three remain.
std::vector<Vertex*> cleaned(const std::vector<Vertex*>& cycle)
{
    std::vector<Vertex*> out;
    for (Vertex* vertex : cycle)
        if (out.empty() || out.back() != vertex)
            out.push_back(vertex);
    // The cycle is closed, so its last vertex must differ from its first too: a, b, c, a becomes
    // a, b, c, while a, a, b, b shrinks to two vertices and comes back empty.
    while (out.size() > 1 && out.back() == out.front())
        out.pop_back();
    if (out.size() < 3)
        out.clear();
    return out;
}

// The largest distance of the four points from their mean plane, whose normal is the cross product
// of the diagonals. Lifting one corner of a unit square by 0.2 gives about 0.05, a quarter of the
// lift. Parallel or vanishing diagonals give no normal and count as planar.
double planarityOf(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d)
{
    const Vector3d normal = ((c - a) * (d - b)).normalized();
    if (normal.isNull(0))
        return 0;
    const double mean = (normal % (a.asVector() + b.asVector() + c.asVector() + d.asVector())) / 4;
    return std::max({std::fabs(normal % a.asVector() - mean), std::fabs(normal % b.asVector() - mean),
                     std::fabs(normal % c.asVector() - mean), std::fabs(normal % d.asVector() - mean)});
}

} // namespace

// Joins point i of each section to point i of the next, so the sections need equal point counts
// and matching starting points. All is built in a local body and assigned at the end; input that
// is refused with a throw leaves this body as it was.
void Body::skin(const Body* sections, int count, bool capEnds, bool smooth)
{
    if (!sections || count < 2)
        throw ErrorCode(ErrorCode::kInvalidInput);
    std::vector<std::vector<Point3d>> rings;
    for (int s = 0; s < count; ++s)
        rings.push_back(sectionPoints(sections[s]));
    const std::size_t n = rings.front().size();
    for (const auto& ring : rings)
        if (ring.size() != n || n < 3)
            throw ErrorCode(ErrorCode::kInvalidInput);

    Body body;
    // Equal points of coinciding sections share a vertex, so that the sides between them vanish.
    std::vector<std::vector<Vertex*>> vertices(rings.size());
    std::vector<Vertex*> made;
    for (std::size_t s = 0; s < rings.size(); ++s)
        for (const Point3d& p : rings[s]) {
            Vertex* found = nullptr;
            for (Vertex* v : made)
                if (v->point().isEqual(p)) {
                    found = v;
                    break;
                }
            if (!found) {
                found = body.addVertex(p);
                made.push_back(found);
            }
            // A shared vertex is entered again, so that position i in the list still stands for
            // point i of the section.
            vertices[s].push_back(found);
        }

    std::vector<Edge*> diagonals;
    for (std::size_t s = 0; s + 1 < rings.size(); ++s)
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            Vertex* a = vertices[s][i];
            Vertex* b = vertices[s][j];
            Vertex* c = vertices[s + 1][j];
            Vertex* d = vertices[s + 1][i];
            if (planarityOf(a->point(), b->point(), c->point(), d->point()) <= gEpsAbs) {
                // Where the sections share a point, a and d are the same vertex and the quad
                // becomes the triangle a, b, c.
                const std::vector<Vertex*> quad = cleaned({a, b, c, d});
                if (!quad.empty()) {
                    Face* face = body.addFace(quad);
                    if (face->areaVector().isNull(gEpsAbsSqrd))
                        body.deleteFace(face);
                }
                continue;
            }
            // A twisted quad: two triangles along the diagonal from a to c.
            for (const std::vector<Vertex*>& triangle :
                 {std::vector<Vertex*>{a, b, c}, std::vector<Vertex*>{a, c, d}}) {
                const std::vector<Vertex*> cycle = cleaned(triangle);
                if (cycle.empty())
                    continue;
                Face* face = body.addFace(cycle);
                // A face is deleted before any of its edges are recorded, so the list of diagonals
                // never holds an edge of a deleted face.
                if (face->areaVector().isNull(gEpsAbsSqrd)) {
                    body.deleteFace(face);
                    continue;
                }
                Edge* edge = face->firstEdge_;
                for (int k = 0; k < face->edgeCount_; ++k, edge = edge->next_) {
                    // The first triangle runs the diagonal from c to a and the second from a to c,
                    // so both directions are tested and both half-edges get flagged.
                    const bool isDiagonal = (edge->vertex_ == a && edge->endVertex() == c) ||
                                            (edge->vertex_ == c && edge->endVertex() == a);
                    if (isDiagonal)
                        diagonals.push_back(edge);
                }
            }
        }
    if (capEnds) {
        // The sides run along the first section forwards and along the last one backwards. The
        // start cap is therefore reversed and the end cap is not, so that each shared edge is used
        // once in each direction.
        std::vector<Vertex*> start(vertices.front().rbegin(), vertices.front().rend());
        if (const auto cycle = cleaned(start); !cycle.empty())
            body.addFace(cycle);
        if (const auto cycle = cleaned(vertices.back()); !cycle.empty())
            body.addFace(cycle);
    }
    body.linkPartners();
    for (Edge* edge : diagonals)
        edge->setApproxFlag(true);
    // The direction of the sweep decides the sign: a square counter-clockwise from above gives a
    // positive volume when swept up and a negative one when swept down, and then all cycles are
    // turned round.
    if (body.volume() < 0)
        body.negate();

    if (smooth) {
        // Edges along inner sections between side faces that bend only a little are smooth.
        for (std::size_t s = 1; s + 1 < rings.size(); ++s)
            for (std::size_t i = 0; i < n; ++i) {
                const Vertex* a = vertices[s][i];
                const Vertex* b = vertices[s][(i + 1) % n];
                for (Face* face = body.firstFace_; face; face = face->next_) {
                    Edge* edge = face->firstEdge_;
                    for (int k = 0; k < face->edgeCount_; ++k, edge = edge->next_) {
                        const bool along = (edge->vertex_ == a && edge->endVertex() == b) ||
                                           (edge->vertex_ == b && edge->endVertex() == a);
                        if (along && !edge->isFree() && std::fabs(edge->angleBetweenFaces()) < kSmoothSkinAngle)
                            edge->setApproxFlag(true);
                    }
                }
            }
    }
    // The assignment replaces the whole body, so its link to the next body is put back afterwards.
    Body* keptNext = nextBody_;
    *this = std::move(body);
    nextBody_ = keptNext;
}

// Sweeps the profile along the path and hands the resulting sections to skin. The profile starts
// from where it lies and is not moved to path[0]. Entry i of pathData describes the segment from
// path[i] to path[i + 1], and a null entry means a straight one.
void Body::extrusionAlongPath(const Body& profile, const Point3d* path, const PolygonVertexData* const* pathData,
                              int count, const Body* endFace)
{
    if (!path || count < 2)
        throw ErrorCode(ErrorCode::kInvalidInput);
    std::vector<Point3d> section = sectionPoints(profile);
    // The path as points, arcs as their facets, without repeats.
    Vector3d pathNormal;
    // A fan of cross products from the first point gives the normal of the path's plane; a
    // straight path sums to zero and takes a direction perpendicular to the profile's normal
    // instead.
    for (int i = 1; i + 1 < count; ++i)
        pathNormal += (path[i] - path[0]) * (path[i + 1] - path[0]);
    if (pathNormal.isNull(0))
        pathNormal = profile.faceList()->plane().normal.perpendicular();
    std::vector<Point3d> points;
    auto append = [&](const Point3d& p) {
        if (!p.isFinite())
            throw ErrorCode(ErrorCode::kInvalidInput);
        if (points.empty() || !points.back().isEqual(p))
            points.push_back(p);
    };
    for (int i = 0; i + 1 < count; ++i) {
        append(path[i]);
        Circle3d circle;
        const PolygonVertexData* data = pathData ? pathData[i] : nullptr;
        if (data && arcCircle(*data, path[i], path[i + 1], pathNormal, circle))
            for (const Point3d& p : arcFacetPoints(circle, path[i], path[i + 1], data->facetCount))
                append(p);
    }
    append(path[count - 1]);
    if (points.size() < 2)
        throw ErrorCode(ErrorCode::kInvalidInput);

    // Each section slides along its segment onto the next mitre plane, which halves the corner.
    std::vector<Body> sections;
    sections.push_back(Body::face(section.data(), static_cast<int>(section.size())));
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Vector3d along = (points[k] - points[k - 1]).normalized();
        Plane target;
        if (k + 1 < points.size()) {
            // The sum of the two unit directions is the normal of the mitre plane. It vanishes
            // only when they are opposite.
            const Vector3d mitre = (along + (points[k + 1] - points[k]).normalized()).normalized();
            if (mitre.isNull(0))
                throw ErrorCode(ErrorCode::kInvalidInput); // the path turns back on itself
            target = Plane(points[k], mitre);
        } else if (endFace && !endFace->isEmpty()) {
            target = endFace->faceList()->plane();
        } else {
            target = Plane(points[k], along);
        }
        const double facing = target.normal % along;
        // A target plane parallel to the segment is never reached, and the division below would
        // blow up.
        if (std::fabs(facing) < gEpsNor)
            throw ErrorCode(ErrorCode::kInvalidInput);
        for (Point3d& q : section)
            q = q + along * (-target.distance(q) / facing);
        sections.push_back(Body::face(section.data(), static_cast<int>(section.size())));
    }
    skin(sections.data(), static_cast<int>(sections.size()), true, false);
}

} // namespace Moldex
