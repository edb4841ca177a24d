#include "ZyGiSvgShell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace {

// A face whose normal has less than this share towards the viewer is seen edge-on, not from the front.
constexpr double kFacingTolerance = 1e-9;

using Edge = std::pair<std::uint32_t, std::uint32_t>;

class ShellFaces {
public:
    ShellFaces(const ZyGiShell& shell, const ZyGeVector3d& viewDirection) : m_shell(shell)
    {
        std::size_t start = 0;
        for (const std::uint32_t size : shell.faceSizes) {
            m_starts.push_back(start);
            // Newell's normal, and the face's centre for its depth.
            ZyGeVector3d normal;
            ZyGeVector3d sum;
            for (std::uint32_t k = 0; k < size; ++k) {
                const ZyGePoint3d& a = vertex(m_starts.size() - 1, k);
                const ZyGePoint3d& b = vertex(m_starts.size() - 1, (k + 1) % size);
                normal += ZyGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
                sum += a.asVector();
            }
            const double length = std::sqrt(normal.lengthSqrd());
            m_facesViewer.push_back(length > 0.0 && normal.dotProduct(viewDirection) > kFacingTolerance * length);
            m_depths.push_back(size > 0 ? sum.dotProduct(viewDirection) / size : 0.0);
            start += size;
        }
        for (std::size_t face = 0; face < faceCount(); ++face)
            for (std::uint32_t k = 0; k < shell.faceSizes[face]; ++k)
                m_facesOfEdge[edge(face, k)].push_back(face);
    }

    std::size_t faceCount() const { return m_starts.size(); }
    std::uint32_t size(std::size_t face) const { return m_shell.faceSizes[face]; }
    const ZyGePoint3d& vertex(std::size_t face, std::uint32_t k) const
    {
        return m_shell.vertices[m_shell.faceVertices[m_starts[face] + k]];
    }
    Edge edge(std::size_t face, std::uint32_t k) const
    {
        const std::uint32_t from = m_shell.faceVertices[m_starts[face] + k];
        const std::uint32_t to = m_shell.faceVertices[m_starts[face] + (k + 1) % size(face)];
        return from < to ? Edge{from, to} : Edge{to, from};
    }
    bool facesViewer(std::size_t face) const { return m_facesViewer[face]; }
    double depth(std::size_t face) const { return m_depths[face]; }
    bool isClosed() const
    {
        return std::all_of(m_facesOfEdge.begin(), m_facesOfEdge.end(),
                           [](const auto& entry) { return entry.second.size() >= 2; });
    }

    // Whether the edge k of the face is drawn. A silhouette shows between a face towards the viewer and one
    // that is not, or at a free border.
    bool shows(std::size_t face, std::uint32_t k) const
    {
        const std::size_t slot = m_starts[face] + k;
        const ZyGiVisibility visibility = m_shell.edgeVisibility.empty() ? kZyGiVisible : m_shell.edgeVisibility[slot];
        if (visibility != kZyGiSilhouette)
            return visibility == kZyGiVisible;
        const std::vector<std::size_t>& faces = m_facesOfEdge.at(edge(face, k));
        const bool anyFront = std::any_of(faces.begin(), faces.end(), [&](std::size_t f) { return m_facesViewer[f]; });
        const bool anyOther = faces.size() < 2 ||
                              std::any_of(faces.begin(), faces.end(), [&](std::size_t f) { return !m_facesViewer[f]; });
        return anyFront && anyOther;
    }

private:
    const ZyGiShell& m_shell;
    std::vector<std::size_t> m_starts;
    std::vector<bool> m_facesViewer;
    std::vector<double> m_depths;
    std::map<Edge, std::vector<std::size_t>> m_facesOfEdge;
};

} // namespace

std::vector<ZyGiSvgShellPiece> ZyGiSvgShell::layOut(const ZyGiShell& shell, const ZyGiSvgProjection& projection,
                                                    ZyGiSvgNumber number, bool hidesLines)
{
    std::vector<ZyGiSvgShellPiece> pieces;
    if (!shell.isValid())
        return pieces;
    const ShellFaces faces(shell, projection.viewDirection());

    if (!hidesLines) {
        ZyGiSvgShellPiece piece{ZyGiSvgPath(number), ZyGiSvgPath(number), 0.0, {}, {}};
        std::set<Edge> drawn;
        for (std::size_t face = 0; face < faces.faceCount(); ++face) {
            for (std::uint32_t k = 0; k < faces.size(face); ++k) {
                if (!faces.shows(face, k) || !drawn.insert(faces.edge(face, k)).second)
                    continue;
                piece.edges.moveTo(projection.point(faces.vertex(face, k)));
                piece.edges.lineTo(projection.point(faces.vertex(face, (k + 1) % faces.size(face))));
            }
        }
        pieces.push_back(std::move(piece));
        return pieces;
    }

    // Far to near; equal depths keep the order of the faces.
    std::vector<std::size_t> order(faces.faceCount());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return faces.depth(a) < faces.depth(b); });
    const bool isClosed = faces.isClosed();
    for (const std::size_t face : order) {
        if (isClosed && !faces.facesViewer(face))
            continue;
        if (faces.size(face) < 3)
            continue;
        ZyGiSvgShellPiece piece{ZyGiSvgPath(number), ZyGiSvgPath(number), faces.depth(face), {}, {}};
        for (std::uint32_t k = 0; k < faces.size(face); ++k) {
            piece.face.push_back(faces.vertex(face, k));
            piece.shownEdges.push_back(faces.shows(face, k));
        }
        piece.cover.moveTo(projection.point(faces.vertex(face, 0)));
        for (std::uint32_t k = 1; k < faces.size(face); ++k)
            piece.cover.lineTo(projection.point(faces.vertex(face, k)));
        piece.cover.close();
        // Each face draws its own edges again after its cover, which would otherwise hide half their width.
        for (std::uint32_t k = 0; k < faces.size(face); ++k) {
            if (!piece.shownEdges[k])
                continue;
            piece.edges.moveTo(projection.point(faces.vertex(face, k)));
            piece.edges.lineTo(projection.point(faces.vertex(face, (k + 1) % faces.size(face))));
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

ZyGiSvgShellPiece ZyGiSvgShell::clip(const ZyGiSvgShellPiece& piece, std::span<const ZyGiSvgHalfSpace> keep,
                                     const ZyGiSvgProjection& projection, ZyGiSvgNumber number)
{
    ZyGiSvgShellPiece part{ZyGiSvgPath(number), ZyGiSvgPath(number), piece.depth, {}, {}};
    part.face = ZyGiSvgClip::polygon(piece.face, keep);
    if (part.face.size() < 3) {
        part.face.clear();
        return part;
    }
    part.cover.moveTo(projection.point(part.face.front()));
    for (std::size_t k = 1; k < part.face.size(); ++k)
        part.cover.lineTo(projection.point(part.face[k]));
    part.cover.close();
    const std::size_t count = piece.face.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k >= piece.shownEdges.size() || !piece.shownEdges[k])
            continue;
        const auto kept = ZyGiSvgClip::segment(piece.face[k], piece.face[(k + 1) % count], keep);
        if (!kept)
            continue;
        part.edges.moveTo(projection.point(kept->first));
        part.edges.lineTo(projection.point(kept->second));
    }
    return part;
}
