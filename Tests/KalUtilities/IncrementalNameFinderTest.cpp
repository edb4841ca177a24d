// Free names by numbering a base name, and the base-name rule by which numbered names are recognised.
#include "KalUtilities/KalIncrementalNameFinder.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"

#include "KalScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

TEST(IncrementalNameFinder, BaseNameStripsOnlyABlankAndBracketedDigitsAtTheEnd)
{
    const struct {
        const wchar_t* name;
        const wchar_t* base;
    } cases[] = {
        {L"Office (12)", L"Office"},
        {L"Office (1) (3)", L"Office (1)"},
        {L"Office(12)", L"Office(12)"},
        {L"Office (1a2)", L"Office (1a2)"},
        {L"Office ()", L"Office ()"},
        {L"Office (12) ", L"Office (12) "},
        {L"Office (12)x", L"Office (12)x"},
        {L"(12)", L"(12)"},
        {L" (7)", L""},
        {L"Office", L"Office"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(KalIncrementalNameFinder::getBaseName(row.name), row.base) << row.name;
    }
}

TEST(IncrementalNameFinder, CountsPastTakenNamesWithoutTakingOne)
{
    KalIncrementalNameFinder finder;
    EXPECT_EQ(finder.getIncrementalName(L"Office"), L"Office");
    finder.addName(L"Office");
    finder.addName(L"Office (2)");
    finder.addName(L"Office (4)");
    // A numbered proposal is numbered from its base.
    EXPECT_EQ(finder.getIncrementalName(L"Office (2)"), L"Office (3)");
    EXPECT_EQ(finder.getIncrementalName(L"Office"), L"Office (3)");
    EXPECT_FALSE(finder.contains(L"Office (3)"));

    std::vector<KalRmCString> names{L"stale"};
    finder.getIncrementalNames(L"Office", 3, names);
    EXPECT_EQ(names, (std::vector<KalRmCString>{L"Office (3)", L"Office (5)", L"Office (6)"}));
    finder.getIncrementalNames(L"Office", 0, names);
    EXPECT_TRUE(names.empty());

    // What it remembers of taken names follows names added later.
    finder.addName(L"Office (3)");
    EXPECT_EQ(finder.getIncrementalName(L"Office"), L"Office (5)");
}

TEST(IncrementalNameFinder, ManyNamesHandedOutOneAfterTheOtherAreDistinct)
{
    KalIncrementalNameFinder finder;
    constexpr int kNames = 2000;
    for (int i = 0; i < kNames; ++i) {
        finder.addName(finder.getIncrementalName(L"Space"));
    }
    EXPECT_EQ(finder.names().size(), static_cast<std::size_t>(kNames));
    EXPECT_TRUE(finder.contains(L"Space (2000)"));
    EXPECT_EQ(finder.getIncrementalName(L"Space (17)"), L"Space (2001)");
}

TEST(IncrementalNameFinder, RefillsFromTheObjectsOfTheClassInTheDrawing)
{
    KalScene scene;
    const ZyDbObjectId first = scene.add<KalDbCleanupGroupDef>();
    scene.add<KalDbCleanupGroupDef>();
    const ZyDbObjectId second = scene.add<KalDbCleanupGroupDef>();
    const std::map<ZyDbObjectId, std::wstring> names{{first, L"Zone (2)"}, {second, L"Zone"}};

    KalIncrementalNameFinder finder;
    finder.addName(L"Forgotten");
    int calls = 0;
    finder.resetNames(scene.database(), KalDbCleanupGroupDef::desc(), [&](ZyDbObjectId id, KalRmCString& name) {
        ++calls;
        const auto found = names.find(id);
        if (found == names.end()) {
            // An object of the wrong kind leaves its name out, whatever the string holds.
            name = L"Not a name";
            return Hosk::eWrongClass;
        }
        name = found->second;
        return Hosk::eOk;
    });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(finder.names(), (std::set<KalRmCString>{L"Zone", L"Zone (2)"}));
    EXPECT_EQ(finder.getIncrementalName(L"Zone"), L"Zone (3)");
}

} // namespace
