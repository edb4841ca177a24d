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
