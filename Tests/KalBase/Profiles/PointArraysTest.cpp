// Polylines as lists of points: sideways offsets with sharp corners, and the merge of edges that run on.
#include "Profiles/KalGePointArrays.h"

#include "ZyGeMatrix2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

void expectPoints(const ZyGePoint2dArray& actual, const std::vector<ZyGePoint2d>& expected)
{
    ASSERT_EQ(actual.length(), static_cast<int>(expected.size()));
    for (int index = 0; index < actual.length(); ++index) {
        EXPECT_TRUE(actual[index].isEqualTo(expected[static_cast<std::size_t>(index)]))
            << index << ": " << actual[index].x << ", " << actual[index].y;
    }
}

} // namespace

TEST(KalPointArrays, OffsetPolylinesKeepOnePointPerPointWithSharpCorners)
{
    struct Case {
        ZyGePoint2dArray points;
        double distance;
        std::vector<ZyGePoint2d> expected;
    };
    const Case cases[] = {
        // Right of travel: below the first edge and outside the left turn.
        {{{0, 0}, {10, 0}, {10, 10}}, 1.0, {{0, -1}, {11, -1}, {11, 10}}},
        {{{0, 0}, {10, 0}, {10, 10}}, -1.0, {{0, 1}, {9, 1}, {9, 10}}},
        // Running straight on, and a repeated vertex, which moves with its twin.
        {{{0, 0}, {5, 0}, {10, 0}}, 2.0, {{0, -2}, {5, -2}, {10, -2}}},
        {{{0, 0}, {10, 0}, {10, 0}, {10, 10}}, 1.0, {{0, -1}, {11, -1}, {11, -1}, {11, 10}}},
        // A 45 degree bend: the corner lies 1 / cos(22.5 degrees) out.
        {{{0, 0}, {10, 0}, {20, 10}},
         1.0,
         {{0, -1}, {10.0 + std::tan(std::numbers::pi / 8), -1}, {20.0 + std::sqrt(0.5), 10.0 - std::sqrt(0.5)}}},
        // A closed square run counter-clockwise grows, and meets itself at its first point.
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1.0, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}},
    };
    for (const Case& c : cases) {
        ZyGePoint2dArray offset;
        ASSERT_TRUE(Kal::getOffsetPolyline(c.points, c.distance, offset)) << &c - cases;
        expectPoints(offset, c.expected);
    }
    // Turning straight back, or a single place, cannot be offset, and the output stays as it was.
    ZyGePoint2dArray untouched{{7, 7}};
    EXPECT_FALSE(Kal::getOffsetPolyline(ZyGePoint2dArray{{0, 0}, {10, 0}, {5, 0}}, 1.0, untouched));
    EXPECT_FALSE(Kal::getOffsetPolyline(ZyGePoint2dArray{{3, 3}, {3, 3}}, 1.0, untouched));
    EXPECT_FALSE(Kal::getOffsetPolyline(ZyGePoint2dArray{}, 1.0, untouched));
    expectPoints(untouched, {{7, 7}});
}

TEST(KalPointArrays, JoinColinearEdgesKeepsTurnsAndTurnsBack)
{
    ZyGePoint3dArray path{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 10, 0}, {10, 5, 0}};
    Kal::joinColinearEdges(path);
    const ZyGePoint3dArray expected{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 5, 0}};
    ASSERT_EQ(path.length(), expected.length());
    for (int index = 0; index < path.length(); ++index) {
        EXPECT_TRUE(path[index].isEqualTo(expected[index])) << index;
    }
    // A sloping run in space, with a repeated point.
    ZyGePoint3dArray slope{{0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {3, 3, 3}};
    Kal::joinColinearEdges(slope);
    ASSERT_EQ(slope.length(), 2);
    EXPECT_TRUE(slope[1].isEqualTo(ZyGePoint3d(3, 3, 3)));
}

TEST(KalPointArrays, MapsPlanPoints)
{
    ZyGePoint2dArray points{{1, 0}, {0, 2}};
    Kal::ptArrayMultMatrix(points, ZyGeMatrix2d::translation(ZyGeVector2d(5, 5)) *
                                       ZyGeMatrix2d::rotation(std::numbers::pi / 2));
    expectPoints(points, {{5, 6}, {3, 5}});
}
