// Drawing segments, chains and the rings of profiles into a draw stream, and listing a segment.
#include "Profiles/KalGeProfile.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"

#include "ZyDbPrintSink.h"
#include "ZyGeCircArc2d.h"
#include "ZyGiPrimitives.h"

#include <map>
#include <utility>
#include <vector>

namespace {

ZyGePoint3d lifted(const ZyGePoint2d& point)
{
    return {point.x, point.y, 0.0};
}

// The arc in the plane z = 0; a clockwise arc turns about -Z.
ZyGiArc giArcOf(const ZyGeCircArc2d& arc)
{
    ZyGiArc result;
    result.center = lifted(arc.center());
    result.radius = arc.radius();
    result.normal = arc.isClockWise() ? ZyGeVector3d(0.0, 0.0, -1.0) : ZyGeVector3d(0.0, 0.0, 1.0);
    const ZyGeVector2d start = arc.startPoint() - arc.center();
    result.startVector = ZyGeVector3d(start.x, start.y, 0.0).normal();
    result.sweep = arc.endAng() - arc.startAng();
    return result;
}

// Gathers a face's triangles into a shell, each vertex once by its exact coordinates.
class ShellOfTriangles : public Moldex::OutputTriangleCallback {
public:
    ShellOfTriangles(ZyGiShell& shell, ZyGiVisibility visibility) : m_shell(shell), m_visibility(visibility) {}

    void outputTriangle(const Moldex::Point3d points[3], Moldex::Edge* const edges[3]) override
    {
        m_shell.faceSizes.push_back(3);
        for (int corner = 0; corner < 3; ++corner) {
            m_shell.faceVertices.push_back(vertexOf(points[corner]));
            // A diagonal has no edge; a bridge joins a hole to its outer loop and is no boundary either.
            const Moldex::Edge* edge = edges[corner];
            m_shell.edgeVisibility.push_back(edge != nullptr && !edge->isBridge() ? m_visibility : kZyGiInvisible);
        }
    }

private:
    std::uint32_t vertexOf(const Moldex::Point3d& point)
    {
        const auto [place, added] =
            m_indices.try_emplace({point.x, point.y}, static_cast<std::uint32_t>(m_shell.vertices.size()));
        if (added) {
            m_shell.vertices.emplace_back(point.x, point.y, 0.0);
        }
        return place->second;
    }

    ZyGiShell& m_shell;
    ZyGiVisibility m_visibility;
    std::map<std::pair<double, double>, std::uint32_t> m_indices;
};

// Each outer ring of a region with the holes that follow it, as one face with its holes joined in.
std::unique_ptr<Moldex::Face> faceOfPart(const KalGeProfile& region, int outer, int end, double deviation)
{
    std::unique_ptr<Moldex::Face> face = region.ringAt(outer)->getFace(deviation);
    if (face == nullptr) {
        return nullptr;
    }
    std::vector<std::unique_ptr<Moldex::Face>> holes;
    std::vector<Moldex::Face*> holePointers;
    for (int index = outer + 1; index < end; ++index) {
        holes.push_back(region.ringAt(index)->getFace(deviation));
        if (holes.back() == nullptr) {
            return nullptr;
        }
        holePointers.push_back(holes.back().get());
    }
    if (!holePointers.empty()) {
        face->insertHoles(holePointers);
    }
    return face;
}

} // namespace

void KalGeSegment2d::stream(KalStreamHosk& stream) const
{
    if (m_curve == nullptr) {
        return;
    }
    if (isArc()) {
        stream.stream(giArcOf(static_cast<const ZyGeCircArc2d&>(*m_curve)));
        return;
    }
    if (isLine()) {
        stream.stream(lifted(startPoint()), lifted(endPoint()));
        return;
    }
    // Any other curve, an elliptical arc, becomes chords within the stream's deviation.
    ZyGePoint2dArray samples;
    ZyGeDoubleArray params;
    const ZyGeInterval interval = m_curve->interval();
    m_curve->getSamplePoints(interval.lowerBound(), interval.upperBound(), stream.deviationForFacets(), samples,
                             params);
    std::vector<ZyGePoint3d> points;
    points.reserve(static_cast<std::size_t>(samples.length()));
    for (int index = 0; index < samples.length(); ++index) {
        points.push_back(lifted(samples[index]));
    }
    stream.stream(points, false);
}

void KalGeSegment2d::list() const
{
    const ZyGePoint2d start = startPoint();
    const ZyGePoint2d end = endPoint();
    if (const ZyGeCircArc2d* arc = isArc() ? static_cast<const ZyGeCircArc2d*>(m_curve.get()) : nullptr) {
        zyutPrintf(L"\nArc from (%g, %g) to (%g, %g), centre (%g, %g), radius %g, %s", start.x, start.y, end.x, end.y,
                   arc->center().x, arc->center().y, arc->radius(),
                   arc->isClockWise() ? L"clockwise" : L"counter-clockwise");
    } else if (isLine()) {
        zyutPrintf(L"\nLine from (%g, %g) to (%g, %g)", start.x, start.y, end.x, end.y);
    } else if (m_curve != nullptr) {
        zyutPrintf(L"\nCurve from (%g, %g) to (%g, %g)", start.x, start.y, end.x, end.y);
    } else {
        zyutPrintf(L"\nSegment without curve");
    }
    zyutPrintf(L", %s, position %d\n", m_visible ? L"visible" : L"hidden", m_position);
}

void KalGeCompCurve2d::stream(KalStreamHosk& stream) const
{
    for (int index = 0; index < count(); ++index) {
        if (const KalGeSegment2d* segment = segmentAt(index)) {
            segment->stream(stream);
        }
    }
}

void KalGeProfile::streamAsShell(KalStreamHosk& stream, ZyGiVisibility visibility) const
{
    // The region's own boundary: outer rings counter-clockwise, each followed by its holes. A union of
    // clockwise rings alone stays clockwise, so such a region is turned round first.
    const KalGeProfile none;
    std::unique_ptr<KalGeProfile> region = unionWith(none);
    if (region == nullptr) {
        return;
    }
    if (region->ringAt(0)->area() < 0.0) {
        for (KalGeRing* ring : region->rings()) {
            ring->reverse();
        }
    }
    ZyGiShell shell;
    ShellOfTriangles triangles(shell, visibility);
    try {
        for (int outer = 0; outer < region->count();) {
            int end = outer + 1;
            while (end < region->count() && region->ringAt(end)->area() < 0.0) {
                ++end;
            }
            const std::unique_ptr<Moldex::Face> face = faceOfPart(*region, outer, end, stream.deviationForFacets());
            if (face == nullptr) {
                return;
            }
            face->triangulate(triangles);
            outer = end;
        }
    } catch (const Moldex::ErrorCode&) {
        return;
    }
    stream.stream(shell);
}

void KalGeProfile::streamAsCurves(KalStreamHosk& stream) const
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        ring->stream(stream);
    }
}
