// The shapes that a sink receives, all in world coordinates. They are plain values so that a sink can keep
// them: a caller may change its own arguments as soon as a call returns.
#pragma once

#include "ZyGiTypes.h"

#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector2d.h"
#include "ZyGeVector3d.h"

#include <cstdint>
#include <string>
#include <vector>

// A circular arc: it starts at centre + radius × startVector and turns counter-clockwise about the normal by
// the sweep, in radians. The start vector is a unit vector perpendicular to the unit normal. A sweep of 2π or
// more is a full circle.
struct ZyGiArc {
    ZyGePoint3d center;
    ZyGeVector3d normal{0.0, 0.0, 1.0};
    ZyGeVector3d startVector{1.0, 0.0, 0.0};
    double radius = 0.0;
    double sweep = 0.0;

    bool isFullCircle() const;
    ZyGePoint3d pointAt(double angleFromStart) const;
    ZyGePoint3d startPoint() const { return pointAt(0.0); }
    ZyGePoint3d endPoint() const { return pointAt(sweep); }
    double length() const;
};

// A polyhedral surface as flat arrays. Face f has faceSizes[f] vertex indices, taken in order from
// faceVertices; edge k runs from faceVertices[k] to the next vertex of its face and is shown as
// edgeVisibility[k]. An empty visibility list shows every edge.
struct ZyGiShell {
    std::vector<ZyGePoint3d> vertices;
    std::vector<std::uint32_t> faceSizes;
    std::vector<std::uint32_t> faceVertices;
    std::vector<ZyGiVisibility> edgeVisibility;

    // Checks that every index lies in range and the arrays agree in length.
    bool isValid() const;
};

// Hatch types as they are stored: lines by angle and spacing, a named pattern, and the special pattern that is
// taken as a solid fill.
enum ZyGiHatchType : std::int32_t {
    kZyGiHatchLines = 0,
    kZyGiHatchNamed = 1,
    kZyGiHatchSolid = 3,
};

// One family of parallel pattern lines, in the hatch plane's own coordinates: the lines run at the angle
// through the base point and repeat by the offset (measured along and across the line). Dashes are as in a
// line type and already scaled.
struct ZyGiHatchLineFamily {
    double angle = 0.0;
    ZyGePoint2d basePoint;
    ZyGeVector2d offset{0.0, 1.0};
    std::vector<double> dashes;

    bool operator==(const ZyGiHatchLineFamily&) const = default;
};

struct ZyGiHatchPattern {
    ZyGiHatchType type = kZyGiHatchNamed;
    std::string name;
    std::vector<ZyGiHatchLineFamily> lineFamilies;

    bool isSolid() const { return type == kZyGiHatchSolid; }

    static ZyGiHatchPattern solid();
    // Lines at the angle with the spacing; a double hatch adds the same lines turned a quarter.
    static ZyGiHatchPattern lines(double angle, double spacing, bool isDouble);
    // A named pattern of this platform's table at the angle and scale. An unknown name gives diagonal lines,
    // so that the region still reads as hatched; the name is kept either way.
    static ZyGiHatchPattern named(const std::string& name, double angle, double scale);

    bool operator==(const ZyGiHatchPattern&) const = default;
};

// A closed boundary loop. Edge i runs from vertex i to vertex i + 1 (the last back to the first) with
// bulges[i], the tangent of a quarter of its sweep, positive counter-clockwise about the hatch normal. An
// empty bulge list means straight edges.
struct ZyGiHatchLoop {
    std::vector<ZyGePoint3d> vertices;
    std::vector<double> bulges;

    double bulgeAt(std::size_t edge) const { return edge < bulges.size() ? bulges[edge] : 0.0; }

    bool operator==(const ZyGiHatchLoop&) const = default;
};

// A planar region filled by a pattern. Loops nest by the even-odd rule, so a loop inside another is a hole.
// The pattern lies in the plane through the pattern origin, with the axes that the host geometry gives the
// normal (u = perpVector of the normal, v = normal × u).
struct ZyGiHatch {
    ZyGeVector3d normal{0.0, 0.0, 1.0};
    ZyGePoint3d patternOrigin;
    std::vector<ZyGiHatchLoop> loops;
    ZyGiHatchPattern pattern;

    bool operator==(const ZyGiHatch&) const = default;
};

// Where a line of text stands along its base line relative to its position.
enum ZyGiTextAlignment : std::uint8_t {
    kZyGiTextLeft = 0,
    kZyGiTextCenter = 1,
    kZyGiTextRight = 2,
};

// A line of text. The position lies on the base line, at its left end, middle or right end as the alignment
// says; the direction runs along the base line and the normal points at the reader; the height is that of a
// capital letter, in drawing units.
struct ZyGiText {
    ZyGiTextAlignment alignment = kZyGiTextLeft;
    ZyGePoint3d position;
    ZyGeVector3d direction{1.0, 0.0, 0.0};
    ZyGeVector3d normal{0.0, 0.0, 1.0};
    double height = 1.0;
    std::string text; // UTF-8
};
