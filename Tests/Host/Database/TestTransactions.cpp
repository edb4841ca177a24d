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

} // namespace
