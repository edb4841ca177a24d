/*
 * Turns a hatch pattern into parallel world segments covering the box around the hatch's loops.
 * The loops are measured along two axes in the hatch plane, with the pattern origin as zero; each
 * line family then projects that box onto its own direction to find which rows cross it and how
 * far they run. One line count runs across the families, and exceeding the limit ends the layout
 * with false. A hatch with a zero normal or no vertices gives true and no families.
 */
#include "ZyGiSvgHatchLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Line spacings below this fraction of the region's size are taken as zero.
constexpr double kSpacingRatio = 1e-12;

// Starts inside out, so the first point added sets all four sides and a box without points reads
// as empty.
struct PlaneBox {
    double minU = std::numeric_limits<double>::infinity();
    double minV = std::numeric_limits<double>::infinity();
    double maxU = -std::numeric_limits<double>::infinity();
    double maxV = -std::numeric_limits<double>::infinity();

    void add(double u, double v, double margin)
    {
        minU = std::min(minU, u - margin);
        minV = std::min(minV, v - margin);
        maxU = std::max(maxU, u + margin);
        maxV = std::max(maxV, v + margin);
    }
    bool isEmpty() const { return minU > maxU || minV > maxV; }
};

} // namespace

bool ZyGiSvgHatchLines::layOut(const ZyGiHatch& hatch, std::size_t maxLines,
                               std::vector<ZyGiSvgPatternFamily>& families)
{
    families.clear();
    const double normalLength = std::sqrt(hatch.normal.lengthSqrd());
    if (!(normalLength > 0.0))
        return true;
    const ZyGeVector3d normal = hatch.normal / normalLength;
    const ZyGeVector3d uAxis = normal.perpVector();
    const ZyGeVector3d vAxis = normal.crossProduct(uAxis);
    const ZyGePoint3d& origin = hatch.patternOrigin;

    // A bulged edge stays within its sagitta, |bulge| × chord / 2, of both its ends.
    PlaneBox box;
    for (const ZyGiHatchLoop& loop : hatch.loops) {
        const std::size_t count = loop.vertices.size();
        for (std::size_t edge = 0; edge < count; ++edge) {
            const ZyGeVector3d offset = loop.vertices[edge] - origin;
            const double chord = loop.vertices[edge].distanceTo(loop.vertices[(edge + 1) % count]);
            const double sagitta = std::abs(loop.bulgeAt(edge)) * chord / 2.0;
            box.add(offset.dotProduct(uAxis), offset.dotProduct(vAxis), sagitta);
            const ZyGeVector3d endOffset = loop.vertices[(edge + 1) % count] - origin;
            box.add(endOffset.dotProduct(uAxis), endOffset.dotProduct(vAxis), sagitta);
        }
    }
    if (box.isEmpty())
        return true;
    const double size = std::max(box.maxU - box.minU, box.maxV - box.minV);
    // A projection onto any direction is linear, so its extremes over the box lie at these
    // corners.
    const double corners[4][2] = {
        {box.minU, box.minV}, {box.maxU, box.minV}, {box.maxU, box.maxV}, {box.minU, box.maxV}};

    std::size_t lineCount = 0;
    for (const ZyGiHatchLineFamily& family : hatch.pattern.lineFamilies) {
        const double alongU = std::cos(family.angle);
        const double alongV = std::sin(family.angle);
        // Across is the along direction turned a quarter counter-clockwise.
        const double acrossU = -alongV;
        const double acrossV = alongU;
        const double spacing = family.offset.y;
        // Written as a negation so that a NaN spacing is skipped too; a near-zero one would make
        // the row division below blow up.
        if (!(std::abs(spacing) > kSpacingRatio * size))
            continue;
        double minAcross = std::numeric_limits<double>::infinity();
        double maxAcross = -minAcross;
        double minAlong = std::numeric_limits<double>::infinity();
        double maxAlong = -minAlong;
        for (const auto& corner : corners) {
            const double across = corner[0] * acrossU + corner[1] * acrossV;
            const double along = corner[0] * alongU + corner[1] * alongV;
            minAcross = std::min(minAcross, across);
            maxAcross = std::max(maxAcross, across);
            minAlong = std::min(minAlong, along);
            maxAlong = std::max(maxAlong, along);
        }
        const double baseAcross = family.basePoint.x * acrossU + family.basePoint.y * acrossV;
        const double baseAlong = family.basePoint.x * alongU + family.basePoint.y * alongV;
        const double step = std::abs(spacing);
        // Rows are counted towards positive across, so a negative spacing flips the shift: with
        // offset (2, -5), the row at +5 is the pattern's row -1, shifted by -2.
        const double shiftPerRow = spacing > 0.0 ? family.offset.x : -family.offset.x;
        // With across running from -7 to 10, a base of 1 and a step of 4, the rows go from
        // ceil(-2) = -2 to floor(2.25) = 2, five lines.
        const double firstRow = std::ceil((minAcross - baseAcross) / step);
        const double lastRow = std::floor((maxAcross - baseAcross) / step);
        if (lastRow < firstRow)
            continue;
        const double rows = lastRow - firstRow + 1.0;
        // Tested as a double, before the cast below, which is undefined for infinite or oversized
        // values. On false, families may already hold the earlier ones.
        if (!std::isfinite(rows) || lineCount + rows > static_cast<double>(maxLines))
            return false;
        lineCount += static_cast<std::size_t>(rows);

        double period = 0.0;
        for (const double dash : family.dashes)
            period += std::abs(dash);
        ZyGiSvgPatternFamily laidOut;
        laidOut.direction = uAxis * alongU + vAxis * alongV;
        if (period > 0.0)
            laidOut.dashes = family.dashes;
        const auto toWorld = [&](double along, double across) {
            return origin + uAxis * (along * alongU + across * acrossU) + vAxis * (along * alongV + across * acrossV);
        };
        // Counted, not stepped: far from the origin a row number plus one can equal itself.
        for (std::size_t index = 0; index < static_cast<std::size_t>(rows); ++index) {
            const double row = firstRow + static_cast<double>(index);
            const double across = baseAcross + row * step;
            double start = minAlong;
            if (period > 0.0) {
                // Start where a period begins, so that every line can share one dash array.
                const double rowOrigin = baseAlong + row * shiftPerRow;
                // Rounds down to a period start at or before the box: with minAlong -7, rowOrigin
                // 1 and period 3, floor(-8 / 3) = -3 gives -8.
                start = rowOrigin + std::floor((minAlong - rowOrigin) / period) * period;
            }
            laidOut.starts.push_back(toWorld(start, across));
            laidOut.ends.push_back(toWorld(maxAlong, across));
        }
        families.push_back(std::move(laidOut));
    }
    return true;
}
