#include "Objects/KalExchangeFormat.h"

namespace Kal {

Hosk::ErrorStatus refuseExchangeFormatIn(ZyDbTqfFiler*)
{
    return Hosk::eExchangeFormatRefused;
}

Hosk::ErrorStatus refuseExchangeFormatOut(ZyDbTqfFiler*)
{
    return Hosk::eOk;
}

} // namespace Kal
