// Booleans on flush and touching operands, with values worked by hand, turned, mirrored and moved far away.
#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/PolygonVertexData.h"
#include "Moldex/Vertex.h"

#include "KalAddressSpaceCap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace Moldex;

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer the program ends with a report once it holds more than 2 GB, four times what all of
// its tests hold at most, so that a Boolean running away with memory takes no more of the machine than that.
extern "C" const char* __asan_default_options()
{
    return "hard_rss_limit_mb=2048";
}
#endif

namespace {

// The placements under which every result must look the same.
struct Placement {
    const char* name;
    Transf3d matrix;
};

std::vector<Placement> placements()
{
    return {
        {"as built", Transf3d()},
        {"turned", Transf3d::rotation(0.6, {0, 0, 1})},
        {"turned obliquely", Transf3d::rotation(1.234, Vector3d(1, 2, 3))},
        {"mirrored", Transf3d::mirroring(Plane({0, 0, 0}, Vector3d(1, 0.3, 0)))},
        {"far away", Transf3d::translation({1e8, -1e8, 0}) * Transf3d::rotation(2.5, {0, 0, 1})},
    };
}

Body placedBox(const Transf3d& matrix, Point3d corner, Vector3d size, std::uint32_t mark = kMarkNone)
{
    Body body = Body::box(corner, size);
    for (Face* face = body.faceList(); face; face = face->next())
        face->setMaterialMark(mark);
    body.transform(matrix);
    return body;
}

// A body built face by face, its vertices shared where their coordinates are equal, as a body that touches
// itself is stored.
struct MarkedCycle {
    std::uint32_t mark;
    std::vector<Point3d> cycle;
};

Body bodyOfCycles(const std::vector<MarkedCycle>& faces)
{
    Body body;
    std::map<std::tuple<double, double, double>, Vertex*> vertices;
    for (const MarkedCycle& face : faces) {
        std::vector<Vertex*> cycle;
        for (const Point3d& point : face.cycle) {
            Vertex*& vertex = vertices[{point.x, point.y, point.z}];
            if (vertex == nullptr)
                vertex = body.addVertex(point);
            cycle.push_back(vertex);
        }
        body.addFace(cycle)->setMaterialMark(face.mark);
    }
    body.linkPartners();
    return body;
}

std::map<std::uint32_t, int> facesByMark(const Body& body)
{
    std::map<std::uint32_t, int> count;
    for (Face* face = body.faceList(); face; face = face->next())
        ++count[face->materialMark()];
    return count;
}

} // namespace

TEST(Boolean, WallMinusFlushDoor)
{
    for (const Placement& placement : placements()) {
        const Body wall = placedBox(placement.matrix, {0, 0, 0}, {5000, 200, 3000}, kMarkMinusY);
        const Body door = placedBox(placement.matrix, {2000, 0, 0}, {900, 200, 2100}, kMarkPlusX);
        Body result = wall;
        result -= door;
        EXPECT_NEAR(result.volume(), 2.622e9, 1e-6 * 2.622e9) << placement.name;
        EXPECT_EQ(result.faceCount(), 10) << placement.name;
        EXPECT_EQ(result.vertexCount(), 16) << placement.name;
        EXPECT_TRUE(result.isValid(-1)) << placement.name;
        // Jambs and head carry the door's marks; the rest, both bottom pieces included, the wall's.
        const auto marks = facesByMark(result);
        EXPECT_EQ(marks.count(kMarkPlusX) ? marks.at(kMarkPlusX) : 0, 3) << placement.name;
        EXPECT_EQ(marks.count(kMarkMinusY) ? marks.at(kMarkMinusY) : 0, 7) << placement.name;
        // The operands are unchanged.
        EXPECT_EQ(wall.faceCount(), 6);
        EXPECT_EQ(door.faceCount(), 6);
    }
}

TEST(Boolean, WindowHoleHasBridgedFrontFaceAndUnitesBack)
{
    for (const Placement& placement : placements()) {
        const Body wall = placedBox(placement.matrix, {0, 0, 0}, {5000, 200, 3000});
        const Body window = placedBox(placement.matrix, {2000, 0, 1000}, {1000, 200, 1000});
        Body result = wall - window;
        EXPECT_NEAR(result.volume(), 3e9 - 2e8, 1e-6 * 3e9) << placement.name;
        EXPECT_TRUE(result.isValid(-1)) << placement.name;
        int bridged = 0;
        for (Face* face = result.faceList(); face; face = face->next()) {
            if (std::fabs(face->area() - 1.4e7) > 1)
                continue;
            ++bridged;
            EXPECT_EQ(face->edgeCount(), 10);
            EXPECT_EQ(face->extractAllLoops().size(), 2u);
            int bridges = 0;
            Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
                if (edge->isBridge()) {
                    ++bridges;
                    EXPECT_EQ(edge->partner()->face(), face);
                    EXPECT_TRUE(edge->partner()->isBridge());
                }
            EXPECT_EQ(bridges, 2);
        }
        EXPECT_EQ(bridged, 2) << placement.name; // front and back
        result += window;
        EXPECT_EQ(result.faceCount(), 6) << placement.name;
        EXPECT_EQ(result.vertexCount(), 8) << placement.name;
        EXPECT_NEAR(result.volume(), 3e9, 1e-6 * 3e9) << placement.name;
    }
}

// Holes cut near each other into a slab, one at a time. A hole bridged to the corner of another, where that corner
// already carries a bridge, must be bridged from the pass of the face's cycle that bounds the corner it runs into, and
// no bridge may cross one made before it, so that the cycle never crosses itself and its triangles cover the face and
// no more.
TEST(Boolean, HolesCutNearEachOtherLeaveFacesThatTriangulateToTheirArea)
{
    const struct {
        const char* name;
        std::vector<std::pair<Point3d, Vector3d>> holes; // corner and size in the slab's plan
    } cases[] = {
        {"a hole nearest to a bridged corner of the first", {{{38, 57, 0}, {10, 7, 0}}, {{17, 65, 0}, {3, 7, 0}}}},
        {"a hole whose nearest corner lies across a bridge",
         {{{37, 61, 0}, {9, 7, 0}}, {{3, 55, 0}, {14, 15, 0}}, {{20, 83, 0}, {20, 13, 0}}}},
    };
    for (const auto& each : cases)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << each.name << ", " << placement.name);
            Body slab = placedBox(placement.matrix, {0, 0, 0}, {100, 100, 10});
            double area = 100 * 100;
            for (const auto& [corner, size] : each.holes) {
                slab -= placedBox(placement.matrix, corner + Vector3d(0, 0, -1), size + Vector3d(0, 0, 12));
                area -= size.x * size.y;
            }
            EXPECT_TRUE(slab.isValid(-1));
            const double slop = 1e-9 * 100 * 100;
            EXPECT_NEAR(slab.volume(), 10 * area, 10 * slop);
            int holed = 0;
            for (const Face* face = slab.faceList(); face; face = face->next()) {
                double triangles = 0;
                face->triangulate(
                    [&](const Point3d(&t)[3]) { triangles += ((t[1] - t[0]) * (t[2] - t[0])).length() / 2; });
                EXPECT_NEAR(triangles, face->area(), slop);
                if (face->extractAllLoops().size() == each.holes.size() + 1) {
                    ++holed;
                    EXPECT_NEAR(face->area(), area, slop);
                }
            }
            EXPECT_EQ(holed, 2); // top and bottom
        }
    // Boxes cut through a slab one at a time, some of them turned about the origin, so that in a later cut the
    // first hole of the slab's top lies behind others from every corner of the top's outer loop.
    const struct {
        Point3d corner;
        Vector3d size;
        double turn;
    } boxes[] = {
        {{7.6876038427908799, 43.822358193746282, 0}, {1.123903582537249, 3.0801622248468088, 0}, 0},
        {{5.860236635717051, 28.278780171055409, 0}, {1.2035830856109335, 7.8610095396617474, 0}, 0},
        {{6.2178987482781913, 51.937842201177617, 0}, {5.7112001287238998, 2.5592241660928337, 0}, 2.772436294825023},
        {{75.818500068218526, 0.038581549967438455, 0}, {11.524382752788952, 6.5875321310703558, 0}, 0},
        {{1.6101692067586812, 20.09879250854873, 0}, {11.80388943905624, 0.65151167097112417, 0}, 0},
        {{85.466433751969916, 91.605188138610828, 0}, {7.2720760440458516, 0.91519902713095747, 0}, 0},
        {{22.0341916906828, 76.794420112364236, 0}, {0.56226731876563119, 0.58245445508170002, 0}, 0},
        {{80.984197762705335, 87.73676295123785, 0}, {4.5635119473109453, 1.2311942405273042, 0}, 2.3294910776279183},
        {{42.040292345278878, 48.994656845129853, 0},
         {6.0516766686371612, 10.375499773561257, 0},
         0.049407806878763977},
        {{16.820461280628461, 88.376301446530491, 0}, {1.5454879669289769, 1.3705032268371644, 0}, 1.0590322133504273},
        {{9.9168292950332777, 1.2779768638868192, 0}, {9.5780473416104286, 0.72680502282165016, 0}, 0},
        {{27.074962516810285, 21.17484879589599, 0}, {2.6609692422864035, 6.2737298080284045, 0}, 0},
        {{47.605453825396431, 44.31415515050216, 0}, {3.7785429214706734, 2.0868299638954819, 0}, 0.76354883136945384},
    };
    for (const Placement& placement : placements()) {
        SCOPED_TRACE(::testing::Message() << "a hole behind others, " << placement.name);
        Body slab = placedBox(placement.matrix, {0, 0, 0}, {100, 100, 10});
        try {
            for (const auto& [corner, size, turn] : boxes)
                slab -= placedBox(placement.matrix * Transf3d::rotation(turn, {0, 0, 1}), corner + Vector3d(0, 0, -1),
                                  size + Vector3d(0, 0, 12));
        } catch (const ErrorCode& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_TRUE(slab.isValid(-1));
        for (const Face* face = slab.faceList(); face; face = face->next()) {
            double triangles = 0;
            face->triangulate([&](const Point3d(&t)[3]) { triangles += ((t[1] - t[0]) * (t[2] - t[0])).length() / 2; });
            EXPECT_NEAR(triangles, face->area(), 1e-9 * 100 * 100);
        }
    }
}

TEST(Boolean, SlabCutThroughByARowOfBoxesOneAtATime)
{
    // Each cut adds a hole to the slab's top and bottom faces, joined into the face's one cycle by a bridge.
    constexpr int kHoles = 30;
    for (const Placement& placement : placements()) {
        Body slab = placedBox(placement.matrix, {0, 0, 0}, {20.0 * kHoles, 40, 10});
        for (int i = 0; i < kHoles; ++i)
            slab -= placedBox(placement.matrix, {20.0 * i + 5, 5, -1}, {10, 10, 12});
        const double volume = 20.0 * kHoles * 40 * 10 - 100.0 * 10 * kHoles;
        EXPECT_NEAR(slab.volume(), volume, 1e-9 * volume) << placement.name;
        EXPECT_EQ(slab.faceCount(), 6 + 4 * kHoles) << placement.name;
        EXPECT_TRUE(slab.isValid(-1)) << placement.name;
        int holed = 0;
        for (Face* face = slab.faceList(); face; face = face->next()) {
            if (face->extractAllLoops().size() == 1)
                continue;
            ++holed;
            EXPECT_EQ(face->extractAllLoops().size(), static_cast<std::size_t>(kHoles + 1)) << placement.name;
            EXPECT_NEAR(face->area(), 20.0 * kHoles * 40 - 100.0 * kHoles, 1e-9 * 20.0 * kHoles * 40) << placement.name;
            int bridges = 0;
            Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
                if (edge->isBridge()) {
                    ++bridges;
                    EXPECT_EQ(edge->partner()->face(), face);
                }
            EXPECT_EQ(bridges, 2 * kHoles) << placement.name;
            EXPECT_EQ(face->edgeCount(), 4 * (kHoles + 1) + 2 * kHoles) << placement.name;
        }
        EXPECT_EQ(holed, 2) << placement.name; // top and bottom
    }
}

TEST(Boolean, StackedBoxesMergeUnlessTheirIdsDiffer)
{
    for (const Placement& placement : placements()) {
        for (bool distinctIds : {false, true}) {
            Body result;
            for (int i = 0; i < 3; ++i) {
                Body box = placedBox(placement.matrix, {0, 0, 100.0 * i}, {300, 200, 100});
                if (distinctIds)
                    for (Face* face = box.faceList(); face; face = face->next())
                        face->setData(static_cast<std::uintptr_t>(i + 1), kDataPlainId);
                result += box;
            }
            EXPECT_EQ(result.faceCount(), distinctIds ? 14 : 6) << placement.name;
            EXPECT_NEAR(result.volume(), 300.0 * 200 * 300, 1e-3) << placement.name;
            EXPECT_TRUE(result.isValid(-1)) << placement.name;
        }
    }
}

// A body can touch itself: two prisms of one plan outline that meet only along an edge, flush with the face of a
// third below them, leave that edge lying in the face. A band stacked on them must still unite, its bottom face
// stopping its spans at the edge's end. The wall bands of a cavity wall beside a lower partition came so.
TEST(Boolean, BandOnABodyTouchingItselfAlongAnEdge)
{
    constexpr double kLow = 2000, kHigh = 2700;
    const Point3d piece[] = {{0, 0, 0}, {80, 0, 0}, {80, 30, 0}, {30, 60, 0}};
    const Point3d wedge[] = {{80, 0, 0}, {120, 0, 0}, {90, 20, 0}};
    const Point3d band[] = {{0, 0, 0}, {370, 0, 0}, {370, 100, 0}, {50, 100, 0}};
    const auto slab = [](const Point3d* points, int count, double bottom, double top) {
        Body body = Body::extrusion(points, count, {0, 0, top - bottom});
        body.translate({0, 0, bottom});
        return body;
    };
    const auto pieces = [&](double bottom, double top) {
        Body both = slab(piece, 4, bottom, top);
        both += slab(wedge, 3, bottom, top);
        return both;
    };
    const double bandArea = 370.0 * 100 - 50.0 * 100 / 2;
    for (const Placement& placement : placements()) {
        Body body;
        for (Body each : {pieces(0, kLow), pieces(kLow, kHigh), slab(band, 4, 0, kLow), slab(band, 4, kLow, kHigh)}) {
            each.transform(placement.matrix);
            ASSERT_NO_THROW(body += each) << placement.name;
        }
        EXPECT_TRUE(body.isValid(-1)) << placement.name;
        EXPECT_NEAR(body.volume(), bandArea * kHigh, 1e-9 * bandArea * kHigh) << placement.name;
    }
}

// Lumps put together by combining touch through vertices of their own at the same points. Two such bands stacked must
// unite into one square prism and one triangular prism, the faces between the bands gone and the lumps still apart: the
// triangle's top and bottom go too, though the upper band meets only one of the lower band's vertices at the shared
// corner. With the upper band's faces marked apart, its sides stay faces of their own and meet the lower band's along
// the seam.
TEST(Boolean, StackedBandsOfLumpsTouchingAtACorner)
{
    constexpr double kLow = 2000, kHigh = 2700;
    const Point3d square[] = {{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}};
    const Point3d triangle[] = {{50, 50, 0}, {90, 60, 0}, {60, 90, 0}};
    const auto slab = [](const Point3d* points, int count, double bottom, double top, std::uint32_t mark) {
        Body body = Body::extrusion(points, count, {0, 0, top - bottom});
        body.translate({0, 0, bottom});
        for (Face* face = body.faceList(); face; face = face->next())
            face->setMaterialMark(mark);
        return body;
    };
    const auto band = [&](double bottom, double top, std::uint32_t mark) {
        Body both = slab(square, 4, bottom, top, mark);
        both.combine(slab(triangle, 3, bottom, top, mark));
        return both;
    };
    // The square is 50 by 50; the triangle's sides from its corner are (40, 10) and (10, 40).
    const double squareArea = 50.0 * 50, triangleArea = (40.0 * 40 - 10.0 * 10) / 2;
    const double perimeters = 4 * 50.0 + 2 * std::sqrt(40.0 * 40 + 10.0 * 10) + std::sqrt(30.0 * 30 + 30.0 * 30);
    const double volume = (squareArea + triangleArea) * kHigh;
    const double area = 2 * (squareArea + triangleArea) + perimeters * kHigh;
    const struct {
        std::uint32_t upperMark;
        int faces, vertices;
    } cases[] = {
        {kMarkNone, 6 + 5, 8 + 6},                       // two prisms
        {kMarkPlusX, (2 + 4 * 2) + (2 + 3 * 2), 12 + 9}, // each side in two, its corners at the seam kept
    };
    for (const auto& each : cases)
        for (const Placement& placement : placements()) {
            Body body = band(0, kLow, kMarkNone);
            Body upper = band(kLow, kHigh, each.upperMark);
            body.transform(placement.matrix);
            upper.transform(placement.matrix);
            ASSERT_NO_THROW(body += upper) << placement.name;
            EXPECT_TRUE(body.isValid(-1)) << placement.name;
            EXPECT_NEAR(body.volume(), volume, 1e-9 * volume) << placement.name;
            EXPECT_NEAR(body.surfaceArea(), area, 1e-9 * area) << placement.name;
            EXPECT_EQ(body.faceCount(), each.faces) << placement.name << " " << each.upperMark;
            EXPECT_EQ(body.vertexCount(), each.vertices) << placement.name << " " << each.upperMark;
        }
}

// Three unit cubes of one body, in octants whose signs differ pairwise in two places, touch each other along
// the three axes: each has two of its edges at the origin shared with the others. A tetrahedron cut out of one
// cube at that corner, its two sides through the two shared edges and its third face flush with the cube's face
// between them, leaves that cube's corner with faces of the cutter alone on one side of the shared edges. Those
// faces must take the cube's own vertex, found across the shared edges, not one of the other cubes'; the cubes
// stay apart and the result closes.
TEST(Boolean, CornerCutBetweenTwoEdgesWhereThreeLumpsTouch)
{
    const struct {
        const char* name;
        Point3d cube; // the cube's corner away from the origin
        Point3d alongFirst, alongSecond, inside;
    } cases[] = {
        {"+x +y +z", {1, 1, 1}, {0, 0, 1}, {0, 1, 0}, {0.5, 0.8, 0.8}},
        {"-x -y +z", {-1, -1, 1}, {0, 0, 1}, {-1, 0, 0}, {-0.8, -0.5, 0.8}},
        {"-x +y -z", {-1, 1, -1}, {-1, 0, 0}, {0, 1, 0}, {-0.8, 0.8, -0.5}},
    };
    const auto cube = [](const Transf3d& matrix, const Point3d& far) {
        return placedBox(matrix, {0, 0, 0}, far.asVector());
    };
    const double volume = 3 - 1.0 / 12;
    for (const auto& each : cases)
        for (const Placement& placement : placements()) {
            Body body = cube(placement.matrix, {1, 1, 1});
            body.combine(cube(placement.matrix, {-1, -1, 1}));
            body.combine(cube(placement.matrix, {-1, 1, -1}));
            Body cutter =
                Body::convexHull(std::vector<Point3d>{{0, 0, 0}, each.alongFirst, each.alongSecond, each.inside});
            cutter.transform(placement.matrix);
            ASSERT_NO_THROW(body -= cutter) << each.name << ", " << placement.name;
            EXPECT_TRUE(body.isValid(-1)) << each.name << ", " << placement.name;
            EXPECT_NEAR(body.volume(), volume, 1e-7) << each.name << ", " << placement.name;
            // Each cube's 8 vertices and the tetrahedron's inner corner; 18 faces of the cubes, one of them
            // trimmed to a triangle, and 3 of the cutter.
            EXPECT_EQ(body.vertexCount(), 25) << each.name << ", " << placement.name;
            EXPECT_EQ(body.faceCount(), 21) << each.name << ", " << placement.name;
            const auto lumps = body.decomposeIntoLumps();
            ASSERT_EQ(lumps.size(), 3u) << each.name << ", " << placement.name;
            std::multiset<long> volumes;
            for (const auto& lump : lumps) {
                EXPECT_TRUE(lump->isValid(-1)) << each.name << ", " << placement.name;
                volumes.insert(std::lround(lump->volume() * 12));
            }
            EXPECT_EQ(volumes, (std::multiset<long>{11, 12, 12})) << each.name << ", " << placement.name;
        }
}

// Three triangular prisms about one point, the last two with their apexes at it and the first with its apex a few
// tolerances off, the last two united first: their union touches itself along the vertical edge at the point, where
// the first prism's side passes within the tolerance of that edge without taking it, and the corner of one prism
// there lies inside the first while the other only touches it from outside. The union must hold every prism.
// United the other way round, the first two first, the third prism's apex goes onto the corner of the second a
// fraction of the tolerance away, which turns its sides; the first prism's corner at its apex then lies within the
// tolerance of the turned bottom and top edges but not of the plane of the side beside them, and its own edges from
// that corner must meet those edges where they cross that side just along from the corner. Where the first two
// united leave the second's side with a corner of its own within the tolerance of the first's apex, the third's
// union takes the two corners as one; the side must keep its own corner, which the result keeps where it was, or
// it leans off its plane by more than the allowance.
TEST(Boolean, ThirdPrismAboutTheEdgeWhereTwoTouchJoinsThem)
{
    struct Corner {
        double x, y;
    };
    struct Triangle {
        Corner a, b, c;
    };
    const struct {
        const char* name;
        Triangle first, second, third;
        bool firstTwoFirst = false;
    } cases[] = {
        {"apex 3 tolerances behind",
         {{-3e-6, 0}, {919.85601793208798, -378.95315989532702}, {649.7675078457064, 753.3543501357849}},
         {{0, 0}, {-76.740181361039305, 574.39113632276724}, {-566.90880224325099, 120.1192859644423}},
         {{0, 0}, {-986.65298455958009, -760.09408508545982}, {-377.9796350733294, -1186.7428220099171}}},
        {"apex 3 tolerances ahead",
         {{3e-6, 0}, {-52.481986016260159, 169.22769399382318}, {-166.46252992862958, 60.68440821527458}},
         {{0, 0}, {-181.55427176235642, -196.26713557668762}, {133.72735148064737, -231.51617128962906}},
         {{0, 0}, {303.15401459501584, -68.707739497260576}, {251.66474594798277, 182.44989909242426}}},
        {"small prisms",
         {{-3e-6, 0}, {65.50154288937199, -81.019535482785514}, {97.12738961776634, 37.69466058705391}},
         {{0, 0}, {83.046599749442905, 215.82978995741502}, {-154.67525890995097, 171.91509603332014}},
         {{0, 0}, {-176.46324073034037, -27.804966611748313}, {-24.115490350452387, -177.00518247354151}}},
        {"long sides",
         {{-3e-6, 0}, {220.97487278988885, -630.12602425869568}, {618.10660229478231, -252.65179408066288}},
         {{0, 0}, {359.01635257714685, 417.76259741879039}, {5.7266520282147502, 550.80444322503456}},
         {{0, 0}, {-466.34179243004348, 87.90603705146529}, {-364.8109326426636, -303.50473166220866}}},
        {"apex 1.5 tolerances behind, the first two united first",
         {{-1.5e-6, 0}, {71.56051083599715, -71.144695719248503}, {92.310694326665072, 40.757945888161842}},
         {{0, 0}, {47.83500183686624, 180.6262534307277}, {-150.36144067447344, 110.93001391621327}},
         {{0, 0}, {-198.7364410154041, -53.872409045705488}, {-120.57457442272437, -166.91369460483435}},
         true},
        {"apex 2 tolerances behind, its corner met past the third's turned side, the first two united first",
         {{-1.9996240161551e-06, 3.8778783061716157e-08},
          {400.82188233520924, -210.96372012392823},
          {535.55923514250253, 240.68785945160289}},
         {{0, 0}, {-22.67146762391133, 579.36830652147398}, {-195.55988182612478, 45.979007385409417}},
         {{0, 0}, {-136.70356519121583, -86.223234422423729}, {-152.55994185565137, -394.34717041930151}},
         true},
        {"apex 1.1 tolerances off, the second's apex split by it, the first two united first",
         {{-1.092626606463642e-06, 1.2714990699070755e-07},
          {502.35190552235923, 434.64652378111208},
          {353.07646464206374, 510.39250013417069}},
         {{0, 0}, {-220.17202868172609, -230.60594845438868}, {-136.42598487944304, -285.58231940370831}},
         {{0, 0}, {248.88015051986909, -528.06715214382007}, {365.73335459572172, -454.82448126059387}},
         true},
    };
    // Built in place, so that as built the prisms' planes are those of the extrusion.
    const auto prism = [](const Triangle& t, const Transf3d& matrix) {
        std::vector<Point3d> points{{t.a.x, t.a.y, 0}, {t.b.x, t.b.y, 0}, {t.c.x, t.c.y, 0}};
        if ((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x) < 0)
            std::reverse(points.begin(), points.end());
        for (Point3d& point : points)
            point = matrix * point;
        return Body::extrusion(points.data(), 3, matrix * Vector3d(0, 0, 3000));
    };
    for (const auto& each : cases)
        for (const Placement& placement : placements()) {
            const Body first = prism(each.first, placement.matrix), second = prism(each.second, placement.matrix),
                       third = prism(each.third, placement.matrix);
            Body body = each.firstTwoFirst ? first + second : third + second;
            const Body& last = each.firstTwoFirst ? third : first;
            const double volume = body.volume() + last.volume();
            const double area = body.surfaceArea() + last.surfaceArea();
            bool united = true;
            try {
                body += last;
            } catch (const ErrorCode&) {
                united = false;
            }
            EXPECT_TRUE(united) << each.name << ", " << placement.name;
            if (!united)
                continue;
            EXPECT_TRUE(body.isValid(-1)) << each.name << ", " << placement.name;
            // The prisms overlap only within the tolerance of the point.
            EXPECT_NEAR(body.volume(), volume, 1e-6 * area) << each.name << ", " << placement.name;
        }
}

// The same where the first prism's apex lies 1.5 to 4 tolerances from the point in other directions, turned or far
// from the origin: each operation with the first prism must leave the two united as they are outside it. Where the
// first prism's side passes within the tolerance of the edge where the two touch, and its other side does not, the
// corner of one of them inside the tip of the first must not carry the whole of that prism with it.
TEST(Boolean, PrismBesideTheEdgeWhereTwoTouchLeavesEachAsItLies)
{
    struct Corner {
        double x, y;
    };
    const struct {
        const char* name;
        Corner first[3], second[3], third[3];
        Transf3d matrix;
    } cases[] = {
        {"apex 4 tolerances off, far away",
         {{-2.2056884302535933e-06, 3.3369055348699098e-06},
          {136.85142023611533, -556.60516031617851},
          {885.94978663917925, -275.93742281722285}},
         {{0, 0}, {676.04638678742481, 648.60444949389057}, {-131.03669542234039, 304.24487393677907}},
         {{0, 0}, {-652.98560824452591, 189.54660830426147}, {-310.91963637226121, -58.155682924367675}},
         Transf3d::translation({1e6, -3e5, 2e5}) * Transf3d::rotation(2.5, Vector3d(0.3, -0.2, 1))},
        {"apex 1.5 tolerances off, far away",
         {{-1.2472346321502149e-06, -8.3331012976269433e-07},
          {-12.041008267832158, -158.71863783028195},
          {61.476424798020147, -12.793307847592404}},
         {{0, 0}, {76.664249345810774, 36.832801817102137}, {49.606557421650493, 76.659191843376874}},
         {{0, 0}, {-157.53878428114913, 107.62033213843348}, {-66.814303997543504, -7.8665956066349363}},
         Transf3d::translation({1e6, -3e5, 2e5}) * Transf3d::rotation(2.5, Vector3d(0.3, -0.2, 1))},
        {"apex in the tip, turned",
         {{1.9282174025059784e-06, 1.5912189191538343e-06},
          {-414.1270915158521, -107.59925480793135},
          {-171.37403502784039, -320.97217828245482}},
         {{0, 0}, {362.28812918657644, -367.83588894042936}, {198.15580837377561, 69.792373482823621}},
         {{0, 0}, {75.078055957820965, 271.91384008850241}, {-327.92255476151945, 161.56355231246749}},
         Transf3d::rotation(0.6, {0, 0, 1})},
        {"apex in the tip, turned obliquely",
         {{-5.3524190837426961e-07, 2.9518665450050192e-06},
          {-69.372452234164612, -207.88012970218281},
          {99.141665428534125, -407.57588957284509}},
         {{0, 0}, {482.03872854664388, 98.470053888789963}, {28.849591795537659, 231.06704372556678}},
         {{0, 0}, {-191.47901700993319, 216.08211616638818}, {-181.7396285594231, 55.600718193691733}},
         Transf3d::rotation(1.234, Vector3d(1, 2, 3))},
    };
    const auto prism = [&](const Corner(&t)[3], const Transf3d& matrix) {
        std::vector<Point3d> points{{t[0].x, t[0].y, 0}, {t[1].x, t[1].y, 0}, {t[2].x, t[2].y, 0}};
        if ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x) < 0)
            std::reverse(points.begin(), points.end());
        for (Point3d& point : points)
            point = matrix * point;
        return Body::extrusion(points.data(), 3, matrix * Vector3d(0, 0, 3000));
    };
    const struct {
        const char* name;
        BoolOperType operation;
    } operations[] = {
        {"union", kBoolOperUnite}, {"difference", kBoolOperSubtract}, {"intersection", kBoolOperIntersect}};
    for (const auto& each : cases)
        for (const auto& operation : operations) {
            const Body first = prism(each.first, each.matrix);
            Body body = prism(each.third, each.matrix) + prism(each.second, each.matrix);
            const double volume = operation.operation == kBoolOperUnite      ? body.volume() + first.volume()
                                  : operation.operation == kBoolOperSubtract ? body.volume()
                                                                             : 0;
            const double area = body.surfaceArea() + first.surfaceArea();
            ASSERT_NO_THROW(body = body.boolOper(first, operation.operation)) << each.name << ", " << operation.name;
            EXPECT_TRUE(body.isEmpty() || body.isValid(-1)) << each.name << ", " << operation.name;
            EXPECT_NEAR(body.isEmpty() ? 0 : body.volume(), volume, 1e-6 * area) << each.name << ", " << operation.name;
        }
}

// Three prisms about a point, 3000 high: the first's apex 1.5 tolerances off it, its side from there within the
// tolerance of the third's lower side along its whole length, the second touching the third along the edge at the
// point.
const Point3d kPrismsAboutAPoint[3][3] = {
    {{8.62967209221029e-07, 1.2269016243404639e-06, 0},
     {35.617844704544169, -23.79792154762902, 0},
     {44.195910909201856, 6.7777361383326378, 0}},
    {{0, 0, 0}, {73.979573093728305, 39.65513496259279, 0}, {-17.173617723496843, 108.65928137251365, 0}},
    {{0, 0, 0}, {54.267825061329923, 8.3223315471597985, 0}, {33.584356015420873, 18.002139178597062, 0}},
};

// Each union of those prisms keeps no face of the contact between the first and the third; where one cannot be
// had, it throws. United to the first two, the third kept its side and the first's, one on the other inside the
// body, given as valid. The first united to the other two threw in all placements but the one far away, as the
// difference below did.
TEST(Boolean, UnionOfPrismsWhoseSidesLieAlongEachOtherKeepsNoContactFace)
{
    const auto& corners = kPrismsAboutAPoint;
    const double height = 3000, contact = corners[0][0].distanceTo(corners[0][2]) * height;
    using Unite = Body (*)(const Body& first, const Body& second, const Body& third);
    const struct {
        const char* name;
        Unite unite;
        bool withSecond, mayFail;
    } cases[] = {
        {"first + third", [](const Body& p, const Body&, const Body& r) { return p + r; }, false, false},
        {"third + first", [](const Body& p, const Body&, const Body& r) { return r + p; }, false, false},
        {"(third + second) + first", [](const Body& p, const Body& q, const Body& r) { return (r + q) + p; }, true,
         false},
        {"(first + second) + third", [](const Body& p, const Body& q, const Body& r) { return (p + q) + r; }, true,
         true},
        {"first + (second + third)", [](const Body& p, const Body& q, const Body& r) { return p + (q + r); }, true,
         false},
    };
    for (const Placement& placement : placements()) {
        Body prisms[3];
        for (int i = 0; i < 3; ++i) {
            const Point3d points[3] = {placement.matrix * corners[i][0], placement.matrix * corners[i][1],
                                       placement.matrix * corners[i][2]};
            prisms[i] = Body::extrusion(points, 3, placement.matrix * Vector3d(0, 0, height));
        }
        for (const auto& each : cases) {
            SCOPED_TRACE(::testing::Message() << each.name << ", " << placement.name);
            const double volume = prisms[0].volume() + prisms[2].volume() + (each.withSecond ? prisms[1].volume() : 0);
            const double area = prisms[0].surfaceArea() + prisms[2].surfaceArea() +
                                (each.withSecond ? prisms[1].surfaceArea() : 0) - 2 * contact;
            Body result;
            try {
                result = each.unite(prisms[0], prisms[1], prisms[2]);
            } catch (const ErrorCode& error) {
                EXPECT_TRUE(each.mayFail) << "threw";
                EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                continue;
            }
            EXPECT_TRUE(result.isValid(-1));
            EXPECT_NEAR(result.volume(), volume, 1e-6 * area);
            EXPECT_NEAR(result.surfaceArea(), area, 1e-6 * area);
        }
    }
}

// The first and the third of those prisms: the first's side runs from 1.08 tolerances inside the third's lower side
// at the apex to 0.45 outside it at the far end, and the first's lower edge crosses the third's lower side 2.2
// tolerances from the third's apex, within the tolerance of both sides of that thin tip, which the vertex there bent.
// The first's upper edge, found on the third's upper side at the first's apex, crossed the bent piece a few
// tolerances on, where no vertex was made: the third's caps could not be split, and the difference and the
// intersection threw in every placement. The difference takes away the sliver where the two overlap, thinner than
// the tolerance, the intersection keeps no more than it, and the two together make the first.
TEST(Boolean, DifferenceAndIntersectionOfPrismsOverlappingBesideATipAreMade)
{
    for (const Placement& placement : placements()) {
        SCOPED_TRACE(placement.name);
        Body prisms[2];
        for (int i = 0; i < 2; ++i) {
            const auto& corners = kPrismsAboutAPoint[2 * i];
            const Point3d points[3] = {placement.matrix * corners[0], placement.matrix * corners[1],
                                       placement.matrix * corners[2]};
            prisms[i] = Body::extrusion(points, 3, placement.matrix * Vector3d(0, 0, 3000));
        }
        const Body& first = prisms[0];
        const double area = first.surfaceArea() + prisms[1].surfaceArea();
        Body difference, intersection;
        ASSERT_NO_THROW(difference = first - prisms[1]);
        ASSERT_NO_THROW(intersection = first * prisms[1]);
        EXPECT_TRUE(difference.isValid(-1));
        EXPECT_TRUE(intersection.isEmpty() || intersection.isValid(-1));
        EXPECT_NEAR(difference.volume(), first.volume(), 1e-6 * area);
        EXPECT_NEAR(difference.surfaceArea(), first.surfaceArea(), 1e-6 * area);
        EXPECT_NEAR(intersection.volume(), 0, 1e-6 * area);
        EXPECT_NEAR(difference.volume() + intersection.volume(), first.volume(), 1e-9 * first.volume());
    }
}

// The same three prisms, the first's side moved a few tolerances off the third's, the second mostly turned into the
// third. Where the first tolerance fails, the union of the first two with the third must give what that tolerance
// gives, or throw. The first's side clear of the third's across a gap wider than that tolerance: both sides kept,
// which a retry's tolerance took for one plane, found both kept and threw. The first's side crossing the third's, its
// far end inside the third: the two cut where they cross, the parts inside dropped, where a retry that let off every
// face standing a tolerance clear of the other somewhere kept both whole. The first's side wholly within the
// tolerance of the third's, the third's far corner beyond it a tolerance off the first's: the contact dropped, where a
// retry kept both sides one on the other, the third's standing clear of the first's plane there.
TEST(Boolean, RetriedUnionOfPrismsBesideEachOtherKeepsToTheFirstTolerance)
{
    const Vector3d along = Vector3d(54.267825061329923, 8.3223315471597985, 0).normalized();
    const Vector3d toThird(-along.y, along.x, 0);
    const Point3d low(35.617844704544169, -23.79792154762902, 0);
    const Point3d third[3] = {
        {0, 0, 0}, {54.267825061329923, 8.3223315471597985, 0}, {33.584356015420873, 18.002139178597062, 0}};
    const double height = 3000, t = 1e-6;
    // How far the first's side lies off the third's at its apex and at its far end, in tolerances, away from it,
    // whether the first tolerance keeps both sides, and whether the second is turned into the third or only touches it.
    const struct {
        double apex, far;
        bool apart, secondIn;
    } sides[] = {{1.2, 0.2, true, true}, {2, 1, true, true},        {2, -1, false, true},
                 {3, -1, false, true},   {0.8, 0.99, false, false}, {0.9, 0.995, false, false}};
    for (const auto& side : sides)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message()
                         << "off " << side.apex << " to " << side.far
                         << (side.secondIn ? "" : ", the second touching the third") << ", " << placement.name);
            const auto prism = [&](const Point3d(&corners)[3]) {
                const Point3d points[3] = {placement.matrix * corners[0], placement.matrix * corners[1],
                                           placement.matrix * corners[2]};
                return Body::extrusion(points, 3, placement.matrix * Vector3d(0, 0, height));
            };
            const Point3d first[3] = {Point3d::kNull + along * 0.9e-6 - toThird * (side.apex * t), low,
                                      Point3d::kNull + along * 44.7 - toThird * (side.far * t)};
            const Point3d second[3] = {{0, 0, 0},
                                       {73.979573093728305, side.secondIn ? 30 : 39.65513496259279, 0},
                                       {-17.173617723496843, 108.65928137251365, 0}};
            const Body p1 = prism(first), p2 = prism(second), p3 = prism(third);
            const bool apart = side.apart;
            const Body others = p2 + p3, wanted = (p1 + p2) + p3;
            const double area = wanted.surfaceArea();
            if (apart) {
                EXPECT_NEAR(area, p1.surfaceArea() + others.surfaceArea(), 1e-6 * area);
            }
            Body result = p1 + p2;
            armFirstToleranceFault(1);
            try {
                result += p3;
            } catch (const ErrorCode& error) {
                armFirstToleranceFault(0);
                EXPECT_FALSE(apart) << error.what();
                EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                continue;
            }
            armFirstToleranceFault(0);
            EXPECT_TRUE(result.isValid(-1));
            EXPECT_NEAR(result.volume(), p1.volume() + others.volume(), 1e-6 * area);
            EXPECT_NEAR(result.surfaceArea(), area, 1e-6 * area);
        }
}

// The same first and third prisms, the first's side crossing the third's at an angle of 7e-8: from `apex` tolerances
// clear of it at the first's apex to a tolerance inside it at the far end, the first's top `rise` tolerances above
// the third's. Far from the origin rounding finds that far end within the tolerance of the third's side, and the
// sides, taken as touching along its edge, stayed whole, each keeping the part of it past their crossing inside the
// other body.
struct SlightlyCrossingPrisms {
    Body first, third;
    static constexpr double height = 3000, t = 1e-6, length = 44.7;
    SlightlyCrossingPrisms(const Transf3d& matrix, double apex, double rise = 0)
    {
        const Vector3d along = Vector3d(54.267825061329923, 8.3223315471597985, 0).normalized();
        const Vector3d toThird(-along.y, along.x, 0);
        const Point3d low(35.617844704544169, -23.79792154762902, 0);
        const Point3d thirdCorners[3] = {
            {0, 0, 0}, {54.267825061329923, 8.3223315471597985, 0}, {33.584356015420873, 18.002139178597062, 0}};
        const Point3d firstCorners[3] = {Point3d::kNull + along * 0.9e-6 - toThird * (apex * t), low,
                                         Point3d::kNull + along * length + toThird * t};
        const auto prism = [&](const Point3d(&corners)[3], double up) {
            const Point3d points[3] = {matrix * corners[0], matrix * corners[1], matrix * corners[2]};
            return Body::extrusion(points, 3, matrix * Vector3d(0, 0, up));
        };
        first = prism(firstCorners, height + rise * t);
        third = prism(thirdCorners, height);
    }
    static std::vector<Placement> places()
    {
        std::vector<Placement> all = placements();
        all.push_back({"far away, turned about a level axis",
                       Transf3d::translation({-2e7, 3e6, 1e5}) * Transf3d::rotation(0.7, Vector3d(1, 0.1, 0))});
        all.push_back({"far away, moved only", Transf3d::translation({-2e7, 3e6, 1e5})});
        return all;
    }
};

// The union must cut both sides where they cross and drop those parts in every placement and order.
TEST(Boolean, UnionOfPrismsWhoseSidesCrossAtASlightAngleCutsThemWhereTheyCross)
{
    using P = SlightlyCrossingPrisms;
    for (const double apex : {2.0, 3.0, 5.0})
        for (const Placement& placement : P::places()) {
            SCOPED_TRACE(::testing::Message() << "apex " << apex << " tolerances off, " << placement.name);
            const P prisms(placement.matrix, apex);
            const Body &p1 = prisms.first, &p3 = prisms.third;
            // The sides cross at apex / (apex + 1) of the first's length; the rest of each lies inside the other.
            const double inside = 2 * P::height * P::length / (apex + 1);
            const double area = p1.surfaceArea() + p3.surfaceArea() - inside;
            for (const bool firstFirst : {true, false}) {
                SCOPED_TRACE(firstFirst ? "first + third" : "third + first");
                try {
                    const Body result = firstFirst ? p1 + p3 : p3 + p1;
                    EXPECT_TRUE(result.isValid(-1));
                    EXPECT_NEAR(result.volume(), p1.volume() + p3.volume(), 1e-6 * area);
                    // Where the sides cross moves by the rounding of coordinates over the angle, a fifth of a
                    // millimetre 1e8 from the origin.
                    EXPECT_NEAR(result.surfaceArea(), area, 1e-2 * inside);
                } catch (const ErrorCode& error) {
                    ADD_FAILURE() << error.what();
                }
            }
        }
}

// With the first's top a little less than the tolerance above or below the third's, the first tolerance takes the two
// tops as one plane and joins them into one face. Where cutting the sides took a tolerance a little below the first,
// the tops came out apart, a step under the tolerance between them: the union has one top or throws.
TEST(Boolean, UnionOfPrismsWhoseSidesCrossAtASlightAngleKeepsTopsWithinTheToleranceOnePlane)
{
    using P = SlightlyCrossingPrisms;
    for (const double rise : {0.985, 0.99, -0.985})
        for (const Placement& placement : P::places()) {
            SCOPED_TRACE(::testing::Message() << "top " << rise << " tolerances higher, " << placement.name);
            const P prisms(placement.matrix, 2, rise);
            const Vector3d up = placement.matrix * Vector3d(0, 0, 1);
            for (const bool firstFirst : {true, false}) {
                SCOPED_TRACE(firstFirst ? "first + third" : "third + first");
                try {
                    const Body result = firstFirst ? prisms.first + prisms.third : prisms.third + prisms.first;
                    int tops = 0;
                    for (const Face* face = result.faceList(); face; face = face->next())
                        tops += face->plane().normal % up > 1 - gEpsNor;
                    EXPECT_EQ(tops, 1);
                } catch (const ErrorCode&) {
                }
            }
        }
}

// Two bodies a little more than the tolerance apart whose corners and edges each pass within the tolerance of the
// other's faces, with no face against a face: two prisms whose apexes lie 1.1 tolerances apart, each apex within the
// tolerance of a side of the other, and a box turned obliquely whose corner lies 1.5 tolerances from the corner of
// another box, each beside the other's faces. The tolerance takes them as touching along a strip between the
// corners, which turns the faces beside it. And a prism whose apex lies 0.5 and 0.6 tolerances from the two sides
// of another's tip but 1.1 from its edge, beside the union of that prism and a third touching it along the edge: the
// apex goes onto one side, and its edges, taken as lying in that side alone, would take the whole prism as inside.
// The union must still hold both, the difference leave the first as it is and the intersection hold nothing.
TEST(Boolean, BodiesPassingWithinTheToleranceOfEachOtherOnlyTouch)
{
    const auto prism = [](std::vector<Point3d> corners) {
        if ((corners[1] - corners[0]).x * (corners[2] - corners[0]).y <
            (corners[1] - corners[0]).y * (corners[2] - corners[0]).x)
            std::reverse(corners.begin(), corners.end());
        return Body::extrusion(corners.data(), 3, Vector3d(0, 0, 3000));
    };
    const auto turnedBox = [](const Point3d& corner, const Vector3d& across, const Vector3d& third,
                              const Vector3d& along) {
        const Point3d ring[] = {corner, corner + across, corner + across + third, corner + third};
        return Body::extrusion(ring, 4, along);
    };
    const struct {
        const char* name;
        Body first, second;
    } cases[] = {
        {"prisms",
         prism({{-1.0174367991952876e-06, 4.1811763852204117e-07, 0},
                {64.690930840418773, -120.73809194887919, 0},
                {125.35181184836354, -101.09898658504677, 0}}),
         prism({{0, 0, 0}, {53.801851450405998, 263.67948998496524, 0}, {-46.728868888860596, 237.71138773928021, 0}})},
        {"boxes",
         turnedBox({-5.6357408651669646e-07, -6.8705764566362876e-07, -1.2084436439247067e-06},
                   Vector3d(0.4322816826104679, 0.88346177485546162, 0.18063177806991859) * 249.56105107996967,
                   Vector3d(0.096459564962031591, -0.24446984331346383, 0.9648471630458505) * 297.03387644022024,
                   Vector3d(0.89656460961092943, -0.39966209237245415, -0.19089817367820372) * 187.2056460290687),
         Body::box({-112.7395816466541, -220.12767801062591, -185.09150927881956},
                   {112.7395816466541, 220.12767801062591, 185.09150927881956})},
        {"two prisms touching along an edge, and one whose apex lies in the cusp of the tip of one of them",
         prism({{0, 0, 0},
                {-63.347589728913547, -151.26926622084625, 0},
                {-45.457532649681433, -158.57607242642729, 0}}) +
             prism(
                 {{0, 0, 0}, {201.70556708903385, 356.6407903697305, 0}, {190.61895141681288, 365.83109599706438, 0}}),
         prism({{2.0548806483613175e-07, -1.0806362270486316e-06, 0},
                {37.215649146132179, -22.619480344782342, 0},
                {45.450373450111485, 1.159808241253282, 0}})},
    };
    const BoolOperType operations[] = {kBoolOperUnite, kBoolOperSubtract, kBoolOperIntersect};
    for (const auto& each : cases)
        for (const Placement& placement : placements())
            for (const BoolOperType operation : operations)
                for (const bool firstFirst : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << each.name << ", " << placement.name << ", operation "
                                                      << operation << (firstFirst ? "" : ", second first"));
                    Body a = firstFirst ? each.first : each.second, b = firstFirst ? each.second : each.first;
                    a.transform(placement.matrix);
                    b.transform(placement.matrix);
                    const double area = a.surfaceArea() + b.surfaceArea();
                    const double volume = operation == kBoolOperUnite      ? a.volume() + b.volume()
                                          : operation == kBoolOperSubtract ? a.volume()
                                                                           : 0;
                    Body result;
                    try {
                        result = a.boolOper(b, operation);
                    } catch (const ErrorCode&) {
                        ADD_FAILURE() << "threw";
                        continue;
                    }
                    EXPECT_TRUE(result.isEmpty() || result.isValid(-1));
                    EXPECT_NEAR(result.isEmpty() ? 0 : result.volume(), volume, 1e-6 * area);
                    EXPECT_NEAR(result.isEmpty() ? 0 : result.surfaceArea(),
                                operation == kBoolOperUnite      ? area
                                : operation == kBoolOperSubtract ? a.surfaceArea()
                                                                 : 0,
                                1e-6 * area);
                }
}

// A box standing flush on a box's top, its side turned by 1e-7 rad, with the corner beside that side half a tolerance
// or less off the top's edge. The corner goes onto the edge, the side's bottom edge turns with it and passes the
// top's corner within the tolerance, while the side's face sees that corner just over it. The union keeps neither
// face of the contact; where it cannot be had, it throws: a result that kept the top's piece under the standing
// box's bottom, a face inside the body, would be given as valid.
TEST(Boolean, UnionOfBoxesFlushWithASideTurnedPastTheTopsCornerKeepsNoContactFace)
{
    const Vector3d lower(153.53025445779943, 106.68120788404249, 55.993622268055489);
    const double width = 36.554177048174651, depth = 79.211225470186662, height = 227.03531266989555;
    const Vector3d along(std::cos(1e-7), -std::sin(1e-7), 0), across(std::sin(1e-7), std::cos(1e-7), 0);
    for (const double off : {-5e-7, -3e-7})
        for (const Placement& placement : placements())
            for (const bool lowerFirst : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "corner " << off << " off, " << placement.name
                                                  << (lowerFirst ? "" : ", standing box first"));
                const Body top = placedBox(placement.matrix, Point3d::kNull - lower, lower);
                const Point3d corner(-7.8371504065296387, off, 0);
                const Point3d ring[] = {corner, corner + along * width, corner + along * width - across * depth,
                                        corner - across * depth};
                Body standing = Body::extrusion(ring, 4, Vector3d(0, 0, height));
                standing.transform(placement.matrix);
                // The contact is the standing box's bottom over the top's corner, to well within the check.
                const double contact = -corner.x * depth;
                const double area = top.surfaceArea() + standing.surfaceArea() - 2 * contact;
                Body result;
                try {
                    result = lowerFirst ? top + standing : standing + top;
                } catch (const ErrorCode& error) {
                    // The standing box first, the top's corner is put on its side's edge and the union is had.
                    EXPECT_TRUE(lowerFirst) << "threw";
                    EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                    continue;
                }
                EXPECT_TRUE(result.isValid(-1));
                EXPECT_NEAR(result.volume(), top.volume() + standing.volume(), 1e-6 * area);
                EXPECT_NEAR(result.surfaceArea(), area, 1e-6 * area);
            }
}

// The same boxes, the standing box's corner on the far side of the top's edge or beside its middle, within the
// tolerance of the edge, and its side turned by at most 3e-7 rad: the union cut neither the top along the standing
// box's side nor its bottom along the top's edge, and kept both whole, each with its interior point off the other, so
// that the part of the bottom over the top lay on the top inside the body, given as valid. So too where the top has a
// hole through it under the standing box, the middle of the contact over the hole. Where no right union is had, it
// throws.
TEST(Boolean, UnionOfBoxesFlushOverATopsEdgeKeepsNoPartOfTheContact)
{
    const Vector3d lower(153.53025445779943, 106.68120788404249, 55.993622268055489);
    const double width = 36.554177048174651, depth = 79.211225470186662, height = 227.03531266989555;
    const struct {
        double x, turn, y;
    } corners[] = {
        {-7.8371504065296387, 0, 1e-6}, {-7.8371504065296387, 1e-7, 1e-6}, {-3, 3e-8, 1e-6}, {-3, 3e-7, 1e-6}};
    for (const auto& c : corners)
        for (const bool holed : {false, true})
            for (const Placement& placement : placements())
                for (const bool lowerFirst : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << "corner (" << c.x << ", " << c.y << ") turned " << c.turn
                                                      << (holed ? ", the top holed" : "") << ", " << placement.name
                                                      << (lowerFirst ? "" : ", standing box first"));
                    const Transf3d& m = placement.matrix;
                    const Point3d base[] = {m * Point3d(-lower.x, -lower.y, -lower.z),
                                            m * Point3d(0, -lower.y, -lower.z), m * Point3d(0, 0, -lower.z),
                                            m * Point3d(-lower.x, 0, -lower.z)};
                    Body top = Body::extrusion(base, 4, m * Vector3d(0, 0, lower.z));
                    const Point3d hole[] = {
                        m * Point3d(0.75 * c.x, -60, -lower.z - 10), m * Point3d(0.25 * c.x, -60, -lower.z - 10),
                        m * Point3d(0.25 * c.x, -20, -lower.z - 10), m * Point3d(0.75 * c.x, -20, -lower.z - 10)};
                    const double holeArea = holed ? -0.5 * c.x * 40 : 0;
                    if (holed)
                        top -= Body::extrusion(hole, 4, m * Vector3d(0, 0, lower.z + 20));
                    const Point3d corner(c.x, c.y, 0);
                    const Vector3d along(std::cos(c.turn), std::sin(c.turn), 0),
                        across(-std::sin(c.turn), std::cos(c.turn), 0);
                    const Point3d ring[] = {m * (corner - across * depth),
                                            m * (corner + along * width - across * depth), m * (corner + along * width),
                                            m * corner};
                    const Body standing = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
                    // The contact is the standing box's bottom over the top, to well within the check.
                    const double contact = -corner.x * depth - holeArea;
                    const double area = top.surfaceArea() + standing.surfaceArea() - 2 * contact;
                    Body result;
                    try {
                        result = lowerFirst ? top + standing : standing + top;
                    } catch (const ErrorCode& error) {
                        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                        continue;
                    }
                    EXPECT_TRUE(result.isValid(-1));
                    EXPECT_NEAR(result.volume(), top.volume() + standing.volume(), 1e-6 * area);
                    EXPECT_NEAR(result.surfaceArea(), area, 1e-6 * area);
                }
}

// The same boxes, the standing box's corner a tolerance beyond the top's edge, the top with a round hole through it
// under the standing box, 64 facets about a circle 4.7 across. The check that the union keeps no part of the contact
// cut the triangles of the hole out of each piece of the contact, and the parts of no area that two triangles sharing
// a side leave were cut again by every triangle after them, in numbers that ran out of memory.
TEST(Boolean, UnionOfBoxesFlushOverARoundHoleInATopKeepsToItsMemory)
{
    const Vector3d lower(153.53025445779943, 106.68120788404249, 55.993622268055489);
    const double width = 36.554177048174651, depth = 79.211225470186662, height = 227.03531266989555;
    const Point3d corner(-7.8371504065296387, 1e-6, 0), centre(0.5 * corner.x, -40, 0);
    const double radius = -0.3 * corner.x;
    const int facets = 64;
    for (const Placement& placement : placements())
        for (const bool lowerFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << placement.name << (lowerFirst ? "" : ", standing box first"));
            const Transf3d& m = placement.matrix;
            const Point3d base[] = {m * Point3d(-lower.x, -lower.y, -lower.z), m * Point3d(0, -lower.y, -lower.z),
                                    m * Point3d(0, 0, -lower.z), m * Point3d(-lower.x, 0, -lower.z)};
            Body top = Body::extrusion(base, 4, m * Vector3d(0, 0, lower.z));
            std::vector<Point3d> hole;
            for (int k = 0; k < facets; ++k) {
                const double angle = 2 * M_PI * k / facets;
                hole.push_back(m * (centre + Vector3d(std::cos(angle), std::sin(angle), 0) * radius -
                                    Vector3d(0, 0, lower.z + 10)));
            }
            top -= Body::extrusion(hole.data(), facets, m * Vector3d(0, 0, lower.z + 20));
            const Point3d ring[] = {m * (corner - Vector3d(0, depth, 0)), m * (corner + Vector3d(width, -depth, 0)),
                                    m * (corner + Vector3d(width, 0, 0)), m * corner};
            const Body standing = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
            const double holeArea = 0.5 * facets * radius * radius * std::sin(2 * M_PI / facets);
            const double contact = -corner.x * depth - holeArea;
            const double area = top.surfaceArea() + standing.surfaceArea() - 2 * contact;
            Body result;
            try {
                // Half a gigabyte more than the program holds is out of all proportion to these bodies. Under the
                // address sanitizer no cap is set, and the bound on the program's resident memory stands in for it.
                const KalAddressSpaceCap cap(rlim_t{1} << 29);
                result = lowerFirst ? top + standing : standing + top;
            } catch (const ErrorCode& error) {
                EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                continue;
            } catch (const std::bad_alloc&) {
                ADD_FAILURE() << "out of memory";
                continue;
            }
            EXPECT_TRUE(result.isValid(-1));
            EXPECT_NEAR(result.volume(), top.volume() + standing.volume(), 1e-6 * area);
            EXPECT_NEAR(result.surfaceArea(), area, 1e-6 * area);
        }
}

// The standing box over the top's edge by only a few tolerances, a strip of contact along it, beside a round hole in
// the top 2 tolerances off the strip, 64 or 16 facets about a circle 4 across. The lines of the hole's triangles cut
// the strip into parts, and where the top's face is not convex, the check that the union keeps no part of the contact
// tries the middle of those wide enough. Only a part too narrow for any of its own parts to be tried may be let go:
// letting go every part up to twice the tolerance wide loses parts of the strip that must be tried, and the union
// keeps the standing box's bottom over the top under the top's face, given as success. So it kept it, turned obliquely
// with the hole and turned without it, where no piece of the strip's triangles had its middle more than the tolerance
// inside both faces: a long triangle's middle lies a third of the strip's width from its side. So too 2.1 tolerances
// over, turned or mirrored, the standing box first, where the top's face had the hole of 16 facets, or where a face had
// a corner along a side that rounding left a hair off the side's line. So too, turned or mirrored, 2.3 to 3 tolerances
// over, where the top's edge under the strip bends in by a fifth or nearly half a tolerance at a corner a millimetre
// from an end of the strip: the long triangles' middles lie within a tolerance of a side, and the middle of a piece was
// summed from the origin, so that it came out up to 170 tolerances off the piece. A hole reaching a tolerance into
// the contact, 3 tolerances over, has its nearest corner a tolerance inside the box's bottom from its near side, to
// rounding, which the box's side face sees just beyond the tolerance too: turned obliquely, the top first, the corner
// lay neither on the box's edge nor inside its bottom, and the union threw at every tolerance.
TEST(Boolean, UnionOfBoxesFlushAlongATopsEdgeBesideARoundHoleKeepsNoStripOfTheContact)
{
    const Vector3d lower(153.53025445779943, 106.68120788404249, 55.993622268055489);
    const double width = 36.554177048174651, depth = 79.211225470186662, height = 227.03531266989555, t = 1e-6;
    const double radius = 2;
    // How many tolerances the standing box reaches over the top's edge, where its near side lies, the hole's facets,
    // none where the top has no hole, whether a corner of the top far from the strip is cut away, so that its face
    // is not convex and the strip is tried by the parts of the triangles alone, and how many tolerances the top's edge
    // under the strip bends in at a corner put on it where along it, how many tolerances the hole's nearest point lies
    // short of the box's near side (into the contact where negative), and whether the union must come out in every
    // placement and order.
    const struct {
        double over, y;
        int facets;
        bool notched;
        double bend = 0, bentAt = 0, gap = 2;
        bool holds = false;
    } strips[] = {{2.1, 1e-6, 64, true},
                  {2.3, 1e-6, 64, true},
                  {2.3, -1e-6, 64, true},
                  {2.6, 1e-6, 64, true},
                  {2.1, -1e-6, 64, false},
                  {2.1, 1e-6, 16, false},
                  {2.1, 1e-6, 0, false},
                  {2.3, 1e-6, 0, false},
                  {3, 1e-6, 0, false, 0.2, -1e-3},
                  {2.3, 1e-6, 0, false, 0.2, 1e-3 - depth},
                  {2.6, 1e-6, 0, false, 0.45, 1e-3 - depth},
                  {3, 1e-6, 64, false, 0, 0, -1, true}};
    for (const auto& c : strips)
        for (const Placement& placement : placements())
            for (const bool lowerFirst : {true, false}) {
                SCOPED_TRACE(::testing::Message()
                             << c.over << " tolerances over the edge, at " << c.y << ", " << c.facets << " facets, "
                             << (c.notched ? "notched, " : "") << "bent in by " << c.bend << " at " << c.bentAt << ", "
                             << placement.name << (lowerFirst ? "" : ", standing box first"));
                const Transf3d& m = placement.matrix;
                const Point3d base[] = {m * Point3d(-lower.x, -lower.y, -lower.z), m * Point3d(0, -lower.y, -lower.z),
                                        m * Point3d(0, 0, -lower.z), m * Point3d(-lower.x, 0, -lower.z)};
                const Point3d notch(50 - lower.x, 40 - lower.y, -lower.z);
                const Point3d notchedBase[] = {m * Point3d(notch.x, -lower.y, -lower.z), base[1],  base[2], base[3],
                                               m * Point3d(-lower.x, notch.y, -lower.z), m * notch};
                const Point3d bentBase[] = {base[0], base[1], m * Point3d(-c.bend * t, c.bentAt, -lower.z), base[2],
                                            base[3]};
                Body top = c.notched     ? Body::extrusion(notchedBase, 6, m * Vector3d(0, 0, lower.z))
                           : c.bend != 0 ? Body::extrusion(bentBase, 5, m * Vector3d(0, 0, lower.z))
                                         : Body::extrusion(base, 4, m * Vector3d(0, 0, lower.z));
                const Point3d corner(-c.over * t, c.y, 0), centre(corner.x - c.gap * t - radius, -40, 0);
                std::vector<Point3d> hole;
                for (int k = 0; k < c.facets; ++k) {
                    const double angle = 2 * M_PI * k / c.facets;
                    hole.push_back(m * (centre + Vector3d(std::cos(angle), std::sin(angle), 0) * radius -
                                        Vector3d(0, 0, lower.z + 10)));
                }
                if (c.facets > 0)
                    top -= Body::extrusion(hole.data(), c.facets, m * Vector3d(0, 0, lower.z + 20));
                const Point3d ring[] = {m * (corner - Vector3d(0, depth, 0)), m * (corner + Vector3d(width, -depth, 0)),
                                        m * (corner + Vector3d(width, 0, 0)), m * corner};
                const Body standing = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
                const double contact = c.over * t * (depth - std::max(c.y, 0.0));
                Body result;
                try {
                    result = lowerFirst ? top + standing : standing + top;
                } catch (const ErrorCode& error) {
                    EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                    EXPECT_FALSE(c.holds) << "the union threw";
                    continue;
                }
                EXPECT_TRUE(result.isValid(-1));
                // What faces down in the contact's plane is the standing box's bottom beyond the top's edge.
                const Vector3d up = m * Vector3d(0, 0, 1);
                double facingDown = 0;
                for (Face* face = result.faceList(); face; face = face->next())
                    if (face->plane().normal % up < -1 + 1e-9 &&
                        std::fabs(face->plane().distance(m * Point3d::kNull)) < t)
                        facingDown += face->area();
                EXPECT_NEAR(facingDown, width * depth - contact, 0.5 * contact);
            }
}

// The standing box over the top's edge by a few tolerances, its far end a tolerance past the top's end, so that the
// top's corner there lies a tolerance from the box's bottom end edge and the box's corner a tolerance from the top's
// end edge, each within it or not by rounding. Where the box's side edge met the top's end edge at its corner, that
// corner moved onto the top's edge and the bottom's end edge turned with it onto the top's corner, which had been
// found off it before the move: the top kept its face whole under the strip that the box's bottom was cut along, and
// the union threw at every tolerance. Where the top's corner went onto the box's edge and the box's corner stayed off
// the top's edge by rounding alone, the union kept the box's bottom over the strip as well as the top's face under it,
// valid, given as success; with that corner on the edge too, as the Boolean takes it on a second try, both drop the
// strip. Where neither corner went onto the other's edge, each a tolerance from it by rounding, neither face was cut
// at the far end, and the union threw; each goes on on a second try now, also where the box's own side sees its
// corner on the top's edge just beyond the tolerance. With the far end a tolerance short of the top's end instead, the
// box's corner lies a tolerance inside the top's face from its end edge, and the top's corner a tolerance from the
// box's bottom end edge just beyond it, to rounding: neither went on the other's edge, and the union threw or kept
// the strip on both faces; the second try takes them on, as it takes an edge's end a tolerance from the other edge to
// rounding. With the box first, the top's corner may also go onto the box's bottom end edge from its line in the
// bottom's plane, turning the top's end edge until it runs on the box's corner, found off it before; tested again, the
// box's corner goes on it, or the top's face is not cut at the far end and the union throws or keeps the strip. With
// the top first, the top's face may find the box's corner on its end edge as the face sees it in its plane while the
// edge finds it just beyond the tolerance, and the box's own end face its foot there a tolerance off: the corner lay
// neither on the edge nor inside the face, which was not cut along the box, and the union threw or kept the strip. With
// the box first, the top's edge down from its corner passes the box's bottom end edge closest at the corner, just
// within the tolerance, though the corner itself lies just beyond it: a vertex made there lay on that edge and on the
// top's edge along the box's bottom, and the union threw; the corner goes on the box's edge. With the top first, the
// top's corner may go on the box's bottom end edge from the plane of the box's end face, and the top's edge along the
// box's bottom crosses that edge a tolerance from the corner: a second vertex there was one point with the corner to
// the box's end face, which lost its area, and the union threw. With the box first, turned otherwise, the top's edge
// along the box's bottom may cross the box's end edge first, a tolerance from the corner, before the corner goes on
// that edge: the two vertices were one point to the top's faces about the corner, which lost their area, and the union
// threw; the crossing gives way to the corner. Where the top's face had the strip cut out while the box's bottom,
// not cut along the top's edge, stayed whole over it, the union kept both, valid, given as success: the check for a
// contact kept on both faces looked for a point clear inside both, which a strip under twice the tolerance wide does
// not have. With the box first, turned otherwise, the top's corner lies a tolerance inside the box's bottom end edge,
// in its plane, and the box's end face sees it just beyond the tolerance too: it lay neither on the edge nor inside the
// face, the box's bottom was not cut along the top's edge, and the union threw or kept the strip; the corner goes on
// the edge, in either order: with the top first, the box's edge bends to it. A top's edge turned with a corner moved
// onto the box lies off the top's end face by the move, and a corner of the box beside it stays off it. With the top
// first, the top's upright edge at that corner passes the box's bottom end edge within the tolerance at the corner
// itself: where they meet went a vertex of its own, and the top's corner, put on that edge too, stood beside it at one
// point; the box's bottom lost the region over the contact, and the union threw. Each row, in its placement and order,
// came out so; in others the same bodies may still throw.
TEST(Boolean, UnionOfBoxesFlushAlongATopsEdgeWithTheFarEndATolerancePastTheTopsEnd)
{
    const Vector3d lower(153.53025445779943, 106.68120788404249, 55.993622268055489);
    const double width = 36.554177048174651, depth = 79.211225470186662, height = 227.03531266989555, t = 1e-6;
    // How many tolerances the standing box reaches over the top's edge, how many the top's edge bends in (out where
    // negative) at a corner put on it where along it, the placement, whether the top comes first, and how many
    // tolerances the box's far end lies past the top's end.
    const struct {
        double over, bend, bentAt;
        const char* placement;
        bool lowerFirst;
        double past = 1;
    } cases[] = {{2.3, 0, 0, "mirrored", true},
                 {2.01, 0, 0, "turned obliquely", false},
                 {2.3, -0.9, -depth / 2, "mirrored", true},
                 {2.3, 0.45, 1e-3 - depth, "turned", true},
                 {2.6, 0.95, 1e-3 - depth, "turned", true},
                 {1.5, 0, 0, "turned", false},
                 {2.1, 0, 0, "turned", false},
                 {2.1, 0.45, -depth / 2, "turned", false},
                 {2.1, 0, 0, "turned", true},
                 {2.1, -0.9, -depth / 2, "turned", true},
                 {4, 0.2, -depth / 2, "mirrored", true, -1},
                 {4, -0.9, -depth / 2, "mirrored", false, -1},
                 {1.5, 0, 0, "mirrored", false, -1},
                 {1.9, -0.9, -depth / 2, "mirrored", true},
                 {1.9, 0.2, -depth / 2, "turned obliquely", false, -1},
                 {2.1, 0.2, -depth / 2, "turned", false, -1},
                 {2.1, -0.9, -depth / 2, "turned", false, -1},
                 {2.1, 0, 0, "turned", false, -1},
                 {1.5, 0, 0, "turned", false, -1},
                 {1.5, 0, 0, "mirrored", true, -1},
                 {1.5, -0.9, -depth / 2, "mirrored", true, -1},
                 {2.05, 0, 0, "turned obliquely", false},
                 {2.05, 0.1, -depth / 2, "turned obliquely", false},
                 {2.1, -0.9, -depth / 2, "turned obliquely", false, -1},
                 {2.1, -0.9, -depth / 2, "turned", true, -1},
                 {1.5, -0.9, -depth / 2, "turned", true, -0.999999998},
                 {1.9, 0, 0, "mirrored after turning obliquely", false, -1},
                 {1.9, -0.9, -depth / 2, "mirrored after turning obliquely", false, -1},
                 {1.5, 0, 0, "turned obliquely", false, 0.999999994},
                 {1.9, 0, 0, "turned", true, 1.000000004},
                 {1.9, 0, 0, "turned obliquely after turning", false},
                 {1.9, 0, 0, "turned obliquely after turning", true},
                 {1.9, -0.9, -depth / 2, "turned obliquely after turning", true},
                 {1.5, 0, 0, "turned obliquely after turning", true, -1},
                 {1.9, 0.1, -depth / 2, "mirrored after turning obliquely", false},
                 {2.05, 0, 0, "turned obliquely", true},
                 {2.05, -0.9, -depth / 2, "turned obliquely", true}};
    std::vector<Placement> placed = placements();
    placed.push_back({"mirrored after turning obliquely", Transf3d::mirroring(Plane({0, 0, 0}, Vector3d(1, 0, 0))) *
                                                              Transf3d::rotation(1.234, Vector3d(1, 2, 3)) *
                                                              Transf3d::rotation(1.9, {0, 0, 1})});
    placed.push_back({"turned obliquely after turning",
                      Transf3d::rotation(1.234, Vector3d(1, 2, 3)) * Transf3d::rotation(3.1, {0, 0, 1})});
    for (const auto& c : cases)
        for (const Placement& placement : placed) {
            if (std::string(placement.name) != c.placement)
                continue;
            SCOPED_TRACE(::testing::Message()
                         << c.over << " tolerances over the edge, bent in by " << c.bend << " at " << c.bentAt << ", "
                         << placement.name << (c.lowerFirst ? "" : ", standing box first") << ", far end " << c.past
                         << " tolerances past the top's end");
            const Transf3d& m = placement.matrix;
            const Point3d base[] = {m * Point3d(-lower.x, -lower.y, -lower.z), m * Point3d(0, -lower.y, -lower.z),
                                    m * Point3d(-c.bend * t, c.bentAt, -lower.z), m * Point3d(0, 0, -lower.z),
                                    m * Point3d(-lower.x, 0, -lower.z)};
            const Point3d straight[] = {base[0], base[1], base[3], base[4]};
            const Body top = c.bend != 0 ? Body::extrusion(base, 5, m * Vector3d(0, 0, lower.z))
                                         : Body::extrusion(straight, 4, m * Vector3d(0, 0, lower.z));
            const Point3d corner(-c.over * t, c.past * t, 0);
            const Point3d ring[] = {m * (corner - Vector3d(0, depth, 0)), m * (corner + Vector3d(width, -depth, 0)),
                                    m * (corner + Vector3d(width, 0, 0)), m * corner};
            const Body standing = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
            const double contact = c.over * t * (depth - std::max(c.past, 0.0) * t);
            Body result;
            try {
                result = c.lowerFirst ? top + standing : standing + top;
            } catch (const ErrorCode&) {
                ADD_FAILURE() << "the union threw";
                continue;
            }
            EXPECT_TRUE(result.isValid(-1));
            // A corner moved by the tolerance moves the faces about it by as much.
            EXPECT_NEAR(result.volume(), top.volume() + standing.volume(), t * standing.surfaceArea());
            const Vector3d up = m * Vector3d(0, 0, 1);
            double facingDown = 0;
            for (Face* face = result.faceList(); face; face = face->next())
                if (face->plane().normal % up < -1 + 1e-9 && std::fabs(face->plane().distance(m * Point3d::kNull)) < t)
                    facingDown += face->area();
            EXPECT_NEAR(facingDown, width * depth - contact, 0.5 * contact);
        }
}

// A body between one and two tolerances thick has narrow faces with no point more than the tolerance inside them.
// Standing beside a top with its foot on the top's edge, a fin that thin touches the top along the edge only, its foot
// beside the top's face; so does a box standing beside a slab that thin, its side beside the slab's end face. The union
// keeps both bodies whole; it threw, the narrow face taken as lying in the face beside it.
TEST(Boolean, UnionOfABodyUnderTwiceTheToleranceThickTouchingAnotherAlongAnEdgeKeepsBoth)
{
    const double t = 1e-6;
    // The top's thickness, the standing body's width, and how many tolerances beyond the top's edge it stands.
    const struct {
        double thickness, width, gap;
    } cases[] = {{50, 1.5e-6, 0.9}, {50, 1.9e-6, 0.3}, {1.5e-6, 30, 0.9}, {1.9e-6, 1.5e-6, 0.99}};
    for (const auto& c : cases)
        for (const Placement& placement : placements())
            for (const bool topFirst : {true, false}) {
                SCOPED_TRACE(::testing::Message()
                             << "top " << c.thickness << " thick, " << c.width << " wide beside at " << c.gap
                             << " tolerances, " << placement.name << (topFirst ? "" : ", standing body first"));
                const Body top = placedBox(placement.matrix, {-100, -100, -c.thickness}, {100, 100, c.thickness});
                const Body standing = placedBox(placement.matrix, {c.gap * t, -60, 0}, {c.width, 40, 200});
                Body result;
                try {
                    result = topFirst ? top + standing : standing + top;
                } catch (const ErrorCode&) {
                    ADD_FAILURE() << "the union threw";
                    continue;
                }
                EXPECT_TRUE(result.isValid(-1));
                EXPECT_NEAR(result.volume(), top.volume() + standing.volume(), t * standing.surfaceArea());
                EXPECT_NEAR(result.surfaceArea(), top.surfaceArea() + standing.surfaceArea(),
                            t * standing.surfaceArea());
            }
}

namespace {

// Expects the union of a top whose face lies in the plane z = 0 of m and a body standing on it across its edge, the
// standing body first or last, its foot from x = nearSide to the top's edge and from y = farEnd - depth to farEnd, to
// be valid, of the two bodies' volume, and with no face of the contact's plane, facing up or down, holding a point in
// the middle of the foot; or to fail as a Boolean. Returns whether the union came out.
bool expectUnionKeepsNoContact(const Body& top, const Body& standing, bool standingFirst, const Transf3d& m,
                               double nearSide, double farEnd, double depth, double t)
{
    Body result;
    try {
        result = standingFirst ? standing + top : top + standing;
    } catch (const ErrorCode& error) {
        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        return false;
    }
    EXPECT_TRUE(result.isValid(-1));
    EXPECT_NEAR(result.volume(), top.volume() + standing.volume(), t * standing.surfaceArea());
    const Vector3d up = m * Vector3d(0, 0, 1);
    for (const double along : {0.02, 0.5, 0.98}) {
        const Point3d probe = m * Point3d(nearSide / 2, farEnd - (1 - along) * depth, 0);
        for (Face* face = result.faceList(); face; face = face->next()) {
            if (std::fabs(std::fabs(face->plane().normal % up) - 1) < 1e-9 &&
                std::fabs(face->plane().distance(probe)) < 0.5 * t) {
                EXPECT_FALSE(face->isPointInside(probe, 0.01 * t)) << "contact kept at " << along;
            }
        }
    }
    return true;
}

} // namespace

// A fin a little over two tolerances thick standing a tolerance over a top's edge, its far end a tolerance short of the
// top's end: its foot lies half on the top, a strip a tolerance wide to rounding. Where the top's face keeps that strip
// as a region of its own and the fin's foot stays whole, the strip is too narrow by a hair for the check that a region
// lies in the face under it, and the union kept the contact on both faces as success. Where the top's edge is bent onto
// a corner of the fin instead, the top's face keeps a long triangle of the strip along the fin's side, and the middle
// of the fin's whole foot lies within rounding of the triangle's long side, whose winding put it beside the top: kept
// so too. Where every attempt fails, the two bodies were taken as only touching and set side by side, the contact a
// tolerance wide kept on both faces: with the top first and the fin's far end flush with the top's, and with a box 1.9
// tolerances over the edge of a top bent in by a tenth of a tolerance, the box first, and with a fin 0.999 tolerances
// over (a tolerance, but for rounding), where the top came first. And where the first tolerance failed, a retry's wider
// one took the fin's whole foot, over the top by the first tolerance, as a strip too narrow to look at, and kept it
// over the top's face. Turned obliquely, the fin's foot and the top's face were both left whole, sharing no corner, the
// middle of the foot inside the top's face within the tolerance of its edge. It must come out with the contact dropped,
// or fail; the rows marked come out.
TEST(Boolean, UnionOfABodyStandingATolerancePastATopsEdgeKeepsNoContactOnBothFaces)
{
    const Vector3d lower(153.53025445779943, 106.68120788404249, 55.993622268055489);
    const double depth = 79.211225470186662, height = 227.03531266989555, t = 1e-6;
    const double fin = 2.01e-6, box = 36.554177048174651;
    // The top's thickness in tolerances (its full depth where 0), the standing body's width, how many tolerances the
    // top's edge bends in half way along the standing body, how many it stands over the top's edge and its far end
    // past the top's end, the turn about the top's normal and then about (1, 2, 3), the plane of x = 0 or y = 0 the
    // placement is mirrored in, if any, whether the standing body comes first, and whether the union must come out.
    const struct {
        double thickness, width, bend, over, past, turn, tilt;
        const char* mirror;
        bool standingFirst, holds;
    } cases[] = {
        {1.5, fin, 0, 1, -1, 1.9, 0, "x", true, true},        {1.9, fin, 0, 1, -1, 1.9, 0, "y", true, true},
        {0, fin, 0, 1, -1, 5.6, 1.234, "x", true, true},      {1.5, fin, 0, 1, -1, 5.6, 1.234, "", true, true},
        {1.5, fin, 0, 1, 0, 0, 0, "", true, false},           {1.5, fin, 0, 1, -1, 4.2, 0, "", true, false},
        {1.9, fin, 0, 1, -1, 4.2, 0, "y", true, false},       {1.9, fin, 0, 1, 1, 3.1, 1.234, "x", false, false},
        {1.5, 1.9e-6, 0, 1, 1, 4.2, 1.234, "", false, false}, {0, fin, 0, 1, 0, 0, 0, "", false, false},
        {0, box, 0.1, 1.9, -1, 2, 1.234, "y", true, false},   {0, 1.01e-6, 0, 1, 1, 0.6, 0, "x", true, false},
        {0, fin, 0, 1, -1, 3.1, 1.234, "", true, false},      {1.5, 1.01e-6, 0, 0.999, 1, 1.9, 0, "x", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "top " << c.thickness << " t thick, standing body " << c.width << " wide, bent in by " << c.bend
                     << ", " << c.over << " t over, far end " << c.past << " t past, turned " << c.turn << " and "
                     << c.tilt << (*c.mirror ? ", mirrored in " : "") << c.mirror
                     << (c.standingFirst ? ", standing body first" : ""));
        Transf3d m = Transf3d::rotation(c.tilt, Vector3d(1, 2, 3)) * Transf3d::rotation(c.turn, {0, 0, 1});
        if (*c.mirror)
            m = Transf3d::mirroring(Plane({0, 0, 0}, *c.mirror == 'x' ? Vector3d(1, 0, 0) : Vector3d(0, 1, 0))) * m;
        const double thickness = c.thickness == 0 ? lower.z : c.thickness * t;
        const Point3d base[] = {m * Point3d(-lower.x, -lower.y, -thickness), m * Point3d(0, -lower.y, -thickness),
                                m * Point3d(-c.bend * t, -depth / 2, -thickness), m * Point3d(0, 0, -thickness),
                                m * Point3d(-lower.x, 0, -thickness)};
        const Point3d straight[] = {base[0], base[1], base[3], base[4]};
        const Body top = c.bend != 0 ? Body::extrusion(base, 5, m * Vector3d(0, 0, thickness))
                                     : Body::extrusion(straight, 4, m * Vector3d(0, 0, thickness));
        const double nearSide = -c.over * t, farEnd = c.past * t;
        const Point3d ring[] = {m * Point3d(nearSide, farEnd - depth, 0),
                                m * Point3d(nearSide + c.width, farEnd - depth, 0),
                                m * Point3d(nearSide + c.width, farEnd, 0), m * Point3d(nearSide, farEnd, 0)};
        const Body standing = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
        if (!expectUnionKeepsNoContact(top, standing, c.standingFirst, m, nearSide, farEnd, depth, t)) {
            EXPECT_FALSE(c.holds) << "the union threw";
        }
    }
}

// A top whose face has a hole or a corner turning in, away from the fin standing a tolerance over its edge, was set
// side by side with the fin as only touching where every attempt failed, keeping the contact on both faces, where a
// plain top was not: faces with holes or corners turning in were not looked at, though only the part of the top's face
// under the fin's foot tells whether the two lie one on the other. Moved 1e5 away, a plain top was set so too: the
// plane of the fin's foot, a tolerance or two wide, leans by rounding so that the top's far corners lie well off it,
// though the foot lies on the top's plane. And there a fin standing a tolerance or more over the edge, its foot wholly
// on the top, came first out of the first attempt with the foot kept over the top's face, both whole: the check for a
// contact kept on both faces passed over the pair for the top's corners off the foot's plane. Moved 1e7 away, a retry
// cut the foot of a fin standing on the top along its diagonal and kept one half over the top's face: each half, by
// twice its area over its perimeter half as wide as the foot, was too narrow to be looked at. A fin 0.999 tolerances
// over the edge, its foot on the top over a strip a tolerance wide but for the fraction at which two points are one,
// was set side by side with the top in some placements and not in others, the strip's width measured against that
// fraction alone falling by rounding either side of it. Moved 1e5 or 1e6 away and tilted otherwise, a fin two
// tolerances wide standing so, the fin first, had its foot cut along the strip's diagonal and one half kept over the
// top's face: measured across, that half fell a hair short of the fraction and was not looked at, and the contact
// stayed on both faces over the half of the strip towards the top's end. It must come out with the contact dropped, or
// fail.
TEST(Boolean, UnionOfAFinOverTheEdgeOfATopOfAnyShapeOrFarAwayKeepsNoContactOnBothFaces)
{
    const double x = 153.53025445779943, y = 106.68120788404249, depth = 79.211225470186662;
    const double height = 227.03531266989555, t = 1e-6;
    // The top: "hole" a square hole through its middle, "L" a corner turning in far from the fin, "notch" one turning
    // in a third of a millimetre past the fin's far corner, "plain" none. Then its thickness in tolerances (its full
    // depth where 0), the fin's width and how far it stands over the top's edge, its far end past the top's end, in
    // tolerances, the turn about the top's normal and then about (1, 2, 3), the plane x = 0 or y = 0 the placement is
    // mirrored in, if any, how far it is moved, and whether the fin comes first.
    const struct {
        const char* top;
        double thickness, width, over, past, turn, tilt;
        const char* mirror;
        double move;
        bool finFirst;
    } cases[] = {{"hole", 0, 2.01, 1, 0, 0, 0, "", 0, false},
                 {"L", 0, 2.01, 1, 0, 0, 0, "", 0, false},
                 {"notch", 0, 2.01, 1, 0, 0, 0, "", 0, false},
                 {"hole", 0, 2.01, 1, 0, 1.9, 1.234, "x", 0, false},
                 {"L", 0, 2.01, 1, 1, 4.2, 1.234, "x", 0, false},
                 {"hole", 0, 2.01, 1, -1, 3.1, 1.234, "x", 0, true},
                 {"notch", 0, 2.01, 1, -1, 1.9, 1.234, "x", 0, true},
                 {"plain", 0, 2.01, 1, 1, 5.6, 1.234, "y", 1e5, false},
                 {"plain", 0, 1.01, 1, 0, 3.1, 1.234, "", 1e5, false},
                 {"plain", 0, 1.5, 1, 1, 1.9, 1.234, "", 1e5, true},
                 {"plain", 1.5, 1.01, 1, 1, 1.9, 1.234, "x", 1e5, true},
                 {"plain", 0, 1.01, 1.4, -1, 0, 1.234, "", 1e5, true},
                 {"plain", 0, 1.01, 1, 1, 0.6, 1.234, "x", 1e5, true},
                 {"hole", 0, 1.01, 1.01, -1, 3.1, 1.234, "", 1e5, true},
                 {"L", 0, 1.01, 1.01, 1, 5.6, 1.234, "y", 1e5, true},
                 {"notch", 1.5, 2.01, 1.4, -1, 0.6, 1.234, "", 1e5, true},
                 {"plain", 0, 1.01, 1.4, -1, 5.6, 1.234, "", 1e7, true},
                 {"hole", 0, 1.5, 1.4, -1, 1.9, 1.234, "y", 1e7, true},
                 {"L", 1.5, 1.5, 1.4, -1, 5.6, 1.234, "", 1e7, true},
                 {"notch", 1.5, 1.01, 1.01, 1, 0, 1.234, "x", 1e7, true},
                 {"plain", 0, 1.01, 0.999, 1, 5.6, 1.234, "", 0, false},
                 {"plain", 1.5, 1.01, 0.999, 1, 0, 1.234, "y", 0, true},
                 {"hole", 1.5, 1.5, 0.999, 1, 5.6, 0, "x", 0, false},
                 {"L", 1.5, 1.01, 0.999, -1, 1.9, 0, "", 0, true},
                 {"notch", 1.5, 1.01, 0.999, -1, 0, 1.234, "y", 0, false},
                 {"plain", 0, 1.01, 0.999, -1, 3.1, 0, "y", 1e6, true},
                 {"hole", 0, 1.01, 0.999, -1, 0.6, 1.234, "x", 1e7, false},
                 {"plain", 0, 2.01, 0.999, 1, 5, 0.7, "", 1e5, true},
                 {"plain", 1.5, 2.01, 0.999, -1, 3.1, 0.7, "x", 1e6, true},
                 {"hole", 0, 2.01, 0.999, 1, 3.1, 2.2, "y", 1e6, true},
                 {"L", 0, 2.01, 0.999, -1, 3.1, 0.7, "y", 1e6, true},
                 {"notch", 0, 2.01, 0.999, 1, 5, 0.7, "", 1e5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.top << " top " << c.thickness << " t thick, fin " << c.width << " t wide, " << c.over
                     << " t over, far end " << c.past << " t past, turned " << c.turn << " and " << c.tilt
                     << (*c.mirror ? ", mirrored in " : "") << c.mirror << ", moved " << c.move
                     << (c.finFirst ? ", fin first" : ""));
        Transf3d m = Transf3d::rotation(c.tilt, Vector3d(1, 2, 3)) * Transf3d::rotation(c.turn, {0, 0, 1});
        if (*c.mirror)
            m = Transf3d::mirroring(Plane({0, 0, 0}, *c.mirror == 'x' ? Vector3d(1, 0, 0) : Vector3d(0, 1, 0))) * m;
        m = Transf3d::translation(Vector3d(1, -0.3, 0.02) * c.move) * m;
        const double thickness = c.thickness == 0 ? 55.993622268055489 : c.thickness * t;
        std::vector<Point3d> base;
        const auto corner = [&](double cx, double cy) { base.push_back(m * Point3d(cx, cy, -thickness)); };
        corner(-x, -y);
        corner(0, -y);
        corner(0, 0);
        if (std::string(c.top) == "L") {
            corner(-x / 2, 0);
            corner(-x / 2, y / 2);
            corner(-x, y / 2);
        } else if (std::string(c.top) == "notch") {
            corner(-0.3, 0);
            corner(-0.3, 5);
            corner(-x, 5);
        } else {
            corner(-x, 0);
        }
        Body top = Body::extrusion(base.data(), static_cast<int>(base.size()), m * Vector3d(0, 0, thickness));
        if (std::string(c.top) == "hole") {
            const Point3d hole[] = {m * Point3d(-x / 2, -y / 2, -2 * thickness),
                                    m * Point3d(-x / 2 + 20, -y / 2, -2 * thickness),
                                    m * Point3d(-x / 2 + 20, -y / 2 + 20, -2 * thickness),
                                    m * Point3d(-x / 2, -y / 2 + 20, -2 * thickness)};
            top -= Body::extrusion(hole, 4, m * Vector3d(0, 0, 4 * thickness));
        }
        const double nearSide = -c.over * t, farSide = nearSide + c.width * t, farEnd = c.past * t;
        const Point3d ring[] = {m * Point3d(nearSide, farEnd - depth, 0), m * Point3d(farSide, farEnd - depth, 0),
                                m * Point3d(farSide, farEnd, 0), m * Point3d(nearSide, farEnd, 0)};
        const Body standing = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
        static_cast<void>(expectUnionKeepsNoContact(top, standing, c.finFirst, m, nearSide, farEnd, depth, t));
    }
}

namespace {

// A fin 79.21 deep and 227.04 high standing over the edge x = 0 of a top 153.53 by 106.68 whose face lies in the plane
// z = 0 of the placement. A row gives the top's thickness in tolerances (its full depth where 0), the fin's width, how
// far it stands over the top's edge and its far end past the top's end, in tolerances, the turn about the top's normal
// in 24ths of a turn, then about (1, 2, 3), the plane x = 0 or y = 0 the placement is mirrored in, if any, how far it
// is moved along (1, -0.3, 0.02), and whether the fin comes first.
struct FinOverATopsEdge {
    struct Row {
        double thickness, width, over, past;
        int turn;
        double tilt;
        const char* mirror;
        double move;
        bool finFirst;
    };
    static constexpr double depth = 79.211225470186662, t = 1e-6;
    Transf3d m;
    double nearSide, farSide, farEnd;
    Body top, fin;

    explicit FinOverATopsEdge(const Row& row)
        : m(Transf3d::rotation(row.tilt, Vector3d(1, 2, 3)) * Transf3d::rotation(2 * M_PI * row.turn / 24, {0, 0, 1})),
          nearSide(-row.over * t), farSide(nearSide + row.width * t), farEnd(row.past * t)
    {
        const double x = 153.53025445779943, y = 106.68120788404249, height = 227.03531266989555;
        if (*row.mirror)
            m = Transf3d::mirroring(Plane({0, 0, 0}, *row.mirror == 'x' ? Vector3d(1, 0, 0) : Vector3d(0, 1, 0))) * m;
        m = Transf3d::translation(Vector3d(1, -0.3, 0.02) * row.move) * m;
        const double thickness = row.thickness == 0 ? 55.993622268055489 : row.thickness * t;
        const Point3d base[] = {m * Point3d(-x, -y, -thickness), m * Point3d(0, -y, -thickness),
                                m * Point3d(0, 0, -thickness), m * Point3d(-x, 0, -thickness)};
        top = Body::extrusion(base, 4, m * Vector3d(0, 0, thickness));
        const Point3d ring[] = {m * Point3d(nearSide, farEnd - depth, 0), m * Point3d(farSide, farEnd - depth, 0),
                                m * Point3d(farSide, farEnd, 0), m * Point3d(nearSide, farEnd, 0)};
        fin = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
    }
};

std::string described(const FinOverATopsEdge::Row& c)
{
    std::ostringstream text;
    text << "top " << c.thickness << " t thick, fin " << c.width << " t wide, " << c.over << " t over, far end "
         << c.past << " t past, turned " << c.turn << "/24 and " << c.tilt << (*c.mirror ? ", mirrored in " : "")
         << c.mirror << ", moved " << c.move << (c.finFirst ? ", fin first" : "");
    return text.str();
}

} // namespace

namespace {

// Expects the union of the fin and the top, in the row's order, to throw and leave the first body as it was, or to be
// valid, of the two bodies' volume, and with no point of the strip where the fin's foot lies on the top inside a face
// facing up and one facing down: points a quarter of the strip's width from its sides near both its ends, where one or
// the other half of a strip cut along its diagonal lies. Returns whether the union came out.
bool expectNoStripOnBothFaces(const FinOverATopsEdge& bodies, bool finFirst)
{
    const double depth = FinOverATopsEdge::depth, t = FinOverATopsEdge::t;
    const Body& first = finFirst ? bodies.fin : bodies.top;
    Body result(first);
    try {
        result += finFirst ? bodies.top : bodies.fin;
    } catch (const ErrorCode& error) {
        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        EXPECT_EQ(result.faceCount(), first.faceCount());
        EXPECT_DOUBLE_EQ(result.volume(), first.volume());
        return false;
    }
    EXPECT_TRUE(result.isValid(-1));
    EXPECT_NEAR(result.volume(), bodies.top.volume() + bodies.fin.volume(), t * bodies.fin.surfaceArea());
    const Vector3d up = bodies.m * Vector3d(0, 0, 1);
    const double stripEnd = std::min(bodies.farEnd, 0.0);
    for (const double across : {0.25, 0.75})
        for (const double along : {0.02, 0.98}) {
            const Point3d probe =
                bodies.m * Point3d(bodies.nearSide * across,
                                   bodies.farEnd - depth + along * (stripEnd - bodies.farEnd + depth), 0);
            int facingUp = 0, facingDown = 0;
            for (Face* face = result.faceList(); face; face = face->next())
                if (std::fabs(face->plane().distance(probe)) < 0.5 * t && face->isPointInside(probe, 0.01 * t)) {
                    facingUp += face->plane().normal % up > 1 - 1e-6;
                    facingDown += face->plane().normal % up < -1 + 1e-6;
                }
            EXPECT_FALSE(facingUp > 0 && facingDown > 0)
                << "contact kept on both faces " << across << " across, " << along << " along";
        }
    return true;
}

} // namespace

// A fin standing a tolerance over a top's edge, to rounding, its far end a tolerance short of or past the top's end,
// the fin first: the top's corner lies a tolerance from the fin's end edge and goes onto it, just short of the fin's
// corner, and the top's edge runs from there to the fin's other corner on its near side, cutting the fin's foot along
// its diagonal. The half of the strip on the top's side of the diagonal stays in the top's face and in the fin's foot,
// a triangle a tolerance across but half that by twice its area over its perimeter: the contact was kept on both faces
// over it, as success. The union must come out with no point of the strip on both faces, or throw and leave the first
// body as it was.
TEST(Boolean, UnionOfAFinWhoseFootIsCutAlongItsDiagonalKeepsNoContactOnBothFaces)
{
    const FinOverATopsEdge::Row cases[] = {
        {0, 2.01, 0.999, -1, 0, 1.234, "x", 0, true}, {0, 3, 0.999, -1, 14, 1.234, "y", 0, true},
        {1.5, 2.01, 0.999, 1, 19, 0, "x", 1e5, true}, {1.5, 1.5, 0.999, 1, 13, 0, "", 1e7, true},
        {0, 1.5, 1, -1, 10, 0, "", 1e7, true},        {0, 2.01, 1, 1, 11, 0, "", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(described(c));
        static_cast<void>(expectNoStripOnBothFaces(FinOverATopsEdge(c), c.finFirst));
    }
}

// A fin standing nine tenths of a tolerance over a top's edge, its far end a tolerance past the top's end, shares with
// the top a strip under a tolerance wide, with corners a tolerance from the top's edges, to rounding. Where every
// attempt failed, the two were set side by side as only touching, the strip kept on both faces. The union is made at
// the tolerance a little below the first before that, and must come out with the strip on one face at most.
TEST(Boolean, UnionOfAFinJustUnderATolerancePastATopsEdgeIsMadeBeforeItIsSetBesideIt)
{
    const FinOverATopsEdge::Row cases[] = {{1.5, 2.01, 0.9, 1, 7, 1.234, "x", 1e7, false},
                                           {0, 2.01, 0.9, 1, 8, 1.234, "y", 1e5, false},
                                           {0, 3, 0.9, 1, 16, 1.234, "y", 0, false},
                                           {0, 1.5, 0.9, 1, 3, 0, "x", 1e7, true},
                                           {1.5, 1.5, 0.9, 1, 15, 0, "x", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(described(c));
        if (!expectNoStripOnBothFaces(FinOverATopsEdge(c), c.finFirst))
            ADD_FAILURE() << "the union threw";
    }
}

// A fin standing within a tenth of a tolerance of a tolerance over a top's edge, its far end a tolerance short of or
// past the top's end, has corners a tolerance from the top's edges and faces, to rounding, which the first tolerance
// puts on them in some placements and not in others: there the union kept part of the contact on both faces, or could
// not split a face whole, failed, and every retry failed too, so that it threw where other placements give the union.
// It is made once more at a tolerance a little below the first, which finds those corners off the top as the other
// placements do, though the fin's side and the top's end face below it lie in one plane to the first tolerance and not
// to that one: facing away from each other, they only touch along the top's edge. It must come out with the contact
// dropped and the fin's foot kept where it stands a tolerance or more beyond the top's edge. The rows after the first
// eight could not split a face whole. The next two came out of a retry at four tolerances without the half of the
// foot beyond the edge on one side of its diagonal: the top's face was stretched onto the fin's far corner two
// tolerances beyond the top's edge, and the foot's triangle taken as lying on it. The last five came out of the first
// tolerance not closed, and every retry failed.
TEST(Boolean, UnionOfAFinATolerancePastATopsEdgeToRoundingComesOut)
{
    const double depth = FinOverATopsEdge::depth, t = FinOverATopsEdge::t;
    const FinOverATopsEdge::Row cases[] = {
        {0, 2.01, 0.999, -1, 0, 1.234, "x", 0, true},   {1.5, 1.5, 0.999, -1, 5, 0, "", 0, true},
        {0, 1.5, 0.999, 1, 8, 1.234, "x", 1e5, true},   {1.5, 1.5, 0.999, -1, 18, 1.234, "", 1e7, true},
        {0, 2.01, 1.1, 1, 11, 1.234, "y", 0, true},     {1.5, 3, 1, -1, 18, 1.234, "y", 0, false},
        {0, 1.5, 1.1, 1, 15, 1.234, "", 0, false},      {1.5, 1.5, 0.9, 1, 1, 0, "x", 0, true},
        {0, 1.5, 0.999, -1, 14, 0, "y", 0, false},      {0, 3, 0.999, 1, 0, 0, "", 0, false},
        {1.5, 2.01, 0.999, 1, 6, 0, "x", 0, false},     {1.5, 1.5, 0.999, 1, 3, 1.234, "y", 1e7, false},
        {1.5, 2.01, 1, 1, 14, 1.234, "x", 1e5, false},  {0, 1.5, 0.999, -1, 7, 0, "", 0, true},
        {0, 2.01, 1.1, -1, 4, 0, "", 1e7, true},        {0, 3, 0.999, -1, 10, 0, "", 1e7, true},
        {0, 3, 0.999, -1, 22, 0, "", 1e7, true},        {0, 1.5, 0.999, -1, 9, 0, "y", 0, true},
        {1.5, 1.5, 0.999, -1, 15, 1.234, "", 0, false}, {1.5, 2.01, 1, 0, 18, 0, "", 0, false},
        {0, 2.01, 1, 1, 19, 1.234, "y", 1e5, false},    {0, 1.5, 1.1, -1, 1, 0, "y", 1e7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(described(c));
        const FinOverATopsEdge bodies(c);
        const Transf3d& m = bodies.m;
        const Body &top = bodies.top, &fin = bodies.fin;
        const double nearSide = bodies.nearSide, farSide = bodies.farSide, farEnd = bodies.farEnd;
        if (!expectUnionKeepsNoContact(top, fin, c.finFirst, m, nearSide, farEnd, depth, t)) {
            ADD_FAILURE() << "the union threw";
            continue;
        }
        if (farSide < t)
            continue;
        const Body result = c.finFirst ? fin + top : top + fin;
        for (const double along : {0.02, 0.5, 0.98}) {
            const Point3d overhang = m * Point3d(farSide / 2, farEnd - (1 - along) * depth, 0);
            int facingDown = 0;
            for (const Face* face = result.faceList(); face; face = face->next())
                facingDown += face->plane().normal % (m * Vector3d(0, 0, 1)) < -1 + 1e-6 &&
                              std::fabs(face->plane().distance(overhang)) < 0.5 * t &&
                              face->isPointInside(overhang, 0.01 * t);
            EXPECT_EQ(facingDown, 1) << "the fin's foot beyond the top's edge " << along << " along";
        }
    }
}

// A fin a tolerance wide standing a hundredth of a tolerance over the edge of a top two tolerances thick, its far end a
// tolerance short of the top's end, lies beside the top. Moved 1e5 away, the first tolerance puts the fin's far corners
// on the top's edge, so that the top's face there runs round the fin's foot, which then seems to lie on it, though the
// foot's own plane leans so that the top's far corners lie well off it. The union must still come out, the two side by
// side.
TEST(Boolean, UnionOfAFinAHairOverAThinTopsEdgeFarFromTheOriginComesOut)
{
    const double x = 153.53025445779943, y = 106.68120788404249, depth = 79.211225470186662;
    const double height = 227.03531266989555, t = 1e-6, thickness = 1.9 * t, nearSide = -0.01 * t, farEnd = -t;
    // The turn about the top's normal, and the plane x = 0 or y = 0 the placement is mirrored in, if any; then turned
    // by 1.234 about (1, 2, 3) and moved 1e5 away.
    const struct {
        double turn;
        const char* mirror;
    } cases[] = {{0.6, ""}, {0.6, "x"}, {0.6, "y"}, {5.6, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "turned " << c.turn << (*c.mirror ? ", mirrored in " : "") << c.mirror);
        Transf3d m = Transf3d::rotation(1.234, Vector3d(1, 2, 3)) * Transf3d::rotation(c.turn, {0, 0, 1});
        if (*c.mirror)
            m = Transf3d::mirroring(Plane({0, 0, 0}, *c.mirror == 'x' ? Vector3d(1, 0, 0) : Vector3d(0, 1, 0))) * m;
        m = Transf3d::translation(Vector3d(1e5, -3e4, 2e3)) * m;
        const Point3d base[] = {m * Point3d(-x, -y, -thickness), m * Point3d(0, -y, -thickness),
                                m * Point3d(0, 0, -thickness), m * Point3d(-x, 0, -thickness)};
        const Body top = Body::extrusion(base, 4, m * Vector3d(0, 0, thickness));
        const Point3d ring[] = {m * Point3d(nearSide, farEnd - depth, 0),
                                m * Point3d(nearSide + 1.01 * t, farEnd - depth, 0),
                                m * Point3d(nearSide + 1.01 * t, farEnd, 0), m * Point3d(nearSide, farEnd, 0)};
        const Body fin = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
        Body result;
        ASSERT_NO_THROW(result = fin + top);
        EXPECT_TRUE(result.isValid(-1));
        EXPECT_NEAR(result.volume(), top.volume() + fin.volume(), t * fin.surfaceArea());
    }
}

// A fin two tolerances wide standing 0.9 tolerances over the edge of a top far from the origin, its far end a
// tolerance short of the top's end, shares with the top a strip narrower than the tolerance. A retry's wider tolerance
// bends the top's edge onto the fin's near corners and keeps the fin's foot alone over the strip, which is sound to the
// tolerance, and must stand. The top's own loops still wind round the foot there: read by them, the foot would lie on
// the top, that result would fail like every other attempt, and the two would be set side by side with the strip kept
// on both faces.
TEST(Boolean, UnionOfAFinJustUnderATolerancePastAFarTopsEdgeKeepsTheStripOnOneFaceAtMost)
{
    const double x = 153.53025445779943, y = 106.68120788404249, depth = 79.211225470186662;
    const double height = 227.03531266989555, t = 1e-6, nearSide = -0.9 * t, farSide = nearSide + 2.01 * t, farEnd = -t;
    // The top's thickness in tolerances (its full depth where 0), the turn about its normal and the plane x = 0 or
    // y = 0 the placement is mirrored in, if any; then turned by 1.234 about (1, 2, 3) and moved 1e5 away, the fin
    // first.
    const struct {
        double thickness, turn;
        const char* mirror;
    } cases[] = {{0, 1.9, ""}, {0, 5.6, ""}, {1.5, 0, "x"}, {1.5, 1.9, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "top " << c.thickness << " t thick, turned " << c.turn
                                          << (*c.mirror ? ", mirrored in " : "") << c.mirror);
        Transf3d m = Transf3d::rotation(1.234, Vector3d(1, 2, 3)) * Transf3d::rotation(c.turn, {0, 0, 1});
        if (*c.mirror)
            m = Transf3d::mirroring(Plane({0, 0, 0}, *c.mirror == 'x' ? Vector3d(1, 0, 0) : Vector3d(0, 1, 0))) * m;
        m = Transf3d::translation(Vector3d(1, -0.3, 0.02) * 1e5) * m;
        const double thickness = c.thickness == 0 ? 55.993622268055489 : c.thickness * t;
        const Point3d base[] = {m * Point3d(-x, -y, -thickness), m * Point3d(0, -y, -thickness),
                                m * Point3d(0, 0, -thickness), m * Point3d(-x, 0, -thickness)};
        const Body top = Body::extrusion(base, 4, m * Vector3d(0, 0, thickness));
        const Point3d ring[] = {m * Point3d(nearSide, farEnd - depth, 0), m * Point3d(farSide, farEnd - depth, 0),
                                m * Point3d(farSide, farEnd, 0), m * Point3d(nearSide, farEnd, 0)};
        const Body fin = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
        Body result;
        ASSERT_NO_THROW(result = fin + top);
        EXPECT_TRUE(result.isValid(-1));
        EXPECT_NEAR(result.volume(), top.volume() + fin.volume(), t * fin.surfaceArea());
        const Vector3d up = m * Vector3d(0, 0, 1);
        for (const double along : {0.02, 0.5, 0.98}) {
            const Point3d probe = m * Point3d(nearSide / 2, farEnd - (1 - along) * depth, 0);
            int facingUp = 0, facingDown = 0;
            for (Face* face = result.faceList(); face; face = face->next())
                if (std::fabs(face->plane().distance(probe)) < 0.5 * t && face->isPointInside(probe, 0.01 * t)) {
                    facingUp += face->plane().normal % up > 1 - 1e-9;
                    facingDown += face->plane().normal % up < -1 + 1e-9;
                }
            EXPECT_FALSE(facingUp > 0 && facingDown > 0) << "strip kept on both faces at " << along;
        }
    }
}

// A fin a little over a tolerance wide standing half a tolerance over the edge of a top a tolerance and a half thick,
// far from the origin, shares with the top a strip narrower than the tolerance. The first tolerance cut the top's end
// face into a loop that runs back along its own sides beside the fin's near side, and read the fin's side as lying on
// it the other way round: that result failed, and a retry's was kept, whose top had its bottom corner under the fin's
// near corner lifted onto the fin's foot, the whole bottom face leaning by the top's thickness. Moved back to the
// origin, the union kept the two bodies' volume only to a third of the top's. Nothing but rounding of coordinates far
// away may change it: the bodies share no volume.
TEST(Boolean, UnionOfAFinHalfATolerancePastAThinFarTopsEdgeKeepsTheTopWhole)
{
    const double x = 153.53025445779943, y = 106.68120788404249, depth = 79.211225470186662;
    const double height = 227.03531266989555, t = 1e-6, nearSide = -0.5 * t, farEnd = -t;
    // The top's thickness and the fin's width in tolerances, the turn about the top's normal and then about (1, 2, 3),
    // the plane x = 0 or y = 0 the placement is mirrored in, whether the top has a hole through it, and whether the fin
    // comes first; then moved by (1, -0.3, 0.02) 1e7.
    const struct {
        double thickness, width, turn, tilt;
        const char* mirror;
        bool hole, finFirst;
    } cases[] = {{1.5, 1.02, 2.5, 0.7, "x", false, true},
                 {1.5, 1.02, 2.5, 0.7, "x", true, true},
                 {1.5, 1.02, 2.5, 0.7, "x", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "top " << c.thickness << " t thick" << (c.hole ? " with a hole" : "") << ", fin " << c.width
                     << " t wide, turned " << c.turn << " and " << c.tilt << (*c.mirror ? ", mirrored in " : "")
                     << c.mirror << (c.finFirst ? ", fin first" : ""));
        Transf3d m = Transf3d::rotation(c.tilt, Vector3d(1, 2, 3)) * Transf3d::rotation(c.turn, {0, 0, 1});
        if (*c.mirror)
            m = Transf3d::mirroring(Plane({0, 0, 0}, *c.mirror == 'x' ? Vector3d(1, 0, 0) : Vector3d(0, 1, 0))) * m;
        const Vector3d move = Vector3d(1, -0.3, 0.02) * 1e7;
        m = Transf3d::translation(move) * m;
        const double thickness = c.thickness * t;
        const Point3d base[] = {m * Point3d(-x, -y, -thickness), m * Point3d(0, -y, -thickness),
                                m * Point3d(0, 0, -thickness), m * Point3d(-x, 0, -thickness)};
        Body top = Body::extrusion(base, 4, m * Vector3d(0, 0, thickness));
        if (c.hole) {
            const Point3d hole[] = {m * Point3d(-x / 2, -y / 2, -2 * thickness),
                                    m * Point3d(-x / 2 + 20, -y / 2, -2 * thickness),
                                    m * Point3d(-x / 2 + 20, -y / 2 + 20, -2 * thickness),
                                    m * Point3d(-x / 2, -y / 2 + 20, -2 * thickness)};
            top -= Body::extrusion(hole, 4, m * Vector3d(0, 0, 4 * thickness));
        }
        const Point3d ring[] = {m * Point3d(nearSide, farEnd - depth, 0),
                                m * Point3d(nearSide + c.width * t, farEnd - depth, 0),
                                m * Point3d(nearSide + c.width * t, farEnd, 0), m * Point3d(nearSide, farEnd, 0)};
        Body fin = Body::extrusion(ring, 4, m * Vector3d(0, 0, height));
        Body result;
        try {
            result = c.finFirst ? fin + top : top + fin;
        } catch (const ErrorCode& error) {
            EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
            continue;
        }
        EXPECT_TRUE(result.isValid(-1));
        // A few units in the last place of the coordinates there, over both bodies' faces.
        const double rounding = 0x1p-50 * move.length() * (top.surfaceArea() + fin.surfaceArea());
        const Transf3d back = m.inverse();
        for (Body* body : {&result, &top, &fin})
            body->transform(back);
        EXPECT_NEAR(result.volume(), top.volume() + fin.volume(), rounding);
    }
}

// A curved band two tolerances wide standing a tolerance over the faceted rim of a disc's sector 2,000 across, its
// facets those of the rim's 64-gon, came out of the union turned straight and threw turned obliquely: the band's foot
// and head had planes that passed its ends a tolerance away, so that no attempt kept its faces planar. Turned or not,
// it must come out, either body first.
TEST(Boolean, UnionOfAThinCurvedBandOverAFacetedRimComesOutTurnedObliquely)
{
    const double radius = 2000, t = 1e-6, inside = radius - t, outside = inside + 2.01 * t;
    for (const double tilt : {0.0, 1.234})
        for (const bool bandFirst : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "turned " << tilt << (bandFirst ? ", band first" : ""));
            const Transf3d m = Transf3d::rotation(tilt, Vector3d(1, 2, 3));
            const auto at = [&](double r, double degrees) {
                return m * Point3d(r * std::cos(degrees * M_PI / 180), r * std::sin(degrees * M_PI / 180), 0);
            };
            const Vector3d up = m * Vector3d(0, 0, 1);
            PolygonVertexData rim, outer, inner;
            rim.circle = Circle3d(m * Point3d(0, 0, 0), up, radius);
            outer.circle = Circle3d(m * Point3d(0, 0, 0), up, outside);
            inner.circle = Circle3d(m * Point3d(0, 0, 0), -up, inside);
            rim.facetCount = outer.facetCount = inner.facetCount = 64;
            const Point3d sector[] = {at(0, 0), at(radius, -30), at(radius, 100)};
            const PolygonVertexData* sectorData[] = {nullptr, &rim, nullptr};
            const Body disc = Body::extrusion(sector, sectorData, 3, up, up * -200);
            const Point3d corners[] = {at(outside, 10), at(outside, 40), at(inside, 40), at(inside, 10)};
            const PolygonVertexData* bandData[] = {&outer, nullptr, &inner, nullptr};
            const Body band = Body::extrusion(corners, bandData, 4, up, up * 227);
            Body result;
            ASSERT_NO_THROW(result = bandFirst ? band + disc : disc + band);
            EXPECT_TRUE(result.isValid(-1));
        }
}

// A band three tolerances wide standing a tolerance inside a disc's faceted rim, its facets those of the rim, turned
// obliquely and moved 1e7 away: the first tolerance kept the contact on both faces, and a retry at four took both
// corners of the band's foot at each facet's end onto the rim's corner, so that the foot two tolerances wide beyond
// the rim went from the union, which passed every check. A union given as success keeps that foot, a face facing down
// beyond each facet of the rim under the band; one that cannot be made throws and leaves the disc as it was.
TEST(Boolean, UnionOfAFarCurvedBandOverAFacetedRimNeverLosesItsFootBeyondTheRim)
{
    const double radius = 2000, t = 1e-6, inside = radius - t, outside = inside + 3 * t;
    for (const double to : {40.0, 45.0}) {
        SCOPED_TRACE(::testing::Message() << "band to " << to << " degrees");
        const Transf3d m = Transf3d::translation(Vector3d(1, -0.3, 0.02) * 1e7) *
                           Transf3d::rotation(1.234, Vector3d(1, 2, 3)) * Transf3d::rotation(1.9, Vector3d(0, 0, 1));
        const auto at = [&](double r, double degrees) {
            return m * Point3d(r * std::cos(degrees * M_PI / 180), r * std::sin(degrees * M_PI / 180), 0);
        };
        const Point3d centre = m * Point3d(0, 0, 0);
        const Vector3d up = m * Vector3d(0, 0, 1);
        PolygonVertexData rim, outer, inner;
        rim.circle = Circle3d(centre, up, radius);
        outer.circle = Circle3d(centre, up, outside);
        inner.circle = Circle3d(centre, -up, inside);
        rim.facetCount = outer.facetCount = inner.facetCount = 64;
        const Point3d sector[] = {at(0, 0), at(radius, -30), at(radius, 100)};
        const PolygonVertexData* sectorData[] = {nullptr, &rim, nullptr};
        const Body disc = Body::extrusion(sector, sectorData, 3, up, up * -200);
        const Point3d corners[] = {at(outside, 11.25), at(outside, to), at(inside, to), at(inside, 11.25)};
        const PolygonVertexData* bandData[] = {&outer, nullptr, &inner, nullptr};
        const Body band = Body::extrusion(corners, bandData, 4, up, up * 227);
        // A tolerance beyond the middle of the top edge of each rim facet under the band.
        std::vector<Point3d> beyond;
        for (const Face* face = disc.faceList(); face; face = face->next()) {
            if (std::fabs(face->plane().normal % up) > 1e-6 || face->edgeCount() != 4)
                continue;
            std::vector<Point3d> top;
            const Edge* edge = face->edgeLoop();
            for (int i = 0; i < 4; ++i, edge = edge->next())
                if (std::fabs((edge->startPoint() - centre) % up) < 1e-3)
                    top.push_back(edge->startPoint());
            const Vector3d ex = (m * Vector3d(1, 0, 0)), ey = (m * Vector3d(0, 1, 0));
            const auto degreesOf = [&](const Point3d& p) {
                return std::atan2((p - centre) % ey, (p - centre) % ex) * 180 / M_PI;
            };
            if (top.size() != 2 || std::min(degreesOf(top[0]), degreesOf(top[1])) < 11.26 ||
                std::max(degreesOf(top[0]), degreesOf(top[1])) > to - 0.01)
                continue;
            beyond.push_back(top[0] + 0.5 * (top[1] - top[0]) + t * face->plane().normal);
        }
        ASSERT_GE(beyond.size(), 4u);
        Body result(disc);
        try {
            result += band;
        } catch (const ErrorCode&) {
            EXPECT_EQ(result.faceCount(), disc.faceCount());
            EXPECT_DOUBLE_EQ(result.volume(), disc.volume());
            continue;
        }
        ASSERT_TRUE(result.isValid(-1));
        for (const Point3d& p : beyond) {
            int facingDown = 0;
            for (const Face* face = result.faceList(); face; face = face->next())
                if (std::fabs(face->plane().distance(p)) < 0.5 * t && face->isPointInside(p, 0.01 * t) &&
                    face->plane().normal % up < -1 + 1e-6)
                    ++facingDown;
            EXPECT_EQ(facingDown, 1);
        }
    }
}

// Where welding a body's own vertices fails, the Boolean runs again with them apart. On the three cubes above, that
// attempt misses the corner cut out of the second and third cube, which the volume check would let through unchanged;
// it must throw and leave the body as it was instead. At the first cube it finds the cut, and the result stands.
TEST(Boolean, AttemptWithVerticesApartMustWorkTheContact)
{
    const struct {
        const char* name;
        Point3d alongFirst, alongSecond, inside;
    } cases[] = {
        {"+x +y +z", {0, 0, 1}, {0, 1, 0}, {0.5, 0.8, 0.8}},
        {"-x -y +z", {0, 0, 1}, {-1, 0, 0}, {-0.8, -0.5, 0.8}},
        {"-x +y -z", {-1, 0, 0}, {0, 1, 0}, {-0.8, 0.8, -0.5}},
    };
    for (const auto& each : cases)
        for (const Placement& placement : placements()) {
            Body body = placedBox(placement.matrix, {0, 0, 0}, {1, 1, 1});
            body.combine(placedBox(placement.matrix, {0, 0, 0}, {-1, -1, 1}));
            body.combine(placedBox(placement.matrix, {0, 0, 0}, {-1, 1, -1}));
            Body cutter =
                Body::convexHull(std::vector<Point3d>{{0, 0, 0}, each.alongFirst, each.alongSecond, each.inside});
            cutter.transform(placement.matrix);
            const bool missed = each.name != cases[0].name;
            armWeldedAttemptFault(1);
            try {
                body -= cutter;
                EXPECT_FALSE(missed) << each.name << ", " << placement.name << ": volume " << body.volume();
            } catch (const ErrorCode& error) {
                EXPECT_TRUE(missed) << each.name << ", " << placement.name;
                EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed) << each.name << ", " << placement.name;
            }
            armWeldedAttemptFault(0);
            EXPECT_TRUE(body.isValid(-1)) << each.name << ", " << placement.name;
            EXPECT_NEAR(body.volume(), missed ? 3 : 3 - 1.0 / 12, 1e-7) << each.name << ", " << placement.name;
            EXPECT_EQ(body.faceCount(), missed ? 18 : 21) << each.name << ", " << placement.name;
            EXPECT_EQ(body.vertexCount(), missed ? 24 : 25) << each.name << ", " << placement.name;
        }
}

// The retries at wider tolerances must keep to what the first tolerance decides. A cutter whose bottom lies a few
// tolerances inside a slab's top is no flush contact; where the first tolerance fails, a retry that takes it for one
// would give the slab back, or nothing in common, and the Boolean must throw and leave the slab as it was instead. A
// union keeps neither face either way, as what lies between them is inside both, and is given. A retry that keeps the
// faces apart gives the right result.
TEST(Boolean, RetryTakesNoFacesFartherApartThanTheFirstToleranceForFlush)
{
    const BoolOperType operations[] = {kBoolOperUnite, kBoolOperSubtract, kBoolOperIntersect};
    // Within four times the tolerance, and apart by more than that but within sixteen times it.
    for (const double depth : {3e-6, 9e-6})
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << "depth " << depth << ", " << placement.name);
            const Body cutter = placedBox(placement.matrix, {1, 1, 1 - depth}, {8, 8, 1 + depth});
            const double common = 64 * std::max(depth, 0.0);
            const double volumes[] = {100 + 64 * (1 + depth) - common, 100 - common, common};
            for (std::size_t i = 0; i < 3; ++i) {
                const bool fails = depth < 4e-6 && operations[i] != kBoolOperUnite;
                Body slab = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 1});
                const double before = slab.volume();
                armFirstToleranceFault(1);
                try {
                    slab = slab.boolOper(cutter, operations[i]);
                    EXPECT_FALSE(fails) << "operation " << operations[i] << ": volume " << slab.volume();
                    EXPECT_TRUE(slab.isValid(-1)) << operations[i];
                    EXPECT_NEAR(slab.volume(), volumes[i], 1e-7) << operations[i];
                } catch (const ErrorCode& error) {
                    EXPECT_TRUE(fails) << "operation " << operations[i] << ": " << error.what();
                    EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                    EXPECT_EQ(slab.volume(), before);
                    EXPECT_EQ(slab.faceCount(), 6);
                }
                armFirstToleranceFault(0);
            }
        }
}

// Where the first tolerance fails, a union may take faces of the two bodies a few tolerances apart for one only
// where that leaves the result as it is: a cutter's top a few tolerances under a slab's top, the cutter reaching
// out below, lies inside the slab there, and the union keeps the slab's top either way. A lump of the cutter as
// far above the slab's top, its other lump reaching into the slab, is no contact: a union that took the two faces
// for one would close the gap between them, and must throw and leave the slab as it was.
TEST(Boolean, RetryUnitesFacesAFewTolerancesApartOnlyWhereTheResultIsTheSame)
{
    const struct {
        const char* name;
        std::vector<std::pair<Point3d, Vector3d>> lumps;
        double united; // or 0 where the union must fail
    } cases[] = {
        {"a cutter's top under the slab's top", {{{1, 1, -0.5}, {8, 8, 1.5 - 3e-6}}}, 132},
        {"a lump above the slab's top", {{{1, 1, 1 + 3e-6}, {6, 6, 1}}, {{8, 8, 0.5}, {3, 3, 1}}}, 0},
    };
    for (const auto& each : cases)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << each.name << ", " << placement.name);
            Body cutter;
            for (const auto& [corner, size] : each.lumps)
                cutter.combine(placedBox(placement.matrix, corner, size));
            Body slab = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 1});
            const double before = slab.volume();
            armFirstToleranceFault(1);
            try {
                slab += cutter;
                EXPECT_NE(each.united, 0) << "volume " << slab.volume();
                EXPECT_TRUE(slab.isValid(-1));
                EXPECT_NEAR(slab.volume(), each.united, 1e-7);
            } catch (const ErrorCode& error) {
                EXPECT_EQ(each.united, 0) << error.what();
                EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                EXPECT_EQ(slab.volume(), before);
                EXPECT_EQ(slab.faceCount(), 6);
            }
            armFirstToleranceFault(0);
        }
}

TEST(Boolean, CubesSharingOnlyAnEdge)
{
    const Body a = Body::box({0, 0, 0}, {1, 1, 1});
    const Body b = Body::box({1, 1, 0}, {1, 1, 1});
    EXPECT_TRUE((a * b).isEmpty());
    const Body united = a + b;
    EXPECT_TRUE(united.isValid());
    EXPECT_NEAR(united.volume(), 2.0, 1e-12);
    int ringOfFour = 0;
    for (Face* face = united.faceList(); face; face = face->next()) {
        Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            ringOfFour += edge->partner()->partner() != edge;
    }
    EXPECT_EQ(ringOfFour, 4);
    const Body none = a - a;
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.volume(), 0.0);
}

TEST(Boolean, OpenOperandThrowsAndLeavesTarget)
{
    const std::vector<Point3d> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const Body sheet = Body::face(square.data(), 4);
    Body target = Body::box({0, 0, 0}, {2, 2, 2});
    EXPECT_THROW(target -= sheet, ErrorCode);
    EXPECT_EQ(target.faceCount(), 6);
    EXPECT_DOUBLE_EQ(target.volume(), 8.0);
}

// A polygon of no area extrudes to a closed body of no thickness. Cut by a box or cutting it, it must throw and leave
// both operands alone, rather than give a skin of two faces as the result.
TEST(Boolean, OperandOfNoThicknessThrowsEitherSide)
{
    const std::vector<Point3d> collinear = {{0.5, 0.5, 0}, {1, 0.5, 0}, {2, 0.5, 0}};
    const Body skin = Body::extrusion(collinear.data(), 3, {0, 0, 1}, {0, 0, 1});
    ASSERT_TRUE(skin.isValid());
    const Body box = Body::box({0, 0, 0}, {1, 1, 1});
    for (const BoolOperType operation : {kBoolOperUnite, kBoolOperSubtract, kBoolOperIntersect}) {
        Body target = box;
        EXPECT_THROW(target.boolOper(skin, operation), ErrorCode) << operation;
        Body cut = skin;
        EXPECT_THROW(cut.boolOper(box, operation), ErrorCode) << operation;
        EXPECT_EQ(cut.faceCount(), skin.faceCount()) << operation;
        EXPECT_EQ(target.faceCount(), 6) << operation;
    }
}

// An operand reaching absurdly far, as a damaged file can give, makes the tolerance swallow whole faces near
// the target: the Boolean then fails or gives a valid body, and never reads outside its own data.
TEST(Boolean, OperandReachingFarFailsCleanly)
{
    for (const double far : {1e15, 1e20, 1e125}) {
        const std::vector<Point3d> wedge = {{10, 10, 10}, {20, 10, 10}, {far, 15, 10}};
        const Body tool = Body::extrusion(wedge.data(), 3, {0, 0, 10});
        Body target = Body::box({0, 0, 0}, {100, 100, 100});
        try {
            target -= tool;
            EXPECT_TRUE(target.isValid()) << far;
        } catch (const ErrorCode&) {
            EXPECT_EQ(target.faceCount(), 6) << far;
        }
    }
}

TEST(Boolean, DisjointAndContainedOperands)
{
    const Body big = Body::box({0, 0, 0}, {10, 10, 10});
    const Body small = Body::box({2, 2, 2}, {1, 1, 1});
    const Body far = Body::box({20, 0, 0}, {1, 1, 1});
    EXPECT_NEAR((big - small).volume(), 999.0, 1e-9);
    EXPECT_EQ((big - small).faceCount(), 12);
    EXPECT_NEAR((big + small).volume(), 1000.0, 1e-9);
    EXPECT_NEAR((big * small).volume(), 1.0, 1e-9);
    EXPECT_NEAR((small - big).volume(), 0.0, 0.0);
    EXPECT_NEAR((big + far).volume(), 1001.0, 1e-9);
    EXPECT_NEAR((big - far).volume(), 1000.0, 1e-9);
    EXPECT_TRUE((big * far).isEmpty());
}

namespace {

// A band of a curved wall between radii 5000 and 5200 from one angle to another, in degrees, at a height.
Body curvedBand(double fromDegrees, double toDegrees, double bottom, double height)
{
    constexpr int kFacets = 64;
    auto at = [&](double radius, double degrees) {
        return Point3d(radius * std::cos(degrees * M_PI / 180), radius * std::sin(degrees * M_PI / 180), bottom);
    };
    PolygonVertexData outer, inner;
    outer.circle = Circle3d({0, 0, bottom}, {0, 0, 1}, 5200);
    inner.circle = Circle3d({0, 0, bottom}, {0, 0, -1}, 5000);
    outer.facetCount = inner.facetCount = kFacets;
    const Point3d points[] = {at(5200, fromDegrees), at(5200, toDegrees), at(5000, toDegrees), at(5000, fromDegrees)};
    const PolygonVertexData* data[] = {&outer, nullptr, &inner, nullptr};
    return Body::extrusion(points, data, 4, {0, 0, 1}, {0, 0, height});
}

int horizontalFacesAt(const Body& body, double z, double& smallestArea)
{
    int count = 0;
    smallestArea = kMaxReal;
    for (Face* face = body.faceList(); face; face = face->next())
        if (std::fabs(std::fabs(face->plane().normal.z) - 1) < 1e-9 &&
            std::fabs(face->edgeLoop()->startPoint().z - z) < 1e-6) {
            ++count;
            smallestArea = std::min(smallestArea, face->area());
        }
    return count;
}

} // namespace

TEST(Boolean, StackedCurvedBandsUniteWithoutLedgesOnceTheirFacetsCoincide)
{
    Body lower = curvedBand(10, 80, 0, 1000);
    Body upper = curvedBand(15, 85, 1000, 1000);
    // Each band's arc end inside the other's range moves onto the other's chord.
    const Body lowerAsBuilt = lower;
    lower.makeArcTessellationsInExtrusionsCoincide(upper, {0, 0, 1000});
    upper.makeArcTessellationsInExtrusionsCoincide(lowerAsBuilt, {0, 0, 1000});
    const Body united = lower + upper;
    EXPECT_TRUE(united.isValid(-1));
    // Where both bands are present there is no face at the joint: only the two exposed ends remain.
    double smallest = 0;
    EXPECT_EQ(horizontalFacesAt(united, 1000, smallest), 2);
    EXPECT_GT(smallest, 1e4);
}

// A cylinder is one surface whichever operand brings its facets; a smooth set of no known shape belongs only to
// the operand that made it, so the edges where a cone meets a sphere do not join facets of one surface.
TEST(Boolean, SmoothSetsKeepTheirOwnSurfacesButCylindersAreShared)
{
    const Body sphere = Body::sphere({0, 0, 0}, 10, 16);
    const Body cone = Body::cone({5, 0, 0}, {0, 0, 20}, 6, 16);
    const Body united = sphere + cone;
    EXPECT_TRUE(united.isValid(-1));
    std::set<const Surface*> used;
    for (const Face* face = united.faceList(); face; face = face->next())
        if (face->surface())
            used.insert(face->surface());
    EXPECT_EQ(used.size(), 2u);
    EXPECT_EQ(united.surfaceCount(), 2);

    const Body lower = Body::cylinder({0, 0, 0}, {0, 0, 10}, 5, 16);
    const Body upper = Body::cylinder({0, 0, 10}, {0, 0, 10}, 5, 16);
    EXPECT_EQ((lower + upper).surfaceCount(), 1);
}

namespace {

// A slab 18 by 1 by 8 of two pieces that touch along two edges running up its front and back faces from its
// bottom, with a notch between them 5 high and `depth` deep; the edges' tops lie `off` outside those faces.
Body notchedSlab(double off, double depth)
{
    const Point3d a0{2, -1, 0}, a1{10, -1, 0}, a2{20, -1, 0}, a3{20, -1, 8}, a4{2, -1, 8};
    const Point3d b0{2, 0, 0}, b1{10, 0, 0}, b2{20, 0, 0}, b3{20, 0, 8}, b4{2, 0, 8};
    // The edges' tops, and the notch's apex at the bottom and at the top.
    const Point3d frontTop{10, -1 - off, 5}, backTop{10, off, 5};
    const Point3d apex0{10 + depth, -0.5, 0}, apex5{10 + depth, -0.5, 5};
    return bodyOfCycles({{kMarkNone, {a0, a1, a2, a3, a4}},
                         {kMarkNone, {b1, b0, b4, b3, b2}},
                         {kMarkNone, {a0, a4, b4, b0}},
                         {kMarkNone, {a3, b3, b4, a4}},
                         {kMarkNone, {a2, b2, b3, a3}},
                         {kMarkNone, {a0, b0, b1, a1}},
                         {kMarkNone, {frontTop, a1, b1, backTop}},
                         {kMarkNone, {frontTop, backTop, apex5}},
                         {kMarkNone, {backTop, b1, apex0, apex5}},
                         {kMarkNone, {a1, frontTop, apex5, apex0}},
                         {kMarkNone, {b1, b2, a2, a1, apex0}}});
}

// Whether the union, difference and intersection of the two bodies are valid or empty and have the volumes
// given for the difference and the intersection, to `slop`.
void expectOperations(const Body& a, const Body& b, double difference, double common, double slop)
{
    try {
        const Body united = a + b, cut = a - b, both = a * b;
        EXPECT_TRUE(united.isValid(-1));
        EXPECT_NEAR(united.volume(), a.volume() + b.volume() - common, slop);
        EXPECT_TRUE(cut.isEmpty() || cut.isValid(-1));
        EXPECT_NEAR(cut.volume(), difference, slop);
        EXPECT_TRUE(both.isEmpty() || both.isValid(-1));
        EXPECT_NEAR(both.volume(), common, slop);
    } catch (const ErrorCode& error) {
        ADD_FAILURE() << error.what();
    }
}

} // namespace

// A cutter's top crossing a slab's front and back faces must be cut at the tops of the edges where the slab's
// pieces touch, where it lies flush with the notch's top, or where the edges pierce it, where it lies lower;
// else the notch's top, or the notch itself, is taken as lying outside the slab. So must it be when the
// edges' tops lie a fraction of the tolerance outside the faces.
TEST(Boolean, CutterAcrossANotchWhoseEdgesRunUpFacesOfTheBody)
{
    // The cutter's height, and what it and the slab have in common: all the slab it covers, 10 by 1, less the
    // notch, a triangle of area 0.25.
    const struct {
        double height, common;
    } cutters[] = {{5, 48.75}, {4, 39}};
    for (const double off : {0.0, 1e-13, 1e-10, 3e-7}) {
        SCOPED_TRACE(off);
        const Body slab = notchedSlab(off, 0.5);
        ASSERT_TRUE(slab.isValid(-1));
        const double volume = 144 - 1.25;
        for (const auto& [height, inCommon] : cutters)
            for (const Placement& placement : placements()) {
                SCOPED_TRACE(::testing::Message() << "height " << height << ", " << placement.name);
                Body placed(slab);
                placed.transform(placement.matrix);
                const Body cutter = placedBox(placement.matrix, {5, -100, 0}, {10, 200, height});
                expectOperations(placed, cutter, volume - inCommon, inCommon, 20 * off + 1e-5);
            }
    }
}

// A cutter whose front lies a few tolerances inside a slab's front crosses a notch where the notch is narrower
// than the tolerance. There the cutter's front meets both sides of the notch in one line, which bounds nothing
// on the cutter but parts the sides of the notch that lie in the cutter from the strips in front of it; the
// strips lie outside the cutter, the rest of the sides inside it.
TEST(Boolean, CutterFrontAFewTolerancesInsideANotchNarrowerThanTheTolerance)
{
    // The cutter's front and top lie this far inside the slab's front and above the notch's top.
    const double inside = 6.4e-6, above = 9.9e-6;
    for (const double depth : {0.05, 0.01}) {
        SCOPED_TRACE(depth);
        const Body slab = notchedSlab(0, depth);
        ASSERT_TRUE(slab.isValid(-1));
        // All the slab that the cutter covers, 10 by 1 - inside by 1 + above, less the notch.
        const double common = 10 * (1 - inside) * (1 + above) - 0.5 * depth;
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(placement.name);
            Body placed(slab);
            placed.transform(placement.matrix);
            const Body cutter = placedBox(placement.matrix, {5, -1 + inside, 4}, {10, 1 - inside + 7e-6, 1 + above});
            expectOperations(placed, cutter, placed.volume() - common, common, 1e-5);
        }
    }
}

// Where a cutter takes the tip of a wedge and the tip is thinner than the tolerance there, the tip's two faces
// in the cutter have the same corners and bound nothing: the tip acts as contact, and no skin is left of it,
// whether the cutter holds the tip or all but the tip.
TEST(Boolean, TipOfAWedgeThinnerThanTheToleranceLeavesNoSkin)
{
    const Point3d corners[] = {{0, 0, 0}, {10, 0, 0}, {0, 1, 0}};
    for (const double overlap : {1.2e-6, 6e-6}) {
        SCOPED_TRACE(overlap);
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(placement.name);
            Body wedge = Body::extrusion(corners, 3, {0, 0, 1}, {0, 0, 5});
            wedge.transform(placement.matrix);
            // The wedge is 25 of which a band 2 high, 10, lies between the cutters' bottoms and tops.
            expectOperations(wedge, placedBox(placement.matrix, {10 - overlap, -5, 1}, {5, 10, 2}), 25, 0, 1e-5);
            expectOperations(wedge, placedBox(placement.matrix, {-5, -5, 1}, {15 - overlap, 10, 2}), 15, 10, 1e-5);
        }
    }
}

// A cutter's side lies just over the tolerance inside the tip of a wedge of 27 or 14 degrees, so that where the
// cutter's bottom and top edges meet the wedge's long face, they lie within the tolerance of its slanted face too, and
// in that face within the tolerance of the tip's edge, though farther than it from the edge itself. Both faces must
// agree on those points, so that a union cuts the slanted face there rather than keep it whole with its edge at the tip
// running through the inside of the cutter's bottom and top.
TEST(Boolean, CutterSideJustOverTheToleranceInsideTheTipOfAWedge)
{
    const struct {
        double length;
        std::vector<double> overlaps;
    } wedges[] = {{2, {1.02e-6, 1.05e-6, 1.1e-6}}, {4, {1.02e-6}}};
    for (const auto& [length, overlaps] : wedges)
        for (const double overlap : overlaps) {
            SCOPED_TRACE(::testing::Message() << "length " << length << ", overlap " << overlap);
            const Point3d corners[] = {{0, 0, 0}, {length, 0, 0}, {0, 1, 0}};
            for (const Placement& placement : placements()) {
                SCOPED_TRACE(placement.name);
                Body wedge = Body::extrusion(corners, 3, {0, 0, 1}, {0, 0, 5});
                wedge.transform(placement.matrix);
                // The tip in the cutter is a sliver of no volume to speak of.
                expectOperations(wedge, placedBox(placement.matrix, {length - overlap, -5, 1}, {5, 10, 2}),
                                 2.5 * length, 0, 1e-5);
            }
        }
}

// A body of two boxes put together that share a whole face, and a cutter across that face. About the edges where the
// cutter's faces cross the shared face, the body's two faces there lie at one angle, each with its own box behind it,
// and every region of the cutter there lies in the body; the cut must succeed. A cutter's face lying on the shared face
// is matched with the two boxes' faces there, which are not a part of the body cut to no thickness. Only one of them is
// matched; the other lies at one angle with the cutter's face about each of its edges, and which side of it the cutter
// lies on must not be left to rounding, so that turned and mirrored placements give what the unturned one gives.
TEST(Boolean, CutterAcrossTheFaceThatTwoLumpsShare)
{
    const struct {
        const char* name;
        Vector3d second; // where the second box of 10 by 10 by 10 lies beside the first
        Point3d corner;  // the cutter's
        Vector3d size;
        double common;
    } cases[] = {
        {"stacked, a door through both", {0, 0, 10}, {2, -1, 0}, {3, 12, 15}, 3 * 10 * 15},
        {"side by side, a bar into both", {10, 0, 0}, {5, 2, 2}, {10, 3, 3}, 10 * 3 * 3},
        {"stacked, a cutter in the lower one, its top on the common face", {0, 0, 10}, {2, 2, 5}, {3, 3, 5}, 45},
        {"stacked, a cutter in the upper one, its bottom on the common face", {0, 0, 10}, {2, 2, 10}, {3, 3, 5}, 45},
        {"stacked, a cutter out at the side, its top on the common face", {0, 0, 10}, {2, -1, 5}, {3, 4, 5}, 45},
        {"side by side, a cutter in the first one, its end on the common face", {10, 0, 0}, {5, 2, 2}, {5, 3, 3}, 45},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(placement.name);
            Body lumps = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 10});
            lumps.combine(placedBox(placement.matrix, Point3d() + each.second, {10, 10, 10}));
            const Body cutter = placedBox(placement.matrix, each.corner, each.size);
            expectOperations(lumps, cutter, 2000 - each.common, each.common, 1e-5);
        }
    }
}

// A body of a box and a smaller box whose end lies on the first one's side, and a thin cutter inside both across that
// face. About the edges where the cutter's faces cross it, the two boxes' faces there lie at one angle; far from the
// origin their normals round apart by more than an angle's rounding near it, and the cutter's regions there must be put
// inside or outside the body by where they lie, not by the order rounding gives them.
TEST(Boolean, ThinCutterAcrossTheFaceThatTwoLumpsOfDifferentSizesShare)
{
    std::vector<Placement> far = placements();
    far.push_back({"far away, turned obliquely",
                   Transf3d::translation({3e7, -8e7, 5e7}) * Transf3d::rotation(0.7, Vector3d(1, -2, 0.5))});
    far.push_back({"farther away, turned obliquely",
                   Transf3d::translation({-6e8, 2e8, 9e8}) * Transf3d::rotation(2.1, Vector3d(-0.3, 1, 0.8))});
    for (const double width : {1e-4, 1e-2, 0.5})
        for (const Placement& placement : far) {
            SCOPED_TRACE(testing::Message() << width << ", " << placement.name);
            Body lumps = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 10});
            lumps.combine(placedBox(placement.matrix, {10, 2, 2}, {10, 6, 6}));
            const Body cutter = placedBox(placement.matrix, {8, 4.3, 3.8}, {4, width, 2});
            const double common = 8 * width, slop = 1e-5;
            expectOperations(lumps, cutter, lumps.volume() - common, common, slop);
            expectOperations(cutter, lumps, 0, common, slop);
        }
}

// A body of a box and a smaller lump whose end lies on the box's side, and a cutter inside both that crosses the edge
// of that end. The box's face and the lump's end face each other in one plane; where the cutter crosses them, the box's
// face must be cut along the lump's edge as well as by the cutter, so that its piece there has the lump's loops and the
// two leave no face of no thickness in the cut. Where what the cutter keeps outside both is a sliver, such a face and
// the sliver would fall below a skin's thickness and make the cut throw. Where a corner of the smaller lump lies inside
// the cutter, the box's face needs that corner too, though neither body has a vertex of the other there.
TEST(Boolean, CutterAcrossTheEdgeOfALumpsEndOnAnotherLumpsSide)
{
    const Point3d slope[] = {{10, 0, 1.0189696472364318},
                             {14.044357374437862, 0, 1.0189696472364318},
                             {14.044357374437862, 0, 10.926389249345009},
                             {10, 0, 6.7857895144539819}};
    const struct {
        const char* name;
        Body lump, cutter;
        double cut;   // the cutter less the body
        int cutFaces; // how many faces that has
    } cases[] = {
        {"a box's end, the cutter out over its top", Body::box({10, 2, 2}, {6, 6, 6}), Body::box({8, 4, 7}, {4, 1, 2}),
         2, 6},
        {"a sloped lump's end, a turned cutter out over its top edge by a sliver",
         Body::extrusion(slope, 4, {0, 6.7405956240631024, 0}),
         [] {
             Body cutter = Body::box({7.7658048994224753, 3.8617185715613424, 4.7962060705527136}, {4, 0.5, 2});
             cutter.transform(
                 Transf3d::rotation(-0.14051706034651507, {1, 0, 0}, {10, 3.8617185715613424, 5.7962060705527136}));
             return cutter;
         }(),
         2.06e-10, 4},
        {"a box standing on the top, its bottom corner inside the cutter",
         Body::box({-1.2611990754792017, -0.27759904333686419, 10},
                   {5.187472784162324, 5.9579684387114593, 5.7244496639664213}),
         Body::box({3.5796003081735996, 3.9074669855543784, 7.907466985554379}, {0.5, 2, 4}), 0.73510324, 8},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(placement.name);
            Body lumps = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 10});
            Body lump = each.lump;
            lump.transform(placement.matrix);
            lumps.combine(lump);
            Body cutter = each.cutter;
            cutter.transform(placement.matrix);
            const double common = cutter.volume() - each.cut;
            expectOperations(lumps, cutter, lumps.volume() - common, common, 1e-5);
            try {
                const Body cut = cutter - lumps;
                EXPECT_TRUE(cut.isValid(-1));
                EXPECT_NEAR(cut.volume(), each.cut, 1e-5);
                EXPECT_EQ(cut.faceCount(), each.cutFaces);
            } catch (const ErrorCode& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
}

// A cutter flush with a wedge's long face, its side a little over the tolerance inside the wedge's tip. The
// side lies within the tolerance of the slanted face there, so the tip in the cutter has no thickness: its two
// faces have the same corners, and the long face's part flush with the cutter's face bounds nothing of the
// wedge, though it coincides with the cutter's face. Flush with the wedge's bottom too, the cutter's corner lies
// within the tolerance of the slanted face's bottom edge, just over it from the wedge's corner at the tip, and
// beside that edge's end.
TEST(Boolean, CutterFlushWithAWedgesFaceJustInsideItsTip)
{
    const struct {
        double length, bottom;
        std::vector<double> overlaps;
    } wedges[] = {{2, 1, {1.2e-6, 2e-6}}, {4, 1, {1.44e-6, 3e-6}}, {2, 0, {1.02e-6, 1.44e-6}}, {4, 0, {1.02e-6}}};
    for (const auto& [length, bottom, overlaps] : wedges)
        for (const double overlap : overlaps) {
            SCOPED_TRACE(::testing::Message()
                         << "length " << length << ", bottom " << bottom << ", overlap " << overlap);
            const Point3d corners[] = {{0, 0, 0}, {length, 0, 0}, {0, 1, 0}};
            for (const Placement& placement : placements()) {
                SCOPED_TRACE(placement.name);
                Body wedge = Body::extrusion(corners, 3, {0, 0, 1}, {0, 0, 5});
                wedge.transform(placement.matrix);
                expectOperations(wedge, placedBox(placement.matrix, {length - overlap, 0, bottom}, {5, 0.5, 2}),
                                 2.5 * length, 0, 1e-5);
            }
        }
}

namespace {

// A cutter of 5 by 0.5 by 2 beside the tip of a wedge of the given length, 1 wide and 5 high: its side
// `inside` tolerances short of the tip, its front `front` tolerances on the far side of the wedge's long face,
// and its bottom `up` tolerances over the height `bottom`.
struct CutterBesideATip {
    double length, inside, front, up, bottom;
};

Body wedgeOfLength(const Placement& placement, double length)
{
    const Point3d corners[] = {{0, 0, 0}, {length, 0, 0}, {0, 1, 0}};
    Body wedge = Body::extrusion(corners, 3, {0, 0, 1}, {0, 0, 5});
    wedge.transform(placement.matrix);
    return wedge;
}

Body cutterBeside(const Placement& placement, const CutterBesideATip& cutter)
{
    return placedBox(placement.matrix,
                     {cutter.length - cutter.inside * 1e-6, cutter.front * 1e-6, cutter.bottom + cutter.up * 1e-6},
                     {5, 0.5, 2});
}

} // namespace

// A cutter's corner a tolerance or two from a wedge's sharp tip, within the tolerance of the plane of one face along
// the tip and of its edge as seen in that plane, yet farther than the tolerance from the plane of the face on the
// edge's other side, lies on neither edge: taken onto the edge, it would lie off the cutter's own faces by more than
// the tolerance, and the far face, not near enough the cutter to be worked, would keep the edge whole. A corner that
// does lie on an edge of the wedge there is found before the edges are crossed, so that the cutter's edges leaving it
// do not cross the wedge's edge again a fraction of the tolerance beside it. A corner taken onto the long face's bottom
// edge comes within the tolerance of the slanted face's bottom edge, which runs within it of the first for two
// tolerances from the tip, and lies on both, so that the bottom does not keep its corner at the tip under the cutter.
// The tip in the cutter has no volume to speak of.
TEST(Boolean, CutterCornerAFewTolerancesFromTheTipOfAWedge)
{
    const CutterBesideATip cutters[] = {
        // Beside the faces along the tip, off the long face's plane.
        {4, 0.74068269517724161, 1.0233221953626244, -1.5008019208506695, 1},
        {4, 2.9884282262138129, 1.2197301013679356, -0.45693060603769281, 0},
        {2, 0.97823993261414444, 1.2003526066942924, 0.026912641552919728, 0},
        {4, 0.62758716401489778, 1.0878369358987716, -1.3736803825566186, 0},
        // On the bottom's edges, the cutter's edges leaving the corner crossing them.
        {4, 2.5676671464580636, -0.98884354672716968, -0.84973520480554787, 0},
        {2, 2.6263080687982665, 0.52863299534085095, -0.95653528128781884, 0},
        {4, 2.9062006623448156, -0.95074796964604646, -0.81251886836151166, 0},
        // Taken onto the long face's bottom edge, and so within the tolerance of the slanted face's bottom edge.
        {2, 1.1118127648549678, -0.6448573610685715, 0.89259791314273684, 0},
        {4, 1.0291624551429845, -0.80188281373202219, -0.73085309903730011, 0},
        {2, 1.0883442944962214, 0.83606653666128539, 0.98745509767339978, 0},
        {2, 1.0143717502931271, -0.55608344346265359, -0.8746968654802818, 0},
        // Its side crossing the tip's faces steeply a tolerance or two from the tip: the common vertices of each pair
        // lie within the tolerance of both faces, a little over it apart across their line.
        {2, 2.2305628159335518, 0.17724847448015524, -1.053966989272527, 0},
        {1, 0.86245721092304928, -1.1815346021321489, -0.88593746090279346, 0},
        {1, 0.96816865953229336, -1.5702185104686839, 0.62541204040084653, 0},
    };
    for (const CutterBesideATip& cutter : cutters)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message()
                         << "length " << cutter.length << ", inside " << cutter.inside << ", front " << cutter.front
                         << ", up " << cutter.up << ", " << placement.name);
            expectOperations(wedgeOfLength(placement, cutter.length), cutterBeside(placement, cutter),
                             2.5 * cutter.length, 0, 1e-5);
        }
}

// A cutter whose front lies within the tolerance inside a wedge's long face and whose side crosses the tip where it is
// a little over the tolerance thick: the cutter's edge there passes within the tolerance of both the long face's and
// the slanted face's bottom edges, at two points more than the tolerance apart, which in the cutter's front face lie on
// one line with the tip's bottom corner. The front face's span from that corner must not overlap the two from it
// through the nearer point, so that the face keeps its piece over the tip and the union is found.
TEST(Boolean, CutterFlushWithAWedgesLongFaceAcrossItsThinTip)
{
    const CutterBesideATip cutters[] = {
        {2, 2.346831337263211, 0.71968533869189975, -1.3933351746670374, 0},
        {2, 2.9270620742760656, 0.45116345842863194, -1.4795553749873585, 0},
        {2, 2.639555964245588, 0.54267784135079477, -1.4939447312676221, 0},
        {2, 2.980501011995429, 0.97347845504312071, -1.5664886239687531, 0},
        {2, 2.574672261612676, 0.37844617936222301, -1.3004760029507804, 0},
        {2, 2.9111512926949246, 0.69643315364867064, -1.2369020371520048, 0},
    };
    for (const CutterBesideATip& cutter : cutters)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << "inside " << cutter.inside << ", front " << cutter.front << ", up "
                                              << cutter.up << ", " << placement.name);
            expectOperations(wedgeOfLength(placement, cutter.length), cutterBeside(placement, cutter),
                             2.5 * cutter.length, 0, 1e-5);
        }
}

// A cutter whose side lies about a tolerance inside a wedge's tip and whose front lies about a tolerance beyond the
// wedge's long face: in the side face the tip's section is a strip narrower than the tolerance, and the long and the
// slanted face each meet the side face at two pairs of vertices, one pair at the cutter's bottom and one at its top,
// each pair at one place along the line the faces share. The two faces must take the same diagonal across the strip,
// not each one by the vertices' numbers, so that they never cross in the side face without a vertex and the union is
// found.
TEST(Boolean, CutterSideAboutATolerancesInsideAWedgesTipPastItsLongFace)
{
    const CutterBesideATip cutters[] = {
        {2, 0.9762460935203165, -1.044087113234957, 1.2115215555306226, 0},
        {2, 0.92586099542657507, -1.2670160868550293, -0.36613670706397983, 1},
        {4, 0.97989111491614267, -1.2110686799736419, -0.77901238533123973, 0},
        {4, 0.5840100012477478, -0.98448240522352149, 1.4322284288182523, 0},
    };
    for (const CutterBesideATip& cutter : cutters)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << "length " << cutter.length << ", inside " << cutter.inside
                                              << ", front " << cutter.front << ", " << placement.name);
            expectOperations(wedgeOfLength(placement, cutter.length), cutterBeside(placement, cutter),
                             2.5 * cutter.length, 0, 1e-5);
        }
}

// A cutter whose corner lies a little over the tolerance from the corner of a wedge's tip, within the tolerance of the
// slanted face's plane and of the tip's edge as seen in it, but its front farther than the tolerance from the wedge's
// corner: taken to the wedge's corner, the cutter's corner would leave its front face bent by more than a face may be,
// so it stays where it is and the union is found.
TEST(Boolean, CutterCornerJustOverTheToleranceFromTheCornerOfAWedgesTip)
{
    const CutterBesideATip cutters[] = {
        {2, 0.396619439291257, 1.0914002999803112, -0.3682913810939043, 0},
        {2, 0.44311627056536906, 1.2159298326417425, 0.5471400205630852, 0},
    };
    for (const CutterBesideATip& cutter : cutters)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message()
                         << "inside " << cutter.inside << ", front " << cutter.front << ", " << placement.name);
            const Body wedge = wedgeOfLength(placement, cutter.length), box = cutterBeside(placement, cutter);
            // The cutter lies beside the tip, about a tolerance from it.
            expectOperations(wedge, box, 2.5 * cutter.length, 0, 1e-5);
        }
}

// A cutter whose front lies within the tolerance outside a wedge's long face, whose bottom lies within it of the
// wedge's bottom and whose side lies one to two and a half tolerances inside the tip, the cutter first: the tip's
// corner goes onto the cutter's front bottom edge, and the slanted face's bottom edge, turned with it, passes within
// the tolerance of the cutter's corner, which lies farther than that from the slanted face's plane and so on neither
// that edge nor that face. The cutter's bottom edges from that corner meet the turned edge where they cross it,
// farther than the tolerance from the corner, as its top edges meet the slanted face's top edge, so that the cutter's
// side and bottom are cut where the wedge enters them.
TEST(Boolean, CutterCornerBesideAWedgesEdgeTurnedWithItsTipMeetsIt)
{
    const CutterBesideATip cutters[] = {
        {1, 1.0542150633093577, -0.9181492911768081, 0.98284379101597175, 0},
        {1, 1.2907027575031271, -0.59488147978936756, 0.60069800247016802, 0},
        {2, 2.1151080307745018, -0.31270336362523055, -0.29030870695099376, 0},
        {2, 2.2122467353833914, -0.63188389088277264, 0.79272706451708252, 0},
    };
    for (const CutterBesideATip& cutter : cutters)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << "length " << cutter.length << ", inside " << cutter.inside << ", up "
                                              << cutter.up << ", " << placement.name);
            const Body wedge = wedgeOfLength(placement, cutter.length), box = cutterBeside(placement, cutter);
            expectOperations(box, wedge, 5, 0, 1e-5);
            expectOperations(wedge, box, 2.5 * cutter.length, 0, 1e-5);
        }
}

// The same with the cutter's side a little over a tolerance inside the tip and its corner half a tolerance from the
// turned edge: the cutter's bottom edge from that corner along its side meets the turned edge half a tolerance from
// the corner, within twice the tolerance of the tip's corner that moved, and the union is found at the first
// tolerance.
TEST(Boolean, CutterCornerBesideAWedgesEdgeTurnedWithItsTipMeetsItBesideTheCorner)
{
    const CutterBesideATip cutters[] = {
        {2, 1.0658572109842901, -0.80045200147873341, 0.79611800848982073, 0},
        {4, 1.3931743306160183, -0.81321768616927004, -0.20601552599348771, 0},
        {2, 1.11981913712635, -0.65849369634923782, -0.75241556381395758, 0},
        {4, 1.1371221212817573, -0.81047126793822721, 0.1597743872499664, 0},
    };
    for (const CutterBesideATip& cutter : cutters)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << "length " << cutter.length << ", inside " << cutter.inside << ", up "
                                              << cutter.up << ", " << placement.name);
            const Body wedge = wedgeOfLength(placement, cutter.length), box = cutterBeside(placement, cutter);
            expectOperations(box, wedge, 5, 0, 1e-5);
            expectOperations(wedge, box, 2.5 * cutter.length, 0, 1e-5);
        }
}

namespace {

// The Boolean gives a valid body of the given volume, or fails and leaves the left operand as it was.
void expectValidOrFails(const Body& a, const Body& b, BoolOperType operation, double volume)
{
    Body result(a);
    try {
        result = result.boolOper(b, operation);
        EXPECT_TRUE(result.isEmpty() ? operation == kBoolOperIntersect : result.isValid(-1));
        EXPECT_NEAR(result.volume(), volume, 1e-5);
    } catch (const ErrorCode& error) {
        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        EXPECT_EQ(result.faceCount(), a.faceCount());
        EXPECT_EQ(result.volume(), a.volume());
    }
}

} // namespace

// Where no sound result is found, a Boolean fails and leaves its operands as they were, rather than give a body whose
// faces are not plane, that has a face of no area, or that is a skin of no volume. These cutters beside a wedge's tip
// are ones where such bodies are near: unions with corners off their faces' planes by more than the tolerance, and
// intersections of three faces and no volume.
TEST(Boolean, BesideAWedgesTipABooleanGivesAValidBodyOrFails)
{
    const CutterBesideATip cutters[] = {
        {2, 0.39661943929125698, 1.0914002999803112, -0.3682913810939043, 0},
        {2, 1.0027763899245201, -0.50999619315589673, 0.86572841819115842, 0},
        {2, 2.346831337263211, 0.71968533869189977, -1.3933351746670373, 0},
        {2, 0.92586099542657507, -1.2670160868550293, -0.36613670706397983, 1},
        {4, 0.97989111491614267, -1.2110686799736419, -0.77901238533123973, 0},
        {2, 2.1700424417403497, -1.5129850113286325, -0.20716907092904049, 0},
        {2, 2.2119964155908889, -1.1857813305575358, 0.44115879854972223, 0},
    };
    for (const CutterBesideATip& cutter : cutters)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message()
                         << "length " << cutter.length << ", inside " << cutter.inside << ", " << placement.name);
            const Body wedge = wedgeOfLength(placement, cutter.length), box = cutterBeside(placement, cutter);
            expectValidOrFails(wedge, box, kBoolOperUnite, 2.5 * cutter.length + 5);
            expectValidOrFails(wedge, box, kBoolOperSubtract, 2.5 * cutter.length);
            expectValidOrFails(wedge, box, kBoolOperIntersect, 0);
        }
    // The tip two tolerances into a cutter across the whole wedge.
    for (const Placement& placement : placements()) {
        SCOPED_TRACE(placement.name);
        expectValidOrFails(wedgeOfLength(placement, 2), placedBox(placement.matrix, {2 - 2e-6, -5, 1}, {5, 10, 2}),
                           kBoolOperIntersect, 0);
    }
}

// A body with a sharp fin, its two sides within the tolerance of each other's planes, and a cutter across the fin.
// About the edges where the cutter's faces cross it, the fin's sides lie at nearly one angle with the fin between them;
// they must not be taken as two bodies' faces in one plane with the body on either side, which would turn the fin's
// inside out, put the cutter in the body and make its intersection with it the whole cutter.
TEST(Boolean, CutterAcrossAFinWhoseSidesLieWithinTheToleranceOfEachOther)
{
    const struct {
        double angle, side, otherSide; // of the fin's tip, and its sides' lengths from it
    } fins[] = {{1e-7, 10, 8}, {3e-7, 1, 0.8}};
    for (const auto& [angle, side, otherSide] : fins)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << "angle " << angle << ", " << placement.name);
            // The fin runs along x from its tip at the origin into a thick back, 4 high.
            const Point3d ring[] = {{0, 0, 0},
                                    {side, 0, 0},
                                    {side + 5, -3, 0},
                                    {side + 5, 3, 0},
                                    {otherSide * std::cos(angle), otherSide * std::sin(angle), 0}};
            Body fin = Body::extrusion(ring, 5, {0, 0, 1}, {0, 0, 4});
            fin.transform(placement.matrix);
            ASSERT_TRUE(fin.isValid(-1));
            const double from = otherSide / 4, to = otherSide / 2;
            const Body cutter = placedBox(placement.matrix, {from, -1, 1}, {to - from, 2, 1});
            // The fin is tan(angle) x thick at x.
            const double common = std::tan(angle) * (to * to - from * from) / 2;
            expectValidOrFails(fin, cutter, kBoolOperUnite, fin.volume() + cutter.volume() - common);
            expectValidOrFails(fin, cutter, kBoolOperSubtract, fin.volume() - common);
            expectValidOrFails(fin, cutter, kBoolOperIntersect, common);
            expectValidOrFails(cutter, fin, kBoolOperSubtract, cutter.volume() - common);
        }
}

// A box and a sloped lump put together, the lump's end 0.9 tolerances inside the box's side, and a thin cutter inside
// both across that side. The two lumps' faces cross each other there within the tolerance, and no edge of either shows
// it; no bridge may run from the cutter's hole in the box's side to its outer loop across the lump's sloped face, which
// a valid body cannot have. The slope lies in the cutter's reach or beyond it, so that it is a piece of the result or a
// face that stays; in the narrower lump far away, the bridge passes a hair over a tolerance from the slope's edge,
// measured in space.
TEST(Boolean, CutterAcrossTheSideThatALumpOverlapsByLessThanTheTolerance)
{
    struct Lump {
        double bottom, length, lowEnd, highEnd, start, width; // from its end on the box's side
    };
    const struct {
        const char* name;
        Lump lump;
        Point3d corner; // the cutter's, 4 long and 2 high
        double thickness;
        double common; // the cutter's volume that lies in the box or under the slope
    } cases[] = {
        {"the slope in the cutter's reach",
         {0, 3.3662830986261865, 5.4632559568102801, 9.1647672901155293, 0, 5.6104718310436441},
         {7.780880241805281, 3.771403482721768, 4.679768532612653},
         1e-4,
         8e-4},
        {"the slope beyond it",
         {3.0376923713958623, 3.4094023878176518, 9.873247664941541, 4.6559193048999639, 0, 5.6823373130294197},
         {7.518793436605749, 3.754001693139167, 4.392461525720828},
         1e-2,
         8e-2},
        {"the slope in the cutter's reach, a narrower lump",
         {0, 3.1459702125588049, 5.2786742676328258, 6.8499872665143462, 0.77766492190773528, 5.2432836875980087},
         {7.9827228378467705, 3.830286564816218, 4.688934031236906},
         1e-4,
         7.311605447e-4},
    };
    for (const auto& each : cases)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message() << each.name << ", " << placement.name);
            const Lump& l = each.lump;
            const Point3d profile[] = {{10, l.start, l.bottom},
                                       {10 + l.length, l.start, l.bottom},
                                       {10 + l.length, l.start, l.bottom + l.lowEnd},
                                       {10, l.start, l.bottom + l.highEnd}};
            Body lump = Body::extrusion(profile, 4, {0, l.width, 0});
            lump.transform(placement.matrix * Transf3d::translation({-0.9e-6, 0, 0}));
            Body lumps = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 10});
            lumps.combine(lump);
            ASSERT_TRUE(lumps.isValid(-1));
            const Body cutter = placedBox(placement.matrix, each.corner, {4, each.thickness, 2});
            const double whole = lumps.volume() + cutter.volume() - each.common;
            expectValidOrFails(lumps, cutter, kBoolOperUnite, whole);
            expectValidOrFails(lumps, cutter, kBoolOperSubtract, lumps.volume() - each.common);
            expectValidOrFails(lumps, cutter, kBoolOperIntersect, each.common);
            expectValidOrFails(cutter, lumps, kBoolOperUnite, whole);
            expectValidOrFails(cutter, lumps, kBoolOperIntersect, each.common);
        }
}

// A box whose side is two faces in one plane that the Boolean merges once it cuts them, put together with a rod
// through that side whose long edges cross it on the seam between the two faces, so that the box and the rod
// pass each other's validity test. Merged, the side has the rod's edges passing through its inside; the rod's
// faces lie far from the cutter, and stay as they are.
TEST(Boolean, EdgeOfALumpThroughTheSeamOfTwoFacesThatTheBooleanMerges)
{
    const Point3d p000{0, 0, 0}, p100{10, 0, 0}, p110{10, 10, 0}, p010{0, 10, 0};
    const Point3d p001{0, 0, 10}, p101{10, 0, 10}, p111{10, 10, 10}, p011{0, 10, 10};
    // The seam runs up the side at y = 5 and round the rod's section, whose corners lie on it.
    const Point3d s0{10, 5, 0}, s1{10, 5, 10}, c1{10, 5, 4}, c2{10, 5, 8}, c3{10, 6, 6};
    const Point3d rod[] = {{8, 5, 4}, {8, 5, 8}, {8, 6, 6}};
    for (const Placement& placement : placements()) {
        SCOPED_TRACE(placement.name);
        Body lumps = bodyOfCycles({{kMarkNone, {p000, p010, p110, s0, p100}},
                                   {kMarkNone, {p001, p101, s1, p111, p011}},
                                   {kMarkNone, {p000, p001, p011, p010}},
                                   {kMarkNone, {p000, p100, p101, p001}},
                                   {kMarkNone, {p010, p011, p111, p110}},
                                   {kMarkNone, {p100, s0, c1, c3, c2, s1, p101}},
                                   {kMarkNone, {s0, p110, p111, s1, c2, c3, c1}}});
        lumps.combine(Body::extrusion(rod, 3, {4, 0, 0}));
        lumps.transform(placement.matrix);
        ASSERT_TRUE(lumps.isValid(-1));
        // Across the seam below the rod, half in the box.
        const Body cutter = placedBox(placement.matrix, {9, 1, 0.5}, {2, 8, 0.5});
        expectValidOrFails(lumps, cutter, kBoolOperUnite, lumps.volume() + 4);
        expectValidOrFails(lumps, cutter, kBoolOperSubtract, lumps.volume() - 4);
        expectValidOrFails(lumps, cutter, kBoolOperIntersect, 4);
        expectValidOrFails(cutter, lumps, kBoolOperUnite, lumps.volume() + 4);
        expectValidOrFails(cutter, lumps, kBoolOperSubtract, 4);
    }
}

namespace {

// A layer of a wall as its joints leave it, 12.5 thick and 2700 high: a piece at its start, apart from the rest; a
// piece below a door's head that touches the piece beyond it only along two vertical edges, with a notch about 1 deep
// between them; and the coordinates a few 1e-13 off the lines they lie on, as the joints leave them.
Body notchedLayer()
{
    return bodyOfCycles({
        {16,
         {{-2.2737367544323206e-13, 0, 0},
          {-2.2737367544323206e-13, -12.500000000000455, 0},
          {-2.2737367544323206e-13, -12.500000000000455, 2700},
          {-2.2737367544323206e-13, 0, 2700}}},
        {4,
         {{-2.2737367544323206e-13, -12.500000000000455, 0},
          {648.25423203030653, -12.500000000000568, 0},
          {648.25423203030653, -12.500000000000568, 2700},
          {-2.2737367544323206e-13, -12.500000000000455, 2700}}},
        {128,
         {{648.25423203030653, -12.500000000000568, 0},
          {595.30338231155804, -2.2737367544323206e-13, 0},
          {595.30338231155804, -2.2737367544323206e-13, 2700},
          {648.25423203030653, -12.500000000000568, 2700}}},
        {8,
         {{595.30338231155804, -2.2737367544323206e-13, 0},
          {-2.2737367544323206e-13, 0, 0},
          {-2.2737367544323206e-13, 0, 2700},
          {595.30338231155804, -2.2737367544323206e-13, 2700}}},
        {2,
         {{-2.2737367544323206e-13, 0, 0},
          {595.30338231155804, -2.2737367544323206e-13, 0},
          {648.25423203030653, -12.500000000000568, 0},
          {-2.2737367544323206e-13, -12.500000000000455, 0}}},
        {1,
         {{-2.2737367544323206e-13, 0, 2700},
          {-2.2737367544323206e-13, -12.500000000000455, 2700},
          {648.25423203030653, -12.500000000000568, 2700},
          {595.30338231155804, -2.2737367544323206e-13, 2700}}},
        {4,
         {{843.91018006153809, -12.500000000000455, 0},
          {1414.2135623730946, -12.500000000000455, 0},
          {2828.4271247461897, -12.500000000000455, 0},
          {2828.4271247461897, -12.500000000000455, 2700},
          {815.95933034279028, -12.500000000000455, 2700},
          {815.95933034279028, -12.500000000000455, 2000},
          {843.91018006153809, -12.500000000000455, 2000}}},
        {4,
         {{1414.2135623730946, -12.500000000000455, 2000},
          {1414.2135623730946, -12.500000000000455, 0},
          {1414.2135623730946, -4.5474735088646412e-13, 0},
          {1414.2135623730946, -4.5474735088646412e-13, 2000}}},
        {8,
         {{1414.2135623730946, -4.5474735088646412e-13, 0},
          {818.91018006153809, -4.5474735088646412e-13, 0},
          {818.91018006153809, -4.5474735088646412e-13, 2000},
          {818.9101800615374, -4.5474735088646412e-13, 2700},
          {2828.4271247461893, -4.5474735088646412e-13, 2700},
          {2828.4271247461893, -4.5474735088646412e-13, 0}}},
        {4,
         {{843.91018006153809, -12.500000000000455, 0},
          {843.91018006153809, -12.500000000000455, 2000},
          {818.91018006153809, -4.5474735088646412e-13, 2000},
          {818.91018006153809, -4.5474735088646412e-13, 0}}},
        {2,
         {{843.91018006153809, -12.500000000000455, 0},
          {818.91018006153809, -4.5474735088646412e-13, 0},
          {1414.2135623730946, -4.5474735088646412e-13, 0},
          {1414.2135623730946, -12.500000000000455, 0}}},
        {128,
         {{818.91018006153809, -4.5474735088646412e-13, 2000},
          {815.95933034279028, -12.500000000000455, 2000},
          {815.95933034279028, -12.500000000000455, 2700},
          {818.9101800615374, -4.5474735088646412e-13, 2700}}},
        {2,
         {{1414.2135623730946, -12.500000000000455, 2000},
          {1414.2135623730946, -4.5474735088646412e-13, 2000},
          {1415.2552290397612, -4.1666666666665151, 2000}}},
        {2,
         {{818.91018006153809, -4.5474735088646412e-13, 2000},
          {843.91018006153809, -12.500000000000455, 2000},
          {815.95933034279028, -12.500000000000455, 2000}}},
        {1,
         {{2828.4271247461897, -12.500000000000455, 2700},
          {2828.4271247461893, -4.5474735088646412e-13, 2700},
          {818.9101800615374, -4.5474735088646412e-13, 2700},
          {815.95933034279028, -12.500000000000455, 2700}}},
        {128,
         {{1414.2135623730946, -4.5474735088646412e-13, 2000},
          {1414.2135623730946, -4.5474735088646412e-13, 0},
          {1415.2552290397612, -4.1666666666665151, 0},
          {1415.2552290397612, -4.1666666666665151, 2000}}},
        {128,
         {{1414.2135623730946, -12.500000000000455, 0},
          {1414.2135623730946, -12.500000000000455, 2000},
          {1415.2552290397612, -4.1666666666665151, 2000},
          {1415.2552290397612, -4.1666666666665151, 0}}},
        {128,
         {{2828.4271247461897, -12.500000000000455, 0},
          {2828.4271247461893, -4.5474735088646412e-13, 0},
          {2828.4271247461893, -4.5474735088646412e-13, 2700},
          {2828.4271247461897, -12.500000000000455, 2700}}},
        {2,
         {{1414.2135623730946, -4.5474735088646412e-13, 0},
          {2828.4271247461893, -4.5474735088646412e-13, 0},
          {2828.4271247461897, -12.500000000000455, 0},
          {1414.2135623730946, -12.500000000000455, 0},
          {1415.2552290397612, -4.1666666666665151, 0}}},
    });
}

} // namespace

// A door 800 wide and 2000 high, flush with the bottom and with the notch's top, cuts through the notch. The tops of
// the two edges lie inside the layer's front and back faces, a few 1e-13 outside them as given; the cut must find them
// there, with the piece at the start and the coordinates as given, not only where rounding them to 1e-12 or dropping
// the piece moves the local origin or puts them back on.
TEST(Boolean, DoorThroughANotchBetweenPiecesTouchingAlongEdges)
{
    const Body layer = notchedLayer();
    ASSERT_TRUE(layer.isValid(-1));
    const Body door = Body::box({764, -12857.5, 0}, {800, 25400, 2000});

    // What the door takes: the piece below the head, from its slanted end to the notch, and the piece beyond
    // from the notch to the door's far side, less the notch.
    const double notch = 0.5 * 12.5 * (1415.2552290397612 - 1414.2135623730946);
    const double taken = 2000 * (12.5 * (1414.2135623730946 - 0.5 * (818.91018006153809 + 843.91018006153809)) +
                                 12.5 * (1564 - 1414.2135623730946) - notch);
    try {
        const Body cut = layer - door;
        EXPECT_TRUE(cut.isValid(-1));
        EXPECT_NEAR(cut.volume(), layer.volume() - taken, 1e-3);
    } catch (const ErrorCode& error) {
        ADD_FAILURE() << error.what();
    }
}

// A cutter whose front lies 3.35e-6 behind the layer's front, its side at the sharp corner where the piece
// beyond the notch ends above the door's head, 13 degrees, and its top a fraction of the tolerance below the
// layer's top. Its front edges lie within the tolerance of the slanted end's plane, and off it by enough that
// their feet in that plane lie within the tolerance of its edges where they themselves do not. A union must keep
// no face with corners that far off its plane.
TEST(Boolean, CutterBesideTheSharpCornerOfALayersPiece)
{
    const Body layer = notchedLayer();
    const Body cutter =
        Body::box({815.95933035257053, -12.499996650094495, 1000},
                  {888.34045054848332 - 815.95933035257053, 12.499996650094495, 2699.9999992929588 - 1000});
    try {
        const Body united = layer + cutter, cut = layer - cutter, common = layer * cutter;
        for (const Body* result : {&united, &cut, &common})
            EXPECT_TRUE(result->isValid(-1));
        const double sum = layer.volume() + cutter.volume();
        EXPECT_NEAR(united.volume() + common.volume(), sum, 1e-9 * sum);
        EXPECT_NEAR(cut.volume() + common.volume(), layer.volume(), 1e-9 * sum);
    } catch (const ErrorCode& error) {
        ADD_FAILURE() << error.what();
    }
}

// A slab across the layer's piece at its start, a few tolerances into the piece beyond, turned and moved away: their
// intersection is a sliver the tolerance leaves no thickness, with a volume a little under 0 that the sums about the
// Boolean's working origin, rounding by more, put a little over. A result that close to a skin is summed again about
// its own corner before it is taken, so that it is never taken inside out.
TEST(Boolean, SliverOfALayerThatComesOutInsideOutIsNotTaken)
{
    const double entries[16] = {0.73429358090898211,
                                0.51517754979156372,
                                -0.44204641071569034,
                                -9372.0509296985365,
                                -0.65988905080082538,
                                0.38895656515555427,
                                -0.64285241778776769,
                                -2467.447884443643,
                                -0.1592462799221685,
                                0.76374399023046569,
                                0.6255683333719797,
                                -6208.0586228387065,
                                0,
                                0,
                                0,
                                1};
    const Transf3d matrix(entries);
    Body layer = notchedLayer();
    layer.transform(matrix);
    const Point3d lower(648.25422300466209, -13000, 9.2836438308510082e-07);
    const Point3d upper(651.42549239171592, 13000, 2100.0000000504256);
    Body slab = Body::box(lower, upper - lower);
    slab.transform(matrix);
    try {
        const Body united = layer + slab, cut = layer - slab, common = layer * slab;
        for (const Body* result : {&united, &cut, &common})
            EXPECT_TRUE(result->isEmpty() || result->isValid(-1));
        const double sum = layer.volume() + slab.volume(), slack = 4e-6 * (layer.surfaceArea() + slab.surfaceArea());
        EXPECT_NEAR(united.volume() + common.volume(), sum, slack);
        EXPECT_NEAR(cut.volume() + common.volume(), layer.volume(), slack);
    } catch (const ErrorCode& error) {
        ADD_FAILURE() << error.what();
    }
}

// A cutter whose front lies a tolerance behind the layer's front beside the end of the piece under the door's head,
// turned and moved away: the union's faces must not cross each other, an edge of one passing through the inside of
// another. It is one or fails.
TEST(Boolean, UnionBesideALayersPieceEndIsValidOrFails)
{
    const double entries[16] = {-0.58548029300693383,
                                0.26449288281451711,
                                0.76632652403592361,
                                -3925.4284123968464,
                                -0.64182366568348659,
                                0.42624764070762644,
                                -0.63747574931113593,
                                2590.1606661775613,
                                -0.49525267154163544,
                                -0.86507598725871959,
                                -0.079801801979809128,
                                6521.0612181602801,
                                0,
                                0,
                                0,
                                1};
    const Transf3d matrix(entries);
    Body layer = notchedLayer();
    layer.transform(matrix);
    const Point3d lower(815.95933030468996, -12.499998970228518, 1000);
    const Point3d upper(818.91018431845328, -5.8580909766667189, 2100);
    Body cutter = Body::box(lower, upper - lower);
    cutter.transform(matrix);
    Body united(layer);
    try {
        united += cutter;
        EXPECT_TRUE(united.isValid(-1));
    } catch (const ErrorCode& error) {
        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        EXPECT_EQ(united.faceCount(), layer.faceCount());
        EXPECT_EQ(united.volume(), layer.volume());
    }
}

// Boxes beside the 13 degree corner where the slanted end of the layer's piece at its start meets its front, their
// sides a few tolerances inside the corner, so that the tolerance leaves the piece no thickness where they cut it. One
// lies 5.6e-6 into the corner, turned and moved away: the sliver the two have in common must not come out inside out at
// the first tolerance, nor may the wider one take the whole box as their intersection by the sliver's faces about an
// edge of theirs. The other lies 2e-6 into the corner from the top of the piece's front down: its bottom edge there,
// that long, lies within the tolerance of the slanted end that it crosses at 13 degrees, and the box must not be taken
// as wholly inside the layer about it.
TEST(Boolean, BoxesAtTheSharpCornerOfALayersPieceKeepTheirVolumes)
{
    const double turned[16] = {-0.63693446458103264,
                               0.52889428709208985,
                               -0.56087906085913342,
                               -6472.4757736562542,
                               -0.23665411086277924,
                               -0.82655975744162924,
                               -0.51067974229430957,
                               -690.6842411772385,
                               -0.73369565873093512,
                               -0.19253519278143705,
                               0.65162940380249479,
                               -2884.6207934978352,
                               0,
                               0,
                               0,
                               1};
    const struct {
        Transf3d matrix;
        Point3d lower, upper;
        bool mayFail;
    } cases[] = {
        {Transf3d(turned),
         {648.25422643872423, -186.44463696938951, 999.99999031226741},
         {815.95933034279028, -4.1666666666665151, 2000},
         true},
        {Transf3d(), {648.25422999975467, -12.5, 2100}, {764, -6.0000000160604587, 2699.9999999806014}, false},
    };
    for (const auto& each : cases) {
        Body layer = notchedLayer();
        layer.transform(each.matrix);
        Body box = Body::box(each.lower, each.upper - each.lower);
        box.transform(each.matrix);
        // What they have in common is at most a sliver as thick as the tolerance.
        const double sum = layer.volume() + box.volume(), common = 1e-6 * box.surfaceArea();
        const struct {
            BoolOperType operation;
            double volume;
        } operations[] = {{kBoolOperUnite, sum}, {kBoolOperSubtract, layer.volume()}, {kBoolOperIntersect, 0}};
        for (const auto& [operation, volume] : operations) {
            SCOPED_TRACE(testing::Message() << each.lower.x << ", operation " << operation);
            try {
                const Body result = layer.boolOper(box, operation);
                EXPECT_TRUE(result.isEmpty() || result.isValid(-1));
                EXPECT_NEAR(result.volume(), volume, common + 1e-9 * sum);
            } catch (const ErrorCode& error) {
                EXPECT_TRUE(each.mayFail) << error.what();
                EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
            }
        }
    }
}

namespace {

struct BoxBesideTheLayer {
    Transf3d matrix;
    Point3d corner;
    Vector3d size;
};

// Each placed box and the layer, the layer first where it comes first: every operation succeeds with volumes that
// add up.
void expectBoxesAndTheLayerAddUp(const std::vector<BoxBesideTheLayer>& cases)
{
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.corner.x << ", " << each.corner.y);
        Body layer = notchedLayer();
        layer.transform(each.matrix);
        Body box = Body::box(each.corner, each.size);
        box.transform(each.matrix);
        try {
            const Body united = layer + box, cut = box - layer, common = layer * box;
            for (const Body* result : {&united, &cut, &common})
                EXPECT_TRUE(result->isValid(-1));
            const double slop = 4e-6 * box.surfaceArea();
            EXPECT_NEAR(united.volume() + common.volume(), layer.volume() + box.volume(), slop);
            EXPECT_NEAR(cut.volume() + common.volume(), box.volume(), slop);
        } catch (const ErrorCode& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace

// Boxes reaching through the layer's front with a corner a few tolerances from a sharp corner of its pieces: in
// the narrow slot where the second piece's end meets the third piece's slanted face, and at the first piece's
// slanted end; turned, and the first moved away. The corner lies within the tolerance of one face beside the sharp
// edge and a little over it from the other, and the box's edge leaving it along the first face's normal meets
// the second face a little over the tolerance on, within the tolerance of the first face's plane on its other
// side. The first face must have one vertex for that meeting, not two that its plane sees as one point.
TEST(Boolean, BoxCornerBesideASharpEdgeOfTheLayerMeetsItsFacesOnce)
{
    expectBoxesAndTheLayerAddUp({
        {Transf3d::translation({217.97861988862687, -38.91016472783393, 847.00699003979787}) *
             Transf3d::rotation(0.095588985263362389,
                                Vector3d(0.42162512545112762, -0.4271804578645696, -0.78446272114316518)),
         {1414.213561842728, -12.499995779968579, 2094.3032993667757},
         {169.74850515226834, 125.60037891472, -291.48499260705933}},
        {Transf3d::rotation(0.48100702547014274,
                            Vector3d(0.63895179506370381, 0.13528360938950645, 0.83749502533897413)),
         {648.25422915345018, -12.500000964064833, 1822.013744843852},
         {-50.790231540989986, 130.24095432364203, 258.32004670250637}},
    });
}

// Boxes with a corner a few tolerances beyond the thin tips of the third piece, where its slanted end meets the
// layer's front and back, turned, one moved far away and one a little. Both sides of a tip lie within the tolerance
// of the box's face along them there and cross it at a slight angle, so that the box's corners and the points where
// its edges meet the tip lie within the tolerance of all three faces; the line of each side with the box's face
// sorts those points in its own order. The box's face and both sides must still be cut alike there.
TEST(Boolean, BoxBeyondATipOfTheLayerIsCutAlikeByBothItsSides)
{
    expectBoxesAndTheLayerAddUp({
        {Transf3d::translation({-3336356.5508564529, -1072600.6556418133, -2498742.3938303655}) *
             Transf3d::rotation(2.1142390239666931,
                                Vector3d(-0.72145512144358703, -0.77324980006192834, -0.68428622749040646)),
         {1414.2135635293005, -12.499996205509598, 406.08991151916155},
         {283.92910980420822, -146.53142368607729, 280.10111640956575}},
        {Transf3d::rotation(1.8451713358933923,
                            Vector3d(-0.23615447102116249, 0.95696525337892879, -0.49343465789892116)),
         {1414.2135638737307, -3.1197025468446982e-06, 667.41948211327031},
         {198.70832152008563, 78.353670862981517, 255.38195881788957}},
        {Transf3d::translation({-61.436779204565582, 868.93269766836306, 697.12925107340368}) *
             Transf3d::rotation(2.3573065160607145,
                                Vector3d(0.78520866467398398, -0.78652611590521271, 0.12207053952555924)),
         {1414.2135634241399, -12.49999625848818, 460.36579335566046},
         {-43.07421968157449, -234.97435625217008, -52.961103696947227}},
    });
}

// Boxes standing out of the layer by their whole depth, with a face a few tolerances inside the layer's front or back
// beside a sharp corner of its pieces, where the first tolerance fails. At the retry's tolerance the box's faces must
// still be cut where they enter the layer (a corner moved onto the slanted face beside the sharp edge lies on that face
// only, or the box's face is taken as lying against the layer's back); a box decided as wholly inside the layer would
// give the layer back as the union, which its volume check allows, and the box with the layer cut from it would lose
// most of the box. Each must keep the box or throw and leave its operand as it was.
TEST(Boolean, RetryBesideASharpCornerOfTheLayerKeepsTheBoxOrFails)
{
    const struct {
        Point3d corner;
        Vector3d size;
        double angle;
        Vector3d axis, shift;
    } cases[] = {
        {{818.91018425464233, -4.5818534042113399e-06, 1000.0000040934552},
         {132.70565403852447, 200.15745446639218, -283.93465809367893},
         2.8244455382238569,
         {-0.40603967099425647, -0.41685802048950771, -0.39269920084778132},
         {0, 0, 0}},
        {{1414.2135653413391, -12.500004313191187, 1137.1357758903334},
         {-97.751192226558459, -80.529184346756381, 179.74927345284053},
         3.2070819253184903,
         {0.33976715866330343, 0.30039632056924326, -0.038409781231836693},
         {278952.44922390848, 277252.76099995541, 254580.7879701294}},
        {{1414.213563663473, 4.0199807153408927e-06, 999.99999600444755},
         {215.85734124565354, 64.442077101834201, 236.97564988657933},
         0.27155461553273819,
         {0.35735918634074393, -0.31228741418298045, 0.0098007006212158521},
         {437.22202265831277, -325.73240284627775, -29.374535854172766}},
        {{1414.2135647229964, 4.6125820001089323e-06, 1104.5044470734908},
         {-7.0239175141095105, 134.80896849001167, 244.03146477767967},
         1.1718390762024429,
         {-0.0030622906771797798, 0.017665760822003662, -0.30075389710756362},
         {357.5109707457915, 312.9459662310652, -368.20935907040416}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << each.corner.x << ", " << each.corner.y);
        const Transf3d matrix = Transf3d::translation(each.shift) * Transf3d::rotation(each.angle, each.axis);
        Body layer = notchedLayer();
        layer.transform(matrix);
        Body box = Body::box(each.corner, each.size);
        box.transform(matrix);
        const double united = layer.volume() + box.volume();
        // What the two have in common is a sliver no thicker than the retries' widest tolerance.
        const double common = 16e-6 * box.surfaceArea() + 1e-9 * united;
        const struct {
            const Body& target;
            const Body& tool;
            BoolOperType operation;
            double volume;
        } operations[] = {{layer, box, kBoolOperUnite, united}, {box, layer, kBoolOperSubtract, box.volume()}};
        for (const auto& [target, tool, operation, volume] : operations) {
            SCOPED_TRACE(testing::Message() << "operation " << operation);
            Body result(target);
            armFirstToleranceFault(1);
            try {
                if (operation == kBoolOperUnite)
                    result += tool;
                else
                    result -= tool;
                ASSERT_TRUE(result.isValid(-1));
                EXPECT_NEAR(result.volume(), volume, common);
            } catch (const ErrorCode& error) {
                EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
                EXPECT_EQ(result.volume(), target.volume());
                EXPECT_EQ(result.faceCount(), target.faceCount());
            }
            armFirstToleranceFault(0);
        }
    }
}

// Boxes standing just over four tolerances clear of the layer's front or back, a few tolerances past the end of the
// piece below the door's head, where the first tolerance fails. The edge where that end meets the notch's side
// lies in the layer's front or back face. At the retry's tolerance the box's corner beside it lies within that
// tolerance of the notch's side and of the edge as seen in the side's plane, yet clear of the front or back. The
// box must stay apart from the layer: each result must be the first tolerance's.
TEST(Boolean, RetryBesideTheNotchKeepsABoxClearOfTheLayerApart)
{
    const struct {
        Point3d corner;
        Vector3d size;
        double angle;
        Vector3d axis, shift;
    } cases[] = {
        {{1414.2135655132729, -12.500004150080526, 876.14163514015911},
         {53.986670618584164, -235.41022442304782, -287.19334491010363},
         3.7661979032543478,
         {0.70905740393773575, -0.084280609291377262, -0.8427084716289075},
         {-664.27455354088818, 199.53507304673579, 761.22904395360604}},
        {{1414.2135644091638, 4.4650840184881426e-06, 1003.3305926737211},
         {89.500242430442597, 202.06960964108524, 215.91038870657707},
         1.227722081677862,
         {0.11899921570629024, 0.79203466850136484, 0.16240630361826347},
         {0, 0, 0}},
        {{1414.2135652256591, -12.500004363320475, 1010.162759180214},
         {193.00584830174458, -201.44598950548038, -266.80021703692648},
         2.8303924276546608,
         {0.38640229047947194, -0.82779192977014882, -0.36752293461054153},
         {390.28600040511208, 104.01560275516375, 665.57061112239887}},
        {{1414.2135653407747, 4.3976081869516253e-06, 1565.1418158298065},
         {-60.455855708496671, 242.17607326855233, -250.91166301161459},
         4.4740492044526672,
         {0.50666170686902023, 0.43511931099705814, 0.52135262253008663},
         {-8877258.4352473579, -8494970.6787197907, 4252878.0866263304}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << each.corner.x << ", " << each.corner.y);
        const Transf3d matrix = Transf3d::translation(each.shift) * Transf3d::rotation(each.angle, each.axis);
        Body layer = notchedLayer();
        layer.transform(matrix);
        Body box = Body::box(each.corner, each.size);
        box.transform(matrix);
        const struct {
            const Body& target;
            const Body& tool;
            BoolOperType operation;
        } operations[] = {
            {layer, box, kBoolOperUnite}, {box, layer, kBoolOperSubtract}, {layer, box, kBoolOperIntersect}};
        for (const auto& [target, tool, operation] : operations) {
            SCOPED_TRACE(testing::Message() << "operation " << operation);
            const Body first = target.boolOper(tool, operation);
            armFirstToleranceFault(1);
            Body result;
            EXPECT_NO_THROW(result = target.boolOper(tool, operation));
            armFirstToleranceFault(0);
            EXPECT_TRUE(result.isEmpty() ? first.isEmpty() : result.isValid(-1));
            EXPECT_NEAR(result.volume(), first.volume(), 1e-9 * (layer.volume() + box.volume()));
        }
    }
}

// A box 26 m wide far from the origin, whose corner lies a few tolerances from the sharp back corner of the layer's
// first piece, where the first tolerance fails. At the retry's tolerance a corner of the box moves onto a slanted edge
// of the layer, so that the box's top edge turns and passes within the tolerance of the piece's back edge after the
// edges are crossed. The moved edge must be crossed again, and each result agree with the first tolerance's.
TEST(Boolean, RetryBesideTheBackCornerOfTheLayerKeepsWhatTheBoxCovers)
{
    const Transf3d matrix =
        Transf3d::translation({-3817755.9404463191, 4048098.8967271913, 2671981.8448715126}) *
        Transf3d::rotation(4.4751489562875495, {-0.27343371987210813, 0.33408368874281802, -0.20784250130180737});
    Body layer = notchedLayer();
    layer.transform(matrix);
    Body box =
        Body::box({843.91017715427495, -12.4999954123439, 3.4633815673150305e-07}, {-26000, 26000, 273.93416165381245});
    box.transform(matrix);
    for (const BoolOperType operation : {kBoolOperSubtract, kBoolOperIntersect}) {
        SCOPED_TRACE(testing::Message() << "operation " << operation);
        const double first = layer.boolOper(box, operation).volume();
        armFirstToleranceFault(1);
        Body result;
        EXPECT_NO_THROW(result = layer.boolOper(box, operation));
        armFirstToleranceFault(0);
        EXPECT_TRUE(result.isValid(-1));
        EXPECT_NEAR(result.volume(), first, 1e-9 * (layer.volume() + box.volume()));
    }
}

// A box whose corner lies a little over two tolerances from the point of the dent in the end of the layer's piece
// beyond the door, where its two slanted sides meet, and within the tolerance of the plane of both sides, though in the
// upper side only: the box's edges leaving that corner at a slant cross the lower side farther than the tolerance
// inside it, and must cut it there, though their end lies too near its plane to count as on one side. Uncut, the lower
// side would stay whole and the box's top and bottom would keep the gap between the two pieces as the layer's, so that
// what the layer has in common with the box would be too large.
TEST(Boolean, BoxBesideThePointOfADentKeepsTheGapOut)
{
    const Point3d corner(1415.2552277643006, -4.1666647872728522, 791.07914792886675);
    const Vector3d size(-300.85765598629649, -224.87678656461668, 89.630988633978859);
    // The dent's point and the foot of its lower side, where the piece before ends.
    const Point3d point(1415.2552290397612, -4.1666666666665151, 0), foot(1414.2135623730946, -12.5, 0);
    const double gap = (point.x - foot.x) * (point.y - foot.y) / 2 * size.z;
    const double common = -size.x * (corner.y - foot.y) * size.z - gap;
    for (const Placement& placement : placements()) {
        SCOPED_TRACE(placement.name);
        Body layer = notchedLayer();
        layer.transform(placement.matrix);
        const Body box = placedBox(placement.matrix, corner, size);
        const double slop = 1e-6 * box.surfaceArea();
        expectOperations(layer, box, layer.volume() - common, common, slop);
        expectOperations(box, layer, box.volume() - common, common, slop);
    }
}

// A box standing out of the layer's back, or reaching into the layer through it, turned and moved, its corner
// within the tolerance of the back's plane and just over it beside the sharp corner where the piece below the
// door's head ends: in the plane of a face of the piece there the corner lies within the tolerance of the piece's
// edge, though 1.2 tolerances from the edge itself. Moved onto that edge, the corner would lie farther than the
// tolerance from the planes of the box's own faces at it, which keep their planes; it stays where it is, and the
// layer and the box give the same results in either order, the union and the intersection adding up to the two
// bodies and the difference and the intersection to the layer.
TEST(Boolean, BoxCornerBesideTheEndOfTheLayersPieceStaysOnItsOwnFaces)
{
    const struct {
        Point3d corner;
        Vector3d size, axis;
        double angle;
        Vector3d shift;
    } rows[] = {
        {{843.91017894378876, -12.500000488542657, 721.68552773536965},
         {-208.18933980108639, -245.98834898889245, 146.41243107745322},
         {-0.75230075853343226, 0.58814553822416027, 0.18897652670019283},
         3.6669523493564933,
         {0, 0, 0}},
        {{843.91017901340877, -12.500000593080367, 885.06594921029466},
         {-93.374144776214564, 94.483643076283784, -129.47723125326047},
         {-0.18948797264296047, 0.53799820879206695, -0.81838545471497015},
         4.6400346539473105,
         {832.83413924577189, 875.12250417757673, 174.11449383490353}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "size " << row.size.x << ", " << row.size.y << ", " << row.size.z);
        const Transf3d matrix = Transf3d::translation(row.shift) * Transf3d::rotation(row.angle, row.axis);
        Body layer = notchedLayer();
        layer.transform(matrix);
        Body box = Body::box(row.corner, row.size);
        box.transform(matrix);
        const double slop = 1e-6 * box.surfaceArea();
        // Where faces of the two coincide, each order keeps its first operand's, up to the tolerance apart.
        const double orderSlop = 1e-6 * (layer.surfaceArea() + box.surfaceArea());
        try {
            const Body united = layer + box, common = layer * box, cut = layer - box;
            const Body unitedBoxFirst = box + layer, commonBoxFirst = box * layer;
            for (const Body* result : {&united, &common, &cut, &unitedBoxFirst, &commonBoxFirst})
                EXPECT_TRUE(result->isEmpty() || result->isValid(-1));
            EXPECT_NEAR(united.volume() + common.volume(), layer.volume() + box.volume(), slop);
            EXPECT_NEAR(cut.volume() + common.volume(), layer.volume(), slop);
            EXPECT_NEAR(united.volume(), unitedBoxFirst.volume(), orderSlop);
            EXPECT_NEAR(common.volume(), commonBoxFirst.volume(), orderSlop);
        } catch (const ErrorCode& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// A box across the tip of the narrow notch between the layer's piece below the door's head and the piece beyond, its
// side flush with the notch's near side and its top a few tolerances into the layer's front, which the notch's tip
// touches: inside the box the notch is narrower than the tolerance, so that its two sides there have the same corners
// and bound nothing. The box's side flush with the near one lies where the layer is on both sides of the closed notch,
// not where it has no thickness, and must not be kept in the union as the layer's outside, with edges that no other
// face of the result has.
TEST(Boolean, BoxAcrossTheTipOfANotchNarrowerThanTheTolerance)
{
    const Point3d lower(764.00000620686853, -43.309772367427811, 1918.5132587653204);
    const Point3d upper(1414.2135623730946, -12.49999313308701, 2000);
    for (const Placement& placement : placements()) {
        SCOPED_TRACE(placement.name);
        Body layer = notchedLayer();
        layer.transform(placement.matrix);
        const Body box = placedBox(placement.matrix, lower, upper - lower);
        // What they have in common is the box's top part where the piece below the door's head lies, from the
        // front of its slanted end on, as thick as the box reaches into the layer.
        const double common = (upper.x - 843.91018006153809) * (upper.z - lower.z) * (upper.y + 12.500000000000455);
        expectOperations(layer, box, layer.volume() - common, common, 1e-10 * (layer.volume() + box.volume()));
    }
}

// Far away the planarity allowance exceeds the tolerance, and a retry may not put the corner of a layer's piece lying a
// few tolerances off the side of a long box into that side, which would bend the whole of it and make the union too
// large. Where the first tolerance fails, it must throw and leave the layer as it was.
TEST(Boolean, RetryBendsNoWideFaceOfTheOtherBodyFartherThanTheFirstToleranceDoes)
{
    Transf3d placement;
    const double rows[3][4] = {{-0.49091003218568674, -0.36798956266365912, 0.78967779636384428, -4344635.6475237701},
                               {0.78191567057087097, -0.58583469391869802, 0.21308588765305575, 6570929.1850364627},
                               {0.38420726751995915, 0.72206744364483999, 0.57532893410035668, 8574866.9663080238}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            placement.m[r][c] = rows[r][c];
    Body layer = notchedLayer();
    layer.transform(placement);
    const Point3d lower(648.25423535043058, -13000, 999.99999991314087),
        upper(818.91018006153809, 13000, 2099.9999977290067);
    Body box = Body::box(lower, upper - lower);
    box.transform(placement);
    const Body first = layer + box;
    const double before = layer.volume();
    armFirstToleranceFault(1);
    try {
        layer += box;
        EXPECT_NEAR(layer.volume(), first.volume(), 1) << "off by " << layer.volume() - first.volume();
    } catch (const ErrorCode& error) {
        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        EXPECT_EQ(layer.volume(), before);
    }
    armFirstToleranceFault(0);
}

// A box's edge passes a fraction of the tolerance from an edge of the layer, within the tolerance of that edge's end
// along it, while the end lies just over the tolerance from the box's edge and from the plane of the box's face along
// it, so that it may not go onto the box's edge: one box lies across the triangle on the notch's top, the other beside
// the apex of the notch. The edges must meet where they cross, so that the triangle is cut across the box and the
// difference, intersection and union are right. Each box as built and placed as it was found.
TEST(Boolean, BoxEdgeCrossingAnEdgeNearItsEndThatMayNotGoOntoTheBoxEdge)
{
    const struct {
        Point3d lower, upper;
        double common; // worked out from the layer's outline
        double placement[3][4];
    } boxes[] = {
        {{815.95933030468996, -12.499998970228518, 1000},
         {818.91018431845328, -5.8580909766667189, 2100},
         1439.2236450641,
         {{-0.58548029300693383, 0.26449288281451711, 0.76632652403592361, -3925.4284123968464},
          {-0.64182366568348659, 0.42624764070762644, -0.63747574931113593, 2590.1606661775613},
          {-0.49525267154163544, -0.86507598725871959, -0.079801801979809128, 6521.0612181602801}}},
        {{1414.2135623730946, -4.1666666391908151, 999.99999993626056},
         {1415.2552280256448, 0, 2100},
         2604.1620159108,
         {{0.046631427551288018, -0.87622207660312501, 0.4796461012432357, 5433.7896038453291},
          {-0.54725542821131601, 0.37928793237389269, 0.74609125490705674, 4794.1636018352219},
          {-0.83566560672183832, -0.29728023282560312, -0.46183055000008066, -5252.5598929154539}}},
    };
    for (const auto& each : boxes) {
        Transf3d placement;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                placement.m[r][c] = each.placement[r][c];
        for (const bool placed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "common " << each.common << (placed ? ", placed" : ", as built"));
            const Transf3d matrix = placed ? placement : Transf3d();
            Body layer = notchedLayer();
            layer.transform(matrix);
            Body box = Body::box(each.lower, each.upper - each.lower);
            box.transform(matrix);
            const double slop = 1e-10 * (layer.volume() + box.volume());
            const struct {
                BoolOperType operation;
                double volume;
            } operations[] = {{kBoolOperUnite, layer.volume() + box.volume() - each.common},
                              {kBoolOperSubtract, layer.volume() - each.common},
                              {kBoolOperIntersect, each.common}};
            for (const auto& [operation, volume] : operations)
                try {
                    const Body result = layer.boolOper(box, operation);
                    EXPECT_TRUE(result.isValid(-1)) << operation;
                    EXPECT_NEAR(result.volume(), volume, slop) << operation;
                } catch (const ErrorCode& error) {
                    ADD_FAILURE() << "operation " << operation << ": " << error.what();
                }
        }
    }
}

namespace {

// A box placed with the layer, turned about an axis and moved, with what the two have in common worked out from the
// layer's outline.
struct TurnedBoxAndLayer {
    Point3d corner;
    Vector3d size;
    double angle;
    Vector3d axis, shift;
    double common;
    // The box turned about its corner by this much before the layer's turn.
    double tilt = 0;
    Vector3d tiltAxis = {0, 0, 1};
};

// Each operation on the turned layer and box gives the right volume, taken layer first, box first, or both.
void expectRight(const TurnedBoxAndLayer& row, bool layerFirst = true, bool boxFirst = true)
{
    SCOPED_TRACE(testing::Message() << "common " << row.common);
    const Transf3d matrix = Transf3d::translation(row.shift) * Transf3d::rotation(row.angle, row.axis);
    Body layer = notchedLayer();
    layer.transform(matrix);
    Body box = Body::box(row.corner, row.size);
    if (row.tilt != 0)
        box.transform(Transf3d::rotation(row.tilt, row.tiltAxis, row.corner));
    box.transform(matrix);
    // Where faces of the two lie within the tolerance of each other, a result keeps one of them.
    const double slop = 1e-6 * (layer.surfaceArea() + box.surfaceArea());
    if (layerFirst)
        expectOperations(layer, box, layer.volume() - row.common, row.common, slop);
    if (boxFirst)
        expectOperations(box, layer, box.volume() - row.common, row.common, slop);
}

} // namespace

// Boxes turned with the layer, their faces a tolerance or two from the layer's beside a sharp corner of its pieces,
// where the faces about the corner are cut at one edge of the box and not at the next: one reaching from the piece
// beyond the notch to a tolerance past the back end of the first piece, whose intersection with the layer has a lump
// at the slanted end of that piece; one beside the front corner of the slanted end of the piece below the door's head,
// lying mostly in the gap before it. The regions on either side of the lost cut make one part, decided in the layer
// at one edge and out of it at another, which must lie where its points clear of the layer lie. Taken the other way,
// the box first would drop the lump from the intersection, and the layer first would take the whole of the second
// box into the layer.
TEST(Boolean, BoxCutByTheLayerAtOneEdgeOnlyGoesWhereItsPointsLie)
{
    const TurnedBoxAndLayer rows[] = {
        {{1425.7236552126994, -4.1666646666665148, 1176.1080207009693},
         {-830.4202719011414, 97.702875309066471, -1176.1080207009693},
         4.2049260828915171,
         {-0.62214665911367528, 0.11658291259476417, -0.21492283705869164},
         {-579.64413544722743, 278.20060937611737, -645.0815271050925},
         2993934.0011550193},
        {{843.91017896153812, -12.500000500000001, -4.9999999999999998e-07},
         {-38.207011820235493, 1, 2700},
         3.3272274750993698,
         {0.58958098899057831, -0.97174323509586391, -0.18646460284856481},
         {-9840311.0350065567, -1627018.9326983541, -9793743.2749803457},
         21482.9563269122},
    };
    for (const auto& row : rows)
        expectRight(row);
}

namespace {

// Each operation on the turned layer and box, in both orders, gives the right volume or fails and leaves its
// operand as it was.
void expectRightOrFails(const TurnedBoxAndLayer& row)
{
    const Transf3d matrix = Transf3d::translation(row.shift) * Transf3d::rotation(row.angle, row.axis);
    Body layer = notchedLayer();
    layer.transform(matrix);
    Body box = Body::box(row.corner, row.size);
    if (row.tilt != 0)
        box.transform(Transf3d::rotation(row.tilt, row.tiltAxis, row.corner));
    box.transform(matrix);
    const double slop = 1e-6 * (layer.surfaceArea() + box.surfaceArea());
    const struct {
        const Body& target;
        const Body& tool;
        BoolOperType operation;
        double volume;
    } operations[] = {
        {layer, box, kBoolOperUnite, layer.volume() + box.volume() - row.common},
        {layer, box, kBoolOperSubtract, layer.volume() - row.common},
        {layer, box, kBoolOperIntersect, row.common},
        {box, layer, kBoolOperUnite, layer.volume() + box.volume() - row.common},
        {box, layer, kBoolOperSubtract, box.volume() - row.common},
        {box, layer, kBoolOperIntersect, row.common},
    };
    for (const auto& [target, tool, operation, volume] : operations) {
        SCOPED_TRACE(testing::Message() << "operation " << operation << (&target == &box ? ", box first" : ""));
        Body result(target);
        try {
            if (operation == kBoolOperUnite)
                result += tool;
            else if (operation == kBoolOperSubtract)
                result -= tool;
            else
                result *= tool;
            EXPECT_TRUE(result.isEmpty() || result.isValid(-1));
            EXPECT_NEAR(result.volume(), volume, slop);
        } catch (const ErrorCode& error) {
            EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
            EXPECT_EQ(result.volume(), target.volume());
            EXPECT_EQ(result.faceCount(), target.faceCount());
        }
    }
}

} // namespace

// A box turned with the layer, its side in the end of the piece below the door's head and across the edge where that
// end meets the notch's side at the layer's back, an edge lying inside the back face, and its bottom exactly a
// tolerance below the layer's. The layer's corner at the foot of that edge lies exactly a tolerance from the box's
// bottom edge, which rounding puts it on for neither face there, while the box's other side meets the back face's
// bottom edge: the back face and the box's side cross along a line that their common vertices cover only from the top
// of the edge up, and a cut stopping inside both faces would leave the back face whole and take the whole box into
// the layer. Each operation gives the right volume or fails and leaves its operand as it was.
TEST(Boolean, BoxAcrossTheEdgeInTheLayersBackIsRightOrFails)
{
    expectRightOrFails({{1414.2135623730946, -4.1666656666665149, 2220.4121103165207},
                        {-83.935121470020661, 15.058995187234947, -2220.4121113165206},
                        3.1604383503970124,
                        {-0.15575372087272643, -0.2465515049825272, -0.61320376163472579},
                        {0, 0, 0},
                        776543.8144332537});
}

// Boxes turned with the layer whose faces lie exactly a tolerance from the layer's or pass exactly through its
// corners, where rounding puts a corner of one body on an edge of the other for one face and off it for the
// next: a face of one body then keeps a span of its crossing with the other as bounding nothing, and the regions
// about it are decided alike by a flood across the cut that was lost. A box spanning the slanted end above the
// door's head, its back a tolerance from the layer's; a box above the door's head whose side lies in the plane of
// that end's back edge; a box along the back from the first piece's slanted end to the front corner of the piece
// below the door's head, its bottom a tolerance above the layer's; a box whose side passes through that front
// corner and whose bottom lies a tolerance under the door's head; a box in the first piece at the front edge of its
// slanted end, its corner two tolerances behind the layer's front and one above the height of the door's head,
// turned 3.2e-5 rad about that corner. Left to the flood, each result would lack a lump of the layer or the box, or
// have one too many.
TEST(Boolean, BoxesALostCutWouldFloodAcrossAreRightOrFail)
{
    const TurnedBoxAndLayer rows[] = {
        {{818.91018006153809, -9.9999999999999995e-07, 2700.000004},
         {-2.9508517187477992, -69.294532428426706, -2700.0000019999998},
         4.8778697571671836,
         {0.99478502360725085, -0.94163303452547509, 0.55583140035893575},
         {78.183485910422903, -344.3475326540327, 597.48468003763321},
         12909.9675195215},
        {{818.91018006153809, -7.6019545959050916, 2416.4069981967109},
         {-818.91018136153809, 7.6019555959050917, 283.59299980328888},
         1.1720498456602957,
         {0.84031988638016375, -0.2733464396355435, 0.69508586547805873},
         {-9649607.8461345118, 8261537.4010098083, -8081431.7783200322},
         1320037.7870536470},
        {{593.8173225211716, 0, 9.9999999999999995e-07},
         {250.09285704036643, -1, 1999.9999989999999},
         5.2783702615423662,
         {0.81473353293906148, 0.81887500690958182, 0.70749414611131889},
         {-171.70454355385999, 441.30572521571133, -983.38496095209689},
         55208.1865306685},
        {{843.91018006153809, -27.199573591302709, 1999.9999989999999},
         {393.56687348245555, 1654.4635352728931, 611.10568893985919},
         5.4609319152862517,
         {0.33471351127212534, 0.48609400302768302, -0.82052452461778547},
         {7988349.488363591, 9252714.9408308342, -4945691.4493266027},
         3006386.9420425310},
        {{648.2542330303055, -12.499998, 2000.0000010000001},
         {-39.999048570058861, 8.3333303333324835, 57.525386491740839},
         1.5302744350790773,
         {-0.26681168965664281, -0.95198444951704519, -0.49649497713410029},
         {-601.56886783011873, 257.9050788661097, -217.79800170611352},
         10713.5883712983,
         3.1909489059524563e-05,
         {0.95698892160214277, -0.92829992489104662, -0.87676340544464315}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "common " << row.common);
        expectRightOrFails(row);
    }
}

// Boxes turned with the layer whose faces lie exactly a tolerance from the layer's, which the first tolerance takes
// as flush or apart by rounding: a box along the back from the first piece's slanted end to the front corner of the
// piece below the door's head, its bottom a tolerance above the layer's; a box across the tip of the thin piece
// beside the door, its bottom a tolerance under the door's head; a box in the piece beside the door from a tolerance
// before its start, its back a tolerance inside the layer's, moved 1e7 away; a box under the door's head across the
// whole layer, its back a tolerance inside the layer's. Where the first tolerance fails there, a retry that takes
// those faces as flush, with corners a tolerance off them, keeps to what the first tolerance may decide, and each
// operation gives the right volume.
TEST(Boolean, BoxesATolerancePlusRoundingFromTheLayersFacesAreRight)
{
    const TurnedBoxAndLayer rows[] = {
        {{593.8173225211716, 0, 9.9999999999999995e-07},
         {250.09285704036643, -1, 1999.9999989999999},
         5.2783702615423662,
         {0.81473353293906148, 0.81887500690958182, 0.70749414611131889},
         {-171.70454355385999, 441.30572521571133, -983.38496095209689},
         55208.1865306685},
        {{1415.2552285397612, -12.5, 1999.9999989999999},
         {-17.710835885415399, 94.121425644169875, 1},
         1.414722575716423,
         {0.18548461942845273, 0.51842613074553823, -0.53801845979147389},
         {815.12271744940495, 719.36553106167071, 438.10633131765672},
         221.3854420573},
        {{1414.2135613730945, -4.1666686666665154, 999.999999},
         {1504.9751027990692, 4.1666676666665152, -406.86591080174594},
         4.5538858440812771,
         {0.96998952329300359, 0.52505642645325135, -0.44999551286925099},
         {4699371.7168020317, 7113693.7759098997, 581069.06026370369},
         2396597.9920535428},
        {{1446.0629217553244, -9.9999999999999995e-07, 2000},
         {-26586.516003232093, -12.4999985, -11854.810724064142},
         1.7974510107315995,
         {-0.89454455749838924, 0.23635442954301311, -0.33864464864752664},
         {0, 0, 0},
         30897764.1929654069},
    };
    for (const auto& row : rows)
        expectRight(row);
}

// Boxes 3e7 away lying outside the layer but for a sliver a tolerance deep along its back or its front, a side
// a tolerance beyond the end of the piece below the door's head. Every face of the box is decided inside the layer
// but for strips along that sliver, and the slivers of the face lying on the layer's plane have the fewest
// corners; a point test of the box's wide faces, well clear of the layer, must still take it out, so that no
// operation gives the whole box as inside.
TEST(Boolean, BoxesDecidedWholeOnASliverAreTestedOnTheirWideFaces)
{
    const TurnedBoxAndLayer rows[] = {
        {{1414.2135633736946, -12.499999000000001, 1000},
         {-299.74770271324928, -266.60130726288293, 153.01939707483848},
         4.6547875055536876,
         {0.999926977407537, 0.39706618825750328, 0.90931835399769123},
         {-27199727.362049084, -23574482.569400087, 12380672.933275945},
         0.0458672127},
        {{1414.2135613740948, -9.9900000000000009e-07, 2000.0000010000001},
         {-114.85767528432395, 162.78328232388594, -185.564220079927},
         3.7425663415837671,
         {0.87743776766054227, 0.53300926750441668, 0.07860419679399322},
         {-27933707.726340819, -11553024.014437642, -11405795.355650663},
         0.0212921615},
    };
    for (const auto& row : rows)
        expectRight(row);
}

// Two of the boxes above whose side lies in the plane of the slanted end's back edge, with a corner on that edge
// and the edge from that corner running along the layer's back edges within the tolerance: the box spanning that
// end above the door's head, its back a tolerance inside the layer's, taken first, and the box above the door's
// head whose back lies a tolerance behind the layer's, in either order. The layer's corners on that line, or the
// box's, lie exactly a tolerance from the other body's back plane; left off the other's edge, the side of the box
// keeps only the span across the layer's front, and the cut is lost. In these orders every operation is right.
TEST(Boolean, BoxesWhoseEdgeRunsAlongTheLayersBackEdgeAreRight)
{
    const struct {
        TurnedBoxAndLayer row;
        bool layerFirst, boxFirst;
    } cases[] = {
        {{{818.91018006153809, -9.9999999999999995e-07, 2700.000004},
          {-2.9508517187477992, -69.294532428426706, -2700.0000019999998},
          4.8778697571671836,
          {0.99478502360725085, -0.94163303452547509, 0.55583140035893575},
          {78.183485910422903, -344.3475326540327, 597.48468003763321},
          12909.9675195215},
         false,
         true},
        {{{818.91018006153809, -7.6019545959050916, 2416.4069981967109},
          {-818.91018136153809, 7.6019555959050917, 283.59299980328888},
          1.1720498456602957,
          {0.84031988638016375, -0.2733464396355435, 0.69508586547805873},
          {-9649607.8461345118, 8261537.4010098083, -8081431.7783200322},
          1320037.7870536470},
         true,
         true},
    };
    for (const auto& [row, layerFirst, boxFirst] : cases)
        expectRight(row, layerFirst, boxFirst);
}

// A box in the piece below the door's head, its front a tolerance inside the layer's, its top a tolerance above the
// door's head and its end a tolerance short of the tip of the thin piece beside the door, turned with the layer and
// moved 1e6 away. The thin piece's front corner at the door's head goes onto the box's front a tolerance under the
// box's top edge, where both of the corner's edges in the door's head meet that edge: the door's head keeps a spike
// out to the corner and back, and the corner, lying on the box's edge between two vertices of the result, is taken
// out of it. The spike must go with it, or the result is not closed.
TEST(Boolean, BoxWhoseEdgePassesATolerancePastACornerIsRightOrFails)
{
    expectRightOrFails({{1415.2552280397601, -3.0000000000000001e-06, 2000.0000010000001},
                        {-270.53478211150525, -12.499996000001001, -2000},
                        2.6763805282318072,
                        {-0.47005133981322733, 0.73707241475953933, -0.083489030770794948},
                        {520565.94252338173, -897041.73407637875, 689902.38775085902},
                        6750346.5551831136});
}

// A box above the door's head whose front lies a tolerance inside the layer's back and whose bottom lies just under
// a tolerance below the door's head at the end of the piece below it, tilted by 3.6e-3 rad about that corner and
// turned with the layer. The corner goes onto the layer's edge at the back of that end, a tolerance off the box's
// front plane, and the layer's corner at the top of the edge lies 1.0009 tolerances beyond that plane: the edges of
// the notch's top from it pass through the box's front face just outside the box of the face's corners. Every result
// must pass the validity test or the operation fail.
TEST(Boolean, EdgesThroughAFaceBentByAMovedCornerAreSeen)
{
    expectRightOrFails({{1414.2135623730946, -9.9999999999999995e-07, 1999.9999990010001},
                        {76.13789706410958, -270.21031009092758, 273.84920216643872},
                        5.2668816750359202,
                        {-0.9975892238946138, 0.57293673264178469, -0.20490827204033979},
                        {0, 0, 0},
                        256801.1858195411,
                        0.0035899013668098628,
                        {0.13965450761236675, -0.48346089958715777, -0.25961587771031225}});
}

// Boxes turned with the layer whose faces lie about a tolerance from the layer's: one across the layer from a
// tolerance before its front, starting 1e-3 short of the tip of the thin piece beside the door, its top 1.3
// tolerances above the door's head, moved 1e7 away, where the layer's corners that the Boolean puts a tolerance from
// the box's faces lie 1.00024 tolerances from their planes in the world; one three tolerances under the layer at the
// back corner of the slanted end of the piece below the door's head, its side 1.000001 tolerances inside the plane of
// the layer's back, tilted by 2.1e-5 rad, whose edges run from 1.29 tolerances on one side of a face's plane to
// 1.0000004 on the other. An edge that passes a face's plane by no more than the tolerance and the rounding of a
// distance from a plane, which the validity test allows, does not cross the face, and every result is right.
TEST(Boolean, EdgesPassingAFaceByTheToleranceToRoundingDoNotCrossIt)
{
    const TurnedBoxAndLayer rows[] = {
        {{843.90918006153811, -12.500000999999999, 2000.0000012999999},
         {2134.2867376470635, 2986.5727777206939, -114.17169204458565},
         1.8037711613435841,
         {0.324129969347146, -0.68149237258909434, -0.87963775266830058},
         {-9673524.812389737, -8865788.8396648783, -7538038.6396538354},
         2831453.8401617976},
        {{818.91017906153809, -1.000001e-06, -3.0000000000000001e-06},
         {1, 252.44012371079805, -170.9536973142306},
         2.8578020737224401,
         {-0.13937617449305539, -0.61110514752981615, 0.23059879590926546},
         {215.75901708446722, -219.76149517083942, -101.60212250874712},
         0,
         2.0972988736173452e-05,
         {-0.40135319385256574, -0.94120117385665958, 0.11217924061260431}},
    };
    for (const auto& row : rows)
        expectRight(row);
}

// Boxes turned with the layer and moved 1e6 away behind the layer's back, sunk a tolerance into it, with an end a
// tolerance or 1.0003 tolerances past the end of the piece below the door's head, over the tip of the notch beside
// it: one 286 high below the door's head; one along the layer from a tolerance before its start, below the door's
// head up to a tolerance above its height; one 1 wide from just over a tolerance above the layer's bottom. The
// notch's side leaves that end at a slant, so that a sliver of it a tolerance wide lies inside the box, between
// corners a tolerance apart at either end: traced through them, its face in the box less the layer runs out along
// the sliver and back, along edges that other faces have too. Those folds enclose nothing, and no face of the result
// passes through the sliver: every result is valid and right, or the operation fails.
TEST(Boolean, SliversOfTheNotchAToleranceWideFoldingBackAlongThemselvesAreValid)
{
    const TurnedBoxAndLayer rows[] = {
        {{1414.2135633730948, -9.9999999999999995e-07, 951.78243381933055},
         {-123.25114612179313, 1, -286.6124572954219},
         5.4270305412577953,
         {0.4037210832643725, 0.25502249911430463, 0.096617916100695922},
         {-422801.26744344784, 457980.77523413405, 363634.9335313678},
         0.0353253138},
        {{1414.2135633730948, -9.9999999999999995e-07, 2000.0000010000001},
         {-1414.2135643730949, 251.59897707248916, -207.401577234939},
         5.7168776681345728,
         {0.016799986375436449, 0.0099420284019620109, -0.96040027453892574},
         {-547633.41517381021, 533794.73376065306, 348414.48492682225},
         0.2469337213},
        {{1414.2135633733947, -9.9999999999999995e-07, 1.0006e-06},
         {-1, 2218.1380242113132, 1833.3141611962642},
         3.7795173106841595,
         {0.11520266090941123, -0.34264772894886364, -0.65496095449583613},
         {497570.94047096471, -296637.10675060394, -503177.86690711929},
         0.0018333139},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "common " << row.common);
        expectRightOrFails(row);
    }
}

// The layer and a box behind its back, sunk a tolerance into it, whose end lies a tolerance past the end of the
// piece below the door's head, over the tip of the notch; at the origin, and turned and moved 1e6 away. The union's
// back has a hole where the box meets it, joined to the back's outline by a bridge up the notch's edge, which the
// notch's two sides have too, and the difference, box first, has a sliver of the notch's side that runs out along
// such edges and back. Both halves of each are taken alike: every face's loops cover its area, points beside the
// box just inside and outside the layer's back lie inside and outside the union, and the union less the box again,
// where it succeeds, is the layer less the box.
TEST(Boolean, BridgesAlongEdgesThatOtherFacesHaveTooAreTakenAlike)
{
    const Point3d corner(1414.2135633730948, -9.9999999999999995e-07, 951.78243381933055);
    const Vector3d size(-123.25114612179313, 1, -286.6124572954219);
    const double common = 0.0353253138;
    const Transf3d matrices[] = {
        Transf3d(),
        Transf3d::translation({-422801.26744344784, 457980.77523413405, 363634.9335313678}) *
            Transf3d::rotation(5.4270305412577953, {0.4037210832643725, 0.25502249911430463, 0.096617916100695922}),
    };
    for (const Transf3d& matrix : matrices) {
        Body layer = notchedLayer();
        layer.transform(matrix);
        Body box = Body::box(corner, size);
        box.transform(matrix);
        const Body unions[] = {Body(layer).boolOper(box, kBoolOperUnite), Body(box).boolOper(layer, kBoolOperUnite),
                               Body(box).boolOper(layer, kBoolOperSubtract)};
        for (const Body& result : unions) {
            ASSERT_TRUE(result.isValid(-1));
            for (const Face* face = result.faceList(); face; face = face->next()) {
                double area = 0;
                for (const auto& loop : face->extractAllLoops()) {
                    Vector3d sum;
                    for (const Edge* edge : loop)
                        sum += (edge->startPoint() - loop.front()->startPoint()) *
                               (edge->endPoint() - loop.front()->startPoint());
                    area += sum % face->plane().normal / 2;
                }
                EXPECT_NEAR(area, face->area(), 1e-9 * std::max(1.0, face->area()));
            }
        }
        for (const Body* result : {&unions[0], &unions[1]})
            for (const double x : {900.0, 1200.0, 1350.0, 1414.0, 2000.0, 2700.0})
                for (const double z : {50.0, 300.0, 600.0, 1200.0, 1900.0}) {
                    SCOPED_TRACE(testing::Message() << "at " << x << ", " << z);
                    const bool behindTheBox = x > 1291 && x < 1414.2 && z > 665.2 && z < 951.7;
                    EXPECT_EQ(result->contains(matrix * Point3d(x, -1e-3, z)), 4);
                    EXPECT_EQ(result->contains(matrix * Point3d(x, 0, z)), behindTheBox ? 4 : 3);
                    EXPECT_EQ(result->contains(matrix * Point3d(x, 1e-3, z)), behindTheBox ? 4 : 0);
                }
        try {
            Body less = Body(unions[0]).boolOper(box, kBoolOperSubtract);
            EXPECT_TRUE(less.isValid(-1));
            EXPECT_NEAR(less.volume(), layer.volume() - common, 1e-6 * (layer.surfaceArea() + box.surfaceArea()));
        } catch (const ErrorCode& error) {
            EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        }
    }
}

// Boxes through the layer that stand a tolerance out of its back or its front, over the hole they make in it: the
// union has that face and the box's end a tolerance apart, both imprint a sheet in the face's plane, and the sheet's
// region over the face carries the hole's corners twice and matches no region of the body, or the face's outline is
// not imprinted at all and lies inside the sheet's region about the body. A slice there must hold the face, as a
// slice just inside it does, or fail. The plane is the layer's face at the origin, and far away the union's face's
// own, which its vertices at the layer's face and at the box's end fit best.
TEST(Boolean, SliceInTheLayersFaceBesideABoxStandingAToleranceOutIsRightOrFails)
{
    struct Case {
        Point3d corner;
        Vector3d size;
        Transf3d matrix;
        bool boxFirst;
        bool front;
    };
    const Case cases[] = {
        {{843.91017906153809, 1e-6, 1000.000002},
         {571.34505297822318, -117.62170624460035, -12.867709292290364},
         {},
         false,
         false},
        {{1415.2552260397611, 1e-6, 1192.1385112604105},
         {-83.877553046637388, -4.1666686666665154, -296.97987810631167},
         Transf3d::translation({967723.76141867728, -26595664.263680737, 19180448.401374698}) *
             Transf3d::rotation(2.6633303597202169, {-0.79034755648345034, 0.77168465133828246, -0.9706045295301704}),
         true,
         false},
        {{843.91018106153808, -12.500000999999999, 2e-6},
         {571.34505097822318, 8.3333323333334839, 1999.999996},
         Transf3d::translation({-860754.83381309151, 673791.62443592213, -556674.52497529332}) *
             Transf3d::rotation(4.4268971693727988, {0.80964671489667439, -0.30319054789511324, -0.33624731327342505}),
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box at " << c.corner.x << ", " << c.corner.z);
        Body layer = notchedLayer();
        layer.transform(c.matrix);
        Body box = Body::box(c.corner, c.size);
        box.transform(c.matrix);
        const Body result =
            c.boxFirst ? Body(box).boolOper(layer, kBoolOperUnite) : Body(layer).boolOper(box, kBoolOperUnite);
        const Point3d origin = c.matrix * Point3d(0, c.front ? -12.5 : 0, 0);
        Plane face(origin, c.matrix * Point3d(0, c.front ? -1 : 1, 0) - c.matrix * Point3d(0, 0, 0));
        if (!c.matrix.isIdentity()) {
            double largest = 0;
            const Vector3d outward = face.normal;
            for (const Face* own = result.faceList(); own; own = own->next())
                if (own->plane().normal % outward > 1 - 1e-9 && std::fabs(own->plane().distance(origin)) < 1e-3 &&
                    own->area() > largest) {
                    largest = own->area();
                    face = own->plane();
                }
            ASSERT_GT(largest, 0);
        }
        const auto sliceArea = [&](double offset) {
            double area = 0;
            for (const auto& loop : result.sliceLoops(Plane(face.normal, face.d - offset))) {
                Vector3d sum;
                for (std::size_t i = 1; i + 1 < loop.size(); ++i)
                    sum += (loop[i] - loop[0]) * (loop[i + 1] - loop[0]);
                area += sum % face.normal / 2;
            }
            return area;
        };
        const double inside = sliceArea(-1e-4);
        try {
            EXPECT_NEAR(sliceArea(0), inside, 1e-6 * inside);
        } catch (const ErrorCode& error) {
            EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        }
    }
}

// A box sunk into the layer from a tolerance behind its front to a tolerance short of its back, cut from it, turned
// and moved away: a slice 1e-4 inside the front took the sheet's region about the body, which holds the sheet's
// corners far beyond it, as inside. The slice must be the layer's less the box's, or fail.
TEST(Boolean, SliceJustInsideTheLayersFrontBesideABoxSunkIntoItKeepsNothingBeyondIt)
{
    const Transf3d matrix =
        Transf3d::translation({-414697.6785284059, 637711.25162373553, -387452.03829742456}) *
        Transf3d::rotation(1.9660222095111168, {-0.46070706093919633, 0.34869580926744814, -0.30195536129344858});
    Body layer = notchedLayer();
    layer.transform(matrix);
    Body box = Body::box({1405.6398150217944, -12.500002, 247.7694735316793},
                         {103.66734836964935, 12.500001000000001, 2452.2305254683206});
    box.transform(matrix);
    const Body result = Body(layer).boolOper(box, kBoolOperSubtract);
    // The front face's own plane, 1e-4 inside.
    const Point3d front = matrix * Point3d(0, -12.5, 0);
    const Vector3d outward = matrix * Point3d(0, -1, 0) - matrix * Point3d(0, 0, 0);
    Plane plane;
    double largest = 0;
    for (const Face* face = result.faceList(); face; face = face->next())
        if (face->plane().normal % outward > 1 - 1e-9 && std::fabs(face->plane().distance(front)) < 1e-3 &&
            face->area() > largest) {
            largest = face->area();
            plane = Plane(face->plane().normal, face->plane().d + 1e-4);
        }
    ASSERT_GT(largest, 0);
    const auto sliceArea = [&](const Body& body) {
        double area = 0;
        for (const auto& loop : body.sliceLoops(plane)) {
            Vector3d sum;
            for (std::size_t i = 1; i + 1 < loop.size(); ++i)
                sum += (loop[i] - loop[0]) * (loop[i + 1] - loop[0]);
            area += sum % plane.normal / 2;
        }
        return area;
    };
    const double expected = sliceArea(layer) - 103.66734836964935 * 2452.2305254683206;
    try {
        EXPECT_NEAR(sliceArea(result), expected, 1e-6 * expected);
    } catch (const ErrorCode& error) {
        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
    }
}

namespace {

// Slices the result in the plane and judges the slice at a grid of points of the face at faceY of the body's own
// coordinates (x across from x0 to x1 by dx, z up from z0 to z1 by dz), carried by the matrix and dropped onto the
// plane: a point that the result holds inside must lie in the slice and one that it holds outside must not, while
// points on its boundary are not judged. The slice may instead fail, as a failed Boolean.
void expectSliceRightOverGrid(const Body& result, const Plane& plane, const Transf3d& matrix, double faceY, double x0,
                              double x1, double dx, double z0, double z1, double dz)
{
    Body sheet;
    try {
        result.slice(plane, sheet);
    } catch (const ErrorCode& error) {
        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        return;
    }
    int judged = 0, wrong = 0;
    for (double x = x0; x < x1; x += dx)
        for (double z = z0; z < z1; z += dz) {
            const Point3d onFace = plane.project(matrix * Point3d(x, faceY, z));
            const int place = result.contains(onFace);
            if (place != 0 && place != 4)
                continue;
            ++judged;
            bool inSlice = false;
            for (const Face* face = sheet.faceList(); face && !inSlice; face = face->next())
                inSlice = face->isPointInside(onFace);
            wrong += inSlice != (place == 4);
        }
    EXPECT_GT(judged, 0);
    EXPECT_EQ(wrong, 0) << "of " << judged;
}

} // namespace

// Unions and differences of the layer and a box, turned and moved far away, sliced in a plane nearly in the layer's
// back or front: a point of a grid over that face carried onto the plane that the result holds clear of its boundary
// must lie in the slice, and one clear outside it must not; or the slice fails.
// - A box standing a tolerance out of the back, sliced in the back plane as the transform carries it: its normal,
//   from the transformed axes, is off the back's by their rounding, so that the plane runs up to 3 tolerances inside
//   parts of the back and outside others.
// - A box standing a tolerance above the layer's top, flush with its front to within 2 tolerances, sliced in a plane
//   tilted off the front by 4.4e-8 rad, which crosses the front and runs about 90 tolerances behind the box's face:
//   the lines where the plane crosses the box's bottom and the top beneath it lie a little over the tolerance apart.
// - The box less the layer, the box reaching a tolerance past the jamb of the door's notch and below the layer's
//   bottom, sliced in a plane tilted off the front by 9e-8 rad, which crosses it: the result keeps slivers a tolerance
//   thick there and a face of no width between them, where the plane's crossings make two vertices a tolerance apart,
//   and the loop of the box's section, turning at one of them, runs round the part of the sheet inside the layer,
//   351,769 mm2 beside the jamb and the bottom, as if it were the section's; its point well inside lies elsewhere.
// - The union, layer first, with a box whose side stands 1.5 tolerances short of the jamb and whose bottom stands 1.1
//   above the layer's, sliced 3.5 tolerances in front of the front and tilted off it by 2.2e-8 rad, which dips into
//   the layer beside the jamb: the plane's crossings with the jamb and with the notch's slanted face beside it run
//   down their common edge a fraction of a tolerance apart, their order about the vertex where they meet is that of no
//   drawing in the plane, and the box's section, traced as one cycle round both its sides, had no area and was dropped.
// - The layer less a box through it that stops half a tolerance short of the back, so that the result is open there
//   through the layer, sliced in a plane tilted off the back by 6e-10 rad: the sheet's region over the rest of the
//   back also ran over 274,212 mm2 of the opening, while its point well inside lay on the back.
TEST(Boolean, SliceInAPlaneTiltedOffTheLayersFaceKeepsWhatLiesBehindItOrFails)
{
    struct Case {
        const char* name;
        Vector3d move;
        double turn;
        Vector3d axis;
        Point3d corner;
        Vector3d size;
        bool boxFirst;
        double faceY;    // the face, in the layer's coordinates
        Vector3d normal; // the plane's, or null for the face's as the transform carries it
        double d;
        BoolOperType operation = kBoolOperUnite;
    };
    const Case cases[] = {
        {"back, as carried",
         {967723.76141867728, -26595664.263680737, 19180448.401374698},
         2.6633303597202169,
         {-0.79034755648345034, 0.77168465133828246, -0.9706045295301704},
         {1415.2552260397611, 1e-6, 1192.1385112604105},
         {-83.877553046637388, -4.1666686666665154, -296.97987810631167},
         true,
         0,
         {},
         0},
        {"front, tilted across it",
         {7915689.6467876052, 25918987.673695378, -23370134.672112301},
         0.34619549990400711,
         {0.069284676935108536, -0.4591668493792731, 0.13991679883262576},
         {818.91018206253807, -1.0003e-06, 2700.0000010003},
         {173.05875041926484, -12.499997999700001, 277.6038171358453},
         false,
         -12.5,
         {-0.10591761887413427, 0.99385114727347035, 0.032270033703737933},
         -24167037.103099111},
        {"box less the layer, front tilted across it",
         {-91806.93000654738, 877081.80525423551, -21498.632547130026},
         2.1545376999019856,
         {0.27513067968630867, -0.48786398047180668, -0.11854795244842542},
         {648.25423003130652, -12.5, -1.001e-06},
         {765.95933334238805, 35.530046010750624, 2700.0000020016},
         true,
         0,
         {-0.46245347738242271, 0.5752510262208298, 0.67470218473693067},
         -532493.46824572701,
         kBoolOperSubtract},
        {"union layer first, front a few tolerances off",
         {-7064307.81562341, -8204414.9898597635, 13209136.510594456},
         6.0871788136457115,
         {0.32260672766572629, 0.40657731401415986, -0.47391899453933506},
         {867.43319961011071, -12.5, 1.1000000000000001e-06},
         {546.78036126298434, 32.453006925620635, 2136.3496354397857},
         false,
         0,
         {-0.12623721640346919, 0.98725977631505057, -0.096862269563850717},
         8487577.2946343254},
        {"layer less a box half a tolerance short of the back, back tilted across it",
         {-477478.11755630962, 252295.64351424162, 784340.6491876652},
         1.9406030594249795,
         {-0.86295562655641278, -0.62155441647334231, 0.59033611300903033},
         {1415.2542290397612, -4.9999999999999998e-07, 2000.0000012999999},
         {-571.34404767822309, -12.499999499999999, -1000.0000002999999},
         false,
         0,
         {0.04104229685444518, -0.0059392150990795565, -0.9991397577881278},
         804761.16298971581,
         kBoolOperSubtract},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Transf3d matrix = Transf3d::translation(c.move) * Transf3d::rotation(c.turn, c.axis);
        Body layer = notchedLayer();
        layer.transform(matrix);
        Body box = Body::box(c.corner, c.size);
        box.transform(matrix);
        const Body result =
            c.boxFirst ? Body(box).boolOper(layer, c.operation) : Body(layer).boolOper(box, c.operation);
        const Point3d origin = matrix * Point3d(0, c.faceY, 0);
        const Plane plane = c.normal.isNull() ? Plane(origin, ((matrix * Point3d(0, c.faceY, 1) - origin) *
                                                               (matrix * Point3d(1, c.faceY, 0) - origin))
                                                                  .normalized())
                                              : Plane(c.normal, c.d);
        expectSliceRightOverGrid(result, plane, matrix, c.faceY, 25, 2828, 50, 25, 3000, 50);
    }
}

// The union of a box standing out of the layer's front, its back a tolerance inside the front, sliced in the front's
// plane as the transform carries it: the box's section lies inside the front's, and the sheet must count it once,
// the front's area, or the slice fails. Its loop was traced into the front's region through a vertex they share, a
// second piece inside the first, and the slice gave the front and the box's section both.
TEST(Boolean, SliceInTheLayersFrontBesideABoxStandingOutOfItCountsTheBoxOnce)
{
    const Transf3d matrix =
        Transf3d::translation({-326744.66333193728, -937128.57490616513, 395070.94585460203}) *
        Transf3d::rotation(3.796310920189939, {-0.8377789006061056, 0.80844663635471958, -0.68729124197072711});
    Body layer = notchedLayer();
    layer.transform(matrix);
    Body box = Body::box({1374.3662281775155, -12.499999000000001, 1000.000001},
                         {462.08148667595663, -2204.4945125930094, -931.7007291017436});
    box.transform(matrix);
    const Body result = Body(box).boolOper(layer, kBoolOperUnite);
    const Point3d origin = matrix * Point3d(0, -12.5, 0);
    const Plane plane(
        origin, ((matrix * Point3d(0, -12.5, 1) - origin) * (matrix * Point3d(1, -12.5, 0) - origin)).normalized());
    Body sheet;
    try {
        result.slice(plane, sheet);
    } catch (const ErrorCode& error) {
        EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
        return;
    }
    double area = 0;
    for (const Face* face = sheet.faceList(); face; face = face->next())
        area += face->area();
    EXPECT_NEAR(area, 7128047.77, 1);
}

// Door walls and blocks turned about the upright by 1e-4 rad or less, at the door's head or in its opening, turned
// and moved 1e7 to 3e7 away, sliced in planes within 1e-9 rad of a face of the wall. Each point of a grid over the
// wall's face about the block, carried onto the plane, must lie in the slice just where the result holds it clear of
// its boundary, or the slice must fail.
//  - The union with a block in the opening whose back runs from 0.01 mm past the wall's back to 0.033 mm inside it,
//    its top 2.4 tolerances over the head, sliced 6e-10 rad off the wall's back. Where the block's section joins the
//    wall's back at the head, the section's corner and the point where the block's back crosses the head lie a
//    fraction of the tolerance apart, each on the line of its neighbours: dropping both cuts across the opening.
//  - The wall less a block over the head, 2 tolerances above it, whose back cuts a notch up to 0.03 mm deep into the
//    wall's front, sliced 8e-10 rad off the front. At the retries' wider tolerances the lintel under the notch has
//    no thickness, and the notch's section, whose point lies in the front's plane, is taken as inside the wall.
TEST(Boolean, SliceOfADoorWallAndABlockTurnedSlightlyAtItsHeadKeepsWhatTheWallHoldsOrFails)
{
    struct Case {
        const char* name;
        double left, right, head, length, height, thickness; // the wall, its opening from left to right
        Point3d block[8];
        Vector3d move;
        double turn;
        Vector3d axis;
        BoolOperType operation;
        Vector3d normal;
        double d;
        double faceY, bottom, top; // the face judged and the heights of the grid over it
    };
    const Case cases[] = {
        {"the union with a block in the opening, by the back",
         1113.9037429524972,
         1849.9513393553007,
         2225.5481605443547,
         3301.1553691892541,
         2786.7265357538386,
         255.75889340525441,
         {{1268.9494028852687, 255.76903809292546, 2158.7587567317946},
          {1268.9494028852687, 255.76903809292546, 2225.5481629373226},
          {1268.9377865729268, 99.31921791255607, 2158.7587567317946},
          {1268.9377865729268, 99.31921791255607, 2225.5481629373226},
          {2102.289676417508, 255.70716303999671, 2158.7587567317946},
          {2102.289676417508, 255.70716303999671, 2225.5481629373226},
          {2102.2780601051663, 99.257342859627329, 2158.7587567317946},
          {2102.2780601051663, 99.257342859627329, 2225.5481629373226}},
         {-18312920.012967542, -12587567.480823955, 22244350.277793631},
         5.5953159576552185,
         {-0.03252368494251634, -0.5448831335093125, -0.66061963828691839},
         kBoolOperUnite,
         {-0.48394532029161091, 0.86453512531970822, 0.13555789927660664},
         -995710.86496997019,
         255.75889340525441,
         2100,
         2325},
        {"the wall less a block over the head, by the front",
         1203.0768860047942,
         2685.8962011164135,
         2298.2163790265163,
         3263.2846911074216,
         2832.3844190878026,
         198.83419186085342,
         {{1405.0932126592306, 0.029812523341030486, 2298.2163809908666},
          {1405.0932126592306, 0.029812523341030486, 2312.5932404498426},
          {1405.0713566178047, -268.21962515438531, 2298.2163809908666},
          {1405.0713566178047, -268.21962515438531, 2312.5932404498426},
          {2041.2250989422441, -0.022017314511700088, 2298.2163809908666},
          {2041.2250989422441, -0.022017314511700088, 2312.5932404498426},
          {2041.2032429008182, -268.27145499223803, 2298.2163809908666},
          {2041.2032429008182, -268.27145499223803, 2312.5932404498426}},
         {10772558.445110673, 1975731.3297640432, -11324019.138117094},
         0.9216212419696781,
         {0.56739189058537254, -0.47259998958637783, -0.053773563006735192},
         kBoolOperSubtract,
         {0.13559615617444859, -0.76566141317772296, -0.62878953776395397},
         -7068401.0348000145,
         0,
         2250,
         2350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Point3d profile[] = {{0, 0, 0},       {c.left, 0, 0},   {c.left, 0, c.head},     {c.right, 0, c.head},
                                   {c.right, 0, 0}, {c.length, 0, 0}, {c.length, 0, c.height}, {0, 0, c.height}};
        const Transf3d matrix = Transf3d::translation(c.move) * Transf3d::rotation(c.turn, c.axis);
        Body wall = Body::extrusion(profile, 8, {0, c.thickness, 0});
        wall.transform(matrix);
        Body block = Body::convexHull(std::vector<Point3d>(std::begin(c.block), std::end(c.block)));
        block.transform(matrix);
        const Body result = Body(wall).boolOper(block, c.operation);
        const Plane plane(c.normal, c.d);
        expectSliceRightOverGrid(result, plane, matrix, c.faceY, c.left + 5, c.right, 10, c.bottom, c.top, 2.5);
    }
}

// A box in the door's opening whose end lies a tolerance past the back corner of the slanted end of the piece below
// the door's head and whose top lies a tolerance above the door's head, turned with the layer and moved 1e6 away: it
// shares with the layer only the tolerance under the slanted end of the piece above the door, 2e-6 mm3, whose volume,
// summed about one of the result's corners from products of vectors over a thousand long, rounds by more than it is
// worth. The intersection must be valid, or empty, or fail.
TEST(Boolean, IntersectionOfASliverFarAwayIsValidOrEmpty)
{
    expectRightOrFails({{642.37378072314357, 3.6002997301694215, 772.1607980618744},
                        {176.53640033839451, -7.7669653968359365, 1227.8392029381257},
                        3.5228748074392167,
                        {0.12771371396837217, -0.56006111206652198, 0.071137865451290416},
                        {-451377.52013476694, -992827.23845969967, 281454.75519304618},
                        0.0000020495});
}

// A box and a prism beside it whose top falls away from the box's top by `drop` over its length of 10: the two
// tops meet flush at the common edge, and their normals agree within a normal's tolerance. Where the far end of
// the prism's top lies within the tolerance of the box's top plane they merge; farther off, one merged face
// would have corners off its plane, and they must stay two faces.
TEST(Boolean, NeighboursLeaningApartMergeOnlyWhereTheirCornersLieOnThePlane)
{
    const struct {
        double drop;
        int faces;
    } cases[] = {{5e-7, 6}, {2e-6, 7}, {5e-6, 7}};
    for (const auto& each : cases)
        for (const Placement& placement : placements()) {
            Body box = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 10});
            const Point3d side[] = {{10, 0, 0}, {20, 0, 0}, {20, 0, 10 - each.drop}, {10, 0, 10}};
            Body prism = Body::extrusion(side, 4, {0, -1, 0}, {0, 10, 0});
            prism.transform(placement.matrix);
            const double volume = box.volume() + prism.volume();
            ASSERT_NO_THROW(box += prism) << each.drop << ", " << placement.name;
            EXPECT_TRUE(box.isValid(-1)) << each.drop << ", " << placement.name;
            EXPECT_EQ(box.faceCount(), each.faces) << each.drop << ", " << placement.name;
            // The merged top's corners lie up to the drop off its plane, which moves the volume by up to the
            // drop times the top's area.
            EXPECT_NEAR(box.volume(), volume, each.drop * 20 * 10) << each.drop << ", " << placement.name;
        }
}

namespace {

// A solid from its corners and its faces' cycles of corner numbers.
Body solidOf(const std::vector<Point3d>& corners, const std::vector<std::vector<int>>& faces)
{
    Body body;
    std::vector<Vertex*> vertices;
    for (const Point3d& corner : corners)
        vertices.push_back(body.addVertex(corner));
    for (const auto& face : faces) {
        std::vector<Vertex*> cycle;
        for (const int corner : face)
            cycle.push_back(vertices[static_cast<std::size_t>(corner)]);
        body.addFace(cycle);
    }
    body.linkPartners();
    return body;
}

double shortestEdge(const Body& body)
{
    double shortest = std::numeric_limits<double>::infinity();
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            shortest = std::min(shortest, edge->vector().length());
    }
    return shortest;
}

} // namespace

// A tool of two lumps whose edges run side by side 0.9 of the tolerance apart, where the second lies along an edge of
// the first, a box, is united with a box whose face crosses both edges at a slant, as random chains leave them: the
// second lump a triangular prism, and a prism of 11 facets. The face meets the two edges at points just over the
// tolerance apart and must not take a vertex for each, which would leave an edge about the tolerance long between them;
// uniting the tool's box once more, which lies in the result, must then still succeed.
TEST(Boolean, FaceCrossingEdgesOfLumpsNearlyTheToleranceApart)
{
    struct Solid {
        std::vector<Point3d> corners;
        std::vector<std::vector<int>> faces;
    };
    const std::vector<std::vector<int>> boxFaces = {{0, 1, 2, 3}, {1, 4, 5, 2}, {4, 6, 7, 5},
                                                    {6, 0, 3, 7}, {0, 6, 4, 1}, {3, 2, 5, 7}};
    const struct {
        const char* name;
        Solid box, lump, other;
    } cases[] = {
        {"beside a triangular prism",
         {{{0, 0, 0},
           {97.898843223332904, 203.70794059043354, -52.739635200439061},
           {236.31123173710102, 136.12277742768632, -56.858391013779048},
           {138.41238851376812, -67.585163162747222, -4.1187558133399866},
           {109.40862844405207, 221.73438203400744, 38.253104951505584},
           {247.82101695782018, 154.14921887126022, 34.134349138165597},
           {11.509785220719172, 18.026441443573908, 90.992740151944645},
           {149.9221737344873, -49.558721719173313, 86.873984338604657}},
          boxFaces},
         {{{42.415618854509447, 54.769969421312311, 110.20087318659446},
           {54.401871216766409, -21.71646851045616, 126.91100081326969},
           {107.01813234066825, -22.053049813603145, 99.688592705603639},
           {95.031879978411283, 54.433388118165304, 82.978465078928423},
           {54.534622509298899, 28.096457396008439, 49.070912401708505},
           {107.15088363320072, 27.759876092861433, 21.848504294042456},
           {41.062815676776097, 84.715786065742165, 75.488721540173572},
           {93.679076800677933, 84.379204762595151, 48.26631343250753}},
          boxFaces},
         {{{96.429969383057681, 23.485124430773322, 118.85261765092729},
           {160.27386936765612, 80.529988802183681, 265.5799880549331},
           {157.24960719056583, 147.47542634290045, 187.979159613956},
           {93.405707205967346, 90.430561971490079, 41.251789209950147},
           {209.10789910381266, 23.688322225526722, 171.91090628417703},
           {206.08363692672231, 90.633759766243472, 94.310077843199892}},
          {{0, 1, 2, 3}, {1, 4, 5, 2}, {4, 0, 3, 5}, {0, 4, 1}, {3, 2, 5}}}},
        {"beside a prism of 11 facets",
         {{{0, 0, 0},
           {165.2644820314122, 51.055094591263078, 153.10732479374016},
           {121.55166983633279, -37.862721896185839, 229.94155080493385},
           {-43.712812195079401, -88.917816487448917, 76.834226011193692},
           {85.357574039007616, 139.40970461124937, 209.89638305509499},
           {41.644761843928215, 50.49188812380045, 286.73060906628871},
           {-79.906907992404584, 88.354610019986282, 56.789058261354839},
           {-123.61972018748398, -0.56320646746263492, 133.62328427254852}},
          boxFaces},
         {{{42.742052368845314, -33.004201468562506, 96.812839220811483},
           {61.936482020669715, -10.960298066230589, 65.748050557364877},
           {31.07050186531924, 109.81976587129714, 132.38327541165773},
           {11.876072213494844, 87.775862468965215, 163.44806407510433},
           {23.651939927858937, -8.6124411383077089, 43.758716394119034},
           {-7.2140402274915303, 112.16762279922003, 110.39394124841188},
           {4.4575102760345402, -30.656344540639626, 74.82350505756564},
           {-26.408469879315938, 90.123719396888106, 141.45872991185848}},
          boxFaces},
         {{{-182.18638845851842, 60.774866777919257, -34.187483528539374},
           {-152.79216777803643, 30.52551496807483, -88.594107224261421},
           {38.30886416399602, 18.805957745982056, 21.167802429179957},
           {8.9146434835140269, 49.055309555826511, 75.57442612490199},
           {-118.36839385714767, 38.452527326527786, -147.68125016085116},
           {72.732638084884769, 26.732970104435054, -37.919340507409814},
           {-89.84437168897054, 82.039133439062155, -192.68916194574331},
           {101.25666025306188, 70.319576216969409, -82.927252292301958},
           {-76.276276770791441, 147.44689383319064, -209.32814859794294},
           {114.82475517124101, 135.72733661109788, -99.566238944501563},
           {-81.971883371554611, 213.9093067329282, -192.31544942083838},
           {109.12914857047784, 202.18974951083547, -82.553539767397012},
           {-105.12287663875095, 260.32502564357753, -147.05247619717207},
           {85.978155303281483, 248.6054684214848, -37.290566543730705},
           {-138.37897978714744, 271.95738776880569, -87.90990311257174},
           {52.722052154885006, 260.23783054671287, 21.852006540869624},
           {-171.18161504352446, 245.11320032419579, -33.665079239945385},
           {19.919416898507961, 233.39364310210306, 76.096830413495994},
           {-193.11617748632767, 188.31530315144681, -1.5403528832414253},
           {-2.0151455442952226, 176.59574592935405, 108.22155677019994},
           {-197.21859852217932, 119.59662728814202, -1.7350976782434913},
           {-6.1175665801468995, 107.87707006604927, 108.02681197519787}},
          {{0, 1, 2, 3},
           {1, 4, 5, 2},
           {4, 6, 7, 5},
           {6, 8, 9, 7},
           {8, 10, 11, 9},
           {10, 12, 13, 11},
           {12, 14, 15, 13},
           {14, 16, 17, 15},
           {16, 18, 19, 17},
           {18, 20, 21, 19},
           {20, 0, 3, 21},
           {0, 20, 18, 16, 14, 12, 10, 8, 6, 4, 1},
           {3, 2, 5, 7, 9, 11, 13, 15, 17, 19, 21}}}},
    };
    for (const auto& each : cases) {
        const Body lump = solidOf(each.lump.corners, each.lump.faces);
        Body tool = lump;
        tool.combine(solidOf(each.other.corners, each.other.faces));
        Body body = solidOf(each.box.corners, each.box.faces);
        ASSERT_NO_THROW(body += tool) << each.name;
        EXPECT_GT(shortestEdge(body), 10 * gEpsAbs) << each.name;
        const double volume = body.volume();
        ASSERT_NO_THROW(body += lump) << each.name;
        EXPECT_TRUE(body.isValid(-1)) << each.name;
        EXPECT_NEAR(body.volume(), volume, 1e-9 * volume) << each.name;
    }
}

// Boxes flush at a corner, the smaller one's corner off by up to the tolerance in each coordinate: such a corner can
// lie more than the tolerance from the other box's corner yet within it of that box's edges and faces, and must still
// be taken as meeting them, welded or put on the edges, and within the tolerance of a face's boundary as seen in its
// plane it must be put in a face, so that unions are valid and cuts keep no slivers.
TEST(Boolean, FlushBoxesWithCornersOffByLessThanTheTolerance)
{
    std::vector<Vector3d> offsets = {{-0.54532185007058628, -0.36205554437827367, 0.95644579242840846}};
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> within(-1, 1);
    while (offsets.size() < 200)
        offsets.emplace_back(within(random), within(random), within(random));
    const struct {
        BoolOperType operation;
        double volume;
    } operations[] = {{kBoolOperUnite, 1000}, {kBoolOperSubtract, 875}, {kBoolOperIntersect, 125}};
    const std::vector<Placement> all = placements();
    for (const Placement& placement : {all[0], all[2]})
        for (const Vector3d& offset : offsets)
            for (const auto& each : operations) {
                const Body a = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 10});
                const Body b = placedBox(placement.matrix, Point3d(0, 0, 0) + offset * gEpsAbs, {5, 5, 5});
                std::ostringstream what;
                what.precision(17);
                what << placement.name << ", offset " << offset.x << ", " << offset.y << ", " << offset.z
                     << ", operation " << each.operation;
                try {
                    const Body result = a.boolOper(b, each.operation);
                    EXPECT_TRUE(result.isValid(-1)) << what.str();
                    EXPECT_NEAR(result.volume(), each.volume, 1e-4) << what.str();
                    // A corner lying out of the large box farther than the tolerance stands out of a union.
                    const double outside =
                        std::hypot(std::min(offset.x, 0.0), std::min(offset.y, 0.0), std::min(offset.z, 0.0));
                    if (each.operation != kBoolOperUnite || outside < 1) {
                        EXPECT_EQ(result.faceCount(), each.operation == kBoolOperSubtract ? 9 : 6) << what.str();
                    }
                } catch (const ErrorCode& error) {
                    ADD_FAILURE() << what.str() << ": " << error.what();
                }
            }
}

// Two bodies whose facing sides lie the whole tolerance apart, to rounding, united: the union joins them there, the
// contact dropped, or sets them side by side, the two sides kept, or fails. Turned so that rounding puts some corners
// of the second body's side onto the first's and leaves the others a tolerance off, the side was bent and only the part
// on the first body was joined, the rest kept on both faces: a box's side, half of it along its diagonal, so that the
// area came out neither way, and a thin layer's, along its end edge, so that the two sides lay on each other from
// there. Areas and volumes are those of the boxes and the halves of a box cut along its diagonal in plan.
TEST(Boolean, UnionOfBodiesAToleranceApartJoinsThemOrSetsThemSideBySide)
{
    const double t = gEpsAbs;
    const double diagonal = std::hypot(100.0, 60.0);
    const Transf3d oblique = Transf3d::rotation(1.234, Vector3d(1, 2, 3));
    const auto turned = [](int step) { return Transf3d::rotation(2 * M_PI * step / 24, {0, 0, 1}); };
    const Transf3d mirrored = Transf3d::mirroring(Plane({0, 0, 0}, Vector3d(0, 1, 0)));
    const auto halfOfABox = [](const Transf3d& m, const std::vector<Point3d>& corners) {
        std::vector<Point3d> placed;
        for (const Point3d& corner : corners)
            placed.push_back(m * corner);
        return Body::extrusion(placed.data(), static_cast<int>(placed.size()), m * Vector3d(0, 0, 50));
    };
    const Vector3d acrossTheCut = Vector3d(60, 100, 0).normalized() * t;
    const struct Row {
        const char* name;
        Transf3d matrix;
        std::function<std::pair<Body, Body>(const Transf3d&)> bodies;
        double volume, apartArea, contact;
    } rows[] = {
        {"a box beside a box's side", oblique * turned(22),
         [&](const Transf3d& m) {
             return std::pair(placedBox(m, {0, 0, 0}, {100, 80, 60}), placedBox(m, {100 + t, 20, 10}, {50, 40, 30}));
         },
         540000, 37600 + 9400, 40 * 30},
        {"a box flush beside a box's side", oblique * turned(11),
         [&](const Transf3d& m) {
             return std::pair(placedBox(m, {0, 0, 0}, {100, 80, 60}), placedBox(m, {100 + t, 0, 0}, {50, 80, 60}));
         },
         720000, 37600 + 23600, 80 * 60},
        {"a layer on a layer", oblique * turned(1),
         [&](const Transf3d& m) {
             return std::pair(placedBox(m, {0, 0, 0}, {200, 10, 30}), placedBox(m, {0, 10 + t, 0}, {200, 5, 30}));
         },
         90000, 16600 + 14300, 200 * 30},
        // Turned so, the second layer's corners at the origin's end lie some 8 from it, while the first layer's face
        // under them reaches 200 out: their distance from that face rounds as the face does, not as they would.
        {"a layer on a layer, by the origin", mirrored * oblique * turned(11),
         [&](const Transf3d& m) {
             return std::pair(placedBox(m, {0, 0, 0}, {200, 10, 30}), placedBox(m, {0, 10 + t, 0}, {200, 5, 30}));
         },
         90000, 16600 + 14300, 200 * 30},
        {"a thin layer on a layer, by the origin", mirrored * oblique * turned(11),
         [&](const Transf3d& m) {
             return std::pair(placedBox(m, {0, 0, 0}, {200, 10, 30}), placedBox(m, {0, 10 + t, 0}, {200, 3 * t, 30}));
         },
         60000 + 200 * 3 * t * 30, 16600 + 2 * (200 * 3 * t + 3 * t * 30 + 200 * 30), 200 * 30},
        {"a thin layer on a layer", turned(4),
         [&](const Transf3d& m) {
             return std::pair(placedBox(m, {0, 0, 0}, {200, 10, 30}), placedBox(m, {0, 10 + t, 0}, {200, 3 * t, 30}));
         },
         60000 + 200 * 3 * t * 30, 16600 + 2 * (200 * 3 * t + 3 * t * 30 + 200 * 30), 200 * 30},
        {"the halves of a box cut along its diagonal", oblique * turned(2),
         [&](const Transf3d& m) {
             return std::pair(halfOfABox(m, {{0, 0, 0}, {100, 0, 0}, {0, 60, 0}}),
                              halfOfABox(m, {Point3d(100, 0, 0) + acrossTheCut, Point3d(100, 60, 0) + acrossTheCut,
                                             Point3d(0, 60, 0) + acrossTheCut}));
         },
         300000, 2 * (6000 + (100 + 60 + diagonal) * 50), diagonal * 50},
    };
    for (const Row& row : rows) {
        const auto [first, second] = row.bodies(row.matrix);
        Body result(first);
        try {
            result += second;
        } catch (const ErrorCode& error) {
            EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed) << row.name;
            EXPECT_EQ(result.volume(), first.volume()) << row.name;
            continue;
        }
        EXPECT_TRUE(result.isValid(-1)) << row.name;
        const double area = result.surfaceArea(), volume = result.volume();
        // Joined, the gap between the sides is filled, by the tolerance at most.
        const bool apart = std::fabs(area - row.apartArea) < 1e-6 * row.apartArea &&
                           std::fabs(volume - row.volume) < 0.01 * t * row.contact;
        const bool joined = std::fabs(area - (row.apartArea - 2 * row.contact)) < 1e-6 * row.apartArea &&
                            volume > row.volume - 0.01 * t * row.contact &&
                            volume < row.volume + 1.01 * t * row.contact;
        EXPECT_TRUE(apart || joined) << row.name << ": area " << area << ", volume off by " << volume - row.volume;
    }
}

// A box of 5 whose corner lies about the tolerance off a corner of a box of 10 in each coordinate, far from the origin,
// where rounding decides whether a vertex lies within the tolerance of a face or an edge, each case in both operand
// orders:
// - a corner of one box just over the tolerance outside a face of the other, which must not be put onto that face and
//   take its edges along so that one passes within the tolerance of an edge it was found clear of, where it leaves the
//   face;
// - an edge passing within the tolerance of the other box's edge near a corner of it, farther than the tolerance from
//   that corner;
// - a vertex put onto an edge after the crossing of another edge there is made, which must not land on the crossing;
// - an edge passing within the tolerance of the other box's edge near its own end, whose corner lies just over the
//   tolerance from the plane of a face along that edge and so cannot go onto it: the edges must still meet;
// - a box's edge passing the other's face just over the tolerance outside its boundary, which the validity check must
//   not take for piercing the face where the face's plane coordinates round it within the tolerance;
// - a face of the large box, bent where its corner is welded to the small box's, whose own plane's constant, taken over
//   from the world, rounds there by about a hundredth of the tolerance: a corner of the small box just under the
//   tolerance from that plane, 0.994 tolerances in the first of the last four cases, must be measured against the face
//   as it lies.
// Every union must be valid, and every difference and intersection right.
TEST(Boolean, FarBoxesWithCornersAboutTheToleranceOff)
{
    const Point3d corners[] = {
        {-1.0114325524096703e-06, -1.4182094573754602e-06, -1.05497534922957e-06},
        {1.0050605865488175e-06, -1.4667986949666736e-06, -1.200553331931177e-06},
        {8.8119075152074457e-07, 9.9683259933282605e-07, -1.4535635054820335e-06},
        {-1.0030713248784142e-06, -2.4896938608305686e-08, -1.280518373217435e-06},
        {1.6970643288590358e-07, -9.9761360192686759e-07, -6.9097103986478687e-07},
        {1.0048711945389457e-06, 1.0728693207833535e-06, -3.7989843549350373e-07},
        {9.9725007426162107e-07, 1.0696160266135079e-06, -5.39e-08},
        {-2.022306784211351e-07, -9.9376936401906794e-07, -4.6979954274822334e-07},
        {-1.0048007434453493e-06, 8.7898498949222614e-07, -6.1926383756249589e-07},
        {-1.0039597192302775e-06, 1.365892543347533e-06, -1.6362664263371859e-07},
        {1.4187663431883008e-06, -9.9836026133417927e-07, -8.8424416951417088e-07},
    };
    for (const Point3d& corner : corners)
        for (const Placement& placement : placements()) {
            SCOPED_TRACE(::testing::Message()
                         << corner.x << ", " << corner.y << ", " << corner.z << ", " << placement.name);
            const Body small = placedBox(placement.matrix, corner, {5, 5, 5});
            const Body large = placedBox(placement.matrix, {0, 0, 0}, {10, 10, 10});
            for (const auto& [a, b] : {std::pair(&small, &large), std::pair(&large, &small)})
                try {
                    const Body united = *a + *b, cut = *a - *b, common = *a * *b;
                    EXPECT_TRUE(united.isValid(-1));
                    EXPECT_TRUE(cut.isEmpty() || cut.isValid(-1));
                    EXPECT_TRUE(common.isValid(-1));
                    // About the tolerance of the small box stands out of the large one on some sides.
                    EXPECT_NEAR(common.volume(), 125, 2e-4);
                    EXPECT_NEAR(cut.volume() + common.volume(), a->volume(), 2e-4);
                    EXPECT_NEAR(united.volume() + common.volume(), 1125, 2e-4);
                } catch (const ErrorCode& error) {
                    ADD_FAILURE() << error.what();
                }
        }
}

// A box turned about the vertical, sunk about the tolerance into a slab's top across the slab's front edge, so that
// its two bottom edges pass under that edge at about the tolerance, each turned with its operands, so that
// rounding finds one bottom edge within the tolerance of the slab's edge and the other just over it. An edge found
// clear of another is not on it where it pierces that edge's faces; an edge found within the tolerance of it meets
// it there, and not again where it pierces the slab's front, which rounding may put just over the tolerance below
// the slab's edge: each operation gives the volumes of two bodies that only touch.
// Tilted by 2e-8 rad about its own x axis, the box's bottom lies 0.8 tolerances from the slab's top at two corners
// and 1.2 at the others. The near corners go onto the top and turn the bottom edges leaving them, so that the one
// found just over the tolerance from the slab's edge passes within it: where the two meet must lie within the
// tolerance of the box's bottom, which keeps its plane.
TEST(Boolean, BoxSunkAboutTheToleranceAcrossASlabsEdge)
{
    const struct {
        double turn, depth; // about the vertical, and into the slab in tolerances
        Vector3d axis;
        double angle;
        double tilt = 0; // about the box's own x axis
    } rows[] = {
        {0.9, 1.0000000033, {1, 2, 3}, 1.234},
        {0.9, 1, {-0.97083849866603544, 0.46374219730493116, -0.015728007266373467}, 0.5866172501909801},
        {1.5707963267948966, 1, {0.44111914711962341, -0.9885298777438587, 0.85128697363650208}, 4.1912561333466281},
        {0.3, 0.9999999967, {-0.24545072737798002, 0.88610706795782801, -0.5480232352242963}, 2.4121312470779435},
        {1.2, 1, {0.78137651904649097, -0.54682963225365855, 0.91209721362166007}, 5.8596655067968504},
        {1.5707963267948966, 1.0000000033, {1, 2, 3}, 1.234},
        {0.9, 1.000000001, {0.44111914711962341, -0.9885298777438587, 0.85128697363650208}, 4.1912561333466281},
        {2.2, 1.000000001, {0.44111914711962341, -0.9885298777438587, 0.85128697363650208}, 4.1912561333466281},
        {2.2, 1, {0.44111914711962341, -0.9885298777438587, 0.85128697363650208}, 4.1912561333466281},
        {0.9, 1.000000001, {0.78137651904649097, -0.54682963225365855, 0.91209721362166007}, 5.8596655067968504},
        {0.9, 1, {0.78137651904649097, -0.54682963225365855, 0.91209721362166007}, 5.8596655067968504},
        {0.3, 1, {0, 0, 1}, 0, -2e-8},
        {0.3, -1, {0, 0, 1}, 0, 2e-8},
        {2.7, -1, {1, 2, 3}, 1.234, -2e-8},
        {2.7, 0.9999999, {1, 2, 3}, 1.234, 2e-8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "turn " << row.turn << ", depth " << row.depth << ", axis " << row.axis.x << ", " << row.axis.y
                     << ", " << row.axis.z << ", angle " << row.angle << ", tilt " << row.tilt);
        const Transf3d placement = Transf3d::rotation(row.angle, row.axis);
        const Body slab = placedBox(placement, {0, -40, -20}, {100, 40, 20});
        Body sunk = Body::box({-10, -10, 0}, {20, 20, 10});
        sunk.transform(Transf3d::translation({50, 0, -row.depth * gEpsAbs}) * Transf3d::rotation(row.turn, {0, 0, 1}) *
                       Transf3d::rotation(row.tilt, {1, 0, 0}));
        sunk.transform(placement);
        const Body box = sunk;
        for (const auto& [a, b] : {std::pair(&slab, &box), std::pair(&box, &slab)})
            for (const BoolOperType operation : {kBoolOperUnite, kBoolOperSubtract, kBoolOperIntersect}) {
                SCOPED_TRACE(::testing::Message() << (a == &slab ? "slab" : "box") << ", operation " << operation);
                const double expected = operation == kBoolOperUnite      ? 84000
                                        : operation == kBoolOperSubtract ? a->volume()
                                                                         : 0;
                try {
                    const Body result = a->boolOper(*b, operation);
                    EXPECT_TRUE(result.isEmpty() ? operation == kBoolOperIntersect : result.isValid(-1));
                    // The slab's top, 100 by 40, may take corners of the box lying the tolerance below it.
                    EXPECT_NEAR(result.isEmpty() ? 0 : result.volume(), expected, 4000 * gEpsAbs);
                } catch (const ErrorCode& error) {
                    ADD_FAILURE() << error.what();
                }
            }
    }
}

// A box along the layer's front, a tolerance and a quarter inside it, its end just over the tolerance past the end of
// the piece below the door's head, turned and moved. Corners of the box moved onto the layer bring the edges of its top
// and bottom within the tolerance of the vertical edge at the piece's end, which they pass just over it away when edges
// are crossed, and those edges pierce the layer's front beside it: the vertical edge meets the box there once, not also
// where it crosses the top and bottom planes, and every operation succeeds.
TEST(Boolean, BoxJustPastTheEndOfTheLayersPieceBesideTheNotch)
{
    const Point3d corner(1414.2135635459729, -1.2543533201790569e-06, 1078.240690684353);
    const Vector3d size(-273.05990092073642, 118.32622177705775, -255.97006542481492);
    const Transf3d matrix =
        Transf3d::translation({-652.30614706536051, 421.7713881366081, 128.30783226830667}) *
        Transf3d::rotation(5.1122036047639163, {-0.59911012974482492, -0.14683444180170235, -0.53638008135222282});
    Body layer = notchedLayer();
    layer.transform(matrix);
    Body box = Body::box(corner, size);
    box.transform(matrix);
    // What they have in common is the box's back, as thick as it reaches into the layer.
    const double common = -size.x * -corner.y * -size.z;
    const double slop = 1e-6 * box.surfaceArea();
    expectOperations(layer, box, layer.volume() - common, common, slop);
    expectOperations(box, layer, box.volume() - common, common, slop);
}

// A box turned about the vertical just under a tolerance above the knife edge of a ridge, turned and moved 1e4 away:
// its bottom edges cross the ridge's edge within the tolerance and take a vertex on it, which lies just under the
// tolerance off the box's bottom, where the planes and corners round by about 1e-12 in the world. Every
// operation must succeed: nothing stands in common, and the union may close the gap under the box.
TEST(Boolean, BoxJustUnderAToleranceOverARidgeFarFromTheOrigin)
{
    const struct {
        double turn, gap; // about the vertical, and over the ridge in tolerances
        Vector3d axis;
        double angle;
        Vector3d shift;
    } rows[] = {
        {0.9,
         0.999999,
         {-0.29172391408779297, -0.20652678673540059, -0.82035793155040071},
         3.0576367220466247,
         {9816.4186454229093, 6165.6337286705211, 2989.1775878180815}},
    };
    const Point3d section[] = {{0, -20, -20}, {0, 20, -20}, {0, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "turn " << row.turn << ", gap " << row.gap);
        const Transf3d placement = Transf3d::translation(row.shift) * Transf3d::rotation(row.angle, row.axis);
        Body ridge = Body::extrusion(section, 3, {1, 0, 0}, {100, 0, 0});
        ridge.transform(placement);
        Body box = Body::box({-10, -10, 0}, {20, 20, 10});
        box.transform(Transf3d::translation({50, 0, row.gap * gEpsAbs}) * Transf3d::rotation(row.turn, {0, 0, 1}));
        box.transform(placement);
        const double slop = gEpsAbs * box.surfaceArea();
        expectOperations(ridge, box, ridge.volume(), 0, slop);
        expectOperations(box, ridge, box.volume(), 0, slop);
    }
}

// A door flush with the wall's front and bottom, off by less than the tolerance in both, its front bottom edge
// just over the tolerance from the wall's: the cut must open the wall's front and bottom across the opening.
TEST(Boolean, DoorOffTheWallsFrontAndBottomByLessThanTheTolerance)
{
    const struct {
        double dy, dz;
    } cases[] = {{-0.5, 0.95}, {0.95, -0.5}, {0.8, 0.8}, {-0.8, -0.8}, {0.75, -0.9}, {-0.99, 0.3}};
    for (const Placement& placement : placements())
        for (const auto& each : cases) {
            const Body wall = placedBox(placement.matrix, {0, 0, 0}, {5000, 200, 3000});
            const Body door = placedBox(placement.matrix, {1000, each.dy * gEpsAbs, each.dz * gEpsAbs},
                                        {900, 200 - each.dy * gEpsAbs, 2100});
            try {
                const Body result = wall - door;
                EXPECT_TRUE(result.isValid(-1)) << placement.name << ", " << each.dy << ", " << each.dz;
                EXPECT_NEAR(result.volume(), 2.622e9, 1e-6 * 2.622e9) << placement.name << ", " << each.dy;
                EXPECT_EQ(result.faceCount(), 10) << placement.name << ", " << each.dy << ", " << each.dz;
                EXPECT_EQ(result.vertexCount(), 16) << placement.name << ", " << each.dy << ", " << each.dz;
            } catch (const ErrorCode& error) {
                ADD_FAILURE() << placement.name << ", " << each.dy << ", " << each.dz << ": " << error.what();
            }
        }
}

// A slab whose top has a slot running in from one side to a point, narrower than the tolerance for its last stretch,
// and a block standing on the slab with a corner in that stretch: the corner lies within the tolerance of both sides of
// the slot, so both are cut there, and the slab's top has the stretch between the corner and the point as boundary both
// ways. Where a side of the block runs along the stretch, the block's footprint on the slab's top, on one side of it,
// must be taken as lying in the top, so that its bottom does not stay inside the union; where the corner alone lies
// there, the stretch must not be taken for the top's outside, so that the top keeps its region round it. Every union
// and difference of the two must succeed. The wider slot leaves the stretch about the tolerance wide.
TEST(Boolean, BlockWithACornerInTheNarrowEndOfASlotInASlabsTop)
{
    const std::vector<Point3d> footprints[] = {
        {{40, 25, 10}, {39.5, 25, 10}, {45, 10, 10}, {70, 10, 10}, {60, 40, 10}},
        {{39.5, 25, 10}, {70, 10, 10}, {70, 40, 10}},
    };
    for (const double halfWidth : {2e-5, 5e-5})
        for (const std::vector<Point3d>& footprint : footprints) {
            SCOPED_TRACE(::testing::Message() << "half width " << halfWidth << ", corners " << footprint.size());
            const Point3d slab[] = {
                {0, 0, 0},   {100, 0, 0},           {100, 50, 0}, {0, 50, 0}, {0, 25 + halfWidth, 0},
                {40, 25, 0}, {0, 25 - halfWidth, 0}};
            for (const Placement& placement : placements()) {
                SCOPED_TRACE(placement.name);
                Body a = Body::extrusion(slab, 7, {0, 0, 1}, {0, 0, 10});
                Body b = Body::extrusion(footprint.data(), static_cast<int>(footprint.size()), {0, 0, 1}, {0, 0, 10});
                a.transform(placement.matrix);
                b.transform(placement.matrix);
                ASSERT_TRUE(a.isValid(-1));
                ASSERT_TRUE(b.isValid(-1));
                expectOperations(a, b, a.volume(), 0, 1e-4);
            }
        }
}

// The same slab and a block with its corner alone in the slot's last stretch: the slab's top under the block has the
// stretch as a slit running in from the corner, and the block's bottom has not. Both are the contact, and the union
// keeps neither, in either order.
TEST(Boolean, UnionOfABlockWithACornerInTheNarrowEndOfASlotKeepsNoContactFace)
{
    const Point3d footprint[] = {{39.5, 25, 10}, {70, 10, 10}, {70, 40, 10}};
    const double contact = 30 * 30.5 / 2;
    for (const double halfWidth : {2e-5, 5e-5}) {
        const Point3d slab[] = {{0, 0, 0},   {100, 0, 0},           {100, 50, 0}, {0, 50, 0}, {0, 25 + halfWidth, 0},
                                {40, 25, 0}, {0, 25 - halfWidth, 0}};
        for (const Placement& placement : placements())
            for (const bool slabFirst : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "half width " << halfWidth << ", " << placement.name
                                                  << (slabFirst ? "" : ", block first"));
                Body a = Body::extrusion(slab, 7, {0, 0, 1}, {0, 0, 10});
                Body b = Body::extrusion(footprint, 3, {0, 0, 1}, {0, 0, 10});
                a.transform(placement.matrix);
                b.transform(placement.matrix);
                const double area = a.surfaceArea() + b.surfaceArea() - 2 * contact;
                try {
                    const Body united = slabFirst ? a + b : b + a;
                    EXPECT_TRUE(united.isValid(-1));
                    EXPECT_NEAR(united.volume(), a.volume() + b.volume(), 1e-6 * area);
                    EXPECT_NEAR(united.surfaceArea(), area, 1e-6 * area);
                } catch (const ErrorCode& error) {
                    ADD_FAILURE() << error.what();
                }
            }
    }
}

// A block standing on a top of two faces in one plane, its bottom sloping down into the top by a few tolerances
// over its width: the low corners on the left face lie within the tolerance of it and move onto it, which turns
// the block's bottom edges to pass within the tolerance under the edge between the two faces, and the edge
// pierces the block's sides within the tolerance of their bottom. The edge must meet the block there: the block
// has about 0.0035 in the top, and the results are those of bodies that touch.
TEST(Boolean, BlockSunkByAFewTolerancesAcrossTheSeamOfTwoFacesInOnePlane)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const Point3d block[] = {{24, 20, -0.9e-6}, {44, 20, -5e-6}, {44, 20, 10}, {24, 20, 10}};
    std::vector<Placement> turns = placements();
    turns.push_back({"turned about another axis", Transf3d::rotation(4.1, Vector3d(-2, 1, 0.5))});
    turns.push_back({"turned obliquely far away",
                     Transf3d::translation({3e7, -1e7, 2e6}) * Transf3d::rotation(1.234, Vector3d(1, 2, 3))});
    for (const Placement& placement : turns) {
        SCOPED_TRACE(placement.name);
        Body a = Body::extrusion(top, 5, {0, 100, 0});
        Body b = Body::extrusion(block, 4, {0, 60, 0});
        a.transform(placement.matrix);
        b.transform(placement.matrix);
        expectOperations(a, b, a.volume(), 0, 0.01);
        expectOperations(b, a, b.volume(), 0, 0.01);
    }
}

// A block sunk exactly a tolerance into a top of two faces in one plane, across the seam, turned, the block the first
// operand: rounding finds each of its bottom edges within the tolerance of the seam, and the point where they pass
// on the block's edge just over the tolerance from the top's faces. They meet on the seam, which the faces of both
// bodies see within the tolerance, and the block touches the top.
TEST(Boolean, BlockSunkATolerancePassesTheSeamOfTwoFacesInOnePlaneWithinIt)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const Point3d block[] = {{24, 20, -1e-6}, {44, 20, -1e-6}, {44, 20, 10}, {24, 20, 10}};
    const struct {
        double length;
        Vector3d axis;
        double angle;
    } rows[] = {
        {100, {-0.14569563314324496, -0.029682366020021056, 0.35781417413925443}, 2.5021471100241586},
        {1e6, {0.012850762136459304, -0.86181439291589701, 0.79532614709709271}, 2.9210905985025253},
        {1e6, {-0.89863921719788653, 0.64707227123985933, -0.060718413073280186}, 4.6740984402216537},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.length << " long, axis " << row.axis.x << ", " << row.axis.y << ", "
                                          << row.axis.z << ", angle " << row.angle);
        const Transf3d placement = Transf3d::rotation(row.angle, row.axis);
        Body a = Body::extrusion(top, 5, {0, row.length, 0});
        Body b = Body::extrusion(block, 4, {0, 60, 0});
        a.transform(placement);
        b.transform(placement);
        // What they have in common is the block's bottom, a tolerance thick.
        const double common = 20 * 60 * 1e-6;
        expectOperations(b, a, b.volume() - common, common, 0.01);
    }
}

namespace {

// A block of the given section along y, 60 long, on a slab 50 by 100 whose top lies at z = 0, under three turns
// and in both orders: it touches the slab or has no more than a sliver in it.
void expectBlockStandingOnASlab(const Point3d (&section)[4])
{
    const Placement turns[] = {
        {"turned obliquely", Transf3d::rotation(0.5, Vector3d(1, 2, 3))},
        {"turned about another axis", Transf3d::rotation(2.9, Vector3d(-2, 1, 0.5))},
        {"turned obliquely far away",
         Transf3d::translation({3e7, -1e7, 2e6}) * Transf3d::rotation(0.5, Vector3d(1, 2, 3))},
    };
    for (const Placement& placement : turns) {
        SCOPED_TRACE(placement.name);
        const Body slab = placedBox(placement.matrix, {0, 0, -20}, {50, 100, 20});
        Body block = Body::extrusion(section, 4, {0, 60, 0});
        block.transform(placement.matrix);
        expectOperations(block, slab, block.volume(), 0, 0.01);
        expectOperations(slab, block, slab.volume(), 0, 0.01);
    }
}

} // namespace

// A block whose bottom slopes from 1.5 tolerances above a slab's top at one end to 0.95 into it at the other, the
// block the first operand: its low corners lie inside the top, within the tolerance of it, and its bottom edges
// cross the top's plane within the tolerance of it for most of their length, so nothing cuts either body and the
// block is one part that no common edge decides. A point within the tolerance of the top cannot say whether it
// lies in the slab, so the block must be decided by a point clear of it: the block touches the slab.
TEST(Boolean, BlockTouchingASlabOnlyWithinTheToleranceIsDecidedClearOfIt)
{
    expectBlockStandingOnASlab({{24, 20, 1.5e-6}, {44, 20, -0.95e-6}, {44, 20, 10}, {24, 20, 10}});
}

// A block whose front lies half a tolerance behind a slab's front and whose bottom tilts from 2.5 tolerances into
// the slab's top at one end to 1.5 above it at the other: its front bottom edge passes the slab's front top edge
// within the tolerance, at an angle of 2e-7, at which the directions of the two round alike, with both ends of
// each farther than the tolerance from the other. The edges must meet where they pass, and the block touches the
// slab.
TEST(Boolean, BlockEdgePassingASlabsEdgeAtASlightAngleMeetsIt)
{
    expectBlockStandingOnASlab({{24, 0.5e-6, -2.5e-6}, {44, 0.5e-6, 1.5e-6}, {44, 0.5e-6, 10}, {24, 0.5e-6, 10}});
}

// A block in the back corner of a top of two faces in one plane, its side and its end half a tolerance inside the
// top's, its bottom within the tolerance of the top from 0.95 below it to 0.5 above: its low back corner lies
// within the tolerance of the top's and the back's planes, farther from their edge, and so inside both faces, and
// its upright edge from there crosses the top's back edge a little over the tolerance higher up. The top's plane
// sees the two points as one and its spans there overlap; the top's face under the block must still be traced
// into its region, with either body taken first.
TEST(Boolean, BlockInTheCornerOfATopKeepsTheTopWhole)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const double in = 0.5e-6;
    const Point3d block[] = {
        {30 - in, 40 - in, -0.95e-6}, {50 - in, 40 - in, 0.5e-6}, {50 - in, 40 - in, 10}, {30 - in, 40 - in, 10}};
    const Placement turns[] = {
        {"turned", Transf3d::rotation(5.193393534011733,
                                      Vector3d(-0.81327392985826086, -0.97083849866603544, 0.46374219730493116))},
        {"turned far away",
         Transf3d::translation({1e7, -3e7, 2e6}) *
             Transf3d::rotation(3.5584906400991225,
                                Vector3d(-0.15158858040298873, 0.36846550744688256, 0.8546041146967609))},
    };
    for (const Placement& placement : turns) {
        SCOPED_TRACE(placement.name);
        Body a = Body::extrusion(top, 5, {0, 100, 0});
        Body b = Body::extrusion(block, 4, {0, 60, 0});
        a.transform(placement.matrix);
        b.transform(placement.matrix);
        expectOperations(b, a, b.volume(), 0, 0.01);
        expectOperations(a, b, a.volume(), 0, 0.01);
    }
}

namespace {

// The block touches the top, with no more than a sliver in it, in either order: the union holds both volumes, the
// difference the first operand's and the intersection none. A result that keeps the top's faces may differ by the
// tolerance over their area.
void expectBlockTouchingTheTop(const Body& top, const Body& block)
{
    const double slop = 0.01, topSlop = 0.01 + 1e-6 * top.massProperties().area;
    for (const bool topFirst : {true, false}) {
        SCOPED_TRACE(topFirst ? "top first" : "block first");
        const Body& x = topFirst ? top : block;
        const Body& y = topFirst ? block : top;
        try {
            const Body united = x + y, cut = x - y, both = x * y;
            EXPECT_TRUE(united.isValid(-1));
            EXPECT_NEAR(united.volume(), top.volume() + block.volume(), topSlop);
            EXPECT_TRUE(cut.isEmpty() || cut.isValid(-1));
            EXPECT_NEAR(cut.volume(), x.volume(), topFirst ? topSlop : slop);
            EXPECT_TRUE(both.isEmpty() || both.isValid(-1));
            EXPECT_NEAR(both.volume(), 0, slop);
        } catch (const ErrorCode& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace

// A block sunk about a tolerance into a top of two faces in one plane, on tops from 1,000 to 100,000,000 long: across
// the seam halfway along, or in the back corner with its side and end 0.9 tolerance inside the top's. Turned, the top's
// faces are long and narrow, and their planes must pass within the tolerance of every corner, as they do of a short
// top's, or the block's bottom is not found in the top; nor may the rounding of the volumes of such faces fail the
// Boolean's check of its result's volume. Or the block's bottom lies exactly a tolerance above the top, where rounding
// may find the seam within the tolerance of it and no corner of the block in the top: the block's bottom and the top
// then meet at the seam at an angle that only rounding gives, which cannot tell whether the block lies in the top's
// body, and a point of the block clear of it must; on a top 100,000,000 long that angle is as large as the lean of the
// top's faces, twisted about their length by the rounding of their far corners. Or the block stands just beside the
// seam with its bottom rising from half a tolerance above the top, so that its bottom's edges are laid onto one of the
// top's faces and run on within the tolerance of the other: they meet that face's plane where they were laid, not at a
// place along them that rounding picks. Or a bottom edge of the block lies exactly a tolerance below the top: where the
// Boolean finds it within the tolerance of the top, it must lie within the tolerance of the plane that the top's pieces
// keep. The block touches the top, with no more than a sliver in it, in either order; a result that keeps the top's
// faces may differ by the tolerance over their area.
TEST(Boolean, BlockOnAVeryLongTopOfTwoFacesInOnePlane)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const Transf3d turn = Transf3d::rotation(5.193393534011733,
                                             Vector3d(-0.81327392985826086, -0.97083849866603544, 0.46374219730493116));
    const Placement turns[] = {
        {"turned", turn},
        {"turned far away",
         Transf3d::translation({1e7, -3e7, 2e6}) *
             Transf3d::rotation(1.2827421251535538,
                                Vector3d(-0.77819846622648781, 0.52874520474966147, -0.51491918533979486))},
        {"turned about another axis",
         Transf3d::rotation(3.2540524344701351,
                            Vector3d(0.42752386756705318, 0.77941638131197322, -0.81437502152202335))},
        {"turned about a third axis",
         Transf3d::rotation(1.2818287332982388,
                            Vector3d(-0.62059458794788247, -0.17817543828008908, 0.84255746740800319))},
    };
    const double in = 0.9e-6;
    for (const double length : {1e3, 1e5, 1e6, 1e7, 3e7, 1e8}) {
        const struct {
            const char* name;
            double left, front, low, high;
        } spots[] = {
            {"across the seam", 24, length / 2, -0.95e-6, 1.5e-6},
            {"in the back corner", 30 - in, length - 60 - in, -0.95e-6, -0.95e-6},
            {"a tolerance above the seam", 24, 20, 1e-6, 1e-6},
            {"beside the seam, rising from just above it", 25 - 1.3e-6, 20, 0.5e-6, 1.5e-6},
            {"beside the seam, sinking from just above it", 25 - 1.3e-6, 20, 0.5e-6, -1.5e-6},
            {"across the seam, its far side a tolerance deep", 24, 20, -2.5e-6, -1e-6},
        };
        for (const auto& spot : spots)
            for (const Placement& placement : turns) {
                SCOPED_TRACE(::testing::Message() << length << " long, " << spot.name << ", " << placement.name);
                const Point3d block[] = {{spot.left, spot.front, spot.low},
                                         {spot.left + 20, spot.front, spot.high},
                                         {spot.left + 20, spot.front, 10},
                                         {spot.left, spot.front, 10}};
                Body a = Body::extrusion(top, 5, {0, length, 0});
                Body b = Body::extrusion(block, 4, {0, 60, 0});
                a.transform(placement.matrix);
                b.transform(placement.matrix);
                expectBlockTouchingTheTop(a, b);
            }
    }
}

// A block beside the seam of a top of two faces in one plane, one of its sides half a tolerance from the seam over
// either face, its end 0.9 tolerance inside the top's end, its bottom exactly a tolerance under the top at that side
// and 1.5 or 2.5 tolerances at the other, turned, the block first. The top's corner at the seam's end welds to the
// block's low corner beside it, which tilts the seam towards that corner: the corner lies within the tolerance of the
// seam yet farther than it from the planes of the top's faces. The block's upright edge from that corner passes the
// seam within the tolerance where the top's plane crosses it, and meets it there, or the block's faces there are cut
// nowhere and the whole block is taken inside the top.
TEST(Boolean, BlockCornerJustOffATiltedSeamMeetsItAlongItsUprightEdge)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const double front = 40 - 0.9e-6;
    const struct {
        double left, low, high;
    } spots[] = {
        {25 - 0.5e-6, -1e-6, -2.5e-6},
        {25 - 0.5e-6, -1e-6, -1.5e-6},
        {5 - 0.5e-6, -2.5e-6, -1e-6},
        {5 - 0.5e-6, -1.5e-6, -1e-6},
    };
    const Placement turns[] = {
        {"turned", Transf3d::rotation(1.2818287332982388,
                                      Vector3d(-0.62059458794788247, -0.17817543828008908, 0.84255746740800319))},
        {"turned another way",
         Transf3d::rotation(5.2286680904108627,
                            Vector3d(-0.38294256674505212, -0.20510909116853215, 0.19237756155686636))},
    };
    for (const auto& spot : spots)
        for (const Placement& placement : turns) {
            SCOPED_TRACE(::testing::Message() << "left " << spot.left << ", bottom " << spot.low << " to " << spot.high
                                              << ", " << placement.name);
            const Point3d block[] = {{spot.left, front, spot.low},
                                     {spot.left + 20, front, spot.high},
                                     {spot.left + 20, front, 10},
                                     {spot.left, front, 10}};
            Body a = Body::extrusion(top, 5, {0, 100, 0});
            Body b = Body::extrusion(block, 4, {0, 60, 0});
            a.transform(placement.matrix);
            b.transform(placement.matrix);
            expectOperations(b, a, b.volume(), 0, 0.01);
        }
}

// A block beside the seam of a top of two faces in one plane 30,000,000 long, its side half a tolerance over the
// seam, its end 0.9 tolerance inside the top's end and its bottom sinking from one tolerance to one and a half, turned,
// the top first: the top's end face keeps a sliver under the block's end, no thicker than the block's bottom is deep,
// whose only common edge decides it inside the block at an angle no larger than the faces' normals may lean by so far
// from the origin. No point of the sliver lies clear of the block to decide it instead, and one within the tolerance
// of the block's faces lies on either side of them by rounding: the angle's decision stands.
TEST(Boolean, SliverOfATopsEndUnderABlockFarAlongKeepsItsDecision)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const double length = 3e7, left = 25 - 0.5e-6, front = length - 60 - 0.9e-6;
    const Point3d block[] = {
        {left, front, -1e-6}, {left + 20, front, -1.5e-6}, {left + 20, front, 10}, {left, front, 10}};
    const Transf3d turn = Transf3d::rotation(5.6040557671997018,
                                             Vector3d(-0.76517143793096376, 0.89860240578528838, 0.50877060830571597));
    Body a = Body::extrusion(top, 5, {0, length, 0});
    Body b = Body::extrusion(block, 4, {0, 60, 0});
    a.transform(turn);
    b.transform(turn);
    const double common = 20 * 60 * 1.25e-6, slop = 0.01, topSlop = 0.01 + 1e-6 * a.massProperties().area;
    try {
        const Body united = a + b, cut = a - b, both = a * b;
        EXPECT_TRUE(united.isValid(-1));
        EXPECT_NEAR(united.volume(), a.volume() + b.volume(), topSlop);
        EXPECT_TRUE(cut.isValid(-1));
        EXPECT_NEAR(cut.volume(), a.volume(), topSlop);
        EXPECT_TRUE(both.isEmpty() || both.isValid(-1));
        EXPECT_NEAR(both.volume(), common, slop);
    } catch (const ErrorCode& error) {
        ADD_FAILURE() << error.what();
    }
}

// A block on a top of two faces in one plane, turned, with one bottom edge exactly a tolerance below the top, where
// rounding decides whether that edge lies within the tolerance. A decision at that edge can take all of the block's
// faces into the top, or out of it, so that the union would drop the block, the difference leave nothing of it and
// the intersection keep it whole. Each operation gives the volumes of two bodies that touch, or fails cleanly.
TEST(Boolean, BlockWithAnEdgeExactlyAToleranceIntoATopIsNeverTakenWhole)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const Transf3d turned = Transf3d::rotation(
        5.193393534011733, Vector3d(-0.81327392985826086, -0.97083849866603544, 0.46374219730493116));
    const Transf3d turnedAboutAnotherAxis = Transf3d::rotation(
        3.2540524344701351, Vector3d(0.42752386756705318, 0.77941638131197322, -0.81437502152202335));
    const struct {
        double length, left, front, low, high;
        const Transf3d* placement;
        bool topFirst;
    } rows[] = {
        {100, 25 - 2.2e-6, 40 - 0.9e-6, 1e-6, -1e-6, &turned, true},
        {100, 30 - 0.9e-6, 20, 1.5e-6, -1e-6, &turned, false},
        {100, 25 - 0.5e-6, 50, -1e-6, -2.5e-6, &turned, true},
        {100, 25 - 0.5e-6, 50, -1e-6, -2.5e-6, &turned, false},
        {1e7, 30 - 0.9e-6, 1e7 - 60 - 0.9e-6, 1e-6, -1e-6, &turnedAboutAnotherAxis, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.length << " long, left " << row.left << ", front " << row.front << ", low " << row.low
                     << ", high " << row.high << (row.topFirst ? ", top first" : ", block first"));
        const Point3d block[] = {{row.left, row.front, row.low},
                                 {row.left + 20, row.front, row.high},
                                 {row.left + 20, row.front, 10},
                                 {row.left, row.front, 10}};
        Body a = Body::extrusion(top, 5, {0, row.length, 0});
        Body b = Body::extrusion(block, 4, {0, 60, 0});
        a.transform(*row.placement);
        b.transform(*row.placement);
        const Body& x = row.topFirst ? a : b;
        const Body& y = row.topFirst ? b : a;
        const double slop = 0.01, topSlop = 0.01 + 1e-6 * a.massProperties().area;
        const struct {
            BoolOperType operation;
            double volume, slop;
        } expected[] = {{kBoolOperUnite, a.volume() + b.volume(), topSlop},
                        {kBoolOperSubtract, x.volume(), row.topFirst ? topSlop : slop},
                        {kBoolOperIntersect, 0, slop}};
        for (const auto& [operation, volume, allowed] : expected) {
            SCOPED_TRACE(::testing::Message() << "operation " << operation);
            try {
                const Body result = x.boolOper(y, operation);
                EXPECT_TRUE(result.isEmpty() ? operation != kBoolOperUnite : result.isValid(-1));
                EXPECT_NEAR(result.isEmpty() ? 0 : result.volume(), volume, allowed);
            } catch (const ErrorCode&) {
                // A clean failure leaves both bodies as they were, which is all that is asked where rounding
                // cannot tell whether the edge lies within the tolerance.
            }
        }
    }
}

// A block on a top of two faces in one plane 100 long, turned, its end 0.9 tolerance inside the top's, with one bottom
// edge exactly a tolerance under the top and the other deeper, or one over it. With the top first, the block's low
// corner at its end goes onto the top's end edge and its bottom edge from there passes the seam's end a fraction of
// the tolerance away without having it, so that neither the block's end nor its bottom is cut; with the block first,
// the seam's end goes onto the block's low bottom edge, and the bottom is cut only where it lies under the top, at an
// angle of 1e-7 rad. Either way the block's sides join its bottom under the top to its faces over it, decided in the
// top at one edge and out of it at another, and the block is decided by its points well clear of the top, which lie
// out of it: it touches the top.
TEST(Boolean, BlockPartlyInATopAcrossACutItLacksIsDecidedByItsPointsClearOfTheTop)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const Transf3d turned = Transf3d::rotation(
        3.2958333098260395, Vector3d(-0.37345297382250686, 0.69262183668968125, 0.87107814540936035));
    const Transf3d turnedAnotherWay = Transf3d::rotation(
        4.2081384808785911, Vector3d(-0.2241785194788779, -0.20683854767478138, -0.52782204740366157));
    const double front = 40 - 0.9e-6;
    const struct {
        double left, low, high;
        const Transf3d* placement;
    } rows[] = {
        {25 - 1.3e-6, -1e-6, -1.5e-6, &turned},
        {5 + 0.5e-6, 1e-6, -1e-6, &turnedAnotherWay},
        {5 + 0.5e-6, 1e-6, -1e-6, &turned},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "left " << row.left << ", low " << row.low << ", high " << row.high
                                          << (row.placement == &turned ? ", turned" : ", turned another way"));
        const Point3d block[] = {{row.left, front, row.low},
                                 {row.left + 20, front, row.high},
                                 {row.left + 20, front, 10},
                                 {row.left, front, 10}};
        Body a = Body::extrusion(top, 5, {0, 100, 0});
        Body b = Body::extrusion(block, 4, {0, 60, 0});
        a.transform(*row.placement);
        b.transform(*row.placement);
        expectBlockTouchingTheTop(a, b);
    }
}

namespace {

// Each operation on the top and the block sunk into it, in both orders, keeps the wedge under the block or fails
// cleanly. Results that keep the top's faces may differ by the tolerance over their area, the block's by twice it
// over the block's; an intersection must be within a quarter of the wedge, and a difference within differenceCap.
void expectWedgeUnderTheBlockOrFails(const Body& a, const Body& b, double common, double differenceCap)
{
    const double slop = 2e-6 * b.massProperties().area,
                 topSlop = 1e-6 * (a.massProperties().area + b.massProperties().area);
    for (const bool topFirst : {true, false}) {
        SCOPED_TRACE(topFirst ? "top first" : "block first");
        const Body& x = topFirst ? a : b;
        const Body& y = topFirst ? b : a;
        const struct {
            BoolOperType operation;
            double volume, allowed;
        } expected[] = {{kBoolOperUnite, a.volume() + b.volume() - common, topSlop},
                        {kBoolOperSubtract, x.volume() - common, std::min(topFirst ? topSlop : slop, differenceCap)},
                        {kBoolOperIntersect, common, std::min(slop, common / 4)}};
        for (const auto& [operation, volume, allowed] : expected) {
            SCOPED_TRACE(::testing::Message() << "operation " << operation);
            try {
                const Body result = x.boolOper(y, operation);
                EXPECT_TRUE(result.isEmpty() || result.isValid(-1));
                EXPECT_NEAR(result.isEmpty() ? 0 : result.volume(), volume, allowed);
            } catch (const ErrorCode&) {
                // A clean failure leaves both bodies as they were.
            }
        }
    }
}

} // namespace

// A block as long as a top of two faces in one plane, flush with both its ends, whose bottom crosses the top at an
// angle of 1e-6 to 3e-6 rad and sinks 17 to 42 tolerances into it along one side, turned, some far away: the block's
// bottom is cut nowhere along the line where it crosses the top, and its side along the sunk edge has a sliver cut
// off in the top, while the rest of the block lies over it. Neither the retry's wider tolerance nor the sliver's
// shallowness, the centres of its triangles a third of the way into it, or all of it under 16 tolerances from the
// top, may hide it from the points that decide such a part: the block lies in the top by the wedge under its bottom,
// or the Boolean fails.
TEST(Boolean, BlockFlushWithATopsEndsAndSunkAtASlightAngleKeepsTheWedgeOrFails)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const struct {
        double length, sine, left, width, crossing, lift;
        Vector3d axis;
        double angle;
        Vector3d shift;
    } rows[] = {
        {992.61011643645782,
         2.2730385133726068e-06,
         14.833900631805355,
         21.807739924542869,
         33.545783295824329,
         8.7259634645667696e-07,
         {-0.84444036427640112, -0.72790537500380847, -0.68556719231637264},
         2.8968653639734101,
         {-12932382.888594192, 1445557.94790314, -28083445.797820944}},
        {5187.3681344014685,
         1.6465517797304492e-06,
         25.791765450839225,
         22.570827127109407,
         44.578234950411975,
         -6.7554996004919768e-07,
         {0.32796617647099957, 0.68111222950085049, -0.13712951866811907},
         2.1962432636555915,
         {0, 0, 0}},
        {200.74932586510906,
         2.471309787280295e-06,
         10.682976460657992,
         17.957647186015798,
         26.25043827630989,
         6.942461567518924e-07,
         {0.50693904378166965, -0.66119367106691729, 0.73028003949079423},
         2.9887909825589394,
         {-2848851.4699619673, 22034951.718713202, 20781666.823858347}},
        {556.63196452349371,
         1.8017647930466325e-06,
         0.80866823107755526,
         32.921946068421363,
         21.257947636717773,
         -5.6496598004206549e-07,
         {0.18563245585395594, 0.73007540280443051, 0.27685536662434673},
         3.001340338146623,
         {0, 0, 0}},
        {13925.813245433972,
         1.017560429644675e-06,
         7.8901035937587487,
         26.182542671087859,
         24.67098099006623,
         -1.4273714040379673e-06,
         {0.50212324833063149, -0.47609856693169883, 0.17056282773385711},
         2.9201248901610373,
         {0, 0, 0}},
        {3802.3899959101168,
         1.2994120369412684e-06,
         9.3059005415439398,
         19.981533827041076,
         22.1167891702923,
         -4.1766206413538834e-07,
         {-0.52174793659148433, 0.57289002993961891, 0.27404460734792235},
         2.832803361992104,
         {0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.length << " long, at " << row.sine);
        const auto bottomAt = [&](double x) { return row.sine * (x - row.crossing) + row.lift; };
        const double right = row.left + row.width;
        const Point3d block[] = {
            {row.left, 0, bottomAt(row.left)}, {right, 0, bottomAt(right)}, {right, 0, 10}, {row.left, 0, 10}};
        const Transf3d matrix = Transf3d::translation(row.shift) * Transf3d::rotation(row.angle, row.axis);
        Body a = Body::extrusion(top, 5, {0, row.length, 0});
        Body b = Body::extrusion(block, 4, {0, row.length, 0});
        a.transform(matrix);
        b.transform(matrix);
        // The wedge under the bottom, from its sunk side to where it crosses the top.
        const double depth = -bottomAt(row.left), common = depth * (depth / row.sine) / 2 * row.length;
        expectWedgeUnderTheBlockOrFails(a, b, common, std::numeric_limits<double>::infinity());
    }
}

// A block flush with the ends of a top of two faces in one plane, whose bottom crosses the top at a slight angle:
// reaching past the top's side and sunk 26 tolerances at it along the top's length, so that the top's side has a
// sliver cut off inside the block whose points lie 4 first tolerances clear of it and not 4 of a retry's; or at a
// heading, sunk 85 tolerances at one corner, where every cut of the block's faces by the top is lost but the one
// cutting a triangle off its side, whose centre lies 28 tolerances under the top, 16 first tolerances clear of it
// and not 16 of a retry's; or sunk 7.7 tolerances along the block's side, where the last retry puts the bottom's low
// corners on the top. The Boolean keeps the wedge under the bottom or fails.
TEST(Boolean, BlockSunkAtASlightAngleBesideOrAtACornerOfATopKeepsTheWedgeOrFails)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const struct {
        double length, sine, heading, left, width;
        Point3d crossing; // where the bottom crosses the top's plane
        double lift;
        Vector3d axis;
        double angle;
        Vector3d shift;
    } rows[] = {
        {28973.519416413379,
         1.7085333062880553e-06,
         0,
         -4.188379174363714,
         33.668647648802178,
         {15.523102494197083, 11705.048172943809, 0},
         1.6511632845015646e-07,
         {-0.48157254203419342, 0.359052590222245, 0.8906362462310371},
         6.2320233297575074,
         {0, 0, 0}},
        {176.75102871286376,
         5.9315974313489689e-06,
         0.15158637207266454,
         3.8350724746272018,
         39.990131415742255,
         {11.314440069196497, 45.752640820538332, 0},
         6.6833411988753705e-08,
         {0.68175819412164951, 0.29721852742161681, -0.50235561725034916},
         6.16830459857644,
         {351406.59055989509, 3608553.24231826, 25860781.817993723}},
        {121.02085729278764,
         1.8297422111964426e-05,
         0,
         7.9180303213837071,
         22.315123968242606,
         {8.3354532003826218, 63.235627856512075, 0},
         -5.8256456016124783e-08,
         {0.43626032582898722, 0.514479393730636, 0.23894214996565211},
         0.97440599619927792,
         {0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.length << " long, at " << row.sine << ", heading " << row.heading);
        const double across = row.sine * std::cos(row.heading), along = row.sine * std::sin(row.heading);
        const auto bottomAt = [&](double x, double y) {
            return across * (x - row.crossing.x) + along * (y - row.crossing.y) + row.lift;
        };
        std::vector<Point3d> corners;
        for (const double x : {row.left, row.left + row.width})
            for (const double y : {0.0, row.length}) {
                corners.emplace_back(x, y, bottomAt(x, y));
                corners.emplace_back(x, y, 10);
            }
        const Transf3d matrix = Transf3d::translation(row.shift) * Transf3d::rotation(row.angle, row.axis);
        Body a = Body::extrusion(top, 5, {0, row.length, 0});
        Body b = Body::convexHull(corners);
        a.transform(matrix);
        b.transform(matrix);
        // The wedge under the bottom: along the top's length from the top's side or the block's, or at a heading a
        // corner of the block, within its sides.
        const double depth = -bottomAt(std::max(row.left, 0.0), 0);
        const double common =
            along == 0 ? depth * (depth / across) / 2 * row.length : (depth / across) * (depth / along) * depth / 6;
        expectWedgeUnderTheBlockOrFails(a, b, common, common / 4);
    }
}

// A block on a top of two faces in one plane, across the seam, its bottom sloping across the block: at a heading of
// 0.006 rad to a top 2,143,709 long, from 0.68 tolerances under the top along one side to 18.6 along the other, so that
// the high side's bottom edge crosses the seam 0.68 tolerances under it; or flush with the ends of a top 25,477 long,
// crossing the top at 3.6e-6 rad, so that the bottom's edges along the block's ends cross the top's at that angle.
// Edges crossing at so slight an angle must meet where they pass within the tolerance, found from ends lying far
// from there, or the top's faces have no closed loop cut in them and the wedge under the bottom is lost.
TEST(Boolean, BlockCrossingATopWhereItsEdgesCrossTheTopsAtASlightAngleKeepsTheWedgeOrFails)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const struct {
        double length, heading;
        Point3d centre;
        double width, blockLength, sine;
        Point3d crossing; // a point of the line where the bottom crosses the top's plane
        double lift;
        Vector3d axis;
        double angle;
    } rows[] = {
        {2143709.3289544946,
         0.0060847315803473452,
         {25.340488522448165, 1691081.2800389698, 0},
         9.5936473996978044,
         5174.6949743961486,
         1.8652857354039883e-06,
         {19.947498135192717, 1692698.4755827645, 0},
         -1.3274234727702325e-06,
         {0.31758471477330108, 0.19213131733925914, 0.29077272020642542},
         4.6782979400806015},
        {25477.490841982421,
         0,
         {13.827536483461753 + 12.421157031577525 / 2, 25477.490841982421 / 2, 0},
         12.421157031577525,
         25477.490841982421,
         3.6130766669176217e-06,
         {17.712647024312297, 2425.9182453298063, 0},
         -1.1371146558066595e-06,
         {0.59214004228680372, -0.096712391537646658, 0.015586533567292671},
         2.6736102741488748},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.length << " long, heading " << row.heading);
        const Vector3d across(std::cos(row.heading), std::sin(row.heading), 0),
            along(-std::sin(row.heading), std::cos(row.heading), 0);
        const auto bottomAt = [&](double x, double y) {
            return row.sine * ((x - row.crossing.x) * across.x + (y - row.crossing.y) * across.y) + row.lift;
        };
        std::vector<Point3d> corners;
        for (const double side : {-0.5, 0.5})
            for (const double end : {-0.5, 0.5}) {
                const double x = row.centre.x + side * row.width * across.x + end * row.blockLength * along.x,
                             y = row.centre.y + side * row.width * across.y + end * row.blockLength * along.y;
                corners.emplace_back(x, y, bottomAt(x, y));
                corners.emplace_back(x, y, 10);
            }
        const Transf3d matrix = Transf3d::translation({0, 0, 0}) * Transf3d::rotation(row.angle, row.axis);
        Body a = Body::extrusion(top, 5, {0, row.length, 0});
        Body b = Body::convexHull(corners);
        a.transform(matrix);
        b.transform(matrix);
        // The wedge under the bottom, which sinks across the block only.
        const double low = -bottomAt(corners[0].x, corners[0].y), high = -bottomAt(corners[4].x, corners[4].y);
        const double common =
            high >= 0 ? (low + high) / 2 * row.width * row.blockLength : low * (low / row.sine) / 2 * row.blockLength;
        expectWedgeUnderTheBlockOrFails(a, b, common, common / 4);
    }
}

// A block over a door standing against the wall's face, turned by a millionth of a radian so that its face runs
// 79 tolerances into the wall at one end, its bottom 0.235 tolerances over the door's head: the block's bottom edge
// and the head's edge along the face run within the tolerance of each other over a stretch, and their crossing is
// found where they pass closest only when that is worked out again about the points first found until rounding
// moves them by less than a point's width, as one such round leaves them hundreds of tolerances apart.
TEST(Boolean, BlockAgainstAWallOverADoorTurnedByAMillionthOfARadian)
{
    const double thickness = 277.94229564561243, x1 = 1367.1007552371698, x2 = 2817.7619887561009,
                 head = 2257.5588404574182, length = 3927.0150898432125, height = 2917.4350139545759;
    const Point3d profile[] = {{0, 0, 0},  {x1, 0, 0},     {x1, 0, head},       {x2, 0, head},
                               {x2, 0, 0}, {length, 0, 0}, {length, 0, height}, {0, 0, height}};
    const Body wall = Body::extrusion(profile, 8, {0, thickness, 0});
    const Body block =
        Body::convexHull(std::vector<Point3d>{{799.64986889466536, 277.94380467920541, 2257.5588406921133},
                                              {799.64986889466536, 277.94380467920541, 2354.2755289999227},
                                              {799.65026557076237, 640.99451716681585, 2257.5588406921133},
                                              {799.65026557076237, 640.99451716681585, 2354.2755289999227},
                                              {2252.8767305962992, 277.94221685596256, 2257.5588406921133},
                                              {2252.8767305962992, 277.94221685596256, 2354.2755289999227},
                                              {2252.8771272723961, 640.992929343573, 2257.5588406921133},
                                              {2252.8771272723961, 640.992929343573, 2354.2755289999227}});
    // The sliver of the block inside the wall above the head, its footprint clipped to the wall's times its height.
    const double common = 0.27475210266398503;
    expectOperations(wall, block, wall.volume() - common, common, common / 4);
    expectOperations(block, wall, block.volume() - common, common, common / 4);
}

// A block at a heading on a top of two faces in one plane, across the seam, one corner of its bottom sunk 10.3
// tolerances into the top and the next 1 tolerance, the others over it, where the first tolerance fails: the widest
// retry takes the sunk corner, which stays where it is, onto the top's face and puts the block's bottom out of the
// top, dropping the wedge under that corner that the first tolerance keeps. Each operation gives the first
// tolerance's result or fails cleanly.
TEST(Boolean, RetryOfABlockWhoseCornerSinksIntoATopKeepsTheWedgeOrFails)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const Point3d bottom[] = {{10.541124899553809, 81.848854319207362, 5.2603023190204034e-05},
                              {27.893989418565745, 84.369380905299181, -1.0291153994528343e-05},
                              {12.512521138368806, 68.276542868809429, 6.1868041053529389e-05},
                              {29.865385657380742, 70.797069454901248, -1.0261361312030023e-06}};
    std::vector<Point3d> corners;
    for (const Point3d& corner : bottom) {
        corners.push_back(corner);
        corners.emplace_back(corner.x, corner.y, 10);
    }
    const Transf3d matrix =
        Transf3d::translation({0, 0, 0}) *
        Transf3d::rotation(3.5293661560776628, {0.27228032537254321, -0.82621518664138216, 0.22096658099203248});
    Body a = Body::extrusion(top, 5, {0, 134.04792396449164, 0});
    Body b = Body::convexHull(corners);
    a.transform(matrix);
    b.transform(matrix);
    const double slop = 2e-6 * b.massProperties().area,
                 topSlop = 1e-6 * (a.massProperties().area + b.massProperties().area);
    for (const bool topFirst : {true, false}) {
        SCOPED_TRACE(topFirst ? "top first" : "block first");
        const Body& x = topFirst ? a : b;
        const Body& y = topFirst ? b : a;
        const double common = x.boolOper(y, kBoolOperIntersect).volume();
        ASSERT_NEAR(common, 7.4894e-5, 1e-9);
        const struct {
            BoolOperType operation;
            double allowed;
        } operations[] = {{kBoolOperUnite, topSlop},
                          {kBoolOperSubtract, topFirst ? topSlop : slop},
                          {kBoolOperIntersect, common / 4}};
        for (const auto& [operation, allowed] : operations) {
            SCOPED_TRACE(::testing::Message() << "operation " << operation);
            const Body first = x.boolOper(y, operation);
            armFirstToleranceFault(1);
            try {
                const Body result = x.boolOper(y, operation);
                armFirstToleranceFault(0);
                EXPECT_TRUE(result.isEmpty() || result.isValid(-1));
                EXPECT_NEAR(result.isEmpty() ? 0 : result.volume(), first.volume(), allowed);
            } catch (const ErrorCode& error) {
                armFirstToleranceFault(0);
                EXPECT_EQ(error.code(), ErrorCode::kBooleanFailed);
            }
        }
    }
}

// A block on a top of two faces in one plane 10,000,000 or 100,000,000 long, turned, across the seam or beside it,
// its bottom sloping from half a tolerance under the top to 1.5 tolerances over it: the bottom and the top's faces
// cross at an angle of 1e-7, lying within the tolerance of each other under the block, and the top's seam runs across
// the bottom there. The bottom is cut along the seam too, so that its pieces under the block match the top's pieces
// under them and go together; else the two would each lie inside the other body, and an intersection would keep
// both. The block touches the top, in either order.
TEST(Boolean, BlockBottomAtASlightAngleToATopIsCutAlongTheTopsSeam)
{
    const Point3d top[] = {{0, 0, -20}, {50, 0, -20}, {50, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    const Transf3d turn = Transf3d::rotation(1.2818287332982388,
                                             Vector3d(-0.62059458794788247, -0.17817543828008908, 0.84255746740800319));
    const struct {
        double length, left, front;
    } spots[] = {
        {1e7, 24, 20},
        {1e8, 25 - 1.3e-6, 5e7 - 30},
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(::testing::Message() << spot.length << " long, left " << spot.left);
        const Point3d block[] = {{spot.left, spot.front, -0.5e-6},
                                 {spot.left + 20, spot.front, 1.5e-6},
                                 {spot.left + 20, spot.front, 10},
                                 {spot.left, spot.front, 10}};
        Body a = Body::extrusion(top, 5, {0, spot.length, 0});
        Body b = Body::extrusion(block, 4, {0, 60, 0});
        a.transform(turn);
        b.transform(turn);
        expectBlockTouchingTheTop(a, b);
    }
}

// A plate 10,000,000 square and 20 thick and a bar 4,000,000 wide across it and out past both its sides, half sunk
// into it, turned. The plate's sides are long and narrow and lie 5,000,000 from the middle of what the two have in
// common, which the Boolean works about: their planes must still pass within the tolerance of their corners. Each
// operation gives the volumes of the two and of what they share, to their rounding.
TEST(Boolean, BarAcrossAVeryLargePlateKeepsItsVolumes)
{
    const struct {
        double angle;
        Vector3d axis;
    } turns[] = {
        {0.67, {0.963558185417193, 0.7648421872844885, 0.6}},
        {1.04, {0.5155013718214642, 0.16996714290024104, 0.7}},
        {1.78, {-0.8834546557201531, -0.9422223406686581, 0.9}},
    };
    const double side = 1e7, width = 4e6;
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.angle);
        const Transf3d matrix = Transf3d::rotation(turn.angle, turn.axis);
        const Body plate = placedBox(matrix, {0, 0, 0}, {side, side, 20});
        const Body bar = placedBox(matrix, {-10, (side - width) / 2, 10}, {side + 20, width, 20});
        const double common = 10 * side * width;
        try {
            const Body united = plate + bar, cut = plate - bar, both = plate * bar;
            EXPECT_TRUE(united.isValid(-1));
            EXPECT_NEAR(united.volume(), plate.volume() + bar.volume() - common, 1e-9 * united.volume());
            EXPECT_TRUE(cut.isValid(-1));
            EXPECT_NEAR(cut.volume(), plate.volume() - common, 1e-9 * cut.volume());
            EXPECT_TRUE(both.isValid(-1));
            EXPECT_NEAR(both.volume(), common, 1e-9 * common);
        } catch (const ErrorCode& error) {
            ADD_FAILURE() << error.what();
        }
    }
}
