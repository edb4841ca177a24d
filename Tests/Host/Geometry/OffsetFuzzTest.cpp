// Chain offsets of random convex polygons against perimeter identities: an outward offset with fillets adds
// 2 pi d, with extended corners 2 d tan(turn / 2) per corner, and an inward one with extended corners takes
// as much away while it stays clear of collapse.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "ZyGeCompositeCurve2d.h"
#include "ZyGeLineSeg2d.h"

namespace {

constexpr unsigned kSeed = 11;
constexpr int kPolygons = 300;
constexpr double kOffset = 0.05;

struct Polygon {
    ZyGeCompositeCurve2d chain;
    double perimeter = 0.0;
    double cornerSum = 0.0; // sum of tan(turn / 2) over the corners
};

// A counter-clockwise convex polygon with corners on a circle far from the origin, at random angles at least
// a little apart so that no side is shorter than the offset can bear.
Polygon randomConvexPolygon(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> cornerCount(3, 9);
    const int count = cornerCount(random);
    std::vector<double> angles;
    while (static_cast<int>(angles.size()) < count) {
        const double angle = 2 * std::numbers::pi * unit(random);
        bool clear = true;
        for (double other : angles) {
            const double gap = std::fabs(std::remainder(angle - other, 2 * std::numbers::pi));
            clear = clear && gap > 0.3;
        }
        if (clear)
            angles.push_back(angle);
    }
    std::sort(angles.begin(), angles.end());
    const ZyGePoint2d centre(1e5 * (unit(random) - 0.5), 1e5 * (unit(random) - 0.5));
    std::vector<ZyGePoint2d> corners;
    for (double angle : angles)
        corners.push_back(centre + ZyGeVector2d(std::cos(angle), std::sin(angle)) * 3.0);
    Polygon polygon;
    ZyGeCurve2d::CurveList pieces;
    for (size_t index = 0; index < corners.size(); ++index) {
        const ZyGePoint2d& from = corners[index];
        const ZyGePoint2d& to = corners[(index + 1) % corners.size()];
        const ZyGePoint2d& next = corners[(index + 2) % corners.size()];
        pieces.push_back(std::make_unique<ZyGeLineSeg2d>(from, to));
        polygon.perimeter += from.distanceTo(to);
        polygon.cornerSum += std::tan(0.5 * (to - from).angleTo(next - to));
    }
    polygon.chain = ZyGeCompositeCurve2d(std::move(pieces));
    return polygon;
}

double offsetPerimeter(const ZyGeCompositeCurve2d& chain, double distance, ZyGe::OffsetCrvExtType kind)
{
    ZyGeCurve2d::CurveList offsets;
    chain.getTrimmedOffset(distance, offsets, kind);
    EXPECT_EQ(offsets.size(), 1u);
    if (offsets.empty())
        return 0.0;
    EXPECT_TRUE(offsets[0]->isClosed(ZyGeTol(1e-7, 1e-8)));
    return offsets[0]->length();
}

TEST(GeOffsetFuzz, ConvexPolygonsKeepThePerimeterIdentities)
{
    std::mt19937 random(kSeed);
    for (int trial = 0; trial < kPolygons; ++trial) {
        const Polygon polygon = randomConvexPolygon(random);
        // Left of travel is inside a counter-clockwise polygon, so outward is negative.
        EXPECT_NEAR(offsetPerimeter(polygon.chain, -kOffset, ZyGe::kFillet),
                    polygon.perimeter + 2 * std::numbers::pi * kOffset, 1e-7)
            << trial;
        EXPECT_NEAR(offsetPerimeter(polygon.chain, -kOffset, ZyGe::kExtend),
                    polygon.perimeter + 2 * kOffset * polygon.cornerSum, 1e-7)
            << trial;
        EXPECT_NEAR(offsetPerimeter(polygon.chain, kOffset, ZyGe::kExtend),
                    polygon.perimeter - 2 * kOffset * polygon.cornerSum, 1e-7)
            << trial;
        EXPECT_NEAR(offsetPerimeter(polygon.chain, kOffset, ZyGe::kFillet),
                    polygon.perimeter - 2 * kOffset * polygon.cornerSum, 1e-7)
            << trial;
    }
}

} // namespace
