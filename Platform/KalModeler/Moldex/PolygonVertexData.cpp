/*
 * Turns polygon edges that carry arc data into circles, and circles into facet points. The
 * expansion walks the edges in order: arcCircle reduces each kind of data to one circle that runs
 * counter-clockwise about its own normal, and arcFacetPoints then places the points between the
 * edge's ends. An edge without usable arc data stays straight. Nothing is kept between calls.
 */
#include "Moldex/PolygonVertexData.h"

#include <cmath>

namespace Moldex {

namespace {

// Facet points closer than this many point tolerances to an arc's end are left out.
constexpr double kEndClearance = 100;

// The axis direction of either sense of the line: its largest component made positive.
Vector3d canonicalAxis(const Vector3d& normal)
{
    const double ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    // Ties go to x, then y, by magnitude alone, so a normal and its opposite pick the same
    // component and end up as the same axis.
    const double largest = ax >= ay && ax >= az ? normal.x : (ay >= az ? normal.y : normal.z);
    return largest < 0 ? -normal : normal;
}

// The direction angles are measured from: +X made perpendicular to the axis, or +Y where the axis is along X.
Vector3d referenceDirection(const Vector3d& axis)
{
    const Vector3d fromX = Vector3d::kXDir - axis * (Vector3d::kXDir % axis);
    constexpr double kNearlyParallel = 0.5;
    // For a unit axis this length is the sine of its angle to X, so +Y takes over within 30
    // degrees of X, where the remainder gets too short to be a steady direction.
    if (fromX.length() > kNearlyParallel)
        return fromX.normalized();
    return (Vector3d::kYDir - axis * (Vector3d::kYDir % axis)).normalized();
}

} // namespace

std::vector<Point3d> arcFacetPoints(const Circle3d& circle, const Point3d& start, const Point3d& end, int facetCount)
{
    std::vector<Point3d> points;
    const int facets = facetCount >= 3 ? facetCount : kDefaultFacetCount;
    const Vector3d axis = canonicalAxis(circle.normal);
    const Vector3d reference = referenceDirection(axis);
    const Vector3d other = axis * reference;
    auto angleOf = [&](const Point3d& p) {
        const Vector3d offset = p - circle.center;
        return std::atan2(offset % other, offset % reference);
    };
    // Angles rise along the arc when the circle runs counter-clockwise about the canonical axis.
    const double sense = circle.normal % axis > 0 ? 1.0 : -1.0;
    // Multiplying by the sense makes a clockwise arc rise as well: from 90 to 0 degrees it becomes
    // -90 to 0.
    const double startAngle = angleOf(start) * sense;
    double sweep = angleOf(end) * sense - startAngle;
    // The difference of two atan2 angles lies within ±2π; adding 4π keeps the fmod argument
    // positive, so the sweep lands in [0, 2π).
    sweep = std::fmod(sweep + 4 * M_PI, 2 * M_PI);
    if (start.isEqual(end) || sweep == 0)
        sweep = 2 * M_PI;
    const double step = 2 * M_PI / facets;
    // The clearance is a length turned into an angle by the radius; the lower bound on the radius
    // prevents division by zero.
    const double clearance = kEndClearance * gEpsAbs / std::max(circle.radius, gEpsAbs);
    // Starts at the first multiple of the step above the start angle. With 32 facets, an arc from
    // 0 to 90 degrees yields k = 1 to 7, and k = 8 falls on the end and stops the loop.
    for (long k = static_cast<long>(std::floor(startAngle / step)) + 1;; ++k) {
        const double angle = k * step;
        if (angle >= startAngle + sweep - clearance)
            break;
        if (angle <= startAngle + clearance)
            continue;
        // Undoes the sense, since reference and other are laid out about the canonical axis.
        const double actual = angle * sense;
        points.push_back(circle.center + (reference * std::cos(actual) + other * std::sin(actual)) * circle.radius);
    }
    return points;
}

bool arcCircle(const PolygonVertexData& data, const Point3d& start, const Point3d& end, const Vector3d& polygonNormal,
               Circle3d& circle)
{
    if (data.kind == PolygonVertexData::kCircle) {
        circle = data.circle;
        // Returns before the chord is tested, so an edge whose ends coincide can still be a full
        // circle.
        return circle.radius > gEpsAbs && !circle.normal.isNull();
    }
    const Vector3d chord = end - start;
    const double length = chord.length();
    if (length <= gEpsAbs || polygonNormal.isNull(0))
        return false;
    double bulge = data.bulge;
    if (data.kind != PolygonVertexData::kBulge) {
        const double half = length / 2;
        if (data.radius < half - gEpsAbs)
            return false;
        // A radius short of half the chord by no more than the tolerance gives a negative
        // difference; it is taken as zero, a half turn.
        const double rise = std::sqrt(std::max(0.0, data.radius * data.radius - half * half));
        const double sagitta = data.largeArc ? data.radius + rise : data.radius - rise;
        // A chord of 6 and radius 5 give half = 3 and rise = 4, so the sagitta is 1 and the bulge
        // 1/3, or 9 and 3 for the large arc.
        bulge = sagitta / half;
        if (data.kind == PolygonVertexData::kRadiusClockwise)
            bulge = -bulge;
    }
    if (bulge == 0 || !std::isfinite(bulge))
        return false;
    // A clockwise arc gets the opposite normal, which makes it counter-clockwise about its own
    // circle.
    const Vector3d normal = polygonNormal.normalized() * (bulge > 0 ? 1.0 : -1.0);
    const double magnitude = std::fabs(bulge);
    const double radius = length * (1 + magnitude * magnitude) / (4 * magnitude);
    const double sagitta = magnitude * length / 2;
    const Vector3d towardCentre = (normal * chord).normalized();
    // Past a half turn the sagitta exceeds the radius and the offset turns negative, putting the
    // centre across the chord: 5 - 9 = -4 in the example above.
    circle = Circle3d(midpoint(start, end) + towardCentre * (radius - sagitta), normal, radius);
    return true;
}

bool bulgeToCircle(const Point3d& start, const Point3d& end, double bulge, const Vector3d& polygonNormal,
                   Circle3d& circle)
{
    PolygonVertexData data;
    data.kind = PolygonVertexData::kBulge;
    data.bulge = bulge;
    return arcCircle(data, start, end, polygonNormal, circle);
}

ExpandedPolygon expandAugmentedPolygonToSimplePolygon(const Point3d* points, const PolygonVertexData* const* vertexData,
                                                      int count, const Vector3d& polygonNormal)
{
    ExpandedPolygon out;
    auto append = [&](const Point3d& p, int segment, int arc) {
        // A repeated point is stored once and takes the later edge's tags, because that is the
        // edge leaving it.
        if (!out.points.empty() && out.points.back().isEqual(p)) {
            out.segmentOf.back() = segment;
            out.arcOf.back() = arc;
            return;
        }
        out.points.push_back(p);
        out.segmentOf.push_back(segment);
        out.arcOf.push_back(arc);
    };
    for (int i = 0; i < count; ++i) {
        const Point3d& start = points[i];
        // The last edge closes the polygon; with a single point, start and end are the same.
        const Point3d& end = points[(i + 1) % count];
        Circle3d circle;
        const PolygonVertexData* data = vertexData ? vertexData[i] : nullptr;
        if (!data || !arcCircle(*data, start, end, polygonNormal, circle)) {
            append(start, i, -1);
            continue;
        }
        // This index addresses circles and facetCounts, which grow together, and is what arcOf
        // stores.
        const int arc = static_cast<int>(out.circles.size());
        out.circles.push_back(circle);
        out.facetCounts.push_back(data->facetCount);
        append(start, i, arc);
        for (const Point3d& p : arcFacetPoints(circle, start, end, data->facetCount))
            append(p, i, arc);
    }
    // append compares only with the previous point, so repeats of the first point at the end are
    // dropped here.
    while (out.points.size() > 1 && out.points.back().isEqual(out.points.front())) {
        out.points.pop_back();
        out.segmentOf.pop_back();
        out.arcOf.pop_back();
    }
    return out;
}

} // namespace Moldex
