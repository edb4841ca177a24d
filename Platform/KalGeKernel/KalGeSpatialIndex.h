// Spatial look-ups of the arrangement: pairs of overlapping boxes, points in a box, boxes overlapping a box.
//
// Up to kTreeThreshold entries these sweep entries sorted along one axis; from there on a packed
// Boost.Geometry R-tree answers. For the few hundred edges of a wall's profile the sweep is several times
// faster, since a tree's cost per query dominates at that size; the tree keeps large inputs whose boxes
// overlap along the sweep axis from degrading. Answers depend on the entries alone, never on addresses.
#pragma once

#include "KalGeCurveMath.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace KalGeKernel {

inline constexpr std::size_t kTreeThreshold = 4096;

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using IndexPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using IndexBox = bg::model::box<IndexPoint>;
using IndexTree = bgi::rtree<std::pair<IndexBox, int>, bgi::quadratic<16>>;

// Every pair (i < j) of overlapping boxes.
void overlappingPairs(const Vector<Box>& boxes, Vector<std::pair<int, int>>& pairs);

// Boxes by index, queried for overlap. The sweep runs along x, or along y for queries that are long in x,
// such as rays.
class BoxIndex {
public:
    enum class Axis : std::uint8_t { x, y };
    explicit BoxIndex(const Vector<Box>& boxes, Axis axis = Axis::x);
    ~BoxIndex();
    BoxIndex(BoxIndex&&) noexcept;
    BoxIndex& operator=(BoxIndex&&) noexcept;
    // Indices of the boxes that overlap the query, in an order fixed by the boxes alone.
    void overlapping(const Box& query, Vector<int>& found) const;

private:
    struct Sorted {
        Box box;
        int index;
    };
    Axis mAxis;
    Vector<Sorted> mSorted; // by low side along the axis
    double mWidest = 0.0;
    std::optional<IndexTree> mTree;
};

// Points by index, queried by box.
class PointIndex {
public:
    PointIndex() = default;
    explicit PointIndex(const Vector<Vec2>& points);
    ~PointIndex();
    PointIndex(PointIndex&&) noexcept;
    PointIndex& operator=(PointIndex&&) noexcept;
    // Indices of the points inside the box, in an order fixed by the points alone.
    void within(const Box& box, Vector<int>& found) const;

private:
    Vector<double> mXs; // sorted
    Vector<Vec2> mSortedPoints;
    Vector<int> mSortedIndex;
    std::optional<IndexTree> mTree;
};

// The merged vertices. A point joins the nearest earlier vertex within tolerance, so the first point of a
// cluster wins and vertices stay more than the tolerance apart. The end points of the input come in one
// batch and are indexed once; the points added later (crossings) are kept ordered by x.
class VertexSet {
public:
    explicit VertexSet(double tolerance) : mTolerance(tolerance) {}

    // Merges the points in order and gives the vertex of each. A point that names an earlier point in joins (its
    // index there, or -1) takes that point's vertex when the two lie within tolerance of each other as given, so
    // that where the vertex of the earlier point lies does not part them.
    void addBatch(const Vector<Vec2>& points, Vector<int>& vertexOf, const Vector<int>* joins = nullptr);
    // The nearest vertex within reach (at least the tolerance) of p, or a new one at p.
    int findOrAdd(Vec2 p, double reach);
    // The nearest vertex within reach of p, or -1.
    int nearestWithin(Vec2 p, double reach);
    // A new vertex at p, whatever lies near it.
    int add(Vec2 p);
    // Vertices inside the box, ascending.
    void within(const Box& box, Vector<int>& found) const;
    // Vertices from fromVertex on that were added after the batch, inside the box, ascending.
    void lateWithin(const Box& box, int fromVertex, Vector<int>& found) const;
    Vec2 operator[](int index) const { return mPoints[static_cast<std::size_t>(index)]; }
    int size() const { return static_cast<int>(mPoints.size()); }
    const Vector<Vec2>& points() const { return mPoints; }

private:
    struct Nearest {
        int vertex = -1;
        double squaredDistance = 0.0;
    };
    void consider(int vertex, Vec2 p, Nearest& nearest) const;
    void addSmallBatch(const Vector<Vec2>& points, Vector<int>& vertexOf, const Vector<int>* joins);
    // The vertex of the earlier point that a point joins, or -1.
    int joinedVertex(const Vector<Vec2>& points, const Vector<int>& vertexOf, const Vector<int>* joins,
                     std::size_t i) const;

    double mTolerance;
    Vector<Vec2> mPoints;
    std::optional<PointIndex> mBatchIndex; // over the vertices made by the batch, once a point is added
    std::multimap<double, int> mLateByX;   // the vertices added since, by x
    int mBatchVertexCount = 0;
};

} // namespace KalGeKernel
