// The world body of an entity reached through a block reference: taken through the path, taken again when the
// entity changes, kept when the block reference goes.
#include "KalScene.h"

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"
#include "Relations/KalInterferenceEntityData.h"

#include "ZyDb3dSolid.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbSymbolTable.h"

namespace {

class KalDbTestInterferer : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestInterferer);
    // The class under test is itself the imp, so changes in the scene reach it through a real
    // database object.
    KalDbTestInterferer() { setImp(std::make_unique<KalInterferenceEntityData>()); }
    KalInterferenceEntityData* data() { return impAs<KalInterferenceEntityData>(); }
};

// The box starts at the origin and isn't centred on it, so its lower corner shows directly how far
// a placement has moved it.
Moldex::Body cube(double size)
{
    return Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(size, size, size));
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbTestInterferer, KalDbObject,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_INTERFERER", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

TEST(KalInterferenceEntityData, FollowsTheEntityThroughItsBlockReferenceAndKeepsItsBodyWhenItGoes)
{
    KalScene scene;
    ZyDbDatabase* database = scene.database();
    ZyDbObjectId blockId;
    ZyDbObjectId solidId;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(database->blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        ASSERT_EQ(block->setName(L"COLUMN"), Hosk::eOk);
        ZyDbBlockTableRecord* rawBlock = block.get();
        ASSERT_EQ(blocks->add(blockId, block), Hosk::eOk);
        // The solid sits at the block's own zero point, so an offset found in the holder's body
        // can come from the block reference alone.
        auto solid = std::make_unique<ZyDb3dSolid>(cube(10.0));
        ZyDb3dSolid* rawSolid = solid.get();
        ASSERT_EQ(rawBlock->appendObject(solidId, solid), Hosk::eOk);
        ASSERT_EQ(rawSolid->close(), Hosk::eOk);
        ASSERT_EQ(rawBlock->close(), Hosk::eOk);
    }
    ZyDbObjectId referenceId;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(database->modelSpaceId(), ZyDb::kForWrite);
        auto reference = std::make_unique<ZyDbBlockReference>(ZyGePoint3d{100.0, 0.0, 0.0}, blockId);
        ZyDbBlockReference* raw = reference.get();
        ASSERT_EQ(modelSpace->appendObject(referenceId, reference), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    const ZyDbObjectId holder = scene.addWith<KalDbTestInterferer>([&](KalDbTestInterferer& object) {
        // The reference has to be set first, since updateBody takes the body through it. This call
        // fetches the first body; the later one has to arrive without it.
        object.data()->setReference({solidId, {referenceId}});
        ASSERT_EQ(object.data()->updateBody(), Hosk::eOk);
    });
    {
        // The scope closes the holder again before the next edit, whose message has to change it.
        auto opened = scene.read<KalDbTestInterferer>(holder);
        // 10 cubed is 1000. The volume is the same wherever the cube stands, so the next line
        // checks the placement: 0 in the block plus 100 from the reference.
        EXPECT_NEAR(opened->data()->body().volume(), 1000.0, 1e-6);
        EXPECT_NEAR(opened->data()->body().interval().lower.x, 100.0, 1e-9);
    }

    // The solid grows: the enhanced message takes the body again.
    scene.edit<ZyDb3dSolid>(solidId, [](ZyDb3dSolid& solid) { ASSERT_EQ(solid.setBody(cube(20.0)), Hosk::eOk); });
    // 20 cubed is 8000. The test doesn't call updateBody again, so the new volume shows that the
    // message did the work.
    EXPECT_NEAR(scene.read<KalDbTestInterferer>(holder)->data()->body().volume(), 8000.0, 1e-6);

    // The block reference goes: the reference breaks and the last body stays.
    scene.edit<ZyDbBlockReference>(referenceId, [](ZyDbBlockReference& r) { ASSERT_EQ(r.erase(), Hosk::eOk); });
    {
        auto opened = scene.read<KalDbTestInterferer>(holder);
        // The reference becomes null although the solid still exists in its block, because the
        // path to it is broken.
        EXPECT_TRUE(opened->data()->reference().isNull());
        // 8000 and not 1000: what stays is the body last taken, not the first one.
        EXPECT_NEAR(opened->data()->body().volume(), 8000.0, 1e-6);
    }
    // The holder changed with it, within the same undo step.
    scene.undo();
    EXPECT_FALSE(scene.read<KalDbTestInterferer>(holder)->data()->reference().isNull());
}
