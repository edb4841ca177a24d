// The names under which styles and definitions show in summaries.
#pragma once

#include "ZyDbObjectId.h"

#include <string>

namespace Kal {

// The name of the dictionary record that the id names; empty for the null id, an object that does not open or
// one that is not a named record.
std::wstring recordName(ZyDbObjectId id);

} // namespace Kal
