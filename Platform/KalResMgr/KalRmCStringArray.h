// An ordered list of resource strings, as names of views, components or profiles are kept.
#pragma once

#include "KalRmCString.h"

#include <vector>

class KalRmCStringArray {
public:
    int size() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    const KalRmCString& operator[](int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    KalRmCString& operator[](int index) { return m_items.at(static_cast<std::size_t>(index)); }

    // Appends and answers the index.
    int add(KalRmCString text);
    // Appends unless an equal text is there, exactly or with case folded; answers the index of the text.
    int addUnique(KalRmCString text, bool ignoreCase = false);
    // The index of the first equal text, or -1.
    int find(std::wstring_view text, bool ignoreCase = false) const;
    // False for an index out of range.
    bool removeAt(int index);
    void clear() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<KalRmCString> m_items;
};
