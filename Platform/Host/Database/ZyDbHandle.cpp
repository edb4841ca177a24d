#include "ZyDbHandle.h"

namespace {

constexpr int kBitsPerDigit = 4;
constexpr std::size_t kMaxDigits = 16; // 64 bits
constexpr std::uint64_t kDigitMask = 0xF;

} // namespace

std::wstring ZyDbHandle::toText() const
{
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    if (m_value == 0) {
        return L"0";
    }
    std::wstring text;
    for (std::uint64_t rest = m_value; rest != 0; rest >>= kBitsPerDigit) {
        text.insert(text.begin(), kDigits[rest & kDigitMask]);
    }
    return text;
}

std::optional<ZyDbHandle> ZyDbHandle::fromText(std::wstring_view text)
{
    if (text.empty() || text.size() > kMaxDigits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (wchar_t c : text) {
        std::uint64_t digit = 0;
        if (c >= L'0' && c <= L'9') {
            digit = static_cast<std::uint64_t>(c - L'0');
        } else if (c >= L'A' && c <= L'F') {
            digit = static_cast<std::uint64_t>(c - L'A' + 10);
        } else if (c >= L'a' && c <= L'f') {
            digit = static_cast<std::uint64_t>(c - L'a' + 10);
        } else {
            return std::nullopt;
        }
        value = (value << kBitsPerDigit) | digit;
    }
    return ZyDbHandle(value);
}
