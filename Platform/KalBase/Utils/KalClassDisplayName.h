// The name of a runtime class as users read it, in audit lines, lists of places that carry display properties
// and summaries.
#pragma once

#include <string>

class ZyRxClass;

namespace Kal {

// The text of the class's name resource (the first resource number it was registered with), looked up in the
// resource tables of the modules in name order; the class's runtime name when it has no such text. Empty for
// no class.
std::wstring classTypeToDisplayName(const ZyRxClass* cls);

} // namespace Kal
