/*
 * Expands printf-style formats and numbered-insert messages into wide strings, letting each
 * argument's own type decide how it is read. formatArgs parses a conversion into a Conversion,
 * takes arguments from left to right and hands both to formatOne. Numbers are then printed by
 * snprintf from a rebuilt C format, while texts are cut and padded here. formatMessageArgs picks
 * arguments by number and runs formatArgs on a one-argument span for each insert. Both keep a used
 * flag per argument, and appendUnused adds the unflagged ones at the end.
 */
#include "HoskFormat.h"

#include "HoskUtf.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace Hosk {

namespace {

// Wider fields and precisions are taken as this, so that no format makes a text grow without bound.
constexpr int kLargestField = 4096;

// The parts of one printf conversion after the "%".
struct Conversion {
    std::string flags;
    int width = -1;
    // -1 means not given, which differs from 0: "%f" prints six decimals, "%.0f" none.
    int precision = -1;
    wchar_t type = 0;
};

// Turns each byte into one wchar_t, which is right only for ASCII; narrow text arguments go
// through fromUtf8 instead.
std::wstring widen(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

// Rebuilds a C format from the parsed parts: flags "0", width 8, precision 2, no length and type f
// give "%08.2f". The length comes from the caller, not from the format text, so it always fits the
// value that is passed.
std::string cSpec(const Conversion& conversion, const char* length, char type)
{
    std::string spec;
    spec.reserve(32);
    spec.push_back('%');
    spec.append(conversion.flags);
    if (conversion.width >= 0)
        spec.append(std::to_string(conversion.width));
    if (conversion.precision >= 0) {
        spec.push_back('.');
        spec.append(std::to_string(conversion.precision));
    }
    spec.append(length);
    spec.push_back(type);
    return spec;
}

// The length and type must describe Value exactly, since snprintf cannot check its variadic
// argument; callers cast integers to the long long types for "ll".
template <class Value>
std::wstring printNumber(const Conversion& conversion, const char* length, char type, Value value)
{
    const std::string spec = cSpec(conversion, length, type);
    // The first call only measures; the buffer then needs one more byte for the terminator, which
    // is dropped after printing.
    const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
    // A size of 0 is a valid result, as when "%.0d" prints the value 0; a negative one is an
    // snprintf error. Both give an empty text.
    if (size <= 0)
        return {};
    std::string buffer(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(buffer.data(), buffer.size(), spec.c_str(), value);
    buffer.resize(static_cast<std::size_t>(size));
    return widen(buffer);
}

// Pads with spaces only, so a "0" flag has no effect on text. The width counts wchar_t units and
// never shortens the text.
std::wstring pad(std::wstring text, const Conversion& conversion)
{
    if (conversion.width < 0 || text.size() >= static_cast<std::size_t>(conversion.width))
        return text;
    const std::size_t fill = static_cast<std::size_t>(conversion.width) - text.size();
    if (conversion.flags.find('-') != std::string::npos)
        return text + std::wstring(fill, L' ');
    return std::wstring(fill, L' ') + text;
}

// Cuts before padding, so "%5.2s" given "abc" yields three spaces and "ab".
std::wstring formatText(std::wstring text, const Conversion& conversion)
{
    if (conversion.precision >= 0 && text.size() > static_cast<std::size_t>(conversion.precision))
        text.resize(static_cast<std::size_t>(conversion.precision));
    return pad(std::move(text), conversion);
}

std::wstring formatOne(const Conversion& conversion, const FormatArg& arg)
{
    using Kind = FormatArg::Kind;
    const bool isText = arg.kind() == Kind::kWide || arg.kind() == Kind::kNarrow;
    switch (conversion.type) {
    case L'd':
    case L'i':
        if (isText || arg.kind() == Kind::kPointer)
            return formatText(arg.asText(), conversion);
        // Values above the signed maximum would turn negative as long long, so they are printed as
        // unsigned: 2^63 under "%d" stays 9223372036854775808.
        if (arg.kind() == Kind::kUnsigned && arg.asUnsigned() > std::numeric_limits<std::int64_t>::max())
            return printNumber(conversion, "ll", 'u', static_cast<unsigned long long>(arg.asUnsigned()));
        return printNumber(conversion, "ll", 'd', static_cast<long long>(arg.asSigned()));
    case L'u':
    case L'o':
    case L'x':
    case L'X':
        if (isText || arg.kind() == Kind::kPointer)
            return formatText(arg.asText(), conversion);
        return printNumber(conversion, "ll", static_cast<char>(conversion.type),
                           static_cast<unsigned long long>(arg.asUnsigned()));
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
        if (isText || arg.kind() == Kind::kPointer)
            return formatText(arg.asText(), conversion);
        return printNumber(conversion, "", static_cast<char>(conversion.type), arg.asDouble());
    case L'c':
    case L'C':
        // A number is taken as a character code, so 65 under "%c" gives "A". Precision is ignored.
        return pad(std::wstring(1, static_cast<wchar_t>(arg.asChar())), conversion);
    case L'p':
        return printNumber(conversion, "", 'p', arg.asPointer());
    default: // s, S
        return formatText(arg.asText(), conversion);
    }
}

bool isConversionType(wchar_t ch)
{
    // formatOne sends every type it does not name to its text branch, so a letter added here
    // without a case there is formatted like "s".
    return std::wstring_view(L"diuoxXfFeEgGaAcCsSp").find(ch) != std::wstring_view::npos;
}

bool isLengthModifier(wchar_t ch)
{
    return std::wstring_view(L"hlLqjztIw").find(ch) != std::wstring_view::npos;
}

bool isDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// Reads digits from pos and leaves pos after the last one. Capping at every step keeps value * 10
// + 9 at 40969 or less, so a long run of digits cannot overflow. Without digits the result is 0,
// which makes "%.f" mean precision 0.
int readNumber(std::wstring_view text, std::size_t& pos)
{
    int value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        value = std::min(kLargestField, value * 10 + (text[pos] - L'0'));
        ++pos;
    }
    return value;
}

// The used list must be as long as args.
void appendUnused(std::wstring& out, std::span<const FormatArg> args, const std::vector<bool>& used)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!used[i]) {
            out += L' ';
            out += args[i].asText();
        }
    }
}

} // namespace

std::int64_t FormatArg::asSigned() const
{
    switch (m_kind) {
    case Kind::kSigned:
        return m_signed;
    case Kind::kUnsigned:
        // Values above the signed maximum wrap to negative here; formatOne catches them before it
        // asks for a signed value.
        return static_cast<std::int64_t>(m_unsigned);
    case Kind::kDouble: {
        constexpr double kLimit = 9.2e18; // inside the range of a signed 64-bit integer
        if (!std::isfinite(m_double))
            return 0;
        // Converting a double outside the integer's range is undefined, hence the clamp first. The
        // fraction is dropped toward zero: -2.7 gives -2.
        return static_cast<std::int64_t>(std::trunc(std::clamp(m_double, -kLimit, kLimit)));
    }
    case Kind::kChar:
        return static_cast<std::int64_t>(m_char);
    default:
        // Text is not parsed as a number: a "*" width given the text "12" becomes 0.
        return 0;
    }
}

std::uint64_t FormatArg::asUnsigned() const
{
    // Negative values wrap modulo 2^64, so -1 under "%x" prints sixteen f digits. Doubles pass
    // through asSigned and share its clamp.
    return m_kind == Kind::kUnsigned ? m_unsigned : static_cast<std::uint64_t>(asSigned());
}

double FormatArg::asDouble() const
{
    switch (m_kind) {
    case Kind::kDouble:
        return m_double;
    case Kind::kUnsigned:
        return static_cast<double>(m_unsigned);
    case Kind::kSigned:
    case Kind::kChar:
        return static_cast<double>(asSigned());
    default:
        return 0.0;
    }
}

char32_t FormatArg::asChar() const
{
    switch (m_kind) {
    case Kind::kChar:
        return m_char;
    case Kind::kWide:
        // An empty text gives a blank, so "%c" still writes one character.
        return m_wide.empty() ? U' ' : static_cast<char32_t>(m_wide.front());
    case Kind::kNarrow: {
        const std::wstring wide = Hosk::fromUtf8(m_narrow);
        return wide.empty() ? U' ' : static_cast<char32_t>(wide.front());
    }
    default:
        return static_cast<char32_t>(asUnsigned());
    }
}

std::wstring FormatArg::asText() const
{
    switch (m_kind) {
    case Kind::kWide:
        // The argument holds only a view, so the caller's string must stay alive until this copy
        // is made.
        return std::wstring(m_wide);
    case Kind::kNarrow:
        return Hosk::fromUtf8(m_narrow);
    case Kind::kChar:
        return std::wstring(1, static_cast<wchar_t>(m_char));
    case Kind::kSigned:
        return std::to_wstring(m_signed);
    case Kind::kUnsigned:
        return std::to_wstring(m_unsigned);
    case Kind::kPointer:
        return printNumber(Conversion{}, "", 'p', m_pointer);
    case Kind::kDouble: {
        char buffer[64];
        // Without a precision, to_chars writes the fewest digits that read back as the same
        // double, so 0.1 gives "0.1". At most 24 characters are needed, well within the buffer.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, m_double);
        return widen(std::string(buffer, result.ptr));
    }
    }
    return {};
}

// Arguments are consumed strictly in order, "*" widths and precisions included, so "%*d" takes
// two: first the width, then the value. The unused ones are therefore always the tail of the list.
std::wstring formatArgs(std::wstring_view format, std::span<const FormatArg> args)
{
    std::wstring out;
    std::vector<bool> used(args.size(), false);
    std::size_t next = 0;
    std::size_t pos = 0;
    // Takes the next argument for a conversion, or none when they are used up.
    auto take = [&]() -> const FormatArg* {
        if (next >= args.size())
            return nullptr;
        used[next] = true;
        return &args[next++];
    };
    while (pos < format.size()) {
        const wchar_t ch = format[pos];
        if (ch != L'%') {
            out += ch;
            ++pos;
            continue;
        }
        // Remembers the percent sign, so that a conversion that cannot be carried out can be
        // copied as written.
        const std::size_t start = pos++;
        if (pos < format.size() && format[pos] == L'%') {
            out += L'%';
            ++pos;
            continue;
        }
        Conversion conversion;
        while (pos < format.size() && std::wstring_view(L"-+ #0").find(format[pos]) != std::wstring_view::npos)
            conversion.flags += static_cast<char>(format[pos++]);
        bool missing = false;
        if (pos < format.size() && format[pos] == L'*') {
            ++pos;
            const FormatArg* width = take();
            missing = width == nullptr;
            if (width != nullptr) {
                const std::int64_t value = width->asSigned();
                // As in C, a negative "*" width means left-justified: -6 becomes the flag "-" and
                // width 6.
                if (value < 0)
                    conversion.flags += '-';
                conversion.width = static_cast<int>(std::min<std::int64_t>(std::llabs(value), kLargestField));
            }
        } else if (pos < format.size() && isDigit(format[pos])) {
            conversion.width = readNumber(format, pos);
        }
        if (pos < format.size() && format[pos] == L'.') {
            ++pos;
            if (pos < format.size() && format[pos] == L'*') {
                ++pos;
                const FormatArg* precision = take();
                missing = missing || precision == nullptr;
                if (precision != nullptr)
                    conversion.precision =
                        static_cast<int>(std::clamp<std::int64_t>(precision->asSigned(), -1, kLargestField));
            } else {
                conversion.precision = readNumber(format, pos);
            }
        }
        // Length modifiers say nothing here, since every argument carries its type; "I64" and the like included.
        while (pos < format.size() && isLengthModifier(format[pos])) {
            // Digits are skipped only after "I": "%I64d" goes on to "d", while in "%l6d" the 6
            // ends the conversion.
            const bool sized = format[pos++] == L'I';
            while (sized && pos < format.size() && isDigit(format[pos]))
                ++pos;
        }
        if (pos >= format.size() || !isConversionType(format[pos])) {
            // Not a conversion: the text stays as written.
            out.append(format.substr(start, pos - start));
            continue;
        }
        conversion.type = format[pos++];
        const FormatArg* arg = missing ? nullptr : take();
        if (arg == nullptr)
            out.append(format.substr(start, pos - start));
        else
            out += formatOne(conversion, *arg);
    }
    appendUnused(out, args, used);
    return out;
}

// Inserts may come in any order and repeat, so unused arguments can lie anywhere: "%3 %1" with
// three arguments appends the second.
std::wstring formatMessageArgs(std::wstring_view format, std::span<const FormatArg> args)
{
    constexpr int kLargestInsert = 99;
    std::wstring out;
    std::vector<bool> used(args.size(), false);
    std::size_t pos = 0;
    while (pos < format.size()) {
        const wchar_t ch = format[pos];
        // A percent sign that ends the format has nothing after it to read and is copied as it is.
        if (ch != L'%' || pos + 1 >= format.size()) {
            out += ch;
            ++pos;
            continue;
        }
        const std::size_t start = pos++;
        if (format[pos] == L'%') {
            out += L'%';
            ++pos;
            continue;
        }
        if (format[pos] == L'n') {
            out += L'\n';
            ++pos;
            continue;
        }
        // Only the percent sign is written; the character after it follows as plain text in the
        // next round. Refusing a leading 0 also keeps number at 1 or more, so number - 1 below
        // cannot wrap.
        if (!isDigit(format[pos]) || format[pos] == L'0') {
            out += L'%';
            continue;
        }
        int number = 0;
        // Stops before the number would pass 99: "%100" is insert 10 followed by the text "0".
        while (pos < format.size() && isDigit(format[pos]) && number * 10 + (format[pos] - L'0') <= kLargestInsert)
            number = number * 10 + (format[pos++] - L'0');
        std::wstring spec = L"%s";
        if (pos < format.size() && format[pos] == L'!') {
            const std::size_t close = format.find(L'!', pos + 1);
            // Without a closing "!" the insert stays "%s" and the opening "!" is written as text.
            if (close != std::wstring_view::npos) {
                spec = L"%" + std::wstring(format.substr(pos + 1, close - pos - 1));
                pos = close + 1;
            }
        }
        const std::size_t index = static_cast<std::size_t>(number - 1);
        if (index >= args.size()) {
            out.append(format.substr(start, pos - start));
            continue;
        }
        used[index] = true;
        // The text between the marks becomes a printf format for this one argument: "%2!.2f!" runs
        // "%.2f" on args[1].
        out += formatArgs(spec, args.subspan(index, 1));
    }
    appendUnused(out, args, used);
    return out;
}

} // namespace Hosk
