// Skins through sections.
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Moldex;

namespace {

Body squareAt(double z, double half, bool reversed = false)
{
    std::vector<Point3d> points = {{-half, -half, z}, {half, -half, z}, {half, half, z}, {-half, half, z}};
    if (reversed)
        std::reverse(points.begin(), points.end());
    return Body::face(points.data(), 4);
}

} // namespace

TEST(Skin, UnequalSectionsThrowAndLeaveTheTarget)
{
    const std::vector<Point3d> triangle = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    const Body sections[] = {squareAt(0, 1), Body::face(triangle.data(), 3)};
    Body target = Body::box({0, 0, 0}, {1, 1, 1});
    EXPECT_THROW(target.skin(sections, 2), ErrorCode);
    EXPECT_EQ(target.faceCount(), 6);
    EXPECT_DOUBLE_EQ(target.volume(), 1);
}

TEST(Skin, ThinAndTaperedSkinsAreValidInEitherWinding)
{
    constexpr double kLoose = 1e-4; // the thinnest plate that is a solid
    for (bool reversed : {false, true}) {
        const Body thin[] = {squareAt(0, 1, reversed), squareAt(kLoose, 1, reversed)};
        Body plate;
        plate.skin(thin, 2);
        EXPECT_TRUE(plate.isValid(-1));
        EXPECT_NEAR(plate.volume(), 4 * kLoose, 1e-12);

        // A frustum from a square of side 4 to one of side 2, height 3: (16 + 4 + 8) · 3 / 3 = 28.
        const Body tapered[] = {squareAt(0, 2, reversed), squareAt(3, 1, reversed)};
        Body frustum;
        frustum.skin(tapered, 2);
        EXPECT_TRUE(frustum.isValid(-1));
        EXPECT_NEAR(frustum.volume(), 28, 1e-9);
        EXPECT_EQ(frustum.faceCount(), 6);
    }
}

TEST(Skin, TwistAndCoincidentSections)
{
    // The top square turned by 45° twists every side into two triangles.
    const double r = std::sqrt(2.0);
    const std::vector<Point3d> turned = {{0, -r, 2}, {r, 0, 2}, {0, r, 2}, {-r, 0, 2}};
    const Body twisted[] = {squareAt(0, 1), Body::face(turned.data(), 4)};
    Body body;
    body.skin(twisted, 2);
    EXPECT_TRUE(body.isValid());
    EXPECT_EQ(body.faceCount(), 8 + 2);
    // A repeated section adds nothing.
    const Body repeated[] = {squareAt(0, 1), squareAt(0, 1), squareAt(2, 1)};
    Body box;
    box.skin(repeated, 3);
    EXPECT_TRUE(box.isValid(-1));
    EXPECT_NEAR(box.volume(), 8, 1e-12);
    EXPECT_EQ(box.faceCount(), 6);
}

TEST(Skin, SweepAlongAPathWithAMitredCorner)
{
    // A square 2 × 2 in the plane x = 0, swept 10 along +X and then 10 along +Y: an L of two mitred arms. Each
    // arm holds 2 · 2 · 10 less and more by its mitre, which cancel: 80 in all.
    const std::vector<Point3d> square = {{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
    const Body profile = Body::face(square.data(), 4);
    const Point3d path[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    Body swept;
    swept.extrusionAlongPath(profile, path, nullptr, 4);
    EXPECT_TRUE(swept.isValid(-1));
    EXPECT_NEAR(swept.volume(), 80, 1e-9);
    EXPECT_EQ(swept.faceCount(), 4 * 2 + 2);
}
