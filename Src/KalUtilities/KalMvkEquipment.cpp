#include "KalUtilities/KalMvkEquipment.h"

void KalMvkEquipment::multipleSubst(std::wstring& text, std::wstring_view search, std::wstring_view replacement)
{
    if (search.empty()) {
        return;
    }
    std::wstring result;
    std::size_t from = 0;
    for (std::size_t found = text.find(search); found != std::wstring::npos; found = text.find(search, from)) {
        result.append(text, from, found - from);
        result.append(replacement);
        from = found + search.size();
    }
    result.append(text, from);
    text = std::move(result);
}
