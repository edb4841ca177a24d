#include "Moldex/Body.h"
#include "Moldex/Polygon2d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Moldex {

namespace {

// More faces about one edge than any body of building parts has; a longer ring is a broken one.
constexpr int kRingLimit = 64;
// Rounding of a vertex relative to the largest coordinate, allowed off its face's plane.
constexpr double kPlanarityRelative = 1e-12;
// The rounding of a vertex's distance from a plane, relative to the largest coordinate: a Boolean puts a vertex
// within the point tolerance of a face's plane, measured about its own origin, and in the world the plane's
// constant and the corner round by about this much more.
constexpr double kDistanceRounding = 0x1p-50;

// Whether the face's loops wind about the point, seen along the face's normal; bridges and folds add nothing, both
// halves of each left out alike.
bool encloses(const Face& face, const Point3d& p)
{
    const Projection2d projection(face.plane().normal);
    const Point2d q = projection(p);
    int winding = 0;
    const Edge* edge = face.edgeLoop();
    for (int i = 0; i < face.edgeCount(); ++i, edge = edge->next())
        if (!edge->isBridgeByPartner())
            winding += windingCrossing(q, projection(edge->startPoint()), projection(edge->endPoint()));
    return winding != 0;
}

// Whether an edge of one face passes through the inside of another face that shares no vertex with it, farther
// than the point tolerance from its plane on both sides and from its boundary. A Boolean decides what lies within
// the tolerance about its own origin; in the world a corner's distance from a plane rounds by up to the largest
// coordinate times kDistanceRounding more, as the planarity allowance takes into account, so the margin grows by
// that too: far from the origin, a corner that a Boolean found exactly a tolerance from another face's plane, and
// so on it, would otherwise be taken as beyond it, and its edges as crossing the face.
bool selfIntersects(const Body& body)
{
    const double eps = crossingMargin(body.interval().largestCoordinate());
    std::vector<const Face*> faces;
    for (const Face* face = body.faceList(); face; face = face->next())
        faces.push_back(face);
    // A sweep along x over the faces' boxes.
    std::sort(faces.begin(), faces.end(),
              [](const Face* a, const Face* b) { return a->interval().lower.x < b->interval().lower.x; });
    auto sharesVertex = [](const Face* f, const Face* g) {
        const Edge* a = f->edgeLoop();
        for (int i = 0; i < f->edgeCount(); ++i, a = a->next()) {
            const Edge* b = g->edgeLoop();
            for (int j = 0; j < g->edgeCount(); ++j, b = b->next())
                if (a->vertex() == b->vertex())
                    return true;
        }
        return false;
    };
    auto pierces = [eps](const Face* f, const Face* g) {
        const Plane& plane = g->plane();
        const Edge* edge = f->edgeLoop();
        for (int i = 0; i < f->edgeCount(); ++i, edge = edge->next()) {
            const double da = plane.distance(edge->startPoint()), db = plane.distance(edge->endPoint());
            if (!((da > eps && db < -eps) || (da < -eps && db > eps)))
                continue;
            const Point3d crossing = lerp(edge->startPoint(), edge->endPoint(), da / (da - db));
            // Clear inside: farther than the tolerance from the face's boundary, and inside it. Whether it is
            // inside is told by the winding alone: a point just over the tolerance outside an edge may lie
            // within it in the plane's coordinates, which round otherwise, and is still outside.
            bool nearBoundary = false;
            const Edge* side = g->edgeLoop();
            for (int k = 0; k < g->edgeCount() && !nearBoundary; ++k, side = side->next()) {
                const Vector3d along = side->vector();
                const double t =
                    along.lengthSqrd() > 0
                        ? std::clamp(((crossing - side->startPoint()) % along) / along.lengthSqrd(), 0.0, 1.0)
                        : 0;
                nearBoundary = crossing.distanceTo(side->startPoint() + along * t) <= eps;
            }
            if (!nearBoundary && encloses(*g, crossing))
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Interval3d box = Interval3d(faces[i]->interval()).inflate(eps);
        for (std::size_t j = i + 1; j < faces.size() && faces[j]->interval().lower.x <= box.upper.x; ++j) {
            if (!box.intersects(faces[j]->interval()) || sharesVertex(faces[i], faces[j]))
                continue;
            if (pierces(faces[i], faces[j]) || pierces(faces[j], faces[i]))
                return true;
        }
    }
    return false;
}

} // namespace

double planarityAllowance(double largestCoordinate)
{
    return std::max(gEpsAbs, largestCoordinate * kPlanarityRelative) + largestCoordinate * kDistanceRounding;
}

double crossingMargin(double largestCoordinate)
{
    return gEpsAbs + largestCoordinate * kDistanceRounding;
}

double Body::volume() const
{
    if (!firstFace_)
        return 0.0;
    // Tetrahedra from one vertex of the body, summed in face order, so that equal bodies give equal sums.
    const Point3d apex = firstFace_->firstEdge_->startPoint();
    const auto sixfoldVolume = [&](auto cross) {
        double sixfold = 0;
        int count = 0;
        for (const Face* face = firstFace_; face; face = face->next_) {
            const Edge* first = face->firstEdge_;
            const Vector3d a = first->startPoint() - apex;
            const Edge* edge = first->next_;
            for (int i = 1; i + 1 < face->edgeCount_; ++i, edge = edge->next_, ++count)
                sixfold += a % cross(edge->startPoint() - apex, edge->endPoint() - apex);
        }
        return std::pair(sixfold, count);
    };
    const auto [sixfold, count] = sixfoldVolume([](const Vector3d& u, const Vector3d& v) { return u * v; });
    // The products of long vectors running nearly parallel may round by far more than they are worth.
    const Vector3d extent = interval().upper - interval().lower;
    if (!tripleSumMayRound(count, extent.x + extent.y + extent.z, std::fabs(sixfold)))
        return sixfold / 6.0;
    return sixfoldVolume([](const Vector3d& u, const Vector3d& v) { return u.accurateCross(v); }).first / 6.0;
}

double Body::surfaceArea() const
{
    double sum = 0;
    for (const Face* face = firstFace_; face; face = face->next_)
        sum += face->areaVector().length();
    return sum;
}

Interval3d Body::interval(double tolerance) const
{
    if (!boxValid_) {
        refreshFaceBoxes();
        box_.init();
        boxSideFaces_.fill(0);
        for (const Face* face = firstFace_; face; face = face->next_)
            addToBox(face->interval());
        boxValid_ = true;
    }
    return Interval3d(box_).inflate(tolerance);
}

bool Body::isValid(int level) const
{
    if (!firstFace_)
        return false;
    // Every half-edge as (from, to) vertex serials; sorted, equal pairs stand together.
    std::vector<std::pair<unsigned, unsigned>> directed;
    for (const Face* face = firstFace_; face; face = face->next_) {
        if (face->body_ != this || face->edgeCount_ < 3 || !face->firstEdge_)
            return false;
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            if (edge->face_ != face || edge->next_->prev_ != edge || edge->prev_->next_ != edge || !edge->vertex_)
                return false;
            if (edge->isFree())
                return false;
            // The ring of partners returns to this half-edge, and every member runs the other way.
            const Edge* member = edge->partner_;
            int steps = 0;
            while (member != edge && steps++ < kRingLimit) {
                const bool opposite =
                    member->vertex_ == edge->next_->vertex_ && member->next_->vertex_ == edge->vertex_;
                const bool same = member->vertex_ == edge->vertex_ && member->next_->vertex_ == edge->next_->vertex_;
                if (!opposite && !same)
                    return false;
                member = member->partner_;
            }
            if (member != edge || edge->partner_->vertex_ != edge->next_->vertex_)
                return false;
            directed.emplace_back(edge->vertex_->serial_, edge->next_->vertex_->serial_);
        }
        if (edge != face->firstEdge_)
            return false;
    }
    // Each edge is used as often in one direction as in the other.
    std::sort(directed.begin(), directed.end());
    for (auto run = directed.begin(); run != directed.end();) {
        const auto runEnd = std::upper_bound(run, directed.end(), *run);
        const auto back = std::equal_range(directed.begin(), directed.end(), std::pair(run->second, run->first));
        if (back.second - back.first != runEnd - run)
            return false;
        run = runEnd;
    }
    if (level >= 0)
        return true;

    const double planarity = planarityAllowance(interval().largestCoordinate());
    for (const Face* face = firstFace_; face; face = face->next_) {
        if (face->areaVector().isNull(0))
            return false;
        const Plane& plane = face->plane();
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            if (std::fabs(plane.distance(edge->startPoint())) > planarity)
                return false;
    }
    return volume() > 0 && !selfIntersects(*this);
}

} // namespace Moldex
