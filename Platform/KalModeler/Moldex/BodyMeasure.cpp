#include "Moldex/Body.h"

#include <cmath>
#include <map>

namespace Moldex {

namespace {

// More faces about one edge than any body of building parts has; a longer ring is a broken one.
constexpr int kRingLimit = 64;
// Rounding of a vertex relative to the largest coordinate, allowed off its face's plane.
constexpr double kPlanarityRelative = 1e-12;

} // namespace

double Body::volume() const
{
    if (!firstFace_)
        return 0.0;
    // Tetrahedra from one vertex of the body, summed in face order, so that equal bodies give equal sums.
    const Point3d apex = firstFace_->firstEdge_->startPoint();
    double sixfold = 0;
    for (const Face* face = firstFace_; face; face = face->next_) {
        const Edge* first = face->firstEdge_;
        const Vector3d a = first->startPoint() - apex;
        const Edge* edge = first->next_;
        for (int i = 1; i + 1 < face->edgeCount_; ++i, edge = edge->next_)
            sixfold += a % ((edge->startPoint() - apex) * (edge->endPoint() - apex));
    }
    return sixfold / 6.0;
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
    Interval3d box;
    for (const Face* face = firstFace_; face; face = face->next_) {
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            box += edge->startPoint();
    }
    return box.inflate(tolerance);
}

bool Body::isValid(int level) const
{
    if (!firstFace_)
        return false;
    std::map<std::pair<unsigned, unsigned>, int> directed;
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
            ++directed[{edge->vertex_->serial_, edge->next_->vertex_->serial_}];
        }
        if (edge != face->firstEdge_)
            return false;
    }
    for (const auto& [key, count] : directed) {
        const auto back = directed.find({key.second, key.first});
        if (back == directed.end() || back->second != count)
            return false;
    }
    if (level >= 0)
        return true;

    const double scale = interval().largestCoordinate();
    const double planarity = std::max(gEpsAbs, scale * kPlanarityRelative);
    for (const Face* face = firstFace_; face; face = face->next_) {
        if (face->areaVector().isNull(0))
            return false;
        const Plane& plane = face->plane();
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            if (std::fabs(plane.distance(edge->startPoint())) > planarity)
                return false;
    }
    return volume() > 0;
}

} // namespace Moldex
