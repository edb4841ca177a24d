// Type-safe formatting of texts: resource strings, the text window, messages.
//
// Format reads a printf-style format: "%s" is a wide string (a narrow one is taken as UTF-8), "%d", "%u", "%x",
// "%f", "%.2lf", "%e", "%g", "%c", "%%", with flags, width and precision, "*" included. FormatMessage reads
// numbered inserts: "%1", "%1!s!", "%2!d!", "%3!.2f!", with "%%" for a percent sign and "%n" for a line break.
//
// Each argument carries its type, so a conversion that does not match never reads the wrong thing: "%d" given
// a double takes its whole part, "%s" given a number writes the number, "%f" given an integer writes it as a
// double. Arguments that the format does not use are appended, each after a space, so that a text that names
// no argument (a missing resource, a key) still differs with what it is given. An insert that names a missing
// argument stays in the text as written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Hosk {

class FormatArg {
public:
    enum class Kind { kSigned, kUnsigned, kDouble, kWide, kNarrow, kChar, kPointer };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, wchar_t> && std::is_signed_v<T>) FormatArg(T value)
        : m_kind(Kind::kSigned), m_signed(value)
    {
    }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, wchar_t> && std::is_unsigned_v<T>) FormatArg(T value)
        : m_kind(Kind::kUnsigned), m_unsigned(value)
    {
    }
    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : m_kind(Kind::kSigned), m_signed(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : m_kind(Kind::kSigned), m_signed(value ? 1 : 0) {}
    FormatArg(double value) : m_kind(Kind::kDouble), m_double(value) {}
    FormatArg(float value) : m_kind(Kind::kDouble), m_double(value) {}
    FormatArg(long double value) : m_kind(Kind::kDouble), m_double(static_cast<double>(value)) {}
    FormatArg(wchar_t value) : m_kind(Kind::kChar), m_char(static_cast<char32_t>(value)) {}
    FormatArg(char value) : m_kind(Kind::kChar), m_char(static_cast<unsigned char>(value)) {}
    FormatArg(const wchar_t* value) : m_kind(Kind::kWide), m_wide(value == nullptr ? L"(null)" : value) {}
    FormatArg(std::wstring_view value) : m_kind(Kind::kWide), m_wide(value) {}
    FormatArg(const std::wstring& value) : m_kind(Kind::kWide), m_wide(value) {}
    FormatArg(const char* value) : m_kind(Kind::kNarrow), m_narrow(value == nullptr ? "(null)" : value) {}
    FormatArg(std::string_view value) : m_kind(Kind::kNarrow), m_narrow(value) {}
    FormatArg(const std::string& value) : m_kind(Kind::kNarrow), m_narrow(value) {}
    FormatArg(const void* value) : m_kind(Kind::kPointer), m_pointer(value) {}
    // Any string-like type that converts to a wide view, the resource strings among them.
    template <class T>
    requires(std::is_convertible_v<const T&, std::wstring_view> && !std::is_pointer_v<T> &&
             !std::is_same_v<T, std::wstring> && !std::is_same_v<T, std::wstring_view>) FormatArg(const T& value)
        : m_kind(Kind::kWide), m_wide(static_cast<std::wstring_view>(value))
    {
    }

    Kind kind() const { return m_kind; }
    std::int64_t asSigned() const;
    std::uint64_t asUnsigned() const;
    double asDouble() const;
    char32_t asChar() const;
    // The argument as text: strings as they are, numbers in their shortest exact form.
    std::wstring asText() const;
    const void* asPointer() const { return m_kind == Kind::kPointer ? m_pointer : nullptr; }

private:
    Kind m_kind;
    std::int64_t m_signed = 0;
    std::uint64_t m_unsigned = 0;
    double m_double = 0.0;
    char32_t m_char = 0;
    std::wstring_view m_wide;
    std::string_view m_narrow;
    const void* m_pointer = nullptr;
};

std::wstring formatArgs(std::wstring_view format, std::span<const FormatArg> args);
std::wstring formatMessageArgs(std::wstring_view format, std::span<const FormatArg> args);

template <class... Args>
std::wstring format(std::wstring_view format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return formatArgs(format, {});
    } else {
        const FormatArg packed[] = {FormatArg(args)...};
        return formatArgs(format, packed);
    }
}

template <class... Args>
std::wstring formatMessage(std::wstring_view format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return formatMessageArgs(format, {});
    } else {
        const FormatArg packed[] = {FormatArg(args)...};
        return formatMessageArgs(format, packed);
    }
}

} // namespace Hosk
