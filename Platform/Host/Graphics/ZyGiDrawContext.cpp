/*
 * Takes drawing primitives in model coordinates, maps them by the current model transform and
 * hands them to the sink together with the current properties. Transforms, block references and
 * properties are kept on three stacks, which callers push and pop or cut back to recorded depths.
 * Arcs and bulged hatch edges survive only a transform that scales evenly and keeps right angles;
 * under others they are broken into chords fine enough for the set deviation. Normals are rebuilt
 * from the mapped in-plane axes, so mirrored primitives keep their turning sense.
 */
#include "ZyGiDrawContext.h"

#include "ZyGiMeasure.h"
#include "ZyGiSink.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

// Two axis images count as equal in length and perpendicular when they agree to this fraction of their
// squared length; tighter than any drawing's rounding, looser than the products' own rounding.
constexpr double kSimilarityTolerance = 1e-9;
constexpr double kFullTurn = 2.0 * std::numbers::pi;

// Only the upper three rows are used, so the matrix is taken as affine, with no perspective
// division.
ZyGePoint3d mapPoint(const ZyGeMatrix3d& m, const ZyGePoint3d& p)
{
    return {m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2] * p.z + m.entry[0][3],
            m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2] * p.z + m.entry[1][3],
            m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2] * p.z + m.entry[2][3]};
}

// Leaves out the translation column, as a direction has no position.
ZyGeVector3d mapVector(const ZyGeMatrix3d& m, const ZyGeVector3d& v)
{
    return {m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z,
            m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z,
            m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z};
}

// A negative value means that the linear part mirrors; shell depends on this sign.
double linearDeterminant(const ZyGeMatrix3d& m)
{
    const auto& e = m.entry;
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
           e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

// A zero vector comes back unchanged instead of being divided by zero.
ZyGeVector3d unit(const ZyGeVector3d& v)
{
    const double length = std::sqrt(v.lengthSqrd());
    return length > 0.0 ? v / length : v;
}

// The in-plane axes that the host geometry gives a normal: u = Z × n made unit (+X for a vertical normal),
// v = n × u.
void planeAxes(const ZyGeVector3d& normal, ZyGeVector3d& uAxis, ZyGeVector3d& vAxis)
{
    uAxis = normal.perpVector();
    vAxis = normal.crossProduct(uAxis);
}

} // namespace

// The transform and property stacks start with one entry that the pop methods never remove, so
// back() is valid on both. Sink and viewport are held by address and must outlive the context.
ZyGiDrawContext::ZyGiDrawContext(ZyGiSink& sink, ZyGiViewport& viewport)
    : m_sink(&sink), m_viewport(&viewport), m_transforms{ZyGeMatrix3d::kIdentity}, m_properties{ZyGiProperties{}}
{
}

void ZyGiDrawContext::pushModelTransform(const ZyGeMatrix3d& transform)
{
    // The stack holds combined products, so popping restores the outer transform without any
    // inverse. The new transform acts on the geometry first and the outer ones after it.
    m_transforms.push_back(m_transforms.back() * transform);
}

bool ZyGiDrawContext::popModelTransform()
{
    // The identity at the bottom stays; false tells the caller that there was no matching push.
    if (m_transforms.size() <= 1)
        return false;
    m_transforms.pop_back();
    return true;
}

void ZyGiDrawContext::pushBlockReference(ZyGiObjectId reference)
{
    m_blockPath.push_back(reference);
    // The path is part of the resolved properties, so each change to it outdates the cached copy.
    m_resolvedIsStale = true;
}

bool ZyGiDrawContext::popBlockReference()
{
    if (m_blockPath.empty())
        return false;
    m_blockPath.pop_back();
    m_resolvedIsStale = true;
    return true;
}

const ZyGiProperties& ZyGiDrawContext::properties() const
{
    // The copy with its block path is rebuilt only on the first request after a change, so a run
    // of primitives shares one. The returned reference points to that single copy, whose contents
    // change at a later rebuild.
    if (m_resolvedIsStale) {
        m_resolved = m_properties.back();
        // The context's own path replaces whatever path the pushed properties carried.
        m_resolved.blockPath = m_blockPath;
        m_resolvedIsStale = false;
    }
    return m_resolved;
}

void ZyGiDrawContext::pushProperties(const ZyGiProperties& properties)
{
    m_properties.push_back(properties);
    m_resolvedIsStale = true;
}

bool ZyGiDrawContext::popProperties()
{
    if (m_properties.size() <= 1)
        return false;
    m_properties.pop_back();
    m_resolvedIsStale = true;
    return true;
}

// The result is meant for restoreDepths, which undoes pushes that were left open.
ZyGiDrawContext::Depths ZyGiDrawContext::depths() const
{
    return {m_transforms.size(), m_blockPath.size(), m_properties.size()};
}

void ZyGiDrawContext::restoreDepths(const Depths& depths)
{
    // Only shrinking is a restore; a stack already below its recorded depth was popped by its own owner.
    if (m_transforms.size() > depths.transforms && depths.transforms >= 1)
        m_transforms.resize(depths.transforms);
    // The block path may shrink to nothing, whereas the other two stacks must keep their bottom
    // entry.
    if (m_blockPath.size() > depths.blockPath)
        m_blockPath.resize(depths.blockPath);
    if (m_properties.size() > depths.properties && depths.properties >= 1)
        m_properties.resize(depths.properties);
    m_resolvedIsStale = true;
}

bool ZyGiDrawContext::setDeviation(double deviation)
{
    // The negated comparison also rejects NaN. A refused value leaves the previous deviation in
    // force.
    if (!(deviation > 0.0) || !std::isfinite(deviation))
        return false;
    m_deviation = deviation;
    return true;
}

bool ZyGiDrawContext::transformIsSimilarity() const
{
    const ZyGeMatrix3d& m = modelTransform();
    // The images of the three axes must have equal lengths and be perpendicular to each other.
    // Everything is compared in squares, relative to the first: a scale of 2 gives squares of 4
    // and a tolerance of 4e-9. Mirrors pass the test too.
    const ZyGeVector3d xImage = mapVector(m, {1.0, 0.0, 0.0});
    const ZyGeVector3d yImage = mapVector(m, {0.0, 1.0, 0.0});
    const ZyGeVector3d zImage = mapVector(m, {0.0, 0.0, 1.0});
    const double squaredScale = xImage.lengthSqrd();
    if (!(squaredScale > 0.0))
        return false;
    const double tolerance = kSimilarityTolerance * squaredScale;
    return std::abs(yImage.lengthSqrd() - squaredScale) <= tolerance &&
           std::abs(zImage.lengthSqrd() - squaredScale) <= tolerance &&
           std::abs(xImage.dotProduct(yImage)) <= tolerance && std::abs(yImage.dotProduct(zImage)) <= tolerance &&
           std::abs(zImage.dotProduct(xImage)) <= tolerance;
}

void ZyGiDrawContext::line(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    const ZyGeMatrix3d& m = modelTransform();
    m_sink->line(mapPoint(m, start), mapPoint(m, end), properties());
}

void ZyGiDrawContext::arc(const ZyGiArc& arc)
{
    // Uneven scaling turns a circular arc into an elliptical one, which centre, radius and sweep
    // cannot describe.
    if (!transformIsSimilarity()) {
        tessellatedArc(arc);
        return;
    }
    const ZyGeMatrix3d& m = modelTransform();
    const ZyGeVector3d startImage = mapVector(m, arc.startVector);
    // This vector lies a quarter turn ahead of the start vector, so the pair of images shows which
    // way the mapped arc turns.
    const ZyGeVector3d sideImage = mapVector(m, arc.normal.crossProduct(arc.startVector));
    ZyGiArc world;
    world.center = mapPoint(m, arc.center);
    // The length of the start image is the scale factor only if startVector has unit length.
    world.radius = arc.radius * std::sqrt(startImage.lengthSqrd());
    world.startVector = unit(startImage);
    // The image of the turning sense gives the normal, so a mirrored arc still turns counter-clockwise about it.
    world.normal = unit(startImage.crossProduct(sideImage));
    world.sweep = arc.sweep;
    m_sink->arc(world, properties());
}

void ZyGiDrawContext::circle(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius)
{
    ZyGiArc full;
    full.center = center;
    full.normal = unit(normal);
    // A full circle may start anywhere, so a perpendicular of the normal serves as the start
    // vector.
    full.startVector = full.normal.perpVector();
    full.radius = radius;
    full.sweep = kFullTurn;
    arc(full);
}

void ZyGiDrawContext::tessellatedArc(const ZyGiArc& arc)
{
    // More than one turn would only draw the same chords again.
    const double sweep = std::min(arc.sweep, kFullTurn);
    // The radius is scaled first because the deviation applies to the size as drawn, not to model
    // units.
    const int segmentCount = ZyGiMeasure::chordCount(arc.radius * modelTransform().scale(), sweep, m_deviation);
    ZyGePoint3d previous = arc.startPoint();
    for (int segment = 1; segment <= segmentCount; ++segment) {
        // Each angle is computed from the segment number instead of being summed up, so rounding
        // errors do not accumulate. The points stay in model coordinates because line applies the
        // transform.
        const ZyGePoint3d next = arc.pointAt(sweep * segment / segmentCount);
        line(previous, next);
        previous = next;
    }
}

void ZyGiDrawContext::polygon(std::span<const ZyGePoint3d> vertices)
{
    const ZyGeMatrix3d& m = modelTransform();
    std::vector<ZyGePoint3d> world;
    world.reserve(vertices.size());
    for (const ZyGePoint3d& vertex : vertices)
        world.push_back(mapPoint(m, vertex));
    // The mapped vertices live only until this method returns, so a sink that needs them longer
    // has to copy them.
    m_sink->polygon(world, properties());
}

void ZyGiDrawContext::shell(const ZyGiShell& shell)
{
    // The check disappears in builds that define NDEBUG, so callers have to pass a valid shell;
    // the loops below index by its face sizes.
    assert(shell.isValid());
    const ZyGeMatrix3d& m = modelTransform();
    ZyGiShell world;
    world.vertices.reserve(shell.vertices.size());
    for (const ZyGePoint3d& vertex : shell.vertices)
        world.vertices.push_back(mapPoint(m, vertex));
    world.faceSizes = shell.faceSizes;
    // A flattening transform with determinant zero counts as not mirrored and keeps the loops as
    // they are.
    if (linearDeterminant(m) >= 0.0) {
        world.faceVertices = shell.faceVertices;
        world.edgeVisibility = shell.edgeVisibility;
    } else {
        // A mirror turns every face inside out; reversing each loop keeps the faces looking outward. The edge
        // that starts at the j-th vertex of a reversed loop of n is the loop's edge n - 1 - j.
        world.faceVertices.reserve(shell.faceVertices.size());
        world.edgeVisibility.reserve(shell.edgeVisibility.size());
        std::size_t faceStart = 0;
        for (const std::uint32_t size : shell.faceSizes) {
            for (std::uint32_t j = 0; j < size; ++j) {
                // The modulo keeps the first vertex in front: the loop 0 1 2 3 becomes 0 3 2 1,
                // and its edge flags are taken in the order 3 2 1 0.
                world.faceVertices.push_back(shell.faceVertices[faceStart + (size - j) % size]);
                if (!shell.edgeVisibility.empty())
                    world.edgeVisibility.push_back(shell.edgeVisibility[faceStart + size - 1 - j]);
            }
            faceStart += size;
        }
    }
    m_sink->shell(world, properties());
}

void ZyGiDrawContext::hatch(const ZyGiHatch& hatch)
{
    const ZyGeMatrix3d& m = modelTransform();
    const bool keepsArcs = transformIsSimilarity();
    ZyGeVector3d uAxis;
    ZyGeVector3d vAxis;
    planeAxes(unit(hatch.normal), uAxis, vAxis);
    const ZyGeVector3d uImage = mapVector(m, uAxis);
    const ZyGeVector3d vImage = mapVector(m, vAxis);

    ZyGiHatch world;
    // The cross product of the mapped axes stays perpendicular to the mapped plane under uneven
    // scaling, which the mapped normal itself would not, and it flips with a mirror.
    world.normal = unit(uImage.crossProduct(vImage));
    world.patternOrigin = mapPoint(m, hatch.patternOrigin);
    world.pattern = hatch.pattern;

    // The pattern turns with the plane and grows with a uniform scale; under uneven scaling it keeps its size
    // and only follows the image of the u axis.
    ZyGeVector3d worldU;
    ZyGeVector3d worldV;
    planeAxes(world.normal, worldU, worldV);
    // The world axes follow from the world normal alone, so a turn within the plane has to go into
    // the pattern. A quarter turn about Z leaves normal and axes as they were, but maps u from +X
    // to +Y, which gives a rotation of pi / 2.
    const double rotation = std::atan2(uImage.dotProduct(worldV), uImage.dotProduct(worldU));
    const double patternScale = keepsArcs ? std::sqrt(uImage.lengthSqrd()) : 1.0;
    for (ZyGiHatchLineFamily& family : world.pattern.lineFamilies) {
        // The base point is mapped as a true point, so it follows even uneven scaling, and is then
        // expressed again relative to the mapped pattern origin along the world axes.
        const ZyGePoint3d baseWorld =
            mapPoint(m, hatch.patternOrigin + uAxis * family.basePoint.x + vAxis * family.basePoint.y);
        const ZyGeVector3d fromOrigin = baseWorld - world.patternOrigin;
        family.basePoint = ZyGePoint2d(fromOrigin.dotProduct(worldU), fromOrigin.dotProduct(worldV));
        family.angle += rotation;
        family.offset = family.offset * patternScale;
        for (double& dash : family.dashes)
            dash *= patternScale;
    }

    for (const ZyGiHatchLoop& loop : hatch.loops) {
        ZyGiHatchLoop worldLoop;
        const std::size_t count = loop.vertices.size();
        for (std::size_t edge = 0; edge < count; ++edge) {
            const ZyGePoint3d& start = loop.vertices[edge];
            worldLoop.vertices.push_back(mapPoint(m, start));
            const double bulge = loop.bulgeAt(edge);
            if (keepsArcs) {
                // A bulge describes the angle of the arc over its edge, not its size, so an even
                // scale leaves it alone. Its sign also holds under a mirror, because the normal
                // flips along.
                worldLoop.bulges.push_back(bulge);
                continue;
            }
            // Each vertex gets exactly one bulge, pushed in the same order, because the two lists
            // are matched by position.
            worldLoop.bulges.push_back(0.0);
            if (bulge == 0.0)
                continue;
            // A bulged edge under uneven scaling: its arc's inner points join the loop as straight edges.
            ZyGiArc edgeArc;
            // The modulo joins the last vertex to the first. If no arc can be built, the edge
            // simply remains straight.
            if (!ZyGiMeasure::bulgeArc(start, loop.vertices[(edge + 1) % count], bulge, hatch.normal, edgeArc))
                continue;
            const int segmentCount = ZyGiMeasure::chordCount(edgeArc.radius * m.scale(), edgeArc.sweep, m_deviation);
            // The start is already in the loop and the end is added as the start of the next edge,
            // so only inner points are added: 4 segments give 3.
            for (int segment = 1; segment < segmentCount; ++segment) {
                worldLoop.vertices.push_back(mapPoint(m, edgeArc.pointAt(edgeArc.sweep * segment / segmentCount)));
                worldLoop.bulges.push_back(0.0);
            }
        }
        world.loops.push_back(std::move(worldLoop));
    }
    m_sink->hatch(world, properties());
}

void ZyGiDrawContext::text(const ZyGiText& text)
{
    const ZyGeMatrix3d& m = modelTransform();
    const ZyGeVector3d direction = unit(text.direction);
    // The up direction lies in the text plane, a quarter turn counter-clockwise from the reading
    // direction.
    const ZyGeVector3d up = unit(text.normal).crossProduct(direction);
    const ZyGeVector3d directionImage = mapVector(m, direction);
    const ZyGeVector3d upImage = mapVector(m, up);
    ZyGiText world = text;
    world.position = mapPoint(m, text.position);
    world.direction = unit(directionImage);
    // Built from both images, the normal keeps the mapped up direction on the upper side of the
    // text even when the transform mirrors.
    world.normal = unit(directionImage.crossProduct(upImage));
    // The height follows the stretch along the up direction alone: scaling x by 2 and y by 3 turns
    // horizontal text of height 10 into height 30.
    world.height = text.height * std::sqrt(upImage.lengthSqrd());
    m_sink->text(world, properties());
}
