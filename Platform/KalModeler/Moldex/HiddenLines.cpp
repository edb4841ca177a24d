#include "Moldex/Body.h"

#include "Moldex/Polygon2d.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace Moldex {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using ViewPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using ViewBox = bg::model::box<ViewPoint>;
using ViewEntry = std::pair<ViewBox, std::size_t>; // an occluder's box in the view, and its place in the list
// Node capacity of the occluder tree: scenes run from a few faces to some ten thousand.
constexpr std::size_t kViewNodeCapacity = 16;

// A face of the scene as the view sees it: its plane, its outline in view coordinates and the box of that.
struct Occluder {
    const Face* face;
    std::vector<std::pair<Point2d, Point2d>> outline; // non-bridge edges
    Point2d low, high;
};

class HiddenLineView {
public:
    HiddenLineView(const Vector3d& direction) : direction_(direction), project_(direction) {}

    void addFace(const Face* face)
    {
        Occluder occluder{face, {}, {kMaxReal, kMaxReal}, {kMinReal, kMinReal}};
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
            if (edge->isBridgeByPartner())
                continue;
            const Point2d a = project_(edge->startPoint()), b = project_(edge->endPoint());
            occluder.outline.emplace_back(a, b);
            occluder.low = {std::min({occluder.low.x, a.x, b.x}), std::min({occluder.low.y, a.y, b.y})};
            occluder.high = {std::max({occluder.high.x, a.x, b.x}), std::max({occluder.high.y, a.y, b.y})};
        }
        occluders_.push_back(std::move(occluder));
    }

    // Packs the occluders' view boxes, grown by the tolerance, into a tree once every face is added, so that
    // each piece of an edge meets only the faces in front of or behind it rather than the whole scene.
    void buildTree()
    {
        std::vector<ViewEntry> entries;
        entries.reserve(occluders_.size());
        for (std::size_t i = 0; i < occluders_.size(); ++i) {
            const Occluder& occluder = occluders_[i];
            entries.emplace_back(ViewBox({occluder.low.x - gEpsAbs, occluder.low.y - gEpsAbs},
                                         {occluder.high.x + gEpsAbs, occluder.high.y + gEpsAbs}),
                                 i);
        }
        tree_ = Tree(entries.begin(), entries.end());
    }

    // The parameters along the segment where its visibility may change: where its view crosses an outline
    // or it passes through a face's plane inside the outline.
    std::vector<double> breaks(const Point3d& a, const Point3d& b) const
    {
        std::vector<double> parameters{0, 1};
        const Point2d pa = project_(a), pb = project_(b);
        for (const std::size_t index : occludersMeeting(pa, pb)) {
            const Occluder& occluder = occluders_[index];
            for (const auto& [c, d] : occluder.outline) {
                const double denominator = cross(pb.x - pa.x, pb.y - pa.y, d.x - c.x, d.y - c.y);
                if (denominator == 0)
                    continue;
                const double t = cross(c.x - pa.x, c.y - pa.y, d.x - c.x, d.y - c.y) / denominator;
                const double s = cross(c.x - pa.x, c.y - pa.y, pb.x - pa.x, pb.y - pa.y) / denominator;
                if (t > 0 && t < 1 && s >= 0 && s <= 1)
                    parameters.push_back(t);
            }
            const Plane& plane = occluder.face->plane();
            const double da = plane.distance(a), db = plane.distance(b);
            if ((da > gEpsAbs && db < -gEpsAbs) || (da < -gEpsAbs && db > gEpsAbs))
                parameters.push_back(da / (da - db));
        }
        std::sort(parameters.begin(), parameters.end());
        parameters.erase(std::unique(parameters.begin(), parameters.end()), parameters.end());
        return parameters;
    }

    // Whether a face other than the edge's own lies more than the tolerance in front of the point, with the
    // point's view inside or on its outline.
    bool hidden(const Point3d& p, const Edge* edge) const
    {
        const Point2d q = project_(p);
        for (const std::size_t index : occludersMeeting(q, q)) {
            const Occluder& occluder = occluders_[index];
            const Face* face = occluder.face;
            if (face == edge->face() || face == edge->partner()->face())
                continue;
            const Plane& plane = face->plane();
            const double along = plane.normal % direction_;
            if (std::fabs(along) < gEpsNor)
                continue; // seen edge-on, a face hides nothing
            // Back from the point towards the eye to the face's plane.
            const double back = plane.distance(p) / along;
            if (back <= gEpsAbs)
                continue;
            bool onOutline = false;
            int winding = 0;
            for (const auto& [c, d] : occluder.outline) {
                onOutline = onOutline || distanceToSegment(q, c, d) <= gEpsAbs;
                winding += windingCrossing(q, c, d);
            }
            if (onOutline || winding != 0)
                return true;
        }
        return false;
    }

    const Projection2d& projection() const { return project_; }

private:
    using Tree = bgi::rtree<ViewEntry, bgi::linear<kViewNodeCapacity>>;

    static double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }
    // The occluders whose grown view boxes meet the box of the segment from a to b, in list order, so that
    // nothing depends on how the tree happens to be laid out.
    std::vector<std::size_t> occludersMeeting(const Point2d& a, const Point2d& b) const
    {
        const ViewBox query({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        std::vector<std::size_t> found;
        tree_.query(bgi::intersects(query), boost::make_function_output_iterator(
                                                [&found](const ViewEntry& entry) { found.push_back(entry.second); }));
        std::sort(found.begin(), found.end());
        return found;
    }

    Vector3d direction_;
    Projection2d project_;
    std::vector<Occluder> occluders_;
    Tree tree_;
};

} // namespace

void Body::setHiddenLineParams(int mode, bool reportHidden, bool flag)
{
    hiddenParamsSet_ = true;
    reportHidden_ = reportHidden;
    hiddenMode_ = mode;
    hiddenFlag_ = flag;
}

void Body::hideDisplay(const Projection& projection, OutputPolylineCallback& callback) const
{
    const Vector3d direction = (projection.target - projection.eye).normalized();
    if (direction.isNull(0))
        return;
    HiddenLineView view(direction);
    for (const Body* body = this; body; body = body->nextBody_)
        for (const Face* face = body->firstFace_; face; face = face->next_)
            view.addFace(face);
    view.buildTree();

    for (const Body* body = this; body; body = body->nextBody_) {
        if (!body->hiddenParamsSet_)
            continue;
        // Each edge once: by its pair of vertices.
        std::set<std::pair<unsigned, unsigned>> reported;
        for (const Face* face = body->firstFace_; face; face = face->next_) {
            Edge* edge = face->firstEdge_;
            for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
                const unsigned a = edge->vertex_->serial_, b = edge->endVertex()->serial_;
                if (edge->isBridge() || edge->isBridgeByPartner() ||
                    !reported.insert({std::min(a, b), std::max(a, b)}).second)
                    continue;
                const Point3d start = edge->startPoint(), end = edge->endPoint();
                const Point2d pa = view.projection()(start), pb = view.projection()(end);
                if (std::hypot(pb.x - pa.x, pb.y - pa.y) <= gEpsAbs)
                    continue; // seen end-on
                const std::vector<double> breaks = view.breaks(start, end);
                // Runs of equal visibility become one piece each.
                std::size_t runStart = 0;
                bool runHidden = view.hidden(lerp(start, end, (breaks[0] + breaks[1]) / 2), edge);
                for (std::size_t k = 1; k < breaks.size(); ++k) {
                    const bool last = k + 1 == breaks.size();
                    const bool nextHidden =
                        last ? runHidden : view.hidden(lerp(start, end, (breaks[k] + breaks[k + 1]) / 2), edge);
                    if (!last && nextHidden == runHidden)
                        continue;
                    if (!runHidden || body->reportHidden_) {
                        const double parameters[2] = {breaks[runStart], breaks[k]};
                        const Point3d points[2] = {lerp(start, end, parameters[0]), lerp(start, end, parameters[1])};
                        Edge* const edges[2] = {edge, edge};
                        callback.outputPolyline(edges, points, parameters, 2, false, !runHidden);
                    }
                    runStart = k;
                    runHidden = nextHidden;
                }
            }
        }
    }
}

} // namespace Moldex
