// Hidden lines of a view that is not a plan, removed by the solid modeler over every body of the view at once,
// so that each entity hides the others as well as itself. Each shell of the picture becomes a modeler body with
// the same vertices and faces; the modeler splits every edge where its visibility changes, and a shell's edge
// is drawn where it is seen and the shell shows it (a silhouette only where the surface turns away). Where one
// body passes through another, the line along which their faces cross is drawn too, with the earlier. Lines and
// arcs are hidden by the same faces; fills and text, which a line cannot stand for, learn which parts of the
// faces lie in front of their plane and are covered there.
#pragma once

#include "ZyGiPrimitives.h"
#include "ZyGiSvgProjection.h"

#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <cstddef>
#include <memory>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Moldex {
class Face;
class HiddenLineScene;
} // namespace Moldex

class ZyGiSvgHiddenLines {
public:
    using Segment = std::pair<ZyGePoint3d, ZyGePoint3d>;
    // A stretch of a segment as parameters from 0 at its start to 1 at its end.
    using Stretch = std::pair<double, double>;

    // The shells are read here and not kept. The view direction points from the model at the viewer.
    ZyGiSvgHiddenLines(std::span<const ZyGiShell* const> shells, const ZyGeVector3d& viewDirection);
    ~ZyGiSvgHiddenLines();
    ZyGiSvgHiddenLines(const ZyGiSvgHiddenLines&) = delete;
    ZyGiSvgHiddenLines& operator=(const ZyGiSvgHiddenLines&) = delete;

    // The seen pieces of the shown edges of the shell given at that place, each edge once, in the order of the
    // shell's faces and along each edge; then the seen pieces of the lines where it passes through shells given
    // after it.
    std::vector<Segment> visibleEdges(std::size_t shell) const;

    // The stretches of a segment that no face hides, in order along it; a face it lies on does not hide it.
    std::vector<Stretch> visibleStretches(const ZyGePoint3d& start, const ZyGePoint3d& end) const;

    // The parts of the faces that lie in front of the plane through the point, farther than the modeler's
    // tolerance, and whose boxes on the page meet the bounds: where a fill or text in that plane is hidden.
    // Each part is a polygon in the world; a face with a hole comes as one loop joined to the hole.
    std::vector<std::vector<ZyGePoint3d>> coverInFront(const ZyGePoint3d& point, const ZyGeVector3d& normal,
                                                       const ZyGiSvgBounds& bounds) const;

private:
    struct ShellBody;
    struct CoverFaces;

    ZyGiSvgProjection m_projection;
    std::vector<std::unique_ptr<ShellBody>> m_bodies;
    std::unique_ptr<Moldex::HiddenLineScene> m_scene;
    // Faces that show none of their edges, such as those a display discards; looked up, never walked.
    std::unordered_set<const Moldex::Face*> m_unshownFaces;
    // The faces that can cover a fill or text, with their corners and their boxes on the page in an index.
    std::unique_ptr<CoverFaces> m_coverFaces;
};
