// Text as it goes into an SVG file: escaped for XML, and numbers written to a fixed number of decimals so
// that the same drawing always gives the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace ZyGiSvgText {

// Escapes the five XML specials. Control characters that XML 1.0 cannot carry, and bytes that are not valid
// UTF-8, become U+FFFD, so that no entity text can break the file.
std::string escape(std::string_view text);

// The number of code points of UTF-8 text, for estimating its width.
std::size_t codePointCount(std::string_view text);

} // namespace ZyGiSvgText

// Writes numbers with a given number of decimals, without trailing zeros and without a negative zero.
class ZyGiSvgNumber {
public:
    explicit ZyGiSvgNumber(int decimals) : m_decimals(decimals) {}
    // Enough decimals to keep about a millionth of the picture's size.
    static ZyGiSvgNumber forExtent(double extent);

    std::string operator()(double value) const;
    int decimals() const { return m_decimals; }

private:
    int m_decimals;
};
