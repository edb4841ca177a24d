#include "ZyGiSvgHiddenLines.h"

#include "ZyGiSvgHalfSpace.h"
#include "ZyGiSvgShell.h"

#include "Moldex/Body.h"
#include "Moldex/HiddenLines.h"
#include "Moldex/HostConversions.h"
#include "Moldex/Tolerance.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

// A face whose normal has less than this share towards the viewer is seen edge-on and covers nothing.
constexpr double kFacingTolerance = 1e-9;

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using PagePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using PageBox = bg::model::box<PagePoint>;
using PageEntry = std::pair<PageBox, std::size_t>; // a face's box on the page, and its place in the list

} // namespace

// Every face that is not seen edge-on, in the order of the shells and of their faces, with its corners in the
// world. Their boxes on the page are indexed once, so that covering a fill or text looks only at the faces
// near it: a picture of many bodies would otherwise clip every face for every fill.
struct ZyGiSvgHiddenLines::CoverFaces {
    std::vector<std::vector<ZyGePoint3d>> corners;
    bgi::rtree<PageEntry, bgi::quadratic<16>> index;
};

// One shell as a modeler body, with the place in the shell of each of the body's half-edges and whether the
// shell shows that edge.
struct ZyGiSvgHiddenLines::ShellBody {
    Moldex::Body body;
    std::vector<bool> shown;
    // Looked up by half-edge, never walked, so the order of the map does not reach the picture.
    std::unordered_map<const Moldex::Edge*, std::size_t> slots;

    // Whether some half-edge of the edge's ring is one that the shell shows: a face whose edges are not
    // shown leaves an edge it shares with a shown face to that face.
    bool shows(const Moldex::Edge& edge) const
    {
        const Moldex::Edge* half = &edge;
        do {
            const auto found = slots.find(half);
            if (found != slots.end() && shown[found->second])
                return true;
            half = half->partner();
        } while (half != &edge && half != nullptr);
        return false;
    }
};

ZyGiSvgHiddenLines::ZyGiSvgHiddenLines(std::span<const ZyGiShell* const> shells, const ZyGeVector3d& viewDirection)
    : m_projection(viewDirection)
{
    for (const ZyGiShell* shell : shells) {
        auto shellBody = std::make_unique<ShellBody>();
        shellBody->shown = ZyGiSvgShell::shownEdges(*shell, viewDirection);
        if (!shellBody->shown.empty()) {
            Moldex::Body& body = shellBody->body;
            std::vector<Moldex::Vertex*> vertices;
            vertices.reserve(shell->vertices.size());
            for (const ZyGePoint3d& point : shell->vertices)
                vertices.push_back(body.addVertex(Moldex::toMoldex(point)));
            std::size_t first = 0;
            std::vector<Moldex::Vertex*> cycle;
            for (const std::uint32_t size : shell->faceSizes) {
                // A face of fewer than three corners bounds nothing and draws nothing.
                if (size >= 3) {
                    cycle.clear();
                    for (std::uint32_t corner = 0; corner < size; ++corner)
                        cycle.push_back(vertices[shell->faceVertices[first + corner]]);
                    const Moldex::Face* face = body.addFace(cycle);
                    Moldex::Edge* edge = face->edgeLoop();
                    bool anyEdgeShows = shell->edgeVisibility.empty();
                    for (std::uint32_t corner = 0; corner < size; ++corner, edge = edge->next()) {
                        shellBody->slots.emplace(edge, first + corner);
                        if (shell->edgeVisibility.empty())
                            continue;
                        const ZyGiVisibility visibility = shell->edgeVisibility[first + corner];
                        anyEdgeShows = anyEdgeShows || visibility != kZyGiInvisible;
                        // A silhouette edge joins facets of one smooth surface, as the modeler's AEF edge does.
                        edge->setApproxFlag(visibility == kZyGiSilhouette);
                    }
                    if (!anyEdgeShows)
                        m_unshownFaces.insert(face);
                }
                first += size;
            }
            body.linkPartners();
        }
        m_bodies.push_back(std::move(shellBody));
    }
    for (std::size_t k = 0; k + 1 < m_bodies.size(); ++k)
        m_bodies[k]->body.setNext(&m_bodies[k + 1]->body);
    // The modeler looks from the eye at the target: here from the viewer at the model.
    const Moldex::Point3d target = Moldex::Point3d::kNull;
    const Moldex::Projection projection{0, target + Moldex::toMoldex(viewDirection), target, {}};
    const Moldex::Body nothing;
    m_scene =
        std::make_unique<Moldex::HiddenLineScene>(m_bodies.empty() ? nothing : m_bodies.front()->body, projection);

    m_coverFaces = std::make_unique<CoverFaces>();
    std::vector<PageEntry> entries;
    for (const std::unique_ptr<ShellBody>& shellBody : m_bodies) {
        for (const Moldex::Face* face = shellBody->body.faceList(); face != nullptr; face = face->next()) {
            const ZyGeVector3d faceNormal = Moldex::toHost(face->plane().normal);
            if (std::abs(faceNormal.dotProduct(m_projection.viewDirection())) <= kFacingTolerance)
                continue;
            std::vector<ZyGePoint3d> corners;
            ZyGiSvgBounds onPage;
            const Moldex::Edge* edge = face->edgeLoop();
            for (int corner = 0; corner < face->edgeCount(); ++corner, edge = edge->next()) {
                corners.push_back(Moldex::toHost(edge->startPoint()));
                onPage.add(m_projection.point(corners.back()));
            }
            if (onPage.isEmpty())
                continue;
            entries.emplace_back(PageBox({onPage.minX, onPage.minY}, {onPage.maxX, onPage.maxY}),
                                 m_coverFaces->corners.size());
            m_coverFaces->corners.push_back(std::move(corners));
        }
    }
    // Packing builds a balanced tree in one go.
    m_coverFaces->index = bgi::rtree<PageEntry, bgi::quadratic<16>>(entries.begin(), entries.end());
}

ZyGiSvgHiddenLines::~ZyGiSvgHiddenLines() = default;

std::vector<ZyGiSvgHiddenLines::Segment> ZyGiSvgHiddenLines::visibleEdges(std::size_t shell) const
{
    std::vector<Segment> segments;
    const ShellBody& shellBody = *m_bodies.at(shell);
    // Each edge once, by its pair of vertices.
    std::set<std::pair<unsigned, unsigned>> visited;
    for (const Moldex::Face* face = shellBody.body.faceList(); face != nullptr; face = face->next()) {
        const Moldex::Edge* edge = face->edgeLoop();
        for (int corner = 0; corner < face->edgeCount(); ++corner, edge = edge->next()) {
            const unsigned from = edge->vertex()->serial();
            const unsigned to = edge->endVertex()->serial();
            if (!visited.insert(std::minmax(from, to)).second || !shellBody.shows(*edge))
                continue;
            const Moldex::Point3d start = edge->startPoint();
            const Moldex::Point3d end = edge->endPoint();
            for (const Moldex::HiddenLineScene::Run& run : m_scene->hideEdge(*edge))
                if (run.visible)
                    segments.emplace_back(Moldex::toHost(Moldex::lerp(start, end, run.from)),
                                          Moldex::toHost(Moldex::lerp(start, end, run.to)));
        }
    }
    // Where this body enters a later one; a face that shows none of its edges shows no crossing either.
    for (const Moldex::HiddenLineScene::Crossing& crossing : m_scene->crossings(shellBody.body)) {
        if (m_unshownFaces.contains(crossing.face) || m_unshownFaces.contains(crossing.other))
            continue;
        for (const Moldex::HiddenLineScene::Run& run : m_scene->hideSegment(crossing.start, crossing.end))
            if (run.visible)
                segments.emplace_back(Moldex::toHost(Moldex::lerp(crossing.start, crossing.end, run.from)),
                                      Moldex::toHost(Moldex::lerp(crossing.start, crossing.end, run.to)));
    }
    return segments;
}

std::vector<ZyGiSvgHiddenLines::Stretch> ZyGiSvgHiddenLines::visibleStretches(const ZyGePoint3d& start,
                                                                              const ZyGePoint3d& end) const
{
    std::vector<Stretch> stretches;
    const std::vector<Moldex::HiddenLineScene::Run> runs =
        m_scene->hideSegment(Moldex::toMoldex(start), Moldex::toMoldex(end));
    // A segment seen end-on is a point, which no face hides, unless the point itself is hidden; a point has
    // no length to show, so it stays as it was drawn.
    if (runs.empty())
        return {{0.0, 1.0}};
    for (const Moldex::HiddenLineScene::Run& run : runs)
        if (run.visible)
            stretches.emplace_back(run.from, run.to);
    return stretches;
}

std::vector<std::vector<ZyGePoint3d>> ZyGiSvgHiddenLines::coverInFront(const ZyGePoint3d& point,
                                                                       const ZyGeVector3d& normal,
                                                                       const ZyGiSvgBounds& bounds) const
{
    std::vector<std::vector<ZyGePoint3d>> cover;
    const double length = std::sqrt(normal.lengthSqrd());
    if (!(length > 0.0))
        return cover;
    ZyGeVector3d towardsViewer = normal / length;
    if (towardsViewer.dotProduct(m_projection.viewDirection()) < 0.0)
        towardsViewer = -towardsViewer;
    const ZyGiSvgHalfSpace inFront[] = {{towardsViewer, point.asVector().dotProduct(towardsViewer) + Moldex::gEpsAbs}};
    if (bounds.isEmpty())
        return cover;
    std::vector<std::size_t> near;
    m_coverFaces->index.query(
        bgi::intersects(PageBox({bounds.minX, bounds.minY}, {bounds.maxX, bounds.maxY})),
        boost::make_function_output_iterator([&](const PageEntry& entry) { near.push_back(entry.second); }));
    // In the order of the faces, as the picture lists them.
    std::sort(near.begin(), near.end());
    for (const std::size_t index : near) {
        std::vector<ZyGePoint3d> part = ZyGiSvgClip::polygon(m_coverFaces->corners[index], inFront);
        if (part.size() >= 3)
            cover.push_back(std::move(part));
    }
    return cover;
}
