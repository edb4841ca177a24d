#include "Objects/KalExchangeFormat.h"

#include "ZyDbTqfFiler.h"

namespace Kal {

bool acceptsExchangeFormat(const ZyDbTqfFiler* filer, const ZyRxClass* cls)
{
    return filer != nullptr && filer->acceptsClass(cls);
}

Hosk::ErrorStatus refuseExchangeFormatIn(ZyDbTqfFiler* filer, const ZyRxClass* cls)
{
    if (acceptsExchangeFormat(filer, cls)) {
        return Hosk::eOk;
    }
    if (filer != nullptr) {
        filer->setError(Hosk::eExchangeFormatRefused);
    }
    return Hosk::eExchangeFormatRefused;
}

Hosk::ErrorStatus refuseExchangeFormatOut(ZyDbTqfFiler*, const ZyRxClass*)
{
    return Hosk::eOk;
}

} // namespace Kal
