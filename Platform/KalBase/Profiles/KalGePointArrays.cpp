/*
 * Maps, offsets and thins lists of points that stand for polylines. Offsetting first turns the
 * points into one direction per edge, then finds for each point the nearest usable direction on
 * either side and moves the point along the sum of the two normals. Results are built in a
 * separate list and assigned at the end, except that the matrix functions work in place.
 */
#include "Profiles/KalGePointArrays.h"

#include "ZyGeMatrix2d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGeVector2d.h"
#include "ZyGeVector3d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The unit direction of every edge that has a length; nullopt for an edge between repeated points.
std::vector<std::optional<ZyGeVector2d>> edgeDirections(const ZyGePoint2dArray& points, double tolerance)
{
    std::vector<std::optional<ZyGeVector2d>> directions;
    for (int index = 0; index + 1 < points.length(); ++index) {
        const ZyGeVector2d along = points[index + 1] - points[index];
        const double length = along.length();
        // Slot i stands for the edge from point i to point i + 1, so an edge without length keeps
        // an empty slot instead of being left out.
        directions.push_back(length > tolerance ? std::optional<ZyGeVector2d>(along / length) : std::nullopt);
    }
    return directions;
}

// The nearest edge with a length before (step -1) or after (step +1) the edge slot, wrapping when closed.
std::optional<ZyGeVector2d> nearestDirection(const std::vector<std::optional<ZyGeVector2d>>& directions, int from,
                                             int step, bool closed)
{
    const int count = static_cast<int>(directions.size());
    for (int visited = 0, at = from; visited < count; ++visited, at += step) {
        if (at < 0 || at >= count) {
            if (!closed) {
                return std::nullopt;
            }
            // Slot -1 becomes the last edge and slot count the first, so the seam of a closed list
            // sees the edges on both its sides.
            at = (at + count) % count;
        }
        if (directions[static_cast<std::size_t>(at)]) {
            return directions[static_cast<std::size_t>(at)];
        }
    }
    return std::nullopt;
}

ZyGeVector2d rightOf(const ZyGeVector2d& direction)
{
    // A quarter turn clockwise: travel along (1, 0) has (0, -1) on its right.
    return {direction.y, -direction.x};
}

} // namespace

namespace Kal {

void ptArrayMultMatrix(ZyGePoint2dArray& points, const ZyGeMatrix2d& transform)
{
    for (int index = 0; index < points.length(); ++index) {
        points[index].transformBy(transform);
    }
}

void ptArrayMultMatrix(ZyGePoint3dArray& points, const ZyGeMatrix3d& transform)
{
    for (int index = 0; index < points.length(); ++index) {
        points[index].transformBy(transform);
    }
}

bool getOffsetPolyline(const ZyGePoint2dArray& points, double distance, ZyGePoint2dArray& offset)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const std::vector<std::optional<ZyGeVector2d>> directions = edgeDirections(points, tolerance);
    const int count = points.length();
    if (std::none_of(directions.begin(), directions.end(),
                     [](const auto& direction) { return direction.has_value(); })) {
        return false;
    }
    const bool closed = count > 2 && points[0].isEqualTo(points[count - 1]);
    ZyGePoint2dArray result;
    for (int index = 0; index < count; ++index) {
        // Point i lies between edge i - 1 and edge i.
        std::optional<ZyGeVector2d> incoming = nearestDirection(directions, index - 1, -1, closed);
        std::optional<ZyGeVector2d> outgoing = nearestDirection(directions, index, +1, closed);
        if (!incoming) {
            // An end of an open polyline has edges on one side only and moves square to that edge.
            // One of the two is set, since some edge has a length.
            incoming = outgoing;
        }
        if (!outgoing) {
            outgoing = incoming;
        }
        // The corner of the two offset lines lies along the sum of their normals, at distance / cos(half turn).
        const double cosine = incoming->dotProduct(*outgoing);
        const double sine = incoming->crossProduct(*outgoing);
        // Where the path turns straight back, 1 + cosine goes to zero: the two offset lines are
        // parallel and have no corner.
        if (cosine < 0.0 && std::abs(sine) <= ZyGeContext::gTol.equalVector()) {
            return false;
        }
        const ZyGeVector2d normals = rightOf(*incoming) + rightOf(*outgoing);
        // For (0, 0), (10, 0), (10, 10) and distance 1, the middle point has normals (0, -1) + (1,
        // 0) and cosine 0, so it moves to (11, -1).
        result.append(points[index] + normals * (distance / (1.0 + cosine)));
    }
    offset = result;
    return true;
}

void joinColinearEdges(ZyGePoint3dArray& points, const ZyGeTol& tol)
{
    ZyGePoint3dArray kept;
    for (int index = 0; index < points.length(); ++index) {
        const ZyGePoint3d& point = points[index];
        if (kept.length() >= 1 && index + 1 < points.length()) {
            // The last kept point, not the last given one, so a straight run of points shrinks to
            // its two ends.
            const ZyGePoint3d& before = kept[kept.length() - 1];
            const ZyGePoint3d& after = points[index + 1];
            const ZyGeVector3d chord = after - before;
            const double chordLength = chord.length();
            if (chordLength > tol.equalPoint()) {
                const ZyGeVector3d toPoint = point - before;
                const double along = toPoint.dotProduct(chord) / chordLength;
                const double off = (toPoint - chord * (along / chordLength)).length();
                // Between 0 and 10 on a line, a point at 5 is dropped. In the run 0, 10, 5 the
                // middle point has along = 10 on a chord of 5, so the turn stays.
                if (off <= tol.equalPoint() && along >= -tol.equalPoint() && along <= chordLength + tol.equalPoint()) {
                    continue;
                }
            }
        }
        kept.append(point);
    }
    points = kept;
}

} // namespace Kal
