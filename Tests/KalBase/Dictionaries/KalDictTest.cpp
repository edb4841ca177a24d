// Dictionaries of records: standard records made on demand, also from inside another record's standard
// values, and records added by name.
#include "KalScene.h"

#include "Dictionaries/KalDbDictRecord.h"
#include "Dictionaries/KalDict.h"
#include "Dictionaries/KalImpDictRecord.h"
#include "Objects/KalFiling.h"

#include "ZyDbDictionary.h"

namespace {

// A style whose standard values name the standard records of two other dictionaries, as a wall style names
// its endcap style and material.
class KalTestStyleRecordImp : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalTestStyleRecordImp);
    // Both ids are filled by setToStandard, which a standard style goes through while it is being
    // made.
    ZyDbObjectId endcap;
    ZyDbObjectId material;
    Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
};

class KalDbTestStyleRecord : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestStyleRecord);
    // style() asks for the implementation as this same type, so the type made here and the one
    // named there have to change together.
    KalDbTestStyleRecord() { setImp(std::make_unique<KalTestStyleRecordImp>()); }
    const KalTestStyleRecordImp* style() const { return impAs<KalTestStyleRecordImp>(); }
};

class KalDbTestPlainRecord : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestPlainRecord);
    KalDbTestPlainRecord() { setImp(std::make_unique<KalImpDictRecord>()); }
};

// Every call builds a new KalDict on the same name and drawing, so the tests can ask repeatedly
// without keeping the object. With true as the fourth argument the dictionary is there even in a
// new drawing, whereas the false used for KAL_TEST_ABSENT below gives an invalid one.
KalDict stylesOf(ZyDbDatabase* database)
{
    return KalDict(L"KAL_TEST_STYLES", KalDbTestStyleRecord::desc(), nullptr, true, database);
}
KalDict endcapsOf(ZyDbDatabase* database)
{
    return KalDict(L"KAL_TEST_ENDCAPS", KalDbTestPlainRecord::desc(), nullptr, true, database);
}
KalDict materialsOf(ZyDbDatabase* database)
{
    return KalDict(L"KAL_TEST_MATERIALS", KalDbTestPlainRecord::desc(), nullptr, true, database);
}

// This runs while the style's own standard record is still being made, so two other dictionaries
// and their records come into the drawing in the middle of that work. The status returned is the
// base class's; a null id from either dictionary is not reported here, which is why the test
// checks for one.
Hosk::ErrorStatus KalTestStyleRecordImp::setToStandard(ZyDbDatabase* database)
{
    endcap = endcapsOf(database).standardRecord();
    material = materialsOf(database).standardRecord();
    return KalImpDictRecord::setToStandard(database);
}

constexpr auto kImpSpec = ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                              .withConstructor()
                              .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);
// Both record classes share this specification, while the implementation class has the shorter one
// above.
constexpr auto kRecordSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_RECORD", L"")
                                 .withConstructor()
                                 .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

} // namespace

// Members of an unnamed namespace may be defined from the namespace around it, so the macros can
// stand here and still name the classes directly.
KAL_DEFINE_MEMBERS(KalTestStyleRecordImp, KalImpDictRecord, kImpSpec);
KAL_DEFINE_MEMBERS(KalDbTestStyleRecord, KalDbDictRecord, kRecordSpec);
KAL_DEFINE_MEMBERS(KalDbTestPlainRecord, KalDbDictRecord, kRecordSpec);

TEST(KalDict, TheStandardStylePullsInTheStandardRecordsItNamesOnce)
{
    KalScene scene;
    ZyDbDatabase* database = scene.database();
    // A new drawing already holds objects, so the test measures the growth and not the total.
    const std::size_t objectsBefore = database->objectCount();
    const ZyDbObjectId style = stylesOf(database).standardRecord();
    ASSERT_FALSE(style.isNull());
    {
        // The block ends the read access before the objects are counted and the style is asked for
        // a second time.
        auto opened = scene.read<KalDbTestStyleRecord>(style);
        EXPECT_EQ(opened->style()->endcap, endcapsOf(database).standardRecord());
        EXPECT_EQ(opened->style()->material, materialsOf(database).standardRecord());
        // Without this check the two comparisons above would also pass if both sides were null.
        EXPECT_FALSE(opened->style()->endcap.isNull());
        EXPECT_EQ(opened->getName(), KalDict::kStandardName);
    }
    const std::size_t objectsAfter = database->objectCount();
    // Three dictionaries and three records.
    EXPECT_EQ(objectsAfter, objectsBefore + 6);
    // The second request has to find the existing record: same id, and no object more than before.
    EXPECT_EQ(stylesOf(database).standardRecord(), style);
    EXPECT_EQ(database->objectCount(), objectsAfter);
}

TEST(KalDict, RecordsAreAddedByNameOnce)
{
    KalScene scene;
    KalDict endcaps = endcapsOf(scene.database());
    EXPECT_FALSE(KalDict(L"KAL_TEST_ABSENT", nullptr, nullptr, false, scene.database()).isValid());
    EXPECT_TRUE(endcaps.isValid());
    // With these arguments the answer is false while the dictionary is empty and true once it
    // holds Square, as the end of the test shows.
    EXPECT_FALSE(endcaps.isValid(true, false));

    std::unique_ptr<KalDbDictRecord> record = endcaps.newEntry();
    ASSERT_NE(record, nullptr);
    // addNewRecord takes the record over when it succeeds, so the plain pointer is kept beforehand
    // to reach it afterwards.
    KalDbDictRecord* raw = record.get();
    ZyDbObjectId id;
    ASSERT_EQ(endcaps.addNewRecord(L"Square", record, id), Hosk::eOk);
    EXPECT_TRUE(raw->isWriteEnabled());
    // The added record comes back open for writing, and closing it is left to the caller.
    ASSERT_EQ(raw->close(), Hosk::eOk);

    std::unique_ptr<KalDbDictRecord> again = endcaps.newEntry();
    // SQUARE collides with Square because keys are compared without regard to letter case. A
    // refused record stays with the caller, so the pointer is still set.
    EXPECT_EQ(endcaps.addNewRecord(L"SQUARE", again, id), Hosk::eDuplicateKey);
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(endcaps.has(L"square"));
    std::wstring name;
    ASSERT_EQ(endcaps.nameAt(raw->objectId(), name), Hosk::eOk);
    // The lookup ignores case, but the name keeps the spelling it was added with.
    EXPECT_EQ(name, L"Square");
    EXPECT_TRUE(endcaps.isValid(true, false));
    EXPECT_FALSE(endcaps.isValid(false, true));
}

TEST(KalDict, TheRecordListFindsEntriesByPositionNameAndId)
{
    KalScene scene;
    KalDict endcaps = endcapsOf(scene.database());
    ZyDbObjectId square;
    ZyDbObjectId pointed;
    // The elements of a braced list are constant copies, so the pairs carry pointers through which
    // the new ids reach the two variables outside the loop.
    for (auto [name, id] : {std::pair{L"Square", &square}, std::pair{L"Pointed", &pointed}}) {
        std::unique_ptr<KalDbDictRecord> record = endcaps.newEntry();
        KalDbDictRecord* raw = record.get();
        ASSERT_EQ(endcaps.addNewRecord(name, record, *id), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
    }
    const KalStrObjIdList records = endcaps.getRecordList();
    ASSERT_EQ(records.size(), 2U);

    // A known text shows that a failed lookup leaves the caller's variable as it was.
    std::wstring name = L"untouched";
    ZyDbObjectId id;
    // Valid positions run from 0 to size - 1, so with two records both 2 and -1 are refused.
    EXPECT_FALSE(records.GetAtIndex(2, name, id));
    EXPECT_FALSE(records.GetAtIndex(-1, name, id));
    EXPECT_EQ(name, L"untouched");
    ASSERT_TRUE(records.GetAtIndex(1, name, id));
    // The expected name is taken from the list itself, so the test does not depend on the order of
    // the records.
    EXPECT_EQ(name, records[1].first);
    EXPECT_EQ(id, records[1].second);

    // Names match as the dictionary's keys do, in any letter case.
    ASSERT_TRUE(records.GetMatchFor(L"pOINTED", id));
    EXPECT_EQ(id, pointed);
    // The id is set to a value other than the last result, so that an unchanged id can be
    // recognised after the failed lookup.
    id = square;
    EXPECT_FALSE(records.GetMatchFor(L"Rounded", id));
    EXPECT_EQ(id, square);

    ASSERT_TRUE(records.GetMatchFor(square, name));
    EXPECT_EQ(name, L"Square");
    // A null id matches no entry, and the name found just before stays.
    EXPECT_FALSE(records.GetMatchFor(ZyDbObjectId(), name));
    EXPECT_EQ(name, L"Square");
}
