#include "Moldex/Body.h"

#include "Moldex/Polygon2d.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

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
    // How far the smooth surface that a facet stands for may stray from the facet's plane; 0 for a plane face.
    double deviation = 0;
};

// A facet of a smooth surface bends from its neighbours across its AEF edges. Where the surface is a circle's
// run of chords, each of width w and turning by the angle a from the next, the arc strays from its chord by up
// to w/2 · tan(a/4); the width is taken across the facet, from its other edges where it has any. A curve drawn
// on the surface itself then lies within that of the facet, in front or behind.
double facetDeviation(const Face& face)
{
    double bend = 0, across = 0, along = 0;
    const Edge* edge = face.edgeLoop();
    for (int i = 0; i < face.edgeCount(); ++i, edge = edge->next()) {
        if (edge->isBridgeByPartner())
            continue;
        const double length = edge->vector().length();
        if (edge->isApprox() && !edge->isFree()) {
            bend = std::max(bend, std::fabs(edge->angleBetweenFaces()));
            along = std::max(along, length);
        } else {
            across = std::max(across, length);
        }
    }
    const double width = across > 0 ? across : along;
    return bend > 0 ? width / 2 * std::tan(bend / 4) : 0;
}

double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// The stretches, as parameters along the unit direction, where the line of the face's plane and the other
// plane lies inside the face: between its outline's crossings of the other plane, taken in pairs. A corner
// within the tolerance of the other plane counts as in front of it, so an edge lying in that plane crosses
// nowhere by itself.
std::vector<std::pair<double, double>> spansAcross(const Face& face, const Plane& other, const Vector3d& direction)
{
    std::vector<double> crossings;
    const Edge* edge = face.edgeLoop();
    for (int i = 0; i < face.edgeCount(); ++i, edge = edge->next()) {
        if (edge->isBridgeByPartner())
            continue;
        const auto side = [&other](const Point3d& p) {
            const double distance = other.distance(p);
            return std::fabs(distance) <= gEpsAbs ? 0.0 : distance;
        };
        const double atStart = side(edge->startPoint()), atEnd = side(edge->endPoint());
        if ((atStart >= 0) == (atEnd >= 0))
            continue;
        const Point3d where = lerp(edge->startPoint(), edge->endPoint(), atStart / (atStart - atEnd));
        crossings.push_back(where.asVector() % direction);
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<std::pair<double, double>> spans;
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
        spans.emplace_back(crossings[k], crossings[k + 1]);
    return spans;
}

// Adds the stretches, as parameters along the unit direction, where the line through the origin lies along the
// face's outline: those of its edges whose ends both lie within the tolerance of the line.
void addStretchesAlongOutline(const Face& face, const Point3d& origin, const Vector3d& direction,
                              std::vector<std::pair<double, double>>& stretches)
{
    const auto offLine = [&](const Point3d& p) {
        const Vector3d fromOrigin = p - origin;
        return (fromOrigin - direction * (fromOrigin % direction)).length();
    };
    const Edge* edge = face.edgeLoop();
    for (int i = 0; i < face.edgeCount(); ++i, edge = edge->next()) {
        if (edge->isBridgeByPartner())
            continue;
        const Point3d start = edge->startPoint(), end = edge->endPoint();
        if (offLine(start) > gEpsAbs || offLine(end) > gEpsAbs)
            continue;
        const double a = (start - origin) % direction, b = (end - origin) % direction;
        stretches.emplace_back(std::min(a, b), std::max(a, b));
    }
}

// The segments where two faces pass through each other, away from both outlines.
void addCrossings(const Face& face, const Face& other, std::vector<HiddenLineScene::Crossing>& result)
{
    const Plane& first = face.plane();
    const Plane& second = other.plane();
    const Vector3d line = first.normal * second.normal;
    const double lineLengthSqrd = line % line;
    if (lineLengthSqrd <= gEpsNorSqrd)
        return; // parallel planes meet in no line
    const Vector3d direction = line.normalized();
    // The line's point nearest the origin, so that a point's parameter is its component along the direction.
    const Point3d origin =
        Point3d::kNull + ((second.normal * line) * -first.d + (line * first.normal) * -second.d) / lineLengthSqrd;
    const auto firstSpans = spansAcross(face, second, direction);
    if (firstSpans.empty())
        return;
    std::vector<std::pair<double, double>> alongOutlines;
    addStretchesAlongOutline(face, origin, direction, alongOutlines);
    addStretchesAlongOutline(other, origin, direction, alongOutlines);
    std::sort(alongOutlines.begin(), alongOutlines.end());
    for (const auto& [firstFrom, firstTo] : firstSpans) {
        for (const auto& [secondFrom, secondTo] : spansAcross(other, first, direction)) {
            const double from = std::max(firstFrom, secondFrom), to = std::min(firstTo, secondTo);
            if (to - from <= gEpsAbs)
                continue;
            // Where the line runs along an edge of either face, the faces touch there rather than cross: the
            // edge is drawn as an edge. What is left on either side of such a stretch still crosses.
            double at = from;
            for (const auto& [alongFrom, alongTo] : alongOutlines) {
                if (alongTo <= at || alongFrom >= to)
                    continue;
                if (alongFrom - at > gEpsAbs)
                    result.push_back({origin + direction * at, origin + direction * alongFrom, &face, &other});
                at = std::max(at, alongTo);
            }
            if (to - at > gEpsAbs)
                result.push_back({origin + direction * at, origin + direction * to, &face, &other});
        }
    }
}

} // namespace

class HiddenLineView {
public:
    explicit HiddenLineView(const Vector3d& direction) : direction_(direction), project_(direction) {}

    void addBody(const Body& body)
    {
        bodyOrder_.emplace(&body, bodyOrder_.size());
        for (const Face* face = body.faceList(); face; face = face->next())
            addFace(face);
    }

    std::vector<HiddenLineScene::Crossing> crossings(const Body& body) const
    {
        std::vector<HiddenLineScene::Crossing> result;
        const auto found = bodyOrder_.find(&body);
        const bool inChain = found != bodyOrder_.end();
        for (const Face* face = body.faceList(); face; face = face->next()) {
            Interval3d box = face->interval();
            box.inflate(gEpsAbs);
            Point2d low{kMaxReal, kMaxReal}, high{kMinReal, kMinReal};
            const Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
                const Point2d p = project_(edge->startPoint());
                low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            }
            for (const std::size_t index : occludersMeeting(low, high)) {
                const Face* other = occluders_[index].face;
                const auto otherOrder = bodyOrder_.find(other->body());
                if (other->body() == &body ||
                    (inChain && otherOrder != bodyOrder_.end() && otherOrder->second <= found->second))
                    continue;
                if (box.intersects(other->interval()))
                    addCrossings(*face, *other, result);
            }
        }
        return result;
    }

    void addFace(const Face* face)
    {
        Occluder occluder{face, {}, {kMaxReal, kMaxReal}, {kMinReal, kMinReal}, facetDeviation(*face)};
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

    // The segment in runs of alternating visibility. The faces named are the segment's own, which never hide
    // it; a segment of no face names none.
    std::vector<HiddenLineScene::Run> runs(const Point3d& start, const Point3d& end, const Face* ownFace,
                                           const Face* otherOwnFace) const
    {
        std::vector<HiddenLineScene::Run> result;
        const Point2d pa = project_(start), pb = project_(end);
        if (std::hypot(pb.x - pa.x, pb.y - pa.y) <= gEpsAbs)
            return result; // seen end-on
        const std::vector<std::size_t> near = occludersMeeting(pa, pb);
        const std::vector<double> parameters = breaks(start, end, near);
        // Pieces between neighbouring breaks are judged by their middles; neighbours of equal visibility join.
        for (std::size_t k = 0; k + 1 < parameters.size(); ++k) {
            const Point3d middle = lerp(start, end, (parameters[k] + parameters[k + 1]) / 2);
            const bool visible = !hidden(middle, near, ownFace, otherOwnFace);
            if (!result.empty() && result.back().visible == visible)
                result.back().to = parameters[k + 1];
            else
                result.push_back({parameters[k], parameters[k + 1], visible});
        }
        return result;
    }

private:
    using Tree = bgi::rtree<ViewEntry, bgi::linear<kViewNodeCapacity>>;

    // The parameters along the segment where its visibility may change: where its view crosses an outline
    // or it passes through a face's plane inside the outline.
    std::vector<double> breaks(const Point3d& a, const Point3d& b, const std::vector<std::size_t>& near) const
    {
        std::vector<double> parameters{0, 1};
        const Point2d pa = project_(a), pb = project_(b);
        for (const std::size_t index : near) {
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

    // Whether a face of those near the segment, other than its own, lies more than the tolerance in front of
    // the point (a facet of a smooth surface, more than its deviation too), with the point's view inside or on
    // its outline.
    bool hidden(const Point3d& p, const std::vector<std::size_t>& near, const Face* ownFace,
                const Face* otherOwnFace) const
    {
        const Point2d q = project_(p);
        for (const std::size_t index : near) {
            const Occluder& occluder = occluders_[index];
            const Face* face = occluder.face;
            if (face == ownFace || face == otherOwnFace)
                continue;
            if (q.x < occluder.low.x - gEpsAbs || q.x > occluder.high.x + gEpsAbs || q.y < occluder.low.y - gEpsAbs ||
                q.y > occluder.high.y + gEpsAbs)
                continue;
            const Plane& plane = face->plane();
            const double along = plane.normal % direction_;
            if (std::fabs(along) < gEpsNor)
                continue; // seen edge-on, a face hides nothing
            // How far the point lies off the face's plane, square to it: within the tolerance it lies on the
            // face, however slanting the view, since the distance along the view grows as the face turns
            // edge-on. A point on the smooth surface that a facet stands for is not behind the facet either,
            // however the chords fall. Past that, the point is hidden only on the far side of the face.
            const double offset = plane.distance(p);
            if (std::fabs(offset) <= std::max(gEpsAbs, occluder.deviation) || offset / along <= 0)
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
    // Each body's place in the chain; looked up, never walked.
    std::unordered_map<const Body*, std::size_t> bodyOrder_;
    Tree tree_;
};

HiddenLineScene::HiddenLineScene(const Body& first, const Projection& projection)
{
    const Vector3d direction = (projection.target - projection.eye).normalized();
    if (direction.isNull(0))
        return;
    view_ = std::make_unique<HiddenLineView>(direction);
    for (const Body* body = &first; body; body = body->next())
        view_->addBody(*body);
    view_->buildTree();
}

HiddenLineScene::~HiddenLineScene() = default;

std::vector<HiddenLineScene::Run> HiddenLineScene::hideEdge(const Edge& edge) const
{
    if (!view_)
        return {};
    return view_->runs(edge.startPoint(), edge.endPoint(), edge.face(), edge.partner()->face());
}

std::vector<HiddenLineScene::Run> HiddenLineScene::hideSegment(const Point3d& start, const Point3d& end) const
{
    if (!view_)
        return {};
    return view_->runs(start, end, nullptr, nullptr);
}

std::vector<HiddenLineScene::Crossing> HiddenLineScene::crossings(const Body& body) const
{
    if (!view_)
        return {};
    return view_->crossings(body);
}

void Body::setHiddenLineParams(int mode, bool reportHidden, bool flag)
{
    hiddenParamsSet_ = true;
    reportHidden_ = reportHidden;
    hiddenMode_ = mode;
    hiddenFlag_ = flag;
}

void Body::hideDisplay(const Projection& projection, OutputPolylineCallback& callback) const
{
    const HiddenLineScene scene(*this, projection);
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
                for (const HiddenLineScene::Run& run : scene.hideEdge(*edge)) {
                    if (!run.visible && !body->reportHidden_)
                        continue;
                    const double parameters[2] = {run.from, run.to};
                    const Point3d points[2] = {lerp(start, end, run.from), lerp(start, end, run.to)};
                    Edge* const edges[2] = {edge, edge};
                    callback.outputPolyline(edges, points, parameters, 2, false, run.visible);
                }
            }
        }
    }
}

} // namespace Moldex
