// Point, ray and contact queries, with positions worked by hand on unit cubes and a box.
#include "Moldex/Body.h"

#include <gtest/gtest.h>

using namespace Moldex;

TEST(Query, InterfereApartTouchingOverlapping)
{
    const Body cube = Body::box({0, 0, 0}, {1, 1, 1});
    struct Case {
        Point3d corner;
        int expected;
    };
    const Case cases[] = {
        {{3, 0, 0}, 0},       // apart
        {{1, 1, 0}, 1},       // along an edge
        {{1, 0.5, 0.5}, 1},   // face to face, shifted
        {{1, 1, 1}, 1},       // at a corner
        {{0.5, 0.5, 0.5}, 2}, // common volume
        {{1.5, 0, 0}, 0},     // near, not touching
    };
    for (const Case& c : cases)
        EXPECT_EQ(cube.interfere(Body::box(c.corner, {1, 1, 1})), c.expected) << c.corner.x;
}

TEST(Query, ContainsByPlace)
{
    const Body cube = Body::box({0, 0, 0}, {2, 2, 2});
    Edge* edge = nullptr;
    EXPECT_EQ(cube.contains({2, 2, 2}, &edge), 1);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->startPoint(), Point3d(2, 2, 2));
    EXPECT_EQ(cube.contains({1, 0, 0}), 2);
    EXPECT_EQ(cube.contains({1, 1, 2}), 3);
    EXPECT_EQ(cube.contains({1, 1, 1}), 4);
    EXPECT_EQ(cube.contains({1, 1, 3}), 0);
    const Body notched = Body::box({0, 0, 0}, {4, 4, 4}) - Body::box({1, 1, 1}, {2, 2, 5});
    EXPECT_EQ(notched.contains({2, 2, 2}), 0);
    EXPECT_EQ(notched.contains({0.5, 2, 2}), 4);
}

TEST(Query, RayHitsFirstEntity)
{
    const Body cube = Body::box({0, 0, 0}, {2, 2, 2});
    struct Case {
        Point3d origin;
        Vector3d direction;
        int expected;
        double parameter;
    };
    const Case cases[] = {
        {{1, 1, 5}, {0, 0, -1}, 3, 3},   // onto the top face
        {{1, 1, 5}, {0, 0, -2}, 3, 1.5}, // parameter in the direction's units
        {{1, 0, 5}, {0, 0, -1}, 2, 3},   // onto an edge
        {{2, 2, 5}, {0, 0, -1}, 1, 3},   // onto a vertex
        {{1, 1, 5}, {0, 0, 1}, 0, 0},    // away
        {{-1, 1, 2}, {1, 0, 0}, 2, 1},   // in the top face's plane: meets its edge
        {{-1, 0, 0}, {1, 0, 0}, 1, 1},   // along an edge: meets its end
        {{1, 1, 1}, {0, 0, 1}, 3, 1},    // from inside
    };
    for (const Case& c : cases) {
        double parameter = -1;
        EXPECT_EQ(cube.rayIntersection(c.origin, c.direction, parameter), c.expected) << c.origin.x << c.origin.z;
        if (c.expected) {
            EXPECT_NEAR(parameter, c.parameter, 1e-12);
        }
    }
}

TEST(Query, ClosestPointAndMassProperties)
{
    const Body box = Body::box({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(box.closestPointOnBody({1, 2, 10}), Point3d(1, 2, 6));
    EXPECT_EQ(box.closestPointOnBody({5, 5, 3}), Point3d(2, 4, 3));
    const Body::MassProperties properties = box.massProperties();
    EXPECT_DOUBLE_EQ(properties.area, 2 * (8 + 12 + 24));
    EXPECT_DOUBLE_EQ(properties.volume, 48);
    EXPECT_NEAR(properties.centroid.x, 1, 1e-12);
    EXPECT_NEAR(properties.centroid.y, 2, 1e-12);
    EXPECT_NEAR(properties.centroid.z, 3, 1e-12);
}
