// The open table, the four-step commit and its re-entry.
#include "DatabaseTestObjects.h"

#include "ZyDbBlockTableRecord.h"

#include <gtest/gtest.h>

namespace {

using Hosk::eOk;

// Returns the object without opening it, so the open table can be probed from the closed state.
DbTestObject* resident(ZyDbObjectId id)
{
    return DbTestObject::cast(ZyDbOpenDetail::residentObject(id));
}

// Every test gets a new database with two closed objects of values 1 and 2. The log is cleared
// before these are added, so a test that compares events clears it again just before the action it
// checks.
class OpenAndCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        testLog().clear();
        a = addTestObject(database, "A", 1);
        b = addTestObject(database, "B", 2);
    }
    ZyDbDatabase database;
    ZyDbObjectId a;
    ZyDbObjectId b;
};

TEST_F(OpenAndCommit, EveryCellOfTheOpenTable)
{
    DbTestObject& object = *resident(a);
    // Each row lists the answers in the order in which probeOpens returns them, so the rows can be
    // compared cell by cell. For instance, a closed object and a locked one differ only in the
    // second cell, where the lock answers eOnLockedLayer.
    const OpenCells closed{eOk, eOk, eOk, Hosk::eNotOpenForRead};
    const OpenCells openForRead{eOk, Hosk::eWasOpenForRead, eOk, eOk};
    const OpenCells openForWrite{Hosk::eWasOpenForWrite, Hosk::eWasOpenForWrite, eOk, Hosk::eWasOpenForWrite};
    const OpenCells notifying{eOk, Hosk::eWasNotifying, eOk, Hosk::eWasNotifying};
    const OpenCells undoing{Hosk::eWasOpenForUndo, Hosk::eWasOpenForUndo, Hosk::eWasOpenForUndo,
                            Hosk::eWasOpenForWrite};
    const OpenCells reading{Hosk::eWasBeingRead, Hosk::eWasBeingRead, Hosk::eWasBeingRead, Hosk::eWasOpenForWrite};
    const OpenCells locked{eOk, Hosk::eOnLockedLayer, eOk, Hosk::eNotOpenForRead};

    EXPECT_EQ(probeOpens(object), closed);

    ZyDbObject* opened = nullptr;
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForRead), eOk);
    EXPECT_EQ(probeOpens(object), openForRead);
    ASSERT_EQ(object.close(), eOk);
    // Opening a closed object for notify is expected to leave it in the same state as opening it
    // for read, hence the same row.
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForNotify), eOk);
    EXPECT_EQ(probeOpens(object), openForRead);
    ASSERT_EQ(object.close(), eOk);

    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForWrite), eOk);
    EXPECT_EQ(probeOpens(object), openForWrite);
    OpenCells inSubClose{};
    object.onSubClose = [&inSubClose](DbTestObject& self) {
        // A commit runs subClose more than once. Without this test, a later pass would overwrite
        // the answers taken in the closing pass.
        if (self.isReallyClosing()) {
            inSubClose = probeOpens(self);
        }
    };
    object.assertWriteEnabled();
    ASSERT_EQ(object.close(), eOk);
    EXPECT_EQ(inSubClose, openForWrite); // commit step 1 is still open for write

    OpenCells inNotification{};
    LoggingObjectReactor reactor;
    reactor.onModified = [&](const ZyDbObject*) { inNotification = probeOpens(object); };
    object.addReactor(&reactor);
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForWrite), eOk);
    // Marks the object as changed without touching a field. A write open that asserts nothing
    // notifies nobody, so the reactor would never run and the probe would stay at its initial
    // values.
    object.assertWriteEnabled();
    ASSERT_EQ(object.close(), eOk);
    EXPECT_EQ(inNotification, notifying);
    // The object lives in the fixture's database, which outlasts the test body, while the reactor
    // is a local. It has to be detached before it goes out of scope.
    object.removeReactor(&reactor);

    // Being undone: probed from the commit that undo runs.
    database.beginUndoStep();
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForWrite), eOk);
    object.setValue(5);
    ASSERT_EQ(object.close(), eOk);
    database.endUndoStep();
    OpenCells whileUndone{};
    object.onSubClose = [&whileUndone](DbTestObject& self) {
        // Both flags are needed: the first leaves out ordinary commits, the second the passes of
        // the undo's commit that are not the closing one.
        if (self.isUndoing() && self.isReallyClosing()) {
            whileUndone = probeOpens(self);
        }
    };
    ASSERT_EQ(database.undo(), eOk);
    EXPECT_EQ(whileUndone, undoing);
    object.onSubClose = nullptr;

    // Being read: probed from its own reader, through a copy that reads with the file filer's phase.
    OpenCells whileRead{};
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(database.writeToBytes(bytes), eOk);
    ZyDbDatabase reopened(false);
    // Every test object of the reopened drawing probes itself while it is read.
    DbTestObject::readHook = [&whileRead](DbTestObject& self, ZyDbPmfFiler&) {
        // The fixture's objects are labelled A and B, so a match on "?" means that the label has
        // not yet been taken from the file. If several objects match, the last probe is the one
        // kept.
        if (self.label == "?") {
            whileRead = probeOpens(self);
        }
    };
    ASSERT_EQ(reopened.readFromBytes(bytes, L"probe"), eOk);
    // The hook is static and holds a reference to a local variable. Left in place, it would run
    // for objects read by later tests, after that variable is gone.
    DbTestObject::readHook = nullptr;
    EXPECT_EQ(whileRead, reading);

    object.writeLocked = true;
    EXPECT_EQ(probeOpens(object), locked);
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForRead), eOk);
    // The lock lets readers in and refuses only the step to write, also for someone who already
    // holds the object open for read.
    EXPECT_EQ(object.upgradeOpen(), Hosk::eOnLockedLayer);
    ASSERT_EQ(object.close(), eOk);
    object.writeLocked = false;
}

TEST_F(OpenAndCommit, NestedReadOpensAndUpgrade)
{
    DbTestObject& object = *resident(a);
    ZyDbObject* opened = nullptr;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForRead), eOk);
    }
    ASSERT_EQ(object.upgradeOpen(), eOk); // however many read opens there are
    EXPECT_TRUE(object.isWriteEnabled());
    // The downgrade returns to the three read opens taken before the upgrade, so three closes are
    // still due.
    ASSERT_EQ(object.downgradeOpen(), eOk);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(object.close(), eOk);
    }
    EXPECT_FALSE(object.isReadEnabled());
    EXPECT_EQ(object.close(), eOk); // a surplus close is harmless
    EXPECT_FALSE(object.isReadEnabled());

    // The host's pointer borrows a write open and leaves it so, running no subClose.
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForWrite), eOk);
    testLog().clear();
    {
        // The pointer asks only for read although the object is already open for write. When its
        // scope ends it must not close what it did not open, so the write open is still there for
        // the close at the end of the test.
        ZyDbObjectPointer<DbTestObject> pointer(a, ZyDb::kForRead);
        ASSERT_EQ(pointer.openStatus(), eOk);
        EXPECT_EQ(pointer.object(), &object);
    }
    EXPECT_TRUE(object.isWriteEnabled());
    EXPECT_EQ(testLog().count("subClose A read"), 0U);
    ASSERT_EQ(object.close(), eOk);
}

TEST_F(OpenAndCommit, CommitStepsComeOnceEachInOrder)
{
    LoggingDatabaseReactor databaseReactor;
    database.addReactor(&databaseReactor);
    LoggingObjectReactor objectReactor;
    DbTestObject& object = *resident(a);
    object.addReactor(&objectReactor);
    bool readInNotification = false;
    bool modifiedInNotification = false;
    Hosk::ErrorStatus upgradeInNotification = eOk;
    // Runs in the middle of the commit. A nested read open must succeed and still see the object
    // as modified, while the upgrade from it must be refused.
    objectReactor.onModified = [&](const ZyDbObject*) {
        ZyDbObject* opened = nullptr;
        readInNotification = zydbOpenZyDbObject(opened, a, ZyDb::kForRead) == eOk;
        if (readInNotification) {
            modifiedInNotification = opened->isModified();
            upgradeInNotification = opened->upgradeOpen();
            // Balances the nested read open, and leaves a trace of its own: the first "subClose A
            // read" in the expected log comes from this close.
            static_cast<void>(opened->close());
        }
    };

    ZyDbObject* opened = nullptr;
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForRead), eOk);
    testLog().clear();
    ASSERT_EQ(object.upgradeOpen(), eOk);
    object.assertWriteEnabled(); // no field changes, yet the change is passed on
    ASSERT_EQ(object.downgradeOpen(), eOk);
    // Two of the events read "subClose A read". The one before objectCommitted comes from the
    // reactor's nested close, the one after it from the commit itself. The database reactor hears
    // of the change before the object's own reactor does.
    const std::vector<std::string> expected{"subClose A closing", "objectModified A",  "reactor modified A",
                                            "subClose A read",    "objectCommitted A", "subClose A read"};
    EXPECT_EQ(testLog().events, expected);
    EXPECT_TRUE(readInNotification);
    EXPECT_TRUE(modifiedInNotification);
    EXPECT_EQ(upgradeInNotification, Hosk::eWasNotifying);
    EXPECT_TRUE(object.isReadEnabled()); // the downgrade left it open for read
    ASSERT_EQ(object.close(), eOk);

    // A write open without an assertion notifies nobody and leaves nothing to undo.
    const std::size_t steps = database.numUndoSteps();
    database.beginUndoStep();
    testLog().clear();
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForWrite), eOk);
    ASSERT_EQ(object.close(), eOk);
    database.endUndoStep();
    EXPECT_EQ(testLog().events, (std::vector<std::string>{"subClose A closing", "subClose A read"}));
    // The step was opened and closed, but nothing was recorded in it, so it is dropped and the
    // count stays where it was.
    EXPECT_EQ(database.numUndoSteps(), steps);
    object.removeReactor(&objectReactor);
    database.removeReactor(&databaseReactor);
}

TEST_F(OpenAndCommit, MutualModificationComesToRest)
{
    DbTestObject& first = *resident(a);
    DbTestObject& second = *resident(b);
    Hosk::ErrorStatus refused = eOk;
    int told = 0;
    // Each, told of the other's change, modifies the other.
    auto modifyOther = [&](DbTestObject&, const ZyDbObject* source) {
        ++told;
        ZyDbObject* other = nullptr;
        // The source is still notifying when this runs, so its write open is refused and the chain
        // ends at its first link.
        refused = zydbOpenZyDbObject(other, source->objectId(), ZyDb::kForWrite);
        if (refused == eOk) {
            DbTestObject::cast(other)->setValue(DbTestObject::cast(other)->value() + 1);
            static_cast<void>(other->close());
        }
    };
    first.onModified = modifyOther;
    second.onModified = modifyOther;
    {
        ZyDbObjectPointer<DbTestObject> open(a, ZyDb::kForWrite);
        open->addPersistentReactor(b);
    }
    {
        ZyDbObjectPointer<DbTestObject> open(b, ZyDb::kForWrite);
        open->addPersistentReactor(a);
    }
    // The two blocks above commit as well and may already have called the lambda, so the count
    // starts again here.
    told = 0;
    {
        ZyDbObjectPointer<DbTestObject> open(a, ZyDb::kForWrite);
        open->setValue(10);
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(refused, Hosk::eWasNotifying); // the notifying source refuses, which ends the cycle
    // Had the refused open gone through, the other object would have raised this value to 11.
    EXPECT_EQ(first.value(), 10);
}

// Erases the object it is told of, and deletes itself.
class ErasingReactor : public ZyDbDatabaseReactor {
public:
    void objectModified(const ZyDbDatabase*, const ZyDbObject* object) override
    {
        testLog().add("eraser " + labelOf(object));
        // The callback receives a const object, but the erase has to act on the very object being
        // committed, hence the cast.
        static_cast<void>(const_cast<ZyDbObject*>(object)->erase());
        // The instance must have been created with new, and nothing may use its members after
        // this. That is also why the test removes only the logger.
        delete this;
    }
};

TEST_F(OpenAndCommit, ReactorErasesAndDeletesItself)
{
    auto* eraser = new ErasingReactor; // deletes itself
    database.addReactor(eraser);
    LoggingDatabaseReactor logger;
    database.addReactor(&logger);
    testLog().clear();
    {
        ZyDbObjectPointer<DbTestObject> open(a, ZyDb::kForWrite);
        open->setValue(3);
    }
    EXPECT_TRUE(a.isErased());
    // The eraser was added first, so it acts before the logger hears of the modification. The
    // erase then repeats the closing and notifying steps, this time as objectErased, while
    // objectCommitted still comes only once.
    const std::vector<std::string> expected{"subClose A closing", "eraser A",       "objectModified A",
                                            "subClose A closing", "objectErased A", "objectCommitted A",
                                            "subClose A read"};
    EXPECT_EQ(testLog().events, expected);
    database.removeReactor(&logger);
}

// An erase made by subClose itself belongs to the running first step: the reactors hear of it once, and only
// an erase by a reactor runs the first two steps again.
TEST_F(OpenAndCommit, EraseInSubCloseIsToldOnce)
{
    LoggingDatabaseReactor logger;
    database.addReactor(&logger);
    DbTestObject& object = *resident(a);
    object.onSubClose = [](DbTestObject& self) {
        // The second condition keeps the hook from erasing an object that is already erased if the
        // closing pass runs again.
        if (self.isReallyClosing() && !self.isErased()) {
            static_cast<void>(self.erase());
        }
    };
    ZyDbObject* opened = nullptr;
    ASSERT_EQ(zydbOpenZyDbObject(opened, a, ZyDb::kForWrite), eOk);
    testLog().clear();
    // No assertion or setValue precedes this close; the erase made inside it is the only change to
    // report. The log therefore holds objectErased but no objectModified, and just one closing
    // pass.
    ASSERT_EQ(opened->close(), eOk);
    object.onSubClose = nullptr;
    EXPECT_TRUE(a.isErased());
    const std::vector<std::string> expected{"subClose A closing", "objectErased A", "objectCommitted A",
                                            "subClose A read"};
    EXPECT_EQ(testLog().events, expected);
    database.removeReactor(&logger);
}

} // namespace
