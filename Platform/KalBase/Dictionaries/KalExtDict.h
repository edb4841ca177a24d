// The named sub-dictionaries that objects keep in their extension dictionaries ("KAL_APP_EXTENSIONS").
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbOpen.h"

#include <string>

class ZyDbDictionary;
class ZyDbObject;

namespace Kal {

// The sub-dictionary of the name in the owner's extension dictionary, opened in the mode. With create, a
// missing extension dictionary or sub-dictionary is made, for which the owner must be open for write; without,
// eKeyNotFound when either is missing. The caller closes the dictionary.
[[nodiscard]] Hosk::ErrorStatus openSubExtDict(ZyDbObject* owner, const std::wstring& name, ZyDb::OpenMode mode,
                                               bool create, ZyDbDictionary*& dictionary);

} // namespace Kal
