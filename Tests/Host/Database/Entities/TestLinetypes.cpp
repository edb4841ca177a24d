// Line types: the dashes a record stores, in its current and its first form, and the dashes an entity is drawn
// with: its own line type's, its layer's when by layer, its reference's when by block.
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"

#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each test builds its records by hand and then checks the dashes that come back, either from a
// filer or from a recording sink. The record test writes and rereads one in-memory filer, so it
// must rewind between the two. The drawing test fills a database through addLinetype and append,
// draws model space once and reads the resolved line type from each recorded shape. In a dash list
// a positive length is drawn, a negative one is a gap and zero is a dot.
const std::vector<double> kDashed = {0.5, -0.25};
const std::vector<double> kDashDot = {0.5, -0.25, 0.0, -0.25};
constexpr std::int16_t kFirstRecordForm = 1;

// Uses EXPECT rather than ASSERT because a fatal GoogleTest assertion can't be used in a function
// that returns a value. After a failure the test goes on with whatever id was left.
ZyDbObjectId addLinetype(ZyDbDatabase& drawing, const wchar_t* name, const std::vector<double>& dashes)
{
    ZyDbObjectPointer<ZyDbSymbolTable> linetypes(drawing.linetypeTableId(), ZyDb::kForWrite);
    auto record = std::make_unique<ZyDbLinetypeTableRecord>();
    EXPECT_EQ(record->setName(name), Hosk::eOk);
    EXPECT_EQ(record->setDashes(dashes), Hosk::eOk);
    ZyDbObjectId id;
    EXPECT_EQ(linetypes->add(id, record), Hosk::eOk);
    return id;
}

ZyDbObjectId append(ZyDbObjectId blockId, std::unique_ptr<ZyDbEntity> entity)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForWrite);
    ZyDbObjectId id;
    EXPECT_EQ(block->appendObject(id, entity), Hosk::eOk);
    return id;
}

TEST(Linetypes, ARecordKeepsItsDashesAndItsFirstFormReadsContinuous)
{
    ZyDbLinetypeTableRecord written;
    ASSERT_EQ(written.setName(L"DashDot"), Hosk::eOk);
    ASSERT_EQ(written.setDashes(kDashDot), Hosk::eOk);
    // One infinite length refuses the whole list: the valid 1.0 before it isn't stored either, and
    // the earlier dashes stay.
    EXPECT_EQ(written.setDashes({1.0, std::numeric_limits<double>::infinity()}), Hosk::eInvalidInput);
    EXPECT_EQ(written.dashes(), kDashDot);
    ZyDbPmfFiler current(ZyDb::kCopyFiler);
    ASSERT_EQ(written.pmfOutFields(&current), Hosk::eOk);
    current.rewind();
    ZyDbLinetypeTableRecord read;
    ASSERT_EQ(read.pmfInFields(&current), Hosk::eOk);
    EXPECT_EQ(read.dashes(), kDashDot);
    EXPECT_EQ(read.getName(), L"DashDot");

    // The first form: the object's fields, version 1, the name, the description and the pattern length.
    ZyDbPmfFiler first(ZyDb::kCopyFiler);
    // The qualified call writes only the base object's fields, so the test can lay down the rest
    // of the record by hand.
    ASSERT_EQ(written.ZyDbObject::pmfOutFields(&first), Hosk::eOk);
    first.writeInt16(kFirstRecordForm);
    first.writeString(L"Old");
    first.writeString(L"Dashes the first form could not keep");
    first.writeDouble(0.75);
    first.rewind();
    // Reuses the record that still holds the dash-dot pattern, so the empty list below shows that
    // reading the first form clears old dashes. The lengths of kDashDot add up to 1.0, so 0.75
    // comes from the record.
    ASSERT_EQ(read.pmfInFields(&first), Hosk::eOk);
    EXPECT_EQ(read.getName(), L"Old");
    EXPECT_DOUBLE_EQ(read.patternLength(), 0.75);
    EXPECT_TRUE(read.dashes().empty());

    // A form newer than this one is refused.
    ZyDbPmfFiler newer(ZyDb::kCopyFiler);
    ASSERT_EQ(written.ZyDbObject::pmfOutFields(&newer), Hosk::eOk);
    // Nothing follows the version number, so the reader has to refuse on the version alone, before
    // it asks for another field.
    newer.writeInt16(ZyDbLinetypeTableRecord::kDashesVersion + 1);
    newer.rewind();
    EXPECT_EQ(read.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(Linetypes, AnEntityIsDrawnWithItsOwnItsLayersOrItsReferencesDashes)
{
    ZyDbDatabase drawing;
    const ZyDbObjectId dashed = addLinetype(drawing, L"Dashed", kDashed);
    const ZyDbObjectId dashDot = addLinetype(drawing, L"DashDot", kDashDot);
    ZyDbObjectId hiddenLayer;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing.layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        ASSERT_EQ(layer->setName(L"Hidden"), Hosk::eOk);
        layer->setLinetypeObjectId(dashed);
        ASSERT_EQ(layers->add(hiddenLayer, layer), Hosk::eOk);
    }
    ZyDbObjectId blockId;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(drawing.blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        ASSERT_EQ(block->setName(L"Mark"), Hosk::eOk);
        ASSERT_EQ(blocks->add(blockId, block), Hosk::eOk);
    }
    // In model space: a line by layer on "Hidden", and a reference in dash-dot whose line is by block.
    auto byLayer = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    // Only the layer is set here; the line relies on a new entity's line type being by layer.
    ASSERT_EQ(byLayer->setLayer(hiddenLayer), Hosk::eOk);
    append(drawing.modelSpaceId(), std::move(byLayer));
    auto byBlock = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 1, 0), ZyGePoint3d(1, 1, 0));
    ASSERT_EQ(byBlock->setLinetype(drawing.byBlockLinetype()), Hosk::eOk);
    // This line goes into the block, not model space, so it is drawn only through the reference.
    append(blockId, std::move(byBlock));
    auto reference = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 0, 0), blockId);
    ASSERT_EQ(reference->setLinetype(dashDot), Hosk::eOk);
    append(drawing.modelSpaceId(), std::move(reference));
    // A plain line on layer 0 is continuous.
    append(drawing.modelSpaceId(), std::make_unique<ZyDbLine>(ZyGePoint3d(0, 2, 0), ZyGePoint3d(1, 2, 0)));

    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    zydbDrawBlockContents(drawing.modelSpaceId(), context);
    // Records follow the order of appending. The reference adds no shape of its own, only the line
    // inside its block, hence three and not four.
    ASSERT_EQ(sink.size(), 3u);
    // The name is that of the line type, "Dashed", not that of the layer, "Hidden".
    EXPECT_EQ(sink.records()[0].properties.lineType.name, "Dashed");
    EXPECT_EQ(sink.records()[0].properties.lineType.dashes, kDashed);
    EXPECT_EQ(sink.records()[1].properties.lineType.name, "DashDot");
    EXPECT_EQ(sink.records()[1].properties.lineType.dashes, kDashDot);
    EXPECT_TRUE(sink.records()[2].properties.lineType.isContinuous());
    EXPECT_EQ(sink.records()[2].properties.lineType.name, "Continuous");
}

} // namespace
