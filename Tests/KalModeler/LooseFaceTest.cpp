// Faces made from points, in no body or added to one: triangles, turning over, holes joined in, and the
// segment test.
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Line3d.h"
#include "Moldex/PolygonVertexData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Moldex;

TEST(LooseFace, ConcaveFaceWithoutABodyTriangulatesToItsArea)
{
    // An L of area 3 in the plane z = 2, given clockwise seen from above.
    const Point3d points[] = {{0, 0, 2}, {0, 2, 2}, {1, 2, 2}, {1, 1, 2}, {2, 1, 2}, {2, 0, 2}};
    const Face face(points, 6);
    EXPECT_EQ(face.body(), nullptr);
    EXPECT_EQ(face.edgeCount(), 6);
    EXPECT_NEAR(face.plane().normal.z, -1, 1e-12);
    double area = 0;
    int triangles = 0;
    face.triangulate([&](const Point3d(&corner)[3]) {
        area += ((corner[1] - corner[0]) * (corner[2] - corner[0])).length() / 2;
        ++triangles;
    });
    EXPECT_EQ(triangles, 4);
    EXPECT_NEAR(area, 3, 1e-12);
    EXPECT_NEAR(face.area(), 3, 1e-12);
    // Reversed, stepping to previous edges follows the points as given.
    const Face reversed(points, 6, true);
    const Edge* edge = reversed.edgeLoop();
    for (int i = 0; i < 6; ++i, edge = edge->prev())
        EXPECT_EQ(edge->startPoint(), points[i]) << i;
    EXPECT_NEAR(reversed.plane().normal.z, 1, 1e-12);
}

TEST(LooseFace, ArcsAndBridgesInThePoints)
{
    // A half disc of radius 10 with eight facets per turn: four chords over the arc.
    PolygonVertexData half;
    half.kind = PolygonVertexData::kBulge;
    half.bulge = 1;
    half.facetCount = 8;
    const PolygonVertexData* data[] = {&half, nullptr};
    const Point3d ends[] = {{10, 0, 0}, {-10, 0, 0}};
    const Face disc(ends, data, 2, {0, 0, 1});
    EXPECT_EQ(disc.edgeCount(), 5);
    EXPECT_NEAR(disc.area(), 2 * 100 * std::sin(M_PI / 4), 1e-9);
    // A square with a square hole reached by a bridge: points met twice become a bridge pair.
    const Point3d bridged[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0},
                               {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}, {1, 1, 0}};
    const Face holed(bridged, 10);
    EXPECT_NEAR(holed.area(), 16 - 4, 1e-12);
    EXPECT_EQ(holed.extractAllLoops().size(), 2u);
}

TEST(LooseFace, NegateTurnsTheCycleAndThePlaneOver)
{
    const Point3d points[] = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}};
    Face face(points, 4);
    const Point3d firstStart = face.edgeLoop()->startPoint();
    face.negate();
    EXPECT_NEAR(face.plane().normal.z, -1, 1e-12);
    EXPECT_NEAR(face.areaVector().z, -6, 1e-12);
    EXPECT_EQ(face.edgeLoop()->endPoint(), firstStart);
    EXPECT_TRUE(face.isPointInside({1, 1, 0}));
}

TEST(LooseFace, HolesAreJoinedInByBridgesAndLeftEmpty)
{
    Body sheet;
    const Point3d outer[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // Holes given either way round; each ends up running against the outer loop.
    const Point3d left[] = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
    const Point3d right[] = {{6, 6, 0}, {6, 8, 0}, {8, 8, 0}, {8, 6, 0}};
    Edge* first = nullptr;
    Face* face = sheet.addFace(outer, 4, false, &first);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(first, face->edgeLoop());
    std::vector<Face*> holes = {sheet.addFace(left, 4), sheet.addFace(right, 4)};
    face->insertHoles(holes);
    EXPECT_NEAR(face->area(), 100 - 4 - 4, 1e-12);
    EXPECT_EQ(face->edgeCount(), 4 + 2 * (4 + 2));
    int bridges = 0;
    const Edge* edge = face->edgeLoop();
    for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
        if (edge->isBridge()) {
            ++bridges;
            EXPECT_EQ(edge->partner()->partner(), edge);
            EXPECT_EQ(edge->partner()->face(), face);
        }
    EXPECT_EQ(bridges, 4);
    EXPECT_FALSE(face->edgeLoop()->isBridge());
    EXPECT_EQ(face->extractAllLoops().size(), 3u);
    EXPECT_EQ(holes[0]->edgeCount(), 0);
    sheet.deleteEmptyFaces();
    EXPECT_EQ(sheet.faceCount(), 1);
    EXPECT_FALSE(face->isPointInside({2, 2, 0}));
    EXPECT_TRUE(face->isPointInside({5, 5, 0}));
    // A hole that leaves the face is refused and nothing changes.
    const Point3d outside[] = {{9, 9, 0}, {12, 9, 0}, {12, 12, 0}, {9, 12, 0}};
    Face stray(outside, 4);
    std::vector<Face*> strays = {&stray};
    EXPECT_THROW(face->insertHoles(strays), ErrorCode);
    EXPECT_EQ(face->edgeCount(), 16);
    EXPECT_EQ(stray.edgeCount(), 4);
}

TEST(Geometry, SegmentsMeetWithinTheTolerance)
{
    struct Case {
        Point3d a, b, c, d;
        bool meet;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true},     // crossing
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, true},     // end on end
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, true},     // overlapping along one line
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, false},    // on one line, apart
        {{0, 0, 0}, {2, 0, 0}, {1, 1e-7, 0}, {1, 1, 0}, true},  // a tenth of the tolerance away
        {{0, 0, 0}, {2, 0, 0}, {1, 1e-5, 0}, {1, 1, 0}, false}, // ten tolerances away
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, false},   // crossing in plan, one above
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, true},     // a point on the other's end
    };
    for (const Case& c : cases)
        EXPECT_EQ(doIntersect(c.a, c.b, c.c, c.d), c.meet) << c.c.x << " " << c.c.y << " " << c.c.z;
}
