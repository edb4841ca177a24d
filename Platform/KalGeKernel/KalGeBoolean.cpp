/*
 * Combines two profiles by union, subtraction or intersection and returns the rings that bound the
 * result. Both operands become one list of keyed edges, and rings that nothing touches are set
 * aside so that the arrangement handles just the rest. Its faces are kept or dropped by their two
 * winding numbers and turned into a region, after which the rings set aside are judged by the same
 * rule and added. Cleaning up a single profile and splitting by a line are special cases of this
 * path, while loose edges go straight to an arrangement under a winding rule of the caller's
 * choice.
 */
#include "KalGeBoolean.h"

#include "KalGeArrangement.h"
#include "KalGeCurveMath.h"
#include "KalGeIsolation.h"
#include "KalGeRegionBuilder.h"
#include "KalGeSpatialIndex.h"
#include "KalGeStraightRuns.h"

#include <algorithm>

namespace KalGeKernel {

namespace {

// The half-plane of a split is a box this many times the profile's size beyond it.
constexpr double kHalfPlaneMargin = 4.0;

// Closed, finite rings become edges keyed by position; empty rings are skipped.
Hosk::ErrorStatus appendOperand(const Profile& profile, int operand, double tolerance, Vector<InputEdge>& edges,
                                Vector<RingSpan>& spans)
{
    // Counts from what the vectors already hold, because the second operand is appended behind the
    // first.
    std::size_t total = edges.size();
    for (const Ring& ring : profile)
        total += ring.size();
    edges.reserve(total);
    for (std::size_t r = 0; r < profile.size(); ++r) {
        const Ring& ring = profile[r];
        // A skipped ring leaves no span, so a span's place can be lower than its ring's index. The
        // source key below still carries the index within the profile.
        if (!ring.empty())
            spans.push_back({edges.size(), ring.size()});
        for (std::size_t s = 0; s < ring.size(); ++s) {
            if (!isFinite(ring[s]))
                return Hosk::eInvalidInput;
            // The modulo also checks the closing joint. A ring of one curve is compared with
            // itself, so a full circle passes and a lone line longer than the tolerance is
            // refused.
            if (distance(ring[s].end, ring[(s + 1) % ring.size()].start) > tolerance)
                return Hosk::eInvalidInput;
            edges.push_back({ring[s], {operand, static_cast<std::int32_t>(r), static_cast<std::int32_t>(s)}, operand});
        }
    }
    return Hosk::eOk;
}

// Callers pass "winding number is not zero" for each operand, so a clockwise ring, with winding
// -1, encloses its inside just as a counter-clockwise one does.
bool isInside(BooleanOperation operation, bool inReceiver, bool inOther)
{
    switch (operation) {
    case BooleanOperation::unite:
        return inReceiver || inOther;
    case BooleanOperation::subtract:
        return inReceiver && !inOther;
    case BooleanOperation::intersect:
        return inReceiver && inOther;
    }
    return false;
}

// True for a profile without rings, which is why overlay also asks hasRings before it relies on
// this.
bool hasOnlyClockwiseRings(const Profile& profile)
{
    return std::all_of(profile.begin(), profile.end(), [](const Ring& ring) { return ringDoubleArea(ring) < 0.0; });
}

bool hasRings(const Profile& profile)
{
    return std::any_of(profile.begin(), profile.end(), [](const Ring& ring) { return !ring.empty(); });
}

double magnitudeOf(const Profile& profile)
{
    double magnitude = 0.0;
    for (const Ring& ring : profile)
        for (const Curve& curve : ring)
            magnitude = std::max(magnitude, KalGeKernel::magnitudeOf(curve));
    return magnitude;
}

// A ring that touches nothing bounds the result where the result differs on its two sides; it is then run
// with the result on its left.
void addIsolatedRings(BooleanOperation operation, const Vector<InputEdge>& edges, const Vector<RingSpan>& spans,
                      const RingExtents& extents, const Vector<bool>& isolated, Region& result)
{
    if (std::none_of(isolated.begin(), isolated.end(), [](bool flag) { return flag; }))
        return;
    // The winding numbers found just outside each isolated ring, one per operand. Crossing the
    // ring changes its own operand's number by one and leaves the other alone.
    const Vector<std::array<int, 2>> windings = windingsAtRings(edges, spans, extents, isolated);
    for (std::size_t r = 0; r < spans.size(); ++r) {
        if (!isolated[r])
            continue;
        const RingSpan span = spans[r];
        const int outer[2] = {windings[r][0], windings[r][1]};
        PieceRing ring;
        ring.reserve(span.count);
        double twiceArea = 0.0;
        for (std::size_t k = span.first; k < span.first + span.count; ++k) {
            const Curve& curve = edges[k].curve;
            // The piece covers the whole curve: 0 to the absolute sweep for an arc, 0 to 1 for a
            // line.
            ring.push_back({curve, edges[k].source, 0.0, curve.isArc() ? std::abs(curve.sweep) : 1.0});
            twiceArea += doubleAreaTerm(curve, edges[span.first].curve.start);
        }
        const bool counterClockwise = twiceArea > 0.0;
        int inner[2] = {outer[0], outer[1]};
        inner[edges[span.first].operand] += counterClockwise ? 1 : -1;
        const bool inInner = isInside(operation, inner[0] != 0, inner[1] != 0);
        // Equal on both sides means no boundary. In a union, a ring of the other operand lying
        // inside the receiver has {1, 0} outside and {1, 1} inside; both are in, so it is dropped.
        if (inInner == isInside(operation, outer[0] != 0, outer[1] != 0))
            continue;
        // The left of a counter-clockwise ring is its inside. Subtracting a counter-clockwise ring
        // that lies within the receiver gives {1, 0} outside and {1, 1} inside: the inside is out,
        // so the ring is reversed and becomes a clockwise hole.
        if (counterClockwise != inInner)
            reverseRing(ring);
        else
            rotateToLowestKey(ring);
        result.rings.push_back(std::move(ring));
    }
    orderRings(result);
}

} // namespace

double ringDoubleArea(const Ring& ring)
{
    if (ring.empty())
        return 0.0;
    const Vec2 reference = ring.front().start;
    double area = 0.0;
    for (const Curve& curve : ring)
        area += doubleAreaTerm(curve, reference);
    return area;
}

// The tolerance is used as given, whereas overlay first passes its own through effectiveTolerance.
// To get the verdict overlay would reach, pass the effective one.
bool subtractionKeepsRingWhole(const Profile& receiver, double tolerance)
{
    if (receiver.size() != 1 || receiver.front().empty())
        return false;
    Vector<InputEdge> edges;
    Vector<RingSpan> spans;
    if (appendOperand(receiver, 0, tolerance, edges, spans) != Hosk::eOk)
        return false;
    // Far from the other operand the ring is judged as the overlay judges it: isolated from its own edges, and
    // kept unturned only when its area, summed as addIsolatedRings sums it, is positive.
    const RingExtents extents = extentsOf(edges, spans);
    if (!isolatedRings(edges, spans, extents, tolerance).front())
        return false;
    double twiceArea = 0.0;
    for (const InputEdge& edge : edges)
        twiceArea += doubleAreaTerm(edge.curve, edges.front().curve.start);
    // A clockwise ring has winding -1 inside, which still counts as in, so addIsolatedRings would
    // reverse it and the ring would not come back unchanged.
    return twiceArea > 0.0;
}

OperandExtent operandExtentOf(const Profile& profile)
{
    OperandExtent extent;
    for (const Ring& ring : profile)
        for (const Curve& curve : ring) {
            extent.finite = extent.finite && isFinite(curve);
            extent.box.add(extentOf(curve));
        }
    extent.magnitude = magnitudeOf(profile);
    return extent;
}

// False means "not known to be clear", so operands that are not finite answer false before their
// boxes are looked at. An operand without curves has an empty box and meets nothing.
bool keepClear(const OperandExtent& first, const OperandExtent& second, double tolerance)
{
    if (!first.finite || !second.finite)
        return false;
    if (first.box.isEmpty() || second.box.isEmpty())
        return true;
    // Growing one box by twice the tolerance covers both sides. With a tolerance of 0.01, boxes
    // 0.015 apart are not clear, but boxes 0.03 apart are.
    return !first.box.grown(2.0 * tolerance).overlaps(second.box);
}

double effectiveTolerance(const OperandExtent& first, const OperandExtent& second, double tolerance)
{
    const double magnitude = std::max(first.magnitude, second.magnitude);
    // overlay asks for the tolerance before appendOperand has refused curves that are not finite,
    // so an infinite magnitude must not reach the floor.
    return floorTolerance(tolerance, std::isfinite(magnitude) ? magnitude : 0.0);
}

double effectiveTolerance(const Profile& first, const Profile& second, double tolerance)
{
    OperandExtent firstExtent;
    OperandExtent secondExtent;
    // Filling in the magnitudes is enough, as the overload called below reads nothing else of the
    // extents.
    firstExtent.magnitude = magnitudeOf(first);
    secondExtent.magnitude = magnitudeOf(second);
    return effectiveTolerance(firstExtent, secondExtent, tolerance);
}

namespace {

Hosk::ErrorStatus overlay(BooleanOperation operation, const Profile& receiver, const Profile& other, double tolerance,
                          bool mayKeepClockwise, Region& result)
{
    // Cleared first, so every error return leaves an empty region.
    result = {};
    const double used = effectiveTolerance(receiver, other, tolerance);
    Vector<InputEdge> edges;
    Vector<RingSpan> spans;
    if (const auto status = appendOperand(receiver, 0, used, edges, spans); status != Hosk::eOk)
        return status;
    if (const auto status = appendOperand(other, 1, used, edges, spans); status != Hosk::eOk)
        return status;
    if (edges.empty())
        return Hosk::eOk;
    const RingExtents extents = extentsOf(edges, spans);
    const Vector<bool> isolated = isolatedRings(edges, spans, extents, used);
    Vector<InputEdge> arranged;
    Vector<RingSpan> arrangedSpans;
    Vector<InputEdge> outside;
    Vector<Vec2> outsideJoints;
    Vector<Box> outsideExtents;
    for (std::size_t r = 0; r < spans.size(); ++r) {
        const auto first = static_cast<std::ptrdiff_t>(spans[r].first);
        const auto last = static_cast<std::ptrdiff_t>(spans[r].first + spans[r].count);
        if (isolated[r]) {
            // The three outside vectors grow in step, one entry per edge, and must stay parallel.
            outside.insert(outside.end(), edges.begin() + first, edges.begin() + last);
            outsideJoints.insert(outsideJoints.end(), extents.joints.begin() + first, extents.joints.begin() + last);
            outsideExtents.insert(outsideExtents.end(), extents.edges.begin() + first, extents.edges.begin() + last);
        } else {
            // This span indexes arranged, not edges, so its start is read before the ring's edges
            // are inserted.
            arrangedSpans.push_back({arranged.size(), spans[r].count});
            arranged.insert(arranged.end(), edges.begin() + first, edges.begin() + last);
        }
    }
    if (!arranged.empty()) {
        Arrangement arrangement;
        arrangement.setOutsideRings(std::move(outside), std::move(outsideJoints), std::move(outsideExtents));
        StraightRuns runs;
        Vector<InputEdge> standIns = replaceStraightRuns(arranged, arrangedSpans, used, runs);
        arrangement.setStraightRuns(std::move(runs));
        if (const auto status = arrangement.build(std::move(standIns), 2, used); status != Hosk::eOk)
            return status;
        Vector<bool> inside(arrangement.faces().size());
        for (std::size_t f = 0; f < inside.size(); ++f)
            inside[f] = isInside(operation, arrangement.winding(static_cast<int>(f), 0) != 0,
                                 arrangement.winding(static_cast<int>(f), 1) != 0);
        if (arrangement.takesInAFaceInsideOut(inside))
            return Hosk::eGeometryFailed;
        result = buildRegion(arrangement, inside);
    }
    // Must follow buildRegion, whose assignment would discard rings added earlier. These rings are
    // read from edges, since outside has been moved from or, with nothing to arrange, was never
    // used.
    addIsolatedRings(operation, edges, spans, extents, isolated, result);
    result.tolerance = used;
    // The overlay yields rings with the result on their left. When every ring given to a union was
    // clockwise, all rings are turned, holes included, so the outcome runs the way its input did.
    const bool keepClockwise = mayKeepClockwise && operation == BooleanOperation::unite &&
                               (hasRings(receiver) || hasRings(other)) && hasOnlyClockwiseRings(receiver) &&
                               hasOnlyClockwiseRings(other);
    if (keepClockwise)
        for (PieceRing& ring : result.rings)
            reverseRing(ring);
    return Hosk::eOk;
}

} // namespace

Hosk::ErrorStatus booleanOf(BooleanOperation operation, const Profile& receiver, const Profile& other, double tolerance,
                            Region& result)
{
    return overlay(operation, receiver, other, tolerance, true, result);
}

Hosk::ErrorStatus regionOf(const Profile& profile, double tolerance, Region& result)
{
    // The empty second operand has winding 0 everywhere, so the union keeps whatever the profile
    // itself winds around. Passing false leaves the result on the left of its rings even for
    // clockwise input.
    return overlay(BooleanOperation::unite, profile, {}, tolerance, false, result);
}

Hosk::ErrorStatus regionOfEdges(Vector<InputEdge> edges, WindingRule rule, double tolerance, Region& result)
{
    result = {};
    double magnitude = 0.0;
    for (InputEdge& edge : edges) {
        if (!isFinite(edge.curve))
            return Hosk::eInvalidInput;
        magnitude = std::max(magnitude, KalGeKernel::magnitudeOf(edge.curve));
        // The arrangement is built for one operand and indexes winding numbers by operand, so any
        // other value would break its precondition.
        edge.operand = 0;
    }
    if (edges.empty())
        return Hosk::eOk;
    Arrangement arrangement;
    if (const auto status = arrangement.build(std::move(edges), 1, floorTolerance(tolerance, magnitude));
        status != Hosk::eOk)
        return status;
    Vector<bool> inside(arrangement.faces().size());
    for (std::size_t f = 0; f < inside.size(); ++f) {
        const int winding = arrangement.winding(static_cast<int>(f), 0);
        // A face wound -1, as inside a clockwise loop, is taken by the nonzero rule but not by the
        // positive one. Where opposite loops overlap and cancel to 0, neither takes it.
        inside[f] = rule == WindingRule::positive ? winding > 0 : winding != 0;
    }
    result = buildRegion(arrangement, inside);
    return Hosk::eOk;
}

// Keeps the part of the profile to the left of the direction; the opposite direction gives the
// other part.
Hosk::ErrorStatus splitByLine(const Profile& profile, Vec2 point, Vec2 direction, double tolerance, Region& result)
{
    result = {};
    const double length = norm(direction);
    if (length == 0.0 || !std::isfinite(length) || !std::isfinite(point.x) || !std::isfinite(point.y))
        return Hosk::eInvalidInput;
    const Vec2 along = direction * (1.0 / length);
    Box extent;
    for (const Ring& ring : profile)
        for (const Curve& curve : ring)
            extent.add(extentOf(curve));
    if (extent.isEmpty())
        return Hosk::eOk;
    // The half-plane is centred on the point, so a point far from the profile must lengthen the
    // reach too.
    extent.add(point);
    // An extent of 10 by 5 gives 4 * (10 + 5 + 1) = 64. The added 1 keeps the reach above zero
    // when the extent is a single point.
    const double reach = kHalfPlaneMargin * (extent.xmax - extent.xmin + extent.ymax - extent.ymin + 1.0);
    // The half-plane's first edge lies on the line; the others are far outside the profile.
    const Vec2 back = point - along * reach;
    const Vec2 ahead = point + along * reach;
    const Vec2 side = leftNormal(along) * reach;
    // Runs counter-clockwise. For direction (1, 0) through the origin and a reach of 64, the
    // corners are (-64, 0), (64, 0), (64, 64) and (-64, 64).
    const Ring halfPlane{Curve::line(back, ahead), Curve::line(ahead, ahead + side),
                         Curve::line(ahead + side, back + side), Curve::line(back + side, back)};
    return booleanOf(BooleanOperation::intersect, profile, {halfPlane}, tolerance, result);
}

} // namespace KalGeKernel
