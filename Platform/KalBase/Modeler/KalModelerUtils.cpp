#include "Modeler/KalModelerUtils.h"

#include "Modeler/KalBodyBoost.h"
#include "Modeler/KalModelerStrings.h"

#include "Profiles/KalAttribute.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"
#include "Moldex/Surface.h"

#include "KalRmCString.h"
#include "ZyDbPrintSink.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

std::unique_ptr<KalGeRing> ringThrough(const std::vector<ZyGePoint2d>& points)
{
    auto ring = std::make_unique<KalGeRing>();
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i)
        ring->insertSegmentAt(i, std::make_unique<KalGeSegment2d>(points[static_cast<std::size_t>(i)],
                                                                  points[static_cast<std::size_t>((i + 1) % count)]));
    return ring;
}

// The points of a face's cycle, in order.
std::vector<Moldex::Point3d> cyclePoints(const Moldex::Face& face)
{
    std::vector<Moldex::Point3d> points;
    const Moldex::Edge* edge = face.edgeLoop();
    for (int i = 0; i < face.edgeCount() && edge; ++i, edge = edge->next())
        points.push_back(edge->startPoint());
    return points;
}

bool sameCycle(const std::vector<Moldex::Point3d>& a, const std::vector<Moldex::Point3d>& b)
{
    if (a.size() != b.size())
        return false;
    const std::size_t n = a.size();
    for (std::size_t shift = 0; shift < n; ++shift) {
        bool equal = true;
        for (std::size_t i = 0; i < n && equal; ++i)
            equal = a[i].isEqual(b[(i + shift) % n]);
        if (equal)
            return true;
    }
    return n == 0;
}

// The ring of each slice loop, mapped by the matrix with z dropped; ids, when given per loop, tag the segments.
std::unique_ptr<KalGeProfile> sliceProfile(const std::vector<std::vector<Moldex::Point3d>>& loops,
                                           const ZyGeMatrix3d& matrix,
                                           const std::vector<std::vector<std::uint32_t>>& ids)
{
    auto profile = std::make_unique<KalGeProfile>();
    for (std::size_t l = 0; l < loops.size(); ++l) {
        std::vector<ZyGePoint2d> points;
        for (const Moldex::Point3d& point : loops[l]) {
            ZyGePoint3d mapped = Moldex::toHost(point);
            mapped.transformBy(matrix);
            points.emplace_back(mapped.x, mapped.y);
        }
        if (points.size() < 3)
            continue;
        std::unique_ptr<KalGeRing> ring = ringThrough(points);
        if (l < ids.size())
            for (int i = 0; i < ring->count(); ++i)
                ring->segmentAt(i)->setAttribute(
                    std::make_unique<KalAttributeUInt32>(ids[l][static_cast<std::size_t>(i)]));
        static_cast<void>(profile->addRing(std::move(ring)));
    }
    if (profile->isEmpty())
        return nullptr;
    // The loops run counter-clockwise about the plane's normal, holes clockwise; a matrix that turns the normal
    // to -Z, or mirrors, reverses them all, which the sign of the whole area shows.
    if (profile->area() < 0.0)
        for (const auto& ring : profile->rings())
            ring->reverse();
    return profile;
}

// The points where the body's edges meet the plane, near the box: the boundaries between the faces that a
// slice runs through.
std::vector<Moldex::Point3d> edgeCrossings(const Moldex::Body& body, const Moldex::Plane& plane,
                                           const Moldex::Interval3d& box)
{
    std::vector<const Moldex::Face*> faces;
    body.facesNear(Moldex::Interval3d(box).inflate(Moldex::gEpsAbs), faces);
    std::vector<Moldex::Point3d> crossings;
    for (const Moldex::Face* face : faces) {
        const Moldex::Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
            const double from = plane.distance(edge->startPoint()), to = plane.distance(edge->endPoint());
            if (std::fabs(from) <= Moldex::gEpsAbs)
                crossings.push_back(edge->startPoint());
            else if ((from > Moldex::gEpsAbs && to < -Moldex::gEpsAbs) ||
                     (from < -Moldex::gEpsAbs && to > Moldex::gEpsAbs))
                crossings.push_back(Moldex::lerp(edge->startPoint(), edge->endPoint(), from / (from - to)));
        }
    }
    return crossings;
}

// The loop with a point added wherever a face boundary of the body crosses one of its segments, so that each
// segment lies in one face.
// When given, added tells per point of the result whether it was split in rather than one of the loop's own.
std::vector<Moldex::Point3d> splitAtFaceBoundaries(const Moldex::Body& body, const Moldex::Plane& plane,
                                                   const std::vector<Moldex::Point3d>& loop,
                                                   std::vector<bool>* added = nullptr)
{
    Moldex::Interval3d box;
    for (const Moldex::Point3d& point : loop)
        box += point;
    const std::vector<Moldex::Point3d> crossings = edgeCrossings(body, plane, box);
    std::vector<Moldex::Point3d> split;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Moldex::Point3d& from = loop[i];
        const Moldex::Point3d& to = loop[(i + 1) % loop.size()];
        const Moldex::Vector3d along = to - from;
        const double length = along.length();
        split.push_back(from);
        if (added)
            added->push_back(false);
        if (length <= Moldex::gEpsAbs)
            continue;
        std::vector<double> at;
        for (const Moldex::Point3d& crossing : crossings) {
            const double t = ((crossing - from) % along) / (length * length);
            if (t * length > Moldex::gEpsAbs && (1 - t) * length > Moldex::gEpsAbs &&
                crossing.distanceTo(from + along * t) <= Moldex::gEpsAbs)
                at.push_back(t);
        }
        std::sort(at.begin(), at.end());
        for (std::size_t k = 0; k < at.size(); ++k)
            if (k == 0 || (at[k] - at[k - 1]) * length > Moldex::gEpsAbs) {
                split.push_back(from + along * at[k]);
                if (added)
                    added->push_back(true);
            }
    }
    return split;
}

// The first face, in face order, that holds the segment and does not lie in the plane; null when none.
const Moldex::Face* faceAlong(const Moldex::Body& body, const Moldex::Plane& plane, const Moldex::Point3d& from,
                              const Moldex::Point3d& to)
{
    const Moldex::Point3d middle = Moldex::midpoint(from, to);
    Moldex::Interval3d box;
    box += middle;
    std::vector<const Moldex::Face*> faces;
    body.facesNear(box.inflate(Moldex::gEpsAbs), faces);
    for (const Moldex::Face* face : faces) {
        const Moldex::Plane& own = face->plane();
        if (std::fabs(own.normal % plane.normal) > 1 - Moldex::gEpsNor)
            continue;
        if (std::fabs(own.distance(from)) > Moldex::gEpsAbs || std::fabs(own.distance(to)) > Moldex::gEpsAbs ||
            !face->isPointInside(middle, Moldex::gEpsAbs))
            continue;
        return face;
    }
    return nullptr;
}

// The id of the face that holds the segment, 0 when none.
std::uint32_t faceIdAlong(const Moldex::Body& body, const Moldex::Plane& plane, const Moldex::Point3d& from,
                          const Moldex::Point3d& to)
{
    const Moldex::Face* face = faceAlong(body, plane, from, to);
    return face ? static_cast<std::uint32_t>(face->data()) : 0;
}

// A piece of a slice loop from its start point to the next piece's, lying in one face of the body. The
// cylinder is set when that face is a facet of a cylinder standing across the plane and the piece spans the
// whole facet, so that both its ends lie on the circle (the first and last facets of an arc end on it too).
struct SlicePiece {
    Moldex::Point3d start;
    bool splitIn = false; // a point added at a face boundary, not one of the slice's own
    bool hidden = false;
    const Moldex::CylinderSurface* cylinder = nullptr;
};

const Moldex::CylinderSurface* wholeFacetCylinder(const Moldex::Face* face, const Moldex::Plane& plane,
                                                  const Moldex::Point3d& from, const Moldex::Point3d& to)
{
    if (!face || !face->surface() || face->surface()->type() != Moldex::SurfaceType::kCylinder)
        return nullptr;
    const auto* cylinder = static_cast<const Moldex::CylinderSurface*>(face->surface());
    if (std::fabs(cylinder->axis().direction % plane.normal) < 1 - Moldex::gEpsNor)
        return nullptr;
    for (const Moldex::Point3d& end : {from, to})
        if (std::fabs(cylinder->axis().distanceTo(end) - cylinder->radius()) > Moldex::gEpsAbs)
            return nullptr;
    return cylinder;
}

// Whether the piece continues the one before it as one segment: facets of one cylinder, or straight pieces
// parted only at a face boundary; never a hidden piece and a visible one.
bool continuesSegment(const SlicePiece& before, const SlicePiece& piece)
{
    if (before.hidden != piece.hidden)
        return false;
    if (before.cylinder || piece.cylinder)
        return before.cylinder && piece.cylinder &&
               (before.cylinder == piece.cylinder || before.cylinder->isEqual(*piece.cylinder));
    return piece.splitIn;
}

// The point of the cylinder's circle halfway round from one end of a facet to the other.
Moldex::Point3d arcMiddle(const Moldex::CylinderSurface& cylinder, const Moldex::Point3d& from,
                          const Moldex::Point3d& to)
{
    const Moldex::Point3d chordMiddle = Moldex::midpoint(from, to);
    const Moldex::Point3d centre = cylinder.axis().closestPoint(chordMiddle);
    return centre + (chordMiddle - centre).normalized() * cylinder.radius();
}

// The ring of the pieces, each run of continuing pieces one segment, mapped into the plane.
template <typename ToPlane>
std::unique_ptr<KalGeRing> ringOfPieces(const std::vector<SlicePiece>& pieces, const ToPlane& toPlane)
{
    const std::size_t count = pieces.size();
    // Runs start where a piece does not continue the one before; a loop with no such piece is a full circle,
    // given as two halves.
    std::vector<std::size_t> runStarts;
    for (std::size_t i = 0; i < count; ++i)
        if (!continuesSegment(pieces[(i + count - 1) % count], pieces[i]))
            runStarts.push_back(i);
    if (runStarts.empty())
        runStarts = {0, count / 2};
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t r = 0; r < runStarts.size(); ++r) {
        const std::size_t first = runStarts[r];
        const std::size_t length = (runStarts[(r + 1) % runStarts.size()] + count - first - 1) % count + 1;
        const SlicePiece& piece = pieces[first];
        const Moldex::Point3d& end = pieces[(first + length) % count].start;
        std::unique_ptr<KalGeSegment2d> segment;
        if (piece.cylinder) {
            const Moldex::Point3d middle =
                length > 1 ? pieces[(first + length / 2) % count].start : arcMiddle(*piece.cylinder, piece.start, end);
            segment = std::make_unique<KalGeSegment2d>(
                std::make_unique<ZyGeCircArc2d>(toPlane(piece.start), toPlane(middle), toPlane(end)));
        } else {
            segment = std::make_unique<KalGeSegment2d>(toPlane(piece.start), toPlane(end));
        }
        segment->setVisible(!piece.hidden);
        ring->insertSegmentAt(ring->count(), std::move(segment));
    }
    return ring;
}

// The slice's loops; a slice that the modeler fails is reported, and the caller goes on without it.
bool sliceLoopsOrReport(const Moldex::Body& body, const Moldex::Plane& plane,
                        std::vector<std::vector<Moldex::Point3d>>& loops)
{
    try {
        loops = body.sliceLoops(plane);
        return true;
    } catch (const Moldex::ErrorCode& error) {
        KalModelerUtils::displayFailedBodyMsg(error);
        return false;
    }
}

// The half-edge after a bridge's other half, where the loop goes on: the half-edge about the same edge that the
// face has again running the other way, which about an edge that more faces share need not be the first partner.
const Moldex::Edge* pastBridge(const Moldex::Edge& bridge)
{
    const Moldex::Edge* twin = bridge.twinInFace();
    return (twin ? twin : bridge.partner())->next();
}

} // namespace

std::unique_ptr<KalGeProfile> KalModelerUtils::getBodySlice(const Moldex::Body& body, const ZyGePlane& plane,
                                                            const ZyGeMatrix3d& matrix)
{
    // Each segment lies in one face, so that a caller can look it up there.
    const Moldex::Plane cut = Moldex::toMoldex(plane);
    std::vector<std::vector<Moldex::Point3d>> loops;
    if (!sliceLoopsOrReport(body, cut, loops))
        return nullptr;
    for (std::vector<Moldex::Point3d>& loop : loops)
        loop = splitAtFaceBoundaries(body, cut, loop);
    return sliceProfile(loops, matrix, {});
}

std::unique_ptr<KalGeProfile> KalModelerUtils::getBodySlice(const Moldex::Body& body, double z, bool tagFaces)
{
    const Moldex::Plane plane(Moldex::Point3d(0, 0, z), Moldex::Vector3d(0, 0, 1));
    std::vector<std::vector<Moldex::Point3d>> loops;
    if (!sliceLoopsOrReport(body, plane, loops))
        return nullptr;
    std::vector<std::vector<std::uint32_t>> ids;
    if (tagFaces)
        for (std::vector<Moldex::Point3d>& loop : loops) {
            loop = splitAtFaceBoundaries(body, plane, loop);
            std::vector<std::uint32_t> loopIds;
            for (std::size_t i = 0; i < loop.size(); ++i)
                loopIds.push_back(faceIdAlong(body, plane, loop[i], loop[(i + 1) % loop.size()]));
            ids.push_back(std::move(loopIds));
        }
    return sliceProfile(loops, ZyGeMatrix3d::kIdentity, ids);
}

std::unique_ptr<KalGeProfile> KalModelerUtils::getBodySliceInPlane(const Moldex::Body& body, const ZyGePlane& plane)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    plane.getCoordSystem(origin, xAxis, yAxis);
    const ZyGeVector3d normal = xAxis.crossProduct(yAxis).normal();
    const Moldex::Plane cut(Moldex::toMoldex(normal), -normal.dotProduct(origin - ZyGePoint3d::kOrigin));
    const auto toPlane = [&](const Moldex::Point3d& point) {
        const ZyGeVector3d offset = Moldex::toHost(point) - origin;
        return ZyGePoint2d(offset.dotProduct(xAxis) / xAxis.lengthSqrd(),
                           offset.dotProduct(yAxis) / yAxis.lengthSqrd());
    };
    auto profile = std::make_unique<KalGeProfile>();
    for (const std::vector<Moldex::Point3d>& loop : body.sliceLoops(cut)) {
        std::vector<bool> splitIn;
        const std::vector<Moldex::Point3d> points = splitAtFaceBoundaries(body, cut, loop, &splitIn);
        if (points.size() < 3)
            continue;
        std::vector<SlicePiece> pieces(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Moldex::Point3d& to = points[(i + 1) % points.size()];
            const Moldex::Face* face = faceAlong(body, cut, points[i], to);
            pieces[i] = {points[i], splitIn[i], face && face->isHidden(), wholeFacetCylinder(face, cut, points[i], to)};
        }
        static_cast<void>(profile->addRing(ringOfPieces(pieces, toPlane)));
    }
    if (profile->isEmpty())
        return nullptr;
    return profile;
}

void KalModelerUtils::displayFailedBodyMsg(const Moldex::ErrorCode& error)
{
    const std::string reason = error.what();
    const KalRmCString format(kKalSolidModelerModule, kModelerFailedBody);
    zyutPrintf(format, std::wstring(reason.begin(), reason.end()));
}

std::unique_ptr<KalGeProfile> KalModelerUtils::faceToProfile(const Moldex::Face& face, const ZyGeMatrix3d* matrix)
{
    auto profile = std::make_unique<KalGeProfile>();
    std::set<const Moldex::Edge*> visited;
    const Moldex::Edge* start = face.edgeLoop();
    for (int i = 0; i < face.edgeCount() && start; ++i, start = start->next()) {
        if (start->isBridge() || visited.count(start))
            continue;
        // A loop continues past a bridge at the edge after the bridge's other half, which comes back to where the
        // bridge left.
        std::vector<ZyGePoint2d> points;
        const Moldex::Edge* edge = start;
        do {
            visited.insert(edge);
            ZyGePoint3d point = Moldex::toHost(edge->startPoint());
            if (matrix)
                point.transformBy(*matrix);
            points.emplace_back(point.x, point.y);
            edge = edge->next();
            for (int guard = 0; edge->isBridge() && guard < face.edgeCount(); ++guard)
                edge = pastBridge(*edge);
        } while (edge != start && !visited.count(edge));
        static_cast<void>(profile->addRing(ringThrough(points)));
    }
    if (profile->isEmpty())
        return nullptr;
    return profile;
}

bool KalModelerUtils::bodiesEqual(const Moldex::Body& first, const Moldex::Body& second)
{
    if (first.faceCount() != second.faceCount())
        return false;
    std::vector<std::vector<Moldex::Point3d>> unmatched;
    for (const Moldex::Face* face = second.faceList(); face; face = face->next())
        unmatched.push_back(cyclePoints(*face));
    for (const Moldex::Face* face = first.faceList(); face; face = face->next()) {
        const std::vector<Moldex::Point3d> cycle = cyclePoints(*face);
        const auto match = std::find_if(unmatched.begin(), unmatched.end(),
                                        [&cycle](const auto& other) { return sameCycle(cycle, other); });
        if (match == unmatched.end())
            return false;
        unmatched.erase(match);
    }
    return true;
}

const Moldex::Edge* KalModelerUtils::bottomLeftMostEdge(const Moldex::Face& face)
{
    // The cycle starts on the outer loop; a bridge leads into a hole and its other half back out of it.
    const Moldex::Edge* start = face.edgeLoop();
    if (!start)
        return nullptr;
    const Moldex::Edge* best = nullptr;
    const Moldex::Edge* edge = start;
    for (int step = 0; step < face.edgeCount(); ++step) {
        for (int guard = 0; edge->isBridge() && guard < face.edgeCount(); ++guard)
            edge = pastBridge(*edge);
        const Moldex::Point3d& point = edge->startPoint();
        if (!best || point.y < best->startPoint().y ||
            (point.y == best->startPoint().y && point.x < best->startPoint().x))
            best = edge;
        edge = edge->next();
        if (edge == start)
            break;
    }
    return best;
}

bool KalModelerUtils::sliceBody(const Moldex::Body& body, double bottom, double top, Moldex::Body& layer)
{
    layer.init();
    const Moldex::Interval3d box = body.interval(0.0);
    if (body.isEmpty() || !(bottom < top) || box.lower.z >= top || box.upper.z <= bottom)
        return false;
    Moldex::Body result = body;
    try {
        // A section removes the side its normal points to and does nothing where the plane misses.
        if (box.upper.z > top)
            result.section(Moldex::Plane(Moldex::Point3d(0, 0, top), Moldex::Vector3d(0, 0, 1)));
        if (box.lower.z < bottom)
            result.section(Moldex::Plane(Moldex::Point3d(0, 0, bottom), Moldex::Vector3d(0, 0, -1)));
    } catch (const Moldex::ErrorCode&) {
        return false;
    }
    if (result.isEmpty())
        return false;
    layer = std::move(result);
    return true;
}

Hosk::ErrorStatus KalModelerUtils::getConnectedFaces(const Moldex::Body& body, const Moldex::Face& face,
                                                     Moldex::Body& result)
{
    result.init();
    if (face.body() != &body)
        return Hosk::eInvalidInput;
    // Faces keep their cycles in the parts, and no two faces of one body run through the same points in the
    // same order, so the part holding the face's cycle is its lump.
    const std::vector<Moldex::Point3d> cycle = cyclePoints(face);
    for (auto& island : KalBodyBoost::getIslandBodies(body)) {
        for (const Moldex::Face* other = island->faceList(); other; other = other->next()) {
            if (sameCycle(cycle, cyclePoints(*other))) {
                result = std::move(*island);
                return Hosk::eOk;
            }
        }
    }
    return Hosk::eInvalidInput;
}
