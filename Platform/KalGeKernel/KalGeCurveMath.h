// Measures and contacts of the kernel's lines and arcs. Contact is judged by distance against the tolerance,
// never by parameters or discriminants, so that long segments meet short ones and tangent arcs meet once.
#pragma once

#include "KalGeKernelTypes.h"

#include <algorithm>
#include <vector>

namespace KalGeKernel {

inline constexpr double kTwoPi = 6.283185307179586476925286766559;
inline constexpr double kPi = 3.1415926535897932384626433832795;

// Beyond any coordinate: the far end of rays and the sides of an empty box.
inline constexpr double kFar = 1e300;

// An axis-aligned box; empty (minimum above maximum) until a point is added.
struct Box {
    double xmin = kFar;
    double ymin = kFar;
    double xmax = -kFar;
    double ymax = -kFar;

    void add(Vec2 p)
    {
        xmin = std::min(xmin, p.x);
        ymin = std::min(ymin, p.y);
        xmax = std::max(xmax, p.x);
        ymax = std::max(ymax, p.y);
    }
    void add(const Box& other)
    {
        xmin = std::min(xmin, other.xmin);
        ymin = std::min(ymin, other.ymin);
        xmax = std::max(xmax, other.xmax);
        ymax = std::max(ymax, other.ymax);
    }
    Box grown(double by) const { return {xmin - by, ymin - by, xmax + by, ymax + by}; }
    bool overlaps(const Box& other) const
    {
        return xmin <= other.xmax && other.xmin <= xmax && ymin <= other.ymax && other.ymin <= ymax;
    }
    bool contains(Vec2 p) const { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; }
    bool isEmpty() const { return xmin > xmax; }
    // The ray from p towards +X, as a box.
    static Box rayFrom(Vec2 p) { return {p.x, p.y, kFar, p.y}; }
};

// The angle in [0, 2π) turned from the arc's start angle, in the arc's own sense, to reach the direction of p.
double arcOffsetOf(const Curve& arc, Vec2 p);
// The point at a fraction of a line, or at an angle turned from an arc's start in its sense.
Vec2 pointAtOffset(const Curve& curve, double offset);
Vec2 midpointOf(const Curve& curve);
double lengthOf(const Curve& curve);
// Unit tangent in the direction of travel at the start or the end.
Vec2 startTangent(const Curve& curve);
Vec2 endTangent(const Curve& curve);
// Signed curvature seen along the direction of travel: positive when turning left.
double curvatureOf(const Curve& curve);
Curve reversed(const Curve& curve);
Box extentOf(const Curve& curve);

// Distance from p to the curve within its interval.
double distanceTo(const Curve& curve, Vec2 p);

// Twice the signed area swept from the reference point along the curve, so that a closed ring sums to twice
// its area. The reference point keeps the products small far from the origin.
double doubleAreaTerm(const Curve& curve, Vec2 reference);

// Whose end a contact is, where two curves touch at an end of one of them rather than meet on both, and
// whether a point on both is the foot of a tangency.
enum class ContactEnd : std::uint8_t {
    none,     // every point lies on both curves, where they cross
    first,    // the only point is an end of the first curve
    second,   // the only point is an end of the second curve
    tangency, // the only point is the foot of a tangency, on both curves: it stands for the stretch along which
              // they stay within the tolerance of each other, which may reach well beyond it on both sides
};

// The points where two curves cross or touch, within tolerance. Lines that run within tolerance of each other
// and arcs of one circle give no point: their overlaps are found through their end points. A tangency whose
// foot lies just beyond the end of one curve is taken at that end, which is then the only point; the result
// tells which curve's end it is, or that the point is the foot of a tangency.
ContactEnd contactPoints(const Curve& first, const Curve& second, double tolerance, Vector<Vec2>& points);

// Where a line runs less than the tolerance inside a circle, or two circles overlap by less than it, the points
// where they cross, which contactPoints takes for the foot of one tangency; only points on both curves count.
void crossingsWithinTolerance(const Curve& first, const Curve& second, double tolerance, Vector<Vec2>& points);

// Whether two lines cross, the ends of each lying on opposite sides of the other's carrier, judged by sign
// alone. A test at a tolerance that looks at the distances of the ends, and computes a crossing only where
// every end lies clear of the other carrier, can miss a crossing by rounding: an end may lie within the
// tolerance of the carrier as the one measure has it and beyond it as the other has.
bool linesCross(const Curve& first, const Curve& second);

// How often the ray from p towards +X crosses the curve, upward counted +1, downward −1, with half-open
// ends so that a closed chain of curves gives its winding number about p. p must not lie on the curve.
int rayCrossings(const Curve& curve, Vec2 p);

// As rayCrossings, with a straight bridge from from, the end of the curve before it in its ring, to its start. A
// ring's neighbours may miss each other by rounding; where the ray runs along a side of the ring, through such a
// gap, the one curve's end lies on or below the ray and the next one's start above it, and the ring's count would
// lose its parity. With the bridges the ring is a closed chain, and a ring open by more than the tolerance is
// judged as closed across its gap, as its curves were drawn.
int rayCrossingsFrom(Vec2 from, const Curve& curve, Vec2 p);

// The winding number about p of a ring of items, whose curves curveOf gives in order, counted by
// rayCrossingsFrom. p must lie off the ring.
template <class Items, class CurveOf>
int ringWinding(const Items& ring, Vec2 p, CurveOf curveOf)
{
    if (ring.empty())
        return 0;
    int winding = 0;
    Vec2 from = curveOf(ring.back()).end;
    for (const auto& item : ring) {
        const Curve& curve = curveOf(item);
        winding += rayCrossingsFrom(from, curve, p);
        from = curve.end;
    }
    return winding;
}

// The largest magnitude of a coordinate of the curve, which sets the rounding floor of the tolerance.
double magnitudeOf(const Curve& curve);
// The rounding that coordinates and radii of this magnitude may carry into a contact test.
double roundingOf(double magnitude);
// The tolerance in force: the given one, raised to the rounding of the largest coordinate involved.
double floorTolerance(double tolerance, double magnitude);

bool isFinite(const Curve& curve);

} // namespace KalGeKernel
