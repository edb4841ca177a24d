/*
 * Loads, compares, searches and edits wide texts. Case-blind comparison rests on one fixed
 * folding, applied character by character, so its order is the same on every system. Searches
 * answer an int position, with -1 for no match, and the trimming methods change the text in place
 * and return it for chaining.
 */
#include "KalRmCString.h"

#include "KalRmCStringArray.h"
#include "KalRmStringTable.h"

#include <algorithm>

namespace KalRm {

// Folding maps one character to one character, so a text keeps its length. Characters outside the
// ranges below come back unchanged.
wchar_t foldCase(wchar_t ch)
{
    const auto code = static_cast<std::uint32_t>(ch);
    constexpr std::uint32_t kLatin1Multiply = 0xD7; // the multiplication sign lies among the capitals
    if (code >= L'A' && code <= L'Z')
        return static_cast<wchar_t>(code + 0x20);
    if (code >= 0xC0 && code <= 0xDE && code != kLatin1Multiply)
        return static_cast<wchar_t>(code + 0x20);
    // Latin Extended-A pairs capitals and small letters as even and odd code points, with a shift at 0x139-0x148
    // and 0x179-0x17E.
    if ((code >= 0x100 && code <= 0x137) || (code >= 0x14A && code <= 0x177))
        return static_cast<wchar_t>(code | 1U);
    // Here the capitals are the odd code points: 0x139 becomes 0x13A, while 0x13A stays.
    if ((code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E))
        return static_cast<wchar_t>((code % 2 == 1) ? code + 1 : code);
    // 0x3A2 is unassigned; shifted, it would fall on the final small sigma, 0x3C2.
    if (code >= 0x391 && code <= 0x3AB && code != 0x3A2) // Greek capitals
        return static_cast<wchar_t>(code + 0x20);
    if (code >= 0x410 && code <= 0x42F) // Cyrillic capitals
        return static_cast<wchar_t>(code + 0x20);
    // These capitals have their small letters at 0x450-0x45F, hence the wider shift: 0x401 becomes
    // 0x451.
    if (code >= 0x400 && code <= 0x40F)
        return static_cast<wchar_t>(code + 0x50);
    return ch;
}

} // namespace KalRm

namespace {

// The first differing folded character decides by code point; if there is none, the shorter text
// comes first. Accented letters therefore sort after z: "Zebra" comes before "äpfel", since 0x7A
// is less than 0xE4.
int compareFolded(std::wstring_view left, std::wstring_view right)
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto a = static_cast<std::uint32_t>(KalRm::foldCase(left[i]));
        const auto b = static_cast<std::uint32_t>(KalRm::foldCase(right[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (left.size() == right.size())
        return 0;
    return left.size() < right.size() ? -1 : 1;
}

} // namespace

KalRmCString::KalRmCString(std::wstring_view module, int number, std::int8_t flag) : m_flag(flag)
{
    (void)LoadString(module, number);
}

bool KalRmCString::LoadString(std::wstring_view module, int number)
{
    // The text is copied, so it stays valid after its table has left the registry.
    if (const wchar_t* text = KalRm::findText(module, number)) {
        m_text = text;
        return true;
    }
    m_text = KalRm::missingText(module, number);
    return false;
}

int KalRmCString::CompareNoCase(std::wstring_view other) const
{
    return compareFolded(m_text, other);
}

int KalRmCString::CollateNoCase(std::wstring_view other) const
{
    // Equal when folded, the exact order decides, so that a sort by this order is the same on every run.
    const int folded = compareFolded(m_text, other);
    if (folded != 0)
        return folded;
    // "Wall" and "WALL" fold alike, but 'a' (0x61) is above 'A' (0x41), so "Wall" comes after
    // "WALL" and the answer is 1.
    const int exact = std::wstring_view(m_text).compare(other);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

int KalRmCString::Find(std::wstring_view text, int start) const
{
    // A start equal to the length is allowed; an empty text is found there, at the end.
    if (start < 0 || static_cast<std::size_t>(start) > m_text.size())
        return -1;
    const std::size_t found = m_text.find(text, static_cast<std::size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int KalRmCString::Find(wchar_t ch, int start) const
{
    return Find(std::wstring_view(&ch, 1), start);
}

int KalRmCString::ReverseFind(wchar_t ch) const
{
    const std::size_t found = m_text.rfind(ch);
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

KalRmCString& KalRmCString::Trim()
{
    return TrimRight().TrimLeft();
}

KalRmCString& KalRmCString::TrimLeft(std::wstring_view characters)
{
    const std::size_t first = m_text.find_first_not_of(characters);
    // If every character is to be trimmed, nothing is found and the whole text goes.
    m_text.erase(0, first == std::wstring::npos ? m_text.size() : first);
    return *this;
}

KalRmCString& KalRmCString::TrimRight(std::wstring_view characters)
{
    const std::size_t last = m_text.find_last_not_of(characters);
    m_text.erase(last == std::wstring::npos ? 0 : last + 1);
    return *this;
}

int KalRmCString::Replace(std::wstring_view from, std::wstring_view to)
{
    // An empty text would match at the same position forever, as the position moves on by its
    // length.
    if (from.empty())
        return 0;
    int count = 0;
    std::wstring result;
    std::size_t pos = 0;
    // The search goes on behind each match in the old text, so inserted text is never searched:
    // replacing "aa" by "b" in "aaa" gives "ba" and a count of 1. The old text stays whole until
    // the loop ends, so both arguments may be views into it.
    for (std::size_t found = m_text.find(from); found != std::wstring::npos; found = m_text.find(from, pos)) {
        result.append(m_text, pos, found - pos);
        result.append(to);
        pos = found + from.size();
        ++count;
    }
    if (count > 0) {
        result.append(m_text, pos, std::wstring::npos);
        m_text = std::move(result);
    }
    return count;
}

int KalRmCString::Replace(wchar_t from, wchar_t to)
{
    int count = 0;
    for (wchar_t& ch : m_text) {
        if (ch == from) {
            ch = to;
            ++count;
        }
    }
    return count;
}

// For index 1 of "Straight;Curved;Spiral" one separator is skipped, start becomes 9 and end 15,
// which gives the six characters "Curved". An item that is empty and an index past the last item
// give the same result.
KalRmCString KalRmCString::extract(std::wstring_view list, int index, wchar_t separator)
{
    if (index < 0)
        return {};
    std::size_t start = 0;
    for (int item = 0; item < index; ++item) {
        const std::size_t next = list.find(separator, start);
        if (next == std::wstring_view::npos)
            return {};
        start = next + 1;
    }
    // The last item has no separator after it and runs to the end of the list.
    const std::size_t end = list.find(separator, start);
    return KalRmCString(list.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
}

KalRmCString KalRmCString::join(const KalRmCStringArray& texts, std::wstring_view separator)
{
    std::wstring joined;
    for (int i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += texts[i].str();
    }
    return KalRmCString(std::move(joined));
}
