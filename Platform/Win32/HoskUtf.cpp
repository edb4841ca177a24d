#include "HoskUtf.h"

#include <cstdint>

namespace Hosk {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;

bool isCodePoint(char32_t value)
{
    return value <= kLastCodePoint && (value < kSurrogateFirst || value > kSurrogateLast);
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (!isCodePoint(cp))
        cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The number of continuation bytes that follow a lead byte, or -1 for a byte that cannot lead.
int continuationCount(unsigned char lead)
{
    if (lead < 0x80)
        return 0;
    if ((lead & 0xE0) == 0xC0)
        return 1;
    if ((lead & 0xF0) == 0xE0)
        return 2;
    if ((lead & 0xF8) == 0xF0)
        return 3;
    return -1;
}

} // namespace

std::string toUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text)
        appendUtf8(out, static_cast<char32_t>(static_cast<std::uint32_t>(ch)));
    return out;
}

std::wstring fromUtf8(std::string_view bytes)
{
    static constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    std::wstring out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        const int extra = continuationCount(lead);
        if (extra < 0 || pos + static_cast<std::size_t>(extra) >= bytes.size()) {
            out.push_back(static_cast<wchar_t>(kReplacement));
            ++pos;
            continue;
        }
        char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
        bool valid = true;
        for (int i = 1; i <= extra; ++i) {
            const auto next = static_cast<unsigned char>(bytes[pos + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid || cp < kSmallestOfLength[extra] || !isCodePoint(cp)) {
            out.push_back(static_cast<wchar_t>(kReplacement));
            ++pos;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        pos += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace Hosk
