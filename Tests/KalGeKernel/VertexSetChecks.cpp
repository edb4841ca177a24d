// Merging end points into vertices: a short batch and a long one must merge the same points alike, and a point
// that names an earlier one it joins stays with it.
#include "KalGeSpatialIndex.h"

#include <gtest/gtest.h>

#include <random>

using namespace KalGeKernel;

namespace {

TEST(VertexSetChecks, ShortBatchesMergeTheirPointsAsLongOnesDo)
{
    // Clusters of points within about the tolerance of each other, some repeated at once as rings repeat
    // their ends, some exactly the tolerance apart in x or in y. A point's vertex depends only on the points
    // before it, so the first points of a long batch must get what the same points get as a short one.
    constexpr double tolerance = 1e-6;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cluster(0, 11);
    std::uniform_real_distribution<double> jitter(-1.5 * tolerance, 1.5 * tolerance);
    Vector<Vec2> points;
    while (points.size() < 400) {
        const int c = cluster(random);
        const Vec2 centre{1000.0 + 3.0 * (c % 4), -2000.0 + 3.0 * (c / 4)};
        const Vec2 p{centre.x + jitter(random), centre.y + jitter(random)};
        points.push_back(p);
        if (points.size() % 5 == 0) {
            points.push_back(p);
        }
        if (points.size() % 7 == 0) {
            points.push_back({p.x + tolerance, p.y});
            points.push_back({p.x, p.y - tolerance});
        }
    }
    for (const std::size_t shortCount : {std::size_t{10}, std::size_t{40}, std::size_t{63}}) {
        VertexSet whole(tolerance);
        Vector<int> wholeOf;
        whole.addBatch(points, wholeOf);
        VertexSet part(tolerance);
        Vector<int> partOf;
        part.addBatch(Vector<Vec2>(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(shortCount)), partOf);
        ASSERT_EQ(partOf.size(), shortCount);
        for (std::size_t i = 0; i < shortCount; ++i) {
            EXPECT_EQ(partOf[i], wholeOf[i]) << "point " << i;
        }
        for (int vertex = 0; vertex < part.size(); ++vertex) {
            EXPECT_EQ(part[vertex], whole[vertex]);
        }
        EXPECT_LT(part.size(), static_cast<int>(shortCount)); // the clusters did merge
    }
}

TEST(VertexSetChecks, APointTakesTheVertexOfTheEarlierPointItJoins)
{
    // The end of one edge joins the vertex just under the tolerance before it; the start of the next edge lies
    // within the tolerance of that end but beyond it from the vertex, and must not found a vertex of its own. A
    // point that names an earlier one farther than the tolerance is merged as any other. The same in a short
    // batch and behind enough points far away to make it a long one.
    constexpr double tolerance = 1e-8;
    for (const std::size_t padding : {std::size_t{0}, std::size_t{100}}) {
        Vector<Vec2> points;
        for (std::size_t i = 0; i < padding; ++i)
            points.push_back({1000.0 + static_cast<double>(i), 0.0});
        const std::size_t first = points.size();
        for (const double x : {0.0, 0.9, 1.8, 3.7})
            points.push_back({x * tolerance, 0.0});
        Vector<int> joins(points.size(), -1);
        joins[first + 2] = static_cast<int>(first + 1);
        joins[first + 3] = static_cast<int>(first + 2);
        VertexSet vertices(tolerance);
        Vector<int> vertexOf;
        vertices.addBatch(points, vertexOf, &joins);
        EXPECT_EQ(vertexOf[first + 1], vertexOf[first]) << padding;
        EXPECT_EQ(vertexOf[first + 2], vertexOf[first]) << padding;
        EXPECT_NE(vertexOf[first + 3], vertexOf[first]) << padding;
        EXPECT_EQ(vertices.size(), static_cast<int>(padding) + 2) << padding;
    }
}

} // namespace
