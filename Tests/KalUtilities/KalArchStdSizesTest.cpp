// Standard sizes as size pickers show them, and the largest entry of a list.
#include "KalUtilities/KalArch.h"

#include "KalScene.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalStdSizes/KalStdSizeOpening.h"
#include "KalWall/KalDbWall.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A style with the standard sizes 36 x 80 (rise 5, leaf 9) and 30 x 80 (rise 0, leaf 12), stored in that order,
// and doors or windows of it.
struct SizesScene {
    template <class Style>
    ZyDbObjectId style(const std::function<void(Style&)>& setup)
    {
        const ZyDbObjectId id = scene.addWith<Style>(setup);
        scene.edit<Style>(id, [&](Style& made) {
            auto list = std::make_unique<KalDbStdSizeOpeningList>();
            for (const KalStdSizeOpening& size : {KalStdSizeOpening(36, 80, 5, 9), KalStdSizeOpening(30, 80, 0, 12)}) {
                auto entry = std::make_unique<KalStdSizeOpening>(size.width(), size.height(), size.rise(), size.leaf());
                EXPECT_EQ(list->appendStdSize(entry), Hosk::eOk);
            }
            EXPECT_EQ(KalDbStdSizeOpeningList::addToExtDictAndClose(&made, list, storedList), Hosk::eOk);
        });
        return id;
    }
    ZyDbObjectId doorStyle(KalArch::DoorType type, KalOpenShape::ShapeType shape)
    {
        return style<KalDbDoorStyle>([&](KalDbDoorStyle& made) {
            EXPECT_EQ(made.setDoorType(type), Hosk::eOk);
            EXPECT_EQ(made.setDoorShape(shape), Hosk::eOk);
        });
    }
    // A door of the style, `width` x 80 with rise 24 and leaf 12.
    ZyDbObjectId door(ZyDbObjectId styleId, double width)
    {
        return scene.addWith<KalDbDoor>([&](KalDbDoor& made) {
            EXPECT_EQ(made.setStyleId(styleId), Hosk::eOk);
            EXPECT_EQ(made.setWidth(width), Hosk::eOk);
            EXPECT_EQ(made.setHeight(80.0), Hosk::eOk);
            EXPECT_EQ(made.setRise(24.0), Hosk::eOk);
            EXPECT_EQ(made.setLeafWidth(12.0), Hosk::eOk);
        });
    }
    std::vector<std::wstring> textsOf(const KalStrListUnsorted& texts) const
    {
        std::vector<std::wstring> out;
        for (const KalRmCString& text : texts) {
            out.emplace_back(text.str());
        }
        return out;
    }

    KalScene scene;
    ZyDbObjectId storedList;
};

TEST(KalArchStdSizes, TextsShowWhatTheStyleUses)
{
    const KalStdSizeOpening size(36.0, 80.0, 12.5, 18.0);
    const struct {
        bool rise;
        bool leaf;
        bool bottomSash;
        const wchar_t* expected;
    } cases[] = {
        {false, false, false, L"36 x 80"},
        {true, false, false, L"36 x 80, rise 12.5"},
        {false, true, false, L"36 x 80, leaf 18"},
        {true, false, true, L"36 x 80, rise 12.5, bottom sash 18"},
    };
    KalRmCString text;
    for (const auto& row : cases) {
        KalArch::formatSizeStr(size, row.rise, row.leaf, row.bottomSash, text);
        EXPECT_EQ(text, row.expected);
    }
    // A corner window's legs take the widths given, not the entry's.
    KalArch::formatCornerWindowSizeStr(size, 24.0, 30.0, false, true, false, text);
    EXPECT_EQ(text, L"24 + 30 x 80, leaf 18");
}

TEST(KalArchStdSizes, TheBiggestEntryIsTheOneWithTheLargestSmallerSideAndTheLastOfEqualOnes)
{
    auto listOf = [](std::initializer_list<KalStdSizeOpening> sizes) {
        auto list = std::make_unique<KalDbStdSizeOpeningList>();
        for (const KalStdSizeOpening& size : sizes) {
            auto entry = std::make_unique<KalStdSizeOpening>(size.width(), size.height(), size.rise(), size.leaf());
            EXPECT_EQ(list->appendStdSize(entry), Hosk::eOk);
        }
        return list;
    };
    double width = -1.0;
    double height = -1.0;
    double rise = -1.0;
    double leaf = -1.0;
    EXPECT_FALSE(KalArch::GetBiggestStdSizesFromList(nullptr, width, height, rise, leaf));
    EXPECT_FALSE(KalArch::GetBiggestStdSizesFromList(listOf({}).get(), width, height, rise, leaf));
    EXPECT_EQ(width, -1.0);

    const auto equalSides = listOf({{36.0, 80.0, 1.0, 2.0}, {80.0, 36.0, 3.0, 4.0}, {30.0, 90.0, 5.0, 6.0}});
    ASSERT_TRUE(KalArch::GetBiggestStdSizesFromList(equalSides.get(), width, height, rise, leaf));
    EXPECT_EQ(width, 80.0);
    EXPECT_EQ(height, 36.0);
    EXPECT_EQ(rise, 3.0);
    EXPECT_EQ(leaf, 4.0);

    const auto flat = listOf({{0.0, 80.0, 0.0, 0.0}, {36.0, 0.0, 0.0, 0.0}});
    EXPECT_FALSE(KalArch::GetBiggestStdSizesFromList(flat.get(), width, height, rise, leaf));

    const auto larger = listOf({{40.0, 40.0, 0.0, 0.0}, {36.0, 80.0, 0.0, 0.0}});
    ASSERT_TRUE(KalArch::GetBiggestStdSizesFromList(larger.get(), width, height, rise, leaf));
    EXPECT_EQ(width, 40.0);
}

TEST(KalArchStdSizes, UsageFollowsTheStylesShapeAndType)
{
    SizesScene sizes;
    const struct {
        ZyDbObjectId style;
        bool rise;
        bool leaf;
        bool bottomSash;
    } cases[] = {
        {sizes.doorStyle(KalArch::kDoorSingle, KalOpenShape::kRect), false, false, false},
        {sizes.doorStyle(KalArch::kDoorUneven, KalOpenShape::kArched), true, true, false},
        {sizes.style<KalDbWindowStyle>([](KalDbWindowStyle& made) {
             EXPECT_EQ(made.setWindowType(KalArch::kWindowUnevenSingleHung), Hosk::eOk);
         }),
         false, true, true},
        // Neither a door nor a window style, and an id that opens nothing.
        {sizes.scene.add<KalDbWall>(), false, false, false},
        {ZyDbObjectId(), false, false, false},
    };
    for (const auto& row : cases) {
        bool rise = !row.rise;
        bool leaf = !row.leaf;
        bool bottomSash = !row.bottomSash;
        KalArch::riseAndLeafUsage(row.style, rise, leaf);
        KalArch::bottomSashUsage(row.style, bottomSash);
        EXPECT_EQ(rise, row.rise);
        EXPECT_EQ(leaf, row.leaf);
        EXPECT_EQ(bottomSash, row.bottomSash);
    }
}

TEST(KalArchStdSizes, PreparedSizesAreSortedWithUnusedMeasuresAThirdAndTheStoredListKept)
{
    SizesScene sizes;
    const ZyDbObjectId single = sizes.doorStyle(KalArch::kDoorSingle, KalOpenShape::kRect);
    const ZyDbObjectId singleList = sizes.storedList;
    KalDbStdSizeOpeningList list;
    auto stale = std::make_unique<KalStdSizeOpening>(50, 90, 0, 0);
    ASSERT_EQ(list.appendStdSize(stale), Hosk::eOk);

    KalArch::getStandardSizes(single, list);
    ASSERT_EQ(list.stdSizeCount(), 2);
    EXPECT_EQ(list.getStdSizeAt(0)->width(), 30.0);
    EXPECT_NEAR(list.getStdSizeAt(0)->rise(), 80.0 / 3.0, 1e-12);
    EXPECT_NEAR(list.getStdSizeAt(0)->leaf(), 4.0, 1e-12);
    EXPECT_NEAR(list.getStdSizeAt(1)->leaf(), 3.0, 1e-12);
    EXPECT_EQ(sizes.scene.read<KalDbStdSizeOpeningList>(singleList)->getStdSizeAt(0)->leaf(), 9.0);

    // An uneven door with an arched top uses both: they stay as stored.
    KalArch::getStandardSizes(sizes.doorStyle(KalArch::kDoorUneven, KalOpenShape::kArched), list);
    ASSERT_EQ(list.stdSizeCount(), 2);
    EXPECT_EQ(list.getStdSizeAt(1)->rise(), 5.0);
    EXPECT_EQ(list.getStdSizeAt(1)->leaf(), 9.0);

    // A style without a list leaves it empty.
    KalArch::getStandardSizes(sizes.scene.add<KalDbDoorStyle>(), list);
    EXPECT_EQ(list.stdSizeCount(), 0);
}

TEST(KalArchStdSizes, APickerMarksACurrentSizeThatIsNotStandardAndAppendsItLast)
{
    SizesScene sizes;
    const ZyDbObjectId style = sizes.doorStyle(KalArch::kDoorUneven, KalOpenShape::kRect);
    const struct {
        double width;
        double leaf;
        std::vector<std::wstring> texts;
    } cases[] = {
        {30.0, 12.0, {L"30 x 80, leaf 12", L"36 x 80, leaf 9"}},
        // The leaf counts for an uneven door: 30 x 80 with leaf 10 is not standard.
        {30.0, 10.0, {L"30 x 80, leaf 12", L"36 x 80, leaf 9", L"30 x 80, leaf 10 (not a standard size)"}},
    };
    for (const auto& row : cases) {
        const ZyDbObjectId door = sizes.door(style, row.width);
        sizes.scene.edit<KalDbDoor>(door, [&](KalDbDoor& made) { EXPECT_EQ(made.setLeafWidth(row.leaf), Hosk::eOk); });
        KalDbStdSizeOpeningList list;
        KalStrListUnsorted texts;
        ZyDbObjectId styleId;
        ASSERT_TRUE(KalArch::GetStandardSizesList(door, list, texts, styleId));
        EXPECT_EQ(styleId, style);
        EXPECT_EQ(sizes.textsOf(texts), row.texts);
        EXPECT_EQ(list.stdSizeCount(), texts.size());

        KalStdSizeOpening current;
        KalRmCString text;
        ASSERT_TRUE(KalArch::GetStandardSizeAt(door, 1, &current, text, styleId));
        EXPECT_EQ(current.leaf(), row.leaf);
        EXPECT_EQ(std::wstring(text.str()), row.texts.size() == 2 ? row.texts[1] : row.texts[2]);
        EXPECT_FALSE(KalArch::GetStandardSizeAt(door, 2, &current, text, styleId));
        EXPECT_FALSE(KalArch::GetStandardSizeAt(door, 0, nullptr, text, styleId));
    }
    KalDbStdSizeOpeningList list;
    KalStrListUnsorted texts;
    ZyDbObjectId styleId;
    EXPECT_FALSE(KalArch::GetStandardSizesList(sizes.scene.add<KalDbWall>(), list, texts, styleId));
    EXPECT_FALSE(KalArch::GetStandardSizesList(ZyDbObjectId(), list, texts, styleId));
    EXPECT_TRUE(texts.isEmpty());
}

TEST(KalArchStdSizes, TheStoredEntryOfADoorIsFoundWithItsList)
{
    SizesScene sizes;
    const ZyDbObjectId style = sizes.doorStyle(KalArch::kDoorSingle, KalOpenShape::kRect);
    ZyDbObjectId listId;
    {
        const auto door = sizes.scene.read<KalDbDoor>(sizes.door(style, 36.0));
        const KalStdSizeOpening* entry = KalArch::getStandardSize(door.object(), listId);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(listId, sizes.storedList);
        // The stored entry, not a prepared copy: its leaf is as stored.
        EXPECT_EQ(entry->leaf(), 9.0);
    }
    const auto other = sizes.scene.read<KalDbDoor>(sizes.door(style, 32.0));
    EXPECT_EQ(KalArch::getStandardSize(other.object(), listId), nullptr);
    EXPECT_TRUE(listId.isNull());
}

TEST(KalArchStdSizes, ACornerWindowIsStandardOnlyWithEqualLegs)
{
    SizesScene sizes;
    const ZyDbObjectId style = sizes.style<KalDbWindowStyle>(
        [](KalDbWindowStyle& made) { EXPECT_EQ(made.setWindowType(KalArch::kWindowCasement), Hosk::eOk); });
    const ZyDbObjectId window = sizes.scene.addWith<KalDbWindow>([&](KalDbWindow& made) {
        EXPECT_EQ(made.setStyleId(style), Hosk::eOk);
        EXPECT_EQ(made.setWidth(30.0), Hosk::eOk);
        EXPECT_EQ(made.setHeight(80.0), Hosk::eOk);
        made.setCornerWindowFlag(true);
    });
    const struct {
        double first;
        double second;
        std::vector<std::wstring> texts;
    } cases[] = {
        {30.0, 30.0, {L"30 + 30 x 80", L"36 + 36 x 80"}},
        {30.0, 24.0, {L"30 + 30 x 80", L"36 + 36 x 80", L"30 + 24 x 80 (not a standard size)"}},
    };
    const auto read = sizes.scene.read<KalDbWindow>(window);
    for (const auto& row : cases) {
        KalDbStdSizeOpeningList list;
        KalStrListUnsorted texts;
        ZyDbObjectId styleId;
        ASSERT_TRUE(
            KalArch::GetCornerWindowStandardSizesList(read.object(), list, texts, styleId, row.first, row.second));
        EXPECT_EQ(sizes.textsOf(texts), row.texts);
        EXPECT_EQ(list.stdSizeCount(), texts.size());
    }
}

} // namespace
