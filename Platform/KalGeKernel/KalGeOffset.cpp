#include "KalGeOffset.h"

#include "KalGeBoolean.h"
#include "KalGeContainment.h"
#include "KalGeCurveMath.h"
#include "KalGeRegionBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace KalGeKernel {

namespace {

// Lines whose directions differ by a smaller sine than this are parallel and never meet.
constexpr double kParallelSine = 1e-12;

Vec2 unitOf(Vec2 v)
{
    const double length = norm(v);
    return length > 0.0 ? v * (1.0 / length) : Vec2{0.0, 0.0};
}

double wrappedAngle(double angle)
{
    angle = std::remainder(angle, kTwoPi);
    return angle;
}

Curve offsetCurve(const Curve& curve, double by)
{
    if (!curve.isArc()) {
        const Vec2 along = unitOf(curve.end - curve.start);
        const Vec2 right{along.y, -along.x};
        return Curve::line(curve.start + right * by, curve.end + right * by);
    }
    // The right of a counter-clockwise arc is away from its centre.
    const double radius = curve.radius + (curve.sweep < 0.0 ? -by : by);
    if (radius >= 0.0)
        return Curve::arc(curve.centre, radius, curve.startAngle, curve.sweep);
    // Past its centre the arc turns inside out: the same angles on the opposite side.
    return Curve::arc(curve.centre, -radius, curve.startAngle + kPi, curve.sweep);
}

// Where the unbounded carriers of two curves meet: lines as lines, arcs as full circles.
void carrierMeetings(const Curve& first, const Curve& second, Vector<Vec2>& points)
{
    points.clear();
    if (!first.isArc() && !second.isArc()) {
        const Vec2 d1 = first.end - first.start;
        const Vec2 d2 = second.end - second.start;
        const double denominator = cross(d1, d2);
        if (std::abs(denominator) <= kParallelSine * norm(d1) * norm(d2))
            return;
        points.push_back(first.start + d1 * (cross(second.start - first.start, d2) / denominator));
        return;
    }
    if (first.isArc() != second.isArc()) {
        const Curve& line = first.isArc() ? second : first;
        const Curve& arc = first.isArc() ? first : second;
        const Vec2 along = unitOf(line.end - line.start);
        const Vec2 foot = line.start + along * dot(arc.centre - line.start, along);
        const double off = distance(foot, arc.centre);
        if (off > arc.radius)
            return;
        const double half = std::sqrt(arc.radius * arc.radius - off * off);
        points.push_back(foot - along * half);
        points.push_back(foot + along * half);
        return;
    }
    const Vec2 between = second.centre - first.centre;
    const double apart = norm(between);
    if (apart == 0.0 || apart > first.radius + second.radius || apart < std::abs(first.radius - second.radius))
        return;
    const Vec2 unit = between * (1.0 / apart);
    const double along = (apart * apart + first.radius * first.radius - second.radius * second.radius) / (2.0 * apart);
    const double half = std::sqrt(std::max(0.0, first.radius * first.radius - along * along));
    points.push_back(first.centre + unit * along - leftNormal(unit) * half);
    points.push_back(first.centre + unit * along + leftNormal(unit) * half);
}

void moveEnd(Curve& curve, Vec2 to)
{
    if (curve.isArc()) {
        const double endAngle = curve.startAngle + curve.sweep;
        const double reached = std::atan2(to.y - curve.centre.y, to.x - curve.centre.x);
        curve.sweep += wrappedAngle(reached - endAngle);
    }
    curve.end = to;
}

void moveStart(Curve& curve, Vec2 to)
{
    if (curve.isArc()) {
        const double reached = std::atan2(to.y - curve.centre.y, to.x - curve.centre.x);
        const double shift = wrappedAngle(reached - curve.startAngle);
        curve.startAngle += shift;
        curve.sweep -= shift;
    }
    curve.start = to;
}

// Whether the offset runs against its original: a line reversed by the trimming, an arc whose radius
// passed through zero or whose sweep changed sign.
bool isInverted(const Curve& original, const Curve& offset, double by)
{
    if (!original.isArc())
        return dot(offset.end - offset.start, original.end - original.start) < 0.0;
    const bool throughCentre = original.radius + (original.sweep < 0.0 ? -by : by) < 0.0;
    const bool sweepTurned = (offset.sweep < 0.0) != (original.sweep < 0.0);
    return throughCentre != sweepTurned;
}

// The raw offset of a ring: offset curves joined at each vertex. A ring whose every offset runs against its
// original has been turned inside out as a whole (a square offset inwards by more than half its size is
// again a square) and is left out.
void rawOffset(const Ring& ring, const Vector<double>& distances, const Vector<SourceKey>& keys, double tolerance,
               Vector<InputEdge>& edges)
{
    const std::size_t count = ring.size();
    Vector<Curve> offsets;
    for (std::size_t i = 0; i < count; ++i)
        offsets.push_back(offsetCurve(ring[i], distances[i]));
    Vector<std::optional<Curve>> joins(count);
    Vector<Vec2> meetings;
    for (std::size_t i = 0; i < count; ++i) {
        Curve& before = offsets[i];
        Curve& after = offsets[(i + 1) % count];
        if (distance(before.end, after.start) <= tolerance) {
            moveStart(after, before.end);
            continue;
        }
        carrierMeetings(before, after, meetings);
        const Vec2 corner = ring[i].end;
        if (meetings.empty()) {
            joins[i] = Curve::line(before.end, after.start);
            continue;
        }
        const Vec2 meeting = *std::min_element(meetings.begin(), meetings.end(), [&](Vec2 a, Vec2 b) {
            return distance(a, corner) < distance(b, corner);
        });
        moveEnd(before, meeting);
        moveStart(after, meeting);
    }
    bool allInverted = true;
    for (std::size_t i = 0; i < count; ++i)
        allInverted = allInverted && isInverted(ring[i], offsets[i], distances[i]);
    if (allInverted)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        edges.push_back({offsets[i], keys[i], 0});
        if (joins[i])
            edges.push_back({*joins[i], SourceKey{}, 0});
    }
}

// The ring with zero-length segments dropped, counter-clockwise, with distances and keys to match.
void counterClockwise(const Ring& ring, const Vector<double>& distances, int ringIndex, Ring& curves,
                      Vector<double>& by, Vector<SourceKey>& keys)
{
    curves.clear();
    by.clear();
    keys.clear();
    for (std::size_t s = 0; s < ring.size(); ++s) {
        if (lengthOf(ring[s]) == 0.0)
            continue;
        curves.push_back(ring[s]);
        by.push_back(distances[s]);
        keys.push_back({0, ringIndex, static_cast<std::int32_t>(s)});
    }
    if (ringDoubleArea(curves) >= 0.0)
        return;
    // Run the other way: left and right swap, so the distances change sign.
    std::reverse(curves.begin(), curves.end());
    for (Curve& curve : curves)
        curve = reversed(curve);
    std::reverse(by.begin(), by.end());
    for (double& distance : by)
        distance = -distance;
    std::reverse(keys.begin(), keys.end());
}

} // namespace

Hosk::ErrorStatus offsetRing(const Ring& ring, const Vector<double>& distances, double tolerance, Region& result)
{
    result = {};
    if (distances.size() != ring.size())
        return Hosk::eInvalidInput;
    const bool clockwise = ringDoubleArea(ring) < 0.0;
    Ring curves;
    Vector<double> by;
    Vector<SourceKey> keys;
    counterClockwise(ring, distances, 0, curves, by, keys);
    if (curves.empty())
        return Hosk::eOk;
    const double used = effectiveTolerance({ring}, {}, tolerance);
    Vector<InputEdge> edges;
    rawOffset(curves, by, keys, used, edges);
    if (const auto status = regionOfEdges(std::move(edges), WindingRule::positive, used, result); status != Hosk::eOk)
        return status;
    if (clockwise) {
        for (PieceRing& piece : result.rings)
            reverseRing(piece);
        orderRings(result);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus offsetProfile(const Profile& profile, double distance, double tolerance, Region& result)
{
    result = {};
    if (!std::isfinite(distance))
        return Hosk::eInvalidInput;
    if (distance == 0.0)
        return regionOf(profile, tolerance, result);
    const double used = effectiveTolerance(profile, {}, tolerance);
    const Vector<int> parents = ringNestingParents(profile, used);
    Vector<InputEdge> edges;
    Ring curves;
    Vector<double> by;
    Vector<SourceKey> keys;
    for (std::size_t r = 0; r < profile.size(); ++r) {
        int depth = 0;
        for (int parent = parents[r]; parent >= 0 && depth <= static_cast<int>(profile.size());
             parent = parents[static_cast<std::size_t>(parent)])
            ++depth;
        // A hole is offset as a clockwise ring; run counter-clockwise, that is the negated distance. The
        // distances passed are for the ring's own direction.
        const bool hole = depth % 2 == 1;
        const double forCounterClockwise = hole ? -distance : distance;
        const double forOwnDirection = ringDoubleArea(profile[r]) >= 0.0 ? forCounterClockwise : -forCounterClockwise;
        counterClockwise(profile[r], Vector<double>(profile[r].size(), forOwnDirection), static_cast<int>(r), curves,
                         by, keys);
        if (curves.empty())
            continue;
        const std::size_t first = edges.size();
        rawOffset(curves, by, keys, used, edges);
        if (hole) {
            std::reverse(edges.begin() + static_cast<std::ptrdiff_t>(first), edges.end());
            for (auto it = edges.begin() + static_cast<std::ptrdiff_t>(first); it != edges.end(); ++it)
                it->curve = reversed(it->curve);
        }
    }
    return regionOfEdges(std::move(edges), WindingRule::positive, used, result);
}

} // namespace KalGeKernel
