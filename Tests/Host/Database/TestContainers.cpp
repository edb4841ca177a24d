// Dictionaries, symbol tables, xrecords and extended data.
#include "DatabaseTestObjects.h"

#include "ZyDbDictionary.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbXrecord.h"

#include <gtest/gtest.h>

namespace {

using Hosk::eOk;

// Files an empty xrecord under the key and returns its id. The record is still open when setAt
// returns, so it is closed here; the tests open it again by id, for write in places. A failed
// setAt is reported by EXPECT_EQ but does not stop the caller, who then gets whatever id was left.
ZyDbObjectId putXrecord(ZyDbDictionary& dictionary, const std::wstring& key)
{
    auto xrecord = std::make_unique<ZyDbXrecord>();
    // Taken before setAt, which is handed the owning pointer itself; the close below cannot count
    // on xrecord still holding the object.
    ZyDbXrecord* raw = xrecord.get();
    ZyDbObjectId id;
    EXPECT_EQ(dictionary.setAt(key, xrecord, id), eOk);
    static_cast<void>(raw->close());
    return id;
}

// Collects the keys in the iterator's own order without sorting them, so comparing the result with
// a list also checks the order the dictionary gives.
std::vector<std::wstring> keysOf(const ZyDbDictionary& dictionary)
{
    std::vector<std::wstring> keys;
    for (auto it = dictionary.newIterator(); !it->done(); it->next()) {
        keys.push_back(it->name());
    }
    return keys;
}

TEST(Dictionary, KeysErasedEntriesAnonymousKeysAndRemoval)
{
    ZyDbDatabase database;
    ZyDbObjectPointer<ZyDbDictionary> dictionary(database.namedObjectsDictionaryId(), ZyDb::kForWrite);
    // Beta goes in before alpha, yet the list below expects alpha first. The order is therefore
    // neither that of insertion nor that of plain character codes, where 'B' (66) would come
    // before 'a' (97).
    const ZyDbObjectId beta = putXrecord(*dictionary, L"Beta");
    const ZyDbObjectId alpha = putXrecord(*dictionary, L"alpha");
    // A key that starts with a star is completed by the dictionary. "*A" becomes "*A1" and the
    // bare "*" becomes "*A2", so both draw on one run of numbers and never collide.
    const ZyDbObjectId anonymous1 = putXrecord(*dictionary, L"*A");
    const ZyDbObjectId anonymous2 = putXrecord(*dictionary, L"*");
    EXPECT_EQ(keysOf(*dictionary), (std::vector<std::wstring>{L"*A1", L"*A2", L"alpha", L"Beta"}));
    EXPECT_NE(anonymous1, anonymous2);
    EXPECT_EQ(beta.objectClass(), ZyDbXrecord::desc());
    ZyDbObjectId found;
    EXPECT_EQ(dictionary->getAt(L"BETA", found), eOk);
    EXPECT_EQ(found, beta);
    EXPECT_EQ(dictionary->getAt(L"gamma", found), Hosk::eKeyNotFound);
    std::wstring key;
    ASSERT_EQ(dictionary->nameAt(alpha, key), eOk);
    EXPECT_EQ(key, L"alpha");
    {
        // The inner scope ends the write open before the dictionary is asked about the entry
        // again.
        ZyDbObjectPointer<ZyDbXrecord> erased(alpha, ZyDb::kForWrite);
        ASSERT_EQ(erased->erase(), eOk);
    }
    // An erased entry is told apart from a missing one: "alpha" answers eEntryErased where "gamma"
    // answered eKeyNotFound. has() and numEntries() pass over it, which leaves three of the four
    // entries.
    EXPECT_EQ(dictionary->getAt(L"alpha", found), Hosk::eEntryErased);
    EXPECT_FALSE(dictionary->has(L"alpha"));
    EXPECT_EQ(dictionary->numEntries(), 3U);

    // The iterator goes on after the entry it stands at is removed; a removed object is not erased.
    auto it = dictionary->newIterator();
    ASSERT_EQ(it->name(), L"*A1");
    ASSERT_EQ(dictionary->remove(L"*A1"), eOk);
    it->next();
    EXPECT_EQ(it->name(), L"*A2");
    EXPECT_FALSE(anonymous1.isErased());
    // Opens without asking for erased objects, which works because remove() only detached the
    // record: its owner is now null and its id still leads to it.
    ZyDbObjectPointer<ZyDbXrecord> removed(anonymous1, ZyDb::kForRead);
    EXPECT_TRUE(removed->ownerId().isNull());
    EXPECT_EQ(dictionary->remove(L"*A1"), Hosk::eKeyNotFound);
}

TEST(Dictionary, XrecordAndExtendedDataSurviveSaving)
{
    ZyDbDatabase database;
    const ZyDbObjectId target = addTestObject(database, "T");
    ZyDbObjectId xrecordId;
    {
        ZyDbObjectPointer<ZyDbDictionary> dictionary(database.namedObjectsDictionaryId(), ZyDb::kForWrite);
        xrecordId = putXrecord(*dictionary, L"KAL_VARS");
        ZyDbObjectPointer<ZyDbXrecord> xrecord(xrecordId, ZyDb::kForWrite);
        const double point[3] = {1, 2, 3};
        // The list is pairs of group code and value, ended by a code of 0. The arguments are
        // variadic, so the compiler does not convert them to what a code needs: 40 takes a double,
        // 10 an array of three doubles and 340 the address of an id.
        resbuf* chain = zyutBuildList(1, L"text", 10, point, 40, 0.5, 70, 12, 90, 100000, 340, &target, 0);
        ASSERT_NE(chain, nullptr);
        ASSERT_EQ(xrecord->setFromRbChain(chain), eOk);
        // The chain stays with the caller after setFromRbChain and is released here. The xrecord
        // is saved and compared later, so it must hold its own copy.
        zyutRelRb(chain);

        ZyDbObjectPointer<DbTestObject> object(target, ZyDb::kForWrite);
        // Code 1001 starts the data of one application, so this single chain sets the data of two.
        resbuf* xdata = zyutBuildList(1001, L"APP_ONE", 1000, L"one", 1001, L"APP_TWO", 1070, 2, 0);
        ASSERT_EQ(object->setXData(xdata), eOk);
        zyutRelRb(xdata);
        resbuf* removal = zyutBuildList(1001, L"APP_ONE", 0);
        ASSERT_EQ(object->setXData(removal), eOk); // a name alone removes that application's data
        zyutRelRb(removal);
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(database.writeToBytes(bytes), eOk);
    // With false the drawing is constructed without its standard content, which readFromBytes then
    // supplies.
    ZyDbDatabase loaded(false);
    ASSERT_EQ(loaded.readFromBytes(bytes, L"containers"), eOk);

    ZyDbObjectPointer<ZyDbDictionary> dictionary(loaded.namedObjectsDictionaryId(), ZyDb::kForRead);
    ZyDbXrecord* xrecord = nullptr;
    // The key was put as "KAL_VARS" and is found in lower case after loading too. This form of
    // getAt opens the object, so the plain pointer has to be closed by hand.
    ASSERT_EQ(dictionary->getAt(L"kal_vars", xrecord, ZyDb::kForRead), eOk);
    resbuf* chain = nullptr;
    ASSERT_EQ(xrecord->rbChain(&chain), eOk);
    static_cast<void>(xrecord->close());
    const double point[3] = {1, 2, 3};
    ZyDbObjectId loadedTarget;
    // The id target belongs to the first drawing and cannot be compared with ids in the loaded
    // one. The handle is what the file keeps, so it finds the matching object there.
    ASSERT_EQ(loaded.getZyDbObjectId(loadedTarget, target.handle()), eOk);
    resbuf* expected = zyutBuildList(1, L"text", 10, point, 40, 0.5, 70, 12, 90, 100000, 340, &loadedTarget, 0);
    EXPECT_TRUE(ZyDbResbuf::equal(chain, expected)); // the id follows to the loaded drawing
    zyutRelRb(chain);
    zyutRelRb(expected);

    ZyDbObjectPointer<DbTestObject> object(loadedTarget, ZyDb::kForRead);
    resbuf* all = object->xData();
    // Only APP_TWO is expected: the chain that removed APP_ONE did not name it, and so left its
    // data alone.
    resbuf* expectedXData = zyutBuildList(1001, L"APP_TWO", 1070, 2, 0);
    EXPECT_TRUE(ZyDbResbuf::equal(all, expectedXData));
    zyutRelRb(all);
    zyutRelRb(expectedXData);
    EXPECT_EQ(object->xData(L"APP_ONE"), nullptr);
}

TEST(SymbolTable, LayersByNameAndTheirStates)
{
    ZyDbDatabase database;
    ZyDbObjectPointer<ZyDbSymbolTable> layers(database.layerTableId(), ZyDb::kForWrite);
    auto layer = std::make_unique<ZyDbLayerTableRecord>();
    ASSERT_EQ(layer->setName(L"Walls"), eOk);
    layer->setColorIndex(1);
    layer->setIsLocked(true);
    // Kept because add() takes the record over on success; the open record is then closed through
    // this pointer so that it can be opened again below.
    ZyDbLayerTableRecord* raw = layer.get();
    ZyDbObjectId wallsId;
    ASSERT_EQ(layers->add(wallsId, layer), eOk);
    static_cast<void>(raw->close());

    auto duplicate = std::make_unique<ZyDbLayerTableRecord>();
    ASSERT_EQ(duplicate->setName(L"WALLS"), eOk);
    ZyDbObjectId duplicateId;
    // Names that differ only in case count as the same name, so "WALLS" collides with "Walls".
    EXPECT_EQ(layers->add(duplicateId, duplicate), Hosk::eAlreadyExists);
    EXPECT_NE(duplicate, nullptr); // stays with the caller
    auto unnamed = std::make_unique<ZyDbLayerTableRecord>();
    EXPECT_EQ(layers->add(duplicateId, unnamed), Hosk::eEmptyName);

    std::vector<std::wstring> names;
    for (auto it = layers->newIterator(); !it->done(); it->step()) {
        ZyDbLayerTableRecord* record = nullptr;
        ASSERT_EQ(it->getRecord(record, ZyDb::kForRead), eOk);
        names.push_back(record->getName());
        // A record left open for read here would stand in the way of the write open of the same
        // layer below.
        static_cast<void>(record->close());
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"0", L"Walls"}));
    {
        ZyDbObjectPointer<ZyDbLayerTableRecord> walls(wallsId, ZyDb::kForWrite);
        EXPECT_TRUE(walls->isLocked());
        EXPECT_EQ(walls->colorIndex(), 1);
        // The record is renamed before it is erased. The lookups below use the new name, so they
        // also show that the table follows the name its record has now.
        ASSERT_EQ(walls->setName(L"Partitions"), eOk);
        ASSERT_EQ(walls->erase(), eOk);
    }
    EXPECT_FALSE(layers->has(L"Partitions")); // an erased record is passed over
    ZyDbObjectId erasedId;
    // The last argument lets the search return erased records as well; without it "Partitions"
    // counts as absent.
    EXPECT_EQ(layers->getAt(L"Partitions", erasedId, true), eOk);
    EXPECT_EQ(erasedId, wallsId);
    // Layer "0" and the erased layer make two entries, of which one is counted.
    EXPECT_EQ(layers->numRecords(), 1U);
}

} // namespace
