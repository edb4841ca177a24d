// Plain dictionaries that the base library and the modules keep under fixed names in a drawing's named objects
// ("KAL_DISP_REPS", "KAL_CLASSIFICATIONS", ...), as opposed to the dictionaries of records that KalDict reads.
#pragma once

#include "ZyDbObjectId.h"

#include <string>

class ZyDbDatabase;

namespace Kal {

// The id of the dictionary under the name; with create, made there when it is missing. Null without a drawing,
// when the named objects do not open, or when it is missing and may not be made.
ZyDbObjectId getRegularDictionaryId(const std::wstring& name, ZyDbDatabase* database, bool create);

} // namespace Kal
