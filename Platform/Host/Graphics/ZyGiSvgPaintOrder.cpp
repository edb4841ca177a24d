#include "ZyGiSvgPaintOrder.h"

#include "ZyGiSvgPageOverlap.h"

#include "ZyGeVector3d.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <queue>

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using PagePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using PageBox = bg::model::box<PagePoint>;
using Entry = std::pair<PageBox, std::size_t>;
// Entries per node of the index.
constexpr std::size_t kNodeCapacity = 16;

// Distances count as none within this share of the largest coordinate of the faces.
constexpr double kRelativeTolerance = 1e-9;
// A face whose unit normal has less than this share towards the viewer is seen edge-on and covers nothing.
constexpr double kEdgeOnShare = 1e-9;

struct Face {
    std::size_t item = 0;
    ZyGiSvgBounds page;
    double farthest = 0.0;
    double nearest = 0.0;
    // The plane, its unit normal turned towards the viewer.
    ZyGeVector3d normal;
    double offset = 0.0;
    const std::vector<ZyGePoint3d>* vertices = nullptr;
    // The face on the page, and a point inside it there.
    std::vector<ZyGePoint2d> outline;
    std::optional<ZyGePoint2d> inner;
};

// Whether every vertex of the face lies on the far side of the plane, or on it.
bool whollyBehind(const Face& face, const Face& plane, double tolerance)
{
    return std::all_of(face.vertices->begin(), face.vertices->end(), [&](const ZyGePoint3d& p) {
        return p.asVector().dotProduct(plane.normal) - plane.offset <= tolerance;
    });
}

bool whollyInFront(const Face& face, const Face& plane, double tolerance)
{
    return std::all_of(face.vertices->begin(), face.vertices->end(), [&](const ZyGePoint3d& p) {
        return p.asVector().dotProduct(plane.normal) - plane.offset >= -tolerance;
    });
}

// Whether the first may be painted before the second, as far as their planes tell.
bool mayGoFirst(const Face& first, const Face& second, double tolerance)
{
    return whollyBehind(first, second, tolerance) || whollyInFront(second, first, tolerance);
}

bool overlap(double lowA, double highA, double lowB, double highB, double tolerance)
{
    return lowA < highB - tolerance && lowB < highA - tolerance;
}

// Whether two ranges meet, touching within the tolerance included.
bool meet(double lowA, double highA, double lowB, double highB, double tolerance)
{
    return lowA <= highB + tolerance && lowB <= highA + tolerance;
}

// A primitive that covers nothing, with its box on the page and its range of depths.
struct Mark {
    std::size_t item = 0;
    ZyGiSvgBounds page;
    double farthest = 0.0;
    double nearest = 0.0;
    const std::vector<ZyGePoint3d>* points = nullptr;
    // The points on the page.
    std::vector<ZyGePoint2d> path;
};

enum class Side { kInFront, kBehind, kAcross };

// On which side of the face's plane the mark lies: in front when no point is behind the plane by more than
// the tolerance, so that a mark on the face counts as in front; behind when none is in front of it.
Side sideOf(const Mark& mark, const Face& plane, double tolerance)
{
    bool anyBehind = false;
    bool anyInFront = false;
    for (const ZyGePoint3d& p : *mark.points) {
        const double distance = p.asVector().dotProduct(plane.normal) - plane.offset;
        anyBehind = anyBehind || distance < -tolerance;
        anyInFront = anyInFront || distance > tolerance;
    }
    if (!anyBehind)
        return Side::kInFront;
    return anyInFront ? Side::kAcross : Side::kBehind;
}

std::vector<Mark> marksOf(const std::vector<ZyGiSvgPaintOrder::Item>& items, const ZyGiSvgProjection& projection)
{
    std::vector<Mark> marks;
    const ZyGeVector3d& view = projection.viewDirection();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::vector<ZyGePoint3d>* points = items[index].marks;
        if (items[index].face != nullptr || points == nullptr || points->empty())
            continue;
        Mark mark;
        mark.item = index;
        mark.points = points;
        mark.farthest = std::numeric_limits<double>::infinity();
        mark.nearest = -std::numeric_limits<double>::infinity();
        for (const ZyGePoint3d& p : *points) {
            mark.path.push_back(projection.point(p));
            mark.page.add(mark.path.back());
            const double depth = p.asVector().dotProduct(view);
            mark.farthest = std::min(mark.farthest, depth);
            mark.nearest = std::max(mark.nearest, depth);
        }
        marks.push_back(mark);
    }
    return marks;
}

std::vector<Face> facesOf(const std::vector<ZyGiSvgPaintOrder::Item>& items, const ZyGiSvgProjection& projection,
                          double& tolerance)
{
    std::vector<Face> faces;
    double largest = 0.0;
    const ZyGeVector3d& view = projection.viewDirection();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::vector<ZyGePoint3d>* vertices = items[index].face;
        if (vertices == nullptr || vertices->size() < 3)
            continue;
        Face face;
        face.item = index;
        face.vertices = vertices;
        face.farthest = std::numeric_limits<double>::infinity();
        face.nearest = -std::numeric_limits<double>::infinity();
        ZyGeVector3d normal;
        ZyGeVector3d sum;
        const std::size_t count = vertices->size();
        for (std::size_t k = 0; k < count; ++k) {
            const ZyGePoint3d& a = (*vertices)[k];
            const ZyGePoint3d& b = (*vertices)[(k + 1) % count];
            // Newell's normal.
            normal += ZyGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
            sum += a.asVector();
            face.outline.push_back(projection.point(a));
            face.page.add(face.outline.back());
            const double depth = a.asVector().dotProduct(view);
            face.farthest = std::min(face.farthest, depth);
            face.nearest = std::max(face.nearest, depth);
            largest = std::max({largest, std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)});
        }
        const double length = std::sqrt(normal.lengthSqrd());
        if (!(length > 0.0))
            continue;
        normal = normal / length;
        const double towards = normal.dotProduct(view);
        if (std::fabs(towards) < kEdgeOnShare)
            continue;
        face.normal = towards > 0.0 ? normal : -normal;
        face.offset = (sum / static_cast<double>(count)).dotProduct(face.normal);
        faces.push_back(std::move(face));
    }
    tolerance = kRelativeTolerance * std::max(largest, 1.0);
    for (Face& face : faces)
        face.inner = ZyGiSvgPageOverlap::innerPoint(face.outline, tolerance);
    return faces;
}

} // namespace

std::vector<std::size_t> ZyGiSvgPaintOrder::order(const std::vector<Item>& items, const ZyGiSvgProjection& projection)
{
    double tolerance = 0.0;
    std::vector<Face> faces = facesOf(items, projection, tolerance);

    // Which face must be painted before which: only pairs that overlap on the page and in depth are asked,
    // found through an index of the faces' boxes on the page and visited in the order of the faces.
    std::vector<Entry> entries;
    entries.reserve(faces.size());
    for (std::size_t index = 0; index < faces.size(); ++index) {
        const ZyGiSvgBounds& page = faces[index].page;
        entries.emplace_back(PageBox(PagePoint(page.minX, page.minY), PagePoint(page.maxX, page.maxY)), index);
    }
    const bgi::rtree<Entry, bgi::rstar<kNodeCapacity>> index(entries.begin(), entries.end());
    std::vector<std::vector<std::size_t>> after(items.size());
    std::vector<std::size_t> waiting(items.size(), 0);
    const auto paintBefore = [&](std::size_t earlier, std::size_t later) {
        after[earlier].push_back(later);
        ++waiting[later];
    };
    std::vector<std::size_t> hits;
    for (std::size_t one = 0; one < faces.size(); ++one) {
        const Face& first = faces[one];
        std::vector<Entry> found;
        index.query(bgi::intersects(entries[one].first), std::back_inserter(found));
        hits.clear();
        for (const Entry& entry : found)
            if (entry.second > one)
                hits.push_back(entry.second);
        std::sort(hits.begin(), hits.end());
        for (const std::size_t other : hits) {
            const Face& second = faces[other];
            if (!overlap(first.page.minX, first.page.maxX, second.page.minX, second.page.maxX, tolerance) ||
                !overlap(first.page.minY, first.page.maxY, second.page.minY, second.page.maxY, tolerance) ||
                !overlap(first.farthest, first.nearest, second.farthest, second.nearest, tolerance))
                continue;
            const bool firstMay = mayGoFirst(first, second, tolerance);
            const bool secondMay = mayGoFirst(second, first, tolerance);
            // Faces whose boxes overlap but not their outlines are not ordered: such an order would be free to
            // take, but chains of them close cycles with the orders that matter.
            if (firstMay == secondMay || !ZyGiSvgPageOverlap::outlinesOverlap(first.outline, first.inner,
                                                                              second.outline, second.inner, tolerance))
                continue;
            const Face& earlier = firstMay ? first : second;
            const Face& later = firstMay ? second : first;
            paintBefore(earlier.item, later.item);
        }
    }

    // Each mark against the faces that it meets on the page and in depth, touching included, since a mark on
    // a face has the face's depth give or take a rounding error. One that meets no face keeps its depth.
    for (const Mark& mark : marksOf(items, projection)) {
        std::vector<Entry> found;
        const PageBox box(PagePoint(mark.page.minX - tolerance, mark.page.minY - tolerance),
                          PagePoint(mark.page.maxX + tolerance, mark.page.maxY + tolerance));
        index.query(bgi::intersects(box), std::back_inserter(found));
        hits.clear();
        for (const Entry& entry : found)
            hits.push_back(entry.second);
        std::sort(hits.begin(), hits.end());
        for (const std::size_t other : hits) {
            const Face& face = faces[other];
            if (!meet(mark.farthest, mark.nearest, face.farthest, face.nearest, tolerance) ||
                !ZyGiSvgPageOverlap::pathEnters(mark.path, face.outline, tolerance))
                continue;
            switch (sideOf(mark, face, tolerance)) {
            case Side::kInFront:
                paintBefore(face.item, mark.item);
                break;
            case Side::kBehind:
                paintBefore(mark.item, face.item);
                break;
            case Side::kAcross:
                break;
            }
        }
    }

    // Kahn's order, the smallest index (the farthest by depth) first among those free to go; a cycle is
    // broken at its smallest index.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
    for (std::size_t index = 0; index < items.size(); ++index)
        if (waiting[index] == 0)
            ready.push(index);
    std::vector<bool> painted(items.size(), false);
    std::vector<std::size_t> result;
    result.reserve(items.size());
    std::size_t nextUnpainted = 0;
    while (result.size() < items.size()) {
        std::size_t next = 0;
        if (!ready.empty()) {
            next = ready.top();
            ready.pop();
            if (painted[next])
                continue;
        } else {
            while (painted[nextUnpainted])
                ++nextUnpainted;
            next = nextUnpainted;
        }
        painted[next] = true;
        result.push_back(next);
        for (const std::size_t later : after[next])
            if (--waiting[later] == 0 && !painted[later])
                ready.push(later);
    }
    return result;
}
