// Small builders for the graphics tests: entities, arcs and square loops, and a reader for the attributes of
// SVG elements.
#pragma once

#include "ZyGiPrimitives.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiSvgWriter.h"

#include <numbers>
#include <string>
#include <vector>

namespace GraphicsFixtures {

inline ZyGiProperties entity(ZyGiObjectId id, std::string className = "ZyDbLine", std::uint64_t handle = 0)
{
    ZyGiProperties properties;
    properties.entity = {id, std::move(className), handle == 0 ? id : handle};
    return properties;
}

inline ZyGiProperties component(std::string name)
{
    ZyGiProperties properties = entity(1);
    properties.componentName = std::move(name);
    return properties;
}

// An arc about the centre in the XY plane, counter-clockwise from the start angle.
inline ZyGiArc planArc(ZyGePoint3d center, double radius, double startAngle, double sweep)
{
    ZyGiArc arc;
    arc.center = center;
    arc.radius = radius;
    arc.startVector = ZyGeVector3d(std::cos(startAngle), std::sin(startAngle), 0.0);
    arc.sweep = sweep;
    return arc;
}

inline ZyGiHatchLoop square(double minX, double minY, double side)
{
    return {{{minX, minY, 0.0}, {minX + side, minY, 0.0}, {minX + side, minY + side, 0.0}, {minX, minY + side, 0.0}},
            {}};
}

// An axis-aligned box with outward faces and every edge visible.
inline ZyGiShell box(ZyGePoint3d low, ZyGePoint3d high)
{
    ZyGiShell shell;
    for (int corner = 0; corner < 8; ++corner)
        shell.vertices.emplace_back((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                    (corner & 4) ? high.z : low.z);
    shell.faceSizes = {4, 4, 4, 4, 4, 4};
    // Bottom, top, front (-Y), back (+Y), left (-X), right (+X), each counter-clockwise seen from outside.
    shell.faceVertices = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};
    return shell;
}

// The values of one attribute of every element with the given tag, in document order.
inline std::vector<std::string> attributes(const std::string& svg, const std::string& tag, const std::string& name)
{
    std::vector<std::string> values;
    const std::string opening = "<" + tag;
    const std::string key = " " + name + "=\"";
    for (std::size_t start = svg.find(opening); start != std::string::npos; start = svg.find(opening, start + 1)) {
        const char next = svg[start + opening.size()];
        if (next != ' ' && next != '>' && next != '/')
            continue;
        const std::size_t end = svg.find('>', start);
        const std::size_t found = svg.find(key, start);
        if (found == std::string::npos || found > end)
            continue;
        const std::size_t valueStart = found + key.size();
        values.push_back(svg.substr(valueStart, svg.find('"', valueStart) - valueStart));
    }
    return values;
}

inline std::string svgOf(const ZyGiRecordingSink& recording, ZyGeVector3d viewDirection = {0.0, 0.0, 1.0})
{
    ZyGiSvgOptions options;
    options.viewDirection = viewDirection;
    return ZyGiSvgWriter::write(recording.records(), options);
}

} // namespace GraphicsFixtures
