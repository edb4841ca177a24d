// Conversion between the host's wide strings (32-bit wchar_t, one code point each) and UTF-8 bytes, which is
// what files, the terminal and the system's loader speak. Invalid input never fails: a malformed byte sequence
// or a value that is no code point becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Hosk {

std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view bytes);

} // namespace Hosk
