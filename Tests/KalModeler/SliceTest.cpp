// Slices and sections of closed solids, with areas worked by hand.
#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/ErrorCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Moldex;

namespace {

double sheetArea(const Body& sheet)
{
    double area = 0;
    for (Face* face = sheet.faceList(); face; face = face->next())
        area += face->area();
    return area;
}

// A block 10 × 10 × 5 carrying a block 4 × 4 × 5 on its top.
Body steppedBlock(const Transf3d& placement)
{
    Body block = Body::box({0, 0, 0}, {10, 10, 5}) + Body::box({3, 3, 5}, {4, 4, 5});
    block.transform(placement);
    return block;
}

} // namespace

TEST(Slice, SteppedBlockAtFacesBetweenAndBeyond)
{
    struct Case {
        double height;
        double area; // 0: nothing is cut
    };
    const Case cases[] = {{0, 100}, {2.5, 100}, {5, 100}, {7, 16}, {10, 16}, {10.001, 0}, {-0.001, 0}};
    const Transf3d placements[] = {Transf3d(), Transf3d::translation({1e7, -3e7, 100}) *
                                                   Transf3d::rotation(0.77, Vector3d(1, -2, 0.5))};
    for (const Transf3d& placement : placements) {
        const Body block = steppedBlock(placement);
        for (const Case& c : cases) {
            const Point3d onPlane = placement * Point3d(0, 0, c.height);
            const Plane plane(onPlane, (placement * Vector3d(0, 0, 1)).normalized());
            Body sheet;
            EXPECT_EQ(block.slice(plane, sheet), c.area > 0) << c.height;
            EXPECT_EQ(block.planeIntersectsBody(plane), c.area > 0) << c.height;
            EXPECT_NEAR(sheetArea(sheet), c.area, 1e-6) << c.height;
            // The slice's faces face along the plane's normal.
            for (Face* face = sheet.faceList(); face; face = face->next())
                EXPECT_GT(face->plane().normal % plane.normal, 0);
        }
    }
}

// A cylinder faceted so finely that every rim point of its section lies within the tolerance of the chord between
// its neighbours: the section keeps the polygon, dropping rim points only where each one it drops stays within the
// tolerance of the edge that takes their place. Dropping every rim point that lies on its neighbours' chord would
// leave nothing of the rim.
TEST(Slice, FinelyFacetedCylinderKeepsItsSection)
{
    struct Case {
        double radius;
        int facets;
    };
    const Case cases[] = {{0.05, 2048}, {0.2, 2048}};
    const Transf3d placements[] = {Transf3d(), Transf3d::translation({1e6, -3e6, 2e6}) *
                                                   Transf3d::rotation(0.77, Vector3d(1, -2, 0.5))};
    for (const Transf3d& placement : placements)
        for (const Case& c : cases) {
            Body cylinder = Body::cylinder({0, 0, 0}, {0, 0, 100}, c.radius, c.facets);
            cylinder.transform(placement);
            const Plane across(placement * Point3d(0, 0, 37.3), (placement * Vector3d(0, 0, 1)).normalized());
            const double polygon = 0.5 * c.facets * c.radius * c.radius * std::sin(2 * M_PI / c.facets);
            Body sheet;
            EXPECT_TRUE(cylinder.slice(across, sheet)) << c.radius << " " << c.facets;
            EXPECT_NEAR(sheetArea(sheet), polygon, 2 * M_PI * c.radius * 1e-6) << c.radius << " " << c.facets;
        }
}

TEST(Slice, HoleGivesTwoLoops)
{
    const Body frame = Body::box({0, 0, 0}, {10, 10, 2}) - Body::box({3, 3, -1}, {4, 4, 4});
    const auto loops = frame.sliceLoops(Plane(Point3d(0, 0, 1), Vector3d(0, 0, 1)));
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].size(), 4u);
    EXPECT_EQ(loops[1].size(), 4u);
}

TEST(Section, RemovesTheSideTheNormalPointsTo)
{
    Body block = steppedBlock(Transf3d());
    block.section(Plane(Point3d(0, 0, 5), Vector3d(0, 0, 1)));
    EXPECT_NEAR(block.volume(), 500, 1e-9);
    EXPECT_TRUE(block.isValid(-1));

    Body tilted = Body::box({0, 0, 0}, {10, 10, 10});
    tilted.section(Plane(Point3d(5, 5, 5), Vector3d(1, 1, 0).normalized()));
    EXPECT_NEAR(tilted.volume(), 500, 1e-9);
    EXPECT_EQ(tilted.faceCount(), 5);

    Body missed = Body::box({0, 0, 0}, {1, 1, 1});
    missed.section(Plane(Point3d(0, 0, 2), Vector3d(0, 0, 1)));
    EXPECT_NEAR(missed.volume(), 1, 1e-12);
    missed.section(Plane(Point3d(0, 0, 0), Vector3d(0, 0, -1))); // touches the bottom, keeps all
    EXPECT_NEAR(missed.volume(), 1, 1e-12);
    missed.section(Plane(Point3d(0, 0, 0), Vector3d(0, 0, 1)));
    EXPECT_TRUE(missed.isEmpty());
}

TEST(Section, LocalSectionDropsOnlyWhatTheCutDetaches)
{
    // A U: a base 4 × 1 × 1 with legs 1 × 1 × 2 at both ends; volume 8.
    const Body u = Body::box({0, 0, 0}, {4, 1, 1}) + Body::box({0, 0, 1}, {1, 1, 2}) + Body::box({3, 0, 1}, {1, 1, 2});
    const Plane across(Point3d(0, 0, 2), Vector3d(0, 0, 1));
    Body local = u;
    local.section(across, Point3d(0.5, 0.5, 2.2));
    EXPECT_NEAR(local.volume(), 7, 1e-9);
    EXPECT_TRUE(local.isValid(-1));
    Body everywhere = u;
    everywhere.section(across);
    EXPECT_NEAR(everywhere.volume(), 6, 1e-9);
    // An arch: a lintel joins the legs, so cutting one leg detaches nothing.
    Body arch = u + Body::box({0, 0, 3}, {4, 1, 1});
    arch.section(across, Point3d(0.5, 0.5, 2.2));
    EXPECT_NEAR(arch.volume(), 12, 1e-9);
}

// A slice that fails throws as a Boolean does, so that it cannot pass for a plane that cuts nothing; the
// sheet, the body and a local section's body stay as they were. A plane that misses the body cuts nothing
// and asks the modeler for nothing.
TEST(Slice, FailureThrowsAndLeavesTheSheet)
{
    const Body block = steppedBlock(Transf3d());
    const Plane across(Point3d(0, 0, 2), Vector3d(0, 0, 1));
    Body sheet = Body::box({0, 0, 0}, {1, 1, 1});
    armBooleanFault(1);
    EXPECT_FALSE(block.slice(Plane(Point3d(0, 0, 20), Vector3d(0, 0, 1)), sheet));
    EXPECT_EQ(booleansSinceArmed(), 0);
    sheet = Body::box({0, 0, 0}, {1, 1, 1});
    EXPECT_THROW(static_cast<void>(block.slice(across, sheet)), ErrorCode);
    EXPECT_NEAR(sheet.volume(), 1, 1e-12);
    armBooleanFault(1);
    EXPECT_THROW(static_cast<void>(block.planeIntersectsBody(across)), ErrorCode);
    armBooleanFault(1);
    EXPECT_THROW(static_cast<void>(block.sliceLoops(across)), ErrorCode);
    armBooleanFault(1);
    Body local = block;
    EXPECT_THROW(local.section(across, Point3d(5, 5, 2)), ErrorCode);
    armBooleanFault(0);
    EXPECT_NEAR(local.volume(), 500 + 80, 1e-9);
    EXPECT_TRUE(block.slice(across, sheet));
    EXPECT_NEAR(sheetArea(sheet), 100, 1e-9);
}

// Triangular prisms about one vertical edge, in sectors of their own, united: one prism's apex lies a tolerance or
// two off the edge and within the tolerance of the line of its neighbour's side, and the neighbours' sides lie a
// hair apart in angle. The crossings of those sides with a plane across the prisms meet within the tolerance of
// each other at the edge, and the sheet must still keep every prism's section, a triangle's area over the cosine
// of the plane's tilt. A union keeps no two sides one on the other, so for a body that has them the last prism is
// added beside the first two as a lump of its own, its side left on its neighbour's.
TEST(Slice, PrismsTouchingAlongAnEdgeKeepEverySection)
{
    struct Corner {
        double x, y;
    };
    struct Triangle {
        Corner a, b, c;
    };
    const struct {
        const char* name;
        std::vector<Triangle> prisms; // united in this order
        bool lastApart = false;       // the last added beside the others as a lump of its own, not united
    } cases[] = {
        {"apex 1.5 tolerances off, three prisms",
         {{{-6.0849665585329932e-07, 1.3710331213414763e-06},
           {-70.615405833449287, 3.8997972318967253},
           {-132.25246883193793, -146.44059381897253}},
          {{0, 0}, {-44.513459482464484, -49.288891377003779}, {36.128359957494936, -137.85183881960529}},
          {{0, 0}, {-47.553192482280913, 35.830482371743138}, {-230.81287386073399, 12.978371489588243}}}},
        {"apex 2 tolerances off, four prisms",
         {{{0, 0}, {-14.601258763229234, 33.055506328608217}, {-53.267521648260626, 38.433162895667792}},
          {{6.895894220615309e-07, 1.8773562339047012e-06},
           {-45.183653543326628, -11.398473794169446},
           {-63.204621030704651, -52.351759068761091}},
          {{0, 0}, {-36.267006728691037, -30.039607135213792}, {-38.038930307181104, -93.414590261208701}},
          {{0, 0}, {-46.245960491716801, 15.583410291454182}, {-97.373369654087156, -23.531235637828022}}}},
        {"apex 1.5 tolerances off, its neighbour 1e-8 rad beside it, united last",
         {{{0, 0}, {54.267825061329923, 8.3223315471597985}, {33.584356015420873, 18.002139178597062}},
          {{0, 0}, {73.979573093728305, 39.65513496259279}, {-17.173617723496843, 108.65928137251365}},
          {{8.62967209221029e-07, 1.2269016243404639e-06},
           {35.617844704544169, -23.79792154762902},
           {44.195910909201856, 6.7777361383326378}}}},
        {"apex 1.5 tolerances off, its neighbour 1e-8 rad beside it, a lump of its own",
         {{{8.62967209221029e-07, 1.2269016243404639e-06},
           {35.617844704544169, -23.79792154762902},
           {44.195910909201856, 6.7777361383326378}},
          {{0, 0}, {73.979573093728305, 39.65513496259279}, {-17.173617723496843, 108.65928137251365}},
          {{0, 0}, {54.267825061329923, 8.3223315471597985}, {33.584356015420873, 18.002139178597062}}},
         true},
    };
    const Transf3d placements[] = {Transf3d(), Transf3d::rotation(0.6, {0, 0, 1}),
                                   Transf3d::translation({-2e7, 3e6, 1e5}) *
                                       Transf3d::rotation(0.7, Vector3d(1, 0.1, 0))};
    const struct {
        double height, tilt, azimuth;
    } planes[] = {{1000, 0, 0}, {1500, 0.05, 0}, {973.02065060531822, 0.05, 5.3429921226958168}};
    for (const auto& each : cases)
        for (const Transf3d& placement : placements) {
            Body body;
            double triangles = 0;
            for (const Triangle& t : each.prisms) {
                std::vector<Point3d> points{{t.a.x, t.a.y, 0}, {t.b.x, t.b.y, 0}, {t.c.x, t.c.y, 0}};
                const double doubleArea = (t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x);
                if (doubleArea < 0)
                    std::reverse(points.begin(), points.end());
                triangles += std::fabs(doubleArea) / 2;
                for (Point3d& point : points)
                    point = placement * point;
                const Body prism = Body::extrusion(points.data(), 3, placement * Vector3d(0, 0, 3000));
                if (body.isEmpty())
                    body = prism;
                else if (each.lastApart && &t == &each.prisms.back())
                    body.combine(prism);
                else
                    body += prism;
            }
            for (const auto& plane : planes) {
                const Vector3d normal(std::sin(plane.tilt) * std::cos(plane.azimuth),
                                      std::sin(plane.tilt) * std::sin(plane.azimuth), std::cos(plane.tilt));
                Body sheet;
                EXPECT_TRUE(body.slice(Plane(placement * Point3d(0, 0, plane.height), placement * normal), sheet))
                    << each.name << ", at " << plane.height;
                EXPECT_NEAR(sheetArea(sheet), triangles / std::cos(plane.tilt), 1e-2)
                    << each.name << ", at " << plane.height;
            }
        }
}
