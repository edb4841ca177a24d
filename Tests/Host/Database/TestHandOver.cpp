// One object handing its identity over to another: the replacement answers the id, commits in its place,
// is saved, and undo and redo exchange the two again.
#include "DatabaseTestObjects.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbObjectAccess.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Hosk::eOk;

// The lookup takes no open on the object, so a test can inspect or compare it without disturbing
// its open state. RefusalsChangeNothing depends on this when it expects eNotOpenForWrite from a
// freshly looked-up object.
DbTestObject* resident(ZyDbObjectId id)
{
    return DbTestObject::cast(ZyDbOpenDetail::residentObject(id));
}

// Hands the object out as an owning base pointer because handOverTo takes the unique_ptr by
// reference and empties it on success. A caller that needs the object afterwards has to fetch the
// raw pointer first, as the tests do for objectB.
std::unique_ptr<ZyDbObject> testObject(const std::string& label, std::int32_t value)
{
    auto object = std::make_unique<DbTestObject>();
    object->label = label;
    object->setValue(value);
    return object;
}

// The caller owes the close for this write open, unless a hand-over passes it to the replacement.
// EXPECT is used because ASSERT returns without a value and cannot stand in a function that
// returns a pointer, so a failed open is reported but the test runs on.
DbTestObject* openForWrite(ZyDbObjectId id)
{
    ZyDbObject* object = nullptr;
    EXPECT_EQ(zydbOpenZyDbObject(object, id, ZyDb::kForWrite), eOk);
    return DbTestObject::cast(object);
}

TEST(HandOver, TheReplacementTakesTheIdentityAndUndoGivesItBack)
{
    ZyDbDatabase database;
    LoggingDatabaseReactor reactor;
    database.addReactor(&reactor);
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    const ZyDbObjectId watcher = addTestObject(database, "W", 0);
    // Kept as a raw address, because after the hand-over the id resolves to the replacement and A
    // can no longer be reached through it.
    DbTestObject* objectA = resident(a);
    {
        DbTestObject* opened = openForWrite(a);
        // The watcher is attached and committed before the undo step begins, so it belongs to the
        // state that undo must bring back. It is also the object that the replacement's commit has
        // to tell.
        opened->addPersistentReactor(watcher);
        ASSERT_EQ(opened->close(), eOk);
    }

    database.beginUndoStep();
    DbTestObject* opened = openForWrite(a);
    // This change comes before the hand-over but in the same step. Undo therefore has to pass
    // both: A must come back with 1, not with the 5 it held when it left.
    opened->setValue(5);
    bool inPlaceDuringHook = false;
    opened->onHandOver = [&](DbTestObject& self, ZyDbObject*) {
        // The hook has to run while the old object is still the resident of the id and open for
        // write, so that it can still act under its own identity.
        inPlaceDuringHook = ZyDbOpenDetail::residentObject(a) == &self && self.isWriteEnabled();
        return eOk;
    };
    std::unique_ptr<ZyDbObject> replacement = testObject("B", 2);
    DbTestObject* objectB = DbTestObject::cast(replacement.get());
    // Clearing here keeps the earlier opens and closes out of the log. The exact comparison below
    // then shows that the hand-over alone runs no subClose and notifies no reactor; that waits for
    // the replacement's close.
    testLog().clear();
    ASSERT_EQ(opened->handOverTo(replacement), eOk);
    EXPECT_EQ(replacement, nullptr);
    EXPECT_TRUE(inPlaceDuringHook);
    EXPECT_EQ(testLog().events, std::vector<std::string>{"subHandOverTo A to B"});

    // The replacement is the object of the id, open for write; the one that left is in no drawing.
    EXPECT_EQ(resident(a), objectB);
    EXPECT_EQ(objectB->objectId(), a);
    EXPECT_EQ(objectB->ownerId(), database.modelSpaceId());
    EXPECT_EQ(objectB->persistentReactors(), std::vector<ZyDbObjectId>{watcher});
    EXPECT_EQ(a.objectClass(), DbTestObject::desc());
    EXPECT_TRUE(objectB->isWriteEnabled());
    EXPECT_TRUE(objectA->objectId().isNull());
    EXPECT_EQ(objectA->database(), nullptr);
    EXPECT_EQ(objectA->value(), 5); // alive at its address
    // The replacement changes from 2 to 3 after taking over, so redo and the saved file are
    // checked against its latest state and not against the one it was created with.
    objectB->setValue(3);
    testLog().clear();
    ASSERT_EQ(objectB->close(), eOk);
    EXPECT_EQ(testLog().count("objectModified B"), 1U);
    EXPECT_EQ(testLog().count("told W of B"), 1U);
    database.endUndoStep();
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForRead);
        const std::vector<ZyDbObjectId>& members = space->entityIds();
        // Model space lists ids, and the id stays the same, so the replacement must appear exactly
        // once: neither appended a second time nor dropped with the old object.
        EXPECT_EQ(std::count(members.begin(), members.end(), a), 1);
    }

    testLog().clear();
    ASSERT_EQ(database.undo(), eOk);
    EXPECT_EQ(resident(a), objectA);
    EXPECT_EQ(objectA->objectId(), a);
    EXPECT_EQ(objectA->value(), 1);
    EXPECT_EQ(objectA->persistentReactors(), std::vector<ZyDbObjectId>{watcher});
    EXPECT_TRUE(objectB->objectId().isNull());
    EXPECT_EQ(testLog().count("objectModified A"), 1U);
    // Only the object that is back in place commits during the undo. The one that left has no id
    // by then and must not be reported as modified.
    EXPECT_EQ(testLog().count("objectModified B"), 0U);
    EXPECT_EQ(testLog().count("subHandOverTo B to A"), 1U);

    testLog().clear();
    ASSERT_EQ(database.redo(), eOk);
    EXPECT_EQ(resident(a), objectB);
    EXPECT_EQ(objectB->value(), 3);
    EXPECT_EQ(objectB->ownerId(), database.modelSpaceId());
    EXPECT_EQ(objectB->persistentReactors(), std::vector<ZyDbObjectId>{watcher});
    EXPECT_EQ(testLog().count("objectModified B"), 1U);
    EXPECT_EQ(testLog().count("objectModified A"), 0U);
    EXPECT_EQ(testLog().count("subHandOverTo A to B"), 1U);

    // The replacement is what the file keeps.
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(database.writeToBytes(bytes), eOk);
    ZyDbDatabase loaded(false);
    ASSERT_EQ(loaded.readFromBytes(bytes, L"handed over"), eOk);
    ZyDbObjectId loadedA;
    // Ids belong to one database, so the object is found again in the loaded drawing by its
    // handle, which the file keeps.
    ASSERT_EQ(loaded.getZyDbObjectId(loadedA, a.handle()), eOk);
    EXPECT_EQ(resident(loadedA)->value(), 3);
    // The reactor is declared after the database and so is destroyed first. Removing it here keeps
    // the database from holding a pointer to a dead reactor.
    database.removeReactor(&reactor);
}

// What the replacement changes of its identity after the hand-over is undone with the rest, and comes back
// with it on redo.
TEST(HandOver, UndoAndRedoGiveEachSideItsOwnReactorsAndOwner)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    const ZyDbObjectId first = addTestObject(database, "W", 0);
    const ZyDbObjectId second = addTestObject(database, "V", 0);
    DbTestObject* objectA = resident(a);
    {
        DbTestObject* opened = openForWrite(a);
        opened->addPersistentReactor(first);
        ASSERT_EQ(opened->close(), eOk);
    }

    database.beginUndoStep();
    std::unique_ptr<ZyDbObject> replacement = testObject("B", 2);
    DbTestObject* objectB = DbTestObject::cast(replacement.get());
    // A is never closed here. Its write open passes to B with the identity, and the close of B
    // below ends it.
    ASSERT_EQ(openForWrite(a)->handOverTo(replacement), eOk);
    // Added after the hand-over, so the two sides differ: A knows only the first watcher, B knows
    // both. Undo and redo must not mix the two lists.
    objectB->addPersistentReactor(second);
    ASSERT_EQ(objectB->close(), eOk);
    database.endUndoStep();
    const std::vector<ZyDbObjectId> both{first, second};
    ASSERT_EQ(objectB->persistentReactors(), both);

    // The first round undoes what the command recorded; the second undoes what the redo left
    // behind. A swap that recorded itself incompletely would pass once and fail the second time.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(database.undo(), eOk);
        ASSERT_EQ(resident(a), objectA);
        EXPECT_EQ(objectA->ownerId(), database.modelSpaceId());
        EXPECT_EQ(objectA->persistentReactors(), std::vector<ZyDbObjectId>{first});

        ASSERT_EQ(database.redo(), eOk);
        ASSERT_EQ(resident(a), objectB);
        EXPECT_EQ(objectB->ownerId(), database.modelSpaceId());
        EXPECT_EQ(objectB->persistentReactors(), both);
    }
}

// A drawing emptied into a shell, as a reference drawing is on reload, keeps every object alive, and an undo
// there finds no entry to give back: neither object may go while callers hold them.
TEST(HandOver, UndoInAShellKeepsBothObjectsAlive)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    DbTestObject* objectA = resident(a);
    database.beginUndoStep();
    std::unique_ptr<ZyDbObject> replacement = testObject("B", 2);
    DbTestObject* objectB = DbTestObject::cast(replacement.get());
    ASSERT_EQ(openForWrite(a)->handOverTo(replacement), eOk);
    ASSERT_EQ(objectB->close(), eOk);
    database.endUndoStep();

    ZyDbDatabaseAccess::releaseObjects(database);
    // The status is ignored because only the survival of the objects matters here. The value
    // checks below read through raw pointers, which would be dangling if the undo had destroyed
    // either object.
    static_cast<void>(database.undo());
    EXPECT_EQ(ZyDbOpenDetail::residentObject(a), nullptr);
    EXPECT_EQ(objectA->value(), 1);
    EXPECT_EQ(objectB->value(), 2);
}

TEST(HandOver, RefusalsChangeNothing)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    DbTestObject* objectA = resident(a);
    const ZyDbObjectId other = addTestObject(database, "O", 0);

    std::unique_ptr<ZyDbObject> replacement = testObject("B", 2);
    EXPECT_EQ(objectA->handOverTo(replacement), Hosk::eNotOpenForWrite); // closed

    // One write open serves all the refusals that follow. Each must leave it standing, which the
    // checks before the close confirm.
    DbTestObject* opened = openForWrite(a);
    std::unique_ptr<ZyDbObject> none;
    EXPECT_EQ(opened->handOverTo(none), Hosk::eNullArgument);
    // A second owner for an object the drawing already owns, made only to have something to pass.
    // It must be released before the scope ends, or the object would be deleted twice.
    std::unique_ptr<ZyDbObject> inDrawing(DbTestObject::cast(ZyDbOpenDetail::residentObject(other)));
    EXPECT_EQ(opened->handOverTo(inDrawing), Hosk::eInvalidInput);
    static_cast<void>(inDrawing.release()); // the drawing owns it
    // The hook can veto the hand-over: its status comes back to the caller unchanged, and the
    // caller keeps the replacement, which is used once more below.
    opened->onHandOver = [](DbTestObject&, ZyDbObject*) { return Hosk::eNotApplicable; };
    EXPECT_EQ(opened->handOverTo(replacement), Hosk::eNotApplicable);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(resident(a), objectA);
    EXPECT_TRUE(objectA->isWriteEnabled());
    ASSERT_EQ(opened->close(), eOk);

    // An object in no drawing has no identity to hand over.
    DbTestObject loose;
    EXPECT_EQ(loose.handOverTo(replacement), Hosk::eNoDatabaseOrParent);
}

} // namespace
