/*
 * Makes strings and numbers fit to stand in an XML file. Escaping walks the text one UTF-8
 * sequence at a time, copying valid longer sequences whole and treating single bytes by character.
 * Numbers are handled in two steps: the decimals are chosen once from the size of the picture,
 * then each value is rounded to them and trimmed.
 */
#include "ZyGiSvgText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
// A millionth of the picture is far below what can be seen or plotted.
constexpr int kSignificantDigits = 6;
constexpr int kMaxDecimals = 12;

// The length of the UTF-8 sequence that starts at text[index], or 0 when it is not a valid one.
std::size_t sequenceLength(std::string_view text, std::size_t index)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 0;
    // The smallest code point that needs this length. It rejects overlong forms: C0 AF decodes to
    // 0x2F, which is below 0x80.
    std::uint32_t minimum = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a sequence.
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a text cut off inside
    // a sequence.
    if (index + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto continuation = static_cast<unsigned char>(text[index + k]);
        if ((continuation & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    const bool isNonCharacter = codePoint == 0xFFFE || codePoint == 0xFFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || isSurrogate || isNonCharacter)
        return 0;
    return length;
}

} // namespace

std::string ZyGiSvgText::escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t length = sequenceLength(text, index);
        if (length == 0) {
            escaped += kReplacementCharacter;
            // Skips a single byte, so that what follows a broken sequence is kept: E2 82 41 gives
            // two replacement characters and then A.
            ++index;
            continue;
        }
        if (length > 1) {
            escaped.append(text.substr(index, length));
            index += length;
            continue;
        }
        const char c = text[index++];
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        case '\t':
        case '\n':
        case '\r':
            escaped += c;
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                escaped += kReplacementCharacter;
            else
                escaped += c;
        }
    }
    return escaped;
}

std::size_t ZyGiSvgText::codePointCount(std::string_view text)
{
    // Counts the bytes that are not continuation bytes, without checking that the text is valid.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

ZyGiSvgNumber ZyGiSvgNumber::forExtent(double extent)
{
    // Written as a negation so that NaN is caught too; none of these has a logarithm that could be
    // converted to an int.
    if (!(extent > 0.0) || !std::isfinite(extent))
        return ZyGiSvgNumber(kSignificantDigits);
    const int magnitude = static_cast<int>(std::floor(std::log10(extent)));
    // An extent of 250 has magnitude 2 and gets 4 decimals, 0.03 gets 8, and 50000000 gets 0
    // instead of -1.
    return ZyGiSvgNumber(std::clamp(kSignificantDigits - magnitude, 0, kMaxDecimals));
}

std::string ZyGiSvgNumber::operator()(double value) const
{
    std::string text = fmt::format("{:.{}f}", value, m_decimals);
    // Without a decimal point the zeros are significant: 100 at no decimals must not become 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // Compared after trimming, when a tiny negative value such as -0.0000 has already been cut
    // down to -0.
    if (text == "-0")
        text = "0";
    return text;
}
