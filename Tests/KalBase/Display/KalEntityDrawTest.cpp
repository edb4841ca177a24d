// Drawing entities through their representations: the broken symbol where a failed preDraw left its
// placement, postDraw on every way out, the stacks restored after exceptions, the insertion transformation
// inside blocks, layer filters and host entities brought into any stream.
#include "KalDisplayTestObjects.h"
#include "KalScene.h"

#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamCurves.h"
#include "Display/KalStreamExtent.h"
#include "Display/KalStreamZyGi.h"

#include "ZyDb3dSolid.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbSymbolTable.h"

#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiSvgWriter.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// Absolute tolerance for coordinates and small volumes. The 86400 volumes are compared to 1e-6
// instead, because neighbouring doubles are already about 1.5e-11 apart at that size and rounding
// in the volume sum adds up.
constexpr double kTight = 1e-9;

// A database with three representations stored in it but not yet in use: a test chooses which ones
// draw by pushing their ids as a view set on its stream. Tests then append entities, draw model
// space and read the result from the sink, the stream or the shared journal.
struct DisplayScene : KalScene {
    ZyDbObjectId planRep = add<KalDbTestPlanRep>();
    ZyDbObjectId modelRep = add<KalDbTestModelRep>();
    ZyDbObjectId doorRep = add<KalDbTestDoorRep>();

    // The journal is shared by the whole process and tests compare its counters with absolute
    // numbers, so each scene starts it empty. Journal switches must therefore be set after the
    // scene is built, and a second scene in one test wipes what the first recorded.
    // KalDbTestDoorRep::failure is not part of the journal and is not reset here.
    DisplayScene() { KalDisplayJournal::reset(); }

    ZyDbObjectId append(ZyDbObjectId blockId, std::unique_ptr<ZyDbEntity> entity)
    {
        // The block stays open for writing only until this function returns, so that a later draw
        // can open it for reading.
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForWrite);
        ZyDbObjectId id;
        EXPECT_EQ(block->appendObject(id, entity), Hosk::eOk);
        return id;
    }
    ZyDbObjectId append(std::unique_ptr<ZyDbEntity> entity)
    {
        return append(database()->modelSpaceId(), std::move(entity));
    }
    // Blocks have to be made from the inside out, since a block reference needs the id returned
    // here when it is constructed.
    ZyDbObjectId addBlock(const wchar_t* name)
    {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(database()->blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        EXPECT_EQ(block->setName(name), Hosk::eOk);
        ZyDbObjectId id;
        EXPECT_EQ(blocks->add(id, block), Hosk::eOk);
        return id;
    }
    // Streams each entity of model space in order.
    void drawModelSpace(KalStreamHosk& stream)
    {
        // The ids are copied and model space is closed again before anything draws, so no draw
        // runs while this function holds the block open.
        std::vector<ZyDbObjectId> ids;
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> space(database()->modelSpaceId(), ZyDb::kForRead);
            ids = space->entityIds();
        }
        for (const ZyDbObjectId id : ids) {
            ZyDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForRead);
            stream.stream(entity.object(), true);
        }
    }
};

// Compares field by field, so a stack added to Depths has to be added here too, or an entry left
// on it would go unnoticed.
bool sameDepths(const KalStreamHosk::Depths& a, const KalStreamHosk::Depths& b)
{
    return a.transforms == b.transforms && a.entities == b.entities && a.viewSets == b.viewSets &&
           a.markers == b.markers && a.properties == b.properties && a.blockPath == b.blockPath &&
           a.representations == b.representations && a.masks == b.masks;
}

TEST(KalEntityDraw, AFailedDoorDrawsItsBrokenSymbolAtItsPlaceAndTheNextEntityIsUnmoved)
{
    DisplayScene scene;
    scene.append(std::make_unique<KalDbTestDoor>(ZyGePoint3d(100, 0, 0), ZyGeVector3d(10, 2, 20)));
    scene.append(std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 50, 0), ZyGeVector3d(10, 5, 10)));
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, scene.database()->currentViewport());
    KalStreamZyGi stream(context, scene.database());
    // Both representations can draw a door, as the component name test shows for the plan one. The
    // door is still expected to be drawn once, by the door representation: the records after its
    // six lines span only the wall, and postDraw is counted twice, not three times.
    stream.pushViewSet(std::vector<ZyDbObjectId>{scene.doorRep, scene.planRep});
    scene.drawModelSpace(stream);

    // The door's symbol: a square of the standard size with its diagonals, centred on (100, 0).
    KalStreamExtent symbol;
    // Six lines for the symbol, four sides and two diagonals, then at least the four sides of the
    // wall's footprint. This has to be an ASSERT because the loop below indexes the first six
    // records.
    ASSERT_GE(sink.size(), 6u + 4u);
    // The extents stream serves as a plain bounding box here. std::get also checks the kind of
    // record, as it throws if one is not a line.
    for (std::size_t index = 0; index < 6; ++index) {
        const auto& line = std::get<ZyGiLine>(sink.records()[index].shape);
        symbol.stream(line.start, line.end);
        EXPECT_EQ(sink.records()[index].properties.entity.className, "KalDbTestDoor");
    }
    // Had the placement pushed in preDraw been popped before the symbol was drawn, the symbol
    // would span -half to half in x instead of 100 - half to 100 + half.
    const double half = KalDbDispRep::kBrokenSymbolSize / 2;
    EXPECT_NEAR(symbol.minPoint().x, 100 - half, kTight);
    EXPECT_NEAR(symbol.maxPoint().x, 100 + half, kTight);
    EXPECT_NEAR(symbol.minPoint().y, -half, kTight);
    // The wall after it is where it stands: its footprint from (0, 50) to (10, 55).
    KalStreamExtent wall;
    for (std::size_t index = 6; index < sink.size(); ++index) {
        const auto& line = std::get<ZyGiLine>(sink.records()[index].shape);
        wall.stream(line.start, line.end);
    }
    EXPECT_NEAR(wall.minPoint().x, 0, kTight);
    EXPECT_NEAR(wall.maxPoint().x, 10, kTight);
    EXPECT_NEAR(wall.minPoint().y, 50, kTight);
    // postDraw ran for the door and the wall, and nothing is left pushed or open.
    EXPECT_EQ(KalDisplayJournal::get().postDraws, 2);
    // A stream at rest is not at zero throughout: it still holds the view set pushed above, for
    // example. An entry left behind by either draw would raise one of these numbers.
    EXPECT_TRUE(sameDepths(stream.depths(), KalStreamHosk::Depths{1, 0, 1, 0, 2, 0, 0, 0}));
    // Opening for write fails while anyone still holds the object open, so eOk shows that the
    // failed draw closed the representation.
    ZyDbObjectPointer<KalDbDispRep> rep(scene.doorRep, ZyDb::kForWrite);
    EXPECT_EQ(rep.openStatus(), Hosk::eOk);
}

TEST(KalEntityDraw, AComponentNameEndsWithTheEntityThatGaveIt)
{
    // A door names what it draws; the box drawn after it through the same stream names nothing.
    DisplayScene scene;
    KalDisplayJournal::get().doorComponentName = "Door Leaf";
    scene.append(std::make_unique<KalDbTestDoor>(ZyGePoint3d(100, 0, 0), ZyGeVector3d(10, 2, 20)));
    scene.append(std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 50, 0), ZyGeVector3d(10, 5, 10)));
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, scene.database()->currentViewport());
    KalStreamZyGi stream(context, scene.database());
    // The door representation is left out on purpose, so that the plan representation draws the
    // door and gives it the name.
    stream.pushViewSet(std::vector<ZyDbObjectId>{scene.planRep});
    scene.drawModelSpace(stream);

    ASSERT_FALSE(sink.records().empty());
    std::size_t doorRecords = 0;
    for (const auto& record : sink.records()) {
        const bool isDoor = record.properties.entity.className == "KalDbTestDoor";
        doorRecords += isDoor ? 1 : 0;
        EXPECT_EQ(record.properties.componentName, isDoor ? "Door Leaf" : "") << record.properties.entity.className;
    }
    // Records of both kinds must exist; otherwise the loop above would have checked only one side,
    // the name being set or the name being gone.
    EXPECT_GT(doorRecords, 0u);
    EXPECT_LT(doorRecords, sink.size());
    EXPECT_TRUE(stream.componentName().empty());
}

TEST(KalEntityDraw, ASkippedDrawShowsNothingAndAnExceptionLeavesTheStacksBalanced)
{
    DisplayScene scene;
    const ZyDbObjectId doorId =
        scene.append(std::make_unique<KalDbTestDoor>(ZyGePoint3d(100, 0, 0), ZyGeVector3d(10, 2, 20)));
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, scene.database()->currentViewport());
    KalStreamZyGi stream(context, scene.database());
    stream.pushViewSet(std::vector<ZyDbObjectId>{scene.doorRep});
    ZyDbObjectPointer<ZyDbEntity> door(doorId, ZyDb::kForRead);

    // Unlike a missing style, a skip must not even leave the broken symbol.
    KalDbTestDoorRep::failure = KalDbTestDoorRep::Failure::kSkip;
    stream.stream(door.object(), true);
    EXPECT_TRUE(sink.empty());

    KalDbTestDoorRep::failure = KalDbTestDoorRep::Failure::kThrowInDraw;
    // Taken after the skipped draw and just before the throwing one, so the comparison covers the
    // exception alone.
    const KalStreamHosk::Depths before = stream.depths();
    EXPECT_THROW(stream.stream(door.object(), true), std::runtime_error);
    EXPECT_TRUE(sameDepths(stream.depths(), before));
    // One postDraw for the skipped draw and one for the draw that threw.
    EXPECT_EQ(KalDisplayJournal::get().postDraws, 2);
    EXPECT_EQ(stream.ent(), nullptr);
    EXPECT_EQ(stream.gsMarker(), 0);
    // The setting is static and outlives the scene, and other tests count on kStyleMissing. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    KalDbTestDoorRep::failure = KalDbTestDoorRep::Failure::kStyleMissing;
}

TEST(KalEntityDraw, StreamsWithoutEditorSymbolsDrawNoBrokenSymbol)
{
    DisplayScene scene;
    scene.append(std::make_unique<KalDbTestDoor>(ZyGePoint3d(100, 0, 0), ZyGeVector3d(10, 2, 20)));
    KalStreamCurves stream(scene.database());
    stream.pushViewSet(std::vector<ZyDbObjectId>{scene.doorRep});
    scene.drawModelSpace(stream);
    EXPECT_TRUE(stream.curves().empty());
    // Shows that the door was really processed, so the empty curve list does not merely mean that
    // nothing was drawn.
    EXPECT_EQ(KalDisplayJournal::get().postDraws, 1);
}

TEST(KalEntityDraw, TheInsertionTransformationIsTheTransformWhenTheEntitysDrawBegan)
{
    DisplayScene scene;
    const ZyDbObjectId inner = scene.addBlock(L"Inner");
    const ZyDbObjectId outer = scene.addBlock(L"Outer");
    scene.append(inner, std::make_unique<KalDbTestBox>(ZyGePoint3d(1, 0, 0), ZyGeVector3d(120, 6, 120)));
    scene.append(outer, std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 10, 0), inner));
    const ZyDbObjectId reference = scene.append(std::make_unique<ZyDbBlockReference>(ZyGePoint3d(100, 0, 5), outer));

    KalStreamCollectBodies stream(scene.database());
    stream.pushViewSet(std::vector<ZyDbObjectId>{scene.modelRep});
    stream.pushXform(ZyGeMatrix3d::translation({0, 0, 1000}));
    // A bare pushEnt leaves the insertion transformation alone.
    stream.pushEnt(nullptr);
    EXPECT_EQ(stream.insertionXform(), ZyGeMatrix3d::kIdentity);
    static_cast<void>(stream.popEnt());
    ZyDbObjectPointer<ZyDbEntity> placed(reference, ZyDb::kForRead);
    stream.stream(placed.object(), true);

    ASSERT_EQ(KalDisplayJournal::get().insertionXforms.size(), 1u);
    // The sum of everything above the box: (0, 0, 1000) pushed on the stream, (100, 0, 5) for the
    // outer reference and (0, 10, 0) for the inner one, giving (100, 10, 1005). The box's own
    // location of 1 in x is not included.
    const ZyGeVector3d placement = KalDisplayJournal::get().insertionXforms[0].translation();
    EXPECT_NEAR(placement.x, 100, kTight);
    EXPECT_NEAR(placement.y, 10, kTight);
    EXPECT_NEAR(placement.z, 1005, kTight);
    Moldex::Body body;
    ASSERT_TRUE(stream.getBody(body));
    EXPECT_NEAR(body.volume(), 120.0 * 6.0 * 120.0, 1e-6);
    // Here the box's location does count: 100 from the reference plus 1 from the box.
    EXPECT_NEAR(body.interval().lower.x, 101, 1e-9);
}

TEST(KalEntityDraw, TheViewportDrawsAnEntityThroughItsContextsReferencesThenTheStreamsOwn)
{
    DisplayScene scene;
    const ZyDbObjectId inner = scene.addBlock(L"Inner");
    const ZyDbObjectId outer = scene.addBlock(L"Outer");
    scene.append(inner, std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0)));
    const ZyDbObjectId innerReference =
        scene.append(outer, std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 10, 0), inner));
    const ZyDbObjectId reference = scene.append(std::make_unique<ZyDbBlockReference>(ZyGePoint3d(100, 0, 5), outer));

    // The host already drew through one reference of its own before handing over.
    constexpr ZyGiObjectId kHostReference = 99;
    struct PathRecorder : KalStreamZyGi {
        using KalStreamZyGi::KalStreamZyGi;
        // Asks for the path while the line is being output, when both references are still being
        // drawn. The using declaration below keeps the base's other overloads from being hidden by
        // this override.
        void streamWcs(const ZyGePoint3d&, const ZyGePoint3d&) override
        {
            EXPECT_TRUE(Kal::getBlockRefPathFromEntityVPortDraw(this, path));
        }
        using KalStreamZyGi::streamWcs;
        std::vector<ZyDbObjectId> path;
    };
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, scene.database()->currentViewport());
    // Pushed on the context before the stream exists, so the stream has to read it from there and
    // cannot have recorded it itself.
    context.pushBlockReference(kHostReference);
    PathRecorder stream(context, scene.database());
    ZyDbObjectPointer<ZyDbEntity> placed(reference, ZyDb::kForRead);
    stream.stream(placed.object(), true);
    // Outermost first: the host's reference, then the one in model space, then the one inside
    // Outer.
    EXPECT_EQ(stream.path,
              (std::vector<ZyDbObjectId>{ZyDbObjectId::fromRaw(kHostReference), reference, innerReference}));

    // Streams that draw through no viewport have no such path.
    std::vector<ZyDbObjectId> untouched = {reference};
    KalStreamCurves curves(scene.database());
    EXPECT_FALSE(Kal::getBlockRefPathFromEntityVPortDraw(&curves, untouched));
    EXPECT_FALSE(Kal::getBlockRefPathFromEntityVPortDraw(nullptr, untouched));
    // The vector starts out filled so that a failing call that cleared it would be caught as well.
    EXPECT_EQ(untouched, std::vector<ZyDbObjectId>{reference});
}

TEST(KalEntityDraw, AnEntityOnAFrozenLayerGivesNothingUntilTheFilterIsOff)
{
    DisplayScene scene;
    ZyDbObjectId frozen;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> layers(scene.database()->layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        EXPECT_EQ(layer->setName(L"Frozen"), Hosk::eOk);
        layer->setIsFrozen(true);
        EXPECT_EQ(layers->add(frozen, layer), Hosk::eOk);
    }
    auto wall = std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(120, 6, 120));
    EXPECT_EQ(wall->setLayer(frozen), Hosk::eOk);
    scene.append(std::move(wall));

    KalStreamCollectBodies stream(scene.database());
    stream.pushViewSet(std::vector<ZyDbObjectId>{scene.modelRep});
    scene.drawModelSpace(stream);
    EXPECT_TRUE(stream.bodies().empty());
    // The same stream is used again. It collected nothing the first time, so the single body below
    // can only come from this second pass.
    stream.setFilterFrozenLayers(false);
    scene.drawModelSpace(stream);
    ASSERT_EQ(stream.bodies().size(), 1u);
    EXPECT_NEAR(stream.bodies()[0].volume(), 86400.0, 1e-6);
}

TEST(KalEntityDraw, AWallsBodyIsAtItsWorldPlaceInNestedBlocksAndCollectedInTheMiddleOfItsPlan)
{
    DisplayScene scene;
    const ZyDbObjectId inner = scene.addBlock(L"Inner");
    scene.append(inner, std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(120, 6, 120)));
    const ZyDbObjectId outer = scene.addBlock(L"Outer");
    scene.append(outer, std::make_unique<ZyDbBlockReference>(ZyGePoint3d(100, 0, 0), inner));
    scene.append(std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 50, 10), outer));

    KalStreamCollectBodies model(scene.database());
    model.pushViewSet(std::vector<ZyDbObjectId>{scene.modelRep});
    scene.drawModelSpace(model);
    Moldex::Body body;
    ASSERT_TRUE(model.getBody(body));
    EXPECT_NEAR(body.volume(), 86400.0, 1e-6);
    const Moldex::Interval3d placed = body.interval();
    // The two references add up to (0, 50, 10) + (100, 0, 0) = (100, 50, 10), and the box itself
    // sits at the origin of Inner.
    EXPECT_NEAR(placed.lower.x, 100.0, kTight);
    EXPECT_NEAR(placed.lower.y, 50.0, kTight);
    EXPECT_NEAR(placed.lower.z, 10.0, kTight);

    // Switched on only after the model pass, so that the one volume expected below comes from the
    // plan's draw.
    KalDisplayJournal::get().collectWithInDraw = scene.modelRep;
    KalStreamCurves plan(scene.database());
    plan.pushViewSet(std::vector<ZyDbObjectId>{scene.planRep});
    scene.drawModelSpace(plan);
    // Just the four sides of the footprint: nothing from the body collected in mid-draw may end up
    // in this stream.
    EXPECT_EQ(plan.curves().size(), 4u);
    ASSERT_EQ(KalDisplayJournal::get().volumesCollectedInDraw.size(), 1u);
    EXPECT_NEAR(KalDisplayJournal::get().volumesCollectedInDraw[0], 86400.0, 1e-6);
}

TEST(KalEntityDraw, NoBlockIsEnteredAgainWhileItIsDrawnNorByAStreamThatTookOverTheStack)
{
    DisplayScene scene;
    const ZyDbObjectId loop = scene.addBlock(L"Loop");
    scene.append(loop, std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(10, 10, 10)));
    // The block holds a reference to itself. Unless that reference is refused while Loop is being
    // drawn, the drawing would never end; with it refused, the box is drawn once.
    scene.append(loop, std::make_unique<ZyDbBlockReference>(ZyGePoint3d(20, 0, 0), loop));
    scene.append(std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 0, 0), loop));
    KalStreamCurves plan(scene.database());
    plan.pushViewSet(std::vector<ZyDbObjectId>{scene.planRep});
    scene.drawModelSpace(plan);
    EXPECT_EQ(KalDisplayJournal::get().draws, 1);
    EXPECT_TRUE(plan.blockRefStack().empty());

    // Every box measures a block that holds a box, as an opening measures its custom block: the free box's
    // measure draws the block's box, whose own measure finds the block on the stack it took over.
    DisplayScene custom;
    const ZyDbObjectId block = custom.addBlock(L"Custom");
    custom.append(block, std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(10, 10, 10)));
    custom.append(std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(10, 10, 10)));
    // Building the second scene has cleared the journal, so the draw count starts again from zero
    // and this switch has to be set afterwards.
    KalDisplayJournal::get().measureBlockInDraw = block;
    KalStreamCurves customPlan(custom.database());
    customPlan.pushViewSet(std::vector<ZyDbObjectId>{custom.planRep});
    custom.drawModelSpace(customPlan);
    // The free box is one draw and the box inside the block, drawn by the free box's measure, is
    // the second. A third would mean that the block was entered again from its own box.
    EXPECT_EQ(KalDisplayJournal::get().draws, 2);
}

TEST(KalEntityDraw, HostEntitiesReachEveryStream)
{
    DisplayScene scene;
    scene.append(std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(3, 4, 0)));
    scene.append(std::make_unique<ZyDb3dSolid>(Moldex::Body::box({0, 0, 0}, {2, 2, 2})));
    KalStreamCollectBodies bodies(scene.database());
    KalStreamCurves curves(scene.database());
    // Only the curve stream is shifted. Lengths stay the same, while the line's end moves from x =
    // 3 to 13.
    curves.pushXform(ZyGeMatrix3d::translation({10, 0, 0}));
    scene.drawModelSpace(bodies);
    scene.drawModelSpace(curves);
    // The line has no body to give, so only the solid arrives here, whereas the curve stream takes
    // something from both entities.
    ASSERT_EQ(bodies.bodies().size(), 1u);
    EXPECT_NEAR(bodies.bodies()[0].volume(), 8.0, kTight);
    // The line, and the cube's twelve edges of length 2.
    EXPECT_NEAR(curves.length(), 5.0 + 12 * 2.0, kTight);
    // The line was appended first and model space is drawn in order, so it is the first curve.
    const auto& line = std::get<KalStreamCurves::Line>(curves.curves()[0]);
    EXPECT_NEAR(line.end.x, 13.0, kTight);
}

// Draws a plan and a model view of walls, a failed door and a block into SVG, so that the picture can be looked
// at: into the folder that KAL_DISPLAY_PICTURES names, else into a temporary one.
TEST(KalEntityDraw, APictureOfThePlan)
{
    const char* chosen = std::getenv("KAL_DISPLAY_PICTURES");
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder, which matters because it is deleted at the end.
    const std::filesystem::path folder =
        chosen != nullptr ? std::filesystem::path(chosen)
                          : std::filesystem::temp_directory_path() / ("KalEntityDraw_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    DisplayScene scene;
    scene.append(std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(120, 6, 120)));
    scene.append(std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 6, 0), ZyGeVector3d(6, 80, 120)));
    scene.append(std::make_unique<KalDbTestDoor>(ZyGePoint3d(60, 3, 0), ZyGeVector3d(30, 6, 80)));
    // All entries of the braced list must have the same tuple type, so the single model
    // representation is wrapped in a vector too.
    for (const auto& [name, direction, set] :
         {std::tuple{"plan", ZyGeVector3d(0, 0, 1), std::vector{scene.doorRep, scene.planRep}},
          std::tuple{"model", ZyGeVector3d(-1, -1, 1), std::vector{scene.modelRep}}}) {
        ZyGiRecordingSink sink;
        // Set before the context is made from the viewport. The writer's options get the same
        // direction, so that the picture is projected the way it was drawn.
        static_cast<void>(scene.database()->currentViewport().setViewDirection(direction));
        ZyGiDrawContext context(sink, scene.database()->currentViewport());
        KalStreamZyGi stream(context, scene.database());
        stream.pushViewSet(set);
        scene.drawModelSpace(stream);
        ZyGiSvgOptions options;
        options.viewDirection = direction;
        const std::filesystem::path file = folder / (std::string(name) + ".svg");
        // The unnamed file stream is destroyed at the end of this statement, which flushes and
        // closes the file before its size is read.
        std::ofstream(file) << ZyGiSvgWriter::write(sink.records(), options);
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
    }
    // A folder named through the environment variable is kept, with its pictures, for someone to
    // look at.
    if (chosen == nullptr)
        std::filesystem::remove_all(folder);
}

} // namespace
