// The placement of a path of block references: each block's origin taken off once, outermost reference first.
#include "KalScene.h"

#include "Relations/KalBlockRefTransform.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbSymbolTable.h"

#include <gtest/gtest.h>

TEST(KalBlockRefTransform, APathPlacesTheInnermostBlockInTheDrawing)
{
    KalScene scene;
    ZyDbDatabase* database = scene.database();
    // Adds a named block with the given origin and closes it, so that later steps can open it by
    // the id returned.
    const auto makeBlock = [&](const wchar_t* name, const ZyGePoint3d& origin) {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(database->blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        EXPECT_EQ(block->setName(name), Hosk::eOk);
        block->setOrigin(origin);
        ZyDbBlockTableRecord* raw = block.get();
        ZyDbObjectId id;
        EXPECT_EQ(blocks->add(id, block), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        return id;
    };
    // The first id is the block that receives the reference, the last one the block it shows. Both
    // have the same type, so swapping them would still compile.
    const auto place = [&](ZyDbObjectId blockId, const ZyGePoint3d& position, ZyDbObjectId placedBlock) {
        std::unique_ptr<ZyDbEntity> reference = std::make_unique<ZyDbBlockReference>(position, placedBlock);
        ZyDbEntity* raw = reference.get();
        ZyDbObjectId id;
        EXPECT_EQ(Kal::addToBlockRec(reference, blockId, id), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        return id;
    };
    // The inner block's origin (10, 0) lands on its reference's position (0, 5) in the outer block, which is
    // placed at (100, 0).
    const ZyDbObjectId inner = makeBlock(L"INNER", {10, 0, 0});
    const ZyDbObjectId outer = makeBlock(L"OUTER", {0, 0, 0});
    const ZyDbObjectId innerReference = place(outer, {0, 5, 0}, inner);
    const ZyDbObjectId outerReference = place(database->modelSpaceId(), {100, 0, 0}, outer);

    // The point is the inner block's origin. Taking the origin off gives (0, 0, 0), the inner
    // reference moves it to (0, 5, 0), the outer one to (100, 5, 0). Without the origin the result
    // would be (110, 5, 0), with the origin taken off twice (90, 5, 0).
    ZyGePoint3d point(10, 0, 0);
    point.transformBy(Kal::modelToWorldTransform({outerReference, innerReference}));
    EXPECT_TRUE(point.isEqualTo({100, 5, 0})) << point.x << " " << point.y;
    // An empty path means the entity lies directly in the drawing, so the transform is the
    // identity.
    EXPECT_TRUE(Kal::modelToWorldTransform({}).isEqualTo(ZyGeMatrix3d()));
}
