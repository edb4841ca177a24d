// Host entities drawn into the graphics interface: what reaches the sink, placed blocks, and a block that
// refers to itself.
#include "ZyDb3dSolid.h"
#include "ZyDbArc.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbCircle.h"
#include "ZyDbLine.h"
#include "ZyDbPolyline.h"
#include "ZyDbSymbolTable.h"

#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"
#include "ZyGiViewport.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The context is built from the sink and the viewport, so both have to be declared before it.
struct Canvas {
    ZyGiRecordingSink sink;
    ZyGiViewport viewport;
    ZyGiDrawContext context{sink, viewport};
};

TEST(EntityDrawing, CurvesReachTheSinkWithTheirLengths)
{
    Canvas canvas;
    // Legs of 3 and 4 give a length of 5.
    ZyDbLine({0, 0, 0}, {3, 4, 0}).draw(canvas.context);
    ZyDbArc({0, 0, 0}, 2.0, 0.0, kPi).draw(canvas.context);
    ZyDbCircle({0, 0, 0}, {0, 0, 1}, 1.0).draw(canvas.context);
    ZyDbPolyline polyline;
    // A bulge of 1 makes a half circle: over the chord of 2 its radius is 1 and its length is pi.
    // The straight segment after it adds 5.
    ASSERT_EQ(polyline.addVertexAt(0, {0, 0}, 1.0), Hosk::eOk);
    ASSERT_EQ(polyline.addVertexAt(1, {2, 0}), Hosk::eOk);
    ASSERT_EQ(polyline.addVertexAt(2, {2, 5}), Hosk::eOk);
    polyline.draw(canvas.context);
    // Four entities give five records, because the polyline sends its arc and its straight segment
    // separately.
    EXPECT_EQ(canvas.sink.size(), 5u);
    EXPECT_NEAR(canvas.sink.length(), 5.0 + 2 * kPi + 2 * kPi + (kPi + 5.0), 1e-9);

    ZyDbLine hidden({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(hidden.setVisibility(ZyDb::kInvisible), Hosk::eOk);
    hidden.draw(canvas.context);
    // The invisible line adds nothing, so the count stays at 5.
    EXPECT_EQ(canvas.sink.size(), 5u);

    ZyDb3dSolid solid(Moldex::Body::box({0, 0, 0}, {1, 1, 1}));
    solid.draw(canvas.context);
    // The whole solid arrives as one record, not one for each face.
    EXPECT_EQ(canvas.sink.size(), 6u);
}

TEST(EntityDrawing, BlockReferencesPlaceTheirBlockAndStopAtThemselves)
{
    ZyDbDatabase drawing;
    ZyDbObjectId blockId;
    ZyDbObjectId selfReferenceId;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(drawing.blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        ASSERT_EQ(block->setName(L"Loop"), Hosk::eOk);
        ZyDbBlockTableRecord* raw = block.get();
        // The block has to be in the table first, because the inner reference below needs its id.
        ASSERT_EQ(blocks->add(blockId, block), Hosk::eOk);
        auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
        ZyDbLine* placed = line.get();
        ZyDbObjectId lineId;
        ASSERT_EQ(raw->appendObject(lineId, line), Hosk::eOk);
        ASSERT_EQ(placed->close(), Hosk::eOk);
        // The block holds a scaled reference to itself.
        auto inner = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 1, 0), blockId);
        ASSERT_EQ(inner->setScaleFactors(ZyGeScale3d(2.0)), Hosk::eOk);
        ZyDbBlockReference* innerRaw = inner.get();
        ASSERT_EQ(raw->appendObject(selfReferenceId, inner), Hosk::eOk);
        ASSERT_EQ(innerRaw->close(), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    // This reference is in no drawing, so it has no id of its own and shows up as the null id in
    // the block path.
    ZyDbBlockReference outer({10, 0, 0}, blockId);
    // A quarter turn takes the line's direction from X to Y, so it ends at (10, 1).
    ASSERT_EQ(outer.setRotation(kPi / 2), Hosk::eOk);
    Canvas canvas;
    outer.draw(canvas.context);
    // The outer placement draws the line and one level of the inner reference, which then stops.
    ASSERT_EQ(canvas.sink.size(), 2u);
    // The outer pass draws the line at length 1, the inner reference at scale 2 draws it at length
    // 2.
    EXPECT_NEAR(canvas.sink.length(), 1.0 + 2.0, 1e-12);
    const auto& first = std::get<ZyGiLine>(canvas.sink.records()[0].shape);
    EXPECT_NEAR(first.end.x, 10.0, 1e-12);
    EXPECT_NEAR(first.end.y, 1.0, 1e-12);
    // The path lists the references from the outermost inward.
    EXPECT_EQ(canvas.sink.records()[1].properties.blockPath, (ZyGiBlockPath{kZyGiNullId, selfReferenceId.asRaw()}));
}

} // namespace
