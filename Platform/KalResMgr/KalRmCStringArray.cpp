/*
 * Keeps texts in the order they were added and finds them by scanning from the front, so the first
 * match wins.
 */
#include "KalRmCStringArray.h"

int KalRmCStringArray::add(KalRmCString text)
{
    m_items.push_back(std::move(text));
    return size() - 1;
}

int KalRmCStringArray::addUnique(KalRmCString text, bool ignoreCase)
{
    const int found = find(text, ignoreCase);
    // The text is moved only when it was not found.
    return found >= 0 ? found : add(std::move(text));
}

int KalRmCStringArray::find(std::wstring_view text, bool ignoreCase) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const bool equal = ignoreCase ? m_items[i].CompareNoCase(text) == 0 : m_items[i].str() == text;
        if (equal)
            return static_cast<int>(i);
    }
    return -1;
}

bool KalRmCStringArray::removeAt(int index)
{
    if (index < 0 || index >= size())
        return false;
    // Later items move down by one, so indexes kept for them must be adjusted.
    m_items.erase(m_items.begin() + index);
    return true;
}
