// Standard sizes as size pickers show them, and the largest entry of a list.
#include "KalUtilities/KalArch.h"

#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalStdSizes/KalStdSizeOpening.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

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

} // namespace
