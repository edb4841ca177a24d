// Appending entities to blocks and checking stored references to symbols and entities.
#include "KalScene.h"

#include "Utils/KalEntityCollector.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbBlockReference.h"
#include "ZyDbSymbolTable.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"

// Checks appending entities to blocks, putting them on layers, verifying stored references and
// collecting entities through nested block references. Each test builds its own drawing in a
// KalScene and works with the ids of what it adds there. Appending takes a unique_ptr by
// reference: success empties it and leaves the entity open for write, so the caller closes it
// through a raw pointer taken beforehand. The reference checks answer with a status that tells the
// reasons for refusal apart.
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

    // With no database the append fails and the unique_ptr keeps the entity, so the caller still
    // owns and frees it.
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
    // The first flag admits a null id; the second, used further down, admits an erased target.
    EXPECT_EQ(Kal::verifySymbolReference(ZyDbObjectId::kNull, layerClass, true, false), Hosk::eOk);
    EXPECT_EQ(Kal::verifySymbolReference(line, layerClass, false, false), Hosk::eWrongClass);
    scene.edit<ZyDbLine>(line, [](ZyDbLine& entity) { ASSERT_EQ(entity.erase(), Hosk::eOk); });
    // The class matches this time, so erasure alone decides the answer.
    EXPECT_EQ(Kal::verifySymbolReference(line, ZyDbLine::desc(), false, false), Hosk::eWasErased);
    EXPECT_EQ(Kal::verifySymbolReference(line, ZyDbLine::desc(), false, true), Hosk::eOk);
}

TEST(KalEntityUtils, EntityReferencesAreCheckedByOpeningTheirTarget)
{
    KalScene scene;
    KalScene other;
    const ZyDbObjectId line = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    const ZyDbObjectId erased = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{0, 1, 0});
    const ZyDbObjectId referrer = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 1, 0});
    const ZyDbObjectId elsewhere = other.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    scene.edit<ZyDbLine>(erased, [](ZyDbLine& entity) { ASSERT_EQ(entity.erase(), Hosk::eOk); });
    const ZyRxClass* lineClass = ZyDbLine::desc();
    const ZyRxClass* layerClass = ZyDbLayerTableRecord::desc();

    // One call of verifyEntityReference: the arguments after the referrer, in their order, and the
    // status it must return.
    struct Case {
        ZyDbObjectId id;
        const ZyRxClass* cls;
        bool allowNull;
        bool allowErased;
        // When true, the target must live in the referrer's drawing: the line of the second scene
        // gives eOtherDatabase with true and eOk with false.
        bool sameDrawing;
        Hosk::ErrorStatus expected;
    };
    // Each refused row differs from the passing first row in one value only, so its status can be
    // put down to that value. A null class accepts a target of any class.
    const Case cases[] = {
        {line, lineClass, false, false, true, Hosk::eOk},
        {line, nullptr, false, false, true, Hosk::eOk},
        {line, layerClass, false, false, true, Hosk::eWrongClass},
        {ZyDbObjectId::kNull, lineClass, false, false, true, Hosk::eNullObjectId},
        {ZyDbObjectId::kNull, lineClass, true, false, true, Hosk::eOk},
        {erased, lineClass, false, false, true, Hosk::eWasErased},
        {erased, lineClass, false, true, true, Hosk::eOk},
        {elsewhere, lineClass, false, false, true, Hosk::eOtherDatabase},
        {elsewhere, lineClass, false, false, false, Hosk::eOk},
    };
    auto opened = scene.read<ZyDbLine>(referrer);
    for (const Case& check : cases) {
        // The row number shown on failure is the distance of check from the start of the array, so
        // check has to stay a reference; a copy would have an unrelated address.
        EXPECT_EQ(Kal::verifyEntityReference(opened.object(), check.id, check.cls, check.allowNull, check.allowErased,
                                             check.sameDrawing),
                  check.expected)
            << "case " << (&check - cases);
    }
    // Without a referrer there is no drawing to keep to.
    EXPECT_EQ(Kal::verifyEntityReference(nullptr, elsewhere, lineClass, false, false, true), Hosk::eOk);

    // A line passes as a ZyDbEntity: a derived class satisfies its base, and an exact match is not
    // needed.
    EXPECT_EQ(Kal::verifyClassType(opened.object(), ZyDbEntity::desc()), Hosk::eOk);
    EXPECT_EQ(Kal::verifyClassType(opened.object(), layerClass), Hosk::eWrongClass);
    EXPECT_EQ(Kal::verifyClassType(nullptr, lineClass), Hosk::eInvalidInput);
}

TEST(KalEntityCollector, FindsEntitiesThroughNestedBlockReferencesWithTheirPaths)
{
    KalScene scene;
    ZyDbDatabase* database = scene.database();
    // Block INNER holds a line; block OUTER places INNER twice; model space places OUTER once.
    const auto makeBlock = [&](const wchar_t* name) {
        ZyDbObjectId id;
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(database->blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        EXPECT_EQ(block->setName(name), Hosk::eOk);
        // The table empties the unique_ptr when it takes the block over, and the block stays open,
        // so it is closed through this pointer.
        ZyDbBlockTableRecord* raw = block.get();
        EXPECT_EQ(blocks->add(id, block), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        return id;
    };
    const auto append = [&](ZyDbObjectId blockId, std::unique_ptr<ZyDbEntity> entity) {
        std::unique_ptr<ZyDbEntity> owned = std::move(entity);
        ZyDbEntity* raw = owned.get();
        ZyDbObjectId id;
        EXPECT_EQ(Kal::addToBlockRec(owned, blockId, id), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        return id;
    };
    // Built from the inside out, because each block reference needs the id of the block it places.
    const ZyDbObjectId inner = makeBlock(L"INNER");
    const ZyDbObjectId outer = makeBlock(L"OUTER");
    const ZyDbObjectId line = append(inner, std::make_unique<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0}));
    const ZyDbObjectId first = append(outer, std::make_unique<ZyDbBlockReference>(ZyGePoint3d{0, 0, 0}, inner));
    const ZyDbObjectId second = append(outer, std::make_unique<ZyDbBlockReference>(ZyGePoint3d{5, 0, 0}, inner));
    const ZyDbObjectId placed =
        append(database->modelSpaceId(), std::make_unique<ZyDbBlockReference>(ZyGePoint3d{0, 9, 0}, outer));

    const std::vector<KalObjectId> lines = KalEntityCollector(ZyDbLine::desc()).collect(database->modelSpaceId());
    ASSERT_EQ(lines.size(), 2u);
    // The same line is found twice, once per way to reach it, and only the path tells the two
    // apart. Paths run from the outermost reference inwards: placed in model space, then first or
    // second in OUTER.
    EXPECT_EQ(lines[0], (KalObjectId{line, {placed, first}}));
    EXPECT_EQ(lines[1], (KalObjectId{line, {placed, second}}));
    // Without a class every entity met counts, once per path: placed, then first and second, then
    // the line under each of them, 1 + 2 + 2 = 5.
    EXPECT_EQ(KalEntityCollector().collect(database->modelSpaceId()).size(), 5u);
}

TEST(KalEntityUtils, SetLayerPutsAnEntityOnTheLayerOfItsKey)
{
    KalScene scene;
    ZyDbDatabase* database = scene.database();
    ZyDbObjectId walls;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> layers(database->layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        ASSERT_EQ(layer->setName(L"WALL"), Hosk::eOk);
        ZyDbLayerTableRecord* raw = layer.get();
        ASSERT_EQ(layers->add(walls, layer), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    const ZyDbObjectId zero = database->layerZero();

    // An entity in no drawing takes the layer of the given drawing; a resident one that of its own.
    ZyDbLine loose(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    // Puts the loose line on layer zero, so that the later move to WALL is a visible change.
    loose.setDatabaseDefaults(database);
    ASSERT_EQ(loose.layerId(), zero);
    EXPECT_EQ(Kal::setLayer(&loose, L"wall", database), Hosk::eOk); // layer names fold case
    EXPECT_EQ(loose.layerId(), walls);
    // The entity is in no drawing and none is given, so there is no layer table to search.
    EXPECT_EQ(Kal::setLayer(&loose, L"WALL"), Hosk::eNoDatabaseOrParent);

    const ZyDbObjectId line = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    scene.edit<ZyDbLine>(line, [&](ZyDbLine& entity) {
        // Starts from layer zero so that reaching WALL can only come from the call under test.
        ASSERT_EQ(entity.setLayer(zero), Hosk::eOk);
        EXPECT_EQ(Kal::setLayer(&entity, L"WALL"), Hosk::eOk);
        EXPECT_EQ(entity.layerId(), walls);
        // Refusals leave the entity where it is.
        EXPECT_EQ(Kal::setLayer(&entity, L"DOOR"), Hosk::eKeyNotFound);
        // An empty name is refused as bad input, unlike DOOR, a well-formed name that no layer
        // has.
        EXPECT_EQ(Kal::setLayer(&entity, L""), Hosk::eInvalidInput);
        EXPECT_EQ(entity.layerId(), walls);
    });
    EXPECT_EQ(Kal::setLayer(nullptr, L"WALL", database), Hosk::eNullPointer);
}
