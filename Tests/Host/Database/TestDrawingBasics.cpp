// A new drawing's standard records, appending, and what an id answers without an open.
#include "DatabaseTestObjects.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDictionary.h"
#include "ZyDbEntity.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"

#include "ZyRxClass.h"

#include <gtest/gtest.h>

namespace {

// Gives an empty name when the record cannot be opened, so a missing standard record shows up as a
// failed comparison and not as a null pointer access.
std::wstring nameOf(ZyDbObjectId id)
{
    ZyDbObjectPointer<ZyDbSymbolTableRecord> record(id, ZyDb::kForRead);
    return record ? record->getName() : L"";
}

TEST(DrawingBasics, NewDrawingHasItsStandardRecords)
{
    ZyDbDatabase database;
    EXPECT_EQ(nameOf(database.modelSpaceId()), L"*Model_Space");
    EXPECT_EQ(nameOf(database.paperSpaceId()), L"*Paper_Space");
    EXPECT_EQ(nameOf(database.layerZero()), L"0");
    EXPECT_EQ(nameOf(database.byBlockLinetype()), L"ByBlock");
    EXPECT_EQ(nameOf(database.byLayerLinetype()), L"ByLayer");
    EXPECT_EQ(nameOf(database.continuousLinetype()), L"Continuous");
    EXPECT_EQ(nameOf(database.textStyleStandard()), L"Standard");
    EXPECT_EQ(nameOf(database.dimStyleStandard()), L"Standard");
    EXPECT_EQ(database.currentSpaceId(), database.modelSpaceId());
    EXPECT_FALSE(database.hasUndo()); // building the drawing leaves nothing to undo

    // Layer "0" is found by name in either case, is continuous and not off, frozen or locked.
    ZyDbObjectPointer<ZyDbSymbolTable> layers(database.layerTableId(), ZyDb::kForRead);
    ASSERT_TRUE(layers);
    ZyDbObjectId found;
    ASSERT_EQ(layers->getAt(L"0", found), Hosk::eOk);
    EXPECT_EQ(found, database.layerZero());
    ZyDbObjectPointer<ZyDbLayerTableRecord> layer(found, ZyDb::kForRead);
    EXPECT_EQ(layer->linetypeObjectId(), database.continuousLinetype());
    EXPECT_FALSE(layer->isOff() || layer->isFrozen() || layer->isLocked());
    ZyDbObjectPointer<ZyDbSymbolTable> blocks(database.blockTableId(), ZyDb::kForRead);
    // The record is called "*Model_Space"; block names are matched without regard to case, like
    // layer names.
    EXPECT_TRUE(blocks->has(L"*MODEL_SPACE"));
    EXPECT_EQ(database.namedObjectsDictionaryId().objectClass(), ZyDbDictionary::desc());
}

TEST(DrawingBasics, AppendedObjectIsNewModifiedAndOpenForWrite)
{
    ZyDbDatabase database;
    // Declared after the database and therefore destroyed before it. It has to be taken off again
    // at the end of the test, or the database would be left with a pointer to a dead reactor while
    // it is being destroyed.
    LoggingDatabaseReactor reactor;
    database.addReactor(&reactor);
    // Cleared after the reactor is added and just before the append, so that the comparison below
    // sees the events of this append alone.
    testLog().clear();

    ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForWrite);
    auto object = std::make_unique<DbTestObject>();
    object->label = "A";
    EXPECT_TRUE(object->isNewObject() && object->isWriteEnabled()); // in no drawing: new and writable
    DbTestObject* raw = object.get();
    // Read before the append, because appending uses this handle up: the new object must get
    // exactly the value that was announced.
    const ZyDbHandle expected = database.nextHandle();
    ZyDbObjectId id;
    // On success the block takes ownership and empties the unique_ptr. The raw pointer stays
    // usable because the object itself has not moved, and it is still open for write until its
    // close().
    ASSERT_EQ(space->appendObject(id, object), Hosk::eOk);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(raw->objectId(), id);
    EXPECT_EQ(id.handle(), expected);
    EXPECT_EQ(raw->ownerId(), database.modelSpaceId());
    EXPECT_TRUE(raw->isNewObject() && raw->isModified() && raw->isWriteEnabled());
    // The object's own part of the append runs last, when it has its id and is open for write.
    EXPECT_EQ(testLog().events, (std::vector<std::string>{"objectAppended A", "subAppend A placed"}));
    ASSERT_EQ(raw->close(), Hosk::eOk);
    // Closing ends the new and modified states together; until then both are reported as true.
    EXPECT_FALSE(raw->isNewObject() || raw->isModified());
    database.removeReactor(&reactor);
}

TEST(DrawingBasics, IdAnswersWithoutAnOpen)
{
    // Held on the heap so that the drawing can be destroyed halfway through while the ids taken
    // from it live on.
    auto database = std::make_unique<ZyDbDatabase>();
    const ZyDbObjectId first = addTestObject(*database, "A");
    const ZyDbObjectId second = addTestObject(*database, "B");
    EXPECT_TRUE(first < second); // by creation, never by address
    EXPECT_EQ(first.objectClass(), DbTestObject::desc());
    EXPECT_EQ(first.database(), database.get());
    EXPECT_TRUE(first.isValid());
    ZyDbObjectId byHandle;
    ASSERT_EQ(database->getZyDbObjectId(byHandle, first.handle()), Hosk::eOk);
    EXPECT_EQ(byHandle, first);
    EXPECT_EQ(ZyDbHandle::fromText(first.handle().toText()), first.handle());

    {
        ZyDbObjectPointer<DbTestObject> object(first, ZyDb::kForWrite);
        ASSERT_EQ(object->erase(), Hosk::eOk);
    }
    // Being valid means that the id leads to an object in a living drawing, so an erased object
    // still counts as valid. Code that wants only live objects has to ask isErased() too.
    EXPECT_TRUE(first.isErased() && first.isValid());
    EXPECT_EQ(first.objectClass(), DbTestObject::desc()); // known for erased objects too
    ZyDbObject* opened = nullptr;
    // A plain open refuses an erased object with its own status. Passing true as the last argument
    // opens it all the same, and that open needs its close like any other.
    EXPECT_EQ(zydbOpenZyDbObject(opened, first, ZyDb::kForRead), Hosk::eWasErased);
    EXPECT_EQ(zydbOpenZyDbObject(opened, first, ZyDb::kForRead, true), Hosk::eOk);
    static_cast<void>(opened->close());

    // Ids of a destroyed drawing and stand-ins are safe to query and never open.
    const ZyDbHandle handle = second.handle();
    database.reset();
    const ZyDbObjectId standIn = ZyDbObjectId::makeStandIn(7);
    // Both ids are neither null nor valid, so isNull() alone does not tell whether an id can be
    // opened. Opening keeps the cases apart: eInvalidObject here, eNullObjectId for the null id
    // and eWasErased for an erased object.
    for (ZyDbObjectId dead : {second, standIn}) {
        EXPECT_FALSE(dead.isValid());
        EXPECT_FALSE(dead.isNull());
        EXPECT_EQ(dead.database(), nullptr);
        EXPECT_EQ(dead.objectClass(), nullptr);
        EXPECT_EQ(zydbOpenZyDbObject(opened, dead, ZyDb::kForRead), Hosk::eInvalidObject);
    }
    EXPECT_EQ(second.handle(), handle);
    EXPECT_NE(standIn, ZyDbObjectId::makeStandIn(8));
    EXPECT_EQ(zydbOpenZyDbObject(opened, ZyDbObjectId::kNull, ZyDb::kForRead), Hosk::eNullObjectId);

    // A new drawing never takes the serial of a destroyed one.
    ZyDbDatabase next;
    // The new drawing may well occupy memory that the old one used. The old id must stay dead even
    // then, which is why it cannot be tied to an address.
    EXPECT_FALSE(second.isValid());
}

// Drawings beyond the last serial that an id can carry refuse appends and files instead of handing out null ids.
// The serials are used up in a child process, so that the drawings of the other tests keep theirs.
TEST(DrawingBasicsDeathTest, DrawingsBeyondTheLastSerialRefuseObjects)
{
    // In this style the child process starts the test program afresh and runs this test from its
    // beginning. The drawing and the bytes above are therefore built again in the child before the
    // statement below runs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ZyDbDatabase source;
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(source.writeToBytes(bytes), Hosk::eOk);
    // Test assertions made in the child would not reach the parent, so the statement folds its
    // checks into the exit code: 0 only if all of them hold. The loop builds and drops one drawing
    // per pass until one has the serial kMaxSerial; the next drawing is the first beyond the
    // range. Both ways of filling a drawing, adding an object and reading a file, must then answer
    // eOutOfRange.
    EXPECT_EXIT(
        {
            while (ZyDbDatabase(false).serial() < ZyDbObjectId::kMaxSerial) {
            }
            ZyDbDatabase exhausted;
            auto object = std::make_unique<ZyDbLine>();
            ZyDbObjectId id;
            const bool refused = exhausted.addZyDbObject(id, object) == Hosk::eOutOfRange && id.isNull();
            ZyDbDatabase opened(false);
            const bool fileRefused = opened.readFromBytes(bytes, L"a.pmf") == Hosk::eOutOfRange;
            std::exit(refused && fileRefused && !exhausted.hasIdSpace() && exhausted.modelSpaceId().isNull() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DrawingBasics, HandleText)
{
    // Handles are written as hexadecimal in capitals without a prefix, and small letters are
    // accepted when reading.
    EXPECT_EQ(ZyDbHandle(0x1F).toText(), L"1F");
    EXPECT_EQ(ZyDbHandle::fromText(L"1f"), ZyDbHandle(0x1F));
    EXPECT_EQ(ZyDbHandle::fromText(L""), std::nullopt);
    // One bad character refuses the whole text; the leading "12" is not taken as a handle.
    EXPECT_EQ(ZyDbHandle::fromText(L"12G"), std::nullopt);
    // Seventeen hexadecimal digits of 4 bits each make 68 bits.
    EXPECT_EQ(ZyDbHandle::fromText(L"11112222333344445"), std::nullopt); // more than 64 bits
}

} // namespace

namespace {

TEST(DrawingBasics, CloneCopiesThroughTheCopyFilerIntoNoDrawing)
{
    ZyDbDatabase database;
    const ZyDbObjectId source = addTestObject(database, "S", 42);
    // Opened for write because the reference and the extension dictionary are both changes to the
    // object.
    ZyDbObjectPointer<DbTestObject> original(source, ZyDb::kForWrite);
    original->setReference(database.layerZero());
    ASSERT_EQ(original->createExtensionDictionary(), Hosk::eOk);
    std::unique_ptr<ZyRxObject> copy = original->clone();
    // The cast only gives a typed view. Ownership stays with copy, which deletes the clone at the
    // end because no drawing has taken it over.
    auto* clone = DbTestObject::cast(copy.get());
    ASSERT_NE(clone, nullptr);
    // Exactly one read, through the copy filer, shows that the clone got its state by filing and
    // not by a member-by-member copy.
    EXPECT_EQ(clone->filerTypesRead, std::vector<int>{ZyDb::kCopyFiler});
    EXPECT_EQ(clone->value(), 42);
    // The clone belongs to no drawing, yet its reference still points to the layer in the
    // original's drawing.
    EXPECT_EQ(clone->reference(), database.layerZero());
    EXPECT_EQ(clone->database(), nullptr);
    EXPECT_TRUE(clone->extensionDictionary().isNull()); // a copy claims neither owner nor dictionary
    // In no drawing every assertion, open and close succeeds and does nothing.
    clone->setValue(1);
    EXPECT_EQ(clone->upgradeOpen(), Hosk::eOk);
    EXPECT_EQ(clone->close(), Hosk::eOk);
    EXPECT_TRUE(clone->isNewObject() && clone->isWriteEnabled());
}

} // namespace

namespace {

TEST(DrawingBasics, WorkingDrawingMayBeNullAndGoesWithItsDrawing)
{
    // Holds only if no earlier test in the same process left a working drawing behind, so a test
    // that sets one must also let it go.
    EXPECT_EQ(zydbHostApplicationServices()->workingDatabase(), nullptr);
    {
        ZyDbDatabase database;
        zydbHostApplicationServices()->setWorkingDatabase(&database);
        // Nothing in the test resets the pointer; the end of this scope destroys the drawing, and
        // that alone must clear it.
        EXPECT_EQ(zydbHostApplicationServices()->workingDatabase(), &database);
    }
    EXPECT_EQ(zydbHostApplicationServices()->workingDatabase(), nullptr);
}

} // namespace

namespace {

TEST(DrawingBasics, EntityOpenRefusesOtherObjects)
{
    ZyDbDatabase database;
    const ZyDbObjectId object = addTestObject(database, "A");
    ZyDbEntity* entity = nullptr;
    EXPECT_EQ(zydbOpenZyDbEntity(entity, object, ZyDb::kForRead), Hosk::eWrongClass);
    // A refused open leaves the pointer null, so the caller gets no object of the wrong class and
    // has nothing to close.
    EXPECT_EQ(entity, nullptr);
    EXPECT_EQ(zydbOpenZyDbEntity(entity, ZyDbObjectId::kNull, ZyDb::kForRead), Hosk::eNullObjectId);

    ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForWrite);
    auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    ZyDbLine* raw = line.get();
    ZyDbObjectId lineId;
    ASSERT_EQ(space->appendObject(lineId, line), Hosk::eOk);
    // The line is still open for write after the append and has to be closed before it can be
    // opened for read.
    ASSERT_EQ(raw->close(), Hosk::eOk);
    ASSERT_EQ(zydbOpenZyDbEntity(entity, lineId, ZyDb::kForRead), Hosk::eOk);
    // Opening hands out the object itself and not a copy, so its address is the one it had before
    // the append.
    EXPECT_EQ(entity, raw);
    ASSERT_EQ(entity->close(), Hosk::eOk);
}

} // namespace
