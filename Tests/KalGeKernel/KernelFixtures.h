// Builders and measures shared by the kernel's tests: boxes and discs, turned and moved copies, and the area
// and perimeter of results.
#pragma once

#include "KalGeBoolean.h"
#include "KalGeCurveMath.h"
#include "KalGeKernelTypes.h"
#include "KalGeNoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace KernelFixtures {

using namespace KalGeKernel;

// Dice for the seeded random tests: raw engine output mapped by hand, since the standard distributions differ
// between libraries.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : mEngine(seed) {}
    int below(int count) { return static_cast<int>(mEngine() % static_cast<std::uint64_t>(count)); }
    double unit() { return static_cast<double>(mEngine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 mEngine;
};

// Counter-clockwise from the lower-left corner: bottom, right, top, left.
inline Ring box(double x0, double y0, double x1, double y1)
{
    return {Curve::line({x0, y0}, {x1, y0}), Curve::line({x1, y0}, {x1, y1}), Curve::line({x1, y1}, {x0, y1}),
            Curve::line({x0, y1}, {x0, y0})};
}

inline Ring reversedRing(Ring ring)
{
    Ring result;
    for (auto it = ring.rbegin(); it != ring.rend(); ++it)
        result.push_back(reversed(*it));
    return result;
}

// A ring of lines through the corners in order whose sides do not quite meet, as rounding leaves them: each
// side ends on its corner, and the side leaving corner k starts misses[k] to the right of it and as far above.
inline Ring ringMissingItsCorners(const Vector<Vec2>& corners, const Vector<double>& misses)
{
    Ring ring;
    for (std::size_t k = 0; k < corners.size(); ++k)
        ring.push_back(Curve::line(corners[k] + Vec2{misses[k], misses[k]}, corners[(k + 1) % corners.size()]));
    return ring;
}

// Two half arcs, counter-clockwise.
inline Ring disc(Vec2 centre, double radius)
{
    return {Curve::arc(centre, radius, 0.0, kPi), Curve::arc(centre, radius, kPi, kPi)};
}

// An arc of the circle with its ends as recorded, which lie within rounding of the circle.
inline Curve arcThrough(Vec2 centre, double radius, double startAngle, double sweep, Vec2 start, Vec2 end)
{
    Curve arc = Curve::arc(centre, radius, startAngle, sweep);
    arc.start = start;
    arc.end = end;
    return arc;
}

struct Placement {
    double angle = 0.0;
    Vec2 offset;

    Vec2 apply(Vec2 p) const
    {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        return Vec2{p.x * c - p.y * s, p.x * s + p.y * c} + offset;
    }
    Curve apply(const Curve& curve) const
    {
        Curve result = curve;
        result.start = apply(curve.start);
        result.end = apply(curve.end);
        if (curve.isArc()) {
            result.centre = apply(curve.centre);
            result.startAngle = curve.startAngle + angle;
        }
        return result;
    }
    Ring apply(const Ring& ring) const
    {
        Ring result;
        for (const Curve& curve : ring)
            result.push_back(apply(curve));
        return result;
    }
    Profile apply(const Profile& profile) const
    {
        Profile result;
        for (const Ring& ring : profile)
            result.push_back(apply(ring));
        return result;
    }
};

inline double area(const Region& region)
{
    double twice = 0.0;
    for (const PieceRing& ring : region.rings)
        for (const Piece& piece : ring)
            twice += doubleAreaTerm(piece.curve, ring.front().curve.start);
    return twice * 0.5;
}

inline double area(const Profile& profile)
{
    double twice = 0.0;
    for (const Ring& ring : profile)
        twice += ringDoubleArea(ring);
    return twice * 0.5;
}

inline double perimeter(const Region& region)
{
    double length = 0.0;
    for (const PieceRing& ring : region.rings)
        for (const Piece& piece : ring)
            length += lengthOf(piece.curve);
    return length;
}

inline Profile toProfile(const Region& region)
{
    Profile profile;
    for (const PieceRing& ring : region.rings) {
        Ring curves;
        for (const Piece& piece : ring)
            curves.push_back(piece.curve);
        profile.push_back(curves);
    }
    return profile;
}

inline Region boolean(BooleanOperation operation, const Profile& a, const Profile& b, double tolerance = 1e-8)
{
    Region result;
    const Hosk::ErrorStatus status = booleanOf(operation, a, b, tolerance, result);
    EXPECT_EQ(status, Hosk::eOk);
    return result;
}

// The greatest distance from a vertex to the input curve of a piece that ends at it, in tolerances: the
// vertices of a noding, whose pieces name their edges, and those of a result, whose pieces name their sources
// in the operands.
// How far a vertex may lie off those curves: the distance at which pieces are cut, and one tolerance more where
// a cut is passed to a piece beside it or made across an arc's stretch.
constexpr double kFarthestOffItsCurves = 3.0;

// The distance from a curve to a vertex beyond what the rounding of their coordinates can tell apart, the allowance
// within which the noder takes a vertex to lie on a line: a line cut at a vertex it runs through, whose ends lie
// within reach of its curve, may have that vertex a rounding error farther off.
inline double distanceOffCurve(const Curve& curve, Vec2 vertex)
{
    const double rounding = 4.0 * std::numeric_limits<double>::epsilon() *
                            std::max({magnitudeOf(curve), std::abs(vertex.x), std::abs(vertex.y)});
    return std::max(0.0, distanceTo(curve, vertex) - rounding);
}

inline double farthestVertexOffItsCurves(const Vector<InputEdge>& edges, const Vector<Vec2>& vertices,
                                         const Vector<NodedPiece>& pieces, double tolerance)
{
    double farthest = 0.0;
    for (const NodedPiece& piece : pieces)
        for (const int vertex : {piece.from, piece.to})
            farthest = std::max(farthest, distanceOffCurve(edges[static_cast<std::size_t>(piece.edge)].curve,
                                                           vertices[static_cast<std::size_t>(vertex)]));
    return farthest / tolerance;
}

inline double farthestVertexOffItsCurves(const Vector<InputEdge>& edges, const Noding& noding, double tolerance)
{
    return farthestVertexOffItsCurves(edges, noding.vertices, noding.pieces, tolerance);
}

inline double farthestVertexOffItsCurves(const Region& region, const Profile* const operands[], double tolerance)
{
    double farthest = 0.0;
    for (const PieceRing& ring : region.rings)
        for (const Piece& piece : ring) {
            if (!piece.source.isValid())
                continue;
            const Curve& source = (*operands[piece.source.operand])[static_cast<std::size_t>(piece.source.ring)]
                                                                   [static_cast<std::size_t>(piece.source.segment)];
            farthest = std::max(
                {farthest, distanceOffCurve(source, piece.curve.start), distanceOffCurve(source, piece.curve.end)});
        }
    return farthest / tolerance;
}

// Runs the seeded random cases QUINTOR_RANDOM_FIRST (1 unless set) onwards, QUINTOR_RANDOM_CASES of them
// (defaultCount unless set); a case tells its problems, empty when it has none. The first twenty failing seeds are
// reported, and the test fails if any case failed.
inline void runSeededCases(int defaultCount, const std::function<std::string(std::uint64_t)>& runCase)
{
    const char* configured = std::getenv("QUINTOR_RANDOM_CASES");
    const char* firstSeed = std::getenv("QUINTOR_RANDOM_FIRST");
    const int count = configured ? std::atoi(configured) : defaultCount;
    const int first = firstSeed ? std::atoi(firstSeed) : 1;
    int failures = 0;
    for (int i = first; i < first + count; ++i) {
        const std::string problems = runCase(static_cast<std::uint64_t>(i));
        if (!problems.empty()) {
            ++failures;
            if (failures <= 20)
                ADD_FAILURE() << "seed " << i << ":" << problems;
        }
    }
    EXPECT_EQ(failures, 0) << "of " << count << " cases";
}

} // namespace KernelFixtures
