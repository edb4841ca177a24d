// Explode: host entities in world coordinates with the stream's properties, arcs kept as arcs, host entities
// cloned and moved; and the body filter that hands bodies on one by one.
#include "KalDisplaySetScene.h"

#include "Display/KalStreamExplode.h"

#include "ZyDb3dSolid.h"
#include "ZyDbArc.h"
#include "ZyDbHatch.h"
#include "ZyDbLine.h"
#include "ZyDbMText.h"

#include "ZyGiColorTable.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiViewport.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kTight = 1e-9;
constexpr std::int16_t kRed = 1;

TEST(KalStreamExplode, CurvesBodiesAndHostEntitiesBecomeWorldHostEntities)
{
    KalScene scene;
    KalStreamExplode stream(scene.database());
    // Neither push is popped, so both apply to all three items streamed below; the expected x
    // values are the local ones plus 10.
    stream.pushXform(ZyGeMatrix3d::translation({10, 0, 0}));
    stream.pushColor(ZyGiColorTable::color(kRed));
    ZyGiArc quarter;
    quarter.radius = 2.0;
    quarter.sweep = std::numbers::pi / 2;
    stream.stream(quarter);
    stream.stream(Moldex::Body::box({0, 0, 0}, {1, 1, 1}));
    const ZyDbLine line({0, 0, 0}, {1, 0, 0});
    stream.stream(&line, true);

    // Taking the entities leaves the stream empty and hands them to the caller in the order
    // streamed: arc, solid, line.
    const auto entities = stream.takeEntities();
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_TRUE(stream.entities().empty());
    const auto* arc = ZyDbArc::cast(entities[0].get());
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->center().x, 10.0, kTight);
    EXPECT_NEAR(arc->radius(), 2.0, kTight);
    EXPECT_EQ(arc->colorIndex(), kRed);
    const auto* solid = ZyDb3dSolid::cast(entities[1].get());
    ASSERT_NE(solid, nullptr);
    EXPECT_NEAR(solid->body().volume(), 1.0, kTight);
    const auto* cloned = ZyDbLine::cast(entities[2].get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_NEAR(cloned->startPoint().x, 10.0, kTight);
    EXPECT_NEAR(cloned->endPoint().x, 11.0, kTight);
}

TEST(KalStreamExplode, TextAndHatchesBecomeHostEntitiesThatDrawAsTheyWereDrawn)
{
    KalScene scene;
    KalStreamExplode stream(scene.database());
    // The right-hand factor acts first: the text position (1, 0, 0) turns to (0, 1, 0) and then
    // shifts to (10, 1, 0). The text direction turns as well but takes no shift.
    stream.pushXform(ZyGeMatrix3d::translation({10, 0, 0}) * ZyGeMatrix3d::rotation(std::numbers::pi / 2, {0, 0, 1}));
    stream.pushColor(ZyGiColorTable::color(kRed));
    ZyGiText text;
    text.alignment = kZyGiTextCenter;
    text.position = ZyGePoint3d(1, 0, 0);
    text.height = 2.0;
    text.text = "Bath";
    stream.streamText(text);
    ZyGiHatch hatch;
    hatch.pattern = ZyGiHatchPattern::lines(0.0, 1.0, true);
    hatch.loops.push_back({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}});
    stream.streamHatch(hatch);

    const auto entities = stream.takeEntities();
    ASSERT_EQ(entities.size(), 2u);
    // Each host entity draws again the primitive that the stream was given, in world coordinates.
    std::vector<ZyGiRecord> redrawn;
    for (const auto& entity : entities) {
        EXPECT_EQ(entity->colorIndex(), kRed);
        // Each entity gets a sink of its own, so a size of one means one primitive per entity; the
        // record is copied out because the sink ends with this pass.
        ZyGiRecordingSink sink;
        ZyGiViewport viewport;
        ZyGiDrawContext context(sink, viewport);
        entity->draw(context);
        ASSERT_EQ(sink.size(), 1u);
        redrawn.push_back(sink.records()[0]);
    }
    ASSERT_NE(ZyDbMText::cast(entities[0].get()), nullptr);
    const auto& line = std::get<ZyGiText>(redrawn[0].shape);
    EXPECT_EQ(line.alignment, kZyGiTextCenter);
    EXPECT_NEAR(line.position.distanceTo(ZyGePoint3d(10, 1, 0)), 0.0, kTight);
    EXPECT_NEAR((line.direction - ZyGeVector3d(0, 1, 0)).length(), 0.0, kTight);
    EXPECT_NEAR(line.height, 2.0, kTight);
    ASSERT_NE(ZyDbHatch::cast(entities[1].get()), nullptr);
    const auto& region = std::get<ZyGiHatch>(redrawn[1].shape);
    ASSERT_EQ(region.loops.size(), 1u);
    // Vertex 1 of the triangle was (1, 0, 0) and lands on (10, 1, 0), by the same turn and shift
    // as the text position.
    EXPECT_NEAR(region.loops[0].vertices[1].distanceTo(ZyGePoint3d(10, 1, 0)), 0.0, kTight);
    EXPECT_EQ(region.pattern.lineFamilies.size(), 2u);
}

TEST(KalStreamExplode, TheBodyFilterHandsOnEachBodyAlone)
{
    std::vector<double> volumes;
    // The callback holds the vector by reference, so the vector is declared before the stream and
    // outlives it.
    KalStreamBodyFilter stream([&volumes](const Moldex::Body& body) { volumes.push_back(body.volume()); });
    stream.stream(Moldex::Body::box({0, 0, 0}, {1, 1, 1}));
    // A line is no body and must not reach the callback, which leaves two calls for three streamed
    // items.
    stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 1, 1));
    // The second argument is the box's size, so this one runs from x 0.5 to 2.5 and has volume 2.
    // It overlaps the first cube by 0.5; uniting the two would give a single volume of 2.5 instead
    // of 1 and 2.
    stream.stream(Moldex::Body::box({0.5, 0, 0}, {2, 1, 1}));
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(volumes[0], 1.0, kTight);
    EXPECT_NEAR(volumes[1], 2.0, kTight);
}

TEST(KalStreamExplode, AnEntityExplodesIntoWhatItsRepresentationsInTheViewportDraw)
{
    // The plan draws the test wall's footprint, the model its box; the parts take the wall's colour.
    KalDisplaySetScene scene;
    scene.edit<KalDbTestBox>(scene.wall, [](KalDbTestBox& box) { EXPECT_EQ(box.setColorIndex(kRed), Hosk::eOk); });
    // Each call opens the wall for read again, so it works with the view direction and display set
    // in force at that moment.
    const auto explode = [&scene](ZyDbEntity::EntityList& parts) {
        return scene.read<KalDbTestBox>(scene.wall)->explode(parts);
    };
    ZyDbEntity::EntityList parts;
    ASSERT_EQ(explode(parts), Hosk::eOk);
    ASSERT_EQ(parts.size(), 4u);
    for (const auto& part : parts) {
        ASSERT_NE(ZyDbLine::cast(part.get()), nullptr);
        EXPECT_EQ(part->colorIndex(), kRed);
    }
    // The wall is 120 by 6, so the footprint's second side starts where the first ends, at x 120.
    EXPECT_NEAR(ZyDbLine::cast(parts[1].get())->startPoint().x, 120.0, kTight);

    static_cast<void>(scene.database()->currentViewport().setViewDirection({1, 1, 1}));
    ZyDbEntity::EntityList body;
    ASSERT_EQ(explode(body), Hosk::eOk);
    ASSERT_EQ(body.size(), 1u);
    const auto* solid = ZyDb3dSolid::cast(body[0].get());
    ASSERT_NE(solid, nullptr);
    // The volume is 86400, and rounding error grows with the size of the number, so the tolerance
    // is wider than kTight.
    EXPECT_NEAR(solid->body().volume(), 120.0 * 6.0 * 120.0, 1e-6);

    // A view that draws nothing of it leaves nothing to explode into.
    {
        // The block ends the write access to the set before the next explode has to read it.
        ZyDbObjectPointer<KalDbDispRepSet> model(scene.modelSet, ZyDb::kForWrite);
        ASSERT_EQ(model->removeViewAt(0), Hosk::eOk);
    }
    ZyDbEntity::EntityList none;
    EXPECT_EQ(explode(none), Hosk::eNotApplicable);
    EXPECT_TRUE(none.empty());
}

} // namespace
