// Small services that display and filing code across the module share.
#pragma once

#include <string>
#include <string_view>

namespace KalMvkEquipment {

// Replaces every occurrence of `search`, left to right and never inside a replacement; an empty search text
// leaves the string as it is.
void multipleSubst(std::wstring& text, std::wstring_view search, std::wstring_view replacement);

} // namespace KalMvkEquipment
