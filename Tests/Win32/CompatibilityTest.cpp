// UTF-8 conversion and the memory exception.
#include "CHoskMemoryException.h"
#include "HoskModule.h"
#include "HoskUtf.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ConvertsBothWaysAndReplacesWhatIsMalformed)
{
    // Each pair is checked in both directions. The characters take one, two, three and four bytes
    // in UTF-8. In a literal such as "T\xC3\xBCr" the hex escape ends at r only because r is no
    // hex digit; a letter from a to f there would be taken into the escape.
    const std::pair<std::wstring, std::string> roundTrips[] = {
        {L"", ""},
        {L"Wall", "Wall"},
        {L"T\u00FCr", "T\xC3\xBCr"},
        {L"\u6587", "\xE6\x96\x87"},
        {L"\U0001F6AA", "\xF0\x9F\x9A\xAA"},
    };
    for (const auto& [wide, bytes] : roundTrips) {
        EXPECT_EQ(Hosk::toUtf8(wide), bytes);
        EXPECT_EQ(Hosk::fromUtf8(bytes), wide);
    }
    // The count of U+FFFD matters. E6 96 is the valid start of a character, so both bytes give one
    // mark, while after ED the byte A0 is not allowed, so ED A0 80 gives three.
    const std::pair<std::string, std::wstring> malformed[] = {
        {"a\xFFz", L"a\uFFFDz"},                 // a byte that cannot start a character
        {"\xC3", L"\uFFFD"},                     // cut off
        {"\xC0\xAF", L"\uFFFD\uFFFD"},           // an overlong form
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xE6\x96z", L"\uFFFD\uFFFDz"},         // a continuation missing
    };
    for (const auto& [bytes, wide] : malformed)
        EXPECT_EQ(Hosk::fromUtf8(bytes), wide);
    // Built from a number because a literal may not name a lone surrogate. The bytes expected are
    // U+FFFD in UTF-8.
    EXPECT_EQ(Hosk::toUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

TEST(MemoryException, IsThrownAsAPointerToOneObject)
{
    CHoskMemoryException* caught = nullptr;
    try {
        CHoskMemoryException::raise();
    } catch (CHoskMemoryException* exception) {
        // Kept before Delete, since the check below compares only the address and never reads the
        // object.
        caught = exception;
        exception->Delete();
    }
    EXPECT_EQ(caught, CHoskMemoryException::instance());
}

TEST(ModuleHandles, TheFileOfAnAddressAndItsHandle)
{
    wchar_t name[256];
    const std::size_t length = GetCurrentModuleNameW(name, 256, reinterpret_cast<const void*>(&GetModuleHandle));
    ASSERT_GT(length, 0U);
    const std::wstring library(name, length);
    EXPECT_NE(library.find(L"libWin32"), std::wstring::npos);
    EXPECT_NE(GetModuleHandle(library.c_str()), nullptr);
    EXPECT_EQ(GetModuleHandle(library.c_str()), GetModuleHandle(library.c_str()));
    EXPECT_EQ(GetModuleHandle(L"/nonexistent/NotLoaded.mvk"), nullptr);

    // Filled beforehand, so that the empty string found afterwards must come from the call.
    wchar_t tooSmall[4] = L"abc";
    EXPECT_EQ(GetCurrentModuleNameW(tooSmall, 4, reinterpret_cast<const void*>(&GetModuleHandle)), 0U);
    EXPECT_EQ(tooSmall[0], L'\0');
    EXPECT_EQ(GetCurrentModuleNameW(name, 256, nullptr), 0U);

    EXPECT_EQ(ConvertUTF32ToAnsii(L"T\u00FCr"), "T\xC3\xBCr");
    EXPECT_EQ(ConvertUTF32ToAnsii(nullptr), "");
    const HoskExtensionModule detached;
    EXPECT_EQ(detached.initialized, 0);
}

} // namespace
