// Comparison, searching, trimming, replacing, lists and arrays of resource strings.
#include "KalRmCString.h"
#include "KalRmCStringArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(StringOperations, ExactComparisonAndCaseFoldedOrder)
{
    EXPECT_EQ(KalRmCString(L"Wall"), L"Wall");
    EXPECT_NE(KalRmCString(L"Wall"), KalRmCString(L"wall"));
    // Exact order goes by character code: W is 0x57 and w is 0x77.
    EXPECT_TRUE(KalRmCString(L"Wall") < KalRmCString(L"wall"));
    EXPECT_EQ(KalRmCString(L"STANDARD").CompareNoCase(L"standard"), 0);
    // Only folding gives this answer. By code, a (97) comes after A (65), and the result would be
    // greater than 0.
    EXPECT_LT(KalRmCString(L"abc").CompareNoCase(L"ABD"), 0);
    EXPECT_GT(KalRmCString(L"abcd").CompareNoCase(L"ABC"), 0);
    // Folding has to reach beyond ASCII, here to umlauts and below to Greek and Cyrillic letters.
    EXPECT_EQ(KalRmCString(L"\u00C4u\u00DFere T\u00DCR").CompareNoCase(L"\u00E4u\u00DFere t\u00FCr"), 0);
    EXPECT_EQ(KalRmCString(L"\u0394\u041F").CompareNoCase(L"\u03B4\u043F"), 0);

    std::vector<KalRmCString> names{L"b", L"A", L"a", L"B", L"a2"};
    // std::sort does not keep the order of equal items, and b stands before B in the input. The
    // fixed result therefore needs CollateNoCase to tell A from a, with the capital first, instead
    // of returning 0.
    std::sort(names.begin(), names.end(),
              [](const KalRmCString& left, const KalRmCString& right) { return left.CollateNoCase(right) < 0; });
    EXPECT_EQ(names, (std::vector<KalRmCString>{L"A", L"a", L"a2", L"B", L"b"}));
}

TEST(StringOperations, FindTrimReplace)
{
    const KalRmCString text(L"wall, wall");
    EXPECT_EQ(text.Find(L"wall"), 0);
    // The search begins at index 1 and so misses the match at 0. The comma is at 4 and the space
    // at 5, which puts the second word at 6.
    EXPECT_EQ(text.Find(L"wall", 1), 6);
    EXPECT_EQ(text.Find(L','), 4);
    EXPECT_EQ(text.Find(L"door"), -1);
    // A start beyond the end of the text counts as not found.
    EXPECT_EQ(text.Find(L"wall", 99), -1);
    EXPECT_EQ(text.ReverseFind(L'w'), 6);

    KalRmCString padded(L" \t Wall \n");
    EXPECT_EQ(padded.Trim().str(), L"Wall");
    KalRmCString blank(L"   ");
    EXPECT_TRUE(blank.Trim().IsEmpty());
    KalRmCString dashes(L"--Wall--");
    // Both leading dashes go, since the argument is stripped repeatedly, and the trailing ones
    // stay.
    EXPECT_EQ(dashes.TrimLeft(L"-").str(), L"Wall--");

    KalRmCString replaced(L"aaa");
    // Matches do not overlap: the first two letters become b, the single a left over is no match,
    // and the count is 1.
    EXPECT_EQ(replaced.Replace(L"aa", L"b"), 1);
    EXPECT_EQ(replaced.str(), L"ba");
    KalRmCString grows(L"a;b;c");
    // The new text contains the old one, so the search must go on behind what was inserted or it
    // would never end.
    EXPECT_EQ(grows.Replace(L";", L"; "), 2);
    EXPECT_EQ(grows.str(), L"a; b; c");
    // An empty search text replaces nothing.
    EXPECT_EQ(grows.Replace(L"", L"x"), 0);
    EXPECT_EQ(grows.Replace(L' ', L'_'), 2);
    EXPECT_EQ(grows.str(), L"a;_b;_c");
}

TEST(StringOperations, ListsSplitAndJoin)
{
    const std::wstring list = L"U-shaped;;Multi-landing;Spiral";
    // An empty item inside the list and an index outside it both give an empty text, so the result
    // alone does not tell them apart.
    const std::pair<int, std::wstring> items[] = {{0, L"U-shaped"}, {1, L""}, {2, L"Multi-landing"},
                                                  {3, L"Spiral"},   {4, L""}, {-1, L""}};
    for (const auto& [index, expected] : items)
        EXPECT_EQ(KalRmCString::extract(list, index).str(), expected) << index;

    KalRmCStringArray names;
    // The result is the entry's index whether it was added or already there, which is why the
    // second Fascia gives 0 again.
    EXPECT_EQ(names.addUnique(L"Fascia"), 0);
    EXPECT_EQ(names.addUnique(L"Soffit"), 1);
    EXPECT_EQ(names.addUnique(L"Fascia"), 0);
    EXPECT_EQ(names.addUnique(L"fascia"), 2);
    // Ignoring case finds Soffit at 1 and keeps the stored spelling, as the joined text shows.
    EXPECT_EQ(names.addUnique(L"SOFFIT", true), 1);
    EXPECT_EQ(KalRmCString::join(names, L";").str(), L"Fascia;Soffit;fascia");
    // Both Fascia at 0 and fascia at 2 match here; the first is returned.
    EXPECT_EQ(names.find(L"FASCIA", true), 0);
    // Later entries move down, leaving two, so index 5 is then refused with false.
    EXPECT_TRUE(names.removeAt(0));
    EXPECT_FALSE(names.removeAt(5));
    EXPECT_EQ(KalRmCString::join(names, L", ").str(), L"Soffit, fascia");
    EXPECT_EQ(KalRmCString::join(KalRmCStringArray(), L";").str(), L"");
}

TEST(StringOperations, FormatsIntoItselfWithItselfAsTheFormat)
{
    KalRmCString text(L"%s (%d)");
    text.Format(text, L"Wall", 2);
    EXPECT_EQ(text.str(), L"Wall (2)");
    text.FormatMessage(L"%1!s!!", text);
    EXPECT_EQ(text.str(), L"Wall (2)!");
}

} // namespace
