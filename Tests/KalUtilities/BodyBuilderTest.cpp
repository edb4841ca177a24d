#include "KalUtilities/KalBodyBuilder.h"

#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGePolyline2d.h"

#include "Moldex/Body.h"
#include "Moldex/Face.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeLineSeg2d.h"

#include "KalPolylineThrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using Moldex::Body;
using Moldex::Point3d;

constexpr double kTolerance = 1e-9;

void expectBox(const Body& body, const Point3d& lower, const Point3d& upper)
{
    const Moldex::Interval3d box = body.interval();
    EXPECT_NEAR(box.lower.x, lower.x, kTolerance);
    EXPECT_NEAR(box.lower.y, lower.y, kTolerance);
    EXPECT_NEAR(box.lower.z, lower.z, kTolerance);
    EXPECT_NEAR(box.upper.x, upper.x, kTolerance);
    EXPECT_NEAR(box.upper.y, upper.y, kTolerance);
    EXPECT_NEAR(box.upper.z, upper.z, kTolerance);
}

Body built(KalTopologyType shape, const KalBodyBuilderData& data)
{
    Body body;
    EXPECT_EQ(KalBodyBuilder::buildBody(shape, &data, body), Hosk::eOk);
    return body;
}

// The area of a regular polygon of n sides inscribed in a circle of the radius.
double polygonArea(int sides, double radius)
{
    return 0.5 * sides * radius * radius * std::sin(2.0 * std::numbers::pi / sides);
}

// Circles are faceted as the drawing's deviation asks, here that of no drawing.
int facetsFor(double radius)
{
    return Kal::getFacetCircleRes(Kal::facetDeviation(nullptr), radius, KalBodyBuilder::kMaximumCircleFacets);
}

} // namespace

TEST(BodyBuilder, BoxIsCentredInPlanAndStandsOnTheBase)
{
    const Body box = built(KalTopologyType::kBox, KalBoxBuilderData(2, 3, 4));
    expectBox(box, {-1, -1.5, 0}, {1, 1.5, 4});
    EXPECT_NEAR(box.volume(), 24.0, kTolerance);
}

TEST(BodyBuilder, GableRisesFromItsEavesToTheRidge)
{
    // Length 4, width 2: a box to the eaves and a triangular prism above them.
    struct Case {
        double eave;
        double volume;
    };
    for (const Case& c : {Case{1.0, 4 * 2 * 1 + 4 * 2 * 2 / 2.0}, Case{3.0, 4 * 2 * 3}, Case{0.0, 4 * 2 * 3 / 2.0}}) {
        const Body gable = built(KalTopologyType::kGable, KalGableBuilderData(4, 2, 3, c.eave));
        EXPECT_NEAR(gable.volume(), c.volume, kTolerance) << "eave " << c.eave;
        expectBox(gable, {-2, -1, 0}, {2, 1, 3});
    }
    // Eaves as high as the ridge make a box of six faces.
    EXPECT_EQ(built(KalTopologyType::kGable, KalGableBuilderData(4, 2, 3, 3)).faceCount(), 6);
}

TEST(BodyBuilder, PyramidRadiusReachesCornersOrSideMiddles)
{
    // Four sides of radius 1 and height 3: the corners at distance 1 give a square of area 2; inscribed, the
    // side middles at distance 1 give a square of side 2.
    const Body outer = built(KalTopologyType::kPyramid, KalPyramidBuilderData(3, 1, 4, false));
    EXPECT_NEAR(outer.volume(), 2.0 * 3 / 3, kTolerance);
    expectBox(outer, {-1, -1, 0}, {1, 1, 3});
    const Body inscribed = built(KalTopologyType::kPyramid, KalPyramidBuilderData(3, 1, 4, true));
    EXPECT_NEAR(inscribed.volume(), 4.0 * 3 / 3, kTolerance);
    EXPECT_TRUE(inscribed.isValid());
    EXPECT_EQ(inscribed.faceCount(), 5);
}

TEST(BodyBuilder, RoundBodiesStandOnTheBase)
{
    const Body sphere = built(KalTopologyType::kSphere, KalSphereBuilderData(2));
    expectBox(sphere, {-2, -2, 0}, {2, 2, 4});

    ZyDbDatabase* noDrawing = nullptr;
    const Body cylinder = built(KalTopologyType::kCylinder, KalCylinderBuilderData(5, 2, noDrawing));
    const double baseArea = polygonArea(facetsFor(5), 5);
    EXPECT_NEAR(cylinder.volume(), baseArea * 2, 1e-6);
    EXPECT_NEAR(cylinder.interval().upper.z, 2, kTolerance);

    // A cut height of 0 is a cylinder; the full height a pointed cone (a third of it); half of it a frustum.
    EXPECT_NEAR(built(KalTopologyType::kCone, KalConeBuilderData(5, 0, 2, noDrawing)).volume(), cylinder.volume(),
                kTolerance);
    EXPECT_NEAR(built(KalTopologyType::kCone, KalConeBuilderData(5, 2, 2, noDrawing)).volume(), cylinder.volume() / 3,
                1e-6);
    const Body frustum = built(KalTopologyType::kCone, KalConeBuilderData(5, 1, 2, noDrawing));
    // The frustum's rings are polygons of the same facets with radii 5 and 2.5: V = h/3 (A + a + sqrt(A a)).
    const double bottom = baseArea;
    const double top = bottom / 4;
    EXPECT_NEAR(frustum.volume(), 2.0 / 3 * (bottom + top + std::sqrt(bottom * top)), 1e-6);
    EXPECT_TRUE(frustum.isValid());
    EXPECT_NEAR(frustum.interval().upper.z, 2, kTolerance);
}

TEST(BodyBuilder, RandomBodyLiesInItsBox)
{
    std::srand(7);
    const Body body = built(KalTopologyType::kRandomBody, KalRandomBodyBuilderData(10, 20, 30, 40));
    EXPECT_GT(body.volume(), 0.0);
    const Moldex::Interval3d box = body.interval();
    EXPECT_GE(box.lower.x, 0.0);
    EXPECT_LT(box.upper.x, 10.0);
    EXPECT_LT(box.upper.y, 20.0);
    EXPECT_LT(box.upper.z, 30.0);
    // Each point folds three successive draws of the generator into the box.
    std::srand(3);
    const double a = std::rand() / KalRandomBodyBuilderData::kRandomDivisor;
    const double b = std::rand() / KalRandomBodyBuilderData::kRandomDivisor;
    const double c = std::rand() / KalRandomBodyBuilderData::kRandomDivisor;
    std::srand(3);
    const ZyGePoint3d point = KalRandomBodyBuilderData(10, 20, 30, 4)();
    EXPECT_NEAR(point.x, a - std::trunc(a / 10) * 10, kTolerance);
    EXPECT_NEAR(point.y, b - std::trunc(b / 20) * 20, kTolerance);
    EXPECT_NEAR(point.z, c - std::trunc(c / 30) * 30, kTolerance);
}

TEST(BodyBuilder, RefusedRecordsLeaveTheBodyAlone)
{
    ZyDbDatabase* noDrawing = nullptr;
    const KalBoxBuilderData flatBox(2, 0, 4);
    const KalGableBuilderData eaveAboveRidge(4, 2, 3, 3.5);
    const KalRandomBodyBuilderData threePoints(1, 1, 1, 3);
    const KalPyramidBuilderData twoSides(3, 1, 2, false);
    const KalConeBuilderData cutBelowBase(5, -1, 2, noDrawing);
    const KalExtrusionBuilderData noOutline(3, nullptr, noDrawing);
    const KalExtrusionSingleCurveBuilderData noCurve(3, nullptr, noDrawing);
    struct Case {
        KalTopologyType shape;
        const KalBodyBuilderData* data;
    };
    for (const Case& c : {Case{KalTopologyType::kBox, &flatBox}, Case{KalTopologyType::kGable, &eaveAboveRidge},
                          Case{KalTopologyType::kRandomBody, &threePoints}, Case{KalTopologyType::kPyramid, &twoSides},
                          Case{KalTopologyType::kCone, &cutBelowBase}, Case{KalTopologyType::kExtrusion, &noOutline},
                          Case{KalTopologyType::kCurvedSurface, &noCurve}, Case{KalTopologyType::kBox, nullptr}}) {
        Body body = Body::box(Point3d::kNull, {1, 1, 1});
        EXPECT_EQ(KalBodyBuilder::buildBody(c.shape, c.data, body), Hosk::eNotApplicable);
        EXPECT_NEAR(body.volume(), 1.0, kTolerance);
    }

    // Shape 8, and a valid record of another class than its shape takes, build nothing and succeed.
    const KalSphereBuilderData sphere(2);
    for (const KalTopologyType shape : {KalTopologyType::kNothing, KalTopologyType::kBox, KalTopologyType::kCone}) {
        Body body = Body::box(Point3d::kNull, {1, 1, 1});
        EXPECT_EQ(KalBodyBuilder::buildBody(shape, &sphere, body), Hosk::eOk);
        EXPECT_NEAR(body.volume(), 1.0, kTolerance);
    }
    // A gable record is a box record, so it builds a box.
    EXPECT_EQ(KalBodyBuilder::bodyBuilder(KalTopologyType::kBox, &eaveAboveRidge), &KalBodyBuilder::buildBox);
}

TEST(BodyBuilder, ExtrusionPutsTheOutlineStartAtTheOrigin)
{
    const auto outline = polylineThrough({{5, 5}, {15, 5}, {15, 10}, {5, 10}, {5, 5}});
    const Body prism = built(KalTopologyType::kExtrusion, KalExtrusionBuilderData(3, outline.get(), nullptr));
    expectBox(prism, {0, 0, 0}, {10, 5, 3});
    EXPECT_NEAR(prism.volume(), 150.0, kTolerance);

    // A half disc of radius 10, closed by its diameter: its arc becomes facets on one cylinder.
    KalGePolyline2d halfDisc;
    std::unique_ptr<KalGeSegment2d> arc =
        std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0, 0), 10, 0.0, std::numbers::pi));
    std::unique_ptr<KalGeSegment2d> diameter =
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(-10, 0), ZyGePoint2d(10, 0));
    ASSERT_EQ(halfDisc.addSegment(arc), Hosk::eOk);
    ASSERT_EQ(halfDisc.addSegment(diameter), Hosk::eOk);
    const Body half = built(KalTopologyType::kExtrusion, KalExtrusionBuilderData(2, &halfDisc, nullptr));
    const int facets = facetsFor(10);
    ASSERT_EQ(facets % 2, 0);
    EXPECT_NEAR(half.volume(), polygonArea(facets, 10), 1e-6);
    EXPECT_NEAR(half.interval().lower.x, -20, kTolerance);
    EXPECT_NEAR(half.interval().upper.x, 0, kTolerance);
    EXPECT_LE(half.interval().upper.y, 10 + kTolerance);
    EXPECT_EQ(half.surfaceCount(), 1);

    // An outline that crosses itself is refused.
    const auto bowTie = polylineThrough({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}});
    Body untouched;
    const KalExtrusionBuilderData crossing(3, bowTie.get(), nullptr);
    EXPECT_EQ(KalBodyBuilder::buildBody(KalTopologyType::kExtrusion, &crossing, untouched), Hosk::eNotApplicable);
    EXPECT_TRUE(untouched.isEmpty());
}

TEST(BodyBuilder, CurvedSurfaceIsOneSmoothOpenSheet)
{
    // A quarter arc of radius 10 from (10, 0) to (0, 10), 3 high.
    const KalExtrusionSingleCurveBuilderData data(
        3, std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0, 0), 10, 0.0, std::numbers::pi / 2), nullptr);
    const Body sheet = built(KalTopologyType::kCurvedSurface, data);
    ASSERT_GT(sheet.faceCount(), 1);
    EXPECT_EQ(sheet.surfaceCount(), 1);
    const double arcLength = std::numbers::pi / 2 * 10;
    EXPECT_NEAR(sheet.surfaceArea(), arcLength * 3, arcLength * 3 * 0.02);
    EXPECT_LE(sheet.surfaceArea(), arcLength * 3);
    // Moved so that the arc's start lies at the origin.
    expectBox(sheet, {-10, 0, 0}, {0, 10, 3});
    int smoothEdges = 0;
    int freeEdges = 0;
    for (const Moldex::Face* face = sheet.faceList(); face != nullptr; face = face->next()) {
        EXPECT_NE(face->flags() & Moldex::kFaceConvex, 0U);
        EXPECT_EQ(face->edgeCount(), 4);
        const Moldex::Edge* edge = face->edgeLoop();
        for (int index = 0; index < face->edgeCount(); ++index, edge = edge->next()) {
            smoothEdges += edge->isApprox() ? 1 : 0;
            freeEdges += edge->isFree() ? 1 : 0;
        }
    }
    // Each inner side is shared by two faces; the bottom, top and the two outer sides are free.
    EXPECT_EQ(smoothEdges, 2 * (sheet.faceCount() - 1));
    EXPECT_EQ(freeEdges, 2 * sheet.faceCount() + 2);

    // A line stands one face on its two ends.
    const KalExtrusionSingleCurveBuilderData line(
        3, std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(1, 1), ZyGePoint2d(4, 5)), nullptr);
    const Body wall = built(KalTopologyType::kCurvedSurface, line);
    EXPECT_EQ(wall.faceCount(), 1);
    EXPECT_NEAR(wall.surfaceArea(), 15.0, kTolerance);
}

TEST(BodyBuilder, CurveFlatteningRunsFromStartToEnd)
{
    std::vector<Point3d> points{{1, 2, 3}};
    Moldex::Circle3d circle(Point3d(1, 1, 1), {1, 0, 0}, 4);
    EXPECT_EQ(KalBodyBuilder::createSimplePolyineFromCurve(nullptr, 0.1, points, &circle), Hosk::eNullArgument);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(circle.radius, 0.0);
    EXPECT_EQ(circle.normal.z, 1.0);

    const ZyGeLineSeg2d line(ZyGePoint2d(1, 1), ZyGePoint2d(4, 5));
    ASSERT_EQ(KalBodyBuilder::createSimplePolyineFromCurve(&line, 0.1, points, &circle), Hosk::eOk);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[1], Point3d(4, 5, 0));
    EXPECT_EQ(circle.radius, 0.0);

    // A clockwise half circle of radius 10 from (10, 0) over (0, -10) to (-10, 0), to within 0.1.
    const ZyGeCircArc2d clockwise(ZyGePoint2d(10, 0), ZyGePoint2d(0, -10), ZyGePoint2d(-10, 0));
    ASSERT_TRUE(clockwise.isClockWise());
    ASSERT_EQ(KalBodyBuilder::createSimplePolyineFromCurve(&clockwise, 0.1, points, &circle), Hosk::eOk);
    ASSERT_GT(points.size(), 4U);
    EXPECT_NEAR(points.front().x, 10, kTolerance);
    EXPECT_NEAR(points.back().x, -10, kTolerance);
    EXPECT_NEAR(circle.radius, 10, kTolerance);
    EXPECT_NEAR(circle.normal.z, -1, kTolerance);
    for (std::size_t index = 0; index < points.size(); ++index) {
        EXPECT_NEAR(std::hypot(points[index].x, points[index].y), 10, kTolerance);
        EXPECT_LE(points[index].y, kTolerance);
        if (index > 0) {
            // Chords whose sagitta stays within the deviation.
            const double chord = points[index].distanceTo(points[index - 1]);
            EXPECT_LE(10 - std::sqrt(100 - chord * chord / 4), 0.1 + kTolerance);
        }
    }
}
