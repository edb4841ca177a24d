/*
 * Finds overlapping boxes and points in boxes, and merges nearby points into numbered vertices.
 * Both indexes choose between sorted arrays and a tree when constructed, by the number of entries,
 * and their queries go by whether the tree exists. The vertex set keeps the vertices of its batch
 * in the point index and those added singly in a map by x. The batch index is built at the first
 * nearest search and not renewed, so the batch has to come before searches and single additions.
 */
#include "KalGeSpatialIndex.h"

#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace KalGeKernel {

namespace {

double squaredDistance(Vec2 a, Vec2 b)
{
    const Vec2 d = b - a;
    return d.x * d.x + d.y * d.y;
}

IndexBox toIndexBox(const Box& box)
{
    return {{box.xmin, box.ymin}, {box.xmax, box.ymax}};
}

// The range constructor of the R-tree packs all entries in one go instead of inserting them one by
// one. Each entry carries its position in boxes, so a query gives back the caller's own indices.
IndexTree packedTree(const Vector<Box>& boxes)
{
    Vector<std::pair<IndexBox, int>> entries;
    entries.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        entries.push_back({toIndexBox(boxes[i]), static_cast<int>(i)});
    return IndexTree(entries.begin(), entries.end());
}

double lowSide(const Box& box, BoxIndex::Axis axis)
{
    return axis == BoxIndex::Axis::x ? box.xmin : box.ymin;
}
double highSide(const Box& box, BoxIndex::Axis axis)
{
    return axis == BoxIndex::Axis::x ? box.xmax : box.ymax;
}

} // namespace

void overlappingPairs(const Vector<Box>& boxes, Vector<std::pair<int, int>>& pairs)
{
    // The order of the pairs depends on the boxes alone: by the sweep, or by the packed tree.
    pairs.clear();
    if (boxes.size() >= kTreeThreshold) {
        const IndexTree tree = packedTree(boxes);
        // A query with box i finds i itself, and a pair turns up in the queries of both its boxes;
        // keeping only higher indices leaves it once.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            tree.query(bgi::intersects(toIndexBox(boxes[i])),
                       boost::make_function_output_iterator([&](const std::pair<IndexBox, int>& entry) {
                           if (entry.second > static_cast<int>(i))
                               pairs.push_back({static_cast<int>(i), entry.second});
                       }));
    } else {
        struct Sorted {
            Box box;
            int index;
        };
        Vector<Sorted> sorted;
        sorted.reserve(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i)
            sorted.push_back({boxes[i], static_cast<int>(i)});
        std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
            return a.box.xmin < b.box.xmin || (a.box.xmin == b.box.xmin && a.index < b.index);
        });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const Box& first = sorted[i].box;
            // Low sides only grow along the list, so the first box that starts beyond this one's
            // end rules out the rest: with low sides 0, 2 and 5 and an end at 3, the scan stops at
            // 5.
            for (std::size_t j = i + 1; j < sorted.size() && sorted[j].box.xmin <= first.xmax; ++j) {
                const Box& second = sorted[j].box;
                // The loop has settled the overlap in x, which leaves y. The order by x need not
                // follow the indices, so minmax puts the lower one first.
                if (second.ymin <= first.ymax && first.ymin <= second.ymax)
                    pairs.push_back(std::minmax(sorted[i].index, sorted[j].index));
            }
        }
    }
}

// Out of line: inlined into callers, the tree's destruction sets off a false warning of freeing a pointer that
// does not come from the heap.
BoxIndex::~BoxIndex() = default;
BoxIndex::BoxIndex(BoxIndex&&) noexcept = default;
BoxIndex& BoxIndex::operator=(BoxIndex&&) noexcept = default;

BoxIndex::BoxIndex(const Vector<Box>& boxes, Axis axis) : mAxis(axis)
{
    if (boxes.size() >= kTreeThreshold) {
        mTree.emplace(packedTree(boxes));
        return;
    }
    mSorted.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        mSorted.push_back({boxes[i], static_cast<int>(i)});
        // overlapping steps back by this much to find where its scan has to begin. The tree branch
        // has returned by now and needs neither the width nor the sorted list.
        mWidest = std::max(mWidest, highSide(boxes[i], axis) - lowSide(boxes[i], axis));
    }
    std::sort(mSorted.begin(), mSorted.end(), [axis](const Sorted& a, const Sorted& b) {
        const double low = lowSide(a.box, axis);
        const double otherLow = lowSide(b.box, axis);
        return low < otherLow || (low == otherLow && a.index < b.index);
    });
}

// The tree branch yields ascending indices, the sweep yields them by low side, so a caller must
// not count on ascending results.
void BoxIndex::overlapping(const Box& query, Vector<int>& found) const
{
    found.clear();
    if (mTree) {
        mTree->query(bgi::intersects(toIndexBox(query)),
                     boost::make_function_output_iterator(
                         [&](const std::pair<IndexBox, int>& entry) { found.push_back(entry.second); }));
        std::sort(found.begin(), found.end());
    } else {
        // A box overlapping the query starts no further down the axis than the widest box reaches.
        const double from = lowSide(query, mAxis) - mWidest;
        const double to = highSide(query, mAxis);
        // With a widest box of 5 and a query from 10 to 12, the scan covers low sides 5 to 12. A
        // box from 4 ends at 9 at the latest; one from 6 may end at 7, so each candidate still
        // needs the full test.
        auto at = std::lower_bound(mSorted.begin(), mSorted.end(), from, [this](const Sorted& entry, double value) {
            return lowSide(entry.box, mAxis) < value;
        });
        for (; at != mSorted.end() && lowSide(at->box, mAxis) <= to; ++at)
            if (at->box.overlaps(query))
                found.push_back(at->index);
    }
}

// Out of line: inlined into callers, the tree's destruction sets off a false warning of freeing a pointer that
// does not come from the heap.
PointIndex::~PointIndex() = default;
PointIndex::PointIndex(PointIndex&&) noexcept = default;
PointIndex& PointIndex::operator=(PointIndex&&) noexcept = default;

PointIndex::PointIndex(const Vector<Vec2>& points)
{
    if (points.size() >= kTreeThreshold) {
        Vector<Box> boxes;
        boxes.reserve(points.size());
        for (const Vec2 p : points)
            boxes.push_back({p.x, p.y, p.x, p.y});
        mTree.emplace(packedTree(boxes));
        return;
    }
    Vector<std::pair<double, int>> xs;
    xs.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        xs.push_back({points[i].x, static_cast<int>(i)});
    std::sort(xs.begin(), xs.end());
    for (const auto& entry : xs)
        mSortedIndex.push_back(entry.second);
    // Entry k of all three lists is about the same point.
    for (const int index : mSortedIndex) {
        mSortedPoints.push_back(points[static_cast<std::size_t>(index)]);
        mXs.push_back(mSortedPoints.back().x);
    }
}

void PointIndex::within(const Box& box, Vector<int>& found) const
{
    found.clear();
    if (mTree) {
        mTree->query(bgi::intersects(toIndexBox(box)),
                     boost::make_function_output_iterator(
                         [&](const std::pair<IndexBox, int>& entry) { found.push_back(entry.second); }));
        std::sort(found.begin(), found.end());
    } else {
        // Points on the border count as inside. The results come in order of x here, but by index
        // from the tree.
        for (auto at = static_cast<std::size_t>(std::lower_bound(mXs.begin(), mXs.end(), box.xmin) - mXs.begin());
             at < mXs.size() && mXs[at] <= box.xmax; ++at)
            if (mSortedPoints[at].y >= box.ymin && mSortedPoints[at].y <= box.ymax)
                found.push_back(mSortedIndex[at]);
    }
}

void VertexSet::consider(int vertex, Vec2 p, Nearest& nearest) const
{
    const double apart = squaredDistance(mPoints[static_cast<std::size_t>(vertex)], p);
    if (apart > mTolerance * mTolerance)
        return;
    // A negative vertex means that nothing is held yet. Ties go to the lower vertex, so the result
    // does not depend on the order of the visits.
    if (nearest.vertex < 0 || apart < nearest.squaredDistance ||
        (apart == nearest.squaredDistance && vertex < nearest.vertex))
        nearest = {vertex, apart};
}

namespace {

// Below this many points a batch looks at every vertex made so far instead of sorting the points by x.
constexpr std::size_t kSortedBatchThreshold = 64;

bool allFinite(const Vector<Vec2>& points)
{
    return std::all_of(points.begin(), points.end(), [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

} // namespace

// joins, when given, needs one entry per point. An entry should name an earlier point: a later one
// has no vertex yet, so its -1 comes back and the caller searches as if there were no join.
int VertexSet::joinedVertex(const Vector<Vec2>& points, const Vector<int>& vertexOf, const Vector<int>* joins,
                            std::size_t i) const
{
    if (!joins)
        return -1;
    const int earlier = (*joins)[i];
    if (earlier < 0 || squaredDistance(points[static_cast<std::size_t>(earlier)], points[i]) > mTolerance * mTolerance)
        return -1;
    return vertexOf[static_cast<std::size_t>(earlier)];
}

void VertexSet::addBatch(const Vector<Vec2>& points, Vector<int>& vertexOf, const Vector<int>* joins)
{
    if (points.size() < kSortedBatchThreshold && allFinite(points)) {
        addSmallBatch(points, vertexOf, joins);
        return;
    }
    vertexOf.assign(points.size(), -1);
    // Only a point that made a vertex has an entry here, since a joined point need not lie where
    // its vertex lies. With tolerance 1 and points on a line at x 0, 0.8 and 1.6, the second joins
    // vertex 0; the third skips the second, is 1.6 from vertex 0, and founds vertex 1.
    Vector<int> founded(points.size(), -1);
    // The points sorted by x; a point's neighbours within tolerance lie next to it in that order.
    Vector<std::pair<double, int>> xs;
    xs.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        xs.push_back({points[i].x, static_cast<int>(i)});
    std::sort(xs.begin(), xs.end());
    Vector<int> byX;
    byX.reserve(xs.size());
    for (const auto& entry : xs)
        byX.push_back(entry.second);
    Vector<int> rank(points.size());
    // rank inverts byX: x values 5, 1 and 3 give byX 1, 2, 0 and rank 2, 0, 1.
    for (std::size_t r = 0; r < byX.size(); ++r)
        rank[static_cast<std::size_t>(byX[r])] = static_cast<int>(r);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        // Rings repeat each end point exactly as the next start, which needs no search.
        if (i > 0 && p == points[i - 1]) {
            vertexOf[i] = vertexOf[i - 1];
            continue;
        }
        // A join is tried before the search, so it wins even over a nearer vertex.
        if (const int joined = joinedVertex(points, vertexOf, joins, i); joined >= 0) {
            vertexOf[i] = joined;
            continue;
        }
        Nearest nearest;
        auto visit = [&](std::size_t r) {
            const auto earlier = static_cast<std::size_t>(byX[r]);
            if (earlier < i && founded[earlier] >= 0)
                consider(founded[earlier], p, nearest);
        };
        const auto at = static_cast<std::size_t>(rank[i]);
        // The test compares r before it decrements it, so the unsigned counter starts one below
        // the point and ends after 0 without being used wrapped. Both scans end once x alone
        // exceeds the tolerance.
        for (std::size_t r = at; r-- > 0 && p.x - points[static_cast<std::size_t>(byX[r])].x <= mTolerance;)
            visit(r);
        for (std::size_t r = at + 1; r < byX.size() && points[static_cast<std::size_t>(byX[r])].x - p.x <= mTolerance;
             ++r)
            visit(r);
        if (nearest.vertex >= 0) {
            vertexOf[i] = nearest.vertex;
            continue;
        }
        vertexOf[i] = size();
        founded[i] = size();
        mPoints.push_back(p);
    }
    mBatchVertexCount = size();
}

void VertexSet::addSmallBatch(const Vector<Vec2>& points, Vector<int>& vertexOf, const Vector<int>* joins)
{
    vertexOf.assign(points.size(), -1);
    // The vertices are those the sorted search finds: among the vertices founded by earlier points of the batch
    // within the tolerance in x, the nearest within the tolerance, the lower one of equals.
    const int first = size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        if (i > 0 && p == points[i - 1]) {
            vertexOf[i] = vertexOf[i - 1];
            continue;
        }
        if (const int joined = joinedVertex(points, vertexOf, joins, i); joined >= 0) {
            vertexOf[i] = joined;
            continue;
        }
        Nearest nearest;
        // Starting at first leaves out vertices from before the batch, as the sorted search does,
        // which knows only those founded in it.
        for (int vertex = first; vertex < size(); ++vertex) {
            const double x = mPoints[static_cast<std::size_t>(vertex)].x;
            // The bound in x repeats that of the sorted scans: at the edge of the tolerance,
            // rounding in the squared distance alone could let through a vertex which they skip.
            if ((x <= p.x ? p.x - x : x - p.x) <= mTolerance)
                consider(vertex, p, nearest);
        }
        if (nearest.vertex >= 0) {
            vertexOf[i] = nearest.vertex;
            continue;
        }
        vertexOf[i] = size();
        mPoints.push_back(p);
    }
    mBatchVertexCount = size();
}

int VertexSet::findOrAdd(Vec2 p, double reach)
{
    const int nearest = nearestWithin(p, reach);
    return nearest >= 0 ? nearest : add(p);
}

int VertexSet::nearestWithin(Vec2 p, double reach)
{
    if (!mBatchIndex)
        mBatchIndex.emplace(Vector<Vec2>(mPoints.begin(), mPoints.begin() + mBatchVertexCount));
    Vector<int> found;
    // The box encloses the circle of radius reach, so its corners are too far: at reach 1, an
    // offset of 0.9 in both x and y is inside the box but about 1.27 away.
    within({p.x - reach, p.y - reach, p.x + reach, p.y + reach}, found);
    int nearest = -1;
    // Starting at reach makes the limit inclusive: a vertex exactly that far passes as a tie while
    // none is held.
    double nearestDistance = reach;
    for (const int vertex : found) {
        const double apart = distance(mPoints[static_cast<std::size_t>(vertex)], p);
        if (apart < nearestDistance || (apart == nearestDistance && (nearest < 0 || vertex < nearest))) {
            nearest = vertex;
            nearestDistance = apart;
        }
    }
    return nearest;
}

int VertexSet::add(Vec2 p)
{
    mPoints.push_back(p);
    mLateByX.emplace(p.x, size() - 1);
    return size() - 1;
}

void VertexSet::within(const Box& box, Vector<int>& found) const
{
    found.clear();
    if (mBatchIndex)
        mBatchIndex->within(box, found);
    else
        for (int vertex = 0; vertex < mBatchVertexCount; ++vertex)
            if (box.contains(mPoints[static_cast<std::size_t>(vertex)]))
                found.push_back(vertex);
    Vector<int> late;
    lateWithin(box, mBatchVertexCount, late);
    found.insert(found.end(), late.begin(), late.end());
}

void VertexSet::lateWithin(const Box& box, int fromVertex, Vector<int>& found) const
{
    found.clear();
    // The map narrows by x alone; contains settles y, and the sort turns the order by x into one
    // by vertex.
    for (auto it = mLateByX.lower_bound(box.xmin); it != mLateByX.end() && it->first <= box.xmax; ++it)
        if (it->second >= fromVertex && box.contains(mPoints[static_cast<std::size_t>(it->second)]))
            found.push_back(it->second);
    std::sort(found.begin(), found.end());
}

} // namespace KalGeKernel
