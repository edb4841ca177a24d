#include "Modeler/KalModelerUtils.h"

#include "Modeler/KalBodyBoost.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"

#include <algorithm>
#include <set>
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

} // namespace

std::unique_ptr<KalGeProfile> KalModelerUtils::getBodySlice(const Moldex::Body& body, const ZyGePlane& plane,
                                                            const ZyGeMatrix3d& matrix)
{
    const std::vector<std::vector<Moldex::Point3d>> loops = body.sliceLoops(Moldex::toMoldex(plane));
    auto profile = std::make_unique<KalGeProfile>();
    for (const std::vector<Moldex::Point3d>& loop : loops) {
        std::vector<ZyGePoint2d> points;
        for (const Moldex::Point3d& point : loop) {
            ZyGePoint3d mapped = Moldex::toHost(point);
            mapped.transformBy(matrix);
            points.emplace_back(mapped.x, mapped.y);
        }
        if (points.size() < 3)
            continue;
        static_cast<void>(profile->addRing(ringThrough(points)));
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

std::unique_ptr<KalGeProfile> KalModelerUtils::faceToProfile(const Moldex::Face& face, const ZyGeMatrix3d* matrix)
{
    auto profile = std::make_unique<KalGeProfile>();
    std::set<const Moldex::Edge*> visited;
    const Moldex::Edge* start = face.edgeLoop();
    for (int i = 0; i < face.edgeCount() && start; ++i, start = start->next()) {
        if (start->isBridge() || visited.count(start))
            continue;
        // A loop continues past a bridge at the edge after the bridge's partner, which comes back to where the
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
                edge = edge->partner()->next();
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
    // The cycle starts on the outer loop; a bridge leads into a hole and its partner back out of it.
    const Moldex::Edge* start = face.edgeLoop();
    if (!start)
        return nullptr;
    const Moldex::Edge* best = nullptr;
    const Moldex::Edge* edge = start;
    for (int step = 0; step < face.edgeCount(); ++step) {
        for (int guard = 0; edge->isBridge() && guard < face.edgeCount(); ++guard)
            edge = edge->partner()->next();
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
