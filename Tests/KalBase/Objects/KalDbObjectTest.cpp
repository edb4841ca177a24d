// Database objects: the owned implementation across class changes, undo, saving and copying; the filing
// helper on bytes spelled out.
#include "KalScene.h"
#include "KalTestClasses.h"

#include "Objects/KalFiling.h"

#include "ZyDbDeepClone.h"
#include "ZyDbIdMapping.h"
#include "ZyDbPmfFiler.h"

namespace {

// The wall's implementation as the straight class, for tests that set its fields directly.
KalTestStraightWallImp* wallImp(KalDbTestWall& wall)
{
    return wall.impAs<KalTestStraightWallImp>();
}

// Replaces the wall's implementation by a curved one of the same length. The length has to be
// fetched before setImp, since afterwards the wall answers with the new implementation, and setImp
// takes over ownership.
void makeCurved(KalDbTestWall& wall, double radius)
{
    auto curved = std::make_unique<KalTestCurvedWallImp>();
    curved->length = wallImp(wall)->length;
    curved->radius = radius;
    wall.setImp(std::move(curved));
}

} // namespace

// Undo and redo cross a change of class here, so the implementation object itself has to be
// exchanged; reading the old fields into the present one would not do.
TEST(KalDbObject, AWallMadeCurvedIsStraightAfterUndoAndCurvedAfterRedo)
{
    KalScene scene;
    const ZyDbObjectId wallId =
        scene.addWith<KalDbTestWall>([](KalDbTestWall& wall) { wallImp(wall)->length = 5000.0; });
    scene.edit<KalDbTestWall>(wallId, [](KalDbTestWall& wall) { makeCurved(wall, 2500.0); });
    EXPECT_EQ(scene.read<KalDbTestWall>(wallId)->imp()->isA(), KalTestCurvedWallImp::desc());

    scene.undo();
    {
        // The inner block ends this read access before redo changes the wall.
        auto wall = scene.read<KalDbTestWall>(wallId);
        EXPECT_EQ(wall->imp()->isA(), KalTestStraightWallImp::desc());
        EXPECT_DOUBLE_EQ(wallImp(*wall.object())->length, 5000.0);
    }
    scene.redo();
    auto wall = scene.read<KalDbTestWall>(wallId);
    // An ASSERT, because the cast in the next line is valid only for a curved implementation.
    ASSERT_EQ(wall->imp()->isA(), KalTestCurvedWallImp::desc());
    EXPECT_DOUBLE_EQ(static_cast<KalTestCurvedWallImp*>(wall->imp())->radius, 2500.0);
    EXPECT_EQ(wall->objectId(), wallId);
}

// The counterpart of the class change above: here undo must keep the implementation object, so a
// pointer taken during the edit still fits afterwards.
TEST(KalDbObject, UndoReadsIntoTheSameImplementationWhenTheClassStays)
{
    KalScene scene;
    const ZyDbObjectId wallId =
        scene.addWith<KalDbTestWall>([](KalDbTestWall& wall) { wallImp(wall)->length = 1000.0; });
    KalTestStraightWallImp* before = nullptr;
    scene.edit<KalDbTestWall>(wallId, [&](KalDbTestWall& wall) {
        // The length is assigned directly and no setter announces the change, so the wall is told
        // first. What undo restores is the state before the assignment, 1000.0 and not 2000.0.
        wall.assertWriteEnabled();
        before = wallImp(wall);
        before->length = 2000.0;
        before->transientCounter = 42;
    });
    scene.undo();
    auto wall = scene.read<KalDbTestWall>(wallId);
    EXPECT_EQ(wallImp(*wall.object()), before);
    EXPECT_DOUBLE_EQ(before->length, 1000.0);
    // Undo restores the length but leaves the counter at 42, which shows that the object was read
    // into and not rebuilt, and that the counter is not part of what undo brings back.
    EXPECT_EQ(before->transientCounter, 42);
}

TEST(KalDbObject, TheImplementationAndItsSubObjectsSurviveSavingAndCopying)
{
    KalScene scene;
    const ZyDbObjectId styleId = scene.addWith<KalDbTestStyle>([](KalDbTestStyle& style) {
        auto component = std::make_unique<KalTestComponent>();
        component->setWidth(150.0);
        component->position().setOffset(-75.0);
        // append takes a reference to a pointer of the base type and empties it, so the component
        // moves into such a variable once its own setters have been used.
        std::unique_ptr<KalImpObj> element = std::move(component);
        ASSERT_EQ(style.styleImp()->components().append(element), Hosk::eOk);
        // An empty slot is an element as well: it counts towards the two found after reopening,
        // and index 1 is still null.
        std::unique_ptr<KalImpObj> empty;
        ASSERT_EQ(style.styleImp()->components().append(empty), Hosk::eOk);
    });
    scene.saveAndReopen();
    auto style = scene.read<KalDbTestStyle>(styleId);
    // The style is open for reading and so const, while the accessor to its components is not; the
    // cast is only used to look at them.
    KalImpArray& components = const_cast<KalDbTestStyle*>(style.object())->styleImp()->components();
    ASSERT_EQ(components.count(), 2);
    EXPECT_EQ(components.at(1), nullptr);
    KalTestComponent* component = components.atAs<KalTestComponent>(0);
    ASSERT_NE(component, nullptr);
    EXPECT_DOUBLE_EQ(component->width(), 150.0);
    EXPECT_DOUBLE_EQ(component->position().offset(), -75.0);
    // The parent is the style object just opened, so the link is set up again when the drawing is
    // read.
    EXPECT_EQ(component->dbParent(), style.object());

    KalDbTestStyle copy(true);
    ASSERT_EQ(copy.copyFrom(style.object()), Hosk::eOk);
    ASSERT_NE(copy.styleImp(), nullptr);
    EXPECT_DOUBLE_EQ(copy.styleImp()->componentAt(0)->position().offset(), -75.0);
    // The copied component must point to the copy. With the source's parent carried over, it would
    // reach a different style.
    EXPECT_EQ(copy.styleImp()->componentAt(0)->dbParent(), &copy);
}

TEST(KalDbObject, SetImpKeepsTheOldImplementationUntilTheClose)
{
    KalScene scene;
    const ZyDbObjectId wallId = scene.add<KalDbTestWall>();
    scene.edit<KalDbTestWall>(wallId, [](KalDbTestWall& wall) {
        // Taken before the exchange, since afterwards the wall returns the curved implementation.
        KalTestStraightWallImp* old = wallImp(wall);
        old->length = 300.0;
        makeCurved(wall, 10.0);
        // Still readable: the caller may hold it for the rest of the open.
        EXPECT_DOUBLE_EQ(old->length, 300.0);
        // The replaced implementation keeps its wall as parent too, so climbing to the owner still
        // works through the old pointer.
        EXPECT_EQ(old->dbParent(), &wall);
    });
}

// Version 70 of a class level: parent fields (none at the root), the version, then a double.
TEST(KalFiling, ReadersBranchOnTheVersionAndRefuseNewerOnes)
{
    // One record layout to build and the status its reading must give; legacyItem puts a Boolean
    // between the version and the double.
    struct Case {
        std::int16_t version;
        bool legacyItem;
        Hosk::ErrorStatus expected;
    };
    // Version 25 still carries the extra Boolean and version 30 no longer does, so the reader has
    // to choose by version. Version 71 is one above the newest known, 70, and is refused.
    const Case cases[] = {
        {70, false, Hosk::eOk},
        {25, true, Hosk::eOk},
        {30, false, Hosk::eOk},
        {71, false, Hosk::eVersionTooNew},
    };
    for (const Case& testCase : cases) {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        filer.writeInt16(testCase.version);
        if (testCase.legacyItem) {
            filer.writeBoolean(true);
        }
        filer.writeDouble(12.5);
        filer.rewind();
        KalTestPosition position;
        EXPECT_EQ(position.pmfInFields(&filer), testCase.expected) << testCase.version;
        // The version is kept even when the record is refused, so 71 can be reported after the
        // failure.
        EXPECT_EQ(position.readVersion(), testCase.version);
        if (testCase.expected == Hosk::eOk) {
            EXPECT_DOUBLE_EQ(position.offset(), 12.5) << testCase.version;
            // Reaching the end shows that the old Boolean was consumed as well.
            EXPECT_TRUE(filer.atEnd()) << testCase.version;
        } else {
            // The record holds 12.5, but a refused read stops before the fields and the offset
            // keeps its initial 0.0.
            EXPECT_DOUBLE_EQ(position.offset(), 0.0);
        }
    }
}

// A damaged record can name no implementation, or one of another object; reading it would leave the
// forwarding accessors reaching into something that is not there. The read is refused and the object keeps
// the implementation it had.
TEST(KalDbObject, AReaderRefusesAnImplementationOfAnotherKind)
{
    // Files a style that holds the given implementation and returns the record ready for reading.
    // Neither setImp nor pmfOutFields objects to a foreign or null implementation, so the check
    // tested here is the reader's.
    const auto stored = [](std::unique_ptr<KalImpObj> imp) {
        KalDbTestStyle style;
        style.setImp(std::move(imp));
        auto filer = std::make_unique<ZyDbPmfFiler>(ZyDb::kCopyFiler);
        EXPECT_EQ(style.pmfOutFields(filer.get()), Hosk::eOk);
        filer->rewind();
        return filer;
    };
    struct Case {
        const char* what;
        std::unique_ptr<ZyDbPmfFiler> filer;
        Hosk::ErrorStatus expected;
    };
    // The last case is the control: the same steps with the right implementation succeed, so the
    // refusals above it come from the implementation alone.
    Case cases[] = {
        {"another object's implementation", stored(std::make_unique<KalTestStraightWallImp>()), Hosk::eWrongObjectType},
        {"no implementation", stored(nullptr), Hosk::eWrongObjectType},
        {"its own kind", stored(std::make_unique<KalTestStyleImp>()), Hosk::eOk},
    };
    for (Case& testCase : cases) {
        KalDbTestStyle reader;
        const KalImpObj* before = reader.imp();
        EXPECT_EQ(reader.pmfInFields(testCase.filer.get()), testCase.expected) << testCase.what;
        ASSERT_NE(reader.imp(), nullptr) << testCase.what;
        EXPECT_EQ(reader.imp()->isA(), KalTestStyleImp::desc()) << testCase.what;
        if (testCase.expected != Hosk::eOk) {
            // The class alone would not tell a kept implementation from a fresh one of the same
            // kind, so a refused read is checked by address.
            EXPECT_EQ(reader.imp(), before) << testCase.what;
        }
    }
}

// A copy knows the drawing's object it was copied from, also a copy of a copy in no drawing and a deep clone;
// the source is not filed.
TEST(KalDbObject, ACopyNamesItsSourceAndADeepCloneToo)
{
    KalScene scene;
    const ZyDbObjectId wallId = scene.add<KalDbTestWall>();
    EXPECT_TRUE(scene.read<KalDbTestWall>(wallId)->copySourceId().isNull());
    std::unique_ptr<ZyRxObject> copy = scene.read<KalDbTestWall>(wallId)->clone();
    auto* firstCopy = KalDbTestWall::cast(copy.get());
    ASSERT_NE(firstCopy, nullptr);
    EXPECT_EQ(firstCopy->copySourceId(), wallId);
    // The first copy is in no drawing, so it has to pass on the source it was given, the wall's
    // id.
    const std::unique_ptr<ZyRxObject> copyOfCopy = firstCopy->clone();
    ASSERT_NE(KalDbTestWall::cast(copyOfCopy.get()), nullptr);
    EXPECT_EQ(KalDbTestWall::cast(copyOfCopy.get())->copySourceId(), wallId);

    ZyDbIdMapping mapping(ZyDb::kDcCopy, nullptr, nullptr);
    ASSERT_EQ(ZyDbDeepClone::deepCloneObjects({wallId}, scene.database()->namedObjectsDictionaryId(), mapping),
              Hosk::eOk);
    ZyDbIdPair pair;
    // The mapping is searched by key, so the key is set before compute, which fills in the clone's
    // id as the value.
    pair.key = wallId;
    ASSERT_TRUE(mapping.compute(pair));
    ASSERT_FALSE(pair.value.isNull());
    EXPECT_EQ(scene.read<KalDbTestWall>(pair.value)->copySourceId(), wallId);
    const ZyDbObjectId cloneId = pair.value;
    scene.saveAndReopen();
    // The clone named the wall until the drawing was saved; read back from the file it names
    // nothing.
    EXPECT_TRUE(scene.read<KalDbTestWall>(cloneId)->copySourceId().isNull());
}

// Copying between implementations of different classes copies as far as their common base and keeps the rest.
TEST(KalDbObject, ImpCopyFromCopiesAsFarAsTheCommonBase)
{
    KalScene scene;
    const ZyDbObjectId wallId = scene.add<KalDbTestWall>();
    scene.edit<KalDbTestWall>(wallId, [](KalDbTestWall& wall) {
        makeCurved(wall, 2500.0);
        // A local object serves as the source: impCopyFrom copies from it and does not take it
        // over.
        KalTestStraightWallImp straight;
        straight.length = 4200.0;
        EXPECT_EQ(wall.impCopyFrom(&straight), Hosk::eOk);
        const auto* curved = wall.impAs<KalTestCurvedWallImp>();
        EXPECT_EQ(curved->isA(), KalTestCurvedWallImp::desc());
        // The length comes from the straight source, 4200, while the radius stays at 2500 because
        // the source has none. The wall's implementation also stays curved.
        EXPECT_DOUBLE_EQ(curved->length, 4200.0);
        EXPECT_DOUBLE_EQ(curved->radius, 2500.0);
        EXPECT_EQ(wall.impCopyFrom(nullptr), Hosk::eInvalidInput);
    });
    // The wall is still curved from the first edit, so now both classes are the same and the
    // radius is copied too, from 2500 to 20.
    scene.edit<KalDbTestWall>(wallId, [](KalDbTestWall& wall) {
        KalTestCurvedWallImp source;
        source.length = 10.0;
        source.radius = 20.0;
        EXPECT_EQ(wall.impCopyFrom(&source), Hosk::eOk);
        EXPECT_DOUBLE_EQ(wall.impAs<KalTestCurvedWallImp>()->radius, 20.0);
    });
}
