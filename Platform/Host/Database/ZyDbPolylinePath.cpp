#include "ZyDbPolylinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The parameter tolerance of a vertex index: parameters this close to the range still count as on it.
double paramTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

void includePoint(const ZyGePoint2d& point, ZyGePoint2d& lower, ZyGePoint2d& upper)
{
    lower.x = std::min(lower.x, point.x);
    lower.y = std::min(lower.y, point.y);
    upper.x = std::max(upper.x, point.x);
    upper.y = std::max(upper.y, point.y);
}

// Whether the counter-clockwise angle `angle` lies on the arc, whose sweep may be negative.
bool arcPassesAngle(const ZyDbBulgeSegment::Arc& arc, double angle)
{
    const double twoPi = 2.0 * std::numbers::pi;
    double relative = std::fmod(angle - arc.startAngle, twoPi);
    if (arc.sweep >= 0.0) {
        if (relative < 0.0)
            relative += twoPi;
        return relative <= arc.sweep;
    }
    if (relative > 0.0)
        relative -= twoPi;
    return relative >= arc.sweep;
}

} // namespace

ZyDbPolylinePath::ZyDbPolylinePath(std::vector<ZyDbPolylineVertex> vertices, bool closed)
    : mVertices(std::move(vertices)), mClosed(closed)
{
}

int ZyDbPolylinePath::numSegments() const
{
    const int count = numVerts();
    if (count < 2)
        return 0;
    return mClosed ? count : count - 1;
}

ZyDbPolylinePath::SegType ZyDbPolylinePath::segType(int index) const
{
    if (mVertices.empty())
        return kEmpty;
    if (numVerts() == 1)
        return index == 0 ? kPoint : kEmpty;
    if (index < 0 || index >= numSegments())
        return kEmpty;
    const ZyDbBulgeSegment segment = segmentAt(index);
    if (segment.isDegenerate())
        return kCoincident;
    return segment.isArc() ? kArc : kLine;
}

ZyDbBulgeSegment ZyDbPolylinePath::segmentAt(int index) const
{
    const auto& start = mVertices[static_cast<std::size_t>(index)];
    const auto& end = mVertices[static_cast<std::size_t>((index + 1) % numVerts())];
    return ZyDbBulgeSegment(start.point, end.point, start.bulge);
}

bool ZyDbPolylinePath::hasBulges() const
{
    return std::any_of(mVertices.begin(), mVertices.end(), [](const auto& vertex) { return vertex.bulge != 0.0; });
}

bool ZyDbPolylinePath::isParamInRange(double param) const
{
    return !mVertices.empty() && param >= -paramTolerance() && param <= endParam() + paramTolerance();
}

void ZyDbPolylinePath::locate(double param, int& index, double& fraction) const
{
    const int lastSegment = numSegments() - 1;
    index = std::clamp(static_cast<int>(std::floor(param)), 0, std::max(lastSegment, 0));
    fraction = param - index;
}

Hosk::ErrorStatus ZyDbPolylinePath::pointAtParam(double param, ZyGePoint2d& point) const
{
    if (!isParamInRange(param))
        return Hosk::eInvalidInput;
    if (numSegments() == 0) {
        point = mVertices.front().point;
        return Hosk::eOk;
    }
    int index = 0;
    double fraction = 0.0;
    locate(param, index, fraction);
    point = segmentAt(index).pointAt(fraction);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolylinePath::firstDerivAtParam(double param, ZyGeVector2d& deriv) const
{
    if (!isParamInRange(param) || numSegments() == 0)
        return Hosk::eInvalidInput;
    int index = 0;
    double fraction = 0.0;
    locate(param, index, fraction);
    deriv = segmentAt(index).firstDerivAt(fraction);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolylinePath::secondDerivAtParam(double param, ZyGeVector2d& deriv) const
{
    if (!isParamInRange(param) || numSegments() == 0)
        return Hosk::eInvalidInput;
    int index = 0;
    double fraction = 0.0;
    locate(param, index, fraction);
    deriv = segmentAt(index).secondDerivAt(fraction);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolylinePath::distAtParam(double param, double& dist) const
{
    if (!isParamInRange(param))
        return Hosk::eInvalidInput;
    dist = 0.0;
    if (numSegments() == 0)
        return Hosk::eOk;
    int index = 0;
    double fraction = 0.0;
    locate(param, index, fraction);
    for (int before = 0; before < index; ++before)
        dist += segmentAt(before).length();
    dist += std::clamp(fraction, 0.0, 1.0) * segmentAt(index).length();
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolylinePath::paramAtDist(double dist, double& param) const
{
    const double total = length();
    if (mVertices.empty() || dist < -paramTolerance() || dist > total + paramTolerance())
        return Hosk::eInvalidInput;
    param = 0.0;
    double remaining = std::max(dist, 0.0);
    const int count = numSegments();
    for (int index = 0; index < count; ++index) {
        const double segmentLength = segmentAt(index).length();
        if (remaining <= segmentLength || index == count - 1) {
            const double fraction = segmentLength > 0.0 ? std::min(remaining / segmentLength, 1.0) : 0.0;
            param = index + fraction;
            return Hosk::eOk;
        }
        remaining -= segmentLength;
    }
    return Hosk::eOk;
}

double ZyDbPolylinePath::closestParam(const ZyGePoint2d& point) const
{
    if (numSegments() == 0)
        return 0.0;
    double bestParam = 0.0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int index = 0; index < numSegments(); ++index) {
        const ZyDbBulgeSegment segment = segmentAt(index);
        const double fraction = segment.closestFraction(point);
        const double distance = segment.pointAt(fraction).distanceTo(point);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestParam = index + fraction;
        }
    }
    return bestParam;
}

Hosk::ErrorStatus ZyDbPolylinePath::paramAtPoint(const ZyGePoint2d& point, double tolerance, double& param) const
{
    if (mVertices.empty())
        return Hosk::eInvalidInput;
    if (numSegments() == 0) {
        if (mVertices.front().point.distanceTo(point) > tolerance)
            return Hosk::eInvalidInput;
        param = 0.0;
        return Hosk::eOk;
    }
    // The first segment that passes within the tolerance gives the answer, so a path that runs through the
    // point twice answers with its first passage.
    for (int index = 0; index < numSegments(); ++index) {
        const ZyDbBulgeSegment segment = segmentAt(index);
        const double fraction = segment.closestFraction(point);
        if (segment.pointAt(fraction).distanceTo(point) <= tolerance) {
            param = index + fraction;
            return Hosk::eOk;
        }
    }
    return Hosk::eInvalidInput;
}

double ZyDbPolylinePath::length() const
{
    double total = 0.0;
    for (int index = 0; index < numSegments(); ++index)
        total += segmentAt(index).length();
    return total;
}

double ZyDbPolylinePath::signedArea() const
{
    const int count = numVerts();
    if (count < 2)
        return 0.0;
    double area = 0.0;
    // The polygon of the vertices by the shoelace rule, closed by a chord when the path is open; each arc then
    // adds or removes the circular segment between its chord and itself.
    for (int index = 0; index < count; ++index) {
        const ZyGePoint2d& start = mVertices[static_cast<std::size_t>(index)].point;
        const ZyGePoint2d& end = mVertices[static_cast<std::size_t>((index + 1) % count)].point;
        area += (start.x * end.y - end.x * start.y) / 2.0;
    }
    for (int index = 0; index < numSegments(); ++index) {
        const ZyDbBulgeSegment segment = segmentAt(index);
        if (!segment.isArc())
            continue;
        const ZyDbBulgeSegment::Arc arc = segment.arc();
        area += arc.radius * arc.radius * (arc.sweep - std::sin(arc.sweep)) / 2.0;
    }
    return area;
}

bool ZyDbPolylinePath::extents(ZyGePoint2d& lower, ZyGePoint2d& upper) const
{
    if (mVertices.empty())
        return false;
    lower = upper = mVertices.front().point;
    for (const auto& vertex : mVertices)
        includePoint(vertex.point, lower, upper);
    for (int index = 0; index < numSegments(); ++index) {
        const ZyDbBulgeSegment segment = segmentAt(index);
        if (!segment.isArc())
            continue;
        const ZyDbBulgeSegment::Arc arc = segment.arc();
        // The arc reaches beyond its ends only at the quadrant points that it passes.
        constexpr int kQuadrants = 4;
        for (int quadrant = 0; quadrant < kQuadrants; ++quadrant) {
            const double angle = quadrant * std::numbers::pi / 2.0;
            if (arcPassesAngle(arc, angle))
                includePoint(arc.center + ZyGeVector2d(std::cos(angle), std::sin(angle)) * arc.radius, lower, upper);
        }
    }
    return true;
}

void ZyDbPolylinePath::reverse()
{
    const int count = numVerts();
    if (count < 2)
        return;
    // Each segment keeps its bulge with the sign turned, and the bulge moves to the segment's new start. A
    // closed path keeps its first vertex, so that parameter 0 stays at the same point.
    std::vector<ZyDbPolylineVertex> reversed;
    reversed.reserve(mVertices.size());
    if (mClosed) {
        reversed.push_back(mVertices.front());
        for (int index = count - 1; index >= 1; --index)
            reversed.push_back(mVertices[static_cast<std::size_t>(index)]);
    } else {
        reversed.assign(mVertices.rbegin(), mVertices.rend());
    }
    // Segment i of the reversed path is the old segment that ends at reversed vertex i.
    const std::vector<ZyDbPolylineVertex> old = mVertices;
    for (int index = 0; index < count; ++index) {
        const int oldEnd = mClosed ? (count - index) % count : count - 1 - index;
        const int oldStart = (oldEnd - 1 + count) % count;
        auto& vertex = reversed[static_cast<std::size_t>(index)];
        const auto& source = old[static_cast<std::size_t>(oldStart)];
        const bool hasSegment = mClosed || oldEnd >= 1;
        vertex.bulge = hasSegment ? -source.bulge : 0.0;
        vertex.startWidth = hasSegment ? source.endWidth : ZyDbPolylineVertex::kUnsetWidth;
        vertex.endWidth = hasSegment ? source.startWidth : ZyDbPolylineVertex::kUnsetWidth;
    }
    mVertices = std::move(reversed);
}

ZyDbPolylinePath ZyDbPolylinePath::between(double fromParam, double toParam) const
{
    std::vector<ZyDbPolylineVertex> piece;
    const int count = numSegments();
    if (count == 0 || toParam <= fromParam)
        return ZyDbPolylinePath(std::move(piece), false);
    // Walks from segment to segment; on a closed path segment indices wrap round.
    const auto segmentIndex = [this, count](int index) { return mClosed ? ((index % count) + count) % count : index; };
    int index = std::clamp(static_cast<int>(std::floor(fromParam)), 0, mClosed ? count * 2 : count - 1);
    double position = fromParam;
    while (position < toParam - paramTolerance()) {
        const int segment = segmentIndex(index);
        if (segment >= count)
            break;
        const ZyDbBulgeSegment source = segmentAt(segment);
        const double startFraction = position - index;
        const double endFraction = std::min(toParam - index, 1.0);
        const ZyDbPolylineVertex& sourceVertex = mVertices[static_cast<std::size_t>(segment)];
        ZyDbPolylineVertex vertex = sourceVertex;
        vertex.point = source.pointAt(startFraction);
        // Part of an arc keeps its circle: its sweep shrinks in proportion to the part.
        vertex.bulge =
            source.isArc() ? ZyDbBulgeSegment::bulgeOfSweep(source.arc().sweep * (endFraction - startFraction)) : 0.0;
        piece.push_back(vertex);
        position = index + endFraction;
        ++index;
    }
    ZyDbPolylineVertex last;
    int lastIndex = 0;
    double lastFraction = 0.0;
    const double wrapped = mClosed && toParam > endParam() ? toParam - endParam() : toParam;
    locate(wrapped, lastIndex, lastFraction);
    last.point = segmentAt(lastIndex).pointAt(lastFraction);
    piece.push_back(last);
    return ZyDbPolylinePath(std::move(piece), false);
}
