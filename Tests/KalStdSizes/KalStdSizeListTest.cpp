// Standard sizes: the entries' rules and standards, the list's sorted insertion, sorting, searches and repairs,
// its older stored form, and where a style keeps it.
#include "KalScene.h"

#include "KalStdSizes/KalDbStdSizeOpeningList.h"

#include "KalWallStyles/KalDbCleanupGroupDef.h"

#include "Objects/KalParamInfo.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"

#include "ZyDbPmfFiler.h"

#include <vector>

namespace {

// Exercises opening-size entries alone, then the lists holding them, then a list stored in a
// drawing. listOf builds a list by appending in the order given, and widthsAndHeights turns a list
// back into pairs that can be compared with literals. The stored-form test writes a list to bytes,
// patches the version byte and reads the result back. The last test hangs a list on a record's
// extension dictionary and follows it through saving, reopening, editing and undoing.
struct Size {
    double width;
    double height;
    double rise = 12.0;
    double leaf = 12.0;
};

// Appending neither sorts nor checks: later tests rely on this to build lists with duplicates, a
// height of 0 or a rise of -1.
KalImpStdSizeOpeningList listOf(std::initializer_list<Size> sizes)
{
    KalImpStdSizeOpeningList list;
    for (const Size& size : sizes) {
        auto entry = std::make_unique<KalStdSizeOpening>(size.width, size.height, size.rise, size.leaf);
        // An ASSERT would not compile here, because the function returns a value.
        EXPECT_EQ(list.appendStdSize(entry), Hosk::eOk);
    }
    return list;
}

// Rise and leaf are left out, so entries that differ only in those give equal pairs.
std::vector<std::pair<double, double>> widthsAndHeights(const KalImpStdSizeOpeningList& list)
{
    std::vector<std::pair<double, double>> result;
    for (int index = 0; index < list.stdSizeCount(); ++index) {
        result.emplace_back(list.getStdSizeAt(index)->width(), list.getStdSizeAt(index)->height());
    }
    return result;
}

} // namespace

TEST(KalStdSizeOpening, SettersRefuseImpossibleSizesAndStopAtTheFirstRefusal)
{
    KalStdSizeOpening entry;
    EXPECT_EQ(entry.width(), 36.0);
    EXPECT_EQ(entry.height(), 48.0);
    // A rise of 0 is allowed, while set below refuses a width or height of 0.
    EXPECT_EQ(entry.setRise(0.0), Hosk::eOk);
    EXPECT_EQ(entry.setRise(-1.0), Hosk::eInvalidInput);
    EXPECT_EQ(entry.rise(), 0.0);
    // The width is refused first, so the 80 never reaches the height, which keeps its 48.
    EXPECT_EQ(entry.set(0.0, 80.0, 12.0, 12.0), Hosk::eInvalidInput);
    EXPECT_EQ(entry.height(), 48.0);
    // The width of 30 is stored before the height is refused, and it stays: a failed set can leave
    // the entry partly changed.
    EXPECT_EQ(entry.set(30.0, 0.0, 12.0, 12.0), Hosk::eInvalidInput);
    EXPECT_EQ(entry.width(), 30.0);
    EXPECT_EQ(entry.height(), 48.0);
    // Sizes compare with a tolerance, so a height off by 1e-12 is still equal, while a leaf off by
    // 0.5 is not.
    EXPECT_TRUE(KalStdSizeOpening(30, 80, 1, 2) == KalStdSizeOpening(30, 80 + 1e-12, 1, 2));
    EXPECT_FALSE(KalStdSizeOpening(30, 80, 1, 2) == KalStdSizeOpening(30, 80, 1, 2.5));
}

TEST(KalStdSizeOpening, TheStandardFollowsTheUnitsAndTheKindOfStyle)
{
    KalScene scene;
    KalStdSizeOpening window;
    // The standard comes from the drawing and replaces the values of a new entry: the height goes
    // from 48 to 60.
    ASSERT_EQ(window.setToStandard(scene.database()), Hosk::eOk);
    EXPECT_EQ(window.width(), 36.0);
    EXPECT_EQ(window.height(), 60.0);
    EXPECT_EQ(window.rise(), 12.0);
    EXPECT_EQ(window.leaf(), 12.0);

    scene.database()->setMeasurement(ZyDb::kMetric);
    scene.database()->setInsunits(ZyDb::kUnitsMillimeters);
    KalStdSizeOpening door;
    door.setIsDoor(true);
    ASSERT_EQ(door.setToStandard(scene.database()), Hosk::eOk);
    EXPECT_EQ(door.width(), 1000.0);
    EXPECT_EQ(door.height(), 2000.0);
    EXPECT_EQ(door.rise(), 600.0);
    EXPECT_EQ(door.leaf(), 300.0);
    // A new entry is the same whatever the units.
    EXPECT_EQ(KalStdSizeOpening().width(), 36.0);

    // A door's entry tells its rise and leaf too.
    KalSummaryInfo summary;
    ASSERT_EQ(door.summaryInfo(summary), Hosk::eOk);
    // The size is unsigned, so taking 2 from a shorter list would wrap round to a huge index; the
    // assertion stops the test first.
    ASSERT_GE(summary.entries().size(), 2u);
    EXPECT_EQ(std::get<std::wstring>(summary.entries()[summary.entries().size() - 2].value), L"1000 wide x 2000 high");
    EXPECT_EQ(std::get<std::wstring>(summary.entries().back().value), L"Rise 600, leaf 300");
}

TEST(KalStdSizeOpening, ScalesWidthsAlongXAndHeightsAlongZ)
{
    KalStdSizeOpening entry(36, 48, 12, 10);
    ZyGeMatrix3d stretch;
    stretch(0, 0) = 2.0;
    // The factor is negative to show that only its magnitude counts: the height becomes 48 * 0.5 =
    // 24 and the rise 12 * 0.5 = 6, both still positive. The leaf follows the width instead, 10 *
    // 2 = 20.
    stretch(2, 2) = -0.5;
    ASSERT_EQ(entry.scaleBy(KalScaleInfo(stretch)), Hosk::eOk);
    EXPECT_DOUBLE_EQ(entry.width(), 72.0);
    EXPECT_DOUBLE_EQ(entry.height(), 24.0);
    EXPECT_DOUBLE_EQ(entry.rise(), 6.0);
    EXPECT_DOUBLE_EQ(entry.leaf(), 20.0);
}

TEST(KalStdSizeOpeningList, InsertsBySizeAndRefusesDuplicates)
{
    KalImpStdSizeOpeningList list = listOf({{30, 80}, {36, 80}});
    auto between = std::make_unique<KalStdSizeOpening>(32, 80, 12, 12);
    // The raw pointer is taken before the insert, since afterwards the unique_ptr may no longer
    // hold the entry.
    const KalStdSizeOpening* inserted = between.get();
    ASSERT_EQ(list.insertBySize(between), Hosk::eOk);
    int index = -1;
    ASSERT_TRUE(list.findStdSize(inserted, index));
    EXPECT_EQ(index, 1);

    auto again = std::make_unique<KalStdSizeOpening>(36, 80, 12, 12);
    // A refused entry stays with the caller, as the check for a non-null pointer shows.
    EXPECT_EQ(list.insertBySize(again), Hosk::eDuplicateKey);
    EXPECT_NE(again, nullptr);
    std::unique_ptr<KalStdSizeOpening> none;
    // A null entry gets the same status as a duplicate, so the status alone does not tell the two
    // apart.
    EXPECT_EQ(list.insertBySize(none), Hosk::eDuplicateKey);

    // Width and height equal those of an existing entry, so the rise decides: 14 sorts after 12.
    // The order is now 30, 32, 36 with rise 12, 36 with rise 14, which puts the new entry at index
    // 3.
    auto higherRise = std::make_unique<KalStdSizeOpening>(36, 80, 14, 12);
    ASSERT_EQ(list.insertBySize(higherRise), Hosk::eOk);
    EXPECT_EQ(list.getStdSizeAt(3)->rise(), 14.0);
    EXPECT_EQ(list.getStdSizeAt(4), nullptr);
    EXPECT_EQ(list.getStdSizeAt(-1), nullptr);
}

TEST(KalStdSizeOpeningList, SortingDropsTheDuplicates)
{
    // Width orders first and height second, so 30 x 70 comes before 30 x 80, and one of the two 36
    // x 80 entries goes.
    KalImpStdSizeOpeningList list = listOf({{36, 80}, {30, 80}, {36, 80}, {30, 70}});
    list.sortBySize();
    EXPECT_EQ(widthsAndHeights(list), (std::vector<std::pair<double, double>>{{30, 70}, {30, 80}, {36, 80}}));
    const KalStdSizeOpening* first = list.getStdSizeAt(0);
    // Sorting a list already in order keeps the same entry object in front, so the pointer still
    // matches.
    list.sortBySize();
    EXPECT_EQ(list.getStdSizeAt(0), first);
}

TEST(KalStdSizeOpeningList, FindsExactAndNearestSizes)
{
    // The width search considers entries of the wanted height, here the three of 80; the height
    // search considers those of the wanted width, here only 36 x 84.
    const KalImpStdSizeOpeningList list = listOf({{30, 80}, {34, 80}, {38, 80}, {36, 84, 12, 16}});
    const KalStdSizeOpening wanted(36, 80, 12, 12);
    int index = 7;
    ASSERT_TRUE(list.findNearestStdWidth(&wanted, false, false, index));
    // 34 and 38 are equally near; the earlier wins.
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(list.findNearestStdHeight(&wanted, false, false, index));
    EXPECT_EQ(index, 3);
    // With the leaf compared, the 36 x 84 entry no longer matches.
    EXPECT_FALSE(list.findNearestStdHeight(&wanted, false, true, index));
    EXPECT_EQ(index, -1);
    // The index is preset to show a difference: a failed leaf or rise search leaves it untouched,
    // while a failed width or height search sets it to -1. Both searches fail here because no
    // entry is 36 x 80.
    index = 5;
    EXPECT_FALSE(list.findNearestStdLeaf(&wanted, false, false, index));
    EXPECT_EQ(index, 5);
    EXPECT_FALSE(list.findNearestStdRise(&wanted, false, false, index));
    EXPECT_EQ(index, 5);
    const KalStdSizeOpening tall(36, 84, 0, 0);
    ASSERT_TRUE(list.findNearestStdBottomSashHeight(&tall, false, true, index));
    EXPECT_EQ(index, 3);

    // The rise of 99 matches no entry. The search succeeds while only the leaf is compared and
    // fails once the first flag brings in the rise.
    const KalStdSizeOpening exact(34, 80, 99, 12);
    ASSERT_TRUE(list.findStdSize(&exact, false, true, false, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.findStdSize(&exact, true, false, false, index));
    EXPECT_FALSE(KalImpStdSizeOpeningList().findNearestStdWidth(&wanted, false, false, index));
    EXPECT_EQ(index, -1);
}

TEST(KalStdSizeOpeningList, RepairsEntriesForTheStylesShape)
{
    // The first entry has no rise and the second a leaf of 40, more than its width of 36; the
    // third needs no repair.
    KalImpStdSizeOpeningList list = listOf({{36, 48, 0, 12}, {36, 48, 12, 40}, {36, 48, 12, 12}});
    bool changed = false;
    list.validateSizes(KalOpenShape::kArched, changed);
    EXPECT_TRUE(changed);
    EXPECT_DOUBLE_EQ(list.getStdSizeAt(0)->rise(), 6.0);
    EXPECT_DOUBLE_EQ(list.getStdSizeAt(1)->leaf(), 10.8);
    // The flag is still true going in, so the call itself must clear it. It also shows that
    // repaired values pass the same check a second time.
    list.validateSizes(KalOpenShape::kArched, changed);
    EXPECT_FALSE(changed);
}

TEST(KalStdSizeOpeningList, ReadingAnOlderListDropsImpossibleSizes)
{
    // Writing does not filter: all three entries go out, including those with a height of 0 and a
    // rise of -1.
    const KalImpStdSizeOpeningList written = listOf({{36, 0}, {36, 80}, {36, 80, -1, 12}});
    ZyDbPmfFiler current(ZyDb::kCopyFiler);
    ASSERT_EQ(written.pmfOutFields(&current), Hosk::eOk);
    // The record base's version, then the list's: patch the list's to an older one.
    std::vector<std::uint8_t> bytes = current.bytes();
    // Checks that the list's version really sits in this byte before the test overwrites it.
    ASSERT_EQ(bytes[2], 70);
    // Version 30 drops the two impossible entries on reading and keeps 1; version 40 reads all 3
    // as they were written.
    for (const auto& [version, kept] : {std::pair<std::uint8_t, int>{30, 1}, std::pair<std::uint8_t, int>{40, 3}}) {
        // The cast makes the trace show a number, since a std::uint8_t would print as a character.
        SCOPED_TRACE(int{version});
        bytes[2] = version;
        ZyDbPmfFiler filer(ZyDb::kCopyFiler, nullptr, bytes, current.ids());
        KalImpStdSizeOpeningList read;
        ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
        EXPECT_EQ(read.stdSizeCount(), kept);
    }
    // One above the version written today, so the list must refuse it rather than misread the
    // fields.
    bytes[2] = 71;
    ZyDbPmfFiler newer(ZyDb::kCopyFiler, nullptr, bytes, current.ids());
    KalImpStdSizeOpeningList read;
    EXPECT_EQ(read.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(KalStdSizeOpeningList, AStyleKeepsItsListInItsExtensionDictionary)
{
    KalScene scene;
    // Any record serves as the owner here, as a style does in the module.
    const ZyDbObjectId owner = scene.add<KalDbCleanupGroupDef>();
    ZyDbObjectId listId;
    {
        // The block closes the record again before the edit below opens it for writing.
        ZyDbObjectPointer<KalDbCleanupGroupDef> style(owner, ZyDb::kForRead);
        EXPECT_EQ(KalDbStdSizeOpeningList::getFromObject(style.object(), listId), Hosk::eKeyNotFound);
    }
    scene.edit<KalDbCleanupGroupDef>(owner, [&](KalDbCleanupGroupDef& style) {
        auto list = std::make_unique<KalDbStdSizeOpeningList>();
        auto entry = std::make_unique<KalStdSizeOpening>(30, 80, 0, 12);
        ASSERT_EQ(list->appendStdSize(entry), Hosk::eOk);
        ASSERT_EQ(KalDbStdSizeOpeningList::addToExtDictAndClose(&style, list, listId), Hosk::eOk);
    });
    scene.saveAndReopen();
    ZyDbObjectId found;
    {
        // Ids taken before the reopening must be mapped with current, both for the owner and for
        // the list.
        ZyDbObjectPointer<KalDbCleanupGroupDef> style(scene.current(owner), ZyDb::kForRead);
        ASSERT_EQ(KalDbStdSizeOpeningList::getFromObject(style.object(), found), Hosk::eOk);
    }
    EXPECT_EQ(found, scene.current(listId));
    EXPECT_EQ(scene.read<KalDbStdSizeOpeningList>(found)->stdSizeCount(), 1);

    // A change of an entry is recorded as a change of the list.
    scene.edit<KalDbStdSizeOpeningList>(found, [](KalDbStdSizeOpeningList& list) {
        ASSERT_EQ(list.getStdSizeAt(0)->setWidth(32.0), Hosk::eOk);
        ASSERT_EQ(list.parameterChanges().size(), 1u);
        EXPECT_TRUE(list.parameterChanges()[0].last()->is(KalDbStdSizeOpeningList::desc(), 0));
    });
    EXPECT_EQ(scene.read<KalDbStdSizeOpeningList>(found)->getStdSizeAt(0)->width(), 32.0);
    // Takes back the edit of the entry, so the width returns from 32 to 30.
    scene.undo();
    EXPECT_EQ(scene.read<KalDbStdSizeOpeningList>(found)->getStdSizeAt(0)->width(), 30.0);
}
