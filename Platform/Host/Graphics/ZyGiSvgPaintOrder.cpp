#include "ZyGiSvgPaintOrder.h"

#include "ZyGiSvgPageOverlap.h"

#include "ZyGeVector3d.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
#include <utility>

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using PagePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using PageBox = bg::model::box<PagePoint>;
using Entry = std::pair<PageBox, std::size_t>;
// Entries per node of the index.
constexpr std::size_t kNodeCapacity = 16;
using Index = bgi::rtree<Entry, bgi::rstar<kNodeCapacity>>;

// Distances count as none within this share of the largest coordinate of the faces.
constexpr double kRelativeTolerance = 1e-9;
// A face whose unit normal has less than this share towards the viewer is seen edge-on and covers nothing.
constexpr double kEdgeOnShare = 1e-9;

struct Face {
    // The node of the order: the item's index for a whole face.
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

// A face's plane, page outline and depths, from its vertices; false for a face seen edge-on or without area.
bool describe(Face& face, const ZyGiSvgProjection& projection)
{
    const std::vector<ZyGePoint3d>& vertices = *face.vertices;
    const ZyGeVector3d& view = projection.viewDirection();
    face.farthest = std::numeric_limits<double>::infinity();
    face.nearest = -std::numeric_limits<double>::infinity();
    face.outline.clear();
    face.page = {};
    ZyGeVector3d normal;
    ZyGeVector3d sum;
    const std::size_t count = vertices.size();
    for (std::size_t k = 0; k < count; ++k) {
        const ZyGePoint3d& a = vertices[k];
        const ZyGePoint3d& b = vertices[(k + 1) % count];
        // Newell's normal.
        normal += ZyGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
        sum += a.asVector();
        face.outline.push_back(projection.point(a));
        face.page.add(face.outline.back());
        const double depth = a.asVector().dotProduct(view);
        face.farthest = std::min(face.farthest, depth);
        face.nearest = std::max(face.nearest, depth);
    }
    const double length = std::sqrt(normal.lengthSqrd());
    if (!(length > 0.0))
        return false;
    normal = normal / length;
    const double towards = normal.dotProduct(view);
    if (std::fabs(towards) < kEdgeOnShare)
        return false;
    face.normal = towards > 0.0 ? normal : -normal;
    face.offset = (sum / static_cast<double>(count)).dotProduct(face.normal);
    return true;
}

// Whether the face has points on both sides of the plane, beyond the tolerance.
bool straddles(const Face& face, const Face& plane, double tolerance)
{
    return !whollyBehind(face, plane, tolerance) && !whollyInFront(face, plane, tolerance);
}

// The graph of which item must be painted before which, painted in Kahn's order: among the items free to go,
// the one of the smallest rank (the farthest by depth) first. Where the items cycle, a face of the cycle that
// straddles another's plane is split by that plane into two parts, each a node of its own; a cycle that no
// split can open is broken at its node of the smallest rank.
class Painter {
public:
    Painter(const std::vector<ZyGiSvgPaintOrder::Item>& items, const ZyGiSvgProjection& projection)
        : m_items(items), m_projection(projection)
    {
    }

    std::vector<ZyGiSvgPaintOrder::Painting> run();

private:
    enum class State { kWaiting, kPainted, kRetired };
    struct Node {
        std::size_t item = 0;
        std::size_t rank = 0;
        // The face of the node, or none for a mark or a primitive painted by its depth alone.
        std::optional<std::size_t> face;
        std::vector<ZyGiSvgHalfSpace> keep;
        std::vector<std::size_t> after;
        std::vector<std::size_t> before;
        std::size_t waiting = 0;
        State state = State::kWaiting;
    };
    using Ready = std::priority_queue<std::pair<std::size_t, std::size_t>,
                                      std::vector<std::pair<std::size_t, std::size_t>>, std::greater<>>;

    void collect();
    void constrainFaces(std::size_t firstFace, std::size_t secondFace);
    void constrainMark(const Mark& mark, std::size_t face);
    void paintBefore(std::size_t earlier, std::size_t later);
    bool isOpen(std::size_t node) const { return m_nodes[node].state == State::kWaiting; }
    std::vector<std::size_t> findCycle(std::size_t start) const;
    bool splitCycle(const std::vector<std::size_t>& cycle);
    void split(std::size_t node, const Face& plane);
    void release(std::size_t node);

    const std::vector<ZyGiSvgPaintOrder::Item>& m_items;
    const ZyGiSvgProjection& m_projection;
    double m_tolerance = 0.0;
    std::vector<Node> m_nodes;
    std::vector<Face> m_faces;
    std::vector<Mark> m_marks;
    // The vertices of the parts of split faces; a deque keeps their addresses.
    std::deque<std::vector<ZyGePoint3d>> m_parts;
    // The boxes on the page of the faces there were to begin with, and of the marks.
    std::unique_ptr<Index> m_index;
    std::unique_ptr<Index> m_markIndex;
    Ready m_ready;
    Ready m_pending;
    std::size_t m_splits = 0;
};

void Painter::paintBefore(std::size_t earlier, std::size_t later)
{
    m_nodes[earlier].after.push_back(later);
    m_nodes[later].before.push_back(earlier);
    ++m_nodes[later].waiting;
}

void Painter::constrainFaces(std::size_t firstFace, std::size_t secondFace)
{
    const Face& first = m_faces[firstFace];
    const Face& second = m_faces[secondFace];
    if (!isOpen(first.item) || !isOpen(second.item) ||
        !overlap(first.page.minX, first.page.maxX, second.page.minX, second.page.maxX, m_tolerance) ||
        !overlap(first.page.minY, first.page.maxY, second.page.minY, second.page.maxY, m_tolerance) ||
        !overlap(first.farthest, first.nearest, second.farthest, second.nearest, m_tolerance))
        return;
    const bool firstMay = mayGoFirst(first, second, m_tolerance);
    const bool secondMay = mayGoFirst(second, first, m_tolerance);
    // Faces whose boxes overlap but not their outlines are not ordered: such an order would be free to take,
    // but chains of them close cycles with the orders that matter.
    if (firstMay == secondMay ||
        !ZyGiSvgPageOverlap::outlinesOverlap(first.outline, first.inner, second.outline, second.inner, m_tolerance))
        return;
    if (firstMay)
        paintBefore(first.item, second.item);
    else
        paintBefore(second.item, first.item);
}

void Painter::constrainMark(const Mark& mark, std::size_t faceIndex)
{
    const Face& face = m_faces[faceIndex];
    if (!isOpen(mark.item) || !isOpen(face.item) ||
        !meet(mark.farthest, mark.nearest, face.farthest, face.nearest, m_tolerance) ||
        !ZyGiSvgPageOverlap::pathEnters(mark.path, face.outline, m_tolerance))
        return;
    switch (sideOf(mark, face, m_tolerance)) {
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

void Painter::collect()
{
    double largest = 0.0;
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        Node node;
        node.item = index;
        node.rank = index;
        const std::vector<ZyGePoint3d>* vertices = m_items[index].face;
        if (vertices != nullptr && vertices->size() >= 3) {
            Face face;
            face.item = index;
            face.vertices = vertices;
            for (const ZyGePoint3d& p : *vertices)
                largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
            if (describe(face, m_projection)) {
                node.face = m_faces.size();
                m_faces.push_back(std::move(face));
            }
        }
        m_nodes.push_back(std::move(node));
    }
    m_tolerance = kRelativeTolerance * std::max(largest, 1.0);
    for (Face& face : m_faces)
        face.inner = ZyGiSvgPageOverlap::innerPoint(face.outline, m_tolerance);
    m_marks = marksOf(m_items, m_projection);
}

std::vector<std::size_t> Painter::findCycle(std::size_t start) const
{
    // Every waiting node has a waiting node before it, so walking back from one must come round.
    std::vector<std::size_t> walk;
    std::vector<std::size_t> seenAt(m_nodes.size(), m_nodes.size());
    std::size_t at = start;
    while (seenAt[at] == m_nodes.size()) {
        seenAt[at] = walk.size();
        walk.push_back(at);
        const std::vector<std::size_t>& before = m_nodes[at].before;
        const auto open = std::find_if(before.begin(), before.end(), [this](std::size_t b) { return isOpen(b); });
        if (open == before.end())
            return {};
        at = *open;
    }
    return {walk.begin() + static_cast<std::ptrdiff_t>(seenAt[at]), walk.end()};
}

bool Painter::splitCycle(const std::vector<std::size_t>& cycle)
{
    // The splits are bounded by the faces there were to begin with, so that the order always comes to an end.
    if (m_splits >= m_index->size())
        return false;
    for (const std::size_t node : cycle) {
        if (!m_nodes[node].face)
            continue;
        for (const std::size_t other : cycle) {
            if (other == node || !m_nodes[other].face)
                continue;
            const Face& plane = m_faces[*m_nodes[other].face];
            if (straddles(m_faces[*m_nodes[node].face], plane, m_tolerance)) {
                split(node, plane);
                ++m_splits;
                return true;
            }
        }
    }
    return false;
}

void Painter::release(std::size_t node)
{
    for (const std::size_t later : m_nodes[node].after)
        if (isOpen(later) && --m_nodes[later].waiting == 0)
            m_ready.push({m_nodes[later].rank, later});
}

void Painter::split(std::size_t node, const Face& plane)
{
    const Face whole = m_faces[*m_nodes[node].face];
    const ZyGiSvgHalfSpace inFront{plane.normal, plane.offset};
    m_nodes[node].state = State::kRetired;
    release(node);
    std::vector<std::size_t> parts;
    for (const ZyGiSvgHalfSpace& side : {inFront.opposite(), inFront}) {
        const ZyGiSvgHalfSpace one[] = {side};
        std::vector<ZyGePoint3d> vertices = ZyGiSvgClip::polygon(*whole.vertices, one);
        if (vertices.size() < 3)
            continue;
        Face face;
        face.vertices = &m_parts.emplace_back(std::move(vertices));
        if (!describe(face, m_projection))
            continue;
        face.inner = ZyGiSvgPageOverlap::innerPoint(face.outline, m_tolerance);
        face.item = m_nodes.size();
        Node part;
        part.item = m_nodes[node].item;
        part.rank = m_nodes[node].rank;
        part.face = m_faces.size();
        part.keep = m_nodes[node].keep;
        part.keep.push_back(side);
        m_faces.push_back(std::move(face));
        m_nodes.push_back(std::move(part));
        parts.push_back(m_nodes.size() - 1);
    }
    // Each part against every face and mark still to be painted that it may meet: the first faces and the marks
    // through their indexes, the parts of earlier splits, which are few, one by one.
    for (const std::size_t part : parts) {
        const std::size_t partFace = *m_nodes[part].face;
        const ZyGiSvgBounds& page = m_faces[partFace].page;
        std::vector<Entry> found;
        m_index->query(bgi::intersects(PageBox(PagePoint(page.minX, page.minY), PagePoint(page.maxX, page.maxY))),
                       std::back_inserter(found));
        std::vector<std::size_t> others;
        for (const Entry& entry : found)
            others.push_back(entry.second);
        for (std::size_t face = m_index->size(); face < m_faces.size(); ++face)
            others.push_back(face);
        std::sort(others.begin(), others.end());
        for (const std::size_t other : others)
            if (other != partFace)
                constrainFaces(partFace, other);
        std::vector<Entry> nearMarks;
        m_markIndex->query(bgi::intersects(PageBox(PagePoint(page.minX, page.minY), PagePoint(page.maxX, page.maxY))),
                           std::back_inserter(nearMarks));
        std::sort(nearMarks.begin(), nearMarks.end(),
                  [](const Entry& a, const Entry& b) { return a.second < b.second; });
        for (const Entry& entry : nearMarks)
            constrainMark(m_marks[entry.second], partFace);
    }
    for (const std::size_t part : parts) {
        m_pending.push({m_nodes[part].rank, part});
        if (m_nodes[part].waiting == 0)
            m_ready.push({m_nodes[part].rank, part});
    }
}

std::vector<ZyGiSvgPaintOrder::Painting> Painter::run()
{
    collect();

    // Which face must be painted before which: only pairs that overlap on the page and in depth are asked,
    // found through an index of the faces' boxes on the page and visited in the order of the faces.
    std::vector<Entry> entries;
    entries.reserve(m_faces.size());
    for (std::size_t index = 0; index < m_faces.size(); ++index) {
        const ZyGiSvgBounds& page = m_faces[index].page;
        entries.emplace_back(PageBox(PagePoint(page.minX, page.minY), PagePoint(page.maxX, page.maxY)), index);
    }
    m_index = std::make_unique<Index>(entries.begin(), entries.end());
    std::vector<std::size_t> hits;
    for (std::size_t one = 0; one < entries.size(); ++one) {
        std::vector<Entry> found;
        m_index->query(bgi::intersects(entries[one].first), std::back_inserter(found));
        hits.clear();
        for (const Entry& entry : found)
            if (entry.second > one)
                hits.push_back(entry.second);
        std::sort(hits.begin(), hits.end());
        for (const std::size_t other : hits)
            constrainFaces(one, other);
    }

    // Each mark against the faces that it meets on the page and in depth, touching included, since a mark on
    // a face has the face's depth give or take a rounding error. One that meets no face keeps its depth.
    std::vector<Entry> markEntries;
    markEntries.reserve(m_marks.size());
    for (std::size_t index = 0; index < m_marks.size(); ++index) {
        const ZyGiSvgBounds& page = m_marks[index].page;
        markEntries.emplace_back(PageBox(PagePoint(page.minX - m_tolerance, page.minY - m_tolerance),
                                         PagePoint(page.maxX + m_tolerance, page.maxY + m_tolerance)),
                                 index);
    }
    m_markIndex = std::make_unique<Index>(markEntries.begin(), markEntries.end());
    for (const Entry& markEntry : markEntries) {
        const Mark& mark = m_marks[markEntry.second];
        std::vector<Entry> found;
        m_index->query(bgi::intersects(markEntry.first), std::back_inserter(found));
        hits.clear();
        for (const Entry& entry : found)
            hits.push_back(entry.second);
        std::sort(hits.begin(), hits.end());
        for (const std::size_t face : hits)
            constrainMark(mark, face);
    }

    for (std::size_t node = 0; node < m_nodes.size(); ++node) {
        m_pending.push({node, node});
        if (m_nodes[node].waiting == 0)
            m_ready.push({node, node});
    }
    std::vector<ZyGiSvgPaintOrder::Painting> result;
    result.reserve(m_nodes.size());
    while (!m_pending.empty()) {
        std::size_t next = 0;
        if (!m_ready.empty()) {
            next = m_ready.top().second;
            m_ready.pop();
            // A split may have given a node that was free to go a part to wait for again.
            if (!isOpen(next) || m_nodes[next].waiting != 0)
                continue;
        } else {
            next = m_pending.top().second;
            if (!isOpen(next)) {
                m_pending.pop();
                continue;
            }
            if (splitCycle(findCycle(next)))
                continue;
            m_pending.pop();
        }
        m_nodes[next].state = State::kPainted;
        result.push_back({m_nodes[next].item, m_nodes[next].keep});
        release(next);
    }
    return result;
}

} // namespace

std::vector<ZyGiSvgPaintOrder::Painting> ZyGiSvgPaintOrder::order(const std::vector<Item>& items,
                                                                  const ZyGiSvgProjection& projection)
{
    return Painter(items, projection).run();
}
