// References through block references: interned paths, equality, saving, and the enhanced messages.
#include "KalScene.h"

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"
#include "Objects/KalFiling.h"
#include "Objects/KalImpObj.h"
#include "Relations/KalDbObjectId.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbLine.h"
#include "ZyDbSymbolTable.h"

namespace {

// Holds one reference through block references and logs the enhanced messages it hears.
class KalTestInterferenceImp : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalTestInterferenceImp);

    KalDbObjectId reference;
    // Kind and id of each message in order of arrival. Neither copyFrom nor the field methods
    // carry it along, so it tells what this very object heard in memory.
    std::vector<std::pair<int, ZyDbObjectId>> heard;

    // Hands over the reference with its path. The line's id alone would drop the block reference,
    // and erasing that is what the second test listens for.
    void getReferencedObjects(KalObjReferenceMap& references) const override { references.add(reference); }
    void enhancedReferenceMessage(int kind, ZyDbObjectId id) override { heard.emplace_back(kind, id); }
    // A source of another class is refused before anything changes. The base copy comes last and
    // its status becomes the result.
    Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override
    {
        const auto* other = cast(source);
        if (other == nullptr) {
            return Hosk::eInvalidInput;
        }
        reference = other->reference;
        return KalImpObj::copyFrom(source);
    }
    Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        return Kal::writeFields<KalImpObj>(this, filer, [&] { return reference.pmfOutFields(filer); });
    }
    // Must read exactly what pmfOutFields writes. The class is registered with kCurrent as both of
    // its versions, so there is one layout and the version handed to the lambda is ignored.
    Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) { return reference.pmfInFields(filer); });
    }
};

class KalDbTestInterference : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestInterference);
    KalDbTestInterference() { setImp(std::make_unique<KalTestInterferenceImp>()); }
    KalTestInterferenceImp* data() { return impAs<KalTestInterferenceImp>(); }
};

// A block holding one line, placed once in model space.
struct PlacedLine {
    ZyDbObjectId line;
    ZyDbObjectId blockReference;
};

// Builds the block definition first, because the block reference needs its id. The checks are
// EXPECT and not ASSERT, since a fatal gtest assertion can't be used in a function that returns a
// value.
PlacedLine placeLineInBlock(KalScene& scene)
{
    PlacedLine placed;
    ZyDbDatabase* database = scene.database();
    ZyDbObjectId blockId;
    {
        // The inner scope closes the block table before model space is opened for writing.
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(database->blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        EXPECT_EQ(block->setName(L"FRAME"), Hosk::eOk);
        // The raw pointer is taken before add, which is handed the unique_ptr itself. The block is
        // still filled and closed afterwards, when that pointer may no longer hold it. The line
        // and the block reference below are treated the same way.
        ZyDbBlockTableRecord* raw = block.get();
        EXPECT_EQ(blocks->add(blockId, block), Hosk::eOk);
        std::unique_ptr<ZyDbLine> line = std::make_unique<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
        ZyDbLine* rawLine = line.get();
        EXPECT_EQ(raw->appendObject(placed.line, line), Hosk::eOk);
        // An appended object stays open until it is closed, and later opens of the line would fail
        // on one left open for writing.
        EXPECT_EQ(rawLine->close(), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
    }
    ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(database->modelSpaceId(), ZyDb::kForWrite);
    auto reference = std::make_unique<ZyDbBlockReference>(ZyGePoint3d{100, 0, 0}, blockId);
    ZyDbBlockReference* rawReference = reference.get();
    EXPECT_EQ(modelSpace->appendObject(placed.blockReference, reference), Hosk::eOk);
    EXPECT_EQ(rawReference->close(), Hosk::eOk);
    return placed;
}

} // namespace

KAL_DEFINE_MEMBERS(KalTestInterferenceImp, KalImpObj,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));
KAL_DEFINE_MEMBERS(KalDbTestInterference, KalDbObject,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_INTERFERENCE", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

TEST(KalDbObjectId, TheSamePathGivesEqualReferencesAlsoAfterReopening)
{
    KalScene scene;
    const PlacedLine placed = placeLineInBlock(scene);
    // The id names the line inside its block, the path the placement through which it is seen.
    const KalObjectId throughBlock{placed.line, {placed.blockReference}};
    // Taken after the scene is built, so that the later comparison measures the two set calls
    // alone.
    const bool hadUndo = scene.database()->hasUndo();
    KalDbObjectId first;
    KalDbObjectId second;
    first.set(throughBlock, scene.database());
    // Set separately and not copied from first, so that equality has to come from both paths
    // leading to the same interned entry.
    second.set(throughBlock, scene.database());
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first.pathId().isNull());
    EXPECT_EQ(first.reference(), throughBlock);
    EXPECT_EQ(first.status(), KalDbObjectId::kUsable);
    // Interning is bookkeeping: it leaves nothing to undo.
    EXPECT_EQ(scene.database()->hasUndo(), hadUndo);

    const ZyDbObjectId holderA =
        scene.addWith<KalDbTestInterference>([&](KalDbTestInterference& holder) { holder.data()->reference = first; });
    // A second holder files its own reference, so the equality after reopening is between two
    // references read independently.
    const ZyDbObjectId holderB =
        scene.addWith<KalDbTestInterference>([&](KalDbTestInterference& holder) { holder.data()->reference = second; });
    scene.saveAndReopen();
    const KalDbObjectId reopenedA = scene.read<KalDbTestInterference>(holderA)->data()->reference;
    const KalDbObjectId reopenedB = scene.read<KalDbTestInterference>(holderB)->data()->reference;
    EXPECT_EQ(reopenedA, reopenedB);
    // Ids from before the reopening don't fit the reopened drawing, so the expected ones go
    // through scene.current.
    EXPECT_EQ(reopenedA.objectId(), scene.current(placed.line));
    EXPECT_EQ(reopenedA.reference().path, std::vector<ZyDbObjectId>{scene.current(placed.blockReference)});
    // Interning a path that was read from the file must find the existing entry. A second entry
    // would make new references differ from the stored ones.
    KalDbObjectId freshlyInterned;
    freshlyInterned.set(reopenedA.reference(), scene.database());
    EXPECT_EQ(freshlyInterned, reopenedA);
}

TEST(KalDbObjectId, ErasingTheBlockReferenceSendsTheErasedMessage)
{
    KalScene scene;
    const PlacedLine placed = placeLineInBlock(scene);
    const ZyDbObjectId holder = scene.addWith<KalDbTestInterference>([&](KalDbTestInterference& object) {
        object.data()->reference.set({placed.line, {placed.blockReference}}, scene.database());
    });
    // Neither the holder nor the line is touched here. What the holder hears can come from the
    // block reference in its path alone.
    scene.edit<ZyDbBlockReference>(placed.blockReference,
                                   [](ZyDbBlockReference& r) { ASSERT_EQ(r.erase(), Hosk::eOk); });
    auto opened = scene.read<KalDbTestInterference>(holder);
    // Fatal, because the next line indexes the first element. The exact size also rules out a
    // repeated message.
    ASSERT_EQ(opened->data()->heard.size(), 1u);
    // The id in the message is that of the erased block reference, not that of the line referred
    // to.
    EXPECT_EQ(opened->data()->heard[0], std::make_pair(int{KalEnhancedMessage::kErased}, placed.blockReference));
    // The line still exists in its block, yet one erased member of the path is enough to make the
    // whole reference unusable.
    EXPECT_EQ(opened->data()->reference.status(), KalDbObjectId::kGone);
    ZyDbObject* unreachable = nullptr;
    // Opening fails with a null id error and doesn't fall back to the line in its block
    // definition.
    EXPECT_EQ(opened->data()->reference.open(unreachable, ZyDb::kForRead), Hosk::eNullObjectId);
}
