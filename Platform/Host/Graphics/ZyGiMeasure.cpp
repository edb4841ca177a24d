/*
 * Computes areas and arc geometry from the primitives with functions that keep no state between
 * calls. A hatch is projected onto a frame in its own plane, and each loop is read in two ways: as
 * a sampled outline, which decides how deeply it is nested, and as corners plus circular segments,
 * which give its area without sampling error. The arc built from a bulged edge also feeds those
 * outlines.
 */
#include "ZyGiMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

// Points taken on each bulged edge when a loop is reduced to a polygon for the nesting test only.
constexpr int kNestingSamplesPerArc = 8;
constexpr int kMinChords = 1;
// Where this bound applies it wins over the deviation: the arc gets 1024 chords even if they stray
// further than asked.
constexpr int kMaxChords = 1024;

// A zero vector comes back unchanged instead of being divided by zero.
ZyGeVector3d unit(const ZyGeVector3d& v)
{
    const double length = std::sqrt(v.lengthSqrd());
    return length > 0.0 ? v / length : v;
}

struct PlaneFrame {
    ZyGePoint3d origin;
    ZyGeVector3d uAxis;
    ZyGeVector3d vAxis;

    ZyGePoint2d toPlane(const ZyGePoint3d& p) const
    {
        const ZyGeVector3d offset = p - origin;
        return {offset.dotProduct(uAxis), offset.dotProduct(vAxis)};
    }
};

PlaneFrame frameOf(const ZyGeVector3d& normal, const ZyGePoint3d& origin)
{
    PlaneFrame frame;
    frame.origin = origin;
    const ZyGeVector3d n = unit(normal);
    frame.uAxis = n.perpVector();
    // This order of the product makes the frame right-handed, so a loop that runs
    // counter-clockwise about the hatch normal has positive area and positive bulges add to it.
    frame.vAxis = n.crossProduct(frame.uAxis);
    return frame;
}

// A 2 by 1 rectangle taken counter-clockwise sums to 4 and gives 2; taken clockwise it gives -2.
double shoelace(const std::vector<ZyGePoint2d>& points)
{
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ZyGePoint2d& a = points[i];
        const ZyGePoint2d& b = points[(i + 1) % points.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return twiceArea / 2.0;
}

// The signed area of a loop in the plane, counter-clockwise positive: its polygon plus the circular segment
// that each bulged edge adds (or takes away).
double signedLoopArea(const ZyGiHatchLoop& loop, const PlaneFrame& frame)
{
    std::vector<ZyGePoint2d> corners;
    corners.reserve(loop.vertices.size());
    for (const ZyGePoint3d& vertex : loop.vertices)
        corners.push_back(frame.toPlane(vertex));
    double area = shoelace(corners);
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const double bulge = loop.bulgeAt(edge);
        if (bulge == 0.0)
            continue;
        const double chord = corners[edge].distanceTo(corners[(edge + 1) % corners.size()]);
        const double sweep = 4.0 * std::atan(bulge);
        const double radius = chord / (2.0 * std::sin(std::abs(sweep) / 2.0));
        // The bracket carries the sign of the bulge. A chord of 2 with bulge 1 has sweep π and
        // radius 1 and adds π/2, half a disc; bulge -1 takes the same away.
        area += radius * radius / 2.0 * (sweep - std::sin(sweep));
    }
    return area;
}

std::vector<ZyGePoint2d> loopOutline(const ZyGiHatchLoop& loop, const ZyGeVector3d& normal, const PlaneFrame& frame)
{
    std::vector<ZyGePoint2d> outline;
    const std::size_t count = loop.vertices.size();
    for (std::size_t edge = 0; edge < count; ++edge) {
        outline.push_back(frame.toPlane(loop.vertices[edge]));
        ZyGiArc arc;
        if (!ZyGiMeasure::bulgeArc(loop.vertices[edge], loop.vertices[(edge + 1) % count], loop.bulgeAt(edge), normal,
                                   arc))
            continue;
        // The arc's ends are left out because the vertices supply them, so a bulged edge yields
        // its start vertex and seven samples. A loop of two bulged edges thus has 16 points and
        // passes the three-point minimum in hatchArea.
        for (int sample = 1; sample < kNestingSamplesPerArc; ++sample)
            outline.push_back(frame.toPlane(arc.pointAt(arc.sweep * sample / kNestingSamplesPerArc)));
    }
    return outline;
}

bool contains(const std::vector<ZyGePoint2d>& polygon, const ZyGePoint2d& point)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const ZyGePoint2d& a = polygon[i];
        const ZyGePoint2d& b = polygon[j];
        // Counts the edges that a ray towards positive x crosses. The strict comparison on one
        // side only lets a vertex level with the point count once for an edge passing through it,
        // and it skips level edges, whose b.y - a.y would be a zero divisor.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

bool ZyGiMeasure::bulgeArc(const ZyGePoint3d& start, const ZyGePoint3d& end, double bulge, const ZyGeVector3d& normal,
                           ZyGiArc& arc)
{
    const ZyGeVector3d chord = end - start;
    const double chordLength = std::sqrt(chord.lengthSqrd());
    if (bulge == 0.0 || !(chordLength > 0.0))
        return false;
    const ZyGeVector3d planeNormal = unit(normal);
    const double sweep = 4.0 * std::atan(bulge);
    const double halfSweep = std::abs(sweep) / 2.0;
    const double radius = chordLength / (2.0 * std::sin(halfSweep));
    // The centre lies to the left of the chord for a counter-clockwise arc of less than half a turn.
    const ZyGeVector3d leftOfChord = planeNormal.crossProduct(chord) / chordLength;
    const double side = sweep > 0.0 ? 1.0 : -1.0;
    // Beyond half a turn the cosine is negative and moves the centre across the chord. From (0,0)
    // to (2,0) with a sweep of π/2, the radius is √2 and the centre (1,1).
    arc.center = start + chord * 0.5 + leftOfChord * (side * radius * std::cos(halfSweep));
    arc.radius = radius;
    // A clockwise edge becomes a counter-clockwise arc about the reversed normal, which keeps the
    // sweep positive as ZyGiArc expects.
    arc.normal = planeNormal * side;
    arc.startVector = unit(start - arc.center);
    arc.sweep = std::abs(sweep);
    return true;
}

double ZyGiMeasure::hatchArea(const ZyGiHatch& hatch)
{
    const PlaneFrame frame = frameOf(hatch.normal, hatch.patternOrigin);
    std::vector<std::vector<ZyGePoint2d>> outlines;
    for (const ZyGiHatchLoop& loop : hatch.loops)
        outlines.push_back(loopOutline(loop, hatch.normal, frame));
    double total = 0.0;
    for (std::size_t i = 0; i < hatch.loops.size(); ++i) {
        if (outlines[i].size() < 3)
            continue;
        // A loop inside an odd number of others is a hole.
        const ZyGePoint2d sample = outlines[i].front();
        int depth = 0;
        for (std::size_t j = 0; j < outlines.size(); ++j)
            if (j != i && outlines[j].size() >= 3 && contains(outlines[j], sample))
                ++depth;
        const double loopArea = std::abs(signedLoopArea(hatch.loops[i], frame));
        // Squares of side 10, 4 and 2 nested in each other have depths 0, 1 and 2 and give 100 -
        // 16 + 4 = 88. The absolute value above removes the loop's direction, so depth alone sets
        // the sign.
        total += depth % 2 == 0 ? loopArea : -loopArea;
    }
    return total;
}

double ZyGiMeasure::polygonArea(const std::vector<ZyGePoint3d>& vertices)
{
    // Newell's normal has the length of twice the area, whatever the plane.
    ZyGeVector3d twiceNormal;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const ZyGePoint3d& a = vertices[i];
        const ZyGePoint3d& b = vertices[(i + 1) % vertices.size()];
        twiceNormal += ZyGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    return std::sqrt(twiceNormal.lengthSqrd()) / 2.0;
}

int ZyGiMeasure::chordCount(double radius, double sweep, double deviation)
{
    if (!(radius > deviation))
        return kMinChords;
    // A chord spanning angle a strays from its arc by radius × (1 - cos(a/2)), solved here for a.
    // Radius 10 and deviation 0.01 give about 0.0894 radians, so a full circle takes 71 chords.
    const double chordAngle = 2.0 * std::acos(1.0 - deviation / radius);
    return std::clamp(static_cast<int>(std::ceil(sweep / chordAngle)), kMinChords, kMaxChords);
}
