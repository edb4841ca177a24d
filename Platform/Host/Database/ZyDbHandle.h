// The handle of a database object: its number within its drawing.
//
// Handles grow with creation, are never reused within a drawing and survive saving, so a stored reference is
// a handle. The text form is upper-case hexadecimal without leading zeros ("1F"); 0 is the null handle.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ZyDbHandle {
public:
    constexpr ZyDbHandle() = default;
    constexpr explicit ZyDbHandle(std::uint64_t value) : m_value(value) {}

    // The text form, as above. fromText accepts either case and refuses empty, overlong or non-hex text.
    std::wstring toText() const;
    static std::optional<ZyDbHandle> fromText(std::wstring_view text);

    constexpr std::uint64_t value() const { return m_value; }
    constexpr bool isNull() const { return m_value == 0; }
    constexpr ZyDbHandle next() const { return ZyDbHandle(m_value + 1); }

    constexpr auto operator<=>(const ZyDbHandle&) const = default;

private:
    std::uint64_t m_value = 0;
};
