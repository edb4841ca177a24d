// Transactions: objects stay open to the outermost end, and an abort restores what the transaction did.
#include "DatabaseTestObjects.h"

#include "ZyDbTransactionManager.h"

#include <gtest/gtest.h>

namespace {

using Hosk::eOk;

DbTestObject* resident(ZyDbObjectId id)
{
    return DbTestObject::cast(ZyDbOpenDetail::residentObject(id));
}

TEST(Transactions, CommitAtTheOutermostEnd)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    ZyDbTransactionManager& manager = database.transactionManager();
    ZyDbObject* object = nullptr;
    EXPECT_EQ(manager.getObject(object, a, ZyDb::kForRead), Hosk::eNoTransaction);

    LoggingDatabaseReactor reactor;
    database.addReactor(&reactor);
    manager.startTransaction();
    ASSERT_EQ(manager.getObject(object, a, ZyDb::kForRead), eOk);
    manager.startTransaction();
    ZyDbObject* again = nullptr;
    ASSERT_EQ(manager.getObject(again, a, ZyDb::kForWrite), eOk); // upgraded
    EXPECT_EQ(again, object);
    EXPECT_TRUE(object->isTransactionResident() && object->isWriteEnabled());
    DbTestObject::cast(object)->setValue(2);
    testLog().clear();
    ASSERT_EQ(manager.endTransaction(), eOk);
    EXPECT_TRUE(testLog().events.empty()); // still open
    ASSERT_EQ(manager.endTransaction(), eOk);
    EXPECT_EQ(testLog().count("objectModified A"), 1U);
    EXPECT_FALSE(object->isReadEnabled() || object->isTransactionResident());
    EXPECT_EQ(manager.endTransaction(), Hosk::eNoTransaction);
    database.removeReactor(&reactor);
}

TEST(Transactions, AbortRestoresWithoutUndoRecording)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    const ZyDbObjectId b = addTestObject(database, "B", 2);
    database.disableUndoRecording(true);
    ZyDbTransactionManager& manager = database.transactionManager();
    manager.startTransaction();
    ZyDbObject* object = nullptr;
    ASSERT_EQ(manager.getObject(object, a, ZyDb::kForWrite), eOk);
    DbTestObject::cast(object)->setValue(10);
    manager.startTransaction();
    ZyDbObject* other = nullptr;
    ASSERT_EQ(manager.getObject(other, b, ZyDb::kForWrite), eOk);
    ASSERT_EQ(other->erase(), eOk);
    const ZyDbObjectId c = addTestObject(database, "C", 3);
    ASSERT_EQ(manager.abortTransaction(), eOk); // the inner one: B and C only
    EXPECT_FALSE(b.isErased());
    EXPECT_TRUE(c.isErased());
    EXPECT_EQ(resident(a)->value(), 10);
    ASSERT_EQ(manager.abortTransaction(), eOk);
    EXPECT_EQ(resident(a)->value(), 1);
    EXPECT_FALSE(resident(a)->isReadEnabled());
    database.disableUndoRecording(false);
}

// Plain opens and a transaction share one write open. An object that plain readers hold is upgraded in the
// transaction and commits at its end, whatever plain closes come before; one that a plain open holds for write
// is handed out as it is and commits when that open closes, not again at the transaction's end.
TEST(Transactions, MixWithPlainOpens)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    const ZyDbObjectId b = addTestObject(database, "B", 2);
    LoggingDatabaseReactor reactor;
    database.addReactor(&reactor);
    ZyDbTransactionManager& manager = database.transactionManager();

    ZyDbObject* reader = nullptr;
    ASSERT_EQ(zydbOpenZyDbObject(reader, a, ZyDb::kForRead), eOk);
    ZyDbObject* writer = nullptr;
    ASSERT_EQ(zydbOpenZyDbObject(writer, b, ZyDb::kForWrite), eOk);
    manager.startTransaction();
    ZyDbObject* inA = nullptr;
    ASSERT_EQ(manager.getObject(inA, a, ZyDb::kForWrite), eOk);
    EXPECT_EQ(inA, reader);
    EXPECT_TRUE(inA->isWriteEnabled());
    DbTestObject::cast(inA)->setValue(10);
    ZyDbObject* inB = nullptr;
    ASSERT_EQ(manager.getObject(inB, b, ZyDb::kForRead), eOk);
    EXPECT_EQ(inB, writer);
    ZyDbObject* again = nullptr;
    ASSERT_EQ(manager.getObject(again, b, ZyDb::kForWrite), eOk); // already the write open
    DbTestObject::cast(inB)->setValue(20);
    // Still only one write open of each.
    ZyDbObject* second = nullptr;
    EXPECT_EQ(zydbOpenZyDbObject(second, a, ZyDb::kForWrite), Hosk::eWasOpenForWrite);
    EXPECT_EQ(zydbOpenZyDbObject(second, b, ZyDb::kForWrite), Hosk::eWasOpenForWrite);

    testLog().clear();
    ASSERT_EQ(reader->close(), eOk); // A's plain reader lets go: A still waits for the transaction
    EXPECT_TRUE(inA->isWriteEnabled());
    EXPECT_EQ(inA->close(), eOk); // and so does a plain close of the transaction's write open
    EXPECT_TRUE(inA->isWriteEnabled());
    ASSERT_EQ(writer->close(), eOk); // the plain open of B ends: B commits now
    EXPECT_EQ(testLog().count("objectModified B"), 1U);
    EXPECT_EQ(testLog().count("objectModified A"), 0U);
    ASSERT_EQ(manager.endTransaction(), eOk);
    EXPECT_EQ(testLog().count("objectModified A"), 1U);
    EXPECT_EQ(testLog().count("objectModified B"), 1U); // not committed twice
    EXPECT_FALSE(resident(b)->isReadEnabled() || resident(b)->isTransactionResident());
    EXPECT_EQ(resident(a)->value(), 10);
    EXPECT_FALSE(resident(a)->isReadEnabled());

    // Closed by its plain opener while the transaction still holds it, B is opened by the transaction itself.
    ASSERT_EQ(zydbOpenZyDbObject(writer, b, ZyDb::kForWrite), eOk);
    manager.startTransaction();
    ASSERT_EQ(manager.getObject(inB, b, ZyDb::kForRead), eOk);
    ASSERT_EQ(writer->close(), eOk);
    ASSERT_EQ(manager.getObject(inB, b, ZyDb::kForWrite), eOk);
    EXPECT_TRUE(inB->isWriteEnabled());
    DbTestObject::cast(inB)->setValue(30);
    testLog().clear();
    ASSERT_EQ(manager.endTransaction(), eOk);
    EXPECT_EQ(testLog().count("objectModified B"), 1U);
    EXPECT_FALSE(resident(b)->isReadEnabled());
    database.removeReactor(&reactor);
}

// A downgrade of an object that a transaction holds for write changes only the mode: its changes commit once,
// at the outermost end, also after it was upgraded again; and a plain reader's close in between commits nothing.
TEST(Transactions, DowngradeInsideATransactionWaitsForItsEnd)
{
    ZyDbDatabase database;
    const ZyDbObjectId a = addTestObject(database, "A", 1);
    LoggingDatabaseReactor reactor;
    database.addReactor(&reactor);
    ZyDbTransactionManager& manager = database.transactionManager();
    manager.startTransaction();
    manager.startTransaction();
    ZyDbObject* object = nullptr;
    ASSERT_EQ(manager.getObject(object, a, ZyDb::kForWrite), eOk);
    DbTestObject::cast(object)->setValue(2);
    testLog().clear();
    ASSERT_EQ(object->downgradeOpen(), eOk);
    EXPECT_TRUE(testLog().events.empty());
    EXPECT_TRUE(object->isReadEnabled());
    EXPECT_FALSE(object->isWriteEnabled());
    EXPECT_TRUE(object->isModified());
    ZyDbObject* reader = nullptr;
    ASSERT_EQ(zydbOpenZyDbObject(reader, a, ZyDb::kForRead), eOk);
    ASSERT_EQ(reader->close(), eOk);
    // Asked for write again, the transaction upgrades it.
    ZyDbObject* again = nullptr;
    ASSERT_EQ(manager.getObject(again, a, ZyDb::kForWrite), eOk);
    EXPECT_TRUE(again->isWriteEnabled());
    DbTestObject::cast(again)->setValue(3);
    ASSERT_EQ(again->downgradeOpen(), eOk);
    ASSERT_EQ(object->upgradeOpen(), eOk);
    ASSERT_EQ(object->downgradeOpen(), eOk);
    ASSERT_EQ(manager.endTransaction(), eOk);
    EXPECT_EQ(testLog().count("objectModified A"), 0U);
    EXPECT_EQ(testLog().count("subClose A closing"), 0U);
    ASSERT_EQ(manager.endTransaction(), eOk);
    EXPECT_EQ(testLog().count("objectModified A"), 1U);
    EXPECT_EQ(testLog().count("subClose A closing"), 1U);
    EXPECT_FALSE(resident(a)->isReadEnabled() || resident(a)->isModified());
    EXPECT_EQ(resident(a)->value(), 3);

    // Aborted after a downgrade, the change is taken back.
    manager.startTransaction();
    ASSERT_EQ(manager.getObject(object, a, ZyDb::kForWrite), eOk);
    DbTestObject::cast(object)->setValue(4);
    ASSERT_EQ(object->downgradeOpen(), eOk);
    ASSERT_EQ(manager.abortTransaction(), eOk);
    EXPECT_EQ(resident(a)->value(), 3);
    EXPECT_FALSE(resident(a)->isReadEnabled());
    database.removeReactor(&reactor);
}

} // namespace
