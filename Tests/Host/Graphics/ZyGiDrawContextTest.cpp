/*
 * Drives the draw context with pushed transforms, properties and block references, then reads back
 * what reached the recording sink. Shapes go in with model coordinates and are recorded in world
 * coordinates, with the transforms in force when they were drawn, so pushes must come before the
 * draw call. Records are read by position, in the order drawn. Reading one with std::get also
 * checks its kind, because a shape of another kind throws and fails the test.
 */
#include "GraphicsFixtures.h"

#include "ZyGiDrawContext.h"
#include "ZyGiMeasure.h"
#include "ZyGiViewport.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GraphicsFixtures;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTolerance = 1e-9;

void expectPoint(const ZyGePoint3d& actual, const ZyGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Sets just the diagonal and relies on a default matrix being the identity. Separate factors are
// what turn a circle into an ellipse.
ZyGeMatrix3d scaling(double sx, double sy, double sz)
{
    ZyGeMatrix3d m;
    m.entry[0][0] = sx;
    m.entry[1][1] = sy;
    m.entry[2][2] = sz;
    return m;
}

// Members are initialised in the order declared and destroyed in reverse, so the context must stay
// last: it is built from the other two.
struct Drawing {
    ZyGiRecordingSink recording;
    ZyGiViewport viewport;
    ZyGiDrawContext context{recording, viewport};
};

} // namespace

TEST(DrawContext, DefaultsAreThoseEntitiesExpect)
{
    Drawing drawing;
    EXPECT_EQ(drawing.viewport.viewDirection(), ZyGeVector3d(0.0, 0.0, 1.0));
    EXPECT_EQ(drawing.viewport.displayConfiguration(), kZyGiNullId);
    EXPECT_EQ(drawing.context.regenType(), kZyGiStandardDisplay);
    EXPECT_EQ(drawing.context.renderMode(), kZyGiRenderWireframe);
    EXPECT_FALSE(drawing.context.isDragging());
    EXPECT_FALSE(drawing.context.regenAbort());
    EXPECT_TRUE(drawing.context.modelTransform().isIdentity());
    // A zero direction and a deviation that is not positive are refused.
    EXPECT_FALSE(drawing.viewport.setViewDirection({0.0, 0.0, 0.0}));
    // The direction is stored at unit length, so (0, -2, 0) reads back as (0, -1, 0).
    EXPECT_TRUE(drawing.viewport.setViewDirection({0.0, -2.0, 0.0}));
    EXPECT_EQ(drawing.viewport.viewDirection(), ZyGeVector3d(0.0, -1.0, 0.0));
    EXPECT_FALSE(drawing.context.setDeviation(0.0));
    // A refused value leaves the earlier deviation in place.
    EXPECT_EQ(drawing.context.deviation(), ZyGiDrawContext::kDefaultDeviation);
}

TEST(DrawContext, ALaterPushActsFirst)
{
    Drawing drawing;
    drawing.context.pushModelTransform(ZyGeMatrix3d::translation({10.0, 0.0, 0.0}));
    // The end (1, 0, 0) is turned to (0, 1, 0) and then moved to (10, 1, 0). If the first push
    // acted first it would land on (0, 11, 0).
    drawing.context.pushModelTransform(ZyGeMatrix3d::rotation(kPi / 2.0, {0.0, 0.0, 1.0}));
    drawing.context.line({0, 0, 0}, {1, 0, 0});
    const auto& line = std::get<ZyGiLine>(drawing.recording.records().at(0).shape);
    expectPoint(line.start, {10, 0, 0});
    expectPoint(line.end, {10, 1, 0});
}

TEST(DrawContext, MirroredArcsStayArcsAndMirroredShellsFaceOutward)
{
    Drawing drawing;
    drawing.context.pushModelTransform(ZyGeMatrix3d::mirroring(ZyGePlane({0, 0, 0}, {1, 0, 0})));
    drawing.context.arc(planArc({0, 0, 0}, 1.0, 0.0, kPi / 2.0));
    ZyGiShell triangle;
    triangle.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.faceSizes = {3};
    triangle.faceVertices = {0, 1, 2};
    // Entry k belongs to the edge from corner k to the next: 0-1 visible, 1-2 silhouette, 2-0
    // invisible.
    triangle.edgeVisibility = {kZyGiVisible, kZyGiSilhouette, kZyGiInvisible};
    drawing.context.shell(triangle);

    // (1, 0) to (0, 1) mirrored runs from (-1, 0) to (0, 1): clockwise in plan, so about -Z.
    const auto& arc = std::get<ZyGiArc>(drawing.recording.records().at(0).shape);
    expectPoint(arc.startPoint(), {-1, 0, 0});
    expectPoint(arc.endPoint(), {0, 1, 0});
    expectPoint(ZyGePoint3d::kOrigin + arc.normal, {0, 0, -1});
    EXPECT_NEAR(arc.radius, 1.0, kTolerance);

    // The face still looks up (+Z), so its loop runs the other way and each edge keeps its visibility.
    const auto& shell = std::get<ZyGiShell>(drawing.recording.records().at(1).shape);
    EXPECT_EQ(shell.faceVertices, (std::vector<std::uint32_t>{0, 2, 1}));
    // The loop 0, 2, 1 has the edges 0-2, 2-1 and 1-0, so the list is reversed as a whole.
    // Reversing the corners without it would show the invisible edge.
    EXPECT_EQ(shell.edgeVisibility, (std::vector<ZyGiVisibility>{kZyGiInvisible, kZyGiSilhouette, kZyGiVisible}));
    // The mirrored corners are (0, 0), (0, 1) and (-1, 0) in loop order. Their cross product has z
    // = 0 * 0 - 1 * (-1) = 1, which is upward.
    const ZyGeVector3d toSecond = shell.vertices[shell.faceVertices[1]] - shell.vertices[shell.faceVertices[0]];
    const ZyGeVector3d toThird = shell.vertices[shell.faceVertices[2]] - shell.vertices[shell.faceVertices[0]];
    EXPECT_GT(toSecond.crossProduct(toThird).z, 0.0);
}

TEST(DrawContext, UnevenScalingTurnsCirclesIntoLinesWithinTheDeviation)
{
    Drawing drawing;
    drawing.context.pushModelTransform(scaling(2.0, 1.0, 1.0));
    drawing.context.circle({0, 0, 0}, {0, 0, 1}, 1.0);
    const std::vector<const ZyGiRecord*> curves = drawing.recording.curves();
    // The loop below would pass on an empty list, so the count is asserted first. It also rules
    // out a very coarse polygon.
    ASSERT_GT(curves.size(), 8u);
    double maxX = 0.0;
    double maxY = 0.0;
    for (const ZyGiRecord* curve : curves) {
        const auto& line = std::get<ZyGiLine>(curve->shape);
        // Every chord end lies on the ellipse x²/4 + y² = 1.
        EXPECT_NEAR(line.start.x * line.start.x / 4.0 + line.start.y * line.start.y, 1.0, kTolerance);
        maxX = std::max(maxX, std::abs(line.start.x));
        maxY = std::max(maxY, std::abs(line.start.y));
    }
    // A chord end need not fall exactly on an axis of the ellipse, so the largest coordinates may
    // miss 2 and 1 slightly.
    EXPECT_NEAR(maxX, 2.0, ZyGiDrawContext::kDefaultDeviation);
    EXPECT_NEAR(maxY, 1.0, ZyGiDrawContext::kDefaultDeviation);
}

TEST(DrawContext, HatchesMoveWithTheirPatternAndKeepTheirArea)
{
    Drawing drawing;
    drawing.context.pushModelTransform(ZyGeMatrix3d::translation({100.0, 0.0, 0.0}));
    drawing.context.pushModelTransform(ZyGeMatrix3d::rotation(kPi / 2.0, {0.0, 0.0, 1.0}));
    ZyGiHatch hatch;
    // One triangular loop with legs of 1 and no bulges, so its area is 0.5.
    hatch.loops = {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}}};
    hatch.pattern = ZyGiHatchPattern::lines(0.0, 0.25, false);
    drawing.context.hatch(hatch);
    const auto& world = std::get<ZyGiHatch>(drawing.recording.records().at(0).shape);
    // The corner (1, 0, 0) is turned to (0, 1, 0) and then moved by 100 in X.
    expectPoint(world.loops[0].vertices[1], {100, 1, 0});
    // The pattern turns with the outline: the family angle 0 gains the quarter turn. Otherwise the
    // lines would run differently across the turned shape.
    EXPECT_NEAR(world.pattern.lineFamilies[0].angle, kPi / 2.0, kTolerance);
    EXPECT_NEAR(ZyGiMeasure::hatchArea(world), 0.5, kTolerance);
}

TEST(DrawContext, PrimitivesCarryThePropertiesAndBlockPath)
{
    Drawing drawing;
    ZyGiProperties wall = entity(42, "KalDbWall");
    wall.componentName = "Boundary";
    drawing.context.pushProperties(wall);
    // The block path is pushed apart from the properties, yet the record carries both in one
    // properties value.
    drawing.context.pushBlockReference(7);
    drawing.context.line({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(drawing.recording.records().at(0).properties.entity.id, 42u);
    EXPECT_EQ(drawing.recording.records().at(0).properties.componentName, "Boundary");
    EXPECT_EQ(drawing.recording.records().at(0).properties.blockPath, ZyGiBlockPath{7});
}

TEST(DrawContext, RestoringDepthsUnwindsEveryStackButNeverBelowTheBase)
{
    Drawing drawing;
    // The depths are taken before any push and cover all three stacks, which are then filled
    // unevenly: two transforms, one block reference and one set of properties.
    const ZyGiDrawContext::Depths before = drawing.context.depths();
    drawing.context.pushModelTransform(ZyGeMatrix3d::translation({1.0, 2.0, 3.0}));
    drawing.context.pushModelTransform(ZyGeMatrix3d::translation({1.0, 2.0, 3.0}));
    drawing.context.pushBlockReference(9);
    drawing.context.pushProperties(entity(5));
    drawing.context.restoreDepths(before);
    EXPECT_TRUE(drawing.context.modelTransform().isIdentity());
    EXPECT_TRUE(drawing.context.blockPath().empty());
    EXPECT_EQ(drawing.context.properties().entity.id, kZyGiNullId);
    // Pops beyond what was pushed are refused, as a caller that pops what it never pushed expects.
    EXPECT_FALSE(drawing.context.popModelTransform());
    EXPECT_FALSE(drawing.context.popBlockReference());
    EXPECT_FALSE(drawing.context.popProperties());
}
