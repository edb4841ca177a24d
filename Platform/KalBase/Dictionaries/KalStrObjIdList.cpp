/*
 * Looks entries up by position, by name or by id, scanning from the front and writing the outputs
 * only on success, so callers must test the result before using them.
 */
#include "Dictionaries/KalStrObjIdList.h"

#include "ZyDbDictionary.h"

#include <algorithm>

bool KalStrObjIdList::GetAtIndex(int index, std::wstring& name, ZyDbObjectId& id) const
{
    if (index < 0 || static_cast<size_type>(index) >= size()) {
        return false;
    }
    const auto& entry = (*this)[static_cast<size_type>(index)];
    name = entry.first;
    id = entry.second;
    return true;
}

bool KalStrObjIdList::GetMatchFor(const std::wstring& name, ZyDbObjectId& id) const
{
    // Folded once ahead of the scan; the entries are folded in turn as they are compared, so
    // "Wall" finds "WALL".
    const std::wstring key = ZyDbDictionary::fold(name);
    const auto found =
        std::ranges::find_if(*this, [&key](const auto& entry) { return ZyDbDictionary::fold(entry.first) == key; });
    if (found == end()) {
        return false;
    }
    id = found->second;
    return true;
}

bool KalStrObjIdList::GetMatchFor(ZyDbObjectId id, std::wstring& name) const
{
    const auto found = std::ranges::find_if(*this, [id](const auto& entry) { return entry.second == id; });
    if (found == end()) {
        return false;
    }
    name = found->first;
    return true;
}
