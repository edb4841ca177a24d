// Edge flags, surfaces and face moves.
#include "Moldex/Body.h"
#include "Moldex/PolygonVertexData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Moldex;

TEST(Upkeep, MoveFaceKeepsPointersAndNeighbours)
{
    Body box = Body::box({0, 0, 0}, {2, 3, 4});
    Face* top = box.faceList();
    while (top->next())
        top = top->next();
    Face* first = box.faceList();
    ASSERT_TRUE(box.moveFace(top, 1));
    EXPECT_EQ(box.faceList(), first);
    EXPECT_NEAR(box.volume(), 2 * 3 * 5, 1e-12);
    EXPECT_TRUE(box.isValid(-1));
}

TEST(Upkeep, SmoothSurfacesAndFlags)
{
    // A 16-gon prism: its sides bend by 22.5°, so they become one smooth surface below 30°, none below 20°.
    PolygonVertexData circle;
    circle.circle = Circle3d({0, 0, 0}, {0, 0, 1}, 10);
    circle.facetCount = 16;
    const PolygonVertexData* data[] = {&circle};
    const Point3d start[] = {{10, 0, 0}};
    Body prism = Body::extrusion(start, data, 1, {0, 0, 1}, {0, 0, 5});
    for (Face* face = prism.faceList(); face; face = face->next())
        face->setSurface(nullptr);
    prism.setEdgeFlags(AEF, false);
    prism.mergeEqualSurfaces();
    EXPECT_EQ(prism.surfaceCount(), 0);
    prism.generateUnspecifiedSurfaces(M_PI / 9);
    EXPECT_EQ(prism.surfaceCount(), 0);
    prism.generateUnspecifiedSurfaces(M_PI / 6);
    EXPECT_EQ(prism.surfaceCount(), 1);
    int approx = 0;
    for (Face* face = prism.faceList(); face; face = face->next()) {
        Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            approx += edge->isApprox();
    }
    EXPECT_EQ(approx, 32);
}

// Two arcs of different circles meeting at a corner, as a pointed arch, extruded obliquely: each arc's facets are
// a smooth set of their own, and stay two sets. Two halves of one circle extruded along its axis lie on one
// cylinder and become one.
TEST(Upkeep, MergeEqualSurfacesKeepsSmoothSetsOfNoKnownShapeApart)
{
    PolygonVertexData right, left;
    right.circle = Circle3d({-5, 0, 0}, {0, 0, 1}, 10);
    left.circle = Circle3d({5, 0, 0}, {0, 0, 1}, 10);
    right.facetCount = left.facetCount = 32;
    const Point3d apex(0, std::sqrt(75.0), 0);
    const Point3d arch[] = {{5, 0, 0}, apex, {-5, 0, 0}};
    const PolygonVertexData* archData[] = {&right, &left, nullptr};
    Body pointed = Body::extrusion(arch, archData, 3, {0, 0, 1}, {0, 3, 10});
    ASSERT_EQ(pointed.surfaceCount(), 2);
    pointed.mergeEqualSurfaces();
    EXPECT_EQ(pointed.surfaceCount(), 2);

    PolygonVertexData half;
    half.circle = Circle3d({0, 0, 0}, {0, 0, 1}, 10);
    half.facetCount = 32;
    const Point3d halves[] = {{10, 0, 0}, {-10, 0, 0}};
    const PolygonVertexData* halvesData[] = {&half, &half};
    Body round = Body::extrusion(halves, halvesData, 2, {0, 0, 1}, {0, 0, 10});
    round.mergeEqualSurfaces();
    EXPECT_EQ(round.surfaceCount(), 1);
}

TEST(Upkeep, MergeCoplanarEntitiesAcrossMarksButNotSlots)
{
    // Two boxes side by side, united while their marks differ: their coplanar sides stay apart.
    Body left = Body::box({0, 0, 0}, {1, 1, 1});
    Body right = Body::box({1, 0, 0}, {1, 1, 1});
    for (Face* face = right.faceList(); face; face = face->next())
        face->setMaterialMark(kMarkTop);
    Body both = left + right;
    EXPECT_EQ(both.faceCount(), 10);
    both.mergeCoplanarEntities();
    EXPECT_EQ(both.faceCount(), 6);
    EXPECT_NEAR(both.volume(), 2, 1e-12);
    // The earlier face, the left box's, wins.
    EXPECT_EQ(both.faceList()->materialMark(), static_cast<std::uint32_t>(kMarkNone));

    Body slotted = Body::box({1, 0, 0}, {1, 1, 1});
    for (Face* face = slotted.faceList(); face; face = face->next())
        face->setData(9, kDataPlainId);
    Body apart = left + slotted;
    apart.mergeCoplanarEntities();
    EXPECT_EQ(apart.faceCount(), 10);
}

TEST(Upkeep, StitchFacesJoinsLooseFacesAndSplitsAtTJunctions)
{
    // A cube from six loose faces, its top made of two halves, so that the sides along them meet a vertex
    // in the middle of their top edges; points are off by a tenth of the tolerance.
    const double off = 1e-7;
    const std::vector<std::vector<Point3d>> faces = {
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},           {{0, 0, 1}, {0.5, 0, 1}, {0.5, 1, 1 + off}, {0, 1, 1}},
        {{0.5, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0.5 + off, 1, 1}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
        {{1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {1, 1, 1}},           {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
        {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
    };
    Body cube;
    for (const auto& points : faces)
        cube.combine(Body::face(points.data(), static_cast<int>(points.size())));
    EXPECT_FALSE(cube.isValid());
    cube.stitchFaces();
    EXPECT_TRUE(cube.isValid());
    EXPECT_NEAR(cube.volume(), 1, 1e-6);
    EXPECT_EQ(cube.vertexCount(), 10);
}
