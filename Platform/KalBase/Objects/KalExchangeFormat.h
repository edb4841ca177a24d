// The refusal of the exchange format, which the base library's classes and the module's share. A filer that
// does not accept the class (an exchange file) is refused: the reader answers eExchangeFormatRefused and sets
// it on the filer, the writer writes nothing and succeeds. A filer that accepts it is left to the host's
// base class, which the callers then ask.
#pragma once

#include "HoskErrorStatus.h"

class ZyDbTqfFiler;
class ZyRxClass;

namespace Kal {

// True when the filer takes the class's exchange items.
bool acceptsExchangeFormat(const ZyDbTqfFiler* filer, const ZyRxClass* cls);
[[nodiscard]] Hosk::ErrorStatus refuseExchangeFormatIn(ZyDbTqfFiler* filer, const ZyRxClass* cls);
[[nodiscard]] Hosk::ErrorStatus refuseExchangeFormatOut(ZyDbTqfFiler* filer, const ZyRxClass* cls);

} // namespace Kal
