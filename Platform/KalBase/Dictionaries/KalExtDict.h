// The named sub-dictionaries that objects keep in their extension dictionaries ("KAL_APP_EXTENSIONS"), and
// the xrecords in which older drawings kept settings there, one entry per setting.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbOpen.h"
#include "ZyDbResbuf.h"

#include <optional>
#include <string>

class ZyDbDictionary;
class ZyDbObject;

namespace Kal {

// The sub-dictionary of the name in the owner's extension dictionary, opened in the mode. With create, a
// missing extension dictionary or sub-dictionary is made, for which the owner must be open for write; without,
// eKeyNotFound when either is missing. The caller closes the dictionary.
[[nodiscard]] Hosk::ErrorStatus openSubExtDict(ZyDbObject* owner, const std::wstring& name, ZyDb::OpenMode mode,
                                               bool create, ZyDbDictionary*& dictionary);

// The items of the xrecord under the key; null when there is none or it does not open.
ZyDbResbuf::ChainPtr getXRecordItems(const ZyDbDictionary& dictionary, const wchar_t* key);
// The first text of the xrecord under the key, the form of a setting kept as a field; none when the entry is
// missing or holds no text.
std::optional<std::wstring> getXField(const ZyDbDictionary& dictionary, const wchar_t* key);

} // namespace Kal
