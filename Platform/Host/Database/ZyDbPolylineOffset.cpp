// The sideways offset of a polyline path: each segment is moved on its own, then neighbours are extended or
// trimmed along their carriers until they meet.
#include "ZyDbPolylinePath.h"

#include "ZyDbCarrierIntersect.h"

#include <cmath>
#include <optional>

namespace {

// One segment after the move, with its carrier: a line through its ends, or the circle of the source arc with
// the new radius.
struct MovedSegment {
    ZyGePoint2d start;
    ZyGePoint2d end;
    bool isArc = false;
    ZyDbBulgeSegment::Arc arc;
    const ZyDbPolylineVertex* source = nullptr;
};

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

std::vector<ZyGePoint2d> carrierPoints(const MovedSegment& first, const MovedSegment& second)
{
    const auto lineOf = [](const MovedSegment& segment) {
        return ZyDbCarrier::Line{segment.start, segment.end - segment.start};
    };
    const auto circleOf = [](const MovedSegment& segment) {
        return ZyDbCarrier::Circle{segment.arc.center, segment.arc.radius};
    };
    if (!first.isArc && !second.isArc)
        return ZyDbCarrier::intersect(lineOf(first), lineOf(second));
    if (!first.isArc)
        return ZyDbCarrier::intersect(lineOf(first), circleOf(second));
    if (!second.isArc)
        return ZyDbCarrier::intersect(lineOf(second), circleOf(first));
    return ZyDbCarrier::intersect(circleOf(first), circleOf(second));
}

// Where two moved neighbours meet: at their common end when the move kept them touching (tangent
// neighbours), else at the carriers' meeting point nearest to the vertex they shared. None when the carriers
// do not meet.
std::optional<ZyGePoint2d> meetingPoint(const MovedSegment& first, const MovedSegment& second,
                                        const ZyGePoint2d& sharedVertex)
{
    if (first.end.distanceTo(second.start) <= pointTolerance())
        return first.end;
    const std::vector<ZyGePoint2d> candidates = carrierPoints(first, second);
    std::optional<ZyGePoint2d> best;
    for (const ZyGePoint2d& candidate : candidates) {
        if (!best || candidate.distanceTo(sharedVertex) < best->distanceTo(sharedVertex))
            best = candidate;
    }
    return best;
}

std::optional<MovedSegment> moveSegment(const ZyDbBulgeSegment& segment, const ZyDbPolylineVertex& source,
                                        double distance)
{
    MovedSegment moved;
    moved.source = &source;
    if (!segment.isArc()) {
        // The right normal of the direction (x, y) is (y, -x).
        const ZyGeVector2d direction = (segment.end() - segment.start()).normal();
        const ZyGeVector2d shift = ZyGeVector2d(direction.y, -direction.x) * distance;
        moved.start = segment.start() + shift;
        moved.end = segment.end() + shift;
        return moved;
    }
    moved.isArc = true;
    moved.arc = segment.arc();
    // A counter-clockwise arc has its centre on the left, so moving it to the right makes it larger.
    const double newRadius = moved.arc.radius + (moved.arc.sweep > 0.0 ? distance : -distance);
    if (newRadius <= pointTolerance())
        return std::nullopt;
    const double ratio = newRadius / moved.arc.radius;
    moved.start = moved.arc.center + (segment.start() - moved.arc.center) * ratio;
    moved.end = moved.arc.center + (segment.end() - moved.arc.center) * ratio;
    moved.arc.radius = newRadius;
    return moved;
}

double bulgeOf(const MovedSegment& segment)
{
    if (!segment.isArc)
        return 0.0;
    return ZyDbBulgeSegment::bulgeOnCircle(segment.arc, segment.start, segment.end);
}

ZyDbPolylineVertex vertexOf(const MovedSegment& segment)
{
    ZyDbPolylineVertex vertex = *segment.source;
    vertex.point = segment.start;
    vertex.bulge = bulgeOf(segment);
    return vertex;
}

ZyDbPolylineVertex bridgeVertex(const ZyGePoint2d& point)
{
    ZyDbPolylineVertex vertex;
    vertex.point = point;
    return vertex;
}

} // namespace

Hosk::ErrorStatus ZyDbPolylinePath::offset(double distance, ZyDbPolylinePath& result) const
{
    std::vector<MovedSegment> moved;
    std::vector<ZyGePoint2d> sharedVertices; // the source vertex at which each moved segment starts
    for (int index = 0; index < numSegments(); ++index) {
        const ZyDbBulgeSegment segment = segmentAt(index);
        if (segment.isDegenerate())
            continue;
        std::optional<MovedSegment> piece = moveSegment(segment, mVertices[static_cast<std::size_t>(index)], distance);
        if (!piece)
            return Hosk::eGeometryFailed;
        moved.push_back(*piece);
        sharedVertices.push_back(segment.start());
    }
    if (moved.empty())
        return Hosk::eGeometryFailed;

    // A bridge[i] marks that piece i and its successor could not meet, so a straight line joins them.
    const std::size_t count = moved.size();
    const std::size_t joints = mClosed ? count : count - 1;
    std::vector<bool> bridged(count, false);
    std::vector<MovedSegment> trimmed = moved;
    for (std::size_t joint = 0; joint < joints; ++joint) {
        const std::size_t next = (joint + 1) % count;
        const std::optional<ZyGePoint2d> meeting = meetingPoint(moved[joint], moved[next], sharedVertices[next]);
        if (!meeting) {
            bridged[joint] = true;
            continue;
        }
        trimmed[joint].end = *meeting;
        trimmed[next].start = *meeting;
    }

    std::vector<ZyDbPolylineVertex> vertices;
    for (std::size_t index = 0; index < count; ++index) {
        vertices.push_back(vertexOf(trimmed[index]));
        if (bridged[index])
            vertices.push_back(bridgeVertex(trimmed[index].end));
    }
    if (!mClosed) {
        ZyDbPolylineVertex last = mVertices.back();
        last.point = trimmed.back().end;
        last.bulge = 0.0;
        vertices.push_back(last);
    }
    result = ZyDbPolylinePath(std::move(vertices), mClosed);
    return Hosk::eOk;
}
