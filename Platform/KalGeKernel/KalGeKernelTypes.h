// The plain values that the 2D profile kernel works on: points, lines and exact circular arcs, rings of them,
// and the pieces of a result, each with the key of the input segment it was cut from.
//
// The kernel knows nothing of segment objects. A caller numbers its input by position: (operand, ring,
// segment). A result piece names that key and the interval of the source curve it covers, so that the caller
// can clone its source segment and give the clone the piece's curve.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "ZyGeBlockCache.h"

namespace KalGeKernel {

// The kernel fills and drops thousands of small arrays per Boolean; they take their memory from the block cache.
template <class T>
using Vector = std::vector<T, ZyGeCachedAllocator<T>>;

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
};

inline Vec2 operator+(Vec2 a, Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, double s)
{
    return {a.x * s, a.y * s};
}
inline Vec2 operator*(double s, Vec2 a)
{
    return {a.x * s, a.y * s};
}
inline double dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline double cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
inline double norm(Vec2 a)
{
    return std::sqrt(a.x * a.x + a.y * a.y);
}
inline double distance(Vec2 a, Vec2 b)
{
    return norm(b - a);
}
inline Vec2 leftNormal(Vec2 a)
{
    return {-a.y, a.x};
}
inline bool operator==(Vec2 a, Vec2 b)
{
    return a.x == b.x && a.y == b.y;
}

enum class CurveKind : std::uint8_t { line, arc };

// A line from start to end, or a circular arc. An arc is held by its exact circle and angles: it starts at
// startAngle (radians, counter-clockwise from +X) and turns by sweep, positive counter-clockwise, negative
// clockwise, at most one full turn. start and end are always filled; for an arc they are the points of the
// circle at its two angles, except in pieces, whose ends are the arrangement's vertices (within tolerance of
// the circle).
struct Curve {
    CurveKind kind = CurveKind::line;
    Vec2 start;
    Vec2 end;
    Vec2 centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;

    static Curve line(Vec2 from, Vec2 to)
    {
        Curve curve;
        curve.start = from;
        curve.end = to;
        return curve;
    }
    static Curve arc(Vec2 centre, double radius, double startAngle, double sweep)
    {
        Curve curve;
        curve.kind = CurveKind::arc;
        curve.centre = centre;
        curve.radius = radius;
        curve.startAngle = startAngle;
        curve.sweep = sweep;
        curve.start = centre + Vec2{std::cos(startAngle), std::sin(startAngle)} * radius;
        curve.end = centre + Vec2{std::cos(startAngle + sweep), std::sin(startAngle + sweep)} * radius;
        return curve;
    }
    bool isArc() const { return kind == CurveKind::arc; }
};

// A closed ring: each curve starts where the previous one ends (within tolerance), the last closes on the first.
using Ring = Vector<Curve>;
// A profile: rings that may touch, overlap, nest or run either way; its region is where the winding is not 0.
using Profile = Vector<Ring>;

// Where an input segment sits: which operand, which ring of it, which segment of that ring.
struct SourceKey {
    std::int32_t operand = -1;
    std::int32_t ring = -1;
    std::int32_t segment = -1;

    friend auto operator<=>(const SourceKey&, const SourceKey&) = default;
    bool isValid() const { return operand >= 0; }
};

// One piece of a result ring. The curve runs in the ring's direction. The source parameters give the stretch
// of the source curve that the piece covers, in the source's own measure: for a line the fraction of the way
// from its start to its end (0..1), for an arc the angle turned from its start in its own sense
// (0..|sweep|). sourceStart belongs to the piece's start point, so a reversed piece has sourceStart above
// sourceEnd. Pieces without source (bridges, cut lines) have an invalid key.
struct Piece {
    Curve curve;
    SourceKey source;
    double sourceStart = 0.0;
    double sourceEnd = 1.0;

    bool isReversed() const { return sourceStart > sourceEnd; }
};

using PieceRing = Vector<Piece>;

// No vertex that ends a piece lies farther than this many tolerances from the curve the piece is cut from: a
// crossing joins a vertex within two tolerances, and a cut passed on to a piece beside the cut one reaches one
// tolerance farther.
constexpr double kVertexOffItsCurveInTolerances = 3.0;

// An edge's end that merged into a vertex farther than this many tolerances off the edge's line bounds the bend of the
// line to it as a vertex near the line does: the line is cut as well a little beyond the snap distance from the end's
// foot. Ends a few hundredths of a tolerance off merge beside most joints of walls drawn apart, and their bend over the
// whole length stays under a sixth of a tolerance on average; bounded, each would leave a vertex of its own beside the
// joint. An end moved half a tolerance off a side 100 tolerances long, bent whole, puts 25 square tolerances on it.
constexpr double kMovedEndBoundedBeyondInTolerances = 0.3;

// A result: rings of pieces, outer rings counter-clockwise, each followed by its holes, clockwise.
struct Region {
    Vector<PieceRing> rings;
    // The tolerance the pieces were made with: the one asked for, raised to the rounding of the coordinates and
    // radii of everything arranged; 0 where nothing was.
    double tolerance = 0.0;
    bool isEmpty() const { return rings.empty(); }
};

} // namespace KalGeKernel
