// Construction, copies, transforms and measures of bodies, with values worked by hand.
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/PolygonVertexData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

using namespace Moldex;

namespace {

// A square 10 × 10 with a hole 4 × 4 joined in by a bridge from its corner: area 84.
const std::vector<Point3d> kSquareWithHole = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0},
                                              {3, 3, 0}, {3, 7, 0},  {7, 7, 0},   {7, 3, 0},  {3, 3, 0}};

int countFlagged(const Body& body, std::uint32_t flag)
{
    int count = 0;
    for (Face* face = body.faceList(); face; face = face->next()) {
        Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            count += (edge->flags() & flag) != 0;
    }
    return count;
}

} // namespace

TEST(Construction, BoxTakesNegativeSizesAndFacesOutward)
{
    const Body body = Body::box({10, 20, 30}, {-2, 3, -4});
    EXPECT_EQ(body.faceCount(), 6);
    EXPECT_EQ(body.vertexCount(), 8);
    EXPECT_DOUBLE_EQ(body.volume(), 24.0);
    EXPECT_DOUBLE_EQ(body.surfaceArea(), 2 * (6 + 8 + 12));
    EXPECT_TRUE(body.isValid(-1));
    const Interval3d box = body.interval(1);
    EXPECT_DOUBLE_EQ(box.lower.x, 7);
    EXPECT_DOUBLE_EQ(box.upper.z, 31);
}

TEST(Construction, ExtrusionOfConcavePolygonInEitherWindingAndObliqueVector)
{
    // An L of area 3 × 1 + 1 × 2 = 5, extruded by a vector whose height is 2: volume 10.
    std::vector<Point3d> ell = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    for (bool reversed : {false, true}) {
        std::vector<Point3d> points = ell;
        if (reversed)
            std::reverse(points.begin(), points.end());
        for (const Vector3d vector : {Vector3d(0, 0, 2), Vector3d(0, 0, -2), Vector3d(1, -3, 2)}) {
            const Body body = Body::extrusion(points.data(), static_cast<int>(points.size()), vector);
            EXPECT_EQ(body.faceCount(), 8);
            EXPECT_NEAR(body.volume(), 10.0, 1e-12);
            EXPECT_TRUE(body.isValid(-1));
            // The end cap comes last and faces along the vector.
            Face* last = body.faceList();
            while (last->next())
                last = last->next();
            EXPECT_GT(last->plane().normal % vector, 0);
        }
    }
}

TEST(Construction, ExtrusionWithBridgedHole)
{
    const Body body = Body::extrusion(kSquareWithHole.data(), 10, {0, 0, 2});
    EXPECT_EQ(body.faceCount(), 10);
    EXPECT_EQ(body.vertexCount(), 16);
    EXPECT_NEAR(body.volume(), 168.0, 1e-12);
    EXPECT_TRUE(body.isValid(-1));
    EXPECT_EQ(countFlagged(body, BEF), 4); // two bridge pairs, one per cap
    Face* cap = body.faceList();
    for (int i = 0; i < 8; ++i)
        cap = cap->next();
    EXPECT_EQ(cap->edgeCount(), 10);
    EXPECT_NEAR(cap->area(), 84.0, 1e-12);
    const auto loops = cap->extractAllLoops();
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].size(), 4u);
    EXPECT_EQ(loops[1].size(), 4u);
    double triangles = 0;
    cap->triangulate([&](const Point3d(&t)[3]) { triangles += ((t[1] - t[0]) * (t[2] - t[0])).length() / 2; });
    EXPECT_NEAR(triangles, 84.0, 1e-12);
    EXPECT_TRUE(cap->isPointInside({1, 1, 0}));
    EXPECT_TRUE(cap->isPointInside({3, 5, 0})); // on the hole's boundary
    EXPECT_FALSE(cap->isPointInside({5, 5, 0}));
    EXPECT_FALSE(cap->isPointInside({1, 1, 0.1}));
}

TEST(Construction, BadInputThrows)
{
    const Point3d nan{std::nan(""), 0, 0};
    const std::vector<Point3d> withNan = {{0, 0, 0}, {1, 0, 0}, nan};
    const std::vector<Point3d> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_THROW(Body::extrusion(withNan.data(), 3, {0, 0, 1}), ErrorCode);
    EXPECT_THROW(Body::extrusion(square.data(), 2, {0, 0, 1}), ErrorCode);
    EXPECT_THROW(Body::extrusion(square.data(), 4, {0, 0, 0}), ErrorCode);
    EXPECT_THROW(Body::box(nan, {1, 1, 1}), ErrorCode);
}

TEST(Construction, SheetAndEmptyBodyAreNotValid)
{
    const std::vector<Point3d> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const Body sheet = Body::face(square.data(), 4);
    EXPECT_EQ(sheet.faceCount(), 1);
    EXPECT_TRUE(sheet.faceList()->edgeLoop()->isFree());
    EXPECT_FALSE(sheet.isValid());
    EXPECT_GT(sheet.faceList()->plane().normal.z, 0);
    const Body reversed = Body::face(square.data(), 4, true);
    EXPECT_LT(reversed.faceList()->plane().normal.z, 0);
    const Body empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.volume(), 0.0);
    EXPECT_EQ(empty.vertexCount(), 0);
    EXPECT_TRUE(empty.interval().isEmpty());
}

TEST(Construction, CopyIsDeepAndKeepsOrderAndAttributes)
{
    Body source = Body::box({0, 0, 0}, {1, 2, 3});
    Body other;
    source.setNext(&other);
    int index = 0;
    for (Face* face = source.faceList(); face; face = face->next(), ++index) {
        face->setData(static_cast<std::uintptr_t>(100 + index), kDataBoundaryMapId);
        face->setMaterialMark(kMarkTop);
        face->setColor(static_cast<std::int16_t>(-1));
        face->edgeLoop()->setColor(4000 + index);
        face->edgeLoop()->setFlag(PICKEF, true);
    }
    Body copy(source);
    EXPECT_EQ(copy.next(), nullptr);
    index = 0;
    for (Face *a = source.faceList(), *b = copy.faceList(); a; a = a->next(), b = b->next(), ++index) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->data(), static_cast<std::uintptr_t>(100 + index));
        EXPECT_EQ(b->attributes(), a->attributes());
        EXPECT_EQ(b->edgeLoop()->color(), 4000 + index);
        EXPECT_EQ(b->edgeLoop()->flags(), static_cast<std::uint32_t>(PICKEF));
        EXPECT_EQ(b->edgeLoop()->startPoint(), a->edgeLoop()->startPoint());
        EXPECT_EQ(b->edgeLoop()->partner()->face()->data(), a->edgeLoop()->partner()->face()->data());
    }
    EXPECT_TRUE(copy.isValid(-1));
    copy.translate({5, 0, 0});
    copy.faceList()->edgeLoop()->setColor(7);
    EXPECT_EQ(source.interval().lower.x, 0);
    EXPECT_EQ(source.faceList()->edgeLoop()->color(), 4000);
    Body moved(std::move(copy));
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(moved.faceList()->body(), &moved);
    EXPECT_EQ(moved.interval().lower.x, 5);
    source.init();
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(source.next(), &other);
}

TEST(Construction, TransformsKeepSolidsOutward)
{
    struct Case {
        const char* name;
        Transf3d matrix;
        double volumeFactor;
    };
    const Case cases[] = {
        {"turn", Transf3d::rotation(0.7, {1, 2, 3}, {5, 5, 5}), 1},
        {"mirror", Transf3d::mirroring(Plane({0, 0, 0}, Vector3d(1, 1, 0))), 1},
        {"unequal scale", Transf3d::scaling(2, 3, -1), 6},
        {"far away", Transf3d::translation({1e8, -1e8, 3e7}), 1},
    };
    for (const Case& c : cases) {
        Body body = Body::extrusion(kSquareWithHole.data(), 10, {0, 0, 2});
        body.transform(c.matrix);
        EXPECT_NEAR(body.volume(), 168.0 * c.volumeFactor, 1e-6) << c.name;
        EXPECT_TRUE(body.isValid(-1)) << c.name;
    }
    Body negated = Body::box({0, 0, 0}, {1, 1, 1});
    negated.negate();
    EXPECT_DOUBLE_EQ(negated.volume(), -1.0);
    EXPECT_TRUE(negated.isValid());
}

// A body 50 by 20 across and up to 10,000,000 long, turned, and far away too: its long faces' corners pair up into
// long vectors running nearly parallel, whose products round by far more than the volume or a plane can take.
// The volume is the length times 1,000 to its rounding, and every corner lies on its face's plane to rounding.
TEST(Construction, LongNarrowBodyTurnedKeepsItsVolumeAndItsPlanes)
{
    const Point3d section[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const Transf3d turn = Transf3d::rotation(5.193393534011733,
                                             Vector3d(-0.81327392985826086, -0.97083849866603544, 0.46374219730493116));
    for (const double length : {1e5, 1e6, 1e7})
        for (const Transf3d& matrix : {turn, Transf3d::translation({1e7, -3e7, 2e6}) * turn}) {
            SCOPED_TRACE(length);
            Body body = Body::extrusion(section, 5, {0, length, 0});
            body.transform(matrix);
            EXPECT_NEAR(body.volume(), 1000 * length, 1e-10 * 1000 * length);
            EXPECT_TRUE(body.isValid(-1));
            const double rounding = 0x1p-50 * body.interval().largestCoordinate();
            for (const Face* face = body.faceList(); face; face = face->next()) {
                const Edge* edge = face->edgeLoop();
                for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
                    EXPECT_LE(std::fabs(face->plane().distance(edge->startPoint())), rounding);
            }
        }
}

// A curved band two tolerances wide, 2,000 from its axis over 30 degrees in facets of a 64-gon, turned obliquely: its
// foot and head, far longer than wide, had planes taken from their area vectors, which their corners' rounding tilted
// so that the planes passed the band's ends a tolerance or two away, and the band was not valid. Every corner lies on
// its face's plane to rounding.
TEST(Construction, ThinCurvedBandTurnedKeepsItsCornersOnItsPlanes)
{
    const double radius = 2000, t = 1e-6;
    for (const double tilt : {0.0, 1.234, 2.2})
        for (const double width : {1.01 * t, 2.01 * t, 3 * t}) {
            SCOPED_TRACE(::testing::Message() << "turned " << tilt << ", " << width << " wide");
            const Transf3d m = Transf3d::rotation(tilt, Vector3d(1, 2, 3));
            const auto at = [&](double r, double degrees) {
                return m * Point3d(r * std::cos(degrees * M_PI / 180), r * std::sin(degrees * M_PI / 180), 0);
            };
            PolygonVertexData outer, inner;
            outer.circle = Circle3d(m * Point3d(0, 0, 0), m * Vector3d(0, 0, 1), radius + width);
            inner.circle = Circle3d(m * Point3d(0, 0, 0), m * Vector3d(0, 0, -1), radius);
            outer.facetCount = inner.facetCount = 64;
            const Point3d corners[] = {at(radius + width, 10), at(radius + width, 40), at(radius, 40), at(radius, 10)};
            const PolygonVertexData* data[] = {&outer, nullptr, &inner, nullptr};
            const Vector3d up = m * Vector3d(0, 0, 1);
            const Body band = Body::extrusion(corners, data, 4, up, up * 227);
            EXPECT_TRUE(band.isValid(-1));
            const double rounding = 0x1p-50 * band.interval().largestCoordinate();
            for (const Face* face = band.faceList(); face; face = face->next()) {
                const Edge* edge = face->edgeLoop();
                for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
                    EXPECT_LE(std::fabs(face->plane().distance(edge->startPoint())), rounding);
            }
        }
}

TEST(Construction, EdgePartnersAndAngles)
{
    const Body body = Body::box({0, 0, 0}, {1, 1, 1});
    int euler = 0;
    for (Face* face = body.faceList(); face; face = face->next()) {
        Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
            EXPECT_EQ(edge->partner()->partner(), edge);
            EXPECT_EQ(edge->partner()->vertex(), edge->endVertex());
            EXPECT_NEAR(edge->angleBetweenFaces(), M_PI / 2, 1e-12);
            euler += edge->isEulerEdge();
        }
    }
    EXPECT_EQ(euler, 12);
}

TEST(Construction, CircleExtrudesToFacetsOnOneCylinder)
{
    PolygonVertexData circle;
    circle.kind = PolygonVertexData::kCircle;
    circle.circle = Circle3d({0, 0, 0}, {0, 0, 1}, 100);
    const PolygonVertexData* data[] = {&circle};
    const Point3d start[] = {{100, 0, 0}};
    const Body disc = Body::extrusion(start, data, 1, {0, 0, 1}, {0, 0, -10});
    // A 32-gon of radius 100 has area 16 · 100² · sin(π/16) = 31214.45.
    EXPECT_NEAR(disc.volume(), 312144.5, 0.1);
    EXPECT_TRUE(disc.isValid(-1));
    EXPECT_EQ(disc.faceCount(), 34);
    ASSERT_EQ(disc.surfaceCount(), 1);
    EXPECT_EQ(disc.surfaces().front()->type(), SurfaceType::kCylinder);
    int facets = 0, approx = 0;
    for (Face* face = disc.faceList(); face; face = face->next()) {
        facets += face->surface() != nullptr;
        Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            approx += edge->isApprox();
    }
    EXPECT_EQ(facets, 32);
    EXPECT_EQ(approx, 64); // both halves of the 32 edges between facets
}

TEST(Construction, ArcsOfOneCircleShareTheirFacets)
{
    // A half disc by a bulge of 1 (a half turn) and a quarter by a radius: their arc points lie on the same
    // multiples of 2π/8 from +X.
    PolygonVertexData half;
    half.kind = PolygonVertexData::kBulge;
    half.bulge = 1;
    half.facetCount = 8;
    const PolygonVertexData* halfData[] = {&half, nullptr};
    const Point3d halfPoints[] = {{10, 0, 0}, {-10, 0, 0}};
    const Body halfDisc = Body::extrusion(halfPoints, halfData, 2, {0, 0, 1}, {0, 0, 1});
    EXPECT_EQ(halfDisc.faceCount(), 4 + 1 + 2);
    // Four facets of a regular octagon's half: area 2 · 10² · sin(π/4) · 2 / 2.
    EXPECT_NEAR(halfDisc.volume(), 4 * 0.5 * 100 * std::sin(M_PI / 4), 1e-9);
    EXPECT_TRUE(halfDisc.isValid(-1));
}

TEST(Construction, AnArcRunningOnWithoutABendIsSmoothIntoItsNeighbour)
{
    // A half disc of radius 10 over the X axis, by a bulge of 1 in four facets, closed either straight across
    // or by running on 20 down both tangents and across. Only the sides where the arc runs on without a bend
    // join the facets' smooth edges: 3 between the facets, and the 2 tangent joins.
    PolygonVertexData half;
    half.kind = PolygonVertexData::kBulge;
    half.bulge = 1;
    half.facetCount = 8;
    const struct {
        const char* closing;
        std::vector<Point3d> points;
        int smoothSides;
    } cases[] = {
        {"straight across", {{10, 0, 0}, {-10, 0, 0}}, 3},
        {"down both tangents", {{10, 0, 0}, {-10, 0, 0}, {-10, -20, 0}, {10, -20, 0}}, 5},
        {"down one tangent", {{10, 0, 0}, {-10, 0, 0}, {-10, -20, 0}}, 4},
    };
    for (const auto& shape : cases) {
        std::vector<const PolygonVertexData*> data(shape.points.size(), nullptr);
        data.front() = &half;
        const Body body = Body::extrusion(shape.points.data(), data.data(), static_cast<int>(shape.points.size()),
                                          {0, 0, 1}, {0, 0, 1});
        EXPECT_TRUE(body.isValid(-1)) << shape.closing;
        // Both halves of each smooth side.
        EXPECT_EQ(countFlagged(body, AEF), 2 * shape.smoothSides) << shape.closing;
    }
}

TEST(Construction, FilingKeepsEverythingAndRefusesBadBytes)
{
    PolygonVertexData arc;
    arc.kind = PolygonVertexData::kBulge;
    arc.bulge = 0.5;
    arc.facetCount = 16;
    const PolygonVertexData* data[] = {&arc, nullptr, nullptr};
    const Point3d points[] = {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}};
    Body source = Body::extrusion(points, data, 3, {0, 0, 1}, {0, 0, 3}) - Body::box({4, 1, -1}, {1, 1, 5});
    int index = 0;
    for (Face* face = source.faceList(); face; face = face->next(), ++index) {
        face->setData(static_cast<std::uintptr_t>(7000 + index), kDataBoundaryMapId);
        face->setColor(static_cast<std::int16_t>(-index));
        face->edgeLoop()->setColor(3000 + index);
    }
    const std::vector<std::uint8_t> bytes = source.toBytes();
    Body read;
    ASSERT_TRUE(read.fromBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(read.toBytes(), bytes);
    EXPECT_EQ(read.surfaceCount(), source.surfaceCount());
    EXPECT_TRUE(read.isValid(-1));
    for (Face *a = source.faceList(), *b = read.faceList(); a; a = a->next(), b = b->next()) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->attributes(), b->attributes());
        EXPECT_EQ(a->edgeCount(), b->edgeCount());
        EXPECT_EQ(a->edgeLoop()->color(), b->edgeLoop()->color());
        EXPECT_EQ(a->edgeLoop()->flags(), b->edgeLoop()->flags());
        EXPECT_EQ(a->surface() == nullptr, b->surface() == nullptr);
    }
    // A pointer in the slot is not filed.
    source.faceList()->setData(reinterpret_cast<std::uintptr_t>(&read), kDataFaceAttribute);
    Body withoutPointer;
    const auto pointerBytes = source.toBytes();
    ASSERT_TRUE(withoutPointer.fromBytes(pointerBytes.data(), pointerBytes.size()));
    EXPECT_EQ(withoutPointer.faceList()->data(), 0u);
    // Cut off anywhere, or of a newer format, the bytes are refused and leave an empty body.
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, bytes.size() / 2, bytes.size() - 1}) {
        Body partial = Body::box({0, 0, 0}, {1, 1, 1});
        EXPECT_FALSE(partial.fromBytes(bytes.data(), cut)) << cut;
        EXPECT_TRUE(partial.isEmpty());
    }
    std::vector<std::uint8_t> newer = bytes;
    newer[4] = 2;
    EXPECT_FALSE(read.fromBytes(newer.data(), newer.size()));
}

TEST(Construction, ConvexHullHasMaximalFaces)
{
    std::vector<Point3d> points;
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 2; ++y)
            for (int z = 0; z <= 2; ++z)
                points.push_back({x * 1.5, y * 1.0, z * 2.0}); // corners, edge and face midpoints, the centre
    const Body hull = Body::convexHull(points);
    EXPECT_EQ(hull.faceCount(), 6);
    EXPECT_EQ(hull.vertexCount(), 8);
    EXPECT_NEAR(hull.volume(), 3 * 2 * 4, 1e-9);
    EXPECT_TRUE(hull.isValid(-1));
    const std::vector<Point3d> flat = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    EXPECT_THROW(Body::convexHull(flat), ErrorCode);

    // A gable from its two pentagonal ends, faces without a body: half length 2, half width 1, eaves 1, ridge 2.
    const Point3d front[] = {{-2, -1, 0}, {2, -1, 0}, {2, -1, 1}, {0, -1, 2}, {-2, -1, 1}};
    const Point3d back[] = {{-2, 1, 0}, {-2, 1, 1}, {0, 1, 2}, {2, 1, 1}, {2, 1, 0}};
    const Face frontFace(front, 5), backFace(back, 5);
    const Body gable = Body::convexHull(std::vector<const Face*>{&frontFace, &backFace});
    EXPECT_EQ(gable.faceCount(), 7);
    EXPECT_EQ(gable.vertexCount(), 10);
    EXPECT_NEAR(gable.volume(), (4 * 1 + 4 * 1 / 2.0) * 2, 1e-9);

    const Body cylinder = Body::cylinder({0, 0, 0}, {0, 0, 5}, 10, 16);
    EXPECT_EQ(cylinder.faceCount(), 18);
    EXPECT_NEAR(cylinder.volume(), 8 * 100 * std::sin(M_PI / 8) * 5, 1e-9);
}

TEST(Construction, FullValidityFindsSelfIntersection)
{
    Body overlapping = Body::box({0, 0, 0}, {2, 2, 2});
    overlapping.combine(Body::box({1, 1, 1}, {2, 2, 2}));
    EXPECT_TRUE(overlapping.isValid(1)); // links and closure hold
    EXPECT_FALSE(overlapping.isValid(-1));
    Body apart = Body::box({0, 0, 0}, {1, 1, 1});
    apart.combine(Body::box({1, 0, 0}, {1, 1, 1})); // touching faces do not cross
    EXPECT_TRUE(apart.isValid(-1));
}

// A lump sunk into another by up to the point tolerance touches it, as a Boolean that decides about its own origin
// leaves such lumps; by more it crosses it. Far from the origin the corners round, and the verdict must not change.
TEST(Construction, FullValidityJudgesALumpSunkAboutTheToleranceAlikeFarAway)
{
    const struct {
        double sink;
        bool valid;
    } rows[] = {{0.999e-6, true}, {1e-6, true}, {3e-6, false}};
    const Transf3d placements[] = {
        Transf3d(),
        Transf3d::translation({-1e7, 1e7, 0}) * Transf3d::rotation(0.3, {1, 0.5, 2}),
        Transf3d::translation({0, 1e7, -1e7}) * Transf3d::rotation(0.67, {1, 0.6, 2}),
        Transf3d::translation({1e7, 1e7, 0}) * Transf3d::rotation(1.04, {1, 0.7, 2}),
    };
    for (const auto& row : rows)
        for (std::size_t k = 0; k < std::size(placements); ++k) {
            Body body = Body::box({0, 0, -10}, {20, 20, 10});
            body.combine(Body::box({5, 5, -row.sink}, {5, 5, 4}));
            body.transform(placements[k]);
            EXPECT_EQ(body.isValid(-1), row.valid) << "sunk " << row.sink << ", placement " << k;
        }
}

TEST(Construction, ConeAndSphere)
{
    // A cone over a 16-gon of radius 10, height 6: a third of base area times height.
    const Body cone = Body::cone({0, 0, 0}, {0, 0, 6}, 10, 16);
    EXPECT_EQ(cone.faceCount(), 17);
    EXPECT_NEAR(cone.volume(), 8 * 100 * std::sin(M_PI / 8) * 6 / 3, 1e-9);
    EXPECT_TRUE(cone.isValid(-1));
    const Body sphere = Body::sphere({1, 2, 3}, 10, 16);
    EXPECT_TRUE(sphere.isValid(-1));
    EXPECT_EQ(sphere.faceCount(), 16 * 8);
    // Inside the true sphere and close to it.
    EXPECT_LT(sphere.volume(), 4.0 / 3 * M_PI * 1000);
    EXPECT_GT(sphere.volume(), 0.9 * 4.0 / 3 * M_PI * 1000);
    EXPECT_EQ(sphere.surfaceCount(), 1);
}

TEST(Construction, BulgeCircleAndExpandedPolygon)
{
    Circle3d circle;
    ASSERT_TRUE(bulgeToCircle({0, 0, 0}, {2, 0, 0}, 1, {0, 0, 1}, circle)); // a half turn
    EXPECT_NEAR(circle.center.x, 1, 1e-12);
    EXPECT_NEAR(circle.center.y, 0, 1e-12);
    EXPECT_NEAR(circle.radius, 1, 1e-12);
    EXPECT_FALSE(bulgeToCircle({0, 0, 0}, {2, 0, 0}, 0, {0, 0, 1}, circle));
    // The half turn from (0, 0) runs below the chord through the facet points at 225°, 270° and 315°.
    PolygonVertexData half;
    half.kind = PolygonVertexData::kBulge;
    half.bulge = 1;
    half.facetCount = 8;
    const PolygonVertexData* data[] = {&half, nullptr};
    const Point3d points[] = {{0, 0, 0}, {2, 0, 0}};
    const ExpandedPolygon expanded = expandAugmentedPolygonToSimplePolygon(points, data, 2, {0, 0, 1});
    ASSERT_EQ(expanded.points.size(), 5u);
    EXPECT_NEAR(expanded.points[2].y, -1, 1e-12);
    EXPECT_EQ(expanded.arcOf[1], 0);
    EXPECT_EQ(expanded.arcOf[4], -1);
    EXPECT_EQ(expanded.segmentOf[4], 1);
}
