// Format and FormatMessage: printf conversions and numbered inserts, whatever the types of the arguments.
#include "HoskFormat.h"

#include <gtest/gtest.h>

namespace {

// Runs tables of format strings through Hosk::format and Hosk::formatMessage and compares each
// result with a literal. The calls happen while a table is being built, and a mismatch does not
// stop the loop, so one run reports every row that differs. format takes its arguments in order
// and formatMessage by number, and both append the arguments that no conversion used.
struct Case {
    std::wstring actual;
    std::wstring expected;
};

TEST(Format, ConversionsTakeEachArgumentByItsType)
{
    const std::wstring wide = L"Wall";
    const std::wstring_view resource = L"Door";
    // In %*d|%.*s the 4 is the width for 7 and the 2 cuts abcdef to ab. Ties round to the even
    // digit: 2.25 with %05.1f gives 2.2, then zeros fill it to five characters, 002.2, while 0.75
    // gives 0.8.
    const Case cases[] = {
        {Hosk::format(L"%s and %s", wide, resource), L"Wall and Door"},
        {Hosk::format(L"%d risers", 17), L"17 risers"},
        {Hosk::format(L"%.2lf/12", 3.14159), L"3.14/12"},
        {Hosk::format(L"[%5d][%-4s][%05.1f]", 42, L"ab", 2.25), L"[   42][ab  ][002.2]"},
        {Hosk::format(L"%x %X %o %u", 255, 255u, 8, 7u), L"ff FF 10 7"},
        {Hosk::format(L"100%%"), L"100%"},
        {Hosk::format(L"%c%c", L'x', 'y'), L"xy"},
        {Hosk::format(L"%*d|%.*s", 4, 7, 2, L"abcdef"), L"   7|ab"},
        {Hosk::format(L"%I64d %ld %lld", 5, 6L, 7LL), L"5 6 7"},
        {Hosk::format(L"%s", "M\xC3\xBCller"), L"M\u00FCller"},
        {Hosk::format(L"%e", 1500.0), L"1.500000e+03"},
        {Hosk::format(L"%.1f %.1f", 0.25f, 0.75L), L"0.2 0.8"},
        // Mismatched conversions follow the argument's type instead of reading garbage.
        {Hosk::format(L"%d", 2.9), L"2"},
        {Hosk::format(L"%d", -2.9), L"-2"},
        {Hosk::format(L"%s", 7), L"7"},
        {Hosk::format(L"%f", 2), L"2.000000"},
        {Hosk::format(L"%d", L"text"), L"text"},
        {Hosk::format(L"%d", true), L"1"},
        // Too few arguments leave the conversion as written; unused ones are appended.
        {Hosk::format(L"%s of %d", L"Wall"), L"Wall of %d"},
        {Hosk::format(L"Name", 3, L"x", 0.5), L"Name 3 x 0.5"},
        {Hosk::format(L"50%"), L"50%"},
        {Hosk::format(L"%q"), L"%q"},
    };
    for (const Case& check : cases)
        EXPECT_EQ(check.actual, check.expected);
}

TEST(Format, MessageInsertsAreNumbered)
{
    // The digits after the percent sign are read as one number, so %12 asks for argument twelve,
    // not argument one followed by a 2. With one argument it stays as written and the unused a is
    // appended.
    const Case cases[] = {
        {Hosk::formatMessage(L"%1!s! has %2!d! doors", L"Wall", 3), L"Wall has 3 doors"},
        {Hosk::formatMessage(L"%2 before %1", L"one", L"two"), L"two before one"},
        {Hosk::formatMessage(L"%1!.2f! m", 2.5), L"2.50 m"},
        {Hosk::formatMessage(L"%1-%1", 4), L"4-4"},
        {Hosk::formatMessage(L"%%1 is %1", L"x"), L"%1 is x"},
        {Hosk::formatMessage(L"a%nb"), L"a\nb"},
        {Hosk::formatMessage(L"%12", L"a"), L"%12 a"},
        {Hosk::formatMessage(L"%3 missing", L"a"), L"%3 missing a"},
        {Hosk::formatMessage(L"%1!d!", L"x", L"y"), L"x y"},
        {Hosk::formatMessage(L"end %"), L"end %"},
    };
    for (const Case& check : cases)
        EXPECT_EQ(check.actual, check.expected);
}

} // namespace
