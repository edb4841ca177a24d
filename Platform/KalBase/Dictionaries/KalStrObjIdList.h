// The records of a dictionary as (name, id) pairs in the dictionary's order, as KalDict::getRecordList gives
// them, with the look-ups that pickers and name generators make on such a list.
#pragma once

#include "ZyDbObjectId.h"

#include <string>
#include <utility>
#include <vector>

class KalStrObjIdList : public std::vector<std::pair<std::wstring, ZyDbObjectId>> {
public:
    using std::vector<std::pair<std::wstring, ZyDbObjectId>>::vector;

    // The entry at the index; false, leaving the outputs alone, for an index outside the list.
    bool GetAtIndex(int index, std::wstring& name, ZyDbObjectId& id) const;
    // The id of the first entry of that name. Names are compared as the dictionary compares its keys, without
    // regard to case, so that the list finds what the dictionary would find.
    bool GetMatchFor(const std::wstring& name, ZyDbObjectId& id) const;
    // The name of the first entry with that id.
    bool GetMatchFor(ZyDbObjectId id, std::wstring& name) const;
};
