#include "KalGeContainment.h"

#include "KalGeArrangement.h"
#include "KalGeBoolean.h"
#include "KalGeCurveMath.h"

#include <algorithm>
#include <cmath>

namespace KalGeKernel {

namespace {

bool isOnRing(const Ring& ring, Vec2 point, double tolerance)
{
    return std::any_of(ring.begin(), ring.end(),
                       [&](const Curve& curve) { return distanceTo(curve, point) <= tolerance; });
}

int windingOf(const Ring& ring, Vec2 point)
{
    return ringWinding(ring, point, [](const Curve& curve) -> const Curve& { return curve; });
}

Box extentOfRing(const Ring& ring)
{
    Box box;
    for (const Curve& curve : ring)
        box.add(extentOf(curve));
    return box;
}

double usedTolerance(const Profile& profile, double tolerance)
{
    return effectiveTolerance(profile, {}, tolerance);
}

// Where rings are probed, as fractions of each segment: the middle first, then the quarters and the start.
// A ring that touches the other at the middles of all its segments (a circle of two halves between three
// walls) is then still judged at a point of its own.
constexpr double kProbeFractions[] = {0.5, 0.25, 0.75, 0.0};

// Whether the first ring lies inside the second: judged at the first probe of its segments that is not on
// the second ring; nullopt when every probe is on it.
std::optional<bool> liesInside(const Ring& inner, const Ring& outer, double tolerance)
{
    for (const double fraction : kProbeFractions) {
        for (const Curve& curve : inner) {
            const Vec2 probe = fraction == 0.5
                                   ? midpointOf(curve)
                                   : pointAtOffset(curve, fraction * (curve.isArc() ? std::abs(curve.sweep) : 1.0));
            if (isOnRing(outer, probe, tolerance))
                continue;
            return windingOf(outer, probe) != 0;
        }
    }
    return std::nullopt;
}

} // namespace

PointPlace pointInRing(const Ring& ring, Vec2 point, double tolerance)
{
    const double used = usedTolerance({ring}, tolerance);
    if (isOnRing(ring, point, used))
        return ringDoubleArea(ring) >= 0.0 ? PointPlace::onCounterClockwise : PointPlace::onClockwise;
    return windingOf(ring, point) != 0 ? PointPlace::insideRing : PointPlace::outsideRing;
}

PointPlace pointInProfile(const Profile& profile, Vec2 point, double tolerance)
{
    const double used = usedTolerance(profile, tolerance);
    int winding = 0;
    for (const Ring& ring : profile) {
        if (isOnRing(ring, point, used))
            return ringDoubleArea(ring) >= 0.0 ? PointPlace::onCounterClockwise : PointPlace::onClockwise;
        winding += windingOf(ring, point);
    }
    return winding != 0 ? PointPlace::inside : PointPlace::outside;
}

Hosk::ErrorStatus ringInProfile(const Ring& ring, const Profile& profile, double tolerance, RingPlace& place)
{
    place = RingPlace::whollyOutside;
    const double used = effectiveTolerance(profile, {ring}, tolerance);
    Vector<InputEdge> edges;
    for (std::size_t r = 0; r < profile.size(); ++r)
        for (std::size_t s = 0; s < profile[r].size(); ++s)
            edges.push_back({profile[r][s], {0, static_cast<std::int32_t>(r), static_cast<std::int32_t>(s)}, 0});
    for (std::size_t s = 0; s < ring.size(); ++s)
        edges.push_back({ring[s], {1, 0, static_cast<std::int32_t>(s)}, 1});
    Arrangement arrangement;
    if (const auto status = arrangement.build(std::move(edges), 2, used); status != Hosk::eOk)
        return status;
    bool anyOutside = false;
    bool anyInsideOrOn = false;
    for (std::size_t b = 0; b < arrangement.bundles().size(); ++b) {
        const Arrangement::Bundle& bundle = arrangement.bundles()[b];
        bool ofRing = false;
        bool ofProfile = false;
        for (int m = 0; m < bundle.memberCount; ++m) {
            const auto& member = arrangement.members()[static_cast<std::size_t>(bundle.firstMember + m)];
            const int edge = arrangement.pieces()[static_cast<std::size_t>(member.piece)].edge;
            (arrangement.edges()[static_cast<std::size_t>(edge)].operand == 1 ? ofRing : ofProfile) = true;
        }
        if (!ofRing)
            continue;
        const int face = arrangement.faceOf(static_cast<int>(2 * b));
        if (ofProfile || arrangement.winding(face, 0) != 0)
            anyInsideOrOn = true;
        else
            anyOutside = true;
    }
    place = !anyOutside     ? RingPlace::noPartOutside
            : anyInsideOrOn ? RingPlace::partlyOutside
                            : RingPlace::whollyOutside;
    return Hosk::eOk;
}

namespace {

// How far beyond the profile's box, in tolerances, a segment must keep to lie outside its region for certain:
// the noding moves ends by a tolerance at most, and bundles only pieces between the same two vertices.
constexpr double kClearanceInTolerances = 16.0;

// Whether every ring closes, of finite curves, so that the region's winding is 0 wherever the rings do not reach.
bool ringsClose(const Profile& profile, double tolerance)
{
    for (const Ring& ring : profile) {
        if (ring.empty())
            return false;
        for (std::size_t s = 0; s < ring.size(); ++s)
            if (!isFinite(ring[s]) || !(distance(ring[s].end, ring[(s + 1) % ring.size()].start) <= tolerance))
                return false;
    }
    return !profile.empty();
}

} // namespace

Hosk::ErrorStatus ringHasPartOutside(const Ring& ring, const Profile& profile, double tolerance, bool& outside)
{
    const double used = effectiveTolerance(profile, {ring}, tolerance);
    if (ringsClose(profile, used) &&
        std::all_of(ring.begin(), ring.end(), [](const Curve& c) { return isFinite(c); })) {
        Box box;
        for (const Ring& each : profile)
            box.add(extentOfRing(each));
        const Box clear = box.grown(kClearanceInTolerances * used);
        // Such a segment keeps a piece of its own, apart from every piece of the profile and in a face where
        // the profile's winding is 0.
        for (const Curve& curve : ring) {
            if (distance(curve.start, curve.end) > 4.0 * used && !extentOf(curve).overlaps(clear)) {
                outside = true;
                return Hosk::eOk;
            }
        }
    }
    RingPlace place = RingPlace::whollyOutside;
    const Hosk::ErrorStatus status = ringInProfile(ring, profile, tolerance, place);
    outside = place != RingPlace::noPartOutside;
    return status;
}

Vector<int> ringNestingParents(const Profile& profile, double tolerance)
{
    const double used = usedTolerance(profile, tolerance);
    const std::size_t count = profile.size();
    Vector<Box> extents;
    Vector<double> sizes;
    for (const Ring& ring : profile) {
        extents.push_back(extentOfRing(ring));
        sizes.push_back(std::abs(ringDoubleArea(ring)));
    }
    Vector<int> parents(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        if (profile[i].empty())
            continue;
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i || profile[j].empty() || sizes[j] < sizes[i])
                continue;
            const Box& outer = extents[j].grown(used);
            if (!(outer.xmin <= extents[i].xmin && outer.ymin <= extents[i].ymin && outer.xmax >= extents[i].xmax &&
                  outer.ymax >= extents[i].ymax))
                continue;
            const std::optional<bool> inside = liesInside(profile[i], profile[j], used);
            const bool holds = inside ? *inside : j < i;
            if (!holds)
                continue;
            const int current = parents[i];
            if (current < 0 || sizes[j] < sizes[static_cast<std::size_t>(current)] ||
                (sizes[j] == sizes[static_cast<std::size_t>(current)] && static_cast<int>(j) > current))
                parents[i] = static_cast<int>(j);
        }
    }
    return parents;
}

} // namespace KalGeKernel
