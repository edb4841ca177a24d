// Extrusion of profiles and rings into modeler bodies.
//
// Each ring becomes a prism of its own, arcs faceted on a shared cylinder; the profile's region (where the
// winding number is not 0) is then built from the rings by Booleans, from the outermost ring inwards: a ring
// whose inside is filled while its parent's is not is united, one whose inside is empty while its parent's is
// filled is subtracted. Touching and overlapping rings thus come out as one valid solid.
//
// Faces carry their source: a side face the index of its ring in the profile and of its segment in the ring, a
// cap face its ring and segment kCapSegment. The sides of invisible segments get the hidden flag. Every segment
// end stays a vertex, collinear ones included, since each segment has a side face of its own.
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"
#include "Moldex/PolygonVertexData.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeVector3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The source segment of cap faces, which come from no segment.
constexpr std::int32_t kCapSegment = -1;
// The fewest facets a full circle gets from a coarse deviation.
constexpr int kMinimumFacetCount = 8;
// A guard against absurd deviations: the most facets a full circle gets when the caller sets no maximum.
constexpr int kFacetCountLimit = 4096;

// Facets per full circle so that no chord lies farther than the deviation from the arc. A deviation of 0 or
// less gives the modeler's default; a positive maximum caps the count.
int facetCountFor(double radius, double deviation, int maximumFacets)
{
    int count = Moldex::kDefaultFacetCount;
    if (deviation > 0.0 && std::isfinite(deviation)) {
        if (deviation >= radius) {
            count = kMinimumFacetCount;
        } else {
            // The sagitta of a chord over the angle 2π/n is r (1 - cos(π/n)).
            const double halfAngle = std::acos(1.0 - deviation / radius);
            const double needed = std::ceil(std::numbers::pi / halfAngle);
            count = needed >= kFacetCountLimit ? kFacetCountLimit : static_cast<int>(needed);
            count = std::max(count, kMinimumFacetCount);
        }
    }
    if (maximumFacets > 0)
        count = std::min(count, std::max(maximumFacets, 3));
    return count;
}

// A ring as the modeler's polygon: its segments' start points, and for each arc the circle with its facet
// count as the data of the edge leaving its start. The data point into arcs, so a polygon is filled in place.
struct RingPolygon {
    std::vector<Moldex::Point3d> points;
    std::vector<Moldex::PolygonVertexData> arcs;
    std::vector<const Moldex::PolygonVertexData*> data;
    bool anyArc = false;
};

void fillPolygon(const KalGeRing& ring, double deviation, int maximumFacets, RingPolygon& polygon)
{
    const int count = ring.count();
    polygon.arcs.assign(static_cast<std::size_t>(count), Moldex::PolygonVertexData());
    polygon.data.assign(static_cast<std::size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const KalGeSegment2d* segment = ring.segmentAt(i);
        const ZyGePoint2d start = segment->startPoint();
        polygon.points.emplace_back(start.x, start.y, 0.0);
        if (!segment->isArc())
            continue;
        const auto* arc = static_cast<const ZyGeCircArc2d*>(segment->curvePtr());
        Moldex::PolygonVertexData& arcData = polygon.arcs[static_cast<std::size_t>(i)];
        arcData.kind = Moldex::PolygonVertexData::kCircle;
        const double sense = arc->isClockWise() ? -1.0 : 1.0;
        arcData.circle = Moldex::Circle3d(Moldex::Point3d(arc->center().x, arc->center().y, 0.0),
                                          Moldex::Vector3d(0.0, 0.0, sense), arc->radius());
        arcData.facetCount = facetCountFor(arc->radius(), deviation, maximumFacets);
        polygon.data[static_cast<std::size_t>(i)] = &arcData;
        polygon.anyArc = true;
    }
}

// The prism of one ring, with the ring's index and its segments' visibility on the side faces.
bool ringBody(const KalGeRing& ring, std::int32_t ringIndex, const Moldex::Vector3d& vector, double deviation,
              int maximumFacets, Moldex::Body& body)
{
    const int count = ring.count();
    if (count < 1)
        return false;
    RingPolygon polygon;
    fillPolygon(ring, deviation, maximumFacets, polygon);
    const std::vector<Moldex::Point3d>& points = polygon.points;
    const bool anyArc = polygon.anyArc;
    const auto& data = polygon.data;
    const Moldex::Vector3d normal(0.0, 0.0, ring.area() >= 0.0 ? 1.0 : -1.0);
    try {
        body = anyArc ? Moldex::Body::extrusion(points.data(), data.data(), count, normal, vector)
                      : Moldex::Body::extrusion(points.data(), count, normal, vector);
    } catch (const Moldex::ErrorCode&) {
        body.init();
        return false;
    }
    // Arcs of one circle, such as the two halves of a full circle, lie on one cylinder, and the side edges
    // between them become smooth too. Edges that the extrusion made smooth stay so, such as where an arc runs
    // on into a straight segment without a bend.
    if (anyArc) {
        body.mergeEqualSurfaces();
        for (Moldex::Face* face = body.faceList(); face; face = face->next()) {
            Moldex::Edge* edge = face->edgeLoop();
            for (int index = 0; index < face->edgeCount(); ++index, edge = edge->next())
                if (face->surface() != nullptr && !edge->isFree() &&
                    edge->partner()->face()->surface() == face->surface())
                    edge->setApproxFlag(true);
        }
    }
    // The sides come first, then the two caps.
    const int sideCount = body.faceCount() - 2;
    int index = 0;
    for (Moldex::Face* face = body.faceList(); face; face = face->next(), ++index) {
        Moldex::FaceAttributes& attributes = face->attributes();
        attributes.sourceRing = ringIndex;
        if (index >= sideCount) {
            attributes.sourceSegment = kCapSegment;
            continue;
        }
        const KalGeSegment2d* segment = ring.segmentAt(attributes.sourceSegment);
        attributes.hidden = segment && !segment->isVisible();
    }
    return true;
}

bool usableVector(const ZyGeVector3d& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z) &&
           (vector.x != 0.0 || vector.y != 0.0 || vector.z != 0.0);
}

} // namespace

bool KalGeRing::getExtrusion(Moldex::Body& body, const ZyGeVector3d& vector, double deviation, int maximumFacets) const
{
    body.init();
    if (!usableVector(vector) || !isValidRing())
        return false;
    return ringBody(*this, 0, Moldex::toMoldex(vector), deviation, maximumFacets, body);
}

std::unique_ptr<Moldex::Face> KalGeRing::getFace(double deviation, int maximumFacets) const
{
    if (!isValidRing())
        return nullptr;
    RingPolygon polygon;
    fillPolygon(*this, deviation, maximumFacets, polygon);
    const Moldex::Vector3d normal(0.0, 0.0, area() >= 0.0 ? 1.0 : -1.0);
    try {
        auto face = std::make_unique<Moldex::Face>(polygon.points.data(), polygon.data.data(),
                                                   static_cast<int>(polygon.points.size()), normal);
        return face->edgeCount() > 0 ? std::move(face) : nullptr;
    } catch (const Moldex::ErrorCode&) {
        return nullptr;
    }
}

Hosk::ErrorStatus KalGeProfile::getExtrusion(Moldex::Body& body, const ZyGeVector3d& vector, double deviation,
                                             int maximumFacets, bool /*unused*/) const
{
    body.init();
    if (!usableVector(vector) || isEmpty())
        return Hosk::eInvalidInput;
    for (const KalGeRing* ring : rings())
        if (ring != nullptr && !ring->isValidRing())
            return Hosk::eGeometryFailed;

    // Depth and winding number just inside each ring, from its chain of parents.
    const std::vector<int> parents = getRingNestingHierarchy();
    const int count = this->count();
    std::vector<int> depth(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i)
        for (int p = parents[static_cast<std::size_t>(i)]; p >= 0 && depth[static_cast<std::size_t>(i)] <= count;
             p = parents[static_cast<std::size_t>(p)])
            ++depth[static_cast<std::size_t>(i)];
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&depth](int a, int b) {
        return depth[static_cast<std::size_t>(a)] < depth[static_cast<std::size_t>(b)];
    });
    std::vector<int> winding(static_cast<std::size_t>(count), 0);

    const Moldex::Vector3d direction = Moldex::toMoldex(vector);
    Moldex::Body result;
    try {
        for (const int i : order) {
            const KalGeRing* ring = ringAt(i);
            if (ring == nullptr)
                continue;
            const int parent = parents[static_cast<std::size_t>(i)];
            const int outside = parent >= 0 ? winding[static_cast<std::size_t>(parent)] : 0;
            const int inside = outside + (ring->area() >= 0.0 ? 1 : -1);
            winding[static_cast<std::size_t>(i)] = inside;
            const bool filled = inside != 0;
            if (filled == (outside != 0))
                continue;
            Moldex::Body piece;
            if (!ringBody(*ring, i, direction, deviation, maximumFacets, piece))
                return Hosk::eGeometryFailed;
            if (filled && result.isEmpty())
                result = std::move(piece);
            else if (filled)
                result += piece;
            else
                result -= piece;
        }
    } catch (const Moldex::ErrorCode&) {
        return Hosk::eGeometryFailed;
    }
    if (result.isEmpty())
        return Hosk::eGeometryFailed;
    body = std::move(result);
    return Hosk::eOk;
}
