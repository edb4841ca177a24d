// The refusal of the exchange format, which the base library's classes and the module's share: a reader
// answers eExchangeFormatRefused, a writer writes nothing and succeeds.
#pragma once

#include "HoskErrorStatus.h"

class ZyDbTqfFiler;

namespace Kal {

[[nodiscard]] Hosk::ErrorStatus refuseExchangeFormatIn(ZyDbTqfFiler* filer);
[[nodiscard]] Hosk::ErrorStatus refuseExchangeFormatOut(ZyDbTqfFiler* filer);

} // namespace Kal
