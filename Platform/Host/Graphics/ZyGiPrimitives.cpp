#include "ZyGiPrimitives.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
// The angle of the diagonal lines that stand for a pattern this platform does not know.
constexpr double kUnknownPatternAngle = std::numbers::pi / 4.0;
// Spacing, in drawing units at scale 1, of the diagonal lines of a pattern this platform does not know and of
// the single diagonal pattern, an eighth of a unit.
constexpr double kDiagonalPatternSpacing = 0.125;

struct NamedPattern {
    const char* name;
    bool isSolid;
    bool isDouble;
    double angle;
    double spacing;
};

// The patterns this platform knows by name; the drawings' styles name them.
constexpr NamedPattern kNamedPatterns[] = {
    {"SOLID", true, false, 0.0, 0.0},
    {"ANSI31", false, false, std::numbers::pi / 4.0, kDiagonalPatternSpacing},
};

ZyGiHatchLineFamily family(double angle, double spacing)
{
    ZyGiHatchLineFamily lines;
    lines.angle = angle;
    lines.offset = ZyGeVector2d(0.0, spacing);
    return lines;
}

} // namespace

bool ZyGiArc::isFullCircle() const
{
    return sweep >= kFullTurn;
}

ZyGePoint3d ZyGiArc::pointAt(double angleFromStart) const
{
    const ZyGeVector3d sideVector = normal.crossProduct(startVector);
    return center + startVector * (radius * std::cos(angleFromStart)) +
           sideVector * (radius * std::sin(angleFromStart));
}

double ZyGiArc::length() const
{
    return radius * std::min(sweep, kFullTurn);
}

bool ZyGiShell::isValid() const
{
    std::size_t expectedCount = 0;
    for (const std::uint32_t size : faceSizes)
        expectedCount += size;
    if (expectedCount != faceVertices.size())
        return false;
    if (!edgeVisibility.empty() && edgeVisibility.size() != faceVertices.size())
        return false;
    for (const std::uint32_t index : faceVertices)
        if (index >= vertices.size())
            return false;
    return true;
}

ZyGiHatchPattern ZyGiHatchPattern::solid()
{
    ZyGiHatchPattern pattern;
    pattern.type = kZyGiHatchSolid;
    pattern.name = "SOLID";
    return pattern;
}

ZyGiHatchPattern ZyGiHatchPattern::lines(double angle, double spacing, bool isDouble)
{
    ZyGiHatchPattern pattern;
    pattern.type = kZyGiHatchLines;
    pattern.lineFamilies.push_back(family(angle, spacing));
    if (isDouble)
        pattern.lineFamilies.push_back(family(angle + std::numbers::pi / 2.0, spacing));
    return pattern;
}

ZyGiHatchPattern ZyGiHatchPattern::named(const std::string& name, double angle, double scale)
{
    for (const NamedPattern& entry : kNamedPatterns) {
        if (name != entry.name)
            continue;
        if (entry.isSolid)
            return solid();
        ZyGiHatchPattern pattern = lines(entry.angle + angle, entry.spacing * scale, entry.isDouble);
        pattern.type = kZyGiHatchNamed;
        pattern.name = name;
        return pattern;
    }
    ZyGiHatchPattern pattern = lines(kUnknownPatternAngle + angle, kDiagonalPatternSpacing * scale, false);
    pattern.type = kZyGiHatchNamed;
    pattern.name = name;
    return pattern;
}
