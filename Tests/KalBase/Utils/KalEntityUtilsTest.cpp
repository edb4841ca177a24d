// Appending entities to blocks and checking stored symbol references.
#include "KalScene.h"

#include "Utils/KalEntityUtils.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"

TEST(KalEntityUtils, AnAppendedEntityStaysOpenAndARefusedOneWithTheCaller)
{
    KalScene scene;
    std::unique_ptr<ZyDbEntity> line = std::make_unique<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    ZyDbEntity* raw = line.get();
    ZyDbObjectId id;
    ASSERT_EQ(Kal::addToModelSpace(line, scene.database(), id), Hosk::eOk);
    EXPECT_EQ(line, nullptr);
    EXPECT_TRUE(raw->isWriteEnabled());
    EXPECT_EQ(raw->ownerId(), scene.database()->modelSpaceId());
    ASSERT_EQ(raw->close(), Hosk::eOk);

    std::unique_ptr<ZyDbEntity> refused = std::make_unique<ZyDbLine>();
    EXPECT_EQ(Kal::addToModelSpace(refused, nullptr, id), Hosk::eNoDatabaseOrParent);
    EXPECT_NE(refused, nullptr);
}

TEST(KalEntityUtils, SymbolReferencesAreCheckedForNullClassAndErasure)
{
    KalScene scene;
    const ZyDbObjectId layer = scene.database()->layerZero();
    const ZyDbObjectId line = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    const ZyRxClass* layerClass = ZyDbLayerTableRecord::desc();
    EXPECT_EQ(Kal::verifySymbolReference(layer, layerClass, false, false), Hosk::eOk);
    EXPECT_EQ(Kal::verifySymbolReference(ZyDbObjectId::kNull, layerClass, false, false), Hosk::eNullObjectId);
    EXPECT_EQ(Kal::verifySymbolReference(ZyDbObjectId::kNull, layerClass, true, false), Hosk::eOk);
    EXPECT_EQ(Kal::verifySymbolReference(line, layerClass, false, false), Hosk::eWrongClass);
    scene.edit<ZyDbLine>(line, [](ZyDbLine& entity) { ASSERT_EQ(entity.erase(), Hosk::eOk); });
    EXPECT_EQ(Kal::verifySymbolReference(line, ZyDbLine::desc(), false, false), Hosk::eWasErased);
    EXPECT_EQ(Kal::verifySymbolReference(line, ZyDbLine::desc(), false, true), Hosk::eOk);
}
