// Format and FormatMessage: printf conversions and numbered inserts, whatever the types of the arguments.
#include "KalRmCString.h"

#include <gtest/gtest.h>

namespace {

// Both texts are computed while the table is built, so the loops only compare.
struct Case {
    std::wstring actual;
    std::wstring expected;
};

TEST(Format, ConversionsTakeEachArgumentByItsType)
{
    const std::wstring wide = L"Wall";
    // A resource string goes to %s as the object itself, next to a std::wstring and without a
    // conversion by the caller.
    const KalRmCString resource(L"Door");
    // Some rows need a second look. In "%*d|%.*s" the 4 is the width for 7, and the 2 cuts
    // "abcdef" to "ab". 2.25 is exact in binary and lies halfway, so one decimal gives 2.2, padded
    // to 002.2. The narrow bytes C3 BC are UTF-8 and become one wide character.
    const Case cases[] = {
        {KalRm::format(L"%s and %s", wide, resource), L"Wall and Door"},
        {KalRm::format(L"%d risers", 17), L"17 risers"},
        {KalRm::format(L"%.2lf/12", 3.14159), L"3.14/12"},
        {KalRm::format(L"[%5d][%-4s][%05.1f]", 42, L"ab", 2.25), L"[   42][ab  ][002.2]"},
        {KalRm::format(L"%x %X %o %u", 255, 255u, 8, 7u), L"ff FF 10 7"},
        {KalRm::format(L"100%%"), L"100%"},
        {KalRm::format(L"%c%c", L'x', 'y'), L"xy"},
        {KalRm::format(L"%*d|%.*s", 4, 7, 2, L"abcdef"), L"   7|ab"},
        {KalRm::format(L"%I64d %ld %lld", 5, 6L, 7LL), L"5 6 7"},
        {KalRm::format(L"%s", "M\xC3\xBCller"), L"M\u00FCller"},
        {KalRm::format(L"%e", 1500.0), L"1.500000e+03"},
        // Mismatched conversions follow the argument's type instead of reading garbage.
        {KalRm::format(L"%d", 2.9), L"2"},
        {KalRm::format(L"%d", -2.9), L"-2"},
        {KalRm::format(L"%s", 7), L"7"},
        {KalRm::format(L"%f", 2), L"2.000000"},
        {KalRm::format(L"%d", L"text"), L"text"},
        {KalRm::format(L"%d", true), L"1"},
        // Too few arguments leave the conversion as written; unused ones are appended.
        {KalRm::format(L"%s of %d", L"Wall"), L"Wall of %d"},
        {KalRm::format(L"Name", 3, L"x", 0.5), L"Name 3 x 0.5"},
        {KalRm::format(L"50%"), L"50%"},
        {KalRm::format(L"%q"), L"%q"},
    };
    // EXPECT_EQ lets the loop go on, so one run reports all the rows that differ.
    for (const Case& check : cases)
        EXPECT_EQ(check.actual, check.expected);
}

TEST(Format, MessageInsertsAreNumbered)
{
    // The digits after % are read as one number: "%12" asks for insert 12, not insert 1 followed
    // by a 2. With one argument it stays as written, and the unused "a" is added after a space. An
    // argument used twice, as in "%1-%1", counts as used and is not appended.
    const Case cases[] = {
        {KalRm::formatMessage(L"%1!s! has %2!d! doors", L"Wall", 3), L"Wall has 3 doors"},
        {KalRm::formatMessage(L"%2 before %1", L"one", L"two"), L"two before one"},
        {KalRm::formatMessage(L"%1!.2f! m", 2.5), L"2.50 m"},
        {KalRm::formatMessage(L"%1-%1", 4), L"4-4"},
        {KalRm::formatMessage(L"%%1 is %1", L"x"), L"%1 is x"},
        {KalRm::formatMessage(L"a%nb"), L"a\nb"},
        {KalRm::formatMessage(L"%12", L"a"), L"%12 a"},
        {KalRm::formatMessage(L"%3 missing", L"a"), L"%3 missing a"},
        {KalRm::formatMessage(L"%1!d!", L"x", L"y"), L"x y"},
        {KalRm::formatMessage(L"end %"), L"end %"},
    };
    for (const Case& check : cases)
        EXPECT_EQ(check.actual, check.expected);
}

TEST(Format, TheFormatMayBeTheStringItself)
{
    KalRmCString text(L"%s (%d)");
    // The format is also the destination, so the result has to be finished before the old text is
    // overwritten.
    text.Format(text, L"Wall", 2);
    EXPECT_EQ(text.str(), L"Wall (2)");
    // Now the string is an argument as well as the destination. The first two exclamation marks
    // enclose the conversion s; the third is plain text and ends the result.
    text.FormatMessage(L"%1!s!!", text);
    EXPECT_EQ(text.str(), L"Wall (2)!");
}

} // namespace
