// UTF-8 conversion and the memory exception.
#include "CHoskMemoryException.h"
#include "HoskUtf.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ConvertsBothWaysAndReplacesWhatIsMalformed)
{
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
    const std::pair<std::string, std::wstring> malformed[] = {
        {"a\xFFz", L"a\uFFFDz"},                 // a byte that cannot start a character
        {"\xC3", L"\uFFFD"},                     // cut off
        {"\xC0\xAF", L"\uFFFD\uFFFD"},           // an overlong form
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xE6\x96z", L"\uFFFD\uFFFDz"},         // a continuation missing
    };
    for (const auto& [bytes, wide] : malformed)
        EXPECT_EQ(Hosk::fromUtf8(bytes), wide);
    EXPECT_EQ(Hosk::toUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

TEST(MemoryException, IsThrownAsAPointerToOneObject)
{
    CHoskMemoryException* caught = nullptr;
    try {
        CHoskMemoryException::raise();
    } catch (CHoskMemoryException* exception) {
        caught = exception;
        exception->Delete();
    }
    EXPECT_EQ(caught, CHoskMemoryException::instance());
}

} // namespace
