/*
 * Judges each edge of a shell by its visibility flag and the faces that meet there, then turns the
 * shown ones into a path. The first pass over the faces records which look at the viewer and which
 * share an edge; the second needs both results complete to decide on silhouettes. Flags are kept
 * per slot, a position in faceVertices, so the loops advance a running offset by each face's size.
 * The path is built from those flags.
 */
#include "ZyGiSvgShell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace {

// A face whose normal has less than this share towards the viewer is seen edge-on, not from the front.
constexpr double kFacingTolerance = 1e-9;

using Edge = std::pair<std::uint32_t, std::uint32_t>;

// The edge from a vertex to the next, as the pair of vertex indices, smaller first.
Edge edgeOf(const ZyGiShell& shell, std::size_t first, std::uint32_t size, std::uint32_t corner)
{
    const std::uint32_t from = shell.faceVertices[first + corner];
    const std::uint32_t to = shell.faceVertices[first + (corner + 1) % size];
    // Neighbouring faces may run along a shared edge in opposite directions; sorting makes 7 to 3
    // and 3 to 7 the same key.
    return from < to ? Edge{from, to} : Edge{to, from};
}

} // namespace

std::vector<bool> ZyGiSvgShell::shownEdges(const ZyGiShell& shell, const ZyGeVector3d& viewDirection)
{
    if (!shell.isValid())
        return {};
    // Newell's normal of each face tells whether it looks at the viewer.
    std::vector<bool> facesViewer;
    std::map<Edge, std::vector<std::size_t>> facesOfEdge;
    std::size_t first = 0;
    for (const std::uint32_t size : shell.faceSizes) {
        ZyGeVector3d normal;
        for (std::uint32_t k = 0; k < size; ++k) {
            const ZyGePoint3d& a = shell.vertices[shell.faceVertices[first + k]];
            const ZyGePoint3d& b = shell.vertices[shell.faceVertices[first + (k + 1) % size]];
            // For the unit square (0,0), (1,0), (1,1), (0,1) at z = 0 the terms add up to (0, 0,
            // 2): twice the area, pointing to where the corners run counter-clockwise.
            normal += ZyGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
            // The size is this face's own index, because its flag is pushed only after its corners
            // are done.
            facesOfEdge[edgeOf(shell, first, size, k)].push_back(facesViewer.size());
        }
        const double length = std::sqrt(normal.lengthSqrd());
        // Scaling the tolerance by the length keeps it independent of face size. A face without
        // area counts as not facing the viewer.
        facesViewer.push_back(length > 0.0 && normal.dotProduct(viewDirection) > kFacingTolerance * length);
        first += size;
    }

    std::vector<bool> shown(shell.faceVertices.size(), false);
    first = 0;
    for (const std::uint32_t size : shell.faceSizes) {
        for (std::uint32_t k = 0; k < size; ++k) {
            const std::size_t slot = first + k;
            const ZyGiVisibility visibility = shell.edgeVisibility.empty() ? kZyGiVisible : shell.edgeVisibility[slot];
            if (visibility != kZyGiSilhouette) {
                shown[slot] = visibility == kZyGiVisible;
                continue;
            }
            const std::vector<std::size_t>& faces = facesOfEdge.at(edgeOf(shell, first, size, k));
            const bool anyFront =
                std::any_of(faces.begin(), faces.end(), [&](std::size_t f) { return facesViewer[f]; });
            // An edge that one face runs along twice has two equal entries, so it is no free
            // border and never a silhouette.
            const bool anyOther = faces.size() < 2 || std::any_of(faces.begin(), faces.end(),
                                                                  [&](std::size_t f) { return !facesViewer[f]; });
            shown[slot] = anyFront && anyOther;
        }
        first += size;
    }
    return shown;
}

ZyGiSvgPath ZyGiSvgShell::planEdges(const ZyGiShell& shell, const ZyGiSvgProjection& projection, ZyGiSvgNumber number)
{
    ZyGiSvgPath path(number);
    const std::vector<bool> shown = shownEdges(shell, projection.viewDirection());
    if (shown.empty())
        return path;
    std::set<Edge> drawn;
    std::size_t first = 0;
    for (const std::uint32_t size : shell.faceSizes) {
        for (std::uint32_t k = 0; k < size; ++k) {
            // The flag is tested first, so a hidden slot does not claim the edge and a shown slot
            // of the neighbouring face can still draw it.
            if (!shown[first + k] || !drawn.insert(edgeOf(shell, first, size, k)).second)
                continue;
            path.moveTo(projection.point(shell.vertices[shell.faceVertices[first + k]]));
            path.lineTo(projection.point(shell.vertices[shell.faceVertices[first + (k + 1) % size]]));
        }
        first += size;
    }
    return path;
}
