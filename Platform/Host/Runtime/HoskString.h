// Texts of the host that name things rather than say them: the name of a drawing's standard record and the
// text shown for "no such thing". Fixed, because drawings store them as names.
#pragma once

namespace HoskString {

inline constexpr const wchar_t* standard = L"Standard";
inline constexpr const wchar_t* none = L"*NONE*";

} // namespace HoskString
