// Undo and redo of a command: snapshots read back into the same objects, appends and erasures, redo, and the
// recording switch.
#include "DatabaseTestObjects.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDictionary.h"

#include <gtest/gtest.h>

namespace {

using Hosk::eOk;

// Gives the object's address without opening it, which lets the tests check that undo restores the
// same object in place.
DbTestObject* resident(ZyDbObjectId id)
{
    return DbTestObject::cast(ZyDbOpenDetail::residentObject(id));
}

// Each call is one commit, made when the pointer leaves its scope. A failed assertion returns only
// from this helper, so the calling test carries on.
void setValue(ZyDbObjectId id, std::int32_t value)
{
    ZyDbObjectPointer<DbTestObject> object(id, ZyDb::kForWrite);
    ASSERT_TRUE(object);
    object->setValue(value);
}

TEST(Undo, CommandIsTakenBackAndRedone)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    const ZyDbObjectId b = addTestObject(database, "B", 2);
    const ZyDbObjectId d = addTestObject(database, "D", 4);
    DbTestObject* objectA = resident(a);
    // Set directly, outside any write open, to stand for data that is not filed. Undo reads the
    // filed state back into this same object and must leave the 99 alone.
    objectA->transientValue = 99;

    database.beginUndoStep();
    setValue(a, 10);
    // A second commit of the same object in one step. Undo must go back to 1, not 10, and redo
    // must return to 20.
    setValue(a, 20);
    {
        ZyDbObjectPointer<DbTestObject> object(b, ZyDb::kForWrite);
        ASSERT_EQ(object->erase(), eOk);
    }
    // Undoing an append leaves the object erased instead of removing it, so this id stays valid
    // and redo can bring the object back under it.
    const ZyDbObjectId c = addTestObject(database, "C", 3);
    database.disableUndoRecording(true);
    setValue(d, 40); // not recorded: survives the undo
    database.disableUndoRecording(false);
    database.endUndoStep();

    Hosk::ErrorStatus plainOpenDuringUndo = eOk;
    bool cErasedDuringUndo = false;
    bool undoingInSubClose = false;
    objectA->filerTypesRead.clear();
    objectA->onSubClose = [&](DbTestObject& self) {
        if (!self.isUndoing() || !self.isReallyClosing()) {
            return;
        }
        undoingInSubClose = true;
        ZyDbObject* opened = nullptr;
        // Tries to open the very object being undone. Even a read is refused at this point.
        plainOpenDuringUndo = zydbOpenZyDbObject(opened, a, ZyDb::kForRead);
        // Tells whether the append of C has already been taken back when A's commit runs, so that
        // the commit sees the drawing as it was before the command.
        cErasedDuringUndo = c.isErased();
        EXPECT_EQ(database.currentObjectForUndo(), &self);
    };
    ASSERT_EQ(database.undo(), eOk);
    objectA->onSubClose = nullptr;

    EXPECT_EQ(resident(a), objectA); // the same address
    EXPECT_EQ(objectA->value(), 1);
    EXPECT_EQ(objectA->transientValue, 99);
    // Cleared just before the undo, the list holds a single entry: A was read back once, although
    // it was committed twice in the step.
    EXPECT_EQ(objectA->filerTypesRead, std::vector<int>{ZyDb::kUndoFiler});
    EXPECT_TRUE(undoingInSubClose);
    EXPECT_EQ(plainOpenDuringUndo, Hosk::eWasOpenForUndo);
    EXPECT_TRUE(cErasedDuringUndo);
    EXPECT_FALSE(b.isErased());
    EXPECT_TRUE(c.isErased());
    EXPECT_EQ(resident(d)->value(), 40);
    EXPECT_EQ(database.currentObjectForUndo(), nullptr);
    EXPECT_FALSE(objectA->isUndoing() || objectA->isModified());

    ASSERT_EQ(database.redo(), eOk);
    EXPECT_EQ(objectA->value(), 20);
    EXPECT_TRUE(b.isErased());
    EXPECT_FALSE(c.isErased());
    EXPECT_EQ(resident(c)->value(), 3);
    EXPECT_FALSE(database.hasRedo());

    // And back once more: redo left a step that undo takes back.
    ASSERT_EQ(database.undo(), eOk);
    EXPECT_EQ(objectA->value(), 1);
    EXPECT_TRUE(c.isErased());
}

TEST(Undo, WritesDuringUndoJoinTheRedoStep)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    const ZyDbObjectId follower = addTestObject(database, "F", 0);
    // A's commit, undo included, makes the follower copy its value, as a cleanup would.
    resident(a)->onSubClose = [follower](DbTestObject& self) {
        if (self.isReallyClosing()) {
            // Another object can be opened for write while A is being undone. What is written to
            // it here has to be kept with the redo step.
            ZyDbObjectPointer<DbTestObject> other(follower, ZyDb::kForWrite);
            other->setValue(self.value());
        }
    };
    database.beginUndoStep();
    setValue(a, 5);
    database.endUndoStep();
    EXPECT_EQ(resident(follower)->value(), 5);

    ASSERT_EQ(database.undo(), eOk);
    EXPECT_EQ(resident(a)->value(), 1);
    // The snapshot alone would give the follower 0. It ends at 1 because A, restored to 1, runs
    // its hook and copies that value across.
    EXPECT_EQ(resident(follower)->value(), 1);
    ASSERT_EQ(database.redo(), eOk);
    EXPECT_EQ(resident(a)->value(), 5);
    EXPECT_EQ(resident(follower)->value(), 5);
    resident(a)->onSubClose = nullptr;
}

TEST(Undo, RecordingOffLeavesNoStep)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    database.beginUndoStep();
    database.endUndoStep();
    // Taken after an empty step, so the comparison at the end also holds if such a step were
    // counted.
    const std::size_t steps = database.numUndoSteps();
    database.disableUndoRecording(true);
    database.beginUndoStep();
    setValue(a, 2);
    addTestObject(database, "B");
    database.endUndoStep();
    database.disableUndoRecording(false);
    EXPECT_EQ(database.numUndoSteps(), steps);
}

TEST(Undo, DictionaryMembership)
{
    ZyDbDatabase database;
    ZyDbObjectId first;
    ZyDbObjectId second;
    {
        ZyDbObjectPointer<ZyDbDictionary> named(database.namedObjectsDictionaryId(), ZyDb::kForWrite);
        auto object = std::make_unique<DbTestObject>();
        // Fetched before setAt, which takes the owning pointer by reference; from then on the
        // object is reached only through this address.
        DbTestObject* raw = object.get();
        ASSERT_EQ(named->setAt(L"KEY", object, first), eOk);
        static_cast<void>(raw->close());
    }
    // The first entry is made before this step, so undo must bring that entry back and not leave
    // the key missing.
    database.beginUndoStep();
    {
        ZyDbObjectPointer<ZyDbDictionary> named(database.namedObjectsDictionaryId(), ZyDb::kForWrite);
        auto object = std::make_unique<DbTestObject>();
        DbTestObject* raw = object.get();
        ASSERT_EQ(named->setAt(L"key", object, second), eOk); // replaces, ignoring case
        static_cast<void>(raw->close());
    }
    database.endUndoStep();
    EXPECT_TRUE(first.isErased());
    auto lookUp = [&database]() {
        ZyDbObjectPointer<ZyDbDictionary> named(database.namedObjectsDictionaryId(), ZyDb::kForRead);
        ZyDbObjectId found;
        // The status is dropped, so a failed lookup shows up as a wrong id in the caller's
        // comparison. The spelling differs from both stored ones, which makes the lookup ignore
        // case as well.
        static_cast<void>(named->getAt(L"Key", found));
        return found;
    };
    EXPECT_EQ(lookUp(), second);
    ASSERT_EQ(database.undo(), eOk);
    EXPECT_EQ(lookUp(), first);
    EXPECT_FALSE(first.isErased());
    ASSERT_EQ(database.redo(), eOk);
    EXPECT_EQ(lookUp(), second);
}

} // namespace

namespace {

TEST(Undo, ReactionsAfterAnUndoJoinTheRedoStep)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    const ZyDbObjectId follower = addTestObject(database, "F", 0);
    database.beginUndoStep();
    setValue(a, 5);
    setValue(follower, 5);
    database.endUndoStep();

    // An undo inside a command of its own, and one outside any: what follows it, before the next command,
    // is a reaction to it and is redone with it, not a new change that would end the redo.
    for (bool insideCommand : {true, false}) {
        if (insideCommand) {
            database.beginUndoStep();
        }
        ASSERT_EQ(database.undo(), eOk);
        // Undo has brought A back to 1 and the follower to 0. This write must not end the redo,
        // and the redo must still bring the follower to 5, overriding the 100. Both objects are
        // then as they were before the round, so the next one starts from the same state.
        setValue(follower, 100); // a callback at the end of the undo command
        if (insideCommand) {
            database.endUndoStep();
        }
        EXPECT_TRUE(database.hasRedo());
        ASSERT_EQ(database.redo(), eOk);
        EXPECT_EQ(resident(a)->value(), 5);
        EXPECT_EQ(resident(follower)->value(), 5);
    }
    // A new command after an undo ends what could be redone.
    ASSERT_EQ(database.undo(), eOk);
    // The explicit start of a step is what sets this change apart from the reactions above, which
    // were also writes after an undo but left the redo available.
    database.beginUndoStep();
    setValue(a, 7);
    database.endUndoStep();
    EXPECT_FALSE(database.hasRedo());
}

} // namespace
