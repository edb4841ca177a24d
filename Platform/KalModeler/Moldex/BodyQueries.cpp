// Point, ray and contact queries of a body.
#include "Moldex/Body.h"

#include "Moldex/Boolean/BooleanModel.h"
#include "Moldex/Polygon2d.h"

#include <algorithm>
#include <cmath>

namespace Moldex {

namespace {

// Directions with no simple relation to building axes, for rays that decide inside or outside.
const Vector3d kProbeDirections[] = {{0.5773, 0.6231, 0.5276},
                                     {-0.3179, 0.8412, -0.4374},
                                     {0.7071, -0.1937, 0.6801},
                                     {-0.6213, -0.5419, 0.5660},
                                     {0.1032, 0.3921, -0.9141}};
// A ray this close to parallel with a face's plane is taken as running in it.
constexpr double kGrazing = 1e-9;

double distanceToSegment3d(const Point3d& p, const Point3d& a, const Point3d& b, double& t)
{
    const Vector3d along = b - a;
    const double lengthSqrd = along.lengthSqrd();
    t = lengthSqrd > 0 ? std::clamp(((p - a) % along) / lengthSqrd, 0.0, 1.0) : 0;
    return p.distanceTo(lerp(a, b, t));
}

// The far end of a ray from the point that leaves the box: the faces it may meet lie along the segment.
Point3d beyondBox(const Interval3d& box, const Point3d& point, const Vector3d& unit)
{
    // No point of the box is farther from its centre than half the diagonal, so the whole diagonal
    // plus one puts the end outside for any start. This holds only if the direction passed in has
    // length one.
    const double reach = point.distanceTo(box.center()) + box.size().length() + 1;
    return point + unit * reach;
}

// Whether a point clear of the boundary lies inside, by the winding of rays; a ray that grazes an edge tries the
// next direction.
bool insideByRays(const Body& body, const Point3d& point)
{
    int winding = 0;
    const Interval3d box = body.interval();
    std::vector<const Face*> along;
    for (const Vector3d& raw : kProbeDirections) {
        const Vector3d direction = raw.normalized();
        winding = 0;
        bool clean = true;
        body.facesAlong(point, beyondBox(box, point, direction), along);
        for (std::size_t f = 0; f < along.size() && clean; ++f) {
            const Face* face = along[f];
            const Plane& plane = face->plane();
            const double along = plane.normal % direction;
            // A ray nearly parallel to the plane has no usable crossing, and the division below
            // would blow up.
            if (std::fabs(along) < kGrazing)
                continue;
            const double s = -plane.distance(point) / along;
            if (s <= 0)
                continue;
            const Point3d hit = point + direction * s;
            const Projection2d project(plane.normal);
            const Point2d q = project(hit);
            int crossing = 0;
            const Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
                if (edge->isBridgeByPartner())
                    continue;
                const Point2d a = project(edge->startPoint()), b = project(edge->endPoint());
                // Next to an edge, rounding could count the hit in both of the neighbouring faces
                // or in neither, so the whole direction is given up rather than this one hit.
                if (distanceToSegment(q, a, b) <= gEpsAbs)
                    clean = false;
                crossing += windingCrossing(q, a, b);
            }
            // With normals pointing outward, leaving the body adds one and entering takes one
            // away: from inside a box the sum is 1, while a ray that passes right through from
            // outside gives -1 + 1 = 0.
            if (crossing != 0)
                winding += along > 0 ? 1 : -1;
        }
        if (clean)
            break;
    }
    return winding > 0;
}

} // namespace

// Returns 0 for bodies apart, 1 for bodies that only touch and 2 for a common volume. The tests
// run from cheap to costly, and the contact search relies on the common volume having been ruled
// out.
int Body::interfere(const Body& other) const
{
    if (isEmpty() || other.isEmpty())
        return 0;
    // One box is widened by the tolerance so that bodies in mere contact are not dismissed here.
    if (!interval(gEpsAbs).intersects(other.interval()))
        return 0;
    if (!(*this * other).isEmpty())
        return 2;
    // No common volume: touching means that some entity of one lies on an entity of the other.
    boolean::Model model(*this, other, std::max(gEpsAbs, 0x1p-48 * interval().largestCoordinate()),
                         /*weldOwnVertices=*/false);
    boolean::runPhases(model);
    for (const boolean::WorkEdge& edge : model.edges)
        if (!edge.splits.empty())
            return 1;
    for (const boolean::WorkFace& face : model.faces) {
        if (!face.interior.empty() || !face.imprints.empty())
            return 1;
        // Bodies that meet corner to corner need not split an edge or mark a face. Such a contact
        // shows as a half-edge of B starting at a vertex that belongs to A.
        if (face.body == boolean::kBodyB)
            for (const boolean::WorkLoop& loop : face.loops)
                for (const boolean::WorkHalfEdge& half : loop)
                    if (model.ownerBody[static_cast<std::size_t>(half.from)] == boolean::kBodyA)
                        return 1;
    }
    return 0;
}

// Returns 0 outside, 1 at a vertex, 2 on an edge, 3 within a face and 4 inside the body. The edge
// handed out is set for 1 and 2 and null otherwise; for a vertex it is an edge that starts there.
int Body::contains(const Point3d& point, Edge** edgeOut) const
{
    if (edgeOut)
        *edgeOut = nullptr;
    if (isEmpty() || !interval(gEpsAbs).contains(point))
        return 0;
    // An edge or face hit is only remembered, because a face later in the list may still show the
    // point to be at a vertex, which returns at once.
    int best = 0;
    Interval3d around;
    around += point;
    std::vector<const Face*> near;
    facesNear(around.inflate(gEpsAbs), near);
    for (const Face* nearFace : near) {
        Face* face = const_cast<Face*>(nearFace); // this body's own face, handed out through the edge
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            if (edge->isBridgeByPartner())
                continue;
            if (edge->startPoint().isEqual(point)) {
                if (edgeOut)
                    *edgeOut = edge;
                return 1;
            }
            double t = 0;
            if (best < 2 && distanceToSegment3d(point, edge->startPoint(), edge->endPoint(), t) <= gEpsAbs) {
                best = 2;
                if (edgeOut)
                    *edgeOut = edge;
            }
        }
        if (best == 0 && face->isPointInside(point))
            best = 3;
    }
    if (best == 2 || best == 3)
        return best;
    // Rays are cast only after every boundary case has returned, since insideByRays expects a
    // point clear of the boundary.
    return insideByRays(*this, point) ? 4 : 0;
}

// Returns 0 for no hit, 1 for a vertex, 2 for an edge and 3 for the inside of a face. The search
// measures in true length along the unit vector, so that tolerances mean distances, and the
// parameter is scaled back at the end: with direction (0,0,2), a hit 6 away gives 3.
int Body::rayIntersection(const Point3d& origin, const Vector3d& direction, double& parameter, Edge** edgeOut,
                          Face** faceOut) const
{
    const Vector3d unit = direction.normalized();
    const double scale = direction.length();
    int best = 0;
    double bestS = kMaxReal;
    Edge* bestEdge = nullptr;
    Face* bestFace = nullptr;
    // A hit replaces the best one when nearer by more than the tolerance, or as near and of lower dimension.
    auto offer = [&](double s, int kind, Edge* edge, Face* face) {
        // A hit behind the origin by no more than the tolerance counts as one at the origin, so a
        // ray starting on the surface still meets it.
        if (s < -gEpsAbs)
            return;
        s = std::max(s, 0.0);
        const bool nearer = s < bestS - gEpsAbs;
        const bool asNear = std::fabs(s - bestS) <= gEpsAbs && kind < best;
        if (best == 0 || nearer || asNear) {
            best = kind;
            bestS = s;
            bestEdge = edge;
            bestFace = face;
        }
    };
    // Sorts a hit on the face's plane into corner, edge or inside, lowest dimension first, and
    // offers nothing if it misses the face.
    auto offerPoint = [&](double s, Face* face, const Point3d& hit) {
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            if (edge->isBridgeByPartner())
                continue;
            if (edge->startPoint().isEqual(hit)) {
                offer(s, 1, edge, face);
                return;
            }
        }
        // Edges wait until all corners have been tried; in a single pass, an edge ending at the
        // hit would be taken before the corner that starts the next one.
        edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            double t = 0;
            if (!edge->isBridgeByPartner() &&
                distanceToSegment3d(hit, edge->startPoint(), edge->endPoint(), t) <= gEpsAbs) {
                offer(s, 2, edge, face);
                return;
            }
        }
        if (face->isPointInside(hit))
            offer(s, 3, nullptr, face);
    };
    std::vector<const Face*> along;
    if (!unit.isNull(0) && !isEmpty())
        facesAlong(origin, beyondBox(interval(), origin, unit), along);
    for (const Face* alongFace : along) {
        Face* face = const_cast<Face*>(alongFace); // this body's own face, handed out through the edge
        const Plane& plane = face->plane();
        const double along = plane.normal % unit;
        const double distance = plane.distance(origin);
        if (std::fabs(along) >= kGrazing) {
            offerPoint(-distance / along, face, origin + unit * (-distance / along));
            continue;
        }
        if (std::fabs(distance) > gEpsAbs)
            continue;
        // The ray runs in the face's plane: it meets the face where it starts inside it or crosses an edge.
        if (face->isPointInside(origin))
            offerPoint(0, face, origin);
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            if (edge->isBridgeByPartner())
                continue;
            const Vector3d side = edge->vector();
            const Vector3d across = unit * side;
            const double denominator = across.lengthSqrd();
            // Both sides carry the squared edge length, so this compares the squared sine of the
            // angle and does not depend on how long the edge is. An edge of no length also comes
            // here, which keeps the divisions below from zero.
            if (denominator <= gEpsNorSqrd * side.lengthSqrd()) {
                // Along the edge's line: it is met at its nearer end.
                double t = 0;
                if (distanceToSegment3d(origin, edge->startPoint(), edge->endPoint(), t) <= gEpsAbs)
                    offer(0, 2, edge, face);
                else if (Line3d(origin, unit).distanceTo(edge->startPoint()) <= gEpsAbs)
                    for (const Point3d& end : {edge->startPoint(), edge->endPoint()})
                        offerPoint((end - origin) % unit, face, end);
                continue;
            }
            const Vector3d w = edge->startPoint() - origin;
            // Solves origin + unit * s = start + side * t. For a ray from (0,0,0) along x and an
            // edge from (3,-1,0) to (3,3,0), across is (0,0,4), so s = 48/16 = 3 and t = 4/16 =
            // 0.25. Only t is checked here, as offer drops an s behind the origin.
            const double s = ((w * side) % across) / denominator;
            const double t = ((w * unit) % across) / denominator;
            if (t >= 0 && t <= 1)
                offerPoint(s, face, origin + unit * s);
        }
    }
    // A null direction gathers no faces and leaves best at 0, so its zero length is never divided
    // by.
    parameter = best ? bestS / scale : 0;
    if (edgeOut)
        *edgeOut = bestEdge;
    if (faceOut)
        *faceOut = bestFace;
    return best;
}

// Finds the nearest point of the boundary, also for a point inside the body. An empty body gives
// the point itself back, and of equally near candidates the first found stays.
Point3d Body::closestPointOnBody(const Point3d& point) const
{
    Point3d best = point;
    double bestDistance = kMaxReal;
    for (const Face* face = firstFace_; face; face = face->next_) {
        const Point3d onPlane = face->plane().project(point);
        if (face->isPointInside(onPlane)) {
            const double distance = point.distanceTo(onPlane);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = onPlane;
            }
            // The foot of the perpendicular is the nearest point of the whole plane, so no edge of
            // this face can do better.
            continue;
        }
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            double t = 0;
            const double distance = distanceToSegment3d(point, edge->startPoint(), edge->endPoint(), t);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = lerp(edge->startPoint(), edge->endPoint(), t);
            }
        }
    }
    return best;
}

Body::MassProperties Body::massProperties() const
{
    MassProperties properties;
    properties.area = surfaceArea();
    properties.volume = volume();
    // An empty body has no first edge to take the apex from.
    if (isEmpty())
        return properties;
    const Point3d apex = firstFace_->firstEdge_->startPoint();
    Vector3d moment, areaMoment;
    double sixfold = 0, areaSum = 0;
    for (const Face* face = firstFace_; face; face = face->next_) {
        const Edge* first = face->firstEdge_;
        const Vector3d a = first->startPoint() - apex;
        const Edge* edge = first->next_;
        for (int i = 1; i + 1 < face->edgeCount_; ++i, edge = edge->next_) {
            const Vector3d b = edge->startPoint() - apex, c = edge->endPoint() - apex;
            const double tetra = a % (b * c);
            sixfold += tetra;
            // A tetrahedron's centroid is a quarter of the sum of its corners, with the apex as
            // origin. The weight stays sixfold, which cancels on dividing by sixfold: edges of 4
            // along the three axes give tetra = 64, moment (64,64,64) and centroid (1,1,1).
            moment += (a + b + c) * (tetra / 4);
            const double triangle = ((b - a) * (c - a)).length() / 2;
            areaSum += triangle;
            areaMoment += (a + b + c) * (triangle / 3);
        }
    }
    // A body whose signed volumes sum to exactly zero falls back to the centroid of its triangles
    // by area, and without any area to the apex itself.
    const Vector3d offset =
        std::fabs(sixfold) > 0 ? moment / sixfold : (areaSum > 0 ? areaMoment / areaSum : Vector3d());
    properties.centroid = apex + offset;
    return properties;
}

} // namespace Moldex
