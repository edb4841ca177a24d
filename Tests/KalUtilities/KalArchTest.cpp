// Type names and swings of doors, windows and walls, and the switch of wall cleanup across a reference.
#include "KalUtilities/KalArch.h"

#include "KalScene.h"
#include "KalSceneRecords.h"

#include "KalRmStringTable.h"

#include "Utils/KalAppXdata.h"
#include "Utils/KalEntityUtils.h"
#include "ZyDbBlockReference.h"
#include "ZyDbSymbolTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(KalArch, NamesEveryTypeAndNumbersTheOthers)
{
    KalRmCString name;
    const struct {
        const wchar_t* (*toStr)(int, KalRmCString&);
        int type;
        const wchar_t* expected;
    } cases[] = {
        {&KalArch::doorTypeToStr, KalArch::kDoorCustom, L"Custom Door"},
        {&KalArch::doorTypeToStr, KalArch::kDoorUnevenOpposing, L"Uneven Opposing"},
        {&KalArch::doorTypeToStr, KalArch::kDoorCommunicating, L"Communicating"},
        {&KalArch::doorTypeToStr, 21, L"Door type 21"},
        {&KalArch::doorTypeToStr, -1, L"Door type -1"},
        {&KalArch::windowTypeToStr, KalArch::kWindowCustom, L"Custom Window"},
        {&KalArch::windowTypeToStr, KalArch::kWindowUnevenDoubleHung, L"Uneven Double Hung"},
        {&KalArch::windowTypeToStr, 16, L"Window type 16"},
        {&KalArch::wallTypeToStr, KalArch::kWallStraight, L"Straight"},
        {&KalArch::wallTypeToStr, KalArch::kWallCurved, L"Curved"},
        {&KalArch::wallTypeToStr, 0, L"Wall type 0"},
        {&KalArch::wallTypeToStr, 3, L"Wall type 3"},
    };
    for (const auto& row : cases) {
        const wchar_t* characters = row.toStr(row.type, name);
        EXPECT_EQ(name, row.expected) << row.type;
        EXPECT_EQ(characters, name.c_str());
    }
    // Names serve as keys in pickers: no two texts of the module are the same.
    EXPECT_TRUE(KalRm::repeatedTexts(L"KalQuintor70").empty());
}

TEST(KalArch, OnlyHingedDoorsAndWindowsSwing)
{
    for (int type = -1; type <= KalArch::kLastDoorType + 1; ++type) {
        const bool swings = type == 1 || type == 2 || type == 5 || type == 6 || type == 8;
        EXPECT_EQ(KalArch::doorHasSwing(type), swings) << type;
    }
    for (int type = -1; type <= KalArch::kLastWindowType + 1; ++type) {
        const bool swings = type == 4 || type == 5 || (type >= 9 && type <= 13);
        EXPECT_EQ(KalArch::windowHasSwing(type), swings) << type;
    }
    EXPECT_EQ(KalArch::GetEndcapByStyleName(false), L"By Style");
    EXPECT_EQ(KalArch::GetEndcapByStyleName(true), L"By Opening Endcap Style");
}

TEST(KalArch, WallCleanupAcrossAReferenceIsOnUntilItIsSwitchedOff)
{
    KalScene scene;
    const ZyDbObjectId reference = KalSceneRecords::addBlockReference(scene.database());
    EXPECT_TRUE(KalArch::getXrefWallCleanupEnable(reference));
    EXPECT_TRUE(KalArch::getXrefWallCleanupEnable(ZyDbObjectId()));

    // Another value that the module keeps on the reference survives the switch.
    scene.edit<ZyDbBlockReference>(reference, [&](ZyDbBlockReference& block) {
        KalAppXdata other(L"KalQuintor70", scene.database(), true);
        other.setInteger(7, 42);
        EXPECT_EQ(other.setXdata(&block), Hosk::eOk);
    });
    EXPECT_TRUE(KalArch::getXrefWallCleanupEnable(reference));

    KalArch::setXrefWallCleanupEnable(reference, false);
    EXPECT_FALSE(KalArch::getXrefWallCleanupEnable(reference));
    KalAppXdata stored(L"KalQuintor70", scene.database());
    stored.getXdata(scene.read<ZyDbBlockReference>(reference).object());
    std::int32_t value = -1;
    EXPECT_TRUE(stored.getInteger(7, value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(stored.getInteger(100, value));
    EXPECT_EQ(value, 0);
    {
        ZyDbObjectPointer<ZyDbSymbolTable> applications(scene.database()->regAppTableId(), ZyDb::kForRead);
        EXPECT_TRUE(applications->has(L"KalQuintor70"));
    }

    scene.saveAndReopen();
    EXPECT_FALSE(KalArch::getXrefWallCleanupEnable(scene.current(reference)));
    KalArch::setXrefWallCleanupEnable(scene.current(reference), true);
    EXPECT_TRUE(KalArch::getXrefWallCleanupEnable(scene.current(reference)));
}

} // namespace
