/*
 * Forwards the primitives of a host entity to the stream's streamWcs overloads, breaking polygons
 * and shells into single segments. Coordinates pass unchanged, and the properties that come with a
 * primitive are dropped.
 */
#include "Display/KalGiStreamSink.h"

#include "Display/KalStreamHosk.h"

void KalGiStreamSink::line(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGiProperties&)
{
    m_stream->streamWcs(start, end);
}

void KalGiStreamSink::arc(const ZyGiArc& arc, const ZyGiProperties&)
{
    m_stream->streamWcs(arc);
}

void KalGiStreamSink::polygon(std::span<const ZyGePoint3d> vertices, const ZyGiProperties&)
{
    // The modulo closes the outline: three vertices give the segments 0-1, 1-2 and 2-0.
    for (std::size_t index = 0; index < vertices.size(); ++index)
        m_stream->streamWcs(vertices[index], vertices[(index + 1) % vertices.size()]);
}

void KalGiStreamSink::shell(const ZyGiShell& shell, const ZyGiProperties&)
{
    // Index of the face's first corner in faceVertices, which edgeVisibility shares. With face
    // sizes 4 and 3 the second face starts at 4 and its last edge runs from 6 back to 4.
    std::size_t first = 0;
    for (const std::uint32_t size : shell.faceSizes) {
        for (std::uint32_t corner = 0; corner < size; ++corner) {
            const std::size_t edge = first + corner;
            const bool shown = shell.edgeVisibility.empty() || shell.edgeVisibility[edge] == kZyGiVisible;
            if (shown)
                m_stream->streamWcs(shell.vertices[shell.faceVertices[edge]],
                                    shell.vertices[shell.faceVertices[first + (corner + 1) % size]]);
        }
        first += size;
    }
}

void KalGiStreamSink::hatch(const ZyGiHatch& hatch, const ZyGiProperties&)
{
    m_stream->streamWcs(hatch);
}

void KalGiStreamSink::text(const ZyGiText& text, const ZyGiProperties&)
{
    m_stream->streamWcs(text);
}
