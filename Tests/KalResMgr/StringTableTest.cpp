// Texts looked up by module and number, and the texts that stand for missing ones.
#include "KalRmCString.h"
#include "KalRmStringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The tests in this file share this module's table, so a row added to it also changes the numbers
// they expect.
constexpr wchar_t kModule[] = L"ResMgrTest70";

// One list feeds both the enumerators and the table, so a name, its number and its text cannot
// drift apart. The rows are deliberately usable in any order: 15593 stands last here.
#define RESMGR_TEST_STRINGS(ROW)                                                                                       \
    ROW(kTestWallName, 14776, L"Wall")                                                                                 \
    ROW(kTestComponentLabel, 19453, L"%s %d")                                                                          \
    ROW(kTestShapeNames, 15593, L"U-shaped;;Multi-landing;Spiral")

enum ResMgrTestString : int { RESMGR_TEST_STRINGS(KAL_RM_ENUMERATOR) };
KAL_RM_DEFINE_TABLE(kModule, RESMGR_TEST_STRINGS);

TEST(StringTable, TextsComeFromTheModulesTableByNumber)
{
    EXPECT_EQ(KalRmCString(kModule, kTestWallName).str(), L"Wall");
    EXPECT_EQ(kTestComponentLabel, 19453);
    // The numbers come back in ascending order, not in the order of the rows.
    EXPECT_EQ(KalRm::numbers(kModule), (std::vector<int>{14776, 15593, 19453}));
    KalRmCString loaded;
    EXPECT_TRUE(loaded.LoadString(kModule, kTestShapeNames));
    // The empty item between the two semicolons counts, which makes Multi-landing item 2.
    EXPECT_EQ(KalRmCString::extract(loaded, 2).str(), L"Multi-landing");
    // The third argument is kept as a flag beside the text.
    EXPECT_EQ(KalRmCString(kModule, 14776, 1).flag(), 1);
}

TEST(StringTable, MissingTextsAreDistinctStableAndTakeTheirArguments)
{
    // Missing: unknown numbers of a known module, any number of an unknown module.
    const KalRmCString first(kModule, 15751);
    const KalRmCString second(kModule, 15752);
    // Same number, other module: the two texts can differ only if the module is part of them.
    const KalRmCString otherModule(L"KalQuintor70", 15751);
    EXPECT_NE(first, second);
    EXPECT_NE(first, otherModule);
    EXPECT_EQ(first, KalRmCString(kModule, 15751)) << "the same on every load";
    EXPECT_NE(first.Find(L"15751"), -1);
    EXPECT_NE(first.Find(kModule), -1);
    KalRmCString probe;
    // The load reports failure and still fills the string, so a caller that ignores the result
    // shows a text that names the module and number.
    EXPECT_FALSE(probe.LoadString(kModule, 15751));
    EXPECT_EQ(probe, first);

    // A missing format still differs with its arguments, so a naming loop that counts up ends.
    KalRmCString withOne;
    KalRmCString withTwo;
    withOne.Format(otherModule, 1);
    withTwo.Format(otherModule, 2);
    EXPECT_NE(withOne, withTwo);
    KalRmCString messageOne;
    KalRmCString messageTwo;
    // Door is the same in both calls, so the difference has to come from the number alone.
    messageOne.FormatMessage(otherModule, L"Door", 1);
    messageTwo.FormatMessage(otherModule, L"Door", 2);
    EXPECT_NE(messageOne, messageTwo);
}

TEST(StringTable, TextsOfEveryNumberDiffer)
{
    std::set<std::wstring> texts;
    // Three numbers have rows and four have none. The set drops duplicates, so a size of 7 means
    // no two texts agree.
    for (int number : {14776, 15593, 19453, 1, 2, 3, 15751})
        texts.insert(KalRmCString(kModule, number).str());
    EXPECT_EQ(texts.size(), 7U);
}

TEST(StringTable, RepeatedTextsAreFoundIgnoringCase)
{
    EXPECT_TRUE(KalRm::repeatedTexts(kModule).empty());
    // A module name of its own keeps these rows out of kModule, whose list of numbers is checked
    // exactly elsewhere.
    constexpr wchar_t module[] = L"ResMgrRepeats70";
    static constexpr KalRmStringRow rows[] = {{3, L"Wall"}, {1, L"Door"}, {2, L"WALL"}, {4, L"wall"}, {5, L"Window"}};
    const KalRmStringTable table(module, rows);
    // Wall has the numbers 2, 3 and 4 in different case. Each repeat is paired with the lowest
    // number, giving (2, 3) and (2, 4) but not (3, 4).
    EXPECT_EQ(KalRm::repeatedTexts(module), (std::vector<std::pair<int, int>>{{2, 3}, {2, 4}}));
    const std::vector<std::wstring> registered = KalRm::modules();
    EXPECT_NE(std::find(registered.begin(), registered.end(), module), registered.end());
}

TEST(StringTableDeathTest, ANumberGivenTwiceForAModuleStops)
{
    // 14776 already belongs to kTestWallName in the same module; the different text does not make
    // it acceptable.
    static constexpr KalRmStringRow rows[] = {{14776, L"Another wall"}};
    // The statement runs in a child process, so the stop does not end the other tests. The text is
    // matched against what the child writes to standard error.
    EXPECT_DEATH(KalRmStringTable(kModule, rows), "given twice");
}

} // namespace
