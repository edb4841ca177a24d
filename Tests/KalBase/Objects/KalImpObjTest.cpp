// Sub-objects: the parent chain, the setter helper and its change records, copying and embedded filing.
#include "KalScene.h"
#include "KalTestClasses.h"

#include "Objects/KalClassIdManager.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalParamInfo.h"

#include "ZyDbPmfFiler.h"

namespace {

// A style with one component, appended to the scene's drawing.
ZyDbObjectId addStyleWithComponent(KalScene& scene)
{
    // The pointer is declared with the base type because append takes a reference to exactly that.
    // A failed ASSERT leaves only the lambda, not the calling test.
    return scene.addWith<KalDbTestStyle>([](KalDbTestStyle& style) {
        std::unique_ptr<KalImpObj> component = std::make_unique<KalTestComponent>();
        ASSERT_EQ(style.styleImp()->components().append(component), Hosk::eOk);
    });
}

} // namespace

TEST(KalImpObj, ElementsReachTheirOwnerThroughTheArray)
{
    // The style is in no drawing, and the parent chain works without one.
    KalDbTestStyle style;
    KalImpArray& components = style.styleImp()->components();
    std::unique_ptr<KalImpObj> component = std::make_unique<KalTestComponent>();
    // The raw pointer is taken before append, which moves the component into the array and leaves
    // the unique pointer empty.
    KalTestComponent* raw = static_cast<KalTestComponent*>(component.get());
    ASSERT_EQ(components.append(component), Hosk::eOk);
    EXPECT_EQ(component, nullptr);
    EXPECT_EQ(raw->impParent(), &components);
    EXPECT_EQ(raw->dbParent(), &style);
    // The position sits inside the component and finds the style by climbing through it and the
    // array.
    EXPECT_EQ(raw->position().dbParent(), &style);

    // A copy belongs to nobody, and assigning keeps the target's own parent.
    KalTestComponent copy(*raw);
    EXPECT_EQ(copy.dbParent(), nullptr);
    // The position inside the copy must name the copy; a parent pointer copied along would still
    // lead to the original component.
    EXPECT_EQ(copy.position().impParent(), &copy);
    KalTestPosition assigned;
    assigned.setParent(raw);
    // The temporary has no parent. Plain memberwise assignment would bring its null over and cut
    // the target off from its owner.
    assigned = KalTestPosition();
    EXPECT_EQ(assigned.impParent(), raw);
}

TEST(KalImpObj, AnArrayKeepsItsNameThroughCopiesAssignmentsAndRenames)
{
    static const std::wstring fixed = L"KAL_FIXED";
    const KalImpArray array{KalImpArray::FixedControlString{fixed}};
    KalImpArray copy(array);
    EXPECT_EQ(copy.controlString(), L"KAL_FIXED");
    // A fixed name gives way to an own one in this copy only; the array it was copied from keeps
    // KAL_FIXED.
    copy.setControlString(L"KAL_OWN");
    EXPECT_EQ(copy.controlString(), L"KAL_OWN");
    EXPECT_EQ(array.controlString(), L"KAL_FIXED");
    KalImpArray assigned(L"KAL_OTHER");
    assigned = copy;
    EXPECT_EQ(assigned.controlString(), L"KAL_OWN");
    // The target has an own name by now, and taking over a fixed one must displace it, or the
    // array would go on answering KAL_OWN.
    assigned = array;
    EXPECT_EQ(assigned.controlString(), L"KAL_FIXED");
    EXPECT_EQ(KalImpArray(assigned).controlString(), L"KAL_FIXED");
}

// One setter call makes one container of records, with the innermost object first. Each further
// record names the parent's class and the parameter under which the changed child hangs there.
TEST(KalImpObj, AChangeLeavesRecordsFromThePositionUpToTheStyle)
{
    KalScene scene;
    const ZyDbObjectId styleId = addStyleWithComponent(scene);
    scene.edit<KalDbTestStyle>(styleId, [](KalDbTestStyle& style) {
        style.styleImp()->componentAt(0)->position().setOffset(250.0);
        ASSERT_EQ(style.parameterChanges().size(), 1u);
        const KalParamContainer& records = style.parameterChanges().front();
        ASSERT_EQ(records.count(), 3u);
        EXPECT_TRUE(records.at(0)->is(KalTestPosition::desc(), KalTestPosition::kOffsetParam));
        EXPECT_TRUE(records.at(1)->is(KalTestComponent::desc(), KalTestComponent::kPositionParam));
        EXPECT_TRUE(records.at(2)->is(KalTestStyleImp::desc(), KalTestStyleImp::kComponentsParam));
        EXPECT_EQ(records.at(0)->flags(), KalParam::kAllFlags);

        // The same value again records nothing.
        style.styleImp()->componentAt(0)->position().setOffset(250.0);
        EXPECT_EQ(style.parameterChanges().size(), 1u);
    });
    // The records live as long as the style is open for the edit and are gone at the next opening.
    EXPECT_EQ(scene.read<KalDbTestStyle>(styleId)->parameterChanges().size(), 0u);
}

TEST(KalImpObj, ASuppressorMutesTheRecordsOfItsObjectAloneForItsScope)
{
    KalScene scene;
    const ZyDbObjectId mutedId = addStyleWithComponent(scene);
    const ZyDbObjectId otherId = addStyleWithComponent(scene);
    // Both styles must be open at the same time, so the undo step and the two write pointers are
    // handled by hand here. They are closed before the step ends.
    scene.database()->beginUndoStep();
    ZyDbObjectPointer<KalDbTestStyle> muted(mutedId, ZyDb::kForWrite);
    ZyDbObjectPointer<KalDbTestStyle> other(otherId, ZyDb::kForWrite);
    {
        const KalParameterSuppressor outer(muted.object());
        {
            // Suppressors on one object may nest, and the end of the inner one must not lift the
            // mute of the outer.
            const KalParameterSuppressor inner(muted.object());
            muted->styleImp()->componentAt(0)->position().setOffset(10.0);
        }
        // Nested: still muted until the outer scope ends.
        muted->styleImp()->componentAt(0)->position().setOffset(20.0);
        // The other style changes while the first is muted and still gets its record, so muting
        // belongs to the object and is no general switch.
        other->styleImp()->componentAt(0)->position().setOffset(30.0);
        EXPECT_TRUE(muted->parameterChanges().empty());
        EXPECT_EQ(other->parameterChanges().size(), 1u);
    }
    // Only the records are held back; the value itself was set.
    EXPECT_DOUBLE_EQ(muted->styleImp()->componentAt(0)->position().offset(), 20.0);
    muted->styleImp()->componentAt(0)->position().setOffset(40.0);
    // One record for the change to 40.0: the two muted changes are not made up for afterwards.
    EXPECT_EQ(muted->parameterChanges().size(), 1u);
    EXPECT_EQ(muted.close(), Hosk::eOk);
    EXPECT_EQ(other.close(), Hosk::eOk);
    scene.database()->endUndoStep();
}

TEST(KalImpObj, AParentlessCloneRecordsNothingAndLeavesNoUndoStep)
{
    KalScene scene;
    const ZyDbObjectId styleId = addStyleWithComponent(scene);
    scene.edit<KalDbTestStyle>(styleId, [](KalDbTestStyle& style) {
        // The clone has no parent, so its setter changes the value but finds no style to inform or
        // to mark as modified.
        std::unique_ptr<ZyRxObject> clone = style.styleImp()->componentAt(0)->clone();
        auto* component = KalTestComponent::cast(clone.get());
        ASSERT_NE(component, nullptr);
        component->position().setOffset(99.0);
        EXPECT_DOUBLE_EQ(component->position().offset(), 99.0);
        EXPECT_TRUE(style.parameterChanges().empty());
        EXPECT_FALSE(style.isModified());
    });
    // The edit changed nothing in the style and so left no step of its own; this undo therefore
    // reaches back to the step before it.
    scene.undo();
    // The one step there was is the style's creation.
    EXPECT_TRUE(scene.current(styleId).isErased());
}

TEST(KalImpObj, ARecordComesFromTheClassOfItsObjectToo)
{
    // A setter of a base class records the base class; a listener may ask for the subclass.
    KalTestCurvedWallImp curved;
    // The record names the straight class while its object is curved, and comesFrom accepts
    // either. An unrelated class or null gives false.
    const KalParamInfo record(0, KalTestStraightWallImp::desc(), KalParam::kNoFlags, &curved);
    EXPECT_TRUE(record.comesFrom(KalTestCurvedWallImp::desc()));
    EXPECT_TRUE(record.comesFrom(KalTestStraightWallImp::desc()));
    EXPECT_FALSE(record.comesFrom(KalTestPosition::desc()));
    EXPECT_FALSE(record.comesFrom(nullptr));
}

TEST(KalImpObj, AClassWithoutCopyFromCopiesThroughTheFiler)
{
    KalTestNoCopy source;
    source.count = 7;
    source.length = 12.5;
    std::unique_ptr<ZyRxObject> clone = source.clone();
    const auto* copy = KalTestNoCopy::cast(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->count, 7);
    EXPECT_DOUBLE_EQ(copy->length, 12.5);
    // KalTestPosition has a copy of its own and answers false, so the query tells the two ways of
    // copying apart.
    EXPECT_TRUE(Kal::copiesThroughFiler(KalTestNoCopy::desc()));
    EXPECT_FALSE(Kal::copiesThroughFiler(KalTestPosition::desc()));
}

TEST(KalObjectFiling, SubObjectsAreFiledByIdentifierOrByName)
{
    KalTestNoCopy withId;
    withId.count = 3;
    KalTestPosition withoutId;
    withoutId.setOffset(4.5);

    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(Kal::writeObject(&filer, &withId), Hosk::eOk);
    ASSERT_EQ(Kal::writeObject(&filer, &withoutId), Hosk::eOk);
    ASSERT_EQ(Kal::writeObject(&filer, nullptr), Hosk::eOk);

    // Identifier 480, the version, then the fields; then the name marker and the class name.
    std::uint16_t firstClassId = 0;
    // A second filer over the same bytes and ids looks at the first value without moving the
    // position of the original.
    ZyDbPmfFiler peek(ZyDb::kCopyFiler, nullptr, filer.bytes(), filer.ids());
    ASSERT_EQ(peek.readUInt16(&firstClassId), Hosk::eOk);
    EXPECT_EQ(firstClassId, KalTestNoCopy::kClassId);

    filer.rewind();
    std::unique_ptr<KalImpObj> first;
    std::unique_ptr<KalImpObj> second;
    // Starts out filled, so that reading the stored null has to clear it and cannot pass by
    // leaving it as it was.
    std::unique_ptr<KalImpObj> third = std::make_unique<KalTestPosition>();
    KalTestPosition owner;
    ASSERT_EQ(Kal::readObject(&filer, first, KalOwner(&owner)), Hosk::eOk);
    ASSERT_EQ(Kal::readObject(&filer, second, KalOwner(&owner)), Hosk::eOk);
    ASSERT_EQ(Kal::readObject(&filer, third, KalOwner(&owner)), Hosk::eOk);
    ASSERT_NE(KalTestNoCopy::cast(first.get()), nullptr);
    EXPECT_EQ(KalTestNoCopy::cast(first.get())->count, 3);
    ASSERT_NE(KalTestPosition::cast(second.get()), nullptr);
    EXPECT_DOUBLE_EQ(KalTestPosition::cast(second.get())->offset(), 4.5);
    // The owner handed to readObject becomes the parent of the object it creates.
    EXPECT_EQ(second->impParent(), &owner);
    EXPECT_EQ(third, nullptr);
    // Each read took exactly what its write had put there, else the next one would have started in
    // the wrong place.
    EXPECT_TRUE(filer.atEnd());
}

TEST(KalObjectFiling, AnUnknownClassStopsTheRead)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // The marker announces a class name in place of an identifier, and no class is registered
    // under the name that follows.
    filer.writeUInt16(KalClassIdManager::kClassNameFollows);
    filer.writeString(L"KalNoSuchClass");
    filer.rewind();
    std::unique_ptr<KalImpObj> object;
    EXPECT_EQ(Kal::readObject(&filer, object, KalOwner()), Hosk::eClassNotRegistered);
    EXPECT_EQ(object, nullptr);
}

TEST(KalClassIdManager, ReservedAndTakenIdentifiersAreRefused)
{
    KalClassIdManager& manager = KalClassIdManager::instance();
    // Both values have a meaning of their own in a record, so no class may take them as its
    // identifier.
    EXPECT_EQ(manager.append(KalTestPosition::desc(), KalClassIdManager::kNullClassId), Hosk::eInvalidInput);
    EXPECT_EQ(manager.append(KalTestPosition::desc(), KalClassIdManager::kClassNameFollows), Hosk::eInvalidInput);
    EXPECT_EQ(manager.classOf(KalTestNoCopy::kClassId), KalTestNoCopy::desc());
    // An identifier taken by another class is refused, but the same class may be given its own
    // identifier again.
    EXPECT_EQ(manager.append(KalTestPosition::desc(), KalTestNoCopy::kClassId), Hosk::eDuplicateKey);
    EXPECT_EQ(manager.append(KalTestNoCopy::desc(), KalTestNoCopy::kClassId), Hosk::eOk);
    // The refused calls left this class without an identifier, so it gets the marker, which is why
    // such objects are filed by name.
    EXPECT_EQ(manager.classId(KalTestPosition::desc()), KalClassIdManager::kClassNameFollows);
}
