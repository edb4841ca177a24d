// Drawing a drawing's entities with their resolved properties: what a block reference hands to the entities of
// its block, the block's origin, and layers that hide.
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"

#include "ZyGiColorTable.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

namespace {

// Walls is red and the reference is green, so the colour that reaches the sink tells whether it
// came from the layer or from the reference.
constexpr std::int16_t kRed = 1;
constexpr std::int16_t kGreen = 3;

// Checks use EXPECT because gtest's ASSERT macros need a function returning void; after a failed
// add the caller goes on with whatever the id holds.
ZyDbObjectId addLayer(ZyDbDatabase& drawing, const wchar_t* name, std::int16_t colorIndex)
{
    ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing.layerTableId(), ZyDb::kForWrite);
    auto layer = std::make_unique<ZyDbLayerTableRecord>();
    EXPECT_EQ(layer->setName(name), Hosk::eOk);
    layer->setColorIndex(colorIndex);
    ZyDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Hosk::eOk);
    return id;
}

// Takes ownership of the entity and hands it on to the block; the same helper fills both the block
// definition and model space.
ZyDbObjectId append(ZyDbObjectId blockId, std::unique_ptr<ZyDbEntity> entity)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForWrite);
    ZyDbObjectId id;
    EXPECT_EQ(block->appendObject(id, entity), Hosk::eOk);
    return id;
}

struct BlockScene {
    ZyDbDatabase drawing;
    // The initializer uses drawing, so drawing has to stay declared before this member.
    ZyDbObjectId walls = addLayer(drawing, L"Walls", kRed);
    ZyDbObjectId blockId;
    ZyDbObjectId referenceId;

    // A block with its origin at (5, 0, 0) holding a line on layer 0 by block, placed at (10, 0, 0) on "Walls"
    // in green.
    BlockScene()
    {
        {
            ZyDbObjectPointer<ZyDbSymbolTable> blocks(drawing.blockTableId(), ZyDb::kForWrite);
            auto block = std::make_unique<ZyDbBlockTableRecord>();
            EXPECT_EQ(block->setName(L"Door"), Hosk::eOk);
            block->setOrigin({5, 0, 0});
            EXPECT_EQ(blocks->add(blockId, block), Hosk::eOk);
        }
        // The line starts on the block's origin and is 1 long, so placed at x = 10 it runs from 10
        // + (5 - 5) = 10 to 10 + (6 - 5) = 11.
        auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(5, 0, 0), ZyGePoint3d(6, 0, 0));
        EXPECT_EQ(line->setLayer(drawing.layerZero()), Hosk::eOk);
        EXPECT_EQ(line->setColorIndex(ZyDb::kColorByBlock), Hosk::eOk);
        append(blockId, std::move(line));
        auto reference = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(10, 0, 0), blockId);
        EXPECT_EQ(reference->setLayer(walls), Hosk::eOk);
        EXPECT_EQ(reference->setColorIndex(kGreen), Hosk::eOk);
        referenceId = append(drawing.modelSpaceId(), std::move(reference));
    }

    // Draws into a new sink on each call, so records from an earlier call never mix in.
    ZyGiRecordingSink draw()
    {
        ZyGiRecordingSink sink;
        ZyGiDrawContext context(sink, drawing.currentViewport());
        zydbDrawBlockContents(drawing.modelSpaceId(), context);
        return sink;
    }
};

TEST(DrawEntity, AnEntityOnLayerZeroInABlockTakesTheReferencesLayerColourAndPlacement)
{
    BlockScene scene;
    // The sink stays in a local because record and line below are references into it.
    const ZyGiRecordingSink sink = scene.draw();
    // The reference itself adds no record; the one entry is the line inside the block.
    ASSERT_EQ(sink.size(), 1u);
    const ZyGiRecord& record = sink.records()[0];
    const auto& line = std::get<ZyGiLine>(record.shape);
    // The block's origin (5, 0, 0) lands on the insertion point.
    EXPECT_NEAR(line.start.x, 10.0, 1e-12);
    EXPECT_NEAR(line.end.x, 11.0, 1e-12);
    EXPECT_EQ(record.properties.layerName, "Walls");
    EXPECT_EQ(record.properties.color, ZyGiColorTable::color(kGreen));
    EXPECT_EQ(record.properties.blockPath, (ZyGiBlockPath{scene.referenceId.asRaw()}));
    EXPECT_EQ(record.properties.entity.className, "ZyDbLine");
}

TEST(DrawEntity, AReferenceOnAFrozenLayerHidesItsBlockAndEveryDrawingHasAViewport)
{
    BlockScene scene;
    {
        // Only the reference is on Walls. The line is on layer 0, which stays thawed, so an empty
        // sink shows that the reference's layer decides.
        ZyDbObjectPointer<ZyDbLayerTableRecord> layer(scene.walls, ZyDb::kForWrite);
        layer->setIsFrozen(true);
    }
    EXPECT_TRUE(scene.draw().empty());
    EXPECT_EQ(scene.drawing.currentViewport().viewDirection(), ZyGeVector3d(0, 0, 1));
    EXPECT_EQ(scene.drawing.currentViewport().displayConfiguration(), kZyGiNullId);
}

} // namespace
