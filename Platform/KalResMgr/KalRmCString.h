// A user-visible text of the resource-string library: a wide string, usually loaded by module name and number
// from the module's table (KalRmStringTable.h).
//
// Loading never fails: a number the module has no text for gives a text made from module and number, distinct
// for each, because texts also serve as keys and as names in loops that stop only when the name changes.
// Comparison with == and < is exact, by code point; CompareNoCase and CollateNoCase fold case first.
#pragma once

#include "HoskFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

class KalRmCStringArray;

class KalRmCString {
public:
    KalRmCString() = default;
    KalRmCString(const wchar_t* text) : m_text(text == nullptr ? L"" : text) {}
    KalRmCString(std::wstring text) : m_text(std::move(text)) {}
    KalRmCString(std::wstring_view text) : m_text(text) {}
    // The text of that number in the module's table. The flag is kept for the caller; every flag gives the
    // same text.
    KalRmCString(std::wstring_view module, int number, std::int8_t flag = 0);

    // Loads the text of that number; false when the module has none, the text then standing for the missing one.
    bool LoadString(std::wstring_view module, int number);

    const wchar_t* c_str() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }
    operator std::wstring_view() const { return m_text; }
    std::int8_t flag() const { return m_flag; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    wchar_t operator[](int index) const { return m_text.at(static_cast<std::size_t>(index)); }

    KalRmCString& operator+=(std::wstring_view text)
    {
        m_text += text;
        return *this;
    }
    KalRmCString& operator+=(wchar_t ch)
    {
        m_text += ch;
        return *this;
    }
    friend KalRmCString operator+(KalRmCString left, std::wstring_view right) { return left += right; }

    friend bool operator==(const KalRmCString& left, const KalRmCString& right) { return left.m_text == right.m_text; }
    friend bool operator==(const KalRmCString& left, const wchar_t* right)
    {
        return left.m_text == std::wstring_view(right == nullptr ? L"" : right);
    }
    friend bool operator<(const KalRmCString& left, const KalRmCString& right) { return left.m_text < right.m_text; }

    // Negative, zero or positive as this text comes before, with or after the other, case folded.
    int CompareNoCase(std::wstring_view other) const;
    // The same order, as a sorting of names for a user wants it; it does not depend on the system's locale.
    int CollateNoCase(std::wstring_view other) const;

    // The index of the first occurrence at or after start, or -1.
    int Find(std::wstring_view text, int start = 0) const;
    int Find(wchar_t ch, int start = 0) const;
    int ReverseFind(wchar_t ch) const;

    // Trimming removes white space, or the given characters, from one end or both.
    KalRmCString& Trim();
    KalRmCString& TrimLeft(std::wstring_view characters = kWhiteSpace);
    KalRmCString& TrimRight(std::wstring_view characters = kWhiteSpace);

    // Replaces every occurrence, left to right and without overlap; answers how many. An empty text to find
    // replaces nothing.
    int Replace(std::wstring_view from, std::wstring_view to);
    int Replace(wchar_t from, wchar_t to);

    // Formats into this text (HoskFormat.h); the format may be this text itself.
    template <class... Args>
    KalRmCString& Format(std::wstring_view format, const Args&... args)
    {
        m_text = Hosk::format(format, args...);
        return *this;
    }
    template <class... Args>
    KalRmCString& FormatMessage(std::wstring_view format, const Args&... args)
    {
        m_text = Hosk::formatMessage(format, args...);
        return *this;
    }

    // The item at the index of a list such as "Straight;Curved;Spiral"; empty when there is none.
    static KalRmCString extract(std::wstring_view list, int index, wchar_t separator = L';');
    // The texts with the separator between them.
    static KalRmCString join(const KalRmCStringArray& texts, std::wstring_view separator);

    static constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f";

private:
    std::wstring m_text;
    std::int8_t m_flag = 0;
};

namespace KalRm {

// Folds the case of one character: basic Latin, Latin-1, Latin Extended-A, Greek and Cyrillic.
wchar_t foldCase(wchar_t ch);

} // namespace KalRm
